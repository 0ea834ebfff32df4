/*
 * Counts each trial's spikes in a time window given in bins and reports the mean count across
 * trials with its standard error. The window's edges are found by binary search in each train,
 * whose times ascend.
 */
#include "SpikeCount.h"

#include <algorithm>
#include <cmath>

namespace tessaly {

SpikeCountStatistics spikeCountInBins(std::span<const SpikeTrain> trains, int beginBin, int endBin,
                                      double binMs)
{
    SpikeCountStatistics result;
    result.trials = static_cast<int>(trains.size());
    // With no trials the mean stays 0 and there is no standard error.
    if (trains.empty())
        return result;
    // Bins become times: beginBin 2 and endBin 5 with 10 ms bins give the window [20, 50) ms.
    const double from = beginBin * binMs;
    const double to = endBin * binMs;
    std::vector<double> counts;
    counts.reserve(trains.size());
    for (const SpikeTrain& train : trains) {
        // The times ascend.
        const auto first = std::lower_bound(train.begin(), train.end(), from);
        const auto last = std::lower_bound(first, train.end(), to);
        counts.push_back(static_cast<double>(last - first));
    }
    double sum = 0.0;
    for (double count : counts)
        sum += count;
    const double n = static_cast<double>(counts.size());
    result.mean = sum / n;
    if (counts.size() > 1) {
        double squares = 0.0;
        for (double count : counts)
            squares += (count - result.mean) * (count - result.mean);
        // The sample variance divides by n - 1: counts 3 and 5 give mean 4, s = sqrt(2), and SEM =
        // 1.
        result.standardError = std::sqrt(squares / (n - 1.0)) / std::sqrt(n);
    }
    return result;
}

}  // namespace tessaly
