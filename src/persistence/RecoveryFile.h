#pragma once

#include "Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tessaly {

// Where the session is kept while the window runs, for the next start after a crash:
// $XDG_STATE_HOME/tessaly/recovery.tessaly, or ~/.local/state/tessaly/recovery.tessaly when
// XDG_STATE_HOME is unset or not an absolute path (as the XDG base directories say).
QString recoveryFilePath();

// Writes the bytes to the recovery file at path, creating its folder; atomically, so that a
// crash while writing leaves the previous copy.
Result<void> writeRecoveryFile(const QString& path, const QByteArray& bytes);

// When the recovery file at path was last written; nothing when there is none.
std::optional<QDateTime> recoveryFileTime(const QString& path);

}  // namespace tessaly
