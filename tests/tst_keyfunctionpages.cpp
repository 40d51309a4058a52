/*
 * Tests the pages that set what the clicked key does. Each page reads the clicked key's stored
 * item with loadKeyInfo, and on a pick writes one item into the current layer file, emitting an
 * update of that key and then a success signal. init gives every case fresh layer files from a
 * StoreFixture, with profile 2 created in the default file, and points the DDataManager singleton
 * at them with key 41 selected. The store and item helpers write and read items directly through
 * the CTavrixXML functions, to prepare a case and to check what a page wrote.
 */
#include "appcore/ddatamanager.h"
#include "keyboardview/dvirtualkeyboardtool.h"
#include "keys/dchangekeypage.h"
#include "keys/dhotkeypage.h"
#include "keys/dkeycombinationpage.h"
#include "keys/dkeywithapppage.h"
#include "keys/dkeywithtextpage.h"
#include "keys/dmousekeypage.h"
#include "keys/dmultimediapage.h"
#include "keys/dresetdefaultpage.h"
#include "keys/keycombinationpicker.h"
#include "keys/keytextlimit.h"
#include "model/keyoperateinfo.h"
#include "sdk/tavrixxml.h"
#include "support/killpoints.h"
#include "support/markingtranslator.h"
#include "support/storefixture.h"
#include "support/testmain.h"
#include "widgets/arrowwidget.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTranslator>
#include <QVBoxLayout>
#include <memory>

namespace {

// The modifier codes map to combination mask bits by their distance from Left Ctrl: 224 is bit 0,
// 225 bit 1, 226 bit 2 and 230 bit 6, giving mask 64.
const int kKeyA = 4, kKeyS = 22, kKeyEnter = 40, kLeftCtrl = 224, kLeftShift = 225, kLeftAlt = 226, kRightAlt = 230;
// A picked Fn is stored by the remap page as its value "-10".
const int kFn = -10;
const int kAssignedKey = 41;  // the key whose function the pages set (Escape)
const int kOtherKey = 43;     // a second key (Tab)

// present is true when the read item's key code is not -1, which is what an empty KeyOperateInfo
// holds when no item was found.
struct Item
{
    bool present = false;
    QByteArray type, param1, param2, value;
};

// Everything the saves of one page emit, in order.
class SignalLog : public QObject
{
public:
    // Records each signal as text so a case can compare the whole ordered sequence, for example
    // "update 41" followed by "success" for one save.
    explicit SignalLog(DKeyFunctionPage *page)
    {
        connect(page, &DKeyFunctionPage::sigShouldUpdateKeyboard, this,
                [this](int key) { events << QStringLiteral("update %1").arg(key); });
        connect(page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful, this,
                [this] { events << QStringLiteral("success"); });
        connect(page, &DKeyFunctionPage::sigCustomKeyInfoSaveFailed, this,
                [this](int type, int reason) { events << QStringLiteral("failed %1,%2").arg(type).arg(reason); });
        connect(page, &DKeyFunctionPage::sigClickedCancel, this, [this] { events << QStringLiteral("cancel"); });
        connect(page, &DKeyFunctionPage::sigMessageStartOrStopHook, this,
                [this](bool on) { events << QStringLiteral("hook %1").arg(on); });
    }
    QStringList events;
};

// The two events one successful save of key emits, in order.
QStringList savedOnce(int key)
{
    return {QStringLiteral("update %1").arg(key), QStringLiteral("success")};
}

}  // namespace

class TestKeyFunctionPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void choicePageStoresClickedCode_data();
    void choicePageStoresClickedCode();
    void choicePageShowsStoredCode_data();
    void choicePageShowsStoredCode();

    void remapStoresPickedKey_data();
    void remapStoresPickedKey();
    void remapShowsStoredTarget();
    void keyChangeSurvivesAKillAtAnyMoment_data();
    void keyChangeSurvivesAKillAtAnyMoment();
    void pickerPopupRequestsCapture();

    void combinationSequence_data();
    void combinationSequence();
    void combinationStoredValueShown_data();
    void combinationStoredValueShown();
    void combinationPageStoresCapturedKeys();

    void textLimit_data();
    void textLimit();
    void textPageRoundTrips_data();
    void textPageRoundTrips();
    void textPageCutsTypingAtTheLimit();
    void textPageRefusesEmptyText();
    void textPageCursorStartsAtThePlaceholder();

    void appPageStoresPickedFile();

    void languageChangeReachesThePages();
    void screenshots();

private:
    void selectKey(int key);
    Item item(int key, const QByteArray &layer = QByteArray()) const;
    void store(int key, const char *type, const char *value);

    std::unique_ptr<StoreFixture> m_store;
    QByteArray m_layer;
    QByteArray m_magnetic;
};

void TestKeyFunctionPages::initTestCase()
{
    // Fills the data manager's caption map, as the device page's soft keyboard does.
    DVirtualKeyboardTool tool(0);
    QCOMPARE(DDataManager::getInstance()->getKeyCharMap().value(kKeyA), QStringLiteral("A"));
}

