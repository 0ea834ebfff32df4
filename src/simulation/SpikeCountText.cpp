/*
 * Formats spike-count statistics as a translatable label. It picks a one-trial form or a mean ±
 * SEM form according to whether a standard error is present.
 */
#include "SpikeCountText.h"

#include <QCoreApplication>

namespace tessaly {

QString spikeCountText(const SpikeCountStatistics& count, int beginBin, int endBin)
{
    const QString start =
        QCoreApplication::translate("SpikeCount", "Spikes per trial in bins %1\u2013%2: ")
            .arg(beginBin)
            .arg(endBin);
    // Without a standard error the mean prints with no decimals, as a whole count.
    if (!count.standardError)
        return start
            + QCoreApplication::translate("SpikeCount", "%1 (one trial, no SEM)")
                  .arg(count.mean, 0, 'f', 0);
    // Each arg fills the lowest remaining placeholder, so the order mean, SEM, trials matches %1,
    // %2, %3.
    return start
        + QCoreApplication::translate("SpikeCount", "%1 \u00b1 %2 (mean \u00b1 SEM of %3 trials)")
              .arg(count.mean, 0, 'f', 2)
              .arg(*count.standardError, 0, 'f', 2)
              .arg(count.trials);
}

QString noSpikeCountText()
{
    return QCoreApplication::translate("SpikeCount",
                                       "Spikes per trial: \u2013 (no PSTH to draw trials from)");
}

}  // namespace tessaly
