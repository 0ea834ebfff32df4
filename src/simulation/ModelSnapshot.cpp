/*
 * Undo snapshots of the model. captureModel copies the parameters, the rotation and the derived
 * scalars and flags, sharing one PSTH vector between snapshots while it stays unchanged.
 * restoreModel writes everything back, while restoreDerivedValues writes back only the derived
 * part, and parametersDiffer decides whether two snapshots differ in their inputs.
 */
#include "ModelSnapshot.h"

#include "Bits.h"
#include "ModelState.h"
#include "ParameterTable.h"


namespace tessaly {

ModelSnapshot captureModel(const ModelState& m,
                           std::shared_ptr<const std::vector<double>>& lastPsthValues)
{
    // Example: three captures with an unchanged PSTH share a single vector; a changed PSTH makes a
    // fresh copy, which later captures share in turn.
    if (!lastPsthValues || *lastPsthValues != m.PSTHValues)
        lastPsthValues = std::make_shared<const std::vector<double>>(m.PSTHValues);
    ModelSnapshot snapshot;
    snapshot.parameters = m.parameters;
    snapshot.rotationRadians = m.StimulusRotationRadians;
    snapshot.psthValues = lastPsthValues;
    snapshot.turnOffTime = m.TurnOffTime;
    snapshot.responseDuration = m.ResponseDuration;
    snapshot.computedBinCount = m.ComputedBinCount;
    snapshot.minimumStimulusDelay = m.MinimumStimulusDelay;
    snapshot.firstInsideIndex = m.FirstInsideIndex;
    snapshot.receptiveFieldStale = m.ReceptiveFieldStale;
    snapshot.stimulusStale = m.StimulusStale;
    snapshot.psthStale = m.PSTHStale;
    snapshot.delayOrderValid = m.DelayOrderValid;
    return snapshot;
}

void restoreDerivedValues(ModelState& m, const ModelSnapshot& snapshot)
{
    // The snapshot must come from captureModel, which always sets psthValues; the values are
    // copied into the model's own vector.
    m.PSTHValues = *snapshot.psthValues;
    m.TurnOffTime = snapshot.turnOffTime;
    m.ResponseDuration = snapshot.responseDuration;
    m.ComputedBinCount = snapshot.computedBinCount;
    m.MinimumStimulusDelay = snapshot.minimumStimulusDelay;
    m.FirstInsideIndex = snapshot.firstInsideIndex;
    m.ReceptiveFieldStale = snapshot.receptiveFieldStale;
    m.StimulusStale = snapshot.stimulusStale;
    m.PSTHStale = snapshot.psthStale;
    m.DelayOrderValid = snapshot.delayOrderValid;
    // The switch-off bin is the one parameter restored here, as the computations derive it.
    m.parameters.turn_off_signal_PSTH_response = snapshot.parameters.turn_off_signal_PSTH_response;
}

void restoreModel(ModelState& m, const ModelSnapshot& snapshot)
{
    m.parameters = snapshot.parameters;
    m.StimulusRotationRadians = snapshot.rotationRadians;
    // The parameters are set first; the derived values then rewrite the switch-off bin with the
    // same value.
    restoreDerivedValues(m, snapshot);
}

bool parametersDiffer(const ModelSnapshot& a, const ModelSnapshot& b)
{
    return !sameParameters(a.parameters, b.parameters)
        || bitsOf(a.rotationRadians) != bitsOf(b.rotationRadians);
}

}  // namespace tessaly
