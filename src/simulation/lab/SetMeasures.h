#pragma once

#include "AreaSummation.h"
#include "CurveFit.h"
#include "LabWindow.h"
#include "ProtocolFitter.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tessaly {

struct ModelState;
struct Parameters;
class ModelView;

// The start of every run and of every set of a sweep: the parameters (already limited) into
// the model, then one display-mode PSTH.
void computeDisplayPSTH(ModelState& model, const Parameters& parameters, ModelView& view);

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
    // With metrics: the lab window they average over.
    LabWindow window{};
    // Area summation, from the set's variable-radius experiment over the radii it sweeps
    // (0 .. floor(R) - 1); none when it sweeps no radius or measures nothing of the cell, and
    // then emptyReason says why.
    std::optional<AreaSummation> areaSummation;
    std::string emptyReason;
    // With a fit: the model fitted to that experiment's curve (radii 0 .. floor(R) - 1).
    std::optional<CurveFit> areaFit;
};

// The largest PSTH value over the computed bins and the first bin holding it; none when no bin
// is computed.
std::optional<SetMeasures::Extreme> psthPeak(const ModelState& model);

// Metrics asked for, over the lab window set (time units) or else the neuron's sustained phase.
struct MetricsRequest {
    std::optional<TimeWindow> window;
};

// Why an OFF centre's measures stay empty. The inverted spot that would drive it, at the
// largest radius, lights nothing of the field, so its index would be 1 - spontaneous/optimal
// whatever the surround: a number that does not measure the cell.
inline constexpr const char* OffCentreNotMeasured =
    "OFF centre: no stimulus of the model drives it (the inverted spot at the largest radius lights nothing)";

// Computes one set on a model that may have served other sets before: the display-mode PSTH
// exactly as a single run computes it, then, with metrics, the experiment averaged over the
// lab window with centred spots of light, for an ON centre only; with a fit model, that
// curve's fit.
SetMeasures measureSet(ModelState& model, const Parameters& parameters,
                       const std::optional<MetricsRequest>& metrics, ModelView& view,
                       std::optional<FitModel> fit = std::nullopt);

// The names of the measures' columns, in the order a sweep's table gives them: the PSTH's
// always, the experiment's with a metrics window (then, with a fit, areaFitKeys() and
// fit_failure).
std::span<const char* const> psthMeasureColumns();
std::span<const char* const> experimentMeasureColumns();

// The experiment's numbers in the order of experimentMeasureColumns() after Polarity and
// OptimalRadius, up to SuppressionIndexEvoked (which may be empty) and the window's columns.
std::span<double AreaSummation::* const> areaSummationRates();

}  // namespace tessaly
