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
    const auto bins = std::clamp<std::int64_t>(model.ComputedBinCount, 0,
                                               static_cast<std::int64_t>(model.PSTHValues.size()));
    return std::span<const double>(model.PSTHValues).first(static_cast<size_t>(bins));
}

}  // namespace

double expectedSpikesPerTrial(const ModelState& model)
{
    double spikes = 0.0;
    for (double rate : computedRates(model))
        if (rate > 0.0)
            spikes += rate / 1000.0 * model.parameters.TimeScale;
    return spikes;
}

std::optional<std::string> spikeTrainProblem(const ModelState& model)
{
    const double timeScale = model.parameters.TimeScale;
    if (!timeScaleUsable(timeScale))
        return unusableTimeScaleMessage(timeScale);
    return tooManySpikes("The PSTH", expectedSpikesPerTrial(model));
}

std::optional<std::string> tooManySpikes(const std::string& source, double expectedSpikes)
{
    if (expectedSpikes <= MaximumExpectedSpikesPerTrial)
        return std::nullopt;
    return source + " asks for " + significantText(expectedSpikes, 3) + " spikes per trial; at most "
        + significantText(MaximumExpectedSpikesPerTrial, 6) + " are drawn.";
}

double trialDurationMs(const ModelState& model)
{
    return static_cast<double>(computedRates(model).size()) * model.parameters.TimeScale;
}

std::vector<SpikeTrain> drawSpikeTrains(const ModelState& model, int trials, std::uint64_t seed)
{
    std::vector<SpikeTrain> result;
    result.reserve(static_cast<size_t>(std::max(trials, 0)));
    for (int trial = 1; trial <= trials; ++trial) {
        std::mt19937_64 generator = spikeGenerator(seed, trial, SpikeStream::Response);
        result.push_back(drawPoissonSpikes(computedRates(model), model.parameters.TimeScale, generator));
    }
    return result;
}

}  // namespace tessaly
