// The four reset buttons, clicked as a user would, with their nested handler effects.
#include "WindowTestSupport.h"

#include "OutputImage.h"
#include "TrackBar.h"
#include "ValueTable.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

// Clicks the named push button. A missing button fails the test, but the ASSERT returns only from
// this helper, so the caller goes on.
void click(const MainWindow& window, const QString& buttonName)
{
    auto* button = window.findChild<QPushButton*>(buttonName);
    ASSERT_NE(button, nullptr) << buttonName.toStdString();
    button->click();
}

TEST_F(WindowTest, NeuronResetRestoresTheDefaultsAndRecomputes)
{
    auto window = openWindow();
    Model& model = window->model();
    typeAndReturn(*window, u"PeriodEdit"_s, u"5"_s);
    ASSERT_EQ(model.parameters.Parameter2, 5.0);
    // With period 5 the build found a radius below 106; the reset's 106 then shows the radius was
    // recomputed.
    ASSERT_LT(model.parameters.RadiusOfReceptiveField, 106.0);

    click(*window, u"ResetNeuronButton"_s);
    EXPECT_EQ(model.parameters.Parameter2, 13.0);
    EXPECT_EQ(editOf(*window, u"PeriodEdit"_s).text(), u"13"_s);
    // The period's track bar follows the edit to 13.
    EXPECT_EQ(trackBarOf(*window, u"PeriodEdit"_s)->position(), 13);
    // The radius is what the build found for the default neuron, not a restored default.
    EXPECT_EQ(model.parameters.RadiusOfReceptiveField, 106.0);
    EXPECT_EQ(editOf(*window, u"RadiusOfReceptiveFieldEdit"_s).text(), u"106"_s);
    // The radius bar's maximum is set to the found radius as well.
    EXPECT_EQ(trackBarOf(*window, u"RadiusOfReceptiveFieldEdit"_s)->maximum(), 106);
    // The reset recomputes everything: both stale flags clear and the PSTH table fills, while the
    // receptive field page stays shown.
    EXPECT_FALSE(model.StimulusStale);
    EXPECT_FALSE(model.PSTHStale);
    EXPECT_FALSE(window->psthTable()->cellText(1, 1).isEmpty());
    EXPECT_EQ(window->outputImage()->picture(), model.ReceptiveFieldBitmap);
}

TEST_F(WindowTest, StimulusResetFromAGratingSelectsTheCircularStimulus)
{
    // Read at start-up: a grating (type 2) on the stimulus page, rotated 90, inverted, radius 80,
    // offsets -40 and 12.
    writeSettingsText("[TessalyDemo]\nActivePage=2\n[Stimulus]\nStimulusType=2\n"
                      "StimulusRotationAngle=90\nInvertedStimulus=1\nRadiusOfStimulus=80\n"
                      "StimulusXOffset=-40\nStimulusYOffset=12\n");
    auto window = openWindow();
    Model& model = window->model();
    ASSERT_EQ(model.parameters.StimulusType, 2);

    // The reset goes back to the circular type (1), checks its radio button and hides the rotation
    // edit, which the circle has no use for.
    click(*window, u"ResetStimulusButton"_s);
    const Parameters& p = model.parameters;
    EXPECT_TRUE(window->findChild<QRadioButton*>(u"CircularStimulusRadioButton"_s)->isChecked());
    EXPECT_TRUE(editOf(*window, u"RotationOfStimulusEdit"_s).isHidden());
    EXPECT_FALSE(window->findChild<QCheckBox*>(u"InvertedStimulusCheckBox"_s)->isChecked());
    EXPECT_EQ(p.StimulusType, 1);
    EXPECT_EQ(p.InvertedStimulus, 0);
    EXPECT_EQ(p.RadiusOfStimulus, 36.0);
    EXPECT_EQ(p.StimulusXOffset, 0.0);
    EXPECT_EQ(p.StimulusYOffset, 30.0);
    EXPECT_EQ(p.StimulusRotationAngle, 0.0);
    EXPECT_EQ(model.StimulusRotationRadians, 0.0);
    EXPECT_EQ(editOf(*window, u"RadiusOfStimulusEdit"_s).text(), u"36"_s);
    EXPECT_EQ(editOf(*window, u"StimulusXOffsetEdit"_s).text(), u"0"_s);
    EXPECT_EQ(editOf(*window, u"StimulusYOffsetEdit"_s).text(), u"30"_s);
    EXPECT_EQ(editOf(*window, u"RotationOfStimulusEdit"_s).text(), u"0"_s);
    EXPECT_EQ(trackBarOf(*window, u"StimulusXOffsetEdit"_s)->position(), 0);
    // The rebuilt circular spot, not the drag preview, is what the page shows.
    EXPECT_EQ(model.StimulusMap[static_cast<size_t>(Model::pixelIndex(250, 220))], 1.0);
    EXPECT_EQ(model.StimulusMap[static_cast<size_t>(Model::pixelIndex(10, 10))], 0.0);
    EXPECT_EQ(window->outputImage()->picture(), model.StimulusBitmap);
    // The PSTH is recomputed for the new stimulus too.
    EXPECT_FALSE(model.PSTHStale);
}

