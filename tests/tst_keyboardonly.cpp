// The main window driven with key events alone, as a user without a mouse drives it:
// Tab reaches every control in reading order, the keyboard picture and the device list
// are one stop each that the arrow keys move within, Space chooses. Runs offscreen and,
// registered a second time, on a private X server with a window manager.

#include "app/dmainwidget.h"
#include "app/dsettingsdia.h"
#include "appcore/ddatamanager.h"
#include "devicelink/magneticreport.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/ddevicepage.h"
#include "devicepage/profiledialogs.h"
#include "emuonboardview.h"
#include "firmware/dupdatefirmwaredia.h"
#include "keyboardview/dragshowarea.h"
#include "keyboardview/dsoftkeyboardpage.h"
#include "keyboardview/dvirtualkeyboardtool.h"
#include "keyboardview/hiddevicejoinframe.h"
#include "keyboardview/keyboardbutcustom.h"
#include "keyboardview/keyselectframe.h"
#include "keyboardview/softkeyboardbutcustom.h"
#include "keys/dchangekeypage.h"
#include "keys/dcustomkeyspage.h"
#include "keys/dkeyfunctionpage.h"
#include "keys/dkeypickerpage.h"
#include "keys/keyfunctionpagetable.h"
#include "keys/macrocopies.h"
#include "lighting/dlightsconfigpage.h"
#include "lighting/svcolorarea.h"
#include "macros/dmacroeventview.h"
#include "macros/dmacrolistview.h"
#include "macros/dmacropage.h"
#include "macros/macroeventtext.h"
#include "magnetic/dtriggersettingpage.h"
#include "model/keyoperateinfo.h"
#include "sdk/tavrixxml.h"
#include "support/kbemuexpect.h"
#include "support/mainwindowrig.h"
#include "support/screenwalk.h"
#include "support/testmain.h"
#include "support/xserverkeys.h"
#include "ui_dmacropage.h"
#include "widgets/arrowwidget.h"
#include "widgets/cbnotice.h"
#include "widgets/focusgroup.h"
#include "widgets/focusring.h"
#include "widgets/questiondialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace {

QWidget *focused()
{
    return QApplication::focusWidget();
}

QString describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(nothing)");
    const QPoint at = w->mapTo(w->window(), QPoint());
    return QStringLiteral("%1 %2 '%3' at %4,%5")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), w->accessibleName())
        .arg(at.x())
        .arg(at.y());
}

// A key as the window system delivers it: to the window, which hands it to its focus.
void type(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

// Presses Tab (or Shift+Tab) until `wanted` says yes about the focus; false after a
// full round of the window without it.
bool tabTo(QWidget *window, const std::function<bool(QWidget *)> &wanted, bool forward = true)
{
    for (int i = 0; i < 200; ++i) {
        if (wanted(focused()))
            return true;
        type(window, forward ? Qt::Key_Tab : Qt::Key_Backtab);
    }
    return false;
}

// Opens a tab of the device page: its buttons are one exclusive group, which Tab reaches
// at the checked one and the arrow keys move through, towards the tab wherever it is.
bool openTab(QWidget *window, QAbstractButton *tab)
{
    if (!tab || !tab->group() || !tabTo(window, [tab](QWidget *w) {
            auto *b = qobject_cast<QAbstractButton *>(w);
            return b && b->group() == tab->group();
        }))
        return false;
    for (int step = 0; step < 8 && focused() != tab; ++step)
        type(window,
             tab->mapToGlobal(QPoint()).x() > focused()->mapToGlobal(QPoint()).x() ? Qt::Key_Right : Qt::Key_Left);
    if (focused() != tab)
        return false;
    type(window, Qt::Key_Space);
    return tab->isChecked();
}

bool isCard(QWidget *w)
{
    return qobject_cast<DDeviceListItem *>(w) != nullptr;
}

bool isKey(QWidget *w)
{
    return qobject_cast<keyboardButCustom *>(w) != nullptr;
}

QString cardModel(const DDeviceListItem *card)
{
    const hidStructInfoAll info = card->hidInfo();
    return QString::fromLatin1(info.hidName, int(qstrnlen(info.hidName, sizeof info.hidName)));
}

// Makes the keyboard of `model` current with keys alone: back to the device list, the
// arrow keys to its card, Space; then waits until it is open.
bool chooseKeyboard(QWidget *window, DDevicePage *page, const QString &model)
{
    DDeviceListItem *wanted = nullptr;
    for (DDeviceListItem *card : page->deviceCardMap())
        if (cardModel(card) == model)
            wanted = card;
    if (!wanted || !tabTo(window, isCard, false))
        return false;
    for (int step = 0; step < 4 && focused() != wanted; ++step)
        type(window, Qt::Key_Down);
    for (int step = 0; step < 4 && focused() != wanted; ++step)
        type(window, Qt::Key_Up);
    if (focused() != wanted)
        return false;
    type(window, Qt::Key_Space);
    return QTest::qWaitFor(
        [&] { return page->currentDeviceCard() == wanted && page->currentDeviceLink() && !page->isBusy(); }, 15000);
}

// "type:value" of what the current profile holds for the clicked key; empty when none.
QByteArray storedForClickedKey()
{
    const DDataManager *dm = DDataManager::getInstance();
    KeyOperateInfo info = KeyOperateInfo::empty();
    CTavrixXML_SelectProFileKeyOperateInfo(dm->getCurProfilePath(), QByteArray::number(dm->getCurProfileIndex()),
                                           QByteArray::number(dm->getClickedKeyCode()), &info);
    if (keyOperateNumber(info.keyDec) == -1)
        return QByteArray();
    return keyOperateField(info.operateType) + ':' + keyOperateField(info.value);
}

// Moves the focus with the arrow keys, by where the target is on the screen, until it
// is on `target`; false when it gets stuck.
bool arrowTo(QWidget *window, QWidget *target)
{
    for (int step = 0; step < 40 && focused() != target; ++step) {
        QWidget *at = focused();
        if (!at)
            return false;
        const QPoint here = at->mapToGlobal(at->rect().center());
        const QPoint there = target->mapToGlobal(target->rect().center());
        if (there.y() > at->mapToGlobal(QPoint(0, at->height())).y())
            type(window, Qt::Key_Down);
        else if (there.y() < at->mapToGlobal(QPoint()).y())
            type(window, Qt::Key_Up);
        else
            type(window, there.x() > here.x() ? Qt::Key_Right : Qt::Key_Left);
        if (focused() == at)
            return false;
    }
    return focused() == target;
}

DMacroPage *shownMacroEditor()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *editor = qobject_cast<DMacroPage *>(w); editor && editor->isVisible())
            return editor;
    return nullptr;
}

// A key typed while the hook may hold the keyboard: on X11 through the server, where the
// grab takes it as from a real keyboard; elsewhere to the window with the focus, which the
// in-application hook watches.
bool hookKey(Qt::Key key)
{
    if (XServerKeys::hookListensToServer())
        return XServerKeys::click(key);
    QWindow *window = QGuiApplication::focusWindow();
    if (!window)
        return false;
    QTest::keyClick(window, key);
    return true;
}

// The hook's hold of the keyboard (under X11 its grab) waits for the window system; the
// grab takes the window's activation away at once.
bool hookHoldsTheKeyboard(QWidget *window)
{
    if (!XServerKeys::hookListensToServer())
        return true;
    return QTest::qWaitFor([window] { return !XServerKeys::keyboardIsFree() && !window->isActiveWindow(); });
}

// "keyCode:down|up" of each stored event of a macro.
QStringList storedEvents(const QString &macroIndex)
{
    QList<MacroEventItem> events;
    CTavrixXML_SelectAllKeyOrMouseEvent(DDataManager::getInstance()->getMacroXmlPath(), macroIndex.toLatin1(), events);
    QStringList out;
    for (const MacroEventItem &item : events) {
        const MacroEventText::Fields f = MacroEventText::read(item);
        out << f.keyCode + ':' + f.operateExplain;
    }
    return out;
}

}  // namespace

