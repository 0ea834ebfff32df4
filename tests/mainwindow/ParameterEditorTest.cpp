// The parameter editors driven through real widgets: key filter, Return, leaving the edit,
// track bar changes and releases, plus the track bar and key code mapping they rest on.
#include "EditorTable.h"
#include "Model.h"
#include "NumberText.h"
#include "ParameterEditor.h"
#include "Reporter.h"
#include "TrackBar.h"
#include "VirtualKey.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <numbers>
#include <ostream>
#include <vector>

// Readable failure output for Qt strings.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
// Googletest finds this overload when an expectation on a QStringList fails, and prints each entry
// quoted. For example, {"a", "b"} prints as { "a" "b" }, and an empty list prints as { }.
void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    for (const QString& text : texts)
        *out << " \"" << text.toStdString() << '"';
    *out << " }";
}

using namespace tessaly;
using namespace Qt::StringLiterals;

namespace {

// An editor's own controls, found by the object names of its table row.
QLineEdit* lineEditOf(const ParameterEditor& editor)
{
    // Looks the edit up among the children of the editor's parent, which is the page. The editor
    // itself carries the edit's object name too, but it is not a QLineEdit, so the type filter
    // skips it. The result is null when no child matches.
    return editor.parent()->findChild<QLineEdit*>(editor.spec().editName);
}
TrackBar* trackBarOf(const ParameterEditor& editor)
{
    // Same lookup as for the edit, using the row's track bar name.
    return editor.parent()->findChild<TrackBar*>(editor.spec().trackBarName);
}
QLabel* labelOf(const ParameterEditor& editor)
{
    // Same lookup, using the label name the row derives.
    return editor.parent()->findChild<QLabel*>(editor.spec().labelName());
}

// Keeps every message in arrival order, so a test can compare the whole list. A one-element list
// then proves that exactly one message came.
class RecordingReporter : public Reporter {
public:
    void report(const QString& message) override { messages.append(message); }
    QStringList messages;
};

// A point on the groove near the bar's right end, where a click moves the handle a page up.
QPoint nearRightEnd(const QSlider& bar)
{
    // Fills the option with the fields the style reads for a slider: orientation, range, position,
    // ticks and sub-controls. This makes the groove rectangle match the one the bar hit-tests
    // against.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.tickPosition = bar.tickPosition();
    option.tickInterval = bar.tickInterval();
    option.subControls = QStyle::SC_All;
    const QRect groove =
        bar.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &bar);
    // Three pixels inside the groove's right edge, at its vertical centre. With the handle near
    // the left end, this lands on the groove and not on the handle.
    return {groove.right() - 3, groove.center().y()};
}

// One page with the editors under test and a plain edit to move the focus to.
class EditorTest : public testing::Test {
protected:
    // Gtest builds a new fixture for each test, so every test starts from a fresh model, page and
    // counters.
    EditorTest()
    {
        page.resize(600, 600);
        // A plain edit at the page's right edge. It is a focus target that belongs to no editor,
        // so moving the focus here runs an editor's leave check.
        elsewhere = new QLineEdit(&page);
        elsewhere->setGeometry(520, 0, 60, 27);
    }

    // Creates the editor of the named row as a child of the page and records its three requests.
    // Several tests delete the editor themselves before opening the next one.
    ParameterEditor& open(const QString& editName)
    {
        const EditorSpec* spec = findEditorSpec(editName);
        // EXPECT and not ASSERT, because gtest's ASSERT macros only work in functions returning
        // void. The editor name is printed with a failure.
        EXPECT_NE(spec, nullptr) << editName.toStdString();
        auto* editor = new ParameterEditor(&page, *spec, model, reporter);
        // Computations are kept in order, so comparing with a one-element vector proves exactly
        // one request of the row's kind.
        QObject::connect(editor, &ParameterEditor::computationRequested,
                         [this](Computation c) { computations.push_back(c); });
        QObject::connect(editor, &ParameterEditor::previewRequested, [this] { ++previews; });
        QObject::connect(editor, &ParameterEditor::markersRequested, [this] { ++markers; });
        editor->setControlsVisible(true);  // children made after the page was shown start hidden
        // Shown and activated on each call, so that key clicks reach the edit and focus changes
        // produce focus events. A second call on a page already shown does no harm.
        page.show();
        page.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
        return *editor;
    }

    // The bar's position set without the change step, as a PSTH computation narrows a range.
    static void placeBar(ParameterEditor& editor, int position)
    {
        // Blocks the bar's signals until the blocker leaves scope. The position changes, but
        // positionChanged never reaches the editor, so the parameter and the edit keep their
        // values.
        const QSignalBlocker blocker(trackBarOf(editor));
        trackBarOf(editor)->setPosition(position);
    }

    static void enter(ParameterEditor& editor)
    {
        // The focus arriving here starts an edit session. The editor's entry value is read from
        // what is shown at this moment, as the later tests expect.
        lineEditOf(editor)->setFocus(Qt::MouseFocusReason);
        // A failed ASSERT only returns from this helper; the calling test goes on.
        ASSERT_TRUE(lineEditOf(editor)->hasFocus());
    }

    // Moving the focus away makes the edit lose it, and the tests below expect the editor's leave
    // check to run then.
    void leave() { elsewhere->setFocus(Qt::MouseFocusReason); }

    static void pressReturn(ParameterEditor& editor)
    {
        // Press and release of Return, sent straight to the edit.
        QTest::keyClick(lineEditOf(editor), Qt::Key_Return);
    }

    // The editors get the model and the reporter. Members are destroyed in reverse order, so the
    // page and the editors it owns go before these two.
    Model model;
    RecordingReporter reporter;
    // Parent of every editor and control, so all of them are deleted with it.
    QWidget page;
    QLineEdit* elsewhere = nullptr;
    // Every computationRequested of every opened editor, in order.
    std::vector<Computation> computations;
    // Counters for the preview and marker requests, never reset by the fixture. Tests that count
    // per case reset them themselves.
    int previews = 0;
    int markers = 0;
};

// ---------------------------------------------------------------------------------------------
// Key codes

struct KeyCodeCase {
    // Case label, printed when a code differs.
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    // The text the key event carries. It can differ from the key, as with Shift+5 giving "%".
    const char* text;
    // The expected code; 0 marks a key that must give no code.
    int code;
};

