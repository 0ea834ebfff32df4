/*
 * A two-column model that keeps the grid numbering: cellText counts row 0 as the heading, and
 * data() shifts the view's row by one. fill and fillPoints keep the values, the keys when there
 * are any, and the filled range firstFilled_..lastFilled_. Cells outside that range are empty.
 * Every change is signalled for all rows at once.
 */
#include "ValueTable.h"

#include "NumberText.h"

#include <algorithm>

namespace tessaly {

ValueTable::ValueTable(const QString& firstHeading, const QString& secondHeading, int dataRows,
                       QObject* parent)
    : QAbstractTableModel(parent), headings_{firstHeading, secondHeading}, ownFirstHeading_(firstHeading),
      dataRows_(dataRows)
{
}

void ValueTable::clear()
{
    // Already empty, with last below first, so nothing is signalled.
    if (lastFilled_ < firstFilled_)
        return;
    // One below the first row marks no row as filled.
    lastFilled_ = firstFilled_ - 1;
    allRowsChanged();
}

void ValueTable::fill(const std::vector<double>& values, int firstRow, int lastRow)
{
    // Brings back the heading a previous fillPoints may have replaced. Clearing the keys brings
    // back the row numbers.
    setFirstHeading(ownFirstHeading_);
    keys_.clear();
    values_ = values;
    // Row 0 is the heading, so filling starts at row 1. With 5 values, lastRow 10 and 8 data rows,
    // the rows shown are 1..min(10, 8, 4) = 1..4.
    firstFilled_ = std::max(firstRow, 1);
    lastFilled_ = std::min({lastRow, dataRows_, static_cast<int>(values_.size()) - 1});
    allRowsChanged();
}

void ValueTable::fillPoints(const QString& firstHeading, const std::vector<double>& keys,
                            const std::vector<double>& values)
{
    setFirstHeading(firstHeading);
    // Row i holds point i - 1: the rows count from 1.
    keys_.assign(1, 0.0);
    keys_.insert(keys_.end(), keys.begin(), keys.end());
    values_.assign(1, 0.0);
    values_.insert(values_.end(), values.begin(), values.end());
    firstFilled_ = 1;
    // 3 keys and 5 values in an 8-row table fill rows 1..3.
    lastFilled_ = std::min({dataRows_, static_cast<int>(keys.size()), static_cast<int>(values.size())});
    allRowsChanged();
}

void ValueTable::setFirstHeading(const QString& heading)
{
    // An unchanged heading emits nothing.
    if (headings_[0] == heading)
        return;
    headings_[0] = heading;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, 0);
}

QString ValueTable::cellText(int row, int column) const
{
    if (column < 0 || column > 1)
        return {};
    if (row == 0)
        return headings_[column];
    if (row < firstFilled_ || row > lastFilled_)
        return {};
    if (column == 1)
        return formatNumber(values_[static_cast<size_t>(row)]);
    // Without keys the first column numbers the rows; with points it shows the key.
    return keys_.empty() ? QString::number(row) : formatNumber(keys_[static_cast<size_t>(row)]);
}

int ValueTable::rowCount(const QModelIndex& parent) const
{
    // A flat table: no item has child rows.
    return parent.isValid() ? 0 : dataRows_;
}

int ValueTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ValueTable::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    // The view's row 0 is the grid's data row 1.
    const QString text = cellText(index.row() + 1, index.column());
    // An empty cell gives a null variant, so the view draws nothing in it.
    if (text.isEmpty())
        return {};
    return text;
}

QVariant ValueTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Other roles, vertical headings and other sections are left to the base class.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section > 1)
        return QAbstractTableModel::headerData(section, orientation, role);
    return headings_[section];
}

void ValueTable::allRowsChanged()
{
    // A table with no rows would have no valid indexes, so nothing is signalled.
    if (dataRows_ > 0)
        Q_EMIT dataChanged(index(0, 0), index(dataRows_ - 1, 1), {Qt::DisplayRole});
}

}  // namespace tessaly
