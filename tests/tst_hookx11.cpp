// Drives the X11 hook backend with synthetic input on a private X server. Run
// through xvfb-run (see tst_hookx11.cmake); elsewhere it skips, so that it never
// types into a real desktop.
#include "appcore/ddatamanager.h"
#include "appcore/windowshookinterface.h"
#include "platform/crashdump.h"
#include "platform/x11hookbackend.h"
#include "support/testmain.h"

#include <QProcess>
#include <QSignalSpy>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// X keycodes of the evdev driver: the Linux input code plus 8.
constexpr int kKeyA = 38;
constexpr int kKeyReturn = 36;
// Keypad Enter and main Enter, and keypad 7 and Home, are separate keycodes here; the data rows
// below check that each pair shares its vk and scan but not its flags.
constexpr int kKeyKpEnter = 104;
constexpr int kKeyHome = 110;
constexpr int kKeyKp7 = 79;
constexpr int kKeyRightCtrl = 105;
constexpr int kKeyKpSlash = 106;
constexpr int kKeyLeftAlt = 64;

}  // namespace

// Every slot shares the one hook object made in initTestCase, and cleanup stops it after each test
// (and each data row), so every test begins with the hook stopped and calls startHook itself.
class TestHookX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void keysArriveWithTheirCodes_data();
    void keysArriveWithTheirCodes();
    void heldKeyGivesOnePressAndOneRelease();
    void captureTakesTheKeyboardInteractiveDoesNot();
    void macroModeRelaysButtonsAndWheel();
    void grabEndsWithACrashedProcess();

private:
    // Injects one key press or release through XTest, then syncs so the server has processed it
    // before the caller starts waiting for signals.
    void key(int keycode, bool press);
    // Locks or unlocks the Num Lock modifier on the core keyboard, whatever modifier bit the
    // current keymap gives Num Lock.
    void setNumLock(bool on);

    // The test's own connection: it injects input and probes the keyboard grab, so an
    // AlreadyGrabbed answer on it means another client holds the keyboard.
    Display *m_display = nullptr;
    WindowsHookInterface *m_hook = nullptr;
};

void TestHookX11::initTestCase()
{
    // Without this variable the test skips, so a plain run never injects keys into a live session.
    if (qEnvironmentVariableIsEmpty("TAVRIX_HOOK_X11"))
        QSKIP("needs a private X server: run through xvfb-run (ctest -R tst_hookx11_xvfb)");
    m_display = XOpenDisplay(nullptr);
    if (!m_display || !X11HookBackend::isAvailable())
        QSKIP("no X server with the RECORD extension could be reached");
    int event = 0, error = 0, major = 0, minor = 0;
    // XTest is required: every test fakes its input through it.
    QVERIFY(XTestQueryExtension(m_display, &event, &error, &major, &minor));
    // The X11 backend is registered on the interface class before the single instance shared by
    // every test is created.
    WindowsHookInterface::setBackend(std::make_unique<X11HookBackend>());
    m_hook = new WindowsHookInterface(this);
    // In the child started by grabEndsWithACrashedProcess this branch runs inside initTestCase, so
    // no test function ever runs there; the process ends here, by the signal or by _Exit.
    if (qEnvironmentVariableIsSet("TAVRIX_HOOK_X11_CRASH")) {
        // The crashing child of grabEndsWithACrashedProcess: it records a macro (the
        // keyboard grabbed) and dies of a fatal signal through the crash handler when told.
        CrashDump::install();
        QCOMPARE(m_hook->startHook(WindowsHookInterface::MacroRecord), 1);
        // The flush is needed because stdout is a pipe to the parent, which waits for this word
        // before probing the grab.
        std::fputs("grabbed\n", stdout);
        std::fflush(stdout);
        char line[16];
        // Blocks until the parent writes a line; the signal then goes through the handler
        // installed above while the grab is still held.
        if (std::fgets(line, sizeof line, stdin))
            std::raise(SIGSEGV);
        // Reached only if stdin closes without a line: exit code 1 with no cleanup is a normal
        // exit, which the parent's CrashExit check rejects.
        std::_Exit(1);
    }
}

void TestHookX11::cleanupTestCase()
{
    // The hook is stopped before the display connection is closed.
    if (m_hook)
        m_hook->stopHook();
    if (m_display)
        XCloseDisplay(m_display);
}

void TestHookX11::cleanup()
{
    if (m_hook)
        m_hook->stopHook();
}

void TestHookX11::key(int keycode, bool press)
{
    XTestFakeKeyEvent(m_display, keycode, press, CurrentTime);
    XSync(m_display, False);
}

void TestHookX11::setNumLock(bool on)
{
    const unsigned int mask = XkbKeysymToModifiers(m_display, XK_Num_Lock);
    // Only the Num Lock bits are affected: they are set when on is true and cleared otherwise.
    XkbLockModifiers(m_display, XkbUseCoreKbd, mask, on ? mask : 0);
    XSync(m_display, False);
}

