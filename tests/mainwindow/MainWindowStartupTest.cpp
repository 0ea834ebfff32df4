// Start-up in two stages: the constructor reads the settings, the first timer tick applies
// them to the controls with the nested handlers, computes the chain and selects the page.
#include "WindowTestSupport.h"

#include "OutputImage.h"
#include "TrackBar.h"
#include "ValueTable.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <numbers>
#include <ostream>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

// The title keeps the loading prefix from construction until the deferred start-up has run on the
// first timer tick, and only then does the first page get chosen and the chain get computed.
TEST_F(WindowTest, TitleReadsLoadingUntilTheTimerHasAppliedTheSettings)
{
    // The window is created but not yet shown, so the single-shot timer that runs start-up has had
    // no chance to fire.
    auto window = createWindow();
    EXPECT_EQ(window->windowTitle(), u"Loading... Tessaly"_s);
    EXPECT_FALSE(window->startupDone());
    // Until then the design page is selected and nothing is computed.
    EXPECT_EQ(window->pageControl()->currentWidget(), window->page(Page::PSTH));

    // Showing the window starts the timer without running start-up, so the title still carries the
    // prefix right after show().
    window->show();
    EXPECT_EQ(window->windowTitle(), u"Loading... Tessaly"_s);
    EXPECT_TRUE(window->findChild<QTimer*>(u"Timer1"_s)->isActive());
    // waitFor spins the event loop until the tick has applied the settings and dropped the prefix
    // from the title.
    EXPECT_TRUE(waitFor([&] { return window->windowTitle() == u"Tessaly"_s; }));
    EXPECT_TRUE(window->startupDone());
    // The timer stops after its one tick, so start-up is not re-run by the timer.
    EXPECT_FALSE(window->findChild<QTimer*>(u"Timer1"_s)->isActive());

    // First start without a settings file: the receptive field page with the default field.
    const Model& model = window->model();
    // The folder holds no settings file, so the default ActivePage of 1 applies, and start-up maps
    // it to the receptive field page.
    EXPECT_EQ(window->pageControl()->currentWidget(), window->page(Page::ReceptiveField));
    EXPECT_EQ(model.parameters.ActivePage, 1);
    // The output image holds the model's field bitmap itself, which start-up drew for the selected
    // page.
    EXPECT_EQ(window->outputImage()->picture(), model.ReceptiveFieldBitmap);
    // None of the three stages is left stale, and no PSTH run is still counted as in progress, so
    // start-up computed the whole chain at once.
    EXPECT_FALSE(model.ReceptiveFieldStale);
    EXPECT_FALSE(model.StimulusStale);
    EXPECT_FALSE(model.PSTHStale);
    EXPECT_EQ(model.PSTHInProgress, 0);
    // The field radius edit shows the built default, 106.
    EXPECT_EQ(editOf(*window, u"RadiusOfReceptiveFieldEdit"_s).text(), u"106"_s);
    // Row 0 of the PSTH table is its header, with "Time" in column 0, and row 1 holds computed
    // values.
    EXPECT_EQ(window->psthTable()->cellText(0, 0), u"Time"_s);
    EXPECT_FALSE(window->psthTable()->cellText(1, 1).isEmpty());
    // No message was reported during a first start without a settings file.
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'|').toStdString();
}

// Once startupDone is set, runDeferredStartup returns without reapplying the settings, so a value
// typed after start-up is kept.
TEST_F(WindowTest, ASecondTickDoesNothing)
{
    auto window = openWindow();
    ASSERT_TRUE(window->startupDone());
    // Typing 5 and Return sets Parameter2 through the period edit's handler.
    typeAndReturn(*window, u"PeriodEdit"_s, u"5"_s);
    window->runDeferredStartup();
    // The settings were not applied again: the typed period stands.
    EXPECT_EQ(window->model().parameters.Parameter2, 5.0);
    EXPECT_EQ(editOf(*window, u"PeriodEdit"_s).text(), u"5"_s);
}

// One settings file, and what start-up makes of it.
struct ApplyCase {
    // The test name suffix that INSTANTIATE_TEST_SUITE_P builds from this case.
    const char* name;
    // The whole text of tessaly.ini, as INI sections and keys, written before the window is
    // opened.
    const char* settings;
    // Assertions on the window and its model after start-up has applied the file.
    std::function<void(const MainWindow&, const Model&)> check;
};

// Lets gtest print a failing case by its name and not by its raw bytes.
void PrintTo(const ApplyCase& c, std::ostream* out)
{
    *out << c.name;
}

