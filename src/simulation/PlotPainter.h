#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class QImage;

namespace tessaly {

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

// Direct pixel drawing on a 24-bit plot bitmap, for the parts drawn once per bin: far cheaper
// than a painter call per bin. Both clip to the bitmap.
// The whole bitmap white.
void fillWhite(QImage& bitmap);
// A one pixel wide vertical bar from the zero line to y, both ends included.
void drawBar(QImage& bitmap, int x, std::int64_t baseline, int y, const QColor& colour);
// A one pixel wide line between two neighbouring columns, from (x - 1, fromY) to (x, toY).
void drawStep(QImage& bitmap, int x, int fromY, int toY, const QColor& colour);

// Drawing on a plot bitmap with the plots' shared pieces. Coordinates far outside the bitmap
// are limited so that huge values stay harmless; what lies outside is clipped.
class PlotPainter {
public:
    explicit PlotPainter(QImage& bitmap);
    ~PlotPainter();
    PlotPainter(const PlotPainter&) = delete;
    PlotPainter& operator=(const PlotPainter&) = delete;

    void setPen(const QColor& colour, int width);
    void line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    // Text with its top left corner at (x, y), on a white box or on the plot as it is.
    void text(std::int64_t x, std::int64_t y, const QString& text, bool whiteBox);

    // Time or radius axis along the zero line and the value axis at PlotOrigin, with arrows.
    void axes(std::int64_t baseline);
    // "0" at the zero line, then the largest and the smallest value with a tick each.
    void valueLabels(const ValueScale& scale);

private:
    std::unique_ptr<QPainter> painter_;
};

// Text of a marker label: the value to the nearest 0.01, ties to even.
QString hundredthsText(double value);
// Text of a value label: four decimal places, ties to even.
QString fourDecimalsText(double value);

}  // namespace tessaly
