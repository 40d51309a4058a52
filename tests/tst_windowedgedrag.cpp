// The frameless main window's edge drag under a real window manager (openbox on a
// private X server), with real pointer input through the X server (xdotool): the
// edge follows the pointer from the press, every move counted, up to the release;
// the plain offscreen run only skips.
#include "app/dmainwidget.h"
#include "appcore/ddatamanager.h"
#include "devicepage/ddevicepage.h"
#include "keyboardview/dragshowarea.h"
#include "keyboardview/hiddevicejoinframe.h"
#include "keys/dcustomkeyspage.h"
#include "keys/dkeypickerpage.h"
#include "keys/keyfunctionpagetable.h"
#include "support/edgeband.h"
#include "support/mainwindowrig.h"
#include "support/testmain.h"
#include "support/waituntil.h"
#include "support/walksample.h"
#include "widgets/arrowwidget.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>

#include <iterator>

namespace {

// How long a step waits for the window manager or the X server; a busy machine can
// take seconds.
const int kDesktopWaitMs = 20000;
// How long the window may take to follow one move: a round trip to the X server. A
// row that fails ends at its first wrong move, after this.
const int kFollowWaitMs = 3000;

bool xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(kChildProcessWaitMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QStringList moveArgs(const QPoint &to)
{
    return {QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())};
}

// The last place the application saw the pointer move with no button held. A window
// manager that holds a drag has the pointer grabbed: no such move reaches the program.
class HoverSeen : public QObject
{
public:
    HoverSeen() { qApp->installEventFilter(this); }
    QPoint at() const { return m_at; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window takes every move the X server sends, before any widget does.
        if (event->type() == QEvent::MouseMove && watched->isWindowType()) {
            const auto *move = static_cast<QMouseEvent *>(event);
            if (move->buttons() == Qt::NoButton)
                m_at = move->globalPos();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPoint m_at;
};

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class TestWindowEdgeDrag : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void edgeFollowsThePointerFromThePress_data();
    void edgeFollowsThePointerFromThePress();
    void edgeBandWinsOverThePicture_data();
    void edgeBandWinsOverThePicture();
    void keyPopupClosesBeforeTheEdgeResizes();

private:
    // Whether the X server's left button is down by this test (a failed row's).
    bool m_buttonDown = false;
};

void TestWindowEdgeDrag::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with a window manager (tests/openbox-run.sh)");
}

void TestWindowEdgeDrag::cleanup()
{
    // A row that failed with the button down would leave it held for the next ones.
    if (m_buttonDown && xdotool({"mouseup", "1"}))
        m_buttonDown = false;
}

void TestWindowEdgeDrag::edgeFollowsThePointerFromThePress_data()
{
    QTest::addColumn<QPoint>("press");  // in a 500 x 350 window
    QTest::addColumn<QPoint>("way");    // the pointer's whole way, in `moves` equal steps
    QTest::addColumn<int>("sides");     // Qt::Edges: the sides that go with the pointer
    QTest::addColumn<int>("moves");     // 0: one move between press and release, at once
    const struct
    {
        const char *name;
        QPoint press;
        QPoint way;
        Qt::Edges sides;
    } edges[] = {
        {"bottom-right corner", QPoint(497, 347), QPoint(60, 36), Qt::RightEdge | Qt::BottomEdge},
        {"right edge inwards", QPoint(498, 170), QPoint(-60, 6), Qt::RightEdge},
        {"top-left corner", QPoint(2, 2), QPoint(-36, -60), Qt::LeftEdge | Qt::TopEdge},
    };
    const QList<int> moveCounts {0, 1, 2, 12};
    int row = 0;
    for (const auto &edge : edges)
        for (int moves : moveCounts)
            if (walkTakes(row++, int(std::size(edges)) * moveCounts.size(), 3))  // each count of moves among them
                QTest::addRow("%s, %s", edge.name, moves ? qPrintable(QString::number(moves) + " moves") : "a flick")
                    << edge.press << edge.way << int(edge.sides) << moves;
}

// Press on an edge, move, release, all through the X server: after every move the
// edge is as far from where it was as the pointer is from the press; after the
// release nothing holds the pointer any more, and the window stays.
void TestWindowEdgeDrag::edgeFollowsThePointerFromThePress()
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
    const QRect start(area.topLeft() + QPoint(250, 150), QSize(500, 350));
    w.setGeometry(start);
    QTRY_COMPARE_WITH_TIMEOUT(w.geometry(), start, kDesktopWaitMs);
    const auto after = [&](const QPoint &moved) {
        const auto with = [sides](Qt::Edge side, int by) { return (sides & side) ? by : 0; };
        return start.adjusted(with(Qt::LeftEdge, moved.x()), with(Qt::TopEdge, moved.y()),
                              with(Qt::RightEdge, moved.x()), with(Qt::BottomEdge, moved.y()));
    };
    HoverSeen hover;
    const QPoint pressAt = w.mapToGlobal(press);
    QVERIFY(xdotool(moveArgs(pressAt)));
    QTRY_COMPARE_WITH_TIMEOUT(hover.at(), pressAt, kDesktopWaitMs);

