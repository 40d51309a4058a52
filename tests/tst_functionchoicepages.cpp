/*
 * Drives the function-choice pages of the key settings against a real profile file. Each test
 * checks in both directions that a radio button or combo entry and the stored key item agree. Each
 * test starts from init, which gives a fresh fixture with one profile and points the shared
 * DDataManager singleton at it, with key 30 as the clicked key. Helpers read and write that key's
 * item in profile "1" as comma-separated text, so data rows can name items as plain strings. The
 * tests call loadKeyInfo explicitly and check that loading only selects, while clicking or
 * choosing stores and emits.
 */
#include "appcore/ddatamanager.h"
#include "keys/dchangeprofilepage.h"
#include "keys/dkeyboardlightcustomeventpage.h"
#include "keys/dkeyconfigfunctionpage.h"
#include "keys/dseniorkeysbindingpage.h"
#include "keys/dsidelightcustomeventpage.h"
#include "model/keyoperateinfo.h"
#include "sdk/tavrixxml.h"
#include "support/storefixture.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>

#include <cstring>
#include <memory>

namespace {

// The clicked key set in init; buttonStoresItem expects the keyboard update signal to carry it as
// "30".
const int kKey = 30;

// A key's item as "type,param1,param2,value", or "none".
QByteArray itemText(const QByteArray &layer, int key)
{
    KeyOperateInfo item = KeyOperateInfo::empty();
    // Reads from profile "1" of the given file, the profile init creates.
    CTavrixXML_SelectProFileKeyOperateInfo(layer, "1", QByteArray::number(key), &item);
    if (keyOperateNumber(item.keyDec) == -1)
        return "none";
    return keyOperateField(item.operateType) + ',' + keyOperateField(item.param1) + ',' + keyOperateField(item.param2)
        + ',' + keyOperateField(item.value);
}

// Stores "type,param1,param2,value" (a value may itself hold a comma).
void storeItem(const QByteArray &layer, int key, const QByteArray &text)
{
    // A value holding a comma splits into extra fields, so fields from the fourth on are joined
    // back: "19,1,11,2,0" stores value "2,0". The text needs at least three fields, or f.at fails.
    const QList<QByteArray> f = text.split(',');
    const QByteArray code = QByteArray::number(key);
    // Removes any earlier item for the key before adding, so repeated stores within one test
    // replace the item instead of adding to it.
    CTavrixXML_DeleteProFileMacroWithKeyInfoItem(layer, "1", code, "1");
    CTavrixXML_AddProFileMacroWithKeyInfoItem(layer, "1", code, "1", f.at(0), f.at(1), f.at(2), f.mid(3).join(','));
}

SeniorKeyInfo seniorKey(int id, const char *name)
{
    SeniorKeyInfo info;
    info.bindingIndex = id;
    // The name must fit the name buffer, as strcpy does no bounds check; every key built here is a
    // TGL key.
    std::strcpy(info.name, name);
    info.keyType = SeniorKeyType_TGL;
    return info;
}

// The enumerators double as the int kind column of data rows; headingIsCentred adds -1 for the
// profile page, which lies outside this enum.
enum PageKind
{
    KeyboardLight,
    SideLight,
    KeyConfig,
};

// Any kind other than KeyboardLight or SideLight yields the key-config page.
std::unique_ptr<DRadioFunctionPage> makePage(int kind)
{
    switch (kind) {
    case KeyboardLight: return std::make_unique<DKeyboardLightCustomEventPage>();
    case SideLight: return std::make_unique<DSideLightCustomEventPage>();
    default: return std::make_unique<DKeyConfigFunctionPage>();
    }
}

// Joins the names of all checked radio buttons with "+", so two checked buttons fail a comparison
// instead of hiding each other; no checked button gives an empty string.
QString checkedButton(QWidget &page)
{
    QString name;
    for (QRadioButton *b : page.findChildren<QRadioButton *>())
        if (b->isChecked())
            name += (name.isEmpty() ? "" : "+") + b->objectName();
    return name;
}

}  // namespace

class TestFunctionChoicePages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void buttonStoresItem_data();
    void buttonStoresItem();
    void storedItemSelectsButton_data();
    void storedItemSelectsButton();
    void keyConfigOffersByDeviceType_data();
    void keyConfigOffersByDeviceType();
    void hiddenButtons();
    void profilePageListsAndStores();
    void seniorKeysPageListsAndStores();
    void headingIsCentred_data();
    void headingIsCentred();

private:
    QScopedPointer<StoreFixture> m_fx;
    QByteArray m_layer;
};

