#pragma once

#include "PlotCanvas.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>

class QPainter;

namespace tessaly {

// The plot as vector drawing on a painter of any device (an SVG or PDF file), in the bitmap's
// units. Runs of bars of one colour become one filled outline, consecutive steps and lines
// one path each, so that the file holds few, joined shapes and no seams between bars; text
// stays text.
class VectorCanvas : public PlotCanvas {
public:
    // The painter is active on a device of at least 500 x 500 units; everything is clipped
    // to the plot's square.
    explicit VectorCanvas(QPainter& painter);
    // Draws what is still gathered.
    ~VectorCanvas() override;
    VectorCanvas(const VectorCanvas&) = delete;
    VectorCanvas& operator=(const VectorCanvas&) = delete;

    void fillWhite() override;
    void bar(int x, std::int64_t baseline, int y, const QColor& colour) override;
    void step(int x, int fromY, int toY, const QColor& colour) override;
    void setPen(const QColor& colour, int width) override;
    void line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void text(std::int64_t x, std::int64_t y, const QString& text, bool whiteBox) override;
    QFontMetrics fontMetrics() const override;
    void polyline(const QPolygonF& points, const QColor& colour, double width) override;
    void box(const QRect& rectangle, const QColor& fill, const QColor& border) override;
    void rasterTick(int x, int top, int height, const QColor& colour) override;

private:
    enum class Gathering { Nothing, Bars, Strokes };
    // Continues the gathered path with a segment, or draws it and starts anew.
    void gatherSegment(const QPointF& from, const QPointF& to, const QPen& pen);
    void drawGathered();

    QPainter& painter_;
    QPen pen_;
    Gathering gathering_ = Gathering::Nothing;
    QPainterPath path_;
    QColor barColour_;
    QPen strokePen_;
};

}  // namespace tessaly
