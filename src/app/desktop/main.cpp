// Tessaly: one window that simulates a model neuron's receptive field and its response.
#include "CommandLine.h"
#include "MainWindow.h"
#include "RecoveryFile.h"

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
    options.sessionFilePath = *checked;
    options.recoveryFilePath = tessaly::recoveryFilePath();
    tessaly::MainWindow window(options);
    window.show();
    return QApplication::exec();
}
