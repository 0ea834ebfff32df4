#pragma once

#include "Palette.h"

#include <cstdint>

namespace tessaly {

struct ModelState;
class ModelView;

// Builds the receptive field from the neuron parameters: finds its radius at the second zero
// crossing of the radial profile, fills the per-pixel arrays, draws ReceptiveFieldBitmap and
// marks the stimulus and the PSTH stale. Outside a PSTH computation it blanks the PSTH.
void buildReceptiveField(ModelState& model, ModelView& view);

// White PSTH plot, PSTHValues zeroed but for bin 0, empty grid rows.
void blankPSTH(ModelState& model, ModelView& view);

// Redraws ReceptiveFieldBitmap of the field last built in the model's palette, which has
// changed since; nothing else changes. Nothing happens before the first build.
void recolourReceptiveField(ModelState& model);

// Integer RGB of one receptive field pixel from its primary weight, in the palette's ON or
// OFF colour.
struct PixelColour {
    int red, green, blue;
};
PixelColour receptiveFieldColour(double primaryWeight, const Palette& palette);

// Colours as 0xAARRGGBB, as the pictures hold them.
constexpr std::uint32_t opaqueRgb(int red, int green, int blue)
{
    return 0xff000000u | static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(green) << 8
         | static_cast<std::uint32_t>(blue);
}
constexpr std::uint32_t opaqueRgb(const Rgb& colour)
{
    return opaqueRgb(colour.red, colour.green, colour.blue);
}

}  // namespace tessaly