class TestKeyboardOnly : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void tabVisitsEveryControlOnce();
    void functionPagesComeBeforeDownload();
    void chooseKeyGiveFunctionSwitchKeyboardOpenSettings();
    void placedWidgetTakesItsControlsAlong();
    void markKeysForTriggerSettings();
    void markKeysForCustomLight();
    void tabsStayReachableWhenTheirButtonHides();
    void lightingRowsAreOneStopEachEnteredAtTheirChoice();
    void recordAndStopAMacroWithKeysAlone();
    void unaskedFirmwareOfferWaitsForTheVirtualKeyboard();
    void keyPickersByKeysAlone_data();
    void lightingTabOrderFollowsTheLayout_data();
    void lightingTabOrderFollowsTheLayout();
    void textFunctionAndProfileMenuByKeys();
    void destructiveQuestionsOpenOnNo_data();
    void destructiveQuestionsOpenOnNo();
    void keyPickersByKeysAlone();
    void tabChosenByAClickTakesTheFocus_data();
    void tabChosenByAClickTakesTheFocus();

private:
    MainWindowRig *m_rig = nullptr;
};

void TestKeyboardOnly::initTestCase()
{
    m_rig = new MainWindowRig;
    QVERIFY(m_rig->open());
    QWidget *window = m_rig->window.get();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(m_rig->selectModel("QR108"));
}

// A tab chosen by a click left the focus in the page that went, and Qt handed it to a
// control of the page that came: back on Key Custom, to Download, with no ring after the
// click, and the next Space started a real Download. Macro and Advanced Keys open a
// window, which, closed by a click, gave the focus back to Download the same way. The
// click puts the focus on the button itself; a key then shows the ring there, and Space
// starts no Download.
void TestKeyboardOnly::tabChosenByAClickTakesTheFocus_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("clickedBefore");  // after Download took the focus
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("opensAWindow");
    const QStringList none;
    const QStringList lights {"toolButton_LightConfig"};
    QTest::newRow("Key Custom after Lights") << "QR108" << lights << "toolButton_CustomKey" << false;
    QTest::newRow("Key Custom after a control of Lights")
        << "QR108" << lights + QStringList {"pushButton_Left"} << "toolButton_CustomKey" << false;
    QTest::newRow("Macro") << "QR108" << none << "toolButton_MacroDialog" << true;
    QTest::newRow("Advanced Keys") << "QM68" << none << "toolButton_SeniorKey" << true;
}

void TestKeyboardOnly::tabChosenByAClickTakesTheFocus()
{
    QFETCH(QString, model);
    QFETCH(QStringList, clickedBefore);
    QFETCH(QString, button);
    QFETCH(bool, opensAWindow);
    QWidget *window = m_rig->window.get();
    DDevicePage *page = m_rig->page();
    QVERIFY(m_rig->selectModel(model));
    DCustomKeysPage *keys = page->customKeysTab();
    auto *download = keys->findChild<QPushButton *>("pushButton_Download");
    auto *keysTab = page->findChild<QToolButton *>("toolButton_CustomKey");
    auto *chosen = page->findChild<QToolButton *>(button);
    QVERIFY(chosen);
    const auto click = [](QWidget *w) {
        QWidget *top = w->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(top, w->rect().center()));
    };
    // Closes the window the button opened by a click on its close button; the main
    // window is then active again.
    const auto closeOpenedWindow = [&] {
        QWidget *opened = nullptr;
        if (!QTest::qWaitFor([&] { return (opened = QApplication::activeWindow()) && opened != window; }))
            return false;
        auto *close = opened->findChild<QPushButton *>("pushButton_Close");
        if (!close)
            return false;
        const QPointer<QWidget> closing = opened;
        click(close);
        if (!QTest::qWaitFor([&closing] { return !closing || !closing->isVisible(); }))
            return false;
        // A window manager gives the activation back; offscreen, the test does.
        if (!window->isActiveWindow())
            window->activateWindow();
        return QTest::qWaitFor([window] { return window->isActiveWindow(); });
    };
    QSignalSpy downloads(keys, &DCustomKeysPage::sigTheKeyboardIntoDownloading);
    click(keysTab);
    // The focus where a click on Download leaves it.
    download->setFocus(Qt::MouseFocusReason);
    for (const QString &name : clickedBefore) {
        const QList<QWidget *> named = page->findChildren<QWidget *>(name);
        const auto shown = std::find_if(named.begin(), named.end(), [](QWidget *w) { return w->isVisible(); });
        QVERIFY(shown != named.end());
        QWidget *before = *shown;
        click(before);
        QVERIFY2(focused() == before, qPrintable(describe(focused())));
    }
    click(chosen);
    if (opensAWindow)
        QVERIFY(closeOpenedWindow());
    QVERIFY2(focused() == chosen, qPrintable(describe(focused())));
    QVERIFY(!chosen->isCheckable() || chosen->isChecked());

    type(window, Qt::Key_Shift);
    FocusRing *ring = FocusRing::of(focused());
    QVERIFY2(ring && ring->isVisible(), qPrintable(describe(focused())));
    type(window, Qt::Key_Space);
    if (opensAWindow)
        QVERIFY(closeOpenedWindow());
    QVERIFY(!chosen->isCheckable() || chosen->isChecked());
    QCOMPARE(downloads.count(), 0);
}

void TestKeyboardOnly::cleanupTestCase()
{
    delete m_rig;
}

// One round of Tab from a fresh start meets the title bar's buttons, one device card
// and one key of the picture, in reading order; Shift+Tab goes the same round backwards.
void TestKeyboardOnly::tabVisitsEveryControlOnce()
{
    QWidget *window = m_rig->window.get();
    QList<QWidget *> round;
    type(window, Qt::Key_Tab);
    QWidget *first = focused();
    QVERIFY(first);
    do {
        round << focused();
        type(window, Qt::Key_Tab);
    } while (focused() != first && round.size() < 300);
    QVERIFY2(focused() == first, "Tab never came back round");
    // The round read from the window's first control, the title bar's Settings.
    const int start = int(
        std::find_if(round.begin(), round.end(), [](QWidget *w) { return w->objectName() == "pushButton_Setting"; })
        - round.begin());
    QVERIFY(start < round.size());
    std::rotate(round.begin(), round.begin() + start, round.end());
    first = round.first();
    type(window, Qt::Key_Backtab);
    QVERIFY(tabTo(window, [first](QWidget *w) { return w == first; }));

    QStringList names;
    for (QWidget *w : round)
        names << describe(w);
    const QString all = names.join('\n');
    auto indexOf = [&](const char *name) {
        for (int i = 0; i < round.size(); ++i)
            if (round[i]->objectName() == QLatin1String(name))
                return i;
        return -1;
    };
    const int settings = indexOf("pushButton_Setting");
    const int closeButton = indexOf("pushButton_Close");
    QVERIFY2(settings >= 0 && indexOf("pushButton_Min") > settings && indexOf("pushButton_Max") > settings
                 && closeButton > settings,
             qPrintable(all));
    QCOMPARE(int(std::count_if(round.begin(), round.end(), isCard)), 1);
    QCOMPARE(int(std::count_if(round.begin(), round.end(), isKey)), 1);
    const int card = int(std::find_if(round.begin(), round.end(), isCard) - round.begin());
    const int key = int(std::find_if(round.begin(), round.end(), isKey) - round.begin());
    // The picture shows right of the list and above the tabs.
    QVERIFY2(closeButton < card && card < key && key < indexOf("toolButton_CustomKey"), qPrintable(all));
    // The current keyboard's card is where the list is entered.
    QCOMPARE(round[card], static_cast<QWidget *>(m_rig->page()->currentDeviceCard()));

    QList<QWidget *> back;
    for (int i = 0; i < round.size(); ++i) {
        type(window, Qt::Key_Backtab);
        back.prepend(focused());
    }
    for (int i = 0; i < round.size(); ++i)
        QVERIFY2(back[i] == round[i],
                 qPrintable(QString::number(i) + ": " + describe(back[i]) + " / " + describe(round[i])));
}

