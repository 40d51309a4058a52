// The macro editor dialog on a temporary macro store: listing, recording through
// the data manager's hook relays, editing, export and import, closing. Leaves a
// screenshot of the editor in the build folder (screenshots/macro_editor.png).
// fitsTheScreen runs again on private X servers of 800x600, 1024x768 and 1366x768
// (tests/tst_macropage.cmake).

#include "appcore/ddatamanager.h"
#include "appcore/qtlinguist.h"
#include "appcore/windowshookinterface.h"
#include "keyboardview/dsoftkeyboardpage.h"
#include "macros/dmacroeventview.h"
#include "macros/dmacrolistview.h"
#include "macros/dmacropage.h"
#include "macros/macroeventmodel.h"
#include "macros/macroeventtext.h"
#include "platform/injecthookbackend.h"
#include "platform/virtualkeytable.h"
#include "sdk/tavrixxml.h"
#include "sdk/xmlstore/storefiles.h"
#include "support/fullvolume.h"
#include "support/storefixture.h"
#include "support/testmain.h"
#include "ui_dmacropage.h"
#include "widgets/arrowwidget.h"
#include "widgets/cbnotice.h"
#include "widgets/textfit.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

struct Ev
{
    const char *mark;
    int delay;
    const char *type;
    int keyCode;
    const char *caption;
    const char *state;
};

MacroEventItem item(const Ev &e)
{
    return MacroEventText::make(
        {e.mark, QString::number(e.delay), e.type, QString::number(e.keyCode), QString::fromUtf8(e.caption), e.state});
}

// "mark:state:keyCode" of each event, in stored order.
QStringList summary(const QList<MacroEventItem> &events)
{
    QStringList out;
    for (const MacroEventItem &e : events) {
        const MacroEventText::Fields f = MacroEventText::read(e);
        out << QString("%1:%2:%3").arg(f.mark, f.operateExplain, f.keyCode);
    }
    return out;
}

QStringList rowSummary(const DMacroPage &page)
{
    QStringList out;
    for (const MacroEventModel::Event &e : page.eventList()->eventModel()->events())
        out << QString("%1:%2:%3").arg(e.mark, e.operateExplain, e.keyCode);
    return out;
}

// A click on the delete button of an event row, the pointer first over the row as the user's is.
void clickDelete(DMacroPage *page, int row)
{
    DMacroEventView *list = page->eventList();
    list->scrollTo(list->model()->index(row, 0));
    const QPoint button = list->deleteButtonRect(row).center() - list->viewport()->pos();
    QTest::mouseMove(list->viewport(), button);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, button);
}

// A left press on the name of a macro list row, as the user makes it.
void pressMacroRow(DMacroPage *page, int row)
{
    DMacroListView *list = page->macroList();
    list->scrollTo(list->model()->index(row, 0));
    const QPoint point = list->rowRect(row).topLeft() - list->viewport()->pos() + QPoint(10, 10);
    QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

// The part of w that its parents leave visible, in w's coordinates.
QRect shownPart(QWidget *w)
{
    QRect shown = w->rect();
    QPoint origin;
    for (QWidget *p = w; !p->isWindow() && p->parentWidget(); p = p->parentWidget()) {
        origin += p->pos();
        shown &= p->parentWidget()->rect().translated(-origin);
    }
    return shown;
}

QString rectText(const QRect &r)
{
    return QString("%1x%2%3%4%5%6")
        .arg(r.width())
        .arg(r.height())
        .arg(r.x() < 0 ? "" : "+")
        .arg(r.x())
        .arg(r.y() < 0 ? "" : "+")
        .arg(r.y());
}

// What is wrong with how the window shows w: a control not shown whole, a
// one-line text wider than its room. Empty when nothing is.
QString misfit(QWidget *w)
{
    if (shownPart(w) != w->rect())
        return QString("shown %1 of %2").arg(rectText(shownPart(w)), rectText(w->rect()));
    const bool worded = (qobject_cast<QLabel *>(w) && !static_cast<QLabel *>(w)->text().isEmpty())
        || (qobject_cast<QAbstractButton *>(w) && !static_cast<QAbstractButton *>(w)->text().isEmpty());
    if (worded && w->height() < w->minimumSizeHint().height())
        return QString("squeezed to %1 px high of %2").arg(w->height()).arg(w->minimumSizeHint().height());
    QString text;
    if (auto *label = qobject_cast<QLabel *>(w); label && !label->wordWrap())
        text = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        text = button->text();
    else if (auto *field = qobject_cast<QLineEdit *>(w); field && field->text().isEmpty())
        text = field->placeholderText();
    const int need = w->fontMetrics().horizontalAdvance(text);
    // A field keeps a border and two pixels either side of its text.
    const int room = qobject_cast<QLineEdit *>(w) ? w->width() - 6 : TextFit::textRoom(w);
    if (!text.isEmpty() && need > room + 1)
        return QString("\"%1\" needs %2 px, has %3").arg(text).arg(need).arg(room);
    return QString();
}

}  // namespace

class TestMacroPage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QtLinguist m_linguist {QString::fromLocal8Bit(qgetenv("TAVRIX_BIN_DIR")) + "/translation"};
    QByteArray m_path;
    int m_hookRequests = 0;
    bool m_hookOn = false;
    bool m_grantHook = true;
    quint32 m_now = 1000;
    WindowsHookInterface *m_hook = nullptr;  // when set, the hook requests drive it

    void addMacro(const QByteArray &index, const QByteArray &name, const QList<Ev> &events = {})
    {
        QVERIFY(CTavrixXML_CreateMacroXmlParentNode(m_path, index, name));
        QList<MacroEventItem> items;
        for (const Ev &e : events)
            items.append(item(e));
        CTavrixXML_AddKeyOrMouseEventItem(m_path, items, index);
    }
    QList<MacroEventItem> stored(const QByteArray &index)
    {
        QList<MacroEventItem> events;
        CTavrixXML_SelectAllKeyOrMouseEvent(m_path, index, events);
        return events;
    }
    // `first` runs at once, before the list has loaded.
    DMacroPage *openPage(const std::function<void(DMacroPage *)> &first = nullptr)
    {
        auto *page = new DMacroPage;
        page->setMacroXmlPath(m_path);
        page->setTickSource([this] { return m_now; });
        page->show();
        if (first)
            first(page);
        // The list loads from a 200 ms single-shot timer started in the constructor. A
        // precise one started now and due later than that timer's latest (coarse timers
        // move by up to 5%) fires after it, whatever the machine's speed: the event loop
        // fires due timers in the order of their deadlines.
        bool loaded = false;
        QTimer::singleShot(260, Qt::PreciseTimer, page, [&loaded] { loaded = true; });
        if (!QTest::qWaitFor([&loaded] { return loaded; }, 60000))
            QTest::qFail("the macro list did not load", __FILE__, __LINE__);
        return page;
    }
    void key(int vk, bool press)
    {
        DDataManager::getInstance()->relayMacroKeyboardStream(vk, 0, press ? 1 : 0, press ? 0 : 0x80);
    }
    void mouse(int message)
    {
        DDataManager::getInstance()->relayMacroMouseStream(0, static_cast<quintptr>(message), 0);
    }
    static void releaseOnRecord(DMacroPage *page) { QTest::mouseRelease(page->form()->frame_Record, Qt::LeftButton); }
    // False when the page shows no such row.
    [[nodiscard]] static bool pressRow(DMacroPage *page, int position)
    {
        DMacroEventView *list = page->eventList();
        if (position < 0 || position >= page->eventCount())
            return false;
        list->scrollTo(list->model()->index(position, 0));
        const QPoint point = list->rowRect(position).topLeft() - list->viewport()->pos() + QPoint(5, 5);
        QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        return true;
    }

private Q_SLOTS:
    void initTestCase();
    void init();
    void listsMacrosAndShowsEvents();
    void recordsKeysAndMouseWithMarksAndDelays();
    void recordingLimits();
    void recordsThroughTheHook();
    void recordsEachModifierByItsSide_data();
    void recordsEachModifierByItsSide();
    void delayModes_data();
    void delayModes();
    void keyEntryFillsKeyField();
    void keyFieldLetsKeysPassUntilAsked_data();
    void keyFieldLetsKeysPassUntilAsked();
    void listsAndRecordFromTheKeyboard();
    void insertPair_data();
    void insertPair();
    void modifyEvent();
    void moveNeverPassesPartner();
    void deletePairAndClear();
    void deleteRemovesEveryRowOfTheMark();
    void sharedMarkShowsWhatTheStoreDid();
    void addAndDeleteMacros();
    void createSelectsTheNewMacro_data();
    void createSelectsTheNewMacro();
    void createStopsAtTheLimit();
    void insertIntoAnEmptyMacro();
    void delaysBeyondTheKeyboardAreRefused();
    void macroAKeyCannotPlayIsMarked();
    void captionsFollowTheCodes();
    void exportAndImport();
    void exportFileNames_data();
    void exportFileNames();
    void exportOnAFullDiskKeepsTheOlderExport();
    void importLimits_data();
    void importLimits();
    void damagedMacroFile();
    void unreadableMacroFile();
    void storeFailuresAreShown();
    void escapeClosesLikeCloseButton();
    void returnAndEscapeEndTheFieldOnly_data();
    void returnAndEscapeEndTheFieldOnly();
    void longMacroIsOnePaintedList();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void screenshot();
};

