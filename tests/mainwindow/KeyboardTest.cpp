// The keyboard on the output image (moving, resizing and centring the stimulus, one undo step
// per held key) and the Tab order over every page.
#include "WindowTestSupport.h"

#include "OutputImage.h"
#include "StimulusKeys.h"
#include "TrackBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

#include <set>
#include <vector>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

TEST(StimulusKeyStep, ArrowsMovePlusMinusResizeHomeCentres)
{
    using Action = StimulusKeyStep::Action;
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        std::optional<StimulusKeyStep> expected;
    } cases[] = {
        {"left", Qt::Key_Left, {}, StimulusKeyStep{Action::Move, -1, 0, 0}},
        {"right", Qt::Key_Right, {}, StimulusKeyStep{Action::Move, 1, 0, 0}},
        // The Y offset counts upwards, as the screen shows it.
        {"up", Qt::Key_Up, {}, StimulusKeyStep{Action::Move, 0, 1, 0}},
        {"down", Qt::Key_Down, {}, StimulusKeyStep{Action::Move, 0, -1, 0}},
        {"Shift+left", Qt::Key_Left, Qt::ShiftModifier, StimulusKeyStep{Action::Move, -10, 0, 0}},
        {"Shift+up", Qt::Key_Up, Qt::ShiftModifier, StimulusKeyStep{Action::Move, 0, 10, 0}},
        {"keypad right", Qt::Key_Right, Qt::KeypadModifier, StimulusKeyStep{Action::Move, 1, 0, 0}},
        {"plus", Qt::Key_Plus, {}, StimulusKeyStep{Action::Resize, 0, 0, 1}},
        {"Shift+= is plus", Qt::Key_Plus, Qt::ShiftModifier, StimulusKeyStep{Action::Resize, 0, 0, 1}},
        {"= under plus", Qt::Key_Equal, {}, StimulusKeyStep{Action::Resize, 0, 0, 1}},
        {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, StimulusKeyStep{Action::Resize, 0, 0, -1}},
        {"home", Qt::Key_Home, {}, StimulusKeyStep{Action::Centre, 0, 0, 0}},
        {"Ctrl+left is a shortcut's", Qt::Key_Left, Qt::ControlModifier, std::nullopt},
        {"Alt+minus is a shortcut's", Qt::Key_Minus, Qt::AltModifier, std::nullopt},
        {"tab moves the focus", Qt::Key_Tab, {}, std::nullopt},
        {"a letter", Qt::Key_A, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<StimulusKeyStep> step = stimulusKeyStep(c.key, c.modifiers);
        ASSERT_EQ(step.has_value(), c.expected.has_value()) << c.name;
        if (!step)
            continue;
        EXPECT_EQ(step->action, c.expected->action) << c.name;
        EXPECT_EQ(step->xStep, c.expected->xStep) << c.name;
        EXPECT_EQ(step->yStep, c.expected->yStep) << c.name;
        EXPECT_EQ(step->radiusStep, c.expected->radiusStep) << c.name;
    }
}

class KeyboardTest : public WindowTest {
protected:
    void SetUp() override
    {
        window = openWindow();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        image = window->outputImage();
        firstFocus = QApplication::focusWidget();
        showPage(Page::Stimulus);
        image->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(image->hasFocus());
    }

    void showPage(Page page) { window->pageControl()->setCurrentWidget(window->page(page)); }
    void resetStimulus() { window->findChild<QPushButton*>(u"ResetStimulusButton"_s)->click(); }

    // A key held down: its first press, `repeats` presses repeated by the keyboard, the release.
    void hold(int key, Qt::KeyboardModifiers modifiers, int repeats)
    {
        for (int press = 0; press <= repeats; ++press)
            QTest::simulateEvent(image, true, key, modifiers, QString(), press > 0);
        QTest::simulateEvent(image, false, key, modifiers, QString(), false);
    }

    struct Stimulus {
        double xOffset, yOffset, radius;
    };
    // Parameter, bar and edit of the three geometry editors agree on these whole values.
    void expectStimulus(const Stimulus& expected, const char* name)
    {
        const std::pair<const char16_t*, double> editors[] = {
            {u"StimulusXOffsetEdit", expected.xOffset},
            {u"StimulusYOffsetEdit", expected.yOffset},
            {u"RadiusOfStimulusEdit", expected.radius},
        };
        for (const auto& [editName, value] : editors) {
            const QString edit = QString::fromUtf16(editName);
            EXPECT_EQ(editorOf(*window, edit)->value(), value) << name << ' ' << edit.toStdString();
            EXPECT_EQ(trackBarOf(*window, edit)->position(), static_cast<int>(value))
                << name << ' ' << edit.toStdString();
            EXPECT_EQ(editOf(*window, edit).text(), QString::number(value))
                << name << ' ' << edit.toStdString();
        }
    }

