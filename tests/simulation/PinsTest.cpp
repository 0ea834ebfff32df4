// Pinned curves: the list, the legend's names for what differs, and their drawing.

#include "CoreFixture.h"
#include "Experiment.h"
#include "ParameterCaptions.h"
#include "PictureExport.h"
#include "PinList.h"
#include "PlotPainter.h"
#include "Psth.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace tessaly {
namespace {

using namespace Qt::StringLiterals;

// A default curve that differs only in its distance to soma, so each pin can be identified by that
// value below.
PlotCurve curveWith(double distanceToSoma)
{
    PlotCurve curve;
    curve.parameters.DistanceToSoma = distanceToSoma;
    return curve;
}

TEST(PinList, EightPinsInEightColoursThenTheOldestGivesWay)
{
    PinList list;
    // Up to MaximumCount, each add returns no message.
    for (int i = 0; i < PinList::MaximumCount; ++i)
        EXPECT_EQ(list.add(curveWith(i)), std::nullopt) << i;
    std::set<int> slots;
    for (const Pin& pin : list.pins())
        slots.insert(pin.colourSlot);
    // The eight pins take eight distinct slots, 0 through 7.
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    const std::optional<std::string> message = list.add(curveWith(100));
    EXPECT_EQ(message, "At most 8 curves can be pinned: the oldest pin was replaced.");
    ASSERT_EQ(list.pins().size(), 8u);
    // The first pin, distance 0, was dropped, so the front is now the second one added, distance
    // 1.
    EXPECT_EQ(list.pins().front().curve.parameters.DistanceToSoma, 1.0);
    // The newest takes the colour of the one it replaced; the others keep theirs.
    EXPECT_EQ(list.pins().back().curve.parameters.DistanceToSoma, 100.0);
    EXPECT_EQ(list.pins().back().colourSlot, 0);
    EXPECT_EQ(list.pins().front().colourSlot, 1);

    // After clear, slot numbering starts again at 0.
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.add(curveWith(5)), std::nullopt);
    EXPECT_EQ(list.pins().front().colourSlot, 0);
}

TEST(PinColours, DistinctAndApartFromThePlotsOwnColours)
{
    const QColor plotColours[] = {PlotColour::White, PlotColour::Black, PlotColour::Yellow,
                                  PlotColour::Gray, PlotColour::Silver};
    // Manhattan distance over RGB. It runs from 0 for equal colours to 765 for black against
    // white, and above 100 counts as clearly apart.
    auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    for (int i = 0; i < PinColourCount; ++i) {
        for (const QColor& own : plotColours)
            EXPECT_GT(distance(pinColour(i), own), 100) << i;
        for (int j = 0; j < i; ++j)
            EXPECT_GT(distance(pinColour(i), pinColour(j)), 100) << i << " " << j;
    }
}

// change is applied to default Parameters to make the pinned curve's set, and expected is the
// legend text for the given page.
struct DifferenceCase {
    const char* name;
    std::function<void(Parameters&)> change;
    Page page;
    const char* expected;
};

void PrintTo(const DifferenceCase& c, std::ostream* out) { *out << c.name; }

class PinDifference : public testing::TestWithParam<DifferenceCase> {};

