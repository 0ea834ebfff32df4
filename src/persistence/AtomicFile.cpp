#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tessaly {

namespace {

// Neither a regular file nor a folder: a device, a FIFO or a socket. Links are followed.
bool isSpecialFile(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() && !file.isFile() && !file.isDir();
}

// Reads until the end of the file, or until one byte more than the limit has come in; a FIFO
// or a device hands its bytes over in pieces.
QByteArray readUpTo(QFile& file, std::optional<qint64> sizeLimit)
{
    if (!sizeLimit)
        return file.readAll();
    QByteArray bytes;
    while (bytes.size() <= *sizeLimit) {
        const QByteArray piece = file.read(*sizeLimit + 1 - bytes.size());
        if (piece.isEmpty())
            break;  // the end, or an error that the caller finds in file.error()
        bytes += piece;
    }
    return bytes;
}

FileText readFile(const QString& path, bool missingIsError, std::optional<qint64> sizeLimit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Qt does not tell "does not exist" apart from other failures to open.
        if (!missingIsError && !QFileInfo::exists(path))
            return QByteArray();
        return Failure{ReadError{readErrorMessage(path, file.errorString())}};
    }
    QByteArray bytes = readUpTo(file, sizeLimit);
    if (file.error() != QFileDevice::NoError)
        return Failure{ReadError{readErrorMessage(path, file.errorString())}};
    if (sizeLimit && bytes.size() > *sizeLimit) {
        const QString reason = QStringLiteral("it is larger than %1 bytes").arg(*sizeLimit);
        return Failure{ReadError{readErrorMessage(path, reason), true}};
    }
    return bytes;
}

// Every piece into the file; false at the first that is not written whole.
bool writePieces(QIODevice& file, const NextPiece& nextPiece)
{
    for (std::optional<QByteArray> piece = nextPiece(); piece; piece = nextPiece())
        if (file.write(*piece) != piece->size())
            return false;
    return true;
}

Result<void> writeDirectly(const QString& path, const NextPiece& nextPiece)
{
    QFile file(path);
    // Unbuffered, so that a write error (a full device) shows at the write itself.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failure{writeErrorMessage(path, file.errorString())};
    if (!writePieces(file, nextPiece))
        return Failure{writeErrorMessage(path, file.errorString())};
    return {};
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

Result<void> writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    return writeFileAtomically(path, singlePiece(bytes));
}

NextPiece singlePiece(QByteArray bytes)
{
    return [bytes = std::move(bytes), given = false]() mutable -> std::optional<QByteArray> {
        if (given)
            return std::nullopt;
        given = true;
        return bytes;
    };
}

Result<void> writeFileAtomically(const QString& path, const NextPiece& nextPiece)
{
    if (isSpecialFile(path))
        return writeDirectly(path, nextPiece);

    // QSaveFile follows symbolic links to the file at the end of the chain, and writes in
    // place only when the temporary file cannot be created for want of permission.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return Failure{writeErrorMessage(path, file.errorString())};
    if (!writePieces(file, nextPiece)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Failure{writeErrorMessage(path, reason)};
    }
    if (!file.commit())
        return Failure{writeErrorMessage(path, file.errorString())};
    return {};
}

FileText readFileIfExists(const QString& path, std::optional<qint64> sizeLimit)
{
    return readFile(path, false, sizeLimit);
}

FileText readExistingFile(const QString& path, std::optional<qint64> sizeLimit)
{
    return readFile(path, true, sizeLimit);
}

FileText readFileToUpdate(const QString& path, std::optional<qint64> sizeLimit)
{
    if (isSpecialFile(path))
        return QByteArray();
    return readFile(path, false, sizeLimit);
}

}  // namespace tessaly