    if (moves == 0) {
        // Press, move and release reach the program together: the release has gone
        // before it reads the move.
        QVERIFY(xdotool(QStringList {"mousedown", "1"} + moveArgs(pressAt + way) + QStringList {"mouseup", "1"}));
    } else {
        m_buttonDown = true;
        QVERIFY(xdotool({"mousedown", "1"}));
        for (int step = 1; step <= moves; ++step) {
            const QPoint moved = way * step / moves;
            QVERIFY(xdotool(moveArgs(pressAt + moved)));
            QTRY_VERIFY2_WITH_TIMEOUT(w.geometry() == after(moved),
                                      qPrintable(QStringLiteral("move %1: %2, not %3")
                                                     .arg(step)
                                                     .arg(describe(w.geometry()), describe(after(moved)))),
                                      kFollowWaitMs);
        }
        QVERIFY(xdotool({"mouseup", "1"}));
        m_buttonDown = false;
    }
    // The pointer goes on into the window: once the program sees it move there, no
    // one holds a drag, and the window is where the drag left it.
    const QPoint inside = after(way).center();
    QVERIFY(xdotool(moveArgs(inside)));
    QTRY_COMPARE_WITH_TIMEOUT(hover.at(), inside, kFollowWaitMs);
    QVERIFY2(w.geometry() == after(way), qPrintable(describe(w.geometry()) + ", not " + describe(after(way))));
}

void TestWindowEdgeDrag::edgeBandWinsOverThePicture_data()
{
    // Every side, and one corner each way: the in-process test takes every corner.
    addEdgeBandRows(false);
}

// The Lighting tab's Custom light type lays the key picture's selection band out to the
// window's side. Pressed through the X server anywhere in an edge's band, the edge
// follows the pointer, whatever lies under the press; the band starts nothing.
void TestWindowEdgeDrag::edgeBandWinsOverThePicture()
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
    w->setMinimumSize(600, 400);
    const QRect start = w->screen()->availableGeometry().adjusted(40, 40, -40, -40);
    w->setGeometry(start);
    QTRY_COMPARE_WITH_TIMEOUT(w->geometry(), start, kDesktopWaitMs);
    const Qt::Edges edges(sides);
    const QPoint way = outwardWay(edges, 16);
    const QRect after = afterEdgeDrag(start, edges, way);
    QSignalSpy banded(band, &dragShowArea::sigDragArea);
    QSignalSpy bandPressed(band, &dragShowArea::sigDragAreaMousePressOrRelease);
    HoverSeen hover;
    // Through the X server a sample is enough, as the in-process test takes every point: five
    // points of a side (each depth of the band once), a corner's diagonal (each depth once).
    const bool corner = (edges & (Qt::LeftEdge | Qt::RightEdge)) && (edges & (Qt::TopEdge | Qt::BottomEdge));
    QList<QPoint> points;
    const QList<QPoint> all = edgeBandPoints(start.size(), edges, 5);
    for (int i = 0; i < all.size(); ++i)
        if (!corner || i % 6 == 0)
            points << all.at(i);
    int overScrolled = 0;  // points over a scroll area's contents
    for (const QPoint &point : points) {
        for (QWidget *up = w->childAt(point); up; up = up->parentWidget())
            if (qobject_cast<QAbstractScrollArea *>(up)) {
                ++overScrolled;
                break;
            }
        const QPoint pressAt = w->mapToGlobal(point);
        // By way of the middle: a pointer already where it goes would not move.
        QVERIFY(xdotool(moveArgs(w->geometry().center()) + moveArgs(pressAt)));
        QTRY_COMPARE_WITH_TIMEOUT(hover.at(), pressAt, kDesktopWaitMs);
        QVERIFY(xdotool(QStringList {"mousedown", "1"} + moveArgs(pressAt + way / 2) + moveArgs(pressAt + way)
                        + QStringList {"mouseup", "1"}));
        QTRY_VERIFY2_WITH_TIMEOUT(w->geometry() == after,
                                  qPrintable(QStringLiteral("pressed at %1,%2: %3, not %4")
                                                 .arg(point.x())
                                                 .arg(point.y())
                                                 .arg(describe(w->geometry()), describe(after))),
                                  kFollowWaitMs);
        QVERIFY2(banded.isEmpty() && bandPressed.isEmpty() && !band->isDragging()
                     && rig.page()->keyboardPicture()->selectedKeys().isEmpty(),
                 qPrintable(QStringLiteral("pressed at %1,%2").arg(point.x()).arg(point.y())));
        w->setGeometry(start);
        QTRY_COMPARE_WITH_TIMEOUT(w->geometry(), start, kDesktopWaitMs);
    }
    // What lies under the right edge reaches out to the window's side: the picture's
    // band in a left-to-right layout, the device list right to left.
    if (edges == Qt::RightEdge)
        QVERIFY2(overScrolled >= points.size() / 4, qPrintable(QString::number(overScrolled)));
}