class ApplySettingsTest : public WindowTest, public testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplySettingsTest, StartUpLimitsAndShowsTheLoadedValues)
{
    // The file has to exist before openWindow(), because the constructor is what reads the
    // settings.
    writeSettingsText(GetParam().settings);
    auto window = openWindow();
    // The plain title shows that the deferred start-up ran to its end with this file.
    ASSERT_EQ(window->windowTitle(), u"Tessaly"_s);
    GetParam().check(*window, window->model());
    // Each case must leave no PSTH computation counted as running.
    EXPECT_EQ(window->model().PSTHInProgress, 0);
}

const ApplyCase applyCases[] = {
    {"DistanceBelowBarStepIsCutDown", "[ReceptiveField]\nDistanceToSoma=18.7\n",
     [](const MainWindow& w, const Model& m) {
         // The bar moves from its design position 0 to 18 and its change step writes 18 back.
         EXPECT_EQ(m.parameters.DistanceToSoma, 18.0);
         // 18.7 becomes 18 and not 19, so the bar's integer position truncates the value before it
         // is written back to the edit and the model.
         EXPECT_EQ(editOf(w, u"DistanceToSomaEdit"_s).text(), u"18"_s);
         EXPECT_EQ(trackBarOf(w, u"DistanceToSomaEdit"_s)->position(), 18);
     }},
    {"DistanceAboveBarIsClampedToItsMaximum", "[ReceptiveField]\nDistanceToSoma=80\n",
     [](const MainWindow& w, const Model& m) {
         // 80 lies above the bar's maximum of 50, so the value is clamped to 50 and not kept.
         EXPECT_EQ(m.parameters.DistanceToSoma, 50.0);
         EXPECT_EQ(editOf(w, u"DistanceToSomaEdit"_s).text(), u"50"_s);
     }},
    {"OffsetWhoseBarDoesNotMoveKeepsItsFraction", "[Stimulus]\nStimulusXOffset=0.4\n",
     [](const MainWindow& w, const Model& m) {
         // The bar position 0 is its design position, so setting it raises no change step, and the
         // fraction 0.4 passes through untouched.
         EXPECT_EQ(m.parameters.StimulusXOffset, 0.4);
         EXPECT_EQ(editOf(w, u"StimulusXOffsetEdit"_s).text(), u"0.4"_s);
         EXPECT_EQ(trackBarOf(w, u"StimulusXOffsetEdit"_s)->position(), 0);
     }},
    {"DecayIsCutDownToThousandths", "[ReceptiveField]\nExponentialDecay=0.0567\n",
     [](const MainWindow& w, const Model& m) {
         // 0.0567 ends up as 0.056, not 0.057, so the decay is truncated to thousandths and not
         // rounded.
         EXPECT_EQ(m.parameters.ExponentialDecay, 0.056);
         EXPECT_EQ(editOf(w, u"ExponentialDecayEdit"_s).text(), u"0.056"_s);
     }},
    {"NegativeAndZeroValuesAreLimited",
     "[ReceptiveField]\nDistanceToSoma=-3\n[Stimulus]\nRadiusOfStimulus=-5\n"
     "[PSTH]\nSpontaneousActivity=-2\nTimeScale=0\n",
     [](const MainWindow& w, const Model& m) {
         // The lower limits differ: distance goes up to 1, stimulus radius and spontaneous
         // activity go up to 0, and time scale goes up to 1.
         EXPECT_EQ(m.parameters.DistanceToSoma, 1.0);
         EXPECT_EQ(m.parameters.RadiusOfStimulus, 0.0);
         EXPECT_EQ(m.parameters.SpontaneousActivity, 0.0);
         EXPECT_EQ(m.parameters.TimeScale, 1.0);
         EXPECT_EQ(editOf(w, u"TimeScaleEdit"_s).text(), u"1"_s);
         // The time scale bar counts thousandths, so the limited value 1 sits at position 1 × 1000
         // = 1000.
         EXPECT_EQ(trackBarOf(w, u"TimeScaleEdit"_s)->position(), 1000);
     }},
    {"GratingShowsTheRotationEditor", "[Stimulus]\nStimulusType=2\nStimulusRotationAngle=90\n",
     [](const MainWindow& w, const Model& m) {
         // Type 2 selects the grating, which checks its radio button and shows the rotation label
         // and edit.
         EXPECT_EQ(m.parameters.StimulusType, 2);
         EXPECT_TRUE(w.findChild<QRadioButton*>(u"GratingStimulusRadioButton"_s)->isChecked());
         EXPECT_FALSE(w.findChild<QLabel*>(u"RotationOfStimulusEdit_Label"_s)->isHidden());
         EXPECT_FALSE(editOf(w, u"RotationOfStimulusEdit"_s).isHidden());
         // The 90 degrees from the file are also stored as radians, 90 × π / 180 = π/2.
         EXPECT_EQ(m.StimulusRotationRadians, std::numbers::pi / 2);
         EXPECT_EQ(editOf(w, u"RotationOfStimulusEdit"_s).text(), u"90"_s);
     }},
    {"UnknownStimulusTypeIsCircular", "[Stimulus]\nStimulusType=7\n",
     [](const MainWindow& w, const Model& m) {
         // Any type other than 2 is replaced by 1, the circular stimulus, and the rotation editor
         // stays hidden.
         EXPECT_EQ(m.parameters.StimulusType, 1);
         EXPECT_TRUE(w.findChild<QRadioButton*>(u"CircularStimulusRadioButton"_s)->isChecked());
         EXPECT_TRUE(editOf(w, u"RotationOfStimulusEdit"_s).isHidden());
     }},
    {"InversionAloneChecksTheBox", "[Stimulus]\nInvertedStimulus=1\n",
     [](const MainWindow& w, const Model& m) {
         // The checkbox follows InvertedStimulus even with no other stimulus key present, and the
         // radius keeps its default of 36.
         EXPECT_EQ(m.parameters.InvertedStimulus, 1);
         EXPECT_TRUE(w.findChild<QCheckBox*>(u"InvertedStimulusCheckBox"_s)->isChecked());
         EXPECT_EQ(m.parameters.RadiusOfStimulus, 36.0);
         // The inverted stimulus covers everything but the spot, the field centre too.
         EXPECT_EQ(m.StimulusMap[static_cast<size_t>(Model::pixelIndex(250, 250))], 0.0);
         // A corner pixel lies outside the spot, so the inverted map holds 1 there.
         EXPECT_EQ(m.StimulusMap[static_cast<size_t>(Model::pixelIndex(10, 10))], 1.0);
     }},
    {"PageThreeIsTheFourthTab", "[TessalyDemo]\nActivePage=3\n",
     [](const MainWindow& w, const Model& m) {
         // ActivePage 3 selects tab index 3, the one that shows the PSTH bitmap.
         EXPECT_EQ(w.pageControl()->currentIndex(), 3);
         EXPECT_EQ(w.outputImage()->picture(), m.PSTHBitmap);
         EXPECT_EQ(m.parameters.ActivePage, 3);
     }},
    {"PageFourIsTheThirdTab", "[TessalyDemo]\nActivePage=4\n",
     [](const MainWindow& w, const Model& m) {
         // ActivePage 4 maps to tab index 2, whose picture is the experiment bitmap, so page
         // numbers and tab indices do not match one to one.
         EXPECT_EQ(w.pageControl()->currentIndex(), 2);
         EXPECT_EQ(w.outputImage()->picture(), m.ExperimentBitmap);
         EXPECT_EQ(m.parameters.ActivePage, 4);
     }},
    {"PageZeroSelectsNothing", "[TessalyDemo]\nActivePage=0\n",
     [](const MainWindow& w, const Model& m) {
         // 0 lies outside the mapped pages, so the design-time page stays selected while the
         // stored value is kept as read.
         EXPECT_EQ(w.pageControl()->currentWidget(), w.page(Page::PSTH));
         EXPECT_EQ(m.parameters.ActivePage, 0);
     }},
    {"PageFiveSelectsNothing", "[TessalyDemo]\nActivePage=5\n",
     [](const MainWindow& w, const Model& m) {
         // 5 is handled like 0: no tab change, and ActivePage still reads 5.
         EXPECT_EQ(w.pageControl()->currentWidget(), w.page(Page::PSTH));
         EXPECT_EQ(m.parameters.ActivePage, 5);
     }},
    {"RangeBarsGetTheSwitchOffBinAsMaximum",
     "[CircularStimulusExperiment]\nbegin_PSTH_circular_stimulus_of_variable_radius_experiment=10\n"
     "end_PSTH_circular_stimulus_of_variable_radius_experiment=500\n",
     [](const MainWindow& w, const Model& m) {
         // The switch-off bin is the upper limit for both range bars, 195 here.
         const int top = m.parameters.turn_off_signal_PSTH_response;
         EXPECT_EQ(top, 195);
         EXPECT_EQ(trackBarOf(w, u"PSTHendLabeledEdit"_s)->maximum(), top);
         EXPECT_EQ(m.parameters.begin_PSTH_circular_stimulus_of_variable_radius_experiment, 10);
         // An end of 500 lies above that limit, so it is clamped to 195, while a begin of 10 lies
         // inside and stays as it is.
         EXPECT_EQ(m.parameters.end_PSTH_circular_stimulus_of_variable_radius_experiment, top);
         EXPECT_EQ(editOf(w, u"PSTHbeginLabeledEdit"_s).text(), u"10"_s);
         EXPECT_EQ(editOf(w, u"PSTHendLabeledEdit"_s).text(), u"195"_s);
     }},
    {"LoadedRadiusDoesNotSurviveTheBuild", "[ReceptiveField]\nRadiusOfReceptiveField=12.5\n",
     [](const MainWindow& w, const Model& m) {
         // The radius read from the file is replaced by 106 when the field is built, and that
         // value also becomes the bar's maximum.
         EXPECT_EQ(m.parameters.RadiusOfReceptiveField, 106.0);
         EXPECT_EQ(editOf(w, u"RadiusOfReceptiveFieldEdit"_s).text(), u"106"_s);
         EXPECT_EQ(trackBarOf(w, u"RadiusOfReceptiveFieldEdit"_s)->maximum(), 106);
     }},
};