void TestKeyFunctionPages::init()
{
    // A new fixture per case, so no item written by one case is seen by the next.
    m_store.reset(new StoreFixture);
    m_layer = m_store->newLayerFile("appProfile_Default.xml");
    CTavrixXML_CreateProFileXmlParentNode(m_layer, "2", "Profile2", 0);
    // The magnetic file gets no profile node. Cases read it to prove that a page wrote nothing
    // there.
    m_magnetic = m_store->newLayerFile("appProfile_Magnetic.xml");
    DDataManager *dm = DDataManager::getInstance();
    // Profile index 2 matches the node created above and the "2" that the item and store helpers
    // use.
    dm->setCurProfilePath(m_layer);
    dm->setCurProfileIndex(2);
    dm->setMagneticProfilePath(m_magnetic);
    selectKey(kAssignedKey);
}

void TestKeyFunctionPages::selectKey(int key)
{
    DDataManager::getInstance()->setClickedKey(key, QStringLiteral("Key%1").arg(key));
}

// Reads the item of profile "2" for key from the given file, or from the default layer when none
// is given. When nothing is found, the fields keep the values of KeyOperateInfo::empty().
Item TestKeyFunctionPages::item(int key, const QByteArray &layer) const
{
    KeyOperateInfo info = KeyOperateInfo::empty();
    CTavrixXML_SelectProFileKeyOperateInfo(layer.isEmpty() ? m_layer : layer, "2", QByteArray::number(key), &info);
    Item out;
    out.present = keyOperateNumber(info.keyDec) != -1;
    out.type = keyOperateField(info.operateType);
    out.param1 = keyOperateField(info.param1);
    out.param2 = keyOperateField(info.param2);
    out.value = keyOperateField(info.value);
    return out;
}

void TestKeyFunctionPages::store(int key, const char *type, const char *value)
{
    const QByteArray code = QByteArray::number(key);
    // The old item is deleted first so each call replaces the key's item rather than adding a
    // second one. A failed delete, when there was no item, is ignored.
    CTavrixXML_DeleteProFileMacroWithKeyInfoItem(m_layer, "2", code, "k");
    QVERIFY(CTavrixXML_AddProFileMacroWithKeyInfoItem(m_layer, "2", code, "k", type, "1", "1", value));
}

// ---- Shortcut, mouse and multimedia pages ----

namespace {

// Any name other than "shortcut" or "mouse" gives the multimedia page.
DKeyCodeChoicePage *makeChoicePage(const QString &name)
{
    if (name == "shortcut")
        return new DHotKeyPage;
    if (name == "mouse")
        return new DMouseKeyPage;
    return new DMultimediaPage;
}

}  // namespace

void TestKeyFunctionPages::choicePageStoresClickedCode_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("Copy") << "shortcut"
                          << "radioButton_Copy" << QByteArray("9") << QByteArray("5");
    QTest::newRow("Close window") << "shortcut"
                                  << "radioButton_CloseWindow" << QByteArray("9") << QByteArray("0");
    QTest::newRow("Save") << "shortcut"
                          << "radioButton_Save" << QByteArray("9") << QByteArray("11");
    QTest::newRow("Scroll Up") << "mouse"
                               << "radioButton_mouseScrollUp" << QByteArray("4") << QByteArray("3");
    QTest::newRow("Forward") << "mouse"
                             << "radioButton_Forward" << QByteArray("4") << QByteArray("5");
    QTest::newRow("Backward") << "mouse"
                              << "radioButton_Backward" << QByteArray("4") << QByteArray("6");
    QTest::newRow("Mouse Left") << "mouse"
                                << "radioButton_mouseLeft" << QByteArray("4") << QByteArray("0");
    QTest::newRow("Search") << "multimedia"
                            << "radioButton_wwwSearch" << QByteArray("3") << QByteArray("15");
    QTest::newRow("Play/Pause") << "multimedia"
                                << "radioButton_playOrPause" << QByteArray("3") << QByteArray("3");
    QTest::newRow("Player") << "multimedia"
                            << "radioButton_Player" << QByteArray("3") << QByteArray("8");
}

void TestKeyFunctionPages::choicePageStoresClickedCode()
{
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, value);

    std::unique_ptr<DKeyCodeChoicePage> p(makeChoicePage(page));
    // Stores an item of another kind first, so the click has to replace it.
    store(kAssignedKey, "1", "0");  // a macro, replaced by the click
    p->loadKeyInfo();
    QCOMPARE(p->checkedCode(), -1);
    SignalLog log(p.get());

    auto *radio = p->findChild<QAbstractButton *>(button);
    QVERIFY(radio && radio->isVisibleTo(p.get()));
    radio->click();
    // A second click on the already checked button still saves, so the log holds two saves.
    radio->click();  // the checked button again stores again
    const Item stored = item(kAssignedKey);
    QVERIFY(stored.present);
    QCOMPARE(stored.type, type);
    QCOMPARE(stored.param1, QByteArray("1"));
    QCOMPARE(stored.param2, QByteArray("1"));
    QCOMPARE(stored.value, value);
    QCOMPARE(log.events, savedOnce(kAssignedKey) + savedOnce(kAssignedKey));
    // Only the default layer file is written.
    QVERIFY(!item(kAssignedKey, m_magnetic).present);

    // Shown again for its key, and not for a key without an item.
    selectKey(kOtherKey);
    // The other key has no item, so nothing is checked.
    p->loadKeyInfo();
    QCOMPARE(p->checkedCode(), -1);
    selectKey(kAssignedKey);
    p->loadKeyInfo();
    // Reloading the assigned key checks the code just stored and its button.
    QCOMPARE(p->checkedCode(), value.toInt());
    QVERIFY(radio->isChecked());
}

