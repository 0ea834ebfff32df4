// Page changes with recomputation of stale plots, the About and Exit commands, the layout
// reaction to resizing, and the general error report.
#include "WindowTestSupport.h"

#include "NumberText.h"
#include "OutputImage.h"
#include "Psth.h"
#include "TrackBar.h"
#include "ValueTable.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

// Changing the period marks the stimulus and the PSTH stale; no compute call follows, because
// selecting a page is what brings its plot up to date.
TEST_F(WindowTest, SelectingAStalePageRecomputesItsPlot)
{
    auto window = openWindow();
    Model& model = window->model();

    // A new period rebuilds the field only; the stimulus and the PSTH go stale and blank.
    typeAndReturn(*window, u"PeriodEdit"_s, u"5"_s);
    // The period edit writes Parameter2.
    EXPECT_EQ(model.parameters.Parameter2, 5.0);
    EXPECT_TRUE(model.StimulusStale);
    EXPECT_TRUE(model.PSTHStale);
    // Row 1, column 1 holds bin 1's value, so an empty cell shows that the table was blanked when
    // the PSTH went stale.
    EXPECT_TRUE(window->psthTable()->cellText(1, 1).isEmpty());
    // The receptive field page is still selected, so the image is its freshly rebuilt bitmap.
    EXPECT_EQ(window->outputImage()->picture(), model.ReceptiveFieldBitmap);

    // Selecting the PSTH tab clears both stale flags, so the stimulus the PSTH depends on is
    // rebuilt along with it.
    window->pageControl()->setCurrentWidget(window->page(Page::PSTH));
    EXPECT_FALSE(model.PSTHStale);
    EXPECT_FALSE(model.StimulusStale);
    // ActivePage does not follow tab order: the PSTH is the fourth tab and page 3, while the
    // experiment is the third tab and page 4.
    EXPECT_EQ(model.parameters.ActivePage, 3);
    EXPECT_EQ(window->outputImage()->picture(), model.PSTHBitmap);
    // Row n, column 0 holds the bin number n, and column 1 holds the bin's value in formatNumber's
    // form.
    EXPECT_EQ(window->psthTable()->cellText(7, 0), u"7"_s);
    EXPECT_EQ(window->psthTable()->cellText(7, 1), formatNumber(model.PSTHValues[7]));
    // Bin 0 is never tabulated and the last data row stays empty.
    EXPECT_TRUE(window->psthTable()->cellText(Model::PSTHLength, 0).isEmpty());
    // The cursor is back to the arrow once the computation ends.
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);

    // Up to date: the stimulus page shows its bitmap without computing.
    window->pageControl()->setCurrentWidget(window->page(Page::Stimulus));
    EXPECT_EQ(model.parameters.ActivePage, 2);
    EXPECT_EQ(window->outputImage()->picture(), model.StimulusBitmap);
    // Going back to the stimulus page leaves the PSTH up to date.
    EXPECT_FALSE(model.PSTHStale);
    // Any message shows on failure, joined by '|'.
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'|').toStdString();
}

// The experiment page only shows its own bitmap: both stale flags stay set.
TEST_F(WindowTest, SelectingTheExperimentPageComputesNothing)
{
    auto window = openWindow();
    Model& model = window->model();
    typeAndReturn(*window, u"PeriodEdit"_s, u"5"_s);
    // ASSERT first, so that the checks below test a page change from a real stale state.
    ASSERT_TRUE(model.PSTHStale);

    window->pageControl()->setCurrentWidget(window->page(Page::Experiment));
    EXPECT_EQ(model.parameters.ActivePage, 4);
    EXPECT_TRUE(model.StimulusStale);
    EXPECT_TRUE(model.PSTHStale);
    EXPECT_EQ(window->outputImage()->picture(), model.ExperimentBitmap);
}

