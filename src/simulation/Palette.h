#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tessaly {

struct Rgb {
    std::uint8_t red, green, blue;
    constexpr bool operator==(const Rgb&) const = default;
};

// The colours that tell the model's parts apart: the receptive field's zones and edge, the
// PSTH's phases and the pinned curves. The pictures take them from one palette, so that a
// whole set can be swapped for people who see colours differently.
struct Palette {
    // A field pixel of weight w is the zone's colour scaled by min(1, 10 |w|), each channel
    // rounded down: the zone's colour at full strength, fading to black where the weight does.
    Rgb on, off;
    Rgb edge;  // the ring where the field ends
    // The PSTH's bars while the stimulus is on, and after it is switched off.
    Rgb psthOn, psthOff;
    static constexpr int PinCount = 8;
    std::array<Rgb, PinCount> pins;  // one per pin slot
    // The colour key's squares for on, off, edge, PSTH on and PSTH off.
    Rgb keyOn, keyOff, keyEdge, keyPsthOn, keyPsthOff;
};

// The classic colours: green ON zones, red OFF zones, a blue edge, yellow and grey bars.
inline constexpr Palette DefaultPalette{
    .on = {0, 255, 0},
    .off = {255, 0, 0},
    .edge = {0, 0, 255},
    .psthOn = {255, 255, 0},
    .psthOff = {128, 128, 128},
    .pins = {{{0, 90, 200},      // blue
              {215, 40, 30},     // red
              {0, 145, 75},      // green
              {145, 55, 185},    // purple
              {225, 105, 0},     // orange
              {235, 125, 190},   // pink
              {135, 80, 35},     // brown
              {215, 35, 140}}},  // magenta
    .keyOn = {0, 128, 0},
    .keyOff = {255, 0, 0},
    .keyEdge = {0, 0, 255},
    .keyPsthOn = {255, 255, 0},
    .keyPsthOff = {192, 192, 192},
};

// Okabe & Ito's colours, which stay apart for people with any common colour-vision
// deficiency. ON sky blue against OFF vermillion: they differ in the blue-yellow direction
// that red-green deficiencies keep, and in lightness, so the two zones stay apart (and each
// apart from the yellow edge) whether red or green cones are missing. The PSTH keeps a
// neutral grey after the switch-off, which no deficiency confuses with the yellow, so that
// all six hues are left for the pins (two darker shades complete the eight).
inline constexpr Palette ColourBlindPalette{
    .on = {86, 180, 233},    // sky blue
    .off = {213, 94, 0},     // vermillion
    .edge = {240, 228, 66},  // yellow
    .psthOn = {240, 228, 66},
    .psthOff = {128, 128, 128},
    .pins = {{{0, 114, 178},     // blue
              {213, 94, 0},      // vermillion
              {0, 158, 115},     // bluish green
              {204, 121, 167},   // reddish purple
              {230, 159, 0},     // orange
              {86, 180, 233},    // sky blue
              {128, 56, 0},      // dark vermillion
              {0, 68, 107}}},    // dark blue
    .keyOn = {86, 180, 233},
    .keyOff = {213, 94, 0},
    .keyEdge = {240, 228, 66},
    .keyPsthOn = {240, 228, 66},
    .keyPsthOff = {128, 128, 128},
};

// The names the batch tool's --palette and the settings file use.
inline constexpr std::string_view DefaultPaletteName = "default";
inline constexpr std::string_view ColourBlindPaletteName = "colour-blind";

inline std::optional<const Palette*> paletteNamed(std::string_view name)
{
    if (name == DefaultPaletteName)
        return &DefaultPalette;
    if (name == ColourBlindPaletteName)
        return &ColourBlindPalette;
    return std::nullopt;
}

}  // namespace tessaly
