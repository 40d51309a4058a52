/*
 * Tests the page that binds the clicked key to a macro, on a temporary store made of one layer
 * file with profiles and one macro file with three macros. The helpers write macros and key items
 * through the CTavrixXML functions and read them back as short text, so each check compares
 * strings such as "1,12,2,3" or "5down 5up". Before each test, init rebuilds the store and points
 * the data manager at profile 1 of that layer and key 4. Each test builds a page, calls
 * loadKeyInfo, and drives it through MacroPageView as a user would. The tests cover loading, which
 * steps store, refusals, the profile's macro copies, kill safety and renewal of copies after an
 * edit.
 */
#include "appcore/ddatamanager.h"
#include "devicepage/ddevicepage.h"
#include "keys/dcustomkeyspage.h"
#include "keys/dmacrocmdpage.h"
#include "keys/keyfunctionpagetable.h"
#include "keys/macrocopies.h"
#include "model/keyoperateinfo.h"
#include "sdk/tavrixxml.h"
#include "support/killpoints.h"
#include "support/storefixture.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>

#include <cstring>

namespace {

// The key every test binds. pointAt sets it as the clicked key, with the caption "A".
const int kKeyA = 4;

// Every event gets delay 10, type "key" and caption "K". strcpy copies each argument into the
// item's character fields, so each string must fit its field. The state goes into operateExplain,
// which copyCodes appends to the code, as in "5down".
MacroEventItem event(const char *mark, const char *state, const char *keyCode)
{
    MacroEventItem item;
    std::strcpy(item.mark, mark);
    std::strcpy(item.delay, "10");
    std::strcpy(item.type, "key");
    std::strcpy(item.keyCode, keyCode);
    std::strcpy(item.codeName, "K");
    std::strcpy(item.operateExplain, state);
    return item;
}

// A macro of one key press and release.
void addMacro(const QByteArray &file, const QByteArray &index, const QByteArray &name, const char *keyCode)
{
    // Both events share mark "1", so replaceMacroEvents can swap the pair by deleting that one
    // mark.
    CTavrixXML_CreateMacroXmlParentNode(file, index, name);
    CTavrixXML_AddKeyOrMouseEventItem(file, {event("1", "down", keyCode), event("1", "up", keyCode)}, index);
}

void replaceMacroEvents(const QByteArray &file, const QByteArray &index, const char *keyCode)
{
    // Stands in for an edit in the macro editor: the macro's pair changes while any profile copy
    // keeps the old codes until something renews it.
    CTavrixXML_DeleteEventItem(file, index, "1");
    CTavrixXML_AddKeyOrMouseEventItem(file, {event("1", "down", keyCode), event("1", "up", keyCode)}, index);
}

// The key codes of a profile's copy of a macro, or "none" when it has no copy.
QByteArray copyCodes(const QByteArray &layer, const QByteArray &profile, const QByteArray &macro)
{
    QList<MacroEventItem> events;
    // An existing copy with no events gives "" rather than "none", because joining an empty list
    // yields an empty array.
    if (!CTavrixXML_ProFileMacroWithKeyInfoSelectAll(layer, profile, macro, "Macro" + macro, events))
        return "none";
    QList<QByteArray> codes;
    for (const MacroEventItem &e : qAsConst(events))
        codes << QByteArray(e.keyCode) + e.operateExplain;
    return codes.join(' ');
}

// A key's item as "type,param1,param2,value", or "none".
QByteArray itemText(const QByteArray &layer, int key, const QByteArray &profile = "1")
{
    KeyOperateInfo item = KeyOperateInfo::empty();
    // The item starts empty, and a keyDec that reads as -1 afterwards counts as no item for the
    // key.
    CTavrixXML_SelectProFileKeyOperateInfo(layer, profile, QByteArray::number(key), &item);
    if (keyOperateNumber(item.keyDec) == -1)
        return "none";
    // In the data rows type 1 is a macro binding, param1 the play count, param2 the mode (1 once,
    // 2 many, 3 toggle, 4 while held) and value the macro index. So "1,12,2,3" plays macro 3
    // twelve times.
    return keyOperateField(item.operateType) + ',' + keyOperateField(item.param1) + ',' + keyOperateField(item.param2)
        + ',' + keyOperateField(item.value);
}

void storeItem(const QByteArray &layer, int key, const QList<QByteArray> &fields, const QByteArray &profile = "1")
{
    const QByteArray code = QByteArray::number(key);
    // Deleting first leaves the key with exactly one item. fields must hold at least four entries,
    // since at(3) is read.
    CTavrixXML_DeleteProFileMacroWithKeyInfoItem(layer, profile, code, "A");
    CTavrixXML_AddProFileMacroWithKeyInfoItem(layer, profile, code, "A", fields.at(0), fields.at(1), fields.at(2),
                                              fields.at(3));
}

QByteArray layerFile(const StoreFixture &fx, const QString &relative, int profiles = 1)
{
    const QByteArray path = fx.path(relative);
    // The parent folder is created first, because the layer paths include subfolders such as
    // "UserConfig/QR108/SN1".
    QDir().mkpath(QFileInfo(QFile::decodeName(path)).path());
    CTavrixXML_CreateXMLFile(path);
    for (int i = 1; i <= profiles; ++i)
        CTavrixXML_CreateProFileXmlParentNode(path, QByteArray::number(i), "Profile" + QByteArray::number(i), 0);
    return path;
}

// The page's controls, found as the user sees them.
struct MacroPageView
{
    // Controls are found by object name. A renamed control gives a null pointer, which later steps
    // dereference.
    explicit MacroPageView(DMacroCmdPage &page)
        : once(page.findChild<QRadioButton *>("radioButton_playOne"))
        , many(page.findChild<QRadioButton *>("radioButton_playMany"))
        , toggle(page.findChild<QRadioButton *>("radioButton_playKeyPressRelStop"))
        , held(page.findChild<QRadioButton *>("radioButton_playWhileKeyPress"))
        , count(page.findChild<QLineEdit *>("lineEdit_playMany"))
        , macros(page.findChild<QComboBox *>("comboBox_Macro"))
    { }

