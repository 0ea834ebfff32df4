#pragma once

namespace tessaly {

struct Model;
class ModelView;

// Rebuilds the receptive field, then the stimulus over it: StimulusMap (1 stimulated, 0 not)
// and StimulusBitmap, the field picture with every stimulated pixel lightened towards white.
void buildStimulus(Model& model, ModelView& view);

// How much a stimulated pixel's red, green and blue are raised (each limited to 255).
inline constexpr int HighlightIncrement = 200;

}  // namespace tessaly
