// The recorder of the macro editor: key and mouse events from the global hooks
// become event rows with their delays and are appended to the current macro
// when the recording stops. The same key stream fills the two key fields.

#include "appcore/ddatamanager.h"
#include "appcore/keynametext.h"
#include "appcore/windowshookinterface.h"
#include "keys/macrocopies.h"
#include "macros/dmacroeventview.h"
#include "macros/dmacrolistview.h"
#include "macros/dmacropage.h"
#include "macros/macroeventtext.h"
#include "macros/macrokeytranslate.h"
#include "macros/macrosheet.h"
#include "platform/hookbackend.h"
#include "platform/hookrecords.h"
#include "sdk/tavrixxml.h"
#include "ui_dmacropage.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int kMaxPresses = 20;
constexpr int kMaxRows = 40;
constexpr int kMaxDelay = DMacroPage::kMaxDelayMs;
constexpr int kVkEscape = 0x1B;

struct MouseMessage
{
    int message;
    bool press;
    const char *caption;
};
constexpr MouseMessage kMouseMessages[] = {
    {0x201, true, "Left Click"},   {0x202, false, "Left Click"},  {0x204, true, "Right Click"},
    {0x205, false, "Right Click"}, {0x207, true, "Center Click"}, {0x208, false, "Center Click"},
};

}  // namespace

bool DMacroPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->frame_Record) {
        if (event->type() == QEvent::Enter)
            mouseCaptureSuppressed = true;
        else if (event->type() == QEvent::Leave)
            mouseCaptureSuppressed = false;
        else if (event->type() == QEvent::MouseButtonRelease)
            toggleRecording();
        else if (event->type() == QEvent::KeyPress) {
            // The record button answers Space and Return as a click.
            auto *key = static_cast<QKeyEvent *>(event);
            const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
            if (plain && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
                if (!key->isAutoRepeat())
                    toggleRecording();
                return true;
            }
        }
    } else if (watched == ui->lineEdit_EnterKey || watched == ui->lineEdit_PressKey) {
        if (keyFieldEvent(static_cast<QLineEdit *>(watched), event))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool DMacroPage::keyFieldEvent(QLineEdit *field, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A click asks for the next key, as it always has.
        startKeyCapture(field);
        return false;
    case QEvent::FocusOut: {
        // The capture's own keyboard grab takes the window's activation away at once;
        // the key still comes through the hook, so only another loss ends the capture
        // (a click elsewhere outside the window ends it through the hook's mouse).
        const bool toGrab = static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason
            && WindowsHookInterface::backend() && WindowsHookInterface::backend()->isKeyboardTaken();
        if (m_captureField == field && !toGrab)
            endKeyCapture();
        return false;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (m_captureField == field) {
            // The hook has the key; nothing of it may reach the field or the dialog.
            event->accept();
            return true;
        }
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool start = mods == Qt::NoModifier
            && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
        if (event->type() == QEvent::ShortcutOverride) {
            if (start)
                event->accept();
            return false;
        }
        if (start) {
            if (!key->isAutoRepeat())
                startKeyCapture(field);
            return true;
        }
        // Moving on and backing out keep their meaning; typing changes nothing, the
        // field shows a key's name only.
        const int k = key->key();
        const bool passes = k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Escape
            || (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        return !passes;
    }
    default: return false;
    }
}

void DMacroPage::startKeyCapture(QLineEdit *field)
{
    if (m_isRecording || m_captureField == field)
        return;
    if (m_captureField)
        endKeyCapture();
    mouseCaptureSuppressed = true;
    m_captureField = field;
    if (!DDataManager::getInstance()->setHookRunningMacroRecord(true)) {
        m_captureField = nullptr;
        return;
    }
    // The key shown is selected: the next key replaces it.
    field->selectAll();
}

void DMacroPage::endKeyCapture()
{
    QLineEdit *field = m_captureField;
    if (!field)
        return;
    m_captureField = nullptr;
    field->deselect();
    // A key field loses the focus when a recording disables its panel; the recording
    // owns the hook then and keeps it running.
    if (!m_isRecording)
        DDataManager::getInstance()->setHookRunningMacroRecord(false);
}

void DMacroPage::setPanelsEnabled(bool enabled)
{
    for (QWidget *w : {ui->frame_Right, ui->frame_Center, ui->frame_29, ui->frame_34})
        w->setEnabled(enabled);
}

void DMacroPage::toggleRecording()
{
    DDataManager *data = DDataManager::getInstance();
    if (!m_isRecording) {
        if (m_macroList->selectedRow() < 0) {
            // Recording needs a macro to add the events to.
            showNotice(QObject::tr("Please create or select a macro first"));
            return;
        }
        // Events must not be stamped with a default delay the keyboard cannot hold.
        if (m_delayModeGroup->checkedId() == 2 && delayOfField(ui->lineEdit_DefaultDelayNum->text()) < 0)
            return;
        // Recording flag first: the disabled key field's focus loss must not stop the hook.
        m_isRecording = true;
        if (!data->setHookRunningMacroRecord(true)) {
            m_isRecording = false;
            return;
        }
        ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
        markCounter = nextMarkBase();
        pressedMarks.clear();
        setRecordLook(true);
        showNotice(QObject::tr("Start record macro"));
        lastEventTick = 0;
        lastDelay = 0;
        showTotalDelay();
        setPanelsEnabled(false);
        return;
    }

    if (!data->setHookRunningMacroRecord(false))
        return;
    m_isRecording = false;
    setRecordLook(false);
    showNotice(QObject::tr("Stop record macro"));
    saveRecording();
    recordedEvents.clear();
    setPanelsEnabled(true);
    notifyMacroListChanged();
}

void DMacroPage::saveRecording()
{
    if (!recordedEvents.isEmpty())
        MacroCopies::markPending(m_macroXmlPath, curMacroIndex.toLatin1());
    stored(CTavrixXML_AddKeyOrMouseEventItem(m_macroXmlPath, recordedEvents, curMacroIndex.toLatin1()));
    onMacroItemMouseClicked(curMacroIndex, curMacroName);
}

void DMacroPage::onKeyboardReceiveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    const MacroHookKey key = translateMacroHookKey(keyCode, scCode, flag == 1, hookFlag);
    // Escape stops a recording (the keyboard is the recorder's until then) and is never
    // an event of it; its release, should it still come, is dropped as well.
    if (m_isRecording && key.virtualKey == kVkEscape) {
        if (key.press)
            toggleRecording();
        return;
    }
    if (key.press && pressCount >= kMaxPresses) {
        showFailure(QObject::tr("The record of events has reached the limit"));
        return;
    }
    const int code = vkToKeyCodeMap.value(key.virtualKey, -1);
    const QString caption = keyCaptionMap.value(code);
    // A key the layout gives no code is no event the keyboard could play: it is left
    // out, and said so at its press, rather than stored as an empty one.
    if (code == -1 && key.virtualKey != kVkEscape) {
        if (key.press && (m_isRecording || m_captureField))
            showFailure(QObject::tr("This key cannot be used in a macro: the keyboard has no code for it"));
        return;
    }

    if (m_isRecording) {
        if (key.press) {
            ++pressCount;
            addKeyDownEvent(caption, code);
            return;
        }
        releaseCaption = caption;
        releaseKeyCode = code;
        if (!pressedMarks.contains(code))
            return;
        releaseMark = pressedMarks.take(code);
        addKeyUpEvent();
        return;
    }

    // Outside a recording a key reaches only a capturing field: its press is the key,
    // Escape ends the capture with the field as it was. Releases (the one of the Space
    // or Return that started the capture among them) change nothing.
    QLineEdit *field = m_captureField;
    if (!field || !key.press)
        return;
    if (key.virtualKey == kVkEscape) {
        endKeyCapture();
        return;
    }
    enteredKeyCaption = caption;
    enteredKeyCode = code;
    const QString name = KeyNameText::readableKey(code, caption);
    field->setMaxLength(qMax(1, name.length()));
    field->setText(name);
    endKeyCapture();
}

