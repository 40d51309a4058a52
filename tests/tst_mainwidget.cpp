#include "app/devicechangefilter.h"
#include "app/dmainwidget.h"
#include "app/dsettingsdia.h"
#include "app/trayavailability.h"
#include "appcore/ddatamanager.h"
#include "appcore/qtlinguist.h"
#include "appcore/themecolorinfo.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/ddevicepage.h"
#include "devicepage/dmessagebar.h"
#include "keyboardview/dragshowarea.h"
#include "keyboardview/hiddevicejoinframe.h"
#include "keyboardview/keyboardbutcustom.h"
#include "keys/dcustomkeyspage.h"
#include "keys/dkeypickerpage.h"
#include "keys/keyfunctionpagetable.h"
#include "macros/dmacropage.h"
#include "platform/hotplugsource.h"
#include "platform/xdgautostart.h"
#include "sdk/devicecatalogue.h"
#include "support/edgeband.h"
#include "support/mainwindowrig.h"
#include "support/storefixture.h"
#include "support/testmain.h"
#include "support/walksample.h"
#include "widgets/arrowwidget.h"
#include "widgets/cbnotice.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTextLayout>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstring>
#include <iterator>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QString settingsPath()
{
    return DDataManager::getInstance()->getUserConfigDir() + "/TavrixConfig.ini";
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A listening socket like the one an emulated keyboard serves; -1 on failure.
int listenAt(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
    if (fd < 0)
        return -1;
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (name.size() >= int(sizeof(address.sun_path))) {
        ::close(fd);
        return -1;
    }
    memcpy(address.sun_path, name.constData(), size_t(name.size()));
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

QString autostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + "/autostart";
}

// The pointer over a window as the window system reports it: each event goes to the
// widget under the pointer (while a button is held, to the one it was pressed on),
// and from there up to the window when that widget leaves it.
class Pointer
{
public:
    explicit Pointer(DMainWidget *window) : m_window(window) { }

    void move(const QPoint &at, Qt::MouseButtons held = Qt::NoButton)
    {
        send(QEvent::MouseMove, at, Qt::NoButton, held);
        m_window->checkResizeEdge(m_window->mapToGlobal(at), held);  // as the application does
    }
    void press(const QPoint &at)
    {
        m_grabber = under(at);
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    }
    void release(const QPoint &at)
    {
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        m_grabber = nullptr;
    }
    QWidget *under(const QPoint &at) const
    {
        QWidget *child = m_window->childAt(at);
        return child ? child : static_cast<QWidget *>(m_window);
    }

private:
    void send(QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget *target = m_grabber ? m_grabber.data() : under(at);
        QMouseEvent event(type, target->mapFrom(m_window, at), m_window->mapToGlobal(at), button, buttons,
                          Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::sendEvent(target, &event);
    }

    QPointer<DMainWidget> m_window;
    QPointer<QWidget> m_grabber;
};

// The pointer as the window system hands it to the native window, at a global point:
// the window passes it on to the widget under it (or to the one a press went to).
void windowPointer(QWindow *window, QEvent::Type type, const QPoint &global, Qt::MouseButtons held,
                   Qt::MouseButton button = Qt::NoButton)
{
    qt_handleMouseEvent(window, window->mapFromGlobal(global), global, held, button, type, Qt::NoModifier,
                        ++QTest::lastMouseTimestamp);
    QCoreApplication::processEvents();
}

}  // namespace

class TestMainWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void firstRunWritesTrayAndAutoStartKeys_data();
    void firstRunWritesTrayAndAutoStartKeys();
    void autoStartEntryNamesTheRunningProgram_data();
    void autoStartEntryNamesTheRunningProgram();
    void laterStartRewritesNothing();
    void firstRunSavesThatFailAreToldInTheWindow();
    void noticeTakesAPlaceOfItsOwnUnderTheBar();
    void libraryStartMakesStoreFilesOnce();
    void libraryFailureIsTold();
    void minimumSizeByScreen_data();
    void minimumSizeByScreen();
    void edgeUnderPointer_data();
    void edgeUnderPointer();
    void dragResize_data();
    void dragResize();
    void edgeFollowsThePointerFromThePress_data();
    void edgeFollowsThePointerFromThePress();
    void logoStripMovesWindowElsewhereNothing();
    void passedEdgeResizesNothing_data();
    void passedEdgeResizesNothing();
    void edgeDragEndsWithItsButton();
    void edgeBandWinsOverThePicture_data();
    void edgeBandWinsOverThePicture();
    void pressOnEdgeClosesKeyPopupFirst_data();
    void pressOnEdgeClosesKeyPopupFirst();
    void pressOnEdgeClosesQtPopupFirst();
    void resizeCursorOnlyWhereEdgesResize_data();
    void resizeCursorOnlyWhereEdgesResize();
    void deviceListToggleFollowsDeviceNames();
    void themeNameInLogoPicture_data();
    void themeNameInLogoPicture();
    void maximiseButtonToggles();
    void dialogsShowOverDimmingLayer();
    void supportedDeviceFilter_data();
    void supportedDeviceFilter();
    void deviceChangeNotices_data();
    void deviceChangeNotices();
    void noticeBurstGivesOneEnumeration_data();
    void noticeBurstGivesOneEnumeration();
    void emulatedSocketsReachDevicePage();
    void firstWindowFitsScreen_data();
    void firstWindowFitsScreen();
    void trayFollowsDesktop();
    void crashDumpToldOncePerDump();
    void crashNoticeBreaksPathOnlyAtSeparators_data();
    void crashNoticeBreaksPathOnlyAtSeparators();
    void crashNoticeKeepsTooLongNameWhole_data();
    void crashNoticeKeepsTooLongNameWhole();
    void closeButtonHidesToTrayOrQuits_data();
    void closeButtonHidesToTrayOrQuits();
    void quitLeavesEventLoopWithZero();
};

void TestMainWidget::init()
{
    QFile::remove(settingsPath());
    QDir(autostartFolder()).removeRecursively();
    QFile::remove(autostartFolder());
}

void TestMainWidget::firstRunWritesTrayAndAutoStartKeys_data()
{
    QTest::addColumn<bool>("entryWritable");
    QTest::newRow("entry written") << true;
    QTest::newRow("entry cannot be written") << false;
}

void TestMainWidget::firstRunWritesTrayAndAutoStartKeys()
{
    QFETCH(bool, entryWritable);
    if (!entryWritable) {
        // A plain file where the autostart folder should be.
        QDir().mkpath(QFileInfo(autostartFolder()).absolutePath());
        QFile blocker(autostartFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    DMainWidget w;
    QSettings settings(settingsPath(), QSettings::IniFormat);
    // The setting never claims an auto start that the desktop will not do.
    QCOMPARE(settings.value("AutoStart/isAutoStart").toBool(), entryWritable);
    QCOMPARE(XdgAutoStart::exists(QCoreApplication::applicationName()), entryWritable);
    QCOMPARE(settings.value("MinimizeToTray/isMinimizeToTray").toBool(), true);
    QCOMPARE(settings.value("CloseToTray/isCloseToTray").toBool(), true);
    if (entryWritable) {
        const QByteArray entry = readFile(XdgAutoStart::entryPath(QCoreApplication::applicationName()));
        QVERIFY(entry.contains("Exec=" + QCoreApplication::applicationFilePath().toUtf8() + " --AutoUp\n"));
    }
}

void TestMainWidget::laterStartRewritesNothing()
{
    {
        DMainWidget first;
    }
    // The user switched things off and removed the entry by hand.
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.setValue("AutoStart/isAutoStart", false);
        settings.setValue("CloseToTray/isCloseToTray", false);
    }
    QVERIFY(XdgAutoStart::remove(QCoreApplication::applicationName()));
    const QByteArray before = readFile(settingsPath());

    DMainWidget second;
    QCOMPARE(readFile(settingsPath()), before);
    QVERIFY(!XdgAutoStart::exists(QCoreApplication::applicationName()));
}

// No room at the first start (a file-size limit stands in for a full disk): the window
// still comes, and the bar above the page names each file that could not be saved and
// why, the desktop's auto-start entry too, until the user closes it; the next start with
// room saves and tells nothing.
void TestMainWidget::firstRunSavesThatFailAreToldInTheWindow()
{
    const QString dir = DDataManager::getInstance()->getUserConfigDir();
    const QString entry = QFileInfo(XdgAutoStart::entryPath(QCoreApplication::applicationName())).fileName();
    const QStringList files {entry, "TavrixConfig.ini", "appMacro.xml", "SeniorKeyConfig.xml"};
    QFile::remove(dir + "/appMacro.xml");
    QFile::remove(dir + "/SeniorKeyConfig.xml");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Auto-start entry could not be written"));
    for (const QString &file : files.mid(1))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(file + " cannot be saved"));
    std::unique_ptr<DMainWidget> w;
    StoreFixture::withFileSizeLimit(0, [&] { w.reset(new DMainWidget); });
    const DMessageBar *bar = w->devicePage()->messageBar();
    const QStringList lines = bar->text().split('\n');
    QCOMPARE(lines.size(), files.size());
    for (int i = 0; i < files.size(); ++i)
        QVERIFY2(lines.at(i).contains(
                     QString("/%1 cannot be saved: the file-size limit of the program is reached").arg(files.at(i))),
                 qPrintable(lines.at(i)));
    QVERIFY(!bar->isHidden());
    QVERIFY(readFile(settingsPath()).isEmpty());
    w.reset();

    DMainWidget next;
    QVERIFY(next.devicePage()->messageBar()->isHidden());
    QVERIFY(QSettings(settingsPath(), QSettings::IniFormat).value("CloseToTray/isCloseToTray").toBool());
}