void TestMacroPage::initTestCase()
{
    DDataManager *data = DDataManager::getInstance();
    QMap<int, int> vkMap {{999, 40}, {998, 88}, {103, 95}};
    QMap<int, QString> captions {{40, "Enter"}, {88, "Num Enter"}, {95, "Num 7"}};
    for (int vk = 'A'; vk <= 'Z'; ++vk) {
        vkMap.insert(vk, vk - 'A' + 4);
        captions.insert(vk - 'A' + 4, QString(QChar(vk)));
    }
    data->setVkToHidMap(vkMap);
    data->setKeyCharMap(captions);
    // The key-assignment page's part: grant or refuse the recording hook.
    connect(data, &DDataManager::sigHookRunningStatusCtrl_MacroRecord, this, [this, data](bool start) {
        ++m_hookRequests;
        if (m_hook) {
            m_hook->stopHook();
            const bool running = !start || m_hook->startHook(WindowsHookInterface::MacroRecord) == 1;
            m_hookOn = start && running;
            data->setMacroHookRunning(running);
            return;
        }
        m_hookOn = start && m_grantHook;
        data->setMacroHookRunning(start ? m_grantHook : true);
    });
}

void TestMacroPage::init()
{
    m_path = QFile::encodeName(m_dir.filePath(QString("appMacro_%1.xml").arg(QTest::currentTestFunction())));
    QFile::remove(QFile::decodeName(m_path));
    QVERIFY(CTavrixXML_CreateXMLFile(m_path));
    m_hookRequests = 0;
    m_hookOn = false;
    m_grantHook = true;
    m_now = 1000;
}

void TestMacroPage::listsMacrosAndShowsEvents()
{
    addMacro("1", "Macro1", {{"0", 100, "key", 4, "A", "down"}, {"0", 50, "key", 4, "A", "up"}});
    addMacro("2", "Empty");
    addMacro("3", "Third", {{"1", 40000, "key", 5, "B", "down"}, {"1", 40000, "key", 5, "B", "up"}});
    QScopedPointer<DMacroPage> page(openPage());
    Ui::DMacroPage *ui = page->form();

    QCOMPARE(page->macroList()->macroCount(), 3);
    QCOMPARE(page->currentMacroIndex(), QString("1"));
    QCOMPARE(ui->label_TotalTime->text(), QString("150 MS"));
    QCOMPARE(page->eventCount(), 2);
    QCOMPARE(page->pressCountValue(), 1);
    QCOMPARE(ui->stackedWidget_2->currentWidget(), ui->page_catchList);
    QCOMPARE(page->macroList()->selectedRow(), 0);
    QCOMPARE(ui->verticalLayout_17->count(), 1);  // the list, which scrolls itself
    QCOMPARE(ui->verticalLayout_17->itemAt(0)->widget(), page->macroList());

    pressMacroRow(page.data(), 1);
    QCOMPARE(page->currentMacroName(), QString("Empty"));
    QCOMPARE(page->macroList()->selectedRow(), 1);
    QCOMPARE(ui->stackedWidget_2->currentWidget(), ui->page_isEmpty);
    QCOMPARE(ui->label_TotalTime->text(), QString("0 MS"));

    // Totals are plain sums, not held to the delay range.
    pressMacroRow(page.data(), 2);
    QCOMPARE(ui->label_TotalTime->text(), QString("80000 MS"));
    QCOMPARE(page->eventCount(), 2);
    QCOMPARE(ui->verticalLayout_20->count(), 1);  // the list, which scrolls itself
    QCOMPARE(ui->verticalLayout_20->itemAt(0)->widget(), page->eventList());

    QCOMPARE(ui->stackedWidget->currentWidget(), ui->page_Key);
    QVERIFY(ui->radioButton_Delay->isHidden());
}

void TestMacroPage::recordsKeysAndMouseWithMarksAndDelays()
{
    addMacro("1", "Macro1", {{"5", 10, "key", 4, "A", "down"}, {"5", 10, "key", 4, "A", "up"}});
    QScopedPointer<DMacroPage> page(openPage());
    QSignalSpy changed(page.data(), &DMacroPage::sigMacroListHaveChanged);

    key('C', false);  // no recording, no key field: only key entry, nothing stored
    releaseOnRecord(page.data());
    QVERIFY(page->isRecording());
    QVERIFY(m_hookOn);
    QVERIFY(!page->form()->frame_Right->isEnabled());
    QCOMPARE(page->form()->label->text(), QObject::tr("Stop record"));

    key('Z', false);  // released but pressed before the recording: dropped
    m_now = 2000;
    key('A', true);
    m_now = 2100;
    key('B', true);
    m_now = 2300;
    key('A', false);
    m_now = 2300 + 90000;
    key('B', false);
    m_now += 5;
    mouse(0x201);
    m_now += 7;
    mouse(0x202);
    mouse(0x205);  // a release without its press
    mouse(0x200);  // not a button message
    QCOMPARE(page->eventCount(), 8);

    releaseOnRecord(page.data());
    QVERIFY(!page->isRecording());
    QVERIFY(!m_hookOn);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first(), (QList<QVariant> {"1", "Macro1"}));
    QVERIFY(page->form()->frame_Right->isEnabled());

    const QList<MacroEventItem> events = stored("1");
    QCOMPARE(
        summary(events),
        (QStringList {"5:down:4", "5:up:4", "7:down:4", "8:down:5", "7:up:4", "8:up:5", "9:down:513", "9:up:514"}));
    QStringList delays;
    for (const MacroEventItem &e : events)
        delays << MacroEventText::read(e).delay;
    QCOMPARE(delays, (QStringList {"10", "10", "0", "100", "200", "65535", "5", "7"}));
    QCOMPARE(MacroEventText::read(events.at(6)).codeName, QString("Left Click"));
    QCOMPARE(page->totalDelayValue(), 20 + 100 + 200 + 65535 + 5 + 7);
    QCOMPARE(page->pressCountValue(), 4);

    // Stopping with nothing recorded still reports; a refused hook starts nothing.
    releaseOnRecord(page.data());
    releaseOnRecord(page.data());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(stored("1").size(), 8);
    m_grantHook = false;
    releaseOnRecord(page.data());
    QVERIFY(!page->isRecording());
    QVERIFY(page->form()->frame_Right->isEnabled());
}

void TestMacroPage::recordingLimits()
{
    QList<Ev> events;
    for (int i = 0; i < 39; ++i)
        events.append({"100", 0, "key", 4, "A", "up"});
    addMacro("1", "Full", events);
    addMacro("2", "Keys");
    QScopedPointer<DMacroPage> page(openPage());
    const QString limit = QObject::tr("The record of events has reached the limit");

    // 39 rows: one more event goes in, the next is refused.
    releaseOnRecord(page.data());
    key('A', true);
    QCOMPARE(page->eventCount(), 40);
    page->notice()->showMessage("");
    key('B', true);
    QCOMPARE(page->eventCount(), 40);
    QCOMPARE(page->notice()->text(), limit);
    releaseOnRecord(page.data());
    QCOMPARE(stored("1").size(), 40);

    // 20 key presses, then the 21st and its release are refused.
    pressMacroRow(page.data(), 1);
    releaseOnRecord(page.data());
    for (int i = 0; i < 21; ++i) {
        key('A' + i, true);
        key('A' + i, false);
    }
    releaseOnRecord(page.data());
    QCOMPARE(stored("2").size(), 40);
    QCOMPARE(page->pressCountValue(), 20);
    QCOMPARE(MacroEventText::read(stored("2").last()).keyCode, QString::number('T' - 'A' + 4));
}

void TestMacroPage::recordsThroughTheHook()
{
    auto backend = std::make_unique<InjectHookBackend>();
    InjectHookBackend *inject = backend.get();
    WindowsHookInterface::setBackend(std::move(backend));
    WindowsHookInterface hook;
    m_hook = &hook;
    // A failure below returns early: the next test must not reach the gone hook.
    const auto forgetHook = qScopeGuard([this] { m_hook = nullptr; });
    addMacro("1", "Macro1");
    QScopedPointer<DMacroPage> page(openPage());

    releaseOnRecord(page.data());
    QVERIFY(inject->keyboardInstalled() && inject->mouseInstalled());
    inject->injectKey(13, 0x1C, 0);  // main Enter
    inject->injectKey(13, 0x1C, 0x80);
    inject->injectMouse(0x204);
    inject->injectMouse(0x205);
    // Clicks on the record button itself are not recorded.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(page->form()->frame_Record, &enter);
    inject->injectMouse(0x201);
    inject->injectMouse(0x202);
    releaseOnRecord(page.data());
    m_hook = nullptr;
    QVERIFY(!inject->keyboardInstalled() && !inject->mouseInstalled());
    QCOMPARE(summary(stored("1")), (QStringList {"1:down:40", "1:up:40", "2:down:516", "2:up:517"}));
    QCOMPARE(MacroEventText::read(stored("1").at(2)).codeName, QString("Right Click"));
}

void TestMacroPage::recordsEachModifierByItsSide_data()
{
    QTest::addColumn<int>("evdev");  // the key as the X11 and in-app hooks read it
    QTest::addColumn<int>("code");   // -1: refused, nothing stored
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("left Ctrl") << 29 << 224 << "Ctrl"
                               << "Left Ctrl";
    QTest::newRow("left Shift") << 42 << 225 << "Shift"
                                << "Left Shift";
    QTest::newRow("left Alt") << 56 << 226 << "Alt"
                              << "Left Alt";
    QTest::newRow("left Win") << 125 << 227 << "Win"
                              << "Left Win";
    QTest::newRow("right Ctrl") << 97 << 228 << "Ctrl"
                                << "Right Ctrl";
    QTest::newRow("right Shift") << 54 << 229 << "Shift"
                                 << "Right Shift";
    QTest::newRow("right Alt") << 100 << 230 << "Alt"
                               << "Right Alt";
    QTest::newRow("right Win, on no cap of the layout") << 126 << 231 << "Win"
                                                        << "Right Win";
    QTest::newRow("Mute, which the layout gives no code") << 113 << -1 << ""
                                                          << "";
}

