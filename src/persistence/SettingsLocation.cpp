#include "SettingsLocation.h"

#include "FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tessaly {

QString installMarkerFor(const QString& executablePath)
{
    // The path from the program's folder to the marker is fixed when the build is configured
    // from the install layout (bin/ and share/ below one prefix by default).
    return QDir::cleanPath(QFileInfo(executablePath).absolutePath() + u'/'
                           + QStringLiteral(TESSALY_INSTALL_MARKER_FROM_BINDIR));
}

ProgramFolder inspectProgramFolder(const QString& executablePath)
{
    ProgramFolder folder;
    folder.installed = QFileInfo(installMarkerFor(executablePath)).isFile();
    // Asks the system (access(2)), so a read-only mount counts as unwritable for root too.
    folder.writable = QFileInfo(QFileInfo(executablePath).absolutePath()).isWritable();
    return folder;
}

QString chooseSettingsFilePath(const QString& executablePath, ProgramFolder folder,
                               const QString& userConfigFolder)
{
    if (!folder.installed && folder.writable)
        return settingsFilePathFor(executablePath);
    return QDir::cleanPath(userConfigFolder + QStringLiteral("/tessaly/tessaly.ini"));
}

QString settingsFilePathForProgram(const QString& executablePath)
{
    return chooseSettingsFilePath(
        executablePath, inspectProgramFolder(executablePath),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

}  // namespace tessaly
