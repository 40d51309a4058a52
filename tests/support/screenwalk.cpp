/*
 * Drives the main window through its pages, tabs, pop-ups and dialogs as a user would, and calls
 * the stored visit callback once at each named screen so a caller can capture it; any screen it
 * cannot reach is passed to miss by name instead. run fixes the order: key, light, performance and
 * trigger pages first, then the settings, macro, advanced-key and firmware dialogs, and finally
 * the first model selected again. Each step picks a model's card with selectModel and a tab by
 * object name. It then opens things through visitOpened (new top-level windows, captured and
 * closed), visitModal (boxes answered from a timer inside their own event loop) or visitDropDowns.
 * m_firmwareStep is set only by the last step; it tells visit and visitModal to stop closing the
 * unasked firmware offer.
 */
#include "support/screenwalk.h"

#include "advancedkeys/dseniorkeyspage.h"
#include "advancedkeys/dstrokeconfigview.h"
#include "app/dmainwidget.h"
#include "app/dsettingsdia.h"
#include "appcore/ddatamanager.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/ddevicepage.h"
#include "devicepage/dperformancepage.h"
#include "firmware/dupdatefirmwaredia.h"
#include "keyboardview/keyboardbutcustom.h"
#include "keys/dcustomkeyspage.h"
#include "keys/dkeypickerpage.h"
#include "keys/keyfunctionpagetable.h"
#include "lighting/dlightsconfigpage.h"
#include "macros/dmacrolistview.h"
#include "macros/dmacropage.h"
#include "macros/macroeventtext.h"
#include "magnetic/dtriggersettingpage.h"
#include "sdk/tavrixxml.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEnterEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// Long enough for a pop-up to be mapped and painted on a real X server.
constexpr int kOpenTimeoutMs = 3000;

// Lowercases the name and turns each character that is neither a letter, a digit nor '-' into '-',
// one dash per character. For example "keys-Remap key" becomes "keys-remap-key" and "qm68-keys"
// stays as it is.
QString fileSafe(QString name)
{
    name = name.toLower();
    for (QChar &c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-'))
            c = QLatin1Char('-');
    return name;
}

// Returns the first visible child of type T under root, in findChildren order. When name is given,
// only children with that object name count; null when none is visible.
template <typename T> T *shownChild(QWidget *root, const QString &name = QString())
{
    for (T *w : root->findChildren<T *>(name))
        if (w->isVisible())
            return w;
    return nullptr;
}

// Returns the first visible top-level widget that casts to T. The walk finds the dialogs the
// window opens this way, not among the main window's children.
template <typename T> T *shownWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// Runs pending events, then delivers pending deleteLater deletions explicitly, then runs what
// those deletions posted. Widgets closed by a step are then gone before the next step counts
// windows or looks up children.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace

ScreenWalk::ScreenWalk(DMainWidget *window, Visit visit) : m_window(window), m_visit(std::move(visit))
{ }

// Only visible top-levels with a non-empty size count. A zero-sized visible widget therefore never
// shows up in visitOpened as a newly opened window.
QList<QWidget *> ScreenWalk::shownWindows()
{
    QList<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->width() > 0 && w->height() > 0)
            shown << w;
    return shown;
}

// Presses the first card, in device-list order, whose accessible name contains model, then waits
// up to 5 s for it to be current while the page is not busy. Returns false when no card matches or
// the wait runs out. Later cards with the same text are never tried.
bool ScreenWalk::selectModel(DDevicePage *page, const QString &model)
{
    for (DDeviceListItem *card : page->deviceCardsInOrder()) {
        if (!card->accessibleName().contains(model))
            continue;
        card->press();
        return QTest::qWaitFor([page, card] { return page->currentDeviceCard() == card && !page->isBusy(); }, 5000);
    }
    return false;
}

// The order matters: firmwareDialog sets m_firmwareStep for the rest of the run, so it comes after
// every other screen. The closing selectModel leaves that model's card current again.
void ScreenWalk::run()
{
    m_window->activateWindow();
    visit(QStringLiteral("main"));
    keyPages();
    lightPages();
    performancePage();
    magneticPages();
    settingsDialog();
    macroDialog();
    advancedKeysDialog();
    firmwareDialog();
    if (!selectModel(m_window->devicePage(), QStringLiteral("QR108")))
        miss(QStringLiteral("QR108 back as the current keyboard"));
}

