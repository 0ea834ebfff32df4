#include "SweepTable.h"

#include "BatchRun.h"
#include "ModelState.h"
#include "ModelView.h"
#include "NumberText.h"
#include "ParameterKeys.h"
#include "SweepGrid.h"

#include <charconv>
#include <cmath>

namespace tessaly {

namespace {

constexpr const char* PSTHColumns[] = {"RadiusOfReceptiveField", "turn_off_signal_PSTH_response",
                                       "ComputedBinCount", "PSTHPeak", "PSTHPeakBin",
                                       "PSTHTrough", "PSTHTroughBin"};
constexpr const char* ExperimentColumns[] = {"OptimalRadius", "OptimalResponse",
                                             "LargestRadiusResponse", "SuppressionIndex"};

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

std::optional<SetMeasures::AreaSummation> areaSummationOf(const ModelState& model)
{
    const std::int32_t radii = floorToInt(model.parameters.RadiusOfReceptiveField);
    if (radii < 1)
        return std::nullopt;
    const auto& averages = model.ExperimentValues;
    SetMeasures::AreaSummation result{0, averages[0], averages[static_cast<size_t>(radii - 1)], {}};
    for (std::int32_t r = 1; r < radii; ++r) {
        if (averages[static_cast<size_t>(r)] > result.optimalResponse) {
            result.optimalRadius = r;
            result.optimalResponse = averages[static_cast<size_t>(r)];
        }
    }
    const double range = result.optimalResponse - model.parameters.SpontaneousActivity;
    if (range > 0.0)
        result.suppressionIndex = (result.optimalResponse - result.largestRadiusResponse) / range;
    return result;
}

}  // namespace

SetMeasures measureSet(ModelState& model, const Parameters& parameters, bool withExperiment,
                       ModelView& view)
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
    if (withExperiment) {
        runExperiment(model, view);
        measures.areaSummation = areaSummationOf(model);
    }
    return measures;
}

QByteArray shortestNumberText(double value)
{
    char buffer[32];
    const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, end.ptr - buffer);
}

QByteArray sweepTableHeader(const SweepGrid& grid, bool withExperiment)
{
    QByteArray header = "index";
    for (const SweepAxis& axis : grid.axes())
        header += ',' + QByteArray(axis.key->key.data(), axis.key->key.size());
    for (const char* column : PSTHColumns)
        header += QByteArray(",") + column;
    if (withExperiment)
        for (const char* column : ExperimentColumns)
            header += QByteArray(",") + column;
    return header + '\n';
}

QByteArray sweepTableRow(const SweepGrid& grid, std::int64_t index, const SetMeasures& measures,
                         bool withExperiment)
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
        const auto& area = measures.areaSummation;
        addInteger(area ? std::optional(area->optimalRadius) : std::nullopt);
        addNumber(area ? std::optional(area->optimalResponse) : std::nullopt);
        addNumber(area ? std::optional(area->largestRadiusResponse) : std::nullopt);
        addNumber(area ? area->suppressionIndex : std::nullopt);
    }
    return row + '\n';
}

}  // namespace tessaly