// The stored spontaneous activity 55, time scale 0.5 and averaging range 12 to 40 all differ from
// the defaults.
TEST_F(WindowTest, PsthResetKeepsTheAveragingRange)
{
    writeSettingsText("[PSTH]\nSpontaneousActivity=55\nTimeScale=0.5\n"
                      "[CircularStimulusExperiment]\n"
                      "begin_PSTH_circular_stimulus_of_variable_radius_experiment=12\n"
                      "end_PSTH_circular_stimulus_of_variable_radius_experiment=40\n");
    auto window = openWindow();
    Model& model = window->model();
    ASSERT_EQ(model.parameters.TimeScale, 0.5);

    click(*window, u"ResetPSTHButton"_s);
    EXPECT_EQ(model.parameters.SpontaneousActivity, 30.0);
    EXPECT_EQ(model.parameters.TimeScale, 0.3);
    EXPECT_EQ(editOf(*window, u"TimeScaleEdit"_s).text(), u"0.3"_s);
    // The time scale bar counts thousandths: 0.3 stands at 300.
    EXPECT_EQ(trackBarOf(*window, u"TimeScaleEdit"_s)->position(), 300);
    EXPECT_EQ(trackBarOf(*window, u"SpontaneousActivityEdit"_s)->position(), 30);
    EXPECT_EQ(model.parameters.begin_PSTH_circular_stimulus_of_variable_radius_experiment, 12);
    EXPECT_EQ(model.parameters.end_PSTH_circular_stimulus_of_variable_radius_experiment, 40);
    // The computation gave the range bars the new switch-off bin as their maximum.
    EXPECT_EQ(model.parameters.turn_off_signal_PSTH_response, 195);
    EXPECT_EQ(trackBarOf(*window, u"PSTHbeginLabeledEdit"_s)->maximum(), 195);
    EXPECT_FALSE(model.PSTHStale);
}

// A neuron whose field is only its centre pixel switches off at bin 13, below the default end 30.
struct ExperimentResetCase {
    // The suffix of the instantiated test's name.
    const char* name;
    // Written as text into the settings file, after "end_...=".
    const char* storedEnd;
    // The expected end bound after the reset.
    int endAfterReset;
    // The expected end edit text after the reset.
    const char* endTextAfterReset;
    int markedEnd;  // the end bound when the range markers were last drawn
};

// WithParamInterface supplies GetParam() with one ExperimentResetCase per instance.
class ExperimentResetTest : public WindowTest,
                            public testing::WithParamInterface<ExperimentResetCase> {};

TEST_P(ExperimentResetTest, AnEndAboveTheMaximumFollowsIt)
{
    // Parameter1 26 and Parameter2 15 give the one-pixel field, and the stored begin is 5.
    writeSettingsText(QByteArray("[ReceptiveField]\nParameter1=26\nParameter2=15\n"
                                 "[CircularStimulusExperiment]\n"
                                 "begin_PSTH_circular_stimulus_of_variable_radius_experiment=5\n"
                                 "end_PSTH_circular_stimulus_of_variable_radius_experiment=")
                      + GetParam().storedEnd + "\n");
    auto window = openWindow();
    Model& model = window->model();
    // Both cases rely on the switch-off bin being 13.
    ASSERT_EQ(model.parameters.turn_off_signal_PSTH_response, 13);

    click(*window, u"ResetCircularExperimentButton"_s);
    const Parameters& p = model.parameters;
    // The reset asks for begin 0 and end 30; 30 is above the bar's maximum of 13, so the end
    // follows it to 13 whether the stored end was 10 or 13.
    EXPECT_EQ(p.begin_PSTH_circular_stimulus_of_variable_radius_experiment, 0);
    EXPECT_EQ(editOf(*window, u"PSTHbeginLabeledEdit"_s).text(), u"0"_s);
    EXPECT_EQ(p.end_PSTH_circular_stimulus_of_variable_radius_experiment, GetParam().endAfterReset);
    EXPECT_EQ(editOf(*window, u"PSTHendLabeledEdit"_s).text(),
              QString::fromLatin1(GetParam().endTextAfterReset));
    EXPECT_EQ(trackBarOf(*window, u"PSTHendLabeledEdit"_s)->position(), 13);
    EXPECT_EQ(trackBarOf(*window, u"PSTHbeginLabeledEdit"_s)->maximum(), 13);
    // The begin bar moved from 5 to 0, so the PSTH plot with the range markers is shown; the
    // end marker stands at the end bound.
    const QImage& shown = window->outputImage()->picture();
    // The marker's column is the plot origin plus the end bin; 8 pixels to its right is white
    // background, so the black line stands at that exact column.
    const int markerX = Model::PlotOrigin + GetParam().markedEnd;
    EXPECT_EQ(shown.pixelColor(markerX, 5), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(markerX + 8, 5), QColor(Qt::white));
}

// The end is stored below the maximum (10) and at it (13); in the second case the end bar does not
// move, and only the begin bar's move redraws the markers.
INSTANTIATE_TEST_SUITE_P(Cases, ExperimentResetTest,
                         testing::Values(ExperimentResetCase{"EndBarBelowTheMaximum", "10", 13, "13", 13},
                                         ExperimentResetCase{"EndBarAtTheMaximum", "13", 13, "13", 13}),
                         [](const testing::TestParamInfo<ExperimentResetCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace tessaly::test
