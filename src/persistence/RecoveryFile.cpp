/*
 * Finds where the crash-recovery copy lives, writes it there atomically and reports when it was
 * last written, so that a later start can offer it.
 */
#include "RecoveryFile.h"

#include "AtomicFile.h"

#include <QDir>
#include <QFileInfo>

namespace tessaly {

QString recoveryFilePath()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored, as an empty one is.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/tessaly/recovery.tessaly");
}

Result<void> writeRecoveryFile(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return Failure{writeErrorMessage(path, QStringLiteral("the folder cannot be created"))};
    return writeFileAtomically(path, bytes);
}

std::optional<QDateTime> recoveryFileTime(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return info.lastModified();
}

}  // namespace tessaly
