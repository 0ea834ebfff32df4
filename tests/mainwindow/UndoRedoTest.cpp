// Edit > Undo and Edit > Redo over every kind of user change: what the window shows and what
// the model holds come back as they were, pixel for pixel and value for value.
#include "WindowTestSupport.h"

#include "EditorTable.h"
#include "FileDialogs.h"
#include "OutputImage.h"
#include "ParameterKeys.h"
#include "TrackBar.h"
#include "ValueTable.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <functional>
#include <ostream>
#include <map>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

// Everything of the window and its model that a change may alter and a user may see.
struct Seen {
    Parameters parameters;
    // Keyed by edit name.
    std::map<QString, QString> edits;
    std::map<QString, std::array<int, 3>> bars;  // position, minimum, maximum
    // Whether the grating radio button is checked.
    bool grating = false;
    bool inverted = false;
    bool rotationShown = false;
    // The model's PSTH values, compared exactly.
    std::vector<double> psthValues;
    std::vector<QString> psthGrid;  // the value column, rows 1 .. 1024
    QImage receptiveField, stimulus, psth, experiment, output;
    // The model's stale flags. Undo must also put back whether a plot was out of date.
    bool stimulusStale = false, psthStale = false;
    // The tab index, so a change that switches pages is caught.
    int page = 0;
};

Seen seen(MainWindow& window)
{
    const Model& model = window.model();
    Seen s;
    s.parameters = model.parameters;
    // Neuron, stimulus and PSTH edits come from one table and the range edits from the other. Each
    // spec pairs an edit with its track bar, and both are recorded.
    for (const auto* specs : {&parameterEditorSpecs(), &rangeEditorSpecs()}) {
        for (const EditorSpec& spec : *specs) {
            s.edits[spec.editName] = editOf(window, spec.editName).text();
            const TrackBar* bar = trackBarOf(window, spec.editName);
            // Recorded by the track bar's name. Range as well as position is kept, since a change
            // may move a bar's limits.
            s.bars[spec.trackBarName] = {bar->position(), bar->minimum(), bar->maximum()};
        }
    }
    s.grating = window.findChild<QRadioButton*>(u"GratingStimulusRadioButton"_s)->isChecked();
    s.inverted = window.findChild<QCheckBox*>(u"InvertedStimulusCheckBox"_s)->isChecked();
    // Visibility is recorded as well as text, because whether a user sees the edit is part of the
    // state.
    s.rotationShown = !editOf(window, u"RotationOfStimulusEdit"_s).isHidden();
    s.psthValues = model.PSTHValues;
    // Rows are read from 1 up to the data row count, always from column 1.
    for (int row = 1; row <= window.psthTable()->dataRowCount(); ++row)
        s.psthGrid.push_back(window.psthTable()->cellText(row, 1));
    s.receptiveField = model.ReceptiveFieldBitmap;
    s.stimulus = model.StimulusBitmap;
    s.psth = model.PSTHBitmap;
    s.experiment = model.ExperimentBitmap;
    // The picture actually on screen, which may differ from each model bitmap.
    s.output = window.outputImage()->picture();
    s.stimulusStale = model.StimulusStale;
    s.psthStale = model.PSTHStale;
    s.page = window.pageControl()->currentIndex();
    return s;
}

// Every difference, named.
QStringList differences(const Seen& a, const Seen& b)
{
    QStringList found;
    for (const ParameterKey& key : parameterKeys()) {
        // Float parameters are compared through their printed text, so two values that print alike
        // count as equal. Integer parameters are compared directly through their member pointers.
        const bool same = key.type == ValueType::Float
                              ? parameterText(a.parameters, key) == parameterText(b.parameters, key)
                              : a.parameters.*key.integerMember == b.parameters.*key.integerMember;
        if (!same)
            found << key.key + u' ' + parameterText(a.parameters, key) + u'/'
                         + parameterText(b.parameters, key);
    }
    // at() is safe here because both snapshots are built from the same spec tables and so hold the
    // same names.
    for (const auto& [name, text] : a.edits)
        if (b.edits.at(name) != text)
            found << name + u' ' + text + u'/' + b.edits.at(name);
    for (const auto& [name, bar] : a.bars)
        if (b.bars.at(name) != bar)
            found << name;
    // Each entry pairs an outcome with the name printed when it is false.
    const std::pair<bool, const char*> flags[] = {
        {a.grating == b.grating, "grating"},
        {a.inverted == b.inverted, "inverted"},
        {a.rotationShown == b.rotationShown, "rotation shown"},
        {a.psthValues == b.psthValues, "PSTH values"},
        {a.psthGrid == b.psthGrid, "PSTH grid"},
        {a.receptiveField == b.receptiveField, "receptive field bitmap"},
        {a.stimulus == b.stimulus, "stimulus bitmap"},
        {a.psth == b.psth, "PSTH bitmap"},
        {a.experiment == b.experiment, "experiment bitmap"},
        {a.output == b.output, "output image"},
        {a.stimulusStale == b.stimulusStale, "stimulus stale"},
        {a.psthStale == b.psthStale, "PSTH stale"},
        {a.page == b.page, "page"},
    };
    for (const auto& [same, name] : flags)
        if (!same)
            found << QString::fromLatin1(name);
    return found;
}