// Every capture goes through here. Pending events run first so the screen is settled, and the name
// passes through fileSafe before it reaches the callback.
void ScreenWalk::visit(const QString &name)
{
    settle();
    // A keyboard with newer firmware at hand is offered an update unasked; that
    // dialog has a screen of its own and would hide the others.
    if (!m_firmwareStep)
        if (QWidget *offer = m_window->updateFirmwareDialog(); offer && offer->isVisible()) {
            offer->close();
            settle();
        }
    m_visit(fileSafe(name));
}

// Clicks the device page's tab button found by object name. A missing or hidden button is reported
// as "tab <name>" and nothing is clicked; the false result makes the calling step give up its
// page.
bool ScreenWalk::tab(const char *button)
{
    auto *b = m_window->devicePage()->findChild<QAbstractButton *>(QLatin1String(button));
    if (!b || !b->isVisible()) {
        miss(QStringLiteral("tab %1").arg(QLatin1String(button)));
        return false;
    }
    b->click();
    settle();
    return true;
}

void ScreenWalk::hover(QWidget *w)
{
    // The centre in widget coordinates. The enter event below carries it in widget, window and
    // screen coordinates, and the real cursor is moved first so a tooltip timer can start.
    const QPoint local = w->rect().center();
    const QPoint global = w->mapToGlobal(local);
    QCursor::setPos(global);
    settle();
    // Sent as well: the offscreen platform has no pointer to cross the widget.
    QEnterEvent enter(local, w->mapTo(w->window(), local), global);
    QCoreApplication::sendEvent(w, &enter);
}

// Succeeds only when open makes at least one top-level window visible that was not there before.
// It then captures the screen, closes active pop-ups and then every new window, and parks the
// cursor. Each of the two tries waits half of kOpenTimeoutMs, so both together wait no longer than
// one full timeout. If nothing opens, the name goes to miss and the result is false.
bool ScreenWalk::visitOpened(const QString &name, const std::function<void()> &open)
{
    const QList<QWidget *> before = shownWindows();
    // Compares against the snapshot taken before open. Windows already up, such as the main window
    // or an open dialog, never count as opened.
    auto opened = [&before] {
        QList<QWidget *> added;
        for (QWidget *w : shownWindows())
            if (!before.contains(w))
                added << w;
        return added;
    };
    // Tried twice: a control may still be taking in what its page just loaded.
    bool shown = false;
    for (int attempt = 0; attempt < 2 && !shown; ++attempt) {
        open();
        shown = QTest::qWaitFor([&] { return !opened().isEmpty(); }, kOpenTimeoutMs / 2);
    }
    if (!shown) {
        miss(name);
        return false;
    }
    visit(name);
    // Pop-ups first, as a click elsewhere would close them; what stays open of them
    // would take the next clicks.
    while (QWidget *popup = QApplication::activePopupWidget()) {
        // When close leaves the same pop-up active it is hidden as well, so the loop moves on to
        // the next active pop-up.
        popup->close();
        if (QApplication::activePopupWidget() == popup)
            popup->hide();
    }
    for (QWidget *w : opened()) {
        // The guard notices if closing destroys the window, so hide is only called on a widget
        // that still exists.
        QPointer<QWidget> guard(w);
        w->close();
        if (guard)
            guard->hide();
    }
    // The pointer a hover left on a control would show that control's tip again
    // once a page moves another control under it; that tip would take the next click.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        QCursor::setPos(screen->geometry().topLeft());
    settle();
    return true;
}

