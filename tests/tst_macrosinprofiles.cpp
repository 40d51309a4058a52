// Macros that keys of the profiles play, across the macro file and the layer files:
// deleting such a macro in the editor, the indexes new macros take, an edit whose
// copies were not renewed before a kill. Judged by the files, the editor and what the
// emulated keyboard holds after the next download.

#include "appcore/ddatamanager.h"
#include "emuonboardview.h"
#include "keys/dcustomkeyspage.h"
#include "keys/dmacrocmdpage.h"
#include "keys/keyfunctionpagetable.h"
#include "keys/macrocopies.h"
#include "macros/dmacroeventview.h"
#include "macros/dmacrolistview.h"
#include "macros/dmacropage.h"
#include "macros/macroeventtext.h"
#include "support/downloadrig.h"
#include "support/testmain.h"
#include "ui_dmacropage.h"
#include "widgets/cbnotice.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

namespace {

MacroEventItem ev(const char *mark, int keyCode, const char *state, int delay = 10)
{
    return MacroEventText::make({mark, QString::number(delay), "key", QString::number(keyCode), "K", state});
}

QList<EmuMacroEvent> tap(int keyCode, int delay = 10)
{
    return {{"key", keyCode, true, delay}, {"key", keyCode, false, delay}};
}

// A key's item as "type,value", or "none".
QByteArray itemText(const QByteArray &layer, const QByteArray &profile, int code)
{
    KeyOperateInfo item = KeyOperateInfo::empty();
    CTavrixXML_SelectProFileKeyOperateInfo(layer, profile, QByteArray::number(code), &item);
    if (keyOperateNumber(item.keyDec) == -1)
        return "none";
    return keyOperateField(item.operateType) + ',' + keyOperateField(item.value);
}

bool hasCopy(const QByteArray &layer, const QByteArray &profile, const QByteArray &macro)
{
    QList<MacroEventItem> events;
    return CTavrixXML_ProFileMacroWithKeyInfoSelectAll(layer, profile, macro, QByteArray(), events);
}

// The download rig with its layer files where the program keeps them, under a user
// configuration folder (<folder>/<model>/<serial>/), and a macro file.
class Rig : public DownloadRig
{
public:
    Rig() : DownloadRig("QR108")
    {
        download.setWaits({60000, OnboardDownload::PauseMs, 600000});
        const QString folder = configDir.path() + "/QR108/SN1";
        QDir().mkpath(folder);
        for (QByteArray *layer : {&defaultLayer, &fnLayer}) {
            const QString moved = folder + '/' + QFileInfo(QFile::decodeName(*layer)).fileName();
            QFile::copy(QFile::decodeName(*layer), moved);
            *layer = QFile::encodeName(moved);
        }
        CTavrixXML_CreateProFileXmlParentNode(fnLayer, "2", "Profile2", 0);
        macroFile = QFile::encodeName(configDir.filePath("appMacro.xml"));
        CTavrixXML_CreateXMLFile(macroFile);
    }

    QList<QByteArray> layerFiles() const { return MacroCopies::layerFilesUnder(configDir.path()); }

    // A key of the layer's profile plays the macro, whose copy the profile gets.
    void bind(const QByteArray &layer, const QByteArray &profile, int k, const QByteArray &macro)
    {
        const QByteArray code = QByteArray::number(codes.at(k));
        QVERIFY(MacroCopies::copyIntoProfile(layer, profile, macroFile, macro));
        QVERIFY(CTavrixXML_AddProFileMacroWithKeyInfoItem(layer, profile, code, "key", "1", "1", "1", macro));
    }

    bool download_(QString *notice = nullptr)
    {
        OnboardDownloadTarget t = target();
        t.profileFolder = QFileInfo(QFile::decodeName(defaultLayer)).absolutePath();
        t.macroPath = macroFile;
        QSignalSpy finished(&download, &OnboardDownload::sigDownloadFinished);
        if (!download.start(t) || (finished.isEmpty() && !finished.wait(30000)))
            return false;
        if (notice)
            *notice = finished.first().at(1).toString();
        return finished.first().at(0).toBool();
    }

    DMacroPage *openEditor()
    {
        auto *page = new DMacroPage;
        page->setMacroXmlPath(macroFile);
        page->setUserConfigDir(configDir.path());
        page->show();
        // The list loads from a 200 ms single-shot timer started in the constructor; a
        // precise one due later fires after it.
        bool loaded = false;
        QTimer::singleShot(260, Qt::PreciseTimer, page, [&loaded] { loaded = true; });
        if (!QTest::qWaitFor([&loaded] { return loaded; }, 60000))
            QTest::qFail("the macro list did not load", __FILE__, __LINE__);
        return page;
    }

