/*
 * Gives chosen widgets accessibility interfaces of this module's own. Calls such as makePressable,
 * publishValue or publishGrid store a Spec for a widget in a registry. remember installs the
 * factory once and drops any cached interface when a widget's kind changes, so Qt asks the factory
 * again. The factory builds an interface from the registered Spec. Unregistered combo boxes, the
 * list views of their pop-ups and checkable buttons get replacements for Qt's interfaces. Grid
 * cells and drop-down entries have no QObject: their parents create them lazily, register them by
 * Id and delete them on destruction. Interfaces that read their callbacks from the registry on
 * each query see a later registration with the same kind without being rebuilt.
 */
#include "widgets/accessiblecontrols.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>

namespace AccessibleControls {
namespace {

// Which interface the factory builds for a registered widget.
enum class Kind
{
    Pressable,
    Hidden,
    Value,
    Notice,
    Selectable,
    Grid,
    Role,
    List
};

// Only the field matching kind is read: value for Value, selected for Selectable, grid for Grid
// and role for Role. The others stay at their defaults.
struct Spec
{
    Kind kind = Kind::Pressable;
    ValueSource value;
    std::function<bool()> selected;
    GridSource grid;
    QAccessible::Role role = QAccessible::Client;
};

Spec specOf(Kind kind, const ValueSource &value = {})
{
    Spec spec;
    spec.kind = kind;
    spec.value = value;
    return spec;
}

// A function-local static, so it is built on first use. Its keys are const QObject pointers, so
// the pointer that the destroyed signal passes can remove an entry directly.
QHash<const QObject *, Spec> &registry()
{
    static QHash<const QObject *, Spec> specs;
    return specs;
}

// install is called on every registration and does nothing after its first successful run. The
// destroyed connection is made only on a widget's first registration, so registering again stacks
// no handlers.
void remember(QWidget *widget, const Spec &spec)
{
    install();
    const bool known = registry().contains(widget);
    if (!known)
        QObject::connect(widget, &QObject::destroyed, [](QObject *gone) { registry().remove(gone); });
    // For a new widget this equals spec.kind, but known is false, so the early return below is
    // never taken for it.
    const Kind before = known ? registry().value(widget).kind : spec.kind;
    registry().insert(widget, spec);
    // Same kind again: the cached interface is kept. Grid, value and selectable interfaces read
    // the new Spec on their next query.
    if (known && before == spec.kind)
        return;
    // An interface Qt made earlier (a name change asks for one) would hide ours:
    // drop whatever the cache holds so the next query comes to our factory.
    if (QAccessibleInterface *cached = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}

QString plainText(const QString &text)
{
    // Rich text is parsed as HTML and reduced to simplified plain text. Plain text is returned
    // unchanged, whitespace included.
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText().simplified() : text;
}

// The name a widget's own look gives it when nobody set one: its label text.
QString visibleName(QWidget *widget)
{
    // Order of sources: the explicit accessible name, then label text, then button text, then the
    // tooltip, which may be empty.
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return stripMnemonic(label->textFormat() == Qt::PlainText ? label->text() : plainText(label->text()));
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return stripMnemonic(button->text());
    return widget->toolTip();
}

// A checkable button whose press and toggle actions click it, so the click
// handlers run exactly as for the mouse.
class ClickingButton : public QAccessibleWidget
{
public:
    // The role is fixed when the interface is built. A checkbox or radio button keeps its kind for
    // its whole life, so it needs no refresh.
    explicit ClickingButton(QAbstractButton *button) : QAccessibleWidget(button, roleOf(button)) { }

    static QAccessible::Role roleOf(QAbstractButton *button)
    {
        if (qobject_cast<QCheckBox *>(button))
            return QAccessible::CheckBox;
        if (qobject_cast<QRadioButton *>(button))
            return QAccessible::RadioButton;
        return QAccessible::Button;
    }

    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The factory builds this only for checkable buttons, so checkable is always reported.
        s.checkable = true;
        s.checked = button()->isChecked();
        s.pressed = button()->isDown();
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            QString name = visibleName(widget());
            // Falls back to Qt's name when the button has no name, label, text or tooltip.
            return name.isEmpty() ? QAccessibleWidget::text(t) : name;
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names;
        // The press and toggle actions are offered only while the button is enabled. Qt's base
        // actions follow them.
        if (widget()->isEnabled())
            names << pressAction() << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        // Both action names run click(), which toggles the button and emits clicked as a mouse
        // click would. On a disabled button the action is swallowed, not passed to the base.
        if (action == pressAction() || action == toggleAction()) {
            if (widget()->isEnabled())
                button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// A label or frame that reacts to the mouse: pressed by sending the same press and
// release a click at its centre sends (event filters see them too).
class PressableWidget : public QAccessibleWidget
{
public:
    explicit PressableWidget(QWidget *w) : QAccessibleWidget(w, QAccessible::Button) { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return visibleName(widget());
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (!widget()->isEnabled())
            return;
        // A guarded pointer, because the press may destroy the widget, for example by closing its
        // dialog. In that case the release is not sent.
        QPointer<QWidget> target = widget();
        const QPoint centre = target->rect().center();
        const QPoint global = target->mapToGlobal(centre);
        // The point is in widget coordinates, and the global one is derived from it for handlers
        // that read screen positions. The release reports NoButton as still held.
        QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        if (!target)
            return;  // the press closed what it was on
        QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
};

// A row of a list: pressed like a label control, and says whether it is selected.
class SelectableWidget : public PressableWidget
{
public:
    explicit SelectableWidget(QWidget *w) : PressableWidget(w) { }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State s = PressableWidget::state();
        s.selectable = true;
        // The callback is looked up on every query. A missing callback reports not selected.
        const std::function<bool()> selected = registry().value(widget()).selected;
        s.selected = selected && selected();
        return s;
    }
};

class GridWidget;

// One cell of a custom-painted grid; lives as long as the grid's interface.
class GridCell : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    // The grid is held by a guarded pointer, so once the grid is destroyed the cell reports
    // invalid and every query returns empty values.
    GridCell(QWidget *grid, int row, int column) : m_grid(grid), m_row(row), m_column(column) { }

    // Once the grid is gone this is an empty GridSource, so every callback test below fails.
    GridSource source() const { return m_grid ? registry().value(m_grid.data()).grid : GridSource(); }

    bool isValid() const override { return m_grid; }
    // A cell has no QObject. Screen readers reach it through the Id its GridWidget registered for
    // it.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        QAccessibleInterface *p = parent();
        return p ? p->window() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return m_grid ? QAccessible::queryAccessibleInterface(m_grid.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        const GridSource s = source();
        // Name, value and description each come from their own callback with the cell's row and
        // column. Any other text, or a missing callback, gives an empty string.
        if (t == QAccessible::Name && s.name)
            return s.name(m_row, m_column);
        if (t == QAccessible::Value && s.value)
            return s.value(m_row, m_column);
        if (t == QAccessible::Description && s.description)
            return s.description(m_row, m_column);
        return QString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        const GridSource s = source();
        if (!m_grid || !s.rect)
            return QRect();
        // The callback gives a rectangle in grid coordinates, and it is moved to screen
        // coordinates. For example, a local (10, 20) on a grid at (100, 200) becomes (110, 220).
        const QRect local = s.rect(m_row, m_column);
        return QRect(m_grid->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return source().cellRole; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // A hidden or destroyed grid makes its cells invisible. A cell is selectable only when the
        // grid provides a selected callback.
        if (!m_grid || !m_grid->isVisible())
            s.invisible = true;
        if (m_grid && !m_grid->isEnabled())
            s.disabled = true;
        const GridSource source = this->source();
        if (source.selected) {
            s.selectable = true;
            s.selected = source.selected(m_row, m_column);
        }
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }
    QStringList actionNames() const override
    {
        const GridSource s = source();
        QStringList names;
        // A disabled or destroyed grid offers no actions. The extra action needs both its callback
        // and a non-empty name.
        if (!m_grid || !m_grid->isEnabled())
            return names;
        if (s.press)
            names << pressAction();
        if (s.menu)
            names << showMenuAction();
        if (s.extraAction && !s.extraActionName.isEmpty())
            names << s.extraActionName;
        return names;
    }
    void doAction(const QString &action) override
    {
        const GridSource s = source();
        // Each action runs only when its callback exists. Unknown names and disabled grids do
        // nothing.
        if (!m_grid || !m_grid->isEnabled())
            return;
        if (action == pressAction() && s.press)
            s.press(m_row, m_column);
        else if (action == showMenuAction() && s.menu)
            s.menu(m_row, m_column);
        else if (s.extraAction && !s.extraActionName.isEmpty() && action == s.extraActionName)
            s.extraAction(m_row, m_column);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QWidget> m_grid;
    int m_row;
    int m_column;
};

// A custom-painted grid: its cells, row by row, are its children.
class GridWidget : public QAccessibleWidget
{
public:
    explicit GridWidget(QWidget *w) : QAccessibleWidget(w, QAccessible::Table) { }
    // Constructed as Table, but the role reported is whatever the registered GridSource says, read
    // on each query.
    QAccessible::Role role() const override { return source().role; }
    ~GridWidget() override
    {
        // Every cell this grid created was registered with QAccessible, so it is deleted through
        // its Id here.
        for (QAccessible::Id id : qAsConst(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    GridSource source() const { return registry().value(widget()).grid; }

    QList<QWidget *> extras() const
    {
        const GridSource s = source();
        return s.extraChildren ? s.extraChildren() : QList<QWidget *>();
    }
    int childCount() const override
    {
        const GridSource s = source();
        // Cells come first, row by row, then the extra widgets. A 3 by 4 grid with 2 extras has 14
        // children.
        return s.rows * s.columns + extras().size();
    }
    QAccessibleInterface *child(int index) const override
    {
        const GridSource s = source();
        const int cells = s.rows * s.columns;
        // In a 3 by 4 grid, index 12 is the first extra widget.
        if (index >= cells && index < childCount())
            return QAccessible::queryAccessibleInterface(extras().at(index - cells));
        // With zero columns there are zero cells, so this return comes before the division by
        // s.columns below.
        if (index < 0 || index >= cells)
            return nullptr;
        auto found = m_cells.constFind(index);
        if (found != m_cells.constEnd())
            return QAccessible::accessibleInterface(*found);
        // Created on first request and cached by index, so the same index always yields the same
        // registered interface. Index 5 with 4 columns is row 1, column 1.
        auto *cell = new GridCell(widget(), index / s.columns, index % s.columns);
        m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Only cells already created can be found, and a cell never requested gives -1. Extra
        // widgets are matched by their object.
        for (auto it = m_cells.constBegin(); it != m_cells.constEnd(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        const QList<QWidget *> more = extras();
        for (int i = 0; i < more.size(); ++i)
            if (child && child->object() == more.at(i))
                return source().rows * source().columns + i;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // A linear scan through child(), which creates an interface for every cell it passes.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface *c = child(i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }

private:
    // mutable because the const child() fills this cache.
    mutable QHash<int, QAccessible::Id> m_cells;
};

// Space holders: present for the layout, absent for the reader.
class HiddenWidget : public QAccessibleWidget
{
public:
    // The Whitespace role plus an invisible state with no children and no actions keeps the whole
    // subtree out of what a reader presents.
    explicit HiddenWidget(QWidget *w) : QAccessibleWidget(w, QAccessible::Whitespace) { }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.focusable = false;
        return s;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QStringList actionNames() const override { return {}; }
};

class ValueWidget : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    // Reported as a slider. interface_cast exposes the value interface that the callbacks below
    // feed.
    explicit ValueWidget(QWidget *w) : QAccessibleWidget(w, QAccessible::Slider) { }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    ValueSource source() const { return registry().value(widget()).value; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            const ValueSource s = source();
            // The text callback wins. Without it the current number is formatted, and with neither
            // the value text is empty.
            if (s.text)
                return s.text();
            return s.current ? QString::number(s.current()) : QString();
        }
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override
    {
        const ValueSource s = source();
        return s.current ? QVariant(s.current()) : QVariant();
    }
    void setCurrentValue(const QVariant &value) override
    {
        const ValueSource s = source();
        // The value is clamped into the published range before set. For example, 150 with a range
        // of 0 to 100 sets 100. A disabled widget or a missing set callback ignores the request.
        if (s.set && widget()->isEnabled())
            s.set(qBound(s.minimum, value.toDouble(), s.maximum));
    }
    QVariant maximumValue() const override { return source().maximum; }
    QVariant minimumValue() const override { return source().minimum; }
    QVariant minimumStepSize() const override { return source().step; }
};

class NoticeWidget : public QAccessibleWidget
{
public:
    // Given its role by announce, which also puts the message in its accessible name.
    explicit NoticeWidget(QWidget *w) : QAccessibleWidget(w, QAccessible::AlertMessage) { }
};

class ListWidget : public QAccessibleWidget
{
public:
    explicit ListWidget(QWidget *w) : QAccessibleWidget(w, QAccessible::List) { }
};

// The drop-down whose list `list` is: the list lies in the pop-up window, the box's
// child, or (made for the box, not yet given to it) on the box itself. The box's view
// is not asked for: asked while the box makes its first list, it would make another.
QComboBox *dropDownOf(const QWidget *list)
{
    // A drop-down's list lives in Qt's private pop-up container. That container is skipped to
    // reach the box, and any other parent yields null unless it is a QComboBox.
    QWidget *parent = list->parentWidget();
    if (parent && parent->inherits("QComboBoxPrivateContainer"))
        parent = parent->parentWidget();
    return qobject_cast<QComboBox *>(parent);
}

// An entry of a drop-down's list. Qt's own entries keep the state of the list as it was
// when it closed (the current entry focused, selected and showing, at a place off the
// screen), so a closed list would tell of an entry a reader takes for the focus. Ours
// show, are focused and selected only while the list is open.
class DropDownEntry : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    // Holds only the row. The model index is derived again on each query, so model changes show,
    // and a row past the end makes the entry invalid.
    DropDownEntry(QListView *view, int row) : m_view(view), m_row(row) { }

    QModelIndex index() const
    {
        if (!m_view || !m_view->model())
            return QModelIndex();
        return m_view->model()->index(m_row, m_view->modelColumn(), m_view->rootIndex());
    }
    bool open() const { return m_view && m_view->isVisible(); }

    bool isValid() const override { return index().isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        QAccessibleInterface *p = parent();
        return p ? p->window() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        // Only the name is given: the entry's display text.
        return t == QAccessible::Name ? index().data(Qt::DisplayRole).toString() : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        // A closed list gives an empty rectangle. An open one maps the row's viewport rectangle to
        // screen coordinates.
        if (!open())
            return QRect();
        const QRect local = m_view->visualRect(index());
        return QRect(m_view->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.selectable = true;
        s.focusable = true;
        const QModelIndex at = index();
        // Disabled comes from the item flags, even while the list is closed.
        if (!(at.flags() & Qt::ItemIsEnabled))
            s.disabled = true;
        // A closed list, or a row scrolled out of the viewport, is reported invisible and
        // offscreen. That return comes before selected and focused are set, so neither is ever set
        // there.
        if (!open() || !m_view->viewport()->rect().intersects(m_view->visualRect(at))) {
            s.invisible = true;
            s.offscreen = true;
            return s;
        }
        s.selected = m_view->selectionModel() && m_view->selectionModel()->isSelected(at);
        s.focused = m_view->hasFocus() && m_view->currentIndex() == at;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override
    {
        // The press action is offered only while the list is open and the row is enabled. doAction
        // checks this list again.
        if (!open() || !(index().flags() & Qt::ItemIsEnabled))
            return {};
        return {pressAction()};
    }
    // Chosen as Return chooses the current entry of the open list.
    void doAction(const QString &action) override
    {
        if (action != pressAction() || actionNames().isEmpty())
            return;
        // The row is made current first, so the Return key sent next acts on this entry, along the
        // same path a key press takes.
        m_view->setCurrentIndex(index());
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(m_view, &press);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QListView> m_view;
    int m_row;
};

// The list of a drop-down's pop-up: its entries, row by row (as the list's focus
// events count them), and the box as its parent, as Qt has it.
class DropDownList : public QAccessibleWidget
{
public:
    // Built by the factory only for list views that dropDownOf ties to a combo box.
    explicit DropDownList(QListView *view) : QAccessibleWidget(view, QAccessible::List) { }
    ~DropDownList() override
    {
        // Frees every entry interface this list registered.
        for (QAccessible::Id id : qAsConst(m_entries))
            QAccessible::deleteAccessibleInterface(id);
    }

    QListView *view() const { return static_cast<QListView *>(widget()); }

    QAccessibleInterface *parent() const override
    {
        QComboBox *box = dropDownOf(view());
        // The combo box is the parent when one is found, so readers see the list under the box.
        // Otherwise the widget's own parent is used.
        return box ? QAccessible::queryAccessibleInterface(box) : QAccessibleWidget::parent();
    }
    // One child per model row under the root index, and none without a model.
    int childCount() const override { return view()->model() ? view()->model()->rowCount(view()->rootIndex()) : 0; }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        auto found = m_entries.constFind(index);
        if (found != m_entries.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto *entry = new DropDownEntry(view(), index);
        m_entries.insert(index, QAccessible::registerAccessibleInterface(entry));
        return entry;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = m_entries.constBegin(); it != m_entries.constEnd(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (!view()->isVisible())
            return nullptr;
        // Hidden lists have no child at a point. The screen point is mapped into viewport
        // coordinates to find the row under it.
        const QModelIndex at = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() ? child(at.row()) : nullptr;
    }

private:
    mutable QHash<int, QAccessible::Id> m_entries;
};

// Qt's own interface for a drop-down reads its current entry as its name on Linux (the
// bridge is meant to take the name from a label relation no form of ours sets up), so a
// language box was read as "Deutsch". Ours reads the box's accessible name, what it
// chooses, and otherwise does what Qt's does: the chosen entry is its value (and its
// text, where AT-SPI readers find it once the name no longer holds it), the list of the
// pop-up is its first child (an editable box's field the second), so with the list open
// its entries are in the tree and the focus moving among them is told from there.
class NamedComboBox : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit NamedComboBox(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) { }

    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString entry() const
    {
        // For an editable box this is the typed text in its field, and otherwise the current
        // item's text.
        return box()->isEditable() && box()->lineEdit() ? box()->lineEdit()->text() : box()->currentText();
    }

    QString text(QAccessible::Text t) const override
    {
        // An explicit accessible name wins for Name. Otherwise both the name and the value are the
        // chosen entry.
        if (t == QAccessible::Name && !box()->accessibleName().isEmpty())
            return box()->accessibleName();
        if (t == QAccessible::Name || t == QAccessible::Value)
            return entry();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        // Expanded is read from the pop-up view's visibility, and collapsed is always its
        // opposite.
        s.expanded = box()->view() && box()->view()->isVisible();
        s.collapsed = !s.expanded;
        s.editable = box()->isEditable();
        return s;
    }

    // The list is always child 0. An editable box with a field adds the field as child 1.
    int childCount() const override { return box()->isEditable() && box()->lineEdit() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return listInterface();
        if (index == 1 && childCount() == 2)
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    // Ours, even where Qt's own was made for the list before it was the box's (a list
    // made lying elsewhere, then given to the box).
    QAccessibleInterface *listInterface() const
    {
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(box()->view());
        // Only a QListView view is replaced. Once the wrong interface is deleted, the next query
        // reaches the factory, which now builds a DropDownList because dropDownOf finds the box.
        if (list && !dynamic_cast<DropDownList *>(list) && qobject_cast<QListView *>(box()->view())) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(list));
            list = QAccessible::queryAccessibleInterface(box()->view());
        }
        return list;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Children are matched by their object, so object-less interfaces such as entries give -1
        // here.
        if (!child || !child->object())
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (childCount() == 2 && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Only the field is found by position. The list is in a separate pop-up window and is not
        // returned here.
        if (childCount() == 2 && child(1) && child(1)->rect().contains(x, y))
            return child(1);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        if (!widget()->isEnabled())
            return QAccessibleWidget::actionNames();
        return QStringList {showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name != showMenuAction() && name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // Both action names toggle the pop-up: hidden if shown, shown if hidden.
        if (box()->view() && box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

    // The chosen entry as read-only text, from its start to its end.
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = entry();
        // The start is clamped to the text, and a negative end means the end of the text. For
        // "Large", (0, -1) gives "Large" and (2, 10) gives "rge".
        const int start = qBound(0, startOffset, all.size());
        const int end = endOffset < 0 ? all.size() : qBound(start, endOffset, all.size());
        return all.mid(start, end - start);
    }
    int characterCount() const override { return entry().size(); }
    // The text is read-only from here: the cursor stays at 0, there is no selection, and setters
    // do nothing.
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    int selectionCount() const override { return 0; }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    // Objects that are not widgets go back to Qt's other factories.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    const auto spec = registry().constFind(object);
    // A registered kind wins over everything else, including the combo box and checkable button
    // cases below.
    if (spec != registry().constEnd()) {
        switch (spec->kind) {
        case Kind::Pressable: return new PressableWidget(widget);
        case Kind::Hidden: return new HiddenWidget(widget);
        case Kind::Value: return new ValueWidget(widget);
        case Kind::Notice: return new NoticeWidget(widget);
        case Kind::Selectable: return new SelectableWidget(widget);
        case Kind::Grid: return new GridWidget(widget);
        // Kind::Role needs no class of its own: a plain widget interface carries the chosen role.
        case Kind::Role: return new QAccessibleWidget(widget, spec->role);
        case Kind::List: return new ListWidget(widget);
        }
    }
    if (auto *box = qobject_cast<QComboBox *>(object))
        return new NamedComboBox(box);
    if (auto *list = qobject_cast<QListView *>(object); list && dropDownOf(list))
        return new DropDownList(list);
    auto *button = qobject_cast<QAbstractButton *>(object);
    // A null return leaves unregistered, non-checkable widgets to Qt's own factory.
    if (!button || !button->isCheckable())
        return nullptr;
    if (auto *tool = qobject_cast<QToolButton *>(button); tool && tool->menu())
        return nullptr;  // Qt's own interface offers the menu
    return new ClickingButton(button);
}

}  // namespace

void install()
{
    // Factories are asked newest first, so ours must come after Qt's widget factory,
    // which QApplication installs when it is built.
    static bool installed = false;
    // Without a QApplication it returns without setting the flag, so a call after one exists still
    // installs the factory.
    if (installed || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

void makePressable(QWidget *widget, const QString &name)
{
    if (!widget)
        return;
    // The name is set only when non-empty. Otherwise the name comes from visibleName: label or
    // button text, then the tooltip.
    remember(widget, specOf(Kind::Pressable));
    if (!name.isEmpty())
        widget->setAccessibleName(name);
}

void hideFromTree(QWidget *widget)
{
    if (widget)
        remember(widget, specOf(Kind::Hidden));
}

void publishValue(QWidget *widget, const ValueSource &source)
{
    if (widget)
        remember(widget, specOf(Kind::Value, source));
}

void makeSelectable(QWidget *widget, const std::function<bool()> &isSelected, const QString &name)
{
    if (!widget)
        return;
    // The callback is stored in the registry and asked on every state query, so selection changes
    // need no new registration.
    Spec spec = specOf(Kind::Selectable);
    spec.selected = isSelected;
    remember(widget, spec);
    if (!name.isEmpty())
        widget->setAccessibleName(name);
}

void makeList(QWidget *widget, const QString &name)
{
    if (!widget)
        return;
    remember(widget, specOf(Kind::List));
    if (!name.isEmpty())
        widget->setAccessibleName(name);
}

void publishGrid(QWidget *widget, const GridSource &source)
{
    if (!widget)
        return;
    Spec spec = specOf(Kind::Grid);
    spec.grid = source;
    remember(widget, spec);
}

void giveRole(QWidget *widget, QAccessible::Role role)
{
    if (!widget)
        return;
    Spec spec = specOf(Kind::Role);
    spec.role = role;
    remember(widget, spec);
}

void childrenReordered(QWidget *parent)
{
    // Nothing is sent while no accessibility client is active, or for a null parent.
    if (!parent || !QAccessible::isActive())
        return;
    QAccessibleEvent event(parent, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

void valueChanged(QWidget *widget)
{
    if (!widget || !QAccessible::isActive())
        return;
    // The current value comes from the registered callback. A widget without one (unpublished, or
    // published without current) sends no event.
    const ValueSource s = registry().value(widget).value;
    if (!s.current)
        return;
    QAccessibleValueChangeEvent event(widget, s.current());
    QAccessible::updateAccessibility(&event);
}

void announce(QWidget *notice, const QString &text)
{
    if (!notice)
        return;
    // The text becomes the notice's name even with no client active, so a reader that connects
    // later can still find it. The Alert event is sent only when one is active.
    remember(notice, specOf(Kind::Notice));
    notice->setAccessibleName(text);
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(notice, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

QString stripMnemonic(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // A doubled ampersand keeps one ampersand and any lone one is dropped, trailing ones
        // included. For example, "Save && &Quit" becomes "Save & Quit".
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                ++i;  // "&&" is a literal ampersand
            else
                continue;
        }
        out += text.at(i);
    }
    return out;
}

}  // namespace AccessibleControls
