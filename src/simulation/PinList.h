#pragma once

#include "PlotCurve.h"

#include <string>

#include <optional>
#include <vector>

namespace tessaly {

// A curve kept as a reference, with the colour it is drawn in.
struct Pin {
    PlotCurve curve;
    int colourSlot = 0;  // 0 .. PinList::MaximumCount - 1, one colour per pin
};

// The pinned curves of one plot, oldest first. A pin keeps its colour for as long as it is
// pinned, so that adding or replacing one never recolours the others.
class PinList {
public:
    static constexpr int MaximumCount = 8;

    // Pins a copy of the curve in a colour no other pin has. With MaximumCount pins already,
    // the oldest gives way to it and lends it its colour; the text then says so, for the
    // status bar.
    std::optional<std::string> add(PlotCurve curve);
    void clear() { pins_.clear(); }

    const std::vector<Pin>& pins() const { return pins_; }
    bool empty() const { return pins_.empty(); }

private:
    std::vector<Pin> pins_;
};

}  // namespace tessaly
