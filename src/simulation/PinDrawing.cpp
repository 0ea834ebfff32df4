/*
 * Places pinned curves on a plot's x positions, draws them as two pixel lines, and adds a legend
 * that names each pin. placePin and placedValues supply the points and values that the shared
 * value scale is built from; drawPlacedPins then draws with that scale. The legend's place is
 * chosen by calling drawPlot a second time onto a scratch bitmap and weighing six candidate
 * rectangles by the non-white pixels they would cover. For the weighing to match the canvas,
 * drawPlot must draw the same picture on both calls.
 */
#include "PinDrawing.h"

#include "BitmapCanvas.h"
#include "ModelState.h"
#include "ParameterCaptions.h"
#include "PinList.h"
#include "PlotPainter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPolygonF>
#include <QRect>

#include <algorithm>
#include <limits>

namespace tessaly {

namespace {

constexpr int Margin = 8;        // between the legend and the plot's edges
constexpr int Padding = 5;       // inside the legend's box
constexpr int SwatchSize = 10;
constexpr int SwatchGap = 5;
constexpr int LeftmostX = ModelState::PlotOrigin + 40;  // clear of the value labels

struct LegendEntry {
    QColor colour;
    QString label;
};

// How much of the plot a rectangle would hide: curves and text count far more than the bars'
// fill and the marker lines, white nothing.
std::int64_t hiddenWeight(const QImage& plot, const QRect& place, const Palette& palette)
{
    // The bars' two palette colours and silver count as background; any other non-white pixel
    // counts as curve or text.
    const QColor psthOn = qColorOf(palette.psthOn);
    const QColor psthOff = qColorOf(palette.psthOff);
    std::int64_t weight = 0;
    // Clipped to the bitmap, so pixelColor is only asked for pixels inside it.
    const QRect inside = place.intersected(plot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor colour = plot.pixelColor(x, y);
            if (colour == PlotColour::White)
                continue;
            const bool background = colour == psthOn || colour == psthOff || colour == PlotColour::Silver;
            // For example, a place covering 10 bar pixels and 2 text pixels weighs 10 + 2 × 20 =
            // 50.
            weight += background ? 1 : 20;
        }
    }
    return weight;
}

QRect quietestPlace(const QImage& plot, const QSize& size, const Palette& palette)
{
    const int right = ModelState::FieldWidth - Margin - size.width();
    // Clamped to LeftmostX so that, for a legend wider than half the room, the middle place does
    // not start left of the value labels.
    const int middle = std::max(LeftmostX, (LeftmostX + right) / 2);
    const int top = Margin;
    const int bottom = ModelState::FieldHeight - Margin - size.height();
    // In order of preference where they hide equally little.
    const QPoint corners[] = {{right, top}, {LeftmostX, top},   {right, bottom},
                              {LeftmostX, bottom}, {middle, top}, {middle, bottom}};
    QRect best;
    // The strict comparison keeps the earlier candidate on a tie, which is what makes the list's
    // order a preference. The first candidate always replaces the starting maximum.
    std::int64_t bestWeight = std::numeric_limits<std::int64_t>::max();
    for (const QPoint& corner : corners) {
        const QRect place(corner, size);
        const std::int64_t weight = hiddenWeight(plot, place, palette);
        if (weight < bestWeight) {
            best = place;
            bestWeight = weight;
        }
    }
    return best;
}

}  // namespace

PlacedPin placePin(const Pin& pin, int last, const std::function<double(int index)>& xOf,
                   const Palette& palette)
{
    PlacedPin placed{pinColour(pin.colourSlot, palette), {}, {}};
    // The limit is clamped to the last stored value. A pin with no values gives -1, and the loop
    // adds nothing. Index 0 is never placed because drawPlacedPins starts every line at the origin
    // on the zero line.
    last = std::min(last, static_cast<int>(pin.curve.values.size()) - 1);
    for (int j = 1; j <= last; ++j) {
        const double x = xOf(j);
        placed.x.push_back(x);
        placed.values.push_back(pin.curve.values[static_cast<size_t>(j)]);
        // The first point past the right edge is kept so that the line runs off the plot, where
        // the canvas clips it, rather than stopping short of the edge.
        if (x > ModelState::FieldWidth)
            break;
    }
    return placed;
}