// Returned as an AssertionResult, so EXPECT_TRUE and ASSERT_FALSE print the list of differences.
testing::AssertionResult sameAs(const Seen& actual, const Seen& expected)
{
    const QStringList found = differences(actual, expected);
    if (found.isEmpty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "differs in: " << found.join(u", "_s).toStdString();
}

// The open dialog chooses the file it is given.
class ChosenFileDialogs : public FileDialogs {
public:
    std::optional<ChosenFile> askSave(const QString&) override { return std::nullopt; }
    std::optional<QString> askOpen(const QString&) override { return chosen; }
    bool askReplace(const QString&) override { return false; }
    QString chosen;
};

// The helpers are public: the table's changes use them.
class UndoTest : public WindowTest {
public:
    // Window shortcuts such as Ctrl+Z reach only an active window, so set-up waits until the
    // window is active. A failed wait fails every test that uses this fixture.
    void SetUp() override
    {
        MainWindowOptions options;
        options.fileDialogs = &dialogs;
        window = openWindowWith(options);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void showPage(Page page) { window->pageControl()->setCurrentWidget(window->page(page)); }
    void trigger(const char* name) { window->findChild<QAction*>(QString::fromLatin1(name))->trigger(); }
    void undo() { trigger("MenuUndo"); }
    void redo() { trigger("MenuRedo"); }
    // QAbstractButton::click emits the button's signals without mouse events. For a radio button
    // or check box it also toggles it.
    void click(const QString& name) { window->findChild<QAbstractButton*>(name)->click(); }
    void typeReturn(const QString& edit, const QString& text) { typeAndReturn(*window, edit, text); }
    // Typed, then left for another control: the value is stored, nothing computed.
    void typeAndLeave(const QString& editName, const QString& text)
    {
        QLineEdit& edit = editOf(*window, editName);
        edit.setFocus(Qt::MouseFocusReason);
        edit.clear();
        QTest::keyClicks(&edit, text);
        // Focus moves to the period's track bar, so the edit loses focus without a Return being
        // pressed.
        trackBarOf(*window, u"PeriodEdit"_s)->setFocus(Qt::MouseFocusReason);
    }
    // A press on the bar, the handle dragged over several positions, the release.
    void dragBar(const QString& editName, std::initializer_list<int> positions)
    {
        // The press and release bracket the position changes. The drag as a whole must make
        // exactly one undo step.
        TrackBar* bar = trackBarOf(*window, editName);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(-50, -50), QPointF(), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &press);
        for (int position : positions)
            bar->setPosition(position);  // each step as the drag moves the handle
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-50, -50), QPointF(),
                            Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &release);
    }
    void keyOnBar(const QString& editName, Qt::Key key)
    {
        TrackBar* bar = trackBarOf(*window, editName);
        bar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bar, key);
    }
    // Over the picture with the button held from one point to another, then released.
    void dragPointer(QPoint from, QPoint to)
    {
        OutputImage* image = window->outputImage();
        // The pointer first moves to the start point with no button down, and is pressed there. It
        // then moves to the end point with the left button held, and is released.
        for (const QPoint& at : {from, to}) {
            QMouseEvent move(QEvent::MouseMove, at, image->mapToGlobal(QPointF(at)), Qt::NoButton,
                             at == from ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(image, &move);
            if (at == from)
                QTest::mousePress(image, Qt::LeftButton, {}, from);
        }
        QTest::mouseRelease(image, Qt::LeftButton, {}, to);
    }
    void load(const QByteArray& text)
    {
        // The open dialog returns this file. Triggering the menu command then loads it as a user's
        // choice would.
        dialogs.chosen = folder.filePath(u"neuron.txt"_s);
        QFile file(dialogs.chosen);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        // The action's object name is used as it stands.
        trigger("menuLoadNeuronParameters");
    }

    // Declared before window, so it is destroyed after the window that points to it.
    ChosenFileDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

struct UndoCase {
    const char* name;
    Page page;
    std::function<void(UndoTest&)> prepare;  // part of the state before the change
    std::function<void(UndoTest&)> change;   // one user change
};

// Google Test calls PrintTo to describe a parameter, so failures show the case name instead of raw
// bytes.
void PrintTo(const UndoCase& c, std::ostream* out)
{
    *out << c.name;
}

class UndoRedo : public UndoTest, public testing::WithParamInterface<UndoCase> {};

TEST_P(UndoRedo, UndoGivesBackTheStateBeforeAndRedoTheStateAfter)
{
    const UndoCase& c = GetParam();
    // The page is chosen before prepare runs. Any steps prepare makes are already on the stack
    // when steps is counted.
    showPage(c.page);
    if (c.prepare)
        c.prepare(*this);
    const int steps = window->undoStack().count();
    const Seen before = seen(*window);

    c.change(*this);
    const Seen after = seen(*window);
    // One user change must add exactly one step, however many events it took.
    ASSERT_EQ(window->undoStack().count(), steps + 1) << "one step for one change";
    // A change that alters nothing visible would make the undo and redo checks pass without
    // testing anything.
    ASSERT_FALSE(sameAs(after, before)) << "the change changed nothing";

    // A second round checks that undo still works on a state that redo put back.
    for (int round = 0; round < 2; ++round) {
        undo();
        EXPECT_TRUE(sameAs(seen(*window), before)) << "after undo, round " << round;
        redo();
        EXPECT_TRUE(sameAs(seen(*window), after)) << "after redo, round " << round;
    }
    // Undo and redo move along the stack without adding or removing steps.
    EXPECT_EQ(window->undoStack().count(), steps + 1);
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'|').toStdString();
}

