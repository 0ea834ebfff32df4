#include "CommandLine.h"

#include "SessionFile.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace tessaly {

namespace {

using namespace Qt::StringLiterals;

// The desktop program takes no options of its own beyond these two.
struct Options {
    Options()
    {
        // "-platform" and its kin stay whole words, not bundles of one-letter options.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            u"Tessaly simulates one model neuron: its antagonistic receptive field and its\n"
            "peri-stimulus time histogram (PSTH) for a spot or a grating, in one window.\n"
            "The options of every Qt program (-platform, -style, ...) are accepted too.\n"
            "tessaly-batch computes the same results without a window."_s);
        parser.addOption(help);
        parser.addOption(version);
        parser.addPositionalArgument(u"session"_s, u"A session file to open (FILE.tessaly)."_s,
                                     u"[FILE.tessaly]"_s);
    }

    QCommandLineParser parser;
    QCommandLineOption help{{u"h"_s, u"help"_s}, u"Shows this help and exits."_s};
    QCommandLineOption version{{u"v"_s, u"version"_s}, u"Shows the version and exits."_s};
};

}  // namespace

void nameApplication()
{
    QCoreApplication::setApplicationName(u"Tessaly"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSALY_VERSION));
}

std::optional<int> answerInformationOptions(int argc, char** argv)
{
    if (argc < 2)
        return std::nullopt;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    Options options;
    // Qt's own options are unknown here; they are left for the application to take.
    (void)options.parser.parse(arguments);
    const bool help = options.parser.isSet(options.help);
    if (!help && !options.parser.isSet(options.version))
        return std::nullopt;

    // A core application connects to no display; the help text takes the program's name
    // from it.
    int coreArgc = argc;
    const QCoreApplication core(coreArgc, argv);
    const QString text = help ? options.parser.helpText()
                              : QCoreApplication::applicationName() + u' '
            + QCoreApplication::applicationVersion() + u'\n';
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return 0;
}

Result<QString> checkArguments(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return QString();
    Options options;
    if (!options.parser.parse(arguments))
        return Failure{options.parser.errorText()};
    // One session file, named as one or holding one; a parameter file is loaded from the menu.
    QStringList positional = options.parser.positionalArguments();
    if (!positional.isEmpty()
        && (positional.constFirst().endsWith(u".tessaly"_s, Qt::CaseInsensitive)
            || holdsSession(positional.constFirst()))) {
        const QString session = positional.takeFirst();
        if (positional.isEmpty())
            return session;
    }
    if (!positional.isEmpty())
        return Failure{u"Unexpected argument '%1'."_s.arg(positional.constFirst())};
    return QString();
}

}  // namespace tessaly
