/*
 * Packs six model values into keyed summary entries: four measurements as they stand, and two
 * integers widened to doubles and flagged as whole.
 */
#include "RunSummary.h"

#include "ModelState.h"

namespace tessaly {

std::array<SummaryValue, 6> runSummary(const ModelState& model)
{
    const Parameters& p = model.parameters;
    return {{
        {"RadiusOfReceptiveField", p.RadiusOfReceptiveField, false},
        {"MaximumArrivalDelay", model.MaximumArrivalDelay, false},
        {"TurnOffTime", model.TurnOffTime, false},
        {"ResponseDuration", model.ResponseDuration, false},
        {"turn_off_signal_PSTH_response", double(p.turn_off_signal_PSTH_response), true},
        {"ComputedBinCount", double(model.ComputedBinCount), true},
    }};
}

}  // namespace tessaly
