// Pop-ups and hover tips under a real window manager, with real pointer input.
// tools/desktop-test.sh runs this on Xvfb with openbox (TAVRIX_DESKTOP=1,
// QT_QPA_PLATFORM=xcb), where focus and activation behave as on a user's
// desktop; the plain offscreen run only skips.
#include "appcore/ddatamanager.h"
#include "devicepage/dprofilemenutoolwidget.h"
#include "keyboardview/dsoftkeyboardpage.h"
#include "keyboardview/dvirtualkeyboardtool.h"
#include "keyboardview/keyboardbutcustom.h"
#include "keyboardview/keyselectframe.h"
#include "keyboardview/keytippopup.h"
#include "keyboardview/softkeyboardbutcustom.h"
#include "keys/dchangekeypage.h"
#include "keys/dkeycombinationpage.h"
#include "keys/dkeyfunctionpage.h"
#include "model/keyoperateinfo.h"
#include "platform/windowcompositing.h"
#include "sdk/tavrixxml.h"
#include "support/layoutfixture.h"
#include "support/shownonscreen.h"
#include "support/storefixture.h"
#include "support/testmain.h"
#include "support/waituntil.h"
#include "support/xserverkeys.h"
#include "widgets/arrowwidget.h"
#include "widgets/dcustomeventtipexplain.h"
#include "widgets/dtooltipexplain.h"
#include "widgets/questiondialog.h"
#include "widgets/readablecolour.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>

#include <memory>

namespace {

const int kKeyA = 4, kKeyB = 5, kLeftCtrl = 224;
const int kAssignedKey = 41;
// How long a step waits for the window manager or the X server; a busy machine can
// take seconds.
const int kDesktopWaitMs = 20000;

// Real input through the X server, so the window manager sees every click.
bool xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(kChildProcessWaitMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool moveTo(const QPoint &global)
{
    // No --sync: it waits for a motion that never comes when the pointer is there
    // already. The server is asked instead, and the motion is in the queue once it says so
    // (the pointer stops at the screen's edge).
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint there(qBound(screen.left(), global.x(), screen.right()),
                       qBound(screen.top(), global.y(), screen.bottom()));
    return xdotool({"mousemove", QString::number(global.x()), QString::number(global.y())})
        && waitUntil([&there] { return QCursor::pos() == there; }, kDesktopWaitMs);
}

// Counts the releases of one key that reached the application: once the release is
// seen, the press before it has been handled.
class KeyReleases : public QObject
{
public:
    explicit KeyReleases(int key) : m_key(key) { qApp->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A key event goes to the focus widget and on to its parents: its window takes it once.
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == m_key
            && watched->isWindowType())
            ++m_count;
        return QObject::eventFilter(watched, event);
    }

private:
    int m_key;
    int m_count = 0;
};

// Whether a window has heard that it lost the activation.
class DeactivationSeen : public QObject
{
public:
    explicit DeactivationSeen(QWidget *window) { window->installEventFilter(this); }
    bool seen() const { return m_seen; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        m_seen = m_seen || event->type() == QEvent::WindowDeactivate;
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

bool clickAt(const QPoint &global)
{
    return moveTo(global) && xdotool({"click", "1"});
}

QPoint centreOf(const QWidget *w)
{
    return w->mapToGlobal(w->rect().center());
}

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 16 && qAbs(a.green() - b.green()) <= 16 && qAbs(a.blue() - b.blue()) <= 16;
}

QColor commonest(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(best))
            best = it.key();
    return QColor(best);
}

// Bounding box of the pixels in `area` that stand out from the body colour: text.
QRect inkIn(const QImage &image, const QRect &area, const QColor &body)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ReadableColour::contrast(QColor(image.pixel(x, y)), body) >= 1.8)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Assistive tools find a window among the application's children; Qt leaves
// Qt::Popup windows out.
bool inApplicationTree(QWidget *window)
{
    QAccessibleInterface *app = QAccessible::queryAccessibleInterface(qApp);
    for (int i = 0; app && i < app->childCount(); ++i)
        if (app->child(i) && app->child(i)->object() == window)
            return true;
    return false;
}

QByteArray storedValue(const QByteArray &layer, int key)
{
    KeyOperateInfo info = KeyOperateInfo::empty();
    if (!CTavrixXML_SelectProFileKeyOperateInfo(layer, "2", QByteArray::number(key), &info))
        return QByteArray();
    return keyOperateField(info.value);
}

