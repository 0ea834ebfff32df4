// The raster over the PSTH plot: a row of ticks per trial at the spike times, on a copy of the
// plot.

#include "CoreFixture.h"
#include "Psth.h"
#include "SpikeRaster.h"
#include "SpikeTrains.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace tessaly {
namespace {

struct RasterCase {
    int trials;
    double pitch;    // pixel rows from one trial's ticks to the next
    int tickHeight;
};

void PrintTo(const RasterCase& c, std::ostream* out) { *out << c.trials << " trials"; }

class RasterRows : public CoreTest, public ::testing::WithParamInterface<RasterCase> {};

TEST_P(RasterRows, TicksStandAtTheSpikeTimes)
{
    const RasterCase& c = GetParam();
    computePSTH(*model, view);
    const QImage plot = model->PSTHBitmap.copy();
    const double binMs = parameters().TimeScale * DefaultMsPerUnit;
    const std::vector<SpikeTrain> trains = drawSpikeTrains(*model, c.trials, 5, DefaultMsPerUnit);

    const QImage picture = psthPlotWithRaster(model->PSTHBitmap, trains, binMs);
    EXPECT_TRUE(model->PSTHBitmap == plot) << "the model's plot is left as it is";
    ASSERT_EQ(picture.size(), plot.size());

    // Trial k's ticks fill rows 40 + floor((k - 1) * pitch) onwards, at x = PlotOrigin + the
    // bin the spike falls in.
    std::set<std::pair<int, int>> ticks;
    for (int k = 1; k <= c.trials; ++k) {
        const int top = 40 + static_cast<int>(std::floor((k - 1) * c.pitch));
        for (double t : trains[static_cast<size_t>(k - 1)]) {
            const int x = 35 + static_cast<int>(std::floor(t / binMs));
            for (int y = top; y < top + c.tickHeight; ++y)
                ticks.insert({x, y});
        }
    }
    ASSERT_FALSE(ticks.empty());

    const QRgb blue = qRgb(0, 0, 255);
    int blueTicks = 0;
    for (int y = 40; y < plot.height(); ++y)
        for (int x = 0; x < plot.width(); ++x) {
            const QRgb under = plot.pixel(x, y);
            const QRgb shown = picture.pixel(x, y);
            if (ticks.count({x, y}) != 0 && qGray(under) >= 128) {
                ASSERT_EQ(shown, blue) << "tick missing at " << x << ", " << y;
                ++blueTicks;
            } else {
                // The curve, the axes and the text stay in front; everything else is the plot.
                ASSERT_EQ(shown, under) << "changed at " << x << ", " << y;
            }
        }
    EXPECT_GT(blueTicks, static_cast<int>(ticks.size()) / 2);
}

INSTANTIATE_TEST_SUITE_P(SpikeRaster, RasterRows,
                         ::testing::Values(RasterCase{1, 6.0, 4}, RasterCase{20, 6.0, 4},
                                           RasterCase{25, 6.0, 4}, RasterCase{30, 5.0, 3},
                                           RasterCase{100, 1.5, 1}),
                         [](const auto& info) { return std::to_string(info.param.trials); });

TEST_F(CoreTest, RasterLabelNamesTheTrialsAtTheTopRight)
{
    EXPECT_EQ(rasterLabel(1), QStringLiteral("1 trial"));
    EXPECT_EQ(rasterLabel(20), QStringLiteral("20 trials"));
    EXPECT_EQ(rasterLabel(100), QStringLiteral("100 trials"));

    computePSTH(*model, view);
    const QImage plot = model->PSTHBitmap.copy();
    const QImage picture =
        psthPlotWithRaster(plot, drawSpikeTrains(*model, 20, 1, DefaultMsPerUnit),
                           parameters().TimeScale * DefaultMsPerUnit);
    // Dark text on a white box right of the last computed bin (x = 35 + 390), above the rows;
    // the rest of the strip is the plot.
    int dark = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < plot.width(); ++x) {
            if (x > 430 && x < 496) {
                dark += qGray(picture.pixel(x, y)) < 128;
                continue;
            }
            ASSERT_EQ(picture.pixel(x, y), plot.pixel(x, y)) << x << ", " << y;
        }
    EXPECT_GT(dark, 40);
}

}  // namespace
}  // namespace tessaly
