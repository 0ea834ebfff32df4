#pragma once

#include "MainWindow.h"
#include "Reporter.h"

#include <QString>
#include <QTemporaryDir>

namespace tessaly {

// Drops every message: a benchmark must never wait on a modal box.
class SilentReporter : public Reporter {
public:
    void report(const QString&) override {}
};

// The window as a user finds it after start-up, its settings file in a temporary folder.
struct ReadyWindow {
    QTemporaryDir folder;
    SilentReporter reporter;
    MainWindow window{optionsFor(folder, reporter)};

    ReadyWindow()
    {
        window.show();
        window.runDeferredStartup();
    }

    static MainWindowOptions optionsFor(const QTemporaryDir& folder, SilentReporter& reporter)
    {
        MainWindowOptions options;
        options.settingsFilePath = folder.filePath(QStringLiteral("tessaly.ini"));
        options.reporter = &reporter;
        return options;
    }
};

}  // namespace tessaly