TEST(VirtualKeyCode, MapsKeysToClassicCodes)
{
    // The code depends on key, modifiers and text together. Key_5 with Shift gives 53 when the
    // text is "5" but 0 when it is "%". Digit 9 gives 57 even with no text. Keypad digits run 96
    // to 105, while top-row digits run 48 to 57. Ctrl or Alt with a digit gives 0, and Backtab
    // maps to the same 9 as Tab.
    const KeyCodeCase cases[] = {
        {"Return", Qt::Key_Return, {}, "\r", 13},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
        {"Backspace", Qt::Key_Backspace, {}, "", 8},
        {"Delete", Qt::Key_Delete, {}, "", 46},
        {"Left", Qt::Key_Left, {}, "", 37},
        {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier, "", 37},
        {"Right", Qt::Key_Right, {}, "", 39},
        {"Up", Qt::Key_Up, {}, "", 38},
        {"Down", Qt::Key_Down, {}, "", 40},
        {"Home", Qt::Key_Home, {}, "", 36},
        {"End", Qt::Key_End, {}, "", 35},
        {"Tab", Qt::Key_Tab, {}, "\t", 9},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "", 9},
        {"Escape", Qt::Key_Escape, {}, "", 27},
        {"Space", Qt::Key_Space, {}, " ", 32},
        {"digit 0", Qt::Key_0, {}, "0", 48},
        {"digit 7", Qt::Key_7, {}, "7", 55},
        {"digit 9 without text", Qt::Key_9, {}, "", 57},
        {"keypad 0", Qt::Key_0, Qt::KeypadModifier, "0", 96},
        {"keypad 9", Qt::Key_9, Qt::KeypadModifier, "9", 105},
        {"full stop", Qt::Key_Period, {}, ".", 190},
        {"keypad decimal", Qt::Key_Period, Qt::KeypadModifier, ".", 110},
        {"keypad decimal comma", Qt::Key_Comma, Qt::KeypadModifier, ",", 110},
        {"comma", Qt::Key_Comma, {}, ",", 188},
        {"minus", Qt::Key_Minus, {}, "-", 189},
        {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, "-", 109},
        {"letter A", Qt::Key_A, {}, "a", 65},
        {"letter Z", Qt::Key_Z, Qt::ShiftModifier, "Z", 90},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "\x16", 0},
        {"Ctrl+5", Qt::Key_5, Qt::ControlModifier, "", 0},
        {"Alt+5", Qt::Key_5, Qt::AltModifier, "5", 0},
        {"shifted 5 giving a symbol", Qt::Key_5, Qt::ShiftModifier, "%", 0},
        {"shifted 5 giving the digit", Qt::Key_5, Qt::ShiftModifier, "5", 53},
        {"exclamation mark", Qt::Key_Exclam, Qt::ShiftModifier, "!", 0},
    };
    for (const KeyCodeCase& c : cases) {
        // The event is only constructed, never sent, so virtualKeyCode sees nothing but these
        // fields.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
        EXPECT_EQ(virtualKeyCode(event), c.code) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Track bar

TEST_F(EditorTest, TrackBarPositionSetterClampsAndNotifiesOnlyRealChanges)
{
    // A child of the page, but on the stack. It is destroyed at the end of the test, before the
    // fixture's page.
    TrackBar bar(&page);
    // Range -10 to 10 with the position at 3. The spy is created afterwards, so these setup steps
    // are not counted.
    bar.setRangeSilently(-10, 10);
    bar.setPosition(3);
    QSignalSpy changes(&bar, &TrackBar::positionChanged);

    struct Step {
        int requested, position;
        bool notified;
    };
    // The requests are clamped to the range, and a signal comes only when the clamped position
    // differs from the current one. From 10, a request of 11 clamps back to 10, so it emits
    // nothing. The same holds for -10 after -99.
    const Step steps[] = {{3, 3, false},   {7, 7, true},     {99, 10, true},
                          {11, 10, false}, {-99, -10, true}, {-10, -10, false}};
    for (const Step& s : steps) {
        changes.clear();
        bar.setPosition(s.requested);
        EXPECT_EQ(bar.position(), s.position) << s.requested;
        EXPECT_EQ(changes.size(), s.notified ? 1 : 0) << s.requested;
        if (s.notified) {
            // The first argument of the one emission carries the new position.
            EXPECT_EQ(changes.front().front().toInt(), s.position);
        }
    }
}

TEST_F(EditorTest, TrackBarRangeChangesClampSilently)
{
    TrackBar bar(&page);
    bar.setRangeSilently(0, 100);
    bar.setPosition(80);
    QSignalSpy changes(&bar, &TrackBar::positionChanged);

    // The silent setters clamp too. 80 drops to 50 when the maximum becomes 50. It rises to 60
    // when the minimum becomes 60. It becomes -5 once the range is -20 to -5.
    bar.setMaximumSilently(50);
    EXPECT_EQ(bar.position(), 50);
    bar.setMinimumSilently(60);
    EXPECT_EQ(bar.position(), 60);
    bar.setRangeSilently(-20, -5);
    EXPECT_EQ(bar.position(), -5);
    EXPECT_EQ(bar.minimum(), -20);
    EXPECT_EQ(bar.maximum(), -5);
    EXPECT_TRUE(changes.isEmpty());
    // Silent setters must leave the bar's signals unblocked after they return, as the next step
    // checks.
    EXPECT_FALSE(bar.signalsBlocked());

    bar.setPosition(-6);  // notification works again afterwards
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(EditorTest, TrackBarNotifiesUserInputAndEveryRelease)
{
    // Created on the heap with the page as owner, since the page is shown and keeps it.
    auto* bar = new TrackBar(&page);
    bar->setGeometry(0, 100, 400, 46);
    bar->setRangeSilently(0, 100);
    // The frequency becomes the tick interval. The test expects ticks below and a horizontal bar
    // without setting either.
    bar->setFrequency(10);
    EXPECT_EQ(bar->tickInterval(), 10);
    EXPECT_EQ(bar->tickPosition(), QSlider::TicksBelow);
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    page.show();
    page.activateWindow();
    // Key and mouse input only arrive once the window is active; without it the checks below mean
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));

    QSignalSpy changes(bar, &TrackBar::positionChanged);
    QSignalSpy releases(bar, &TrackBar::mouseReleased);

    bar->setFocus();
    // From 0, one Right press moves a single step to 1. That counts as a change but not as a
    // release.
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(bar->position(), 1);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_TRUE(releases.isEmpty());

    // A click on the groove far from the handle moves it and counts as a release.
    changes.clear();
    // One click on the groove gives both changes and exactly one release, although no drag took
    // place.
    QTest::mouseClick(bar, Qt::LeftButton, {}, nearRightEnd(*bar));
    EXPECT_GT(bar->position(), 1);
    EXPECT_FALSE(changes.isEmpty());
    EXPECT_EQ(releases.size(), 1);
}