std::vector<double> placedValues(std::span<const PlacedPin> pins)
{
    std::vector<double> values;
    for (const PlacedPin& pin : pins)
        values.insert(values.end(), pin.values.begin(), pin.values.end());
    return values;
}

void drawPlacedPins(PlotCanvas& canvas, std::span<const PlacedPin> pins, const ValueScale& scale)
{
    // Through the pixel centres, where the current curve's pixels lie.
    for (const PlacedPin& pin : pins) {
        QPolygonF points;
        points.append(QPointF(ModelState::PlotOrigin + 0.5, scale.yOf(0.0) + 0.5));
        for (size_t i = 0; i < pin.x.size(); ++i)
            points.append(QPointF(pin.x[i] + 0.5, scale.yOf(pin.values[i]) + 0.5));
        canvas.polyline(points, pin.colour, 2.0);
    }
}

void drawPlotWithLegend(PlotCanvas& canvas, const PlotCurve& current, std::span<const Pin> pins,
                        const Palette& palette, const std::function<void(PlotCanvas&)>& drawPlot)
{
    // The plot is drawn before the legend so that the legend's box lies over it.
    drawPlot(canvas);
    if (pins.empty())
        return;
    std::vector<LegendEntry> entries{{PlotColour::Black, QStringLiteral("Current")}};
    for (const Pin& pin : pins)
        entries.push_back({pinColour(pin.colourSlot, palette),
                           QString::fromStdString(pinDifferenceText(pin.curve.parameters,
                                                                    current.parameters, current.page))});

    // Labels too long for the plot end in an ellipsis.
    const QFontMetrics metrics = canvas.fontMetrics();
    // The widest label that fits between LeftmostX and the right margin, once the box's padding,
    // the swatch and its gap are taken off.
    const int textRoom = ModelState::FieldWidth - Margin - LeftmostX - 2 * Padding - SwatchSize - SwatchGap;
    int textWidth = 0;
    for (LegendEntry& entry : entries) {
        entry.label = metrics.elidedText(entry.label, Qt::ElideRight, textRoom);
        textWidth = std::max(textWidth, metrics.horizontalAdvance(entry.label));
    }
    const int lineHeight = metrics.height();
    // For example, with a 100 pixel label, a 15 pixel line height and three entries, the box is
    // 2×5 + 10 + 5 + 100 = 125 by 2×5 + 3×15 = 55 pixels.
    const QSize size(2 * Padding + SwatchSize + SwatchGap + textWidth,
                     2 * Padding + static_cast<int>(entries.size()) * lineHeight);

    // The plot is weighed on its own bitmap whatever the target canvas is, so SVG and PDF exports
    // put the legend where the screen's bitmap would. The scratch canvas lives in its own block,
    // so it is gone before the image is read.
    QImage plot(ModelState::FieldWidth, ModelState::FieldHeight, QImage::Format_BGR888);
    {
        BitmapCanvas scratch(plot);
        drawPlot(scratch);
    }
    const QRect place = quietestPlace(plot, size, palette);

    canvas.box(place, PlotColour::White, PlotColour::Silver);
    int y = place.top() + Padding;
    for (const LegendEntry& entry : entries) {
        // The swatch is centred vertically on its line of text.
        const QRect swatch(place.left() + Padding, y + (lineHeight - SwatchSize) / 2, SwatchSize, SwatchSize);
        canvas.box(swatch, entry.colour, entry.colour);
        // QRect::right() is left + width - 1, hence the + 1 before the gap.
        canvas.text(swatch.right() + 1 + SwatchGap, y, entry.label, false);
        y += lineHeight;
    }
}

}  // namespace tessaly