// The function pages are built after the key-assignment page's form: their controls
// must still follow the function buttons and come before the layer buttons and
// Download drawn beside and below them, as Tab walks the window's focus chain.
void TestKeyboardOnly::functionPagesComeBeforeDownload()
{
    QWidget *window = m_rig->window.get();
    DCustomKeysPage *keys = m_rig->page()->customKeysTab();
    QList<QWidget *> chain;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        chain << w;
    const int stack = chain.indexOf(keys->findChild<QWidget *>("stackedWidget_Customize"));
    const int layerButton = chain.indexOf(keys->findChild<QWidget *>("pushButton_DefaultLayer"));
    const int download = chain.indexOf(keys->findChild<QWidget *>("pushButton_Download"));
    QVERIFY(stack >= 0 && stack < layerButton && layerButton < download);
    int controls = 0;
    for (int i = 0; i < KeyFunctionPages::kCount; ++i) {
        QWidget *page = keys->functionPage(KeyFunctionPages::entries()[i].buttonId);
        QVERIFY(page);
        for (int at = 0; at < chain.size(); ++at) {
            QWidget *w = chain.at(at);
            if (!page->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus))
                continue;
            ++controls;
            QVERIFY2(at > stack && at < layerButton, qPrintable(describe(w)));
        }
    }
    QVERIFY(controls > 0);
}

void TestKeyboardOnly::chooseKeyGiveFunctionSwitchKeyboardOpenSettings()
{
    QWidget *window = m_rig->window.get();
    DDevicePage *page = m_rig->page();
    DDataManager *dm = DDataManager::getInstance();

    // Key A: into the picture, then the arrow keys towards it, then Space.
    QVERIFY(tabTo(window, isKey));
    keyboardButCustom *a = nullptr;
    for (keyboardButCustom *k : page->findChildren<keyboardButCustom *>())
        if (k->isVisible() && k->keyDec() == 4)
            a = k;
    QVERIFY(a);
    const QPoint target = a->mapTo(window, a->rect().center());
    for (int step = 0; step < 40 && focused() != a; ++step) {
        QWidget *at = focused();
        QVERIFY2(isKey(at), qPrintable(describe(at)));
        const QPoint here = at->mapTo(window, at->rect().center());
        if (target.y() > at->mapTo(window, QPoint(0, at->height())).y())
            type(window, Qt::Key_Down);
        else if (target.y() < at->mapTo(window, QPoint()).y())
            type(window, Qt::Key_Up);
        else
            type(window, target.x() > here.x() ? Qt::Key_Right : Qt::Key_Left);
        QVERIFY2(focused() != at, qPrintable("stuck at " + describe(at)));
    }
    QCOMPARE(focused(), static_cast<QWidget *>(a));
    // The key the keyboard is on shows the tip the pointer would show.
    const KeyTipPopup *tip = dm->getKeySelectFrame()->tipPopup();
    QVERIFY(tip->isShown() && tip->popup()->isVisible());
    QCOMPARE(tip->anchor(), static_cast<QWidget *>(a));
    QCOMPARE(tip->content().keyName, QString("A"));
    type(window, Qt::Key_Space);
    QVERIFY(a->isChosen());
    QCOMPARE(dm->getClickedKeyCode(), 4);

    // A function for it: the Disable page, its OK.
    DCustomKeysPage *keys = page->customKeysTab();
    QToolButton *disable = keys->functionButton(KeyFunctionPages::Disable);
    QVERIFY(disable && disable->isVisible());
    // The function buttons are one group: Tab reaches the checked one, arrows the rest.
    QVERIFY(tabTo(window, [keys](QWidget *w) { return w && keys->isAncestorOf(w) && qobject_cast<QToolButton *>(w); }));
    for (int step = 0; step < 20 && focused() != disable; ++step)
        type(window, Qt::Key_Right);
    QCOMPARE(focused(), static_cast<QWidget *>(disable));
    type(window, Qt::Key_Space);
    QWidget *disablePage = keys->functionPage(KeyFunctionPages::Disable);
    QTRY_VERIFY(disablePage->isVisible());
    auto *keyBox = disablePage->findChild<QLabel *>("label_KeyChar");
    QVERIFY(keyBox);
    QCOMPARE(keyBox->text(), QString("A"));
    auto *ok = disablePage->findChild<QAbstractButton *>("pushButton_OK");
    QVERIFY(ok);
    QVERIFY(tabTo(window, [ok](QWidget *w) { return w == ok; }));
    type(window, Qt::Key_Space);
    QTRY_VERIFY(storedForClickedKey().startsWith("5:"));

    // Escape leaves the picture the way Tab came in.
    QVERIFY(tabTo(window, isKey, false));
    QWidget *chosen = focused();
    QCOMPARE(chosen, static_cast<QWidget *>(a));
    QVERIFY(tip->isShown());
    type(window, Qt::Key_Escape);
    QVERIFY(!isKey(focused()));
    QVERIFY(!tip->isShown() && !tip->popup()->isVisible());
    type(window, Qt::Key_Tab);
    QCOMPARE(focused(), chosen);

    // The second keyboard: back to the list, down to its card, Space.
    QVERIFY(chooseKeyboard(window, page, "QM68"));

    // Settings from the title bar.
    auto *settingsButton = window->findChild<QAbstractButton *>("pushButton_Setting");
    QVERIFY(settingsButton);
    QVERIFY(tabTo(
        window, [settingsButton](QWidget *w) { return w == settingsButton; }, false));
    type(window, Qt::Key_Space);
    auto shownSettings = []() -> DSettingsDia * {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<DSettingsDia *>(w); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    };
    QTRY_VERIFY(shownSettings());
    shownSettings()->close();
}

// A frame built late, with its controls, moved to its place in the Tab order: the
// controls inside it go along in their own order (also a control that hands its focus to
// a field inside it), and the chain stays whole.
void TestKeyboardOnly::placedWidgetTakesItsControlsAlong()
{
    QWidget window;
    auto *a = new QLineEdit(&window);
    auto *b = new QLineEdit(&window);
    auto *frame = new QFrame(&window);
    // A control made of a field inside it, which takes its focus.
    auto *compound = new QWidget(frame);
    auto *compoundField = new QLineEdit(compound);
    compound->setFocusPolicy(Qt::StrongFocus);
    compound->setFocusProxy(compoundField);
    auto *inner = new QFrame(frame);
    auto *edit = new QLineEdit(inner);
    auto tabOrder = [&window] {
        QList<QWidget *> order;
        for (QWidget *w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
            if (w->nextInFocusChain()->previousInFocusChain() != w || order.size() > 100)
                return QList<QWidget *> {nullptr};  // a broken chain
            if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                order << w;
        }
        return order;
    };
    QCOMPARE(tabOrder(), (QList<QWidget *> {a, b, compoundField, edit}));
    FocusGroup::placeAfter(a, frame);
    QCOMPARE(tabOrder(), (QList<QWidget *> {a, compoundField, edit, b}));
    FocusGroup::placeAfter(edit, frame);  // into itself: nothing moves
    QCOMPARE(tabOrder(), (QList<QWidget *> {a, compoundField, edit, b}));
    FocusGroup::placeAfter(b, inner);
    QCOMPARE(tabOrder(), (QList<QWidget *> {a, compoundField, b, edit}));
    QCOMPARE(frame->focusPolicy(), Qt::NoFocus);  // lent only for the move

    // A text box hands its viewport's focus to itself: moved with it, it stays a stop.
    auto *text = new QTextEdit(inner);
    const Qt::FocusPolicy textPolicy = text->focusPolicy();
    QVERIFY(textPolicy & Qt::TabFocus);
    FocusGroup::placeAfter(a, inner);
    QCOMPARE(text->focusPolicy(), textPolicy);
    QCOMPARE(tabOrder(), (QList<QWidget *> {a, edit, text, compoundField, b}));
}

