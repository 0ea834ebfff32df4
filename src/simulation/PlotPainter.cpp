#include "PlotPainter.h"

#include "ModelState.h"
#include "NumberText.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tessaly {

namespace {

constexpr std::int64_t DrawingLimit = 100000;

int limited(std::int64_t coordinate)
{
    return static_cast<int>(std::clamp(coordinate, -DrawingLimit, DrawingLimit));
}

}  // namespace

int ValueScale::yOf(double value) const
{
    return limited(baseline - floorToInt(value * scale));
}

ValueScale valueScaleFor(const std::vector<double>& values)
{
    ValueScale result;
    result.largest = values.empty() ? 0.0 : values.front();
    result.smallest = result.largest;
    for (double v : values) {
        if (v > result.largest)
            result.largest = v;
        if (v < result.smallest)
            result.smallest = v;
    }
    if (result.smallest > 0.0)
        result.smallest = 0.0;
    if (result.largest - result.smallest <= 1e-10) {
        result.scale = 1.0;
        result.baseline = ModelState::PlotHeight + 30;
    } else {
        result.scale = ModelState::PlotHeight / (result.largest - result.smallest);
        result.baseline = std::int64_t{floorToInt(result.scale * result.largest)} + ModelState::PlotOrigin;
    }
    return result;
}

void drawBar(QImage& bitmap, int x, std::int64_t baseline, int y, const QColor& colour)
{
    if (x < 0 || x >= bitmap.width())
        return;
    const std::int64_t top = std::max<std::int64_t>(0, std::min<std::int64_t>(baseline, y));
    const std::int64_t bottom = std::min<std::int64_t>(bitmap.height() - 1, std::max<std::int64_t>(baseline, y));
    const qsizetype stride = bitmap.bytesPerLine();
    const auto blue = static_cast<uchar>(colour.blue());
    const auto green = static_cast<uchar>(colour.green());
    const auto red = static_cast<uchar>(colour.red());
    uchar* pixel = bitmap.bits() + x * (bitmap.depth() / 8);
    for (std::int64_t row = top; row <= bottom; ++row) {
        uchar* at = pixel + row * stride;
        at[0] = blue;
        at[1] = green;
        at[2] = red;
    }
}

void fillWhite(QImage& bitmap)
{
    // All bytes 0xff is white in every 24-bit layout; cheaper than a general fill.
    std::memset(bitmap.bits(), 0xff, static_cast<size_t>(bitmap.sizeInBytes()));
}

void drawStep(QImage& bitmap, int x, int fromY, int toY, const QColor& colour)
{
    // The left column takes the first half of the rise, the right column the rest.
    const int middle = fromY + (toY - fromY) / 2;
    drawBar(bitmap, x - 1, fromY, middle, colour);
    const int rest = middle == toY ? toY : middle + (toY > fromY ? 1 : -1);
    drawBar(bitmap, x, rest, toY, colour);
}

PlotPainter::PlotPainter(QImage& bitmap) : painter_(std::make_unique<QPainter>(&bitmap))
{
    QFont font = painter_->font();
    font.setPixelSize(12);
    painter_->setFont(font);
    painter_->setRenderHint(QPainter::Antialiasing, false);
}

PlotPainter::~PlotPainter() = default;

void PlotPainter::setPen(const QColor& colour, int width)
{
    QPen pen(colour);
    pen.setWidth(width);
    pen.setCapStyle(Qt::FlatCap);
    painter_->setPen(pen);
}

void PlotPainter::line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    painter_->drawLine(limited(x1), limited(y1), limited(x2), limited(y2));
}

void PlotPainter::text(std::int64_t x, std::int64_t y, const QString& text, bool whiteBox)
{
    const QFontMetrics metrics = painter_->fontMetrics();
    const QPoint topLeft(limited(x), limited(y));
    if (whiteBox)
        painter_->fillRect(QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height())),
                           PlotColour::White);
    const QPen pen = painter_->pen();
    painter_->setPen(PlotColour::Black);
    painter_->drawText(topLeft + QPoint(0, metrics.ascent()), text);
    painter_->setPen(pen);
}

void PlotPainter::axes(std::int64_t baseline)
{
    constexpr int origin = ModelState::PlotOrigin;
    constexpr int right = ModelState::FieldWidth;
    setPen(PlotColour::Black, 2);
    line(origin, baseline, right, baseline);
    line(right, baseline, right - 20, baseline + 5);
    line(right, baseline, right - 20, baseline - 5);
    line(origin, 0, origin, ModelState::FieldHeight);
    line(origin, 0, origin - 5, 20);
    line(origin, 0, origin + 5, 20);
}

void PlotPainter::valueLabels(const ValueScale& scale)
{
    constexpr int origin = ModelState::PlotOrigin;
    text(origin - 10, scale.baseline - 15, QStringLiteral("0"), true);
    for (double value : {scale.largest, scale.smallest}) {
        const int y = scale.yOf(value);
        text(origin - 30, std::int64_t{y} - 15, fourDecimalsText(value), true);
        line(origin - 5, y, origin + 5, y);
    }
}

QString hundredthsText(double value) { return formatNumber(roundToDecimals(value, 2)); }

QString fourDecimalsText(double value) { return formatNumber(roundToDecimals(value, 4)); }

}  // namespace tessaly
