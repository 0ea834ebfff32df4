/*
 * Overlays a spike raster on a copy of a PSTH plot. rasterLayout fixes each trial's row and tick
 * height, and rasterColumn maps spike times onto the plot's bin columns. The draw functions then
 * put the ticks and a trial-count label on a canvas wrapped around that copy.
 */
#include "SpikeRaster.h"

#include "BitmapCanvas.h"
#include "ModelState.h"
#include "NumberText.h"
#include "PlotCanvas.h"

#include <QFontMetrics>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace tessaly {

int RasterLayout::rowTop(int trial) const
{
    // Rows start at Top and step by pitch, floored: with pitch 3.75, trial 3 starts at 40 + 7 =
    // 47.
    return Top + static_cast<int>(std::floor((trial - 1) * pitch));
}

RasterLayout rasterLayout(int trials)
{
    RasterLayout layout;
    layout.trials = trials;
    // Up to 25 trials keep the 6-pixel pitch; 30 trials share 150 pixels, giving pitch 5 and tick
    // height 3.
    if (trials * RasterLayout::RowPitch > RasterLayout::MaximumBand) {
        layout.pitch = static_cast<double>(RasterLayout::MaximumBand) / trials;
        // A third of each row stays free, so that neighbouring rows do not run together.
        layout.tickHeight = std::max(1, static_cast<int>(std::floor(layout.pitch * 2.0 / 3.0)));
    }
    return layout;
}

int rasterColumn(double timeMs, double binMs)
{
    // A spike at 25 ms with 10 ms bins lands in column floor(PlotOrigin + 2.5).
    return floorToInt(ModelState::PlotOrigin + timeMs / binMs);
}

QString rasterLabel(int trials)
{
    return trials == 1 ? QStringLiteral("1 trial") : QStringLiteral("%1 trials").arg(trials);
}

void drawRasterTicks(PlotCanvas& canvas, std::span<const SpikeTrain> trains, double binMs)
{
    const int trials = static_cast<int>(trains.size());
    const RasterLayout layout = rasterLayout(trials);
    for (int trial = 1; trial <= trials; ++trial) {
        const int top = layout.rowTop(trial);
        for (double t : trains[static_cast<size_t>(trial - 1)])
            canvas.rasterTick(rasterColumn(t, binMs), top, layout.tickHeight, RasterTickColour);
    }
}

void drawRasterLabel(PlotCanvas& canvas, int trials)
{
    const QString label = rasterLabel(trials);
    const int right = ModelState::FieldWidth - 5;
    canvas.text(right - canvas.fontMetrics().horizontalAdvance(label), RasterLayout::LabelTop,
                label, true);
}

QImage psthPlotWithRaster(const QImage& psthPlot, std::span<const SpikeTrain> trains,
                          double binMs)
{
    QImage picture = psthPlot.copy();
    {
        // The inner scope ends the canvas's life before the picture is returned.
        BitmapCanvas canvas(picture);
        drawRasterTicks(canvas, trains, binMs);
        drawRasterLabel(canvas, static_cast<int>(trains.size()));
    }
    return picture;
}

}  // namespace tessaly
