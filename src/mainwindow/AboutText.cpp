/*
 * Builds the lines of the About page. buildLine formats the compilation stamp, and aboutLines lays
 * out the fixed description around the version, that stamp and the settings file path.
 * aboutLinesForThisBuild fills aboutLines with the values compiled into the program.
 */
#include "AboutText.h"

#include "BuildInfo.h"

namespace tessaly {

using namespace Qt::StringLiterals;

// The date and time are inserted as given, with no parsing or reformatting.
QString buildLine(const QString& date, const QString& time)
{
    return u"Tessaly compiled for Linux 64-bit, compilation date: "_s + date + u", time: "_s
        + time;
}

QStringList aboutLines(const QString& productVersion, const QString& buildLine,
                       const QString& settingsFilePath)
{
    // Each element is one displayed line and each empty QString a blank line, so the version comes
    // first and the settings file path is always last.
    return {
        u"Tessaly v. "_s + productVersion,
        QString(),
        u"A teaching tool for students, teachers and scientists of neuroscience, biophysics, "
        "biomedical engineering and artificial intelligence."_s,
        QString(),
        u"Tessaly simulates the following features of real biological neuron:"_s,
        u"1) antagonistic Receptive Fields (RF)"_s,
        u"2) Peristimulus Time Histogram (PSTH output signal)."_s,
        QString(),
        QString(),
        QString(),
        // Each address line ends the sentence above it. No web page exists yet: the guide in
        // the program and the README that comes with the sources are the full description.
        u"Full description is available at the address:"_s,
        u"Help > Guide (F1) in Tessaly itself, and README.md that comes with its sources."_s,
        QString(),
        buildLine,
        QString(),
        u"Please check out official \"Orlavine\" site which is available at the address:"_s,
        u"none yet, as the site has not opened; until it does, README.md has everything."_s,
        QString(),
        u"INI file location:"_s,
        settingsFilePath,
    };
}

// The version, date and time come from buildinfo as Latin-1 byte strings.
QStringList aboutLinesForThisBuild(const QString& settingsFilePath)
{
    return aboutLines(QString::fromLatin1(buildinfo::ProductVersion),
                      buildLine(QString::fromLatin1(buildinfo::BuildDate),
                                QString::fromLatin1(buildinfo::BuildTime)),
                      settingsFilePath);
}

}  // namespace tessaly
