#pragma once

#include <Qt>

namespace tessaly {

// Where the pointer is relative to the stimulus on the plot: over the inner disc a drag moves
// the stimulus, over the 10-pixel rim at its edge it resizes it.
enum class PointerZone { InnerDisc, Rim, Outside };

inline constexpr double RimWidth = 10.0;

PointerZone pointerZone(double distance, double stimulusRadius);

// The resize arrow across the rim at offset (dx, dy) = stimulus centre minus pointer, chosen
// by theta = pi/2 + atan(dy / dx) (pi when dx is 0), so 0 < theta <= pi. Whole pixel offsets,
// held in doubles because an offset typed with Return need not fit an int.
Qt::CursorShape rimCursor(double dx, double dy);

}  // namespace tessaly
