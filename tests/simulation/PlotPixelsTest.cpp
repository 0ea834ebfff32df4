// The PSTH and experiment bitmaps, pixel for pixel, over a table of scenes. The checksums
// were taken from the plots as the window has always drawn them; any change to the drawing
// code must leave them as they are. The labels' pixels depend on the installed fonts
// (fonts-dejavu-core, scripts/install-deps.sh).

#include "CoreFixture.h"
#include "Experiment.h"
#include "Psth.h"

#include <QCryptographicHash>

#include <functional>

namespace tessaly {
namespace {

// MD5 of the raw pixel bytes, scanline padding included. A change in size, format or any single
// pixel changes it.
std::string checksum(const QImage& bitmap)
{
    return QCryptographicHash::hash(
               QByteArrayView(bitmap.constBits(), bitmap.sizeInBytes()), QCryptographicHash::Md5)
        .toHex()
        .toStdString();
}

// Each scene changes the default parameters and fixes the expected checksum of each bitmap it
// draws.
struct PlotScene {
    const char* name;
    std::function<void(Parameters&)> setUp;
    const char* psthChecksum;
    const char* experimentChecksum;  // nullptr: the experiment is not run
};

void PrintTo(const PlotScene& scene, std::ostream* out) { *out << scene.name; }

class PlotPixels : public CoreTest, public testing::WithParamInterface<PlotScene> {};

TEST_P(PlotPixels, BitmapsStayAsTheyWere)
{
    const PlotScene& scene = GetParam();
    // The scene's changes go to the fixture's parameters before anything is computed, so both
    // plots reflect them.
    scene.setUp(parameters());
    computePSTH(*model, view);
    EXPECT_EQ(checksum(model->PSTHBitmap), scene.psthChecksum) << "PSTH";
    // Only scenes with an experiment checksum run the experiment, after the PSTH and on the same
    // model.
    if (scene.experimentChecksum) {
        HeadlessRadiusBar bar(*model);
        runVariableRadiusExperiment(*model, view, bar);
        EXPECT_EQ(checksum(model->ExperimentBitmap), scene.experimentChecksum)
            << "experiment";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, PlotPixels,
    testing::Values(
        PlotScene{"Defaults", [](Parameters&) {},
                  "b8f895e8b38a5c1a32ab4c552b9926ff", "6b57d3ca48f0209e6ced030db033b7fc"},
        PlotScene{"Inverted", [](Parameters& p) { p.InvertedStimulus = 1; },
                  "f9f9c938929ac111838f55f119078e36", "873b1bd3caf7bf3aa3167dbdd6ee94e8"},
        PlotScene{"Grating", [](Parameters& p) {
                      // A grating rotated by 30 degrees with radius 12, a scene where the rotation
                      // counts.
                      p.StimulusType = GratingStimulus;
                      p.StimulusRotationAngle = 30;
                      p.RadiusOfStimulus = 12;
                  },
                  "d878eb69bc8c63aaaffea9ccd8398f06", "1fdc616e520c8b56da63a1fcc044d01b"},
        PlotScene{"OffCentre", [](Parameters& p) {
                      // A small spot shifted 80 along x, checked on the PSTH alone.
                      p.RadiusOfStimulus = 10;
                      p.StimulusXOffset = 80;
                      p.StimulusYOffset = 0;
                  },
                  "ff811ed90e678738ff7152101d81c441", nullptr},
        PlotScene{"Flat", [](Parameters& p) {
                      // Offset 240 with radius 2 lies outside the field, which gives the flat
                      // histogram and the error message.
                      p.RadiusOfStimulus = 2;
                      p.StimulusXOffset = 240;
                  },
                  "f6dc706f924492d73c99eaf1ae2018fb", nullptr},
        PlotScene{"FineTimeScale", [](Parameters& p) { p.TimeScale = 0.01; },
                  "fd92b87cdd9dc7c32a1ff95d1628a90c", nullptr},
        PlotScene{"CoarseTimeScaleSmallField", [](Parameters& p) {
                      // The coarsest time scale with a small field parameter, the soma at distance
                      // 0 and no spontaneous activity.
                      p.TimeScale = 1;
                      p.Parameter2 = 5;
                      p.DistanceToSoma = 0;
                      p.SpontaneousActivity = 0;
                  },
                  "adea47a4489db9066fa538f62fa2da03", "9eac6b8ef5316b78ab9376cb0971f288"}),
    [](const testing::TestParamInfo<PlotScene>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessaly
