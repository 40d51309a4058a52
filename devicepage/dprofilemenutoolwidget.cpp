/*
 * A pop-up menu of five labels whose clicks and keys become profile action signals. The
 * constructor sets the texts, makes each label focusable and pressable with a focus ring, joins
 * the labels in one linear focus group with the first focused, and styles them from the theme.
 * Each label's events reach eventFilter, which passes a release or a plain Space, Return or Enter
 * to choose; choose then emits sigCloseMenuWidow followed by the action signal paired with that
 * label.
 */
#include "devicepage/dprofilemenutoolwidget.h"

#include "appcore/ddatamanager.h"
#include "ui_dprofilemenutoolwidget.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/focusgroup.h"
#include "widgets/focusring.h"

#include <QEvent>
#include <QKeyEvent>

namespace {

using EntrySignal = void (DProfileMenuToolWidget::*)();

// The arg call below fills the markers in number order: %1 text colour, %2 background, %3 hover,
// %4 pressed background and %5 font family.
const char *const kMenuStyle = "QLabel{color:rgb(%1);font:75 10pt \"%5\";background-color:rgb(%2);}"
                               "QLabel:hover{background-color:rgb(%3);}"
                               "QLabel:pressed{background-color:rgb(%4);}";

}  // namespace

DProfileMenuToolWidget::DProfileMenuToolWidget(QWidget *parent) : QWidget(parent), ui(new Ui::DProfileMenuToolWidget)
{
    ui->setupUi(this);

    ui->label_CreateNew->setText(QObject::tr("Create"));
    ui->label_Delete->setText(QObject::tr("Delete"));
    ui->label_Export->setText(QObject::tr("Export"));
    ui->label_Import->setText(QObject::tr("Import"));
    ui->label_ModifyName->setText(QObject::tr("Modify Name"));

    // Installing the filter here is what routes each label's mouse and key events to eventFilter.
    for (QWidget *entry : entries()) {
        entry->installEventFilter(this);
        AccessibleControls::makePressable(entry);
        entry->setFocusPolicy(Qt::StrongFocus);
        FocusRing::attach(entry, 0);
    }
    // Parented to the menu, so it lives as long as the menu; its members keep the order of
    // entries().
    auto *keys = new FocusGroup(this);
    keys->setLinear(true);
    keys->setEscapeLeaves(false);  // Escape closes the pop-up the menu is in
    keys->setMembers(entries());
    ui->label_CreateNew->setFocus(Qt::OtherFocusReason);

    // The theme is read once: a menu is built anew for every opening.
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    setStyleSheet(QString::fromLatin1(kMenuStyle)
                      .arg(theme.MacroListItemTextColor, theme.MacroLeftBgColor, theme.MacroListItemHoverColor,
                           theme.MacroListItemSelectedColor, theme.TextFont));
}

DProfileMenuToolWidget::~DProfileMenuToolWidget()
{
    delete ui;
}

QList<QWidget *> DProfileMenuToolWidget::entries() const
{
    return {ui->label_CreateNew, ui->label_Delete, ui->label_Export, ui->label_Import, ui->label_ModifyName};
}

// A mouse release chooses but still goes on to the default handling; a key press that qualifies is
// consumed so it does nothing more.
bool DProfileMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        choose(watched);
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keypad Enter carries the keypad modifier, which is masked out here, so it counts as
        // plain; Shift+Return does not.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // Auto-repeated presses are skipped, so holding a key down chooses only once.
        if (plain && !key->isAutoRepeat()
            && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            choose(watched);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void DProfileMenuToolWidget::choose(QObject *entry)
{
    // Pairs each label with its signal; an object that matches no label emits nothing.
    const struct
    {
        QObject *entry;
        EntrySignal signal;
    } actions[] = {
        {ui->label_CreateNew, &DProfileMenuToolWidget::sigProfileCreate},
        {ui->label_Delete, &DProfileMenuToolWidget::sigProfileDelete},
        {ui->label_Export, &DProfileMenuToolWidget::sigProfileExport},
        {ui->label_Import, &DProfileMenuToolWidget::sigProfileImport},
        {ui->label_ModifyName, &DProfileMenuToolWidget::sigProfileModifyName},
    };
    for (const auto &a : actions) {
        if (a.entry != entry)
            continue;
        // The pop-up is hidden before the action runs, since some actions open
        // modal file dialogs.
        Q_EMIT sigCloseMenuWidow();
        Q_EMIT(this->*a.signal)();
        break;
    }
}
