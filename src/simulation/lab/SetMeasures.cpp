/*
 * Measures one parameter set for a sweep's table: a display PSTH with its peak and trough, then,
 * when metrics are asked for, an area-summation experiment over the lab window, and optionally a
 * model fitted to it. The experiment's rates come from the neuron's delay order where it can
 * serve, in one pass for a circular spot, and otherwise from a whole protocol sweep. The
 * column-name and member-pointer arrays fix the order in which a table writes these numbers.
 */
#include "SetMeasures.h"

#include "AveragedResponse.h"
#include "Experiment.h"
#include "FieldRadius.h"
#include "ModelState.h"
#include "ParameterLimits.h"
#include "Protocol.h"
#include "Psth.h"
#include "Stimulus.h"

#include <algorithm>
#include <vector>

namespace tessaly {

namespace {

constexpr const char* PSTHColumns[] = {"RadiusOfReceptiveField", "turn_off_signal_PSTH_response",
                                       "ComputedBinCount", "PSTHPeak", "PSTHPeakBin",
                                       "PSTHTrough", "PSTHTroughBin"};
constexpr const char* ExperimentColumns[] = {
    "Polarity", "OptimalRadius", "OptimalRate", "LargestRadiusRate", "SuppressionIndex",
    "OptimalRateRaw", "LargestRadiusRateRaw", "OptimalRateAboveSpontaneous",
    "LargestRadiusRateAboveSpontaneous", "SuppressionIndexEvoked", "LabWindowFrom", "LabWindowTo",
    "window_ends_early", "empty_reason"};
constexpr double AreaSummation::* AreaSummationRates[] = {
    &AreaSummation::optimalRate, &AreaSummation::largestRadiusRate,
    &AreaSummation::suppressionIndex, &AreaSummation::optimalRateRaw,
    &AreaSummation::largestRadiusRateRaw, &AreaSummation::optimalRateAboveSpontaneous,
    &AreaSummation::largestRadiusRateAboveSpontaneous};

// The first bin holding the largest (or, with the other comparison, the smallest) value.
template <class Better>
SetMeasures::Extreme extremeBin(const ModelState& model, Better better)
{
    // Bin 0 is never a candidate: bins 1 .. 3 = {4, 7, 7} give 7 at bin 2. At least two computed
    // bins are needed.
    SetMeasures::Extreme extreme{model.PSTHValues[1], 1};
    for (std::int32_t j = 2; j < model.ComputedBinCount; ++j)
        if (better(model.PSTHValues[static_cast<size_t>(j)], extreme.value))
            extreme = {model.PSTHValues[static_cast<size_t>(j)], j};
    return extreme;
}

// The experiment of the metrics: the lab's window, and a centred spot of light for the ON
// centre. The radii are the experiment's, each point the same mean of the same PSTH, but taken
// from the neuron's delay order (for a spot, all radii in one pass over it); this is what
// makes thousands of sets affordable. Where the delay order cannot serve, the lab's sweep
// computes whole PSTHs.
std::vector<LabMean> metricsExperimentRates(ModelState& model, const LabWindow& window)
{
    Parameters& p = model.parameters;
    // Written into the model itself, so the spot is of light and the change outlasts this call.
    p.InvertedStimulus = 0;
    const ProtocolSettings areaSummation;
    // protocolValuesForField never builds, so the display PSTH just computed stays current.
    const std::vector<double> radii = protocolValuesForField(p.RadiusOfReceptiveField, areaSummation);
    if (p.StimulusType == CircularStimulus)
        if (std::optional<std::vector<LabMean>> rates = centredSpotResponsesFromOrder(model, false, radii, window.bins))
            return *rates;
    std::vector<LabMean> rates;
    for (double radius : radii) {
        const Parameters spot = protocolStimulus(model.parameters, areaSummation, radius);
        const std::optional<LabMean> rate =
            averagedResponseFromOrder(model, spot, model.StimulusRotationRadians, window.bins);
        // One radius the delay order cannot serve discards the partial list and reruns every
        // radius as whole PSTHs, so all points come from one method.
        if (!rate) {
            rates.clear();
            ProtocolSettings inWindow = areaSummation;
            // The lab window is passed on as a time window so the sweep averages the same span;
            // runProtocol restores the model afterwards.
            inWindow.window = TimeWindow{window.from(), window.to()};
            for (const ProtocolPoint& point : runProtocol(model, inWindow).points)
                rates.push_back({point.response, point.responseRaw});
            return rates;
        }
        rates.push_back(*rate);
    }
    return rates;
}

}  // namespace

void computeDisplayPSTH(ModelState& model, const Parameters& parameters, ModelView& view)
{
    model.parameters = parameters;
    // The rotation is derived from the angle here, so a previous set's rotation does not carry
    // over.
    model.StimulusRotationRadians = rotationRadians(parameters.StimulusRotationAngle);
    model.PSTHDisplayEnabled = true;
    computePSTH(model, view);
}

std::optional<SetMeasures::Extreme> psthPeak(const ModelState& model)
{
    // Bin 0 is not counted, so one computed bin gives no peak.
    if (model.ComputedBinCount <= 1)
        return std::nullopt;
    return extremeBin(model, [](double a, double b) { return a > b; });
}

SetMeasures measureSet(ModelState& model, const Parameters& parameters,
                       const std::optional<MetricsRequest>& metrics, ModelView& view,
                       std::optional<FitModel> fit)
{
    computeDisplayPSTH(model, parameters, view);
    SetMeasures measures;
    measures.RadiusOfReceptiveField = model.parameters.RadiusOfReceptiveField;
    measures.turn_off_signal_PSTH_response = model.parameters.turn_off_signal_PSTH_response;
    measures.ComputedBinCount = model.ComputedBinCount;
    measures.peak = psthPeak(model);
    if (model.ComputedBinCount > 1)
        measures.trough = extremeBin(model, [](double a, double b) { return a < b; });
    const Parameters& p = model.parameters;
    measures.onCentre = centreZoneIsOn(p.DistanceToSoma, p.Parameter1, p.Parameter2);
    if (!metrics)
        return measures;
    // The window is recorded before the ON check, so an OFF centre still reports it.
    measures.window = labWindowOf(model, metrics->window);
    if (!measures.onCentre) {
        measures.emptyReason = OffCentreNotMeasured;
        return measures;
    }
    const std::vector<LabMean> means = metricsExperimentRates(model, measures.window);
    // lastTabulatedRadius 4 gives 5 radii; a negative result clamps to 0, and the min with
    // means.size() keeps the indices in range.
    const auto radii = static_cast<size_t>(
        std::max(lastTabulatedRadius(model.parameters.RadiusOfReceptiveField) + 1, 0));
    std::vector<double> rates, raw;
    for (size_t r = 0; r < std::min(radii, means.size()); ++r) {
        rates.push_back(means[r].rate);
        raw.push_back(means[r].raw);
    }
    measures.areaSummation = areaSummationOf(rates, raw, model.parameters.SpontaneousActivity);
    if (!measures.areaSummation)
        measures.emptyReason = "no radius swept";
    if (fit) {
        // Index r of the rates is taken as radius r for the fit's x.
        std::vector<double> radiiSwept(rates.size());
        for (size_t r = 0; r < radiiSwept.size(); ++r)
            radiiSwept[r] = static_cast<double>(r);
        measures.areaFit = protocolFitter(Protocol::AreaSummation, *fit)(radiiSwept, rates, {});
    }
    return measures;
}

// Each returns a view of a static array, valid for the program's whole run.
std::span<const char* const> psthMeasureColumns() { return PSTHColumns; }
std::span<const char* const> experimentMeasureColumns() { return ExperimentColumns; }
std::span<double AreaSummation::* const> areaSummationRates() { return AreaSummationRates; }

}  // namespace tessaly
