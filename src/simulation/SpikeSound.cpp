#include "SpikeSound.h"

#include "ModelState.h"
#include "NumberFormat.h"
#include "PoissonProcess.h"
#include "SpikeTrains.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tessaly {

namespace {

constexpr double SamplesPerMs = SoundSampleRate / 1000.0;

std::array<std::int16_t, ClickLength> makeClickWaveform()
{
    // One period of a sine under a half-sine envelope, sampled at the middle of each sample so
    // that no sample is 0: a click's samples can then be told from the silence around it. The
    // second half mirrors the first with the sign turned, so that a click adds up to 0 exactly.
    static_assert(ClickLength % 2 == 0);
    std::array<double, ClickLength / 2> half{};
    double largest = 0.0;
    for (size_t n = 0; n < half.size(); ++n) {
        const double u = (static_cast<double>(n) + 0.5) / ClickLength;
        half[n] = std::sin(2.0 * std::numbers::pi * u) * std::sin(std::numbers::pi * u);
        largest = std::max(largest, half[n]);
    }
    std::array<std::int16_t, ClickLength> click{};
    for (size_t n = 0; n < half.size(); ++n) {
        click[n] = static_cast<std::int16_t>(std::lround(half[n] / largest * 16384.0));
        click[ClickLength - 1 - n] = static_cast<std::int16_t>(-click[n]);
    }
    return click;
}

std::int16_t saturated(std::int64_t sum)
{
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// The spontaneous firing of one margin, from its own generator.
void addSpontaneous(const ModelState& model, std::uint64_t seed, int trial, SpikeStream stream,
                    double startMs, std::vector<double>& clicks)
{
    std::mt19937_64 generator = spikeGenerator(seed, trial, stream);
    const double rate = model.parameters.SpontaneousActivity;
    for (double t : drawPoissonSpikes({&rate, 1}, SpontaneousMarginMs, generator))
        clicks.push_back(startMs + t);
}

}  // namespace

const std::array<std::int16_t, ClickLength>& clickWaveform()
{
    static const std::array<std::int16_t, ClickLength> click = makeClickWaveform();
    return click;
}

double soundTrialStartMs(const ModelState& model, int trial, double msPerUnit)
{
    return (trial - 1) * (2.0 * SpontaneousMarginMs + trialDurationMs(model, msPerUnit));
}

std::optional<std::string> spikeSoundProblem(const ModelState& model, int trials, double msPerUnit)
{
    if (std::optional<std::string> problem = spikeTrainProblem(model, msPerUnit))
        return problem;
    const double minutes = soundTrialStartMs(model, trials + 1, msPerUnit) / 60000.0;
    if (!(minutes <= MaximumSoundMinutes))
        return "The sound of " + std::to_string(trials) + " trials would last "
            + fixedText(minutes, 1) + " minutes; at most " + significantText(MaximumSoundMinutes, 3)
            + " minutes are made. Take fewer trials or a shorter response.";
    return tooManySpikes("The spontaneous activity",
                         std::max(0.0, model.parameters.SpontaneousActivity) * 2.0
                             * SpontaneousMarginMs / 1000.0);
}

SpikeSound spikeSoundClicks(const ModelState& model, int trials, std::uint64_t seed,
                            double msPerUnit)
{
    SpikeSound sound;
    const std::vector<SpikeTrain> responses = drawSpikeTrains(model, trials, seed, msPerUnit);
    for (int trial = 1; trial <= trials; ++trial) {
        const double start = soundTrialStartMs(model, trial, msPerUnit);
        const double response = start + SpontaneousMarginMs;
        addSpontaneous(model, seed, trial, SpikeStream::SoundBefore, start, sound.clickTimesMs);
        for (double t : responses[static_cast<size_t>(trial - 1)])
            sound.clickTimesMs.push_back(response + t);
        addSpontaneous(model, seed, trial, SpikeStream::SoundAfter,
                       response + trialDurationMs(model, msPerUnit), sound.clickTimesMs);
    }
    sound.durationMs = soundTrialStartMs(model, trials + 1, msPerUnit);
    return sound;
}

std::int64_t soundSampleAt(double timeMs)
{
    return std::llround(timeMs * SamplesPerMs);
}

std::vector<std::int16_t> soundSamples(const SpikeSound& sound)
{
    const std::int64_t length = std::max<std::int64_t>(0, soundSampleAt(sound.durationMs));
    std::vector<std::int16_t> samples(static_cast<size_t>(length), 0);
    const auto& click = clickWaveform();
    std::vector<std::int64_t> onsets;
    onsets.reserve(sound.clickTimesMs.size());
    for (double t : sound.clickTimesMs)
        onsets.push_back(soundSampleAt(t));

    // Each sample under a click is the sum of every click sounding there, held in range once
    // summed: clicks closer than their length overlap, and adding them into 16 bits one by one
    // would make the result depend on their order.
    size_t firstSounding = 0;
    std::int64_t doneUpTo = 0;  // samples before this one are final
    for (std::int64_t onset : onsets) {
        const std::int64_t end = std::min(length, onset + ClickLength);
        for (std::int64_t i = std::max(onset, doneUpTo); i < end; ++i) {
            while (onsets[firstSounding] + ClickLength <= i)
                ++firstSounding;
            std::int64_t sum = 0;
            for (size_t k = firstSounding; k < onsets.size() && onsets[k] <= i; ++k)
                sum += click[static_cast<size_t>(i - onsets[k])];
            samples[static_cast<size_t>(i)] = saturated(sum);
        }
        doneUpTo = std::max(doneUpTo, end);
    }
    return samples;
}

std::vector<std::int16_t> spikeSoundSamples(const ModelState& model, int trials, std::uint64_t seed,
                                            double msPerUnit)
{
    return soundSamples(spikeSoundClicks(model, trials, seed, msPerUnit));
}

}  // namespace tessaly
