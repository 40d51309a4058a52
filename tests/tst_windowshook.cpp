/*
 * Drives WindowsHookInterface through an injecting backend, so each test can feed key and mouse
 * events by hand and check the return value. The tests expect 1 when an event is swallowed, 0 when
 * it passes on and -1 when no keyboard hook is installed, and they also check the signals that
 * report each event. Keyboard reports go out on the hook object's own signal, except in macro
 * recording, where the DDataManager singleton's signals carry them instead. The pressed-key table,
 * the installed-hook state and the backend are reached through static calls, so init installs a
 * fresh backend before it builds the hook object, and cleanup removes them in the reverse order.
 */
#include "appcore/ddatamanager.h"
#include "appcore/windowshookinterface.h"
#include "platform/injecthookbackend.h"
#include "support/testmain.h"

#include <QSignalSpy>

namespace {

// Virtual-key code and scan code of the A key, the default key of the tests; other tests pass
// character literals such as 'B' as virtual-key codes.
constexpr quint32 kVkA = 0x41;
constexpr quint32 kScanA = 0x1E;

// Keys of one event as reported: vk, scan, press flag, hook flags.
QVariantList report(int vk, int scan, int flag, int hookFlag)
{
    // Builds a list in the order of the signal's arguments, so it can be compared directly with a
    // QSignalSpy entry; report(0x41, 0x1E, 1, 0x00) is one press of A with no hook flags, and a
    // flag of 0 with hook flags 0x80 is its release.
    return QVariantList {vk, scan, flag, hookFlag};
}

}  // namespace

class TestWindowsHook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void heldKeyReportsOnePressAndOneRelease_data();
    void heldKeyReportsOnePressAndOneRelease();
    void swallowingFollowsModeAndKey_data();
    void swallowingFollowsModeAndKey();
    void onlyTheFivePressFlagsArePresses_data();
    void onlyTheFivePressFlagsArePresses();
    void releaseOfKeyHeldBeforeStartIsReported();
    void macroModeRelaysKeysButtonsAndWheel();
    void secondStartOnlySwitchesMode();
    void stopWithoutStartReturnsOne();
    void failedInstallationsReportZeroAndRetry();
    void fullPressedTableIgnoresNewPresses();
    void lastConstructedObjectReceivesAndMayGoAway();

private:
    // Owned by the test; replaced by a new object in every init and destroyed in cleanup before
    // the backend is removed.
    std::unique_ptr<WindowsHookInterface> m_hook;
    // Non-owning: the backend itself is handed to WindowsHookInterface::setBackend, and this
    // pointer is only valid between init and cleanup.
    InjectHookBackend *m_backend = nullptr;
};

void TestWindowsHook::init()
{
    // The raw pointer is taken before the unique_ptr is moved away, because the tests inject
    // events into the backend after it is owned elsewhere.
    auto backend = std::make_unique<InjectHookBackend>();
    m_backend = backend.get();
    WindowsHookInterface::setBackend(std::move(backend));
    // Built only after the backend is set, so its hook installation in startHook goes through the
    // injecting backend.
    m_hook = std::make_unique<WindowsHookInterface>();
}

void TestWindowsHook::cleanup()
{
    // Destroys the hook object while its backend is still installed, and only then drops the
    // backend, so no later test sees this test's hooks.
    m_hook.reset();
    WindowsHookInterface::setBackend(nullptr);
    m_backend = nullptr;
}

void TestWindowsHook::heldKeyReportsOnePressAndOneRelease_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("remap") << int(WindowsHookInterface::RemapKey);
    QTest::newRow("combination") << int(WindowsHookInterface::KeyCombination);
    QTest::newRow("macro") << int(WindowsHookInterface::MacroRecord);
}

