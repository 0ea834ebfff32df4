#pragma once

#include "SpikeTrains.h"

#include <QColor>
#include <QString>

#include <span>
#include <vector>

class QImage;

namespace tessaly {

class PlotCanvas;

// Where the raster's rows stand on the PSTH plot: trial 1 on top, a tick per spike. The band
// starts just below the curve's largest value (always at y = 35) and the label of that value
// beside it, and grows with the number of trials up to a height that leaves the lower part of
// the curve clear.
struct RasterLayout {
    static constexpr int Top = 40;
    static constexpr int RowPitch = 6;       // for up to MaximumBand / RowPitch trials
    static constexpr int MaximumBand = 150;  // more trials share this height
    static constexpr int LabelTop = 20;      // the label's line, level with the largest value's

    int trials = 0;
    double pitch = RowPitch;  // rows' distance
    int tickHeight = RowPitch - 2;

    // The top pixel row of trial k's ticks (counted from 1).
    int rowTop(int trial) const;
};
RasterLayout rasterLayout(int trials);

// The column of a spike at this time: the PSTH's own time axis, bin j (binMs long, TimeScale
// times the milliseconds per time unit) at PlotOrigin + j.
int rasterColumn(double timeMs, double binMs);

// "20 trials"; "1 trial".
QString rasterLabel(int trials);

inline const QColor RasterTickColour{0, 0, 255};

// The trains' ticks over the upper part of a PSTH plot already drawn on the canvas, trial 1 on
// top, each at its spike's column on the plot's time axis.
void drawRasterTicks(PlotCanvas& canvas, std::span<const SpikeTrain> trains, double binMs);
// The raster's label ("20 trials") at the top right, on a white box.
void drawRasterLabel(PlotCanvas& canvas, int trials);

// The PSTH plot with the trains' raster drawn over its upper part and the label at the top
// right. The ticks pass under the dark pixels (the curve, the axes, the text), which stay
// whole. The plot given is not changed: the raster goes on a copy.
QImage psthPlotWithRaster(const QImage& psthPlot, std::span<const SpikeTrain> trains,
                          double binMs);

}  // namespace tessaly
