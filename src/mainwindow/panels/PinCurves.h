#pragma once

#include "PlotCurve.h"
#include "Session.h"

namespace tessaly {

// A pin kept in a session computed again from its parameter set, away from the window's model:
// the PSTH, the variable-radius experiment, or the lab protocol's sweep it was made from.
PlotCurve recomputedPin(Page plot, const SessionPin& pin);

// What a session keeps of a pinned curve.
SessionPin sessionPinOf(const PlotCurve& curve);

}  // namespace tessaly
