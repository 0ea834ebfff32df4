/*
 * Draws plot parts onto a referenced 24-bit QImage, mixing direct pixel writes with a QPainter
 * that is created on first use. painter() starts it with the plot font, no antialiasing and the
 * stored pen. fillWhite, bar and rasterTick end it before touching pixels, and the next painter
 * call starts a fresh one. pen_ carries the current pen across these restarts, so the order of
 * calls never loses a setPen.
 */
#include "BitmapCanvas.h"

#include "PlotPainter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cstring>

namespace tessaly {

BitmapCanvas::BitmapCanvas(QImage& bitmap) : bitmap_(bitmap) {}

BitmapCanvas::~BitmapCanvas() = default;

QPainter& BitmapCanvas::painter() const
{
    if (!painter_) {
        // painter_ is mutable so that the const fontMetrics can create the painter too.
        painter_ = std::make_unique<QPainter>(&bitmap_);
        usePlotFont(*painter_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setPen(pen_);
    }
    return *painter_;
}

void BitmapCanvas::endPainter() { painter_.reset(); }

void BitmapCanvas::fillWhite()
{
    endPainter();
    // All bytes 0xff is white in every 24-bit layout; cheaper than a general fill.
    std::memset(bitmap_.bits(), 0xff, static_cast<size_t>(bitmap_.sizeInBytes()));
}

void BitmapCanvas::bar(int x, std::int64_t baseline, int y, const QColor& colour)
{
    endPainter();
    if (x < 0 || x >= bitmap_.width())
        return;
    // Clamped to the image rows whichever of baseline and y is higher: baseline 120 and y 40 in a
    // 100-row image fill rows 40 .. 99; a bar wholly below the image leaves top above bottom and
    // draws nothing.
    const std::int64_t top = std::max<std::int64_t>(0, std::min<std::int64_t>(baseline, y));
    const std::int64_t bottom = std::min<std::int64_t>(bitmap_.height() - 1, std::max<std::int64_t>(baseline, y));
    const qsizetype stride = bitmap_.bytesPerLine();
    const auto blue = static_cast<uchar>(colour.blue());
    const auto green = static_cast<uchar>(colour.green());
    const auto red = static_cast<uchar>(colour.red());
    // Bytes per pixel come from the depth; blue, green and red go to offsets 0, 1 and 2.
    uchar* pixel = bitmap_.bits() + x * (bitmap_.depth() / 8);
    for (std::int64_t row = top; row <= bottom; ++row) {
        uchar* at = pixel + row * stride;
        at[0] = blue;
        at[1] = green;
        at[2] = red;
    }
}

void BitmapCanvas::step(int x, int fromY, int toY, const QColor& colour)
{
    // The left column takes the first half of the rise, the right column the rest.
    const int middle = fromY + (toY - fromY) / 2;
    bar(x - 1, fromY, middle, colour);
    const int rest = middle == toY ? toY : middle + (toY > fromY ? 1 : -1);
    bar(x, rest, toY, colour);
}

void BitmapCanvas::setPen(const QColor& colour, int width)
{
    pen_ = QPen(colour);
    pen_.setWidth(width);
    pen_.setCapStyle(Qt::FlatCap);
    if (painter_)
        painter_->setPen(pen_);
}

void BitmapCanvas::line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    painter().drawLine(limitedCoordinate(x1), limitedCoordinate(y1), limitedCoordinate(x2),
                       limitedCoordinate(y2));
}

void BitmapCanvas::text(std::int64_t x, std::int64_t y, const QString& text, bool whiteBox)
{
    drawPlotText(painter(), QPoint(limitedCoordinate(x), limitedCoordinate(y)), text, whiteBox);
}

QFontMetrics BitmapCanvas::fontMetrics() const { return painter().fontMetrics(); }

void BitmapCanvas::polyline(const QPolygonF& points, const QColor& colour, double width)
{
    QPainter& p = painter();
    // The own pen is replaced by pen_ afterwards, so later line calls keep what setPen chose.
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(points);
    p.setPen(pen_);
}

void BitmapCanvas::box(const QRect& rectangle, const QColor& fill, const QColor& border)
{
    QPainter& p = painter();
    p.fillRect(rectangle, fill);
    p.setPen(border);
    // Shrunk by one pixel because a 1-pixel drawRect covers one column and row beyond the
    // rectangle.
    p.drawRect(rectangle.adjusted(0, 0, -1, -1));
    p.setPen(pen_);
}

void BitmapCanvas::rasterTick(int x, int top, int height, const QColor& colour)
{
    endPainter();
    if (x < 0 || x >= bitmap_.width())
        return;
    const QRgb tick = colour.rgb();
    // Dark pixels are left as they are, so ticks fall behind the curve, axes and text.
    for (int y = std::max(0, top); y < top + height && y < bitmap_.height(); ++y)
        if (!isDarkColour(bitmap_.pixel(x, y)))
            bitmap_.setPixel(x, y, tick);
}

}  // namespace tessaly