void DMacroPage::onMouseReceiveStream(int nCode, quintptr wParam, qintptr lParam)
{
    Q_UNUSED(nCode)
    if (QLineEdit *field = m_captureField; field && lParam) {
        // A press anywhere but on the capturing field ends its capture, as a click that
        // takes the focus does; outside the window it is the only sign of one.
        const auto *record = reinterpret_cast<const HookMouseRecord *>(lParam);
        const qreal scale = field->devicePixelRatioF();
        const QRect on(field->mapToGlobal(QPoint()) * scale, field->size() * scale);
        const bool press = wParam == HookMessage::LeftButtonDown || wParam == HookMessage::RightButtonDown
            || wParam == HookMessage::MiddleButtonDown;
        if (press && !on.contains(record->x, record->y))
            endKeyCapture();
    }
    if (!m_isRecording || mouseCaptureSuppressed)
        return;
    for (const MouseMessage &m : kMouseMessages) {
        if (static_cast<quintptr>(m.message) != wParam)
            continue;
        if (m.press)
            addMouseDownEvent(QString::fromLatin1(m.caption), m.message);
        else
            addMouseUpEvent(QString::fromLatin1(m.caption), m.message);
        return;
    }
}

void DMacroPage::stampDelay(bool firstMayBeZero)
{
    const quint32 now = m_tick();
    if (!firstMayBeZero || lastEventTick != 0)
        lastDelay = static_cast<int>(qMin<quint32>(now - lastEventTick, kMaxDelay));
    lastEventTick = now;
}

void DMacroPage::addKeyDownEvent(QString caption, int keyCode)
{
    const int mark = ++markCounter;
    pressedMarks.insert(keyCode, mark);
    stampDelay(true);
    addEventRow(QString::number(mark), lastDelay, "key", keyCode, caption, "down");
}

void DMacroPage::addKeyUpEvent()
{
    stampDelay(false);
    addEventRow(QString::number(releaseMark), lastDelay, "key", releaseKeyCode, releaseCaption, "up");
}

void DMacroPage::addMouseDownEvent(QString caption, int message)
{
    const int mark = ++markCounter;
    pressedMarks.insert(message, mark);
    stampDelay(true);
    addEventRow(QString::number(mark), lastDelay, "mouse", message, caption, "down");
}

void DMacroPage::addMouseUpEvent(QString caption, int message)
{
    if (!pressedMarks.contains(message - 1))
        return;
    releaseMark = pressedMarks.take(message - 1);
    stampDelay(false);
    addEventRow(QString::number(releaseMark), lastDelay, "mouse", message, caption, "up");
}

void DMacroPage::addEventRow(QString mark, int delay, QString type, int keyCode, QString codeName,
                             QString operateExplain)
{
    if (m_events->count() >= kMaxRows) {
        showFailure(QObject::tr("The record of events has reached the limit"));
        return;
    }
    switch (m_delayModeGroup->checkedId()) {
    case 1: delay = 0; break;
    case 2: delay = MacroEventText::toInt(ui->lineEdit_DefaultDelayNum->text()); break;
    default: break;
    }
    delay = qBound(0, delay, kMaxDelay);

    recordedEvents.append(
        MacroEventText::make({mark, QString::number(delay), type, QString::number(keyCode), codeName, operateExplain}));
    totalDelay += delay;
    showTotalDelay();
    m_events->append(eventRow(mark, delay, type, keyCode, codeName, operateExplain));
    m_eventList->scrollToBottom();
}