// The About tab is not one of the model's pages, so ActivePage and the shown image keep what the
// previous page left.
TEST_F(WindowTest, TheAboutPageKeepsActivePageAndTheImage)
{
    auto window = openWindow();
    const Model& model = window->model();
    window->pageControl()->setCurrentWidget(window->page(Page::Stimulus));
    // Captured while the stimulus page is shown, to compare after the switch.
    const QImage shown = window->outputImage()->picture();

    // By the tab, and by "Help", "About".
    window->pageControl()->setCurrentWidget(window->aboutPage());
    EXPECT_EQ(model.parameters.ActivePage, 2);
    EXPECT_EQ(window->outputImage()->picture(), shown);
    window->pageControl()->setCurrentWidget(window->page(Page::ReceptiveField));
    // Help > About selects the About tab, and ActivePage keeps 1 from the receptive field page
    // selected just before.
    window->findChild<QAction*>(u"MenuAbout"_s)->trigger();
    EXPECT_EQ(window->pageControl()->currentWidget(), window->aboutPage());
    EXPECT_EQ(model.parameters.ActivePage, 1);

    // The memo has 20 lines: the version first, the build line at index 13, and the settings path
    // last; it holds no web link.
    const QStringList lines = window->aboutMemo()->toPlainText().split(u'\n');
    ASSERT_EQ(lines.size(), 20);
    EXPECT_TRUE(lines[0].startsWith(u"Tessaly v. "_s));
    EXPECT_TRUE(lines[13].startsWith(u"Tessaly compiled for Linux 64-bit, compilation date: "_s));
    EXPECT_EQ(lines[19], settingsPath());
    EXPECT_FALSE(lines.join(u' ').contains(u"http"_s));
}

// The memo has the same size at a larger and at a smaller window size.
TEST_F(WindowTest, TheAboutMemoFollowsThePageControlOnResize)
{
    auto window = openWindow();
    window->resize(1200, 800);
    EXPECT_EQ(window->aboutMemo()->size(), QSize(486, 595));
    window->resize(900, 500);
    EXPECT_EQ(window->aboutMemo()->size(), QSize(486, 595));
    // Long lines wrap at the memo's width.
    EXPECT_EQ(window->aboutMemo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

TEST_F(WindowTest, ReturnOnAnEmptyEditIsReportedAndTheWindowGoesOn)
{
    auto window = openWindow();
    Model& model = window->model();
    typeAndReturn(*window, u"SpeedEdit"_s, QString());
    ASSERT_EQ(reporter.messages.size(), 1);
    // The message quotes the rejected text, here empty; Parameter1 keeps its default of 11.
    EXPECT_EQ(reporter.messages.front(), u"\"\" is an invalid float"_s);
    EXPECT_EQ(model.parameters.Parameter1, 11.0);

    // Still working: a valid value applies.
    typeAndReturn(*window, u"SpeedEdit"_s, u"12"_s);
    EXPECT_EQ(model.parameters.Parameter1, 12.0);
    // The valid value adds no message: the count stays at 1.
    EXPECT_EQ(reporter.messages.size(), 1);
}

// A bad neuron value surfaces only when a page update reads the edits.
TEST_F(WindowTest, ABadNeuronTextStopsAPageUpdateAndRestoresTheCursor)
{
    auto window = openWindow();
    Model& model = window->model();
    // The period change makes the PSTH stale, so the page switch below has work to do.
    typeAndReturn(*window, u"PeriodEdit"_s, u"5"_s);
    // Text that no key could type, as a paste might leave it.
    editOf(*window, u"DistanceToSomaEdit"_s).setText(u"abc"_s);

    // The switch starts the PSTH update, which reads "abc" and stops.
    window->pageControl()->setCurrentWidget(window->page(Page::PSTH));
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages.front(), u"\"abc\" is an invalid float"_s);
    // The failed update leaves the PSTH stale and the in-progress count at 0, and restores the
    // arrow cursor.
    EXPECT_TRUE(model.PSTHStale);
    EXPECT_EQ(model.PSTHInProgress, 0);
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    // The page shows its (blank) plot rather than the previous page's.
    EXPECT_EQ(window->outputImage()->picture(), model.PSTHBitmap);
}

TEST_F(WindowTest, AZeroTimeScaleAppliedWithReturnIsRefusedWithAMessage)
{
    auto window = openWindow();
    Model& model = window->model();
    // Bar position 1 stands for a time scale of 0.001.
    trackBarOf(*window, u"TimeScaleEdit"_s)->setPosition(1);
    ASSERT_EQ(model.parameters.TimeScale, 0.001);

    // The bar already stands at 1, so Return lets 0 through to the computation.
    typeAndReturn(*window, u"TimeScaleEdit"_s, u"0"_s);
    // The 0 is stored; the PSTH computation reports it with unusableTimeScaleMessage, and the
    // in-progress count ends at 0.
    EXPECT_EQ(model.parameters.TimeScale, 0.0);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages.front(), QString::fromStdString(unusableTimeScaleMessage(0.0)));
    EXPECT_EQ(model.PSTHInProgress, 0);

    // Nothing else divides by it: switching pages and back still works.
    window->pageControl()->setCurrentWidget(window->page(Page::PSTH));
    window->pageControl()->setCurrentWidget(window->page(Page::Stimulus));
    EXPECT_EQ(model.parameters.ActivePage, 2);
}