void TestWindowsHook::heldKeyReportsOnePressAndOneRelease()
{
    // The same key sequence runs in each of the three reporting modes listed in the data function.
    QFETCH(int, mode);
    // Macro recording reports through the data manager, the others by signal.
    QSignalSpy hookSpy(m_hook.get(), &WindowsHookInterface::sigKeyboardReceiveStreamEX_Key);
    QSignalSpy macroSpy(DDataManager::getInstance(), &DDataManager::sigReceiveStreamEX_MacroKeyboard);
    // The spy that should receive the reports; the sum check further down shows that the other
    // channel received nothing.
    QSignalSpy &spy = mode == WindowsHookInterface::MacroRecord ? macroSpy : hookSpy;

    QCOMPARE(m_hook->startHook(mode), 1);
    // First press of A: its flags are 0x00, so it enters the pressed-key table, is reported with
    // press flag 1, and is swallowed.
    QCOMPARE(m_backend->injectKey(kVkA, kScanA, 0x00), 1);
    // Auto-repeat: neither reported nor swallowed.
    QCOMPARE(m_backend->injectKey(kVkA, kScanA, 0x00), 0);
    QCOMPARE(m_backend->injectKey(kVkA, kScanA, 0x00), 0);
    // Hook flag 0x80 marks a release: A's place in the table is freed, and the event is reported
    // with press flag 0 and swallowed.
    QCOMPARE(m_backend->injectKey(kVkA, kScanA, 0x80), 1);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0), report(kVkA, kScanA, 1, 0x00));
    QCOMPARE(spy.at(1), report(kVkA, kScanA, 0, 0x80));
    // The total over both spies is still 2, so the channel not chosen above got no copy of the
    // reports.
    QCOMPARE(hookSpy.count() + macroSpy.count(), 2);

    // Releasing one of several held keys frees its place only.
    m_backend->injectKey('B', 0x30, 0x00);
    m_backend->injectKey('C', 0x2E, 0x00);
    m_backend->injectKey('B', 0x30, 0x80);
    // B's release frees only B's place, so C is the one key left in the table.
    QCOMPARE(WindowsHookInterface::pressedKeyCount(), 1);
    m_backend->injectKey('B', 0x30, 0x00);
    m_backend->injectKey('C', 0x2E, 0x00);  // still held: a repeat
    // The six reports are: A press, A release, B press, C press, B release and B press again; the
    // second C press finds C still in the table, so it counts as a repeat and adds no report.
    QCOMPARE(spy.count(), 6);
    QCOMPARE(spy.last(), report('B', 0x30, 1, 0x00));
}

void TestWindowsHook::swallowingFollowsModeAndKey_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("vk");
    QTest::addColumn<int>("swallowed");

    const struct
    {
        const char *name;
        int vk;
    } keys[] = {{"letter", 0x41},    {"Caps Lock", 0x14},  {"Num Lock", 0x90},   {"Scroll Lock", 0x91},
                {"left Ctrl", 0xA2}, {"right Ctrl", 0xA3}, {"left Shift", 0xA0}, {"Enter", 0x0D}};
    const struct
    {
        const char *name;
        int mode;
    } modes[] = {{"macro", 1}, {"remap", 2}, {"combination", 3}, {"interactive", 5}};
    for (const auto &m : modes) {
        for (const auto &k : keys) {
            // Caps Lock, Num Lock, Scroll Lock and both Ctrl keys always pass on, and in mode 5
            // every key passes; in every other case the key is swallowed, so macro with Enter
            // expects 1 and remap with right Ctrl expects 0.
            const bool passThrough = k.vk == 0x14 || k.vk == 0x90 || k.vk == 0x91 || k.vk == 0xA2 || k.vk == 0xA3;
            const int swallowed = (m.mode == 5 || passThrough) ? 0 : 1;
            // Four modes times eight keys make 32 rows, each named after its mode and key.
            QTest::addRow("%s, %s", m.name, k.name) << m.mode << k.vk << swallowed;
        }
    }
}

void TestWindowsHook::swallowingFollowsModeAndKey()
{
    QFETCH(int, mode);
    QFETCH(int, vk);
    QFETCH(int, swallowed);
    QSignalSpy hookSpy(m_hook.get(), &WindowsHookInterface::sigKeyboardReceiveStreamEX_Key);
    QSignalSpy macroSpy(DDataManager::getInstance(), &DDataManager::sigReceiveStreamEX_MacroKeyboard);

    QCOMPARE(m_hook->startHook(mode), 1);
    // The backend is expected to swallow keys in every mode except InteractiveLight.
    QCOMPARE(m_backend->swallowKeys(), mode != WindowsHookInterface::InteractiveLight);
    QCOMPARE(m_backend->injectKey(vk, 0x10, 0x00), swallowed);
    // The release gets the same verdict as the press, so a pass-through key is never swallowed on
    // only one of its edges.
    QCOMPARE(m_backend->injectKey(vk, 0x10, 0x80), swallowed);
    // Every key is reported, swallowed or not.
    QCOMPARE(hookSpy.count() + macroSpy.count(), 2);
}

