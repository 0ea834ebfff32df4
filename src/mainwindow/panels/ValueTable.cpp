#include "ValueTable.h"

#include "NumberText.h"

#include <algorithm>

namespace tessaly {

ValueTable::ValueTable(const QString& firstHeading, const QString& secondHeading, int dataRows,
                       QObject* parent)
    : QAbstractTableModel(parent), headings_{firstHeading, secondHeading}, dataRows_(dataRows)
{
}

void ValueTable::clear()
{
    if (lastFilled_ < firstFilled_)
        return;
    lastFilled_ = firstFilled_ - 1;
    allRowsChanged();
}

void ValueTable::fill(const std::vector<double>& values, int firstRow, int lastRow)
{
    values_ = values;
    firstFilled_ = std::max(firstRow, 1);
    lastFilled_ = std::min({lastRow, dataRows_, static_cast<int>(values_.size()) - 1});
    allRowsChanged();
}

QString ValueTable::cellText(int row, int column) const
{
    if (column < 0 || column > 1)
        return {};
    if (row == 0)
        return headings_[column];
    if (row < firstFilled_ || row > lastFilled_)
        return {};
    return column == 0 ? QString::number(row) : formatNumber(values_[static_cast<size_t>(row)]);
}

int ValueTable::rowCount(const QModelIndex& parent) const
{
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
    const QString text = cellText(index.row() + 1, index.column());
    if (text.isEmpty())
        return {};
    return text;
}

QVariant ValueTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section > 1)
        return QAbstractTableModel::headerData(section, orientation, role);
    return headings_[section];
}

void ValueTable::allRowsChanged()
{
    if (dataRows_ > 0)
        Q_EMIT dataChanged(index(0, 0), index(dataRows_ - 1, 1), {Qt::DisplayRole});
}

}  // namespace tessaly
