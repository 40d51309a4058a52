// The firmware update dialog and its rows: starting one update at a time, the
// report that puts the keyboard into update mode, progress that never goes back,
// the results, and the main window's opening of the dialog after a check.
#include "app/dmainwidget.h"
#include "app/dsettingsdia.h"
#include "devicepage/ddevicepage.h"
#include "emudevice.h"
#include "emufirmware.h"
#include "emumodel.h"
#include "firmware/dupdatefirmwaredia.h"
#include "firmware/firmwareupdate.h"
#include "firmware/updatefirmwareinfoitem.h"
#include "platform/windowplace.h"
#include "sdk/deviceport.h"
#include "support/clickwhereshown.h"
#include "support/linkfixture.h"
#include "support/testmain.h"
#include "support/xserverkeys.h"
#include "widgets/cbnotice.h"
#include "widgets/dialogoverwindow.h"

#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>

namespace {

QPushButton *updateButton(UpdateFirmwareInfoItem *row)
{
    return row->findChild<QPushButton *>("pushButton_Update");
}

QString labelText(QWidget *row, const char *name)
{
    return row->findChild<QLabel *>(name)->text();
}

QString shownPage(UpdateFirmwareInfoItem *row)
{
    return row->findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName();
}

hidStructInfoAll offered(hidStructInfoAll info, const char *version, const char *newVersion)
{
    tavrixCopyText(info.productName, "Quorin");
    tavrixCopyText(info.likeName, "QR108");
    tavrixCopyText(info.firmwareVersion, version);
    tavrixCopyText(info.newFirmwareVersion, newVersion);
    return info;
}

}  // namespace

class TestFirmwareUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsStartOneUpdateAndShowResults();
    void progressNeverGoesBack();
    void reportsFromAWorkerReachTheRow();
    void mainWindowOpensDialogAfterCheck();
    void askedForCheckTakesTheKeyboard();
    void unaskedOfferIsWhatIsThereWhenItOpens_data();
    void unaskedOfferIsWhatIsThereWhenItOpens();
    void everyCloseUndims_data();
    void everyCloseUndims();
    void dialogFromDialogDrawnInside();
    void everyKeyboardGetsAUsableRow_data();
    void everyKeyboardGetsAUsableRow();
    void rowStateFollowsItsKeyboard_data();
    void rowStateFollowsItsKeyboard();
    void recordsKeepTheirPort_data();
    void recordsKeepTheirPort();
    void reasonShownWhileItHolds_data();
    void reasonShownWhileItHolds();
    void refusedUpdateLeavesItsRowAsItWas_data();
    void refusedUpdateLeavesItsRowAsItWas();
};

void TestFirmwareUpdate::rowsStartOneUpdateAndShowResults()
{
    LinkFixture fixture(QStringLiteral("QR108"));
    QVERIFY(fixture.open());
    QVERIFY(fixture.waitForChain());
    hidStructInfoAll second = offered(fixture.record(), "V0.9", "V1.01");
    tavrixCopyText(second.hidPath, "/no/link");
    tavrixCopyText(second.likeName, "");
    second.connectType = 1;

    DUpdateFirmwareDia dialog;
    dialog.setDeviceList({offered(fixture.record(), "V1.00", "V1.01"), second},
                         {{QString::fromLatin1(fixture.record().hidPath), fixture.link()}});
    QCOMPARE(dialog.rows().size(), 2);
    UpdateFirmwareInfoItem *linked = dialog.rows().at(0);
    UpdateFirmwareInfoItem *unlinked = dialog.rows().at(1);
    QCOMPARE(labelText(linked, "label_HidLikeName"), QStringLiteral("Quorin QR108(USB)"));
    QCOMPARE(labelText(unlinked, "label_HidLikeName"), QStringLiteral("Quorin (2.4G)"));
    QCOMPARE(labelText(linked, "label_OldVer"), QStringLiteral("V1.00"));
    QCOMPARE(labelText(linked, "label_NewVer"), QStringLiteral("V1.01"));
    QCOMPARE(labelText(linked, "label_ProgressNum"), QStringLiteral("0%"));
    QCOMPARE(updateButton(linked)->text(), QStringLiteral("Update"));

    QSignalSpy started(&dialog, &DUpdateFirmwareDia::sigStartHidUpgrade);
    // The main window hears which keyboard is about to be asked, before the start.
    QSignalSpy announced(&dialog, &DUpdateFirmwareDia::sigAboutToRequestUpdateMode);
    connect(&dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, this,
            [&] { QCOMPARE(announced.count(), started.count()); });
    QTest::mouseClick(updateButton(linked), Qt::LeftButton);
    QVERIFY(fixture.waitForReceived(HidCmd::IntoFirmware, 1));
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().first().toString(), QString::fromLatin1(fixture.record().hidPath));
    QCOMPARE(fixture.received().last(), HidReport::command(HidCmd::IntoFirmware));
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().at(0).toString(), QString::fromLatin1(fixture.record().hidPath));
    QCOMPARE(started.first().at(1).toString(), fixture.link()->getCurrentSN());
    QCOMPARE(started.first().at(2).toString(), QStringLiteral("QR108"));
    QCOMPARE(started.first().at(3).toInt(), 0);
    // While it runs no Update takes a press, the row's own neither; the row says it
    // waits for the keyboard until the first packet is written.
    QVERIFY(!updateButton(linked)->isEnabled());
    QVERIFY(!updateButton(unlinked)->isEnabled());
    QCOMPARE(linked->stateText(), QObject::tr("Waiting for the keyboard…"));
    dialog.setUpgradeProgress(10, 1);
    QTRY_COMPARE(labelText(linked, "label_ProgressNum"), QStringLiteral("10%"));
    QVERIFY(linked->stateText().isEmpty());

    // A second press while the update runs sends nothing.
    linked->metaObject()->invokeMethod(linked, "on_pushButton_Update_clicked");
    QVERIFY(fixture.flushCommands());
    QCOMPARE(fixture.keyboard()->receivedCount(uint8_t(HidCmd::IntoFirmware)), 1);
    QCOMPARE(started.count(), 1);

    // Failure: the active row says so and can be tried again; the others stay
    // disabled while a keyboard waits in its bootloader.
    bool inUpdateMode = true;
    dialog.setUpdateModeProbe([&inUpdateMode] { return inUpdateMode; });
    dialog.upgradeFailed();
    QTRY_COMPARE(dialog.findChild<CbNotice *>()->text(), QStringLiteral("Update failed"));
    QCOMPARE(shownPage(linked), QStringLiteral("page_1"));
    QCOMPARE(linked->stateText(), QStringLiteral("Update failed"));
    QVERIFY(!linked->isBusy());
    QVERIFY(updateButton(linked)->isEnabled());
    QVERIFY(!updateButton(unlinked)->isEnabled());
    // Unplugged from its bootloader, it waits nowhere: the others are free.
    inUpdateMode = false;
    dialog.followUpdateMode();
    QVERIFY(updateButton(unlinked)->isEnabled());
    updateButton(linked)->click();
    QVERIFY(!updateButton(unlinked)->isEnabled());
    QVERIFY(fixture.waitForReceived(HidCmd::IntoFirmware, 2));
    QCOMPARE(started.count(), 2);
    QCOMPARE(linked->stateText(), QObject::tr("Waiting for the keyboard…"));

    // Success: the row shows its completed page and every button is usable again.
    dialog.upgradeSucceeded();
    QTRY_COMPARE(dialog.findChild<CbNotice *>()->text(), QStringLiteral("Update successful"));
    QCOMPARE(shownPage(linked), QStringLiteral("page_2"));
    QCOMPARE(labelText(linked, "label_SuccessfulTip"), QStringLiteral("Complete"));
    QVERIFY(updateButton(unlinked)->isEnabled());

    // A row without a link still starts the flashing path.
    updateButton(unlinked)->click();
    QCOMPARE(started.count(), 3);
    QCOMPARE(started.last().at(3).toInt(), 1);
    QVERIFY(unlinked->isBusy());
    QVERIFY(!updateButton(linked)->isEnabled());
}

