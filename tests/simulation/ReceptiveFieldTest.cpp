/*
 * Checks buildReceptiveField on the fixture's model and recording view: the radius it settles on,
 * the bitmap colours (green or red by the sign of the weight profile, blue on the edge ring, black
 * elsewhere), the per-pixel path length, delay and weight arrays, that both drawing engines agree,
 * which stale flags it sets or clears, and that a throwing parameter read stops it before any
 * array changes.
 */
#include "CoreFixture.h"
#include "ReceptiveField.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace tessaly {
namespace {

using ReceptiveField = CoreTest;

// Colour of a field pixel at distance r from the centre, worked out from the weights.
QRgb expectedColour(const Parameters& p, double r)
{
    // One cosine cycle spans Parameter2 * Parameter1 of path length; a Parameter1 of 0 makes omega
    // infinite.
    const double omega = 2 * std::numbers::pi / (p.Parameter2 * p.Parameter1);
    // Path from the pixel to the soma: the hypotenuse of the radial distance r and DistanceToSoma.
    const double length = std::sqrt(r * r + p.DistanceToSoma * p.DistanceToSoma);
    // The factor 10 drives the profile past ±1 near the centre, so the clamp saturates it there;
    // its sign then picks the channel.
    const double v = std::clamp(10 * std::cos(omega * length) * std::exp(-length * p.ExponentialDecay), -1.0, 1.0);
    // Negative weights give red and positive ones green, each at floor(255 |v|); a v of 0 gives
    // black.
    return v < 0 ? qRgb(static_cast<int>(std::floor(-255 * v)), 0, 0)
                 : qRgb(0, static_cast<int>(std::floor(255 * v)), 0);
}

TEST_F(ReceptiveField, DefaultNeuronHasAGreenCentreARedSurroundAndABlueEdge)
{
    buildReceptiveField(*model, view);
    EXPECT_EQ(parameters().RadiusOfReceptiveField, 106.0);
    EXPECT_EQ(view.lastRadius, 106.0);
    // The expected value is the path length at the 106 radius, sqrt(106² + 18²), divided by 11.
    EXPECT_DOUBLE_EQ(model->MaximumArrivalDelay, std::sqrt(106.0 * 106 + 18 * 18) / 11);

    const QImage& picture = model->ReceptiveFieldBitmap;
    EXPECT_EQ(picture.format(), QImage::Format_BGR888);
    EXPECT_EQ(picture.pixel(250, 250), expectedColour(parameters(), 0));
    EXPECT_GT(qGreen(picture.pixel(250, 250)), 0);
    EXPECT_EQ(picture.pixel(250 - 80, 250), expectedColour(parameters(), 80));
    EXPECT_GT(qRed(picture.pixel(250 - 80, 250)), 0);
    EXPECT_EQ(picture.pixel(250, 250 - 60), expectedColour(parameters(), 60));
    // The ring |r - R| <= 1 reaches one pixel beyond the field, which stays outside it.
    for (int x : {355, 356, 357})
        EXPECT_EQ(picture.pixel(x, 250), qRgb(0, 0, 255)) << x;
    // x = 358 lies 108 pixels from the centre, past the ring 105..107, so it stays black.
    EXPECT_EQ(picture.pixel(358, 250), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 0));
    // A path length of -1 marks a pixel outside the field; its delay and weight stay 0.
    EXPECT_EQ(at(model->PathLength, 357, 250), -1.0);
    EXPECT_EQ(at(model->ArrivalDelay, 357, 250), 0.0);
    EXPECT_EQ(at(model->PrimaryWeight, 357, 250), 0.0);
    // x = 356 is 106 from the centre, on the radius itself, so it still counts as inside the
    // field.
    EXPECT_DOUBLE_EQ(at(model->PathLength, 356, 250), std::sqrt(106.0 * 106 + 18 * 18));
    // Index x * FieldHeight + y: pixel (1, 0) sits at 500 and (0, 1) at 1.
    EXPECT_EQ(Model::pixelIndex(1, 0), 500);
    EXPECT_EQ(Model::pixelIndex(0, 1), 1);
}

TEST_F(ReceptiveField, OffCentreNeuronHasARedCentre)
{
    parameters().DistanceToSoma = 50;  // omega * D between pi/2 and 3 pi / 2
    buildReceptiveField(*model, view);
    EXPECT_GT(qRed(model->ReceptiveFieldBitmap.pixel(250, 250)), 0);
    EXPECT_EQ(model->ReceptiveFieldBitmap.pixel(250, 250), expectedColour(parameters(), 0));
}