// ---------------------------------------------------------------------------------------------
// Key filter

struct KeyCase {
    // Case label for failure output.
    const char* name;
    // Which of the two open editors gets the key.
    const char* editName;
    QString before;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString after;
    // Checked after the key, so cases can tell a key that moved the cursor from one that was
    // swallowed.
    int cursorAfter;  // -1: end of the text
};

TEST_F(EditorTest, KeyFilterAdmitsDigitsOneFullStopAndEditingKeys)
{
    // A decimal editor and an integer editor are open at the same time. Both share the page, and
    // the key goes to one of them.
    ParameterEditor& period = open(QStringLiteral("PeriodEdit"));
    ParameterEditor& end = open(QStringLiteral("PSTHendLabeledEdit"));
    // If a paste got through, "1" would become "17" and the check would fail.
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));

    // 62 characters is the length at which the cases expect typing to stop while editing keys keep
    // working.
    const QString full(62, QLatin1Char('1'));
    const QString almostFull(61, QLatin1Char('1'));
    // From the table: digits and the first full stop pass, while a second full stop, comma, keypad
    // decimal, minus, letters and Space are dropped. Home and Ctrl+A leave the cursor at 2, while
    // Left moves it to 1 and Backspace deletes. The integer editor also drops the full stop.
    const KeyCase cases[] = {
        {"digit", "PeriodEdit", u"1"_s, Qt::Key_5, {}, u"15"_s, -1},
        {"keypad digit", "PeriodEdit", u"1"_s, Qt::Key_5, Qt::KeypadModifier, u"15"_s, -1},
        {"first full stop", "PeriodEdit", u"1"_s, Qt::Key_Period, {}, u"1."_s, -1},
        {"second full stop", "PeriodEdit", u"1.5"_s, Qt::Key_Period, {}, u"1.5"_s, -1},
        {"comma", "PeriodEdit", u"1"_s, Qt::Key_Comma, {}, u"1"_s, -1},
        {"keypad decimal", "PeriodEdit", u"1"_s, Qt::Key_Period, Qt::KeypadModifier, u"1"_s, -1},
        {"minus", "PeriodEdit", u"1"_s, Qt::Key_Minus, {}, u"1"_s, -1},
        {"keypad minus", "PeriodEdit", u"1"_s, Qt::Key_Minus, Qt::KeypadModifier, u"1"_s, -1},
        {"letter", "PeriodEdit", u"1"_s, Qt::Key_A, {}, u"1"_s, -1},
        {"exponent letter", "PeriodEdit", u"1"_s, Qt::Key_E, {}, u"1"_s, -1},
        {"Space", "PeriodEdit", u"1"_s, Qt::Key_Space, {}, u"1"_s, -1},
        {"Home", "PeriodEdit", u"12"_s, Qt::Key_Home, {}, u"12"_s, 2},
        {"Ctrl+V", "PeriodEdit", u"1"_s, Qt::Key_V, Qt::ControlModifier, u"1"_s, -1},
        {"Ctrl+A", "PeriodEdit", u"12"_s, Qt::Key_A, Qt::ControlModifier, u"12"_s, 2},
        {"Backspace", "PeriodEdit", u"12"_s, Qt::Key_Backspace, {}, u"1"_s, -1},
        {"Left", "PeriodEdit", u"12"_s, Qt::Key_Left, {}, u"12"_s, 1},
        {"61st to 62nd character", "PeriodEdit", almostFull, Qt::Key_1, {}, full, -1},
        {"digit at 62 characters", "PeriodEdit", full, Qt::Key_5, {}, full, -1},
        {"full stop at 62 characters", "PeriodEdit", full, Qt::Key_Period, {}, full, -1},
        {"Backspace at 62 characters", "PeriodEdit", full, Qt::Key_Backspace, {}, almostFull, -1},
        {"Left at 62 characters", "PeriodEdit", full, Qt::Key_Left, {}, full, 61},
        {"integer digit", "PSTHendLabeledEdit", u"1"_s, Qt::Key_2, {}, u"12"_s, -1},
        {"integer keypad digit", "PSTHendLabeledEdit", u"1"_s, Qt::Key_2, Qt::KeypadModifier,
         u"12"_s, -1},
        {"integer full stop", "PSTHendLabeledEdit", u"1"_s, Qt::Key_Period, {}, u"1"_s, -1},
        {"integer comma", "PSTHendLabeledEdit", u"1"_s, Qt::Key_Comma, {}, u"1"_s, -1},
    };
    for (const KeyCase& c : cases) {
        ParameterEditor& editor =
            QLatin1String(c.editName) == QLatin1String("PeriodEdit") ? period : end;
        QLineEdit* edit = lineEditOf(editor);
        // The focus comes first, then the text, so the text set is what the key works on.
        enter(editor);
        edit->setText(c.before);
        // Cursor at the end with no selection, so a typed character would append.
        edit->end(false);
        QTest::keyClick(edit, static_cast<Qt::Key>(c.key), c.modifiers);
        EXPECT_EQ(edit->text(), c.after) << c.name;
        // A cursorAfter of -1 resolves to the length of the expected text. For example, "15"
        // expects the cursor at 2.
        EXPECT_EQ(edit->cursorPosition(), c.cursorAfter < 0 ? c.after.size() : c.cursorAfter)
            << c.name;
        EXPECT_TRUE(edit->hasFocus()) << c.name;
        // Left as "1" so the focus moving to the other editor in the next case passes its leave
        // check.
        edit->setText(u"1"_s);  // valid for both, so that moving the focus raises no message
    }

    // Delete and Right at the start of a full edit.
    QLineEdit* edit = lineEditOf(period);
    edit->setText(full);
    edit->home(false);
    // Right and Delete pass at the full length, because they do not lengthen the text.
    QTest::keyClick(edit, Qt::Key_Right);
    EXPECT_EQ(edit->cursorPosition(), 1);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), almostFull);
    // Keys alone never report or compute; only Return and leaving do.
    EXPECT_TRUE(reporter.messages.isEmpty());
    EXPECT_TRUE(computations.empty());
}

