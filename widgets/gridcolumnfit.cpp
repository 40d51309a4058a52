#include "widgets/gridcolumnfit.h"

#include <QEvent>
#include <QGridLayout>
#include <QLayout>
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
    holder->installEventFilter(this);
    findRoom();
}

void GridColumnFit::findRoom()
{
    // Looked for again at each fit: the grid's page may be put into a scroll area
    // after it was built.
    QWidget *holder = m_grid->parentWidget();
    m_area = nullptr;
    for (QWidget *up = holder->parentWidget(); up && !m_area; up = up->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(up);
        if (area && area->widget() && (area->widget() == holder || area->widget()->isAncestorOf(holder)))
            m_area = area;
    }
    QWidget *room = m_area ? m_area->viewport() : holder;
    if (room == m_room)
        return;
    if (m_room && m_room != holder)
        m_room->removeEventFilter(this);
    m_room = room;
    m_room->installEventFilter(this);
}

int GridColumnFit::room() const
{
    if (!m_area)
        return m_room->width();
    // The view's width less what lies beside the grid's holder inside the scrolled content.
    const QWidget *content = m_area->widget();
    return m_room->width() - qMax(0, content->width() - m_grid->parentWidget()->width());
}

bool GridColumnFit::eventFilter(QObject *watched, QEvent *event)
{
    // In a scroll area the holder's own width tells what lies beside it once it is laid out.
    const bool resized = event->type() == QEvent::Resize && (watched == m_room || m_area);
    if (resized || event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        fit();
    return QObject::eventFilter(watched, event);
}

QPoint GridColumnFit::cellOf(int item, int columns) const
{
    return columns == m_designedColumns ? m_designed.at(item) : QPoint(item % columns, item / columns);
}

int GridColumnFit::widthOf(const QWidget *widget)
{
    const int oneLine = widget->sizeHint().width();
    if (!widget->hasHeightForWidth())
        return oneLine;
    // A text that wraps may take two lines: the least width at which it is no more
    // than twice as high as on one line.
    const int twoLines = 2 * widget->heightForWidth(oneLine);
    int narrow = qMin(widget->minimumSizeHint().width(), oneLine);
    int wide = oneLine;
    while (narrow < wide) {
        const int middle = (narrow + wide) / 2;
        if (widget->heightForWidth(middle) <= twoLines)
            wide = middle;
        else
            narrow = middle + 1;
    }
    return wide;
}

int GridColumnFit::neededWidth(int columns) const
{
    QVector<int> widths(columns, 0);
    for (int i = 0; i < m_widgets.size(); ++i) {
        if (m_widgets.at(i)->isHidden())
            continue;
        int &width = widths[cellOf(i, columns).x()];
        width = qMax(width, widthOf(m_widgets.at(i)));
    }
    // The grid's margins, and those of the layouts it stands in inside its holder.
    QWidget *holder = m_grid->parentWidget();
    int needed = holder->width() - holder->contentsRect().width();
    for (QObject *layout = m_grid; qobject_cast<QLayout *>(layout); layout = layout->parent()) {
        const QMargins margins = static_cast<QLayout *>(layout)->contentsMargins();
        needed += margins.left() + margins.right();
    }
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
    findRoom();
    const int room = this->room();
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
    // The holder's own layout keeps the grid's old least size until it is laid out: a
    // scroll area that sizes the holder by it before then would give the regrouped grid
    // the old columns' width and height.
    QWidget *holder = m_grid->parentWidget();
    if (holder->layout())
        holder->layout()->invalidate();
    holder->updateGeometry();
}