void TestWindowsHook::onlyTheFivePressFlagsArePresses_data()
{
    // Only the five rows with flag 1 count as presses (plain, extended, injected extended, Alt
    // held, and Alt held with extended); each of the other flag values is reported once as a
    // non-press, and enters no table place.
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("flag");
    QTest::newRow("plain") << 0x00 << 1;
    QTest::newRow("extended") << 0x01 << 1;
    QTest::newRow("injected extended") << 0x11 << 1;
    QTest::newRow("Alt held") << 0x20 << 1;
    QTest::newRow("Alt held, extended") << 0x21 << 1;
    QTest::newRow("injected plain") << 0x10 << 0;
    QTest::newRow("injected, Alt held") << 0x30 << 0;
    QTest::newRow("injected extended, Alt held") << 0x31 << 0;
    QTest::newRow("key up") << 0x80 << 0;
    QTest::newRow("key up, Alt held") << 0xA0 << 0;
}

void TestWindowsHook::onlyTheFivePressFlagsArePresses()
{
    QFETCH(int, flags);
    QFETCH(int, flag);
    QSignalSpy spy(m_hook.get(), &WindowsHookInterface::sigKeyboardReceiveStreamEX_Key);
    m_hook->startHook(WindowsHookInterface::RemapKey);
    m_backend->injectKey(kVkA, kScanA, flags);
    QCOMPARE(spy.count(), 1);
    // The hook flags come back unchanged as the fourth value of the report, whatever press flag
    // they lead to.
    QCOMPARE(spy.at(0), report(kVkA, kScanA, flag, flags));
    // Only a press takes a table place, so the count matches the press flag of the row.
    QCOMPARE(WindowsHookInterface::pressedKeyCount(), flag);
}

void TestWindowsHook::releaseOfKeyHeldBeforeStartIsReported()
{
    QSignalSpy spy(m_hook.get(), &WindowsHookInterface::sigKeyboardReceiveStreamEX_Key);
    m_hook->startHook(WindowsHookInterface::RemapKey);
    m_backend->injectKey('B', 0x30, 0x00);
    // A was never pressed while the hook ran, yet its release is still reported and swallowed, and
    // B keeps its place in the table (count 1).
    QCOMPARE(m_backend->injectKey(kVkA, kScanA, 0x80), 1);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1), report(kVkA, kScanA, 0, 0x80));
    QCOMPARE(WindowsHookInterface::pressedKeyCount(), 1);

    // A new start empties the table: a key held across it presses anew.
    m_hook->startHook(WindowsHookInterface::RemapKey);
    // The second start empties the table even though the hook is already running and B is still
    // held.
    QCOMPARE(WindowsHookInterface::pressedKeyCount(), 0);
    m_backend->injectKey('B', 0x30, 0x00);
    QCOMPARE(spy.count(), 3);
    // The third value of a report is the press flag: B is reported as pressed anew, not as a
    // repeat.
    QCOMPARE(spy.at(2).at(2).toInt(), 1);
}

void TestWindowsHook::macroModeRelaysKeysButtonsAndWheel()
{
    DDataManager *data = DDataManager::getInstance();
    QSignalSpy hookSpy(m_hook.get(), &WindowsHookInterface::sigKeyboardReceiveStreamEX_Key);
    QSignalSpy keySpy(data, &DDataManager::sigReceiveStreamEX_MacroKeyboard);
    QList<QPair<int, quint32>> mouse;  // message and mouseData, read while the record is valid
    QList<int> codes;
    // The lambda runs inside the emit, which is the only time the record the qintptr points to is
    // valid; that is why mouseData is copied out there.
    connect(data, &DDataManager::sigReceiveStreamEX_MacroMouse, this, [&](int nCode, quintptr message, qintptr record) {
        codes.append(nCode);
        mouse.append({int(message), reinterpret_cast<const HookMouseRecord *>(record)->mouseData});
    });

    QCOMPARE(m_hook->startHook(WindowsHookInterface::MacroRecord), 1);
    // Only the macro mode installs a mouse hook next to the keyboard hook.
    QVERIFY(m_backend->mouseInstalled());
    HookMouseRecord wheel;
    // The wheel delta sits in the high 16 bits: qint16 -120 as quint16 is 0xFF88, and shifted left
    // by 16 it gives 0xFF880000.
    wheel.mouseData = quint32(quint16(qint16(-120))) << 16;
    m_backend->injectMouse(HookMessage::LeftButtonDown);
    m_backend->injectMouse(HookMessage::MouseMove);
    m_backend->injectMouse(HookMessage::LeftButtonUp);
    m_backend->injectMouse(HookMessage::Wheel, wheel);
    m_backend->injectKey(0x0D, 0x1C, 0x01);

    // The move injected between the button events has no entry, so moves are not relayed; 0x201,
    // 0x202 and 0x20A are the left-button-down, left-button-up and wheel messages, and only the
    // wheel carries mouseData.
    const QList<QPair<int, quint32>> expected = {{0x201, 0u}, {0x202, 0u}, {0x20A, wheel.mouseData}};
    QCOMPARE(mouse, expected);
    QCOMPARE(codes, (QList<int> {0, 0, 0}));
    QCOMPARE(keySpy.count(), 1);
    // Enter with the extended flag 0x01 is a press and is reported through the data manager, while
    // the hook object's own signal stays silent in this mode.
    QCOMPARE(keySpy.at(0), report(0x0D, 0x1C, 1, 0x01));
    QCOMPARE(hookSpy.count(), 0);

    // Other modes install no mouse hook.
    m_hook->stopHook();
    // stopHook also removes the mouse hook that the macro mode added.
    QVERIFY(!m_backend->mouseInstalled());
    m_hook->startHook(WindowsHookInterface::RemapKey);
    // In remap mode there is no mouse hook to receive the event, so injectMouse returns false and
    // the recorded list keeps its three entries.
    QVERIFY(!m_backend->injectMouse(HookMessage::LeftButtonDown));
    QCOMPARE(mouse.size(), 3);
}

