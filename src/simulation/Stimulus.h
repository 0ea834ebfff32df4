#pragma once

namespace tessaly {

struct ModelState;
struct Parameters;
class ModelView;

// Rebuilds the receptive field, then the stimulus over it: StimulusMap (1 stimulated, 0 not)
// and StimulusBitmap, the field picture with every stimulated pixel lightened towards white.
void buildStimulus(ModelState& model, ModelView& view);

// How much a stimulated pixel's red, green and blue are raised (each limited to 255).
inline constexpr int HighlightIncrement = 200;

// The stimulus centre is the pixel (cx + floor(XOffset), cy - floor(YOffset)); offsets are
// kept as doubles so that a huge typed offset stays well defined.
struct StimulusCentre {
    double x, y;
};
StimulusCentre stimulusCentre(const Parameters& p);

// A spot covers pixel (x, y) when sqrt(sx^2 + sy^2) <= radius. Along any row or column the
// covered pixels form one run around the centre; the run is found from the real-valued bound
// and then tightened by that exact test, so rows and columns agree pixel for pixel.
struct Run {
    int first = 0, last = -1;
};
// The covered run along a line of `size` pixels whose centre coordinate is `centre`, at the
// distance `across` from the spot's centre; empty (first > last) when none is covered.
Run coveredRun(double centre, double across, double radius, int size);

}  // namespace tessaly
