#pragma once

#include <QString>

namespace tessaly {

// What decides where the settings live, as found where the program runs from.
struct ProgramFolder {
    // The install step placed its marker where it places it relative to the program: the
    // program runs from an install location (a package, or "cmake --install" to any prefix).
    bool installed = false;
    // The folder holding the program may be written by whoever runs it.
    bool writable = false;
};

// The marker that only the install step places, for a program at executablePath.
QString installMarkerFor(const QString& executablePath);

// Looks at the program's folder: the install marker and whether the folder may be written.
ProgramFolder inspectProgramFolder(const QString& executablePath);

// An installed program keeps its settings in the user's configuration, in
// userConfigFolder/tessaly/tessaly.ini, whoever runs it (root included): an install location
// is shared by every user and never the place for one user's settings. A program run from
// its build folder or copied anywhere on its own keeps them beside itself, named like it with
// ".ini", so that a copy carries its settings along; when that folder may not be written, the
// user's configuration file takes them instead of losing them at every close.
QString chooseSettingsFilePath(const QString& executablePath, ProgramFolder folder,
                               const QString& userConfigFolder);

// The choice for the program at executablePath and the user's configuration folder
// ($XDG_CONFIG_HOME, ~/.config by default).
QString settingsFilePathForProgram(const QString& executablePath);

}  // namespace tessaly