void TestFirmwareUpdate::progressNeverGoesBack()
{
    hidStructInfoAll device {};
    tavrixCopyText(device.hidPath, "/a");
    DUpdateFirmwareDia dialog;
    dialog.setDeviceList({device}, {});
    UpdateFirmwareInfoItem *row = dialog.rows().first();
    QSignalSpy progress(&dialog, &DUpdateFirmwareDia::sigUpgradeProgress);
    updateButton(row)->click();

    for (int percent : {10, 10, 5, 20})
        dialog.setUpgradeProgress(100, percent);
    dialog.setUpgradeProgress(0, 5);
    QCOMPARE(progress.count(), 2);
    QCOMPARE(progress.at(0).at(0).toInt(), 10);
    QCOMPARE(progress.at(1).at(0).toInt(), 20);
    QCOMPARE(row->findChild<QProgressBar *>()->value(), 20);
    QCOMPARE(labelText(row, "label_ProgressNum"), QStringLiteral("20%"));

    // A new update starts from nothing: its first report shows, even 0.
    dialog.upgradeFailed();
    updateButton(row)->click();
    dialog.setUpgradeProgress(100, 0);
    dialog.setUpgradeProgress(3, 1);
    dialog.setUpgradeProgress(100, 100);
    QCOMPARE(progress.count(), 5);
    QCOMPARE(progress.at(2).at(0).toInt(), 0);
    QCOMPARE(progress.at(3).at(0).toInt(), 33);
    QCOMPARE(labelText(row, "label_ProgressNum"), QStringLiteral("100%"));
}

void TestFirmwareUpdate::reportsFromAWorkerReachTheRow()
{
    hidStructInfoAll device {};
    tavrixCopyText(device.hidPath, "/a");
    DUpdateFirmwareDia dialog;
    dialog.setDeviceList({device}, {});
    UpdateFirmwareInfoItem *row = dialog.rows().first();
    updateButton(row)->click();

    QThread *worker = QThread::create([&dialog] {
        for (int done = 1; done <= 4; ++done)
            dialog.setUpgradeProgress(4, done);
        dialog.upgradeSucceeded();
    });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    QTRY_COMPARE(shownPage(row), QStringLiteral("page_2"));
    QCOMPARE(row->findChild<QProgressBar *>()->value(), 100);
}

// Settings' check opens the dialog over Settings, which it blocks. Where no window
// manager (or a busy one) hands the focus to the new window, the keys went on to
// the blocked Settings: Escape and Tab did nothing the user could see.
void TestFirmwareUpdate::askedForCheckTakesTheKeyboard()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("the window manager's part in the focus needs a real X server");
    QTemporaryDir emu;
    qputenv("TAVRIX_EMU_DIR", emu.path().toLocal8Bit());
    EmuDevice keyboard(emu.path(), EmuModels::find(QStringLiteral("QR108")), QStringLiteral("a"), false);
    keyboard.start();
    QVERIFY(EmuFirmwareImages::write(emu.path(), keyboard));
    DMainWidget w;
    // The offer a start makes is not what this is about.
    w.setFirmwareOfferDelay(600000);
    w.resize(1200, 760);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(QTest::qWaitFor([&w] { return w.devicePage()->getHidDeviceList().size() == 1; }, 10000));

    w.findChild<QPushButton *>("pushButton_Setting")->click();
    auto *settings = w.findChild<DSettingsDia *>();
    QVERIFY(settings);
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    settings->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(settings));

    settings->findChild<QPushButton *>("pushButton_UpgradeCheck")->click();
    DUpdateFirmwareDia *dialog = w.updateFirmwareDialog();
    QVERIFY(dialog);
    const auto serverFocusOnDialog = [dialog] {
        quintptr focus = 0;
        return dialog->isActiveWindow() && WindowPlace::inputFocus(&focus) && focus == dialog->winId();
    };
    QTRY_VERIFY_WITH_TIMEOUT(serverFocusOnDialog(), 10000);

    // The toolkit hands the focus Settings loses to the main window: the blocked main
    // window passes it on to the dialog on top.
    w.activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(serverFocusOnDialog(), 10000);
    QVERIFY(XServerKeys::click(Qt::Key_Escape));
    QTRY_VERIFY(!w.updateFirmwareDialog());
    settings->close();
}

void TestFirmwareUpdate::mainWindowOpensDialogAfterCheck()
{
    QTemporaryDir emu;
    qputenv("TAVRIX_EMU_DIR", emu.path().toLocal8Bit());
    EmuDevice keyboard(emu.path(), EmuModels::find(QStringLiteral("QR108")), QStringLiteral("a"), false);
    keyboard.start();
    EmuDevice other(emu.path(), EmuModels::find(QStringLiteral("QM68")), QStringLiteral("b"), false);
    other.start();
    // The emulator's test image for the QR108 only.
    QVERIFY(EmuFirmwareImages::write(emu.path(), keyboard));
    DMainWidget w;
    w.resize(1200, 760);
    w.show();
    QVERIFY(QTest::qWaitFor([&w] { return w.devicePage()->getHidDeviceList().size() == 2; }, 10000));

    // Manual check: the emulator's image is newer than the keyboard's V1.00.
    QVERIFY(w.checkUpgradeableDevices(true));
    QCOMPARE(w.upgradeHidList().size(), 1);
    QCOMPARE(QByteArray(w.upgradeHidList().first().newFirmwareVersion), QByteArray("V1.01"));
    DUpdateFirmwareDia *dialog = w.updateFirmwareDialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(dialog->rows().size(), 1);
    QCOMPARE(dialog->rows().first()->getHidPath(), keyboard.socketPath());
    // One layer dims the window under every dialog, asked for or not.
    QVERIFY(w.dimmingLayer() && w.dimmingLayer()->isVisible());

    // A second check while it is open opens no second dialog.
    QVERIFY(w.checkUpgradeableDevices(true));
    QCOMPARE(w.findChildren<DUpdateFirmwareDia *>().size(), 1);

    dialog->findChild<QPushButton *>("pushButton_Close")->click();
    QVERIFY(!w.updateFirmwareDialog());
    QTRY_COMPARE(w.findChildren<DUpdateFirmwareDia *>().size(), 0);

    // The automatic check opens the dialog a second later, over a dimmed window.
    QVERIFY(w.checkUpgradeableDevices(false));
    QVERIFY(!w.updateFirmwareDialog());
    QTRY_VERIFY_WITH_TIMEOUT(w.updateFirmwareDialog(), 3000);
    QVERIFY(w.dimmingLayer()->isVisible());
    QCOMPARE(w.dimmingLayer()->size(), w.size());
    w.updateFirmwareDialog()->findChild<QPushButton *>("pushButton_Close")->click();
    QVERIFY(!w.dimmingLayer()->isVisible());

    // Nothing newer: the settings dialog says so.
    w.setFirmwareImageFolder(emu.path() + QStringLiteral("/none/"));
    DSettingsDia settings(&w);
    connect(&settings, &DSettingsDia::sigFirmwareUpgradeCheck, &w, &DMainWidget::onFirmwareUpgradeCheck);
    Q_EMIT settings.sigFirmwareUpgradeCheck();
    QCOMPARE(settings.notice()->text(), QStringLiteral("No upgradeable devices found"));
    QVERIFY(w.upgradeHidList().isEmpty());

    // An image that would not fit the flash is refused, and the user is told why.
    QDir().mkpath(emu.path() + QStringLiteral("/big"));
    QFile big(emu.path() + QStringLiteral("/big/QR108.bin"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QByteArray oversize = EmuFirmwareImages::bootloaderImage(keyboard);
    oversize.append(QByteArray(0x80000 + 1 - oversize.size(), '\xff'));
    big.write(oversize);
    big.close();
    w.setFirmwareImageFolder(emu.path() + QStringLiteral("/big/"));
    Q_EMIT settings.sigFirmwareUpgradeCheck();
    QCOMPARE(settings.notice()->text(), QStringLiteral("The firmware image is not valid for this keyboard"));
    QVERIFY(w.upgradeHidList().isEmpty());
    QVERIFY(!w.updateFirmwareDialog());
    // The device page leaves its links' I/O threads to the caller.
    w.devicePage()->closeAllLinks();
    qunsetenv("TAVRIX_EMU_DIR");
}

// The offer a first start makes unasked opens a while after its check. It offers the
// keyboards there when it opens, none opens when none is left to offer, and a dialog
// the user opened meanwhile took its place: no second one with an older list follows.
void TestFirmwareUpdate::unaskedOfferIsWhatIsThereWhenItOpens_data()
{
    QTest::addColumn<QStringList>("images");     // the models with a newer image at hand
    QTest::addColumn<QStringList>("atCheck");    // the keyboards plugged in at the check
    QTest::addColumn<QString>("userDialog");     // opened "before" the check or "inside" the wait
    QTest::addColumn<QStringList>("atOpening");  // the keyboards plugged in when the wait ends
    QTest::addColumn<QStringList>("offered");    // the rows of the dialog that opens; none: no dialog
    const QStringList both {"QR108", "QM68"};
    const QStringList qr108 {"QR108"};
    const QStringList qm68 {"QM68"};
    const QStringList none;
    QTest::newRow("one of two unplugged") << both << both << "" << qr108 << qr108;
    QTest::newRow("the only one offered unplugged") << qr108 << both << "" << qm68 << none;
    QTest::newRow("another plugged in") << both << qr108 << "" << both << both;
    QTest::newRow("user's dialog opened and closed in the wait") << both << both << "inside" << qr108 << none;
    QTest::newRow("user's dialog open at the check, closed in the wait") << both << both << "before" << both << none;
}

void TestFirmwareUpdate::unaskedOfferIsWhatIsThereWhenItOpens()
{
    QFETCH(QStringList, images);
    QFETCH(QStringList, atCheck);
    QFETCH(QString, userDialog);
    QFETCH(QStringList, atOpening);
    QFETCH(QStringList, offered);
    QTemporaryDir emu;
    qputenv("TAVRIX_EMU_DIR", emu.path().toLocal8Bit());
    EmuDevice qr108(emu.path(), EmuModels::find(QStringLiteral("QR108")), QStringLiteral("a"), false);
    EmuDevice qm68(emu.path(), EmuModels::find(QStringLiteral("QM68")), QStringLiteral("b"), false);
    const QMap<QString, EmuDevice *> keyboards {{"QR108", &qr108}, {"QM68", &qm68}};
    for (const QString &model : qAsConst(images))
        QVERIFY(EmuFirmwareImages::write(emu.path(), *keyboards.value(model)));
    for (const QString &model : qAsConst(atCheck))
        QVERIFY(keyboards.value(model)->start());
    const auto presentPaths = [&keyboards](const QStringList &models) {
        QStringList paths;
        for (const QString &model : models)
            paths << keyboards.value(model)->socketPath();
        paths.sort();
        return paths;
    };
    DMainWidget w;
    // The check is the one this test makes, and the wait ends when the test says so.
    QVERIFY(QObject::disconnect(w.devicePage(), SIGNAL(sigHaveCheckUpgradeFirmwareNUC()), &w,
                                SLOT(onHaveCheckUpgradeFirmwareNUC())));
    w.setFirmwareOfferDelay(60 * 60 * 1000);
    w.resize(1200, 760);
    w.show();
    const auto plugged = [&w] {
        QStringList paths;
        for (const hidStructInfoAll &device : w.devicePage()->getHidDeviceList())
            paths << QString::fromUtf8(device.hidPath);
        paths.sort();
        return paths;
    };
    QVERIFY(QTest::qWaitFor([&] { return plugged() == presentPaths(atCheck); }, 10000));

    // The user's own dialog, from Settings > Firmware upgrade check.
    const auto openUsersDialog = [&w] {
        w.onFirmwareUpgradeCheck();
        return w.updateFirmwareDialog() && w.updateFirmwareDialog()->isVisible();
    };
    if (userDialog == QLatin1String("before"))
        QVERIFY(openUsersDialog());
    w.ontheHidIntoFirmwareUpgradeWait();
    QCOMPARE(w.isFirmwareOfferPending(), userDialog != QLatin1String("before"));
    QCOMPARE(w.findChildren<DUpdateFirmwareDia *>().size(), userDialog == QLatin1String("before") ? 1 : 0);
    if (userDialog == QLatin1String("inside"))
        QVERIFY(openUsersDialog());

    for (const QString &model : keyboards.keys()) {
        EmuDevice *keyboard = keyboards.value(model);
        if (atOpening.contains(model) && !keyboard->isPresent())
            QVERIFY(keyboard->start());
        else if (!atOpening.contains(model) && keyboard->isPresent())
            keyboard->stop();
    }
    QVERIFY(QTest::qWaitFor([&] { return plugged() == presentPaths(atOpening); }, 10000));
    if (!userDialog.isEmpty()) {
        w.updateFirmwareDialog()->close();
        QVERIFY(!w.updateFirmwareDialog());
    }

    w.setFirmwareOfferDelay(0);
    QTRY_VERIFY(!w.isFirmwareOfferPending());
    DUpdateFirmwareDia *dialog = w.updateFirmwareDialog();
    if (offered.isEmpty()) {
        QVERIFY(!dialog);
    } else {
        QVERIFY(dialog && dialog->isVisible());
        QStringList rows;
        for (UpdateFirmwareInfoItem *row : dialog->rows())
            rows << row->getHidPath();
        rows.sort();
        QCOMPARE(rows, presentPaths(offered));
        QVERIFY(w.dimmingLayer()->isVisible());
        dialog->close();
    }
    w.devicePage()->closeAllLinks();
    qunsetenv("TAVRIX_EMU_DIR");
}

// Close, Escape and the window manager's close end the dialog the same way: the
// main window is undimmed and clickable again.
void TestFirmwareUpdate::everyCloseUndims_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close button") << QString("button");
    QTest::newRow("Escape") << QString("escape");
    QTest::newRow("window manager") << QString("wm");
}

void TestFirmwareUpdate::everyCloseUndims()
{
    QFETCH(QString, how);
    QTemporaryDir emu;
    qputenv("TAVRIX_EMU_DIR", emu.path().toLocal8Bit());
    EmuDevice keyboard(emu.path(), EmuModels::find(QStringLiteral("QR108")), QStringLiteral("a"), false);
    QVERIFY(EmuFirmwareImages::write(emu.path(), keyboard));
    QVERIFY(keyboard.start());
    DMainWidget w;
    w.resize(1200, 760);
    w.show();
    QVERIFY(QTest::qWaitFor([&w] { return w.devicePage()->getHidDeviceList().size() == 1; }, 10000));

    // The automatic check dims the window behind the dialog.
    QVERIFY(w.checkUpgradeableDevices(false));
    QTRY_VERIFY_WITH_TIMEOUT(w.updateFirmwareDialog(), 3000);
    QPointer<DUpdateFirmwareDia> dialog = w.updateFirmwareDialog();
    QVERIFY(w.dimmingLayer()->isVisible());
    QSignalSpy closed(dialog.data(), &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose);
    if (how == QLatin1String("button"))
        dialog->findChild<QPushButton *>("pushButton_Close")->click();
    else if (how == QLatin1String("escape"))
        QTest::keyClick(dialog.data(), Qt::Key_Escape);
    else
        dialog->close();  // what a window manager's close comes to
    QCOMPARE(closed.count(), 1);
    QVERIFY(!w.dimmingLayer()->isVisible());
    QVERIFY(!w.updateFirmwareDialog());
    QTRY_VERIFY(!dialog);

    // A later check opens a fresh dialog.
    QVERIFY(w.checkUpgradeableDevices(true));
    QVERIFY(w.updateFirmwareDialog());
    w.updateFirmwareDialog()->close();
    w.devicePage()->closeAllLinks();
    qunsetenv("TAVRIX_EMU_DIR");
}

// On a Wayland desktop, and wherever the session says it is one (an X server nested in
// it), the dialogs are drawn inside the window. Settings, then its firmware check: the
// firmware dialog lies over Settings, which waits dimmed under the one dimming layer;
// the firmware dialog keeps the keyboard; the layer covers the window as it grows;
// Escape closes the firmware dialog, then Settings.
void TestFirmwareUpdate::dialogFromDialogDrawnInside()
{
    const QByteArray session = qgetenv("XDG_SESSION_TYPE");
    qputenv("XDG_SESSION_TYPE", "wayland");
    auto restore = qScopeGuard([&session] { qputenv("XDG_SESSION_TYPE", session); });
    QTemporaryDir emu;
    qputenv("TAVRIX_EMU_DIR", emu.path().toLocal8Bit());
    EmuDevice keyboard(emu.path(), EmuModels::find(QStringLiteral("QR108")), QStringLiteral("a"), false);
    QVERIFY(EmuFirmwareImages::write(emu.path(), keyboard));
    QVERIFY(keyboard.start());
    DMainWidget w;
    w.resize(1000, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(QTest::qWaitFor([&w] { return w.devicePage()->getHidDeviceList().size() == 1; }, 10000));

    w.findChild<QPushButton *>("pushButton_Setting")->click();
    QPointer<DSettingsDia> settings = w.findChild<DSettingsDia *>();
    QVERIFY(settings && settings->isVisible() && !settings->isWindow());
    settings->findChild<QPushButton *>("pushButton_UpgradeCheck")->click();
    QPointer<DUpdateFirmwareDia> dialog = w.updateFirmwareDialog();
    QVERIFY(dialog && dialog->isVisible() && !dialog->isWindow());
    QCOMPARE(DialogsOverWindow::of(&w)->dialogs(), (QList<QWidget *> {settings, dialog}));
    QWidget *layer = w.dimmingLayer();
    const QObjectList order = w.children();
    QVERIFY(order.indexOf(settings) < order.indexOf(layer) && order.indexOf(layer) < order.indexOf(dialog));
    QVERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
    settings->findChild<QComboBox *>("comboBox_Language")->setFocus(Qt::MouseFocusReason);
    QVERIFY(dialog->isAncestorOf(QApplication::focusWidget()));

    w.resize(1300, 760);
    QCOMPARE(layer->geometry(), w.rect());
    QVERIFY(w.rect().contains(dialog->geometry()) && w.rect().contains(settings->geometry()));

    QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog);
    QVERIFY(settings && settings->isVisible() && layer->isVisible());
    QVERIFY(settings->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!settings);
    QVERIFY(!layer->isVisible());
    w.devicePage()->closeAllLinks();
    qunsetenv("TAVRIX_EMU_DIR");
}

void TestFirmwareUpdate::everyKeyboardGetsAUsableRow_data()
{
    QTest::addColumn<bool>("fromSettings");
    QTest::newRow("automatic check") << false;
    QTest::newRow("check from the settings") << true;
}

// With two keyboards to update, the dialog kept the height of one row: the second
// row lay under the warning line and a click on its Update reached neither keyboard.
// Each check offers every keyboard, and each row's Update, clicked where the dialog
// shows it, reaches its own keyboard only.
void TestFirmwareUpdate::everyKeyboardGetsAUsableRow()
{
    QFETCH(bool, fromSettings);
    QTemporaryDir emu;
    qputenv("TAVRIX_EMU_DIR", emu.path().toLocal8Bit());
    EmuDevice keyboard(emu.path(), EmuModels::find(QStringLiteral("QR108")), QStringLiteral("a"), false);
    EmuDevice other(emu.path(), EmuModels::find(QStringLiteral("QM68")), QStringLiteral("b"), false);
    QVERIFY(EmuFirmwareImages::write(emu.path(), keyboard) && EmuFirmwareImages::write(emu.path(), other));
    QVERIFY(keyboard.start() && other.start());
    DMainWidget w;
    w.resize(1200, 760);
    w.show();
    QVERIFY(QTest::qWaitFor([&w] { return w.devicePage()->getHidDeviceList().size() == 2; }, 10000));

    if (fromSettings) {
        w.on_pushButton_Setting_clicked();
        auto *settings = w.findChild<DSettingsDia *>();
        QVERIFY(settings);
        settings->findChild<QPushButton *>("pushButton_UpgradeCheck")->click();
    } else {
        QVERIFY(w.checkUpgradeableDevices(false));
    }
    QTRY_VERIFY_WITH_TIMEOUT(w.updateFirmwareDialog(), 3000);
    DUpdateFirmwareDia *dialog = w.updateFirmwareDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->rows().size(), 2);
    QCOMPARE(dialog->rows().at(0)->getHidPath(), keyboard.socketPath());
    QCOMPARE(dialog->rows().at(1)->getHidPath(), other.socketPath());
    QTRY_VERIFY(dialog->rows().at(1)->getDeviceLink());

    const QString missed = clickWhereShown(updateButton(dialog->rows().at(1)));
    QVERIFY2(missed.isEmpty(), qPrintable("the click hit " + missed));
    QTRY_COMPARE(other.keyboard()->receivedCount(uint8_t(HidCmd::IntoFirmware)), 1);
    QCOMPARE(keyboard.keyboard()->receivedCount(uint8_t(HidCmd::IntoFirmware)), 0);
    QCOMPARE(dialog->activeRow(), dialog->rows().at(1));
    w.devicePage()->closeAllLinks();
    qunsetenv("TAVRIX_EMU_DIR");
}

void TestFirmwareUpdate::rowStateFollowsItsKeyboard_data()
{
    QTest::addColumn<QString>("before");       // what the row went through: "", succeeded, busy, failed
    QTest::addColumn<QString>("presentPath");  // the keyboard there now (empty: none)
    QTest::addColumn<QString>("presentVersion");
    QTest::addColumn<QString>("newerImage");  // empty: no image newer than its firmware
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("otherUsable");
    const QString reconnect = QStringLiteral("Reconnect the keyboard");
    QTest::newRow("gone") << ""
                          << ""
                          << ""
                          << ""
                          << "page_1"
                          << "V1.00" << reconnect << false << "/kb/a" << true;
    // Complete stays told alone: nothing is to be reconnected for an update that ended.
    QTest::newRow("flashed, gone") << "succeeded"
                                   << ""
                                   << ""
                                   << ""
                                   << "page_2"
                                   << "V1.00"
                                   << "" << false << "/kb/a" << true;
    QTest::newRow("flashed, back with the old firmware") << "succeeded"
                                                         << "/kb/a"
                                                         << "V1.00"
                                                         << "V1.01"
                                                         << "page_1"
                                                         << "V1.00"
                                                         << "" << true << "/kb/a" << true;
    QTest::newRow("flashed, back with the new firmware") << "succeeded"
                                                         << "/kb/a"
                                                         << "V1.01"
                                                         << ""
                                                         << "page_2"
                                                         << "V1.01"
                                                         << "" << false << "/kb/a" << true;
    QTest::newRow("back under another path") << ""
                                             << "/kb/a2"
                                             << "V1.00"
                                             << "V1.01"
                                             << "page_1"
                                             << "V1.00"
                                             << "" << true << "/kb/a2" << true;
    // Its own Update takes no press while it runs, and the row says what it waits for.
    QTest::newRow("updating: away on purpose") << "busy"
                                               << ""
                                               << ""
                                               << ""
                                               << "page_1"
                                               << "V1.00"
                                               << "Waiting for the keyboard…" << false << "/kb/a" << false;
    QTest::newRow("failed: may wait in its bootloader") << "failed"
                                                        << ""
                                                        << ""
                                                        << ""
                                                        << "page_1"
                                                        << "V1.00"
                                                        << "Update failed" << true << "/kb/a" << false;
    // Back as a keyboard, it no longer waits in its bootloader: the other rows are free.
    QTest::newRow("failed, back as a keyboard") << "failed"
                                                << "/kb/a"
                                                << "V1.00"
                                                << "V1.01"
                                                << "page_1"
                                                << "V1.00"
                                                << "" << true << "/kb/a" << true;
}

// Each row follows its keyboard while the dialog is open, the other row's keyboard
// staying where it is; a row whose keyboard is away in its update mode is left alone.
void TestFirmwareUpdate::rowStateFollowsItsKeyboard()
{
    QFETCH(QString, before);
    QFETCH(QString, presentPath);
    QFETCH(QString, presentVersion);
    QFETCH(QString, newerImage);
    hidStructInfoAll device {};
    tavrixCopyText(device.hidName, "QR108");
    tavrixCopyText(device.hidPath, "/kb/a");
    hidStructInfoAll other {};
    tavrixCopyText(other.hidName, "QM68");
    tavrixCopyText(other.hidPath, "/kb/b");
    DUpdateFirmwareDia dialog;
    // A failed keyboard that is not back as a keyboard may wait in its bootloader.
    dialog.setUpdateModeProbe([] { return true; });
    dialog.setDeviceList({offered(device, "V1.00", "V1.01"), offered(other, "V1.00", "V1.01")}, {});
    UpdateFirmwareInfoItem *row = dialog.rows().first();
    if (!before.isEmpty())
        updateButton(row)->click();
    if (before == QLatin1String("succeeded"))
        dialog.upgradeSucceeded();
    else if (before == QLatin1String("failed"))
        dialog.upgradeFailed();
    QTRY_COMPARE(row->isBusy(), before == QLatin1String("busy"));

    QList<hidStructInfoAll> present {offered(other, "V1.00", "V1.01")};
    if (!presentPath.isEmpty()) {
        hidStructInfoAll back = device;
        tavrixCopyText(back.hidPath, qPrintable(presentPath));
        present << offered(back, qPrintable(presentVersion), qPrintable(newerImage));
    }
    dialog.followKeyboards(present, {});
    QTEST(shownPage(row), "page");
    QTEST(row->currentVersion(), "version");
    QTEST(row->stateText(), "state");
    QTEST(updateButton(row)->isEnabled(), "enabled");
    QTEST(row->getHidPath(), "path");
    if (!presentPath.isEmpty() && newerImage == QLatin1String("V1.01"))
        QCOMPARE(row->findChild<QProgressBar *>()->value(), 0);
    // The other keyboard is where it was: its row is as it was, and usable unless
    // an update runs, or failed and its keyboard may wait in its bootloader.
    UpdateFirmwareInfoItem *second = dialog.rows().last();
    QVERIFY(second->stateText().isEmpty());
    QCOMPARE(second->currentVersion(), QStringLiteral("V1.00"));
    QTEST(updateButton(second)->isEnabled(), "otherUsable");
}

// The record of an unfinished update keeps the USB port its keyboard was plugged
// into. A file written before records had ports is still read, each record with
// the port of its keyboard's path. The models bootloaders said they serve follow the
// ports, and a file without them reads as none said.
void TestFirmwareUpdate::recordsKeepTheirPort_data()
{
    QTest::addColumn<bool>("withPorts");
    QTest::addColumn<bool>("withServedModels");
    QTest::newRow("written with ports") << true << false;
    QTest::newRow("written with ports and served models") << true << true;
    QTest::newRow("written before ports") << false << false;
}

void TestFirmwareUpdate::recordsKeepTheirPort()
{
    QFETCH(bool, withPorts);
    QFETCH(bool, withServedModels);
    const QString keyboardPath
        = QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/0003:1209:0001.0007/hidraw/hidraw3");
    FirmwareUpdateRecord record;
    tavrixCopyText(record.device.hidPath, keyboardPath.toLatin1().constData());
    tavrixCopyText(record.device.hidName, "QR108");
    record.image = QByteArray(1000, 'x');
    record.bootloaderPath = QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/"
                                           "0003:1209:000E.0008/hidraw/hidraw4");
    record.port = QStringLiteral("a port of its own");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("FirmwareUpdate.dat"));
    QHash<QString, QString> served;
    if (withServedModels)
        served.insert(QStringLiteral("/dev/hidraw9"), QStringLiteral("QM68"));
    if (withPorts) {
        QVERIFY(FirmwareUpdateRecords::save(file, {record}, nullptr, served));
    } else {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QDataStream stream(&out);
        stream.setVersion(QDataStream::Qt_5_15);
        stream << quint32(0x54465552) << quint32(1) << qint32(1)
               << QByteArray(reinterpret_cast<const char *>(&record.device), int(sizeof record.device)) << record.image
               << record.bootloaderPath;
    }
    QHash<QString, QString> readServed {{QStringLiteral("left"), QStringLiteral("over")}};
    const QList<FirmwareUpdateRecord> read = FirmwareUpdateRecords::load(file, &readServed);
    QCOMPARE(readServed, served);
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.first().keyboardPath(), keyboardPath);
    QCOMPARE(read.first().bootloaderPath, record.bootloaderPath);
    QVERIFY(read.first().image == record.image);
    QCOMPARE(read.first().port, withPorts ? record.port : DevicePort::of(keyboardPath));
    QVERIFY(!read.first().port.isEmpty());
}

void TestFirmwareUpdate::reasonShownWhileItHolds_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("a failure not read yet") << "failed";
    QTest::newRow("Update refused while another waits") << "refused";
    QTest::newRow("nothing") << QString();
}

// Two QB84 cut with the dialog open came back in the chip's update mode: both
// Updates greyed, and the band kept the cut's "Update failed", so why (more than one
// waits) was never told. A refusal for a keyboard in update mode stayed after that
// keyboard was unplugged. The band tells a result until it is read and, under it,
// why keyboards in update mode hold an update, as long as that holds and no longer.
void TestFirmwareUpdate::reasonShownWhileItHolds()
{
    QFETCH(QString, before);
    hidStructInfoAll cable {};
    tavrixCopyText(cable.hidName, "QB84");
    tavrixCopyText(cable.hidPath, "/kb/a");
    hidStructInfoAll receiver = cable;
    tavrixCopyText(receiver.hidPath, "/kb/b");
    receiver.connectType = 1;
    DUpdateFirmwareDia dialog;
    dialog.setUpdateModeProbe([] { return true; });
    dialog.setDeviceList({offered(cable, "V1.0", "V1.1"), offered(receiver, "V1.0", "V1.1")}, {});
    dialog.show();
    auto *band = dialog.findChild<CbNotice *>();
    const QString failed = QStringLiteral("Update failed");
    const QString other = FirmwareUpdate::otherKeyboardInUpdateModeText();
    const QString several = FirmwareUpdate::severalChipKeyboardsText();
    QString result;
    if (before == QLatin1String("failed")) {
        dialog.showRunningUpgrade(QStringLiteral("/kb/a"), 20);
        dialog.upgradeFailed();
        result = failed;
    } else if (before == QLatin1String("refused")) {
        dialog.showRunningUpgrade(QStringLiteral("/kb/a"), 0);
        dialog.refusedForUpdateMode(other);
        QCOMPARE(band->text(), other);
        QVERIFY(band->isVisible());
    }
    // Both come back in the chip's update mode: why neither can be pressed is told,
    // under a result not read yet.
    dialog.followWaitingKeyboards({}, {cable, receiver}, several);
    QVERIFY(band->isVisible());
    QCOMPARE(band->text(), result.isEmpty() ? several : result + QLatin1Char('\n') + several);
    for (UpdateFirmwareInfoItem *row : dialog.rows())
        QVERIFY(!updateButton(row)->isEnabled());
    // Read (clicked), the result goes; the reason stays while it holds.
    QTest::mouseClick(band, Qt::LeftButton, {}, band->rect().center());
    QTRY_VERIFY(band->isVisible());
    QCOMPARE(band->text(), several);
    // One unplugged: the other is ready and the reason goes.
    dialog.followWaitingKeyboards({cable}, {}, QString());
    QVERIFY(!band->isVisible());
    QVERIFY(updateButton(dialog.rows().first())->isEnabled());
    // A result told while a reason holds stays after the reason has gone, until read.
    dialog.followWaitingKeyboards({}, {cable, receiver}, several);
    dialog.upgradeRefused(failed);
    QCOMPARE(band->text(), failed + QLatin1Char('\n') + several);
    dialog.followWaitingKeyboards({cable}, {}, QString());
    QVERIFY(band->isVisible());
    QCOMPARE(band->text(), failed);
}

void TestFirmwareUpdate::refusedUpdateLeavesItsRowAsItWas_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("forUpdateMode");
    for (const char *before : {"ready", "failed", "waiting"}) {
        QTest::addRow("%s, refused for a keyboard in update mode", before) << before << true;
        QTest::addRow("%s, refused otherwise", before) << before << false;
    }
}

// Update pressed on a keyboard never touched, while a stranger waited in update mode:
// its row said "Update failed" though nothing was tried and it was still at V1.00. A
// refused Update leaves its row as it was, and the reason is told above the rows.
void TestFirmwareUpdate::refusedUpdateLeavesItsRowAsItWas()
{
    QFETCH(QString, before);
    QFETCH(bool, forUpdateMode);
    hidStructInfoAll first {};
    tavrixCopyText(first.hidName, "QB84");
    tavrixCopyText(first.hidPath, "/kb/a");
    hidStructInfoAll second = first;
    tavrixCopyText(second.hidPath, "/kb/b");
    DUpdateFirmwareDia dialog;
    dialog.setUpdateModeProbe([] { return false; });
    dialog.setDeviceList({offered(first, "V1.00", "V1.01"), offered(second, "V1.00", "V1.01")}, {});
    dialog.show();
    UpdateFirmwareInfoItem *row = dialog.rows().first();
    if (before == QLatin1String("failed")) {
        dialog.showRunningUpgrade(row->getHidPath(), 40);
        dialog.upgradeFailed();
        QTRY_VERIFY(row->hasFailed());
    } else if (before == QLatin1String("waiting")) {
        dialog.showWaitingInUpdateMode(row->getHidPath());
    }
    const QString stateBefore = row->stateText();
    const bool failedBefore = row->hasFailed();
    const bool waitingBefore = row->isWaitingInUpdateMode();
    const int percentBefore = row->findChild<QProgressBar *>()->value();
    // The main window refuses at once, as it does when the update cannot start.
    const QString reason = FirmwareUpdate::unknownBootloaderText();
    connect(&dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, &dialog, [&dialog, &reason, forUpdateMode] {
        if (forUpdateMode)
            dialog.refusedForUpdateMode(reason);
        else
            dialog.startRefused(reason);
    });
    QSignalSpy asked(&dialog, &DUpdateFirmwareDia::sigAboutToRequestUpdateMode);
    updateButton(row)->click();
    QCOMPARE(asked.count(), 1);
    QVERIFY(!row->isBusy());
    QCOMPARE(row->stateText(), stateBefore);
    QCOMPARE(row->hasFailed(), failedBefore);
    QCOMPARE(row->isWaitingInUpdateMode(), waitingBefore);
    QCOMPARE(row->findChild<QProgressBar *>()->value(), percentBefore);
    QCOMPARE(row->currentVersion(), QStringLiteral("V1.00"));
    QCOMPARE(shownPage(row), QStringLiteral("page_1"));
    // The reason is told whole, as it was given, and nothing is held by an update that
    // never started: every Update can be pressed.
    auto *band = dialog.findChild<CbNotice *>();
    QVERIFY(band->isVisible());
    QVERIFY2(band->text().endsWith(reason), qPrintable(band->text()));
    for (UpdateFirmwareInfoItem *each : dialog.rows())
        QVERIFY(updateButton(each)->isEnabled());
}

TAVRIX_TEST_MAIN(TestFirmwareUpdate)
#include "tst_firmwareupdate.moc"
