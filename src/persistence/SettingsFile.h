#pragma once

#include "Parameters.h"
#include "Result.h"
#include "SpikeSettings.h"
#include "ViewSettings.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tessaly {

// What the settings file holds.
struct SettingsRead {
    Parameters parameters = DefaultParameters;
    int graphicsEngine = DefaultGraphicsEngine;
    SpikeSettings spikes;
    QStringList recentSessions;
    QString language;  // Help > Language; empty: none chosen
    ViewSettings view;
};

// Every key with its start-up default when missing or unparsable. A missing file is no
// error; a folder, an unreadable file or one larger than the size limit (when one is given)
// is an error (the path and the reason), and the defaults stand.
Result<SettingsRead> readSettings(const QString& path, std::optional<qint64> sizeLimit = {});

// Writes the parameters that differ from what the file holds (floats compared as numbers,
// a NaN always differs); the graphics engine key is never written. When nothing differs the
// file is not touched; otherwise the new text replaces the file through writeFileAtomically,
// and a missing folder is made first. An unreadable file, one larger than the size limit or an
// unwritable folder gives an error message and writes nothing.
// The spike controls' section is written as writeSpikeSettings says: not at all while the
// file lacks it and they stand at their defaults; the recent sessions as writeRecentSessions
// says, the language as writeLanguageSetting says; the View menu's choices as
// writeViewSettings says.
Result<void> writeSettings(const QString& path, const Parameters& parameters,
                           std::optional<qint64> sizeLimit = {},
                           const SpikeSettings& spikes = {},
                           const QStringList& recentSessions = {},
                           const QString& language = {},
                           const ViewSettings& view = {});

}  // namespace tessaly
