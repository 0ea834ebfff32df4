#include "OutputImage.h"

#include "Model.h"
#include "PreviewBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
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
    if (std::isnan(value))
        return 0.0;
    return std::clamp(std::floor(value), -1.0e6, 1.0e6);
}

// The pixel under the pointer; positions outside the picture stay outside.
QPoint pixelAt(const QMouseEvent* event)
{
    const QPointF position = event->position();
    return {static_cast<int>(limitedCoordinate(position.x())),
            static_cast<int>(limitedCoordinate(position.y()))};
}

}  // namespace

OutputImage::OutputImage(QWidget* parent)
    : QWidget(parent), picture_(Model::FieldWidth, Model::FieldHeight, QImage::Format_BGR888)
{
    picture_.fill(Qt::black);
    setFixedSize(Model::FieldWidth, Model::FieldHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Hovering alone arms the stimulus pointer modes and sets the cursor.
    setMouseTracking(true);
    // The keys move the stimulus as the pointer does. Only Tab gives the focus: a click on the
    // picture leaves it where it is, so an edit being typed in is not left by it.
    setFocusPolicy(Qt::TabFocus);
}

void OutputImage::showCopyOf(const QImage& bitmap)
{
    if (picture_.size() == bitmap.size() && picture_.format() == bitmap.format()
        && picture_.bytesPerLine() == bitmap.bytesPerLine()) {
        std::memcpy(picture_.bits(), bitmap.constBits(), static_cast<size_t>(bitmap.sizeInBytes()));
    } else {
        picture_ = bitmap.copy();
    }
    sharp_ = QImage();
    update();
}

void OutputImage::showSharpPlot(const QImage& sharp)
{
    sharp_ = sharp;
    update();
}

void OutputImage::showStimulusPreview(const QImage& fieldBitmap, double xOffset, double yOffset,
                                      double radius)
{
    const double cx = Model::FieldWidth / 2 + xOffset;
    const double cy = Model::FieldHeight / 2 - yOffset;  // the model's Y axis points up
    showPreviewDisc(fieldBitmap, PreviewBox{cx - radius, cy - radius, cx + radius, cy + radius});
}

void OutputImage::showPreviewDisc(const QImage& fieldBitmap, const PreviewBox& box)
{
    showCopyOf(fieldBitmap);
    const double x1 = limitedCoordinate(box.x1);
    const double x2 = limitedCoordinate(box.x2);
    const double y1 = limitedCoordinate(box.y1);
    const double y2 = limitedCoordinate(box.y2);
    const double left = std::min(x1, x2);
    const double top = std::min(y1, y2);
    const double right = std::max(x1, x2);
    const double bottom = std::max(y1, y2);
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

void OutputImage::markTimes(std::initializer_list<double> xs)
{
    QPainter painter(&picture_);
    painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    for (const double x : xs)
        painter.drawLine(QLineF(limitedCoordinate(x), 0.0, limitedCoordinate(x), Model::FieldHeight));
    painter.end();
    sharp_ = QImage();  // the marks are drawn at the picture's own resolution
    update();
}

void OutputImage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // On a screen with more device pixels than picture pixels each picture pixel becomes a
    // square of them, unsmoothed: the field's pixels stay exact.
    if (sharp_.isNull())
        painter.drawImage(event->rect().topLeft(), picture_, event->rect());
    else
        painter.drawImage(QRectF(rect()), sharp_);
    if (hasFocus()) {
        // Two pixels inside the edge in the highlight colour, over a black line, so that the
        // frame shows on the white PSTH plot and on a dark field alike.
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void OutputImage::mousePressEvent(QMouseEvent* event)
{
    // Accepted, so that the moves and the release of this press come here.
    event->accept();
}

void OutputImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pixel = pixelAt(event);
    Q_EMIT pointerMoved(pixel.x(), pixel.y(), event->buttons().testFlag(Qt::LeftButton));
}

void OutputImage::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pixel = pixelAt(event);
    Q_EMIT pointerReleased(pixel.x(), pixel.y());
}

void OutputImage::keyPressEvent(QKeyEvent* event)
{
    const std::optional<StimulusKeyStep> step = stimulusKeyStep(event->key(), event->modifiers());
    if (!step) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    Q_EMIT stimulusKeyPressed(event->key(), *step, event->isAutoRepeat());
}

}  // namespace tessaly
