#pragma once

#include "Parameters.h"

#include <optional>

namespace tessaly {

// The parameters a computation ran with, the rotation in radians included.
struct ComputationInputs {
    Parameters parameters;
    double rotationRadians = 0.0;
};

// What the model's plots were last computed from, as the computations report it: the
// receptive field (its arrays and picture), the stimulus (its map and picture) and the PSTH
// plot with its grid. They can differ: a neuron change rebuilds the field alone, a value
// applied by leaving an edit waits for the next computation, a run leaves the stimulus of its
// last radius. Every computation is a function of its inputs, so the same inputs make the same
// pictures again, pixel for pixel.
struct PlotSources {
    std::optional<ComputationInputs> receptiveField;  // none: never built
    std::optional<ComputationInputs> stimulus;        // none: never built
    std::optional<ComputationInputs> psthPlot;        // none: blank (white, empty grid)
};

struct Model;

// The model's parameters and rotation as they stand.
ComputationInputs inputsOf(const Model& model);

// Numbers compare bit for bit, so that a NaN equals itself and -0 differs from 0 (they give
// different infinities as a speed).
bool sameBits(double a, double b);

// Whether two sets of inputs make the same receptive field, the same stimulus picture, the
// same PSTH plot.
bool sameReceptiveField(const std::optional<ComputationInputs>& a,
                        const std::optional<ComputationInputs>& b);
bool sameStimulus(const std::optional<ComputationInputs>& a,
                  const std::optional<ComputationInputs>& b);
bool samePsthPlot(const std::optional<ComputationInputs>& a,
                  const std::optional<ComputationInputs>& b);

}  // namespace tessaly
