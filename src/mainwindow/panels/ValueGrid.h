#pragma once

#include <QTableView>

namespace tessaly {

// A read-only table whose cells, rows or whole content can be selected (Ctrl+A) and copied
// (Ctrl+C) as tab-separated text with the column headings; its context menu offers both.
class ValueGrid : public QTableView {
    Q_OBJECT

public:
    explicit ValueGrid(QWidget* parent = nullptr);

    // The selected cells as the clipboard receives them.
    QString selectionText() const;
    void copySelection() const;

protected:
    // The view's own Ctrl+C copies the current cell alone.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tessaly