void TestMainWidget::autoStartEntryNamesTheRunningProgram_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("entryProgram");  // empty: no entry
    QTest::addColumn<QString>("expected");      // empty: no entry after the start
    const QString self = QCoreApplication::applicationFilePath();
    const QString other = QStringLiteral("/home/someone/clone/build/bin/quorin-driver");
    QTest::newRow("on, entry of a build folder") << true << other << self;
    QTest::newRow("on, entry taken away by the user") << true << QString() << QString();
    QTest::newRow("on, entry of this program") << true << self << self;
    QTest::newRow("off, entry of a build folder") << false << other << self;
    QTest::newRow("off, no entry") << false << QString() << QString();
}

// A first start from a build folder wrote the entry with that folder's program; an
// installed program started later takes the entry over while auto start is on. The
// setting follows the entry (a user may take it away through the desktop, and a kill
// may come between the entry's change and the setting's): the window shows what the
// desktop will do.
void TestMainWidget::autoStartEntryNamesTheRunningProgram()
{
    QFETCH(bool, on);
    QFETCH(QString, entryProgram);
    QFETCH(QString, expected);
    const QString app = QCoreApplication::applicationName();
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.setValue("AutoStart/isAutoStart", on);
    }
    if (!entryProgram.isEmpty())
        QVERIFY(XdgAutoStart::write(app, "Quorin", entryProgram));

    DMainWidget w;
    QCOMPARE(XdgAutoStart::exists(app), !expected.isEmpty());
    if (!expected.isEmpty())
        QVERIFY(XdgAutoStart::startsProgram(app, expected));
    QCOMPARE(QSettings(settingsPath(), QSettings::IniFormat).value("AutoStart/isAutoStart").toBool(),
             !expected.isEmpty());
    Q_UNUSED(on)
}

// The notice that the keyboard's profile files could not be made lay over the bar's
// second line and its OK button for as long as it stayed (a failure stays until
// clicked). It lies under the bar, and the page stays where it is while the bar and the
// notice come and go; the window keeps its size.
void TestMainWidget::noticeTakesAPlaceOfItsOwnUnderTheBar()
{
    DMainWidget w;
    w.resize(w.minimumSize());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    DDevicePage *page = w.devicePage();
    DMessageBar *bar = page->messageBar();
    const QString dir = DDataManager::getInstance()->getUserConfigDir();
    auto *content = page->findChild<QWidget *>("stackedWidget_3");
    QVERIFY(content);
    const auto rectIn = [&w](const QWidget *part) { return QRect(part->mapTo(&w, QPoint(0, 0)), part->size()); };
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect contentPlace = rectIn(content);
    bar->showMessage(QStringList {dir + "/TavrixConfig.ini cannot be saved: the disk is full",
                                  dir + "/appMacro.xml cannot be saved: the disk is full"}
                         .join('\n'));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(rectIn(content), contentPlace);
    const QSize size = w.size();

    CbNotice *notice = page->pageNotice();
    page->onEveryPageBackFailure(dir
                                 + "/QR108/0123456789abcdef/appProfile_Default.xml cannot be saved: the disk "
                                   "is full. Create profile failed");
    QVERIFY(notice->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(rectIn(content), contentPlace);
    const QString shots = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(shots);
    w.grab().save(shots + "/mainwindow_notice_under_bar.png");
    for (const QWidget *covered : {static_cast<const QWidget *>(bar), static_cast<const QWidget *>(bar->closeButton())})
        QVERIFY2(!rectIn(notice).intersects(rectIn(covered)), qPrintable(covered->objectName()));
    QVERIFY(rectIn(notice).top() >= rectIn(bar).bottom());
    QVERIFY(w.rect().contains(rectIn(notice)));
    QCOMPARE(w.size(), size);

    // A click takes the notice away; the page stays where it is.
    QTest::mouseClick(notice, Qt::LeftButton, Qt::NoModifier, notice->rect().center());
    QTRY_VERIFY(!notice->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(rectIn(content), contentPlace);
}

void TestMainWidget::libraryStartMakesStoreFilesOnce()
{
    const QString dir = DDataManager::getInstance()->getUserConfigDir();
    QFile::remove(dir + "/appMacro.xml");
    QFile::remove(dir + "/SeniorKeyConfig.xml");
    {
        DMainWidget w;
        QVERIFY(w.isLibraryStarted());
        QCOMPARE(DDataManager::getInstance()->getMacroXmlPath(), QFile::encodeName(dir + "/appMacro.xml"));
        QCOMPARE(DDataManager::getInstance()->getSeniorKeyXmlPath(), QFile::encodeName(dir + "/SeniorKeyConfig.xml"));
        QVERIFY(readFile(dir + "/appMacro.xml").contains("<tavrixStore"));
        QVERIFY(readFile(dir + "/SeniorKeyConfig.xml").contains("<tavrixStore"));
    }
    // A file that is already there is never replaced, not even one that does not read.
    QFile broken(dir + "/appMacro.xml");
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("<not a store");
    broken.close();
    const QByteArray senior = readFile(dir + "/SeniorKeyConfig.xml");
    DMainWidget again;
    QCOMPARE(readFile(dir + "/appMacro.xml"), QByteArray("<not a store"));
    QCOMPARE(readFile(dir + "/SeniorKeyConfig.xml"), senior);
}

void TestMainWidget::libraryFailureIsTold()
{
    // The notice is made as the window is built and shown from the event loop's next turn.
    auto libraryNotice = [](const DMainWidget &w) {
        QCoreApplication::processEvents();
        return w.findChild<QMessageBox *>("libraryNotice");
    };
    {
        DMainWidget started;
        QVERIFY(started.isLibraryStarted());
        QVERIFY(!libraryNotice(started));
    }
    // A catalogue that lists no keyboard is one way the device library fails to start.
    auto &catalogue = const_cast<DeviceCatalogue &>(DeviceCatalogue::instance());
    struct Restore
    {
        DeviceCatalogue &catalogue;
        ~Restore() { catalogue.loadFile(DeviceCatalogue::kResourcePath); }
    } restore {catalogue};
    QVERIFY(!catalogue.loadJson("not a catalogue"));
    QVERIFY(catalogue.isEmpty());
    std::unique_ptr<DMainWidget> w(new DMainWidget);
    QVERIFY(!w->isLibraryStarted());
    QMessageBox *notice = libraryNotice(*w);
    QVERIFY(notice && notice->isVisible());
    QCOMPARE(notice->text(), QString("The device library could not be started: no keyboard can be found."));
    // The notice does not hold the window up: it closes like any other and the window stays.
    QTest::keyClick(notice, Qt::Key_Escape);
    QTRY_VERIFY(!libraryNotice(*w));
}

void TestMainWidget::minimumSizeByScreen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("minimum");
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1280, 715);
    QTest::newRow("one pixel wider") << QSize(1921, 1080) << QSize(1450, 810);
    QTest::newRow("one pixel taller") << QSize(1920, 1081) << QSize(1450, 810);
    QTest::newRow("1366x768") << QSize(1366, 768) << QSize(1280, 715);
}