    // Runs one user step: "once", "many", "toggle", "held", "type:<text>"
    // (typed at the end of the count field), "clear" (empties the field) or
    // "pick:<macro index>" (chooses that macro in the list).
    void run(const QString &step)
    {
        if (step == "once")
            QTest::mouseClick(once, Qt::LeftButton);
        else if (step == "many")
            QTest::mouseClick(many, Qt::LeftButton);
        else if (step == "toggle")
            QTest::mouseClick(toggle, Qt::LeftButton);
        else if (step == "held")
            QTest::mouseClick(held, Qt::LeftButton);
        else if (step.startsWith("type:")) {
            // Moving to the end without selecting makes typed text append. A field showing "1"
            // followed by "type:2" therefore reads "12", which is the count the "count typed" row
            // stores.
            count->end(false);
            QTest::keyClicks(count, step.mid(5));
        } else if (step == "clear") {
            // Selecting everything before Backspace empties the field with a single key press.
            count->selectAll();
            QTest::keyClick(count, Qt::Key_Backspace);
        } else if (step.startsWith("pick:")) {
            // The entry is looked up by macro index, not by name: two entries are named "Beta" and
            // only their data tells them apart.
            const int entry = macros->findData(step.mid(5));
            macros->setCurrentIndex(entry);
            // setCurrentIndex alone does not emit activated, so the signal a user's choice would
            // send is emitted by hand. An index not in the list gives entry -1.
            emit macros->activated(entry);
        }
    }

    // Returns the first checked button in the order once, many, toggle, held, or null when none is
    // checked.
    QRadioButton *checked() const
    {
        for (QRadioButton *b : {once, many, toggle, held})
            if (b->isChecked())
                return b;
        return nullptr;
    }

    QRadioButton *once, *many, *toggle, *held;
    QLineEdit *count;
    QComboBox *macros;
};

}  // namespace

// Each slot runs on the fresh store that init builds. m_layer and m_macros are that store's layer
// and macro file paths.
class TestMacroCmdPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void loadShowsStoredBinding_data();
    void loadShowsStoredBinding();
    void userStepsStore_data();
    void userStepsStore();
    void emptyMacroListRefuses();
    void firstBindingCopiesMacro();
    void bindingSurvivesAKillAtAnyMoment_data();
    void bindingSurvivesAKillAtAnyMoment();
    void bindingRestoresAMissingCopy();
    void editedMacroRenewedInEveryProfile();
    void devicePageRenewsEveryCopyAfterAnEdit();
    void hostTellsWhyMacroBindingFailed();
    void macroAKeyCannotPlayIsMarked();

