/*
 * Adds a curve to a pin list bounded at MaximumCount, giving it the lowest colour slot that no pin
 * uses.
 */
#include "PinList.h"

#include <algorithm>

namespace tessaly {

std::optional<std::string> PinList::add(PlotCurve curve)
{
    if (pins_.size() < MaximumCount) {
        int slot = 0;
        while (std::any_of(pins_.begin(), pins_.end(), [slot](const Pin& pin) { return pin.colourSlot == slot; }))
            ++slot;
        pins_.push_back({std::move(curve), slot});
        return std::nullopt;
    }
    // When the list is full, the oldest pin is removed and its slot passes to the new pin at the
    // back.
    const int slot = pins_.front().colourSlot;
    pins_.erase(pins_.begin());
    pins_.push_back({std::move(curve), slot});
    return "At most " + std::to_string(MaximumCount)
        + " curves can be pinned: the oldest pin was replaced.";
}

}  // namespace tessaly