void TestHookX11::keysArriveWithTheirCodes_data()
{
    QTest::addColumn<int>("keycode");
    QTest::addColumn<bool>("numLock");
    QTest::addColumn<int>("vk");
    QTest::addColumn<int>("scan");
    QTest::addColumn<int>("pressFlags");
    QTest::addColumn<int>("releaseFlags");

    // Columns after the keycode give the Num Lock state and the expected vk, scan and flags; every
    // release flag holds 0x80, e.g. keypad Enter presses with 0x01 and releases with 0x81, while
    // left Alt presses with 0x20 and releases with 0x80.
    QTest::newRow("letter A") << kKeyA << false << 0x41 << 0x1E << 0x00 << 0x80;
    QTest::newRow("main Enter") << kKeyReturn << false << 0x0D << 0x1C << 0x00 << 0x80;
    QTest::newRow("keypad Enter") << kKeyKpEnter << false << 0x0D << 0x1C << 0x01 << 0x81;
    QTest::newRow("navigation Home") << kKeyHome << false << 0x24 << 0x47 << 0x01 << 0x81;
    QTest::newRow("keypad 7, Num Lock off") << kKeyKp7 << false << 0x24 << 0x47 << 0x00 << 0x80;
    QTest::newRow("keypad 7, Num Lock on") << kKeyKp7 << true << 0x67 << 0x47 << 0x00 << 0x80;
    QTest::newRow("right Ctrl") << kKeyRightCtrl << false << 0xA3 << 0x1D << 0x01 << 0x81;
    QTest::newRow("keypad slash") << kKeyKpSlash << false << 0x6F << 0x35 << 0x01 << 0x81;
    QTest::newRow("left Alt") << kKeyLeftAlt << false << 0xA4 << 0x38 << 0x20 << 0x80;
}

void TestHookX11::keysArriveWithTheirCodes()
{
    QFETCH(int, keycode);
    QFETCH(bool, numLock);
    QFETCH(int, vk);
    QFETCH(int, scan);
    QFETCH(int, pressFlags);
    QFETCH(int, releaseFlags);

    // Num Lock is set before the hook starts and cleared again at the end, so the next row starts
    // with it off.
    setNumLock(numLock);
    QSignalSpy spy(m_hook, &WindowsHookInterface::sigKeyboardReceiveStreamEX_Key);
    QCOMPARE(m_hook->startHook(WindowsHookInterface::RemapKey), 1);
    key(keycode, true);
    key(keycode, false);
    // Events reach the hook asynchronously, so the count is polled: one press and one release.
    QTRY_COMPARE(spy.count(), 2);
    // Signal arguments are vk, scan, 1 for press or 0 for release, and flags.
    QCOMPARE(spy.at(0), (QVariantList {vk, scan, 1, pressFlags}));
    QCOMPARE(spy.at(1), (QVariantList {vk, scan, 0, releaseFlags}));
    setNumLock(false);
}

void TestHookX11::heldKeyGivesOnePressAndOneRelease()
{
    QSignalSpy spy(m_hook, &WindowsHookInterface::sigKeyboardReceiveStreamEX_Key);
    QCOMPARE(m_hook->startHook(WindowsHookInterface::RemapKey), 1);
    // Longer than the server's repeat delay, so the key repeats meanwhile.
    XkbSetAutoRepeatRate(m_display, XkbUseCoreKbd, 100, 20);
    key(kKeyA, true);
    QTest::qWait(500);
    key(kKeyA, false);
    // A fixed wait rather than a polled compare, because the check is that no further signals
    // arrive.
    QTest::qWait(200);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(2).toInt(), 1);
    QCOMPARE(spy.at(1).at(2).toInt(), 0);
}

void TestHookX11::captureTakesTheKeyboardInteractiveDoesNot()
{
    const Window root = DefaultRootWindow(m_display);
    QCOMPARE(m_hook->startHook(WindowsHookInterface::KeyCombination), 1);
    // A capture mode holds the keyboard grab, so this probe from the test's connection fails.
    QCOMPARE(XGrabKeyboard(m_display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime), AlreadyGrabbed);

    // Starting again while installed only switches the mode, which lets go.
    QCOMPARE(m_hook->startHook(WindowsHookInterface::InteractiveLight), 1);
    QCOMPARE(m_hook->mode(), int(WindowsHookInterface::InteractiveLight));
    QSignalSpy spy(m_hook, &WindowsHookInterface::sigKeyboardReceiveStreamEX_Key);
    key(kKeyA, true);
    key(kKeyA, false);
    QTRY_COMPARE(spy.count(), 2);
    // Interactive mode holds no grab, so the probe succeeds; the grab is released at once so it
    // does not block the hook or later tests.
    QCOMPARE(XGrabKeyboard(m_display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime), GrabSuccess);
    XUngrabKeyboard(m_display, CurrentTime);
    XSync(m_display, False);

    m_hook->stopHook();
    // RemapKey is started and stopped too, and the next probe shows that stopping leaves the
    // keyboard free.
    QCOMPARE(m_hook->startHook(WindowsHookInterface::RemapKey), 1);
    m_hook->stopHook();
    QCOMPARE(XGrabKeyboard(m_display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime), GrabSuccess);
    XUngrabKeyboard(m_display, CurrentTime);
    XSync(m_display, False);
}

