#pragma once

namespace tessaly {

struct Model;
class ModelView;

// Builds the receptive field from the neuron parameters: finds its radius at the second zero
// crossing of the radial profile, fills the per-pixel arrays, draws ReceptiveFieldBitmap and
// marks the stimulus and the PSTH stale. Outside a PSTH computation it blanks the PSTH.
void buildReceptiveField(Model& model, ModelView& view);

// White PSTH plot, PSTHValues zeroed but for bin 0, empty grid rows.
void blankPSTH(Model& model, ModelView& view);

// Integer RGB of one receptive field pixel from its primary weight (ON green, OFF red).
struct PixelColour {
    int red, green, blue;
};
PixelColour receptiveFieldColour(double primaryWeight);

}  // namespace tessaly