    QTemporaryDir configDir;
    QByteArray macroFile;
};

}  // namespace

class TestMacrosInProfiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deletingAPlayedMacroAsksAndReleasesItsKeys();
    void indexesKeysStillPlayAreNotReused();
    void editCutShortIsFinishedAtTheNextStart();
    void copyThatCannotBeRenewedStaysWhole();
    void openMacroPageFollowsADeletedMacro();
    void emptyMacroAKeyPlaysIsRefused();
    void reboundKeyLeavesNoStaleCopy();
};

void TestMacrosInProfiles::deletingAPlayedMacroAsksAndReleasesItsKeys()
{
    Rig rig;
    QVERIFY(CTavrixXML_CreateMacroXmlParentNode(rig.macroFile, "3", "Shift tap"));
    QVERIFY(CTavrixXML_AddKeyOrMouseEventItem(rig.macroFile, {ev("1", 0xE1, "down"), ev("1", 0xE1, "up")}, "3"));
    QVERIFY(CTavrixXML_CreateMacroXmlParentNode(rig.macroFile, "4", "Other"));
    QVERIFY(CTavrixXML_AddKeyOrMouseEventItem(rig.macroFile, {ev("1", 5, "down"), ev("1", 5, "up")}, "4"));
    const int first = rig.keyAt(20), second = rig.keyAt(40), other = rig.keyAt(60);
    rig.bind(rig.defaultLayer, "1", first, "3");
    rig.bind(rig.fnLayer, "2", second, "3");
    rig.bind(rig.fnLayer, "1", other, "4");
    QVERIFY(CTavrixXML_ModifyXMLFileProfileIndex(rig.fnLayer, 1));

    QScopedPointer<DMacroPage> page(rig.openEditor());
    QList<QPair<QString, int>> asked;
    bool answer = false;
    page->setDeleteQuestion([&](const QString &name, int keys) {
        asked.append({name, keys});
        return answer;
    });

    // Declined: nothing changes anywhere.
    Q_EMIT page->macroList()->sigDeleteMacro("3", "Shift tap");
    QCOMPARE(asked, (QList<QPair<QString, int>> {{"Shift tap", 2}}));
    QCOMPARE(page->macroList()->macroCount(), 2);
    QCOMPARE(itemText(rig.defaultLayer, "1", rig.codes.at(first)), QByteArray("1,3"));
    QCOMPARE(itemText(rig.fnLayer, "2", rig.codes.at(second)), QByteArray("1,3"));

    answer = true;
    Q_EMIT page->macroList()->sigDeleteMacro("3", "Shift tap");
    QCOMPARE(asked.size(), 2);
    QCOMPARE(page->notice()->text(), QObject::tr("Delete macro successful"));
    QCOMPARE(page->macroList()->macroCount(), 1);
    QCOMPARE(page->macroList()->macroNameAt(0), QString("Other"));
    // The keys are back to their own function, the copies gone, the other macro's key kept.
    QCOMPARE(itemText(rig.defaultLayer, "1", rig.codes.at(first)), QByteArray("none"));
    QCOMPARE(itemText(rig.fnLayer, "2", rig.codes.at(second)), QByteArray("none"));
    QVERIFY(!hasCopy(rig.defaultLayer, "1", "3"));
    QVERIFY(!hasCopy(rig.fnLayer, "2", "3"));
    QCOMPARE(itemText(rig.fnLayer, "1", rig.codes.at(other)), QByteArray("1,4"));
    QCOMPARE(MacroCopies::keysPlaying(rig.layerFiles(), "3"), 0);

    // A macro no key plays goes without a question.
    page->form()->pushButton_Add->click();
    Q_EMIT page->macroList()->sigDeleteMacro(page->currentMacroIndex(), page->currentMacroName());
    QCOMPARE(asked.size(), 2);

    QVERIFY(rig.download_());
    const EmuOnboardView view(rig.device->keyboard()->state().memory);
    QCOMPARE(view.keyItem(0, first, rig.codes.at(first)), EmuKeyItem());
    QCOMPARE(view.keyItem(2, other, rig.codes.at(other)), (EmuKeyItem {1, 1, 1, "0"}));
    QCOMPARE(view.macro(0).events, tap(5));
    for (int slot = 1; slot < 10; ++slot)
        QVERIFY(view.isEmptyMacroSlot(slot));
}

