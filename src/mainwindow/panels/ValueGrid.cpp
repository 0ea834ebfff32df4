/*
 * A table view that copies its selected cells to the clipboard as text made by selectedCellsText.
 * It offers a Copy action, a Select all action and an overridden Copy key. Both actions show in
 * the context menu.
 */
#include "ValueGrid.h"

#include "GridCopy.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace tessaly {

using namespace Qt::StringLiterals;

ValueGrid::ValueGrid(QWidget* parent) : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Actions added with addAction become the context menu's items.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // The arrows move between the cells; Tab goes on to the next control, as everywhere else.
    setTabKeyNavigation(false);

    // Keys that work while the grid has the focus, whatever the window's menus hold.
    auto addCommand = [this](const QString& name, const QString& caption, QKeySequence::StandardKey key,
                             auto slot) {
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        action->setShortcut(key);
        // The shortcut fires only while the grid has the focus, so it does not clash with the
        // window's menu shortcuts.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    addCommand(u"CopyAction"_s, tr("Copy"), QKeySequence::Copy, &ValueGrid::copySelection);
    addCommand(u"SelectAllAction"_s, tr("Select all"), QKeySequence::SelectAll, &QTableView::selectAll);
}

QString ValueGrid::selectionText() const
{
    // Without a model or a selection model there is nothing to copy.
    if (!model() || !selectionModel())
        return {};
    return selectedCellsText(*model(), selectionModel()->selectedIndexes());
}

void ValueGrid::copySelection() const
{
    const QString text = selectionText();
    // An empty selection leaves the clipboard as it was.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void ValueGrid::keyPressEvent(QKeyEvent* event)
{
    // Copy is handled before the base class, so the whole selection is copied; every other key
    // goes on to the base.
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace tessaly
