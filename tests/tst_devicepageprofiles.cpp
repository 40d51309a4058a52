// The device page's profile controls and performance relays with an emulated
// keyboard in this process: what reaches the keyboard, the profile files and the
// page when the user works the profile menu, the layer switch and the performance tab.
#include "appcore/ddatamanager.h"
#include "devicelink/ddevicekeyboardlink.h"
#include "devicepage/ddevicepage.h"
#include "devicepage/dmessagebar.h"
#include "devicepage/dperformancepage.h"
#include "devicepage/dprofilemenutoolwidget.h"
#include "devicepage/profilecontroller.h"
#include "emudevice.h"
#include "emumodel.h"
#include "emuonboardview.h"
#include "emuscript.h"
#include "keyboardview/hiddevicejoinframe.h"
#include "keyboardview/keyboardbutcustom.h"
#include "keys/dcustomkeyspage.h"
#include "keys/keyfunctionpagetable.h"
#include "lighting/dcustomlightlistitem.h"
#include "lighting/dlightsconfigpage.h"
#include "sdk/tavrixxml.h"
#include "support/devicepagerig.h"
#include "support/testmain.h"
#include "widgets/arrowwidget.h"
#include "widgets/cbnotice.h"
#include "widgets/elidedcombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>

#include <memory>

namespace {

// Index of the first received report that starts with these bytes, -1 when none did.
int indexOfReport(const QList<HidReport> &reports, const QString &hex, int from = 0)
{
    HidReport wanted;
    HidReport::fromHex(hex, &wanted);
    const QByteArray head = wanted.toByteArray().left(hex.split(' ', Qt::SkipEmptyParts).size());
    for (int i = from; i < reports.size(); ++i) {
        if (reports[i].toByteArray().startsWith(head))
            return i;
    }
    return -1;
}

constexpr int kA = 4, kE = 8, kQ = 20, kW = 26, kEsc = 41, kKnobClockwise = 802;

class YesDialogs : public ProfileDialogs
{
public:
    QString chooseExportFolder(const QString &) override { return QString(); }
    QString chooseImportFile(const QString &) override { return importFile; }
    bool confirmReset() override { return true; }
    bool confirmOverwrite(const QString &) override { return true; }
    QString importFile;
};

// A profile of one layer as another model's export holds it: key code to operateType
// and value.
QString exportOf(const QTemporaryDir &dir, const QString &name, const QMap<int, QPair<int, QByteArray>> &keys)
{
    const QByteArray layer = QFile::encodeName(dir.filePath(name + "_layer.xml"));
    CTavrixXML_CreateXMLFile(layer);
    CTavrixXML_CreateProFileXmlParentNode(layer, "1", name.toUtf8(), 0);
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        CTavrixXML_AddProFileMacroWithKeyInfoItem(layer, "1", QByteArray::number(it.key()), "k",
                                                  QByteArray::number(it.value().first), "1", "1", it.value().second);
    const QString target = dir.filePath(name + ".xml");
    return CTavrixXML_ProFileExport(layer, QFile::encodeName(target), "1", 0) ? target : QString();
}

}  // namespace

class TestDevicePageProfiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { startWith("QR108"); }

    // The page with an emulated keyboard of the model, which keeps Esc and the key at row
    // 5, column 21 to itself on the FN layer.
    void startWith(const QString &model)
    {
        QDir(DDataManager::getInstance()->getUserConfigDir()).removeRecursively();
        dir.reset(new QTemporaryDir);
        qputenv("TAVRIX_EMU_DIR", dir->path().toLocal8Bit());
        device = std::make_unique<EmuDevice>(dir->path(), EmuModels::find(model), "a");
        // The keyboard reserves Esc (row 0, column 0) and the key at row 5, column 21.
        QByteArray bitmap(22, '\0');
        bitmap[0] = 0x01;
        bitmap[21] = 0x20;
        device->keyboard()->state().customKeyBitmap = bitmap;
        QVERIFY(device->start());
        page = new DDevicePage;
        page->resize(1280, 700);
        page->show();
        QTRY_VERIFY_WITH_TIMEOUT(page->currentDeviceLink() && !page->isBusy() && !page->currentProfilePath().isEmpty(),
                                 20000);
        // The keyboard's answer to the last question of the opening (its sleep times)
        // is in, and with it those before: nothing of the opening lands in a test.
        QTRY_VERIFY_WITH_TIMEOUT(page->currentDeviceLink()->getProhibitSleep() >= 0, 20000);
        page->profileController()->setDialogs(&dialogs);
        layer = page->currentProfilePath();
    }

    void cleanup()
    {
        page->closeAllLinks();
        delete page;
        page = nullptr;
        device.reset();
        qunsetenv("TAVRIX_EMU_DIR");
    }

    void winLockChoicesStoredAndSent()
    {
        page->performanceTab()->reloadSettings();
        device->clearReceived();
        page->performanceTab()->findChild<QCheckBox *>("checkBox_disableALT_F4")->click();
        ProfileFunctionInfo info;
        QVERIFY(CTavrixXML_GetProFileFunctionInfo(layer, "1", &info));
        QCOMPARE((QByteArrayList {info.altTab, info.altF4, info.shiftTab, info.winKey}),
                 (QByteArrayList {"0", "1", "0", "0"}));
        // Windows key, Shift+Tab, Alt+F4, Alt+Tab at bytes 13 to 16.
        QTRY_VERIFY(indexOfReport(device->receivedReports(), "01 13 00 00 00 01 00 00 00 00 00 00 00 00 00 01 00")
                    >= 0);
    }

    void layerSwitchReservesKeys()
    {
        QTRY_VERIFY(!page->currentDeviceLink()->getCustomKeyList().isEmpty());
        DCustomKeysPage *keys = page->customKeysTab();
        QSignalSpy reloads(page->profileController(), &ProfileController::sigCurrentProfileChanged);
        Q_EMIT keys->sigDefaultLayerAndFnLayerSwitch(0);  // already current
        QCOMPARE(reloads.count(), 0);

        Q_EMIT keys->sigDefaultLayerAndFnLayerSwitch(1);
        QVERIFY(page->currentProfilePath().endsWith("/appProfile_FN.xml"));
        QCOMPARE(page->currentLayerIndex(), 1);
        QVERIFY(!page->keyButtonAt(0, 0)->isSelectable());
        QVERIFY(!page->keyButtonAt(5, 21)->isSelectable());
        QVERIFY(page->keyButtonAt(1, 1)->isSelectable());
        QCOMPARE(DDataManager::getInstance()->getCurProfilePath(), page->currentProfilePath());

        Q_EMIT keys->sigDefaultLayerAndFnLayerSwitch(0);
        QCOMPARE(page->currentProfilePath(), layer);
        QVERIFY(page->keyButtonAt(0, 0)->isSelectable());
        QVERIFY(page->keyButtonAt(5, 21)->isSelectable());
    }

    // Profiles exported from a magnetic model: advanced keys on Q, W, E and a function on
    // Esc, which this keyboard keeps to itself on the FN layer. The import takes the rest,
    // says which keys it left alone, and the keyboard gets exactly that.
    void importFromAnotherModelTakesWhatFits()
    {
        QTemporaryDir exports;
        const QPair<int, QByteArray> disable {5, "-1"};
        const QString defaults
            = exportOf(exports, "Magnetic", {{kQ, {40, "1"}}, {kW, {40, "2"}}, {kE, {40, "3"}}, {kA, disable}});
        const QString fn = exportOf(exports, "MagneticFn", {{kEsc, disable}, {kA, disable}});
        QVERIFY(!defaults.isEmpty() && !fn.isEmpty());
        QSignalSpy notices(page->profileController(), &ProfileController::sigNotice);

        dialogs.importFile = defaults;
        QVERIFY(page->profileController()->importProfile());
        QVERIFY2(notices.last().first().toString().startsWith("Import profile successful\nLeft at their own function"),
                 qPrintable(notices.last().first().toString()));
        QVERIFY(page->profileController()->selectProfile(2));
        Q_EMIT page->customKeysTab()->sigDefaultLayerAndFnLayerSwitch(1);
        dialogs.importFile = fn;
        QVERIFY(page->profileController()->importProfile());
        QVERIFY(page->profileController()->selectProfile(2));
        const QByteArray fnLayer = page->currentProfilePath();
        QVERIFY(fnLayer.endsWith("/appProfile_FN.xml"));

        auto item = [](const QByteArray &file, int code) {
            KeyOperateInfo info = KeyOperateInfo::empty();
            CTavrixXML_SelectProFileKeyOperateInfo(file, "2", QByteArray::number(code), &info);
            return keyOperateField(info.operateType);
        };
        for (int code : {kQ, kW, kE})
            QCOMPARE(item(layer, code), QByteArray("-1"));
        QCOMPARE(item(layer, kA), QByteArray("5"));
        QCOMPARE(item(fnLayer, kEsc), QByteArray("-1"));
        QCOMPARE(item(fnLayer, kA), QByteArray("5"));

        // Download both layers of profile 2.
        Q_EMIT page->customKeysTab()->sigDefaultLayerAndFnLayerSwitch(0);
        QCOMPARE(page->currentProfileIndex(), 2);
        DCustomKeysPage *keys = page->customKeysTab();
        keys->findChild<QPushButton *>("pushButton_Download")->click();
        QVERIFY(keys->isDownloading());
        QTRY_VERIFY_WITH_TIMEOUT(!keys->isDownloading(), 20000);
        const EmuOnboardMemory &memory = device->keyboard()->state().memory;
        QVERIFY(memory.seniorKeys.isEmpty());
        const EmuOnboardView view(memory);
        const QList<int> codes = DevicePageRig::pictureKeyCodes();
        auto stored = [&](int layerCode, int code) { return view.keyItem(layerCode, codes.indexOf(code), code); };
        for (int code : {kQ, kW, kE})
            QCOMPARE(stored(0, code), EmuKeyItem());
        QCOMPARE(stored(0, kA), (EmuKeyItem {5, 1, 1, "-1"}));
        QCOMPARE(stored(2, kEsc), EmuKeyItem());
        QCOMPARE(stored(2, kA), (EmuKeyItem {5, 1, 1, "-1"}));
    }

    // A profile of another model gives A (or a knob turn) a function: the import takes it
    // where the keyboard performs it, and otherwise leaves the key at its own function and
    // names it. The file, the key page and the keyboard's memory after a Download agree.
    void importTakesOnlyWhatTheKeyboardPerforms_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("param2");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("leftOut");  // the key the notice names; empty: taken

        const QByteArray brightnessUp = "0";
        QTest::newRow("side light into QM68") << "QM68" << kA << 33 << QByteArray("1") << brightnessUp << "A";
        QTest::newRow("side light into QB84") << "QB84" << kA << 33 << QByteArray("1") << brightnessUp << "A";
        QTest::newRow("side light into QR108") << "QR108" << kA << 33 << QByteArray("1") << brightnessUp << "";
        QTest::newRow("2.4G switch into QM68") << "QM68" << kA << 19 << QByteArray("11") << QByteArray("1,0") << "A";
        QTest::newRow("2.4G switch into QB84") << "QB84" << kA << 19 << QByteArray("11") << QByteArray("1,0") << "";
        QTest::newRow("advanced key into QB84") << "QB84" << kA << 40 << QByteArray("1") << QByteArray("1") << "A";
        QTest::newRow("knob turn into QM68")
            << "QM68" << kKnobClockwise << 3 << QByteArray("1") << QByteArray("2") << "Knob turn clockwise";
        QTest::newRow("knob turn into QR108")
            << "QR108" << kKnobClockwise << 3 << QByteArray("1") << QByteArray("2") << "";
        QTest::newRow("lock keyboard into QM68") << "QM68" << kA << 19 << QByteArray("0") << QByteArray("0") << "";
    }

    void importTakesOnlyWhatTheKeyboardPerforms()
    {
        QFETCH(QString, model);
        QFETCH(int, code);
        QFETCH(int, type);
        QFETCH(QByteArray, param2);
        QFETCH(QByteArray, value);
        QFETCH(QString, leftOut);
        if (model != QLatin1String("QR108")) {
            cleanup();
            startWith(model);
        }
        // The export of the other model: the item, and Q disabled, which every keyboard does.
        QTemporaryDir exports;
        const QByteArray exportLayer = QFile::encodeName(exports.filePath("other_layer.xml"));
        CTavrixXML_CreateXMLFile(exportLayer);
        CTavrixXML_CreateProFileXmlParentNode(exportLayer, "1", "Other", 0);
        QVERIFY(CTavrixXML_AddProFileMacroWithKeyInfoItem(exportLayer, "1", QByteArray::number(code), "k",
                                                          QByteArray::number(type), "1", param2, value));
        QVERIFY(CTavrixXML_AddProFileMacroWithKeyInfoItem(exportLayer, "1", QByteArray::number(kQ), "k", "5", "1", "1",
                                                          "-1"));
        dialogs.importFile = exports.filePath("Other.xml");
        QVERIFY(CTavrixXML_ProFileExport(exportLayer, QFile::encodeName(dialogs.importFile), "1", 0));

        QSignalSpy notices(page->profileController(), &ProfileController::sigNotice);
        QVERIFY(page->profileController()->importProfile());
        const QString notice = notices.last().first().toString();
        QCOMPARE(notice,
                 leftOut.isEmpty() ? QString("Import profile successful")
                                   : "Import profile successful\nLeft at their own function, as this "
                                     "keyboard cannot hold what the profile gives them: "
                         + leftOut);

        // The file.
        auto stored = [&](int key) {
            KeyOperateInfo info = KeyOperateInfo::empty();
            CTavrixXML_SelectProFileKeyOperateInfo(layer, "2", QByteArray::number(key), &info);
            return keyOperateNumber(info.operateType);
        };
        QCOMPARE(stored(code), leftOut.isEmpty() ? type : -1);
        QCOMPARE(stored(kQ), 5);

        // The window: the key's mark and the page its click shows.
        QVERIFY(page->profileController()->selectProfile(2));
        keyboardButCustom *key = DDataManager::getInstance()->getKeyButtonMap().value(code);
        const bool onPicture = key != nullptr;
        QCOMPARE(onPicture, !(code == kKnobClockwise && model == QLatin1String("QM68")));
        if (onPicture) {
            QCOMPARE(key->isAssigned(), leftOut.isEmpty());
            key->click();
            const auto *stack = page->customKeysTab()->findChild<QStackedWidget *>("stackedWidget_Customize");
            const KeyFunctionPageEntry *entry
                = KeyFunctionPages::entryForButton(KeyFunctionPages::buttonIdForOperateType(type));
            QCOMPARE(stack->currentWidget()->objectName(),
                     QString::fromLatin1(leftOut.isEmpty() ? entry->containerObject : "page_Default"));
        }

        // The keyboard's memory.
        page->customKeysTab()->findChild<QPushButton *>("pushButton_Download")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!page->customKeysTab()->isDownloading(), 20000);
        const EmuOnboardView view(device->keyboard()->state().memory);
        QList<int> codes;
        for (const keyboardButCustom *button : DDataManager::getInstance()->getKeyButtonList())
            codes << (button ? button->keyDec() : 0);
        QVERIFY(!device->keyboard()->state().memory.keys.isEmpty());
        QCOMPARE(view.keyItem(0, codes.indexOf(kQ), kQ), (EmuKeyItem {5, 1, 1, "-1"}));
        if (onPicture) {
            const EmuKeyItem item = view.keyItem(0, codes.indexOf(code), code);
            if (leftOut.isEmpty())
                QCOMPARE(item.type, type);
            else
                QCOMPARE(item, EmuKeyItem());
        }
    }

    void sleepTimes_data()
    {
        QTest::addColumn<bool>("acknowledge");
        QTest::addColumn<QString>("notice");
        QTest::newRow("acknowledged") << true << "Sleep time has been set";
        QTest::newRow("not acknowledged") << false << "Sleep time set failed";
    }

    void sleepTimes()
    {
        QFETCH(bool, acknowledge);
        QFETCH(QString, notice);
        if (!acknowledge)
            device->keyboard()->dropReplies(0x14, -1);
        // What the keyboard reported when it was opened.
        ProfileSleepTimeInfo before;
        QVERIFY(CTavrixXML_GetProFileIntoSleepTimeInfo(layer, "1", &before));
        DPerformancePage *tab = page->performanceTab();
        tab->findChild<QLineEdit *>("lineEdit_LightSleep")->setText("120");
        tab->findChild<QLineEdit *>("lineEdit_KeyboardSleep")->setText("10");
        // Where no answer comes a short wait decides nothing; an answer may take long on a busy machine.
        page->profileController()->setSleepAckWaitMs(acknowledge ? 60000 : 50);
        QSignalSpy submitted(page->profileController(), &ProfileController::sigSleepTimeSubmitted);
        tab->findChild<QPushButton *>("pushButton_SubmitSleepTime")->click();
        QTRY_COMPARE_WITH_TIMEOUT(submitted.count(), 1, 60000);
        page->profileController()->setSleepAckWaitMs(ProfileController::kSleepAckWaitMs);
        QCOMPARE(page->pageNotice()->text(), notice);
        QVERIFY(indexOfReport(device->receivedReports(), "01 13 01 00 00 01 00 00 00 00 78 02 58 00") >= 0);
        ProfileSleepTimeInfo stored;
        CTavrixXML_GetProFileIntoSleepTimeInfo(layer, "1", &stored);
        QCOMPARE(stored.lightSleepTime, acknowledge ? 120 : before.lightSleepTime);
        QCOMPARE(stored.keyboardSleepTime, acknowledge ? 10 : before.keyboardSleepTime);
    }

    void resetFromThePerformanceTab()
    {
        CTavrixXML_AddProFileFunctionInfo(layer, "1", "1", "1", "1", "1");
        device->clearReceived();
        page->performanceTab()->findChild<QPushButton *>("pushButton_Restore")->click();
        QCOMPARE(page->pageNotice()->text(), QString("Reset the current profile successful"));
        ProfileFunctionInfo info;
        QVERIFY(!CTavrixXML_GetProFileFunctionInfo(layer, "1", &info));
        // The reset, then the question for the sleep times it reset.
        const auto reset = [&] { return indexOfReport(device->receivedReports(), "01 13 00 00 00 01 01"); };
        QTRY_VERIFY(reset() >= 0);
        QTRY_VERIFY(indexOfReport(device->receivedReports(), "01 13 02 00 00 01", reset()) > reset());
    }

    void keyboardAsksForProfile()
    {
        CTavrixXML_CreateProFileXmlParentNode(layer, "3", "Third", 0);
        page->loadProfileList();
        DDeviceKeyboardLink *link = page->currentDeviceLink();
        Q_EMIT link->sigCustomEventChangeProfile(7);  // no such profile
        QCOMPARE(page->currentProfileIndex(), 1);
        Q_EMIT link->sigCustomEventChangeProfile(3);
        QCOMPARE(page->currentProfileIndex(), 3);
        QCOMPARE(CTavrixXML_GetCreateXMLFileProfileIndex(layer), 3);
        QCOMPARE(page->findChild<QComboBox *>("comboBox_profileList")->currentText(), QString("Third"));
        QCOMPARE(page->performanceTab()->profileIndex(), 3);
    }

    void menuCreatesAndRenames()
    {
        page->findChild<QPushButton *>("pushButton_ProfileOperate")->click();
        ArrowWidget *popup = page->lastArrowPopup();
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(popup->size(), QSize(160, 180));
        auto *menu = popup->findChild<DProfileMenuToolWidget *>();
        QVERIFY(menu);
        QTest::mouseRelease(menu->findChild<QLabel *>("label_CreateNew"), Qt::LeftButton);
        QVERIFY(!popup->isVisible());
        auto *combo = page->findChild<QComboBox *>("comboBox_profileList");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentText(), QString("Profile1"));
        QCOMPARE(page->pageNotice()->text(), QString("Create profile successful"));

        page->findChild<QPushButton *>("pushButton_ProfileOperate")->click();
        menu = page->lastArrowPopup()->findChild<DProfileMenuToolWidget *>();
        QTest::mouseRelease(menu->findChild<QLabel *>("label_ModifyName"), Qt::LeftButton);
        auto *names = page->findChild<QStackedWidget *>("stackedWidget_2");
        auto *edit = page->findChild<QLineEdit *>("lineEdit_profileName");
        QCOMPARE(names->currentWidget()->objectName(), QString("page_ModifyName"));
        QCOMPARE(edit->text(), QString("Profile1"));
        // The name field takes the keys at once; what is typed replaces the name.
        page->activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->selectedText(), QString("Profile1"));
        page->findChild<QPushButton *>("pushButton_Save")->click();
        QCOMPARE(names->currentWidget()->objectName(), QString("page_ModifyName"));
        QCOMPARE(page->pageNotice()->text(), QString("The profile name is unchanged"));
        edit->clear();
        page->findChild<QPushButton *>("pushButton_Save")->click();
        QCOMPARE(names->currentWidget()->objectName(), QString("page_ModifyName"));
        QCOMPARE(page->pageNotice()->text(), QString("Profile name can't empty"));
        edit->setText("Office");
        page->findChild<QPushButton *>("pushButton_Save")->click();
        QCOMPARE(names->currentWidget()->objectName(), QString("page_ProfileList"));
        QCOMPARE(combo->currentText(), QString("Office"));
    }

    // A long profile name is cut at a whole letter with "…" and shown whole as the
    // box's tip; the name field keeps its text clear of its rounded border.
    void longProfileNameShownWhole()
    {
        const QString longName = QStringLiteral("Gaming profile with a name far too long for the box");
        page->findChild<QPushButton *>("pushButton_ProfileOperate")->click();
        auto *menu = page->lastArrowPopup()->findChild<DProfileMenuToolWidget *>();
        QTest::mouseRelease(menu->findChild<QLabel *>("label_ModifyName"), Qt::LeftButton);
        auto *edit = page->findChild<QLineEdit *>("lineEdit_profileName");
        edit->setCursorPosition(0);
        const int textStart = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        QVERIFY2(textStart >= 8, qPrintable(QString::number(textStart)));
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/screenshots");
        QVERIFY(edit->grab().save(QCoreApplication::applicationDirPath() + "/screenshots/profile_name_field.png"));
        edit->setText(longName);
        page->findChild<QPushButton *>("pushButton_Save")->click();

        auto *combo = page->findChild<QComboBox *>("comboBox_profileList");
        QCOMPARE(combo->currentText(), longName);
        const QString shown = ElidedCombo::shownText(combo);
        QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.size() < longName.size(), qPrintable(shown));
        QVERIFY(longName.startsWith(shown.chopped(1)));
        QToolTip::hideText();
        const QPoint inside = combo->rect().center();
        QHelpEvent help(QEvent::ToolTip, inside, combo->mapToGlobal(inside));
        QCoreApplication::sendEvent(combo, &help);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), longName);
        QVERIFY(combo->grab().save(QCoreApplication::applicationDirPath() + "/screenshots/profile_long_name.png"));
    }

    // Return in the name field saves the name as the save button does, Escape leaves it
    // unchanged as the cancel button does; a refused name keeps the field open.
    void renameKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("renamed");
        QTest::newRow("Return saves") << "Office" << int(Qt::Key_Return) << true << true;
        QTest::newRow("Enter of the keypad saves") << "Office" << int(Qt::Key_Enter) << true << true;
        QTest::newRow("Escape cancels") << "Office" << int(Qt::Key_Escape) << true << false;
        QTest::newRow("Return on an empty name") << "" << int(Qt::Key_Return) << false << false;
    }

    void renameKeys()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(bool, closed);
        QFETCH(bool, renamed);
        auto *combo = page->findChild<QComboBox *>("comboBox_profileList");
        const QString before = combo->currentText();
        page->findChild<QPushButton *>("pushButton_ProfileOperate")->click();
        auto *menu = page->lastArrowPopup()->findChild<DProfileMenuToolWidget *>();
        QTest::mouseRelease(menu->findChild<QLabel *>("label_ModifyName"), Qt::LeftButton);
        auto *names = page->findChild<QStackedWidget *>("stackedWidget_2");
        auto *edit = page->findChild<QLineEdit *>("lineEdit_profileName");
        QCOMPARE(names->currentWidget()->objectName(), QString("page_ModifyName"));
        edit->setText(typed);
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(names->currentWidget()->objectName(), QString(closed ? "page_ProfileList" : "page_ModifyName"));
        QCOMPARE(combo->currentText(), renamed ? typed : before);
        QString stored;
        QVERIFY(page->profileController()->currentProfileName(&stored));
        QCOMPARE(stored, renamed ? typed : before);
    }

    // Custom colours on the lighting tab: a rubber band picks keys, the colour lands
    // on them and in the custom light in use; leaving the custom mode drops the pick.
    void customLightRelays()
    {
        page->onCurIndexChangedMainPage(1);
        colorInfoData mode;
        mode.lightMode = 10;
        Q_EMIT page->lightsConfigTab()->sigSelectCurrentLightTypeIndex_KB(10, mode);
        keyboardButCustom *esc = page->keyButtonAt(0, 0);
        // The rubber band's points are in the picture's frame, wherever the layout put the keys.
        const QPoint corner = esc->mapTo(page->keyboardPicture(), QPoint(0, 0));
        page->onDragArea_SelectKeys(corner.x() - 2, corner.y() - 2, corner.x() + 2, corner.y() + 2);
        QCOMPARE(page->keyboardPicture()->selectedKeys(), QList<keyboardButCustom *> {esc});

        colorInfoData colour;
        colour.topColorR = 1;
        colour.topColorG = 2;
        colour.topColorB = 3;
        // No custom light in use: the keys take the colour, the profile stays as it was.
        const QByteArray before = storeBytes(layer);
        Q_EMIT page->lightsConfigTab()->sigLightConfigHaveChanged_Custom(0, colour);
        QCOMPARE(esc->customLightColor(), QColor(1, 2, 3));
        QCOMPARE(storeBytes(layer), before);

        // The keyboard runs custom slot 0; the user then picks set "3", which is in no slot.
        page->lightsConfigTab()->followDeviceCustomLight(0, 10, 0);
        DCustomLightListItem *set3 = nullptr;
        for (DCustomLightListItem *row : page->lightsConfigTab()->customLightRows()) {
            if (row->lightIndex() == "3")
                set3 = row;
        }
        QVERIFY(set3);
        QTest::mouseClick(set3, Qt::LeftButton, {}, QPoint(150, 10));
        QCOMPARE(page->lightsConfigTab()->usingCustomLightIndex(), 3);
        page->onDragArea_SelectKeys(corner.x() - 2, corner.y() - 2, corner.x() + 2, corner.y() + 2);
        Q_EMIT page->lightsConfigTab()->sigLightConfigHaveChanged_Custom(0, colour);
        QList<CustomLightDataInfo> stored;
        CTavrixXML_ProFileCustomLightInfoSelectAll(layer, "1", "3", stored);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(QByteArray(stored[0].keyCode), QByteArray::number(esc->keyDec()));

        mode.lightMode = 6;  // reacts to key presses
        Q_EMIT page->lightsConfigTab()->sigSelectCurrentLightTypeIndex_KB(6, mode);
        QVERIFY(page->keyboardPicture()->selectedKeys().isEmpty());
        QVERIFY(page->customKeysTab()->isInteractiveCapture());
        mode.lightMode = 2;
        Q_EMIT page->lightsConfigTab()->sigSelectCurrentLightTypeIndex_KB(2, mode);
        QVERIFY(!page->customKeysTab()->isInteractiveCapture());
        // Outside the custom mode the rubber band selects nothing.
        page->onDragArea_SelectKeys(corner.x() - 2, corner.y() - 2, corner.x() + 2, corner.y() + 2);
        QVERIFY(page->keyboardPicture()->selectedKeys().isEmpty());
    }

    // The notice took a line of its own by pushing the page down for as long as it
    // showed: a click aimed at a key then chose the key above it. Its line is kept
    // whether a notice shows or not: every control stays where it was before, while
    // and after a notice shows, a click at a key's centre chooses that key, and a
    // notice of one line lies over no control.
    void noticeMovesNothingOnThePage_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("Create") << "create" << 1280 << false;
        QTest::newRow("Create, right to left, narrow") << "create" << 1024 << true;
        QTest::newRow("Download") << "download" << 1280 << false;
        QTest::newRow("failure of several lines") << "failure" << 1024 << false;
    }

    void noticeMovesNothingOnThePage()
    {
        QFETCH(QString, cause);
        QFETCH(int, width);
        QFETCH(bool, rightToLeft);
        page->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        page->resize(width, 715);
        CbNotice *notice = page->pageNotice();
        const auto controls = [this] { return placedControls(); };
        const QHash<QWidget *, QRect> before = controls();
        keyboardButCustom *a = DDataManager::getInstance()->getKeyButtonMap().value(kA);
        QVERIFY(a && before.contains(a));
        DDataManager::getInstance()->clearClickedKey();

        if (cause == QLatin1String("create")) {
            page->findChild<QPushButton *>("pushButton_ProfileOperate")->click();
            auto *menu = page->lastArrowPopup()->findChild<DProfileMenuToolWidget *>();
            QTest::mouseRelease(menu->findChild<QLabel *>("label_CreateNew"), Qt::LeftButton);
            QCOMPARE(notice->text(), QString("Create profile successful"));
        } else if (cause == QLatin1String("download")) {
            page->customKeysTab()->findChild<QPushButton *>("pushButton_Download")->click();
            QTRY_VERIFY_WITH_TIMEOUT(!page->customKeysTab()->isDownloading(), 20000);
        } else {
            page->onEveryPageBackFailure(
                QString("%1/QR108/0123456789abcdef/appProfile_Default.xml cannot be saved: the disk is full. "
                        "Create profile failed")
                    .arg(QString(DDataManager::getInstance()->getUserConfigDir()).repeated(2)));
        }
        QVERIFY(notice->isVisible());
        QCOMPARE(movedSince(before, controls()), QStringList());
        const QRect shown(notice->mapTo(page, QPoint(0, 0)), notice->size());
        QVERIFY(page->rect().contains(shown));
        if (!notice->isLasting()) {
            for (auto it = before.cbegin(); it != before.cend(); ++it)
                QVERIFY2(!shown.intersects(it.value()), qPrintable(it.key()->objectName()));
        }
        // A click through the window, as the pointer gives it, at the key's centre.
        QTest::mouseClick(page->windowHandle(), Qt::LeftButton, Qt::NoModifier, before.value(a).center());
        if (!shown.contains(before.value(a).center()))
            QCOMPARE(DDataManager::getInstance()->getClickedKeyCode(), kA);

        // Gone by itself, or by a click when it stays.
        if (notice->isVisible() && notice->isLasting())
            QTest::mouseClick(notice, Qt::LeftButton, Qt::NoModifier, notice->rect().center());
        QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 10000);
        QCOMPARE(movedSince(before, controls()), QStringList());
    }

    // The failed Download's message bar pushed the page down while it showed, and the
    // page jumped back at its OK: a click aimed at a key chose the key above it, or
    // nothing. The bar lies over the line kept at the top of the page: every control
    // stays where it was before, while and after the bar shows; its OK lies over no
    // control; a click at a key's centre chooses that key, under the bar's text too (a
    // long message over a picture zoomed in); a notice meanwhile lies under the bar.
    void messageBarMovesNothingOnThePage_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("zoomed");
        QTest::newRow("failed Download") << QString() << 1280 << false << false;
        QTest::newRow("failed Download, right to left, narrow") << QString() << 1024 << true << false;
        const QString dir = DDataManager::getInstance()->getUserConfigDir();
        QTest::newRow("long message over a zoomed picture")
            << QStringList {dir + "/TavrixConfig.ini cannot be saved: the disk is full",
                            dir + "/appMacro.xml cannot be saved: the disk is full",
                            dir + "/SeniorKeyConfig.xml cannot be saved: the disk is full"}
                   .join('\n')
            << 1024 << false << true;
    }

    void messageBarMovesNothingOnThePage()
    {
        QFETCH(QString, message);
        QFETCH(int, width);
        QFETCH(bool, rightToLeft);
        QFETCH(bool, zoomed);
        page->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        page->resize(width, 715);
        if (zoomed) {
            auto *zoomIn = page->findChild<QPushButton *>("pushButton_MoreBig");
            for (int i = 0; i < 10; ++i)
                zoomIn->click();
        }
        DMessageBar *bar = page->messageBar();
        QPushButton *ok = bar->closeButton();
        const QHash<QWidget *, QRect> before = placedControls();
        const QMap<int, keyboardButCustom *> keys = DDataManager::getInstance()->getKeyButtonMap();
        QVERIFY(keys.value(kA) && before.contains(keys.value(kA)));

        if (message.isEmpty()) {
            QVERIFY(EmuScript(device.get()).run("download-result 2"));
            page->customKeysTab()->findChild<QPushButton *>("pushButton_Download")->click();
            QTRY_VERIFY_WITH_TIMEOUT(!page->customKeysTab()->isDownloading(), 20000);
            QVERIFY2(bar->text().contains("reported that the download failed"), qPrintable(bar->text()));
        } else {
            bar->showMessage(message);
        }
        QVERIFY(bar->isVisible() && ok->isVisible());
        QCOMPARE(movedSince(before, placedControls()), QStringList());
        const auto rectOf = [this](const QWidget *w) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); };
        const QRect shown = rectOf(bar);
        QVERIFY(page->rect().contains(shown));
        QVERIFY(shown.contains(rectOf(ok)));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(!rectOf(ok).intersects(it.value()), qPrintable(it.key()->objectName()));
        // Every line of the message is there to read.
        auto *text = bar->findChild<QLabel *>("label_MessageBarText");
        QVERIFY(text->height() >= text->heightForWidth(text->width()));

        // Clicks through the window, as the pointer gives them, at keys' centres: one
        // away from the bar, and one under its text where it lies over keys.
        QList<int> aimed {kA};
        if (zoomed) {
            for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
                if (it.key() > 0 && it.key() != kEsc && before.contains(it.value())
                    && shown.contains(before.value(it.value()).center()))
                    aimed << it.key();
            }
            QVERIFY2(aimed.size() > 1, "no key under the bar");
        }
        for (const int code : aimed) {
            DDataManager::getInstance()->clearClickedKey();
            QTest::mouseClick(page->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              before.value(keys.value(code)).center());
            QCOMPARE(DDataManager::getInstance()->getClickedKeyCode(), code);
        }

        // A notice meanwhile lies under the bar, clear of its lines and its OK.
        page->findChild<QPushButton *>("pushButton_ProfileOperate")->click();
        auto *menu = page->lastArrowPopup()->findChild<DProfileMenuToolWidget *>();
        QTest::mouseRelease(menu->findChild<QLabel *>("label_CreateNew"), Qt::LeftButton);
        CbNotice *notice = page->pageNotice();
        QVERIFY(notice->isVisible());
        QVERIFY(rectOf(notice).top() > shown.bottom());
        QCOMPARE(movedSince(before, placedControls()), QStringList());
        // While it fades, a click on a key under it chooses that key.
        int underNotice = 0;
        QRect shared;
        for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
            const QRect both = before.value(it.value()) & rectOf(notice);
            if (it.key() > 0 && it.key() != kEsc && before.contains(it.value())
                && both.width() * both.height() > shared.width() * shared.height()) {
                underNotice = it.key();
                shared = both;
            }
        }
        QCOMPARE(underNotice > 0, zoomed);
        if (underNotice > 0) {
            DDataManager::getInstance()->clearClickedKey();
            QTest::mouseClick(page->windowHandle(), Qt::LeftButton, Qt::NoModifier, shared.center());
            QCOMPARE(DDataManager::getInstance()->getClickedKeyCode(), underNotice);
        }

        // Its OK, clicked as the pointer does, takes it away; nothing moves.
        QTest::mouseClick(page->windowHandle(), Qt::LeftButton, Qt::NoModifier, rectOf(ok).center());
        QVERIFY(!bar->isVisible());
        QVERIFY(!ok->isVisible());
        QCOMPARE(movedSince(before, placedControls()), QStringList());
        DDataManager::getInstance()->clearClickedKey();
        QTest::mouseClick(page->windowHandle(), Qt::LeftButton, Qt::NoModifier, before.value(keys.value(kQ)).center());
        QCOMPARE(DDataManager::getInstance()->getClickedKeyCode(), kQ);
    }

    // Kept for a person to look at: the page on its performance tab.
    void screenshot()
    {
        DDataManager::getInstance()->setTheme(0);
        page->applyTheme();
        page->findChild<QToolButton *>("toolButton_Performance")->click();
        QCOMPARE(page->currentMainTabId(), 2);
        QCoreApplication::processEvents();
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/screenshots");
        QVERIFY(page->grab().save(QCoreApplication::applicationDirPath() + "/screenshots/devicepage_performance.png"));
    }

