#pragma once

#include "PlotCanvas.h"

#include <QColor>

namespace tessaly {

// Passes on only the dark parts of a plot (the curve, the axes, dark lines and the text, the
// text without its white box) to another surface. Drawing a plot a second time through it
// brings those parts back in front of what was laid over the plot, as a bitmap keeps them in
// front of a raster's ticks.
class DarkPartsCanvas : public PlotCanvas {
public:
    explicit DarkPartsCanvas(PlotCanvas& target) : target_(target) {}

    void fillWhite() override {}
    void bar(int x, std::int64_t baseline, int y, const QColor& colour) override;
    void step(int x, int fromY, int toY, const QColor& colour) override;
    void setPen(const QColor& colour, int width) override;
    void line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void text(std::int64_t x, std::int64_t y, const QString& text, bool whiteBox) override;
    QFontMetrics fontMetrics() const override;
    void polyline(const QPolygonF& points, const QColor& colour, double width) override;
    void box(const QRect& rectangle, const QColor& fill, const QColor& border) override;
    void rasterTick(int, int, int, const QColor&) override {}

private:
    PlotCanvas& target_;
    bool darkPen_ = false;
};

}  // namespace tessaly
