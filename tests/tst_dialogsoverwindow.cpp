// Dialogs drawn inside their window (as on a Wayland desktop): however many lie over
// it, the window behind takes no click whatever happens to its size, the topmost dialog
// keeps the keyboard and takes Escape first, and a dialog moves by its title within the
// window.
#include "support/testmain.h"
#include "widgets/dialogoverwindow.h"
#include "widgets/escapefromanywindow.h"

#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

// A window that counts the presses that reach it, with a button over all of it.
class Window : public QWidget
{
public:
    Window()
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        behind = new QPushButton(QStringLiteral("behind"), this);
        behind->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(behind);
        resize(800, 600);
    }
    QPushButton *behind = nullptr;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        QWidget::mousePressEvent(event);
    }
};

// A dialog with a title area, a field and a button, closed by Escape from anywhere.
QDialog *makeDialog(QWidget *window, const QString &name, const QSize &size)
{
    auto *dialog = new QDialog(window, Qt::Tool | Qt::FramelessWindowHint);
    dialog->setObjectName(name);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(dialog);
    auto *title = new QFrame(dialog);
    title->setObjectName(QStringLiteral("frame_Title"));
    title->setFixedHeight(40);
    layout->addWidget(title);
    auto *field = new QLineEdit(dialog);
    field->setObjectName(QStringLiteral("field"));
    layout->addWidget(field);
    auto *button = new QPushButton(QStringLiteral("OK"), dialog);
    button->setObjectName(QStringLiteral("button"));
    layout->addWidget(button);
    dialog->setFixedSize(size);
    rejectOnEscapeFromAnyWindow(dialog);
    return dialog;
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

// The points of the window a user may click: its corners and the middles of its edges,
// a few pixels in.
QList<QPoint> pointsOf(const QWidget &window)
{
    const QRect r = window.rect().adjusted(3, 3, -3, -3);
    return {r.topLeft(),
            r.topRight(),
            r.bottomLeft(),
            r.bottomRight(),
            {r.center().x(), r.top()},
            {r.center().x(), r.bottom()},
            {r.left(), r.center().y()},
            {r.right(), r.center().y()}};
}

}  // namespace

class TestDialogsOverWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowBehindTakesNothing_data();
    void windowBehindTakesNothing();
    void topmostKeepsKeyboardAndEscape();
    void titleMovesDialogWithinWindow();
    void dialogDeletedWhileShownLeavesTheStack();
};

void TestDialogsOverWindow::windowBehindTakesNothing_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("as shown") << QString();
    QTest::newRow("grown") << QString("grow");
    QTest::newRow("shrunk") << QString("shrink");
    QTest::newRow("maximised") << QString("maximise");
    QTest::newRow("maximised and restored") << QString("restore");
}

// Two dialogs, one opened over the other: one dimming layer covers the whole window
// however it changed after they opened, under the topmost and over the one below, and
// no press anywhere on it reaches the window, its controls or the lower dialog.
void TestDialogsOverWindow::windowBehindTakesNothing()
{
    QFETCH(QString, change);
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *stack = DialogsOverWindow::of(&window);
    stack->setDrawnInside(true);
    QDialog *lower = makeDialog(&window, QStringLiteral("lower"), QSize(500, 400));
    stack->show(lower);
    QDialog *upper = makeDialog(&window, QStringLiteral("upper"), QSize(300, 200));
    stack->show(upper);
    QCOMPARE(DialogsOverWindow::of(&window), stack);
    QCOMPARE(stack->dialogs(), (QList<QWidget *> {lower, upper}));

    const QSize shown = window.size();
    if (change == QLatin1String("grow"))
        window.resize(1200, 760);
    else if (change == QLatin1String("shrink"))
        window.resize(520, 420);
    else if (change == QLatin1String("maximise") || change == QLatin1String("restore"))
        window.showMaximized();
    if (change == QLatin1String("maximise") || change == QLatin1String("restore"))
        QTRY_VERIFY(window.size() != shown);
    if (change == QLatin1String("restore")) {
        window.showNormal();
        QTRY_COMPARE(window.size(), shown);
    }

    QWidget *layer = stack->dimmingLayer();
    QVERIFY(layer && layer->isVisible());
    QCOMPARE(layer->geometry(), window.rect());
    const QObjectList order = window.children();
    QVERIFY(order.indexOf(window.behind) < order.indexOf(lower));
    QVERIFY(order.indexOf(lower) < order.indexOf(layer));
    QVERIFY(order.indexOf(layer) < order.indexOf(upper));
    for (QWidget *dialog : {static_cast<QWidget *>(lower), static_cast<QWidget *>(upper)})
        QVERIFY2(window.rect().contains(dialog->geometry()), dialog->objectName().toUtf8());

    QSignalSpy behind(window.behind, &QPushButton::clicked);
    QSignalSpy lowerButton(lower->findChild<QPushButton *>("button"), &QPushButton::clicked);
    QList<QPoint> points = pointsOf(window);
    points << lower->geometry().topLeft() + QPoint(5, 5) << lower->geometry().bottomRight() - QPoint(5, 5)
           << lower->mapTo(&window, lower->findChild<QPushButton *>("button")->geometry().center());
    for (const QPoint &at : qAsConst(points)) {
        QVERIFY2(!upper->geometry().contains(at), qPrintable(QString("%1,%2").arg(at.x()).arg(at.y())));
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    }
    QCOMPARE(behind.count(), 0);
    QCOMPARE(lowerButton.count(), 0);
    QCOMPARE(window.presses, 0);
    // The topmost dialog itself takes its clicks.
    QSignalSpy upperButton(upper->findChild<QPushButton *>("button"), &QPushButton::clicked);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      upper->mapTo(&window, upper->findChild<QPushButton *>("button")->geometry().center()));
    QCOMPARE(upperButton.count(), 1);

    // Once both have gone, the window is in use again.
    upper->close();
    lower->close();
    QVERIFY(!layer->isVisible());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, window.rect().center());
    QCOMPARE(behind.count(), 1);
}

