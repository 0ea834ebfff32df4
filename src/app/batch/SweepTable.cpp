#include "SweepTable.h"

#include "BatchRun.h"
#include "Experiment.h"
#include "FieldRadius.h"
#include "ModelState.h"
#include "ModelView.h"
#include "NumberText.h"
#include "ParameterKeys.h"
#include "AveragedResponse.h"
#include "Protocol.h"
#include "Psth.h"
#include "Stimulus.h"
#include "ProtocolRun.h"
#include "SweepGrid.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessaly {

namespace {

constexpr const char* PSTHColumns[] = {"RadiusOfReceptiveField", "turn_off_signal_PSTH_response",
                                       "ComputedBinCount", "PSTHPeak", "PSTHPeakBin",
                                       "PSTHTrough", "PSTHTroughBin"};
constexpr const char* ExperimentColumns[] = {
    "Polarity", "OptimalRadius", "OptimalRate", "LargestRadiusRate", "SuppressionIndex",
    "OptimalRateRaw", "LargestRadiusRateRaw", "OptimalRateAboveSpontaneous",
    "LargestRadiusRateAboveSpontaneous"};

// The first bin holding the largest (or, with the other comparison, the smallest) value.
template <class Better>
SetMeasures::Extreme extremeBin(const ModelState& model, Better better)
{
    SetMeasures::Extreme extreme{model.PSTHValues[1], 1};
    for (std::int32_t j = 2; j < model.ComputedBinCount; ++j)
        if (better(model.PSTHValues[static_cast<size_t>(j)], extreme.value))
            extreme = {model.PSTHValues[static_cast<size_t>(j)], j};
    return extreme;
}

// The experiment of the metrics: the window's bins as the averaging range, and the stimulus
// that drives the centre. The radii are the experiment's, each point the same mean of the same
// PSTH, but taken from the neuron's delay order (for a spot, all radii in one pass over it);
// this is what makes thousands of sets affordable. Where the delay order cannot serve, the
// lab's sweep computes whole PSTHs.
std::vector<double> metricsExperimentRates(ModelState& model, const TimeWindow& window, bool onCentre)
{
    Parameters& p = model.parameters;
    const BinWindow bins = binsOfWindow(window, p.TimeScale);
    p.begin_PSTH_circular_stimulus_of_variable_radius_experiment = bins.begin;
    p.end_PSTH_circular_stimulus_of_variable_radius_experiment = bins.end;
    p.InvertedStimulus = onCentre ? 0 : 1;
    const ProtocolSettings areaSummation;
    const std::vector<double> radii = protocolValuesForField(p.RadiusOfReceptiveField, areaSummation);
    if (p.StimulusType == CircularStimulus)
        if (std::optional<std::vector<double>> rates = centredSpotResponsesFromOrder(model, !onCentre, radii))
            return *rates;
    std::vector<double> rates;
    for (double radius : radii) {
        const Parameters spot = protocolStimulus(model.parameters, areaSummation, radius);
        const std::optional<double> rate = averagedResponseFromOrder(model, spot, model.StimulusRotationRadians);
        if (!rate) {
            rates.clear();
            for (const ProtocolPoint& point : runProtocol(model, areaSummation).points)
                rates.push_back(point.response);
            return rates;
        }
        rates.push_back(*rate);
    }
    return rates;
}

}  // namespace

