#include "SpikeTable.h"

#include "NumberText.h"

namespace tessaly {

QByteArray spikeTableText(const std::vector<SpikeTrain>& trains)
{
    QByteArray text("trial,time_ms\n");
    for (size_t trial = 0; trial < trains.size(); ++trial) {
        const QByteArray number = QByteArray::number(qulonglong(trial + 1));
        for (double time : trains[trial])
            text += number + ',' + shortestNumberText(time) + '\n';
    }
    return text;
}

}  // namespace tessaly