TEST_F(EditorTest, AMinusSignMayStartTheTextWhereTheRangeGoesBelowZero)
{
    struct Case {
        const char* name;
        const char* editName;
        QString before;
        // With a length of 0 this only places the cursor.
        int selectionStart;  // the cursor before the key, or where the selection starts
        int selectionLength;
        Qt::KeyboardModifiers modifiers;
        QString after;
    };
    // A minus is admitted only at position 0 of an editor whose range goes below zero, and only
    // when the text has no minus yet. A selection over the whole text also admits it. Replacing
    // the existing minus by selecting "-" is refused, as is any minus in the period or PSTH begin
    // editors.
    const Case cases[] = {
        {"empty offset edit", "StimulusXOffsetEdit", u""_s, 0, 0, {}, u"-"_s},
        {"keypad minus", "StimulusYOffsetEdit", u""_s, 0, 0, Qt::KeypadModifier, u"-"_s},
        {"before the digits", "StimulusXOffsetEdit", u"40"_s, 0, 0, {}, u"-40"_s},
        {"replacing the whole text", "StimulusYOffsetEdit", u"30"_s, 0, 2, {}, u"-"_s},
        {"after a digit", "StimulusXOffsetEdit", u"40"_s, 1, 0, {}, u"40"_s},
        {"at the end", "StimulusXOffsetEdit", u"40"_s, 2, 0, {}, u"40"_s},
        {"a second minus", "StimulusXOffsetEdit", u"-40"_s, 0, 0, {}, u"-40"_s},
        {"replacing the minus itself", "StimulusXOffsetEdit", u"-40"_s, 0, 1, {}, u"-40"_s},
        {"range from zero", "PeriodEdit", u""_s, 0, 0, {}, u""_s},
        {"integer range from zero", "PSTHbeginLabeledEdit", u"5"_s, 0, 0, {}, u"5"_s},
        {"at 62 characters", "StimulusXOffsetEdit", QString(62, QLatin1Char('1')), 0, 0, {},
         QString(62, QLatin1Char('1'))},
    };
    for (const Case& c : cases) {
        // A fresh editor per case, deleted at the end so the next case starts from a new one.
        ParameterEditor& editor = open(QLatin1String(c.editName));
        QLineEdit* edit = lineEditOf(editor);
        enter(editor);
        edit->setText(c.before);
        edit->setSelection(c.selectionStart, c.selectionLength);
        QTest::keyClick(edit, Qt::Key_Minus, c.modifiers);
        EXPECT_EQ(edit->text(), c.after) << c.name;
        delete &editor;
    }

    // Typed all the way and applied: a negative offset.
    ParameterEditor& x = open(QStringLiteral("StimulusXOffsetEdit"));
    enter(x);
    lineEditOf(x)->clear();
    // Typed key by key, so the filter has to admit the leading minus.
    QTest::keyClicks(lineEditOf(x), QStringLiteral("-12"));
    pressReturn(x);
    // The parsed -12 is stored, the bar follows to -12, and the edit shows the value again.
    EXPECT_EQ(model.parameters.StimulusXOffset, -12.0);
    EXPECT_EQ(trackBarOf(x)->position(), -12);
    EXPECT_EQ(lineEditOf(x)->text(), QStringLiteral("-12"));

    // A lone minus sign is no value: leaving gives the range message, as an empty edit does,
    // and the value on entering comes back.
    lineEditOf(x)->setText(QStringLiteral("-"));
    // Cleared so only the message from leaving is compared.
    reporter.messages.clear();
    leave();
    EXPECT_EQ(reporter.messages, QStringList{QStringLiteral("Please enter value from -250 to 250")});
    // The restored value is 0, not the -12 that Return applied. The entry value was taken when the
    // focus came in, before the Return.
    EXPECT_EQ(model.parameters.StimulusXOffset, 0.0);
    EXPECT_EQ(lineEditOf(x)->text(), QStringLiteral("0"));
}

TEST_F(EditorTest, WindowShortcutsWorkWhileAnEditHasTheFocus)
{
    // One editor of each mode, so the shortcut check covers both.
    ParameterEditor& period = open(QStringLiteral("PeriodEdit"));
    ParameterEditor& end = open(QStringLiteral("PSTHendLabeledEdit"));
    // Ctrl+Q as the desktop's Quit key; the offscreen platform defines no standard keys.
    QAction quit(&page);
    quit.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The action's shortcut has the default window context, so it fires while any child of the
    // page has the focus.
    page.addAction(&quit);
    QSignalSpy triggered(&quit, &QAction::triggered);
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));

    // Each editor in turn; the focus moves to it through enter.
    for (ParameterEditor* editor : {&period, &end}) {
        enter(*editor);
        lineEditOf(*editor)->setText(QStringLiteral("1"));
        triggered.clear();
        // The editor must let the window's shortcut through even though it filters keys, exactly
        // once per press.
        QTest::keyClick(lineEditOf(*editor), Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(triggered.size(), 1) << editor->spec().editName.toStdString();
        // A key that is no shortcut stays swallowed: pasting types nothing.
        QTest::keyClick(lineEditOf(*editor), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(lineEditOf(*editor)->text(), QStringLiteral("1"));
        EXPECT_TRUE(lineEditOf(*editor)->hasFocus());
    }
}

TEST_F(EditorTest, TabAndShiftTabLeaveTheEditThroughItsCheck)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        QString message;  // empty: accepted, and the focus moved on
        double valueAfter;
    };
    const QString noMessage;
    // A valid text is stored and the focus moves on. An out-of-range or empty text gives the
    // period's range message, restores 13, and keeps the focus.
    const Case cases[] = {
        {"Tab, valid", Qt::Key_Tab, {}, u"7"_s, noMessage, 7},
        {"Shift+Tab, valid", Qt::Key_Backtab, Qt::ShiftModifier, u"8.5"_s, noMessage, 8.5},
        {"Tab, out of range", Qt::Key_Tab, {}, u"99"_s, u"Please enter value from 0 to 15"_s, 13},
        {"Shift+Tab, empty", Qt::Key_Backtab, Qt::ShiftModifier, u""_s,
         u"Please enter value from 0 to 15"_s, 13},
    };
    for (const Case& c : cases) {
        ParameterEditor& period = open(QStringLiteral("PeriodEdit"));
        // Set before showValue so that 13 is what the edit shows and what enter records as the
        // entry value.
        model.parameters.Parameter2 = 13;
        period.showValue();
        enter(period);
        lineEditOf(period)->setText(c.text);
        reporter.messages.clear();

        QTest::keyClick(lineEditOf(period), c.key, c.modifiers);
        const bool rejected = !c.message.isEmpty();
        EXPECT_EQ(reporter.messages, rejected ? QStringList{c.message} : QStringList{}) << c.name;
        EXPECT_EQ(model.parameters.Parameter2, c.valueAfter) << c.name;
        // The focus stays only on rejection; an accepted value lets Tab move it on.
        EXPECT_EQ(lineEditOf(period)->hasFocus(), rejected) << c.name;
        // After Tab, some widget on the page must hold the focus rather than none.
        EXPECT_NE(QApplication::focusWidget(), nullptr) << c.name;
        // Neither Tab nor Shift+Tab requests a computation.
        EXPECT_TRUE(computations.empty()) << c.name;
        delete &period;
    }
}

