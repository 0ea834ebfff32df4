#pragma once

#include <cstdint>

class QColor;
class QFontMetrics;
class QPolygonF;
class QRect;
class QString;

namespace tessaly {

// What the PSTH and experiment plots draw on, in the units of the 500 x 500 plot bitmaps
// (x to the right, y downwards, pixel (x, y) covering the unit square from (x, y)). The
// bitmap surface writes the pixels the screen shows; the vector surface draws the same plot
// as paths and text into an SVG or PDF file. What lies outside the plot is clipped.
class PlotCanvas {
public:
    virtual ~PlotCanvas() = default;

    // The whole plot white.
    virtual void fillWhite() = 0;
    // A one pixel wide vertical bar from the zero line to y, both ends included.
    virtual void bar(int x, std::int64_t baseline, int y, const QColor& colour) = 0;
    // One step of a curve that joins the columns' tops, from (x - 1, fromY) to (x, toY).
    virtual void step(int x, int fromY, int toY, const QColor& colour) = 0;

    // The pen of the lines that follow: colour and width in pixels, flat ends.
    virtual void setPen(const QColor& colour, int width) = 0;
    virtual void line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) = 0;
    // Black text with its top left corner at (x, y), on a white box or on the plot as it is.
    virtual void text(std::int64_t x, std::int64_t y, const QString& text, bool whiteBox) = 0;
    // The metrics of that text's font.
    virtual QFontMetrics fontMetrics() const = 0;

    // A smooth curve through points in plot coordinates (pixel centres at +0.5), round joins.
    virtual void polyline(const QPolygonF& points, const QColor& colour, double width) = 0;
    // A rectangle filled in one colour with a one pixel border in another.
    virtual void box(const QRect& rectangle, const QColor& fill, const QColor& border) = 0;

    // One tick of a spike raster laid over the finished plot: a column of pixels from top,
    // height rows tall. On a bitmap it takes the light pixels only, so that the curve, the axes
    // and the text stay whole in front of it; a vector surface draws it as a filled rectangle
    // (whoever wants the dark parts in front draws them again afterwards).
    virtual void rasterTick(int x, int top, int height, const QColor& colour) = 0;
};

}  // namespace tessaly
