/*
 * Draws the plot as vector shapes on a QPainter, holding back bars and line segments so that
 * neighbours merge. path_ holds the pending shapes, gathering_ says whether they are bars or
 * strokes, and barColour_ or strokePen_ the one style they share. A call of another kind or style
 * first draws what is pending through drawGathered, so shapes appear in the order they were
 * requested; text, polylines, boxes and fillWhite flush and then paint at once. The destructor
 * draws whatever remains, so the canvas must be destroyed while the painter is still active.
 */
#include "VectorCanvas.h"

#include "ModelState.h"
#include "PlotPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace tessaly {

namespace {

// The plot's square in bitmap units, used for the clip and the white fill.
constexpr QRectF PlotSquare(0, 0, ModelState::FieldWidth, ModelState::FieldHeight);

// A line of odd width covers the pixels it passes through, centred on them.
double pixelCentring(int width) { return width % 2 == 1 ? 0.5 : 0.0; }

}  // namespace

VectorCanvas::VectorCanvas(QPainter& painter) : painter_(painter)
{
    painter_.setClipRect(PlotSquare);
    usePlotFont(painter_);
}

VectorCanvas::~VectorCanvas() { drawGathered(); }

void VectorCanvas::drawGathered()
{
    if (gathering_ == Gathering::Bars) {
        // Winding fill keeps overlapping bars from cancelling each other as even-odd would;
        // simplified merges the touching rectangles into one outline without seams.
        path_.setFillRule(Qt::WindingFill);
        painter_.fillPath(path_.simplified(), barColour_);
    } else if (gathering_ == Gathering::Strokes) {
        painter_.strokePath(path_, strokePen_);
    }
    gathering_ = Gathering::Nothing;
    // Cleared after drawing so the next gathering starts empty.
    path_.clear();
}

void VectorCanvas::fillWhite()
{
    drawGathered();
    painter_.fillRect(PlotSquare, PlotColour::White);
}

void VectorCanvas::bar(int x, std::int64_t baseline, int y, const QColor& colour)
{
    // Another colour cannot join the pending path, which is drawn first.
    if (gathering_ != Gathering::Bars || colour != barColour_) {
        drawGathered();
        gathering_ = Gathering::Bars;
        barColour_ = colour;
    }
    // The rows the bitmap fills; one row beyond the plot at most, which the clip hides.
    const auto limit = [](std::int64_t row) {
        // Clamping to -1 .. FieldHeight keeps huge int64 rows small before they become doubles.
        return static_cast<double>(std::clamp<std::int64_t>(row, -1, ModelState::FieldHeight));
    };
    const double top = limit(std::min<std::int64_t>(baseline, y));
    const double bottom = limit(std::max<std::int64_t>(baseline, y));
    // Both end rows are filled: baseline 400 and y 100 give a rectangle from row 100, 301 rows
    // high.
    path_.addRect(QRectF(x, top, 1, bottom - top + 1));
}

void VectorCanvas::step(int x, int fromY, int toY, const QColor& colour)
{
    // A segment across column x from its left to its right edge, at the centres of the two rows.
    gatherSegment(QPointF(x - 0.5, fromY + 0.5), QPointF(x + 0.5, toY + 0.5),
                  QPen(colour, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
}

void VectorCanvas::setPen(const QColor& colour, int width)
{
    pen_ = QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

void VectorCanvas::line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    // A width of 1 shifts by 0.5, so the line runs through pixel centres and covers whole pixels;
    // even widths already straddle pixel edges.
    const double centring = pixelCentring(pen_.width());
    gatherSegment(QPointF(limitedCoordinate(x1) + centring, limitedCoordinate(y1) + centring),
                  QPointF(limitedCoordinate(x2) + centring, limitedCoordinate(y2) + centring), pen_);
}

void VectorCanvas::gatherSegment(const QPointF& from, const QPointF& to, const QPen& pen)
{
    if (gathering_ != Gathering::Strokes || pen != strokePen_) {
        drawGathered();
        gathering_ = Gathering::Strokes;
        strokePen_ = pen;
    }
    // A segment starting where the last ended continues the same subpath, so the pen draws joins
    // rather than separate flat caps; an empty path always starts with moveTo.
    if (path_.elementCount() == 0 || path_.currentPosition() != from)
        path_.moveTo(from);
    path_.lineTo(to);
}

void VectorCanvas::text(std::int64_t x, std::int64_t y, const QString& text, bool whiteBox)
{
    // Flushed so that text lies above the shapes requested before it.
    drawGathered();
    drawPlotText(painter_, QPoint(limitedCoordinate(x), limitedCoordinate(y)), text, whiteBox);
}

QFontMetrics VectorCanvas::fontMetrics() const { return painter_.fontMetrics(); }

void VectorCanvas::polyline(const QPolygonF& points, const QColor& colour, double width)
{
    drawGathered();
    QPainterPath path;
    path.addPolygon(points);
    // Polylines are stroked at once with round caps and never gathered.
    painter_.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void VectorCanvas::box(const QRect& rectangle, const QColor& fill, const QColor& border)
{
    drawGathered();
    painter_.fillRect(rectangle, fill);
    QPainterPath outline;
    // Inset by half a unit so the 1-unit border lies on the rectangle's outermost pixels and not
    // half outside them.
    outline.addRect(QRectF(rectangle).adjusted(0.5, 0.5, -0.5, -0.5));
    painter_.strokePath(outline, QPen(border, 1));
}

// top 20 with height 5 becomes a bar over rows 20 to 24.
void VectorCanvas::rasterTick(int x, int top, int height, const QColor& colour)
{
    // The rows a bar from top to its last row fills, gathered with the ticks beside it.
    bar(x, top, top + height - 1, colour);
}

}  // namespace tessaly
