// Sessions in the window: File > Save session and Open session, the title and its modified
// marker, the question before closing with unsaved changes, and a refused file.
#include "WindowTestSupport.h"

#include "OutputImage.h"
#include "ParameterTable.h"
#include "ScriptedFileDialogs.h"
#include "SessionFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

// Parameter #2 of 1 gives a receptive field of radius 17: short sweeps.
constexpr char SmallNeuronSettings[] = "[TessalyDemo]\nActivePage=4\n[ReceptiveField]\nParameter2=1\n";

// Searches the whole object tree under the window, not just direct children. A missing name throws
// with the name in the message, so a renamed or misspelt control fails the test at once instead of
// crashing on a null pointer.
template <class Child>
Child* child(const MainWindow& window, const QString& name)
{
    auto* found = window.findChild<Child*>(name);
    if (!found)
        throw std::runtime_error("no control " + name.toStdString());
    return found;
}

// The ASSERT makes a command that is greyed out fail the test under its own name. Being a fatal
// assertion inside a helper, it returns from this function only, and the calling test goes on.
void trigger(const MainWindow& window, const char* name)
{
    QAction* action = child<QAction>(window, QString::fromLatin1(name));
    ASSERT_TRUE(action->isEnabled()) << name;
    action->trigger();
}

// QTest sends real press and release events, so the button emits clicked as it would for a user's
// click.
void click(const MainWindow& window, const char* name)
{
    QTest::mouseClick(child<QPushButton>(window, QString::fromLatin1(name)), Qt::LeftButton);
}

// Every run in the scenarios goes through this helper, so the run button's name appears only here.
void runExperiment(const MainWindow& window)
{
    click(window, "CircularStimulusOfVariableRadiusExperimentButton");
}

// Changing the tab widget's current widget is what a tab click does. The resulting index is what
// the session comparison below checks.
void showPage(MainWindow& window, Page page)
{
    window.pageControl()->setCurrentWidget(window.page(page));
}

// What a user can do to a window before saving its session.
struct SessionScenario {
    // Passed to SCOPED_TRACE, so a failure names the scenario it happened in.
    const char* name;
    // Acts on a window fresh from open() before that window's session is saved.
    std::function<void(MainWindow&)> act;
};

// Gives pins, results and spike controls something other than their defaults to carry through a
// file. The distance is 21 when the PSTH is pinned and for the first run, and 15 for the second
// run. Because of that, the pinned curves and the current result hold different data.
void pinPsthAndRunTheExperiment(MainWindow& window)
{
    typeAndReturn(window, u"DistanceToSomaEdit"_s, u"21"_s);
    showPage(window, Page::PSTH);
    click(window, "PinPSTHButton");
    typeAndReturn(window, u"SpontaneousActivityEdit"_s, u"12"_s);
    child<QSpinBox>(window, u"SpikeSeedSpinBox"_s)->setValue(4242);
    child<QCheckBox>(window, u"ShowSpikeRasterCheckBox"_s)->setChecked(true);
    showPage(window, Page::Experiment);
    runExperiment(window);
    click(window, "PinExperimentButton");
    typeAndReturn(window, u"DistanceToSomaEdit"_s, u"15"_s);
    runExperiment(window);
}

// The combo index is taken from the enum's value, so the combo box must list the protocols in enum
// order. The scenario ends on the PSTH page, so the page index saved differs from the Experiment
// page the runs were made on.
void runAFittedLabSweepWithTrials(MainWindow& window)
{
    child<QComboBox>(window, u"ProtocolComboBox"_s)->setCurrentIndex(int(Protocol::Annulus));
    child<QCheckBox>(window, u"ProtocolFitCheckBox"_s)->setChecked(true);
    child<QSpinBox>(window, u"ProtocolTrialsSpinBox"_s)->setValue(3);
    runExperiment(window);
    click(window, "PinExperimentButton");
    child<QComboBox>(window, u"ProtocolComboBox"_s)->setCurrentIndex(int(Protocol::PositionScan));
    runExperiment(window);
    showPage(window, Page::PSTH);
}