void TestKeyFunctionPages::choicePageShowsStoredCode_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("checked");
    QTest::newRow("shortcut Copy") << "shortcut" << QByteArray("9") << QByteArray("5") << 5;
    QTest::newRow("shortcut 1 has no button") << "shortcut" << QByteArray("9") << QByteArray("1") << -1;
    QTest::newRow("shortcut out of table") << "shortcut" << QByteArray("9") << QByteArray("40") << -1;
    QTest::newRow("macro on the shortcut page") << "shortcut" << QByteArray("1") << QByteArray("5") << -1;
    QTest::newRow("multimedia 7 has no button") << "multimedia" << QByteArray("3") << QByteArray("7") << -1;
    QTest::newRow("mouse code on the multimedia page") << "multimedia" << QByteArray("4") << QByteArray("3") << -1;
    QTest::newRow("mouse sniper stays hidden") << "mouse" << QByteArray("4") << QByteArray("7") << 7;
}

void TestKeyFunctionPages::choicePageShowsStoredCode()
{
    QFETCH(QString, page);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, value);
    QFETCH(int, checked);

    std::unique_ptr<DKeyCodeChoicePage> p(makeChoicePage(page));
    // A button checked for an earlier key must not stay checked.
    store(kOtherKey, p->operateType() == 9 ? "9" : p->operateType() == 4 ? "4" : "3", "2");
    selectKey(kOtherKey);
    p->loadKeyInfo();
    // This proves a button is checked before the assigned key is loaded.
    QCOMPARE(p->checkedCode(), 2);

    store(kAssignedKey, type, value);
    selectKey(kAssignedKey);
    SignalLog log(p.get());
    p->loadKeyInfo();
    QCOMPARE(p->checkedCode(), checked);
    for (QAbstractButton *button : p->findChildren<QAbstractButton *>())
        QVERIFY(!(button->isChecked() && button->isVisibleTo(p.get())) || checked == p->checkedCode());
    // Mouse code 7 is still reported as checked, but its button stays hidden.
    if (page == "mouse")
        QVERIFY(!p->choiceButton(7)->isVisibleTo(p.get()));
    // A load stores nothing.
    QVERIFY(log.events.isEmpty());
    QCOMPARE(item(kAssignedKey).value, value);
    QCOMPARE(item(kAssignedKey).type, type);
}

// ---- Remap page ----

void TestKeyFunctionPages::remapStoresPickedKey_data()
{
    QTest::addColumn<bool>("clicked");  // on the virtual keyboard, else captured
    QTest::addColumn<int>("target");
    QTest::addColumn<QByteArray>("value");  // empty: nothing stored
    QTest::newRow("A captured") << false << kKeyA << QByteArray("4");
    QTest::newRow("A clicked") << true << kKeyA << QByteArray("4");
    QTest::newRow("Enter captured") << false << kKeyEnter << QByteArray("40");
    QTest::newRow("Fn clicked") << true << kFn << QByteArray("-10");
    QTest::newRow("no caption") << false << 9999 << QByteArray();
    QTest::newRow("nothing picked") << false << -1 << QByteArray();
}

void TestKeyFunctionPages::remapStoresPickedKey()
{
    QFETCH(bool, clicked);
    QFETCH(int, target);
    QFETCH(QByteArray, value);

    DChangeKeyPage page;
    page.setPressModeSelectable(true);
    store(kAssignedKey, "1", "0");
    page.loadKeyInfo();
    QVERIFY(page.pickEdit()->text().isEmpty());
    SignalLog log(&page);
    // Each target is picked twice, to check that repeating the same pick saves again.
    for (int i = 0; i < 2; ++i) {
        if (clicked)
            page.onSoftKeyboardClicked_VirtualKB(target);
        else
            page.setTargetKey(target);
    }

    const Item stored = item(kAssignedKey);
    if (value.isEmpty()) {
        QCOMPARE(stored.type, QByteArray("1"));  // the other item stays
        QVERIFY(log.events.isEmpty());
        return;
    }
    QCOMPARE(stored.type, QByteArray("0"));
    QCOMPARE(stored.param1, QByteArray("1"));
    QCOMPARE(stored.param2, QByteArray("1"));
    QCOMPARE(stored.value, value);
    // Each pick is stored, the same one again too.
    QCOMPARE(log.events, savedOnce(kAssignedKey) + savedOnce(kAssignedKey));
    // The edit shows the target's caption from the data manager's map.
    QCOMPARE(page.pickEdit()->text(), DDataManager::getInstance()->getKeyCharMap().value(target));
    // Only the layer file shown is written, whatever the press-mode selector.
    QVERIFY(!item(kAssignedKey, m_magnetic).present);
    QVERIFY(page.findChild<QWidget *>("frame_Top2")->isHidden());
}

