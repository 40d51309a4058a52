// Keys given a macro, an advanced key, a keyboard function and lighting functions
// through their function pages, downloaded into the emulated keyboard: its memory
// must hold what the pages stored.

#include "advancedkeys/ddksshowwidget.h"
#include "advancedkeys/dseniorkeyeventlistitem.h"
#include "advancedkeys/dseniorkeyspage.h"
#include "advancedkeys/dstrokeconfigview.h"
#include "advancedkeys/seniorkeys.h"
#include "appcore/ddatamanager.h"
#include "emuonboardview.h"
#include "keys/dkeyboardlightcustomeventpage.h"
#include "keys/dkeyconfigfunctionpage.h"
#include "keys/dmacrocmdpage.h"
#include "keys/dseniorkeysbindingpage.h"
#include "keys/dsidelightcustomeventpage.h"
#include "support/downloadrig.h"
#include "support/questionanswerer.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>

#include <memory>

namespace {

// Builds one recorded macro event whose numbers are written as decimal text; mark is always "1"
// and the code name "K"; qstrncpy cuts each value to its field and ends it with a NUL. The state
// text ("down" or "up") becomes the pressed flag that EmuMacroEvent later compares.
MacroEventItem recorded(const char *type, int keyCode, const char *state, int delay)
{
    MacroEventItem e;
    qstrncpy(e.mark, "1", sizeof e.mark);
    qstrncpy(e.delay, QByteArray::number(delay).constData(), sizeof e.delay);
    qstrncpy(e.type, type, sizeof e.type);
    qstrncpy(e.keyCode, QByteArray::number(keyCode).constData(), sizeof e.keyCode);
    qstrncpy(e.codeName, "K", sizeof e.codeName);
    qstrncpy(e.operateExplain, state, sizeof e.operateExplain);
    return e;
}

// The download rig with the profile's macro and advanced-key files in the data manager.
class Rig : public DownloadRig
{
public:
    // Points the DDataManager singleton at this rig's profile, macro file and advanced-key file,
    // so a Rig must exist before any page is built or loaded. The device type is 4 for a magnetic
    // model and 3 otherwise.
    explicit Rig(const QString &model) : DownloadRig(model)
    {
        macros = store.path("appMacro.xml");
        CTavrixXML_CreateXMLFile(macros);

        DDataManager *dm = DDataManager::getInstance();
        dm->setCurProfilePath(defaultLayer);
        dm->setCurProfileIndex(1);
        dm->setMacroXmlPath(macros);
        dm->setSeniorKeyXmlPath(seniorPath);
        dm->setHidDeviceType(magnetic ? 4 : 3);
    }

    // Selects the key of layout index k on the picture, as a click would.
    int select(int k) const
    {
        // Pages read the clicked key from the data manager in loadKeyInfo, so select must come
        // before each loadKeyInfo. It returns k so a caller can keep the layout index while
        // selecting.
        DDataManager::getInstance()->setClickedKey(codes.at(k), QStringLiteral("K%1").arg(k));
        return k;
    }

    // A download to its end; true when it ended in success.
    bool run() { return DownloadRig::run(10000) && success; }

    // The four bytes the keyboard holds for key k of the Default layer.
    QByteArray keyBytes(int k) const { return device->keyboard()->state().memory.keyCode(0, k); }

    EmuKeyItem keyboardItem(int k) const
    {
        // Decodes key k of layer 0 from the emulated memory, using the key's code to read it.
        return EmuOnboardView(device->keyboard()->state().memory).keyItem(0, k, codes.at(k));
    }

    // Path of the macro XML created in the constructor; tests add macro parents and events to it.
    QByteArray macros;
};

// QVERIFY2 returns only from click, with the button name as its message, so the calling test goes
// on after a missing button; the failure is still recorded.
void click(QWidget &page, const char *button)
{
    auto *radio = page.findChild<QRadioButton *>(button);
    QVERIFY2(radio, button);
    radio->click();
}

}  // namespace

// Each test builds its own Rig, so no profile or keyboard state carries over between slots.
class TestBindingDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void macroModesKeyboardAndLightFunctions();
    void advancedKeyOnMagneticKeyboard();
    void playNumberShowsWhatIsStored();
    void deletedAdvancedKeyLeavesNoDeadKey();
    void keyboardStepsOnAdvancedKeySlidersAreSaved();
    void dksBarStretchedWithKeysAsByDrag();
};