void TestMainWidget::minimumSizeByScreen()
{
    QFETCH(QSize, available);
    QFETCH(QSize, minimum);
    QCOMPARE(DMainWidget::minimumSizeFor(available), minimum);
}

void TestMainWidget::edgeUnderPointer_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<int>("edge");
    // Window from (100, 100) to (599, 399).
    QTest::newRow("top-left corner") << QPoint(104, 104) << int(DMainWidget::LEFTTOP);
    QTest::newRow("bottom-right corner") << QPoint(595, 395) << int(DMainWidget::RIGHTBOTTOM);
    QTest::newRow("bottom-left corner") << QPoint(100, 399) << int(DMainWidget::LEFTBOTTOM);
    QTest::newRow("top-right corner") << QPoint(599, 100) << int(DMainWidget::RIGHTTOP);
    QTest::newRow("left edge") << QPoint(102, 250) << int(DMainWidget::LEFT);
    QTest::newRow("right edge") << QPoint(597, 250) << int(DMainWidget::RIGHT);
    QTest::newRow("top edge") << QPoint(300, 101) << int(DMainWidget::UP);
    QTest::newRow("bottom edge") << QPoint(300, 398) << int(DMainWidget::DOWN);
    QTest::newRow("inside, 5 px from the left") << QPoint(105, 250) << int(DMainWidget::NONE);
    QTest::newRow("centre") << QPoint(300, 250) << int(DMainWidget::NONE);
}

void TestMainWidget::edgeUnderPointer()
{
    QFETCH(QPoint, pointer);
    QFETCH(int, edge);
    QCOMPARE(int(DMainWidget::edgeAt(QPoint(100, 100), QPoint(599, 399), pointer)), edge);
}

void TestMainWidget::dragResize_data()
{
    QTest::addColumn<int>("edge");
    QTest::addColumn<QPoint>("moved");
    QTest::addColumn<QRect>("result");
    const QRect start(QPoint(100, 100), QPoint(599, 399));  // 500 x 300, minimum 300 x 200
    QTest::newRow("left edge moves left")
        << int(DMainWidget::LEFT) << QPoint(-50, 7) << QRect(QPoint(50, 100), start.bottomRight());
    QTest::newRow("left edge stops at minimum width")
        << int(DMainWidget::LEFT) << QPoint(250, 0) << QRect(QPoint(300, 100), start.bottomRight());
    QTest::newRow("top edge stops at minimum height")
        << int(DMainWidget::UP) << QPoint(0, 150) << QRect(QPoint(100, 200), start.bottomRight());
    QTest::newRow("top edge moves up") << int(DMainWidget::UP) << QPoint(9, -40)
                                       << QRect(QPoint(100, 60), start.bottomRight());
    QTest::newRow("right edge follows") << int(DMainWidget::RIGHT) << QPoint(100, -3) << QRect(100, 100, 600, 300);
    QTest::newRow("right edge stops at minimum width")
        << int(DMainWidget::RIGHT) << QPoint(-300, 0) << QRect(100, 100, 300, 300);
    QTest::newRow("bottom edge follows") << int(DMainWidget::DOWN) << QPoint(0, 50) << QRect(100, 100, 500, 350);
    QTest::newRow("bottom-left corner") << int(DMainWidget::LEFTBOTTOM) << QPoint(-20, 20) << QRect(80, 100, 520, 320);
    QTest::newRow("no edge") << int(DMainWidget::NONE) << QPoint(200, 300) << start;
}

void TestMainWidget::dragResize()
{
    QFETCH(int, edge);
    QFETCH(QPoint, moved);
    QFETCH(QRect, result);
    QCOMPARE(DMainWidget::resizedRect(QRect(QPoint(100, 100), QPoint(599, 399)), moved, DMainWidget::ResizeEdge(edge),
                                      QSize(300, 200)),
             result);
}

void TestMainWidget::edgeFollowsThePointerFromThePress_data()
{
    QTest::addColumn<QPoint>("press");  // in a 400 x 300 window
    QTest::addColumn<QPoint>("way");    // the pointer's whole way, in `moves` equal steps
    QTest::addColumn<int>("sides");     // Qt::Edges: the sides that go with the pointer
    QTest::addColumn<int>("moves");
    const struct
    {
        const char *name;
        QPoint press;
        QPoint way;
        Qt::Edges sides;
    } edges[] = {
        {"right edge", QPoint(398, 150), QPoint(48, 5), Qt::RightEdge},
        {"bottom edge inwards", QPoint(200, 299), QPoint(-5, -48), Qt::BottomEdge},
        {"left edge", QPoint(1, 150), QPoint(-48, 0), Qt::LeftEdge},
        {"top-left corner", QPoint(2, 2), QPoint(-24, -48), Qt::LeftEdge | Qt::TopEdge},
        {"bottom-right corner", QPoint(397, 297), QPoint(48, 24), Qt::RightEdge | Qt::BottomEdge},
    };
    const QList<int> moveCounts {1, 2, 24};
    int row = 0;
    for (const auto &edge : edges)
        for (int moves : moveCounts)
            if (walkTakes(row++, int(std::size(edges)) * moveCounts.size()))
                QTest::addRow("%s, %d moves", edge.name, moves) << edge.press << edge.way << int(edge.sides) << moves;
}

// A drag on an edge moves that edge with the pointer from the press on, by every move
// the window saw, the first one too: a flick of a single move resizes as far as it went.
void TestMainWidget::edgeFollowsThePointerFromThePress()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, way);
    QFETCH(int, sides);
    QFETCH(int, moves);
    DMainWidget w;
    w.setMinimumSize(300, 200);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect area = w.screen()->availableGeometry();
    const QRect start(area.topLeft() + QPoint(150, 150), QSize(400, 300));
    w.setGeometry(start);
    QTRY_COMPARE(w.geometry(), start);
    const auto after = [&](const QPoint &moved) {
        const auto with = [sides](Qt::Edge side, int by) { return (sides & side) ? by : 0; };
        return start.adjusted(with(Qt::LeftEdge, moved.x()), with(Qt::TopEdge, moved.y()),
                              with(Qt::RightEdge, moved.x()), with(Qt::BottomEdge, moved.y()));
    };
    Pointer pointer(&w);
    pointer.press(press);
    const QPoint pressedAt = w.mapToGlobal(press);
    for (int step = 1; step <= moves; ++step) {
        const QPoint moved = way * step / moves;
        pointer.move(w.mapFromGlobal(pressedAt + moved), Qt::LeftButton);
        QCOMPARE(w.geometry(), after(moved));
    }
    pointer.release(w.mapFromGlobal(pressedAt + way));
    QCOMPARE(w.geometry(), after(way));
}

void TestMainWidget::logoStripMovesWindowElsewhereNothing()
{
    DMainWidget w;
    w.move(100, 100);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QPoint start = w.pos();
    auto *logo = w.findChild<QWidget *>("frame_4");
    const QPoint inLogo = logo->mapTo(&w, QPoint(20, 10));

    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, inLogo);
    QMouseEvent move(QEvent::MouseMove, inLogo + QPoint(40, 30), w.mapToGlobal(inLogo + QPoint(40, 30)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, inLogo + QPoint(40, 30));
    QCOMPARE(w.pos(), start + QPoint(40, 30));

    // A press in the middle of the title bar, away from every edge, does nothing.
    const QRect geometry = w.geometry();
    const QPoint inTitle(w.width() / 2, 20);
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, inTitle);
    QMouseEvent move2(QEvent::MouseMove, inTitle + QPoint(40, 30), w.mapToGlobal(inTitle + QPoint(40, 30)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move2);
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, inTitle + QPoint(40, 30));
    QCOMPARE(w.geometry(), geometry);
}

void TestMainWidget::passedEdgeResizesNothing_data()
{
    QTest::addColumn<QPoint>("fromCorner");  // the edge point's offset from its corner of the window
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bottom");
    QTest::newRow("right edge") << QPoint(-2, -100) << true << true;
    QTest::newRow("bottom-right corner") << QPoint(-1, -1) << true << true;
    QTest::newRow("left edge") << QPoint(1, 200) << false << false;
    QTest::newRow("top-left corner") << QPoint(2, 2) << false << false;
}