// On the trigger tab Space and Return on the focused key mark it, or unmark it, as a
// click on it does; the keys then marked are what the trigger settings go to, and the
// keyboard receives the same as for the same marking by mouse.
void TestKeyboardOnly::markKeysForTriggerSettings()
{
    QWidget *window = m_rig->window.get();
    DDevicePage *page = m_rig->page();
    DDataManager *dm = DDataManager::getInstance();
    QVERIFY(m_rig->selectModel("QM68"));
    auto *tabButton = page->findChild<QAbstractButton *>("toolButton_TriggerSetting");
    QVERIFY(openTab(window, tabButton));
    DTriggerSettingPage *trigger = page->triggerSettingTab();
    QTRY_VERIFY(trigger->isVisible());
    auto *apply = trigger->findChild<QPushButton *>("pushButton_TriggerApply");
    QVERIFY(apply && apply->isEnabled());
    hidDeviceJoinFrame *picture = page->keyboardPicture();
    auto *overlay = page->findChild<dragShowArea *>();
    QVERIFY(overlay);
    const QByteArray clickedBefore = QByteArray::number(dm->getClickedKeyCode());

    // Only the picture's selection and the settings applied to it, in their order: the
    // travel the tips ask for comes when the pointer or focus has rested. A marked key
    // shows its stored settings, so what Apply sends is read when it is pressed.
    MagnetKeyTriggerConfig config = trigger->currentConfig();
    const uint8_t selectSub = MagneticReport::selectKeys(QByteArray(22, '\0'))[6];
    auto marking = [this, selectSub, &config] {
        const uint8_t applySub = MagneticReport::apply(config, QByteArray(22, '\0'))[6];
        QList<HidReport> reports;
        for (const HidReport &r : m_rig->magnetic->receivedReports())
            if (r[5] == MagneticReport::Length && (r[6] == selectSub || r[6] == applySub))
                reports << r;
        return reports;
    };

    // By keyboard: into the picture, Space on a key, Right, Return on the next; Space
    // takes the second mark back and gives it again.
    m_rig->magnetic->clearReceived();
    QSignalSpy answers(dm, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
    QVERIFY(tabTo(window, isKey));
    auto *first = qobject_cast<keyboardButCustom *>(focused());
    type(window, Qt::Key_Space);
    type(window, Qt::Key_Right);
    auto *second = qobject_cast<keyboardButCustom *>(focused());
    QVERIFY(first && second && first != second);
    type(window, Qt::Key_Return);
    QCOMPARE(picture->selectedKeys(), (QList<keyboardButCustom *> {first, second}));
    // The mark shows with the focus ring on it.
    QVERIFY(second->hasFocus() && second->isDragSelected());
    const QImage marked = second->grab().toImage();
    type(window, Qt::Key_Space);
    QCOMPARE(picture->selectedKeys(), (QList<keyboardButCustom *> {first}));
    QVERIFY(second->hasFocus() && !second->isDragSelected());
    QVERIFY(second->grab().toImage() != marked);
    type(window, Qt::Key_Space);
    QCOMPARE(picture->selectedKeys(), (QList<keyboardButCustom *> {first, second}));
    // Marked, not chosen as on the Keys tab.
    QVERIFY(!first->isChosen() && !second->isChosen());
    QCOMPARE(QByteArray::number(dm->getClickedKeyCode()), clickedBefore);
    QVERIFY(tabTo(window, [apply](QWidget *w) { return w == apply; }));
    QTRY_COMPARE(answers.count(), 4);  // each mark shows the key's stored settings
    config = trigger->currentConfig();
    type(window, Qt::Key_Space);
    const QByteArray bitmap
        = MagneticReport::keyBitmap({{first->keyRow(), first->keyColumn()}, {second->keyRow(), second->keyColumn()}});
    QTRY_VERIFY_WITH_TIMEOUT(marking().contains(MagneticReport::apply(config, bitmap)), 3000);
    const QList<HidReport> byKeyboard = marking();

    // The same by mouse, from no mark (a right click drops them).
    auto clickOn = [window, overlay](keyboardButCustom *key, Qt::MouseButton button) {
        const QPoint at = key->mapTo(window, key->rect().center());
        QCOMPARE(window->childAt(at), static_cast<QWidget *>(overlay));  // the overlay takes the click
        QTest::mouseMove(window->windowHandle(), at);
        QTest::mouseClick(window->windowHandle(), button, {}, at);
    };
    clickOn(first, Qt::RightButton);
    QVERIFY(picture->selectedKeys().isEmpty());
    // The keyboard hears of the dropped marks on its own time: that comes before the count.
    QTRY_VERIFY(marking().contains(MagneticReport::selectKeys(QByteArray(22, '\0'))));
    m_rig->magnetic->clearReceived();
    answers.clear();
    for (keyboardButCustom *key : {first, second, second, second})
        clickOn(key, Qt::LeftButton);
    QCOMPARE(picture->selectedKeys(), (QList<keyboardButCustom *> {first, second}));
    QTRY_COMPARE(answers.count(), 4);
    QCOMPARE(trigger->currentConfig().strengthNum_L, config.strengthNum_L);  // as applied to the keys
    QTest::mouseClick(apply, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(marking().contains(MagneticReport::apply(config, bitmap)), 3000);
    QCOMPARE(marking(), byKeyboard);
}

// The custom light mode picks the keys to colour with the same marks: Space marks the
// focused key; in the other light modes Space chooses it as before.
void TestKeyboardOnly::markKeysForCustomLight()
{
    QWidget *window = m_rig->window.get();
    DDevicePage *page = m_rig->page();
    QVERIFY(m_rig->selectModel("QM68"));
    auto *tabButton = page->findChild<QAbstractButton *>("toolButton_LightConfig");
    QVERIFY(openTab(window, tabButton));
    QTRY_VERIFY(page->lightsConfigTab()->isVisible());
    hidDeviceJoinFrame *picture = page->keyboardPicture();
    colorInfoData mode;
    mode.lightMode = 10;
    Q_EMIT page->lightsConfigTab()->sigSelectCurrentLightTypeIndex_KB(10, mode);
    QVERIFY(tabTo(window, isKey));
    auto *key = qobject_cast<keyboardButCustom *>(focused());
    QVERIFY(key && !key->isChosen());
    type(window, Qt::Key_Space);
    QCOMPARE(picture->selectedKeys(), QList<keyboardButCustom *> {key});
    QVERIFY(!key->isChosen());

    mode.lightMode = 2;
    Q_EMIT page->lightsConfigTab()->sigSelectCurrentLightTypeIndex_KB(2, mode);
    type(window, Qt::Key_Right);
    auto *next = qobject_cast<keyboardButCustom *>(focused());
    QVERIFY(next && next != key);
    type(window, Qt::Key_Space);
    QVERIFY(picture->selectedKeys().isEmpty());
    QVERIFY(next->isChosen());
}

// The trigger tab's button goes with the magnetic keyboard. Left focused on it, it must
// not take the tabs' Tab stop along: on the other keyboard Tab and Shift+Tab reach the
// tab shown, from which the arrow keys and Space open another; back on the magnetic
// keyboard the trigger tab is reached again.
void TestKeyboardOnly::tabsStayReachableWhenTheirButtonHides()
{
    QWidget *window = m_rig->window.get();
    DDevicePage *page = m_rig->page();
    auto *trigger = page->findChild<QAbstractButton *>("toolButton_TriggerSetting");
    auto *keysTab = page->findChild<QAbstractButton *>("toolButton_CustomKey");
    auto *lightsTab = page->findChild<QAbstractButton *>("toolButton_LightConfig");
    QVERIFY(trigger && keysTab && lightsTab);
    const auto isMainTab = [trigger](QWidget *w) {
        auto *button = qobject_cast<QAbstractButton *>(w);
        return button && button->group() == trigger->group();
    };
    QVERIFY(chooseKeyboard(window, page, "QM68"));
    QVERIFY(openTab(window, trigger));
    QCOMPARE(focused(), static_cast<QWidget *>(trigger));

    m_rig->full->clearReceived();
    m_rig->magnetic->clearReceived();
    QVERIFY(chooseKeyboard(window, page, "QR108"));
    QVERIFY(trigger->isHidden());
    QTRY_VERIFY(page->customKeysTab()->isVisible());
    QCOMPARE(page->currentMainTabId(), 0);
    for (const bool forward : {true, false}) {
        QVERIFY2(tabTo(window, isMainTab, forward), forward ? "Tab" : "Shift+Tab");
        QCOMPARE(focused(), static_cast<QWidget *>(keysTab));
        type(window, forward ? Qt::Key_Tab : Qt::Key_Backtab);
    }
    QVERIFY(openTab(window, lightsTab));
    QCOMPARE(page->currentMainTabId(), 1);
    QTRY_VERIFY(page->lightsConfigTab()->isVisible());
    // The keyboard switched from was told it left the trigger tab; the other keyboard,
    // which has none, heard nothing of it.
    const HidReport leave = MagneticReport::leaveTriggerTab();
    QTRY_VERIFY(m_rig->magnetic->receivedReports().contains(leave));
    QVERIFY(!m_rig->full->receivedReports().contains(leave));

    QVERIFY(chooseKeyboard(window, page, "QM68"));
    QVERIFY(openTab(window, trigger));
    QTRY_VERIFY(page->triggerSettingTab()->isVisible());
}

// The lighting tab's rows of buttons, its direction buttons, its colour swatches and
// its colour wheel are each one Tab stop. A row is entered at its chosen button and the
// arrow keys choose in it at once, in the mode row as in the function row of the keys
// tab; Space takes a swatch's colour, the arrow keys move the wheel's pick.
void TestKeyboardOnly::lightingRowsAreOneStopEachEnteredAtTheirChoice()
{
    QWidget *window = m_rig->window.get();
    DDevicePage *page = m_rig->page();
    QVERIFY(m_rig->selectModel("QR108"));

    // The keys tab's function row: entered at Default, the chosen one.
    DCustomKeysPage *keys = page->customKeysTab();
    QVERIFY(openTab(window, page->findChild<QAbstractButton *>("toolButton_CustomKey")));
    QTRY_VERIFY(keys->isVisible());
    QAbstractButton *chosenFunction = keys->functionButton(KeyFunctionPages::Default);
    QVERIFY(chosenFunction->isChecked());
    QVERIFY(tabTo(window, [keys](QWidget *w) {
        auto *b = qobject_cast<QAbstractButton *>(w);
        return b && keys->isAncestorOf(b) && b->group() && b->group()->buttons().size() > 2;
    }));
    QCOMPARE(focused(), static_cast<QWidget *>(chosenFunction));

    QVERIFY(openTab(window, page->findChild<QAbstractButton *>("toolButton_LightConfig")));
    DLightsConfigPage *lights = page->lightsConfigTab();
    QTRY_VERIFY(lights->isVisible());
    auto *wave = lights->findChild<QAbstractButton *>("toolButton_Wave");
    QVERIFY(wave && wave->group());
    QButtonGroup *modes = wave->group();
    const auto isMode = [modes](QWidget *w) {
        auto *b = qobject_cast<QAbstractButton *>(w);
        return b && b->group() == modes;
    };
    QVERIFY(tabTo(window, isMode));
    QCOMPARE(focused(), static_cast<QWidget *>(modes->checkedButton()));
    QVERIFY(arrowTo(window, wave));
    QVERIFY(wave->isChecked());  // chosen by the arrow keys alone
    QTRY_VERIFY(lights->findChild<QWidget *>("frame_DirectionMain")->isVisible());

    // One round of Tab: each group once; back into the row at Wave.
    QList<QWidget *> round;
    do {
        round << focused();
        type(window, Qt::Key_Tab);
    } while (focused() != wave && round.size() < 300);
    QCOMPARE(focused(), static_cast<QWidget *>(wave));
    auto *right = lights->findChild<QAbstractButton *>("pushButton_Right");
    QVERIFY(right && right->isVisible());
    QButtonGroup *directions = right->group();
    auto *firstSwatch = lights->findChild<QWidget *>("label_Color01");
    const auto count = [&round](const std::function<bool(QWidget *)> &member) {
        return int(std::count_if(round.begin(), round.end(), member));
    };
    QCOMPARE(count(isMode), 1);
    QCOMPARE(count([directions](QWidget *w) {
                 auto *b = qobject_cast<QAbstractButton *>(w);
                 return b && b->group() == directions;
             }),
             1);
    QCOMPARE(count([firstSwatch](QWidget *w) {
                 return w->objectName().startsWith("label_Color") && w->parentWidget() == firstSwatch->parentWidget();
             }),
             1);
    QCOMPARE(count([lights](QWidget *w) { return w == lights->colorArea(); }), 1);

    // A direction by the arrow keys.
    QVERIFY(tabTo(window, [directions](QWidget *w) {
        auto *b = qobject_cast<QAbstractButton *>(w);
        return b && b->group() == directions;
    }));
    QCOMPARE(focused(), static_cast<QWidget *>(directions->checkedButton()));
    auto *down = lights->findChild<QAbstractButton *>("pushButton_Down");
    QVERIFY(arrowTo(window, down));
    QVERIFY(down->isChecked());
    QCOMPARE(lights->currentRecord().direction, directions->id(down));

    // A swatch's colour: into the swatches, to the blue one, Space.
    auto *blue = lights->findChild<QWidget *>("label_Color13");
    QVERIFY(tabTo(window, [firstSwatch](QWidget *w) {
        return w->objectName().startsWith("label_Color") && w->parentWidget() == firstSwatch->parentWidget();
    }));
    QVERIFY(arrowTo(window, blue));
    type(window, Qt::Key_Space);
    auto *red = lights->findChild<QLineEdit *>("lineEdit_R");
    auto *blueField = lights->findChild<QLineEdit *>("lineEdit_B");
    QCOMPARE(red->text() + ',' + blueField->text(), QString("0,255"));

    // The wheel: the arrow keys pick from it.
    QVERIFY(tabTo(window, [lights](QWidget *w) { return w == lights->colorArea(); }));
    QCOMPARE(lights->colorArea()->pickMark(), QPoint(-1, -1));
    for (int i = 0; i < 6; ++i)
        type(window, Qt::Key_Right);
    QVERIFY(lights->colorArea()->pickMark() != QPoint(-1, -1));
    QVERIFY(red->text() + ',' + blueField->text() != QString("0,255"));
}

// The macro editor with keys alone: Space on "Start record" records, the keys typed are
// the macro's events, Escape (said in the editor meanwhile) stops and is no event; the key
// field takes a key from Space on it, though the capture's grab takes the window's focus;
// the macro a key plays reaches the keyboard as recorded and inserted. Afterwards nothing
// holds the keyboard.
void TestKeyboardOnly::recordAndStopAMacroWithKeysAlone()
{
    QWidget *window = m_rig->window.get();
    DDevicePage *page = m_rig->page();
    QVERIFY(chooseKeyboard(window, page, "QR108"));
    auto *macroTab = page->findChild<QAbstractButton *>("toolButton_MacroDialog");
    QVERIFY(macroTab);
    QVERIFY(tabTo(window, [macroTab](QWidget *w) { return w == macroTab; }));
    type(window, Qt::Key_Space);
    QTRY_VERIFY(shownMacroEditor());
    DMacroPage *editor = shownMacroEditor();
    QVERIFY(QTest::qWaitForWindowActive(editor));
    // The list loads from a 200 ms single-shot timer the editor starts; a precise one due
    // later fires after it.
    bool loaded = false;
    QTimer::singleShot(260, Qt::PreciseTimer, editor, [&loaded] { loaded = true; });
    QTRY_VERIFY(loaded);
    Ui::DMacroPage *form = editor->form();
    auto tabIn = [editor](QWidget *target) { return tabTo(editor, [target](QWidget *w) { return w == target; }); };

    QVERIFY(tabIn(form->pushButton_Add));
    type(editor, Qt::Key_Space);
    const QString macro = editor->currentMacroIndex();
    QVERIFY(!macro.isEmpty());
    QVERIFY(tabIn(form->frame_Record));
    QVERIFY(editor->recordStopHint()->isHidden());
    type(editor, Qt::Key_Space);
    QVERIFY(editor->isRecording());
    QVERIFY(editor->recordStopHint()->isVisible());
    QCOMPARE(editor->recordStopHint()->text(), QObject::tr("Press Esc to stop recording"));
    QVERIFY(hookHoldsTheKeyboard(editor));
    QVERIFY(hookKey(Qt::Key_A));
    QVERIFY(hookKey(Qt::Key_Space));
    QTRY_COMPARE(editor->pressCountValue(), 2);
    // A keyboard switch meanwhile (the key-reactive light's capture goes off, or on)
    // leaves the keyboard with the recorder.
    DCustomKeysPage *keys = page->customKeysTab();
    keys->setInteractiveLightCapture(false, 0);
    keys->setInteractiveLightCapture(true, 0);
    QVERIFY(hookHoldsTheKeyboard(editor));
    QVERIFY(hookKey(Qt::Key_Return));
    QVERIFY(hookKey(Qt::Key_Tab));
    QTRY_COMPARE(editor->pressCountValue(), 4);
    QVERIFY(hookKey(Qt::Key_Escape));
    QTRY_VERIFY(!editor->isRecording());
    QVERIFY(editor->recordStopHint()->isHidden());
    QVERIFY(editor->isVisible());  // Escape stopped the recording, not the editor
    const QStringList recorded {"4:down", "4:up", "44:down", "44:up", "40:down", "40:up", "43:down", "43:up"};
    QCOMPARE(storedEvents(macro), recorded);
    QTRY_VERIFY(editor->isActiveWindow());
    if (XServerKeys::hookListensToServer())
        QVERIFY(XServerKeys::keyboardIsFree());

    // A key event inserted through the key field after the last event: Space on the
    // field, then the key.
    QVERIFY(tabIn(editor->eventList()));
    type(editor, Qt::Key_End);
    QVERIFY(form->radioButton_Key->isChecked());
    QVERIFY(tabIn(form->lineEdit_EnterKey));
    type(editor, Qt::Key_Space);
    QCOMPARE(editor->capturingKeyField(), form->lineEdit_EnterKey);
    QVERIFY(hookHoldsTheKeyboard(editor));
    QCOMPARE(editor->capturingKeyField(), form->lineEdit_EnterKey);
    QVERIFY(hookKey(Qt::Key_C));
    QTRY_COMPARE(form->lineEdit_EnterKey->text(), QString("C"));
    QTRY_VERIFY(!editor->capturingKeyField());
    QTRY_VERIFY(editor->isActiveWindow());
    QVERIFY(tabIn(form->pushButton_InsertMacro));
    type(editor, Qt::Key_Space);
    QVERIFY2(storedEvents(macro) == recorded + QStringList({"6:down", "6:up"}),
             qPrintable(storedEvents(macro).join(' ') + " / " + editor->notice()->text()));
    if (XServerKeys::hookListensToServer())
        QVERIFY(XServerKeys::keyboardIsFree());
    // Escape closes the editor, which goes with it: no release to send it.
    QPointer<DMacroPage> closing = editor;
    QTest::keyPress(editor->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!closing || !closing->isVisible());

    // Key B plays the macro; after a Download the keyboard holds the events stored.
    DDataManager *dm = DDataManager::getInstance();
    const QByteArray profile = QByteArray::number(dm->getCurProfileIndex());
    QVERIFY(MacroCopies::copyIntoProfile(dm->getCurProfilePath(), profile, dm->getMacroXmlPath(), macro.toLatin1()));
    QVERIFY(CTavrixXML_AddProFileMacroWithKeyInfoItem(dm->getCurProfilePath(), profile, "5", "key", "1", "1", "1",
                                                      macro.toLatin1()));
    keys->findChild<QPushButton *>("pushButton_Download")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!keys->isDownloading(), 30000);
    const EmuMacro slot = EmuOnboardView(m_rig->full->keyboard()->state().memory).macro(0);
    QStringList downloaded;
    for (const EmuMacroEvent &e : slot.events)
        downloaded << QString::number(e.keyCode) + (e.down ? ":down" : ":up");
    QCOMPARE(downloaded, storedEvents(macro));
}

// The unasked firmware offer that finds newer firmware while the remap pop-up (the
// virtual keyboard) is open waits, and leaves it open, until the user closes it.
void TestKeyboardOnly::unaskedFirmwareOfferWaitsForTheVirtualKeyboard()
{
    DMainWidget *window = m_rig->window.get();
    DDevicePage *page = m_rig->page();
    QVERIFY(m_rig->selectModel("QR108"));
    QVERIFY(openTab(window, page->findChild<QAbstractButton *>("toolButton_CustomKey")));
    keyboardButCustom *s = DDataManager::getInstance()->getKeyButtonMap().value(22);
    QVERIFY(s);
    s->click();
    DCustomKeysPage *keys = page->customKeysTab();
    keys->onCurIndexChanged_Key(KeyFunctionPages::RemapKey);
    auto *remap = qobject_cast<DChangeKeyPage *>(keys->functionPage(KeyFunctionPages::RemapKey));
    QVERIFY(remap);
    QTest::mouseClick(remap->pickEdit(), Qt::LeftButton);
    QTRY_VERIFY(remap->popup()->isPopupShown() && remap->popup()->isVisible());

    QVERIFY(window->checkUpgradeableDevices(false));
    QTRY_VERIFY(window->isFirmwareOfferWaiting());
    QVERIFY(!window->updateFirmwareDialog());
    QVERIFY(remap->popup()->isPopupShown() && remap->popup()->isVisible());

    QTest::keyClick(remap->popup()->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!remap->popup()->isVisible());
    QTRY_VERIFY(window->updateFirmwareDialog() && window->updateFirmwareDialog()->isVisible());
    QVERIFY(!window->isFirmwareOfferWaiting());
    window->updateFirmwareDialog()->close();
    QTRY_VERIFY(!window->updateFirmwareDialog());
}

void TestKeyboardOnly::keyPickersByKeysAlone_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QList<int>>("picks");  // soft keys reached by the arrow keys and picked with Space
    QTest::addColumn<QByteArray>("picked");
    QTest::addColumn<QList<int>>("typed");  // keys typed while the pop-up has the focus
    QTest::addColumn<QByteArray>("typedStored");
    // K45 is only on the picture.
    QTest::newRow("remap") << int(KeyFunctionPages::RemapKey) << QList<int> {100} << QByteArray("0:100")
                           << QList<int> {Qt::Key_B} << QByteArray("0:5");
    QTest::newRow("combination") << int(KeyFunctionPages::KeyCombination) << QList<int> {224, 100}
                                 << QByteArray("2:1,100") << QList<int> {Qt::Key_Shift, Qt::Key_A}
                                 << QByteArray("2:2,4");
}