void TestMacrosInProfiles::indexesKeysStillPlayAreNotReused()
{
    // Keys left playing macros 1 and 2, which the macro file no longer holds (an older
    // version deleted them without asking); macro 3 exists.
    Rig rig;
    QVERIFY(CTavrixXML_CreateMacroXmlParentNode(rig.macroFile, "3", "Macro3"));
    QVERIFY(CTavrixXML_AddProFileMacroWithKeyInfoItem(rig.defaultLayer, "1", "30", "key", "1", "1", "1", "1"));
    QVERIFY(CTavrixXML_AddProFileMacroWithKeyInfoItem(rig.fnLayer, "2", "31", "key", "1", "1", "1", "2"));

    QScopedPointer<DMacroPage> page(rig.openEditor());
    page->form()->pushButton_Add->click();
    QCOMPARE(page->currentMacroIndex(), QString("4"));
    QCOMPARE(page->currentMacroName(), QString("Macro4"));

    QTemporaryDir out;
    QFile file(out.filePath("Macro3.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<Parameters><macro index=\"9\" name=\"Macro3\"><item mark=\"1\" delay=\"0\" type=\"key\" keyCode=\"4\" "
               "codeName=\"A\" operateExplain=\"down\"/></macro></Parameters>");
    file.close();
    QVERIFY(CTavrixXML_AddProFileMacroWithKeyInfoItem(rig.defaultLayer, "1", "32", "key", "1", "1", "1", "5"));
    QVERIFY(page->importMacroFile(file.fileName()));
    QList<MacroNode> nodes;
    QVERIFY(CTavrixXML_SelectMacroAllNodes(rig.macroFile, nodes));
    QCOMPARE(nodes.size(), 3);
    QCOMPARE(nodes.last().index, QByteArray("6"));          // not 5, which a key plays
    QCOMPARE(nodes.last().name, QByteArray("Macro3 (2)"));  // not a second "Macro3"
}

void TestMacrosInProfiles::editCutShortIsFinishedAtTheNextStart()
{
    Rig rig;
    QVERIFY(CTavrixXML_CreateMacroXmlParentNode(rig.macroFile, "2", "Tap"));
    QVERIFY(CTavrixXML_AddKeyOrMouseEventItem(rig.macroFile, {ev("0", 4, "down"), ev("0", 4, "up")}, "2"));
    const int key = rig.keyAt(20);
    rig.bind(rig.defaultLayer, "1", key, "2");

    // The editor writes the macro; the copies' renewal (the device page's part) never
    // comes, as when the program is killed between the two.
    QScopedPointer<DMacroPage> page(rig.openEditor());
    QCOMPARE(page->currentMacroIndex(), QString("2"));
    DMacroEventView *list = page->eventList();
    QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->rowRect(1).topLeft() - list->viewport()->pos() + QPoint(5, 5));
    page->form()->lineEdit_DelayNum->setText("700");
    page->form()->pushButton_ModifyMacro->click();
    QCOMPARE(page->notice()->text(), QObject::tr("Modify successful"));
    page.reset();
    QList<MacroEventItem> copy;
    QVERIFY(CTavrixXML_ProFileMacroWithKeyInfoSelectAll(rig.defaultLayer, "1", "2", QByteArray(), copy));
    QCOMPARE(MacroEventText::read(copy.at(1)).delay, QString("10"));  // stale
    QCOMPARE(MacroCopies::pendingMacros(rig.macroFile), QList<QByteArray> {"2"});

    // The next start finishes it.
    MacroCopies::finishPending(rig.layerFiles(), rig.macroFile);
    QCOMPARE(MacroCopies::pendingMacros(rig.macroFile), QList<QByteArray>());
    QVERIFY(rig.download_());
    const EmuOnboardView view(rig.device->keyboard()->state().memory);
    QCOMPARE(view.keyItem(0, key, rig.codes.at(key)), (EmuKeyItem {1, 1, 1, "0"}));
    QCOMPARE(view.macro(0).events, (QList<EmuMacroEvent> {{"key", 4, true, 10}, {"key", 4, false, 700}}));

    // A pending macro the file no longer holds: its keys get their own function back.
    QVERIFY(MacroCopies::markPending(rig.macroFile, "2"));
    QVERIFY(CTavrixXML_DeleteMacroNode(rig.macroFile, "2"));
    MacroCopies::finishPending(rig.layerFiles(), rig.macroFile);
    QCOMPARE(itemText(rig.defaultLayer, "1", rig.codes.at(key)), QByteArray("none"));
    QVERIFY(!hasCopy(rig.defaultLayer, "1", "2"));
}