// Each modifier, typed on the keyboard while recording, through the hook and the soft
// keyboard's own layout: stored by its side's code with the caption the layout gives
// both sides, shown by its side's name. A key the layout gives no code is refused with
// a notice, never stored as an event the keyboard cannot play.
void TestMacroPage::recordsEachModifierByItsSide()
{
    QFETCH(int, evdev);
    QFETCH(int, code);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    DDataManager *data = DDataManager::getInstance();
    const QMap<int, int> testVks = data->getVkToHidMap();
    const QMap<int, QString> testCaptions = data->getKeyCharMap();
    const auto restoreMaps = qScopeGuard([&] {
        data->setVkToHidMap(testVks);
        data->setKeyCharMap(testCaptions);
    });
    DSoftKeyboardPage layout;
    QVERIFY(layout.loadLayout(DSoftKeyboardPage::kUsLayoutCode));
    auto backend = std::make_unique<InjectHookBackend>();
    InjectHookBackend *inject = backend.get();
    WindowsHookInterface::setBackend(std::move(backend));
    WindowsHookInterface hook;
    m_hook = &hook;
    const auto forgetHook = qScopeGuard([this] { m_hook = nullptr; });
    addMacro("1", "Macro1");
    QScopedPointer<DMacroPage> page(openPage());

    releaseOnRecord(page.data());
    QVERIFY(inject->keyboardInstalled());
    page->notice()->showMessage("");
    const VirtualKey key = VirtualKeyTable::fromEvdev(evdev, true);
    QVERIFY(key.isValid());
    const quint32 flags = key.extended ? 1 : 0;
    inject->injectKey(key.vk, key.scan, flags);
    inject->injectKey(key.vk, key.scan, flags | 0x80);
    if (code == -1)
        QCOMPARE(page->notice()->text(),
                 QObject::tr("This key cannot be used in a macro: the keyboard has no code for it"));
    QCOMPARE(page->eventCount(), code == -1 ? 0 : 2);
    releaseOnRecord(page.data());

    const QList<MacroEventItem> events = stored("1");
    if (code == -1) {
        QVERIFY(events.isEmpty());
        return;
    }
    const QString codeText = QString::number(code);
    QCOMPARE(summary(events), (QStringList {"1:down:" + codeText, "1:up:" + codeText}));
    for (const MacroEventItem &event : events)
        QCOMPARE(MacroEventText::read(event).codeName, caption);
    const MacroEventModel *shown = page->eventList()->eventModel();
    QCOMPARE(shown->rowCount(), 2);
    for (int row = 0; row < 2; ++row)
        QCOMPARE(shown->index(row, 0).data(Qt::DisplayRole).toString(), name);
}

void TestMacroPage::delayModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("defaultDelay");
    QTest::addColumn<QStringList>("delays");
    QTest::newRow("recorded") << 0 << "100" << QStringList {"0", "300"};
    QTest::newRow("none") << 1 << "100" << QStringList {"0", "0"};
    QTest::newRow("default") << 2 << "100" << QStringList {"100", "100"};
    QTest::newRow("default, empty field") << 2 << "" << QStringList {"0", "0"};
}

void TestMacroPage::delayModes()
{
    QFETCH(int, mode);
    QFETCH(QString, defaultDelay);
    addMacro("1", "Macro1");
    QScopedPointer<DMacroPage> page(openPage());
    Ui::DMacroPage *ui = page->form();
    QRadioButton *buttons[] = {ui->radioButton_RecordDelay, ui->radioButton_NoDelay, ui->radioButton_DefaultDelay};
    buttons[mode]->click();
    for (QRadioButton *b : buttons)
        QCOMPARE(b->isChecked(), b == buttons[mode]);
    ui->lineEdit_DefaultDelayNum->setText(defaultDelay);

    releaseOnRecord(page.data());
    key('A', true);
    m_now += 300;
    key('A', false);
    releaseOnRecord(page.data());
    QStringList delays;
    for (const MacroEventItem &e : stored("1"))
        delays << MacroEventText::read(e).delay;
    QTEST(delays, "delays");
}

void TestMacroPage::keyEntryFillsKeyField()
{
    addMacro("1", "Macro1");
    QScopedPointer<DMacroPage> page(openPage());
    Ui::DMacroPage *ui = page->form();
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page.data()));
    auto relay = [](int vk, int scan, bool press) {
        DDataManager::getInstance()->relayMacroKeyboardStream(vk, scan, press ? 1 : 0, press ? 0 : 0x80);
    };

    // A click on the field asks for a key; that key ends the asking.
    QTest::mouseClick(ui->lineEdit_EnterKey, Qt::LeftButton);
    QTRY_VERIFY(ui->lineEdit_EnterKey->hasFocus());
    QVERIFY(m_hookOn);
    QCOMPARE(page->capturingKeyField(), ui->lineEdit_EnterKey);
    relay(13, 0x1C, true);  // main Enter
    QCOMPARE(ui->lineEdit_EnterKey->text(), QString("Enter"));
    QCOMPARE(ui->lineEdit_EnterKey->maxLength(), 5);
    QVERIFY(!page->capturingKeyField());
    QVERIFY(!m_hookOn);
    relay(36, 0x47, true);
    QCOMPARE(ui->lineEdit_EnterKey->text(), QString("Enter"));

    // Space on the field asks again; a release alone (the Space's own) changes nothing.
    QTest::keyClick(ui->lineEdit_EnterKey, Qt::Key_Space);
    QVERIFY(m_hookOn);
    relay(36, 0x47, false);
    QCOMPARE(ui->lineEdit_EnterKey->text(), QString("Enter"));
    relay(36, 0x47, true);  // keypad Home
    QCOMPARE(ui->lineEdit_EnterKey->text(), QString("Keypad 7"));
    QVERIFY(ui->lineEdit_PressKey->text().isEmpty());
    QVERIFY(page->eventCount() == 0);

    // Focus alone asks nothing; Return asks, for the field that has the focus.
    ui->lineEdit_PressKey->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(ui->lineEdit_PressKey->hasFocus());
    QVERIFY(!m_hookOn);
    key('Q', true);
    QVERIFY(ui->lineEdit_PressKey->text().isEmpty());
    QTest::keyClick(ui->lineEdit_PressKey, Qt::Key_Return);
    QVERIFY(m_hookOn);
    key('Q', true);
    QCOMPARE(ui->lineEdit_PressKey->text(), QString("Q"));
    QCOMPARE(ui->lineEdit_EnterKey->text(), QString("Keypad 7"));
}

void TestMacroPage::keyFieldLetsKeysPassUntilAsked_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("focusMoves");
    for (const char *field : {"lineEdit_EnterKey", "lineEdit_PressKey"}) {
        const QByteArray f(field);
        QTest::newRow(f + " Tab") << QString(field) << int(Qt::Key_Tab) << 0 << true;
        QTest::newRow(f + " Shift+Tab") << QString(field) << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << true;
        QTest::newRow(f + " Escape") << QString(field) << int(Qt::Key_Escape) << 0 << false;
        QTest::newRow(f + " Ctrl+Tab") << QString(field) << int(Qt::Key_Tab) << int(Qt::ControlModifier) << false;
        QTest::newRow(f + " Alt+Tab") << QString(field) << int(Qt::Key_Tab) << int(Qt::AltModifier) << false;
        QTest::newRow(f + " a letter") << QString(field) << int(Qt::Key_K) << 0 << false;
    }
}

// A key field that has the focus but was not asked for a key leaves Tab, Shift+Tab,
// Escape and the rest to the dialog and inserts nothing; asked, it takes the key (Tab
// too) and keeps the focus; Escape while asked ends the asking with the field as it was.
void TestMacroPage::keyFieldLetsKeysPassUntilAsked()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, focusMoves);
    addMacro("1", "Macro1");
    QPointer<DMacroPage> page(openPage());
    const auto closePage = qScopeGuard([&page] { delete page.data(); });
    QSignalSpy closed(page.data(), &DMacroPage::sigMacroPageClose);
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page.data()));
    auto *edit = page->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    edit->setText("B");
    edit->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(edit->hasFocus());

    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!page.isNull() && page->isVisible());
    QCOMPARE(closed.count(), 0);
    QCOMPARE(edit->text(), QString("B"));
    QVERIFY(!m_hookOn);
    QVERIFY(!page->capturingKeyField());
    QCOMPARE(edit->hasFocus(), !focusMoves);

    // Asked: the key goes to the hook, not to the dialog's focus handling.
    edit->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_Space);
    QCOMPARE(page->capturingKeyField(), edit);
    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(edit->hasFocus());
    QCOMPARE(closed.count(), 0);
    DDataManager::getInstance()->relayMacroKeyboardStream(0x1B, 0x01, 1, 0);  // Escape, through the hook
    QVERIFY(!page->capturingKeyField());
    QVERIFY(!m_hookOn);
    QCOMPARE(edit->text(), QString("B"));
    QVERIFY(page->isVisible());
}

