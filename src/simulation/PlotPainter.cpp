#include "PlotPainter.h"

#include "Model.h"
#include "NumberText.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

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
        result.baseline = Model::PlotHeight + 30;
    } else {
        result.scale = Model::PlotHeight / (result.largest - result.smallest);
        result.baseline = std::int64_t{floorToInt(result.scale * result.largest)} + Model::PlotOrigin;
    }
    return result;
}

PlotPainter::PlotPainter(QImage& bitmap) : painter_(new QPainter(&bitmap))
{
    QFont font = painter_->font();
    font.setPixelSize(12);
    painter_->setFont(font);
    painter_->setRenderHint(QPainter::Antialiasing, false);
}

PlotPainter::~PlotPainter()
{
    painter_->end();
    delete painter_;
}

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
    const QPen pen = painter_->pen();
    painter_->setPen(PlotColour::Black);
    painter_->setBackgroundMode(whiteBox ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_->setBackground(PlotColour::White);
    painter_->drawText(QRect(limited(x), limited(y), 200, 30),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    painter_->setBackgroundMode(Qt::TransparentMode);
    painter_->setPen(pen);
}

void PlotPainter::axes(std::int64_t baseline)
{
    constexpr int origin = Model::PlotOrigin;
    constexpr int right = Model::FieldWidth;
    setPen(PlotColour::Black, 2);
    line(origin, baseline, right, baseline);
    line(right, baseline, right - 20, baseline + 5);
    line(right, baseline, right - 20, baseline - 5);
    line(origin, 0, origin, Model::FieldHeight);
    line(origin, 0, origin - 5, 20);
    line(origin, 0, origin + 5, 20);
}

void PlotPainter::valueLabels(const ValueScale& scale)
{
    constexpr int origin = Model::PlotOrigin;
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