void TestKeyFunctionPages::remapShowsStoredTarget()
{
    DChangeKeyPage page;
    // Code 22 is captioned S.
    store(kAssignedKey, "0", "22");
    // The other key holds a combination, which the remap page must not show as a target.
    store(kOtherKey, "2", "1,4");
    page.loadKeyInfo();
    QCOMPARE(page.pickEdit()->text(), QStringLiteral("S"));
    selectKey(kOtherKey);
    page.loadKeyInfo();
    QVERIFY(page.pickEdit()->text().isEmpty());
    // A stored target without a caption shows nothing and stays stored.
    store(kOtherKey, "0", "9999");
    page.loadKeyInfo();
    QVERIFY(page.pickEdit()->text().isEmpty());
    QCOMPARE(item(kOtherKey).value, QByteArray("9999"));
}

void TestKeyFunctionPages::keyChangeSurvivesAKillAtAnyMoment_data()
{
    QTest::addColumn<bool>("reset");  // back to the key's own function, else a remap to A
    QTest::newRow("remap") << false;
    QTest::newRow("reset with its macro copy") << true;
}

// A key change replaces the key's item and, going back to the default, the macro copy
// only that key used: a kill at any moment leaves the key either as it was or as
// changed, never without its item while its macro copy lives on, and never with
// neither.
void TestKeyFunctionPages::keyChangeSurvivesAKillAtAnyMoment()
{
    QFETCH(bool, reset);
    const QByteArray code = QByteArray::number(kAssignedKey);
    // Key 41 starts as a macro item (kind 1) pointing at macro 7, and the macro's copy "Macro7" is
    // stored with it.
    QVERIFY(CTavrixXML_AddProFileMacroWithKeyInfoItem(m_layer, "2", code, "k", "1", "1", "1", "7"));
    QVERIFY(CTavrixXML_AddProFileBindMacroItem(m_layer, "2", {}, "7", "Macro7"));

    DChangeKeyPage remap;
    DResetDefaultPage defaults;
    // contentsAKillCanLeave runs the change and returns the layer-file contents that a kill could
    // leave behind. The first entry is the file before the change and the last is the file after
    // it.
    const QList<QByteArray> contents = contentsAKillCanLeave(m_layer, [&] {
        if (reset) {
            defaults.loadKeyInfo();
            defaults.on_pushButton_OK_clicked();
        } else {
            remap.loadKeyInfo();
            remap.setTargetKey(kKeyA);
        }
    });
    const QByteArray copy = m_store->path("killed.xml");
    for (int i = 0; i < contents.size(); ++i) {
        // Each possible content is written to a separate file, so the real layer file is never
        // touched while being checked.
        StoreFixture::write(copy, contents[i]);
        const Item left = item(kAssignedKey, copy);
        QList<MacroEventItem> events;
        const bool macroCopy = CTavrixXML_ProFileMacroWithKeyInfoSelectAll(copy, "2", "7", "Macro7", events);
        // Only the last content counts as changed. Every earlier one must still hold the original
        // macro item and its copy.
        const bool changed = i == contents.size() - 1;
        // After a reset the key's item is gone, so its fields read -1. A remap leaves kind 0 with
        // value 4, the code of A.
        QCOMPARE(left.present, !(reset && changed));
        QCOMPARE(left.type, QByteArray(changed ? (reset ? "-1" : "0") : "1"));
        QCOMPARE(left.value, QByteArray(changed ? (reset ? "-1" : "4") : "7"));
        QCOMPARE(macroCopy, !(reset && changed));
    }
    // Before, one write, after: the file is written once.
    QCOMPARE(contents.size(), 3);
}

void TestKeyFunctionPages::pickerPopupRequestsCapture()
{
    DKeyCombinationPage page;
    // Shown so that focus events and the pop-up behave as on screen.
    page.show();
    page.loadKeyInfo();
    SignalLog log(&page);
    // Focus, also the keyboard's Tab into the field, opens nothing and captures nothing:
    // Tab passes the field by.
    for (const Qt::FocusReason reason : {Qt::OtherFocusReason, Qt::TabFocusReason, Qt::BacktabFocusReason}) {
        QFocusEvent focusIn(QEvent::FocusIn, reason);
        QApplication::sendEvent(page.pickEdit(), &focusIn);
    }
    QVERIFY(!page.popup()->isPopupShown());
    QVERIFY(log.events.isEmpty());
    // Space on the field opens the pop-up for its own keys: the keys typed go there, no
    // capture of the whole keyboard.
    QTest::keyClick(page.pickEdit(), Qt::Key_Space);
    QVERIFY(page.popup()->isPopupShown());
    QVERIFY(log.events.isEmpty());
    page.cancelPick();
    QVERIFY(!page.popup()->isPopupShown());
    // A click opens it and captures the keys typed anywhere.
    QTest::mouseRelease(page.pickEdit(), Qt::LeftButton);
    QVERIFY(page.popup()->isPopupShown());
    QTest::mouseRelease(page.pickEdit(), Qt::LeftButton);  // already open: nothing more
    // Opening by click emits the hook signal with false and then true. The second release adds
    // nothing.
    QCOMPARE(log.events, QStringList({"hook 0", "hook 1"}));
    log.events.clear();

    // A modifier picked before the pop-up closes still counts afterwards.
    page.addCapturedKey(kLeftCtrl);
    // Hides the pop-up as its arrow widget does, after Left Ctrl was picked.
    page.onArrowWidgetHide();
    QVERIFY(!page.popup()->isPopupShown());
    QTest::mouseRelease(page.pickEdit(), Qt::LeftButton);
    page.addCapturedKey(kKeyA);
    // Picking A after reopening completes Left Ctrl+A, so mask 1 and key 4 are saved as "1,4".
    QCOMPARE(log.events, QStringList({"hook 0", "hook 1"}) + savedOnce(kAssignedKey));
    QCOMPARE(item(kAssignedKey).value, QByteArray("1,4"));
}

