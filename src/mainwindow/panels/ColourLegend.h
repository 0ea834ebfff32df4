#pragma once

#include <array>

class QFrame;
class QLabel;
class QWidget;

namespace tessaly {

struct Palette;

// The colour key below the output image: 18 x 18 squares with their captions, grouped under
// the PSTH plot and the receptive field headings, in the colours of a palette.
class ColourLegend {
public:
    // left/top: the key's top left corner; the squares and labels belong to the parent.
    ColourLegend(QWidget* parent, int left, int top);

    // The squares in the palette's key colours, each caption naming its colour.
    void showPalette(const Palette& palette);

private:
    struct Entry {
        QFrame* square = nullptr;
        QLabel* caption = nullptr;
    };
    // PSTH on, PSTH off, ON field, OFF field, end of field; the white stimulus square stays.
    std::array<Entry, 5> entries_{};
};

}  // namespace tessaly