TEST_F(EditorTest, EscapeUndoesTheTypingAndKeepsTheFocus)
{
    struct Case {
        const char* editName;
        QString typed;
        QString shown;  // the value in force
    };
    // The shown values are what showValue puts in the edit on a fresh model for each row.
    const Case cases[] = {
        {"PeriodEdit", u"7.25"_s, u"13"_s},
        {"TimeScaleEdit", u"5"_s, u"0.3"_s},
        {"PSTHendLabeledEdit", u"12"_s, u"30"_s},
    };
    for (const Case& c : cases) {
        ParameterEditor& editor = open(QLatin1String(c.editName));
        editor.showValue();
        enter(editor);
        QTest::keyClicks(lineEditOf(editor), c.typed);
        // Without this, an Escape that did nothing would still pass the check below.
        ASSERT_NE(lineEditOf(editor)->text(), c.shown) << c.editName;

        QTest::keyClick(lineEditOf(editor), Qt::Key_Escape);
        EXPECT_EQ(lineEditOf(editor)->text(), c.shown) << c.editName;
        EXPECT_TRUE(lineEditOf(editor)->hasFocus()) << c.editName;
        leave();
        // Leaving after Escape stores the shown value, for example 0.3 for the time scale, with no
        // message.
        EXPECT_EQ(editor.value(), parseNumber(c.shown).value()) << c.editName;
        EXPECT_TRUE(reporter.messages.isEmpty()) << c.editName;
        EXPECT_TRUE(computations.empty()) << c.editName;
        delete &editor;
    }
}

TEST_F(EditorTest, ReturnAtFullLengthStillApplies)
{
    ParameterEditor& period = open(QStringLiteral("PeriodEdit"));
    // The bar starts at 13, so the huge number clamps it to 15. The bar moves, and its position
    // overwrites the value and the edit.
    placeBar(period, 13);
    enter(period);
    // setText bypasses the key filter's length stop. Return still parses the full text.
    lineEditOf(period)->setText(QString(62, QLatin1Char('1')));
    pressReturn(period);
    EXPECT_EQ(trackBarOf(period)->position(), 15);
    EXPECT_EQ(model.parameters.Parameter2, 15.0);
    EXPECT_EQ(lineEditOf(period)->text(), QStringLiteral("15"));
}

// ---------------------------------------------------------------------------------------------
// Return

struct ReturnCase {
    const char* name;
    const char* editName;
    int barBefore;
    QString text;
    double value;
    QString textAfter;
    int barAfter;
};

TEST_F(EditorTest, ReturnStoresTheValueMovesTheBarAndRequestsTheComputation)
{
    // Return stores the parsed value, then the bar takes value times scale, rounded down and
    // clamped. If that moves the bar, its position divided by scale overwrites the value and the
    // text. "2.5" at 13 moves to 2, so 2 is stored; at 2 the bar stays and 2.5 is kept. "0.0255"
    // times 1000 gives 25, so 0.025; "0" clamps to 1, so 0.001.
    const ReturnCase cases[] = {
        {"bar moves and overwrites", "PeriodEdit", 13, u"2.5"_s, 2.0, u"2"_s, 2},
        {"bar already in the step", "PeriodEdit", 2, u"2.5"_s, 2.5, u"2.5"_s, 2},
        {"no range check, bar clamps", "PeriodEdit", 13, u"99"_s, 15.0, u"15"_s, 15},
        {"bar at its end keeps the typed value", "PeriodEdit", 15, u"99"_s, 99.0, u"99"_s, 15},
        {"negative steps round down", "StimulusYOffsetEdit", 0, u"-3.5"_s, -4.0, u"-4"_s, -4},
        {"scaled", "TimeScaleEdit", 300, u"0.0255"_s, 0.025, u"0.025"_s, 25},
        {"scaled below the range", "TimeScaleEdit", 300, u"0"_s, 0.001, u"0.001"_s, 1},
        {"rotation", "RotationOfStimulusEdit", 0, u"45"_s, 45.0, u"45"_s, 45},
    };
    for (const ReturnCase& c : cases) {
        // The row gives the parameter member and the computation kind the case expects.
        const EditorSpec& spec = *findEditorSpec(QLatin1String(c.editName));
        ParameterEditor& editor = open(spec.editName);
        placeBar(editor, c.barBefore);
        enter(editor);
        lineEditOf(editor)->setText(c.text);
        // Cleared after open and setup, so only what Return produces is compared.
        computations.clear();

        pressReturn(editor);
        EXPECT_EQ(model.parameters.*spec.parameter, c.value) << c.name;
        EXPECT_EQ(lineEditOf(editor)->text(), c.textAfter) << c.name;
        EXPECT_EQ(trackBarOf(editor)->position(), c.barAfter) << c.name;
        EXPECT_EQ(computations, std::vector<Computation>{spec.computation}) << c.name;
        EXPECT_TRUE(reporter.messages.isEmpty()) << c.name;
        delete &editor;
    }
    // Only one case touches rotation, so 45 degrees, stored as pi/4 radians, is the last value
    // written.
    EXPECT_EQ(model.StimulusRotationRadians, std::numbers::pi / 4);
}

TEST_F(EditorTest, TypedValueAppliedByReturn)
{
    ParameterEditor& period = open(QStringLiteral("PeriodEdit"));
    placeBar(period, 13);
    enter(period);
    // Typing then replaces the whole selected text.
    lineEditOf(period)->selectAll();
    QTest::keyClicks(lineEditOf(period), QStringLiteral("2.5"));
    pressReturn(period);
    EXPECT_EQ(trackBarOf(period)->position(), 2);
    EXPECT_EQ(model.parameters.Parameter2, 2.0);
    EXPECT_EQ(lineEditOf(period)->text(), QStringLiteral("2"));
    // Period is a receptive field parameter, so its Return asks for that computation.
    EXPECT_EQ(computations, std::vector<Computation>{Computation::ReceptiveField});
}

