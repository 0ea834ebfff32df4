#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace tessaly {

// Writes the whole content to the file at path without ever losing the file it replaces:
// - a regular file is written to a temporary file beside it, which is then renamed over it,
//   so a crash or a full disk leaves either the old file or the new one, never a truncated one;
// - an existing, writable file in a folder where no file can be created (so no temporary one
//   either) is written in place: the only way left, and a failure may then truncate it;
// - a target that is not a regular file (a device such as /dev/null, a FIFO) is written
//   directly: renaming a new file over it would replace the device;
// - a symbolic link stays as it is: the file at the end of its chain is written.
// A failure says the path and the reason.
Result<void> writeFileAtomically(const QString& path, const QByteArray& bytes);

// A content made piece by piece: each call gives the next piece, nothing after the last.
using NextPiece = std::function<std::optional<QByteArray>()>;
// The bytes as one piece.
NextPiece singlePiece(QByteArray bytes);

// As above, each piece written as soon as it is made, so that a long content is never held
// whole in memory.
Result<void> writeFileAtomically(const QString& path, const NextPiece& nextPiece);

// Why a file could not be read: the path and the reason.
struct ReadError {
    QString message;
    bool tooLarge = false;  // longer than the size limit asked for
};
using FileText = Result<QByteArray, ReadError>;

// The whole content of a file. A missing file gives empty bytes and no error; a folder or a
// file that cannot be opened or read gives an error. With a size limit, a longer file (or an
// endless device) is an error found after reading one byte more than the limit, never the
// whole file.
FileText readFileIfExists(const QString& path, std::optional<qint64> sizeLimit = {});

// The whole content of a file that must exist: a missing one is an error as well.
FileText readExistingFile(const QString& path, std::optional<qint64> sizeLimit = {});

// The content of a file that is about to be rewritten with part of it kept: as
// readFileIfExists, but a device or a FIFO gives empty bytes, as it holds nothing to keep
// (and reading /dev/zero or a FIFO would never end).
FileText readFileToUpdate(const QString& path, std::optional<qint64> sizeLimit = {});

// "Cannot read \"path\": reason" and "Cannot write \"path\": reason".
QString readErrorMessage(const QString& path, const QString& reason);
QString writeErrorMessage(const QString& path, const QString& reason);

}  // namespace tessaly