// Each case's name becomes its test name suffix through the naming lambda.
INSTANTIATE_TEST_SUITE_P(Cases, ApplySettingsTest, testing::ValuesIn(applyCases),
                         [](const testing::TestParamInfo<ApplyCase>& info) {
                             return std::string(info.param.name);
                         });

// Before start-up the radio buttons are not yet wired to their handlers, so a checked button
// changes neither the type nor the stale flag.
TEST_F(WindowTest, StimulusTypeClicksReachNoHandlerBeforeStartUp)
{
    auto window = createWindow();
    window->show();
    auto* grating = window->findChild<QRadioButton*>(u"GratingStimulusRadioButton"_s);
    grating->setChecked(true);
    EXPECT_EQ(window->model().parameters.StimulusType, 1);
    // The stimulus is still stale because nothing has been computed before the tick.
    EXPECT_TRUE(window->model().StimulusStale);

    // Start-up checks the radio button of the loaded type, which is the circular one.
    window->runDeferredStartup();
    // Start-up checks the button of the loaded type, 1, and this overrides the earlier click on
    // the grating.
    EXPECT_TRUE(window->findChild<QRadioButton*>(u"CircularStimulusRadioButton"_s)->isChecked());
    EXPECT_EQ(window->model().parameters.StimulusType, 1);
}

