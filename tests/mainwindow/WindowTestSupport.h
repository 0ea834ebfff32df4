#pragma once

#include "MainWindow.h"
#include "Model.h"
#include "ParameterEditor.h"
#include "Reporter.h"
#include "ScriptedFileDialogs.h"

#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tessaly {
class TrackBar;
}

namespace tessaly::test {

class RecordingReporter : public Reporter {
public:
    void report(const QString& message) override { messages.append(message); }
    QStringList messages;
};

// Each test gets its own folder for the settings file and a reporter that records the
// messages instead of showing modal boxes.
class WindowTest : public testing::Test {
protected:
    QString settingsPath() const { return folder.filePath(QStringLiteral("tessaly.ini")); }
    void writeSettingsText(const QByteArray& text) const;
    QByteArray settingsText() const;

    // The window after its constructor: settings read, nothing applied yet.
    std::unique_ptr<MainWindow> createWindow(const QString& settingsFilePath = {});
    // The window shown and past its deferred start-up step.
    std::unique_ptr<MainWindow> openWindow(const QString& settingsFilePath = {});
    // As openWindow, with what the test puts in options (file dialogs, a sound output); the
    // settings file and the reporter are the test's own.
    std::unique_ptr<MainWindow> openWindowWith(MainWindowOptions options);

    QTemporaryDir folder;
    RecordingReporter reporter;
};

// A window test whose file dialogs answer from a script.
class ScriptedDialogsTest : public WindowTest {
protected:
    // The window open with this settings text.
    std::unique_ptr<MainWindow> open(const char* settings);
    // Triggers the menu command, which must be enabled.
    static void trigger(const MainWindow& window, const char* name);
    // Saves through a command with this file type, the chosen name "chosen.dat"; the file the
    // command wrote, which is removed.
    QByteArray save(const MainWindow& window, const char* command, int filterIndex,
                    const QString& writtenName);

    ScriptedFileDialogs dialogs;
};

// An editor and its controls, found by their object names; the editor and its bar by the
// name of its edit ("PeriodEdit").
ParameterEditor* editorOf(const MainWindow& window, const QString& editName);
QLineEdit& editOf(const MainWindow& window, const QString& editName);
TrackBar* trackBarOf(const MainWindow& window, const QString& editName);
// Types text into an emptied edit and presses Return, as a user would.
void typeAndReturn(const MainWindow& window, const QString& editName, const QString& text);
// Processes events until the condition holds or the time is up.
bool waitFor(const std::function<bool()>& condition, int milliseconds = 3000);

// A model without a window after one PSTH computation from these parameters: what the window's
// stimulus, PSTH plot and values must be for them.
std::unique_ptr<Model> computedFrom(const Parameters& parameters);

}  // namespace tessaly::test