void TestBindingDownload::macroModesKeyboardAndLightFunctions()
{
    Rig rig("QR108");
    // Macro "4" is named "Copy" and holds four key events and one mouse event with their delays.
    CTavrixXML_CreateMacroXmlParentNode(rig.macros, "4", "Copy");
    CTavrixXML_AddKeyOrMouseEventItem(rig.macros,
                                      {recorded("key", 224, "down", 0), recorded("key", 6, "down", 30),
                                       recorded("key", 6, "up", 40), recorded("key", 224, "up", 20),
                                       recorded("mouse", 513, "down", 50)},
                                      "4");

    // One key per play mode, each bound to macro 4 on the macro page.
    DMacroCmdPage macroPage;
    const struct
    {
        int key;
        const char *button;
        int repeat;
        int mode;
    } macroKeys[] = {
        {rig.keyAt(20), "radioButton_playOne", 1, 1},
        {rig.keyAt(40), "radioButton_playMany", 12, 2},
        {rig.keyAt(60), "radioButton_playKeyPressRelStop", 1, 3},
        {rig.keyAt(80), "radioButton_playWhileKeyPress", 1, 4},
    };
    // For each key: select, then load the page, then pick the macro, then the mode.
    for (const auto &m : macroKeys) {
        rig.select(m.key);
        macroPage.loadKeyInfo();
        // The macro first: until one is picked a play mode binds nothing.
        auto *macros = macroPage.findChild<QComboBox *>("comboBox_Macro");
        // setCurrentIndex does not emit activated, so the signal is emitted by hand as a user's
        // pick would.
        macros->setCurrentIndex(0);
        emit macros->activated(0);
        click(macroPage, m.button);
        if (m.mode == 2)
            QTest::keyClicks(macroPage.findChild<QLineEdit *>("lineEdit_playMany"), "2");
    }

    DKeyConfigFunctionPage configPage;
    // The function keys are selected one at a time, each followed by loadKeyInfo, so each radio
    // click binds only that key.
    const int bluetooth = rig.select(rig.keyAt(25));
    configPage.loadKeyInfo();
    click(configPage, "radioButton_Pattern2");
    const int receiver = rig.select(rig.keyAt(26));
    configPage.loadKeyInfo();
    click(configPage, "radioButton_24G");

    DKeyboardLightCustomEventPage lightPage;
    const int speed = rig.select(rig.keyAt(27));
    lightPage.loadKeyInfo();
    click(lightPage, "radioButton_SpeedLessen");
    DSideLightCustomEventPage sidePage;
    const int side = rig.select(rig.keyAt(28));
    sidePage.loadKeyInfo();
    click(sidePage, "radioButton_BrightnessUp");

    // One download carries everything the four kinds of pages stored.
    QVERIFY(rig.run());

    // The macro keys play slots 0 to 3 in layout order, each with its own mode.
    const EmuOnboardView view(rig.device->keyboard()->state().memory);
    // "down" maps to true and "up" to false; each delay is kept per event, in recorded order.
    const QList<EmuMacroEvent> events = {{"key", 224, true, 0},
                                         {"key", 6, true, 30},
                                         {"key", 6, false, 40},
                                         {"key", 224, false, 20},
                                         {"mouse", 513, true, 50}};
    // All four keys bind the same macro, yet each gets its own slot: keys at 20, 40, 60 and 80
    // take slots 0 to 3 in layout order, each slot holding the full event list with that key's
    // play mode.
    for (int slot = 0; slot < 4; ++slot) {
        const auto &m = macroKeys[slot];
        QCOMPARE(rig.keyboardItem(m.key), (EmuKeyItem {1, m.repeat, m.mode, QByteArray::number(slot)}));
        // The four bytes are 0x10, the key code capped at 255, the slot, and 0; a key code of 300,
        // say, would be written as 0xff.
        QCOMPARE(rig.keyBytes(m.key),
                 QByteArray::fromHex("10") + char(qMin(rig.codes.at(m.key), 255)) + char(slot) + '\0');
        QCOMPARE(view.macro(slot).playMode, m.mode);
        QCOMPARE(view.macro(slot).events, events);
    }
    // Only four slots are used, so slot 4 stays empty.
    QVERIFY(view.isEmptyMacroSlot(4));
    QCOMPARE(rig.keyboardItem(bluetooth), (EmuKeyItem {19, 1, 11, "0,1"}));
    QCOMPARE(rig.keyboardItem(receiver), (EmuKeyItem {19, 1, 11, "1,0"}));
    QCOMPARE(rig.keyboardItem(speed), (EmuKeyItem {22, 1, 1, "1"}));
    QCOMPARE(rig.keyboardItem(side), (EmuKeyItem {31, 1, 1, "0"}));
    // Raw bytes checked alongside the decoded items, so both the decoding and the memory layout
    // are pinned.
    QCOMPARE(rig.keyBytes(bluetooth).toHex(' '), QByteArray("11 0b 00 01"));
    QCOMPARE(rig.keyBytes(receiver).toHex(' '), QByteArray("11 0b 01 00"));
    QCOMPARE(rig.keyBytes(speed).toHex(' '), QByteArray("04 01 00 00"));
    QCOMPARE(rig.keyBytes(side).toHex(' '), QByteArray("0b 00 00 00"));
}

