/*
 * A fixed-size widget that paints its own QImage. Each show method first copies a plot bitmap into
 * it, then draws the stimulus disc or the range lines, then calls update(). The pen width the
 * range markers set stays for later previews.
 */
#include "OutputImage.h"

#include "Model.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tessaly {

namespace {

// Far enough outside the picture to be clipped, small enough for QPainter's coordinates.
double limitedCoordinate(double value)
{
    // NaN would pass through std::clamp unchanged, so it becomes 0 first; floor then clamp keeps
    // huge offsets or radii painter-safe, e.g. 3.7e9 becomes 1.0e6.
    if (std::isnan(value))
        return 0.0;
    return std::clamp(std::floor(value), -1.0e6, 1.0e6);
}

}  // namespace

OutputImage::OutputImage(QWidget* parent)
    : QWidget(parent), picture_(Model::FieldWidth, Model::FieldHeight, QImage::Format_BGR888)
{
    // Filled black so the widget has defined pixels before the first bitmap; WA_OpaquePaintEvent
    // tells Qt not to erase the background before painting.
    picture_.fill(Qt::black);
    setFixedSize(Model::FieldWidth, Model::FieldHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void OutputImage::showCopyOf(const QImage& bitmap)
{
    // The in-place copy runs only when the layouts match exactly, so the source's sizeInBytes fits
    // the destination.
    if (picture_.size() == bitmap.size() && picture_.format() == bitmap.format()
        && picture_.bytesPerLine() == bitmap.bytesPerLine()) {
        std::memcpy(picture_.bits(), bitmap.constBits(), static_cast<size_t>(bitmap.sizeInBytes()));
    } else {
        picture_ = bitmap.copy();
    }
    update();
}

void OutputImage::showStimulusPreview(const QImage& fieldBitmap, double xOffset, double yOffset,
                                      double radius)
{
    showCopyOf(fieldBitmap);
    const double cx = Model::FieldWidth / 2 + xOffset;
    const double cy = Model::FieldHeight / 2 - yOffset;  // the model's Y axis points up
    const double left = limitedCoordinate(cx - radius);
    const double top = limitedCoordinate(cy - radius);
    const double right = limitedCoordinate(cx + radius);
    const double bottom = limitedCoordinate(cy + radius);
    QPainter painter(&picture_);
    painter.setPen(QPen(Qt::black, penWidth_));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(left, top, right - left, bottom - top));
    painter.end();
    update();
}

void OutputImage::showRangeMarkers(const QImage& psthBitmap, int begin, int end)
{
    showCopyOf(psthBitmap);
    penWidth_ = 2;
    QPainter painter(&picture_);
    painter.setPen(QPen(Qt::black, penWidth_));
    for (const int bound : {begin, end}) {
        const double x = limitedCoordinate(static_cast<double>(Model::PlotOrigin) + bound);
        painter.drawLine(QLineF(x, 0.0, x, Model::FieldHeight));
    }
    painter.end();
    update();
}

void OutputImage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), picture_, event->rect());
}

}  // namespace tessaly
