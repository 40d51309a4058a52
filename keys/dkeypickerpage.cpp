#include "keys/dkeypickerpage.h"

#include "appcore/ddatamanager.h"
#include "keyboardview/dsoftkeyboardpage.h"
#include "keyboardview/dvirtualkeyboardtool.h"
#include "model/keyoperateinfo.h"
#include "platform/virtualkeytable.h"
#include "sdk/tavrixxml.h"
#include "widgets/arrowwidget.h"
#include "widgets/radiostyle.h"
#include "widgets/readablecolour.h"
#include "widgets/windowactivation.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// The pop-up with the soft keyboard at its own size.
constexpr int kPopupWidth = 1050;
constexpr int kPopupHeight = 345;
constexpr int kPopupArrowX = 350;
// The pop-up's left edge lies this far left of the line edit's centre, and its
// bottom edge this far above the line edit's bottom, so that its arrow points at
// the line edit from above.
constexpr int kPopupLeftOfAnchor = 357;
constexpr int kPopupBottomAboveAnchor = 30;
constexpr int kHeavyPressProfile = 1;  // the magnetic file keeps its functions under this profile

QString translated(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

// The key field is at least as wide as the design has it and as its hint needs: the
// hint, the room a line edit keeps beside its text, and the frame as the style (or the
// theme's sheet) draws it. No more than that, so that a long hint still fits the
// function frame of the smallest window.
void fitPickEdit(QLineEdit *edit)
{
    constexpr int kDesignedWidth = 200;
    constexpr int kTextMargin = 2;  // QLineEdit's own, on either side of its text
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QMargins margins = edit->textMargins() + edit->contentsMargins();
    const QSize text(edit->fontMetrics().horizontalAdvance(edit->placeholderText()) + 2 * kTextMargin + margins.left()
                         + margins.right(),
                     edit->height());
    const int needed = edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).width();
    edit->setMinimumWidth(qMax(kDesignedWidth, needed));
}

bool isPlainKey(const QKeyEvent *event, std::initializer_list<int> keys)
{
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && std::find(keys.begin(), keys.end(), event->key()) != keys.end();
}

// The virtual-key code of a typed key, as the host's key capture reports it: by the
// physical key where the platform says which one it is.
int typedVirtualKey(const QKeyEvent *event)
{
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    const QString platform = QGuiApplication::platformName();
    const bool xKeycodes = platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
    VirtualKey key;
    if (xKeycodes && event->nativeScanCode() >= 8) {
        bool numLockOn = true;
        VirtualKeyTable::evdevFromQtKey(event->key(), keypad, &numLockOn);
        key = VirtualKeyTable::fromEvdev(int(event->nativeScanCode()) - 8, numLockOn);
    } else {
        key = VirtualKeyTable::fromQtKey(event->key(), keypad);
    }
    return key.vk;
}

}  // namespace

DKeyPickerPage::DKeyPickerPage(QWidget *parent) : DKeyFunctionPage(parent)
{ }

void DKeyPickerPage::setupPicker(const PickerForm &form)
{
    m_form = form;
    m_edit = form.edit;
    setMouseTracking(true);
    // The field shows what was picked; it is never typed into.
    m_edit->setReadOnly(true);
    m_edit->installEventFilter(this);

    m_virtualKeyboard = new DVirtualKeyboardTool(form.keyboardMode, this);
    connect(m_virtualKeyboard, &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB, this,
            &DKeyPickerPage::onSoftKeyboardClicked_VirtualKB);
    m_popup = new ArrowWidget(ArrowWidget::ArrowBottom, this);
    connect(m_popup, &ArrowWidget::sigArrowWidgetHide, this, &DKeyPickerPage::onArrowWidgetHide);
    connect(m_popup, &ArrowWidget::sigArrowWidgetEscape, this, &DKeyPickerPage::cancelPick);
    connect(m_popup, &ArrowWidget::sigArrowWidgetTab, this, [this](bool forward) { leavePopup(forward ? 1 : -1); });
    m_popup->installEventFilter(this);
    m_popup->setFixedSize(kPopupWidth, kPopupHeight);
    m_popup->setArrowPosX(kPopupArrowX);
    m_popup->setCenterWidget(m_virtualKeyboard);

    m_pressModeGroup = new QButtonGroup(this);
    m_pressModeGroup->addButton(form.lightPress, 0);
    m_pressModeGroup->addButton(form.heavyPress, 1);
    form.lightPress->setChecked(true);
    connect(m_pressModeGroup, &QButtonGroup::idClicked, this, &DKeyPickerPage::onCurIndexChanged_ModeSel);
}

