/*
 * Derives the field and stimulus pictures pixel by pixel from the model's cached build. A field
 * pixel's colour is looked up by its squared distance from the field's centre. The stimulus
 * picture is a copy of the field bytes in which each pixel reported by forEachLitRun is lightened.
 * writeFieldRgba's output is writeStimulusRgba's input, so the field picture must be written
 * first.
 */
#include "PicturePixels.h"

#include "ReceptiveField.h"

#include <algorithm>

namespace tessaly {

std::uint32_t fieldPixelColour(const ModelState& state, int x, int y)
{
    const int dx = ModelState::CentreX - x;
    const int dy = ModelState::CentreY - y;
    // The squared distance indexes radialColour directly, so that table needs
    // insideSquaredDistanceLimit + 1 entries; for example, dx = 3 and dy = 4 give n = 25.
    const std::int32_t n = dx * dx + dy * dy;
    if (n <= state.cache.insideSquaredDistanceLimit)
        return state.cache.radialColour[static_cast<size_t>(n)];
    // The ring reaches beyond the last distance inside the field.
    return n <= state.cache.ringSquaredDistanceLimit ? opaqueRgb(state.palette->edge)
                                                       : opaqueRgb(0, 0, 0);
}

namespace {

// The spot row by row: its run, or everything but its run when inverted.
void forEachSpotRun(StimulusCentre centre, double radius, bool inverted, const LitRun& lit)
{
    for (int y = 0; y < ModelState::FieldHeight; ++y) {
        const Run run = coveredRun(centre.x, centre.y - y, radius, ModelState::FieldWidth);
        if (!inverted) {
            lit(y, run.first, run.last);
        } else if (run.first > run.last) {
            lit(y, 0, ModelState::FieldWidth - 1);
        } else {
            // Either side may come out empty: a run starting at x = 0 gives lit(y, 0, -1), which
            // the callers' loops skip.
            lit(y, 0, run.first - 1);
            lit(y, run.last + 1, ModelState::FieldWidth - 1);
        }
    }
}

// The grating's stimulated pixels, each one a run.
void forEachMaskedPixel(const ModelState& state, const LitRun& lit)
{
    for (int y = 0; y < ModelState::FieldHeight; ++y)
        for (int x = 0; x < ModelState::FieldWidth; ++x)
            if (state.cache.stimulusMask[static_cast<size_t>(ModelState::pixelIndex(x, y))])
                lit(y, x, x);
}

}  // namespace

void forEachLitRun(const ModelState& state, const LitRun& lit)
{
    const Parameters& p = state.parameters;
    if (p.StimulusType == GratingStimulus)
        forEachMaskedPixel(state, lit);
    else
        forEachSpotRun(stimulusCentre(p), p.RadiusOfStimulus, p.InvertedStimulus != 0, lit);
}

void writeFieldRgba(const ModelState& state, std::span<std::uint8_t> rgba)
{
    std::uint8_t* pixel = rgba.data();
    for (int y = 0; y < ModelState::FieldHeight; ++y) {
        for (int x = 0; x < ModelState::FieldWidth; ++x, pixel += 4) {
            const std::uint32_t colour = fieldPixelColour(state, x, y);
            // The 0xffRRGGBB value is unpacked as bits 16 to 23 for red, 8 to 15 for green and 0
            // to 7 for blue; alpha is always written as 255.
            pixel[0] = static_cast<std::uint8_t>(colour >> 16);
            pixel[1] = static_cast<std::uint8_t>(colour >> 8);
            pixel[2] = static_cast<std::uint8_t>(colour);
            pixel[3] = 255;
        }
    }
}

void writeStimulusRgba(const ModelState& state, std::span<const std::uint8_t> fieldRgba,
                       std::span<std::uint8_t> rgba)
{
    // rgba must hold at least fieldRgba's bytes; both are meant to be PictureRgbaSize.
    std::copy(fieldRgba.begin(), fieldRgba.end(), rgba.begin());
    forEachLitRun(state, [&rgba](int y, int first, int last) {
        for (int x = first; x <= last; ++x) {
            // Rows are packed top to bottom with four bytes per pixel; for example, x = 2, y = 1
            // starts at byte (FieldWidth + 2) * 4.
            std::uint8_t* pixel = rgba.data() + (static_cast<size_t>(y) * ModelState::FieldWidth + static_cast<size_t>(x)) * 4;
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>(lightenedChannel(pixel[channel]));
        }
    });
}

}  // namespace tessaly