// Every control of the editor is in the Tab order; Return on a list acts on its row and
// never closes the editor; Space on the record button records.
void TestMacroPage::listsAndRecordFromTheKeyboard()
{
    addMacro("1", "Macro1", {{"0", 30, "key", 4, "A", "down"}, {"0", 20, "key", 4, "A", "up"}});
    addMacro("2", "Macro2");
    QPointer<DMacroPage> page(openPage());
    const auto closePage = qScopeGuard([&page] { delete page.data(); });
    QSignalSpy closed(page.data(), &DMacroPage::sigMacroPageClose);
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page.data()));
    Ui::DMacroPage *ui = page->form();
    DMacroListView *macros = page->macroList();
    DMacroEventView *events = page->eventList();
    for (QWidget *w :
         {static_cast<QWidget *>(macros), static_cast<QWidget *>(events), static_cast<QWidget *>(ui->frame_Record)})
        QVERIFY2(w->focusPolicy() & Qt::TabFocus, qPrintable(w->objectName()));

    macros->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(macros->hasFocus());
    QTest::keyClick(macros, Qt::Key_Home);
    QCOMPARE(macros->selectedRow(), 0);
    QTest::keyClick(macros, Qt::Key_Down);
    QCOMPARE(macros->selectedRow(), 1);
    QTest::keyClick(macros, Qt::Key_Up);
    QCOMPARE(macros->selectedRow(), 0);
    QTRY_COMPARE(page->eventCount(), 2);
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        QTest::keyClick(macros, Qt::Key(key));
        QCOMPARE(closed.count(), 0);
        QVERIFY(page->isVisible());
        QCOMPARE(macros->selectedRow(), 0);
    }

    events->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(events->hasFocus());
    QTest::keyClick(events, Qt::Key_Home);
    QCOMPARE(events->currentEventRow(), 0);
    QTest::keyClick(events, Qt::Key_Down);
    QCOMPARE(events->currentEventRow(), 1);
    QCOMPARE(ui->lineEdit_DelayNum->text(), QString("20"));
    QTest::keyClick(events, Qt::Key_Down);
    QCOMPARE(events->currentEventRow(), 1);
    QTest::keyClick(events, Qt::Key_Up);
    QCOMPARE(events->currentEventRow(), 0);
    QTest::keyClick(events, Qt::Key_Return);
    QCOMPARE(closed.count(), 0);
    QCOMPARE(events->currentEventRow(), 0);

    ui->frame_Record->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(ui->frame_Record->hasFocus());
    QTest::keyClick(ui->frame_Record, Qt::Key_Space);
    QVERIFY(page->isRecording());
    // Stopped by a click as a recording takes every key.
    releaseOnRecord(page.data());
    QVERIFY(!page->isRecording());
    QCOMPARE(closed.count(), 0);
}

void TestMacroPage::insertPair_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("after") << false << QStringList {"0:down:4", "1:down:5", "1:up:5", "0:up:4"};
    QTest::newRow("before") << true << QStringList {"1:down:5", "1:up:5", "0:down:4", "0:up:4"};
}

void TestMacroPage::insertPair()
{
    QFETCH(bool, before);
    addMacro("1", "Macro1", {{"0", 30, "key", 4, "A", "down"}, {"0", 20, "key", 4, "A", "up"}});
    QScopedPointer<DMacroPage> page(openPage());
    Ui::DMacroPage *ui = page->form();
    QSignalSpy changed(page.data(), &DMacroPage::sigMacroListHaveChanged);

    ui->pushButton_InsertMacro->click();
    QCOMPARE(page->notice()->text(), QObject::tr("Please select a specific location first"));
    QVERIFY(pressRow(page.data(), 0));
    ui->pushButton_InsertMacro->click();
    QCOMPARE(page->notice()->text(), QObject::tr("Please enter a key"));

    QTest::mouseClick(ui->lineEdit_EnterKey, Qt::LeftButton);  // asks the key field for a key
    key('B', true);
    (before ? ui->radioButton_InsertBefore : ui->radioButton_InsertAfter)->setChecked(true);
    ui->pushButton_InsertMacro->click();
    QCOMPARE(page->notice()->text(), QObject::tr("Insert successful"));
    QTEST(rowSummary(*page), "expected");
    QTEST(summary(stored("1")), "expected");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(ui->label_TotalTime->text(), QString("50 MS"));
    QCOMPARE(page->pressCountValue(), 2);

    // The selection stays on A's press wherever the pair went: a move acts on it.
    ui->radioButton_Mouse->click();
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->page_Mouse);
    ui->radioButton_MouseRight->setChecked(true);
    ui->radioButton_InsertAfter->setChecked(true);
    ui->pushButton_InsertMacro->click();
    const QStringList rows = rowSummary(*page);
    const int press = rows.indexOf("0:down:4");
    QCOMPARE(rows.mid(press, 3), (QStringList {"0:down:4", "2:down:516", "2:up:517"}));
    QCOMPARE(summary(stored("1")), rows);
}

void TestMacroPage::modifyEvent()
{
    addMacro("1", "Macro1",
             {{"1", 10, "mouse", 513, "Left Click", "down"},
              {"1", 20, "mouse", 514, "Left Click", "up"},
              {"2", 0, "key", 4, "A", "down"},
              {"2", 5, "key", 4, "A", "up"},
              {"3", 7, "key", 5, "B", "down"}});
    QScopedPointer<DMacroPage> page(openPage());
    Ui::DMacroPage *ui = page->form();
    QSignalSpy changed(page.data(), &DMacroPage::sigMacroListHaveChanged);

    // A mouse release from left to right: both events follow, each with its own code.
    QVERIFY(pressRow(page.data(), 1));
    QVERIFY(ui->radioButton_MouseEvent->isChecked());
    QVERIFY(ui->radioButton_1left->isChecked());
    ui->radioButton_3right->setChecked(true);
    ui->pushButton_ModifyMacro->click();
    QList<MacroEventItem> events = stored("1");
    QCOMPARE(summary(events).mid(0, 2), (QStringList {"1:down:516", "1:up:517"}));
    QCOMPARE(MacroEventText::read(events.at(0)).codeName, QString("Right Click"));
    QCOMPARE(MacroEventText::read(events.at(0)).delay, QString("10"));
    QCOMPARE(page->eventList()->model()->index(0, 0).data().toString(), QObject::tr("Right Click"));

    // Only the delay of a key press: the total grows, the release keeps its delay.
    QVERIFY(pressRow(page.data(), 2));
    QCOMPARE(ui->lineEdit_PressKey->text(), QString("A"));
    ui->lineEdit_DelayNum->setText("250");
    ui->pushButton_ModifyMacro->click();
    QCOMPARE(ui->label_TotalTime->text(), QString("292 MS"));
    events = stored("1");
    QCOMPARE(MacroEventText::read(events.at(2)).delay, QString("250"));
    QCOMPARE(MacroEventText::read(events.at(3)).delay, QString("5"));
    QCOMPARE(changed.count(), 2);

    // A press without a release changes alone.
    QVERIFY(pressRow(page.data(), 4));
    ui->lineEdit_DelayNum->setText("1");
    ui->pushButton_ModifyMacro->click();
    QCOMPARE(MacroEventText::read(stored("1").at(4)).delay, QString("1"));

    ui->lineEdit_PressKey->clear();
    ui->pushButton_ModifyMacro->click();
    QCOMPARE(page->notice()->text(), QObject::tr("Please enter a key"));
}

void TestMacroPage::moveNeverPassesPartner()
{
    addMacro("1", "Macro1",
             {{"0", 0, "key", 4, "A", "down"},
              {"0", 0, "key", 4, "A", "up"},
              {"1", 0, "key", 5, "B", "down"},
              {"1", 0, "key", 5, "B", "up"}});
    QScopedPointer<DMacroPage> page(openPage());
    Ui::DMacroPage *ui = page->form();
    QSignalSpy changed(page.data(), &DMacroPage::sigMacroListHaveChanged);

    ui->pushButton_MoveUp->click();
    QCOMPARE(page->notice()->text(), QObject::tr("Please select a specific location first"));

    QVERIFY(pressRow(page.data(), 2));  // B down
    ui->pushButton_MoveUp->click();
    ui->pushButton_MoveUp->click();
    ui->pushButton_MoveUp->click();  // already first: nothing
    const QStringList moved {"1:down:5", "0:down:4", "0:up:4", "1:up:5"};
    QCOMPARE(rowSummary(*page), moved);
    QCOMPARE(summary(stored("1")), moved);
    QCOMPARE(changed.count(), 2);

    QVERIFY(pressRow(page.data(), 2));  // A up: its press is right above
    ui->pushButton_MoveUp->click();
    QVERIFY(pressRow(page.data(), 1));  // A down: its release is right below
    ui->pushButton_MoveDown->click();
    QVERIFY(pressRow(page.data(), 3));  // last row
    ui->pushButton_MoveDown->click();
    QCOMPARE(rowSummary(*page), moved);
    QCOMPARE(changed.count(), 2);
}

void TestMacroPage::deletePairAndClear()
{
    addMacro("1", "Macro1",
             {{"0", 1, "key", 4, "A", "down"},
              {"1", 100, "key", 5, "B", "down"},
              {"0", 2, "key", 4, "A", "up"},
              {"1", 50, "key", 5, "B", "up"},
              {"2", 0, "key", 6, "C", "down"},
              {"2", 0, "key", 6, "C", "up"}});
    QScopedPointer<DMacroPage> page(openPage());
    Ui::DMacroPage *ui = page->form();
    QSignalSpy changed(page.data(), &DMacroPage::sigMacroListHaveChanged);
    QCOMPARE(ui->label_TotalTime->text(), QString("153 MS"));

    // A double click on the button deletes one pair, not the next one moved under it.
    clickDelete(page.data(), 3);
    QWidget *viewport = page->eventList()->viewport();
    const QPoint button = page->eventList()->deleteButtonRect(3).center() - viewport->pos();
    QMouseEvent second(QEvent::MouseButtonDblClick, button, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &second);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, button);
    QCOMPARE(ui->label_TotalTime->text(), QString("3 MS"));
    QCOMPARE(rowSummary(*page), (QStringList {"0:down:4", "0:up:4", "2:down:6", "2:up:6"}));
    QCOMPARE(summary(stored("1")), rowSummary(*page));
    QCOMPARE(page->pressCountValue(), 2);
    QCOMPARE(changed.count(), 1);

    // Marks are never renumbered: the pair with the highest mark goes, its mark comes back.
    clickDelete(page.data(), 2);
    QCOMPARE(page->nextMarkBase(), 1);

    ui->pushButton_ClearMacroLst->click();
    QCOMPARE(page->notice()->text(), QObject::tr("Clear record macro successful"));
    QVERIFY(page->eventCount() == 0);
    QCOMPARE(ui->stackedWidget_2->currentWidget(), ui->page_isEmpty);
    // The notice stands clear of "Record is empty".
    const QRect emptyLine(ui->label_14->mapTo(page.data(), QPoint()), ui->label_14->size());
    QVERIFY(!page->notice()->geometry().intersects(emptyLine));
    QCOMPARE(ui->label_TotalTime->text(), QString("0 MS"));
    QVERIFY(stored("1").isEmpty());
    QList<MacroNode> nodes;
    CTavrixXML_SelectMacroAllNodes(m_path, nodes);
    QCOMPARE(nodes.size(), 1);
    QCOMPARE(nodes.first().name, QByteArray("Macro1"));
    QCOMPARE(changed.count(), 3);

    // A recording next starts with the marks of an empty macro.
    releaseOnRecord(page.data());
    key('A', true);
    key('A', false);
    releaseOnRecord(page.data());
    QCOMPARE(summary(stored("1")), (QStringList {"1:down:4", "1:up:4"}));
}