private:
    void pointAt(const QByteArray &layer, int profile = 1);

    QScopedPointer<StoreFixture> m_fx;
    QByteArray m_layer;
    QByteArray m_macros;
};

void TestMacroCmdPage::init()
{
    // Reset replaces the previous test's fixture, so no test sees files left by an earlier one.
    m_fx.reset(new StoreFixture);
    m_layer = layerFile(*m_fx, "dev/appProfile_Default.xml");
    m_macros = m_fx->path("appMacro.xml");
    CTavrixXML_CreateXMLFile(m_macros);
    // No macro 1, and two macros of the same name: the page must bind what it shows.
    addMacro(m_macros, "2", "Alpha", "4");
    // The page's list therefore holds three entries with data "2", "3" and "5", which
    // loadShowsStoredBinding checks by count.
    addMacro(m_macros, "3", "Beta", "5");
    addMacro(m_macros, "5", "Beta", "6");
    // A test that needs an empty macro list points this path at another file before building its
    // page.
    DDataManager::getInstance()->setMacroXmlPath(m_macros);
    pointAt(m_layer);
}

void TestMacroCmdPage::pointAt(const QByteArray &layer, int profile)
{
    DDataManager *dm = DDataManager::getInstance();
    dm->setCurProfilePath(layer);
    dm->setCurProfileIndex(profile);
    dm->setClickedKey(kKeyA, "A");
}

void TestMacroCmdPage::loadShowsStoredBinding_data()
{
    QTest::addColumn<QList<QByteArray>>("stored");  // empty: no item
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("countEnabled");
    QTest::addColumn<QString>("shownMacro");

    // A key bound to no listed macro shows no macro: the list waits for a pick.
    QTest::newRow("no item") << QList<QByteArray>() << "radioButton_playOne"
                             << "1" << false << "";
    // Mode 2 with count 12 checks many and enables the count field holding "12".
    QTest::newRow("times") << QList<QByteArray> {"1", "12", "2", "3"} << "radioButton_playMany"
                           << "12" << true << "3";
    // A stored count of 9 under toggle is not shown: the field reads "1" and is disabled.
    QTest::newRow("toggle ignores count") << QList<QByteArray> {"1", "9", "3", "2"} << "radioButton_playKeyPressRelStop"
                                          << "1" << false << "2";
    QTest::newRow("while held") << QList<QByteArray> {"1", "1", "4", "3"} << "radioButton_playWhileKeyPress"
                                << "1" << false << "3";
    // An unknown mode 7 shows as once while still showing the stored macro.
    QTest::newRow("unknown mode") << QList<QByteArray> {"1", "1", "7", "3"} << "radioButton_playOne"
                                  << "1" << false << "3";
    QTest::newRow("same name, second macro") << QList<QByteArray> {"1", "1", "1", "5"} << "radioButton_playOne"
                                             << "1" << false << "5";
    // Macro 9 is not in the list, so nothing is selected even though the item is a macro binding.
    QTest::newRow("macro gone") << QList<QByteArray> {"1", "1", "1", "9"} << "radioButton_playOne"
                                << "1" << false << "";
    // A stored count of 0 shows as 1, with many checked.
    QTest::newRow("stored count 0") << QList<QByteArray> {"1", "0", "2", "3"} << "radioButton_playMany"
                                    << "1" << true << "3";
    // Type 0 is not a macro binding, so its value 5 is not shown even though macro 5 exists.
    QTest::newRow("other function") << QList<QByteArray> {"0", "1", "1", "5"} << "radioButton_playOne"
                                    << "1" << false << "";
}

void TestMacroCmdPage::loadShowsStoredBinding()
{
    QFETCH(QList<QByteArray>, stored);
    QFETCH(QString, checked);
    QFETCH(QString, count);
    QFETCH(bool, countEnabled);
    QFETCH(QString, shownMacro);
    if (!stored.isEmpty())
        storeItem(m_layer, kKeyA, stored);
    // Snapshot of the file's bytes, so the test can show that loading and retranslating wrote
    // nothing.
    const QByteArray before = StoreFixture::bytes(m_layer);

    DMacroCmdPage page;
    // The spy is connected before loadKeyInfo, so a save triggered by loading would be counted.
    QSignalSpy saved(&page, &DMacroCmdPage::sigCustomKeyInfoSaveSuccessful);
    page.loadKeyInfo();
    MacroPageView view(page);
    QVERIFY(view.checked());
    QCOMPARE(view.checked()->objectName(), checked);
    QCOMPARE(view.count->text(), count);
    QCOMPARE(view.count->isEnabled(), countEnabled);
    QCOMPARE(view.macros->count(), 3);
    QCOMPARE(view.macros->currentData().toString(), shownMacro);
    // currentIndex is -1 exactly in the rows that expect no macro shown.
    QCOMPARE(view.macros->currentIndex() == -1, shownMacro.isEmpty());
    // Showing, and re-translating, store nothing.
    page.retranslateTexts();
    QCOMPARE(saved.count(), 0);
    QCOMPARE(StoreFixture::bytes(m_layer), before);
}

