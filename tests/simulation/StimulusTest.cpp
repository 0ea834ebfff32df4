/*
 * Tests how buildStimulus turns the fixture's parameters into StimulusMap, a field of 0.0 and 1.0
 * values marking lit pixels, and into StimulusBitmap, which is ReceptiveFieldBitmap with the lit
 * pixels lightened. Each test changes parameters() or model fields, rebuilds, and reads pixels
 * through at(map, x, y). The cases cover the default spot's place and edge, how offsets are
 * rounded, inversion, grating stripe widths and angles, and degenerate radii and offsets. The
 * build clears StimulusStale and marks PSTHStale.
 */
#include "CoreFixture.h"
#include "Stimulus.h"

#include <cmath>
#include <numbers>

namespace tessaly {
namespace {

using Stimulus = CoreTest;

int stimulatedCount(const Model& model)
{
    // Counts exact 1.0 entries, which equals the lit-pixel count because the map holds only 0.0 or
    // 1.0.
    return static_cast<int>(std::count(model.StimulusMap.begin(), model.StimulusMap.end(), 1.0));
}

TEST_F(Stimulus, DefaultSpotSitsThirtyPixelsAboveTheCentreAndLightensTheField)
{
    buildStimulus(*model, view);
    // The default spot's centre is (250, 220), so a smaller y lies higher up; its edge falls
    // between 36 and 37 pixels from that centre.
    EXPECT_EQ(at(model->StimulusMap, 250, 220), 1.0);
    EXPECT_EQ(at(model->StimulusMap, 250 + 36, 220), 1.0);
    EXPECT_EQ(at(model->StimulusMap, 250 + 37, 220), 0.0);
    EXPECT_EQ(at(model->StimulusMap, 250, 220 - 36), 1.0);
    EXPECT_EQ(at(model->StimulusMap, 250, 220 - 37), 0.0);
    for (double value : model->StimulusMap)
        ASSERT_TRUE(value == 0.0 || value == 1.0);

    const QRgb field = model->ReceptiveFieldBitmap.pixel(250, 250);
    // The expected colours fit each channel being raised by 200 and capped at 255, so black
    // becomes (200, 200, 200).
    EXPECT_EQ(model->StimulusBitmap.pixel(250, 250),
              qRgb(200, std::min(255, qGreen(field) + 200), 200));
    EXPECT_EQ(model->StimulusBitmap.pixel(250, 100), model->ReceptiveFieldBitmap.pixel(250, 100));
    EXPECT_FALSE(model->StimulusStale);
    EXPECT_TRUE(model->PSTHStale);
}

TEST_F(Stimulus, LighteningFollowsTheFieldColourUnderneath)
{
    // A large spot covering the blue edge and the black outside, drawn by both paths.
    parameters().RadiusOfStimulus = 150;
    parameters().StimulusYOffset = 0;
    // Both drawing paths must give the same pixels; the engine value is streamed so a failure
    // names the path.
    for (int engine : {1, CanvasGraphicsEngine}) {
        model->GraphicsEngine = engine;
        buildStimulus(*model, view);
        const QImage& picture = model->StimulusBitmap;
        EXPECT_EQ(picture.pixel(250 + 140, 250), qRgb(200, 200, 200)) << engine;  // black outside
        EXPECT_EQ(picture.pixel(250 + 106, 250), qRgb(200, 200, 255)) << engine;  // blue edge
        const QRgb off = model->ReceptiveFieldBitmap.pixel(250 + 80, 250);
        // Only the red channel is raised past 200 here, because red is the field colour at this
        // point.
        EXPECT_EQ(picture.pixel(250 + 80, 250), qRgb(std::min(255, qRed(off) + 200), 200, 200));
    }
}

TEST_F(Stimulus, OffsetsEnterRoundedDown)
{
    parameters().StimulusYOffset = 0;
    parameters().RadiusOfStimulus = 5;
    const struct {
        double offset;
        int centreX;
    } cases[] = {{0.0, 250}, {0.7, 250}, {-0.3, 249}, {-1.0, 249}, {10.99, 260}};
    for (const auto& c : cases) {
        parameters().StimulusXOffset = c.offset;
        buildStimulus(*model, view);
        EXPECT_EQ(at(model->StimulusMap, c.centreX + 5, 250), 1.0) << c.offset;
        EXPECT_EQ(at(model->StimulusMap, c.centreX + 6, 250), 0.0) << c.offset;
        EXPECT_EQ(at(model->StimulusMap, c.centreX - 5, 250), 1.0) << c.offset;
        EXPECT_EQ(at(model->StimulusMap, c.centreX - 6, 250), 0.0) << c.offset;
    }
    parameters().StimulusXOffset = 0;
    parameters().StimulusYOffset = 0.5;  // a positive Y offset moves the spot up
    parameters().StimulusYOffset = 3;
    buildStimulus(*model, view);
    // An offset of 3 puts the centre at y = 247, so with radius 5 row 242 is lit and row 253 is
    // not.
    EXPECT_EQ(at(model->StimulusMap, 250, 247 - 5), 1.0);
    EXPECT_EQ(at(model->StimulusMap, 250, 247 + 6), 0.0);
}

TEST_F(Stimulus, SpotOfRadiusZeroCoversOnePixelAndInversionSwapsAreas)
{
    parameters().RadiusOfStimulus = 0;
    buildStimulus(*model, view);
    EXPECT_EQ(stimulatedCount(*model), 1);
    EXPECT_EQ(at(model->StimulusMap, 250, 220), 1.0);
    parameters().InvertedStimulus = 1;
    buildStimulus(*model, view);
    // Inversion lights every pixel except the single spot pixel.
    EXPECT_EQ(stimulatedCount(*model), Model::FieldPixelCount - 1);
    EXPECT_EQ(at(model->StimulusMap, 250, 220), 0.0);
}

// Runs of equal StimulusMap values along one row.
std::vector<std::pair<double, int>> runsAlongRow(const Model& model, int y)
{
    std::vector<std::pair<double, int>> runs;
    for (int x = 0; x < Model::FieldWidth; ++x) {
        const double value = model.StimulusMap[static_cast<size_t>(Model::pixelIndex(x, y))];
        if (runs.empty() || runs.back().first != value)
            runs.push_back({value, 0});
        // Extends the run that was just opened or continued, so each pair holds a value and its
        // length.
        ++runs.back().second;
    }
    return runs;
}

TEST_F(Stimulus, GratingStripesBreakTiesTowardsTheEvenStripe)
{
    parameters().StimulusType = GratingStimulus;
    parameters().StimulusYOffset = 0;
    buildStimulus(*model, view);
    const auto runs = runsAlongRow(*model, 100);
    // Inner runs only: the outermost are cut by the field's edges.
    for (size_t i = 1; i + 1 < runs.size(); ++i)
        EXPECT_EQ(runs[i].second, runs[i].first == 1.0 ? 73 : 71) << i;
    EXPECT_EQ(at(model->StimulusMap, 250, 100), 1.0);       // stripe 0 through the centre
    EXPECT_EQ(at(model->StimulusMap, 250 + 36, 100), 1.0);  // p / w = 0.5 goes to stripe 0
    EXPECT_EQ(at(model->StimulusMap, 250 - 36, 100), 1.0);
    EXPECT_EQ(at(model->StimulusMap, 250 + 37, 100), 0.0);

    // At 90 degrees the stripes lie horizontal: constant along every row.
    parameters().StimulusRotationAngle = 90;
    // The model's own radians are set alongside the angle parameter, and this test sets both
    // before rebuilding.
    model->StimulusRotationRadians = static_cast<double>(90.0L * std::numbers::pi_v<long double> / 180.0L);
    buildStimulus(*model, view);
    EXPECT_EQ(runsAlongRow(*model, 250 - 37).size(), 1u);
    EXPECT_EQ(at(model->StimulusMap, 0, 250 - 36), 1.0);
    EXPECT_EQ(at(model->StimulusMap, 0, 250 - 37), 0.0);
}

TEST_F(Stimulus, GratingOfWidthZeroStimulatesEverything)
{
    parameters().StimulusType = GratingStimulus;
    parameters().RadiusOfStimulus = 0;
    buildStimulus(*model, view);
    // A zero-width grating lights the whole field, and inverting it lights nothing.
    EXPECT_EQ(stimulatedCount(*model), Model::FieldPixelCount);
    parameters().InvertedStimulus = 1;
    buildStimulus(*model, view);
    EXPECT_EQ(stimulatedCount(*model), 0);
}

TEST_F(Stimulus, HugeOffsetsAndRadiiStayWellDefined)
{
    for (double offset : {1e62, -1e62, std::nan("")}) {
        parameters().StimulusXOffset = offset;
        parameters().RadiusOfStimulus = 1e300;
        buildStimulus(*model, view);  // sanitizers watch the conversions
        parameters().RadiusOfStimulus = 40;
        buildStimulus(*model, view);
        // With an offset of ±1e62 or NaN, a spot of radius 40 lights no pixel of the field.
        EXPECT_EQ(stimulatedCount(*model), 0) << offset;
    }
}

}  // namespace
}  // namespace tessaly