void DKeyPickerPage::retranslatePicker(const char *title, const char *placeholder)
{
    m_virtualKeyboard->retranslateTexts();
    m_form.title->setText(translated(title));
    m_edit->setAccessibleName(translated(title));
    m_popup->setWindowTitle(QObject::tr("Virtual Keyboard"));
    m_popup->setAccessibleName(m_popup->windowTitle());
    m_edit->setPlaceholderText(translated(placeholder));
    fitPickEdit(m_edit);
    m_form.lightPress->setText(QObject::tr("Light Press"));
    m_form.heavyPress->setText(QObject::tr("Heavy Press"));
}

void DKeyPickerPage::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    m_form.title->setStyleSheet(
        QStringLiteral("QLabel#%1{ color: rgb(%2); }").arg(m_form.title->objectName(), theme.TextDefaultColor));
    m_form.title->setFont(themeFont(12));
    m_edit->setStyleSheet(QStringLiteral("QLineEdit{ color: rgb(%1); background-color: rgb(%2); "
                                         "border: 1px solid rgb(%3); border-radius: 4px; }"
                                         "QLineEdit:hover{ border: 1px solid rgb(%4); }"
                                         "QLineEdit:pressed{ border: 1px solid rgb(%4); }")
                              .arg(theme.TextDefaultColor, theme.DeviceRightBgColor,
                                   ReadableColour::outlineText(theme.DeviceRightBgColor, theme.DeviceBorderColor),
                                   theme.TextCheckedColor));
    m_edit->setFont(themeFont(11));
    fitPickEdit(m_edit);
    const QColor background = ArrowWidget::colorFromThemeText(theme.AllBgColor);
    m_popup->setBackgroundColor(background.red(), background.green(), background.blue());
    m_virtualKeyboard->applyTheme();
    m_form.pressModeFrame->setStyleSheet(QStringLiteral("QRadioButton{ color: rgb(%1); font: 75 10pt \"%3\"; }"
                                                        "QRadioButton:checked{ color: rgb(%2); }")
                                             .arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont)
                                         + RadioStyle::indicatorRules(theme));
}

void DKeyPickerPage::setPressModeSelectable(bool)
{
    m_form.pressModeFrame->hide();
}

void DKeyPickerPage::loadPicker()
{
    DKeyFunctionPage::loadKeyInfo();
    m_captions = DDataManager::getInstance()->getKeyCharMap();
    m_form.lightPress->setChecked(true);
    onCurIndexChanged_ModeSel(0);
    m_form.pressModeFrame->hide();
}

void DKeyPickerPage::onCurIndexChanged_ModeSel(int selIndex)
{
    const DDataManager *dm = DDataManager::getInstance();
    if (selIndex == 0) {
        m_profileIndex = dm->getCurProfileIndex();
        m_profilePath = dm->getCurProfilePath();
    } else {
        m_profileIndex = kHeavyPressProfile;
        m_profilePath = dm->getMagneticProfilePath();
    }
    resetPick();
    m_edit->clear();

    KeyOperateInfo item = KeyOperateInfo::empty();
    CTavrixXML_SelectProFileKeyOperateInfo(m_profilePath, QByteArray::number(m_profileIndex),
                                           QByteArray::number(m_keyCode), &item);
    showStoredItem(item);
}

bool DKeyPickerPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_popup) {
        // Keys that no key of the pop-up took reach the pop-up itself.
        if (event->type() == QEvent::KeyPress && m_popup->isPopupShown() && m_openedBy == OpenedBy::Keys
            && takeTypedKey(static_cast<QKeyEvent *>(event)))
            return true;
        return DKeyFunctionPage::eventFilter(watched, event);
    }
    if (watched != m_edit || m_popup->isPopupShown())
        return DKeyFunctionPage::eventFilter(watched, event);
    // Tab passes the field by: a key is taken only once the user asks for it. A click
    // opens the pop-up once the button is released: a pop-up shown between the press
    // and the release would take the release for a click outside it and close at once.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        openPopup(OpenedBy::Pointer);
    } else if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (isPlainKey(key, {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})) {
            if (!key->isAutoRepeat())
                openPopup(OpenedBy::Keys);
            return true;
        }
    }
    return DKeyFunctionPage::eventFilter(watched, event);
}