void TestMacroCmdPage::userStepsStore_data()
{
    QTest::addColumn<QList<QByteArray>>("stored");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<int>("saves");

    const QList<QByteArray> none;
    // Until a macro is picked a play mode is only kept for the pick.
    QTest::newRow("mode before a pick stores nothing")
        << none << QStringList {"once", "held"} << QByteArray("none") << 0;
    // With no item stored, "many" and "type:2" make the field read "12" but store nothing. The
    // pick then stores them in a single save.
    QTest::newRow("mode kept for the pick")
        << none << QStringList {"many", "type:2", "pick:3"} << QByteArray("1,12,2,3") << 1;
    // Three saves: the pick, the switch to many, and the typed digit.
    QTest::newRow("count typed") << none << QStringList {"pick:2", "many", "type:2"} << QByteArray("1,12,2,2") << 3;
    QTest::newRow("pick while many") << none << QStringList {"pick:2", "many", "type:2", "pick:3"}
                                     << QByteArray("1,12,2,3") << 4;
    // Picking the entry already shown still saves.
    QTest::newRow("pick same entry again") << none << QStringList {"pick:2", "pick:2"} << QByteArray("1,1,1,2") << 2;
    // Emptying the field stores nothing, so the count of 12 and three saves remain.
    QTest::newRow("cleared count is not stored")
        << none << QStringList {"pick:2", "many", "type:2", "clear"} << QByteArray("1,12,2,2") << 3;
    // The pick and many store count 1 (two saves). The cleared field and the typed "0" store
    // nothing, so the item stays "1,1,2,2".
    QTest::newRow("zero is not stored") << none << QStringList {"pick:2", "many", "clear", "type:0"}
                                        << QByteArray("1,1,2,2") << 2;
    // The steps save five times. "once" stores count 1, and the later "many" with an empty field
    // stores the remembered 15 again.
    QTest::newRow("many with an empty field keeps the count")
        << none << QStringList {"pick:2", "many", "type:5", "clear", "once", "many"} << QByteArray("1,15,2,2") << 5;
    QTest::newRow("toggle stores count 1")
        << none << QStringList {"pick:2", "many", "type:2", "toggle"} << QByteArray("1,1,3,2") << 4;
    QTest::newRow("while held") << none << QStringList {"pick:2", "held"} << QByteArray("1,1,4,2") << 2;
    // The field loads as "7", so typing "0" makes "70", which is stored in one save.
    QTest::newRow("stored binding kept") << QList<QByteArray> {"1", "7", "2", "5"} << QStringList {"type:0"}
                                         << QByteArray("1,70,2,5") << 1;
    // A binding to a gone macro is not rewritten by a mode change alone.
    QTest::newRow("gone macro: kept until a pick")
        << QList<QByteArray> {"1", "1", "1", "9"} << QStringList {"toggle"} << QByteArray("1,1,1,9") << 0;
    QTest::newRow("gone macro: replaced by the pick")
        << QList<QByteArray> {"1", "1", "1", "9"} << QStringList {"toggle", "pick:2"} << QByteArray("1,1,3,2") << 1;
    // A key bound to another function is rebound by a pick alone.
    QTest::newRow("other function replaced")
        << QList<QByteArray> {"5", "1", "1", "-1"} << QStringList {"pick:5"} << QByteArray("1,1,1,5") << 1;
}

void TestMacroCmdPage::userStepsStore()
{
    QFETCH(QList<QByteArray>, stored);
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, item);
    QFETCH(int, saves);
    if (!stored.isEmpty())
        storeItem(m_layer, kKeyA, stored);

    DMacroCmdPage page;
    page.loadKeyInfo();
    QStringList order;
    // The lambdas record signal order. Each save must emit the keyboard update for kKeyA and then
    // success, which the loop below checks pair by pair.
    connect(&page, &DMacroCmdPage::sigShouldUpdateKeyboard, [&](int key) { order << QString("update %1").arg(key); });
    connect(&page, &DMacroCmdPage::sigCustomKeyInfoSaveSuccessful, [&] { order << "success"; });
    QSignalSpy failed(&page, &DMacroCmdPage::sigCustomKeyInfoSaveFailed);
    MacroPageView view(page);
    for (const QString &step : steps)
        view.run(step);

    QCOMPARE(itemText(m_layer, kKeyA), item);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(order.count(), 2 * saves);
    for (int i = 0; i < saves; ++i)
        QCOMPARE(order.mid(2 * i, 2), QStringList({QString("update %1").arg(kKeyA), "success"}));
}

void TestMacroCmdPage::emptyMacroListRefuses()
{
    const QByteArray empty = m_fx->path("empty.xml");
    CTavrixXML_CreateXMLFile(empty);
    DDataManager::getInstance()->setMacroXmlPath(empty);
    // An item of another function must survive every refused step.
    storeItem(m_layer, kKeyA, {"5", "1", "1", "-1"});

    DMacroCmdPage page;
    page.loadKeyInfo();
    QSignalSpy failed(&page, &DMacroCmdPage::sigCustomKeyInfoSaveFailed);
    QSignalSpy updated(&page, &DMacroCmdPage::sigShouldUpdateKeyboard);
    QSignalSpy saved(&page, &DMacroCmdPage::sigCustomKeyInfoSaveSuccessful);
    MacroPageView view(page);
    QCOMPARE(view.macros->count(), 0);
    for (const char *step : {"once", "many", "type:3", "held"})
        view.run(step);

    // One refusal for each step: once, many, the single typed "3", and held.
    QCOMPARE(failed.count(), 4);
    QCOMPARE(failed.first(), QVariantList({1, int(DKeyFunctionPage::SaveFailure_Refused)}));
    QCOMPARE(updated.count(), 0);
    QCOMPARE(saved.count(), 0);
    QCOMPARE(itemText(m_layer, kKeyA), QByteArray("5,1,1,-1"));
    // No copy of macro 1 appears in the profile.
    QCOMPARE(copyCodes(m_layer, "1", "1"), QByteArray("none"));
}

void TestMacroCmdPage::bindingSurvivesAKillAtAnyMoment_data()
{
    QTest::addColumn<QByteArray>("before");  // the key's item before the pick
    QTest::newRow("first binding") << QByteArray("none");
    QTest::newRow("from another macro") << QByteArray("1,1,1,2");
}

// Binding a key to a macro no key of the profile used yet brings the macro's copy
// along: a kill at any moment leaves the key as it was or bound with the copy in
// place, never bound to a macro the profile holds no copy of.
void TestMacroCmdPage::bindingSurvivesAKillAtAnyMoment()
{
    QFETCH(QByteArray, before);
    if (before != "none") {
        storeItem(m_layer, kKeyA, before.split(','));
        // A profile bound to macro 2 already holds its copy, as the page would have made it.
        QVERIFY(MacroCopies::copyIntoProfile(m_layer, "1", m_macros, "2"));
    }
    DMacroCmdPage page;
    page.loadKeyInfo();
    MacroPageView view(page);
    QSignalSpy saved(&page, &DMacroCmdPage::sigCustomKeyInfoSaveSuccessful);
    // Each element is a content the layer file held while the pick ran. Each one is replayed below
    // as if the process had died there.
    const QList<QByteArray> contents = contentsAKillCanLeave(m_layer, [&] { view.run("pick:3"); });
    QCOMPARE(saved.count(), 1);

    const QByteArray killed = m_fx->path("killed.xml");
    for (int i = 0; i < contents.size(); ++i) {
        StoreFixture::write(killed, contents[i]);
        // Only the final content may show the new binding. Every earlier one must show the key as
        // it was, with no copy of macro 3.
        const bool changed = i == contents.size() - 1;
        QCOMPARE(itemText(killed, kKeyA), changed ? QByteArray("1,1,1,3") : before);
        QCOMPARE(copyCodes(killed, "1", "3"), QByteArray(changed ? "5down 5up" : "none"));
    }
    // Before, one write, after: the file is written once.
    QCOMPARE(contents.size(), 3);
}