// Every window this fixture opens shares the one scripted dialogs object. Its script therefore
// carries over from one call, and one window, to the next until a test changes it.
class SessionWindowTest : public WindowTest {
protected:
    // The settings select a small neuron and the Experiment page. The window keeps a pointer to
    // the fixture's dialogs, so each window must be destroyed before the fixture is.
    std::unique_ptr<MainWindow> open()
    {
        writeSettingsText(SmallNeuronSettings);
        MainWindowOptions options;
        options.fileDialogs = &dialogs;
        return openWindowWith(options);
    }
    // The save dialog is answered with "lab" and no extension, and the tests expect this path. So
    // the window adds the extension itself.
    QString sessionPath() const { return folder.filePath(u"lab.tessaly"_s); }

    // The scripted answer stays set after the call. If the chosen file already exists, the window
    // asks askReplace, and without a scripted replaceAnswer that question fails the test.
    void saveThroughTheMenu(MainWindow& window, const char* command = "MenuSaveSessionAs")
    {
        dialogs.nextSave = ChosenFile{folder.filePath(u"lab"_s), 1};
        trigger(window, command);
    }
    // The path is not checked here. An unreadable file shows up as a reported message, as in
    // ARefusedFileChangesNothing.
    void openThroughTheMenu(MainWindow& window, const QString& path)
    {
        dialogs.nextOpen = path;
        trigger(window, "MenuOpenSession");
    }

    // Declared in the fixture, so it outlives every window a test opens.
    ScriptedFileDialogs dialogs;
};

// Two missing curves count as the same. Lab data is compared only when both curves have it. Each
// ASSERT ends only this helper, not the test.
void expectSameCurve(const std::optional<PlotCurve>& a, const std::optional<PlotCurve>& b)
{
    ASSERT_EQ(a.has_value(), b.has_value());
    if (!a)
        return;
    EXPECT_TRUE(sameParameters(a->parameters, b->parameters));
    EXPECT_EQ(a->values, b->values);
    ASSERT_EQ(a->lab.has_value(), b->lab.has_value());
    if (a->lab) {
        EXPECT_EQ(a->lab->x, b->lab->x);
        EXPECT_EQ(a->lab->trialMean, b->lab->trialMean);
        EXPECT_EQ(a->lab->sem, b->lab->sem);
        EXPECT_EQ(a->lab->fitTable, b->lab->fitTable);
    }
}

