#include "TabOrder.h"

#include <QList>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

bool takesTab(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The controls inside container that Tab reaches, in reading order. A control that takes Tab is
// one stop; the controls inside it (a combo box's) are its own affair.
QList<QWidget*> readingOrder(const QWidget* container)
{
    struct Item
    {
        QRect place;
        QList<QWidget*> controls;
    };
    std::vector<Item> items;
    for (QWidget* child : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        QList<QWidget*> controls = takesTab(child) ? QList<QWidget*>{child} : readingOrder(child);
        if (!controls.isEmpty())
            items.push_back({child->geometry(), std::move(controls)});
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.place.top() < b.place.top(); });
    QList<QWidget*> order;
    for (auto rowStart = items.begin(); rowStart != items.end();) {
        int rowBottom = rowStart->place.bottom();
        auto rowEnd = std::next(rowStart);
        while (rowEnd != items.end() && rowEnd->place.center().y() < rowBottom) {
            rowBottom = std::max(rowBottom, rowEnd->place.bottom());
            ++rowEnd;
        }
        // Left to right; controls one above the other in a column of the row, from the top.
        std::stable_sort(rowStart, rowEnd, [](const Item& a, const Item& b) {
            return a.place.left() != b.place.left() ? a.place.left() < b.place.left()
                                                    : a.place.top() < b.place.top();
        });
        for (auto item = rowStart; item != rowEnd; ++item)
            order += item->controls;
        rowStart = rowEnd;
    }
    return order;
}

} // namespace

void OrderTabsAsRead(QWidget* window)
{
    const QList<QWidget*> order = readingOrder(window);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
