/*
 * Lays out items left to right in rows, starting a new row when the next item would pass the right
 * edge, and reports the height that takes for a given width. Both setGeometry and heightForWidth
 * run doLayout: the first places the items, the second only measures. An unset (negative) spacing
 * comes from the parent widget's style or the parent layout, else from each item's style. The
 * layout owns its items and deletes them when it goes.
 */
#include "widgets/flowlayout.h"

#include <QApplication>
#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent), m_hSpace(hSpacing), m_vSpace(vSpacing)
{
    // A negative margin leaves the contents margins as they are.
    if (margin >= 0)
        setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing) : m_hSpace(hSpacing), m_vSpace(vSpacing)
{
    if (margin >= 0)
        setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    // takeAt gives null once the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_itemList.append(item);
}

int FlowLayout::horizontalSpacing() const
{
    return m_hSpace >= 0 ? m_hSpace : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    return m_vSpace >= 0 ? m_vSpace : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::count() const
{
    return m_itemList.size();
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return (index >= 0 && index < m_itemList.size()) ? m_itemList.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    return (index >= 0 && index < m_itemList.size()) ? m_itemList.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    // Asks for no room beyond its size hint in either direction.
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // A zero-height rect is enough: measuring only needs the width.
    return doLayout(QRect(0, 0, width, 0), true);
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

QSize FlowLayout::sizeHint() const
{
    // The widest and tallest item plus the margins, not the wrapped height; heightForWidth gives
    // that.
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : m_itemList)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

int FlowLayout::doLayout(const QRect &rect, bool testOnly) const
{
    const QMargins margins = contentsMargins();
    const QRect effective = rect.adjusted(margins.left(), margins.top(), -margins.right(), -margins.bottom());
    // One past the last column: with x 10 and width 100, rightEdge is 110, so a 100-wide item at
    // 10 fits without wrapping.
    const int rightEdge = effective.x() + effective.width();  // an item may end exactly here
    int x = effective.x();
    int y = effective.y();
    int lineHeight = 0;

    // Right to left the rows begin at the right, as a box layout's do.
    const QWidget *owner = parentWidget();
    const Qt::LayoutDirection direction = owner ? owner->layoutDirection() : QGuiApplication::layoutDirection();

    for (QLayoutItem *item : m_itemList) {
        // A hidden widget takes no place, nor a spacing beside it.
        if (item->isEmpty())
            continue;
        // Items without a widget (spacers) take the spacing of the application style.
        const QWidget *widget = item->widget();
        const QStyle *style = widget ? widget->style() : QApplication::style();
        int spaceX = horizontalSpacing();
        // -1 means neither a set spacing nor one from the parent.
        if (spaceX == -1)
            spaceX = style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
        int spaceY = verticalSpacing();
        if (spaceY == -1)
            spaceY = style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical);

        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + spaceX;
        // A row is never left empty: an item wider than the row still goes on it.
        if (x + hint.width() > rightEdge && lineHeight > 0) {
            x = effective.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QStyle::visualRect(direction, effective, QRect(QPoint(x, y), hint)));
        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    // The height from the rect's top with both margins: rect y 0, margins 5 and one row 20 high
    // give 5 + 20 - 0 + 5 = 30.
    return y + lineHeight - rect.y() + margins.bottom();
}

int FlowLayout::smartSpacing(QStyle::PixelMetric pm) const
{
    QObject *owner = parent();
    if (!owner)
        return -1;
    if (owner->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(owner);
        return widget->style()->pixelMetric(pm, nullptr, widget);
    }
    // A parent that is no widget is taken to be the enclosing layout.
    return static_cast<QLayout *>(owner)->spacing();
}