// The pointer touches an edge (the resize cursor shows), goes on into the key picture
// and clicks between two rows: nothing resizes, not at the click, not at the moves
// after it, not at a drag that starts there; the cursor shows where the pointer is.
void TestMainWidget::passedEdgeResizesNothing()
{
    QFETCH(QPoint, fromCorner);
    QFETCH(bool, right);
    QFETCH(bool, bottom);
    MainWindowRig rig;
    QVERIFY(rig.open());
    QVERIFY(rig.selectModel(QStringLiteral("QR108")));
    DMainWidget *w = rig.window.get();
    // A point of the key picture under no key: between the rows of Q and A.
    const auto shownKey = [w](int code) -> keyboardButCustom * {
        for (keyboardButCustom *key : w->findChildren<keyboardButCustom *>())
            if (key->isVisible() && key->keyDec() == code)
                return key;
        return nullptr;
    };
    QTRY_VERIFY(shownKey(20) && shownKey(4));
    const keyboardButCustom *upper = shownKey(20);
    const keyboardButCustom *lower = shownKey(4);
    const QPoint top = upper->mapTo(w, QPoint(upper->width() / 2, upper->height()));
    const QPoint gap = top + QPoint(0, (lower->mapTo(w, QPoint()).y() - top.y()) / 2);
    auto *picture = qobject_cast<hidDeviceJoinFrame *>(upper->parentWidget());
    for (QWidget *up = upper->parentWidget(); up && !picture; up = up->parentWidget())
        picture = qobject_cast<hidDeviceJoinFrame *>(up);
    QVERIFY(picture);
    Pointer pointer(w);
    QVERIFY2(!qobject_cast<keyboardButCustom *>(pointer.under(gap)) && picture->isAncestorOf(pointer.under(gap)),
             pointer.under(gap)->metaObject()->className());

    const QPoint edge(right ? w->width() + fromCorner.x() : fromCorner.x(),
                      bottom ? w->height() + fromCorner.y() : fromCorner.y());
    const QRect before = w->geometry();
    pointer.move(edge);
    QVERIFY(w->cursor().shape() != Qt::ArrowCursor);
    pointer.move(gap);
    QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    // A drag from there out past that edge, as far as a resize would take it.
    const QPoint outside = edge + QPoint(right ? 80 : -80, bottom ? 60 : -60);
    pointer.press(gap);
    pointer.move(gap + QPoint(-60, -40), Qt::LeftButton);
    pointer.move(outside, Qt::LeftButton);
    QCOMPARE(w->geometry(), before);
    pointer.release(outside);
    for (const QPoint &to : {gap, edge, QPoint(w->width() / 2, w->height() / 2)})
        pointer.move(to);
    QCOMPARE(w->geometry(), before);
}

// A press on an edge drags that edge while its button is held, and only then: after
// the release, or a release the window never saw, moves resize nothing; the dragged
// edge stops at the screen's available area.
void TestMainWidget::edgeDragEndsWithItsButton()
{
    DMainWidget w;
    w.setMinimumSize(300, 200);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect area = w.screen()->availableGeometry();
    w.setGeometry(QRect(area.topLeft() + QPoint(100, 100), QSize(400, 300)));
    QTRY_COMPARE(w.size(), QSize(400, 300));
    Pointer pointer(&w);
    // The dragged right edge follows the pointer: the pixel pressed stays under it.
    pointer.press(QPoint(399, 150));
    pointer.move(QPoint(439, 150), Qt::LeftButton);
    QCOMPARE(w.width(), 440);
    pointer.release(QPoint(439, 150));
    pointer.move(QPoint(480, 150));
    QCOMPARE(w.width(), 440);

    // The release went elsewhere: the next move without the button ends the drag.
    pointer.press(QPoint(439, 150));
    pointer.move(QPoint(459, 150), Qt::LeftButton);
    QCOMPARE(w.width(), 460);
    pointer.move(QPoint(500, 150));
    pointer.move(QPoint(520, 150), Qt::LeftButton);
    QCOMPARE(w.width(), 460);

    // Dragged past the screen, the corner stops at the available area's corner.
    const QPoint corner(w.width() - 1, w.height() - 1);
    pointer.press(corner);
    pointer.move(w.mapFromGlobal(area.bottomRight() + QPoint(500, 400)), Qt::LeftButton);
    pointer.release(w.mapFromGlobal(area.bottomRight() + QPoint(500, 400)));
    QVERIFY2(area.contains(w.geometry()) && w.width() > 460 && w.height() > 300,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(w.x()).arg(w.y()).arg(w.width()).arg(w.height())));
}

void TestMainWidget::edgeBandWinsOverThePicture_data()
{
    addEdgeBandRows();
}

