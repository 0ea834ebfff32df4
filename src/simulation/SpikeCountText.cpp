#include "SpikeCountText.h"

#include "NumberText.h"

#include <QCoreApplication>

namespace tessaly {

namespace {

QString countAfter(const QString& start, const SpikeCountStatistics& count)
{
    if (!count.standardError)
        return start
            + QCoreApplication::translate("SpikeCount", "%1 (one trial, no SEM)")
                  .arg(count.mean, 0, 'f', 0);
    return start
        + QCoreApplication::translate("SpikeCount", "%1 \u00b1 %2 (mean \u00b1 SEM of %3 trials)")
              .arg(count.mean, 0, 'f', 2)
              .arg(*count.standardError, 0, 'f', 2)
              .arg(count.trials);
}

}  // namespace

QString spikeCountText(const SpikeCountStatistics& count, int beginBin, int endBin)
{
    return countAfter(
        QCoreApplication::translate("SpikeCount", "Spikes per trial in bins %1\u2013%2: ")
            .arg(beginBin)
            .arg(endBin),
        count);
}

QString spikeCountText(const SpikeCountStatistics& count, const LabWindow& window, double msPerUnit)
{
    return countAfter(
        QCoreApplication::translate("SpikeCount",
                                    "Spikes per trial in bins %1\u2013%2 (%3\u2013%4 time units, "
                                    "%5\u2013%6 ms): ")
            .arg(window.bins.begin)
            .arg(window.bins.end)
            .arg(formatNumber(window.from()), formatNumber(window.to()),
                 formatNumber(window.from() * msPerUnit), formatNumber(window.to() * msPerUnit)),
        count);
}

QString noSpikeCountText()
{
    return QCoreApplication::translate("SpikeCount",
                                       "Spikes per trial: \u2013 (no PSTH to draw trials from)");
}

}  // namespace tessaly
