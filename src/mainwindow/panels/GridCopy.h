#pragma once

#include <QList>
#include <QString>

class QAbstractItemModel;
class QModelIndex;

namespace tessaly {

// Selected cells of a table as spreadsheets paste them: the column headings, then one line for
// every row that has a selected cell, in the table's order, holding the cells of every column
// that has one, separated by tabs. A cell that is not selected in such a row or column stays
// empty, so each value keeps its column. Each line ends with "\n"; no selection gives "".
QString selectedCellsText(const QAbstractItemModel& table, const QList<QModelIndex>& selected);

}  // namespace tessaly