// Lighting tab, Custom: the key picture's selection band lies over the picture's whole
// area, out to the window's side. A press anywhere in an edge's band, through the
// native window as the window system delivers it, drags that edge, whatever lies
// under it: the band starts no selection and marks no key. A double click there
// changes nothing.
void TestMainWidget::edgeBandWinsOverThePicture()
{
    QFETCH(int, sides);
    QFETCH(int, direction);
    QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
    const auto restoreDirection = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    MainWindowRig rig;
    QVERIFY(rig.open());
    DMainWidget *w = rig.window.get();
    dragShowArea *band = showSelectionBand(rig);
    QVERIFY(band);
    hidDeviceJoinFrame *picture = rig.page()->keyboardPicture();
    QVERIFY(picture);

    w->setMinimumSize(600, 400);
    const QRect area = w->screen()->availableGeometry();
    const QRect start = area.adjusted(30, 30, -30, -30);
    w->setGeometry(start);
    QTRY_COMPARE(w->geometry(), start);
    QWindow *native = w->windowHandle();
    QVERIFY(native);
    const Qt::Edges edges(sides);
    const QPoint way = outwardWay(edges, 12);
    const QRect after = afterEdgeDrag(start, edges, way);
    QSignalSpy banded(band, &dragShowArea::sigDragArea);
    QSignalSpy bandPressed(band, &dragShowArea::sigDragAreaMousePressOrRelease);

    int overScrolled = 0;  // points over a scroll area's contents
    // Fifteen points a side, each depth of the band three times; every point of a corner.
    // Under the sanitizers a sample of them.
    const QList<QPoint> points = walkSample(edgeBandPoints(start.size(), edges, 15));
    for (const QPoint &point : points) {
        QWidget *under = w->childAt(point);
        for (QWidget *up = under; up; up = up->parentWidget())
            if (qobject_cast<QAbstractScrollArea *>(up)) {
                ++overScrolled;
                break;
            }
        const QPoint pressAt = w->mapToGlobal(point);
        const QString where = QStringLiteral("at %1,%2 over %3")
                                  .arg(point.x())
                                  .arg(point.y())
                                  .arg(w->childAt(point) ? w->childAt(point)->metaObject()->className() : "the window");
        windowPointer(native, QEvent::MouseMove, pressAt, Qt::NoButton);
        windowPointer(native, QEvent::MouseButtonPress, pressAt, Qt::LeftButton, Qt::LeftButton);
        windowPointer(native, QEvent::MouseMove, pressAt + way / 2, Qt::LeftButton);
        windowPointer(native, QEvent::MouseMove, pressAt + way, Qt::LeftButton);
        windowPointer(native, QEvent::MouseButtonRelease, pressAt + way, Qt::NoButton, Qt::LeftButton);
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;  // the next press is no double click
        QVERIFY2(w->geometry() == after,
                 qPrintable(
                     where + QStringLiteral(": %1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())));
        QVERIFY2(banded.isEmpty() && bandPressed.isEmpty() && !band->isDragging() && picture->selectedKeys().isEmpty(),
                 qPrintable(where));
        w->setGeometry(start);
        QTRY_COMPARE(w->geometry(), start);
    }
    // What lies under the right edge reaches out to the window's side: the picture's
    // band in a left-to-right layout, the device list right to left.
    if (edges == Qt::RightEdge)
        QVERIFY2(overScrolled >= points.size() / 4, qPrintable(QString::number(overScrolled)));

    // A double click on the band of an edge: no move, no change, nothing for the band.
    const QPoint middle = w->mapToGlobal(points.at(points.size() / 2));
    for (int click = 0; click < 2; ++click) {
        windowPointer(native, QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton);
        windowPointer(native, QEvent::MouseButtonRelease, middle, Qt::NoButton, Qt::LeftButton);
    }
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    QCOMPARE(w->geometry(), start);
    QVERIFY(banded.isEmpty() && bandPressed.isEmpty() && picture->selectedKeys().isEmpty());

    // Past the edge's band the picture has the press again.
    if (edges == Qt::RightEdge && direction == Qt::LeftToRight) {
        const QPoint inside = band->mapTo(w, QPoint(band->width() - 40, band->height() / 3));
        QVERIFY(band->isAncestorOf(w->childAt(inside)) || w->childAt(inside) == band);
        const QPoint from = w->mapToGlobal(inside);
        windowPointer(native, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        windowPointer(native, QEvent::MouseMove, from + QPoint(-30, 20), Qt::LeftButton);
        windowPointer(native, QEvent::MouseButtonRelease, from + QPoint(-30, 20), Qt::NoButton, Qt::LeftButton);
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
        QCOMPARE(w->geometry(), start);
        QVERIFY(!banded.isEmpty() || !bandPressed.isEmpty());
    }
}

void TestMainWidget::pressOnEdgeClosesKeyPopupFirst_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<bool>("drag");
    for (const auto &picker : {std::make_pair("Remap Key", KeyFunctionPages::RemapKey),
                               std::make_pair("Key Combination", KeyFunctionPages::KeyCombination)})
        for (const bool drag : {false, true})
            QTest::addRow("%s, %s", picker.first, drag ? "press and drag" : "plain press")
                << int(picker.second) << drag;
}

// A key pop-up is open (a window of its own, no Qt::Popup under X): a press on an edge
// or a corner of the window, as the window system delivers it, closes the pop-up and
// does nothing more, dragged or not; while the pop-up shows, the edges show no resize
// cursor. Once it is closed, the next press there drags the edge.
void TestMainWidget::pressOnEdgeClosesKeyPopupFirst()
{
    QFETCH(int, function);
    QFETCH(bool, drag);
    MainWindowRig rig;
    QVERIFY(rig.open());
    QVERIFY(rig.selectModel(QStringLiteral("QR108")));
    DMainWidget *w = rig.window.get();
    w->findChild<QAbstractButton *>(QStringLiteral("toolButton_CustomKey"))->click();
    DCustomKeysPage *keys = rig.page()->customKeysTab();
    QTRY_VERIFY(keys->isVisible());
    DDataManager::getInstance()->setClickedKey(22, QStringLiteral("S"));
    keys->onCurIndexChanged_Key(function);
    auto *picker = qobject_cast<DKeyPickerPage *>(keys->functionPage(function));
    QVERIFY(picker);
    QTRY_VERIFY(picker->pickEdit()->isVisible());
    ArrowWidget *popup = picker->popup();

    w->setMinimumSize(600, 400);
    const QRect start = w->screen()->availableGeometry().adjusted(30, 30, -30, -30);
    w->setGeometry(start);
    QTRY_COMPARE(w->geometry(), start);
    QWindow *native = w->windowHandle();
    QVERIFY(native);
    for (const Qt::Edges edges : {Qt::Edges(Qt::RightEdge), Qt::BottomEdge | Qt::LeftEdge}) {
        // Beside the pop-up, which spans a small screen's width below the title bar.
        const QPoint at
            = w->mapToGlobal(edges == Qt::RightEdge ? QPoint(start.width() - 2, 40) : QPoint(1, start.height() - 2));
        const QString where = edges == Qt::RightEdge ? QStringLiteral("right edge") : QStringLiteral("corner");
        const QPoint way = outwardWay(edges, 12);
        const auto pressAndRelease = [&](const QPoint &to) {
            windowPointer(native, QEvent::MouseMove, at, Qt::NoButton);
            w->checkResizeEdge(at, Qt::NoButton);  // as the application does for every move
            windowPointer(native, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
            if (to != at) {
                windowPointer(native, QEvent::MouseMove, at + (to - at) / 2, Qt::LeftButton);
                windowPointer(native, QEvent::MouseMove, to, Qt::LeftButton);
            }
            windowPointer(native, QEvent::MouseButtonRelease, to, Qt::NoButton, Qt::LeftButton);
            QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;  // the next press is no double click
        };

        QTest::mouseClick(picker->pickEdit(), Qt::LeftButton);
        QTRY_VERIFY2(popup->isVisible() && popup->isPopupWindow(), qPrintable(where));
        QVERIFY(!popup->frameGeometry().contains(at));
        QSignalSpy closed(popup, &ArrowWidget::sigArrowWidgetHide);
        windowPointer(native, QEvent::MouseMove, at, Qt::NoButton);
        w->checkResizeEdge(at, Qt::NoButton);
        QVERIFY2(w->cursor().shape() == Qt::ArrowCursor, qPrintable(where));
        pressAndRelease(drag ? at + way : at);
        QVERIFY2(!popup->isVisible() && closed.size() == 1, qPrintable(where));
        QVERIFY2(w->geometry() == start,
                 qPrintable(
                     where + QStringLiteral(": %1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())));

        // The pop-up gone, the edge is the window's again.
        w->checkResizeEdge(at, Qt::NoButton);
        QVERIFY2(w->cursor().shape() != Qt::ArrowCursor, qPrintable(where));
        pressAndRelease(at + way);
        QCOMPARE(w->geometry(), afterEdgeDrag(start, edges, way));
        w->setGeometry(start);
        QTRY_COMPARE(w->geometry(), start);
    }
}

// A menu (a Qt::Popup, as a key pop-up is on Wayland) takes every press while it
// shows: one on an edge of the window closes it and drags nothing; the next one drags.
void TestMainWidget::pressOnEdgeClosesQtPopupFirst()
{
    DMainWidget w;
    w.setMinimumSize(300, 200);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect start(w.screen()->availableGeometry().topLeft() + QPoint(100, 100), QSize(400, 300));
    w.setGeometry(start);
    QTRY_COMPARE(w.geometry(), start);
    QWindow *native = w.windowHandle();
    const QPoint at = w.mapToGlobal(QPoint(398, 150));
    const QPoint way(30, 0);
    const auto drag = [&] {
        windowPointer(native, QEvent::MouseMove, at, Qt::NoButton);
        windowPointer(native, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        windowPointer(native, QEvent::MouseMove, at + way, Qt::LeftButton);
        windowPointer(native, QEvent::MouseButtonRelease, at + way, Qt::NoButton, Qt::LeftButton);
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    };
    QMenu menu(&w);
    menu.addAction(QStringLiteral("Profile 1"));
    menu.popup(w.mapToGlobal(QPoint(50, 50)));
    QTRY_COMPARE(QApplication::activePopupWidget(), &menu);
    drag();
    QTRY_VERIFY(!menu.isVisible());
    QCOMPARE(w.geometry(), start);
    drag();
    QCOMPARE(w.geometry(), start.adjusted(0, 0, way.x(), 0));
}

void TestMainWidget::resizeCursorOnlyWhereEdgesResize_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("resizes");
    QTest::newRow("normal") << "normal" << true;
    QTest::newRow("maximised") << "maximised" << false;
    QTest::newRow("full screen") << "full screen" << false;
    QTest::newRow("restored") << "restored" << true;
}

// The pointer on an edge or a corner shows a resize cursor only where a press there
// resizes: not maximised nor full screen, and a resize cursor showing as the window
// becomes one goes at once. Restored, the edges resize again and say so.
void TestMainWidget::resizeCursorOnlyWhereEdgesResize()
{
    QFETCH(QString, state);
    QFETCH(bool, resizes);
    DMainWidget w;
    w.setMinimumSize(300, 200);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect start(w.screen()->availableGeometry().topLeft() + QPoint(100, 100), QSize(400, 300));
    w.setGeometry(start);
    QTRY_COMPARE(w.geometry(), start);
    const auto rightEdge = [&w] { return w.mapToGlobal(QPoint(w.width() - 2, w.height() / 2)); };
    w.checkResizeEdge(rightEdge(), Qt::NoButton);
    QCOMPARE(w.cursor().shape(), Qt::SizeHorCursor);

    if (state == "maximised" || state == "restored")
        w.showMaximized();
    if (state == "full screen")
        w.showFullScreen();
    if (state == "restored") {
        QTRY_VERIFY(w.isMaximized());
        w.showNormal();
    }
    QTRY_VERIFY(state == "normal" || state == "restored" ? w.windowState() == Qt::WindowNoState
                                                         : w.windowState() != Qt::WindowNoState);
    if (!resizes)
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    const struct
    {
        QPoint at;
        Qt::CursorShape shape;
    } points[] = {{QPoint(w.width() - 2, w.height() / 2), Qt::SizeHorCursor},
                  {QPoint(w.width() / 2, 1), Qt::SizeVerCursor},
                  {QPoint(1, 1), Qt::SizeFDiagCursor},
                  {QPoint(w.width() - 1, w.height() - 1), Qt::SizeFDiagCursor},
                  {QPoint(1, w.height() - 2), Qt::SizeBDiagCursor}};
    for (const auto &point : points) {
        w.checkResizeEdge(w.mapToGlobal(point.at), Qt::NoButton);
        QCOMPARE(w.cursor().shape(), resizes ? point.shape : Qt::ArrowCursor);
    }
    // What the cursor says holds: a drag on the right edge resizes where it shows.
    const QRect before = w.geometry();
    Pointer pointer(&w);
    pointer.press(QPoint(w.width() - 2, w.height() / 2));
    pointer.move(QPoint(w.width() - 42, w.height() / 2), Qt::LeftButton);
    pointer.release(QPoint(w.width() - 42, w.height() / 2));
    QCOMPARE(w.width() != before.width(), resizes);
}

void TestMainWidget::deviceListToggleFollowsDeviceNames()
{
    DMainWidget w;
    w.resize(1400, 800);
    auto *toggle = w.findChild<QPushButton *>("pushButton_ListToggle");
    QVERIFY(toggle);
    QVERIFY(!w.isDeviceListVisible());
    QCOMPARE(toggle->x(), 5);
    QVERIFY(toggle->styleSheet().contains("listCtrlShowDef.png"));
    QCOMPARE(w.findChild<QLabel *>("label_ProductName")->text(), QString());

    w.onReturnHidLikeName("Quorin QR108", "QR108");
    QVERIFY(w.isDeviceListVisible());
    QCOMPARE(toggle->geometry(), QRect(233, (800 - 300) / 2 + 50 - 50, 10, 100));
    QVERIFY(toggle->styleSheet().contains("listCtrlHideDef.png"));
    QCOMPARE(w.findChild<QLabel *>("label_ProductName")->text(), QString("Quorin QR108"));

    w.onReturnHidLikeName("HID", "RGB");
    QVERIFY(!w.isDeviceListVisible());
    QCOMPARE(toggle->x(), 5);
    // The placeholder names mean "no keyboard" and are not shown.
    QCOMPARE(w.findChild<QLabel *>("label_ProductName")->text(), QString());
    QCOMPARE(w.findChild<QLabel *>("label_DeviceName")->text(), QString());

    toggle->click();
    QVERIFY(w.isDeviceListVisible());
    QCOMPARE(toggle->x(), 233);
}

void TestMainWidget::themeNameInLogoPicture_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("picture");
    QTest::newRow("Black") << 0 << "leftTopLogo_Black.png";
    QTest::newRow("Blue") << 2 << "leftTopLogo_Blue.png";
    QTest::newRow("Other") << 4 << "leftTopLogo_Other.png";
    QTest::newRow("unknown index") << 7 << "leftTopLogo_.png";
}

void TestMainWidget::themeNameInLogoPicture()
{
    QFETCH(int, index);
    QFETCH(QString, picture);
    DMainWidget w;
    w.onChangeAppTheme(index);
    QVERIFY(w.findChild<QPushButton *>("pushButton")->styleSheet().contains(picture));
}

void TestMainWidget::maximiseButtonToggles()
{
    DMainWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *max = w.findChild<QPushButton *>("pushButton_Max");
    max->click();
    QVERIFY(w.isMaximized());
    QVERIFY(max->styleSheet().contains("intoMaxWindowDef.png"));
    max->click();
    QVERIFY(!w.isMaximized());
    QVERIFY(max->styleSheet().contains("/maxWindowDef.png"));
}

void TestMainWidget::dialogsShowOverDimmingLayer()
{
    DMainWidget w;
    w.resize(1400, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The device list's first enumeration (a moment after start) gives every model
    // without a keyboard an offline card with a dimming overlay of its own: wait for
    // it, so the checks below see the same tree however fast the test runs, and look
    // for the window's layer among its own children.
    QTRY_VERIFY(!w.devicePage()->findChildren<DDeviceListItem *>().isEmpty());

    w.findChild<QPushButton *>("pushButton_Setting")->click();
    auto *layer = w.findChild<QWidget *>("widget_Dimming", Qt::FindDirectChildrenOnly);
    QVERIFY(layer && layer->isVisible());
    QCOMPARE(layer->size(), w.size());
    auto *settings = w.findChild<DSettingsDia *>();
    QVERIFY(settings && settings->isVisible());
    QCOMPARE(settings->windowModality(), Qt::WindowModal);
    QCOMPARE(settings->pos(), QPoint(w.x() + (w.width() - 700) / 2, w.y() + (w.height() - 500) / 2));
    // With no firmware engine yet, the check finds nothing and says so.
    Q_EMIT settings->sigFirmwareUpgradeCheck();
    QVERIFY(settings->notice()->isVisible());
    QCOMPARE(settings->notice()->text(), QString("No upgradeable devices found"));
    QTest::keyClick(settings, Qt::Key_Escape);
    QVERIFY(!layer->isVisible());

    // The macro editor's list changes reach the device page.
    Q_EMIT w.devicePage()->sigShowMacroPage();
    QVERIFY(layer->isVisible());
    auto *macros = w.findChild<DMacroPage *>();
    QVERIFY(macros);
    QSignalSpy relayed(w.devicePage(), &DDevicePage::sigMacroListHaveChangedSendToDevice);
    Q_EMIT macros->sigMacroListHaveChanged("3", "Macro 3");
    QCOMPARE(relayed.count(), 1);
    macros->close();
    QVERIFY(!layer->isVisible());
    QCOMPARE(w.findChildren<QWidget *>("widget_Dimming", Qt::FindDirectChildrenOnly).size(), 1);
}

void TestMainWidget::supportedDeviceFilter_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("match");
    QTest::newRow("emulated cable keyboard") << "/run/emu/vid_1209&pid_0003.sock" << 1;
    QTest::newRow("upper-case list, lower-case path") << "/sys/hid:1209:000a.0001" << 2;
    QTest::newRow("first of several matches wins") << "/dev/x/1209-0003-000A" << 1;
    QTest::newRow("digits only in the serial part") << "usb#vid_0000#serial_12090003" << 1;
    QTest::newRow("USB stick") << "/dev/disk/by-id/usb-0781_5567" << -1;
    QTest::newRow("empty path") << "" << -1;
}

void TestMainWidget::supportedDeviceFilter()
{
    QFETCH(QString, path);
    QFETCH(int, match);
    // The empty first entry must match nothing, not everything.
    const QList<DeviceChangeFilter::SupportId> supported {
        {"", ""}, {"1209", "0003"}, {"1209", "000A"}, {"1209", "0003"}};
    QCOMPARE(DeviceChangeFilter::firstMatch(supported, path), match);
}

void TestMainWidget::deviceChangeNotices_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("arrival");
    QTest::addColumn<int>("into");
    QTest::addColumn<int>("remove");
    QTest::addColumn<bool>("handOff");
    QTest::newRow("compact keyboard arrives") << "/e/vid_1209&pid_0003.sock" << true << 1 << 0 << false;
    QTest::newRow("receiver removed") << "/e/vid_1209&pid_0002&b.sock" << false << 0 << 1 << false;
    QTest::newRow("real hidraw node, upper case")
        << "/sys/devices/pci0000:00/usb1/1-2/1-2:1.1/0003:1209:0004.000A/hidraw/hidraw3" << true << 1 << 0 << false;
    QTest::newRow("unknown device") << "/e/vid_1234&pid_5678.sock" << true << 0 << 0 << false;
    QTest::newRow("bootloader arrives") << "/e/vid_1209&pid_000e.sock" << true << 0 << 0 << true;
    QTest::newRow("bootloader leaves") << "/e/vid_1209&pid_000e.sock" << false << 0 << 0 << false;
}

void TestMainWidget::deviceChangeNotices()
{
    QFETCH(QString, path);
    QFETCH(bool, arrival);
    QFETCH(int, into);
    QFETCH(int, remove);
    QFETCH(bool, handOff);
    DMainWidget w;
    QVERIFY(w.isLibraryStarted());
    QSignalSpy intoSpy(&w, &DMainWidget::sigHidDeviceConnectChanging_Into);
    QSignalSpy removeSpy(&w, &DMainWidget::sigHidDeviceConnectChanging_Remove);
    QElapsedTimer timer;
    timer.start();
    if (arrival)
        w.onDeviceArrived(path);
    else
        w.onDeviceRemoved(path);
    // The notice never holds the window up: it only starts the waits.
    QCOMPARE(w.findChild<QTimer *>("deviceSettle")->isActive(), into + remove > 0);
    auto *handOffTimer = w.findChild<QTimer *>("bootloaderHandOff");
    QCOMPARE(handOffTimer->isActive(), handOff);
    QCOMPARE(intoSpy.count() + removeSpy.count(), 0);
    // A matching change waits for the device to settle before it is handed on.
    if (into + remove > 0) {
        QVERIFY((into ? intoSpy : removeSpy).wait(20000));
        QVERIFY(timer.elapsed() >= 290);
    }
    // No settle wait is left running, so nothing more can be handed on.
    QVERIFY(!w.findChild<QTimer *>("deviceSettle")->isActive());
    QCOMPARE(intoSpy.count(), into);
    QCOMPARE(removeSpy.count(), remove);
    QCOMPARE(handOffTimer->interval(), 600);
}

void TestMainWidget::noticeBurstGivesOneEnumeration_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("into");
    QTest::addColumn<int>("remove");
    // a: arrival, r: removal of the same keyboard, one letter per notice.
    QTest::newRow("plug: USB device and its interfaces") << "aaaaaaaaaa" << 1 << 0;
    QTest::newRow("unplug") << "rrrrrrrrrr" << 0 << 1;
    QTest::newRow("unplugged and plugged again") << "rrrrraaaaa" << 0 << 1;
}

void TestMainWidget::noticeBurstGivesOneEnumeration()
{
    QFETCH(QString, pattern);
    QFETCH(int, into);
    QFETCH(int, remove);
    DMainWidget w;
    QVERIFY(w.isLibraryStarted());
    QSignalSpy intoSpy(&w, &DMainWidget::sigHidDeviceConnectChanging_Into);
    QSignalSpy removeSpy(&w, &DMainWidget::sigHidDeviceConnectChanging_Remove);
    auto *settle = w.findChild<QTimer *>("deviceSettle");
    QVERIFY(settle);
    // The whole burst falls into one settle window, however slowly it arrives.
    settle->setInterval(600000);
    const QString path = "/sys/devices/usb1/1-2/1-2:1.0/0003:1209:0003.0007/hidraw/hidraw2";
    for (const QChar c : pattern) {
        if (c == 'a')
            w.onDeviceArrived(path);
        else
            w.onDeviceRemoved(path);
        // The window is not held up: the notice only starts the wait.
        QVERIFY(settle->isActive());
        QCOMPARE(intoSpy.count() + removeSpy.count(), 0);
        QTest::qWait(20);
    }
    QCOMPARE(intoSpy.count() + removeSpy.count(), 0);
    // The wait started with the first notice and was not restarted by the others.
    QVERIFY2(settle->remainingTime() <= 600000 - 20 * (pattern.size() - 1),
             qPrintable(QString::number(settle->remainingTime())));
    settle->setInterval(0);  // the window ends now
    QTRY_COMPARE(intoSpy.count() + removeSpy.count(), 1);
    QVERIFY(!settle->isActive());  // nothing more is on its way
    QCOMPARE(intoSpy.count(), into);
    QCOMPARE(removeSpy.count(), remove);
}

void TestMainWidget::emulatedSocketsReachDevicePage()
{
    QTemporaryDir emu;
    qputenv("TAVRIX_EMU_DIR", emu.path().toLocal8Bit());
    DMainWidget w;
    qunsetenv("TAVRIX_EMU_DIR");
    QSignalSpy intoSpy(&w, &DMainWidget::sigHidDeviceConnectChanging_Into);
    QSignalSpy removeSpy(&w, &DMainWidget::sigHidDeviceConnectChanging_Remove);
    // What the folder watcher saw: the window handles each of its notices as it comes.
    auto *source = w.findChild<HotPlugSource *>();
    QVERIFY(source);
    QSignalSpy seenArrivals(source, &HotPlugSource::sigDeviceArrived);
    QSignalSpy seenRemovals(source, &HotPlugSource::sigDeviceRemoved);
    auto *settle = w.findChild<QTimer *>("deviceSettle");

    const QString supported = emu.filePath("vid_1209&pid_0003.sock");
    int fd = listenAt(supported);
    QVERIFY(fd >= 0);
    QVERIFY(intoSpy.wait(kChildProcessWaitMs));
    QVERIFY(!settle->isActive());  // nothing more is on its way
    QCOMPARE(intoSpy.count(), 1);
    QCOMPARE(intoSpy.first().first().toString(), supported);

    ::close(fd);
    QFile::remove(supported);
    QVERIFY(removeSpy.wait(kChildProcessWaitMs));
    QVERIFY(!settle->isActive());
    QCOMPARE(removeSpy.count(), 1);
    QCOMPARE(intoSpy.count(), 1);

    // A keyboard the catalogue does not know: seen by the watcher, never handed on.
    const QString unknown = emu.filePath("vid_1234&pid_5678.sock");
    fd = listenAt(unknown);
    QVERIFY(fd >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(!seenArrivals.isEmpty() && seenArrivals.last().first() == unknown, kChildProcessWaitMs);
    QVERIFY(!settle->isActive());
    ::close(fd);
    QFile::remove(unknown);
    QTRY_VERIFY_WITH_TIMEOUT(!seenRemovals.isEmpty() && seenRemovals.last().first() == unknown, kChildProcessWaitMs);
    QVERIFY(!settle->isActive());
    QCOMPARE(intoSpy.count(), 1);
    QCOMPARE(removeSpy.count(), 1);
}

void TestMainWidget::firstWindowFitsScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("first");
    QTest::newRow("large screen") << QRect(0, 0, 2560, 1440) << QRect(555, 315, 1450, 810);
    QTest::newRow("1366x768") << QRect(0, 0, 1366, 768) << QRect(0, 0, 1366, 768);
    QTest::newRow("1280x1024, panel on top") << QRect(0, 30, 1280, 994) << QRect(0, 122, 1280, 810);
    QTest::newRow("second screen") << QRect(1920, 0, 1920, 1080) << QRect(2155, 135, 1450, 810);
}

void TestMainWidget::firstWindowFitsScreen()
{
    QFETCH(QRect, available);
    QFETCH(QRect, first);
    QCOMPARE(DMainWidget::firstGeometry(available), first);
    QVERIFY(available.contains(first));
}

namespace {
bool g_trayShown = true;
bool trayProbe()
{
    return g_trayShown;
}
}  // namespace

void TestMainWidget::trayFollowsDesktop()
{
    TrayAvailability::setProbe(&trayProbe);
    g_trayShown = true;
    QSettings(settingsPath(), QSettings::IniFormat).setValue("CloseToTray/isCloseToTray", true);
    DMainWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.trayIcon());
    w.findChild<QPushButton *>("pushButton_Close")->click();
    QVERIFY(!w.isVisible());
    QVERIFY(w.isHiddenToTray());

    // The tray goes away: the window comes back rather than staying out of reach.
    g_trayShown = false;
    QTRY_VERIFY_WITH_TIMEOUT(w.isVisible(), 5000);
    QVERIFY(!w.trayIcon());
    QVERIFY(!w.isHiddenToTray());

    // An auto start with no tray is minimised, not invisible.
    DMainWidget second;
    second.startHidden();
    QVERIFY(second.isVisible());
    QVERIFY(second.isMinimized());
    TrayAvailability::setProbe(nullptr);
}

// A crash dump is told of once, at the first start after it was written.
void TestMainWidget::crashDumpToldOncePerDump()
{
    QTemporaryDir dumps;
    DMainWidget w;
    QVERIFY(!w.noticeNewCrashDump(dumps.path()));
    auto writeDump = [&](const QString &name) {
        QFile f(dumps.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    };
    writeDump("2026_01_02_10_00_00.dmp");
    QWidget *notice = w.noticeNewCrashDump(dumps.path());
    QVERIFY(notice && notice->isVisible());
    auto *box = qobject_cast<QMessageBox *>(notice);
    QVERIFY(box);
    QVERIFY(box->text().startsWith("The program ended unexpectedly last time."));
    QVERIFY(box->text().contains("2026_01_02_10_00_00.dmp"));
    // Drawn in the theme, as the program's other notices, not in the desktop's grey.
    QVERIFY(QTest::qWaitForWindowExposed(box));
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    QCOMPARE(box->grab().toImage().pixelColor(2, box->height() / 2).rgb(),
             ArrowWidget::colorFromThemeText(theme.SettingsBgColor).rgb());
    // Return, with no pointer, closes it.
    QPointer<QMessageBox> closing(box);
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_VERIFY(!closing || !closing->isVisible());
    // The next start says nothing about the same dump, not even in a new window.
    DMainWidget later;
    QVERIFY(!later.noticeNewCrashDump(dumps.path()));
    // A newer dump is told of again; an older one left behind is not.
    writeDump("2025_12_31_09_00_00.dmp");
    QVERIFY(!later.noticeNewCrashDump(dumps.path()));
    writeDump("2026_02_01_08_00_00.dmp");
    QVERIFY(later.noticeNewCrashDump(dumps.path()));
}

void TestMainWidget::crashNoticeBreaksPathOnlyAtSeparators_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(QtLinguist::English);
    QTest::newRow("Arabic") << int(QtLinguist::Arabic);
}

// However narrow the notice, its report path breaks only after a separator inside it:
// never after the leading one, at a hyphen or at a space of a name. The path keeps
// its characters, left to right in a right-to-left text.
void TestMainWidget::crashNoticeBreaksPathOnlyAtSeparators()
{
    QFETCH(int, language);
    QtLinguist linguist(QString::fromLocal8Bit(qgetenv("TAVRIX_BIN_DIR")) + "/translation");
    QVERIFY(linguist.loadLanguage(language));
    auto restore = qScopeGuard([&] { linguist.loadLanguage(QtLinguist::English); });
    QTemporaryDir root;
    const QString dumps = root.path() + "/my files/quorin-driver/dump";
    QVERIFY(QDir().mkpath(dumps));
    QFile dump(dumps + "/2026_01_02_10_00_00.dmp");
    QVERIFY(dump.open(QIODevice::WriteOnly));
    DMainWidget w;
    auto *box = qobject_cast<QMessageBox *>(w.noticeNewCrashDump(dumps));
    QVERIFY(box);
    const QString text = box->text();
    const int start = text.indexOf(QChar(0x2066)) + 1;  // inside the left-to-right isolate
    const int end = text.indexOf(QChar(0x2069));
    QVERIFY2(start > 0 && end > start, qPrintable(text));
    QCOMPARE(text.mid(start, end - start).remove(QChar(0x2060)).replace(QChar(0x00A0), ' '), dump.fileName());

    QTextLayout layout(text, box->findChild<QLabel *>("qt_msgbox_label")->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(box->layoutDirection());
    layout.setTextOption(option);
    bool brokeInside = false;
    for (int width = 40; width <= 600; width += 4) {
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            const int at = line.textStart() + line.textLength();
            if (at <= start || at >= end)
                continue;
            brokeInside = true;
            QVERIFY2(at - 1 > start && text.at(at - 1) == '/',
                     qPrintable(QString("width %1: \"%2\" | \"%3\"").arg(width).arg(text.left(at), text.mid(at))));
        }
        layout.endLayout();
    }
    QVERIFY(brokeInside);
}

void TestMainWidget::crashNoticeKeepsTooLongNameWhole_data()
{
    crashNoticeBreaksPathOnlyAtSeparators_data();
}

// A folder name wider than a line of the notice (234 characters) breaks inside, where
// it must: every line of the shown text fits the label, and the path keeps every
// character. The short names around it still break only after their separators.
void TestMainWidget::crashNoticeKeepsTooLongNameWhole()
{
    QFETCH(int, language);
    QtLinguist linguist(QString::fromLocal8Bit(qgetenv("TAVRIX_BIN_DIR")) + "/translation");
    QVERIFY(linguist.loadLanguage(language));
    auto restore = qScopeGuard([&] { linguist.loadLanguage(QtLinguist::English); });
    QTemporaryDir root;
    const QString dumps = root.path() + "/" + QString(234, 'n') + "/quorin-driver/dump";
    QVERIFY(QDir().mkpath(dumps));
    QFile dump(dumps + "/2026_01_02_10_00_00.dmp");
    QVERIFY(dump.open(QIODevice::WriteOnly));
    DMainWidget w;
    auto *box = qobject_cast<QMessageBox *>(w.noticeNewCrashDump(dumps));
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    const QString text = box->text();
    const int start = text.indexOf(QChar(0x2066)) + 1;
    const int end = text.indexOf(QChar(0x2069));
    QVERIFY2(start > 0 && end > start, qPrintable(text));
    QCOMPARE(text.mid(start, end - start).remove(QChar(0x2060)).remove(QChar(0x200B)).replace(QChar(0x00A0), ' '),
             dump.fileName());

    const QLabel *label = box->findChild<QLabel *>("qt_msgbox_label");
    const int width = label->contentsRect().width();
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(box->layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    // The long name took break chances (zero-width spaces), and only it.
    const int nameEnd = text.lastIndexOf(QChar(0x200B));
    QVERIFY(nameEnd > start && !text.mid(nameEnd + 1).contains(QChar(0x200B)));
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QVERIFY2(line.naturalTextWidth() <= width,
                 qPrintable(QString("%1 px on a line of %2").arg(line.naturalTextWidth()).arg(width)));
        const int at = line.textStart() + line.textLength();
        // Past the long name: only after a separator.
        if (at > nameEnd + 1 && at < end)
            QVERIFY2(text.at(at - 1) == '/', qPrintable(text.mid(line.textStart(), line.textLength())));
    }
    layout.endLayout();
    QVERIFY(box->frameGeometry().width() <= box->screen()->availableGeometry().width());
}

void TestMainWidget::closeButtonHidesToTrayOrQuits_data()
{
    QTest::addColumn<bool>("closeToTray");
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("fromWindowManager");
    QTest::addColumn<bool>("quits");
    QTest::newRow("close to tray") << true << true << false << false;
    QTest::newRow("close to tray, but no tray") << true << false << false << true;
    QTest::newRow("close ends the program") << false << true << false << true;
    // Alt+F4 or the window menu's Close: the program ends, close to tray or not.
    QTest::newRow("window manager, close to tray") << true << true << true << true;
    QTest::newRow("window manager") << false << true << true << true;
}

void TestMainWidget::closeButtonHidesToTrayOrQuits()
{
    QFETCH(bool, closeToTray);
    QFETCH(bool, tray);
    QFETCH(bool, fromWindowManager);
    QFETCH(bool, quits);
    g_trayShown = tray;
    TrayAvailability::setProbe(&trayProbe);
    DMainWidget w;
    QSettings(settingsPath(), QSettings::IniFormat).setValue("CloseToTray/isCloseToTray", closeToTray);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTimer::singleShot(0, &w, [&] {
        if (fromWindowManager) {
            // What the window system delivers for Alt+F4: a spontaneous close event
            // (handed over directly, since sending an event marks it as the program's own).
            QCloseEvent close;
            QSpontaneKeyEvent::setSpontaneous(&close);
            static_cast<QObject &>(w).event(&close);
        } else {
            w.findChild<QPushButton *>("pushButton_Close")->click();
        }
    });
    // The loop ends by the quit, or here once the window went to the tray.
    QTimer watch;
    connect(&watch, &QTimer::timeout, &w, [&] {
        if (w.isHiddenToTray())
            QCoreApplication::exit(42);
    });
    watch.start(10);
    const int code = QCoreApplication::exec();
    watch.stop();
    TrayAvailability::setProbe(nullptr);
    QCOMPARE(code, quits ? 0 : 42);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.isHiddenToTray(), !quits);
}

void TestMainWidget::quitLeavesEventLoopWithZero()
{
    DMainWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTimer::singleShot(0, &w, &DMainWidget::onQuitApp);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!w.isVisible());
}

TAVRIX_TEST_MAIN(TestMainWidget)
#include "tst_mainwidget.moc"
