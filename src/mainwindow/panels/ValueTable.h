#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace tessaly {

// The two-column tables of the PSTH and the experiment: a number in the first column and its
// value in the second. Filling keeps a snapshot of the values and formats a cell only when the
// view asks for it, so tabulating a thousand rows costs one copy.
// Rows are counted as in the window's grids: row 0 is the heading, data rows are 1..dataRows.
class ValueTable : public QAbstractTableModel {
    Q_OBJECT

public:
    ValueTable(const QString& firstHeading, const QString& secondHeading, int dataRows,
               QObject* parent = nullptr);

    // Empties both cells of every data row.
    void clear();
    // Data row i of firstRow..lastRow shows i and values[i]; every other data row is empty.
    void fill(const std::vector<double>& values, int firstRow, int lastRow);
    // Data row i shows keys[i - 1] and values[i - 1] under these headings, a lab protocol's
    // points; the next fill brings the row numbers and the first headings back.
    void fillPoints(const QString& firstHeading, const std::vector<double>& keys,
                    const std::vector<double>& values);

    // The text of a cell, heading row included; an empty data cell gives an empty text.
    QString cellText(int row, int column) const;
    int dataRowCount() const { return dataRows_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void allRowsChanged();
    void setFirstHeading(const QString& heading);

    QString headings_[2];
    QString ownFirstHeading_;
    std::vector<double> keys_;  // empty: the rows are numbered
    int dataRows_;
    std::vector<double> values_;
    int firstFilled_ = 1;
    int lastFilled_ = 0;  // none filled
};

}  // namespace tessaly