// The program's key capture holds the X keyboard while a pop-up opened by the pointer
// shows (the X11 hook's grab, taken from a connection of its own): the same here, so
// that the window manager and Qt see the focus events a user's desktop gives them.
void captureKeysLikeTheProgram(DKeyPickerPage *page)
{
    QObject::connect(page, &DKeyFunctionPage::sigMessageStartOrStopHook, page, [](bool start) {
        if (start)
            XServerKeys::holdKeyboard();
        else
            XServerKeys::releaseKeyboard();
    });
}

std::unique_ptr<DKeyPickerPage> shownPickerPage(bool combination)
{
    std::unique_ptr<DKeyPickerPage> page;
    if (combination)
        page.reset(new DKeyCombinationPage);
    else
        page.reset(new DChangeKeyPage);
    page->resize(700, 400);
    page->move(80, 420);
    page->loadKeyInfo();
    captureKeysLikeTheProgram(page.get());
    page->show();
    return page;
}

}  // namespace

class TestDesktopPopups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void keyPickerStaysOpenAndPicks_data();
    void keyPickerStaysOpenAndPicks();
    void keyPickerByKeysAlone();
    void keyPickerClosesOnlyForAnotherProgram();
    void keyPickerStaysThroughFocusMovedWithoutAClick_data();
    void keyPickerStaysThroughFocusMovedWithoutAClick();
    void keyPickerStaysOpenEveryTime_data();
    void keyPickerStaysOpenEveryTime();
    void menuPopupTakesAClickAfterASecond();
    void popupsStayOnTheScreen();
    void hoverMarkGoesWhenThePointerEntersTheTip();
    void fastClickOnTheKeyUnderTheTipLandsThere();
    void popupsDrawnWholeInPlace_data();
    void popupsDrawnWholeInPlace();
    void questionWithoutWindowFrame();

private:
    std::unique_ptr<StoreFixture> m_store;
    QByteArray m_layer;
};

void TestDesktopPopups::initTestCase()
{
    if (qgetenv("TAVRIX_DESKTOP") != "1" || QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs tools/desktop-test.sh: an X server with a window manager");
    // Fills the data manager's caption map, as the device page's soft keyboard does.
    DVirtualKeyboardTool tool(0);
}

void TestDesktopPopups::init()
{
    m_store.reset(new StoreFixture);
    m_layer = m_store->newLayerFile("appProfile_Default.xml");
    CTavrixXML_CreateProFileXmlParentNode(m_layer, "2", "Profile2", 0);
    DDataManager *dm = DDataManager::getInstance();
    dm->setCurProfilePath(m_layer);
    dm->setCurProfileIndex(2);
    dm->setMagneticProfilePath(m_store->newLayerFile("appProfile_Magnetic.xml"));
    dm->setClickedKey(kAssignedKey, QStringLiteral("Esc"));
}

void TestDesktopPopups::keyPickerStaysOpenAndPicks_data()
{
    QTest::addColumn<bool>("combination");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("remap key") << false << QList<int> {kKeyB} << QByteArray("5");
    QTest::newRow("key combination") << true << QList<int> {kLeftCtrl, kKeyA} << QByteArray("1,4");
}

// The remap and combination pop-ups once closed by themselves about 100 ms after
// opening under a click-to-focus window manager: no key could be picked.
void TestDesktopPopups::keyPickerStaysOpenAndPicks()
{
    QFETCH(bool, combination);
    QFETCH(QList<int>, clicks);
    QFETCH(QByteArray, stored);
    std::unique_ptr<DKeyPickerPage> page;
    if (combination)
        page.reset(new DKeyCombinationPage);
    else
        page.reset(new DChangeKeyPage);
    page->resize(700, 400);
    page->move(80, 420);
    page->loadKeyInfo();
    page->show();
    QVERIFY(QTest::qWaitForWindowActive(page.get(), kDesktopWaitMs));  // mapped and focused by the window manager

    QVERIFY(clickAt(centreOf(page->pickEdit())));
    ArrowWidget *popup = page->popup();
    QTRY_VERIFY(popup->isVisible());
    QTest::qWait(1000);  // the time the pop-up once closed within: it stays open through it
    QVERIFY2(popup->isVisible(), "the pop-up closed by itself");
    const QRect screen = popup->screen()->availableGeometry();
    QVERIFY(screen.contains(popup->frameGeometry()));
    QVERIFY2(inApplicationTree(popup), "assistive tools cannot reach the pop-up's keys");

    auto *keyboard = popup->findChild<DSoftKeyboardPage *>();
    QVERIFY(keyboard);
    for (int code : clicks) {
        QWidget *key = keyboard->keyButtons().value(code);
        QVERIFY(key);
        const QString before = page->pickEdit()->text();
        QVERIFY(clickAt(centreOf(key)));
        QTRY_VERIFY(page->pickEdit()->text() != before);  // the field shows the key taken
    }
    QTRY_COMPARE(storedValue(m_layer, kAssignedKey), stored);

    // Escape closes it, as a click outside does. (Escape gives the page the activation
    // back, and the click outside closes only a pop-up that has it.)
    if (popup->isVisible()) {
        QVERIFY(xdotool({"key", "Escape"}));
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), kDesktopWaitMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(page->isActiveWindow(), kDesktopWaitMs);
    QVERIFY(clickAt(centreOf(page->pickEdit())));
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible() && popup->isActiveWindow(), kDesktopWaitMs);
    QVERIFY(clickAt(page->mapToGlobal(QPoint(page->width() - 5, page->height() - 5))));
    QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), kDesktopWaitMs);
    QVERIFY(!popup->isPopupShown());
}

