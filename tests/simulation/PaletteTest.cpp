// The pictures in the colour-blind palette: drawn in it from the start, or drawn again in it
// after a switch, and back in the classic colours byte for byte.

#include "CoreFixture.h"
#include "Experiment.h"
#include "PictureExport.h"
#include "PinList.h"
#include "PlotPainter.h"
#include "Psth.h"

namespace tessaly {
namespace {

// The four pictures as member pointers, in the same order as BitmapNames, so a failed comparison
// is reported under the picture's name.
QImage Model::*const Bitmaps[] = {&Model::ReceptiveFieldBitmap, &Model::StimulusBitmap,
                                  &Model::PSTHBitmap, &Model::ExperimentBitmap};
const char* const BitmapNames[] = {"field", "stimulus", "PSTH", "experiment"};

// Counts only exact matches with the colour at full opacity, so blended or scaled shades of it are
// not counted.
int pixelsOf(const QImage& image, const Rgb& colour)
{
    const QRgb wanted = qRgb(colour.red, colour.green, colour.blue);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == wanted;
    return count;
}

// A named scene: the graphics engine to draw with and a change made to the default parameters
// before anything is computed.
struct Scene {
    const char* name;
    std::int32_t graphicsEngine;
    void (*setUp)(Parameters&);
};

// gtest prints a scene in failure messages by its name alone.
void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.name; }

class PalettePictures : public testing::TestWithParam<Scene> {
protected:
    // Every picture of the scene computed in the palette.
    std::unique_ptr<Model> computedIn(const Palette& palette)
    {
        auto model = std::make_unique<Model>();
        // Engine, parameters and palette must all be set before the first computation, since the
        // pictures are drawn as they are computed.
        model->GraphicsEngine = GetParam().graphicsEngine;
        GetParam().setUp(model->parameters);
        model->palette = &palette;
        computePSTH(*model, view);
        HeadlessRadiusBar bar(*model);
        runVariableRadiusExperiment(*model, view, bar);
        // The experiment leaves the last radius's stimulus and PSTH behind; the scene's own
        // are what the window shows.
        computePSTH(*model, view);
        return model;
    }
    // One recording view serves every model the fixture computes within a test.
    RecordingView view;
};

TEST_P(PalettePictures, ASwitchDrawsWhatDrawingInThePaletteDraws)
{
    // Three models of the same scene. One switched palette after computing must match the one
    // computed in it from the start, and after switching back it must match the classic one.
    const std::unique_ptr<Model> classic = computedIn(DefaultPalette);
    const std::unique_ptr<Model> colourBlind = computedIn(ColourBlindPalette);
    const std::unique_ptr<Model> switched = computedIn(DefaultPalette);

    switched->palette = &ColourBlindPalette;
    // Only the repaint redraws; setting the palette pointer alone leaves the bitmaps as they were.
    repaintInPalette(*switched);
    for (size_t i = 0; i < std::size(Bitmaps); ++i)
        EXPECT_EQ((*switched).*Bitmaps[i], (*colourBlind).*Bitmaps[i]) << BitmapNames[i];

    // And back: the classic pictures, byte for byte.
    switched->palette = &DefaultPalette;
    repaintInPalette(*switched);
    for (size_t i = 0; i < std::size(Bitmaps); ++i)
        EXPECT_EQ((*switched).*Bitmaps[i], (*classic).*Bitmaps[i]) << BitmapNames[i];
}

TEST_P(PalettePictures, EveryPictureTakesItsColoursFromThePalette)
{
    const std::unique_ptr<Model> model = computedIn(ColourBlindPalette);
    const Palette& safe = ColourBlindPalette;
    const Palette& classic = DefaultPalette;
    struct Expectation {
        const char* what;
        const QImage& picture;
        const Rgb& present;
        const Rgb& absent;
    };
    // For each picture, the colour-blind colour must appear at least once and its classic
    // counterpart not at all.
    const Expectation expectations[] = {
        {"field edge", model->ReceptiveFieldBitmap, safe.edge, classic.edge},
        {"PSTH bars while on", model->PSTHBitmap, safe.psthOn, classic.psthOn},
    };
    for (const Expectation& e : expectations) {
        EXPECT_GT(pixelsOf(e.picture, e.present), 0) << e.what;
        EXPECT_EQ(pixelsOf(e.picture, e.absent), 0) << e.what;
    }
    // Each zone fades with its weight: its colour scaled, as the classic green and red are.
    const QImage& field = model->ReceptiveFieldBitmap;
    int onPixels = 0, offPixels = 0;
    for (int x = 0; x < Model::FieldWidth; ++x) {
        const double w = model->PrimaryWeight[static_cast<size_t>(Model::pixelIndex(x, 250))];
        const QRgb pixel = field.pixel(x, 250);
        if (w == 0.0 || pixel == qRgb(safe.edge.red, safe.edge.green, safe.edge.blue))
            continue;
        const Rgb& zone = w > 0.0 ? safe.on : safe.off;
        const double strength = std::min(1.0, 10.0 * std::abs(w));
        EXPECT_EQ(pixel, qRgb(int(std::floor(zone.red * strength)), int(std::floor(zone.green * strength)),
                              int(std::floor(zone.blue * strength))))
            << x;
        ++(w > 0.0 ? onPixels : offPixels);
    }
    // Both zones must actually have been checked, so the loop cannot pass with nothing compared.
    EXPECT_GT(onPixels, 0);
    EXPECT_GT(offPixels, 0);
}

// Each scene becomes a test instance named after the scene.
INSTANTIATE_TEST_SUITE_P(
    Scenes, PalettePictures,
    testing::Values(Scene{"Defaults", DefaultGraphicsEngine, [](Parameters&) {}},
                    Scene{"DefaultsOnCanvas", CanvasGraphicsEngine, [](Parameters&) {}},
                    Scene{"GratingOnCanvas", CanvasGraphicsEngine,
                          [](Parameters& p) {
                              // A grating stimulus of radius 12 on the canvas engine.
                              p.StimulusType = GratingStimulus;
                              p.RadiusOfStimulus = 12;
                          }},
                    Scene{"InvertedOffCentre", DefaultGraphicsEngine, [](Parameters& p) {
                              // An inverted stimulus with DistanceToSoma set to 50.
                              p.InvertedStimulus = 1;
                              p.DistanceToSoma = 50;
                          }}),
    [](const testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

// Pinned curves and their legend on both plots, on a bitmap and in each file format.
TEST(PalettePins, PinsAreDrawnInThePalettesColours)
{
    // The curves are pinned first. The PSTH is then recomputed at DistanceToSoma 25, so the plot
    // shows a current curve and a pinned one.
    auto model = std::make_unique<Model>();
    RecordingView view;
    model->palette = &ColourBlindPalette;
    computePSTH(*model, view);
    HeadlessRadiusBar bar(*model);
    runVariableRadiusExperiment(*model, view, bar);
    PinList psthPins, experimentPins;
    psthPins.add(*model->drawnFrom.psth);
    experimentPins.add(*model->drawnFrom.experiment);
    model->parameters.DistanceToSoma = 25;
    computePSTH(*model, view);

    const QColor safePin = pinColour(0, ColourBlindPalette);
    const QColor classicPin = pinColour(0);
    // If the first pin colour were the same in both palettes, the counts below would prove
    // nothing.
    ASSERT_NE(safePin, classicPin);
    // For both plots, the bitmap needs more than 50 pixels in the colour-blind pin colour and none
    // in the classic one. The SVG is searched for the colours' #rrggbb names.
    for (auto [page, pins] : {std::pair{Page::PSTH, &psthPins}, std::pair{Page::Experiment, &experimentPins}}) {
        const QImage image = pictureImage(*model, page, pins->pins());
        int safe = 0, classic = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                safe += image.pixelColor(x, y) == safePin;
                classic += image.pixelColor(x, y) == classicPin;
            }
        EXPECT_GT(safe, 50) << static_cast<int>(page);
        EXPECT_EQ(classic, 0) << static_cast<int>(page);
        const QByteArray svg = pictureSvg(*model, page, pins->pins());
        EXPECT_TRUE(svg.contains(safePin.name().toLatin1())) << static_cast<int>(page);
        EXPECT_FALSE(svg.contains(classicPin.name().toLatin1())) << static_cast<int>(page);
    }
}

}  // namespace
}  // namespace tessaly
