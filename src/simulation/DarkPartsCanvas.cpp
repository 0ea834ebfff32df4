/*
 * Forwards to a target canvas only the parts drawn in a colour isDarkColour judges dark. Fills and
 * raster ticks are dropped. Text always passes, without its white box. A box keeps only a dark
 * border, with a transparent fill.
 */
#include "DarkPartsCanvas.h"

#include "PlotPainter.h"

#include <QFontMetrics>

namespace tessaly {

namespace {

bool isDark(const QColor& colour) { return isDarkColour(colour.rgb()); }

}  // namespace

void DarkPartsCanvas::bar(int x, std::int64_t baseline, int y, const QColor& colour)
{
    if (isDark(colour))
        target_.bar(x, baseline, y, colour);
}

void DarkPartsCanvas::step(int x, int fromY, int toY, const QColor& colour)
{
    if (isDark(colour))
        target_.step(x, fromY, toY, colour);
}

void DarkPartsCanvas::setPen(const QColor& colour, int width)
{
    // The pen always goes on, so the target's pen stays in step; darkPen_ alone decides whether
    // line calls pass.
    darkPen_ = isDark(colour);
    target_.setPen(colour, width);
}

void DarkPartsCanvas::line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    if (darkPen_)
        target_.line(x1, y1, x2, y2);
}

void DarkPartsCanvas::text(std::int64_t x, std::int64_t y, const QString& text, bool)
{
    // Text is black; its white box, light, stays behind the ticks.
    target_.text(x, y, text, false);
}

QFontMetrics DarkPartsCanvas::fontMetrics() const { return target_.fontMetrics(); }

void DarkPartsCanvas::polyline(const QPolygonF& points, const QColor& colour, double width)
{
    if (isDark(colour))
        target_.polyline(points, colour, width);
}

// The fill is ignored; only a dark border is drawn again.
void DarkPartsCanvas::box(const QRect& rectangle, const QColor&, const QColor& border)
{
    if (isDark(border))
        target_.box(rectangle, Qt::transparent, border);
}

}  // namespace tessaly