void ScreenWalk::visitModal(const QString &name, const std::function<void()> &open)
{
    // The box is answered from inside its own event loop. A one-time check could run
    // too early: a busy machine may run it in an event loop the page turns before the
    // box exists, and the box would then wait for an answer that never comes. So the
    // check repeats until the box is there and answered, or open() has returned.
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    // Set once the first new modal box has been captured and answered; every later tick then
    // returns at once.
    bool handled = false;
    // The timer fires while open runs a nested event loop, such as a modal exec, so it checks
    // every 20 ms from inside that loop.
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        // Held by QPointer because visit and the clicks below run the event loop, during which the
        // box may be deleted.
        QPointer<QWidget> box = QApplication::activeModalWidget();
        // A modal that was already active before open is not the box asked for, so it is ignored.
        if (handled || !box || box == before)
            return;
        // The unasked firmware offer may come up meanwhile; it is not the box asked for.
        if (!m_firmwareStep && box == m_window->updateFirmwareDialog()) {
            box->close();
            return;
        }
        handled = true;
        answer.stop();
        (void)QTest::qWaitForWindowExposed(box);
        visit(name);
        // The visit runs the event loop: the box may have gone meanwhile.
        if (!box)
            return;
        if (auto *message = qobject_cast<QMessageBox *>(box.data()); message && !message->buttons().isEmpty()) {
            message->buttons().last()->click();
        } else {
            box->close();
            // A question that cannot be closed without a choice gets its last answer ("No").
            const QList<QPushButton *> answers = box->findChildren<QPushButton *>();
            if (box->isVisible() && !answers.isEmpty())
                answers.last()->click();
        }
    });
    answer.start();
    open();
    // Stopped as soon as open returns, so the timer never acts on a modal opened by a later step.
    // A box not answered by then is reported as missing.
    answer.stop();
    if (!handled)
        miss(name);
    settle();
}

// Opens, in turn, every visible, enabled, non-empty combo box under root and captures its list. An
// unnamed box is named by n, which counts only the boxes taken so far: the third taken box under
// "keys", if unnamed, gives "keys-list-3".
void ScreenWalk::visitDropDowns(QWidget *root, const QString &name)
{
    int n = 0;
    for (QComboBox *box : root->findChildren<QComboBox *>()) {
        if (!box->isVisible() || !box->isEnabled() || box->count() == 0)
            continue;
        ++n;
        const QString where = QStringLiteral("%1-list-%2")
                                  .arg(name, box->objectName().isEmpty() ? QString::number(n) : box->objectName());
        visitOpened(where, [box] { box->showPopup(); });
        // Hidden again through the box itself after visitOpened, whatever its closing of pop-ups
        // left behind.
        box->hidePopup();
        settle();
    }
}

// Returns the last visible picture key whose keyDec is 4, in findChildren order; null when none is
// visible.
keyboardButCustom *ScreenWalk::keyA() const
{
    keyboardButCustom *key = nullptr;
    for (keyboardButCustom *k : m_window->devicePage()->findChildren<keyboardButCustom *>())
        if (k->isVisible() && k->keyDec() == 4)
            key = k;
    return key;
}

// Hovers the key for its tooltip capture before clicking it. Without the key, only the miss is
// reported and nothing is chosen.
void ScreenWalk::chooseKeyA(const QString &name)
{
    // The A key: chosen, so the function pages show what they offer for it.
    keyboardButCustom *key = keyA();
    if (!key)
        return miss(name + QStringLiteral(": key A on the keyboard picture"));
    visitOpened(name + QStringLiteral("-key-tip"), [&] { hover(key); });
    key->click();
    visit(name + QStringLiteral("-key-chosen"));
}

