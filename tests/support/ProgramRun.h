#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace tessaly::test {

struct ProgramRun {
    int exitCode = -1;
    bool crashed = true;  // also when it did not start or did not end in time
    QByteArray out;
    QByteArray err;
};

// Runs a built program as a user runs it from a shell outside any desktop session: no Qt
// platform, no display, no runtime folder (as over ssh or in CI), and a home of its own so
// that nothing lands in the user's ($HOME, $XDG_CONFIG_HOME and $XDG_CACHE_HOME below home).
struct RunSetup {
    QString standardOutputFile;                  // empty: standard output is captured
    std::function<void()> childProcessModifier;  // runs in the child before the program starts
    QStringList variables;                       // extra environment variables, NAME=VALUE
};
ProgramRun runProgram(const QString& program, const QStringList& arguments, const QString& home,
                      const QString& workingDirectory, const RunSetup& setup = {});

}  // namespace tessaly::test