void TestBindingDownload::advancedKeyOnMagneticKeyboard()
{
    Rig rig("QM68");
    // bindingIndex 6 is not a slot number: the one stored record lands in slot 0 of the keyboard.
    SeniorKeyInfo mt;
    mt.bindingIndex = 6;
    qstrncpy(mt.name, "MT6", sizeof mt.name);
    mt.keyType = SeniorKeyType_MT;
    qstrncpy(mt.keys[0], "225", sizeof mt.keys[0]);
    qstrncpy(mt.keys[1], "1,6", sizeof mt.keys[1]);
    mt.ValueTime = 200;
    QVERIFY(CTavrixXML_SeniorKey_AddInfoItem(rig.seniorPath, SeniorKeyType_MT, mt));

    DSeniorKeysBindingPage page;
    const int bound = rig.select(rig.keyAt(20));
    page.loadKeyInfo();
    auto *combo = page.findChild<QComboBox *>("comboBox_SeniorKeys");
    // With one record in the file, the combo holds exactly one entry.
    QCOMPARE(combo->count(), 1);
    emit combo->activated(0);
    QVERIFY(rig.run());

    const EmuOnboardView view(rig.device->keyboard()->state().memory);
    // The bound key points at advanced-key slot 0, the parameter "0".
    QCOMPARE(rig.keyboardItem(bound), (EmuKeyItem {40, 1, 1, "0"}));
    QCOMPARE(rig.keyBytes(bound).toHex(' '), QByteArray("17 00 00 00"));
    QCOMPARE(view.seniorKey(0).type, int(SeniorKeyType_MT));
    QCOMPARE(view.seniorKey(0).keys[1], QByteArray("1,6"));
    QCOMPARE(view.seniorKey(0).holdTimeMs, 200);
}