// The remap and combination pickers with keys alone. Tab passes their field by and
// takes nothing: a round of the window leaves the profile file and the keyboard as they
// were. Space on the field opens the pop-up keyboard, named, with the focus on a key:
// the arrow keys reach every key of it, Space picks, a key typed is taken, Escape goes
// back to the field and Tab on from it.
void TestKeyboardOnly::keyPickersByKeysAlone()
{
    QFETCH(int, function);
    QFETCH(QList<int>, picks);
    QFETCH(QByteArray, picked);
    QFETCH(QList<int>, typed);
    QFETCH(QByteArray, typedStored);
    QWidget *window = m_rig->window.get();
    DDevicePage *page = m_rig->page();
    DDataManager *dm = DDataManager::getInstance();
    // The dialog of the test before closed: a window manager would give the window the
    // keyboard back, offscreen nothing does.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(chooseKeyboard(window, page, "QR108"));
    QVERIFY(openTab(window, page->findChild<QAbstractButton *>("toolButton_CustomKey")));
    DCustomKeysPage *keys = page->customKeysTab();
    QTRY_VERIFY(keys->isVisible());
    // Key S, by the arrow keys; then the function, chosen in its row by the arrow keys.
    keyboardButCustom *s = dm->getKeyButtonMap().value(22);
    QVERIFY(s && tabTo(window, isKey) && arrowTo(window, s));
    type(window, Qt::Key_Space);
    QCOMPARE(dm->getClickedKeyCode(), 22);
    QAbstractButton *functionButton = keys->functionButton(function);
    QVERIFY(tabTo(window, [functionButton](QWidget *w) {
        auto *b = qobject_cast<QAbstractButton *>(w);
        return b && b->group() == functionButton->group();
    }));
    QVERIFY(arrowTo(window, functionButton));
    auto *picker = qobject_cast<DKeyPickerPage *>(keys->functionPage(function));
    QVERIFY(picker);
    QTRY_VERIFY(picker->isVisible());
    QLineEdit *field = picker->pickEdit();
    ArrowWidget *popup = picker->popup();
    QVERIFY(!field->accessibleName().isEmpty());
    const QByteArray stored = storedForClickedKey();

    // A whole round of Tab through the window and back to the field.
    const QByteArray profilePath = dm->getCurProfilePath();
    QFile profile(QString::fromLocal8Bit(profilePath));
    QVERIFY(profile.open(QIODevice::ReadOnly));
    const QByteArray before = profile.readAll();
    profile.close();
    m_rig->full->clearReceived();
    QVERIFY(tabTo(window, [field](QWidget *w) { return w == field; }));
    QStringList round;
    int fieldVisits = 0;
    do {
        QVERIFY2(!popup->isVisible(), qPrintable(round.join('\n')));
        QVERIFY2(focused() && focused()->window() == window, qPrintable(describe(focused())));
        // Every stop says what it is; a panel that says nothing is no stop.
        QVERIFY2(!(picker == focused()), qPrintable(describe(focused())));
        fieldVisits += focused() == field;
        round << describe(focused());
        type(window, Qt::Key_Tab);
    } while (focused() != field && round.size() < 300);
    QCOMPARE(focused(), static_cast<QWidget *>(field));
    QCOMPARE(fieldVisits, 1);
    QVERIFY(round.size() > 10);  // the round went through the window, not round the page
    type(window, Qt::Key_Backtab);
    type(window, Qt::Key_Tab);
    QCOMPARE(focused(), static_cast<QWidget *>(field));
    QVERIFY(profile.open(QIODevice::ReadOnly));
    QCOMPARE(profile.readAll(), before);
    profile.close();
    QCOMPARE(storedForClickedKey(), stored);
    const auto quiet = [this] {
        return EmuExpect::compare(
            EmuExpect::without(m_rig->full->receivedReports(),
                               {static_cast<uint8_t>(HidCmd::ShakeHands), static_cast<uint8_t>(HidCmd::LightSync),
                                static_cast<uint8_t>(HidCmd::WriteKeyColor),
                                static_cast<uint8_t>(HidCmd::WriteKeyColor24G)}),
            QStringList());
    };
    QVERIFY2(quiet().isEmpty(), qPrintable(quiet()));

    // Space opens the pop-up, a window named for assistive tools, with the focus on a key.
    type(window, Qt::Key_Space);
    QTRY_VERIFY(popup->isVisible() && popup->isActiveWindow());
    QCOMPARE(popup->windowTitle(), QObject::tr("Virtual Keyboard"));
    QCOMPARE(popup->accessibleName(), popup->windowTitle());
    DSoftKeyboardPage *softKeys = picker->virtualKeyboard()->softKeyboard();
    QTRY_VERIFY(qobject_cast<SoftKeyboardButCustom *>(focused()));

    // Every key is reached by the arrow keys from the first one.
    QList<QWidget *> reached {focused()};
    for (int i = 0; i < reached.size(); ++i) {
        for (const Qt::Key arrow : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
            reached[i]->setFocus(Qt::OtherFocusReason);
            type(popup, arrow);
            QVERIFY(qobject_cast<SoftKeyboardButCustom *>(focused()));
            if (!reached.contains(focused()))
                reached << focused();
        }
    }
    QStringList missed;
    for (SoftKeyboardButCustom *key : softKeys->keyButtons())
        if (!reached.contains(key))
            missed << key->accessibleName();
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(", ")));
    QCOMPARE(storedForClickedKey(), stored);  // moving picks nothing

    // Picked by the arrow keys and Space.
    for (int code : picks) {
        QVERIFY(arrowTo(popup, softKeys->keyButtons().value(code)));
        type(popup, Qt::Key_Space);
    }
    // Kept for a person to look at: the focus mark on the key picked last.
    QDir().mkpath(QCoreApplication::applicationDirPath() + "/screenshots");
    popup->grab().save(QCoreApplication::applicationDirPath() + "/screenshots/keypicker_bykeys_"
                       + QString::fromLatin1(QTest::currentDataTag()) + ".png");
    QTRY_COMPARE(storedForClickedKey(), picked);
    QVERIFY(popup->isVisible());
    // Typed on the keyboard while the pop-up has the focus.
    for (int key : typed)
        QTest::keyClick(popup->windowHandle(), Qt::Key(key),
                        key == Qt::Key_A ? Qt::ShiftModifier : Qt::KeyboardModifiers());
    QTRY_COMPARE(storedForClickedKey(), typedStored);

    // Escape: back to the field, nothing more stored.
    type(popup, Qt::Key_Escape);
    QTRY_VERIFY(!popup->isVisible());
    QTRY_COMPARE(focused(), static_cast<QWidget *>(field));
    QCOMPARE(storedForClickedKey(), typedStored);
    // Return opens it again, entered where it was left; Tab goes on past the field.
    type(window, Qt::Key_Return);
    QTRY_VERIFY(popup->isVisible() && popup->isActiveWindow());
    type(popup, Qt::Key_Tab);
    QTRY_VERIFY(!popup->isVisible());
    QTRY_VERIFY(focused() && focused() != field && focused()->window() == window);
    type(window, Qt::Key_Backtab);
    QCOMPARE(focused(), static_cast<QWidget *>(field));
    QCOMPARE(storedForClickedKey(), typedStored);
}