void TestHookX11::macroModeRelaysButtonsAndWheel()
{
    // Macro-mode records are emitted by the data manager singleton, not by the hook object.
    DDataManager *data = DDataManager::getInstance();
    QList<QPair<quint32, qint16>> seen;  // message and the high word of mouseData
    // The record arrives as an address in a qintptr; the lambda reads its fields during the call
    // and keeps only the copied values.
    QMetaObject::Connection connection = connect(
        data, &DDataManager::sigReceiveStreamEX_MacroMouse, this, [&seen](int, quintptr message, qintptr record) {
            const auto *mouse = reinterpret_cast<const HookMouseRecord *>(record);
            seen.append({quint32(message), qint16(mouse->mouseData >> 16)});
        });
    QSignalSpy keys(data, &DDataManager::sigReceiveStreamEX_MacroKeyboard);

    QCOMPARE(m_hook->startHook(WindowsHookInterface::MacroRecord), 1);
    QVERIFY(WindowsHookInterface::isMouseHookInstalled());
    // Screen -1 means the current screen; the pointer moves to (40, 40) before the clicks.
    XTestFakeMotionEvent(m_display, -1, 40, 40, CurrentTime);
    // Buttons 1 and 3 give a press and a release each, while button 5 gives a single entry with a
    // high word of -120, its release adding nothing: five entries in all.
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    XTestFakeButtonEvent(m_display, 3, True, CurrentTime);
    XTestFakeButtonEvent(m_display, 3, False, CurrentTime);
    XTestFakeButtonEvent(m_display, 5, True, CurrentTime);
    XTestFakeButtonEvent(m_display, 5, False, CurrentTime);
    XSync(m_display, False);
    key(kKeyA, true);
    key(kKeyA, false);

    QTRY_COMPARE(keys.count(), 2);
    QTRY_COMPARE(seen.size(), 5);
    // The lambda captures seen by reference, so the connection is cut before seen goes out of
    // scope.
    disconnect(connection);
    const QList<QPair<quint32, qint16>> expected = {{0x201, 0}, {0x202, 0}, {0x204, 0}, {0x205, 0}, {0x20A, -120}};
    QCOMPARE(seen, expected);
    // Only the press record of A is checked: vk, scan, 1, flags.
    QCOMPARE(keys.at(0), (QVariantList {0x41, 0x1E, 1, 0}));
}

// A grab belongs to the X connection that took it: the program dying in the middle of a
// recording (through the crash handler, which ends it by the signal) gives the keyboard
// back, as the server closes the connection.
void TestHookX11::grabEndsWithACrashedProcess()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TAVRIX_HOOK_X11_CRASH", "1");
    child.setProcessEnvironment(env);
    // Reruns this test binary limited to this one function; the extra variable sends the child's
    // initTestCase into its crash branch.
    child.start(QCoreApplication::applicationFilePath(), {"grabEndsWithACrashedProcess"});
    QVERIFY(child.waitForStarted());
    QByteArray out;
    // Polls for up to 20 s until the child reports the grab or exits, collecting its output for
    // the failure message.
    QVERIFY(QTest::qWaitFor(
        [&] {
            out += child.readAllStandardOutput();
            return out.contains("grabbed") || child.state() == QProcess::NotRunning;
        },
        20000));
    QVERIFY2(out.contains("grabbed"), out.constData());
    const Window root = DefaultRootWindow(m_display);
    // While the child lives it holds the keyboard, so the probe from this connection is refused.
    QCOMPARE(XGrabKeyboard(m_display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime), AlreadyGrabbed);
    // Any line unblocks the child's fgets and makes it raise the signal.
    child.write("crash\n");
    QVERIFY(child.waitForFinished(20000));
    // CrashExit shows the child died by the signal rather than through _Exit.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // The server releases the grab once it closes the dead client's connection, which happens
    // asynchronously, so the probe is retried until it succeeds.
    QTRY_COMPARE(XGrabKeyboard(m_display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime), GrabSuccess);
    XUngrabKeyboard(m_display, CurrentTime);
    XSync(m_display, False);
}

TAVRIX_TEST_MAIN(TestHookX11)
#include "tst_hookx11.moc"