// The play count field never shows a count the profile and the keyboard do not hold:
// a digit past the highest count is refused as typed, and a field left empty shows the
// stored count again.
void TestBindingDownload::playNumberShowsWhatIsStored()
{
    Rig rig("QR108");
    CTavrixXML_CreateMacroXmlParentNode(rig.macros, "4", "Copy");
    CTavrixXML_AddKeyOrMouseEventItem(rig.macros, {recorded("key", 6, "down", 0), recorded("key", 6, "up", 30)}, "4");
    DMacroCmdPage page;
    // Shown so that setFocus and the typed keys reach the field.
    page.show();
    const int key = rig.select(rig.keyAt(20));
    page.loadKeyInfo();
    auto *macros = page.findChild<QComboBox *>("comboBox_Macro");
    macros->setCurrentIndex(0);
    emit macros->activated(0);
    click(page, "radioButton_playMany");
    auto *count = page.findChild<QLineEdit *>("lineEdit_playMany");
    count->setFocus();
    count->selectAll();
    QTest::keyClicks(count, "30");
    // Typing "0" after "30" would make 300, which is refused, so the text stays "30".
    QTest::keyClicks(count, "0");  // 300: more than the keyboard plays
    QCOMPARE(count->text(), QString("30"));
    // Rereads the key's stored parameter from the profile file on each call, so it shows what is
    // saved and not what the field holds.
    auto stored = [&] {
        KeyOperateInfo item = KeyOperateInfo::empty();
        CTavrixXML_SelectProFileKeyOperateInfo(rig.defaultLayer, "1", QByteArray::number(rig.codes.at(key)), &item);
        return QByteArray(item.param1);
    };
    // The count is stored as typed, without Return.
    QCOMPARE(stored(), QByteArray("30"));

    // Emptied and confirmed: the stored count shows again, and stays stored.
    count->selectAll();
    // Delete on the full selection empties the field; Return then shows the stored 30 again.
    QTest::keyClick(count, Qt::Key_Delete);
    QCOMPARE(count->text(), QString());
    QTest::keyClick(count, Qt::Key_Return);
    QCOMPARE(count->text(), QString("30"));
    // "300" at the end and "030" at the start are both refused, and the stored count does not
    // change.
    QTest::keyClick(count, Qt::Key_End);
    QTest::keyClicks(count, "0");
    QCOMPARE(count->text(), QString("30"));
    QTest::keyClick(count, Qt::Key_Home);
    QTest::keyClicks(count, "0");  // a leading zero
    QCOMPARE(count->text(), QString("30"));
    QCOMPARE(stored(), QByteArray("30"));

    QVERIFY(rig.run());
    QCOMPARE(rig.keyboardItem(key), (EmuKeyItem {1, 30, 2, "0"}));
    QCOMPARE(EmuOnboardView(rig.device->keyboard()->state().memory).macro(0).playMode, 2);
}

// A key bound to an advanced key that is deleted goes back to its own function on the
// keyboard, instead of playing an empty advanced-key slot.
void TestBindingDownload::deletedAdvancedKeyLeavesNoDeadKey()
{
    Rig rig("QM68");
    // Record 1 is an MT key and record 2 a DKS key; freed is bound to record 2 and kept to record
    // 1.
    QVERIFY(
        CTavrixXML_SeniorKey_AddInfoItem(rig.seniorPath, SeniorKeyType_MT, SeniorKeys::newRecord(1, SeniorKeyType_MT)));
    QVERIFY(CTavrixXML_SeniorKey_AddInfoItem(rig.seniorPath, SeniorKeyType_DKS,
                                             SeniorKeys::newRecord(2, SeniorKeyType_DKS)));
    const int freed = rig.keyAt(20);
    // The layout key after freed.
    const int kept = rig.keyAt(freed + 1);
    for (const auto &binding : {std::make_pair(freed, "2"), std::make_pair(kept, "1")})
        QVERIFY(CTavrixXML_AddProFileMacroWithKeyInfoItem(rig.defaultLayer, "1",
                                                          QByteArray::number(rig.codes.at(binding.first)), "K", "40",
                                                          "1", "1", binding.second));
    QPointer<DSeniorKeysPage> editor = new DSeniorKeysPage;
    editor->show();
    // Waits until the page has built its picker after being shown.
    QTRY_VERIFY(editor->picker());
    {
        // Answers yes to questions only while in this block; exactly one question is expected, the
        // one naming a single bound key.
        QuestionAnswerer yes(true);
        editor->row(2)->findChild<QPushButton *>("pushButton_DeleteEvent")->click();
        QCOMPARE(yes.asked, QStringList {DSeniorKeysPage::boundKeysQuestion(1)});
    }
    delete editor.data();

    QVERIFY(rig.run());
    const EmuOnboardView view(rig.device->keyboard()->state().memory);
    // The freed key holds the default item, its own function, while the kept key still points at
    // slot 0, the MT record.
    QCOMPARE(rig.keyboardItem(freed), EmuKeyItem());
    QCOMPARE(rig.keyboardItem(kept), (EmuKeyItem {40, 1, 1, "0"}));
    QCOMPARE(view.seniorKey(0).type, int(SeniorKeyType_MT));
    QVERIFY(view.isEmptySeniorKeySlot(1));
}

