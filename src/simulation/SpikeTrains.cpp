/*
 * Turns the model's computed PSTH bins into single Poisson trials and checks whether drawing them
 * is feasible. Every reader of the bins goes through computedRates, so the rates copied for
 * drawing, the expected spike count and the trial length all cover the same bins. drawSpikeTrains
 * copies the rates once into a TrialRates, then draws each trial with a generator made from the
 * seed and the trial's number.
 */
#include "SpikeTrains.h"

#include "ModelState.h"
#include "NumberFormat.h"
#include "PoissonProcess.h"
#include "Psth.h"

#include <algorithm>

namespace tessaly {

namespace {

std::span<const double> computedRates(const ModelState& model)
{
    // A negative count gives no bins, and a count beyond PSTHValues is cut to its size:
    // ComputedBinCount 500 with 300 values gives 300 bins.
    const auto bins = std::clamp<std::int64_t>(model.ComputedBinCount, 0,
                                               static_cast<std::int64_t>(model.PSTHValues.size()));
    return std::span<const double>(model.PSTHValues).first(static_cast<size_t>(bins));
}

}  // namespace

TrialRates trialRatesOf(const ModelState& model, double msPerUnit)
{
    const std::span<const double> rates = computedRates(model);
    return {std::vector<double>(rates.begin(), rates.end()), model.parameters.TimeScale * msPerUnit};
}

double expectedSpikesPerTrial(const ModelState& model, double msPerUnit)
{
    const double binMs = model.parameters.TimeScale * msPerUnit;
    double spikes = 0.0;
    // Rates of 0, below 0 or NaN fail the test and add nothing. A bin adds rate / 1000 * binMs: 50
    // spikes/s over a 10 ms bin adds 0.5 spikes.
    for (double rate : computedRates(model))
        if (rate > 0.0)
            spikes += rate / 1000.0 * binMs;
    return spikes;
}

std::optional<std::string> spikeTrainProblem(const ModelState& model, double msPerUnit)
{
    const double timeScale = model.parameters.TimeScale;
    // The time scale is tested first, so an unusable scale is reported even when the spike count
    // would also be too high.
    if (!timeScaleUsable(timeScale))
        return unusableTimeScaleMessage(timeScale);
    return tooManySpikes("The PSTH", expectedSpikesPerTrial(model, msPerUnit));
}

std::optional<std::string> tooManySpikes(const std::string& source, double expectedSpikes)
{
    // A count equal to the maximum still passes.
    if (expectedSpikes <= MaximumExpectedSpikesPerTrial)
        return std::nullopt;
    return source + " asks for " + significantText(expectedSpikes, 3) + " spikes per trial; at most "
        + significantText(MaximumExpectedSpikesPerTrial, 6) + " are drawn.";
}

double trialDurationMs(const ModelState& model, double msPerUnit)
{
    return static_cast<double>(computedRates(model).size()) * (model.parameters.TimeScale * msPerUnit);
}

SpikeTrain drawSpikeTrain(const TrialRates& rates, int trial, std::uint64_t seed)
{
    // A fresh generator per trial, so trial k gets the same spikes however many trials are drawn
    // around it.
    std::mt19937_64 generator = spikeGenerator(seed, trial, SpikeStream::Response);
    return drawPoissonSpikes(rates.ratesPerSecond, rates.binMs, generator);
}

std::vector<SpikeTrain> drawSpikeTrains(const ModelState& model, int trials, std::uint64_t seed,
                                        double msPerUnit)
{
    const TrialRates rates = trialRatesOf(model, msPerUnit);
    std::vector<SpikeTrain> result;
    // A negative count reserves nothing, and the loop below then draws no trial.
    result.reserve(static_cast<size_t>(std::max(trials, 0)));
    for (int trial = 1; trial <= trials; ++trial)
        result.push_back(drawSpikeTrain(rates, trial, seed));
    return result;
}

}  // namespace tessaly