// Each scenario saves from one window and opens the file in a second window started with empty
// settings. Anything the two windows share can then only have come from the file.
TEST_F(SessionWindowTest, ASavedSessionOpensInAFreshWindowAsItWasSaved)
{
    const SessionScenario scenarios[] = {
        {"pins, results and spike controls", pinPsthAndRunTheExperiment},
        {"a fitted lab sweep with trials", runAFittedLabSweepWithTrials},
    };
    for (const SessionScenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        dialogs.replaceAnswer = true;  // the last scenario's file
        // Opened with the small neuron settings. In the second scenario this is also the window
        // that saves over the first scenario's file.
        const auto saved = open();
        scenario.act(*saved);
        saveThroughTheMenu(*saved);
        ASSERT_TRUE(QFile::exists(sessionPath()));

        // A fresh window from the start-up defaults.
        writeSettingsText("");
        // The same scripted dialogs are used, so the open dialog below answers with the session
        // path.
        MainWindowOptions options;
        options.fileDialogs = &dialogs;
        const auto opened = openWindowWith(options);
        openThroughTheMenu(*opened, sessionPath());
        // Opening a good file reports nothing at all.
        EXPECT_EQ(reporter.messages, QStringList());

        // Every parameter listed in the table is compared one by one. Its key is printed, so a
        // failure names the parameter that did not come back.
        for (const ParameterRow& row : parameterTable())
            EXPECT_TRUE(sameValue(row, saved->model().parameters, opened->model().parameters)) << row.key;
        // The first scenario ends on the Experiment page and the second on the PSTH page. The page
        // shown must come back in both cases.
        EXPECT_EQ(opened->pageControl()->currentIndex(), saved->pageControl()->currentIndex());
        // Both are compared as whole values with their own ==, not field by field.
        EXPECT_TRUE(opened->currentSession().spikes == saved->currentSession().spikes);
        EXPECT_TRUE(opened->currentSession().lab == saved->currentSession().lab);
        // The curve the experiment page is currently drawn from: its parameters, values and any
        // lab fit.
        expectSameCurve(opened->model().drawnFrom.experiment, saved->model().drawnFrom.experiment);
        for (Page plot : {Page::PSTH, Page::Experiment}) {
            // Taken afresh on each pass, because currentSession builds a Session value.
            const Session a = saved->currentSession();
            const Session b = opened->currentSession();
            const auto& pinsA = plot == Page::PSTH ? a.psthPins : a.experimentPins;
            const auto& pinsB = plot == Page::PSTH ? b.psthPins : b.experimentPins;
            ASSERT_EQ(pinsA.size(), pinsB.size());
        }
        // Every page's picture, pins and raster drawn, pixel for pixel.
        for (Page page : {Page::ReceptiveField, Page::Stimulus, Page::PSTH, Page::Experiment}) {
            // The output image shows whichever page is current, so both windows are put on the
            // same page before the pictures are compared.
            showPage(*saved, page);
            showPage(*opened, page);
            EXPECT_TRUE(opened->outputImage()->picture() == saved->outputImage()->picture())
                << "page " << int(page);
        }
        // The title keeps Qt's "[*]" placeholder; the window shows a modified marker in its place
        // only while isWindowModified is true.
        EXPECT_EQ(opened->windowTitle(), u"lab.tessaly[*] – Tessaly"_s);
        // Opening counts as an unmodified state even though it is an undo step.
        EXPECT_FALSE(opened->isWindowModified());
        // Opening is one undo step.
        EXPECT_EQ(opened->undoStack().count(), 1);
        // The step's text names the file's name without its folder.
        EXPECT_EQ(opened->undoStack().text(0), u"Open session lab.tessaly"_s);
    }
}

TEST_F(SessionWindowTest, TheTitleNamesTheSessionAndMarksUnsavedChanges)
{
    const auto window = open();
    // With no session file, the title is the application name alone.
    EXPECT_EQ(window->windowTitle(), u"Tessaly"_s);
    saveThroughTheMenu(*window);
    EXPECT_EQ(window->windowTitle(), u"lab.tessaly[*] – Tessaly"_s);
    // This is the path with the extension added, not the "lab" the dialog returned.
    EXPECT_EQ(window->sessionPath(), sessionPath());
    // Saving marks the window unmodified.
    EXPECT_FALSE(window->isWindowModified());

    typeAndReturn(*window, u"DistanceToSomaEdit"_s, u"20"_s);
    // A change typed after the save marks the session modified again.
    EXPECT_TRUE(window->isWindowModified());
    // Save writes the open session's file again, without a dialog.
    dialogs.nextSave.reset();
    // With the save answer reset, a dialog asked at this point would return nothing. The file
    // would then keep its old distance, and the check on 20 below would fail.
    trigger(*window, "MenuSaveSession");
    EXPECT_FALSE(window->isWindowModified());
    // Read back from disk, so the check covers what was written and not only the window's state.
    const Result<Session> written = readSessionFile(sessionPath());
    ASSERT_TRUE(written);
    EXPECT_EQ(written->parameters.DistanceToSoma, 20.0);
}

// Answers the next modal message box with the button of this role, once it shows.
void answerNextMessageBox(QMessageBox::StandardButton answer, QString* text)
{
    // A zero-time timer runs only once control reaches an event loop. Here that loop is the modal
    // box that the next close() opens, so the lambda finds the box already active. The text
    // pointer must stay valid until then; the callers pass locals that live for the rest of the
    // test.
    QTimer::singleShot(0, [answer, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A fatal assertion inside the lambda ends only the lambda.
        ASSERT_NE(box, nullptr);
        *text = box->text();
        box->button(answer)->click();
    });
}

