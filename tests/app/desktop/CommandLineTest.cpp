// The built desktop program's command line, run as a user runs it from a shell with no
// display and no Qt platform chosen: --help and --version answer without either.

#include "ProgramRun.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace tessaly {
namespace {

QString q(const char* text) { return QString::fromUtf8(text); }

struct CommandLineCase {
    const char* name;
    std::vector<const char*> arguments;
    int exitCode;
    std::vector<const char*> output;  // each must appear on standard output
    const char* error;                // must appear on standard error; null: it stays empty
};

void PrintTo(const CommandLineCase& c, std::ostream* out) { *out << c.name; }

const char* const Version = "Tessaly " TESSALY_PROJECT_VERSION "\n";
const std::vector<const char*> HelpText = {"Usage:", "-h, --help", "-v, --version",
                                           "receptive field", "-platform"};

class DesktopCommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(DesktopCommandLine, AnswersWithoutADisplay)
{
    const CommandLineCase& c = GetParam();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QStringList arguments;
    for (const char* argument : c.arguments)
        arguments.append(q(argument));

    const test::ProgramRun result =
        test::runProgram(q(TESSALY_DESKTOP_EXECUTABLE), arguments, home.path(), home.path());
    ASSERT_FALSE(result.crashed) << result.err.toStdString();
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err.toStdString();
    for (const char* text : c.output)
        EXPECT_TRUE(result.out.contains(text)) << text << " missing from:\n" << result.out.toStdString();
    if (c.error) {
        EXPECT_TRUE(result.err.contains(c.error)) << result.err.toStdString();
        EXPECT_EQ(result.out, QByteArray());
    } else {
        EXPECT_EQ(result.err, QByteArray());
    }
    // Nothing was started that would keep settings.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, DesktopCommandLine,
    ::testing::Values(
        CommandLineCase{"Version", {"--version"}, 0, {Version}, nullptr},
        CommandLineCase{"ShortVersion", {"-v"}, 0, {Version}, nullptr},
        CommandLineCase{"Help", {"--help"}, 0, HelpText, nullptr},
        CommandLineCase{"ShortHelp", {"-h"}, 0, HelpText, nullptr},
        CommandLineCase{"HelpWinsOverVersion", {"--version", "--help"}, 0, HelpText, nullptr},
        // Qt's own options may stand beside them; "-reverse" is no bundle of "-v" and others.
        CommandLineCase{"VersionAfterQtOptions", {"-platform", "xcb", "-reverse", "--version"}, 0,
                        {Version}, nullptr},
        // Anything else is refused once Qt has taken its own options (here the platform that
        // lets the program start without a display).
        CommandLineCase{"UnknownOption", {"-platform", "offscreen", "--bogus"}, 2, {},
                        "tessaly: Unknown option 'bogus'."},
        CommandLineCase{"StrayArgument", {"-platform", "offscreen", "neuron.txt"}, 2, {},
                        "tessaly: Unexpected argument 'neuron.txt'."},
        // One session file is opened; a second one is refused.
        CommandLineCase{"SecondSession", {"-platform", "offscreen", "a.tessaly", "b.tessaly"}, 2, {},
                        "tessaly: Unexpected argument 'b.tessaly'."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessaly
