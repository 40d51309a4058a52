/*
 * Qt Test cases check the performance page against a real profile store. Before each test, init
 * builds a fresh StoreFixture with a Default layer file, resets the shared DDataManager singleton
 * fields that the tests change, and creates a page bound to profile 1 of that file. Tests find
 * widgets by object name, click or type into them, and spy on the page's signals. They then read
 * the layer back, either through the store's own read calls or as raw bytes, to see whether the
 * page wrote to it. Data-driven tests pair each _data function's rows with the QFETCH columns of
 * the test that follows it.
 */
#include "appcore/ddatamanager.h"
#include "devicepage/dperformancepage.h"
#include "support/storefixture.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Stored Win-lock choices in the store's order: Alt+Tab, Alt+F4, Shift+Tab, Windows key.
QStringList storedWinLock(const QByteArray &layer)
{
    // The fields are prefilled with "-" so that a field the store does not fill reads back as "-"
    // rather than as leftover bytes, and fails a comparison against "0" or "1".
    ProfileFunctionInfo info;
    for (char *field : {info.altTab, info.altF4, info.shiftTab, info.winKey})
        qstrcpy(field, "-");
    // The return value is ignored; if profile "1" cannot be read, the fields simply stay "-".
    CTavrixXML_GetProFileFunctionInfo(layer, "1", &info);
    return {info.altTab, info.altF4, info.shiftTab, info.winKey};
}

}  // namespace

// Qt runs each private slot as a test, with init before every test function and before every data
// row.
class TestPerformancePage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // reset deletes the previous fixture and page, so no file contents or widget state carry
        // over between tests.
        store.reset(new StoreFixture);
        layer = store->newLayerFile("appProfile_Default.xml");
        DDataManager *data = DDataManager::getInstance();
        // Product "QR108", a non-magnetic keyboard with HID type 3 and prohibit sleep 0 form the
        // baseline: later tests show that this shows the centre frame and hides the prohibit-sleep
        // frame.
        data->setCurProductName("QR108");
        data->setMagneticKeyboard(false);
        data->setHidDeviceType(3);
        data->setProhibitSleep(0);
        page.reset(new DPerformancePage(nullptr));
        page->setProfilePath(layer);
        page->setProfileIndex(1);
        // The widgets only reflect the file after reloadSettings, so path and index must be set
        // first.
        page->reloadSettings();
    }

    void winLockClickStoresAndSendsAll_data()
    {
        // Each row lists the checkbox names clicked in order, the values expected in the file in
        // store order, and the last signal's four ints in signal order, which differs. In "two,
        // then one off", Alt+F4 goes on, then the Windows key goes on, then Alt+F4 goes off,
        // leaving stored 0,0,0,1 and sent 1,0,0,0.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("stored");  // Alt+Tab, Alt+F4, Shift+Tab, Windows key
        QTest::addColumn<QList<int>>("sent");     // Windows key, Shift+Tab, Alt+Tab, Alt+F4
        QTest::newRow("windows key") << QStringList {"checkBox_disableWindowsKey"} << QStringList {"0", "0", "0", "1"}
                                     << QList<int> {1, 0, 0, 0};
        QTest::newRow("shift tab") << QStringList {"checkBox_disableSHIFT_TAB"} << QStringList {"0", "0", "1", "0"}
                                   << QList<int> {0, 1, 0, 0};
        QTest::newRow("alt tab") << QStringList {"checkBox_disableALT_TAB"} << QStringList {"1", "0", "0", "0"}
                                 << QList<int> {0, 0, 1, 0};
        QTest::newRow("alt f4") << QStringList {"checkBox_disableALT_F4"} << QStringList {"0", "1", "0", "0"}
                                << QList<int> {0, 0, 0, 1};
        QTest::newRow("two, then one off")
            << QStringList {"checkBox_disableALT_F4", "checkBox_disableWindowsKey", "checkBox_disableALT_F4"}
            << QStringList {"0", "0", "0", "1"} << QList<int> {1, 0, 0, 0};
    }

    void winLockClickStoresAndSendsAll()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, stored);
        QFETCH(QList<int>, sent);
        QSignalSpy spy(page.data(), &DPerformancePage::sigLockWinKeyAbout);
        for (const QString &name : clicks)
            page->findChild<QCheckBox *>(name)->click();
        // One signal per click, and the last one carries all four choices, not just the one that
        // changed.
        QCOMPARE(spy.count(), clicks.size());
        const QList<QVariant> last = spy.last();
        // The extra parentheses stop QCOMPARE from splitting its arguments at the braced list's
        // commas.
        QCOMPARE((QList<int> {last[0].toInt(), last[1].toInt(), last[2].toInt(), last[3].toInt()}), sent);
        // The file is read right after the clicks, so the page must store on each click with no
        // separate save step.
        QCOMPARE(storedWinLock(layer), stored);
    }

    void reloadShowsProfileWithoutStoring()
    {
        // The arguments follow store order: Alt+Tab "1", Alt+F4 "0", Shift+Tab "7", Windows key
        // "0". The "7" checks that any non-zero value counts as on.
        CTavrixXML_AddProFileFunctionInfo(layer, "1", "1", "0", "7", "0");
        CTavrixXML_SetProFileIntoSleepTimeInfo(layer, "1", 120, 15);
        // The raw bytes are taken after the setup write, so the final comparison catches any
        // change that reloadSettings makes to the file.
        const QByteArray before = StoreFixture::bytes(layer);
        QSignalSpy spy(page.data(), &DPerformancePage::sigLockWinKeyAbout);
        page->reloadSettings();
        QVERIFY(page->findChild<QCheckBox *>("checkBox_disableALT_TAB")->isChecked());
        QVERIFY(!page->findChild<QCheckBox *>("checkBox_disableALT_F4")->isChecked());
        QVERIFY(page->findChild<QCheckBox *>("checkBox_disableSHIFT_TAB")->isChecked());  // any non-zero value
        QVERIFY(!page->findChild<QCheckBox *>("checkBox_disableWindowsKey")->isChecked());
        QCOMPARE(edit("lineEdit_LightSleep")->text(), QString("120"));
        QCOMPARE(edit("lineEdit_KeyboardSleep")->text(), QString("15"));
        // Loading values into the checkboxes must not emit the Win lock signal.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(StoreFixture::bytes(layer), before);
    }

    void profileWithoutSettingsShowsDefaults()
    {
        // With only init's setup, every checkbox, prohibit sleep included, is expected unchecked.
        // QVERIFY2 names the failing box.
        for (QCheckBox *box : page->findChildren<QCheckBox *>())
            QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
        QCOMPARE(edit("lineEdit_LightSleep")->text(), QString("600"));
        QCOMPARE(edit("lineEdit_KeyboardSleep")->text(), QString("30"));
    }

    void winLockThatCannotBeStoredIsNotSent()
    {
        // Storing to a missing profile fails. The test then expects no Win lock signal, exactly
        // one notice with this text, and the checkbox turned back off so the page does not show a
        // choice that was not stored.
        page->setProfileIndex(7);  // no such profile
        QSignalSpy sent(page.data(), &DPerformancePage::sigLockWinKeyAbout);
        QSignalSpy notices(page.data(), &DPerformancePage::sigSomeMessageTip_PerformancePage);
        page->findChild<QCheckBox *>("checkBox_disableALT_TAB")->click();
        QCOMPARE(sent.count(), 0);
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices[0][0].toString(), QString("Saving the Win lock choices failed"));
        QVERIFY(!page->findChild<QCheckBox *>("checkBox_disableALT_TAB")->isChecked());
    }

    void submitReportsSeconds_data()
    {
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("keyboard");
        QTest::addColumn<bool>("prohibit");
        // The sent list holds light, keyboard and prohibit as emitted. The light edit passes
        // through as seconds, while the keyboard edit is multiplied by 60: 5 gives 300, 3 gives
        // 180 and 1000 gives 60000. Empty text becomes 0, and the "too short" row shows that 0 is
        // not rejected. A checked prohibit box sends 1.
        QTest::addColumn<QList<int>>("sent");
        QTest::newRow("minutes become seconds") << "600"
                                                << "5" << false << QList<int> {600, 300, 0};
        QTest::newRow("too short still submitted") << "0"
                                                   << "3" << false << QList<int> {0, 180, 0};
        QTest::newRow("empty edits count as 0") << ""
                                                << "" << false << QList<int> {0, 0, 0};
        QTest::newRow("maxima") << "60000"
                                << "1000" << true << QList<int> {60000, 60000, 1};
    }

    void submitReportsSeconds()
    {
        QFETCH(QString, light);
        QFETCH(QString, keyboard);
        QFETCH(bool, prohibit);
        QFETCH(QList<int>, sent);
        edit("lineEdit_LightSleep")->setText(light);
        edit("lineEdit_KeyboardSleep")->setText(keyboard);
        page->findChild<QCheckBox *>("checkBox_ProhibitSleep")->setChecked(prohibit);
        QSignalSpy spy(page.data(), &DPerformancePage::sigLightAndKeyboardSleepTime);
        // Only the submit button emits the sleep-time signal, and it emits it exactly once per
        // click.
        page->findChild<QPushButton *>("pushButton_SubmitSleepTime")->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE((QList<int> {spy[0][0].toInt(), spy[0][1].toInt(), spy[0][2].toInt()}), sent);
    }

    void validatorsBoundTheEdits()
    {
        // The edit is cleared first because it holds the loaded value. keyClicks then types one
        // character at a time, and the validator refuses the final digit that would pass 60000 or
        // 1000.
        edit("lineEdit_LightSleep")->clear();
        QTest::keyClicks(edit("lineEdit_LightSleep"), "600001");
        QCOMPARE(edit("lineEdit_LightSleep")->text(), QString("60000"));
        edit("lineEdit_KeyboardSleep")->clear();
        QTest::keyClicks(edit("lineEdit_KeyboardSleep"), "10001");
        QCOMPARE(edit("lineEdit_KeyboardSleep")->text(), QString("1000"));
    }

    // Shown with the FN layer, the page shows and stores the Default layer's settings.
    void fnLayerShowsTheKeyboardsSettings()
    {
        // QVERIFY on the setup writes makes a failed write show up here rather than as a
        // misleading check later on.
        QVERIFY(CTavrixXML_AddProFileFunctionInfo(layer, "1", "1", "0", "0", "0"));
        QVERIFY(CTavrixXML_SetProFileIntoSleepTimeInfo(layer, "1", 120, 15));
        // The second file becomes the page's path while the profile index stays 1, yet the checks
        // expect the Default layer's values.
        const QByteArray fnLayer = store->newLayerFile("appProfile_FN.xml");
        page->setProfilePath(fnLayer);
        page->reloadSettings();
        QVERIFY(page->findChild<QCheckBox *>("checkBox_disableALT_TAB")->isChecked());
        QCOMPARE(edit("lineEdit_LightSleep")->text(), QString("120"));
        QCOMPARE(edit("lineEdit_KeyboardSleep")->text(), QString("15"));

        page->findChild<QCheckBox *>("checkBox_disableWindowsKey")->click();
        // The click lands in the Default file: Alt+Tab 1 from setup and the Windows key now 1. The
        // FN file's Windows key entry, the list's last item, must not become "1".
        QCOMPARE(storedWinLock(layer), (QStringList {"1", "0", "0", "1"}));
        QVERIFY(storedWinLock(fnLayer).last() != "1");
    }

    void prohibitSleepOnlyForItsModel()
    {
        DDataManager *data = DDataManager::getInstance();
        // A prohibit value of 1 is ignored for QR108: the frame stays hidden and the keyboard edit
        // stays editable.
        data->setProhibitSleep(1);
        page->reloadSettings();
        // isVisibleTo measures visibility relative to the page, so it works even though the page
        // itself is never shown.
        QVERIFY(!page->findChild<QFrame *>("frame_ProhibitSleep")->isVisibleTo(page.data()));
        QVERIFY(!edit("lineEdit_KeyboardSleep")->isReadOnly());

        // For QB84 the frame shows, the box takes the DDataManager value, and the keyboard edit is
        // locked while sleep is prohibited.
        data->setCurProductName("QB84");
        page->reloadSettings();
        QCheckBox *box = page->findChild<QCheckBox *>("checkBox_ProhibitSleep");
        QVERIFY(page->findChild<QFrame *>("frame_ProhibitSleep")->isVisibleTo(page.data()));
        QVERIFY(box->isChecked());
        QVERIFY(edit("lineEdit_KeyboardSleep")->isReadOnly());

        QSignalSpy spy(page.data(), &DPerformancePage::sigLightAndKeyboardSleepTime);
        // Unchecking unlocks the edit but sends nothing; the sleep times go out only when
        // submitted.
        box->click();
        QVERIFY(!edit("lineEdit_KeyboardSleep")->isReadOnly());
        QCOMPARE(spy.count(), 0);
    }

    void sleepColumnHiddenWithoutSleepTimes_data()
    {
        QTest::addColumn<bool>("magnetic");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<bool>("shown");
        // Only the non-magnetic type-3 row keeps the centre frame. The left and right frames stay
        // visible in every row.
        QTest::newRow("plain keyboard") << false << 3 << true;
        QTest::newRow("magnetic keyboard") << true << 4 << false;
        QTest::newRow("device type 5") << false << 5 << false;
    }

    void sleepColumnHiddenWithoutSleepTimes()
    {
        QFETCH(bool, magnetic);
        QFETCH(int, deviceType);
        QFETCH(bool, shown);
        DDataManager::getInstance()->setMagneticKeyboard(magnetic);
        DDataManager::getInstance()->setHidDeviceType(deviceType);
        page->reloadSettings();
        QCOMPARE(page->findChild<QFrame *>("frame_Center")->isVisibleTo(page.data()), shown);
        QVERIFY(page->findChild<QFrame *>("frame_Left")->isVisibleTo(page.data()));
        QVERIFY(page->findChild<QFrame *>("frame_Right")->isVisibleTo(page.data()));
    }

    void languageChangeKeepsStoredValues()
    {
        // The values are written after init has already loaded the page, so seeing 42 and 9 shows
        // that retranslateTexts re-reads the store instead of keeping the old edit text.
        CTavrixXML_SetProFileIntoSleepTimeInfo(layer, "1", 42, 9);
        page->retranslateTexts();
        QCOMPARE(edit("lineEdit_LightSleep")->text(), QString("42"));
        QCOMPARE(edit("lineEdit_KeyboardSleep")->text(), QString("9"));
        QCOMPARE(page->findChild<QPushButton *>("pushButton_Restore")->text(), QString("Reset current profile"));
    }

    void resetButtonOnlyAsks()
    {
        QSignalSpy spy(page.data(), &DPerformancePage::sigRestoreCurrentProfile);
        const QByteArray before = StoreFixture::bytes(layer);
        page->findChild<QPushButton *>("pushButton_Restore")->click();
        // Reset only emits sigRestoreCurrentProfile; the byte comparison shows that the page
        // itself leaves the layer file untouched.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(StoreFixture::bytes(layer), before);
    }

    // The desktop's keyboard settings: the first program found on PATH is started.
    void keyboardSettingsButton()
    {
        QTemporaryDir bin;
        const QByteArray oldPath = qgetenv("PATH");
        // An empty temporary directory becomes the only PATH entry, so at first no settings
        // program can be found and exactly one notice is expected.
        qputenv("PATH", bin.path().toLocal8Bit());
        QSignalSpy notices(page.data(), &DPerformancePage::sigSomeMessageTip_PerformancePage);
        QPushButton *button = page->findChild<QPushButton *>("pushButton_keyboardProperties");
        button->click();
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices[0][0].toString(), QString("The desktop's keyboard settings could not be opened"));

        const QString marker = bin.filePath("started");
        QFile script(bin.filePath("xfce4-keyboard-settings"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script writes its arguments into the marker file, so the marker's existence proves
        // the page started it.
        script.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\n").arg(marker).toUtf8());
        script.close();
        // Without the owner execute bit the script could not be run.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        button->click();
        // The program runs as a separate process, so QTRY_VERIFY polls until the marker appears. A
        // notice count still at 1 shows that success sends no notice.
        QTRY_VERIFY(QFile::exists(marker));
        QCOMPARE(notices.count(), 1);
        qputenv("PATH", oldPath);
    }

    // Kept for a person to look at: the tab as the device page shows it.
    void screenshot()
    {
        DDataManager *data = DDataManager::getInstance();
        data->setTheme(0);
        // Theme 0, QB84 and a locked Windows key give a page with the prohibit-sleep frame and one
        // checked box to look at.
        CTavrixXML_AddProFileFunctionInfo(layer, "1", "1", "0", "0", "1");
        data->setCurProductName("QB84");
        QWidget host;
        host.setObjectName("host");
        host.setStyleSheet(QStringLiteral("QWidget#host{background-color:rgb(%1);}")
                               .arg(data->getThemeColorInfo().DeviceRightBgColor));
        // A plain QWidget paints its style-sheet background only with WA_StyledBackground set.
        host.setAttribute(Qt::WA_StyledBackground);
        auto *layout = new QHBoxLayout(&host);
        page->setParent(&host);
        layout->addWidget(page.data());
        page->applyTheme();
        page->reloadSettings();
        host.resize(1096, 260);
        host.show();
        // The grab happens only after the window is exposed, so the saved image holds the rendered
        // page.
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/screenshots");
        QVERIFY(host.grab().save(QCoreApplication::applicationDirPath() + "/screenshots/performancepage.png"));
        // The page is detached before host is destroyed, so host's destructor does not delete the
        // page that the scoped pointer also owns.
        page->setParent(nullptr);
    }

private:
    // findChild returns null for an unknown name, and the tests use the result without checking
    // it.
    QLineEdit *edit(const char *name) { return page->findChild<QLineEdit *>(name); }

    // The fixture owns the temporary layer files. layer is the Default file's path, which each
    // test reads back.
    QScopedPointer<StoreFixture> store;
    QByteArray layer;
    // Being declared last, the page is destroyed before the fixture whose files it refers to.
    QScopedPointer<DPerformancePage> page;
};

TAVRIX_TEST_MAIN(TestPerformancePage)
#include "tst_performancepage.moc"