// Each case picks a page, may prepare some state first, and then makes one change. The test checks
// that undo gives back the state before and redo the state after.
const UndoCase Cases[] = {
    {"NeuronValueWithReturn", Page::ReceptiveField, {},
     [](UndoTest& t) { t.typeReturn(u"PeriodEdit"_s, u"5"_s); }},
    {"NeuronValueWhileThePsthIsBlank", Page::ReceptiveField,
     [](UndoTest& t) { t.typeReturn(u"PeriodEdit"_s, u"9"_s); },
     [](UndoTest& t) { t.typeReturn(u"DistanceToSomaEdit"_s, u"25"_s); }},
    {"NeuronValueLeftInItsEdit", Page::ReceptiveField, {},
     [](UndoTest& t) { t.typeAndLeave(u"DistanceToSomaEdit"_s, u"25"_s); }},
    {"NeuronBarDragged", Page::ReceptiveField, {},
     [](UndoTest& t) { t.dragBar(u"SpeedEdit"_s, {10, 9, 8}); }},
    {"StimulusValueWithReturn", Page::Stimulus, {},
     [](UndoTest& t) { t.typeReturn(u"RadiusOfStimulusEdit"_s, u"50"_s); }},
    {"StimulusValueWhileThePsthIsBlank", Page::Stimulus,
     [](UndoTest& t) { t.typeReturn(u"StimulusXOffsetEdit"_s, u"20"_s); },
     [](UndoTest& t) { t.typeReturn(u"RadiusOfStimulusEdit"_s, u"50"_s); }},
    {"StimulusBarDragged", Page::Stimulus, {},
     [](UndoTest& t) { t.dragBar(u"StimulusXOffsetEdit"_s, {10, 20, 30}); }},
    {"StimulusBarMovedByKey", Page::Stimulus, {},
     [](UndoTest& t) { t.keyOnBar(u"StimulusYOffsetEdit"_s, Qt::Key_PageUp); }},
    {"PsthValueWithReturn", Page::PSTH, {},
     [](UndoTest& t) { t.typeReturn(u"TimeScaleEdit"_s, u"0.5"_s); }},
    // The plot before the change was made from another spontaneous activity than the one the
    // parameters hold: undo gives back that plot, and keeps the value that was left.
    {"PsthValueAfterAValueLeftInAnEdit", Page::PSTH,
     [](UndoTest& t) { t.typeAndLeave(u"SpontaneousActivityEdit"_s, u"55"_s); },
     [](UndoTest& t) { t.typeReturn(u"TimeScaleEdit"_s, u"0.5"_s); }},
    {"RangeBarMovedByKey", Page::Experiment, {},
     [](UndoTest& t) { t.keyOnBar(u"PSTHbeginLabeledEdit"_s, Qt::Key_Right); }},
    // The markers bring the blank PSTH up to date first; undo blanks it again.
    {"RangeBarMovedWhileThePsthIsBlank", Page::Experiment,
     [](UndoTest& t) {
         // The period changes on the neuron page, which leaves the PSTH out of date. The case then
         // returns to the Experiment page.
         t.showPage(Page::ReceptiveField);
         t.typeReturn(u"PeriodEdit"_s, u"9"_s);
         t.showPage(Page::Experiment);
     },
     [](UndoTest& t) { t.keyOnBar(u"PSTHendLabeledEdit"_s, Qt::Key_Left); }},
    {"RangeValueWithReturn", Page::Experiment, {},
     [](UndoTest& t) { t.typeReturn(u"PSTHendLabeledEdit"_s, u"20"_s); }},
    {"NeuronReset", Page::ReceptiveField,
     [](UndoTest& t) { t.typeReturn(u"PeriodEdit"_s, u"5"_s); },
     [](UndoTest& t) { t.click(u"ResetNeuronButton"_s); }},
    {"StimulusResetFromAGrating", Page::Stimulus,
     [](UndoTest& t) {
         // Several stimulus values are moved away from their defaults, so the reset has more than
         // one thing to put back.
         t.click(u"GratingStimulusRadioButton"_s);
         t.typeReturn(u"RotationOfStimulusEdit"_s, u"60"_s);
         t.click(u"InvertedStimulusCheckBox"_s);
         t.typeReturn(u"RadiusOfStimulusEdit"_s, u"20"_s);
     },
     [](UndoTest& t) { t.click(u"ResetStimulusButton"_s); }},
    {"PsthReset", Page::PSTH,
     [](UndoTest& t) { t.typeReturn(u"TimeScaleEdit"_s, u"0.5"_s); },
     [](UndoTest& t) { t.click(u"ResetPSTHButton"_s); }},
    {"ExperimentReset", Page::Experiment,
     [](UndoTest& t) {
         // Both range ends are changed, so the reset has two values to restore.
         t.typeReturn(u"PSTHbeginLabeledEdit"_s, u"12"_s);
         t.typeReturn(u"PSTHendLabeledEdit"_s, u"80"_s);
     },
     [](UndoTest& t) { t.click(u"ResetCircularExperimentButton"_s); }},
    {"StimulusType", Page::Stimulus, {},
     [](UndoTest& t) { t.click(u"GratingStimulusRadioButton"_s); }},
    {"Inversion", Page::Stimulus, {},
     [](UndoTest& t) { t.click(u"InvertedStimulusCheckBox"_s); }},
    // The default stimulus: centre (250, 220), radius 36, inner disc up to 26 from the centre.
    {"PointerMove", Page::Stimulus, {},
     [](UndoTest& t) { t.dragPointer({250, 220}, {300, 180}); }},
    {"PointerResize", Page::Stimulus, {},
     [](UndoTest& t) { t.dragPointer({250 + 32, 220}, {250 + 60, 220}); }},
    {"LoadSelectingAnotherPage", Page::PSTH, {},
     [](UndoTest& t) {
         // The file sets the page as well as values, so undo must also put back the page shown.
         t.load("[TessalyDemo]\nActivePage=2\n[ReceptiveField]\nParameter2=9\n"
                "[Stimulus]\nStimulusType=2\nRadiusOfStimulus=20\nStimulusRotationAngle=30\n"
                "[CircularStimulusExperiment]\n"
                "begin_PSTH_circular_stimulus_of_variable_radius_experiment=5\n"
                "end_PSTH_circular_stimulus_of_variable_radius_experiment=20\n");
     }},
    // An example is loaded as a file is: one step.
    {"ExampleSelectingAGrating", Page::ReceptiveField, {},
     [](UndoTest& t) { t.trigger("MenuExample-grating-horizontal"); }},
};