// The remap pop-up opened, used and left with keys typed through the X server, where
// the window manager activates windows: Space on the field opens it with the keyboard
// on its keys, the arrow keys move, a key typed is taken, Escape closes it and the
// keyboard is back on the field of the page's window.
void TestDesktopPopups::keyPickerByKeysAlone()
{
    DChangeKeyPage page;
    page.resize(700, 400);
    page.move(80, 420);
    page.loadKeyInfo();
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page, kDesktopWaitMs));
    page.pickEdit()->setFocus(Qt::TabFocusReason);
    QVERIFY(xdotool({"key", "space"}));
    ArrowWidget *popup = page.popup();
    QTRY_VERIFY(popup->isVisible() && popup->isActiveWindow());
    QTRY_VERIFY(qobject_cast<SoftKeyboardButCustom *>(QApplication::focusWidget()));
    QWidget *first = QApplication::focusWidget();
    QVERIFY(xdotool({"key", "Right"}));
    QTRY_VERIFY(QApplication::focusWidget() != first);
    QVERIFY(qobject_cast<SoftKeyboardButCustom *>(QApplication::focusWidget()));
    QTest::qWait(500);  // longer than the pop-up once stayed open: it stays through it
    QVERIFY2(popup->isVisible(), "the pop-up closed by itself");
    QCOMPARE(storedValue(m_layer, kAssignedKey), QByteArray());  // moving picks nothing
    QVERIFY(xdotool({"key", "b"}));
    QTRY_COMPARE(storedValue(m_layer, kAssignedKey), QByteArray::number(kKeyB));
    QVERIFY(xdotool({"key", "Escape"}));
    QTRY_VERIFY(!popup->isVisible());
    QTRY_VERIFY(page.isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page.pickEdit()));
    QCOMPARE(storedValue(m_layer, kAssignedKey), QByteArray::number(kKeyB));
}

// Qt gives the activation up to no window when a focus it lost comes back late: a
// keyboard grab held a moment (the key capture's own, a hot-key tool's), or a window
// manager too busy to hand it on within Qt's wait. The server still has the focus on the
// pop-up, so the pop-up stays and takes a key. Once a window of another program takes the
// focus, it closes, as a click there closes it.
void TestDesktopPopups::keyPickerClosesOnlyForAnotherProgram()
{
    DChangeKeyPage page;
    page.resize(700, 400);
    page.move(80, 420);
    page.loadKeyInfo();
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page, kDesktopWaitMs));
    QVERIFY(clickAt(centreOf(page.pickEdit())));
    ArrowWidget *popup = page.popup();
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible() && popup->isActiveWindow(), kDesktopWaitMs);

    // Held past Qt's wait for the focus to come back (400 ms): Qt has given the
    // activation up by the time the pop-up hears of it.
    QVERIFY2(XServerKeys::holdKeyboard(), "the keyboard is held already");
    bool released = false;
    const auto release = qScopeGuard([&released] {
        if (!released)
            XServerKeys::releaseKeyboard();
    });
    DeactivationSeen deactivated(popup);
    QVERIFY2(waitUntil([&] { return deactivated.seen(); }, kDesktopWaitMs), "Qt kept the activation on the pop-up");
    XServerKeys::releaseKeyboard();
    released = true;
    QTRY_VERIFY_WITH_TIMEOUT(popup->isActiveWindow(), kDesktopWaitMs);
    QVERIFY2(popup->isVisible(), "the pop-up closed while the server kept the focus on it");
    auto *keyboard = popup->findChild<DSoftKeyboardPage *>();
    QVERIFY(keyboard && keyboard->keyButtons().value(kKeyB));
    QVERIFY(clickAt(centreOf(keyboard->keyButtons().value(kKeyB))));
    QTRY_COMPARE(storedValue(m_layer, kAssignedKey), QByteArray::number(kKeyB));
    QVERIFY(popup->isVisible());

    const unsigned long other = XServerKeys::focusAnotherClientsWindow();
    QVERIFY(other);
    const auto drop = qScopeGuard([other] { XServerKeys::dropWindow(other); });
    QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), kDesktopWaitMs);
}

