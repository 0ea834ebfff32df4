/*
 * Builds the text lines of the About page. It has a translated build line made from a date and
 * time, the full list of lines around a given version, build line and settings path, and a wrapper
 * that fills these in from the compiled-in build information. Each fixed sentence goes through the
 * "AboutText" translation context, while the version, the build line and the settings path are put
 * in as given.
 */
#include "AboutText.h"

#include "BuildInfo.h"

#include <QCoreApplication>

namespace tessaly {

using namespace Qt::StringLiterals;

QString buildLine(const QString& date, const QString& time)
{
    // arg(date, time) fills %1 and %2 in one pass, so a '%' marker inside the date is not filled
    // again by the time.
    return QCoreApplication::translate("AboutText",
                                       "Tessaly compiled for Linux 64-bit, compilation date: %1, "
                                       "time: %2")
        .arg(date, time);
}

QStringList aboutLines(const QString& productVersion, const QString& buildLine,
                       const QString& settingsFilePath)
{
    // Empty strings are the page's blank lines. The version is appended to its translated prefix
    // rather than put in with %1, so a translation has to keep the space at the end of that
    // prefix.
    return {
        QCoreApplication::translate("AboutText", "Tessaly v. ") + productVersion,
        QString(),
        QCoreApplication::translate("AboutText",
                                    "A teaching tool for students, teachers and scientists of "
                                    "neuroscience, biophysics, biomedical engineering and "
                                    "artificial intelligence."),
        QString(),
        QCoreApplication::translate("AboutText", "Tessaly simulates the following features of real biological neuron:"),
        QCoreApplication::translate("AboutText", "1) antagonistic Receptive Fields (RF)"),
        QCoreApplication::translate("AboutText", "2) Peristimulus Time Histogram (PSTH output signal)."),
        QString(),
        QString(),
        QString(),
        // Each address line ends the sentence above it. No web page exists yet: the guide in
        // the program and the README that comes with the sources are the full description.
        QCoreApplication::translate("AboutText", "Full description is available at the address:"),
        QCoreApplication::translate("AboutText", "Help > Guide (F1) in Tessaly itself, and README.md that comes with its sources."),
        QString(),
        buildLine,
        QString(),
        QCoreApplication::translate("AboutText", "Please check out official \"Orlavine\" site which is available at the address:"),
        QCoreApplication::translate("AboutText", "none yet, as the site has not opened; until it does, README.md has everything."),
        QString(),
        QCoreApplication::translate("AboutText", "INI file location:"),
        settingsFilePath,
    };
}

QStringList aboutLinesForThisBuild(const QString& settingsFilePath)
{
    // aboutLines takes everything as parameters. Only this wrapper reads the compiled-in
    // constants, which it converts from Latin-1.
    return aboutLines(QString::fromLatin1(buildinfo::ProductVersion),
                      buildLine(QString::fromLatin1(buildinfo::BuildDate),
                                QString::fromLatin1(buildinfo::BuildTime)),
                      settingsFilePath);
}

}  // namespace tessaly