// Runs before each test function, so every test gets its own fixture and a layer file holding only
// profile 1, "Profile1". The singleton is pointed at this file, profile index 1, key 30 in layer
// "3" and device type 3, which keyConfigOffersByDeviceType_data labels wireless.
void TestFunctionChoicePages::init()
{
    m_fx.reset(new StoreFixture);
    m_layer = m_fx->path("appProfile_Default.xml");
    CTavrixXML_CreateXMLFile(m_layer);
    CTavrixXML_CreateProFileXmlParentNode(m_layer, "1", "Profile1", 0);
    DDataManager *dm = DDataManager::getInstance();
    dm->setCurProfilePath(m_layer);
    dm->setCurProfileIndex(1);
    dm->setClickedKey(kKey, "3");
    dm->setHidDeviceType(3);
}

void TestFunctionChoicePages::buttonStoresItem_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("item");

    // Each row names the item a click on the button must store. Key-config rows with five fields
    // store a value that contains a comma, such as "2,0" for radioButton_USB.
    const struct
    {
        int kind;
        const char *button;
        const char *item;
    } rows[] = {
        {KeyboardLight, "radioButton_OverallLightList", "20,1,1,0"},
        {KeyboardLight, "radioButton_StaticMode", "20,1,1,3"},
        {KeyboardLight, "radioButton_BrightnessDown", "21,1,1,1"},
        {KeyboardLight, "radioButton_SpeedLessen", "22,1,1,1"},
        {KeyboardLight, "radioButton_DirectionLoop", "23,1,1,2"},
        {KeyboardLight, "radioButton_BottomColor", "24,1,1,2"},
        {KeyboardLight, "radioButton_CloseAll", "26,1,0,0"},
        {KeyboardLight, "radioButton_CloseBackLight", "26,1,0,1"},
        {KeyboardLight, "radioButton_StopBackLight", "26,1,1,0"},
        {KeyboardLight, "radioButton_LightRecording", "27,1,1,0"},
        {KeyboardLight, "radioButton_IntoCustomLight02", "25,1,1,1"},
        {SideLight, "radioButton_AllLightList", "30,1,1,2"},
        {SideLight, "radioButton_BrightnessUp", "31,1,1,0"},
        {SideLight, "radioButton_SpeedAdd", "32,1,1,0"},
        {SideLight, "radioButton_TopColor", "33,1,1,1"},
        {SideLight, "radioButton_CloseSideLight", "34,1,0,2"},
        {SideLight, "radioButton_StopSideLight", "34,1,1,0"},
        {KeyConfig, "radioButton_SwitchLoopWin", "19,1,2,0"},
        {KeyConfig, "radioButton_LockKeyboard", "19,1,0,0"},
        {KeyConfig, "radioButton_PowerQuery", "19,1,10,0"},
        {KeyConfig, "radioButton_USB", "19,1,11,2,0"},
        {KeyConfig, "radioButton_24G", "19,1,11,1,0"},
        {KeyConfig, "radioButton_Pattern1", "19,1,11,0,0"},
        {KeyConfig, "radioButton_Pattern3", "19,1,11,0,2"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.button) << row.kind << row.button << QByteArray(row.item);
}

void TestFunctionChoicePages::buttonStoresItem()
{
    QFETCH(int, kind);
    QFETCH(QString, button);
    QFETCH(QByteArray, item);
    storeItem(m_layer, kKey, "1,1,1,2");  // a macro binding the click replaces

    auto page = makePage(kind);
    // The seeded macro item matches no button, so loading leaves every button unchecked.
    page->loadKeyInfo();
    QCOMPARE(checkedButton(*page), QString());
    QStringList order;
    // Records the signal order: each click must emit the keyboard update for key 30 before the
    // save-success signal.
    connect(page.get(), &DKeyFunctionPage::sigShouldUpdateKeyboard, [&](int key) { order << QString::number(key); });
    connect(page.get(), &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful, [&] { order << "success"; });
    auto *radio = page->findChild<QRadioButton *>(button);
    QVERIFY(radio);
    radio->click();
    QCOMPARE(itemText(m_layer, kKey), item);
    // The selected button clicked again stores the same item again.
    radio->click();
    QCOMPARE(itemText(m_layer, kKey), item);
    QCOMPARE(order, QStringList({"30", "success", "30", "success"}));

    // Reloading from the file alone must select the button just clicked, closing the loop from
    // store back to page.
    page->loadKeyInfo();
    QCOMPARE(checkedButton(*page), button);
}