// Once start-up is done, a setChecked call from code runs the same handler as a click, which sets
// the type, shows the rotation editor and recomputes the chain.
TEST_F(WindowTest, CheckingARadioButtonFromCodeRunsItsHandler)
{
    auto window = openWindow();
    Model& model = window->model();
    // The stimulus page is made current so that the handler's rebuilt stimulus bitmap is the one
    // shown.
    window->pageControl()->setCurrentWidget(window->page(Page::Stimulus));
    ASSERT_FALSE(model.PSTHStale);

    window->findChild<QRadioButton*>(u"GratingStimulusRadioButton"_s)->setChecked(true);
    EXPECT_EQ(model.parameters.StimulusType, 2);
    EXPECT_FALSE(editOf(*window, u"RotationOfStimulusEdit"_s).isHidden());
    // The handler rebuilt the stimulus and showed it.
    EXPECT_FALSE(model.StimulusStale);
    // Rebuilding the stimulus marks the PSTH stale, because the PSTH depends on the stimulus.
    EXPECT_TRUE(model.PSTHStale);
    EXPECT_EQ(window->outputImage()->picture(), model.StimulusBitmap);

    window->findChild<QCheckBox*>(u"InvertedStimulusCheckBox"_s)->setChecked(true);
    // The checkbox handler is live too, so InvertedStimulus becomes 1 from a setChecked call.
    EXPECT_EQ(model.parameters.InvertedStimulus, 1);
}

// A directory in place of the settings file makes reading fail; the failure is reported only when
// the deferred start-up runs, and only once.
TEST_F(WindowTest, UnreadableSettingsAreReportedOnceAndTheDefaultsStand)
{
    // A folder where the file should be cannot be read as one.
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"tessaly.ini"_s));
    auto window = createWindow();
    window->show();
    // The constructor holds the read error back, so no dialog opens before the window is shown.
    EXPECT_TRUE(reporter.messages.isEmpty());  // nothing modal before the window is ready
    window->runDeferredStartup();
    EXPECT_EQ(window->windowTitle(), u"Tessaly"_s);
    // Exactly one message comes out, and it names the settings path so the user can find the file.
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages.front().contains(settingsPath()))
        << reporter.messages.front().toStdString();
    // Because nothing was read, Parameter2 keeps its default of 13.
    EXPECT_EQ(window->model().parameters.Parameter2, 13.0);
    window->runDeferredStartup();
    // A second runDeferredStartup returns at once, so the error is not reported again.
    EXPECT_EQ(reporter.messages.size(), 1);
}

}  // namespace
}  // namespace tessaly::test