TEST_P(PinDifference, NamesWhatShapesThePagesCurve)
{
    const DifferenceCase& c = GetParam();
    Parameters pinned;
    c.change(pinned);
    // The pinned set is compared against unchanged defaults. Only parameters that shape the page's
    // curve are named, in the page's order, each with its value in general number format.
    EXPECT_EQ(pinDifferenceText(pinned, Parameters{}, c.page), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PinDifference,
    testing::Values(
        DifferenceCase{"Nothing", [](Parameters&) {}, Page::PSTH, "Same parameters"},
        DifferenceCase{"TwoInPageOrder", [](Parameters& p) {
                           // These are set in the reverse of the expected text, so the order must
                           // come from the page, not from assignment.
                           p.TimeScale = 0.5;
                           p.DistanceToSoma = 25;
                       }, Page::PSTH, "Distance to soma 25, Time scale 0.5"},
        DifferenceCase{"GeneralNumberFormat", [](Parameters& p) { p.ExponentialDecay = 0.1 + 0.2; },
                       Page::Experiment, "Dendritic attenuation (exponential decay constant) 0.3"},
        DifferenceCase{"DerivedRadiusIsNoDifference",
                       [](Parameters& p) { p.RadiusOfReceptiveField = 50; }, Page::PSTH, "Same parameters"},
        DifferenceCase{"StimulusPlaceShapesThePSTH", [](Parameters& p) {
                           p.RadiusOfStimulus = 20;
                           p.StimulusYOffset = -12.5;
                       }, Page::PSTH, "Size of stimulus 20, Stimulus Y offset -12.5"},
        DifferenceCase{"TheExperimentPlacesItsOwnStimulus", [](Parameters& p) {
                           // The experiment places its own stimulus, so its size and offset make
                           // no difference on that page, though they do on the PSTH.
                           p.RadiusOfStimulus = 20;
                           p.StimulusXOffset = 3;
                       }, Page::Experiment, "Same parameters"},
        DifferenceCase{"AveragingRangeShapesTheExperiment", [](Parameters& p) {
                           // The averaging range shapes only the experiment; the next case shows
                           // the PSTH ignores it.
                           p.end_PSTH_circular_stimulus_of_variable_radius_experiment = 40;
                       }, Page::Experiment, "end at (PSTH output ending point) 40"},
        DifferenceCase{"AveragingRangeLeavesThePSTH", [](Parameters& p) {
                           p.begin_PSTH_circular_stimulus_of_variable_radius_experiment = 4;
                       }, Page::PSTH, "Same parameters"},
        DifferenceCase{"RotationOfASpotIsNoDifference",
                       [](Parameters& p) { p.StimulusRotationAngle = 30; }, Page::PSTH, "Same parameters"},
        DifferenceCase{"GratingAndItsRotation", [](Parameters& p) {
                           // Rotation counts only for a grating, while a rotated spot was no
                           // difference above.
                           p.StimulusType = GratingStimulus;
                           p.StimulusRotationAngle = 30;
                       }, Page::PSTH, "Grating stimulus, Rotation of stimulus (degrees) 30"},
        DifferenceCase{"Switch", [](Parameters& p) { p.InvertedStimulus = 1; }, Page::Experiment,
                       "Inverted stimulus on"}),
    [](const testing::TestParamInfo<DifferenceCase>& info) { return std::string(info.param.name); });

TEST(ParameterCaptions, EveryEntryNamesOneMemberOfItsKind)
{
    std::set<std::string> captions;
    // Entries with an empty caption are skipped. Every captioned entry must have a unique caption
    // and point to exactly the member its caption kind needs: a number for Number captions, an
    // integer otherwise.
    for (const ParameterRow& entry : parameterTable()) {
        if (*entry.caption == '\0')
            continue;
        EXPECT_TRUE(captions.insert(entry.caption).second) << entry.caption;
        EXPECT_EQ(entry.number != nullptr, entry.captionValue == CaptionValue::Number) << entry.caption;
        EXPECT_EQ(entry.integer != nullptr, entry.captionValue != CaptionValue::Number) << entry.caption;
    }
    // There are fifteen captioned entries in all.
    EXPECT_EQ(captions.size(), 15u);
}

// The current plot with two pins: a copy of the curve at twice its values (it sets the value
// scale), and the curve itself computed with another neuron.
class PinnedPlot : public CoreTest, public testing::WithParamInterface<Page> {
protected:
    void SetUp() override
    {
        computePSTH(*model, view);
        if (GetParam() == Page::Experiment) {
            HeadlessRadiusBar bar(*model);
            runVariableRadiusExperiment(*model, view, bar);
        }
        // Copies the curve the page's bitmap was drawn from. The experiment is run only when that
        // page is under test.
        current = GetParam() == Page::PSTH ? *model->drawnFrom.psth : *model->drawnFrom.experiment;
        PlotCurve doubled = current;
        // These two changes give the legend text "Distance to soma 25, Time scale 0.5" that is
        // checked below.
        doubled.parameters.DistanceToSoma = 25;
        doubled.parameters.TimeScale = 0.5;
        for (double& v : doubled.values)
            v *= 2;
        PlotCurve other = current;
        // Parameter2 = 11 gives the legend text "Parameter #2 11".
        other.parameters.Parameter2 = 11;
        for (PlotCurve* curve : {&doubled, &other})
            pins.add(*curve);
    }

    const QImage& bitmap() const
    {
        return GetParam() == Page::PSTH ? model->PSTHBitmap : model->ExperimentBitmap;
    }

    PlotCurve current;
    PinList pins;
};

TEST_P(PinnedPlot, WithoutPinsThePictureIsTheModelsBitmap)
{
    const QImage image = pictureImage(*model, GetParam());
    // An equal cacheKey means the model's own image was returned, not a redrawn copy.
    EXPECT_EQ(image.cacheKey(), bitmap().cacheKey());
}

TEST_P(PinnedPlot, PinsAreDrawnInTheirColoursBehindTheWholeCurve)
{
    // Raw bytes are kept to show that drawing pins leaves the model's bitmap untouched.
    const QByteArray before = QByteArray(reinterpret_cast<const char*>(bitmap().constBits()), bitmap().sizeInBytes());
    const QImage image = pictureImage(*model, GetParam(), pins.pins());
    // The model's own bitmap stays without pins.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bitmap().constBits()), bitmap().sizeInBytes()), before);

    for (const Pin& pin : pins.pins()) {
        int pixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                pixels += image.pixelColor(x, y) == pinColour(pin.colourSlot);
        // Each pin colour must cover more than 300 pixels, so every pin is really drawn.
        EXPECT_GT(pixels, 300) << pin.colourSlot;
    }

    // The doubled pin holds the extremes: the zero line and scale follow from them. Every
    // point of the current curve stays black, so no pin and no legend hides it.
    const std::vector<double>& v = current.values;
    // The PSTH shows bins 1 to 464. The experiment shows radii up to the last tabulated one for
    // the field radius.
    const int shown = GetParam() == Page::PSTH ? 464 : lastTabulatedRadius(current.parameters.RadiusOfReceptiveField);
    const double largest = 2 * std::max(0.0, *std::max_element(v.begin() + 1, v.begin() + shown + 1));
    const double smallest = 2 * std::min(0.0, *std::min_element(v.begin() + 1, v.begin() + shown + 1));
    // The doubled pin spans twice the curve's range, with zero always included, spread over 430
    // pixels. For values from 30 to 200, largest is 400 and smallest 0, so scale is 1.075, the
    // baseline is floor(430) + 35 = 465, and 400 lands at y = 35.
    const double scale = 430 / (largest - smallest);
    const int baseline = static_cast<int>(std::floor(scale * largest)) + 35;
    // The experiment spreads the field radius over 500 pixels. With radius 106, xScale ≈ 4.717, so
    // radius 10 lands at floor(47.17) + 35 = 82.
    const double xScale = 500 / current.parameters.RadiusOfReceptiveField;
    // The silver marker lines cross the curve, in this plot as in the screen's.
    const std::set<int> markers{35 + current.parameters.turn_off_signal_PSTH_response,
                                35 + current.ComputedBinCount};
    // Searches the 3×3 neighbourhood to allow for rounding between this recomputation and the
    // painter's.
    auto blackNear = [&image](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.pixelColor(x + dx, y + dy) == QColor(Qt::black))
                    return true;
        return false;
    };
    int checked = 0;
    for (int j = 1; j <= shown; ++j) {
        const int x = GetParam() == Page::PSTH ? 35 + j : static_cast<int>(std::floor(j * xScale)) + 35;
        const int y = baseline - static_cast<int>(std::floor(v[static_cast<size_t>(j)] * scale));
        // At x = 499 the plot area ends, so no later point is checked.
        if (x >= 499)
            break;
        // On the PSTH a silver marker column may cover the curve point, so those columns are
        // skipped.
        if (markers.contains(x) && GetParam() == Page::PSTH)
            continue;
        EXPECT_TRUE(blackNear(x, y)) << j;
        ++checked;
    }
    // More than 90 points must be checked, so the test cannot pass by skipping nearly all of them.
    EXPECT_GT(checked, 90);
}