void TestWindowsHook::secondStartOnlySwitchesMode()
{
    QSignalSpy spy(m_hook.get(), &WindowsHookInterface::sigKeyboardReceiveStreamEX_Key);
    QCOMPARE(m_hook->startHook(WindowsHookInterface::RemapKey), 1);
    // A second start while the keyboard hook is installed only changes the mode: the backend's
    // install count stays at 1.
    QCOMPARE(m_hook->startHook(WindowsHookInterface::KeyCombination), 1);
    QCOMPARE(m_backend->keyboardInstallCount(), 1);
    QCOMPARE(m_hook->mode(), int(WindowsHookInterface::KeyCombination));
    // The mode just set to KeyCombination decides at once: A is swallowed and reported.
    QCOMPARE(m_backend->injectKey(kVkA, kScanA, 0x00), 1);
    QCOMPARE(spy.count(), 1);

    // Switching to the interactive mode lets keys pass at once; a second start
    // in macro mode does not add the mouse hook.
    QCOMPARE(m_hook->startHook(WindowsHookInterface::InteractiveLight), 1);
    QVERIFY(!m_backend->swallowKeys());
    QCOMPARE(m_backend->injectKey('B', 0x30, 0x00), 0);
    QCOMPARE(m_hook->startHook(WindowsHookInterface::MacroRecord), 1);
    QVERIFY(!m_backend->mouseInstalled());
    // A later switch into macro mode adds no mouse hook and reinstalls nothing; only a start with
    // no hook installed sets up the hooks for the mode.
    QCOMPARE(m_backend->keyboardInstallCount(), 1);
}

void TestWindowsHook::stopWithoutStartReturnsOne()
{
    // Stopping with no hook installed is not an error: it returns 1 and leaves the mode at NoMode.
    QCOMPARE(m_hook->stopHook(), 1);
    QCOMPARE(m_hook->mode(), int(WindowsHookInterface::NoMode));
    m_hook->startHook(WindowsHookInterface::RemapKey);
    m_backend->injectKey(kVkA, kScanA, 0x00);
    QCOMPARE(m_hook->stopHook(), 1);
    // A second stop after a real stop also returns 1.
    QCOMPARE(m_hook->stopHook(), 1);
    // Stopping keeps the mode and the table; no event is seen any more.
    QCOMPARE(m_hook->mode(), int(WindowsHookInterface::RemapKey));
    // A's press is still counted, because only startHook empties the table.
    QCOMPARE(WindowsHookInterface::pressedKeyCount(), 1);
    QVERIFY(!WindowsHookInterface::isKeyboardHookInstalled());
    // With no keyboard hook installed, the backend has no one to deliver to and returns -1.
    QCOMPARE(m_backend->injectKey(kVkA, kScanA, 0x80), -1);
}