void TestFunctionChoicePages::storedItemSelectsButton_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("stored");  // empty: no item
    QTest::addColumn<QString>("selected");   // empty: none

    QTest::newRow("light: no item") << int(KeyboardLight) << QByteArray() << "";
    QTest::newRow("light: macro item") << int(KeyboardLight) << QByteArray("1,1,1,2") << "";
    QTest::newRow("light: close all") << int(KeyboardLight) << QByteArray("26,1,0,0") << "radioButton_CloseAll";
    // Some buttons match on type and param2 alone: stop and recording accept value 5. Close all
    // and close backlight share type 26 and param2 0 and differ only by value.
    QTest::newRow("light: stop, any value")
        << int(KeyboardLight) << QByteArray("26,1,1,5") << "radioButton_StopBackLight";
    // Type 26 with param2 2 matches none of the type-26 buttons.
    QTest::newRow("light: 26 odd param2") << int(KeyboardLight) << QByteArray("26,1,2,0") << "";
    QTest::newRow("light: recording, any value")
        << int(KeyboardLight) << QByteArray("27,1,1,5") << "radioButton_LightRecording";
    QTest::newRow("light: value not offered") << int(KeyboardLight) << QByteArray("20,1,1,4") << "";
    QTest::newRow("light: side code") << int(KeyboardLight) << QByteArray("31,1,1,0") << "";
    // The side page still selects its hidden radioButton_OverallLightList, one of the two buttons
    // hiddenButtons finds hidden there.
    QTest::newRow("side: hidden button") << int(SideLight) << QByteArray("30,1,1,0") << "radioButton_OverallLightList";
    QTest::newRow("side: close, any value") << int(SideLight) << QByteArray("34,1,0,7") << "radioButton_CloseSideLight";
    QTest::newRow("side: stop") << int(SideLight) << QByteArray("34,1,1,0") << "radioButton_StopSideLight";
    QTest::newRow("config: lock keyboard, any value")
        << int(KeyConfig) << QByteArray("19,1,0,7") << "radioButton_LockKeyboard";
    // Under 19,1,2 value 3 matches nothing, while value 2 selects the hidden
    // radioButton_UnlockWin.
    QTest::newRow("config: win lock 3") << int(KeyConfig) << QByteArray("19,1,2,3") << "";
    QTest::newRow("config: hidden unlock win") << int(KeyConfig) << QByteArray("19,1,2,2") << "radioButton_UnlockWin";
    QTest::newRow("config: FN layer") << int(KeyConfig) << QByteArray("19,1,8,1") << "radioButton_FNLayer";
    // Five-field rows carry a two-part value: 0 with 1 selects Pattern2, 0 with 5 selects nothing,
    // and 2 selects USB whatever the second part.
    QTest::newRow("config: bluetooth 2") << int(KeyConfig) << QByteArray("19,1,11,0,1") << "radioButton_Pattern2";
    QTest::newRow("config: channel 5") << int(KeyConfig) << QByteArray("19,1,11,0,5") << "";
    QTest::newRow("config: USB, any channel") << int(KeyConfig) << QByteArray("19,1,11,2,9") << "radioButton_USB";
    // A one-part value, or parts that are not numbers, still select radioButton_Pattern1.
    QTest::newRow("config: one part") << int(KeyConfig) << QByteArray("19,1,11,0") << "radioButton_Pattern1";
    QTest::newRow("config: no number") << int(KeyConfig) << QByteArray("19,1,11,x,y") << "radioButton_Pattern1";
    QTest::newRow("config: other type") << int(KeyConfig) << QByteArray("20,1,0,0") << "";
}

void TestFunctionChoicePages::storedItemSelectsButton()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, stored);
    QFETCH(QString, selected);
    auto page = makePage(kind);
    // A selection from an earlier key must not linger.
    page->findChildren<QRadioButton *>().first()->setChecked(true);
    if (!stored.isEmpty())
        storeItem(m_layer, kKey, stored);
    // A snapshot of the file bytes shows that loading writes nothing, alongside the zero save
    // signals.
    const QByteArray before = StoreFixture::bytes(m_layer);
    QSignalSpy saved(page.get(), &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    page->loadKeyInfo();
    QCOMPARE(checkedButton(*page), selected);
    QCOMPARE(saved.count(), 0);
    QCOMPARE(StoreFixture::bytes(m_layer), before);
}

