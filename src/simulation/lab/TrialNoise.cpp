/*
 * Turns drawn spike trains into one firing rate per trial and summarises them. trialRates converts
 * the bin range to milliseconds with TimeScale * msPerUnit, windowRate counts each train's spikes
 * in that window, and summarizeTrials reduces the rates to a mean and a standard error.
 */
#include "TrialNoise.h"

#include "LabWindow.h"
#include "ModelState.h"
#include "Psth.h"
#include "SpikeTrains.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tessaly {

std::vector<double> trialRates(const ModelState& model, int trials, std::uint64_t seed,
                               double msPerUnit)
{
    return trialRates(model, labWindowOf(model).bins, trials, seed, msPerUnit);
}

std::vector<double> trialRates(const ModelState& model, AveragingRange range, int trials, std::uint64_t seed,
                               double msPerUnit)
{
    const double timeScale = model.parameters.TimeScale;
    const double binMs = timeScale * msPerUnit;
    std::vector<double> rates;
    // An empty range or an unusable TimeScale yields no rates rather than a division by a
    // zero-width window.
    if (range.empty() || !timeScaleUsable(timeScale))
        return rates;
    for (const SpikeTrain& train : drawSpikeTrains(model, trials, seed, msPerUnit))
        rates.push_back(windowRate(train, range.begin * binMs, range.end * binMs));
    return rates;
}

double windowRate(std::span<const double> spikeTimesMs, double fromMs, double toMs)
{
    // Both searches need spike times sorted ascending; two lower_bounds count [fromMs, toMs), so 3
    // spikes in 20–70 ms give 3 * 1000 / 50 = 60 spikes/s.
    const auto first = std::lower_bound(spikeTimesMs.begin(), spikeTimesMs.end(), fromMs);
    const auto last = std::lower_bound(first, spikeTimesMs.end(), toMs);
    return static_cast<double>(last - first) * 1000.0 / (toMs - fromMs);
}

TrialSummary summarizeTrials(std::span<const double> rates)
{
    if (rates.empty())
        return {};
    const auto n = static_cast<double>(rates.size());
    const double mean = std::accumulate(rates.begin(), rates.end(), 0.0) / n;
    if (rates.size() < 2)
        return {mean, 0.0};
    double squares = 0.0;
    for (double r : rates)
        squares += (r - mean) * (r - mean);
    // Example: rates 2 and 4 give mean 3, squares 2, then 2 / 1 / 2 = 1, so the error is 1.
    return {mean, std::sqrt(squares / (n - 1.0) / n)};
}

}  // namespace tessaly