// The Remap Key pop-up, opened by a click on its field through the X server, is a
// window of its own that openbox leaves alone. A drag from the window's right edge
// closes it and resizes nothing; the next drag there resizes.
void TestWindowEdgeDrag::keyPopupClosesBeforeTheEdgeResizes()
{
    MainWindowRig rig;
    QVERIFY(rig.open());
    QVERIFY(rig.selectModel(QStringLiteral("QR108")));
    DMainWidget *w = rig.window.get();
    w->setMinimumSize(600, 400);
    const QRect start = w->screen()->availableGeometry().adjusted(40, 40, -40, -40);
    w->setGeometry(start);
    QTRY_COMPARE_WITH_TIMEOUT(w->geometry(), start, kDesktopWaitMs);
    w->findChild<QAbstractButton *>(QStringLiteral("toolButton_CustomKey"))->click();
    DCustomKeysPage *keys = rig.page()->customKeysTab();
    QTRY_VERIFY_WITH_TIMEOUT(keys->isVisible(), kDesktopWaitMs);
    DDataManager::getInstance()->setClickedKey(22, QStringLiteral("S"));
    keys->onCurIndexChanged_Key(KeyFunctionPages::RemapKey);
    auto *picker = qobject_cast<DKeyPickerPage *>(keys->functionPage(KeyFunctionPages::RemapKey));
    QVERIFY(picker);
    QTRY_VERIFY_WITH_TIMEOUT(picker->pickEdit()->isVisible(), kDesktopWaitMs);
    ArrowWidget *popup = picker->popup();
    HoverSeen hover;
    const QPoint field = picker->pickEdit()->mapToGlobal(picker->pickEdit()->rect().center());
    QVERIFY(xdotool(moveArgs(field)));
    QTRY_COMPARE_WITH_TIMEOUT(hover.at(), field, kDesktopWaitMs);
    QVERIFY(xdotool({"click", "1"}));
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible() && QGuiApplication::focusWindow() == popup->windowHandle(),
                             kDesktopWaitMs);
    QSignalSpy closed(popup, &ArrowWidget::sigArrowWidgetHide);

    // The right edge beside the pop-up: by the title bar.
    const QPoint pressAt = w->mapToGlobal(QPoint(start.width() - 2, 40));
    QVERIFY(!popup->frameGeometry().contains(pressAt));
    const QPoint way = outwardWay(Qt::RightEdge, 16);
    const auto drag = [&] {
        return xdotool(moveArgs(w->geometry().center()) + moveArgs(pressAt) + QStringList {"mousedown", "1"}
                       + moveArgs(pressAt + way / 2) + moveArgs(pressAt + way) + QStringList {"mouseup", "1"});
    };
    QVERIFY(drag());
    QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible() && closed.size() == 1, kDesktopWaitMs);
    // The drag's release is seen, and the pointer back in the window: nothing resized.
    const QPoint inside = start.center();
    QVERIFY(xdotool(moveArgs(inside)));
    QTRY_COMPARE_WITH_TIMEOUT(hover.at(), inside, kDesktopWaitMs);
    QVERIFY2(w->geometry() == start, qPrintable(describe(w->geometry())));
    QVERIFY(!popup->isVisible());

    QVERIFY(drag());
    QTRY_VERIFY2_WITH_TIMEOUT(w->geometry() == afterEdgeDrag(start, Qt::RightEdge, way),
                              qPrintable(describe(w->geometry())), kFollowWaitMs);
}

TAVRIX_TEST_MAIN(TestWindowEdgeDrag)
#include "tst_windowedgedrag.moc"
