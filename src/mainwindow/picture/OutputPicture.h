#pragma once

#include "Page.h"

namespace tessaly {

// What the output image shows, so that it can be drawn again: a plot's bitmap, the stimulus
// drag preview over the field, or the PSTH plot with the averaging range markers. The pen width
// is the picture's own state: 2 once markers have been drawn on it.
struct OutputPicture {
    enum class Kind { Plot, StimulusPreview, RangeMarkers };
    Kind kind = Kind::Plot;
    Page page = Page::ReceptiveField;                // Plot
    double xOffset = 0.0, yOffset = 0.0, radius = 0.0;  // StimulusPreview
    int begin = 0, end = 0;                          // RangeMarkers
    int penWidth = 1;
};

}  // namespace tessaly
