#pragma once

#include "Parameters.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tessaly {

struct ModelState;

// The model's side of an undo step: the parameters, the rotation in radians and what the
// computations derived from them, without the arrays and pictures, which the computations
// make again, bit for bit, from the same inputs.
struct ModelSnapshot {
    Parameters parameters;
    double rotationRadians = 0.0;
    std::shared_ptr<const std::vector<double>> psthValues;
    double turnOffTime = 0.0;
    double responseDuration = 0.0;
    std::int32_t computedBinCount = 0;
    double minimumStimulusDelay = 0.0;
    std::int32_t firstInsideIndex = 0;
    bool receptiveFieldStale = true;
    bool stimulusStale = true;
    bool psthStale = true;
    std::int32_t delayOrderValid = 0;
};

// The model as it stands. lastPsthValues is shared with the snapshot while the model's PSTH
// values equal it, so that a long undo history holds each PSTH once; otherwise it becomes a
// copy of them.
ModelSnapshot captureModel(const ModelState& model,
                           std::shared_ptr<const std::vector<double>>& lastPsthValues);

// Puts back what the computations derived: the PSTH values, its times and bins, the switch-off
// bin and the stale flags. The parameters and the rotation are left to the caller, which sets
// them in its own order around the rebuilds.
void restoreDerivedValues(ModelState& model, const ModelSnapshot& snapshot);

// Puts back the whole snapshot: the parameters, the rotation and the derived values.
void restoreModel(ModelState& model, const ModelSnapshot& snapshot);

// Whether any parameter (numbers bit for bit) or the rotation differs.
bool parametersDiffer(const ModelSnapshot& a, const ModelSnapshot& b);

}  // namespace tessaly