// Covers the key page of the first model: the tab, its tooltip, key A, the profile menu, the
// drop-downs, then every function page. Afterwards the second model's key page is visited with
// only its magnetic-only page.
void ScreenWalk::keyPages()
{
    DDevicePage *page = m_window->devicePage();
    if (!selectModel(page, QStringLiteral("QR108")) || !tab("toolButton_CustomKey"))
        return miss(QStringLiteral("key page"));
    visit(QStringLiteral("keys"));
    if (auto *tabButton = page->findChild<QWidget *>(QStringLiteral("toolButton_CustomKey")))
        visitOpened(QStringLiteral("keys-tab-tip"), [&] { hover(tabButton); });
    chooseKeyA(QStringLiteral("keys"));
    if (auto *menu = page->findChild<QAbstractButton *>(QStringLiteral("pushButton_ProfileOperate")))
        visitOpened(QStringLiteral("keys-profile-menu"), [menu] { menu->click(); });
    visitDropDowns(page, QStringLiteral("keys"));

    DCustomKeysPage *keys = page->customKeysTab();
    // Only the first function-page button whose tooltip opens gets a tip capture. The flag is
    // shared by both calls of functionPages, so the second model's pass takes no tip once the
    // first pass took one.
    bool tipShown = false;
    // magneticOnly true selects just the SeniorKeys entry; false selects every other entry. Hidden
    // or absent buttons are skipped without a miss.
    auto functionPages = [&](const QString &prefix, bool magneticOnly) {
        for (int i = 0; i < KeyFunctionPages::kCount; ++i) {
            const KeyFunctionPageEntry &entry = KeyFunctionPages::entries()[i];
            if (magneticOnly != (entry.buttonId == KeyFunctionPages::SeniorKeys))
                continue;
            QToolButton *button = keys->functionButton(entry.buttonId);
            if (!button || !button->isVisible())
                continue;
            button->click();
            const QString name = prefix + QLatin1String(entry.tipName);
            visit(name);
            if (!tipShown)
                tipShown = visitOpened(name + QStringLiteral("-tip"), [&] { hover(button); });
            // The remap and combination pages show a key-picker field. The last visible pick edit
            // among the page's pickers is clicked to open its virtual keyboard pop-up.
            if (entry.buttonId == KeyFunctionPages::RemapKey || entry.buttonId == KeyFunctionPages::KeyCombination) {
                QLineEdit *edit = nullptr;
                for (DKeyPickerPage *picker : page->findChildren<DKeyPickerPage *>())
                    if (picker->pickEdit() && picker->pickEdit()->isVisible())
                        edit = picker->pickEdit();
                if (edit)
                    visitOpened(name + QStringLiteral("-virtual-keyboard"),
                                [edit] { QTest::mouseClick(edit, Qt::LeftButton); });
                else
                    miss(name + QStringLiteral(" key field"));
            }
            visitDropDowns(keys, name);
        }
    };
    functionPages(QStringLiteral("keys-"), false);
    // If either the second model's selection or its tab fails, the whole second pass is reported
    // as one miss.
    if (selectModel(page, QStringLiteral("QM68")) && tab("toolButton_CustomKey")) {
        chooseKeyA(QStringLiteral("qm68-keys"));
        functionPages(QStringLiteral("qm68-keys-"), true);
    } else
        miss(QStringLiteral("QM68 key page"));
}

void ScreenWalk::lightPages()
{
    DDevicePage *page = m_window->devicePage();
    if (!selectModel(page, QStringLiteral("QR108")) || !tab("toolButton_LightConfig"))
        return miss(QStringLiteral("light page"));
    // Button names are gathered once, hidden buttons included. modes filters them later, so a
    // button that shows only after the side switch is still reached.
    DLightsConfigPage *lights = page->lightsConfigTab();
    bool tipShown = false;
    // By name: pop-ups come and go between the visits.
    QStringList names;
    for (QAbstractButton *b : lights->findChildren<QAbstractButton *>())
        names << b->objectName();
    // side picks the buttons whose name starts with toolButton_Side; the switch itself and names
    // without the toolButton_ prefix are left out. For example toolButton_Breath gives
    // "light-Breath", which fileSafe makes "light-breath".
    auto modes = [&](bool side) {
        for (const QString &name : qAsConst(names)) {
            auto *b = lights->findChild<QAbstractButton *>(name);
            if (!b || !name.startsWith(QLatin1String("toolButton_"))
                || name == QLatin1String("toolButton_LightSelectTypeChanged")
                || name.startsWith(QLatin1String("toolButton_Side")) != side || !b->isVisible())
                continue;
            b->click();
            const QString where = QStringLiteral("light-") + name.mid(int(qstrlen("toolButton_")));
            visit(where);
            if (!tipShown)
                tipShown = visitOpened(where + QStringLiteral("-tip"), [&] { hover(b); });
            visitDropDowns(lights, where);
        }
    };
    // Only the first mode button whose tooltip opens gets a tip capture; the flag also covers the
    // side modes.
    modes(false);
    if (auto *sideSwitch = lights->findChild<QAbstractButton *>(QStringLiteral("toolButton_LightSelectTypeChanged"));
        sideSwitch && sideSwitch->isVisible()) {
        sideSwitch->click();
        settle();
        modes(true);
        // The second click of the switch brings the page back to the modes it showed first.
        sideSwitch->click();
        settle();
    }
}

