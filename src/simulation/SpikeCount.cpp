#include "SpikeCount.h"

#include <algorithm>
#include <cmath>

namespace tessaly {

SpikeCountStatistics spikeCountInBins(std::span<const SpikeTrain> trains, int beginBin, int endBin,
                                      double binMs)
{
    SpikeCountStatistics result;
    result.trials = static_cast<int>(trains.size());
    if (trains.empty())
        return result;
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
        result.standardError = std::sqrt(squares / (n - 1.0)) / std::sqrt(n);
    }
    return result;
}

QString spikeCountText(const SpikeCountStatistics& count, int beginBin, int endBin)
{
    const QString start = QStringLiteral("Spikes per trial in bins %1\u2013%2: ").arg(beginBin).arg(endBin);
    if (!count.standardError)
        return start + QStringLiteral("%1 (one trial, no SEM)").arg(count.mean, 0, 'f', 0);
    return start
        + QStringLiteral("%1 \u00b1 %2 (mean \u00b1 SEM of %3 trials)")
              .arg(count.mean, 0, 'f', 2)
              .arg(*count.standardError, 0, 'f', 2)
              .arg(count.trials);
}

QString noSpikeCountText()
{
    return QStringLiteral("Spikes per trial: \u2013 (no PSTH to draw trials from)");
}

}  // namespace tessaly
