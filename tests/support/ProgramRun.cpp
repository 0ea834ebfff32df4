/*
 * Starts a program in a child process with a pruned environment, waits for it and collects how it
 * ended and what it wrote. Anything that keeps the program from starting or from finishing within
 * two minutes leaves the default result, exitCode -1 and crashed true.
 */
#include "ProgramRun.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace tessaly::test {

ProgramRun runProgram(const QString& program, const QStringList& arguments, const QString& home,
                      const QString& workingDirectory, const RunSetup& setup)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These four are removed before the caller's variables are applied, so setup.variables can
    // still put any of them back.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    // Each entry splits at its first '=': "A=b=c" sets A to "b=c", and an entry without '=' sets
    // its name to an empty value.
    for (const QString& variable : setup.variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory);
    if (!setup.standardOutputFile.isEmpty())
        process.setStandardOutputFile(setup.standardOutputFile);
    if (setup.childProcessModifier)
        process.setChildProcessModifier(setup.childProcessModifier);
    process.start(program, arguments);
    ProgramRun result;
    // On failure the child is killed and waited for, so it does not outlive the call, and the
    // result keeps its defaults.
    if (!process.waitForStarted() || !process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.crashed = process.exitStatus() != QProcess::NormalExit;
    result.exitCode = process.exitCode();
    // When standardOutputFile is set, output goes to that file and out stays empty.
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

}  // namespace tessaly::test
