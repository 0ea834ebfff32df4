/*
 * Builds the CSV text of a parameter sweep: one header line and one line per set, each ending in a
 * newline. Both functions take the same grid and flags, and each header column has a matching row
 * field in the same order. The fit columns appear only when both the experiment and the fit are
 * requested, in the header and the rows alike.
 */
#include "SweepTable.h"

#include "NumberText.h"
#include "ParameterKeys.h"
#include "SweepGrid.h"

#include <cmath>

namespace tessaly {

QByteArray sweepTableHeader(const SweepGrid& grid, bool withExperiment, bool withFit)
{
    // The row's first field, at sweepTableRow's start, is the set's index under this column.
    QByteArray header = "index";
    for (const SweepAxis& axis : grid.axes())
        header += ',' + QByteArray(axis.key->key.data(), axis.key->key.size());
    for (const char* column : psthMeasureColumns())
        header += QByteArray(",") + column;
    if (withExperiment)
        for (const char* column : experimentMeasureColumns())
            header += QByteArray(",") + column;
    // Without the experiment there are no fit columns, even when a fit is requested.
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
    // A missing value still adds its comma, leaving an empty field, so the columns stay aligned.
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
    // Peak, then trough, each as its value then its bin; a missing extreme leaves two empty
    // fields.
    for (const std::optional<SetMeasures::Extreme>& extreme : {measures.peak, measures.trough}) {
        addNumber(extreme ? std::optional(extreme->value) : std::nullopt);
        addInteger(extreme ? std::optional(extreme->bin) : std::nullopt);
    }
    if (withExperiment) {
        add(measures.onCentre ? "ON" : "OFF");
        const std::optional<AreaSummation>& area = measures.areaSummation;
        addInteger(area ? std::optional(area->optimalRadius) : std::nullopt);
        for (double AreaSummation::*rate : areaSummationRates())
            addNumber(area ? std::optional((*area).*rate) : std::nullopt);
        addNumber(area ? area->suppressionIndexEvoked : std::nullopt);
        addNumber(measures.window.from());
        addNumber(measures.window.to());
        // The early end is written as the flag 1 or 0.
        add(measures.window.endsEarly ? "1" : "0");
        add(QByteArray::fromStdString(measures.emptyReason));
    }
    // This condition must stay the same as the header's, or the rows would have more or fewer
    // fields than the header.
    if (withExperiment && withFit) {
        const std::optional<CurveFit>& fit = measures.areaFit;
        for (const char* key : areaFitKeys()) {
            // A key the fit gives as NaN is written empty, like a key with no fit at all.
            const double value = fit ? fit->value(key) : std::nan("");
            addNumber(std::isnan(value) ? std::nullopt : std::optional(value));
        }
        // A sentence in one field: no commas, no line breaks.
        QByteArray failure = fit ? QByteArray::fromStdString(fit->error)
                                 : QByteArray::fromStdString(measures.emptyReason.empty()
                                                                 ? std::string("no radius swept")
                                                                 : measures.emptyReason);
        failure.replace(',', ';').replace('\n', ' ');
        add(failure);
    }
    return row + '\n';
}

}  // namespace tessaly