// The reset question is answered through visitModal. Without a Restore button no box comes, and
// the step is reported as a miss.
void ScreenWalk::performancePage()
{
    DDevicePage *page = m_window->devicePage();
    if (!selectModel(page, QStringLiteral("QR108")) || !tab("toolButton_Performance"))
        return miss(QStringLiteral("performance page"));
    visit(QStringLiteral("performance"));
    visitDropDowns(page->performanceTab(), QStringLiteral("performance"));
    visitModal(QStringLiteral("performance-reset-question"), [page] {
        if (auto *restore = page->performanceTab()->findChild<QAbstractButton *>(QStringLiteral("pushButton_Restore")))
            restore->click();
    });
}

void ScreenWalk::magneticPages()
{
    DDevicePage *page = m_window->devicePage();
    if (!selectModel(page, QStringLiteral("QM68")) || !tab("toolButton_TriggerSetting"))
        return miss(QStringLiteral("trigger page"));
    DTriggerSettingPage *trigger = page->triggerSettingTab();
    visit(QStringLiteral("qm68-trigger"));
    // Pressing and releasing sensitivity is offered while quick trigger is on.
    QList<QAbstractButton *> turnedOn;
    for (const char *option : {"checkBox_QuickTrigger", "checkBox_SecondarySensitivity", "checkBox_CalibrationMode"}) {
        auto *box = trigger->findChild<QAbstractButton *>(QLatin1String(option));
        if (!box || !box->isVisible() || !box->isEnabled()) {
            miss(QLatin1String(option));
            continue;
        }
        box->click();
        turnedOn.prepend(box);
        visit(QStringLiteral("qm68-trigger-") + QLatin1String(option).mid(int(qstrlen("checkBox_"))));
        // Trace: QuickTrigger on, captured; SecondarySensitivity on, captured; then both are
        // clicked off, last first. CalibrationMode is therefore turned on and captured alone, and
        // the loop below turns it off.
        if (qstrcmp(option, "checkBox_SecondarySensitivity") == 0) {
            for (QAbstractButton *b : qAsConst(turnedOn))
                b->click();
            turnedOn.clear();
            settle();
        }
    }
    for (QAbstractButton *b : qAsConst(turnedOn))
        b->click();
    settle();
    // Each help button is hovered for its tooltip; absent or hidden ones are skipped without a
    // miss.
    for (const char *help : {"toolButton_Explain", "toolButton_MagneticKeyExplain", "toolButton_QuickTriggerExplain"}) {
        auto *button = trigger->findChild<QWidget *>(QLatin1String(help));
        if (button && button->isVisible())
            visitOpened(QStringLiteral("qm68-trigger-help-") + QLatin1String(help).mid(int(qstrlen("toolButton_"))),
                        [&] { hover(button); });
    }
    visitDropDowns(trigger, QStringLiteral("qm68-trigger"));
    visitModal(QStringLiteral("qm68-trigger-reset-question"), [trigger] {
        if (auto *reset = trigger->findChild<QAbstractButton *>(QStringLiteral("pushButton_ResetSensitivity")))
            reset->click();
    });
}