TEST_F(SessionWindowTest, ClosingWithUnsavedChangesAsksSaveDiscardOrCancel)
{
    const auto window = open();
    // The save gives the window a session file. Without one, closing asks nothing, as the next
    // test shows.
    saveThroughTheMenu(*window);
    typeAndReturn(*window, u"DistanceToSomaEdit"_s, u"20"_s);

    QString asked;
    answerNextMessageBox(QMessageBox::Cancel, &asked);
    // Cancel refuses the close, so close() returns false and the window stays shown.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(asked, u"The session \"lab.tessaly\" has unsaved changes. Save them?"_s);

    answerNextMessageBox(QMessageBox::Save, &asked);
    // Save writes the changed distance to the session file, and the close then goes ahead.
    EXPECT_TRUE(window->close());
    EXPECT_EQ(readSessionFile(sessionPath())->parameters.DistanceToSoma, 20.0);
    // The settings file now lists the session under Open recent.
    EXPECT_TRUE(settingsText().contains("[RecentSessions]\nSession1=" + sessionPath().toUtf8()))
        << settingsText().toStdString();

    // No options are given, so this window has no scripted dialogs. Its recent list can only come
    // from the settings file.
    const auto reopened = openWindowWith({});
    ASSERT_EQ(reopened->recentSessions(), QStringList{sessionPath()});
    // Opened through the method rather than the menu, so no dialog is involved.
    ASSERT_TRUE(reopened->openSession(sessionPath()));
    typeAndReturn(*reopened, u"DistanceToSomaEdit"_s, u"30"_s);
    answerNextMessageBox(QMessageBox::Discard, &asked);
    // Discard closes without writing, so the file keeps 20 rather than the 30 just typed.
    EXPECT_TRUE(reopened->close());
    EXPECT_EQ(readSessionFile(sessionPath())->parameters.DistanceToSoma, 20.0);
}

TEST_F(SessionWindowTest, AWindowWithoutASessionClosesWithoutAQuestion)
{
    // Nothing is saved or opened, so the window has no session file.
    const auto window = open();
    typeAndReturn(*window, u"DistanceToSomaEdit"_s, u"20"_s);
    EXPECT_TRUE(window->close());
    // Only a saved or opened session enters the recent list; changes alone do not.
    EXPECT_FALSE(settingsText().contains("RecentSessions"));
}

TEST_F(SessionWindowTest, ARefusedFileChangesNothing)
{
    const auto window = open();
    typeAndReturn(*window, u"DistanceToSomaEdit"_s, u"20"_s);
    // Snapshot of parameters, picture and undo depth, taken after the edit. A refused open must
    // leave all three as they were.
    const Parameters before = window->model().parameters;
    const QImage picture = window->outputImage()->picture();
    const int steps = window->undoStack().count();

    const QString broken = folder.filePath(u"broken.tessaly"_s);
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The format and version fields are present, so the refusal must come from the parameter value
    // itself. The message has to name both the file and the key.
    file.write(R"({"format": "tessaly-session", "version": 1, "parameters": {"Parameter1": 1e300}})");
    file.close();
    openThroughTheMenu(*window, broken);

    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages[0].contains(u"broken.tessaly"_s)) << reporter.messages[0].toStdString();
    EXPECT_TRUE(reporter.messages[0].contains(u"\"Parameter1\""_s));
    EXPECT_TRUE(sameParameters(window->model().parameters, before));
    EXPECT_TRUE(window->outputImage()->picture() == picture);
    // A refused file adds no undo step.
    EXPECT_EQ(window->undoStack().count(), steps);
    EXPECT_EQ(window->windowTitle(), u"Tessaly"_s);
    // The window gets no session path, so the title stays the plain application name.
    EXPECT_TRUE(window->sessionPath().isEmpty());
}