// Google Test accepts only letters, digits and underscores in parameter names, so every case name
// must keep to those.
INSTANTIATE_TEST_SUITE_P(EveryKindOfChange, UndoRedo, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<UndoCase>& info) {
                             return std::string(info.param.name);
                         });

// --- The menu, the keys and the stack ------------------------------------------------------

QAction* action(const MainWindow& window, const char* name)
{
    // Returns null for an unknown name. Callers use only names the menu is expected to have.
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

TEST_F(UndoTest, TheEditMenuNamesTheChangeAndOffersUndoFirst)
{
    // Items are listed by object name, with separators written as "-".
    const QList<QAction*> items =
        window->findChild<QMenu*>(u"EditMenu"_s)->actions();
    QStringList names;
    for (const QAction* item : items)
        names << (item->isSeparator() ? u"-"_s : item->objectName());
    EXPECT_EQ(names, (QStringList{u"MenuUndo"_s, u"MenuRedo"_s, u"-"_s,
                                  u"MenuCopyNeuronFieldImage"_s, u"MenuCopyStimulusImage"_s,
                                  u"MenuCopyPSTHImage"_s, u"MenuCopyPSTHData"_s,
                                  u"MenuCopyExperimentImage"_s, u"MenuCopyExperimentData"_s}));

    QAction* undoItem = action(*window, "MenuUndo");
    QAction* redoItem = action(*window, "MenuRedo");
    EXPECT_EQ(undoItem->text(), u"&Undo"_s);
    // With nothing done yet, both items are disabled.
    EXPECT_FALSE(undoItem->isEnabled());
    EXPECT_FALSE(redoItem->isEnabled());

    typeAndReturn(*window, u"DistanceToSomaEdit"_s, u"25"_s);
    // The text names the parameter's caption and both values as the edit shows them, here 18 and
    // 25.
    EXPECT_EQ(undoItem->text(), u"&Undo Distance to soma 18 \u2192 25"_s);
    EXPECT_TRUE(undoItem->isEnabled());
    undo();
    EXPECT_EQ(undoItem->text(), u"&Undo"_s);
    // After the undo, the same text moves to Redo.
    EXPECT_EQ(redoItem->text(), u"&Redo Distance to soma 18 \u2192 25"_s);

    // Texts of other kinds of change: captions and the values as the edits write them.
    const struct {
        std::function<void()> change;
        QString text;
    } kinds[] = {
        {[&] { typeAndReturn(*window, u"TimeScaleEdit"_s, u"0.25"_s); },
         u"Time scale 0.3 \u2192 0.25"_s},
        {[&] { click(u"ResetPSTHButton"_s); }, u"Reset PSTH settings"_s},
        {[&] { click(u"GratingStimulusRadioButton"_s); },
         u"Stimulus type Circular stimulus \u2192 Grating stimulus"_s},
        {[&] { click(u"InvertedStimulusCheckBox"_s); }, u"Inverted stimulus off \u2192 on"_s},
        {[&] { typeAndReturn(*window, u"PSTHendLabeledEdit"_s, u"20"_s); },
         u"end at (PSTH output ending point) 30 \u2192 20"_s},
    };
    // Each change is made on top of the last without an undo in between, so Undo always names the
    // newest one.
    for (const auto& kind : kinds) {
        kind.change();
        EXPECT_EQ(undoItem->text(), u"&Undo "_s + kind.text);
    }
    EXPECT_EQ(redoItem->text(), u"&Redo"_s);  // a new change ends what could be redone
}

TEST_F(UndoTest, TheKeysWorkInAParameterEditToo)
{
    const struct {
        const char* name;
        QKeySequence keys;
        // The value Parameter2 must hold after the press. 13 is its value before the period was
        // typed, and 5 is the typed value.
        double periodAfter;
    } presses[] = {
        {"Ctrl+Z undoes", QKeySequence(Qt::CTRL | Qt::Key_Z), 13},
        {"Ctrl+Shift+Z redoes", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), 5},
        {"Ctrl+Z again", QKeySequence(Qt::CTRL | Qt::Key_Z), 13},
        {"Ctrl+Y redoes", QKeySequence(Qt::CTRL | Qt::Key_Y), 5},
    };
    // The period change is the one step the presses undo and redo in turn.
    typeAndReturn(*window, u"PeriodEdit"_s, u"5"_s);
    // A different edit holds focus, so the line edit's own Ctrl+Z would act on it if the window
    // did not take the keys.
    QLineEdit& edit = editOf(*window, u"SpeedEdit"_s);
    edit.setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(edit.hasFocus());
    for (const auto& press : presses) {
        QTest::keySequence(&edit, press.keys);
        EXPECT_EQ(window->model().parameters.Parameter2, press.periodAfter) << press.name;
        EXPECT_EQ(editOf(*window, u"PeriodEdit"_s).text(), QString::number(press.periodAfter))
            << press.name;
        EXPECT_EQ(edit.text(), u"11"_s) << press.name;  // the edit's own undo did nothing
        EXPECT_TRUE(edit.hasFocus()) << press.name;
    }
}

