/*
 * Drives DDeviceKeyboardLink with keyboard reports and checks what it sends back and what it runs
 * on the host. The Win-lock cases use LinkFixture's simulated keyboard: each six-key report goes
 * out, is filtered by the choices stored in a profile file from StoreFixture, and returns as an
 * echo that is compared byte for byte. The host-function cases feed HostKeyFunction replies
 * straight into onHidDataArrived. FakePaste and FakeLaunch record what the link asks for instead
 * of acting, so the cases can check which key items ran, which were dropped as repeats and which
 * profile switches were signalled. The last two cases use the system paste backend, with and
 * without one of the application's own widgets holding the focus.
 */
#include "devicelink/ddevicekeyboardlink.h"
#include "model/keyoperatetype.h"
#include "platform/applauncher.h"
#include "platform/pastebackend.h"
#include "support/linkfixture.h"
#include "support/storefixture.h"
#include "support/testmain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

// "MM:k1,k2" (hex): a key report with modifier byte MM and these key usages.
QByteArray keyReport(const QString &text)
{
    // Eight zeroed bytes: byte 0 is the modifier byte, byte 1 stays 0, and up to six usages fill
    // bytes 2 to 7, with any beyond six dropped. "04:2b" gives 04 00 2b 00 00 00 00 00.
    QByteArray report(8, '\0');
    const QStringList parts = text.split(':');
    report[0] = char(parts[0].toInt(nullptr, 16));
    if (parts.size() > 1) {
        // SkipEmptyParts means "04:" yields no key usages at all.
        const QStringList keys = parts[1].split(',', Qt::SkipEmptyParts);
        for (int i = 0; i < keys.size() && i < 6; ++i)
            report[2 + i] = char(keys[i].toInt(nullptr, 16));
    }
    return report;
}

struct Choices
{
    // Same order as the four flags passed to CTavrixXML_AddProFileFunctionInfo in winLockFilter.
    bool altTab, altF4, shiftTab, winKey;
};

class FakePaste : public PasteBackend
{
public:
    QStringList texts;
    int shortcuts = 0;
    bool canType = true;
    void setClipboardText(const QString &text) override { texts.append(text); }
    // Counts every paste request and returns canType, which is true unless a case changes it.
    bool typePasteShortcut() override
    {
        ++shortcuts;
        return canType;
    }
};

class FakeLaunch : public AppLaunchBackend
{
public:
    QStringList programs;
    QList<QUrl> urls;
    // Records the program and reports success without starting anything.
    bool startDetached(const QString &program) override
    {
        programs.append(program);
        return true;
    }
    // Records the address and reports success without opening anything.
    bool openUrl(const QUrl &url) override
    {
        urls.append(url);
        return true;
    }
};

HidReport hostKey(int code, int run)
{
    // A HostKeyFunction reply with the key code in byte 9 and the run flag in byte 10; the uint8_t
    // casts keep only the low byte, so a code of 256 arrives as 0.
    HidReport r = HidReport::reply(HidReply::HostKeyFunction, 0, 5);
    r[9] = uint8_t(code);
    r[10] = uint8_t(run);
    return r;
}

void deliver(DDeviceKeyboardLink &link, const HidReport &r)
{
    // The whole fixed-size report is handed over, as it would arrive from the device.
    link.onHidDataArrived(r.toByteArray(), HidReport::Size, 1);
}

void addKeyItem(const QByteArray &layer, int keyCode, int type, const QByteArray &value)
{
    // Adds the item to profile "1". A failed QVERIFY here returns only from this helper, but the
    // case is still marked failed.
    QVERIFY(CTavrixXML_AddProFileMacroWithKeyInfoItem(layer, "1", QByteArray::number(keyCode), "K",
                                                      QByteArray::number(type), "1", "1", value));
}

}  // namespace

// Lets QFETCH carry Choices through the data table.
Q_DECLARE_METATYPE(Choices)

class TestKeyboardRequests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void winLockFilter_data();
    void winLockFilter();
    void modifierBitToUsage_data();
    void modifierBitToUsage();
    void fullKeyReportEchoedUnchanged();
    void hostKeyFunctions_data();
    void hostKeyFunctions();
    void keyboardWideSettingsIgnoreTheLayerShown();
    void repeatedHostRequestsAreDropped();
    void pasteWithoutKeystrokesLeavesTextAndNotice();
    void pasteTypesIntoOwnFocusedWidget();
};

