#pragma once

class QWidget;

namespace tessaly {

// The colour key below the output image: 18 x 18 squares with their captions, grouped under
// the PSTH plot and the receptive field headings. left/top: the key's top left corner.
void addColourLegend(QWidget* parent, int left, int top);

}  // namespace tessaly
