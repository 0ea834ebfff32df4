#include "TabOrder.h"

#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace tessaly {

namespace {

// Tops closer than this are one row.
constexpr int RowTolerance = 12;

bool takesTab(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

// The controls inside `container` that Tab stops at, in the order they were made; a control's
// own parts (a spin box's edit) are not stops of their own.
std::vector<QWidget*> stopsInside(QWidget* container)
{
    std::vector<QWidget*> stops;
    for (QWidget* widget : container->findChildren<QWidget*>()) {
        if (!takesTab(widget))
            continue;
        bool part = false;
        for (QWidget* up = widget->parentWidget(); up && up != container; up = up->parentWidget())
            part = part || takesTab(up);
        if (!part)
            stops.push_back(widget);
    }
    return stops;
}

struct Stop {
    QPoint place;
    std::vector<QWidget*> widgets;
};

}  // namespace

void orderTabsByPlace(QWidget& page, const std::vector<std::vector<QWidget*>>& tiedGroups)
{
    std::vector<Stop> stops;
    std::vector<const QWidget*> tied;
    for (const std::vector<QWidget*>& group : tiedGroups) {
        if (group.empty())
            continue;
        stops.push_back({group.front()->mapTo(&page, QPoint(0, 0)), group});
        tied.insert(tied.end(), group.begin(), group.end());
    }
    for (QWidget* child : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (std::find(tied.begin(), tied.end(), child) != tied.end())
            continue;
        std::vector<QWidget*> widgets = takesTab(child) ? std::vector<QWidget*>{child} : stopsInside(child);
        if (!widgets.empty())
            stops.push_back({child->pos(), std::move(widgets)});
    }

    // Rows from the top down, each read from the left.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Stop& a, const Stop& b) { return a.place.y() < b.place.y(); });
    std::vector<QWidget*> order;
    for (auto row = stops.begin(); row != stops.end();) {
        auto end = row + 1;
        while (end != stops.end() && end->place.y() - (end - 1)->place.y() < RowTolerance)
            ++end;
        std::stable_sort(row, end,
                         [](const Stop& a, const Stop& b) { return a.place.x() < b.place.x(); });
        for (auto stop = row; stop != end; ++stop)
            order.insert(order.end(), stop->widgets.begin(), stop->widgets.end());
        row = end;
    }
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace tessaly