void TestKeyboardRequests::winLockFilter_data()
{
    QTest::addColumn<bool>("winLock");
    QTest::addColumn<Choices>("choices");
    // Each step: "report sent > report expected back".
    QTest::addColumn<QStringList>("steps");

    const Choices none {false, false, false, false};
    const Choices all {true, true, true, true};
    // Alt (04) held alone passes. Each Tab pressed while Alt is held is stripped, and releasing
    // everything gives 00.
    QTest::newRow("Alt+Tab blocked, held and pressed again")
        << true << Choices {true, false, false, false}
        << QStringList {"04 > 04", "04:2b > 04", "04 > 04", "04:2b > 04", "00 > 00"};
    QTest::newRow("right Alt+Tab blocked")
        << true << Choices {true, false, false, false} << QStringList {"40:2b > 40", "40:2b,04 > 40:04"};
    QTest::newRow("Alt+F4 blocked, Alt+Tab not")
        << true << Choices {false, true, false, false} << QStringList {"04:2b > 04:2b", "04 > 04", "04:3d > 04"};
    QTest::newRow("Windows key blocked") << true << Choices {false, false, false, true}
                                         << QStringList {"08:07 > 00:07", "80:07 > 00:07", "00 > 00"};
    QTest::newRow("Windows key held, not blocked")
        << true << Choices {true, true, true, false} << QStringList {"0c:2b > 0c:2b"};
    QTest::newRow("right Shift+Tab blocked")
        << true << Choices {false, false, true, false} << QStringList {"20:2b > 20", "02:2b > 02"};
    QTest::newRow("Shift+Tab not blocked")
        << true << Choices {true, true, false, true} << QStringList {"02:2b > 02:2b"};
    QTest::newRow("Alt and right Shift: each modifier's rule")
        << true << Choices {false, false, true, false} << QStringList {"24:2b > 24"};
    // 01 is left Ctrl, which no choice covers.
    QTest::newRow("Ctrl has no rule") << true << all << QStringList {"01:2b,3d > 01:2b,3d"};
    QTest::newRow("Win lock off") << false << all << QStringList {"04:2b > 04:2b", "08:07 > 08:07"};
    QTest::newRow("second of three keys released")
        << false << none
        << QStringList {"00:04 > 00:04", "00:04,05 > 00:04,05", "00:04,05,06 > 00:04,05,06", "00:04,06 > 00:04,06",
                        "00 > 00"};
    QTest::newRow("released key in the last slot")
        << false << none
        << QStringList {"00:04,05,06,07,08,09 > 00:04,05,06,07,08,09", "00:04,05,06,07,08 > 00:04,05,06,07,08"};
    QTest::newRow("repeated usage is held once")
        << false << none << QStringList {"00:05,05 > 00:05", "00:04,05,05 > 00:05,04", "00 > 00"};
    QTest::newRow("rollover keeps the keys, takes the modifiers")
        << true << Choices {true, false, false, false}
        << QStringList {"00:2b > 00:2b", "04:01,01,01,01,01,01 > 04", "04:2b > 04", "00 > 00"};
    QTest::newRow("rollover, then released")
        << false << none << QStringList {"00:04 > 00:04", "00:01,01,01,01,01,01 > 00:04", "00 > 00"};
}

void TestKeyboardRequests::winLockFilter()
{
    QFETCH(bool, winLock);
    QFETCH(Choices, choices);
    QFETCH(QStringList, steps);

    StoreFixture store;
    const QByteArray layer = store.newLayerFile("appProfile_Default.xml");
    const auto flag = [](bool on) { return QByteArray(on ? "1" : "0"); };
    QVERIFY(CTavrixXML_AddProFileFunctionInfo(layer, "1", flag(choices.altTab), flag(choices.altF4),
                                              flag(choices.shiftTab), flag(choices.winKey)));
    LinkFixture f("QR108");
    QVERIFY(f.open());
    QVERIFY(f.waitForChain());
    f.link()->setProfilePath(layer);
    // The simulated keyboard reports the lock state, and QTRY_COMPARE waits until the link has
    // read it.
    f.keyboard()->state().status.winLock = winLock ? 1 : 0;
    f.keyboard()->sendStatus();
    QTRY_COMPARE(f.link()->isWinLockOn(), winLock);

    int echoes = 0;
    for (const QString &step : steps) {
        const QStringList io = step.split(" > ");
        const QByteArray sent = keyReport(io[0]);
        QList<uint8_t> keys;
        // Bytes 2 to 7 of the built report are the six key slots that sendSixKey takes.
        for (int i = 2; i < 8; ++i)
            keys.append(uint8_t(sent[i]));
        f.keyboard()->sendSixKey(uint8_t(sent[0]), keys);
        // Every key report goes back, filtered or not.
        QVERIFY2(f.waitForReceived(HidCmd::SixKeyReport, ++echoes), qPrintable(step));
        // Compared as spaced hex so a failure shows every byte.
        QCOMPARE(f.keyboard()->state().lastSixKeyEcho.toHex(' '), keyReport(io[1]).toHex(' '));
    }
}