void TestFunctionChoicePages::keyConfigOffersByDeviceType_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QStringList>("shown");

    // Device types 2 and 3 offer all eight key-config buttons; 4 and 5 offer only the two in
    // wiredOnly.
    const QStringList wiredOnly {"radioButton_LockKeyboard", "radioButton_SwitchLoopWin"};
    const QStringList all {"radioButton_24G",           "radioButton_LockKeyboard", "radioButton_Pattern1",
                           "radioButton_Pattern2",      "radioButton_Pattern3",     "radioButton_PowerQuery",
                           "radioButton_SwitchLoopWin", "radioButton_USB"};
    QTest::newRow("wired") << 2 << all;
    QTest::newRow("wireless") << 3 << all;
    QTest::newRow("magnetic") << 4 << wiredOnly;
    QTest::newRow("type 5") << 5 << wiredOnly;
}

void TestFunctionChoicePages::keyConfigOffersByDeviceType()
{
    QFETCH(int, deviceType);
    QFETCH(QStringList, shown);
    DKeyConfigFunctionPage page;
    // Shown so that isVisible reflects the page's own hiding of buttons, since children of an
    // unshown window are never visible.
    page.show();
    // A USB item stays selected even where its button is not offered.
    storeItem(m_layer, kKey, "19,1,11,2,0");
    // Set after the page exists and before loadKeyInfo, so the buttons offered follow the device
    // type at load time.
    DDataManager::getInstance()->setHidDeviceType(deviceType);
    page.loadKeyInfo();
    QStringList visible;
    for (QRadioButton *b : page.findChildren<QRadioButton *>())
        if (b->isVisible())
            visible << b->objectName();
    visible.sort();
    QCOMPARE(visible, shown);
    QCOMPARE(checkedButton(page), QString("radioButton_USB"));
}

void TestFunctionChoicePages::hiddenButtons()
{
    DKeyboardLightCustomEventPage keyboard;
    DSideLightCustomEventPage side;
    // Both pages are shown so that isVisible reports which buttons each page hides.
    keyboard.show();
    side.show();
    keyboard.loadKeyInfo();
    side.loadKeyInfo();
    int visibleKeyboard = 0;
    for (QRadioButton *b : keyboard.findChildren<QRadioButton *>())
        visibleKeyboard += b->isVisible();
    // The keyboard page leaves 20 radio buttons visible; the side page hides exactly the two
    // listed below.
    QCOMPARE(visibleKeyboard, 20);
    QStringList hiddenSide;
    for (QRadioButton *b : side.findChildren<QRadioButton *>())
        if (!b->isVisible())
            hiddenSide << b->objectName();
    hiddenSide.sort();
    QCOMPARE(hiddenSide, QStringList({"radioButton_InteractionLightList", "radioButton_OverallLightList"}));

    // After a theme change the scroll bars take their colours a moment later.
    auto *bars = keyboard.findChild<QWidget *>("widget_4");
    keyboard.applyTheme();
    QVERIFY(bars->styleSheet().isEmpty());
    // QTRY_VERIFY spins the event loop until the style sheet arrives or its timeout passes.
    QTRY_VERIFY(bars->styleSheet().contains("QScrollBar"));
}

void TestFunctionChoicePages::profilePageListsAndStores()
{
    // Profiles 3 then 2 are added under the same name, so the list order and the stored index, not
    // the name, decide what is shown.
    CTavrixXML_CreateProFileXmlParentNode(m_layer, "3", "Game", 0);
    CTavrixXML_CreateProFileXmlParentNode(m_layer, "2", "Game", 0);
    DChangeProfilePage page;
    auto *combo = page.findChild<QComboBox *>("comboBox_Profile");
    QSignalSpy saved(&page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);

    // Every profile, in the order the store lists them; a stored index shows its own entry, even when
    // another profile has the same name.
    storeItem(m_layer, kKey, "7,1,1,3");
    page.loadKeyInfo();
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i) + ":" + combo->itemData(i).toString();
    QCOMPARE(entries, QStringList({"Profile1:1", "Game:2", "Game:3"}));
    QCOMPARE(combo->currentData().toString(), QString("3"));

    // A profile that is gone, or another function, shows the first entry.
    storeItem(m_layer, kKey, "7,1,1,9");
    page.loadKeyInfo();
    QCOMPARE(combo->currentIndex(), 0);
    storeItem(m_layer, kKey, "0,1,1,3");
    page.loadKeyInfo();
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(saved.count(), 0);
    // Loading leaves the stored item as it was, even when it selects nothing.
    QCOMPARE(itemText(m_layer, kKey), QByteArray("0,1,1,3"));

    // Choosing entry 1 stores its data, index 2, as the value, giving "7,1,1,2".
    combo->setCurrentIndex(1);
    QCOMPARE(itemText(m_layer, kKey), QByteArray("7,1,1,2"));
    QCOMPARE(saved.count(), 1);
    // QComboBox emits no change for the index already set, so nothing is stored and the count
    // stays at 1.
    combo->setCurrentIndex(1);
    QCOMPARE(saved.count(), 1);

    // No profiles to list: nothing can be stored.
    const QByteArray empty = m_fx->path("empty.xml");
    CTavrixXML_CreateXMLFile(empty);
    // The page reads profiles through the singleton's path at load time, so pointing it at an
    // empty file empties the list.
    DDataManager::getInstance()->setCurProfilePath(empty);
    page.loadKeyInfo();
    QCOMPARE(combo->count(), 0);
    QCOMPARE(saved.count(), 1);
}

