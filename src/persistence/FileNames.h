#pragma once

#include <QString>

namespace tessaly {

// The file name with the last extension of its name part replaced by extension (".txt"), or
// with extension appended when the name has none. Dots in folder names do not count.
QString withExtension(const QString& fileName, const QString& extension);

// The settings file lives beside the executable and is named like it, with ".ini".
QString settingsFilePathFor(const QString& executablePath);

}  // namespace tessaly