TEST_F(EditorTest, ReturnOnNoNumberReportsAndChangesNothing)
{
    struct Case {
        const char* editName;
        QString text;
        QString message;
    };
    // The message quotes the text and names the mode. "1e" cannot be typed through the filter, but
    // setText puts it in to reach the parser.
    const Case cases[] = {
        {"PeriodEdit", u""_s, u"\"\" is an invalid float"_s},
        {"PeriodEdit", u"1e"_s, u"\"1e\" is an invalid float"_s},
        {"PSTHendLabeledEdit", u""_s, u"\"\" is an invalid integer"_s},
    };
    for (const Case& c : cases) {
        ParameterEditor& editor = open(QLatin1String(c.editName));
        placeBar(editor, 7);
        // Read after placeBar, so it is the value before Return.
        const double before = editor.value();
        enter(editor);
        lineEditOf(editor)->setText(c.text);
        reporter.messages.clear();
        computations.clear();

        pressReturn(editor);
        // Exactly one message: Return's parse error, with no range message alongside it.
        EXPECT_EQ(reporter.messages, QStringList{c.message}) << c.editName;
        EXPECT_EQ(editor.value(), before) << c.editName;
        EXPECT_EQ(trackBarOf(editor)->position(), 7) << c.editName;
        EXPECT_TRUE(computations.empty()) << c.editName;
        delete &editor;
    }
}

TEST_F(EditorTest, IntegerReturnMovesTheBarWithoutComputation)
{
    ParameterEditor& end = open(QStringLiteral("PSTHendLabeledEdit"));
    // Narrowed silently, as the range editors' comments describe, so the bar's maximum is 195 and
    // no change is reported.
    trackBarOf(end)->setMaximumSilently(195);
    placeBar(end, 150);
    enter(end);
    lineEditOf(end)->setText(QStringLiteral("200"));
    pressReturn(end);
    // 200 clamps the bar to 195, and the bar position overwrites both the parameter and the text.
    EXPECT_EQ(trackBarOf(end)->position(), 195);
    EXPECT_EQ(model.parameters.end_PSTH_circular_stimulus_of_variable_radius_experiment, 195);
    EXPECT_EQ(lineEditOf(end)->text(), QStringLiteral("195"));
    // An integer row requests markers once instead of a computation. placeBar blocked the bar's
    // signals, so it caused none.
    EXPECT_EQ(markers, 1);
    EXPECT_TRUE(computations.empty());
}

// ---------------------------------------------------------------------------------------------
// Leaving the edit

struct LeaveCase {
    const char* name;
    const char* editName;
    double valueOnEntry;
    QString text;
    QString message;  // empty: accepted
    double valueAfter;
    QString textAfter;
};

TEST_F(EditorTest, LeavingChecksTheValueAgainstTheBarsRange)
{
    const QString noMessage;
    // Leaving checks the value against the bar's range divided by scale. A rejection reports,
    // restores the entry value, re-shows it, and keeps the focus with the text selected. An
    // accepted value is stored as typed: 12.75 stays 12.75. "." counts as 0, which is accepted for
    // the period but below 0.001 for the time scale. "abc" gives the default 13 and keeps the
    // text.
    const LeaveCase cases[] = {
        {"above", "PeriodEdit", 13, u"99"_s, u"Please enter value from 0 to 15"_s, 13, u"13"_s},
        {"upper bound", "PeriodEdit", 13, u"15"_s, noMessage, 15, u"15"_s},
        {"above by a fraction", "PeriodEdit", 13, u"15.5"_s, u"Please enter value from 0 to 15"_s,
         13, u"13"_s},
        {"empty", "PeriodEdit", 13, u""_s, u"Please enter value from 0 to 15"_s, 13, u"13"_s},
        {"lone full stop", "PeriodEdit", 13, u"."_s, noMessage, 0, u"."_s},
        {"pasted text gives the default", "PeriodEdit", 5, u"abc"_s, noMessage, 13, u"abc"_s},
        {"time scale zero", "TimeScaleEdit", 0.3, u"0"_s, u"Please enter value from 0.001 to 1"_s,
         0.3, u"0.3"_s},
        {"time scale lone full stop", "TimeScaleEdit", 0.3, u"."_s,
         u"Please enter value from 0.001 to 1"_s, 0.3, u"0.3"_s},
        {"time scale lower bound", "TimeScaleEdit", 0.3, u"0.001"_s, noMessage, 0.001, u"0.001"_s},
        {"time scale upper bound", "TimeScaleEdit", 0.3, u"1"_s, noMessage, 1, u"1"_s},
        {"decay", "ExponentialDecayEdit", 0.05, u"1.5"_s, u"Please enter value from 0 to 1"_s, 0.05,
         u"0.05"_s},
        {"Y offset", "StimulusYOffsetEdit", 40, u"999"_s, u"Please enter value from -250 to 250"_s,
         40, u"40"_s},
        {"in range, not a whole step", "StimulusYOffsetEdit", 40, u"12.75"_s, noMessage, 12.75,
         u"12.75"_s},
    };
    for (const LeaveCase& c : cases) {
        const EditorSpec& spec = *findEditorSpec(QLatin1String(c.editName));
        ParameterEditor& editor = open(spec.editName);
        // Set before showValue so that enter records this value, as the check below confirms.
        model.parameters.*spec.parameter = c.valueOnEntry;
        editor.showValue();
        // Taken before leaving, to prove that no case moves the bar.
        const int bar = trackBarOf(editor)->position();
        enter(editor);
        EXPECT_EQ(editor.entryValue(), c.valueOnEntry) << c.name;
        lineEditOf(editor)->setText(c.text);
        reporter.messages.clear();

        leave();
        const bool rejected = !c.message.isEmpty();
        EXPECT_EQ(reporter.messages, rejected ? QStringList{c.message} : QStringList{}) << c.name;
        EXPECT_EQ(model.parameters.*spec.parameter, c.valueAfter) << c.name;
        EXPECT_EQ(lineEditOf(editor)->text(), c.textAfter) << c.name;
        EXPECT_EQ(lineEditOf(editor)->hasFocus(), rejected) << c.name;
        if (rejected) {
            // The whole re-shown text is selected, so typing replaces it on the next attempt.
            EXPECT_EQ(lineEditOf(editor)->selectedText(), c.textAfter) << c.name;
        }
        EXPECT_EQ(trackBarOf(editor)->position(), bar) << c.name;
        EXPECT_TRUE(computations.empty()) << c.name;
        delete &editor;
    }
}