// The hold time and the trigger depth stepped with the arrow keys are stored as a drag
// stores them, and reach the keyboard with the next download.
void TestBindingDownload::keyboardStepsOnAdvancedKeySlidersAreSaved()
{
    Rig rig("QM68");
    QVERIFY(
        CTavrixXML_SeniorKey_AddInfoItem(rig.seniorPath, SeniorKeyType_MT, SeniorKeys::newRecord(1, SeniorKeyType_MT)));
    QVERIFY(CTavrixXML_SeniorKey_AddInfoItem(rig.seniorPath, SeniorKeyType_DKS,
                                             SeniorKeys::newRecord(2, SeniorKeyType_DKS)));
    const int holdKey = rig.keyAt(20);
    const int dksKey = rig.keyAt(holdKey + 1);
    for (const auto &binding : {std::make_pair(holdKey, "1"), std::make_pair(dksKey, "2")})
        QVERIFY(CTavrixXML_AddProFileMacroWithKeyInfoItem(rig.defaultLayer, "1",
                                                          QByteArray::number(rig.codes.at(binding.first)), "K", "40",
                                                          "1", "1", binding.second));
    // Returns the first stored record with the given binding index, or a default SeniorKeyInfo
    // when none matches.
    auto storedRecord = [&](int id) {
        QList<SeniorKeyInfo> items;
        CTavrixXML_SeniorKey_SelectAllInfoItem(rig.seniorPath, items);
        for (const SeniorKeyInfo &info : qAsConst(items))
            if (info.bindingIndex == id)
                return info;
        return SeniorKeyInfo();
    };
    // Record 2's starting values are the baseline; the hold checks on record 1 use its hold time
    // too, so they assume both new records start with the same hold time.
    const SeniorKeyInfo before = storedRecord(2);

    QPointer<DSeniorKeysPage> editor = new DSeniorKeysPage;
    editor->show();
    QTRY_VERIFY(editor->picker());
    auto *hold = editor->findChild<QSlider *>("horizontalSlider_HoldDuration");
    // Three Right steps add 30 ms, 10 per step; the label and record 1 are updated at once, before
    // any download.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(hold, Qt::Key_Right);
    QCOMPARE(editor->findChild<QLabel *>("label_HoldDuration")->text(), QString("%1ms").arg(before.ValueTime + 30));
    QCOMPARE(storedRecord(1).ValueTime, before.ValueTime + 30);

    // Clicking row 2 makes record 2 the editor's current record.
    QTest::mouseClick(editor->row(2), Qt::LeftButton);
    QCOMPARE(editor->currentRecord().bindingIndex, 2);
    // Emits the label's link signal as a click on its link would; this opens a DStrokeConfigView
    // inside the editor.
    Q_EMIT editor->findChild<QLabel *>("label_Stroke01")->linkActivated("Company|1.5mm|");
    auto *view = editor->findChild<DStrokeConfigView *>();
    QVERIFY(view);
    auto *depth = view->findChild<QSlider *>("horizontalSlider_StrokeView");
    QTest::keyClick(depth, Qt::Key_Left);
    QTest::keyClick(depth, Qt::Key_Left);
    // Two Left steps lower stroke 0 by 2; stroke 3 is expected to take the same value in the file
    // and in the editor's current record.
    const int depthSet = before.strokes[0] - 2;
    QCOMPARE(storedRecord(2).strokes[0], depthSet);
    QCOMPARE(storedRecord(2).strokes[3], depthSet);
    QCOMPARE(editor->currentRecord().strokes[0], depthSet);
    delete editor.data();

    QVERIFY(rig.run());
    const EmuOnboardView memory(rig.device->keyboard()->state().memory);
    QCOMPARE(memory.seniorKey(0).holdTimeMs, before.ValueTime + 30);
    QCOMPARE(memory.seniorKey(1).strokes[0], depthSet);
    QCOMPARE(memory.seniorKey(1).strokes[3], depthSet);
}