    std::unique_ptr<MainWindow> window;
    OutputImage* image = nullptr;
    QWidget* firstFocus = nullptr;  // when the window became active
};

struct HeldKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    int repeats;
};

// The stimulus starts at the defaults: radius 36, offsets 0 and 30.
TEST_F(KeyboardTest, KeysMoveResizeAndCentreTheStimulusWithinTheBarsRanges)
{
    const struct {
        const char* name;
        std::vector<HeldKey> keys;
        Stimulus expected;
    } cases[] = {
        {"right, then left held", {{Qt::Key_Right, {}, 0}, {Qt::Key_Left, {}, 4}}, {-4, 30, 36}},
        {"up moves up the screen", {{Qt::Key_Up, {}, 2}}, {0, 33, 36}},
        {"Shift: ten pixels", {{Qt::Key_Down, Qt::ShiftModifier, 1}, {Qt::Key_Right, Qt::ShiftModifier, 0}},
         {10, 10, 36}},
        {"plus and minus", {{Qt::Key_Plus, {}, 5}, {Qt::Key_Minus, {}, 0}}, {0, 30, 41}},
        {"home centres, keeping the size", {{Qt::Key_Left, Qt::ShiftModifier, 3}, {Qt::Key_Plus, {}, 0},
                                            {Qt::Key_Home, {}, 0}}, {0, 0, 37}},
        {"the X bar's end holds", {{Qt::Key_Right, Qt::ShiftModifier, 30}}, {250, 30, 36}},
        {"the Y bar's end holds", {{Qt::Key_Down, Qt::ShiftModifier, 30}}, {0, -250, 36}},
        {"the size bar's end holds", {{Qt::Key_Minus, {}, 40}}, {0, 30, 0}},
        {"other keys do nothing", {{Qt::Key_A, {}, 0}, {Qt::Key_Left, Qt::ControlModifier, 0}},
         {0, 30, 36}},
    };
    for (const auto& c : cases) {
        resetStimulus();
        image->setFocus(Qt::TabFocusReason);
        for (const HeldKey& held : c.keys)
            hold(held.key, held.modifiers, held.repeats);
        expectStimulus(c.expected, c.name);
        // Rebuilt, as after a pointer release: the picture is the new stimulus.
        EXPECT_FALSE(window->model().StimulusStale) << c.name;
        EXPECT_EQ(image->picture(), window->model().StimulusBitmap) << c.name;
    }
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'|').toStdString();
}