void ScreenWalk::settingsDialog()
{
    // Calls the main window's settings slot directly, then finds the dialog among the top-levels.
    m_window->on_pushButton_Setting_clicked();
    auto *settings = shownWindow<DSettingsDia>();
    if (!settings || !QTest::qWaitForWindowExposed(settings))
        return miss(QStringLiteral("settings dialog"));
    visit(QStringLiteral("settings"));
    visitDropDowns(settings, QStringLiteral("settings"));
    // The about screen is captured inside the same dialog; the close button then ends it.
    if (auto *about = settings->findChild<QAbstractButton *>(QStringLiteral("pushButton_About"))) {
        about->click();
        visit(QStringLiteral("settings-about"));
    }
    if (auto *close = settings->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close")))
        close->click();
    settle();
}

// Captures the macro editor empty, adds a macro and closes the editor. It then writes key events
// into the macro file under id "1", reopens the editor on them and captures its menu, event kinds
// and recording. Finally it chooses the macro for key A on the key page.
void ScreenWalk::macroDialog()
{
    DDevicePage *page = m_window->devicePage();
    if (!selectModel(page, QStringLiteral("QR108")) || !tab("toolButton_MacroDialog"))
        return miss(QStringLiteral("macro dialog"));
    auto *macros = shownWindow<DMacroPage>();
    if (!macros || !QTest::qWaitForWindowExposed(macros))
        return miss(QStringLiteral("macro dialog"));
    visit(QStringLiteral("macro-empty"));
    if (auto *add = macros->findChild<QAbstractButton *>(QStringLiteral("pushButton_Add")))
        add->click();
    settle();
    if (auto *close = macros->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close")))
        close->click();
    settle();
    // Events stored as the editor stores recorded ones; the editor opens on them.
    QList<MacroEventItem> events;
    // Each entry gives mark, code, name and action. The delay "50" and the type "key" are added
    // when the row is built below.
    const struct
    {
        const char *mark, *code, *name, *action;
    } stored[] = {{"0", "4", "A", "down"},
                  {"0", "4", "A", "up"},
                  {"1", "225", "Left Shift", "down"},
                  {"1", "225", "Left Shift", "up"}};
    for (const auto &e : stored)
        events << MacroEventText::make({e.mark, "50", "key", e.code, e.name, e.action});
    // A failed write is reported, but the walk goes on with whatever the editor then lists.
    if (!CTavrixXML_AddKeyOrMouseEventItem(DDataManager::getInstance()->getMacroXmlPath(), events, "1"))
        miss(QStringLiteral("macro events stored"));
    // Cleared so that a failed reopen is reported instead of reusing the closed dialog's pointer.
    macros = nullptr;
    if (tab("toolButton_MacroDialog"))
        macros = shownWindow<DMacroPage>();
    if (!macros || !QTest::qWaitForWindowExposed(macros))
        return miss(QStringLiteral("macro dialog again"));
    // The editor fills its macro list once it is shown; each row paints its own "…"
    // button, which a click at its place opens.
    DMacroListView *list = macros->macroList();
    // Waits up to kOpenTimeoutMs for the list to hold a macro; only then is the first row's menu
    // clicked.
    const bool listed = list && QTest::qWaitFor([list] { return list->macroCount() > 0; }, kOpenTimeoutMs);
    visit(QStringLiteral("macro"));
    if (listed)
        visitOpened(QStringLiteral("macro-menu"), [list] {
            // The centre of row 0's menu button is shifted by the viewport's position inside the
            // list, so the click lands in viewport coordinates.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->menuButtonRect(0).center() - list->viewport()->pos());
        });
    else
        miss(QStringLiteral("macro menu"));
    // Each event-kind radio that is visible and enabled is chosen and captured; the others are
    // skipped without a miss.
    for (const char *choice : {"radioButton_DefaultDelay", "radioButton_Mouse", "radioButton_Delay",
                               "radioButton_MouseEvent", "radioButton_Key", "radioButton_KeyboardEvent"}) {
        auto *radio = macros->findChild<QAbstractButton *>(QLatin1String(choice));
        if (!radio || !radio->isVisible() || !radio->isEnabled())
            continue;
        radio->click();
        visit(QStringLiteral("macro-") + QLatin1String(choice).mid(int(qstrlen("radioButton_"))));
    }
    visitDropDowns(macros, QStringLiteral("macro"));
    // Called twice: the first call starts recording, the second stops it, with a capture after
    // each.
    macros->toggleRecording();
    visit(QStringLiteral("macro-recording"));
    macros->toggleRecording();
    visit(QStringLiteral("macro-recorded"));
    if (auto *close = macros->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close")))
        close->click();
    settle();

    // The key page's macro choice, now that there is a macro to choose, for the A key.
    if (tab("toolButton_CustomKey")) {
        if (keyboardButCustom *key = keyA())
            key->click();
        DCustomKeysPage *keys = page->customKeysTab();
        if (QToolButton *button = keys->functionButton(KeyFunctionPages::Macro)) {
            button->click();
            visit(QStringLiteral("keys-macro-chosen"));
            visitDropDowns(keys, QStringLiteral("keys-macro-chosen"));
        }
    }
}

void ScreenWalk::advancedKeysDialog()
{
    DDevicePage *page = m_window->devicePage();
    if (!selectModel(page, QStringLiteral("QM68")) || !tab("toolButton_SeniorKey"))
        return miss(QStringLiteral("advanced keys dialog"));
    auto *senior = shownWindow<DSeniorKeysPage>();
    if (!senior || !QTest::qWaitForWindowExposed(senior))
        return miss(QStringLiteral("advanced keys dialog"));
    if (auto *help = senior->findChild<QWidget *>(QStringLiteral("toolButton_ExplainInfo")))
        visitOpened(QStringLiteral("advanced-help"), [&] { hover(help); });
    // For each advanced-key kind, selects the kind, creates a new entry, and captures the screen
    // before and after creating it along with its drop-downs.
    for (const char *kind : {"radioButton_DKS", "radioButton_MT", "radioButton_TGL"}) {
        auto *radio = senior->findChild<QAbstractButton *>(QLatin1String(kind));
        if (!radio || !radio->isVisible())
            continue;
        radio->click();
        const QString name = QStringLiteral("advanced-") + QLatin1String(kind).mid(int(qstrlen("radioButton_")));
        visit(name);
        if (auto *create = senior->findChild<QAbstractButton *>(QStringLiteral("pushButton_NewCreate")))
            create->click();
        visit(name + QStringLiteral("-created"));
        visitDropDowns(senior, name);
        // Only for DKS, and only once the page reports a selection within kOpenTimeoutMs, are the
        // trigger points opened and their view closed again.
        if (qstrcmp(kind, "radioButton_DKS") == 0
            && QTest::qWaitFor([senior] { return senior->hasSelection(); }, kOpenTimeoutMs)) {
            visitOpened(QStringLiteral("advanced-DKS-trigger-points"), [senior] {
                // The slot is called by name through the meta-object, with an empty string as its
                // argument.
                QMetaObject::invokeMethod(senior, "onLinkActivated_Stroke01", Q_ARG(QString, QString()));
            });
            if (auto *view = senior->findChild<DStrokeConfigView *>())
                if (auto *close = view->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close")))
                    close->click();
            settle();
        }
    }
    if (auto *combination = senior->findChild<QAbstractButton *>(QStringLiteral("radioButton_CombinationKeys"));
        combination && combination->isVisible()) {
        combination->click();
        visit(QStringLiteral("advanced-combination"));
    }
    // The page may be deleted on close, so the final check goes through a QPointer.
    QPointer<DSeniorKeysPage> guard(senior);
    if (auto *close = senior->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close"))) {
        // Closing with unsaved changes asks first; the answer keeps nothing.
        bool asked = false;
        // Queued before close is clicked. If that click opens a modal question, the single-shot
        // runs inside its event loop, captures the question and clicks the box's last button.
        QTimer::singleShot(0, [&] {
            if (QWidget *box = QApplication::activeModalWidget(); box && box != senior) {
                asked = true;
                visit(QStringLiteral("advanced-close-question"));
                if (auto *message = qobject_cast<QMessageBox *>(box); message && !message->buttons().isEmpty())
                    message->buttons().last()->click();
            }
        });
        close->click();
        Q_UNUSED(asked)
    }
    settle();
    // Closes the page if it is still open, whether the close button was missing or the question
    // kept it up.
    if (guard && guard->isVisible())
        guard->close();
    settle();
}

// Sets m_firmwareStep first, so that visit and visitModal stop closing the firmware dialog this
// step captures. It uses an offer already present, or asks checkUpgradeableDevices(true) to bring
// one up; if both fail, the step is a miss.
void ScreenWalk::firmwareDialog()
{
    m_firmwareStep = true;
    if (!m_window->updateFirmwareDialog() && !m_window->checkUpgradeableDevices(true))
        return miss(QStringLiteral("firmware dialog"));
    QWidget *dialog = m_window->updateFirmwareDialog();
    if (!dialog || !QTest::qWaitForWindowExposed(dialog))
        return miss(QStringLiteral("firmware dialog"));
    visit(QStringLiteral("firmware"));
    dialog->close();
    settle();
}
