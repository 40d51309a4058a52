// The key-assignment tab inside the device page, with an emulated keyboard: a
// key clicked on the picture reaches the tab, and a download holds profile
// switches back until it ends.

#include "appcore/ddatamanager.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/ddevicepage.h"
#include "emuonboardview.h"
#include "keyboardview/dvirtualkeyboardtool.h"
#include "keyboardview/keyboardbutcustom.h"
#include "keys/dchangekeypage.h"
#include "keys/dcustomkeyspage.h"
#include "keys/keyfunctionpagetable.h"
#include "sdk/tavrixxml.h"
#include "support/devicepagerig.h"
#include "support/storefixture.h"
#include "support/testmain.h"
#include "support/waituntil.h"
#include "widgets/arrowwidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

class TestKeyAssignmentDevicePage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void downloadHoldsProfileSwitches();
    void remapPopupClosesWithItsKeyboard();
};

void TestKeyAssignmentDevicePage::downloadHoldsProfileSwitches()
{
    DevicePageRig rig;
    QVERIFY(rig.add("QR108", "one", false, false)->start());
    QVERIFY(rig.openPage());
    DDevicePage *page = rig.page;
    DCustomKeysPage *tab = page->customKeysTab();
    QVERIFY(tab);
    QCOMPARE(tab->profilePath(), page->currentProfilePath());

    // A key clicked on the picture is shown on the tab.
    keyboardButCustom *d = DDataManager::getInstance()->getKeyButtonMap().value(7);
    QVERIFY(d);
    d->click();
    QCOMPARE(DDataManager::getInstance()->getClickedKeyCode(), 7);
    // The tab's own key column: the function pages have frames and labels of the same names.
    QFrame *keyColumn
        = tab->findChild<QFrame *>("frame_Bottom")->findChild<QFrame *>("frame_5", Qt::FindDirectChildrenOnly);
    QVERIFY(keyColumn);
    QCOMPARE(keyColumn->findChild<QLabel *>("label_KeyChar")->text(), QString("D"));

    QVERIFY(CTavrixXML_CreateProFileXmlParentNode(page->currentProfilePath(), "2", "Profile2", 0));
    page->loadProfileList();
    auto *profiles = page->findChild<QComboBox *>("comboBox_profileList");
    QCOMPARE(profiles->count(), 2);

    // Keep the download running: the page's own download would end it at once.
    disconnect(tab, &DCustomKeysPage::sigTheKeyboardIntoDownloading, page, nullptr);
    tab->findChild<QPushButton *>("pushButton_Download")->click();
    QVERIFY(tab->isDownloading());
    profiles->setCurrentIndex(profiles->findData(2));
    QCOMPARE(page->currentProfileIndex(), 1);
    QCOMPARE(profiles->currentData().toInt(), 1);
    page->onCustomEventChangeProfile(2);
    QCOMPARE(page->currentProfileIndex(), 1);
    const QByteArray layerFile = page->currentProfilePath();
    page->onDefaultLayerAndFnLayerSwitch(1);
    QCOMPARE(page->currentProfilePath(), layerFile);
    page->onProfileDelete();
    QList<ProfileNode> nodes;
    QVERIFY(CTavrixXML_SelectProFileAllNodes(layerFile, nodes));
    QCOMPARE(nodes.size(), 2);

    tab->stopDownloadAnimation();
    profiles->setCurrentIndex(profiles->findData(2));
    QCOMPARE(page->currentProfileIndex(), 2);
    QCOMPARE(tab->profileIndex(), 2);
    page->onCustomEventChangeProfile(1);
    QCOMPARE(page->currentProfileIndex(), 1);
}

// The remap pop-up edits the keyboard that was current when it opened: unplugging that
// keyboard closes it, so no pick lands in the unplugged keyboard's profile; a pick made
// afterwards goes to the keyboard now current and reaches its memory.
void TestKeyAssignmentDevicePage::remapPopupClosesWithItsKeyboard()
{
    constexpr int kS = 22, kN = 17;
    DevicePageRig rig;
    EmuDevice *compact = rig.add("QM68", "one");
    EmuDevice *fullSize = rig.add("QR108", "two");
    QVERIFY(rig.openPage());
    DDevicePage *page = rig.page;
    auto current = [page] {
        return page->currentDeviceCard() ? QString::fromLatin1(page->currentDeviceCard()->hidInfo().hidPath)
                                         : QString();
    };
    if (current() != compact->socketPath()) {
        QTest::mouseClick(page->deviceCardMap().value(compact->socketPath()), Qt::LeftButton);
        QVERIFY(waitUntil([page] { return !page->isBusy(); }, 10000));
    }
    QCOMPARE(current(), compact->socketPath());
    const QByteArray compactLayer = page->currentProfilePath();

    DCustomKeysPage *tab = page->customKeysTab();
    auto openRemapOnS = [&] {
        keyboardButCustom *s = DDataManager::getInstance()->getKeyButtonMap().value(kS);
        QVERIFY(s);
        s->click();
        tab->onCurIndexChanged_Key(KeyFunctionPages::RemapKey);
        auto *remap = qobject_cast<DChangeKeyPage *>(tab->functionPage(KeyFunctionPages::RemapKey));
        QVERIFY(remap);
        QTest::mouseClick(remap->pickEdit(), Qt::LeftButton);
        QVERIFY(remap->popup()->isPopupShown());
    };
    openRemapOnS();
    auto *remap = qobject_cast<DChangeKeyPage *>(tab->functionPage(KeyFunctionPages::RemapKey));
    const QByteArray compactBefore = StoreFixture::bytes(compactLayer);
    QSignalSpy capture(remap, &DKeyFunctionPage::sigMessageStartOrStopHook);

    compact->vanish();
    page->hidDeviceConnectChanging(DDevicePage::kChangeRemoval, "hidPath");
    QVERIFY(waitUntil([page] { return !page->isBusy(); }, 10000));
    QCOMPARE(current(), fullSize->socketPath());
    QVERIFY(!remap->popup()->isPopupShown());
    QVERIFY(!remap->popup()->isVisible());
    QCOMPARE(capture.count(), 1);
    QCOMPARE(capture[0][0].toBool(), false);

    // The next pick is made on the keyboard now current.
    openRemapOnS();
    Q_EMIT remap->virtualKeyboard()->sigSoftKeyboardClicked_VirtualKB(kN);
    QCOMPARE(StoreFixture::bytes(compactLayer), compactBefore);
    const QByteArray fullSizeLayer = page->currentProfilePath();
    QVERIFY(fullSizeLayer != compactLayer);
    KeyOperateInfo item = KeyOperateInfo::empty();
    QVERIFY(CTavrixXML_SelectProFileKeyOperateInfo(fullSizeLayer, QByteArray::number(page->currentProfileIndex()),
                                                   QByteArray::number(kS), &item));
    QCOMPARE(QByteArray(item.value), QByteArray::number(kN));

    tab->findChild<QPushButton *>("pushButton_Download")->click();
    QVERIFY(tab->isDownloading());
    QVERIFY(waitUntil([tab] { return !tab->isDownloading(); }, 15000));
    const int k = DevicePageRig::pictureKeyCodes().indexOf(kS);
    QVERIFY(k >= 0);
    QCOMPARE(EmuOnboardView(fullSize->keyboard()->state().memory).keyItem(0, k, kS),
             (EmuKeyItem {0, 1, 1, QByteArray::number(kN)}));
}

TAVRIX_TEST_MAIN(TestKeyAssignmentDevicePage)
#include "tst_keyassignmentdevicepage.moc"