void TestMacroPage::deleteRemovesEveryRowOfTheMark()
{
    // Two pairs under one mark (a file edited by hand): the store drops all four events.
    addMacro("1", "Macro1",
             {{"0", 1, "key", 4, "A", "down"},
              {"0", 2, "key", 4, "A", "up"},
              {"1", 10, "key", 5, "B", "down"},
              {"0", 4, "key", 6, "C", "down"},
              {"0", 8, "key", 6, "C", "up"},
              {"1", 20, "key", 5, "B", "up"}});
    QScopedPointer<DMacroPage> page(openPage());
    QCOMPARE(page->pressCountValue(), 3);
    clickDelete(page.data(), 4);
    QCOMPARE(rowSummary(*page), (QStringList {"1:down:5", "1:up:5"}));
    QCOMPARE(summary(stored("1")), rowSummary(*page));
    QCOMPARE(page->form()->label_TotalTime->text(), QString("30 MS"));
    QCOMPARE(page->pressCountValue(), 1);
}

// A file edited by hand may use a mark for two pairs; the store then moves and changes the
// first event of the mark and state, and the list shows that, not the row clicked.
void TestMacroPage::sharedMarkShowsWhatTheStoreDid()
{
    addMacro("1", "Macro1",
             {{"0", 1, "key", 4, "A", "down"},
              {"0", 2, "key", 4, "A", "up"},
              {"1", 10, "key", 5, "B", "down"},
              {"0", 4, "key", 6, "C", "down"},
              {"0", 8, "key", 6, "C", "up"},
              {"1", 20, "key", 5, "B", "up"}});
    QScopedPointer<DMacroPage> page(openPage());
    QVERIFY(pressRow(page.data(), 4));  // C up
    page->form()->pushButton_MoveDown->click();
    QCOMPARE(rowSummary(*page), summary(stored("1")));
    QCOMPARE(rowSummary(*page), (QStringList {"0:down:4", "1:down:5", "0:up:4", "0:down:6", "0:up:6", "1:up:5"}));

    QVERIFY(pressRow(page.data(), 3));  // C down
    page->form()->lineEdit_DelayNum->setText("99");
    page->form()->pushButton_ModifyMacro->click();
    QCOMPARE(rowSummary(*page), summary(stored("1")));
    QStringList delays;
    for (const MacroEventModel::Event &e : page->eventList()->eventModel()->events())
        delays << e.delay;
    QCOMPARE(delays, (QStringList {"99", "10", "2", "4", "8", "20"}));
}

void TestMacroPage::addAndDeleteMacros()
{
    addMacro("1", "Macro1", {{"0", 0, "key", 4, "A", "down"}});
    addMacro("2", "Macro2");
    addMacro("4", "Macro4");
    QScopedPointer<DMacroPage> page(openPage());
    Ui::DMacroPage *ui = page->form();
    QSignalSpy changed(page.data(), &DMacroPage::sigMacroListHaveChanged);

    ui->pushButton_Add->click();
    QCOMPARE(page->notice()->text(), QObject::tr("Add macro successful"));
    QCOMPARE(page->macroList()->macroCount(), 4);
    QCOMPARE(page->macroList()->macroNameAt(2), QString("Macro3"));
    QCOMPARE(page->currentMacroIndex(), QString("3"));
    pressMacroRow(page.data(), 0);
    QCOMPARE(page->currentMacroIndex(), QString("1"));

    // Deleting a macro that is not current leaves the current one alone.
    Q_EMIT page->macroList()->sigDeleteMacro("4", "Macro4");
    QCOMPARE(page->currentMacroIndex(), QString("1"));
    QCOMPARE(page->eventCount(), 1);

    Q_EMIT page->macroList()->sigDeleteMacro("1", "Macro1");
    QCOMPARE(page->notice()->text(), QObject::tr("Delete macro successful"));
    QCOMPARE(page->currentMacroIndex(), QString("2"));
    QVERIFY(page->eventCount() == 0);
    Q_EMIT page->macroList()->sigDeleteMacro("2", "Macro2");
    Q_EMIT page->macroList()->sigDeleteMacro("3", "Macro3");
    QCOMPARE(page->macroList()->macroCount(), 0);
    QVERIFY(page->currentMacroIndex().isEmpty());
    QCOMPARE(ui->stackedWidget_2->currentWidget(), ui->page_isEmpty);
    QCOMPARE(changed.count(), 0);

    // Without a macro the record button and clearing do nothing but say why.
    releaseOnRecord(page.data());
    QVERIFY(!page->isRecording());
    QCOMPARE(page->notice()->text(), QObject::tr("Please create or select a macro first"));
    ui->pushButton_ClearMacroLst->click();
    QCOMPARE(page->notice()->text(), QObject::tr("Please select a macro first"));
    QTest::qWait(1);
    QCOMPARE(ui->verticalLayout_17->count(), 1);
}

void TestMacroPage::createSelectsTheNewMacro_data()
{
    QTest::addColumn<bool>("beforeLoad");
    QTest::newRow("list shown") << false;
    // Create pressed in the editor's first moments, before its list was first read.
    QTest::newRow("list not read yet") << true;
}

void TestMacroPage::createSelectsTheNewMacro()
{
    QFETCH(bool, beforeLoad);
    // Forty macros, more than the list shows; one already has the name a new one would get.
    for (int i = 1; i <= 40; ++i)
        addMacro(QByteArray::number(i), i == 12 ? "Macro41" : "Macro" + QByteArray::number(i),
                 {{"0", 0, "key", 4, "A", "down"}, {"0", 0, "key", 4, "A", "up"}});
    const auto create = [](DMacroPage *page) { page->form()->pushButton_Add->click(); };
    QScopedPointer<DMacroPage> page(beforeLoad ? openPage(create) : openPage());
    Ui::DMacroPage *ui = page->form();
    DMacroListView *list = page->macroList();

    if (!beforeLoad)
        create(page.data());
    QCOMPARE(page->currentMacroIndex(), QString("41"));
    QCOMPARE(page->currentMacroName(), QString("Macro41 (2)"));
    QCOMPARE(list->selectedRow(), 40);
    QVERIFY(list->viewport()->rect().contains(list->visualRect(list->model()->index(40, 0))));
    QCOMPARE(ui->stackedWidget_2->currentWidget(), ui->page_isEmpty);

    // A recording goes into the new macro, not the first.
    releaseOnRecord(page.data());
    key('B', true);
    key('B', false);
    releaseOnRecord(page.data());
    QCOMPARE(summary(stored("41")), (QStringList {"1:down:5", "1:up:5"}));
    QCOMPARE(stored("1").size(), 2);
}

void TestMacroPage::createStopsAtTheLimit()
{
    xmlstore::StoreDocument doc;
    for (int i = 1; i <= DMacroPage::kMaxMacros; ++i)
        doc.macros.append(xmlstore::Macro {i, "M" + QByteArray::number(i), {}});
    QVERIFY(xmlstore::writeStore(m_path, doc));
    QScopedPointer<DMacroPage> page(openPage());
    page->form()->pushButton_Add->click();
    QCOMPARE(page->notice()->text(),
             QObject::tr("Add macro failed: the store already holds %1 macros").arg(DMacroPage::kMaxMacros));
    QList<MacroNode> nodes;
    QVERIFY(CTavrixXML_SelectMacroAllNodes(m_path, nodes));
    QCOMPARE(nodes.size(), DMacroPage::kMaxMacros);
}

void TestMacroPage::insertIntoAnEmptyMacro()
{
    addMacro("1", "Empty");
    QScopedPointer<DMacroPage> page(openPage());
    Ui::DMacroPage *ui = page->form();
    QSignalSpy changed(page.data(), &DMacroPage::sigMacroListHaveChanged);
    QCOMPARE(ui->stackedWidget_2->currentWidget(), ui->page_isEmpty);

    QTest::mouseClick(ui->lineEdit_EnterKey, Qt::LeftButton);  // asks the key field for a key
    key('C', true);
    ui->radioButton_InsertBefore->setChecked(true);  // either way: the list has one place
    ui->pushButton_InsertMacro->click();
    QCOMPARE(page->notice()->text(), QObject::tr("Insert successful"));
    QCOMPARE(summary(stored("1")), (QStringList {"0:down:6", "0:up:6"}));
    QCOMPARE(rowSummary(*page), summary(stored("1")));
    QCOMPARE(ui->stackedWidget_2->currentWidget(), ui->page_catchList);
    QCOMPARE(changed.count(), 1);
}

void TestMacroPage::delaysBeyondTheKeyboardAreRefused()
{
    addMacro("1", "Macro1", {{"0", 30, "key", 4, "A", "down"}, {"0", 20, "key", 4, "A", "up"}});
    QScopedPointer<DMacroPage> page(openPage());
    Ui::DMacroPage *ui = page->form();
    const QString refusal = QObject::tr("The delay can be at most %1 ms").arg(65535);

    QVERIFY(pressRow(page.data(), 1));
    ui->lineEdit_DelayNum->setText("99999");  // five digits get past the field's check
    ui->pushButton_ModifyMacro->click();
    QCOMPARE(page->notice()->text(), refusal);
    QCOMPARE(MacroEventText::read(stored("1").at(1)).delay, QString("20"));
    QCOMPARE(ui->label_TotalTime->text(), QString("50 MS"));
    ui->lineEdit_DelayNum->setText("65535");
    ui->pushButton_ModifyMacro->click();
    QCOMPARE(MacroEventText::read(stored("1").at(1)).delay, QString("65535"));

    // A recording would stamp every event with the default delay.
    ui->radioButton_DefaultDelay->click();
    ui->lineEdit_DefaultDelayNum->setText("99999");
    releaseOnRecord(page.data());
    QVERIFY(!page->isRecording());
    QCOMPARE(page->notice()->text(), refusal);
}