void TestDesktopPopups::keyPickerStaysThroughFocusMovedWithoutAClick_data()
{
    QTest::addColumn<bool>("combination");
    QTest::newRow("remap key") << false;
    QTest::newRow("key combination") << true;
}

// On a busy machine the pop-ups closed by themselves at once, and stayed closed: the
// window manager, late with the opening click, moved the focus back to the page
// after the pop-up had it, once or more, with no click of the user's. The pop-up stays, takes the activation back and
// takes a key each time; a click on the page still closes it.
void TestDesktopPopups::keyPickerStaysThroughFocusMovedWithoutAClick()
{
    QFETCH(bool, combination);
    std::unique_ptr<DKeyPickerPage> page = shownPickerPage(combination);
    QVERIFY(QTest::qWaitForWindowActive(page.get(), kDesktopWaitMs));
    const auto release = qScopeGuard([] { XServerKeys::releaseKeyboard(); });
    QVERIFY(clickAt(centreOf(page->pickEdit())));
    ArrowWidget *popup = page->popup();
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible() && popup->isActiveWindow(), kDesktopWaitMs);
    auto *keyboard = popup->findChild<DSoftKeyboardPage *>();
    QVERIFY(keyboard);
    // A combination is whole with its first key that is no modifier.
    const QList<int> keys = combination ? QList<int> {kLeftCtrl, kKeyA} : QList<int> {kKeyA, kKeyB, kKeyA};
    for (int round = 0; round < keys.size(); ++round) {
        DeactivationSeen deactivated(popup);
        QVERIFY(XServerKeys::moveFocus(page->winId()));
        QVERIFY2(waitUntil([&] { return deactivated.seen() || !popup->isVisible(); }, kDesktopWaitMs),
                 "the pop-up kept the activation");
        QVERIFY2(popup->isVisible(), qPrintable(QStringLiteral("closed without a click, round %1").arg(round)));
        QTRY_VERIFY_WITH_TIMEOUT(popup->isActiveWindow(), kDesktopWaitMs);
        const QString before = page->pickEdit()->text();
        QVERIFY(clickAt(centreOf(keyboard->keyButtons().value(keys.at(round)))));
        QTRY_VERIFY(page->pickEdit()->text() != before);
        QVERIFY(popup->isVisible());
    }
    QVERIFY(clickAt(page->mapToGlobal(QPoint(page->width() - 5, page->height() - 5))));
    QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), kDesktopWaitMs);
    QVERIFY(!popup->isPopupShown());
    QTRY_VERIFY_WITH_TIMEOUT(XServerKeys::keyboardIsFree(), kDesktopWaitMs);  // the capture ended with it
}

void TestDesktopPopups::keyPickerStaysOpenEveryTime_data()
{
    QTest::addColumn<bool>("combination");
    QTest::newRow("remap key") << false;
    QTest::newRow("key combination") << true;
}

// Opened again and again by a click, as a user does, with the key capture holding the
// keyboard: every opening stays until the user closes it (3 of 14 closed by
// themselves at once on a loaded machine). tools/test-under-load.sh runs it with
// every core busy.
void TestDesktopPopups::keyPickerStaysOpenEveryTime()
{
    QFETCH(bool, combination);
    std::unique_ptr<DKeyPickerPage> page = shownPickerPage(combination);
    QVERIFY(QTest::qWaitForWindowActive(page.get(), kDesktopWaitMs));
    const auto release = qScopeGuard([] { XServerKeys::releaseKeyboard(); });
    ArrowWidget *popup = page->popup();
    for (int round = 0; round < 8; ++round) {
        QSignalSpy closed(popup, &ArrowWidget::sigArrowWidgetHide);
        QVERIFY(clickAt(centreOf(page->pickEdit())));
        QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible() && popup->isActiveWindow(), kDesktopWaitMs);
        // What a late window manager does comes within this; nothing shows it will not.
        QTest::qWait(300);
        QVERIFY2(popup->isVisible() && closed.isEmpty(),
                 qPrintable(QStringLiteral("the pop-up closed by itself, opening %1").arg(round + 1)));
        // (The stand-in capture holds the keys: a click closes it.)
        QVERIFY(clickAt(page->mapToGlobal(QPoint(page->width() - 5, page->height() - 5))));
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), kDesktopWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(page->isActiveWindow() && XServerKeys::keyboardIsFree(), kDesktopWaitMs);
    }
}

