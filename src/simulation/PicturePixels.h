#pragma once

#include "ModelState.h"
#include "Stimulus.h"

#include <cstdint>
#include <functional>
#include <span>

namespace tessaly {

// The field and stimulus pictures pixel by pixel, without Qt: the desktop's bitmaps and the
// browser's RGBA pictures take their colours from here, so both show the same pixels.

// The receptive field picture at pixel (x, y) as 0xffRRGGBB, from the last build: the
// distance's colour inside the field, the edge ring blue, black outside.
std::uint32_t fieldPixelColour(const ModelState& state, int x, int y);

// One colour channel of a pixel the stimulus lights, raised towards white.
constexpr int lightenedChannel(int value)
{
    return value + HighlightIncrement > 255 ? 255 : value + HighlightIncrement;
}

// Every pixel the stimulus lights, as runs along the rows from top to bottom: lit(y, first,
// last) for x from first to last; a run may be empty (first > last). A spot goes by the
// parameters, a grating by the stimulus map of its last build.
using LitRun = std::function<void(int y, int first, int last)>;
void forEachLitRun(const ModelState& state, const LitRun& lit);

// The pictures as RGBA bytes, rows top to bottom, FieldWidth * FieldHeight * 4 bytes each.
inline constexpr std::size_t PictureRgbaSize = std::size_t{ModelState::FieldPixelCount} * 4;
void writeFieldRgba(const ModelState& state, std::span<std::uint8_t> rgba);
// The stimulus picture: a copy of the field picture with every lit pixel lightened.
void writeStimulusRgba(const ModelState& state, std::span<const std::uint8_t> fieldRgba,
                       std::span<std::uint8_t> rgba);

}  // namespace tessaly