void TestMacrosInProfiles::copyThatCannotBeRenewedStaysWhole()
{
    Rig rig;
    QVERIFY(CTavrixXML_CreateMacroXmlParentNode(rig.macroFile, "2", "Tap"));
    QVERIFY(CTavrixXML_AddKeyOrMouseEventItem(rig.macroFile, {ev("0", 4, "down"), ev("0", 4, "up")}, "2"));
    const int key = rig.keyAt(20);
    rig.bind(rig.defaultLayer, "1", key, "2");

    // The edit makes the macro longer; the layer file cannot grow (a full disk).
    QList<MacroEventItem> more;
    for (int i = 1; i <= 20; ++i)
        more << ev(QByteArray::number(i).constData(), 5, "down") << ev(QByteArray::number(i).constData(), 5, "up");
    QVERIFY(CTavrixXML_AddKeyOrMouseEventItem(rig.macroFile, more, "2"));
    const qint64 size = QFileInfo(QFile::decodeName(rig.defaultLayer)).size();
    int renewed = 0;
    StoreFixture::withFileSizeLimit(
        size + 64, [&] { renewed = MacroCopies::renewEverywhere(rig.layerFiles(), rig.macroFile, "2"); });
    QCOMPARE(renewed, -1);

    // The key still plays the macro as it was, never an empty one.
    QVERIFY(rig.download_());
    const EmuOnboardView view(rig.device->keyboard()->state().memory);
    QCOMPARE(view.keyItem(0, key, rig.codes.at(key)), (EmuKeyItem {1, 1, 1, "0"}));
    QCOMPARE(view.macro(0).events, tap(4));
}

// Key G plays a macro with its Macro page open; the macro is deleted in the editor. The
// page follows (G has its own function again), a page that missed the delete stores no
// binding to the macro, and the keyboard gets G's own function.
void TestMacrosInProfiles::openMacroPageFollowsADeletedMacro()
{
    Rig rig;
    QVERIFY(CTavrixXML_CreateMacroXmlParentNode(rig.macroFile, "7", "d300"));
    QVERIFY(CTavrixXML_AddKeyOrMouseEventItem(rig.macroFile, {ev("1", 5, "down"), ev("1", 5, "up")}, "7"));
    QVERIFY(CTavrixXML_CreateMacroXmlParentNode(rig.macroFile, "8", "Other"));
    QVERIFY(CTavrixXML_AddKeyOrMouseEventItem(rig.macroFile, {ev("1", 6, "down"), ev("1", 6, "up")}, "8"));
    const int g = rig.keyAt(20), h = rig.keyAt(21);
    rig.bind(rig.defaultLayer, "1", g, "7");
    DDataManager *dm = DDataManager::getInstance();
    dm->setCurProfilePath(rig.defaultLayer);
    dm->setCurProfileIndex(1);
    dm->setMacroXmlPath(rig.macroFile);
    DCustomKeysPage host;
    host.setProfilePath(rig.defaultLayer);
    host.setProfileIndex(1);
    auto *macroPage = qobject_cast<DMacroCmdPage *>(host.functionPage(KeyFunctionPages::Macro));
    auto *shown = host.findChild<QStackedWidget *>("stackedWidget_Customize");
    auto *combo = macroPage->findChild<QComboBox *>("comboBox_Macro");
    dm->setClickedKey(rig.codes.at(g), "G");
    QCOMPARE(shown->currentWidget(), host.stackPageOf(macroPage));
    QCOMPARE(combo->currentText(), QString("d300"));

    QScopedPointer<DMacroPage> editor(rig.openEditor());
    editor->setDeleteQuestion([](const QString &, int) { return true; });
    Q_EMIT editor->macroList()->sigDeleteMacro("7", "d300");
    QCOMPARE(itemText(rig.defaultLayer, "1", rig.codes.at(g)), QByteArray("none"));
    QCOMPARE(shown->currentWidget(), host.stackPageOf(host.functionPage(KeyFunctionPages::Default)));
    QCOMPARE(combo->findText("d300"), -1);

    // Key H's Macro page with "Other" picked; the macro goes behind the page's back.
    QSignalSpy failed(macroPage, &DKeyFunctionPage::sigCustomKeyInfoSaveFailed);
    dm->setClickedKey(rig.codes.at(h), "H");
    host.functionButton(KeyFunctionPages::Macro)->click();
    combo->setCurrentIndex(combo->findText("Other"));
    QVERIFY(CTavrixXML_DeleteMacroNode(rig.macroFile, "8"));
    macroPage->findChild<QRadioButton *>("radioButton_playMany")->click();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(1).toInt(), int(DKeyFunctionPage::SaveFailure_TargetGone));
    QCOMPARE(itemText(rig.defaultLayer, "1", rig.codes.at(h)), QByteArray("none"));
    QVERIFY(!hasCopy(rig.defaultLayer, "1", "8"));
    QCOMPARE(combo->count(), 0);

    QVERIFY(rig.download_());
    const EmuOnboardView view(rig.device->keyboard()->state().memory);
    QCOMPARE(view.keyItem(0, g, rig.codes.at(g)), EmuKeyItem());
    QCOMPARE(view.keyItem(0, h, rig.codes.at(h)), EmuKeyItem());
    QVERIFY(view.isEmptyMacroSlot(0));
}