TEST_F(KeyboardTest, EachHeldKeyIsOneUndoStep)
{
    const QUndoStack& stack = window->undoStack();
    const int before = stack.count();
    hold(Qt::Key_Right, {}, 6);
    ASSERT_EQ(stack.count(), before + 1);
    EXPECT_EQ(stack.undoText(), u"Stimulus X offset 0 → 7"_s);
    // A fresh press of the same key, and another key held, are steps of their own.
    hold(Qt::Key_Right, {}, 0);
    hold(Qt::Key_Plus, {}, 3);
    ASSERT_EQ(stack.count(), before + 3);
    EXPECT_EQ(stack.undoText(), u"Size of stimulus 36 → 40"_s);
    expectStimulus({8, 30, 40}, "after the keys");

    const Stimulus undone[] = {{8, 30, 36}, {7, 30, 36}, {0, 30, 36}};
    for (const Stimulus& expected : undone) {
        QTest::keyClick(image, Qt::Key_Z, Qt::ControlModifier);
        expectStimulus(expected, "undo");
        EXPECT_EQ(image->picture(), window->model().StimulusBitmap);
    }
    QTest::keyClick(image, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    expectStimulus({7, 30, 36}, "redo");
}

TEST_F(KeyboardTest, ThePsthFollowsAsAfterAPointerRelease)
{
    hold(Qt::Key_Left, Qt::ShiftModifier, 2);
    hold(Qt::Key_Up, {}, 4);
    hold(Qt::Key_Plus, {}, 9);
    // The PSTH was blanked by the new stimulus and is computed when its page is shown.
    EXPECT_TRUE(window->model().PSTHStale);
    showPage(Page::PSTH);
    const Parameters& p = window->model().parameters;
    EXPECT_EQ(p.StimulusXOffset, -30);
    EXPECT_EQ(p.StimulusYOffset, 35);
    EXPECT_EQ(p.RadiusOfStimulus, 46);
    const std::unique_ptr<Model> expected = computedFrom(p);
    EXPECT_EQ(window->model().PSTHValues, expected->PSTHValues);
    EXPECT_EQ(window->model().PSTHBitmap, expected->PSTHBitmap);
}

TEST_F(KeyboardTest, KeysActOnlyOnTheStimulusPage)
{
    for (Page other : {Page::ReceptiveField, Page::PSTH, Page::Experiment}) {
        showPage(other);
        image->setFocus(Qt::TabFocusReason);
        const QImage shown = image->picture();
        for (int key : {Qt::Key_Right, Qt::Key_Plus, Qt::Key_Home})
            hold(key, {}, 2);
        expectStimulus({0, 30, 36}, "another page");
        EXPECT_EQ(image->picture(), shown);
    }
}

TEST_F(KeyboardTest, TheFocusFrameIsOnTheScreenOnly)
{
    // The frame's outer ring is the highlight colour; the picture, which copies and exports
    // take, stays the stimulus bitmap.
    const QColor highlight = image->palette().color(QPalette::Highlight);
    const QImage focused = image->grab().toImage();
    EXPECT_EQ(focused.pixelColor(0, 250), highlight);
    EXPECT_EQ(focused.pixelColor(250, 499), highlight);
    EXPECT_EQ(image->picture(), window->model().StimulusBitmap);
    image->clearFocus();
    const QImage unfocused = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(unfocused, window->model().StimulusBitmap.convertToFormat(QImage::Format_RGB32));
}

// Only Tab gives the picture the focus: a click on it leaves an edit being typed in as it is.
TEST_F(KeyboardTest, AClickOnThePictureLeavesTheFocusWhereItIs)
{
    showPage(Page::ReceptiveField);
    QLineEdit& edit = editOf(*window, u"SpeedEdit"_s);
    edit.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&edit, Qt::Key_5);
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(edit.hasFocus());
    EXPECT_EQ(edit.text(), u"115"_s);
    EXPECT_EQ(window->model().parameters.Parameter1, 11);  // not applied by leaving
}

// Tab from the page tabs: every control the page shows that takes the focus by Tab is reached,
// the output image among them, before the focus comes back round.
TEST_F(KeyboardTest, TabReachesTheImageAndEveryControlOnEveryPage)
{
    QTabWidget* pages = window->pageControl();
    // The window starts with the focus on the tabs, not on the plot with its frame.
    EXPECT_EQ(firstFocus, pages->tabBar());
    for (int index = 0; index < pages->count(); ++index) {
        pages->setCurrentIndex(index);
        QWidget* tabBar = pages->tabBar();
        tabBar->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> reached;
        for (int step = 0; step < 200; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            if (focus == tabBar)
                break;
            reached.push_back(focus);
        }
        ASSERT_EQ(QApplication::focusWidget(), tabBar) << "Tab comes back to the tabs, page " << index;
        const std::set<QWidget*> reachedSet(reached.begin(), reached.end());
        EXPECT_EQ(reachedSet.size(), reached.size()) << "each once, page " << index;
        EXPECT_TRUE(reachedSet.contains(image)) << "page " << index;
        std::vector<QWidget*> expected;
        for (QWidget* control : pages->currentWidget()->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(window.get()) || !control->isEnabled()
                || !(control->focusPolicy() & Qt::TabFocus) || control->focusProxy())
                continue;
            // One button of a group of radio buttons takes the Tab; the arrows choose within it.
            if (auto* radio = qobject_cast<QRadioButton*>(control); radio && !radio->isChecked())
                continue;
            expected.push_back(control);
        }
        for (QWidget* control : expected)
            EXPECT_TRUE(reachedSet.contains(control))
                << control->objectName().toStdString() << " on page " << index;
        // The page is read from the top down: Tab never goes back up by more than a row.
        for (size_t i = 1; i < reached.size(); ++i) {
            if (reached[i] == image || reached[i - 1] == image)
                continue;
            const int top = reached[i]->mapTo(window.get(), QPoint()).y();
            const int above = reached[i - 1]->mapTo(window.get(), QPoint()).y();
            EXPECT_GT(top, above - 40) << reached[i - 1]->objectName().toStdString() << " then "
                                       << reached[i]->objectName().toStdString();
        }
    }
}

}  // namespace
}  // namespace tessaly::test