TEST_F(EditorTest, LeavingAnIntegerEditChecksAgainstTheNarrowedRange)
{
    struct Case {
        const char* name;
        const char* editName;
        int maximum;
        QString text;
        QString message;
        int boundAfter;
        QString textAfter;
    };
    const QString noMessage;
    // The range is the narrowed bar range. Unreadable text counts as the default: PSTH begin's
    // default 0 is accepted, while PSTH end's default 30 is above 20 and rejected. Rejections
    // restore the entry value, which is the default here.
    const Case cases[] = {
        {"above", "PSTHendLabeledEdit", 195, u"200"_s, u"Please enter value from 0 to 195"_s, 30,
         u"30"_s},
        {"upper bound", "PSTHendLabeledEdit", 195, u"195"_s, noMessage, 195, u"195"_s},
        {"empty", "PSTHbeginLabeledEdit", 195, u""_s, u"Please enter value from 0 to 195"_s, 0,
         u"0"_s},
        {"pasted text, default in range", "PSTHbeginLabeledEdit", 195, u"x"_s, noMessage, 0,
         u"x"_s},
        {"pasted text, default above range", "PSTHendLabeledEdit", 20, u"x"_s,
         u"Please enter value from 0 to 20"_s, 30, u"30"_s},
    };
    for (const Case& c : cases) {
        const EditorSpec& spec = *findEditorSpec(QLatin1String(c.editName));
        ParameterEditor& editor = open(spec.editName);
        // The model is shared by all cases, so a stored 195 from one case would otherwise become
        // the next case's entry value.
        model.parameters.*spec.integerParameter = DefaultParameters.*spec.integerParameter;
        trackBarOf(editor)->setMaximumSilently(c.maximum);
        editor.showValue();
        enter(editor);
        lineEditOf(editor)->setText(c.text);
        reporter.messages.clear();

        leave();
        const bool rejected = !c.message.isEmpty();
        EXPECT_EQ(reporter.messages, rejected ? QStringList{c.message} : QStringList{}) << c.name;
        EXPECT_EQ(model.parameters.*spec.integerParameter, c.boundAfter) << c.name;
        EXPECT_EQ(lineEditOf(editor)->text(), c.textAfter) << c.name;
        EXPECT_EQ(lineEditOf(editor)->hasFocus(), rejected) << c.name;
        // markers is never reset in this test, so 0 proves that leaving requested markers in no
        // case.
        EXPECT_EQ(markers, 0) << c.name;
        delete &editor;
    }
}

TEST_F(EditorTest, RejectedValueLeavesTheEditReadyForTheNextAttempt)
{
    ParameterEditor& period = open(QStringLiteral("PeriodEdit"));
    ParameterEditor& speed = open(QStringLiteral("SpeedEdit"));
    model.parameters.Parameter2 = 13;
    period.showValue();
    speed.showValue();

    enter(period);
    lineEditOf(period)->setText(QStringLiteral("99"));
    // Leaving for another editor: only the period editor complains, once.
    lineEditOf(speed)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(reporter.messages, QStringList{QStringLiteral("Please enter value from 0 to 15")});
    EXPECT_TRUE(lineEditOf(period)->hasFocus());
    // A rejection does not start a new session; the entry value stays 13.
    EXPECT_EQ(period.entryValue(), 13.0);

    // Typing replaces the selection; the second attempt is accepted.
    QTest::keyClicks(lineEditOf(period), QStringLiteral("7"));
    EXPECT_EQ(lineEditOf(period)->text(), QStringLiteral("7"));
    lineEditOf(speed)->setFocus(Qt::MouseFocusReason);
    // Still one message, so the accepted second attempt added none.
    EXPECT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(model.parameters.Parameter2, 7.0);
    EXPECT_TRUE(lineEditOf(speed)->hasFocus());
    // The speed editor's session began when it got the focus, with its own parameter as entry
    // value.
    EXPECT_EQ(speed.entryValue(), model.parameters.Parameter1);
}

TEST_F(EditorTest, RotationKeepsRadiansWhenLeaving)
{
    ParameterEditor& rotation = open(QStringLiteral("RotationOfStimulusEdit"));
    model.parameters.StimulusRotationAngle = 30;
    // Zeroed so the checks below prove that leaving rewrites the radians.
    model.StimulusRotationRadians = 0;
    rotation.showValue();

    enter(rotation);
    lineEditOf(rotation)->setText(QStringLiteral("200"));
    // 200 is rejected and 30 degrees restored, but the radians are still recomputed from the
    // restored angle.
    leave();  // rejected: the restored angle's radians
    EXPECT_EQ(model.parameters.StimulusRotationAngle, 30.0);
    // Degrees become radians in extended precision, then a double.
    EXPECT_EQ(model.StimulusRotationRadians,
              static_cast<double>(30.0L * std::numbers::pi_v<long double> / 180.0L));

    lineEditOf(rotation)->setText(QStringLiteral("180"));
    leave();
    // 180 degrees, computed in extended precision and then narrowed, must equal pi exactly.
    EXPECT_EQ(model.StimulusRotationRadians, std::numbers::pi);
}

// ---------------------------------------------------------------------------------------------
// Track bar changes and releases

