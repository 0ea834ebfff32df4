/*
 * Turns pointer moves and releases on the stimulus plot into cursor shapes, preview boxes, and the
 * offsets or radius to apply. move measures the pointer against the stimulus, arms a mode and
 * stores the distance. release reads the armed mode and that stored distance, then disarms. A
 * resize therefore takes its radius from the last move before the release.
 */
#include "StimulusPointer.h"

#include "Model.h"
#include "Parameters.h"
#include "PointerZone.h"

#include <cmath>

namespace tessaly {

PointerMoveResult StimulusPointer::move(int x, int y, const Parameters& parameters,
                                        bool leftButtonHeld)
{
    constexpr double cx = Model::CentreX;
    constexpr double cy = Model::CentreY;
    const double radius = parameters.RadiusOfStimulus;
    const double xOffset = parameters.StimulusXOffset;
    const double yOffset = parameters.StimulusYOffset;

    // In doubles: offsets typed with Return can lie far outside the bars' ranges.
    const double dx = cx + std::floor(xOffset) - x;
    // The Y offset counts upwards while image y grows downwards, so it is subtracted: with a
    // centre y of 100, offset 20 and pointer y 90, dy = 100 - 20 - 90 = -10.
    const double dy = cy - std::floor(yOffset) - y;
    pointerDistance_ = std::sqrt(dx * dx + dy * dy);
    const double d = pointerDistance_;

    PointerMoveResult result;
    switch (pointerZone(d, radius)) {
    case PointerZone::InnerDisc:
        result.cursor = Qt::SizeAllCursor;
        // Once a resize preview has been drawn, crossing into the inner disc keeps the resize
        // mode.
        if (!resizing_) {
            moveMode_ = true;
            resizeMode_ = false;
        }
        break;
    case PointerZone::Rim:
        if (!moving_) {
            moveMode_ = false;
            resizeMode_ = true;
        }
        result.cursor = rimCursor(dx, dy);
        break;
    case PointerZone::Outside:
        break;
    }

    if (!leftButtonHeld)
        return result;
    if (moveMode_) {
        // A disc of the stimulus radius around the pointer.
        const double r = std::floor(radius);
        result.preview = PreviewBox{x - r, y - r, x + r, y + r};
        moving_ = true;
    } else if (resizeMode_) {
        // A disc through the pointer around the stimulus centre.
        result.preview = PreviewBox{cx + std::floor(xOffset - d), cy - std::floor(yOffset - d),
                                    cx + std::floor(xOffset + d), cy - std::floor(yOffset + d)};
        resizing_ = true;
    }
    return result;
}

PointerReleaseResult StimulusPointer::release(int x, int y)
{
    PointerReleaseResult result;
    if (moveMode_) {
        result.action = PointerReleaseResult::Action::Move;
        result.xOffset = x - Model::CentreX;
        result.yOffset = Model::CentreY - y;
    } else if (resizeMode_) {
        result.action = PointerReleaseResult::Action::Resize;
        // Uses the distance stored by the last move, not the release point, so a release without a
        // move keeps the previous distance.
        result.radius = std::floor(pointerDistance_);
    }
    disarm();
    return result;
}

void StimulusPointer::disarm()
{
    moveMode_ = false;
    resizeMode_ = false;
    moving_ = false;
    resizing_ = false;
}

}  // namespace tessaly