private:
    // Every control the pointer or the focus can reach, where the page shows it; the
    // notice and the message bar's OK come and go with them.
    QHash<QWidget *, QRect> placedControls() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QHash<QWidget *, QRect> placed;
        for (QWidget *w : page->findChildren<QWidget *>()) {
            if (w != page->pageNotice() && w != page->messageBar()->closeButton() && w->window() == page
                && w->isVisibleTo(page) && (w->focusPolicy() != Qt::NoFocus || qobject_cast<keyboardButCustom *>(w)))
                placed.insert(w, QRect(w->mapTo(page, QPoint(0, 0)), w->size()));
        }
        return placed;
    }

    // The controls shown elsewhere now (or no longer shown), named with their places.
    static QStringList movedSince(const QHash<QWidget *, QRect> &before, const QHash<QWidget *, QRect> &now)
    {
        QStringList moved;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (now.value(it.key()) != it.value()) {
                const QRect to = now.value(it.key());
                moved << QStringLiteral("%1 %2 (%3,%4 -> %5,%6)")
                             .arg(QString::fromLatin1(it.key()->metaObject()->className()), it.key()->objectName())
                             .arg(it.value().x())
                             .arg(it.value().y())
                             .arg(to.x())
                             .arg(to.y());
            }
        }
        return moved;
    }

    static QByteArray storeBytes(const QByteArray &path)
    {
        QFile file(QFile::decodeName(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<EmuDevice> device;
    DDevicePage *page = nullptr;
    YesDialogs dialogs;
    QByteArray layer;
};

TAVRIX_TEST_MAIN(TestDevicePageProfiles)
#include "tst_devicepageprofiles.moc"