// A profile whose key binds a macro without the profile's copy of it (an old or
// hand-edited one): binding a key to that macro brings the copy back.
void TestMacroCmdPage::bindingRestoresAMissingCopy()
{
    // Key 5 binds macro 3 without the profile holding a copy. The pick for key 4 must notice the
    // missing copy instead of assuming one exists because the macro is already bound.
    storeItem(m_layer, 5, {"1", "1", "1", "3"});
    DMacroCmdPage page;
    page.loadKeyInfo();
    MacroPageView(page).run("pick:3");
    QCOMPARE(itemText(m_layer, kKeyA), QByteArray("1,1,1,3"));
    QCOMPARE(copyCodes(m_layer, "1", "3"), QByteArray("5down 5up"));
}

void TestMacroCmdPage::firstBindingCopiesMacro()
{
    // Created before the page, so it is an empty second layer with one profile.
    const QByteArray fn = layerFile(*m_fx, "dev/appProfile_FN.xml");
    DMacroCmdPage page;
    page.loadKeyInfo();
    MacroPageView view(page);
    view.run("pick:3");
    QCOMPARE(copyCodes(m_layer, "1", "3"), QByteArray("5down 5up"));

    // Later bindings of the same macro, by this key or another, leave the copy.
    replaceMacroEvents(m_macros, "3", "7");
    view.run("held");
    // Without loadKeyInfo after changing the clicked key, the page would still act on key 4.
    DDataManager::getInstance()->setClickedKey(5, "B");
    page.loadKeyInfo();
    view.run("pick:3");
    QCOMPARE(itemText(m_layer, 5), QByteArray("1,1,1,3"));
    QCOMPARE(copyCodes(m_layer, "1", "3"), QByteArray("5down 5up"));

    // Re-binding to another macro leaves the old copy and adds the new one.
    view.run("pick:2");
    QCOMPARE(copyCodes(m_layer, "1", "2"), QByteArray("4down 4up"));
    QCOMPARE(copyCodes(m_layer, "1", "3"), QByteArray("5down 5up"));

    // The other layer file gets a copy of its own, of the macro as it is now.
    pointAt(fn);
    page.loadKeyInfo();
    view.run("pick:3");
    QCOMPARE(copyCodes(fn, "1", "3"), QByteArray("7down 7up"));
    QCOMPARE(copyCodes(m_layer, "1", "3"), QByteArray("5down 5up"));
}

void TestMacroCmdPage::editedMacroRenewedInEveryProfile()
{
    // Two devices; macro 3 bound in both profiles of one Default layer, in its FN
    // layer and on the other device; one profile binds only macro 2.
    const QByteArray a = layerFile(*m_fx, "UserConfig/QR108/SN1/appProfile_Default.xml", 3);
    const QByteArray aFn = layerFile(*m_fx, "UserConfig/QR108/SN1/appProfile_FN.xml");
    const QByteArray b = layerFile(*m_fx, "UserConfig/QM68/SN9/appProfile_Default.xml");
    DMacroCmdPage page;
    MacroPageView view(page);
    const QList<QPair<QByteArray, int>> bindings3 = {{a, 1}, {a, 2}, {aFn, 1}, {b, 1}};
    for (const auto &where : bindings3) {
        pointAt(where.first, where.second);
        page.loadKeyInfo();
        view.run("pick:3");
    }
    pointAt(a, 3);
    page.loadKeyInfo();
    view.run("pick:2");

    replaceMacroEvents(m_macros, "3", "9");
    // Three layer files lie under UserConfig: two for one device and one for the other.
    const QList<QByteArray> files = MacroCopies::layerFilesUnder(QFile::decodeName(m_fx->path("UserConfig")));
    QCOMPARE(files.size(), 3);
    // Four profiles bind macro 3, so four copies are renewed. Profile 3 of the first layer binds
    // only macro 2 and gains no copy.
    QCOMPARE(MacroCopies::renewEverywhere(files, m_macros, "3"), 4);
    for (const auto &where : bindings3)
        QCOMPARE(copyCodes(where.first, QByteArray::number(where.second), "3"), QByteArray("9down 9up"));
    QCOMPARE(copyCodes(a, "3", "3"), QByteArray("none"));
    QCOMPARE(copyCodes(a, "3", "2"), QByteArray("4down 4up"));

    // A macro deleted in the editor leaves empty copies; an unreadable layer
    // file is reported while the others are still renewed.
    CTavrixXML_DeleteMacroNode(m_macros, "3");
    // With layer b unreadable the result is -1, yet the copies in a and aFn are still renewed, now
    // with no events.
    StoreFixture::write(b, "<broken");
    QCOMPARE(MacroCopies::renewEverywhere(files, m_macros, "3"), -1);
    QCOMPARE(copyCodes(a, "1", "3"), QByteArray(""));
    QCOMPARE(copyCodes(aFn, "1", "3"), QByteArray(""));
}