TEST_F(EditorTest, BarChangeCopiesThePositionIntoParameterAndEdit)
{
    struct Case {
        const char* editName;
        int position;
        double value;
        QString text;
        int previews, markers;
    };
    // Each bar position divided by the row's scale becomes the value: 300 gives 0.3, and 50 gives
    // 0.05. The stimulus X offset and stimulus radius request a preview, PSTH begin requests
    // markers, and none of them compute.
    const Case cases[] = {
        {"RotationOfStimulusEdit", 90, 90, u"90"_s, 0, 0},
        {"TimeScaleEdit", 300, 0.3, u"0.3"_s, 0, 0},
        {"ExponentialDecayEdit", 50, 0.05, u"0.05"_s, 0, 0},
        {"RadiusOfReceptiveFieldEdit", 120, 120, u"120"_s, 0, 0},
        {"StimulusXOffsetEdit", -20, -20, u"-20"_s, 1, 0},
        {"RadiusOfStimulusEdit", 600, 600, u"600"_s, 1, 0},
        {"PSTHbeginLabeledEdit", 12, 12, u"12"_s, 0, 1},
    };
    for (const Case& c : cases) {
        ParameterEditor& editor = open(QLatin1String(c.editName));
        // Reset after open, so only the bar change is counted.
        previews = markers = 0;
        // Not blocked, unlike placeBar, so the editor's change step runs.
        trackBarOf(editor)->setPosition(c.position);
        EXPECT_EQ(editor.value(), c.value) << c.editName;
        EXPECT_EQ(lineEditOf(editor)->text(), c.text) << c.editName;
        EXPECT_EQ(previews, c.previews) << c.editName;
        EXPECT_EQ(markers, c.markers) << c.editName;
        EXPECT_TRUE(computations.empty()) << c.editName;
        delete &editor;
    }
    // Rotation is opened only once, so the 90 degrees it stored remains as pi/2.
    EXPECT_EQ(model.StimulusRotationRadians, std::numbers::pi / 2);
}

TEST_F(EditorTest, ArrowKeyOnTheBarFollowsWithoutComputation)
{
    ParameterEditor& period = open(QStringLiteral("PeriodEdit"));
    placeBar(period, 13);
    trackBarOf(period)->setFocus();
    // From 13, one Left press moves the bar to 12. The change follows into the parameter and the
    // edit, while computing waits for a release.
    QTest::keyClick(trackBarOf(period), Qt::Key_Left);
    EXPECT_EQ(model.parameters.Parameter2, 12.0);
    EXPECT_EQ(lineEditOf(period)->text(), QStringLiteral("12"));
    EXPECT_TRUE(computations.empty());
}

TEST_F(EditorTest, ReleaseOverTheBarRequestsItsComputation)
{
    // Each row has its own kind; a PSTH range row requests no computation on release.
    const std::pair<const char*, Computation> cases[] = {
        {"PeriodEdit", Computation::ReceptiveField},
        {"StimulusYOffsetEdit", Computation::Stimulus},
        {"TimeScaleEdit", Computation::PSTH},
        {"PSTHendLabeledEdit", Computation::None},
    };
    for (const auto& [editName, computation] : cases) {
        ParameterEditor& editor = open(QLatin1String(editName));
        TrackBar* bar = trackBarOf(editor);
        computations.clear();
        // The click both moves the bar and counts as a release, so the change and the release run
        // in that order.
        QTest::mouseClick(bar, Qt::LeftButton, {}, nearRightEnd(*bar));
        // None only marks the expectation of an empty vector.
        const std::vector<Computation> expected = computation == Computation::None
                                                      ? std::vector<Computation>{}
                                                      : std::vector<Computation>{computation};
        EXPECT_EQ(computations, expected) << editName;
        delete &editor;
    }
}

// ---------------------------------------------------------------------------------------------
// The table

TEST_F(EditorTest, EveryEditorIsBuiltFromItsRow)
{
    std::vector<ParameterEditor*> editors;
    // Both tables give one editor per row on the same page. The parameter rows come first, so
    // indices 0 to 10 are the parameter editors.
    for (const auto* table : {&parameterEditorSpecs(), &rangeEditorSpecs()})
        for (const EditorSpec& spec : *table)
            editors.push_back(new ParameterEditor(&page, spec, model, reporter));
    // 11 parameter rows and 2 range rows make 13 editors.
    ASSERT_EQ(parameterEditorSpecs().size(), 11u);
    ASSERT_EQ(rangeEditorSpecs().size(), 2u);

    for (ParameterEditor* editor : editors) {
        const EditorSpec& spec = editor->spec();
        const auto name = spec.editName.toStdString();
        // Each control carries the name of its row, and the editor its edit's name.
        EXPECT_EQ(page.findChild<ParameterEditor*>(spec.editName), editor) << name;
        ASSERT_NE(lineEditOf(*editor), nullptr) << name;
        ASSERT_NE(trackBarOf(*editor), nullptr) << name;
        ASSERT_NE(labelOf(*editor), nullptr) << name;
        // Left, top and width come from the row, and the height is shared by every edit.
        EXPECT_EQ(lineEditOf(*editor)->geometry(),
                  QRect(spec.geometry.edit.left, spec.geometry.edit.top, spec.geometry.edit.width,
                        EditorEditHeight))
            << name;
        EXPECT_EQ(trackBarOf(*editor)->geometry(),
                  QRect(spec.geometry.trackBar.left, spec.geometry.trackBar.top,
                        spec.geometry.trackBar.width, EditorTrackBarHeight))
            << name;
        EXPECT_EQ(trackBarOf(*editor)->minimum(), spec.minimum) << name;
        EXPECT_EQ(trackBarOf(*editor)->maximum(), spec.maximum) << name;
        EXPECT_EQ(trackBarOf(*editor)->tickInterval(), spec.frequency) << name;
        // Every default lies in its editor's range, so a pasted text never gives a rejected value.
        const double defaultValue = spec.integerMode()
                                        ? DefaultParameters.*spec.integerParameter
                                        : DefaultParameters.*spec.parameter * spec.scale;
        EXPECT_GE(defaultValue, spec.minimum) << name;
        EXPECT_LE(defaultValue, spec.maximum) << name;
        // Display-only rows get disabled edit and bar.
        EXPECT_EQ(lineEditOf(*editor)->isEnabled(), !spec.displayOnly) << name;
        EXPECT_EQ(trackBarOf(*editor)->isEnabled(), !spec.displayOnly) << name;
    }
    EXPECT_EQ(editors.front()->spec().editName, QStringLiteral("RadiusOfReceptiveFieldEdit"));
    EXPECT_TRUE(editors.front()->spec().displayOnly);
    // The 11th and last parameter row.
    EXPECT_EQ(editors.at(10)->spec().editName, QStringLiteral("TimeScaleEdit"));

    // Enabling controls cannot override display-only; the edit stays disabled.
    editors.front()->setControlsEnabled(true);
    EXPECT_FALSE(lineEditOf(*editors.front())->isEnabled());
    // Hiding covers the label as well as the edit and the bar.
    editors.at(8)->setControlsVisible(false);
    EXPECT_TRUE(labelOf(*editors.at(8))->isHidden());
    EXPECT_TRUE(lineEditOf(*editors.at(8))->isHidden());
    EXPECT_TRUE(trackBarOf(*editors.at(8))->isHidden());
}

}  // namespace
