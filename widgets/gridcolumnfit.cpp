#include "widgets/gridcolumnfit.h"

#include <QEvent>
#include <QGridLayout>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

GridColumnFit::GridColumnFit(QGridLayout *grid) : QObject(grid->parentWidget()), m_grid(grid)
{
    struct Placed
    {
        QWidget *widget;
        QPoint cell;
    };
    QVector<Placed> placed;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        if (QWidget *widget = grid->itemAt(i)->widget())
            placed.append({widget, QPoint(column, row)});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
        return a.cell.y() != b.cell.y() ? a.cell.y() < b.cell.y() : a.cell.x() < b.cell.x();
    });
    for (const Placed &p : qAsConst(placed)) {
        m_widgets << p.widget;
        m_designed << p.cell;
        m_designedColumns = qMax(m_designedColumns, p.cell.x() + 1);
    }
    m_columns = m_designedColumns;
    // The widgets' texts and fonts change their widths through the holder's layout
    // requests; a vertical scroll bar narrows a scroll area's view.
    QWidget *holder = grid->parentWidget();
    QWidget *view = holder->parentWidget();
    auto *area = view ? qobject_cast<QScrollArea *>(view->parentWidget()) : nullptr;
    m_room = area && area->widget() == holder ? area->viewport() : holder;
    m_room->installEventFilter(this);
    holder->installEventFilter(this);
}

bool GridColumnFit::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::Resize && watched == m_room) || event->type() == QEvent::LayoutRequest)
        fit();
    return QObject::eventFilter(watched, event);
}

QPoint GridColumnFit::cellOf(int item, int columns) const
{
    return columns == m_designedColumns ? m_designed.at(item) : QPoint(item % columns, item / columns);
}

int GridColumnFit::neededWidth(int columns) const
{
    QVector<int> widths(columns, 0);
    for (int i = 0; i < m_widgets.size(); ++i) {
        if (m_widgets.at(i)->isHidden())
            continue;
        int &width = widths[cellOf(i, columns).x()];
        width = qMax(width, m_widgets.at(i)->sizeHint().width());
    }
    const QMargins margins = m_grid->contentsMargins();
    int needed = margins.left() + margins.right();
    int used = 0;
    for (int width : widths) {
        if (width > 0) {
            needed += width;
            ++used;
        }
    }
    return needed + qMax(0, used - 1) * qMax(0, m_grid->horizontalSpacing());
}

void GridColumnFit::fit()
{
    const int room = m_room->width();
    int columns = m_designedColumns;
    while (columns > 1 && neededWidth(columns) > room)
        --columns;
    if (columns == m_columns)
        return;
    m_columns = columns;
    for (QWidget *widget : qAsConst(m_widgets))
        m_grid->removeWidget(widget);
    for (int i = 0; i < m_widgets.size(); ++i) {
        const QPoint cell = cellOf(i, columns);
        m_grid->addWidget(m_widgets.at(i), cell.y(), cell.x());
    }
}
