#pragma once

#include <QStringList>

namespace tessaly {

// "Tessaly compiled for Linux 64-bit, compilation date: 2026/12/17, time: 09:05".
QString buildLine(const QString& date, const QString& time);

// The twenty lines of the About page for the given version, build line and settings file.
QStringList aboutLines(const QString& productVersion, const QString& buildLine,
                       const QString& settingsFilePath);

// The same lines for this build.
QStringList aboutLinesForThisBuild(const QString& settingsFilePath);

}  // namespace tessaly