void DKeyPickerPage::openPopup(OpenedBy by)
{
    m_openedBy = by;
    m_popup->setPopupShown(true);
    popupOpened();
    // The pop-up goes back to the field (Escape) and on from it (Tab) when the keys
    // opened it; a click leaves the pop-up to the capture and the pointer.
    m_popup->setTabLeaves(by == OpenedBy::Keys);
    // The capture takes the keyboard before the pop-up shows: taking it tells the
    // windows their focus moved, and a busy window manager that reads that only after
    // it activated the pop-up gives the activation back to the main window, and the
    // pop-up, deactivated, closes at once.
    if (by == OpenedBy::Pointer)
        emit sigMessageStartOrStopHook(true);
    const QPoint anchor = m_edit->mapToGlobal(QPoint(m_edit->width() / 2, m_edit->height()));
    fitPopupToScreenAt(anchor);
    m_popup->popUpAt(anchor - QPoint(kPopupLeftOfAnchor, m_popup->height() + kPopupBottomAboveAnchor));
    if (by == OpenedBy::Keys) {
        // Entered where the user left it, else at its first key.
        if (QWidget *key = m_virtualKeyboard->softKeyboard()->entryKey())
            key->setFocus(Qt::TabFocusReason);
    }
}

void DKeyPickerPage::fitPopupToScreenAt(const QPoint &anchor)
{
    QScreen *screen = QGuiApplication::screenAt(anchor);
    if (!screen)
        screen = m_edit->screen();
    if (!screen)
        return;
    // The whole keyboard is made smaller where the pop-up at its own size would run
    // past the screen (an 800x600 or 1024x768 one): keys the arrow keys reach but the
    // pointer cannot are no use to it. Around the keys: the title, margins and shadow.
    const QSize room = screen->availableGeometry().size();
    const QSize around(kPopupWidth - DSoftKeyboardPage::kPageWidth, kPopupHeight - DSoftKeyboardPage::kPageHeight);
    const qreal scale = std::min({1.0, qreal(room.width() - around.width()) / DSoftKeyboardPage::kPageWidth,
                                  qreal(room.height() - around.height()) / DSoftKeyboardPage::kPageHeight});
    DSoftKeyboardPage *keys = m_virtualKeyboard->softKeyboard();
    keys->setScale(scale);
    m_popup->setFixedSize(around + DSoftKeyboardPage::scaledSize(keys->scale()));
}

bool DKeyPickerPage::takeTypedKey(const QKeyEvent *event)
{
    // Escape, Tab and the arrows are the pop-up's own; Space and Return a key's.
    if (isPlainKey(event,
                   {Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                    Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        || event->key() == Qt::Key_Backtab || event->isAutoRepeat())
        return false;
    const QMap<int, int> vkToHid = DDataManager::getInstance()->getVkToHidMap();
    const auto hid = vkToHid.constFind(typedVirtualKey(event));
    if (hid == vkToHid.constEnd())
        return false;
    onSoftKeyboardClicked_VirtualKB(hid.value());
    return true;
}

void DKeyPickerPage::leavePopup(int step)
{
    if (m_popup->isPopupShown()) {
        m_popup->hide();
        onArrowWidgetHide();
    }
    WindowActivation::activate(window());
    m_edit->setFocus(Qt::OtherFocusReason);
    if (step != 0)
        focusNextPrevChild(step > 0);
}

void DKeyPickerPage::cancelPick()
{
    const int pressMode = m_pressModeGroup->checkedId();
    onCurIndexChanged_ModeSel(pressMode < 0 ? 0 : pressMode);
    if (!m_popup->isPopupShown())
        return;
    // Back to the field that opened the pop-up, as the keys or the pointer left it.
    leavePopup(0);
}

void DKeyPickerPage::closeForKeyboardChange()
{
    resetPick();
    if (!m_popup->isPopupShown())
        return;
    m_popup->hide();
    onArrowWidgetHide();
}

void DKeyPickerPage::onArrowWidgetHide()
{
    emit sigMessageStartOrStopHook(false);
    popupClosed();
    m_popup->setPopupShown(false);
    m_popup->hide();
}