void TestWindowsHook::failedInstallationsReportZeroAndRetry()
{
    // The next keyboard install fails with error code 5, and the interface writes the code in the
    // debug line that ignoreMessage expects word for word.
    m_backend->setKeyboardFailure(5);
    QTest::ignoreMessage(QtDebugMsg, "Set keyboard Hook error, error code=5");
    // A failed install makes startHook return 0, and no keyboard hook counts as installed.
    QCOMPARE(m_hook->startHook(WindowsHookInterface::RemapKey), 0);
    QVERIFY(!WindowsHookInterface::isKeyboardHookInstalled());

    // The next start tries again rather than claiming hooks that are not there.
    m_backend->setKeyboardFailure(0);
    QCOMPARE(m_hook->startHook(WindowsHookInterface::RemapKey), 1);
    QVERIFY(m_backend->keyboardInstalled());
    m_hook->stopHook();

    // A failing mouse hook leaves the keyboard hook installed.
    m_backend->setMouseFailure(7);
    QTest::ignoreMessage(QtDebugMsg, "Set mouse Hook error, error code=7");
    // In macro mode a failing mouse install also makes startHook return 0, yet the keyboard hook
    // installed just before stays in place and keeps swallowing keys.
    QCOMPARE(m_hook->startHook(WindowsHookInterface::MacroRecord), 0);
    QVERIFY(m_backend->keyboardInstalled());
    QVERIFY(!m_backend->mouseInstalled());
    QCOMPARE(m_backend->injectKey(kVkA, kScanA, 0x00), 1);
    // stopHook removes the keyboard hook left from the failed start and returns 1.
    QCOMPARE(m_hook->stopHook(), 1);
    QVERIFY(!m_backend->keyboardInstalled());
}

void TestWindowsHook::fullPressedTableIgnoresNewPresses()
{
    QSignalSpy spy(m_hook.get(), &WindowsHookInterface::sigKeyboardReceiveStreamEX_Key);
    m_hook->startHook(WindowsHookInterface::RemapKey);
    // Fills every place of the pressed-key table with keys 1 to kPressedKeyTableSize, one press
    // each, and each of them is reported.
    for (quint32 vk = 1; vk <= quint32(WindowsHookInterface::kPressedKeyTableSize); ++vk)
        m_backend->injectKey(vk, 0, 0x00);
    QCOMPARE(WindowsHookInterface::pressedKeyCount(), WindowsHookInterface::kPressedKeyTableSize);
    QCOMPARE(spy.count(), WindowsHookInterface::kPressedKeyTableSize);

    // With the table full, a further press finds no place: it is neither reported nor swallowed,
    // and the count stays at the table size.
    QCOMPARE(m_backend->injectKey(200, 0, 0x00), 0);
    QCOMPARE(spy.count(), WindowsHookInterface::kPressedKeyTableSize);
    QCOMPARE(WindowsHookInterface::pressedKeyCount(), WindowsHookInterface::kPressedKeyTableSize);

    // Releasing one makes room again.
    m_backend->injectKey(1, 0, 0x80);
    // The place freed by releasing key 1 is taken by key 200, whose press is now reported and
    // swallowed, so the table is full again.
    QCOMPARE(m_backend->injectKey(200, 0, 0x00), 1);
    QCOMPARE(spy.last(), report(200, 0, 1, 0x00));
    QCOMPARE(WindowsHookInterface::pressedKeyCount(), WindowsHookInterface::kPressedKeyTableSize);
}

void TestWindowsHook::lastConstructedObjectReceivesAndMayGoAway()
{
    QSignalSpy firstSpy(m_hook.get(), &WindowsHookInterface::sigKeyboardReceiveStreamEX_Key);
    // The hook object constructed last is the one that receives events: after the second object
    // starts the hook, the first one's signal stays silent.
    auto second = std::make_unique<WindowsHookInterface>();
    QSignalSpy secondSpy(second.get(), &WindowsHookInterface::sigKeyboardReceiveStreamEX_Key);
    QCOMPARE(second->startHook(WindowsHookInterface::RemapKey), 1);
    m_backend->injectKey(kVkA, kScanA, 0x00);
    QCOMPARE(firstSpy.count(), 0);
    QCOMPARE(secondSpy.count(), 1);

    // A receiver that deletes the object while handling a key.
    connect(second.get(), &WindowsHookInterface::sigKeyboardReceiveStreamEX_Key, this, [&second]() { second.reset(); });
    // The injection still completes and returns 1, even though the object is destroyed during the
    // emit.
    QCOMPARE(m_backend->injectKey('B', 0x30, 0x00), 1);
    QVERIFY(!second);
    // Destroying the receiving object removes the keyboard hook, and the first object does not
    // take it back, so the release of A finds no hook and returns -1.
    QVERIFY(!WindowsHookInterface::isKeyboardHookInstalled());
    QCOMPARE(m_backend->injectKey(kVkA, kScanA, 0x80), -1);
}

TAVRIX_TEST_MAIN(TestWindowsHook)
#include "tst_windowshook.moc"
