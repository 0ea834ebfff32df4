/*
 * Helpers behind the main-window tests: they write and read the fixture's settings file, build
 * windows that report through the fixture's reporter, find named controls, type into edits, poll
 * for conditions, drive scripted file dialogs and compute a model. Window creation shows the
 * window and then runs its deferred startup. Control lookups throw when the name is absent rather
 * than failing a gtest assertion.
 */
#include "WindowTestSupport.h"

#include "EditorTable.h"
#include "Psth.h"
#include "TrackBar.h"
#include "RecordingView.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QFile>
#include <QTest>

#include <stdexcept>

namespace tessaly::test {

void WindowTest::writeSettingsText(const QByteArray& text) const
{
    QFile file(settingsPath());
    // ASSERT_TRUE in a void function returns early, so nothing is written when the file cannot be
    // opened.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray WindowTest::settingsText() const
{
    QFile file(settingsPath());
    // A missing or unreadable settings file reads as empty rather than failing the test.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

std::unique_ptr<MainWindow> WindowTest::createWindow(const QString& settingsFilePath)
{
    MainWindowOptions options;
    // An empty path means the fixture's own settings file.
    options.settingsFilePath = settingsFilePath.isEmpty() ? settingsPath() : settingsFilePath;
    options.reporter = &reporter;
    return std::make_unique<MainWindow>(options);
}

std::unique_ptr<MainWindow> WindowTest::openWindow(const QString& settingsFilePath)
{
    auto window = createWindow(settingsFilePath);
    window->show();
    window->runDeferredStartup();
    return window;
}

std::unique_ptr<MainWindow> WindowTest::openWindowWith(MainWindowOptions options)
{
    // Any path or reporter already in the options is replaced by the fixture's own.
    options.settingsFilePath = settingsPath();
    options.reporter = &reporter;
    auto window = std::make_unique<MainWindow>(options);
    window->show();
    window->runDeferredStartup();
    return window;
}

namespace {

// Throws because gtest's ASSERT macros can only be used in functions returning void, and callers
// here return a value.
template <class Control>
Control* namedChild(const MainWindow& window, const QString& name)
{
    auto* control = window.findChild<Control*>(name);
    if (!control)
        throw std::runtime_error("no control " + name.toStdString());
    return control;
}

}  // namespace

ParameterEditor* editorOf(const MainWindow& window, const QString& editName)
{
    return namedChild<ParameterEditor>(window, editName);
}

QLineEdit& editOf(const MainWindow& window, const QString& editName)
{
    return *namedChild<QLineEdit>(window, editName);
}

TrackBar* trackBarOf(const MainWindow& window, const QString& editName)
{
    // The track bar's name comes from the edit's spec, so an unknown edit name throws before any
    // search.
    const EditorSpec* spec = findEditorSpec(editName);
    if (!spec)
        throw std::runtime_error("no editor " + editName.toStdString());
    return namedChild<TrackBar>(window, spec->trackBarName);
}

void typeAndReturn(const MainWindow& window, const QString& editName, const QString& text)
{
    QLineEdit& edit = editOf(window, editName);
    edit.clear();
    QTest::keyClicks(&edit, text);
    QTest::keyClick(&edit, Qt::Key_Return);
}

// The condition is checked at least once, even with zero milliseconds, and between checks qWait
// lets events run.
bool waitFor(const std::function<bool()>& condition, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

std::unique_ptr<MainWindow> ScriptedDialogsTest::open(const char* settings)
{
    writeSettingsText(settings);
    MainWindowOptions options;
    options.fileDialogs = &dialogs;
    return openWindowWith(options);
}

void ScriptedDialogsTest::trigger(const MainWindow& window, const char* name)
{
    auto* command = window.findChild<QAction*>(QString::fromLatin1(name));
    if (!command)
        throw std::runtime_error(std::string("no control ") + name);
    // A disabled action fails the test and is not triggered.
    ASSERT_TRUE(command->isEnabled()) << name;
    command->trigger();
}

QByteArray ScriptedDialogsTest::save(const MainWindow& window, const char* command, int filterIndex,
                                     const QString& writtenName)
{
    // The dialog is told to choose chosen.dat, but the file read back is writtenName, which may
    // differ.
    dialogs.nextSave = ChosenFile{folder.filePath(QStringLiteral("chosen.dat")), filterIndex};
    trigger(window, command);
    QFile file(folder.filePath(writtenName));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "nothing written to " << writtenName.toStdString();
        return {};
    }
    const QByteArray bytes = file.readAll();
    // Removing the file stops a later save from reading stale bytes.
    file.remove();
    return bytes;
}

std::unique_ptr<Model> computedFrom(const Parameters& parameters)
{
    auto model = std::make_unique<Model>();
    model->parameters = parameters;
    RecordingView view;
    computePSTH(*model, view);
    return model;
}

}  // namespace tessaly::test
