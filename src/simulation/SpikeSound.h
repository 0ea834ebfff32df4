#pragma once

#include <string>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tessaly {

struct ModelState;

// The trials as an amplifier would let them be heard: one short click per spike. Each trial
// is led in and out by SpontaneousMarginMs of spontaneous firing at SpontaneousActivity, so
// that the ear hears the stimulus change the neuron's firing; the trials follow one another.

inline constexpr int SoundSampleRate = 44100;  // mono, 16 bits per sample
inline constexpr double SpontaneousMarginMs = 300.0;
// Longer sounds are refused: a teaching sound is seconds long, and ten minutes already take
// 53 MB.
inline constexpr double MaximumSoundMinutes = 10.0;

// One click: a biphasic pulse of 1 ms, like a spike through an amplifier. Every sample is
// nonzero; its largest magnitude is about half the full scale, so that two clicks closer than
// 1 ms add without saturating at once.
inline constexpr int ClickLength = 44;
const std::array<std::int16_t, ClickLength>& clickWaveform();

struct SpikeSound {
    std::vector<double> clickTimesMs;  // from the start of the sound, ascending
    double durationMs = 0.0;
};

// Where trial k (counted from 1) begins in the sound, its lead-in included, in ms.
double soundTrialStartMs(const ModelState& model, int trial, double msPerUnit);

// Why the sound cannot be made (the trials cannot be drawn, or it would be too long), or
// nothing.
std::optional<std::string> spikeSoundProblem(const ModelState& model, int trials, double msPerUnit);

// The clicks of trials 1 .. trials of the seed: the response trains are the ones
// drawSpikeTrains gives, and the lead-in and lead-out of trial k are drawn from generators of
// their own, so that they too depend on neither the number of trials nor on each other.
SpikeSound spikeSoundClicks(const ModelState& model, int trials, std::uint64_t seed,
                            double msPerUnit);

// The sample index at which a click of this time starts.
std::int64_t soundSampleAt(double timeMs);

// The samples a player plays: every click's waveform added at its time, sums beyond the 16-bit
// range held at its ends (never wrapped round); a click that would run past the end is cut.
std::vector<std::int16_t> soundSamples(const SpikeSound& sound);

// The whole sound of the trials, ready to play or to write.
std::vector<std::int16_t> spikeSoundSamples(const ModelState& model, int trials, std::uint64_t seed,
                                            double msPerUnit);

}  // namespace tessaly