void TestMacroPage::macroAKeyCannotPlayIsMarked()
{
    QList<QByteArray> marks;
    for (int i = 0; i < 35; ++i)
        marks << QByteArray::number(i);
    QList<Ev> long70, fits62;
    for (const QByteArray &mark : qAsConst(marks))
        long70 << Ev {mark.constData(), 5, "key", 4, "A", "down"} << Ev {mark.constData(), 5, "key", 4, "A", "up"};
    fits62 = long70.mid(0, 62);
    addMacro("1", "Long", long70);
    addMacro("2", "Slow", {{"0", 70000, "key", 4, "A", "down"}, {"0", 0, "key", 4, "A", "up"}});
    addMacro("3", "Fits", fits62);
    QScopedPointer<DMacroPage> page(openPage());
    QLabel *note = page->downloadLimitNote();

    QVERIFY(note->isVisible());
    QCOMPARE(note->text(),
             QString("This macro has 70 events: it can be stored, but not downloaded, since a key can play at most 62 "
                     "events"));
    // The list marks every macro a key could not play, selected or not, and screen
    // readers hear the mark with the name.
    auto shownNames = [&] {
        QStringList names;
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(page->macroList());
        for (int row = 0; row < page->macroList()->macroCount(); ++row) {
            const QString shown = page->macroList()->model()->index(row, 0).data(Qt::DisplayRole).toString();
            const QString heard = list->child(row)->text(QAccessible::Name);
            names << (shown == heard ? shown : shown + " / heard: " + heard);
        }
        return names;
    };
    QCOMPARE(shownNames(), (QStringList {"Long (cannot be downloaded)", "Slow (cannot be downloaded)", "Fits"}));
    QCOMPARE(page->eventCount(), 70);  // stored and shown whole
    pressMacroRow(page.data(), 1);
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(),
             QObject::tr("This macro has a delay of %1 ms: it can be stored, but not downloaded, since "
                         "the keyboard holds at most %2 ms")
                 .arg(70000)
                 .arg(65535));
    pressMacroRow(page.data(), 2);
    QVERIFY(note->isHidden());

    // Deleting a pair brings the long one within what a key plays.
    pressMacroRow(page.data(), 0);
    for (int pair = 0; pair < 4; ++pair)
        clickDelete(page.data(), 0);
    QCOMPARE(page->eventCount(), 62);
    QVERIFY(note->isHidden());
    QCOMPARE(shownNames(), (QStringList {"Long", "Slow (cannot be downloaded)", "Fits"}));
}

// A file whose names disagree with its codes shows what the keyboard will play.
void TestMacroPage::captionsFollowTheCodes()
{
    addMacro("1", "Mixed",
             {{"0", 10, "mouse", 516, "Left Click", "down"},
              {"0", 10, "mouse", 517, "Left Click", "up"},
              {"1", 10, "key", 5, "A", "down"},
              {"1", 10, "key", 5, "A", "up"},
              {"2", 10, "key", 250, "Q", "down"},
              {"2", 10, "mouse", 600, "Left Click", "up"}});
    QScopedPointer<DMacroPage> page(openPage());
    const QAbstractItemModel *model = page->eventList()->model();
    QStringList captions;
    for (int row = 0; row < model->rowCount(); ++row)
        captions << model->index(row, 0).data(Qt::AccessibleTextRole).toString();
    QCOMPARE(captions, (QStringList {"Right Click", "Right Click", "B", "B", "", ""}));
}

void TestMacroPage::exportAndImport()
{
    addMacro("1", "Macro1");
    addMacro("2", "Macro2", {{"3", 40, "key", 4, "A&<\"", "down"}, {"3", 60, "key", 4, "A&<\"", "up"}});
    addMacro("4", "Macro4");
    QScopedPointer<DMacroPage> page(openPage());
    QTemporaryDir out;
    QStringList asked;
    page->setOverwriteQuestion([&asked](const QString &file) {
        asked << file;
        return true;
    });

    QFile::remove(out.filePath("Macro2.xml"));
    QFile old(out.filePath("Macro2.xml"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("older export");
    old.close();
    QVERIFY(page->exportMacroTo(out.path(), "2", "Macro2"));
    QCOMPARE(page->notice()->text(), QObject::tr("Export macro successful"));
    QCOMPARE(asked, QStringList {out.filePath("Macro2.xml")});
    QFile file(out.filePath("Macro2.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    file.close();
    QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Parameters profileIndex=\"1\">\n"
                            "    <macro index=\"2\" name=\"Macro2\">\n"));
    QVERIFY(text.contains("        <item mark=\"3\" delay=\"40\" type=\"key\" keyCode=\"4\" "
                          "codeName=\"A&amp;&lt;&quot;\" operateExplain=\"down\"/>\n"));
    QCOMPARE(text.count("<item "), 2);

    // The export imports as the same events under the next index, named after the file,
    // told apart from the macro it came from.
    page->importMacroFile(out.filePath("Macro2.xml"));
    QCOMPARE(page->notice()->text(), QObject::tr("Import macro successful"));
    QList<MacroNode> nodes;
    CTavrixXML_SelectMacroAllNodes(m_path, nodes);
    QCOMPARE(nodes.last().index, QByteArray("5"));
    QCOMPARE(nodes.last().name, QByteArray("Macro2 (2)"));
    QCOMPARE(summary(stored("5")), summary(stored("2")));
    QCOMPARE(MacroEventText::read(stored("5").first()).codeName, QString("A&<\""));

    // A name cut at the first dot, missing attributes empty, no limits applied.
    QFile many(out.filePath("my.macro.xml"));
    QVERIFY(many.open(QIODevice::WriteOnly));
    many.write("<x>");
    for (int i = 0; i < 50; ++i)
        many.write(QString("<ev mark=\"%1\" type=\"key\"/>").arg(i).toUtf8());
    many.write("</x>");
    many.close();
    page->importMacroFile(many.fileName());
    nodes.clear();
    CTavrixXML_SelectMacroAllNodes(m_path, nodes);
    QCOMPARE(nodes.last().name, QByteArray("my"));
    QCOMPARE(stored("6").size(), 50);
    QVERIFY(MacroEventText::read(stored("6").first()).delay.isEmpty());

    // A damaged or unreadable file adds no macro.
    QFile broken(out.filePath("broken.xml"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("<Parameters><macro><item mark=\"1\" type=\"key\"/>");
    broken.close();
    page->importMacroFile(broken.fileName());
    QCOMPARE(page->notice()->text(), QObject::tr("Import macro failed: the file is damaged"));
    page->importMacroFile(out.filePath("missing.xml"));
    // A FIFO named like a macro file is refused at once, never waited on.
    QCOMPARE(::mkfifo(QFile::encodeName(out.filePath("fifo.xml")).constData(), 0600), 0);
    QVERIFY(!page->importMacroFile(out.filePath("fifo.xml")));
    QVERIFY(page->notice()->text().contains("fifo.xml"));
    nodes.clear();
    CTavrixXML_SelectMacroAllNodes(m_path, nodes);
    QCOMPARE(nodes.size(), 5);

    // A file name that starts with a dot gives an empty name.
    QFile dotted(out.filePath(".xml"));
    QVERIFY(dotted.open(QIODevice::WriteOnly));
    dotted.write("<Parameters><item mark=\"1\" type=\"key\"/></Parameters>");
    dotted.close();
    page->importMacroFile(dotted.fileName());
    nodes.clear();
    CTavrixXML_SelectMacroAllNodes(m_path, nodes);
    QCOMPARE(nodes.size(), 6);
    QVERIFY(nodes.last().name.isEmpty());
}

// With no room left the export fails whole: the older export of that name keeps its
// bytes, no temporary file stays, and the notice names the file and the reason.
void TestMacroPage::exportOnAFullDiskKeepsTheOlderExport()
{
    addMacro("2", "Macro2", {{"3", 40, "key", 4, "A", "down"}, {"3", 60, "key", 4, "A", "up"}});
    QScopedPointer<DMacroPage> page(openPage());
    page->setOverwriteQuestion([](const QString &) { return true; });
    FullVolume volume;
    if (!volume.isMounted())
        qInfo().noquote() << volume.whyNotMounted();
    const QString target = QDir(volume.path()).filePath("Macro2.xml");
    QFile older(target);
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("older export");
    older.close();

    bool exported = true;
    volume.whileFull([&] { exported = page->exportMacroTo(volume.path(), "2", "Macro2"); });
    QVERIFY(!exported);
    const QString told = page->notice()->text();
    QVERIFY2(told.contains(QDir::toNativeSeparators(target)) && told.contains(volume.reasonWords()), qPrintable(told));
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), QByteArray("older export"));
    older.close();
    QCOMPARE(QDir(volume.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"Macro2.xml"});
}

void TestMacroPage::exportFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");  // "" when refused
    QTest::newRow("climbs out") << "../../x"
                                << ".._.._x.xml";
    QTest::newRow("xml characters") << "a<b>&\"c"
                                    << "a_b___c.xml";
    QTest::newRow("only a dot") << "."
                                << "";
}

// The macro's name becomes one file name in the chosen folder, and an export
// with characters a file name cannot carry still imports under its own name.
void TestMacroPage::exportFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    addMacro("1", name.toUtf8(), {{"3", 40, "key", 4, "A", "down"}, {"3", 60, "key", 4, "A", "up"}});
    QScopedPointer<DMacroPage> page(openPage());
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath("a/b/out"));
    const QString out = root.filePath("a/b/out");
    const bool exported = page->exportMacroTo(out, "1", name);
    QCOMPARE(QDir(root.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QDir(root.filePath("a")).entryList(QDir::Files | QDir::Hidden), QStringList());
    if (file.isEmpty()) {
        QVERIFY(!exported);
        QCOMPARE(page->notice()->text(), QObject::tr("The macro name cannot be used as a file name"));
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList());
        return;
    }
    QVERIFY(exported);
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList {file});
    QVERIFY(page->importMacroFile(QDir(out).filePath(file)));
    QList<MacroNode> nodes;
    CTavrixXML_SelectMacroAllNodes(m_path, nodes);
    QCOMPARE(nodes.size(), 2);
    // The macro exported is still there: its name comes back told apart from it.
    QCOMPARE(QString::fromUtf8(nodes.last().name),
             name.contains('.') ? file.left(file.indexOf('.')) : name + QStringLiteral(" (2)"));
    QCOMPARE(summary(stored(nodes.last().index)), summary(stored("1")));

    // A second export asks before replacing; "No" leaves the file as it was.
    QFile existing(QDir(out).filePath(file));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("mine");
    existing.close();
    int asked = 0;
    page->setOverwriteQuestion([&asked](const QString &) {
        ++asked;
        return false;
    });
    QVERIFY(!page->exportMacroTo(out, "1", name));
    QCOMPARE(asked, 1);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("mine"));
}