void TestKeyboardRequests::modifierBitToUsage_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("usage");
    // A single bit n maps to 224 + n, so left Ctrl (bit 0) gives 224 and right GUI (bit 7) gives
    // 231; no bits, or two bits such as 0x24, give -1.
    QTest::newRow("none") << 0x00 << -1;
    QTest::newRow("left Ctrl") << 0x01 << 224;
    QTest::newRow("left Alt") << 0x04 << 226;
    QTest::newRow("right GUI") << 0x80 << 231;
    QTest::newRow("two bits") << 0x24 << -1;
}

void TestKeyboardRequests::modifierBitToUsage()
{
    QFETCH(int, modifiers);
    QFETCH(int, usage);
    QCOMPARE(DDeviceKeyboardLink::modifierBitToUsage(modifiers), usage);
}

void TestKeyboardRequests::fullKeyReportEchoedUnchanged()
{
    LinkFixture f("QR108");
    QVERIFY(f.open());
    QVERIFY(f.waitForChain());
    // Thirteen arbitrary bytes ending in ff must come back unchanged.
    const QByteArray bytes = QByteArray::fromHex("0102030405060708090a0b0cff");
    f.keyboard()->sendFullKey(bytes);
    QVERIFY(f.waitForReceived(HidCmd::FullKeyReport, 1));
    QCOMPARE(f.keyboard()->state().lastFullKeyEcho, bytes);
    const HidReport echo = f.received().last();
    QCOMPARE(echo.length(), uint8_t(0x15));
    QCOMPARE(echo[19], uint8_t(0));
}

void TestKeyboardRequests::hostKeyFunctions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("run");
    QTest::addColumn<QStringList>("pasted");
    QTest::addColumn<QList<int>>("profiles");
    QTest::addColumn<QStringList>("started");

    const QStringList no;
    const QList<int> none;
    // The UTF-8 value has to reach the clipboard intact through the profile file.
    QTest::newRow("text") << int(KeyOperateType_Text) << QByteArray("Grüße, 世界") << 1
                          << QStringList {QString::fromUtf8("Grüße, 世界")} << none << no;
    // With the run flag 0 the item is not carried out.
    QTest::newRow("text, not run") << int(KeyOperateType_Text) << QByteArray("x") << 0 << no << none << no;
    QTest::newRow("switch profile") << int(KeyOperateType_SwitchProfile) << QByteArray("3") << 1 << no << QList<int> {3}
                                    << no;
    QTest::newRow("launch program") << int(KeyOperateType_LaunchApplication) << QByteArray("/bin/sh") << 1 << no << none
                                    << QStringList {"/bin/sh"};
    // The whole value is one program path, not a shell command, so nothing reaches the launch
    // backend and the link logs a failure warning instead.
    QTest::newRow("launch, shell text is one path")
        << int(KeyOperateType_LaunchApplication) << QByteArray("/bin/sh -c 'touch x'; true") << 1 << no << none << no;
    // Disabled and remapped keys have no host-side action.
    QTest::newRow("disabled key") << int(KeyOperateType_Disable) << QByteArray("1") << 1 << no << none << no;
    QTest::newRow("remapped key") << int(KeyOperateType_RemapKey) << QByteArray("4") << 1 << no << none << no;
}

