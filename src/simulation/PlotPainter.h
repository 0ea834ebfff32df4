#pragma once

#include "Palette.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class QPainter;
class QPoint;

namespace tessaly {

class PlotCanvas;

// The colours the plots and the legend use, by their classic names.
namespace PlotColour {
inline const QColor White{255, 255, 255};
inline const QColor Black{0, 0, 0};
inline const QColor Yellow{255, 255, 0};
inline const QColor Gray{128, 128, 128};
inline const QColor Silver{192, 192, 192};
inline const QColor Green{0, 128, 0};
inline const QColor Red{255, 0, 0};
inline const QColor Blue{0, 0, 255};
}  // namespace PlotColour

// The curve, the axes and the labels' text; the bars' yellow and grey and the silver markers
// are light. A raster's ticks pass under what is dark.
inline bool isDarkColour(QRgb colour) { return qGray(colour) < 128; }

inline QColor qColorOf(const Rgb& colour) { return QColor(colour.red, colour.green, colour.blue); }

// The colours of pinned curves, one per pin, from the palette: in the classic one dark enough
// to read on white and on the yellow and grey bars, and far from the plot's own yellow, grey,
// silver and black.
inline constexpr int PinColourCount = Palette::PinCount;
QColor pinColour(int slot, const Palette& palette = DefaultPalette);

// Vertical layout of a value plot: the largest value lands at y = 35 and value v at
// y = baseline - floor(v * scale). A flat curve gets scale 1 and its zero line at y = 460.
struct ValueScale {
    double largest = 0.0;
    double smallest = 0.0;  // never above 0, so the zero line is always in range
    double scale = 1.0;
    std::int64_t baseline = 0;

    int yOf(double value) const;
};
ValueScale valueScaleFor(const std::vector<double>& values);
// The scale of the values and of the further ones together (pinned curves beside the plot's).
ValueScale valueScaleFor(const std::vector<double>& values, std::span<const double> further);

// values[index], or 0 beyond the values.
double valueOrZero(const std::vector<double>& values, int index);

// A coordinate limited so that huge values stay harmless for a painter.
int limitedCoordinate(std::int64_t coordinate);

// The plots' text: 12 pixels high, black, its top left corner at the point, on a white box
// (as wide as the text) or on the plot as it is.
void usePlotFont(QPainter& painter);
void drawPlotText(QPainter& painter, const QPoint& topLeft, const QString& text, bool whiteBox);

// Time or radius axis along the zero line and the value axis at PlotOrigin, with arrows.
void drawAxes(PlotCanvas& canvas, std::int64_t baseline);
// "0" at the zero line, then the largest and the smallest value with a tick each.
void drawValueLabels(PlotCanvas& canvas, const ValueScale& scale);

// Text of a marker label: the value to the nearest 0.01, ties to even.
QString hundredthsText(double value);
// Text of a value label: four decimal places, ties to even.
QString fourDecimalsText(double value);

}  // namespace tessaly
