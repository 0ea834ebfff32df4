#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessaly {

// Writes the whole content to a temporary file beside the target and renames it over the
// target, so a crash or a full disk leaves either the old file or the new one, never a
// truncated one. Returns an error message naming the path and the reason, or nothing.
std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& bytes);

struct FileText {
    QByteArray bytes;
    std::optional<QString> error;  // the path and the reason
};

// The whole content of a file. A missing file gives empty bytes and no error; a folder or a
// file that cannot be opened or read gives an error.
FileText readFileIfExists(const QString& path);

// The whole content of a file that must exist: a missing one is an error as well.
FileText readExistingFile(const QString& path);

// "Cannot read \"path\": reason" and "Cannot write \"path\": reason".
QString readErrorMessage(const QString& path, const QString& reason);
QString writeErrorMessage(const QString& path, const QString& reason);

}  // namespace tessaly