TEST_F(UndoTest, UndoAndRedoWaitWhileARunSweepsTheModel)
{
    // A neuron of radius 17: a short run.
    typeAndReturn(*window, u"PeriodEdit"_s, u"1"_s);
    showPage(Page::Experiment);
    const int steps = window->undoStack().count();
    // Undo is available before the run because of the period change.
    ASSERT_TRUE(action(*window, "MenuUndo")->isEnabled());

    bool checkedDuringRun = false;
    // A zero-time timer fires inside the run, so clicking the run button processes events until
    // the run is done. During that time, Undo must be disabled and Ctrl+Z must leave the period at
    // 1.
    QTimer::singleShot(0, window.get(), [&] {
        checkedDuringRun = window->experimentRunning();
        EXPECT_FALSE(action(*window, "MenuUndo")->isEnabled());
        QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        EXPECT_EQ(window->model().parameters.Parameter2, 1.0);
    });
    click(u"CircularStimulusOfVariableRadiusExperimentButton"_s);
    // Shows that the timer fired while the run was in progress, not after it.
    ASSERT_TRUE(checkedDuringRun);

    // The run is no step of its own; the change before it is the one undone.
    EXPECT_EQ(window->undoStack().count(), steps);
    EXPECT_TRUE(action(*window, "MenuUndo")->isEnabled());
    // After the run, Undo takes back the period change made before it.
    undo();
    EXPECT_EQ(window->model().parameters.Parameter2, 13.0);
}