void TestKeyboardRequests::hostKeyFunctions()
{
    QFETCH(int, type);
    QFETCH(QByteArray, value);
    QFETCH(int, run);
    QFETCH(QStringList, pasted);
    QFETCH(QList<int>, profiles);
    QFETCH(QStringList, started);

    StoreFixture store;
    const QByteArray layer = store.newLayerFile("appProfile_Default.xml");
    // Key 58 gets the row's item in profile "1" of the Default layer.
    addKeyItem(layer, 58, type, value);
    DDeviceKeyboardLink link;
    link.setProfilePath(layer);
    FakePaste paste;
    FakeLaunch launch;
    link.setPasteBackend(&paste);
    link.setAppLaunchBackend(&launch);
    QSignalSpy profileSwitch(&link, &DDeviceKeyboardLink::sigCustomEventChangeProfile);
    QSignalSpy notice(&link, &DDeviceKeyboardLink::sigHostKeyFunctionNotice);

    // Rows whose launch must not start expect the link's failure warning.
    if (type == KeyOperateType_LaunchApplication && started.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Launch Application failed:"));
    deliver(link, hostKey(58, run));
    deliver(link, hostKey(59, 1));  // a key without an item does nothing

    QCOMPARE(paste.texts, pasted);
    // Each pasted text comes with exactly one paste shortcut.
    QCOMPARE(paste.shortcuts, pasted.size());
    QList<int> switched;
    for (const QVariantList &args : qAsConst(profileSwitch))
        switched.append(args.at(0).toInt());
    QCOMPARE(switched, profiles);
    QCOMPARE(launch.programs, started);
    QVERIFY(launch.urls.isEmpty());
    // FakePaste reports that it could type, so no notice is raised.
    QCOMPARE(notice.count(), 0);
}

// The Win-lock choices are the Default layer's current profile's, and a host function is
// the Default layer's, else the FN layer's: the same whichever layer file the page shows.
void TestKeyboardRequests::keyboardWideSettingsIgnoreTheLayerShown()
{
    StoreFixture store;
    const QByteArray defaultLayer = store.newLayerFile("appProfile_Default.xml");
    const QByteArray fnLayer = store.newLayerFile("appProfile_FN.xml");
    // Profile 2 is created and made current in the Default layer, and only it blocks the Windows
    // key.
    QVERIFY(CTavrixXML_CreateProFileXmlParentNode(defaultLayer, "2", "Profile2", 0));
    QVERIFY(CTavrixXML_ModifyXMLFileProfileIndex(defaultLayer, 2));
    QVERIFY(CTavrixXML_AddProFileFunctionInfo(defaultLayer, "2", "0", "0", "0", "1"));  // block the Windows key
    const auto item
        = [](const QByteArray &layer, const QByteArray &profile, int code, int type, const QByteArray &value) {
              QVERIFY(CTavrixXML_AddProFileMacroWithKeyInfoItem(layer, profile, QByteArray::number(code), "K",
                                                                QByteArray::number(type), "1", "1", value));
          };
    item(defaultLayer, "2", 30, KeyOperateType_Text, "default text");
    item(defaultLayer, "2", 31, KeyOperateType_RemapKey, "4");
    item(defaultLayer, "2", 32, KeyOperateType_Text, "default wins");
    // Key 33 sits in profile 1, which is not current, so it never runs.
    item(defaultLayer, "1", 33, KeyOperateType_Text, "not the current profile");
    // Key 31 in the Default layer is a remap with no host action, so the FN layer's launch runs
    // instead; for key 32 both layers have text and the Default layer's wins.
    item(fnLayer, "1", 31, KeyOperateType_LaunchApplication, "/bin/true");
    item(fnLayer, "1", 32, KeyOperateType_Text, "fn text");

    // Each pair is the layer file and profile index the page shows; the results must be identical
    // for both.
    for (const auto &shown : {qMakePair(defaultLayer, 2), qMakePair(fnLayer, 1)}) {
        DDeviceKeyboardLink link;
        link.setProfilePath(shown.first);
        link.setProfileIndex(shown.second);
        FakePaste paste;
        FakeLaunch launch;
        link.setPasteBackend(&paste);
        link.setAppLaunchBackend(&launch);
        for (int code : {30, 31, 32, 33})
            deliver(link, hostKey(code, 1));
        QCOMPARE(paste.texts, (QStringList {"default text", "default wins"}));
        QCOMPARE(launch.programs, QStringList {"/bin/true"});

        HidReport status = HidReport::reply(HidReply::DeviceStatus, 0, 9);
        status[6] = 1;  // the Win lock is on
        deliver(link, status);
        HidReport keys = HidReport::reply(HidReply::SixKeyReport, 0, 8);
        keys[6] = 0x08;  // left GUI
        keys[8] = 0x07;  // D
        deliver(link, keys);
        // The GUI bit is cleared from the modifier byte while D stays in key slot 2.
        QCOMPARE(int(link.keyReport().hostReport()[0]), 0);
        QCOMPARE(int(link.keyReport().hostReport()[2]), 0x07);
    }
}

// A keyboard that repeats "start this program" a hundred times a second must not start
// it a hundred times: repeats within the interval are dropped, never run later.
void TestKeyboardRequests::repeatedHostRequestsAreDropped()
{
    StoreFixture store;
    const QByteArray layer = store.newLayerFile("appProfile_Default.xml");
    addKeyItem(layer, 20, KeyOperateType_LaunchApplication, "/bin/true");
    addKeyItem(layer, 21, KeyOperateType_Text, "hello");
    addKeyItem(layer, 22, KeyOperateType_LaunchApplication, "/bin/sh");
    addKeyItem(layer, 23, KeyOperateType_SwitchProfile, "2");
    DDeviceKeyboardLink link;
    link.setProfilePath(layer);
    link.setUnaskedApplyIntervalMs(60 * 60 * 1000);  // nothing ends the interval in this test's time
    FakePaste paste;
    FakeLaunch launch;
    link.setPasteBackend(&paste);
    link.setAppLaunchBackend(&launch);
    QSignalSpy profileSwitch(&link, &DDeviceKeyboardLink::sigCustomEventChangeProfile);

    // A hundred rounds of the same three keys within one interval.
    for (int i = 0; i < 100; ++i) {
        for (int code : {20, 21, 23})
            deliver(link, hostKey(code, 1));
    }
    deliver(link, hostKey(22, 1));  // another key is no repeat
    // Only the first launch of key 20 and the different key 22 start anything.
    QCOMPARE(launch.programs, (QStringList {"/bin/true", "/bin/sh"}));
    QCOMPARE(paste.texts, QStringList {"hello"});
    QCOMPARE(paste.shortcuts, 1);
    QCOMPARE(profileSwitch.count(), 1);  // the waiting switch comes when the interval ends

    // Once the interval is over the key runs again, once, and nothing dropped comes late.
    link.setUnaskedApplyIntervalMs(0);
    // QTRY_COMPARE waits for the switch that was held back while the interval ran.
    QTRY_COMPARE(profileSwitch.count(), 2);
    // Lets queued events run, so a dropped launch that arrived late would show in the count.
    QTest::qWait(0);
    QCOMPARE(launch.programs.size(), 2);
    deliver(link, hostKey(20, 1));
    deliver(link, hostKey(21, 1));
    QCOMPARE(launch.programs, (QStringList {"/bin/true", "/bin/sh", "/bin/true"}));
    QCOMPARE(paste.texts, (QStringList {"hello", "hello"}));
}

void TestKeyboardRequests::pasteWithoutKeystrokesLeavesTextAndNotice()
{
    // Offscreen, nothing of ours has the focus: the text stays on the clipboard and the
    // user is told to paste it.
    StoreFixture store;
    const QByteArray layer = store.newLayerFile("appProfile_Default.xml");
    const QByteArray text = "Привет – 你好";
    addKeyItem(layer, 30, KeyOperateType_Text, text);
    DDeviceKeyboardLink link;
    link.setProfilePath(layer);
    link.setPasteBackend(PasteBackend::system());
    QSignalSpy notice(&link, &DDeviceKeyboardLink::sigHostKeyFunctionNotice);
    deliver(link, hostKey(30, 1));
    // The system backend leaves the text on the clipboard and raises one notice.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8(text));
    QCOMPARE(notice.count(), 1);
    QTest::qWait(20);
    // After a short wait the clipboard still holds the text, so nothing restores its earlier
    // content.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8(text));
}

void TestKeyboardRequests::pasteTypesIntoOwnFocusedWidget()
{
    StoreFixture store;
    const QByteArray layer = store.newLayerFile("appProfile_Default.xml");
    addKeyItem(layer, 30, KeyOperateType_Text, "pasted here");
    QLineEdit edit;
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    // One of the application's own widgets is active and focused before the key arrives.
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    DDeviceKeyboardLink link;
    link.setProfilePath(layer);
    link.setPasteBackend(PasteBackend::system());
    QSignalSpy notice(&link, &DDeviceKeyboardLink::sigHostKeyFunctionNotice);
    deliver(link, hostKey(30, 1));
    // The text is typed into the focused edit, so no notice is raised.
    QCOMPARE(edit.text(), QString("pasted here"));
    QCOMPARE(notice.count(), 0);
}

TAVRIX_TEST_MAIN(TestKeyboardRequests)
#include "tst_keyboardrequests.moc"
