/*
 * Replaces or appends a file name's extension, looking for a dot only after the last slash, and
 * names the settings file after the executable.
 */
#include "FileNames.h"

namespace tessaly {

QString withExtension(const QString& fileName, const QString& extension)
{
    const qsizetype nameStart = fileName.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // "x.tar.gz" gives "x.tar" + ".txt". In "a.b/c" the dot lies before the name, so the whole
    // path is the stem and the result is "a.b/c.txt".
    const QString stem = dot >= nameStart ? fileName.left(dot) : fileName;
    return extension.startsWith(QLatin1Char('.')) || extension.isEmpty()
               ? stem + extension
               : stem + QLatin1Char('.') + extension;
}

QString settingsFilePathFor(const QString& executablePath)
{
    return withExtension(executablePath, QStringLiteral(".ini"));
}

}  // namespace tessaly