// ---- Key combination page ----

void TestKeyFunctionPages::combinationSequence_data()
{
    // Drives the picker without a page. A complete pick builds the value and clears the stored
    // picks, as a save does.
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<QByteArray>("value");  // empty: nothing complete
    QTest::addColumn<QString>("shown");
    QTest::newRow("Ctrl+A") << QList<int> {kLeftCtrl, kKeyA} << QByteArray("1,4") << "Left Ctrl+A";
    QTest::newRow("Shift, Ctrl, S") << QList<int> {kLeftShift, kLeftCtrl, kKeyS} << QByteArray("3,22")
                                    << "Left Shift+Left Ctrl+S";
    // A repeated modifier counts once.
    QTest::newRow("Ctrl twice") << QList<int> {kLeftCtrl, kLeftCtrl, kKeyA} << QByteArray("1,4") << "Left Ctrl+A";
    // Only two modifiers are kept and the third is ignored. Left Ctrl and Left Shift give mask 3,
    // and the text keeps pick order.
    QTest::newRow("third modifier ignored")
        << QList<int> {kLeftCtrl, kLeftShift, kLeftAlt, kKeyA} << QByteArray("3,4") << "Left Ctrl+Left Shift+A";
    QTest::newRow("right Alt is bit 6") << QList<int> {kRightAlt, kKeyA} << QByteArray("64,4") << "Right Alt+A";
    // A main key without a modifier completes nothing and shows nothing.
    QTest::newRow("main key alone") << QList<int> {kKeyA} << QByteArray() << "";
    QTest::newRow("modifiers alone") << QList<int> {kLeftCtrl, kLeftShift} << QByteArray() << "Left Ctrl+Left Shift";
    // A main key without a caption is dropped while the modifiers stay, so nothing completes.
    QTest::newRow("main key without caption") << QList<int> {kLeftCtrl, 9999} << QByteArray() << "Left Ctrl";
    // After the first save clears the picks, Left Alt (bit 2, mask 4) with S (22) starts afresh
    // and gives "4,22".
    QTest::newRow("a new sequence after a stored one")
        << QList<int> {kLeftCtrl, kKeyA, kLeftAlt, kKeyS} << QByteArray("4,22") << "Left Alt+S";
    // The lone main key is dropped, and the following Ctrl+S completes as "1,22".
    QTest::newRow("main key first, then a combination")
        << QList<int> {kKeyA, kLeftCtrl, kKeyS} << QByteArray("1,22") << "Left Ctrl+S";
}

void TestKeyFunctionPages::combinationSequence()
{
    QFETCH(QList<int>, picks);
    QFETCH(QByteArray, value);
    QFETCH(QString, shown);

    // The caption map filled in initTestCase.
    const QMap<int, QString> captions = DDataManager::getInstance()->getKeyCharMap();
    KeyCombinationPicker picker;
    QByteArray complete;
    for (int key : picks) {
        if (picker.pick(key, captions) == KeyCombinationPicker::Outcome_Complete) {
            complete = KeyCombinationPicker::value(picker.modifierMask(), picker.mainKey());
            picker.clearStored();
        }
    }
    QCOMPARE(complete, value);
    QCOMPARE(picker.text(), shown);
}

void TestKeyFunctionPages::combinationStoredValueShown_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("3,22") << QByteArray("3,22") << "Left Ctrl+Left Shift+S";
    // Mask 255 names every modifier in bit order.
    QTest::newRow("all modifiers") << QByteArray(
        "255,4") << "Left Ctrl+Left Shift+Left Alt+Left Win+Right Ctrl+Right Shift+Right Alt+Right Win+A";
    // 257 is read by its low eight bits as 1, Left Ctrl.
    QTest::newRow("higher bits ignored") << QByteArray("257,4") << "Left Ctrl+A";
    QTest::newRow("mask only") << QByteArray("1") << "Left Ctrl";
    // Key 9999 has no caption, so only the modifier shows.
    QTest::newRow("unknown key") << QByteArray("2,9999") << "Left Shift";
    // A value that is not a number reads as mask 0 without a key, and shows nothing.
    QTest::newRow("not a number") << QByteArray("x") << "";
}

void TestKeyFunctionPages::combinationStoredValueShown()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, shown);
    DKeyCombinationPage page;
    store(kAssignedKey, "2", value);
    page.loadKeyInfo();
    QCOMPARE(page.pickEdit()->text(), shown);
    // Only shown: a main key alone afterwards completes nothing.
    page.addCapturedKey(kKeyA);
    QCOMPARE(item(kAssignedKey).value, value);
}