// A held bar made from the keyboard in the advanced-key grid (K2: a tap at the press
// point stretched over two cells) is stored and downloaded exactly as the same bar
// dragged with the mouse (K3).
void TestBindingDownload::dksBarStretchedWithKeysAsByDrag()
{
    Rig rig("QM68");
    QVERIFY(CTavrixXML_SeniorKey_AddInfoItem(rig.seniorPath, SeniorKeyType_DKS,
                                             SeniorKeys::newRecord(1, SeniorKeyType_DKS)));
    const int key = rig.keyAt(20);
    QVERIFY(CTavrixXML_AddProFileMacroWithKeyInfoItem(rig.defaultLayer, "1", QByteArray::number(rig.codes.at(key)), "K",
                                                      "40", "1", "1", "1"));
    // Reads the four actions of grid row k of the first stored record, at k*4 to k*4+3; it returns
    // an empty list when no record is stored.
    auto storedRow = [&](int k) {
        QList<SeniorKeyInfo> items;
        CTavrixXML_SeniorKey_SelectAllInfoItem(rig.seniorPath, items);
        QList<int> row;
        for (int p = 0; p < 4 && !items.isEmpty(); ++p)
            row << items.first().dksActions[k * 4 + p];
        return row;
    };

    QPointer<DSeniorKeysPage> editor = new DSeniorKeysPage;
    editor->show();
    QTRY_VERIFY(editor->picker());
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QCOMPARE(editor->currentRecord().bindingIndex, 1);
    DDksShowWidget *grid = editor->grid();
    QVERIFY(grid);
    grid->setFocus(Qt::TabFocusReason);
    // Down moves to row 1 (K2), Space puts a tap at the press point, and two Shift+Right stretch
    // it over two cells, giving 2, 2, 0, 0.
    for (Qt::Key press : {Qt::Key_Down, Qt::Key_Space})
        QTest::keyClick(grid, press);
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(storedRow(1), (QList<int> {2, 2, 0, 0}));

    // The mouse: a click on the press point of K3, then its tap's edge dragged steadily
    // to the same length.
    auto mouse = [grid](QEvent::Type type, int x, int y) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPoint(x, y), grid->mapToGlobal(QPoint(x, y)), button,
                          type == QEvent::MouseMove ? Qt::NoButton : held, Qt::NoModifier);
        QCoreApplication::sendEvent(grid, &event);
        grid->repaint();  // the drag is followed while painting
    };
    // end is two cells past the press point less 11 px; with a 40 px cell it is x0 + 69.
    const int y = grid->rowY(2);
    const int x0 = grid->pointX(0);
    const int end = x0 + 2 * grid->cellWidth() - 11;
    // Waits for layout so that end lies inside the painted grid.
    QTRY_VERIFY(grid->isVisible() && grid->rect().contains(end, y));  // laid out: it paints there
    // Move, press and release at x0 make the click that puts a tap at the press point of row 2.
    for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        mouse(type, x0, y);
    // 6 px right of the press point lies the tap's edge handle.
    mouse(QEvent::MouseMove, x0 + 6, y);
    QVERIFY(grid->isOnDragHandle());
    mouse(QEvent::MouseButtonPress, x0 + 6, y);
    // Steady 5 px moves from x0 + 11 up to end; with a 40 px cell that is x0 + 11, 16, …, 66, then
    // exactly x0 + 69.
    for (int x = x0 + 11; x < end; x += 5)
        mouse(QEvent::MouseMove, x, y);
    mouse(QEvent::MouseMove, end, y);
    mouse(QEvent::MouseButtonRelease, end, y);
    QCOMPARE(storedRow(2), storedRow(1));
    // Index 4 is row 1's press point, so the keyboard-made bar is still in the editor's record
    // after the mouse edit.
    QCOMPARE(editor->currentRecord().dksActions[4], 2);
    delete editor.data();

    QVERIFY(rig.run());
    const EmuOnboardView memory(rig.device->keyboard()->state().memory);
    QCOMPARE(memory.seniorKey(0).type, int(SeniorKeyType_DKS));
    // Rows 1 and 2 of keyboard slot 0 must match the stored rows, position by position.
    for (int k = 1; k <= 2; ++k) {
        for (int p = 0; p < 4; ++p)
            QCOMPARE(memory.seniorKey(0).dksActions[k * 4 + p], storedRow(k).at(p));
    }
}

TAVRIX_TEST_MAIN(TestBindingDownload)
#include "tst_bindingdownload.moc"
