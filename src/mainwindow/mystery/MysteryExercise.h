#pragma once

#include "MysteryGuess.h"
#include "MysteryNeuron.h"
#include "Parameters.h"

#include <optional>

namespace tessaly {

// A mapping exercise in progress: the hidden neuron, the user's own neuron from before it
// (what the settings keep), and the last guess.
struct MysteryExercise {
    MysteryNeuron neuron;
    // The user's own values of everything the hidden neuron decides: its four parameters, the
    // field radius built from them and the switch-off bin that the longest delay sets.
    Parameters own;
    std::optional<MysteryGuess> guess;
};

// Copies the values that a neuron decides (see MysteryExercise::own) from one set to another.
inline void copyNeuronValues(const Parameters& from, Parameters& to)
{
    to.RadiusOfReceptiveField = from.RadiusOfReceptiveField;
    to.DistanceToSoma = from.DistanceToSoma;
    to.ExponentialDecay = from.ExponentialDecay;
    to.Parameter1 = from.Parameter1;
    to.Parameter2 = from.Parameter2;
    to.turn_off_signal_PSTH_response = from.turn_off_signal_PSTH_response;
}

}  // namespace tessaly
