#pragma once

#include "LabWindow.h"
#include "Parameters.h"

#include <optional>
#include <span>
#include <vector>

namespace tessaly {

struct ModelState;

// One stimulus's PSTH averaged over the bins `range` (rectified bin by bin, and as it is),
// from the neuron's cached delay order instead of a whole PSTH computation: the same additions
// in the same order as the core's one-pass response, so the same bits, but only over the bins
// up to the range's end and only reading the stimulus at the pixels inside the field (a grating
// is not drawn over the whole view). The neuron, time scale and spontaneous activity are the
// model's as its last PSTH left them; the stimulus comes from `stimulus` (type, size, offsets,
// inversion) and `rotationRadians`.
//
// Gives nothing where that shortcut does not hold, and the caller computes a whole PSTH: no
// PSTH computed yet for this neuron, delays that do not ascend with the distance (a speed
// that is zero, negative or not a number), or a range that reaches past the switch-off.
std::optional<LabMean> averagedResponseFromOrder(const ModelState& model, const Parameters& stimulus,
                                                 double rotationRadians, AveragingRange range);

// The same averaged responses for a centred spot (inverted or not) of each radius in `radii`,
// which ascend: the variable-radius experiment's points, bit for bit those of
// averagedResponseFromOrder. Each pixel is tested once, for the first radius that covers it;
// where the pixels arriving first are all lit, their running sums are shared by every radius,
// so a radius costs its bins and the ring of pixels around its edge rather than the whole
// field. Gives nothing where averagedResponseFromOrder would, or when the radii do not ascend.
std::optional<std::vector<LabMean>> centredSpotResponsesFromOrder(const ModelState& model, bool inverted,
                                                                  std::span<const double> radii,
                                                                  AveragingRange range);

}  // namespace tessaly
