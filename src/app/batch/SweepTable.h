#pragma once

#include "AreaSummation.h"
#include "BatchOptions.h"
#include "CurveFit.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace tessaly {

struct ModelState;
struct Parameters;
class ModelView;
class SweepGrid;

// The measures of one parameter set that a sweep tabulates.
struct SetMeasures {
    double RadiusOfReceptiveField = 0.0;
    std::int32_t turn_off_signal_PSTH_response = 0;
    std::int32_t ComputedBinCount = 0;
    // Largest and smallest PSTH value over the computed bins 1 .. ComputedBinCount - 1 and
    // the first bin holding each; none when no bin is computed.
    struct Extreme {
        double value;
        std::int32_t bin;
    };
    std::optional<Extreme> peak, trough;

    // Whether the field's centre zone is ON; the experiment below drives that centre.
    bool onCentre = true;
    // Area summation, from the set's variable-radius experiment over the radii it sweeps
    // (0 .. floor(R) - 1); none when it sweeps no radius.
    std::optional<AreaSummation> areaSummation;
    // With a fit: the model fitted to that experiment's curve (radii 0 .. floor(R) - 1).
    std::optional<CurveFit> areaFit;
};

// Computes one set on a model that may have served other sets before: the display-mode PSTH
// exactly as a single run computes it, then, when a metrics window is given, the experiment
// averaged over that window with the centred stimulus that drives the centre: light for an ON
// centre, the inverted stimulus (everything lit but the spot) for an OFF centre; with a fit
// model, that curve's fit.
SetMeasures measureSet(ModelState& model, const Parameters& parameters,
                       const std::optional<TimeWindow>& metricsWindow, ModelView& view,
                       std::optional<FitModel> fit = std::nullopt);

// The CSV header: index, the swept keys, then the measures' columns; with a fit its values
// under their keys and fit_failure, the reason when the fit failed.
QByteArray sweepTableHeader(const SweepGrid& grid, bool withExperiment, bool withFit = false);

// One CSV row; numbers in their shortest text that reads back to the same double, "." as the
// decimal separator, empty fields where a measure has no value.
QByteArray sweepTableRow(const SweepGrid& grid, std::int64_t index, const SetMeasures& measures,
                         bool withExperiment, bool withFit = false);

}  // namespace tessaly