void TestMacroCmdPage::devicePageRenewsEveryCopyAfterAnEdit()
{
    // Profiles of a device that is not the one shown, under the user's folder.
    const QString root = DDataManager::getInstance()->getUserConfigDir();
    // Cleared at both ends, so profiles from earlier runs do not change what the device page
    // renews.
    QDir(root).removeRecursively();
    const QByteArray layer = QFile::encodeName(root + "/QB84/SN5/appProfile_FN.xml");
    QDir().mkpath(root + "/QB84/SN5");
    CTavrixXML_CreateXMLFile(layer);
    CTavrixXML_CreateProFileXmlParentNode(layer, "1", "Profile1", 0);
    CTavrixXML_CreateProFileXmlParentNode(layer, "2", "Profile2", 0);
    DMacroCmdPage page;
    MacroPageView view(page);
    for (int profile : {1, 2}) {
        pointAt(layer, profile);
        page.loadKeyInfo();
        view.run("pick:5");
    }
    // Points back at the fixture's layer, so the edited device is not the one shown.
    pointAt(m_layer);

    replaceMacroEvents(m_macros, "5", "8");
    DDevicePage devicePage;
    // The device page's macro-changed signal, with index and name, must reach both profiles of the
    // device that is not shown.
    emit devicePage.sigMacroListHaveChangedSendToDevice("5", "Beta");
    QCOMPARE(copyCodes(layer, "1", "5"), QByteArray("8down 8up"));
    QCOMPARE(copyCodes(layer, "2", "5"), QByteArray("8down 8up"));
    QDir(root).removeRecursively();
}

void TestMacroCmdPage::hostTellsWhyMacroBindingFailed()
{
    const QByteArray empty = m_fx->path("empty.xml");
    CTavrixXML_CreateXMLFile(empty);
    DDataManager::getInstance()->setMacroXmlPath(empty);
    DCustomKeysPage host;
    host.setProfilePath(m_layer);
    QSignalSpy tips(&host, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
    // Choosing the Macro function makes the host create the page that functionPage returns.
    host.onCurIndexChanged_Key(KeyFunctionPages::Macro);
    auto *page = qobject_cast<DMacroCmdPage *>(host.functionPage(KeyFunctionPages::Macro));
    QVERIFY(page);
    // With an empty macro list the page refuses the choice, and the host turns that into exactly
    // one tip.
    MacroPageView(*page).run("once");
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.first().first().toString(), QString("There is no macro to assign, please record a macro first"));
}

// A macro a key could not play is marked among the macros offered, before it is chosen.
void TestMacroCmdPage::macroAKeyCannotPlayIsMarked()
{
    QList<MacroEventItem> events;
    // 32 pairs give 64 events with marks 0 to 31.
    for (int i = 0; i < 32; ++i)
        events << ::event(QByteArray::number(i).constData(), "down", "4")
               << ::event(QByteArray::number(i).constData(), "up", "4");
    CTavrixXML_CreateMacroXmlParentNode(m_macros, "9", "ev63");
    // Keeping 63 events leaves the last press, mark 31, without its release.
    CTavrixXML_AddKeyOrMouseEventItem(m_macros, events.mid(0, 63), "9");
    DMacroCmdPage page;
    page.loadKeyInfo();
    auto *combo = page.findChild<QComboBox *>("comboBox_Macro");
    QStringList names;
    for (int i = 0; i < combo->count(); ++i)
        names << combo->itemText(i);
    // Names follow the order of the macro indices 2, 3, 5 and 9, and only the 63-event macro
    // carries the mark.
    QCOMPARE(names, (QStringList {"Alpha", "Beta", "Beta", "ev63 (cannot be downloaded)"}));
}

TAVRIX_TEST_MAIN(TestMacroCmdPage)
#include "tst_macrocmdpage.moc"
