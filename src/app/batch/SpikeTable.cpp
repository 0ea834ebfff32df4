/*
 * Returns a generator that yields the header on its first call, then one trial's spike lines per
 * call, then nothing. The rates sit behind a shared pointer, so copies of the generator share one
 * TrialRates.
 */
#include "SpikeTable.h"

#include "NumberText.h"

#include <memory>

namespace tessaly {

NextPiece spikeTablePieces(TrialRates rates, int trials, std::uint64_t seed)
{
    auto shared = std::make_shared<const TrialRates>(std::move(rates));
    return [shared, trials, seed, next = 0]() mutable -> std::optional<QByteArray> {
        if (next == 0) {
            ++next;
            return QByteArray("trial,time_ms\n");
        }
        // With trials of 0 or less, the header is the only piece.
        if (next > trials)
            return std::nullopt;
        const int trial = next++;
        const QByteArray number = QByteArray::number(trial);
        QByteArray lines;
        for (double time : drawSpikeTrain(*shared, trial, seed))
            lines += number + ',' + shortestNumberText(time) + '\n';
        return lines;
    };
}

}  // namespace tessaly