SetMeasures measureSet(ModelState& model, const Parameters& parameters,
                       const std::optional<TimeWindow>& metricsWindow, ModelView& view,
                       std::optional<FitModel> fit)
{
    computeDisplayPSTH(model, parameters, view);
    SetMeasures measures;
    measures.RadiusOfReceptiveField = model.parameters.RadiusOfReceptiveField;
    measures.turn_off_signal_PSTH_response = model.parameters.turn_off_signal_PSTH_response;
    measures.ComputedBinCount = model.ComputedBinCount;
    if (model.ComputedBinCount > 1) {
        measures.peak = extremeBin(model, [](double a, double b) { return a > b; });
        measures.trough = extremeBin(model, [](double a, double b) { return a < b; });
    }
    const Parameters& p = model.parameters;
    measures.onCentre = centreZoneIsOn(p.DistanceToSoma, p.Parameter1, p.Parameter2);
    if (metricsWindow) {
        const std::vector<double> rates = metricsExperimentRates(model, *metricsWindow, measures.onCentre);
        const auto radii = static_cast<size_t>(
            std::max(lastTabulatedRadius(model.parameters.RadiusOfReceptiveField) + 1, 0));
        const std::span<const double> tabulated = std::span<const double>(rates).first(std::min(radii, rates.size()));
        measures.areaSummation = areaSummationOf(tabulated, model.parameters.SpontaneousActivity);
        if (fit) {
            std::vector<double> radiiSwept(tabulated.size());
            for (size_t r = 0; r < radiiSwept.size(); ++r)
                radiiSwept[r] = static_cast<double>(r);
            measures.areaFit = protocolFitter(Protocol::AreaSummation, *fit)(radiiSwept, tabulated, {});
        }
    }
    return measures;
}

QByteArray sweepTableHeader(const SweepGrid& grid, bool withExperiment, bool withFit)
{
    QByteArray header = "index";
    for (const SweepAxis& axis : grid.axes())
        header += ',' + QByteArray(axis.key->key.data(), axis.key->key.size());
    for (const char* column : PSTHColumns)
        header += QByteArray(",") + column;
    if (withExperiment)
        for (const char* column : ExperimentColumns)
            header += QByteArray(",") + column;
    if (withExperiment && withFit) {
        for (const char* key : areaFitKeys())
            header += QByteArray(",") + key;
        header += ",fit_failure";
    }
    return header + '\n';
}

QByteArray sweepTableRow(const SweepGrid& grid, std::int64_t index, const SetMeasures& measures,
                         bool withExperiment, bool withFit)
{
    QByteArray row = QByteArray::number(index);
    auto add = [&row](const QByteArray& field) { row += ',' + field; };
    auto addNumber = [&add](std::optional<double> value) {
        add(value ? shortestNumberText(*value) : QByteArray());
    };
    auto addInteger = [&add](std::optional<std::int32_t> value) {
        add(value ? QByteArray::number(*value) : QByteArray());
    };

    // The swept values as the parameter holds them: integers plain, floats shortest.
    const Parameters swept = grid.parametersOf(Parameters{}, index);
    for (const SweepAxis& axis : grid.axes()) {
        if (axis.key->type == ValueType::Integer)
            addInteger(swept.*axis.key->integerMember);
        else
            addNumber(swept.*axis.key->floatMember);
    }

    addNumber(measures.RadiusOfReceptiveField);
    addInteger(measures.turn_off_signal_PSTH_response);
    addInteger(measures.ComputedBinCount);
    for (const std::optional<SetMeasures::Extreme>& extreme : {measures.peak, measures.trough}) {
        addNumber(extreme ? std::optional(extreme->value) : std::nullopt);
        addInteger(extreme ? std::optional(extreme->bin) : std::nullopt);
    }
    if (withExperiment) {
        add(measures.onCentre ? "ON" : "OFF");
        const std::optional<AreaSummation>& area = measures.areaSummation;
        addInteger(area ? std::optional(area->optimalRadius) : std::nullopt);
        for (double AreaSummation::*rate :
             {&AreaSummation::optimalRate, &AreaSummation::largestRadiusRate,
              &AreaSummation::suppressionIndex, &AreaSummation::optimalRateRaw,
              &AreaSummation::largestRadiusRateRaw, &AreaSummation::optimalRateAboveSpontaneous,
              &AreaSummation::largestRadiusRateAboveSpontaneous})
            addNumber(area ? std::optional((*area).*rate) : std::nullopt);
    }
    if (withExperiment && withFit) {
        const std::optional<CurveFit>& fit = measures.areaFit;
        for (const char* key : areaFitKeys()) {
            const double value = fit ? fit->value(key) : std::nan("");
            addNumber(std::isnan(value) ? std::nullopt : std::optional(value));
        }
        // A sentence in one field: no commas, no line breaks.
        QByteArray failure = fit ? QByteArray::fromStdString(fit->error)
                                 : QByteArray("no radius swept");
        failure.replace(',', ';').replace('\n', ' ');
        add(failure);
    }
    return row + '\n';
}

}  // namespace tessaly
