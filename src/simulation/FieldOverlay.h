#pragma once

#include "Stimulus.h"

#include <optional>

class QPainter;

namespace tessaly {

struct ModelState;
struct Palette;

// The outline of a stimulus: a spot's circle, or a grating's stripes.
struct StimulusOutline {
    StimulusCentre centre;  // the centre pixel
    double radius = 0.0;    // the spot's radius; half the stripe width of a grating
    bool grating = false;
    double rotationRadians = 0.0;
};

// What is drawn as vectors over a receptive field or stimulus picture in a vector file.
struct FieldOverlay {
    double fieldRadius = 0.0;
    std::optional<StimulusOutline> stimulus;  // none over the receptive field picture
};

// The overlay of the field just built, with or without the stimulus just built over it.
FieldOverlay fieldOverlayOf(const ModelState& state, bool withStimulus);

// Over a picture in the bitmap's units: the field's edge as a circle of the field radius in the
// palette's edge colour
// (covering the picture's edge ring, which it sharpens), the stimulus outline in black on a white halo,
// readable on every colour of the picture (the boundary of the lightened pixels: the spot's
// circle, or every boundary between two stripes across the picture; stripes narrower than
// four pixels get none, as their lines would hide the picture), and a scale bar of 100
// pixels in a white box in the lower left corner.
void drawFieldOverlay(QPainter& painter, const FieldOverlay& overlay, const Palette& palette);

}  // namespace tessaly