// Every menu built on the same frame (a profile's, a macro's) is opened this way.
void TestDesktopPopups::menuPopupTakesAClickAfterASecond()
{
    QWidget owner;
    owner.resize(400, 300);
    owner.move(300, 200);
    owner.show();
    QVERIFY(QTest::qWaitForWindowActive(&owner, kDesktopWaitMs));
    ArrowWidget popup(ArrowWidget::ArrowTop, &owner);
    auto *content = new QWidget;
    auto *button = new QPushButton(QStringLiteral("Export"), content);
    (new QHBoxLayout(content))->addWidget(button);
    popup.setCenterWidget(content);
    popup.setFixedSize(160, 130);
    QSignalSpy clicked(button, &QPushButton::clicked);
    popup.popUpAt(owner.mapToGlobal(QPoint(100, 60)));
    QTest::qWait(1000);  // the menu stays open through a second
    QVERIFY2(popup.isVisible(), "the menu closed by itself");
    QVERIFY(clickAt(centreOf(button)));
    QTRY_COMPARE(clicked.count(), 1);
}

// A pop-up opened near the edge of a small screen is moved back onto it, and its
// arrow keeps pointing at the control.
void TestDesktopPopups::popupsStayOnTheScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ArrowWidget menu(ArrowWidget::ArrowBottom);
    menu.setFixedSize(310, 173);
    menu.popUpAt(screen.bottomRight() - QPoint(100, 50));
    QTRY_VERIFY(menu.isVisible());
    QVERIFY(screen.contains(menu.frameGeometry()));
    QCOMPARE(menu.arrowShift(), 310 - 101);
    menu.hide();

    ArrowWidget tip(ArrowWidget::ArrowBottom);
    tip.setFixedSize(310, 173);
    tip.move(screen.left() - 40, screen.top() - 90);
    tip.show();
    QTRY_VERIFY(tip.isVisible());
    QVERIFY(screen.contains(tip.frameGeometry()));
}

// A key kept its hover mark when the pointer glided from it into its tip.
void TestDesktopPopups::hoverMarkGoesWhenThePointerEntersTheTip()
{
    LayoutFixture f;
    f.setKey(0, 0, 4, 3, 3, 60, 60, "\"A\"");
    f.setKey(0, 1, 5, 67, 3, 60, 60, "\"B\"");
    keySelectFrame layer;
    QVERIFY(layer.parseKeyboardInfo(f.text()));
    layer.resize(300, 120);
    layer.move(400, 400);
    layer.show();
    QVERIFY(QTest::qWaitForWindowActive(&layer, kDesktopWaitMs));
    keyboardButCustom *a = layer.keyAt(0, 0);
    QVERIFY(moveTo(centreOf(a)));
    QTRY_VERIFY(a->isHovered());
    QTRY_VERIFY(layer.tipPopup()->popup()->isVisible());
    // Glide up into the tip above the key.
    const QPoint tipInside = layer.tipPopup()->popup()->mapToGlobal(QPoint(130, 60));
    for (int step = 1; step <= 4; ++step)
        QVERIFY(moveTo(centreOf(a) + (tipInside - centreOf(a)) * step / 4));
    QTRY_VERIFY(!a->isHovered());
    int marked = 0;
    for (keyboardButCustom *key : layer.keyButtons())
        marked += key->isHovered() ? 1 : 0;
    QCOMPARE(marked, 0);
}

// A key's tip covers the keys above it. It took the pointer's clicks and closed only
// 100 ms after the pointer came in, so a click on the key above, made at once, was
// lost and the key clicked before stayed chosen. The pointer goes through a tip.
void TestDesktopPopups::fastClickOnTheKeyUnderTheTipLandsThere()
{
    const int kQ = 20;
    LayoutFixture f;
    f.setKey(0, 0, kQ, 3, 3, 60, 60, "\"Q\"");
    f.setKey(1, 0, kKeyA, 3, 67, 60, 60, "\"A\"");
    keySelectFrame layer;
    QVERIFY(layer.parseKeyboardInfo(f.text()));
    layer.resize(300, 200);
    layer.move(400, 400);
    layer.show();
    QVERIFY(QTest::qWaitForWindowActive(&layer, kDesktopWaitMs));
    keyboardButCustom *q = layer.keyAt(0, 0);
    keyboardButCustom *a = layer.keyAt(1, 0);
    DDataManager *dm = DDataManager::getInstance();
    for (int round = 0; round < 4; ++round) {
        QVERIFY(clickAt(centreOf(a)));
        QTRY_COMPARE(dm->getClickedKeyCode(), kKeyA);
        QTRY_VERIFY(layer.tipPopup()->popup()->isVisible());
        QVERIFY(layer.tipPopup()->popup()->frameGeometry().contains(centreOf(q)));
        // Onto the key above and click, in one go: well within 100 ms.
        const QPoint to = centreOf(q);
        QVERIFY(xdotool({"mousemove", QString::number(to.x()), QString::number(to.y()), "click", "1"}));
        QTRY_COMPARE(dm->getClickedKeyCode(), kQ);
    }
}