void TestKeyFunctionPages::combinationPageStoresCapturedKeys()
{
    DKeyCombinationPage page;
    // A remap item is not a combination, so the edit starts empty.
    store(kAssignedKey, "0", "4");
    page.loadKeyInfo();
    QVERIFY(page.pickEdit()->text().isEmpty());
    SignalLog log(&page);
    page.addCapturedKey(kLeftShift);
    // A captured key and a soft-keyboard click feed the same sequence, shown in pick order.
    page.onSoftKeyboardClicked_VirtualKB(kLeftCtrl);
    QCOMPARE(page.pickEdit()->text(), QStringLiteral("Left Shift+Left Ctrl"));
    QCOMPARE(item(kAssignedKey).type, QByteArray("0"));  // nothing stored before the main key
    page.addCapturedKey(kKeyS);
    QCOMPARE(page.pickEdit()->text(), QStringLiteral("Left Shift+Left Ctrl+S"));
    // Exactly one save, made when the main key completes the combination.
    QCOMPARE(log.events, savedOnce(kAssignedKey));
    const Item stored = item(kAssignedKey);
    QCOMPARE(stored.type, QByteArray("2"));
    QCOMPARE(stored.param1, QByteArray("1"));
    QCOMPARE(stored.param2, QByteArray("1"));
    // Shift (bit 1) plus Ctrl (bit 0) gives mask 3, and S is 22.
    QCOMPARE(stored.value, QByteArray("3,22"));
    page.loadKeyInfo();
    // The text rebuilt from the stored mask follows bit order, Ctrl before Shift, unlike the pick
    // order shown before.
    QCOMPARE(page.pickEdit()->text(), QStringLiteral("Left Ctrl+Left Shift+S"));
}

// ---- Text page ----

namespace {

// n characters counted up from U+4E00. Each takes one UTF-16 unit and three UTF-8 bytes.
QString chinese(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(0x4E00 + i % 0x5000);
    return s;
}

const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units, four UTF-8 bytes

}  // namespace

void TestKeyFunctionPages::textLimit_data()
{
    // KeyTextLimit::fit keeps at most 5000 characters and at most kMaxBytes of UTF-8, cutting at
    // the cursor's side and moving the cursor to match.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCursor");
    const QString a5000(5000, 'a');
    QTest::newRow("within") << a5000 << 10 << a5000 << 10;
    // Pasted past the limit with the cursor at the end, the 1000 b's before the cursor go, and the
    // cursor ends at 5000.
    QTest::newRow("6000 pasted") << QString(5000, 'a') + QString(1000, 'b') << 6000 << a5000 << 5000;
    // The extra x typed at 2501 is the character cut, and the cursor goes back to 2500.
    QTest::newRow("one typed in the middle") << QString(2500, 'a') + "x" + QString(2500, 'a') << 2501 << a5000 << 2500;
    // With nothing before the cursor, the extra three characters are cut from the end.
    QTest::newRow("cursor at the start: cut from the end") << QString(5003, 'a') << 0 << a5000 << 0;
    const QString cjk = chinese(5000);
    // 1706 characters of three bytes each is the most that fits 5119 bytes.
    QTest::newRow("5000 Chinese pasted") << cjk << 5000 << cjk.left(1706) << 1706;
    // 1706 Chinese characters take 5118 bytes: a following emoji goes whole.
    const QString emojiEnd = chinese(1706) + kEmoji;
    // 5118 + 4 = 5122 bytes is too many, so the whole emoji goes rather than half of its surrogate
    // pair.
    QTest::newRow("an emoji is not split") << emojiEnd << emojiEnd.size() << chinese(1706) << 1706;
    // 1705 × 3 + 4 = 5119 bytes fits exactly, and the cursor 1707 counts the emoji as two units.
    QTest::newRow("emoji fits") << chinese(1705) + kEmoji << 1707 << chinese(1705) + kEmoji << 1707;
    // The NUL is dropped and the cursor after it moves back one, from 4 to 3.
    QTest::newRow("NUL removed") << QString("ab") + QChar(0) + "c" << 4 << "abc" << 3;
}

void TestKeyFunctionPages::textLimit()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, expected);
    QFETCH(int, expectedCursor);
    const KeyTextLimit fitted = KeyTextLimit::fit(text, cursor);
    QCOMPARE(fitted.text.size(), expected.size());
    QCOMPARE(fitted.text, expected);
    QCOMPARE(fitted.cursor, expectedCursor);
    // changed is set exactly when the text was altered.
    QCOMPARE(fitted.changed, text != expected);
    QVERIFY(fitted.text.toUtf8().size() <= KeyTextLimit::kMaxBytes);
}

void TestKeyFunctionPages::textPageRoundTrips_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Markup-like text is stored as typed, not interpreted.
    QTest::newRow("looks like HTML") << "<b>bold</b> &amp; <i>x</i>"
                                     << "<b>bold</b> &amp; <i>x</i>";
    QTest::newRow("emoji and lines") << kEmoji + " smile\nsecond line" << kEmoji + " smile\nsecond line";
    QTest::newRow("a single blank") << " "
                                    << " ";
    QTest::newRow("no-break space") << QString("a") + QChar(0xA0) + "b" << QString("a") + QChar(0xA0) + "b";
    // The 5000 pasted characters are kept only up to the byte limit, 1706 characters.
    QTest::newRow("5000 Chinese characters") << chinese(5000) << chinese(1706);
}