TEST_F(ReceptiveField, FieldShrinksToTheCentrePixelWhenTheSecondCrossingIsOutOfReach)
{
    // Each case gives a radius of 0, so only the edge ring around the centre is drawn.
    const struct {
        double speed, period, distance;
    } cases[] = {{26, 15, 0}, {1, 1, 0}, {0, 13, 18} /* omega infinite: every profile value NaN */};
    for (const auto& c : cases) {
        parameters().Parameter1 = c.speed;
        parameters().Parameter2 = c.period;
        parameters().DistanceToSoma = c.distance;
        buildReceptiveField(*model, view);
        EXPECT_EQ(parameters().RadiusOfReceptiveField, 0.0);
        int blue = 0, other = 0;
        for (int y = 0; y < Model::FieldHeight; ++y)
            for (int x = 0; x < Model::FieldWidth; ++x) {
                const QRgb pixel = model->ReceptiveFieldBitmap.pixel(x, y);
                blue += pixel == qRgb(0, 0, 255);
                other += pixel != qRgb(0, 0, 255) && pixel != qRgb(0, 0, 0);
            }
        EXPECT_EQ(blue, 5);  // the centre and its four direct neighbours
        EXPECT_EQ(other, 0);
        EXPECT_EQ(model->ReceptiveFieldBitmap.pixel(251, 250), qRgb(0, 0, 255));
        // The neighbour is blue yet outside the field, while the centre keeps r = 0, so its path
        // length is DistanceToSoma.
        EXPECT_EQ(at(model->PathLength, 251, 250), -1.0);
        EXPECT_EQ(at(model->PathLength, 250, 250), c.distance);
    }
}

TEST_F(ReceptiveField, BothDrawingPathsGiveTheSamePicture)
{
    for (const double distance : {18.0, 50.0, 0.0}) {
        parameters().DistanceToSoma = distance;
        model->GraphicsEngine = 1;
        buildReceptiveField(*model, view);
        // copy() keeps this picture intact when the second build redraws the model's bitmap.
        const QImage direct = model->ReceptiveFieldBitmap.copy();
        model->GraphicsEngine = CanvasGraphicsEngine;
        buildReceptiveField(*model, view);
        EXPECT_EQ(model->ReceptiveFieldBitmap, direct) << distance;
    }
}

TEST_F(ReceptiveField, OutsideAComputationItBlanksThePSTHAndMarksTheRestStale)
{
    // Every bin is set to 7 so the test can show which bins get blanked.
    model->PSTHValues.assign(Model::PSTHLength, 7.0);
    model->DelayOrderValid = 1;
    parameters().ActivePage = 1;
    buildReceptiveField(*model, view);
    EXPECT_EQ(model->PSTHValues[0], 7.0);  // bin 0 keeps its value
    EXPECT_EQ(model->PSTHValues[1], 0.0);
    EXPECT_EQ(model->PSTHValues[1023], 0.0);
    EXPECT_EQ(model->PSTHBitmap.pixel(100, 100), qRgb(255, 255, 255));
    EXPECT_EQ(view.psthClears, 1);
    EXPECT_EQ(view.shown(Page::ReceptiveField), 1);
    EXPECT_FALSE(model->ReceptiveFieldStale);
    EXPECT_TRUE(model->StimulusStale);
    EXPECT_TRUE(model->PSTHStale);
    // Building the field invalidates the delay order that was set to 1 above.
    EXPECT_EQ(model->DelayOrderValid, 0);

    model->PSTHInProgress = 1;  // inside a PSTH computation nothing is blanked
    model->PSTHValues.assign(Model::PSTHLength, 7.0);
    buildReceptiveField(*model, view);
    EXPECT_EQ(model->PSTHValues[5], 7.0);
    EXPECT_EQ(view.psthClears, 1);
}

// A window whose neuron edit holds no number stops the build before anything is written.
class FailingEditView : public RecordingView {
public:
    // Throws as a failed float parse would, before the model's parameters are read.
    void readNeuronParameters(ModelState&) override { throw std::runtime_error("\"x\" is an invalid float"); }
};

TEST_F(ReceptiveField, ABadEditTextStopsTheBuildBeforeAnyArrayIsWritten)
{
    buildReceptiveField(*model, view);
    const QImage before = model->ReceptiveFieldBitmap.copy();
    // Copies of the arrays from a finished build, to compare after the failing one.
    const auto lengths = model->PathLength;
    // A changed Parameter2 would alter the picture if the build went on, so an unchanged bitmap
    // shows nothing was written.
    parameters().Parameter2 = 5;
    FailingEditView failing;
    EXPECT_THROW(buildReceptiveField(*model, failing), std::runtime_error);
    EXPECT_EQ(model->ReceptiveFieldBitmap, before);
    EXPECT_EQ(model->PathLength, lengths);
    // Still 0 from the first build, which cleared it.
    EXPECT_EQ(model->DelayOrderValid, 0);
}

}  // namespace
}  // namespace tessaly