// Exit closes the window, and closing writes the settings file.
TEST_F(WindowTest, ExitClosesTheWindow)
{
    auto window = openWindow();
    ASSERT_TRUE(window->isVisible());
    window->findChild<QAction*>(u"menuExit"_s)->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(settingsText().isEmpty());
}

// Actions are found by object name as they stand, mixed "menu" and "Menu" prefixes included;
// findChild matches names exactly.
TEST_F(WindowTest, EveryMenuItemIsPresent)
{
    auto window = openWindow();
    const char* items[] = {"menuLoadNeuronParameters", "menuSaveNeuronParameters",
                           "MenuSaveNeuronReceptiveFieldImage", "MenuSaveStimulusImage",
                           "MenuSavePSTHimage", "MenuSavePSTHdata", "MenuSaveSpikesAsSound", "menuExit",
                           "MenuCopyNeuronFieldImage", "MenuCopyStimulusImage",
                           "MenuCopyPSTHImage", "MenuCopyPSTHData", "MenuAbout"};
    for (const char* item : items)
        EXPECT_NE(window->findChild<QAction*>(QString::fromLatin1(item)), nullptr) << item;
    const QTabWidget* pages = window->pageControl();
    // Five tabs: the four model pages in tab order, then About.
    ASSERT_EQ(pages->count(), 5);
    EXPECT_EQ(pages->tabText(0), u"Receptive field"_s);
    EXPECT_EQ(pages->tabText(1), u"Stimulus"_s);
    EXPECT_EQ(pages->tabText(2), u"Circular stimulus of variable radius experiment"_s);
    EXPECT_EQ(pages->tabText(3), u"Peri-stimulus-time-histogram (PSTH)"_s);
    EXPECT_EQ(pages->tabText(4), u"About"_s);
    // Geometries are in pixels, at the window's default size.
    EXPECT_EQ(pages->geometry(), QRect(521, 8, 506, 615));
    EXPECT_EQ(window->outputImage()->geometry(), QRect(8, 8, 500, 500));
    EXPECT_EQ(window->centralWidget()->size(), QSize(1035, 640));
    EXPECT_EQ(window->experimentTable()->cellText(0, 1), u"Average spike frequency"_s);
    // Row 0 holds the column titles, so data rows plus one give 1025 table rows.
    EXPECT_EQ(window->experimentTable()->dataRowCount() + 1, 1025);
}

}  // namespace
}  // namespace tessaly::test