void TestKeyboardOnly::lightingTabOrderFollowsTheLayout_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

// Tab walks the lighting tab as it reads: the mode row, then its columns one after the
// other from the reading edge, each top to bottom and along its rows; mirrored when the
// language reads right to left, since the layout is.
void TestKeyboardOnly::lightingTabOrderFollowsTheLayout()
{
    QFETCH(bool, rightToLeft);
    QWidget *window = m_rig->window.get();
    DDevicePage *page = m_rig->page();
    QVERIFY(m_rig->selectModel("QR108"));
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    QVERIFY(openTab(window, page->findChild<QAbstractButton *>("toolButton_LightConfig")));
    DLightsConfigPage *lights = page->lightsConfigTab();
    QTRY_VERIFY(lights->isVisible());
    QTRY_COMPARE(lights->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Wave: every control of the tab shows, the direction row too.
    auto *wave = lights->findChild<QAbstractButton *>("toolButton_Wave");
    QVERIFY(tabTo(window, [wave](QWidget *w) {
        auto *b = qobject_cast<QAbstractButton *>(w);
        return b && b->group() == wave->group();
    }));
    QVERIFY(arrowTo(window, wave));
    QTRY_VERIFY(lights->findChild<QWidget *>("frame_DirectionMain")->isVisible());
    QTest::qWait(0);  // the layout settles

    // Where the window is too short for the columns they scroll: each control Tab
    // reaches there shows whole (in the list that scrolls itself, that list).
    auto *area = lights->findChild<QScrollArea *>("scrollArea_Bottom");
    QVERIFY(area && area->widget());
    QStringList hidden;
    QList<QWidget *> stops;
    while (focused() && lights->isAncestorOf(focused()) && stops.size() < 100) {
        stops << focused();
        QWidget *shown = focused();
        for (QWidget *p = shown; p && area->widget()->isAncestorOf(p); p = p->parentWidget())
            if (qobject_cast<QAbstractScrollArea *>(p))
                shown = p;
        if (area->widget()->isAncestorOf(shown)
            && !area->viewport()->rect().contains(QRect(shown->mapTo(area->viewport(), QPoint(0, 0)), shown->size())))
            hidden << describe(focused());
        type(window, Qt::Key_Tab);
    }
    QVERIFY(stops.size() >= 10);
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join('\n')));
    const QStringList columnNames {"frame_Top", "frame_A", "frame_B", "frame_C", "frame_D"};
    QList<QWidget *> columns;
    for (const QString &name : columnNames)
        columns << lights->findChild<QWidget *>(name);
    // The columns below the mode row in reading order, by where they are: row by row
    // where a narrow window wraps them, along each row from the reading edge.
    std::stable_sort(columns.begin() + 1, columns.end(), [rightToLeft](QWidget *a, QWidget *b) {
        const int ay = a->mapToGlobal(QPoint()).y();
        const int by = b->mapToGlobal(QPoint()).y();
        if (ay != by)
            return ay < by;
        const int ax = a->mapToGlobal(a->rect().center()).x();
        const int bx = b->mapToGlobal(b->rect().center()).x();
        return rightToLeft ? ax > bx : ax < bx;
    });
    const auto columnOf = [&columns](QWidget *w) {
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i]->isAncestorOf(w))
                return i;
        return -1;
    };
    // A stop that stands for its row or block (a button group, the swatches) is where
    // the whole of it is.
    const auto rectOf = [](QWidget *w) {
        const auto placed = [](QWidget *x) { return QRect(x->mapToGlobal(QPoint()), x->size()); };
        QRect r = placed(w);
        if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->group()) {
            for (QAbstractButton *other : b->group()->buttons())
                if (other->isVisible())
                    r |= placed(other);
        } else if (w->objectName().startsWith("label_Color")) {
            r = placed(w->parentWidget());
        }
        return r;
    };
    QStringList order;
    for (QWidget *w : stops)
        order << describe(w) + " in " + columns.value(columnOf(w))->objectName();
    const QString all = order.join('\n');
    for (int i = 1; i < stops.size(); ++i) {
        const int before = columnOf(stops[i - 1]);
        const int after = columnOf(stops[i]);
        QVERIFY2(before >= 0 && after >= before, qPrintable(QString::number(i) + "\n" + all));
        if (after != before)
            continue;
        const QRect a = rectOf(stops[i - 1]);
        const QRect b = rectOf(stops[i]);
        const bool sameRow = qMin(a.bottom(), b.bottom()) - qMax(a.top(), b.top()) > 4;
        const bool onward = sameRow ? (rightToLeft ? b.center().x() < a.center().x() : b.center().x() > a.center().x())
                                    : b.center().y() > a.center().y();
        QVERIFY2(onward, qPrintable(QString::number(i) + "\n" + all));
    }
    // Each part of the tab once: brightness, speed, direction, the keyboard or ambient
    // switch, full colour, the colours to set, the wheel, the swatches, R, G and B.
    for (QWidget *w :
         {static_cast<QWidget *>(lights->colorArea()), lights->findChild<QWidget *>("lineEdit_R"),
          lights->findChild<QWidget *>("lineEdit_B"), lights->findChild<QWidget *>("toolButton_LightSelectTypeChanged"),
          lights->findChild<QWidget *>("checkBox_FullColorMode")})
        QVERIFY2(stops.count(w) == 1, qPrintable(describe(w) + "\n" + all));
    QCOMPARE(
        int(std::count_if(stops.begin(), stops.end(),
                          [](QWidget *w) { return QByteArray(w->metaObject()->className()) == "sliderCustomWidget"; })),
        2);
}