TEST_F(SessionWindowTest, DuringAMappingExerciseOnlyItsSeedIsKeptAndOpeningStartsItAgain)
{
    const auto window = open();
    const Parameters own = window->model().parameters;
    // The exercise swaps a hidden neuron into the model. The session must still hold the user's
    // own neuron.
    window->startMystery(31337);
    ASSERT_TRUE(window->mysteryActive());
    // Saved directly to the path, with no dialog.
    ASSERT_TRUE(window->saveSessionTo(sessionPath()));
    // A failed open yields empty bytes. Those do not parse, so the ASSERT below stops the test.
    const QByteArray text = [&] {
        QFile read(sessionPath());
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    }();
    const Result<Session> session = parseSessionFile(text, sessionPath());
    ASSERT_TRUE(session);
    EXPECT_EQ(session->mysterySeed, std::optional<std::uint64_t>(31337));
    // The user's own neuron is written, not the hidden one.
    const auto sameNeuron = [](const Parameters& a, const Parameters& b) {
        // Only these four neuron fields are compared.
        return a.DistanceToSoma == b.DistanceToSoma && a.ExponentialDecay == b.ExponentialDecay
            && a.Parameter1 == b.Parameter1 && a.Parameter2 == b.Parameter2;
    };
    EXPECT_TRUE(sameNeuron(session->parameters, own));
    // Pins and results are not written during the exercise.
    EXPECT_TRUE(session->psthPins.empty() && session->experimentPins.empty() && !session->results);

    // Empty settings, so anything the new window shows comes from the session file given at
    // start-up.
    writeSettingsText("");
    MainWindowOptions options;
    options.fileDialogs = &dialogs;
    options.sessionFilePath = sessionPath();  // as "tessaly lab.tessaly" does
    const auto opened = openWindowWith(options);
    // Opening a file that holds a seed starts the exercise again.
    EXPECT_TRUE(opened->mysteryActive());
    EXPECT_TRUE(sameNeuron(opened->currentSession().parameters, own));
    EXPECT_FALSE(sameNeuron(opened->model().parameters, own));  // the hidden one in the model
}

}  // namespace
}  // namespace tessaly::test

namespace tessaly::test {
namespace {

// Answers the first modal message box that shows, whenever it does (at start-up, a box opens
// inside the window's start).
void answerMessageBoxWhenShown(QMessageBox::StandardButton answer, QString* text)
{
    // Checks every 10 ms rather than once, because the box may open inside the window's
    // constructor, which has no event loop of its own. The timer has no parent and deletes itself
    // after it has answered one box.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        *text = box->text();
        // Stopped before the click, so the timer cannot fire again and answer a later box that
        // shows during or after this one.
        poll->stop();
        poll->deleteLater();
        QAbstractButton* button = box->button(answer);
        if (!button) {
            ADD_FAILURE() << "the box has no such button: " << text->toStdString();
            // Rejecting the box ends its modal loop, so a wrong button fails the test instead of
            // leaving it waiting.
            box->reject();
            return;
        }
        button->click();
    });
    poll->start();
}

class RecoveryWindowTest : public SessionWindowTest {
protected:
    // Lives inside the test's temporary folder, so each test starts without a copy.
    QString recoveryPath() const { return folder.filePath(u"state/tessaly/recovery.tessaly"_s); }
    // Same settings and dialogs as open(), with a recovery copy kept at recoveryPath.
    std::unique_ptr<MainWindow> openKeepingACopy()
    {
        writeSettingsText(SmallNeuronSettings);
        MainWindowOptions options;
        options.fileDialogs = &dialogs;
        options.recoveryFilePath = recoveryPath();
        return openWindowWith(options);
    }
};

TEST_F(RecoveryWindowTest, AChangeIsKeptAndACleanCloseRemovesTheCopy)
{
    const auto window = openKeepingACopy();
    EXPECT_FALSE(QFile::exists(recoveryPath()));  // nothing changed yet
    saveThroughTheMenu(*window);
    typeAndReturn(*window, u"DistanceToSomaEdit"_s, u"20"_s);
    // The copy is written some time after the change. QTRY keeps processing events while it waits,
    // for up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recoveryPath()), 10000);
    const Result<Session> copy = readSessionFile(recoveryPath());
    ASSERT_TRUE(copy) << copy.error().toStdString();
    EXPECT_EQ(copy->parameters.DistanceToSoma, 20.0);

    QString asked;
    // The window has a session and an unsaved change, so closing asks. Discard closes without
    // saving.
    answerMessageBoxWhenShown(QMessageBox::Discard, &asked);
    EXPECT_TRUE(window->close());
    // A clean close removes the copy even when the changes are discarded.
    EXPECT_FALSE(QFile::exists(recoveryPath()));
}