void TestMacroPage::importLimits_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("macrosBefore");
    QTest::addColumn<QString>("notice");
    const QByteArray event = "<item mark=\"1\" delay=\"10\" type=\"key\" keyCode=\"4\" codeName=\"A\" "
                             "operateExplain=\"down\"/>\n";
    auto file = [](const QByteArray &items) {
        return "<Parameters><macro index=\"1\" name=\"M\">" + items + "</macro></Parameters>";
    };
    QTest::newRow("larger than 1 MiB") << file(QByteArray(1024 * 1024, ' ') + event) << 0
                                       << QObject::tr("Import macro failed: the file is larger than %1 KiB").arg(1024);
    QTest::newRow("too many events")
        << file(event.repeated(DMacroPage::kMaxImportEvents + 1)) << 0
        << QObject::tr("Import macro failed: the file holds more than %1 events").arg(DMacroPage::kMaxImportEvents);
    QTest::newRow("store full")
        << file(event) << DMacroPage::kMaxMacros
        << QObject::tr("Import macro failed: the store already holds %1 macros").arg(DMacroPage::kMaxMacros);
    QTest::newRow("at the limits") << file(event.repeated(DMacroPage::kMaxImportEvents)) << DMacroPage::kMaxMacros - 1
                                   << QObject::tr("Import macro successful");
    QTest::newRow("a macro without events")
        << file(QByteArray()) << 0 << QObject::tr("Import macro failed: the file holds no macro events");
    QTest::newRow("no macro at all") << QByteArray("<Parameters profileIndex=\"1\"/>") << 0
                                     << QObject::tr("Import macro failed: the file holds no macro events");
}

void TestMacroPage::importLimits()
{
    QFETCH(QByteArray, content);
    QFETCH(int, macrosBefore);
    QFETCH(QString, notice);
    if (macrosBefore > 0) {
        xmlstore::StoreDocument doc;
        for (int i = 1; i <= macrosBefore; ++i)
            doc.macros.append(xmlstore::Macro {i, "M" + QByteArray::number(i), {}});
        QVERIFY(xmlstore::writeStore(m_path, doc));
    }
    QScopedPointer<DMacroPage> page(openPage());
    QTemporaryDir out;
    QFile file(out.filePath("Import.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    const bool imported = page->importMacroFile(file.fileName());
    QCOMPARE(page->notice()->text(), notice);
    QList<MacroNode> nodes;
    QVERIFY(CTavrixXML_SelectMacroAllNodes(m_path, nodes));
    QCOMPARE(nodes.size(), macrosBefore + (imported ? 1 : 0));
    QCOMPARE(imported, notice == QObject::tr("Import macro successful"));
}

// A macro file that does not read is named to the user once; kept, the editor
// stays empty and the file untouched; moved aside, a new store starts.
void TestMacroPage::damagedMacroFile()
{
    const QByteArray damaged = "<?xml version=\"1.0\"?>\n<tavrixStore version=\"1\">\n<macro index=\"1\"";
    QFile file(QFile::decodeName(m_path));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    QStringList questions;
    StoreFileQuestion::Answer answer = StoreFileQuestion::Keep;
    StoreFileQuestion::setAsker([&](QWidget *, const QString &text) {
        questions << text;
        return answer;
    });
    StoreFileQuestion::reset();
    {
        QScopedPointer<DMacroPage> page(openPage());
        QCOMPARE(questions.size(), 1);
        QVERIFY(questions.first().contains(QFile::decodeName(m_path)));
        QCOMPARE(page->macroList()->macroCount(), 0);
        page->loadMacroList();
        QCOMPARE(questions.size(), 1);  // asked once, not at every load
        // Adding names the file and why instead of failing silently.
        page->form()->pushButton_Add->click();
        QVERIFY2(page->notice()->text().contains(QFile::decodeName(m_path)), qPrintable(page->notice()->text()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), damaged);
        file.close();
    }

    StoreFileQuestion::reset();
    answer = StoreFileQuestion::MoveAside;
    QScopedPointer<DMacroPage> page(openPage());
    QCOMPARE(questions.size(), 2);
    const QStringList aside = QDir(m_dir.path()).entryList({QFileInfo(file).fileName() + ".damaged-*"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QFile moved(m_dir.filePath(aside.first()));
    QVERIFY(moved.open(QIODevice::ReadOnly));
    QCOMPARE(moved.readAll(), damaged);
    page->form()->pushButton_Add->click();
    QCOMPARE(page->notice()->text(), QObject::tr("Add macro successful"));
    QCOMPARE(page->macroList()->macroCount(), 1);
    StoreFileQuestion::setAsker([](QWidget *, const QString &) { return StoreFileQuestion::Keep; });
}

// A macro file the program may not read is asked about at once, with the reason,
// like a damaged one: not shown as an empty editor that only a later edit explains.
void TestMacroPage::unreadableMacroFile()
{
    QVERIFY(CTavrixXML_CreateMacroXmlParentNode(m_path, "1", "Kept"));
    const QByteArray before = StoreFixture::bytes(m_path);
    QCOMPARE(::chmod(m_path.constData(), 0), 0);
    QStringList questions;
    StoreFileQuestion::setAsker([&](QWidget *, const QString &text) {
        questions << text;
        return StoreFileQuestion::Keep;
    });
    StoreFileQuestion::reset();
    StoreFixture::withPermissionsBinding([&] {
        QScopedPointer<DMacroPage> page(openPage());
        QCOMPARE(page->macroList()->macroCount(), 0);
    });
    QCOMPARE(::chmod(m_path.constData(), 0600), 0);
    QCOMPARE(questions.size(), 1);
    QVERIFY2(
        questions.first().startsWith(QString("The file %1 cannot be read: you have no permission for it or its folder")
                                         .arg(QFile::decodeName(m_path))),
        qPrintable(questions.first()));
    QCOMPARE(StoreFixture::bytes(m_path), before);
    StoreFileQuestion::setAsker([](QWidget *, const QString &) { return StoreFileQuestion::Keep; });
}

// Edits whose write fails say so, naming the file and the reason, and the
// editor shows what the store holds.
void TestMacroPage::storeFailuresAreShown()
{
    addMacro("1", "Macro1",
             {{"3", 40, "key", 4, "A", "down"},
              {"3", 60, "key", 4, "A", "up"},
              {"4", 40, "key", 5, "B", "down"},
              {"4", 60, "key", 5, "B", "up"}});
    QScopedPointer<DMacroPage> page(openPage());
    // A file-size limit below any store's size stands in for a full disk.
    struct rlimit previous;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = previous;
    tight.rlim_cur = 20;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
    page->form()->pushButton_Add->click();
    const QString addNotice = page->notice()->text();
    page->notice()->showMessage("-");
    QVERIFY(pressRow(page.data(), 1));
    page->form()->pushButton_MoveDown->click();
    const QString moveNotice = page->notice()->text();
    page->notice()->showMessage("-");
    page->form()->pushButton_ClearMacroLst->click();
    const QString clearNotice = page->notice()->text();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    const QString full = CTavrixXML_FailureText(
        {CTavrixXMLFailureKind::DiskFull, m_path, 0, QString(), CTavrixXMLDamage::Unknown, EFBIG});
    QCOMPARE(addNotice, full);
    QCOMPARE(moveNotice, full);
    QCOMPARE(clearNotice, full);
    QCOMPARE(page->macroList()->macroCount(), 1);
    const QStringList events {"3:down:4", "3:up:4", "4:down:5", "4:up:5"};
    QCOMPARE(rowSummary(*page), events);
    QCOMPARE(summary(stored("1")), events);
}

void TestMacroPage::escapeClosesLikeCloseButton()
{
    addMacro("1", "Macro1");
    QPointer<DMacroPage> page(openPage());
    QSignalSpy closed(page.data(), &DMacroPage::sigMacroPageClose);
    releaseOnRecord(page.data());
    key('A', true);
    QTest::keyClick(page.data(), Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!m_hookOn);
    QTRY_VERIFY(page.isNull());
    QVERIFY(stored("1").isEmpty());  // a recording in progress is not saved
}

void TestMacroPage::returnAndEscapeEndTheFieldOnly_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");  // the field's text after the key; for the name, the macro's
    const int enter = Qt::Key_Return, escape = Qt::Key_Escape;
    QTest::newRow("macro name, Return") << "lineEdit_MacroName" << enter << "Renamed";
    QTest::newRow("macro name, keypad Enter") << "lineEdit_MacroName" << int(Qt::Key_Enter) << "Renamed";
    QTest::newRow("macro name, Escape") << "lineEdit_MacroName" << escape << "Macro2";
    QTest::newRow("delay, Return") << "lineEdit_DelayNum" << enter << "75";
    QTest::newRow("delay, Escape") << "lineEdit_DelayNum" << escape << "30";
    QTest::newRow("default delay, Return") << "lineEdit_DefaultDelayNum" << enter << "75";
    QTest::newRow("default delay, Escape") << "lineEdit_DefaultDelayNum" << escape << "100";
    QTest::newRow("delay to insert, Return") << "lineEdit_EnterDelayNum" << enter << "75";
    QTest::newRow("delay to insert, Escape") << "lineEdit_EnterDelayNum" << escape << "";
}

// Return in a field of the editor confirms it and Escape takes back what was typed; the
// editor stays open either way. "Modify Name" gives the name field the focus with the
// name selected, so what is typed replaces it, and Return saves it.
void TestMacroPage::returnAndEscapeEndTheFieldOnly()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    addMacro("1", "Macro1", {{"0", 30, "key", 4, "A", "down"}, {"0", 20, "key", 4, "A", "up"}});
    addMacro("2", "Macro2");
    QPointer<DMacroPage> page(openPage());
    const auto closePage = qScopeGuard([&page] { delete page.data(); });
    QSignalSpy closed(page.data(), &DMacroPage::sigMacroPageClose);
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page.data()));
    QVERIFY(pressRow(page.data(), 0));

    QLineEdit *edit = nullptr;
    DMacroListView *list = page->macroList();
    if (field == "lineEdit_MacroName") {
        list->openMenu(1);
        QVERIFY(list->popupFrame());
        QTest::mouseRelease(list->popupFrame()->findChild<QLabel *>("label_ModifyName"), Qt::LeftButton);
        edit = list->nameField();
        QVERIFY(edit);
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(edit->selectedText(), QString("Macro2"));
        QTest::keyClicks(edit, "Renamed");
    } else {
        edit = page->findChild<QLineEdit *>(field);
        QVERIFY(edit);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        edit->selectAll();
        QTest::keyClicks(edit, "75");
    }
    QTest::keyClick(edit, Qt::Key(key));
    QVERIFY(!page.isNull());
    QVERIFY(page->isVisible());
    QCOMPARE(closed.count(), 0);

    if (field == "lineEdit_MacroName") {
        QCOMPARE(list->renamingRow(), -1);
        QTEST(list->macroNameAt(1), "shown");
        QList<MacroNode> nodes;
        CTavrixXML_SelectMacroAllNodes(m_path, nodes);
        QTEST(QString::fromUtf8(nodes.value(1).name), "shown");
    } else {
        QTEST(edit->text(), "shown");
    }
    // Elsewhere Escape still closes the editor.
    page->setFocus();
    QTest::keyClick(page.data(), Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
}

namespace {

// The list items under an accessible object, depth first.
QList<QAccessibleInterface *> listItemsUnder(QAccessibleInterface *iface)
{
    QList<QAccessibleInterface *> items;
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child)
            continue;
        if (child->role() == QAccessible::ListItem)
            items << child;
        else
            items << listItemsUnder(child);
    }
    return items;
}

}  // namespace

