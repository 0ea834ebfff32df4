#pragma once

#include <cstdint>
#include <string>

namespace tessaly {

struct Parameters;

// The neuron of the mapping exercise: its four neuron parameters drawn from a seed, so that
// every machine of a class given the same seed gets the same neuron. The values lie on the
// steps of their editors (whole numbers; the attenuation in thousandths), so that showing them
// in the editors changes nothing.
struct MysteryNeuron {
    std::uint64_t seed = 0;
    double DistanceToSoma = 0.0;
    double ExponentialDecay = 0.0;
    double Parameter1 = 0.0;
    double Parameter2 = 0.0;
    double radius = 0.0;      // the receptive field radius a build finds for them
    bool onCentre = true;     // the centre zone is ON (green), the surround OFF
};

// Every mystery field's radius lies in this range, inside the 500 x 500 view.
inline constexpr double MysteryRadiusMinimum = 20.0;
inline constexpr double MysteryRadiusMaximum = 200.0;

// The neuron of this seed. The draws come from std::mt19937_64, whose sequence the language
// fixes for every platform, and are mapped to values here rather than by the library's
// distributions, whose results differ between standard libraries. ON and OFF centres are
// equally likely; the wavelength, the width of each zone and the attenuation are kept where
// a student can still map the field with spots of light.
MysteryNeuron drawMysteryNeuron(std::uint64_t seed);

// A seed for a new exercise, small enough to read out to a class (1 .. 999999).
std::uint64_t freshMysterySeed();

// The seeds a student may type; fresh ones stay far below the largest.
inline constexpr std::uint64_t SmallestTypedSeed = 1;
inline constexpr std::uint64_t LargestTypedSeed = 999999999;
// Why a typed seed was refused: the typed range in words.
std::string typedSeedRangeMessage();

// The four neuron parameters and the field radius of the mystery, into a parameter set.
void applyMysteryNeuron(const MysteryNeuron& neuron, Parameters& parameters);

// A lecturer's answer sheet, tab-separated: the header "Seed, DistanceToSoma,
// ExponentialDecay, Parameter1, Parameter2, RadiusOfReceptiveField, Centre" (the parameters
// under their settings keys), and per seed its values, the numbers as the editors show them and
// the centre ON or OFF. Each ends with a line feed.
std::string mysteryAnswerHeader();
std::string mysteryAnswerLine(const MysteryNeuron& neuron);

}  // namespace tessaly