void TestKeyFunctionPages::textPageRoundTrips()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    DKeyWithTextPage page;
    page.loadKeyInfo();
    auto *box = page.findChild<QTextEdit *>("textEdit_keyText");
    box->insertPlainText(typed);  // as a paste
    QCOMPARE(page.currentText(), kept);
    SignalLog log(&page);
    page.findChild<QPushButton *>("pushButton_OK")->click();
    QCOMPARE(log.events, savedOnce(kAssignedKey));
    const Item stored = item(kAssignedKey);
    QCOMPARE(stored.type, QByteArray("6"));
    // The value holds the text's UTF-8 bytes.
    QCOMPARE(stored.value, kept.toUtf8());

    // Loaded again, and saved again unchanged.
    selectKey(kOtherKey);
    // The other key has no item, so loading it empties the box.
    page.loadKeyInfo();
    QVERIFY(box->toPlainText().isEmpty());
    selectKey(kAssignedKey);
    page.loadKeyInfo();
    QCOMPARE(page.currentText(), kept);
    page.findChild<QPushButton *>("pushButton_OK")->click();
    QCOMPARE(item(kAssignedKey).value, kept.toUtf8());
}

void TestKeyFunctionPages::textPageCutsTypingAtTheLimit()
{
    DKeyWithTextPage page;
    page.loadKeyInfo();
    auto *box = page.findChild<QTextEdit *>("textEdit_keyText");
    // 4999 characters leaves room for exactly one more.
    box->insertPlainText(QString(4999, 'a'));
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(1234);
    box->setTextCursor(cursor);
    QTest::keyClick(box, Qt::Key_X);  // the 5000th character stays
    QString expected = QString(4999, 'a').insert(1234, 'x');
    QCOMPARE(page.currentText(), expected);
    QTest::keyClick(box, Qt::Key_Y);  // one too many goes again
    QCOMPARE(page.currentText(), expected);
    QCOMPARE(box->toPlainText(), expected);
    // The cursor stays just after the x, at 1234 + 1.
    QCOMPARE(box->textCursor().position(), 1235);
}

void TestKeyFunctionPages::textPageRefusesEmptyText()
{
    DKeyWithTextPage page;
    store(kAssignedKey, "1", "3");
    // The macro item stored for the key is not text, so the box loads empty.
    page.loadKeyInfo();  // another kind: empty box
    QVERIFY(page.currentText().isEmpty());
    SignalLog log(&page);
    page.findChild<QPushButton *>("pushButton_OK")->click();
    // An empty text is refused with a failure of kind 6 and reason 0, and no update or success.
    QCOMPARE(log.events, QStringList {"failed 6,0"});
    QCOMPARE(item(kAssignedKey).type, QByteArray("1"));

    // Cancel stores nothing either.
    page.findChild<QTextEdit *>("textEdit_keyText")->insertPlainText("edited");
    page.findChild<QPushButton *>("pushButton_Cancel")->click();
    QCOMPARE(log.events.last(), QStringLiteral("cancel"));
    QCOMPARE(item(kAssignedKey).type, QByteArray("1"));
}

void TestKeyFunctionPages::textPageCursorStartsAtThePlaceholder()
{
    // Right to left the placeholder stands at the right, and so does the cursor
    // of the empty box; typed Latin text runs from the left as ever.
    DKeyWithTextPage page;
    page.setLayoutDirection(Qt::RightToLeft);
    page.retranslateTexts();
    page.loadKeyInfo();
    page.show();
    auto *box = page.findChild<QTextEdit *>("textEdit_keyText");
    // Half the viewport width tells a cursor on the right from one on the left.
    const int middle = box->viewport()->width() / 2;
    QVERIFY(box->toPlainText().isEmpty());
    QVERIFY2(box->cursorRect().x() > middle, qPrintable(QString::number(box->cursorRect().x())));
    box->insertPlainText("abc");
    QVERIFY(box->cursorRect().x() < middle);
    box->clear();
    QVERIFY(box->cursorRect().x() > middle);
    page.setLayoutDirection(Qt::LeftToRight);
    // retranslateTexts follows each direction change, so the cursor is checked after it.
    page.retranslateTexts();
    QVERIFY(box->cursorRect().x() < middle);
}

// ---- Launch-application page ----

void TestKeyFunctionPages::appPageStoresPickedFile()
{
    // The dialog starts in the desktop folder when it exists, else in the home folder.
    QCOMPARE(DKeyWithAppPage::startFolder(),
             QDir(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)).exists()
                 ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                 : QDir::homePath());
    QTemporaryDir dir;
    // A name with a blank and a non-ASCII letter checks that the path is stored whole, as UTF-8.
    const QString program = dir.filePath(QString::fromUtf8("Mein Programm \xC3\xA4.desktop"));
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    DKeyWithAppPage page;
    page.loadKeyInfo();
    SignalLog log(&page);
    // An empty path, for a cancelled dialog, or a missing file returns false, emits nothing and
    // stores nothing.
    QVERIFY(!page.takeProgramPath(QString()));                // cancelled
    QVERIFY(!page.takeProgramPath(dir.filePath("missing")));  // gone
    QVERIFY(log.events.isEmpty());
    QVERIFY(!item(kAssignedKey).present);

    QVERIFY(page.takeProgramPath(program));
    QCOMPARE(log.events, savedOnce(kAssignedKey));
    QCOMPARE(page.shownPath(), program);
    Item stored = item(kAssignedKey);
    QCOMPARE(stored.type, QByteArray("8"));
    QCOMPARE(stored.param1, QByteArray("1"));
    QCOMPARE(stored.param2, QByteArray("1"));
    QCOMPARE(stored.value, program.toUtf8());

    // Another key without a program shows nothing; a cancelled pick keeps the stored one.
    selectKey(kOtherKey);
    page.loadKeyInfo();
    QVERIFY(page.shownPath().isEmpty());
    selectKey(kAssignedKey);
    page.loadKeyInfo();
    QVERIFY(!page.takeProgramPath(QString()));
    // The cancelled pick left the stored path alone.
    QCOMPARE(item(kAssignedKey).value, program.toUtf8());

    // A stored path whose file is gone is still shown.
    QVERIFY(QFile::remove(program));
    page.loadKeyInfo();
    QCOMPARE(page.shownPath(), program);
}

