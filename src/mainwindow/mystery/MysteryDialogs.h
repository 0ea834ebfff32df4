#pragma once

#include <cstdint>
#include <optional>

class QWidget;

namespace tessaly {

struct MysteryGuess;

// The two small dialogs of the mapping exercise, modal over the window; nothing when cancelled.

// The seed of a new mystery neuron, prefilled with a fresh one; a lecturer reads out one seed
// for a whole class.
std::optional<std::uint64_t> askMysterySeed(QWidget* parent);

// The student's guess: the field's radius in pixels and whether its centre is ON or OFF.
std::optional<MysteryGuess> askMysteryGuess(QWidget* parent, const MysteryGuess& previous);

}  // namespace tessaly
