/*
 * Copies the model's current PSTH or experiment values, together with the parameters behind them,
 * into a PlotCurve.
 */
#include "PlotCurve.h"

#include "ModelState.h"

namespace tessaly {

PlotCurve psthCurveOf(const ModelState& state)
{
    return {Page::PSTH, state.parameters, state.PSTHValues, state.TurnOffTime,
            state.ResponseDuration, state.ComputedBinCount, std::nullopt};
}

PlotCurve experimentCurveOf(const ModelState& state)
{
    // An experiment curve has no switch-off time, span or bins, and no lab curve.
    return {Page::Experiment, state.parameters, state.ExperimentValues, 0.0, 0.0, 0, std::nullopt};
}

}  // namespace tessaly