void TestFunctionChoicePages::seniorKeysPageListsAndStores()
{
    const QByteArray file = m_fx->path("SeniorKeyConfig.xml");
    CTavrixXML_SeniorKey_CreateXMLFile(file);
    CTavrixXML_SeniorKey_CreateProFileXmlParentNode(file);
    // Added in id order 7, 2, 4 with two keys sharing a name; the list below comes out as Same:2,
    // Same:4, TGL7:7.
    for (const SeniorKeyInfo &info : {seniorKey(7, "TGL7"), seniorKey(2, "Same"), seniorKey(4, "Same")})
        QVERIFY(CTavrixXML_SeniorKey_AddInfoItem(file, info.keyType, info));
    DDataManager::getInstance()->setSeniorKeyXmlPath(file);

    DSeniorKeysBindingPage page;
    auto *combo = page.findChild<QComboBox *>("comboBox_SeniorKeys");
    QSignalSpy saved(&page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    // Type 40 with value 4 names advanced key id 4, the second "Same".
    storeItem(m_layer, kKey, "40,1,1,4");
    page.loadKeyInfo();
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i) + ":" + combo->itemData(i).toString();
    QCOMPARE(entries, QStringList({"Same:2", "Same:4", "TGL7:7"}));
    QCOMPARE(combo->currentData().toString(), QString("4"));

    // A remap to key 7 is no advanced key 7, and a gone id names none: the list
    // shows no choice, its prompt, until the user picks one.
    for (const QByteArray &stored : {QByteArray("0,1,1,7"), QByteArray("40,1,1,9")}) {
        storeItem(m_layer, kKey, stored);
        page.loadKeyInfo();
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->placeholderText(), QString("Select an advanced key"));
    }
    QCOMPARE(saved.count(), 0);

    // Choosing stores, the entry already shown too.
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    QCOMPARE(itemText(m_layer, kKey), QByteArray("40,1,1,7"));
    emit combo->activated(2);
    QCOMPARE(saved.count(), 2);
    // chosenId gives the id of the entry last chosen, 7 for TGL7.
    QCOMPARE(page.chosenId(), 7);

    // A broken advanced-key file lists nothing.
    StoreFixture::write(file, "<broken");
    page.loadKeyInfo();
    QCOMPARE(combo->count(), 0);
}

void TestFunctionChoicePages::headingIsCentred_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("keyboard light") << int(KeyboardLight);
    QTest::newRow("atmosphere light") << int(SideLight);
    QTest::newRow("key config") << int(KeyConfig);
    // -1 selects the profile page, which makePage does not build.
    QTest::newRow("profile") << -1;
}

// A function page's heading stands centred over it, as on every other function page.
void TestFunctionChoicePages::headingIsCentred()
{
    QFETCH(int, kind);
    std::unique_ptr<QWidget> page;
    if (kind < 0)
        page = std::make_unique<DChangeProfilePage>();
    else
        page = makePage(kind);
    page->resize(600, 300);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // Top edge of a label in page coordinates, so labels nested at different depths compare on one
    // scale.
    auto top = [&page](QLabel *label) { return label->mapTo(page.get(), QPoint()).y(); };
    QLabel *heading = nullptr;
    // The heading is the topmost visible label with text; among labels at the same height the
    // first one found is kept.
    for (QLabel *label : page->findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty() && (!heading || top(label) < top(heading)))
            heading = label;
    QVERIFY(heading);
    QVERIFY2(heading->alignment() & Qt::AlignHCenter, qPrintable(heading->text()));
    const int centre = heading->mapTo(page.get(), heading->rect().center()).x();
    // At width 600 the heading's centre must lie between 288 and 312.
    QVERIFY2(qAbs(centre - page->width() / 2) <= 12, qPrintable(QString::number(centre)));
}

TAVRIX_TEST_MAIN(TestFunctionChoicePages)
#include "tst_functionchoicepages.moc"