// What a crash left, offered at the next start: restored into the session it came from, or
// into a session without a file; or removed.
TEST_F(RecoveryWindowTest, ACopyLeftByACrashIsOfferedAtStart)
{
    // Whether the crashed window had been saved to a file, and the answer given to the restore
    // question.
    struct Case {
        const char* name;
        bool fromSavedSession;
        QMessageBox::StandardButton answer;
    };
    for (const Case& c : {Case{"saved session, Yes", true, QMessageBox::Yes},
                          Case{"never saved, Yes", false, QMessageBox::Yes},
                          Case{"No", true, QMessageBox::No}}) {
        SCOPED_TRACE(c.name);
        // Each case starts with no session file. This also means the save at the end of the
        // never-saved case meets no existing file, and so does not ask a replace question the
        // script has no answer for.
        QFile::remove(sessionPath());
        {
            // The crash: the copy written, the window never closed.
            const auto crashed = openKeepingACopy();
            if (c.fromSavedSession)
                saveThroughTheMenu(*crashed);
            typeAndReturn(*crashed, u"DistanceToSomaEdit"_s, u"23"_s);
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recoveryPath()), 10000);
            // A clean close removes the copy, so it is saved aside first and put back after the
            // close. That leaves the folder as a crash would have.
            ASSERT_TRUE(QFile::copy(recoveryPath(), recoveryPath() + u".kept"_s));
            QString ignored;
            // Only a window with a session file asks on close. The never-saved window closes
            // without a question.
            if (c.fromSavedSession)
                answerMessageBoxWhenShown(QMessageBox::Discard, &ignored);
            crashed->close();
            ASSERT_TRUE(QFile::rename(recoveryPath() + u".kept"_s, recoveryPath()));
        }
        QString asked;
        // Scripted before the window exists, because the restore question comes while the window
        // is being made.
        answerMessageBoxWhenShown(c.answer, &asked);
        const auto window = openKeepingACopy();
        EXPECT_TRUE(asked.startsWith(u"Restore the session from "_s)) << asked.toStdString();
        if (c.answer == QMessageBox::No) {
            // No deletes the copy, leaves the start-up distance, and leaves the window without a
            // session.
            EXPECT_FALSE(QFile::exists(recoveryPath()));
            EXPECT_NE(window->model().parameters.DistanceToSoma, 23.0);
            EXPECT_EQ(window->windowTitle(), u"Tessaly"_s);
            continue;
        }
        EXPECT_EQ(window->model().parameters.DistanceToSoma, 23.0);
        // A restored copy counts as unsaved changes.
        EXPECT_TRUE(window->isWindowModified());
        EXPECT_EQ(window->windowTitle(), c.fromSavedSession ? u"lab.tessaly[*] – Tessaly"_s
                                                            : u"Recovered session[*] – Tessaly"_s);
        // Restored, not saved: closing asks, and Save writes where the session came from (or
        // asks where, for one never saved).
        answerMessageBoxWhenShown(QMessageBox::Save, &asked);
        // Used only by the never-saved case, where Save has to ask for a file name. The case
        // restored from a saved session writes straight to lab.tessaly.
        dialogs.nextSave = ChosenFile{folder.filePath(u"lab"_s), 1};
        EXPECT_TRUE(window->close());
        // Both Yes cases end with lab.tessaly holding the restored distance.
        EXPECT_EQ(readSessionFile(sessionPath())->parameters.DistanceToSoma, 23.0);
        EXPECT_FALSE(QFile::exists(recoveryPath()));
    }
}

}  // namespace
}  // namespace tessaly::test
