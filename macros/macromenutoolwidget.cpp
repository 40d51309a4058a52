/*
 * Shows a small menu of three labels (Export, Delete and Modify Name) that behave as buttons. The
 * constructor styles them from the theme colours and makes each one focusable and pressable. It
 * filters each label's events and joins the labels into a linear focus group, with Export focused
 * first. eventFilter sends a mouse release, or a plain Space, Return or Enter press, to choose.
 * choose emits sigCloseMenuWidow and then the chosen entry's own signal.
 */
#include "macros/macromenutoolwidget.h"

#include "appcore/ddatamanager.h"
#include "macros/macrosheet.h"
#include "ui_macromenutoolwidget.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/focusgroup.h"
#include "widgets/focusring.h"

#include <QEvent>
#include <QKeyEvent>

macroMenuToolWidget::macroMenuToolWidget(QWidget *parent) : QWidget(parent), ui(new Ui::macroMenuToolWidget)
{
    ui->setupUi(this);
    ui->label_Delete->setText(QObject::tr("Delete"));
    ui->label_Export->setText(QObject::tr("Export"));
    ui->label_ModifyName->setText(QObject::tr("Modify Name"));
    // The same three widgets from entries() get the filter here and become the focus group's
    // members below, so their order matters in both places.
    for (QWidget *entry : entries()) {
        entry->installEventFilter(this);
        AccessibleControls::makePressable(entry);
        entry->setFocusPolicy(Qt::StrongFocus);
        FocusRing::attach(entry, 0);
    }
    auto *keys = new FocusGroup(this);
    keys->setLinear(true);
    keys->setEscapeLeaves(false);  // Escape closes the pop-up the menu is in
    keys->setMembers(entries());
    ui->label_Export->setFocus(Qt::OtherFocusReason);

    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    // The placeholders are filled in the order of the arguments: %1 is the text colour, %2 the
    // background, %3 hover, %4 pressed, and %5 the font family, which is quoted in the sheet.
    setStyleSheet(
        macroSheet(QString("QLabel{\tcolor: rgb(%1);\tfont: 75 10pt \"%5\";\tbackground-color: rgb(%2);}"
                           "QLabel:hover{\tbackground-color: rgb(%3);}"
                           "QLabel:pressed{\tbackground-color: rgb(%4);}")
                       .arg(theme.MacroListItemTextColor, theme.MacroLeftBgColor, theme.MacroListItemHoverColor,
                            theme.MacroListItemSelectedColor, theme.TextFont)));
}

macroMenuToolWidget::~macroMenuToolWidget()
{
    delete ui;
}

QList<QWidget *> macroMenuToolWidget::entries() const
{
    return {ui->label_Export, ui->label_Delete, ui->label_ModifyName};
}

bool macroMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    // A release of any mouse button chooses the entry, and the event still goes on to the base
    // filter.
    if (event->type() == QEvent::MouseButtonRelease) {
        choose(watched);
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only the keypad flag is masked off, so Enter on the number pad counts, while Ctrl+Space
        // or Shift+Return is left to the widget.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // Auto-repeat is skipped, so holding the key down chooses once.
        if (plain && !key->isAutoRepeat()
            && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            choose(watched);
            // The key is consumed here, so the label never sees it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void macroMenuToolWidget::choose(QObject *entry)
{
    // This table maps each entry to its signal; an object missing from it makes choose emit
    // nothing.
    const struct
    {
        QObject *entry;
        void (macroMenuToolWidget::*signal)();
    } actions[] = {
        {ui->label_Export, &macroMenuToolWidget::sigMacroExport},
        {ui->label_Delete, &macroMenuToolWidget::sigMacroDelete},
        {ui->label_ModifyName, &macroMenuToolWidget::sigMacroModifyName},
    };
    for (const auto &a : actions) {
        if (a.entry != entry)
            continue;
        // The pop-up is hidden before the action runs, since some actions open
        // modal dialogs.
        Q_EMIT sigCloseMenuWidow();
        Q_EMIT(this->*a.signal)();
        break;
    }
}
