#pragma once

#include <QByteArray>
#include <QList>

#include <vector>

namespace tessaly {

// The fields of each non-empty line of a CSV text (no quoting: the batch tool writes none).
inline std::vector<QList<QByteArray>> csvRows(const QByteArray& table)
{
    std::vector<QList<QByteArray>> rows;
    for (const QByteArray& line : table.split('\n'))
        if (!line.isEmpty())
            rows.push_back(line.split(','));
    return rows;
}

}  // namespace tessaly
