#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tessaly {

namespace {

FileText readFile(const QString& path, bool missingIsError)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Qt does not tell "does not exist" apart from other failures to open.
        if (!missingIsError && !QFileInfo::exists(path))
            return {};
        return {{}, readErrorMessage(path, file.errorString())};
    }
    FileText text;
    text.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, readErrorMessage(path, file.errorString())};
    return text;
}

}  // namespace

QString readErrorMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot read \"%1\": %2").arg(QDir::toNativeSeparators(path), reason);
}

QString writeErrorMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot write \"%1\": %2").arg(QDir::toNativeSeparators(path), reason);
}

std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return writeErrorMessage(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return writeErrorMessage(path, reason);
    }
    if (!file.commit())
        return writeErrorMessage(path, file.errorString());
    return std::nullopt;
}

FileText readFileIfExists(const QString& path)
{
    return readFile(path, false);
}

FileText readExistingFile(const QString& path)
{
    return readFile(path, true);
}

}  // namespace tessaly