// The topmost dialog keeps the keyboard: Tab goes round inside it, and a focus moved
// to the window or the dialog under it comes back. Escape closes the topmost only; the
// one under it then has the keyboard where it left it, and after the last the window has
// it where it was.
void TestDialogsOverWindow::topmostKeepsKeyboardAndEscape()
{
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.behind->setFocus();
    auto *stack = DialogsOverWindow::of(&window);
    stack->setDrawnInside(true);
    QPointer<QDialog> lower = makeDialog(&window, QStringLiteral("lower"), QSize(500, 400));
    stack->show(lower);
    QCOMPARE(focused(), lower->findChild<QLineEdit *>("field"));
    lower->findChild<QPushButton *>("button")->setFocus(Qt::TabFocusReason);
    QPointer<QDialog> upper = makeDialog(&window, QStringLiteral("upper"), QSize(300, 200));
    stack->show(upper);
    QCOMPARE(focused(), upper->findChild<QLineEdit *>("field"));

    for (QWidget *elsewhere : {static_cast<QWidget *>(window.behind), lower->findChild<QWidget *>("field"),
                               static_cast<QWidget *>(&window)}) {
        elsewhere->setFocus(Qt::MouseFocusReason);
        QVERIFY2(upper->isAncestorOf(focused()), qPrintable(elsewhere->objectName()));
    }
    QWidget *first = upper->findChild<QLineEdit *>("field");
    QWidget *last = upper->findChild<QPushButton *>("button");
    last->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    QCOMPARE(focused(), first);
    QTest::keyClick(window.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused(), last);

    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!upper);
    QVERIFY(lower && lower->isVisible());
    QCOMPARE(focused(), lower->findChild<QPushButton *>("button"));
    QCOMPARE(stack->topmost(), lower.data());
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!lower);
    QVERIFY(stack->dialogs().isEmpty());
    QCOMPARE(focused(), window.behind);
}

// A drag on the title area moves the dialog, never past the window's edges; one moved
// so stays where it was put as the window grows, and inside it as it shrinks, while one
// never moved stays in the middle.
void TestDialogsOverWindow::titleMovesDialogWithinWindow()
{
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *stack = DialogsOverWindow::of(&window);
    stack->setDrawnInside(true);
    QDialog *moved = makeDialog(&window, QStringLiteral("moved"), QSize(300, 200));
    stack->show(moved);
    QCOMPARE(moved->pos(), QPoint(250, 200));
    QWidget *title = moved->findChild<QWidget *>("frame_Title");
    const QPoint grip = title->mapTo(&window, QPoint(20, 10));
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseMove(window.windowHandle(), grip + QPoint(-100, 50));
    QCOMPARE(moved->pos(), QPoint(150, 250));
    QTest::mouseMove(window.windowHandle(), grip + QPoint(900, 900));
    QCOMPARE(moved->pos(), QPoint(500, 400));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, grip + QPoint(900, 900));
    QCOMPARE(window.presses, 0);

    window.resize(1000, 700);
    QCOMPARE(moved->pos(), QPoint(500, 400));
    window.resize(600, 450);
    QCOMPARE(moved->geometry(), QRect(300, 250, 300, 200));

    moved->close();
    QDialog *centred = makeDialog(&window, QStringLiteral("centred"), QSize(300, 200));
    stack->show(centred);
    window.resize(1000, 700);
    QCOMPARE(centred->pos(), QPoint(350, 250));
}

TAVRIX_TEST_MAIN(TestDialogsOverWindow)
#include "tst_dialogsoverwindow.moc"

// A dialog deleted while it shows (its owner going, not a close) leaves the stack: the
// dimming stays under the one still there, and goes with the last.
void TestDialogsOverWindow::dialogDeletedWhileShownLeavesTheStack()
{
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *stack = DialogsOverWindow::of(&window);
    stack->setDrawnInside(true);
    QDialog *lower = makeDialog(&window, QStringLiteral("lower"), QSize(500, 400));
    stack->show(lower);
    QDialog *upper = makeDialog(&window, QStringLiteral("upper"), QSize(300, 200));
    stack->show(upper);
    delete upper;
    QCOMPARE(stack->dialogs(), QList<QWidget *>({lower}));
    QVERIFY(stack->dimmingLayer()->isVisible());
    QVERIFY(lower->isAncestorOf(focused()));
    delete lower;
    QVERIFY(stack->dialogs().isEmpty());
    QVERIFY(!stack->dimmingLayer()->isVisible());
    QTest::mouseClick(window.behind, Qt::LeftButton);
    QCOMPARE(focused(), window.behind);
}