// A macro of thousands of events (more than an import brings; a store grown by edits or
// written by another program holds them) shows as one painted list, not a widget tree
// per event: assistive tools still find one item per event, in order, and choosing the
// last one selects it as a click does.
void TestMacroPage::longMacroIsOnePaintedList()
{
    const int count = 3000;
    QList<MacroEventItem> events;
    for (int i = 0; i < count; ++i)
        events.append(MacroEventText::make({QString::number(i / 2), "40", "key", i % 4 < 2 ? "4" : "5",
                                            i % 4 < 2 ? "A" : "B", i % 2 ? "up" : "down"}));
    QVERIFY(CTavrixXML_CreateMacroXmlParentNode(m_path, "1", "Long"));
    QVERIFY(CTavrixXML_AddKeyOrMouseEventItem(m_path, events, "1"));
    QScopedPointer<DMacroPage> page(openPage());
    Ui::DMacroPage *ui = page->form();
    QCOMPARE(ui->label_TotalTime->text(), QString("120000 MS"));

    const int widgets = ui->scrollArea_3->findChildren<QWidget *>().size();
    QVERIFY2(widgets < 20, qPrintable(QString("%1 widgets in the event list").arg(widgets)));

    const QList<QAccessibleInterface *> items = listItemsUnder(QAccessible::queryAccessibleInterface(ui->scrollArea_3));
    QCOMPARE(items.size(), count);
    QCOMPARE(items.at(0)->text(QAccessible::Name), QString("A"));
    QCOMPARE(items.at(2)->text(QAccessible::Name), QString("B"));
    QCOMPARE(items.last()->text(QAccessible::Description), QString("Release, 40 MS"));
    QVERIFY(!items.last()->state().selected);
    items.last()->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(items.last()->state().selected);
    QCOMPARE(ui->lineEdit_DelayNum->text(), QString("40"));
    QCOMPARE(ui->lineEdit_PressKey->text(), QString("B"));
}

void TestMacroPage::fitsTheScreen_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(QtLinguist::English);
    QTest::newRow("German") << int(QtLinguist::German);
    QTest::newRow("Arabic") << int(QtLinguist::Arabic);
}

// The editor was 1050x690 on any screen: at 1024x768 it ran off the screen's sides,
// at 800x600 its right column and its buttons lay beyond the screen. It keeps that
// size where the screen holds it and otherwise lies whole on the screen, every
// button and text in view, its panels narrower.
void TestMacroPage::fitsTheScreen()
{
    QFETCH(int, language);
    QVERIFY(m_linguist.loadLanguage(language));
    const auto english = qScopeGuard([this] { m_linguist.loadLanguage(QtLinguist::English); });
    addMacro("1", "Macro1", {{"0", 100, "key", 4, "A", "down"}, {"0", 50, "key", 4, "A", "up"}});
    QScopedPointer<DMacroPage> page(openPage());
    QVERIFY(QTest::qWaitForWindowExposed(page.data()));
    Ui::DMacroPage *ui = page->form();
    QVERIFY(pressRow(page.data(), 0));
    // The right column, in a scroll area where a low screen needs one.
    auto *right = page->findChild<QScrollArea *>("scrollArea_Right");
    QWidget *rightColumn = right ? static_cast<QWidget *>(right) : ui->frame_Right;
    const QRect room = page->screen()->availableGeometry();
    if (room.width() >= 1050 && room.height() >= 690)
        QCOMPARE(page->size(), QSize(1050, 690));
    if (room.width() >= 1050 && room.height() >= 690 && language == QtLinguist::English) {
        // The columns share the designed width 3:4:3.
        QCOMPARE(ui->frame_Left->maximumWidth(), 315);
        QCOMPARE(rightColumn->maximumWidth(), 315);
        QCOMPARE(ui->frame_Center->maximumWidth(), 420);
    }
    QTRY_VERIFY2(room.contains(page->frameGeometry()),
                 qPrintable(QString("%1 on %2").arg(rectText(page->frameGeometry()), rectText(room))));
    // Placed partly off the screen, as centred over an owner wider than the screen.
    page->hide();
    page->move(room.left() - 13, room.bottom() - 100);
    page->show();
    QTRY_VERIFY2(room.contains(page->frameGeometry()),
                 qPrintable(QString("%1 on %2").arg(rectText(page->frameGeometry()), rectText(room))));
    // Nothing is squeezed below the least size it is laid out for.
    QVERIFY2(page->layout()->minimumSize().width() <= page->width(),
             qPrintable(QString("needs %1 px").arg(page->layout()->minimumSize().width())));
    // Both pages of the insert panel and of the event's properties.
    for (QRadioButton *mouse : {(QRadioButton *)nullptr, ui->radioButton_Mouse, ui->radioButton_MouseEvent}) {
        if (mouse)
            mouse->click();
        QVERIFY(mouse == nullptr || mouse->isChecked());
        QStringList found;
        for (QWidget *w : page->findChildren<QWidget *>()) {
            const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w)
                || qobject_cast<QLineEdit *>(w) || w == ui->frame_Record;
            if (!control || !w->isVisible())
                continue;
            // A column too long for a low screen scrolls upright to what the user reaches.
            if (right && right->widget()->isAncestorOf(w)) {
                const QRect place(w->mapTo(right->widget(), QPoint(0, 0)), w->size());
                right->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1,
                                     place.height() / 2 + 1);
            }
            if (const QString problem = misfit(w); !problem.isEmpty())
                found << w->objectName() + ": " + problem;
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join("; ")));
    }
}

void TestMacroPage::screenshot()
{
    addMacro("1", "Copy and paste",
             {{"1", 0, "key", 224, "Ctrl", "down"},
              {"2", 35, "key", 6, "C", "down"},
              {"2", 80, "key", 6, "C", "up"},
              {"1", 20, "key", 224, "Ctrl", "up"},
              {"3", 500, "mouse", 513, "Left Click", "down"},
              {"3", 90, "mouse", 514, "Left Click", "up"}});
    addMacro("2", "Macro2");
    addMacro("3", "Greeting");
    const QString dir = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(dir);
    // English, then German where the translations are built (its texts are longer).
    const QString german = qEnvironmentVariable("TAVRIX_BIN_DIR", QCoreApplication::applicationDirPath() + "/../bin")
        + "/translation/German.qm";
    for (const QString &language : {QString(), german}) {
        QTranslator translator;
        if (!language.isEmpty() && !translator.load(language))
            continue;
        QCoreApplication::installTranslator(&translator);
        QScopedPointer<DMacroPage> page(openPage());
        QVERIFY(pressRow(page.data(), 1));
        QTest::qWait(50);
        const bool saved = page->grab().save(dir + (language.isEmpty() ? "/macro_editor.png" : "/macro_editor_de.png"));
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(saved);
    }
}

TAVRIX_TEST_MAIN(TestMacroPage)
#include "tst_macropage.moc"
