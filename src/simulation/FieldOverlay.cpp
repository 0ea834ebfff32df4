#include "FieldOverlay.h"

#include "ModelState.h"
#include "PlotPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

constexpr QRectF PictureSquare(0, 0, ModelState::FieldWidth, ModelState::FieldHeight);
constexpr double NarrowestOutlinedStripe = 4.0;
constexpr int ScaleBarLength = 100;

// A pixel is stimulated by the stripe number nearbyint(p / width) of
// p = cos(theta) (cx - x) - sin(theta) (cy - y), measured from pixel centre to pixel centre;
// two stripes meet where p is an odd multiple of width / 2. Along the unit vector
// g = (-cos(theta), sin(theta)) p grows by one per unit, so the boundary at p lies through the
// centre plus p g, running along (sin(theta), cos(theta)).
QPainterPath stripeBoundaries(const StimulusOutline& stimulus)
{
    QPainterPath path;
    const double width = 2.0 * stimulus.radius;
    if (!(width >= NarrowestOutlinedStripe) || !std::isfinite(width))
        return path;
    const double cosine = std::cos(stimulus.rotationRadians);
    const double sine = std::sin(stimulus.rotationRadians);
    const QPointF centre(stimulus.centre.x + 0.5, stimulus.centre.y + 0.5);
    const QPointF across(-cosine, sine);
    const QPointF along(sine, cosine);
    auto p = [&](const QPointF& point) {
        const QPointF d = centre - point;
        return cosine * d.x() - sine * d.y();
    };
    const double corners[] = {p(PictureSquare.topLeft()), p(PictureSquare.topRight()),
                              p(PictureSquare.bottomLeft()), p(PictureSquare.bottomRight())};
    const auto [lowest, highest] = std::minmax_element(std::begin(corners), std::end(corners));
    const double first = std::ceil(*lowest / width - 0.5);
    const double last = std::floor(*highest / width - 0.5);
    // Far off centres lose the precision to tell one stripe from the next.
    if (!(std::abs(first) < 1e9 && std::abs(last) < 1e9))
        return path;
    const QPointF pictureCentre = PictureSquare.center();
    const double reach = PictureSquare.width() * 2;
    const auto count = static_cast<int>(last - first) + 1;
    for (int i = 0; i < count; ++i) {
        const QPointF onLine = centre + across * ((first + i + 0.5) * width);
        const QPointF d = pictureCentre - onLine;
        const QPointF nearest = onLine + along * (d.x() * along.x() + d.y() * along.y());
        path.moveTo(nearest - along * reach);
        path.lineTo(nearest + along * reach);
    }
    return path;
}

QPainterPath stimulusOutline(const StimulusOutline& stimulus)
{
    if (stimulus.grating)
        return stripeBoundaries(stimulus);
    QPainterPath path;
    // The covered pixels lie within the radius, centre to centre; their squares reach half a
    // pixel further.
    if (stimulus.radius >= 0.0 && std::isfinite(stimulus.radius)) {
        const double r = stimulus.radius + 0.5;
        path.addEllipse(QPointF(stimulus.centre.x + 0.5, stimulus.centre.y + 0.5), r, r);
    }
    return path;
}

void drawScaleBar(QPainter& painter)
{
    constexpr int padding = 6;
    constexpr int tick = 6;
    const QString label = QStringLiteral("%1 px").arg(ScaleBarLength);
    const QFontMetrics metrics = painter.fontMetrics();
    const int height = padding + metrics.height() + 2 + tick + padding;
    const QRectF box(8, ModelState::FieldHeight - 8 - height, ScaleBarLength + 2 * padding, height);
    painter.fillRect(box, PlotColour::White);
    const double left = box.left() + padding;
    const double right = left + ScaleBarLength;
    const double barY = box.bottom() - padding - tick / 2.0;
    QPainterPath bar;
    bar.moveTo(left, barY - tick / 2.0);
    bar.lineTo(left, barY + tick / 2.0);
    bar.moveTo(left, barY);
    bar.lineTo(right, barY);
    bar.moveTo(right, barY - tick / 2.0);
    bar.lineTo(right, barY + tick / 2.0);
    painter.strokePath(bar, QPen(PlotColour::Black, 2, Qt::SolidLine, Qt::FlatCap));
    painter.setPen(PlotColour::Black);
    painter.drawText(QRectF(box.left(), box.top() + padding, box.width(), metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, label);
}

}  // namespace

FieldOverlay fieldOverlayOf(const ModelState& state, bool withStimulus)
{
    FieldOverlay overlay;
    overlay.fieldRadius = state.cache.RadiusOfReceptiveFieldBuilt;
    if (withStimulus) {
        const Parameters& p = state.parameters;
        overlay.stimulus = StimulusOutline{stimulusCentre(p), p.RadiusOfStimulus,
                                           p.StimulusType == GratingStimulus, state.StimulusRotationRadians};
    }
    return overlay;
}

void drawFieldOverlay(QPainter& painter, const FieldOverlay& overlay, const Palette& palette)
{
    painter.save();
    painter.setClipRect(PictureSquare);
    painter.setRenderHint(QPainter::Antialiasing, true);
    usePlotFont(painter);

    if (overlay.fieldRadius > 0.0) {
        QPainterPath edge;
        edge.addEllipse(QPointF(ModelState::CentreX + 0.5, ModelState::CentreY + 0.5),
                        overlay.fieldRadius, overlay.fieldRadius);
        painter.strokePath(edge, QPen(qColorOf(palette.edge), 3.0));
    }
    if (overlay.stimulus) {
        const QPainterPath outline = stimulusOutline(*overlay.stimulus);
        painter.strokePath(outline, QPen(PlotColour::White, 3.0));
        painter.strokePath(outline, QPen(PlotColour::Black, 1.0));
    }
    drawScaleBar(painter);
    painter.restore();
}

}  // namespace tessaly