// A key that plays a macro without events would do nothing: the download is refused,
// naming the macro, before anything is sent.
void TestMacrosInProfiles::emptyMacroAKeyPlaysIsRefused()
{
    Rig rig;
    QVERIFY(CTavrixXML_CreateMacroXmlParentNode(rig.macroFile, "7", "Empty one"));
    const int key = rig.keyAt(20);
    rig.bind(rig.defaultLayer, "1", key, "7");
    QVERIFY(hasCopy(rig.defaultLayer, "1", "7"));
    rig.device->clearReceived();
    QString notice;
    QVERIFY(!rig.download_(&notice));
    QVERIFY2(notice.contains("\"Empty one\"") && notice.contains("no events"), qPrintable(notice));
    QVERIFY(rig.device->receivedReports().isEmpty());
    QVERIFY(rig.device->keyboard()->state().memory.keys.isEmpty());

    // Recorded, it goes.
    QVERIFY(CTavrixXML_AddKeyOrMouseEventItem(rig.macroFile, {ev("1", 5, "down"), ev("1", 5, "up")}, "7"));
    QVERIFY(MacroCopies::renewEverywhere(rig.layerFiles(), rig.macroFile, "7") >= 0);
    QVERIFY(rig.download_());
    const EmuOnboardView view(rig.device->keyboard()->state().memory);
    QCOMPARE(view.keyItem(0, key, rig.codes.at(key)), (EmuKeyItem {1, 1, 1, "0"}));
    QCOMPARE(view.macro(0).events, tap(5));
}

// A key moved from one macro to another takes the old copy with it when no other key
// of the profile plays that macro; a copy another key still needs stays.
void TestMacrosInProfiles::reboundKeyLeavesNoStaleCopy()
{
    Rig rig;
    for (const char *index : {"7", "8"}) {
        QVERIFY(CTavrixXML_CreateMacroXmlParentNode(rig.macroFile, index, QByteArray("M") + index));
        QVERIFY(CTavrixXML_AddKeyOrMouseEventItem(rig.macroFile, {ev("1", 5, "down"), ev("1", 5, "up")}, index));
    }
    const int g = rig.keyAt(20), h = rig.keyAt(21);
    DDataManager *dm = DDataManager::getInstance();
    dm->setCurProfilePath(rig.defaultLayer);
    dm->setCurProfileIndex(1);
    dm->setMacroXmlPath(rig.macroFile);
    DMacroCmdPage page;
    auto *combo = page.findChild<QComboBox *>("comboBox_Macro");
    auto pick = [&](int k, const QString &name) {
        dm->setClickedKey(rig.codes.at(k), "K");
        page.loadKeyInfo();
        combo->setCurrentIndex(combo->findText(name));
        Q_EMIT combo->activated(combo->currentIndex());
    };
    pick(g, "M7");
    pick(h, "M7");
    pick(g, "M8");
    QVERIFY(hasCopy(rig.defaultLayer, "1", "7"));  // H still plays it
    pick(h, "M8");
    QVERIFY(!hasCopy(rig.defaultLayer, "1", "7"));
    QVERIFY(hasCopy(rig.defaultLayer, "1", "8"));
    QCOMPARE(itemText(rig.defaultLayer, "1", rig.codes.at(g)), QByteArray("1,8"));
    QCOMPARE(itemText(rig.defaultLayer, "1", rig.codes.at(h)), QByteArray("1,8"));
}

TAVRIX_TEST_MAIN(TestMacrosInProfiles)
#include "tst_macrosinprofiles.moc"
