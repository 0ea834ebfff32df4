/*
 * Sorts a pointer's distance from the stimulus centre into inner disc, rim or outside, and picks
 * the resize arrow for a rim offset from the angle theta.
 */
#include "PointerZone.h"

#include <cmath>
#include <numbers>

namespace tessaly {

PointerZone pointerZone(double distance, double stimulusRadius)
{
    // With radius 30, distance 20 is inner disc, 25 is rim and 31 is outside; a radius under 10
    // leaves no inner disc.
    if (distance <= stimulusRadius - RimWidth)
        return PointerZone::InnerDisc;
    if (distance <= stimulusRadius)
        return PointerZone::Rim;
    return PointerZone::Outside;
}

Qt::CursorShape rimCursor(double dx, double dy)
{
    constexpr double pi = std::numbers::pi;
    const double theta = dx == 0.0 ? pi : pi / 2 + std::atan(dy / dx);
    if (theta < pi / 6)
        return Qt::SizeVerCursor;
    if (theta < pi / 3)
        return Qt::SizeBDiagCursor;  // rising diagonal
    if (theta < 2 * pi / 3)
        return Qt::SizeHorCursor;
    if (theta < 5 * pi / 6)
        return Qt::SizeFDiagCursor;  // falling diagonal
    return Qt::SizeVerCursor;
}

}  // namespace tessaly