void TestDesktopPopups::popupsDrawnWholeInPlace_data()
{
    QTest::addColumn<int>("arrowMode");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("content");  // 0 key tip, 1 one-line tip, 2 profile menu, 3 virtual keyboard
    QTest::addColumn<bool>("asPopup");
    QTest::newRow("key tip") << int(ArrowWidget::ArrowBottom) << QSize(260, 120) << 0 << false;
    QTest::newRow("type button tip") << int(ArrowWidget::ArrowBottom) << QSize(230, 70) << 1 << false;
    QTest::newRow("tip under its control") << int(ArrowWidget::ArrowTop) << QSize(230, 80) << 1 << false;
    QTest::newRow("profile menu") << int(ArrowWidget::ArrowBottom) << QSize(160, 180) << 2 << true;
    QTest::newRow("virtual keyboard") << int(ArrowWidget::ArrowBottom) << QSize(900, 345) << 3 << true;
}

// Without a compositor the pop-ups once drew their content shifted up and left
// under their shape mask: the first line cut at the top, the left column cut and a
// black band along the right and bottom edges. The pop-up is read back from the
// screen: its body shows its colour up to every edge, its first line sits whole
// inside it, and the margin around the body shows what lies behind.
// tools/desktop-test.sh runs this with and without xcompmgr (TAVRIX_COMPOSITOR).
void TestDesktopPopups::popupsDrawnWholeInPlace()
{
    QFETCH(int, arrowMode);
    QFETCH(QSize, size);
    QFETCH(int, content);
    QFETCH(bool, asPopup);
    const QByteArray compositor = qgetenv("TAVRIX_COMPOSITOR");
    if (!compositor.isEmpty())
        QTRY_COMPARE(WindowCompositing::isActive(), compositor == "1");  // a compositor just started takes its time

    QWidget backdrop;
    backdrop.setWindowFlags(Qt::FramelessWindowHint);
    backdrop.setStyleSheet("background: white;");
    backdrop.setAttribute(Qt::WA_StyledBackground);
    backdrop.setGeometry(QGuiApplication::primaryScreen()->geometry());
    backdrop.show();
    // Active before the pop-up comes: a window manager that activated the backdrop only
    // after the pop-up took the activation from it, and the pop-up closed.
    QVERIFY(QTest::qWaitForWindowActive(&backdrop, kDesktopWaitMs));

    ArrowWidget popup(arrowMode);
    QWidget *firstLine = nullptr;
    if (content == 0) {
        auto *tip = new DCustomEventTipExplain;
        tip->setInfo(
            {QStringLiteral("Esc"), QStringLiteral("Key Combination"), QStringLiteral("Ctrl + Certain"), true});
        firstLine = tip->keyNameLabel();
        popup.setCenterWidget(tip);
    } else if (content == 1) {
        auto *tip = new DToolTipExplain;
        tip->setText(QStringLiteral("Combination"));
        firstLine = tip->findChild<QLabel *>();
        popup.setCenterWidget(tip);
    } else if (content == 2) {
        auto *menu = new DProfileMenuToolWidget;
        // The first entry takes the keyboard's focus, and without the application's
        // watcher of pointer and keyboard use its focus ring shows: the text is measured
        // on the next entry.
        firstLine = menu->findChild<QLabel *>(QStringLiteral("label_Delete"));
        popup.setCenterWidget(menu);
    } else {
        auto *keyboard = new DVirtualKeyboardTool(0);
        keyboard->applyTheme();
        firstLine = keyboard->findChild<QLabel *>(QStringLiteral("label"));
        popup.setCenterWidget(keyboard);
    }
    QVERIFY(firstLine);
    popup.setFixedSize(size);
    popup.setArrowPosX(30);
    const QPoint at(qMin(400, QGuiApplication::primaryScreen()->geometry().width() - size.width() - 20), 200);
    if (asPopup) {
        popup.popUpAt(at);
    } else {
        popup.move(at);
        popup.show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(&popup, kDesktopWaitMs));
    if (asPopup)
        QVERIFY(QTest::qWaitForWindowActive(&popup, kDesktopWaitMs));
    QCOMPARE(popup.geometry().topLeft(), at);

    const auto grabPopup = [&popup] {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, popup.x(), popup.y(), popup.width(), popup.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const int top = arrowMode == ArrowWidget::ArrowTop ? 25 : 15;
    const QRect body(15, top, size.width() - 30, size.height() - top - 15);
    // Read once the window system drew it and the picture settled: the body's colour,
    // not the white behind, and the same in two reads with the events between them
    // handled (the activation of a pop-up that takes it brings a focus ring).
    QImage shot;
    QImage previous;
    // A slow machine (the sanitized run) can show the pop-up before its shape or its
    // compositor's picture is done: the white beside the body is waited for as well, and
    // what never comes is told by the checks below.
    const auto drawnAndSettled = [&] {
        shot = grabPopup();
        const bool same = shot == previous;
        previous = shot;
        return same && commonest(shot, body.adjusted(6, 6, -6, -6)).lightness() < 200
            && QColor(shot.pixel(3, size.height() / 2)).lightness() > 200;
    };
    waitUntil(drawnAndSettled, kDesktopWaitMs);
    const QColor fill = commonest(shot, body.adjusted(6, 6, -6, -6));
    QVERIFY2(fill.lightness() < 200, qPrintable(fill.name()));  // the body, not the white behind
    // The body's colour reaches each edge of the body: no band drawn see-through. (The
    // virtual keyboard's keys reach its edges; the see-through check below covers it.)
    QList<QPoint> edges;
    for (int y = body.top() + 6; y <= body.bottom() - 6; ++y)
        edges << QPoint(body.left() + 2, y) << QPoint(body.right() - 2, y);
    for (int x = body.left() + 6; x <= body.right() - 6; ++x)
        edges << QPoint(x, body.top() + 2) << QPoint(x, body.bottom() - 2);
    if (content == 3)
        edges.clear();
    for (const QPoint &p : qAsConst(edges))
        QVERIFY2(near(QColor(shot.pixel(p)), fill),
                 qPrintable(QStringLiteral("(%1,%2) is %3, the body %4")
                                .arg(p.x())
                                .arg(p.y())
                                .arg(QColor(shot.pixel(p)).name(), fill.name())));
    // Beside the body the white window behind shows (at most a soft shadow on it).
    QVERIFY2(QColor(shot.pixel(3, size.height() / 2)).lightness() > 200,
             qPrintable(QColor(shot.pixel(3, size.height() / 2)).name()));

    // Opaque where it has content: over a black window the body shows exactly what it
    // shows over a white one (a window opacity below one lets a compositor blend the
    // window behind into the body and its text).
    backdrop.setStyleSheet("background: black;");
    // Read once the screen shows the black behind the pop-up on both sides of its body:
    // a compositor has composed the pop-up over the new backdrop.
    QImage overBlack;
    const auto blackBeside = [&] {
        overBlack = grabPopup();
        return QColor(overBlack.pixel(3, size.height() / 2)).lightness() < 60
            && QColor(overBlack.pixel(size.width() - 4, size.height() / 2)).lightness() < 60;
    };
    QVERIFY2(waitUntil(blackBeside, kDesktopWaitMs), "the black backdrop did not show beside the pop-up");
    QVERIFY2(popup.isVisible(), "the pop-up closed by itself");
    // Over white once more: a pixel shows the window behind where it differs over black
    // from both white reads. A change of the pop-up's own drawing between two reads (a
    // focus ring its activation brings late on a slow machine) differs from one only.
    backdrop.setStyleSheet("background: white;");
    QImage overWhiteAgain;
    const auto whiteBeside = [&] {
        overWhiteAgain = grabPopup();
        return QColor(overWhiteAgain.pixel(3, size.height() / 2)).lightness() > 200
            && QColor(overWhiteAgain.pixel(size.width() - 4, size.height() / 2)).lightness() > 200;
    };
    QVERIFY2(waitUntil(whiteBeside, kDesktopWaitMs), "the white backdrop did not show beside the pop-up again");
    int seeThrough = 0;
    QPoint first;
    for (int y = body.top() + 2; y <= body.bottom() - 2; ++y)
        for (int x = body.left() + 2; x <= body.right() - 2; ++x)
            if (shot.pixel(x, y) != overBlack.pixel(x, y) && overWhiteAgain.pixel(x, y) != overBlack.pixel(x, y)
                && seeThrough++ == 0)
                first = QPoint(x, y);
    QVERIFY2(seeThrough == 0,
             qPrintable(QStringLiteral("%1 body pixels show the window behind, first at %2,%3: %4 "
                                       "over white, %5 over black")
                            .arg(seeThrough)
                            .arg(first.x())
                            .arg(first.y())
                            .arg(QColor(shot.pixel(first)).name(), QColor(overBlack.pixel(first)).name())));

    // The tips' and the menu's first line (the keyboard's title starts at the body's edge).
    if (content == 3)
        return;
    // The first line: its text lies inside its own place, clear of the body's edges,
    // as tall as the font draws it.
    const QRect place(firstLine->mapTo(&popup, QPoint(0, 0)), firstLine->size());
    const QRect area = place & body.adjusted(2, 2, -2, -2);  // clear of the body's soft edge
    const QRect ink = inkIn(shot, area, fill);
    QVERIFY2(!ink.isEmpty(), "the first line shows no text");
    const auto *label = qobject_cast<QLabel *>(firstLine);
    const QRect glyphs = label->fontMetrics().tightBoundingRect(label->text());
    const QString where = QStringLiteral("text at %1,%2 %3x%4 in its place at %5,%6 %7x%8, glyphs %9 high")
                              .arg(ink.x())
                              .arg(ink.y())
                              .arg(ink.width())
                              .arg(ink.height())
                              .arg(place.x())
                              .arg(place.y())
                              .arg(place.width())
                              .arg(place.height())
                              .arg(glyphs.height());
    QVERIFY2(ink.top() > area.top() && ink.left() > area.left() && ink.right() < area.right(), qPrintable(where));
    QVERIFY2(ink.height() >= glyphs.height() - 2, qPrintable(where));
    // Centred where its label centres it (the tips) or at its left margin (the menu).
    if (label->alignment() & Qt::AlignHCenter)
        QVERIFY2(qAbs(ink.center().x() - place.center().x()) <= 3, qPrintable(where));
}

// The reset question under a window manager: no frame of the window manager's (so
// no maximise button), over the middle of its window, and its "Yes" takes a click.
void TestDesktopPopups::questionWithoutWindowFrame()
{
    QWidget owner;
    owner.resize(700, 450);
    owner.move(200, 120);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner, kDesktopWaitMs));
    // The window manager frames and places the owner: its frame is wider than its inside.
    QTRY_VERIFY_WITH_TIMEOUT(owner.frameGeometry().width() > owner.width(), 10000);
    QuestionDialog question(QStringLiteral("Tip"), QStringLiteral("Whether to reset the current profile?"),
                            QuestionDialog::Escape::IsIgnored, &owner);
    question.open();
    QVERIFY(QTest::qWaitForWindowExposed(&question, kDesktopWaitMs));
    QVERIFY(question.isVisible());
    // Mapped and placed by the window manager, over its owner, without a frame: the
    // window shown is as large as the question.
    QRect shown;
    const auto where = [&] {
        const auto text = [](const QRect &r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        return QStringLiteral("question at %1, owner at %2").arg(text(shown), text(owner.frameGeometry()));
    };
    QTRY_VERIFY2_WITH_TIMEOUT((shown = shownOnScreen(&question), owner.frameGeometry().contains(shown.center())),
                              qPrintable(where()), 10000);
    QCOMPARE(shown.size(), question.size());
    // Qt learns the frame the window manager gave it only after the window is placed;
    // on a busy machine it can keep a nonsense reading taken meanwhile (seen as 1x1 for
    // good, Qt reads it again only on a later reparent). A frame smaller than the window
    // is such a reading; a real frame around the question (a title bar) is larger and fails.
    QTRY_VERIFY2_WITH_TIMEOUT(question.frameGeometry().size() == question.geometry().size()
                                  || question.frameGeometry().width() < question.width(),
                              qPrintable(QStringLiteral("frame %1x%2 around %3x%4")
                                             .arg(question.frameGeometry().width())
                                             .arg(question.frameGeometry().height())
                                             .arg(question.width())
                                             .arg(question.height())),
                              10000);
    const QString dir = QCoreApplication::applicationDirPath() + "/screenshots/desktop";
    QDir().mkpath(dir);
    QGuiApplication::primaryScreen()
        ->grabWindow(0, shown.x() - 20, shown.y() - 20, shown.width() + 40, shown.height() + 40)
        .save(dir + "/question_reset.png");
    KeyReleases escapes(Qt::Key_Escape);
    QVERIFY(xdotool({"key", "Escape"}));
    QTRY_VERIFY_WITH_TIMEOUT(escapes.count() > 0, kDesktopWaitMs);  // the press before it is handled
    QVERIFY2(question.isVisible(), "Escape closed a question that needs a choice");
    const QWidget *yes = question.yesButton();
    QVERIFY(clickAt(shown.topLeft() + yes->mapTo(&question, yes->rect().center())));
    QTRY_VERIFY(!question.isVisible());
    QCOMPARE(question.result(), int(QDialog::Accepted));
}

TAVRIX_TEST_MAIN(TestDesktopPopups)
#include "tst_desktoppopups.moc"
