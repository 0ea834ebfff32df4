/*
 * Draws a lab protocol's curve. Only pins whose x-axis title matches the curve's are kept. The x
 * axis spans every swept value of the curve and those pins, and the value scale covers the points,
 * error bars, spontaneous rate, fitted curves and pinned values. Inside drawPlotWithLegend the
 * layers go from back to front: pin lines, the dashed spontaneous-rate line, blue error bars, the
 * coloured fits, then the black curve, axes, value labels, titles and the fit table. Points pair x
 * with values index by index, cut to the shorter list.
 */
#include "LabPlot.h"

#include "ModelState.h"
#include "PinDrawing.h"
#include "PinList.h"
#include "PlotCanvas.h"
#include "PlotPainter.h"
#include "QtText.h"

#include <QFontMetrics>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <vector>

namespace tessaly {

namespace {

constexpr int origin = ModelState::PlotOrigin;
// The plotted x range keeps 10 pixels clear of the plot origin and 30 of the right edge.
constexpr int left = origin + 10;
constexpr int right = ModelState::FieldWidth - 30;

// The x axis from the smallest to the largest swept value of the curve and its pins.
struct XAxis {
    double from = 0.0, to = 1.0;

    double xOf(double value) const
    {
        const double span = to - from;
        // From 0 to 2, value 1 lands midway between left and right; a zero span, such as a single
        // point or equal values, puts every point at the middle.
        return span > 0.0 ? left + (value - from) / span * (right - left) : (left + right) / 2.0;
    }
};

XAxis axisOf(const LabCurve& lab, std::span<const Pin> pins)
{
    std::vector<double> all = lab.x;
    for (const Pin& pin : pins)
        all.insert(all.end(), pin.curve.lab->x.begin(), pin.curve.lab->x.end());
    // With no swept values at all, the default axis 0 .. 1 is used.
    if (all.empty())
        return {};
    const auto [low, high] = std::minmax_element(all.begin(), all.end());
    return {*low, *high};
}

std::vector<Pin> pinsOfSameSweep(const LabCurve& lab, std::span<const Pin> pins)
{
    std::vector<Pin> same;
    for (const Pin& pin : pins)
        if (pin.curve.lab && pin.curve.lab->xTitle == lab.xTitle)
            same.push_back(pin);
    return same;
}

QPolygonF linePoints(const XAxis& axis, const ValueScale& scale, std::span<const double> x,
                     std::span<const double> y)
{
    QPolygonF points;
    for (size_t i = 0; i < std::min(x.size(), y.size()); ++i)
        points << QPointF(axis.xOf(x[i]) + 0.5, scale.yOf(y[i]) + 0.5);
    return points;
}

// Every value the plot must show: points, error bars, spontaneous rate, fit, pins.
std::vector<double> furtherValues(const LabCurve& lab, std::span<const Pin> pins)
{
    // The spontaneous rate is always included, so the dashed line stays on the scale even without
    // trials or fits.
    std::vector<double> further{lab.spontaneous};
    for (size_t i = 0; i < std::min(lab.trialMean.size(), lab.sem.size()); ++i) {
        further.push_back(lab.trialMean[i] - lab.sem[i]);
        further.push_back(lab.trialMean[i] + lab.sem[i]);
    }
    for (const auto& fitCurve : lab.fitCurves)
        for (const auto& [x, y] : fitCurve)
            further.push_back(y);
    for (const Pin& pin : pins)
        further.insert(further.end(), pin.curve.values.begin(), pin.curve.values.end());
    return further;
}

void drawDashedLine(PlotCanvas& canvas, int y)
{
    canvas.setPen(PlotColour::Gray, 1);
    // Dashes of 6 pixels with 4-pixel gaps; the last one is cut off at the right end.
    for (int x = left; x < right; x += 10)
        canvas.line(x, y, std::min(x + 6, right), y);
}

void drawErrorBars(PlotCanvas& canvas, const LabCurve& lab, const XAxis& axis, const ValueScale& scale)
{
    canvas.setPen(PlotColour::Blue, 1);
    // Limited to the shortest of the three lists, so a curve without trials draws no bars.
    for (size_t i = 0; i < std::min({lab.x.size(), lab.trialMean.size(), lab.sem.size()}); ++i) {
        const auto x = static_cast<std::int64_t>(axis.xOf(lab.x[i]));
        const int top = scale.yOf(lab.trialMean[i] + lab.sem[i]);
        const int bottom = scale.yOf(lab.trialMean[i] - lab.sem[i]);
        canvas.line(x, top, x, bottom);
        canvas.line(x - 2, top, x + 2, top);
        canvas.line(x - 2, bottom, x + 2, bottom);
        const int mean = scale.yOf(lab.trialMean[i]);
        // A 3-pixel tick marks the trial mean between the bar's caps.
        canvas.line(x - 1, mean, x + 1, mean);
    }
}

void drawTitles(PlotCanvas& canvas, const LabCurve& lab, const ValueScale& scale)
{
    const QFontMetrics metrics = canvas.fontMetrics();
    canvas.text(origin + 10, 2, qtText(lab.yTitle), true);
    const QString xTitle = qtText(lab.xTitle);
    // The x title ends at the right end of the axis; the last x label is centred on it, and the
    // first starts at its left end.
    canvas.text(right - metrics.horizontalAdvance(xTitle), ModelState::FieldHeight - 18, xTitle, true);
    canvas.text(left, scale.baseline + 5, qtText(lab.firstXLabel), true);
    const QString last = qtText(lab.lastXLabel);
    canvas.text(right - metrics.horizontalAdvance(last) / 2, scale.baseline + 5, last, true);
}

// The fits' table at the right, its columns as wide as their widest cell: above the zero
// line where the curve leaves room below it, at the top otherwise.
void drawFitTable(PlotCanvas& canvas, const LabCurve& lab, const ValueScale& scale)
{
    const QFontMetrics metrics = canvas.fontMetrics();
    std::vector<int> widths;
    for (const auto& row : lab.fitTable)
        for (size_t column = 0; column < row.size(); ++column) {
            // A row with more columns than any before it widens the list; each column is 8 pixels
            // wider than its widest cell.
            widths.resize(std::max(widths.size(), column + 1));
            widths[column] = std::max(widths[column], metrics.horizontalAdvance(qtText(row[column])) + 8);
        }
    int tableWidth = 0;
    for (int width : widths)
        tableWidth += width;
    const auto tableHeight = static_cast<std::int64_t>(lab.fitTable.size()) * metrics.height();
    const std::int64_t lowest = scale.baseline - 25 - tableHeight;
    // With baseline 400 and three rows of 16 pixels, lowest is 400 - 25 - 48 = 327, used if it
    // lies below the picture's middle; otherwise the table starts at y 20.
    std::int64_t y = lowest > ModelState::FieldHeight / 2 ? lowest : 20;
    for (const auto& row : lab.fitTable) {
        // Every row starts at the same x, so the table ends 5 pixels from the right edge.
        std::int64_t x = ModelState::FieldWidth - 5 - tableWidth;
        for (size_t column = 0; column < row.size(); ++column) {
            canvas.text(x, y, qtText(row[column]), true);
            x += widths[column];
        }
        y += metrics.height();
    }
}

// The first fit (difference of Gaussians) in red, the second (ratio of Gaussians) in green.
const std::array<QColor, 2> fitColours{PlotColour::Red, PlotColour::Green};

}  // namespace

void drawLabPlot(PlotCanvas& canvas, const PlotCurve& curve, std::span<const Pin> pins,
                 const Palette& palette)
{
    // The caller draws here only curves with a lab part, so the dereference has a curve behind it.
    const LabCurve& lab = *curve.lab;
    const std::vector<Pin> same = pinsOfSameSweep(lab, pins);
    const XAxis axis = axisOf(lab, same);
    const ValueScale scale = valueScaleFor(curve.values, furtherValues(lab, same));

    drawPlotWithLegend(canvas, curve, same, palette, [&](PlotCanvas& target) {
        target.fillWhite();
        for (const Pin& pin : same)
            target.polyline(linePoints(axis, scale, pin.curve.lab->x, pin.curve.values),
                            pinColour(pin.colourSlot, palette), 2.0);
        drawDashedLine(target, scale.yOf(lab.spontaneous));
        drawErrorBars(target, lab, axis, scale);
        for (size_t i = 0; i < lab.fitCurves.size(); ++i) {
            std::vector<double> x, y;
            for (const auto& [fx, fy] : lab.fitCurves[i]) {
                x.push_back(fx);
                y.push_back(fy);
            }
            // The index wraps, so a third fit would be drawn red again.
            target.polyline(linePoints(axis, scale, x, y), fitColours[i % fitColours.size()], 2.0);
        }
        // The measured curve is drawn after the fits, so it stays on top where they cross.
        target.polyline(linePoints(axis, scale, lab.x, curve.values), PlotColour::Black, 1.0);
        drawAxes(target, scale.baseline);
        target.setPen(PlotColour::Black, 1);
        drawValueLabels(target, scale);
        drawTitles(target, lab, scale);
        drawFitTable(target, lab, scale);
    });
}

}  // namespace tessaly