// The Text function's box and the profile menu with keys alone.
void TestKeyboardOnly::textFunctionAndProfileMenuByKeys()
{
    QWidget *window = m_rig->window.get();
    DDevicePage *page = m_rig->page();
    DDataManager *dm = DDataManager::getInstance();
    QVERIFY(chooseKeyboard(window, page, "QR108"));
    QVERIFY(openTab(window, page->findChild<QAbstractButton *>("toolButton_CustomKey")));
    DCustomKeysPage *keys = page->customKeysTab();
    QTRY_VERIFY(keys->isVisible());
    keyboardButCustom *d = dm->getKeyButtonMap().value(7);
    QVERIFY(d && tabTo(window, isKey) && arrowTo(window, d));
    type(window, Qt::Key_Space);
    QCOMPARE(dm->getClickedKeyCode(), 7);
    QAbstractButton *textButton = keys->functionButton(KeyFunctionPages::Text);
    QVERIFY(tabTo(window, [textButton](QWidget *w) {
        auto *b = qobject_cast<QAbstractButton *>(w);
        return b && b->group() == textButton->group();
    }));
    QVERIFY(arrowTo(window, textButton));
    QWidget *textPage = keys->functionPage(KeyFunctionPages::Text);
    QTRY_VERIFY(textPage->isVisible());
    // Tab from the row goes into the box, typed text goes in, Tab on to OK.
    type(window, Qt::Key_Tab);
    auto *box = textPage->findChild<QTextEdit *>("textEdit_keyText");
    QVERIFY2(focused() == box, qPrintable(describe(focused())));
    QVERIFY(!box->accessibleName().isEmpty());
    for (const Qt::Key key : {Qt::Key_H, Qt::Key_I})
        QTest::keyClick(window->windowHandle(), key, Qt::NoModifier);
    type(window, Qt::Key_Tab);
    QCOMPARE(focused(), textPage->findChild<QWidget *>("pushButton_OK"));
    QCOMPARE(box->toPlainText(), QString("hi"));
    type(window, Qt::Key_Space);
    QTRY_VERIFY(storedForClickedKey().endsWith(":hi"));

    // The profile menu: Space opens it on its first entry, the arrow keys move, Return
    // chooses; Escape goes back to the button.
    auto *menuButton = page->findChild<QAbstractButton *>("pushButton_ProfileOperate");
    QVERIFY(menuButton);
    QVERIFY(tabTo(
        window, [menuButton](QWidget *w) { return w == menuButton; }, false));
    type(window, Qt::Key_Space);
    QTRY_VERIFY(page->lastArrowPopup() && page->lastArrowPopup()->isVisible());
    ArrowWidget *menu = page->lastArrowPopup();
    QTRY_VERIFY(focused() && focused()->objectName() == "label_CreateNew");
    type(menu, Qt::Key_Down);
    QCOMPARE(focused()->objectName(), QString("label_Delete"));
    menu->grab().save(QCoreApplication::applicationDirPath() + "/screenshots/profilemenu_bykeys.png");
    type(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QTRY_COMPARE(focused(), static_cast<QWidget *>(menuButton));

    // Create by keys: one more profile, the menu gone, the keyboard back on the button.
    QByteArray before;
    {
        QFile file(QString::fromLocal8Bit(dm->getCurProfilePath()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        before = file.readAll();
    }
    type(window, Qt::Key_Space);
    QTRY_VERIFY(page->lastArrowPopup() && page->lastArrowPopup()->isVisible());
    menu = page->lastArrowPopup();
    QTRY_VERIFY(focused() && focused()->objectName() == "label_CreateNew");
    type(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QTRY_COMPARE(focused(), static_cast<QWidget *>(menuButton));
    QFile file(QString::fromLocal8Bit(dm->getCurProfilePath()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count("<profile "), before.count("<profile ") + 1);
}

void TestKeyboardOnly::destructiveQuestionsOpenOnNo_data()
{
    QTest::addColumn<int>("question");
    QTest::newRow("reset the profile") << 0;
    QTest::newRow("replace a file") << 1;
    QTest::newRow("delete a macro that keys play") << 2;
    QTest::newRow("reset the magnetic settings") << 3;
}

// A question whose "Yes" loses something opens on "No": the focus and the default are
// there, so Return keeps what there is.
void TestKeyboardOnly::destructiveQuestionsOpenOnNo()
{
    QFETCH(int, question);
    DMainWidget *window = m_rig->window.get();
    DDevicePage *page = m_rig->page();
    QVERIFY(m_rig->selectModel(question == 3 ? "QM68" : "QR108"));
    m_rig->magnetic->clearReceived();
    QString seen = QStringLiteral("no question");
    // Answers with Return once the question has the keyboard.
    std::function<void()> answer = [&] {
        auto *dialog = qobject_cast<QuestionDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isActiveWindow()) {
            QTimer::singleShot(20, answer);
            return;
        }
        seen = describe(focused()) + (dialog->noButton()->isDefault() ? " default No" : " default Yes");
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    };
    QTimer::singleShot(0, answer);
    bool yes = false;
    switch (question) {
    case 0: yes = WidgetProfileDialogs(window).confirmReset(); break;
    case 1: yes = WidgetProfileDialogs(window).confirmOverwrite(QStringLiteral("/tmp/profile.xml")); break;
    case 2: yes = WidgetProfileDialogs::askYesNo(window, QStringLiteral("Tip"), QStringLiteral("Delete?")); break;
    case 3:
        page->onMagnetsKeyboardDefaultSensitivity();
        yes = m_rig->magnetic->receivedReports().contains(MagneticReport::resetTrigger());
        break;
    }
    QVERIFY2(seen.startsWith("QPushButton") && seen.endsWith("default No") && seen.contains(QObject::tr("No")),
             qPrintable(seen));
    QVERIFY(!yes);
}

TAVRIX_TEST_MAIN(TestKeyboardOnly)
#include "tst_keyboardonly.moc"
