// Tessaly: one window that simulates a model neuron's receptive field and its response.
#include "CommandLine.h"
#include "MainWindow.h"
#include "ParameterFile.h"
#include "RecoveryFile.h"
#include "SettingsFile.h"
#include "SettingsLocation.h"
#include "WindowLanguages.h"
#include "WindowTranslations.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    tessaly::nameApplication();
    if (const std::optional<int> status = tessaly::answerInformationOptions(argc, argv))
        return *status;

    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSALY_APP_ID));
    const tessaly::Result<QString> checked = tessaly::checkArguments(QApplication::arguments());
    if (!checked) {
        std::fprintf(stderr, "tessaly: %s (see tessaly --help)\n", qPrintable(checked.error()));
        return 2;
    }
    tessaly::MainWindowOptions options;
    // The window's texts are translated as it is made: its language is settled first, from
    // Help > Language's choice in the settings file or else from the system's locale.
    options.settingsFilePath =
        tessaly::settingsFilePathForProgram(QCoreApplication::applicationFilePath());
    const tessaly::Result<tessaly::SettingsRead> settings =
        tessaly::readSettings(options.settingsFilePath, tessaly::ParameterFileSizeLimit);
    const tessaly::WindowTranslations translations(
        tessaly::startLanguage(settings ? settings->language : QString()));
    options.language = translations.language();
    options.sessionFilePath = *checked;
    options.recoveryFilePath = tessaly::recoveryFilePath();
    tessaly::MainWindow window(options);
    window.show();
    return QApplication::exec();
}