void TestKeyFunctionPages::languageChangeReachesThePages()
{
    DHotKeyPage shortcut;
    DMouseKeyPage mouse;
    DChangeKeyPage remap;
    DKeyCombinationPage combination;
    DKeyWithTextPage text;
    DKeyWithAppPage launch;
    // A remap to A is stored so the remap page has a shown target to keep through the language
    // change.
    store(kAssignedKey, "0", "4");
    remap.loadKeyInfo();

    // This translator marks each translated text with a leading "~", as the comparisons below
    // expect.
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Each page retranslates while the translator is installed. Removing it afterwards leaves the
    // texts already set.
    for (DKeyFunctionPage *page :
         std::initializer_list<DKeyFunctionPage *> {&shortcut, &mouse, &remap, &combination, &text, &launch})
        page->retranslateTexts();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(shortcut.choiceButton(5)->text(), QStringLiteral("~Copy"));
    QCOMPARE(shortcut.findChild<QLabel *>("label")->text(), QStringLiteral("~Shortcuts"));
    QCOMPARE(mouse.findChild<QLabel *>("label_7")->text(), QStringLiteral("~Mouse Key"));
    QCOMPARE(remap.pickEdit()->placeholderText(), QStringLiteral("~Remap with key?"));
    QCOMPARE(remap.pickEdit()->text(), QStringLiteral("A"));  // the shown target stays
    QCOMPARE(remap.findChild<QAbstractButton *>("radioButton_HeavyPress")->text(), QStringLiteral("~Heavy Press"));
    QCOMPARE(combination.findChild<QLabel *>("label_5")->text(), QStringLiteral("~Key Combination"));
    QCOMPARE(text.findChild<QTextEdit *>()->placeholderText(), QStringLiteral("~Enter text ..."));
    QCOMPARE(text.findChild<QPushButton *>("pushButton_Cancel")->text(), QStringLiteral("~Cancel"));
    QCOMPARE(launch.findChild<QPushButton *>("pushButton_selectAppPath")->text(),
             QStringLiteral("~Select application"));
}

// Each page themed, with a stored item shown, saved under the build folder for a
// person to look at.
void TestKeyFunctionPages::screenshots()
{
    DDataManager::getInstance()->setTheme(0);
    // The shortcut Copy item gives the pages a stored item to show, with a checked button on the
    // shortcut page.
    store(kAssignedKey, "9", "5");
    QWidget frame;
    frame.setObjectName("shotFrame");
    frame.setAttribute(Qt::WA_StyledBackground);
    // The frame takes the theme's right-hand background colour, so each page is shot on the colour
    // it sits on.
    frame.setStyleSheet(QStringLiteral("QWidget#shotFrame{ background-color: rgb(%1); }")
                            .arg(DDataManager::getInstance()->getThemeColorInfo().DeviceRightBgColor));
    frame.resize(600, 200);
    auto *layout = new QVBoxLayout(&frame);
    // The pages are created on the heap, added to the frame's layout and deleted after their
    // shots, so the frame holds one page at a time.
    const QList<QPair<QString, DKeyFunctionPage *>> pages = {
        {"shortcut", new DHotKeyPage},
        {"mouse", new DMouseKeyPage},
        {"multimedia", new DMultimediaPage},
        {"remap", new DChangeKeyPage},
        {"combination", new DKeyCombinationPage},
        {"text", new DKeyWithTextPage},
        {"launch", new DKeyWithAppPage},
    };
    const QString dir = DDataManager::getAppDirPath() + "/screenshots";
    QDir().mkpath(dir);
    frame.show();
    for (const auto &entry : pages) {
        layout->addWidget(entry.second);
        entry.second->applyTheme();
        entry.second->loadKeyInfo();
        entry.second->show();
        QTRY_VERIFY(entry.second->isVisible());
        // Pending layout requests run before the grab, so the shot shows the page laid out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(frame.grab().save(dir + "/keyfunction_" + entry.first + ".png"));
        if (auto *picker = qobject_cast<DKeyPickerPage *>(entry.second)) {
            // The pop-up virtual keyboard, with a modifier picked on the combination page.
            QTest::keyClick(picker->pickEdit(), Qt::Key_Space);
            QVERIFY(picker->popup()->isVisible());
            picker->onSoftKeyboardClicked_VirtualKB(kLeftCtrl);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QVERIFY(picker->popup()->grab().save(dir + "/keyfunction_" + entry.first + "_popup.png"));
            // The pop-up is closed before its page is deleted.
            picker->onArrowWidgetHide();
        }
        delete entry.second;
    }
}

TAVRIX_TEST_MAIN(TestKeyFunctionPages)
#include "tst_keyfunctionpages.moc"
