#pragma once

#include "PlotCanvas.h"

#include <QPen>

#include <memory>

class QImage;
class QPainter;

namespace tessaly {

// The plot on a 24-bit bitmap, exactly as the screen shows it. Bars and steps, drawn once per
// bin, are written straight into the pixel memory: far cheaper than a painter call each. The
// rest goes through a painter without antialiasing, begun when first needed and ended before
// the next direct write.
class BitmapCanvas : public PlotCanvas {
public:
    explicit BitmapCanvas(QImage& bitmap);
    ~BitmapCanvas() override;
    BitmapCanvas(const BitmapCanvas&) = delete;
    BitmapCanvas& operator=(const BitmapCanvas&) = delete;

    void fillWhite() override;
    void bar(int x, std::int64_t baseline, int y, const QColor& colour) override;
    void step(int x, int fromY, int toY, const QColor& colour) override;
    void setPen(const QColor& colour, int width) override;
    void line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void text(std::int64_t x, std::int64_t y, const QString& text, bool whiteBox) override;
    QFontMetrics fontMetrics() const override;
    void polyline(const QPolygonF& points, const QColor& colour, double width) override;
    void box(const QRect& rectangle, const QColor& fill, const QColor& border) override;
    void rasterTick(int x, int top, int height, const QColor& colour) override;

private:
    QPainter& painter() const;
    void endPainter();

    QImage& bitmap_;
    QPen pen_;
    mutable std::unique_ptr<QPainter> painter_;
};

}  // namespace tessaly