TEST_F(UndoTest, UndoAfterAPageChangeShowsThePageItIsOn)
{
    // The change is made on one page and undone on another: the page stays, and shows its
    // plot for the parameters put back.
    typeAndReturn(*window, u"PeriodEdit"_s, u"9"_s);
    showPage(Page::PSTH);
    undo();
    EXPECT_EQ(window->pageControl()->currentWidget(), window->page(Page::PSTH));
    // The stored active page follows the page now shown, not the page the change was made on.
    EXPECT_EQ(window->model().parameters.ActivePage, 3);
    // Computed apart from the window, so it checks the PSTH that undo recomputes for the restored
    // parameters.
    const std::unique_ptr<Model> expected = computedFrom(window->model().parameters);
    EXPECT_EQ(window->model().PSTHValues, expected->PSTHValues);
    EXPECT_EQ(window->outputImage()->picture(), expected->PSTHBitmap);
    // Undo recomputes the PSTH, so it is not left out of date.
    EXPECT_FALSE(window->model().PSTHStale);
}

TEST_F(UndoTest, TheSettingsWrittenAtCloseHoldTheStateAfterUndo)
{
    typeAndReturn(*window, u"PeriodEdit"_s, u"5"_s);
    typeAndReturn(*window, u"TimeScaleEdit"_s, u"0.5"_s);
    // Only the time-scale change is undone, and the period change stays.
    undo();
    window->close();
    const QByteArray written = settingsText();
    // The settings written at close hold the state after the undo, not the last value typed.
    EXPECT_TRUE(written.contains("Parameter2=5\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("TimeScale=0.3\n")) << written.toStdString();
}

}  // namespace
}  // namespace tessaly::test