TEST_P(PinnedPlot, TheLegendNamesTheCurrentCurveAndEveryPin)
{
    QStringList texts;
    // Collects the text of every SVG text element, which includes the legend's entries.
    QXmlStreamReader reader(pictureSvg(*model, GetParam(), pins.pins()));
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"text")
            texts.append(reader.readElementText());
    EXPECT_TRUE(texts.contains(u"Current"_s));
    EXPECT_TRUE(texts.contains(u"Distance to soma 25, Time scale 0.5"_s));
    EXPECT_TRUE(texts.contains(u"Parameter #2 11"_s));
}

INSTANTIATE_TEST_SUITE_P(Plots, PinnedPlot, testing::Values(Page::PSTH, Page::Experiment),
                         [](const testing::TestParamInfo<Page>& info) {
                             return std::string(info.param == Page::PSTH ? "PSTH" : "Experiment");
                         });

using PinnedPSTH = CoreTest;

TEST_F(PinnedPSTH, APinOfAnotherTimeScaleLiesOnTheCurrentTimeAxis)
{
    computePSTH(*model, view);
    // Twice the time per bin: bin j of the pin lies at bin 2j of the current plot. A pin high
    // above the curve up to its bin 100 (time 60), then at zero, shows at the top up to x =
    // 35 + 200 and no further.
    PlotCurve pin = *model->drawnFrom.psth;
    pin.parameters.TimeScale = 2 * parameters().TimeScale;
    std::fill(pin.values.begin(), pin.values.end(), 0.0);
    // Bins 1 to 100 are set high, and bin 0 and bins from 101 on stay zero.
    std::fill(pin.values.begin() + 1, pin.values.begin() + 101, 1000.0);
    PinList pins;
    pins.add(pin);
    const QImage image = pictureImage(*model, Page::PSTH, pins.pins());
    const QColor colour = pinColour(pins.pins().front().colourSlot);
    // The largest value lands at y = 35; the line is two pixels wide around its pixel centre.
    auto pinAt = [&](int x) { return image.pixelColor(x, 35) == colour || image.pixelColor(x, 36) == colour; };
    EXPECT_TRUE(pinAt(35 + 150));
    // x = 35 + 198 is pin bin 99, still high.
    EXPECT_TRUE(pinAt(35 + 198));
    // x = 35 + 210 is pin bin 105, past the drop to zero, so the pin is no longer at the top.
    EXPECT_FALSE(pinAt(35 + 210));
}

}  // namespace
}  // namespace tessaly
