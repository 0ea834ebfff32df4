/*
 * Builds the tab-separated text of a table selection. Row and column numbers are gathered from the
 * indexes, then sorted and deduplicated. One header line and one line per selected row are then
 * written over the selected columns, and cells that were not selected are left blank.
 */
#include "GridCopy.h"

#include <QAbstractItemModel>
#include <QSet>

#include <algorithm>
#include <vector>

namespace tessaly {

namespace {

// Sorts first, so that erase-unique removes every repeat: [3, 1, 3] gives [1, 3]. The list is
// taken by value, so the caller's list is left untouched.
std::vector<int> sortedUnique(QList<int> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return {numbers.begin(), numbers.end()};
}

}  // namespace

QString selectedCellsText(const QAbstractItemModel& table, const QList<QModelIndex>& selected)
{
    QList<int> rowList;
    QList<int> columnList;
    QSet<std::pair<int, int>> cells;
    for (const QModelIndex& index : selected) {
        rowList.append(index.row());
        columnList.append(index.column());
        cells.insert({index.row(), index.column()});
    }
    const std::vector<int> rows = sortedUnique(rowList);
    const std::vector<int> columns = sortedUnique(columnList);
    if (rows.empty())
        return {};

    // Every line spans the same columns, so an unselected cell still gets its tab and each value
    // stays under its heading.
    auto line = [&](auto cellText) {
        QStringList parts;
        for (const int column : columns)
            parts.append(cellText(column));
        return parts.join(u'\t') + u'\n';
    };
    QString text = line([&](int column) {
        return table.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    });
    for (const int row : rows) {
        text += line([&](int column) {
            return cells.contains({row, column})
                ? table.data(table.index(row, column), Qt::DisplayRole).toString()
                : QString();
        });
    }
    return text;
}

}  // namespace tessaly
