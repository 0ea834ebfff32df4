#include "SpikeRaster.h"

#include "ModelState.h"
#include "NumberText.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

// The curve, the axes and the labels' text; the bars' grey is lighter.
bool isDark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

}  // namespace

int RasterLayout::rowTop(int trial) const
{
    return Top + static_cast<int>(std::floor((trial - 1) * pitch));
}

RasterLayout rasterLayout(int trials)
{
    RasterLayout layout;
    layout.trials = trials;
    if (trials * RasterLayout::RowPitch > RasterLayout::MaximumBand) {
        layout.pitch = static_cast<double>(RasterLayout::MaximumBand) / trials;
        // A third of each row stays free, so that neighbouring rows do not run together.
        layout.tickHeight = std::max(1, static_cast<int>(std::floor(layout.pitch * 2.0 / 3.0)));
    }
    return layout;
}

int rasterColumn(double timeMs, double timeScale)
{
    return floorToInt(ModelState::PlotOrigin + timeMs / timeScale);
}

QString rasterLabel(int trials)
{
    return trials == 1 ? QStringLiteral("1 trial") : QStringLiteral("%1 trials").arg(trials);
}

QImage psthPlotWithRaster(const QImage& psthPlot, const std::vector<SpikeTrain>& trains,
                          double timeScale)
{
    QImage picture = psthPlot.copy();
    const int trials = static_cast<int>(trains.size());
    const RasterLayout layout = rasterLayout(trials);
    const QRgb tick = RasterTickColour.rgb();
    for (int trial = 1; trial <= trials; ++trial) {
        const int top = layout.rowTop(trial);
        for (double t : trains[static_cast<size_t>(trial - 1)]) {
            const int x = rasterColumn(t, timeScale);
            if (x < 0 || x >= picture.width())
                continue;
            for (int y = top; y < top + layout.tickHeight && y < picture.height(); ++y)
                if (!isDark(picture.pixel(x, y)))
                    picture.setPixel(x, y, tick);
        }
    }

    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    const QString label = rasterLabel(trials);
    const QRect area(0, RasterLayout::LabelTop, picture.width() - 5, RasterLayout::Top - RasterLayout::LabelTop);
    const QRect box = painter.boundingRect(area, Qt::AlignRight | Qt::AlignTop, label);
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignRight | Qt::AlignTop, label);
    return picture;
}

}  // namespace tessaly
