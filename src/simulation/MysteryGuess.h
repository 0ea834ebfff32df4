#pragma once

#include <string>

namespace tessaly {

// What the student says of the mystery neuron after probing it.
struct MysteryGuess {
    double radius = 0.0;  // of the receptive field, in pixels
    bool onCentre = true;
};

struct GuessVerdict {
    // "Your radius 90 is 12 % below the true 102; the centre is ON, as you said."
    std::string text;  // UTF-8
    // 1 for the right radius and centre; falls with the radius' relative error and is halved
    // when the centre's sign is wrong; 0 at 100 % off or more.
    double closeness = 0.0;
};

GuessVerdict judgeGuess(const MysteryGuess& guess, double trueRadius, bool trueOnCentre);

}  // namespace tessaly
