/*
 * Lays out and draws the parts that the value plots share. valueScaleFor turns a curve, and any
 * pinned curves beside it, into a ValueScale; its yOf maps values to clamped pixel rows, and the
 * axes and labels are drawn from that scale's baseline and extremes. Text goes through
 * drawPlotText, which leaves the painter's pen as it found it and measures with whatever font is
 * set, so usePlotFont should come first.
 */
#include "PlotPainter.h"

#include "ModelState.h"
#include "NumberText.h"
#include "PlotCanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace tessaly {

namespace {

// Bound on every coordinate handed to a painter, so extreme values are clamped here instead of
// overflowing the conversion to int.
constexpr std::int64_t DrawingLimit = 100000;

// This only ever widens the range, so the caller must seed both ends. A NaN value compares false
// both times and leaves the range as it is.
void widenTo(ValueScale& range, std::span<const double> values)
{
    for (double v : values) {
        if (v > range.largest)
            range.largest = v;
        if (v < range.smallest)
            range.smallest = v;
    }
}

}  // namespace

QColor pinColour(int slot, const Palette& palette)
{
    // A slot outside 0 .. PinColourCount - 1 is clamped, so it takes the first or the last pin
    // colour instead of reading past the array.
    return qColorOf(palette.pins[static_cast<size_t>(std::clamp(slot, 0, PinColourCount - 1))]);
}

double valueOrZero(const std::vector<double>& values, int index)
{
    return index >= 0 && static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)] : 0.0;
}

int limitedCoordinate(std::int64_t coordinate)
{
    // Clamped while the value is still 64-bit, so the cast to int cannot overflow.
    return static_cast<int>(std::clamp(coordinate, -DrawingLimit, DrawingLimit));
}

int ValueScale::yOf(double value) const
{
    return limitedCoordinate(baseline - floorToInt(value * scale));
}

ValueScale valueScaleFor(const std::vector<double>& values)
{
    return valueScaleFor(values, {});
}

ValueScale valueScaleFor(const std::vector<double>& values, std::span<const double> further)
{
    ValueScale result;
    // Starting from the first value means an empty list yields 0 .. 0 and lands in the flat case.
    result.largest = values.empty() ? 0.0 : values.front();
    result.smallest = result.largest;
    widenTo(result, values);
    widenTo(result, further);
    // Values {3, 5} therefore span 0 .. 5, which keeps the zero line on the plot.
    if (result.smallest > 0.0)
        result.smallest = 0.0;
    if (result.largest - result.smallest <= 1e-10) {
        result.scale = 1.0;
        result.baseline = ModelState::PlotHeight + 30;
    } else {
        result.scale = ModelState::PlotHeight / (result.largest - result.smallest);
        // yOf(largest) = baseline - floor(largest * scale) = PlotOrigin. For a span of 0 .. 5, the
        // value 5 sits at PlotOrigin and 0 about PlotHeight pixels below it.
        result.baseline = std::int64_t{floorToInt(result.scale * result.largest)} + ModelState::PlotOrigin;
    }
    return result;
}

void usePlotFont(QPainter& painter)
{
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
}

void drawPlotText(QPainter& painter, const QPoint& topLeft, const QString& text, bool whiteBox)
{
    const QFontMetrics metrics = painter.fontMetrics();
    if (whiteBox)
        painter.fillRect(QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height())),
                         PlotColour::White);
    const QPen pen = painter.pen();
    painter.setPen(PlotColour::Black);
    // drawText places text by its baseline, so adding the ascent puts the text's top at topLeft.
    painter.drawText(topLeft + QPoint(0, metrics.ascent()), text);
    painter.setPen(pen);
}

void drawAxes(PlotCanvas& canvas, std::int64_t baseline)
{
    constexpr int origin = ModelState::PlotOrigin;
    constexpr int right = ModelState::FieldWidth;
    canvas.setPen(PlotColour::Black, 2);
    canvas.line(origin, baseline, right, baseline);
    canvas.line(right, baseline, right - 20, baseline + 5);
    canvas.line(right, baseline, right - 20, baseline - 5);
    canvas.line(origin, 0, origin, ModelState::FieldHeight);
    canvas.line(origin, 0, origin - 5, 20);
    canvas.line(origin, 0, origin + 5, 20);
}

void drawValueLabels(PlotCanvas& canvas, const ValueScale& scale)
{
    constexpr int origin = ModelState::PlotOrigin;
    canvas.text(origin - 10, scale.baseline - 15, QStringLiteral("0"), true);
    for (double value : {scale.largest, scale.smallest}) {
        const int y = scale.yOf(value);
        canvas.text(origin - 30, std::int64_t{y} - 15, fourDecimalsText(value), true);
        canvas.line(origin - 5, y, origin + 5, y);
    }
}

QString hundredthsText(double value) { return formatNumber(roundToDecimals(value, 2)); }

QString fourDecimalsText(double value) { return formatNumber(roundToDecimals(value, 4)); }

}  // namespace tessaly
