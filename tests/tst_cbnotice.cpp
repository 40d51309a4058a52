/*
 * Tests a notice widget that shows a text in a box over its owner, fades it out through a graphics
 * opacity effect driven by a child property animation, and emits sigFinished when the animation
 * ends. Before each test, init builds a 600x300 Owner with a fresh notice as its child, and
 * cleanup deletes both, so every test starts from a hidden notice with default settings. The two
 * helpers reach the notice's effect and animation. Tests can then pause the animation and set its
 * time directly instead of depending on wall-clock timing.
 */
#include "support/testmain.h"
#include "widgets/cbnotice.h"

#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSignalSpy>

namespace {

// The owner of a notice; counts the presses that reach it.
class Owner : public QWidget
{
public:
    // Incremented for each mouse press delivered to the owner; clickHidesAndReachesOwner reads it
    // to tell whether a click on the notice was passed on.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

QGraphicsOpacityEffect *effectOf(CbNotice &notice)
{
    // qobject_cast yields null unless the notice's effect is an opacity effect, and the tests
    // dereference the result without checking.
    return qobject_cast<QGraphicsOpacityEffect *>(notice.graphicsEffect());
}

QPropertyAnimation *animationOf(CbNotice &notice)
{
    // findChild returns the first QPropertyAnimation found among the notice's children, so the
    // tests treat it as the notice's only animation.
    return notice.findChild<QPropertyAnimation *>();
}

}  // namespace

class TestCbNotice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void constructedHiddenWithDefaults();
    void boxSizeAndPlace_data();
    void boxSizeAndPlace();
    void showAgainKeepsTextAndAnchor();
    void animationSettings_data();
    void animationSettings();
    void holdThenFadeThenOneFinish();
    void newMessageRestartsTheHold();
    void failuresAndLongTextsWrapAndStay_data();
    void failuresAndLongTextsWrapAndStay();
    void clickHidesAndReachesOwner_data();
    void clickHidesAndReachesOwner();
    void withoutParentIsAToolWindowOnThePrimaryScreen();
    void cornerRadiusByHeight_data();
    void cornerRadiusByHeight();

private:
    Owner *m_owner = nullptr;
    // Owned by m_owner through QObject parenting; it is only reset in cleanup, never deleted on
    // its own.
    CbNotice *m_notice = nullptr;
};

void TestCbNotice::init()
{
    m_owner = new Owner;
    // This size gives the default anchor of (300, 200): half the owner's width and two thirds of
    // its height.
    m_owner->resize(600, 300);
    m_notice = new CbNotice(m_owner);
    m_owner->show();
    // Waiting for exposure makes the later visibility and geometry checks refer to a window that
    // is actually on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_owner));
}

void TestCbNotice::cleanup()
{
    // Deleting the owner also deletes the notice, its child, which is why m_notice is only nulled.
    delete m_owner;
    m_owner = nullptr;
    m_notice = nullptr;
}

void TestCbNotice::constructedHiddenWithDefaults()
{
    QVERIFY(!m_notice->isVisible());
    QCOMPARE(m_notice->anchor(), QPoint(300, 200));
    QCOMPARE(m_notice->font().pixelSize(), 20);
    QCOMPARE(m_notice->boxHeight(), 40);
    QCOMPARE(m_notice->textColor(), QColor(255, 143, 31, 255));
    QCOMPARE(m_notice->backgroundColor(), QColor(52, 52, 85, 200));
    QCOMPARE(effectOf(*m_notice)->opacity(), 1.0);
    QCOMPARE(animationOf(*m_notice)->easingCurve().type(), QEasingCurve::Linear);
}

void TestCbNotice::boxSizeAndPlace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QPoint>("expectedCentre");
    // A null point, such as (0, 0), makes the notice fall back to its anchor, so the expected
    // centre is (300, 200).
    QTest::newRow("anchor by null point") << "Set config success" << QPoint(0, 0) << QPoint(300, 200);
    QTest::newRow("given centre") << "Update successful" << QPoint(300, 40) << QPoint(300, 40);
    QTest::newRow("empty text") << QString() << QPoint(100, 100) << QPoint(100, 100);
    QTest::newRow("long text that still fits") << QString(30, QLatin1Char('W')) << QPoint(300, 40) << QPoint(300, 40);
}

void TestCbNotice::boxSizeAndPlace()
{
    QFETCH(QString, text);
    QFETCH(QPoint, centre);
    QFETCH(QPoint, expectedCentre);
    // Set before showing, so that the QFontMetrics below measure with the same font the notice
    // sizes itself by.
    m_notice->setTextPixelSize(14);
    m_notice->showMessageAt(text, centre);

    // The box is the text's advance plus 36 pixels wide and a fixed 40 high. For empty text that
    // is 36x40, which puts the top-left at (100 - 18, 100 - 20) = (82, 80).
    const QSize expected(QFontMetrics(m_notice->font()).horizontalAdvance(text) + 36, 40);
    QCOMPARE(m_notice->size(), expected);
    // Equal minimum, maximum and actual sizes show that the box is fixed at the computed size.
    QCOMPARE(m_notice->minimumSize(), expected);
    QCOMPARE(m_notice->maximumSize(), expected);
    QCOMPARE(m_notice->pos(), expectedCentre - QPoint(expected.width() / 2, expected.height() / 2));
    QVERIFY(m_notice->isVisible());
    QCOMPARE(m_notice->text(), text);
}

void TestCbNotice::showAgainKeepsTextAndAnchor()
{
    m_notice->showMessageAt("Delete senior keys successful", QPoint(300, 40));
    const QSize size = m_notice->size();
    m_notice->hide();
    m_notice->showAgain();
    QVERIFY(m_notice->isVisible());
    QCOMPARE(m_notice->text(), QString("Delete senior keys successful"));
    QCOMPARE(m_notice->size(), size);
    // showAgain centres on the anchor, not on the earlier (300, 40): the top-left y is 200 - 40 /
    // 2 = 180.
    QCOMPARE(m_notice->pos(), QPoint(300 - size.width() / 2, 200 - 20));

    // A message with no centre also goes to the anchor.
    m_notice->showMessage("Saved");
    QCOMPARE(m_notice->pos(), QPoint(300 - m_notice->width() / 2, 180));
}

void TestCbNotice::animationSettings_data()
{
    QTest::addColumn<int>("hold");
    QTest::addColumn<int>("fade");
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("duration");
    QTest::addColumn<double>("end");
    // The opacity runs linearly from (hold + fade) / 1000 down to 0 over hold + fade ms. With the
    // defaults that is 2.3 to 0 over 2300 ms. The effect clamps values above 1, so the notice
    // stays opaque until 1300 ms and then fades.
    QTest::newRow("defaults") << 1300 << 1000 << 2.3 << 2300 << 0.0;
    // With no fade the run is 1.3 to 1.0 over 1300 ms, so the clamped opacity stays at 1 the whole
    // time.
    QTest::newRow("no fade") << 1300 << 0 << 1.3 << 1300 << 1.0;
    // A negative fade gives the same values as no fade.
    QTest::newRow("negative fade") << 1300 << -500 << 1.3 << 1300 << 1.0;
}

void TestCbNotice::animationSettings()
{
    QFETCH(int, hold);
    QFETCH(int, fade);
    QFETCH(double, start);
    QFETCH(int, duration);
    QFETCH(double, end);
    m_notice->setHoldTime(hold);
    m_notice->setFadeTime(fade);
    m_notice->showMessage("x");
    QPropertyAnimation *animation = animationOf(*m_notice);
    QCOMPARE(animation->targetObject(), effectOf(*m_notice));
    QCOMPARE(animation->propertyName(), QByteArray("opacity"));
    QCOMPARE(animation->startValue().toDouble(), start);
    QCOMPARE(animation->duration(), duration);
    QCOMPARE(animation->endValue().toDouble(), end);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
}

void TestCbNotice::holdThenFadeThenOneFinish()
{
    QSignalSpy finished(m_notice, &CbNotice::sigFinished);
    m_notice->showMessage("Operate successful");
    QPropertyAnimation *animation = animationOf(*m_notice);
    QGraphicsOpacityEffect *effect = effectOf(*m_notice);
    // The animation is set to points of its own time, so a busy machine cannot move them.
    animation->pause();
    const int hold = m_notice->holdTime();
    const int fade = m_notice->fadeTime();
    // At 1250 ms the animated value is 2.3 - 2.3 * 1250 / 2300 = 1.05, which is clamped to 1.0.
    animation->setCurrentTime(hold - 50);
    QCOMPARE(effect->opacity(), 1.0);  // still holding
    // At 1800 ms the value is 2.3 - 1.8 = 0.5, which the bounds below allow for.
    animation->setCurrentTime(hold + fade / 2);
    QVERIFY2(effect->opacity() > 0.4 && effect->opacity() < 0.6, qPrintable(QString::number(effect->opacity())));
    QVERIFY(m_notice->isVisible());
    QCOMPARE(finished.count(), 0);

    animation->resume();
    // kChildProcessWaitMs comes from the shared test support header. The remaining 500 ms of fade
    // has to finish within it.
    QVERIFY(finished.wait(kChildProcessWaitMs));
    QVERIFY(!m_notice->isVisible());
    // Nothing is left running that could report a second time.
    QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
    QCOMPARE(finished.count(), 1);
}

void TestCbNotice::newMessageRestartsTheHold()
{
    QSignalSpy finished(m_notice, &CbNotice::sigFinished);
    m_notice->showMessage("First");
    QPropertyAnimation *animation = animationOf(*m_notice);
    QGraphicsOpacityEffect *effect = effectOf(*m_notice);
    animation->pause();
    // Midway through the fade, so the opacity is already below 1 when the second message arrives.
    animation->setCurrentTime(m_notice->holdTime() + m_notice->fadeTime() / 2);
    QVERIFY(effect->opacity() < 1.0);

    // Showing a new message restores full opacity and restarts the animation from time 0, while
    // the first run ends without a signal.
    m_notice->showMessage("A second and longer message");
    QCOMPARE(effect->opacity(), 1.0);
    QCOMPARE(m_notice->text(), QString("A second and longer message"));
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    animation->pause();
    // The restarted animation is still inside its hold, so the fade has not carried on from where
    // it was.
    QVERIFY(animation->currentTime() < m_notice->holdTime());
    animation->setCurrentTime(m_notice->holdTime() - 50);
    QCOMPARE(effect->opacity(), 1.0);  // a whole hold again
    animation->resume();
    QVERIFY(finished.wait(kChildProcessWaitMs));
    QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
    QCOMPARE(finished.count(), 1);  // the first message, replaced, never reported
}

void TestCbNotice::failuresAndLongTextsWrapAndStay_data()
{
    QTest::addColumn<bool>("failure");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("centre");
    // At pixel size 16 this text is wider than the 600-pixel owner.
    const QString saveFailure = QStringLiteral("The file /dev/shm/a-forty-character-long-data-folder/TavrixConfig.ini "
                                               "cannot be saved: the disk is full");
    QTest::newRow("short failure") << true << "Update failed" << QPoint(300, 150);
    QTest::newRow("failure wider than the owner") << true << saveFailure << QPoint(300, 150);
    // A centre 10 pixels above the owner's bottom edge, so a box of several lines has to be moved
    // up to stay inside the owner.
    QTest::newRow("failure near the owner's bottom") << true << saveFailure << QPoint(300, 290);
    QTest::newRow("toast wider than the owner") << false << saveFailure << QPoint(300, 40);
    QTest::newRow("one long word") << false << QString(120, QLatin1Char('W')) << QPoint(300, 150);
}

// "The file ... cannot be saved: the disk is full" was one line as wide as its text,
// centred on a narrower window: both ends were cut off, and it faded after a second.
// A failure, and any text wider than the owner, now takes lines inside the owner,
// whole, and stays until clicked.
void TestCbNotice::failuresAndLongTextsWrapAndStay()
{
    QFETCH(bool, failure);
    QFETCH(QString, text);
    QFETCH(QPoint, centre);
    m_notice->setTextPixelSize(16);
    if (failure)
        m_notice->showFailureAt(text, centre);
    else
        m_notice->showMessageAt(text, centre);
    QVERIFY(m_notice->isVisible());
    // isLasting marks a notice that does not fade and waits for a click. It is expected for every
    // failure and for any text too wide for the owner.
    QVERIFY(m_notice->isLasting());
    QCOMPARE(m_notice->text(), text);
    const QRect box = m_notice->geometry();
    QVERIFY2(
        m_owner->rect().contains(box),
        qPrintable(
            QStringLiteral("%1,%2 %3x%4 in 600x300").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
    // The box leaves at least 24 pixels of the owner's width free: at most 576 of 600.
    QVERIFY(box.width() <= m_owner->width() - 24);
    // Every line of it is inside the box, with the box's side padding.
    const QFontMetrics metrics(m_notice->font());
    // The text is wrapped at the box width minus its 36 pixels of padding, breaking anywhere if a
    // word is too long. The 10000-pixel height lets the bounding rectangle grow to every wrapped
    // line.
    const QRect lines = metrics.boundingRect(QRect(0, 0, box.width() - 36, 10000),
                                             Qt::AlignCenter | Qt::TextWordWrap | Qt::TextWrapAnywhere, text);
    QVERIFY2(lines.height() <= box.height() && lines.width() <= box.width() - 36,
             qPrintable(QStringLiteral("lines %1x%2 in %3x%4")
                            .arg(lines.width())
                            .arg(lines.height())
                            .arg(box.width())
                            .arg(box.height())));
    // A text that fits on one line is drawn on one line: the ink of a short failure
    // is no taller than a line of its font.
    if (box.height() == m_notice->boxHeight()) {
        // The grab renders the notice offscreen. The pixel two rows down at the middle is taken as
        // the box's fill colour.
        const QImage drawn = m_notice->grab().toImage();
        const QColor fill = drawn.pixelColor(drawn.width() / 2, 2);
        int top = drawn.height();
        int bottom = -1;
        // Skipping 4 rows at the top and bottom and 20 columns at the sides keeps the rounded
        // corners and padding out of the ink search. A pixel counts as ink when its summed RGB
        // distance from the fill exceeds 60.
        for (int y = 4; y < drawn.height() - 4; ++y) {
            for (int x = 20; x < drawn.width() - 20; ++x) {
                const QColor c = drawn.pixelColor(x, y);
                if (qAbs(c.red() - fill.red()) + qAbs(c.green() - fill.green()) + qAbs(c.blue() - fill.blue()) > 60) {
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
            }
        }
        QVERIFY(bottom >= top);
        // Ink from top to bottom is bottom - top + 1 rows, and it must fit within one font line to
        // prove the text was not split.
        QVERIFY2(bottom - top < metrics.height(), qPrintable(QStringLiteral("ink %1 px high").arg(bottom - top + 1)));
    }
    // No fade: past a toast's whole life it is still there, opaque.
    QCOMPARE(animationOf(*m_notice)->state(), QAbstractAnimation::Stopped);
    // Longer than hold plus fade, after which a normal toast would be gone.
    QTest::qWait(m_notice->holdTime() + m_notice->fadeTime() + 200);
    QVERIFY(m_notice->isVisible());
    QCOMPARE(effectOf(*m_notice)->opacity(), 1.0);
    // The click position is relative to the notice, here its centre.
    QTest::mouseClick(m_notice, Qt::LeftButton, Qt::NoModifier, box.center() - box.topLeft());
    QVERIFY(!m_notice->isVisible());

    // A short success toast after it is a toast again.
    m_notice->showMessageAt(QStringLiteral("Set config success"), QPoint(300, 150));
    QVERIFY(!m_notice->isLasting());
    // Lasting mode is cleared by the next short message, which returns to the single-line box
    // height.
    QCOMPARE(m_notice->height(), m_notice->boxHeight());
}

void TestCbNotice::clickHidesAndReachesOwner_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("ownerPresses");
    // Presses at x 0 to 5 stop at the notice; from x 6 on they also reach the owner. In every row
    // the click hides the notice.
    QTest::newRow("leftmost pixel") << 0 << 0;
    QTest::newRow("x 5 is consumed") << 5 << 0;
    QTest::newRow("x 6 reaches the owner") << 6 << 1;
    QTest::newRow("middle") << 40 << 1;
}

void TestCbNotice::clickHidesAndReachesOwner()
{
    QFETCH(int, x);
    QFETCH(int, ownerPresses);
    // Short times let the finish signal arrive within the 1000 ms wait below.
    m_notice->setHoldTime(100);
    m_notice->setFadeTime(100);
    QSignalSpy finished(m_notice, &CbNotice::sigFinished);
    m_notice->showMessage("Click me");
    // y 20 is the vertical middle of the 40-pixel box.
    QTest::mouseClick(m_notice, Qt::LeftButton, Qt::NoModifier, QPoint(x, 20));
    QVERIFY(!m_notice->isVisible());
    QCOMPARE(m_owner->presses, ownerPresses);
    // The animation still runs to its end and reports once.
    QVERIFY(finished.wait(1000));
    QCOMPARE(finished.count(), 1);
}

void TestCbNotice::withoutParentIsAToolWindowOnThePrimaryScreen()
{
    // Without a parent, the notice is a frameless translucent tool window of its own.
    CbNotice notice;
    QVERIFY(notice.windowFlags().testFlag(Qt::Tool));
    QVERIFY(notice.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(notice.testAttribute(Qt::WA_TranslucentBackground));
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The anchor is the primary screen's virtual top-left plus half the screen's width and two
    // thirds of its height.
    const QPoint anchor = screen->virtualGeometry().topLeft()
        + QPoint(screen->geometry().width() / 2, screen->geometry().height() * 2 / 3);
    QCOMPARE(notice.anchor(), anchor);
    notice.showMessage("No upgradeable devices found");
    // The notice is centred on that anchor, 20 being half the 40-pixel box height.
    QCOMPARE(notice.pos(), anchor - QPoint(notice.width() / 2, 20));
}

void TestCbNotice::cornerRadiusByHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("radius");
    // According to these rows, heights of 38 and 40 give radius 22, heights from 25 to 37 give 12,
    // and 24 gives 3.
    QTest::newRow("40") << 40 << 22;
    QTest::newRow("38") << 38 << 22;
    QTest::newRow("37") << 37 << 12;
    QTest::newRow("25") << 25 << 12;
    QTest::newRow("24") << 24 << 3;
}

void TestCbNotice::cornerRadiusByHeight()
{
    QFETCH(int, height);
    QFETCH(int, radius);
    QCOMPARE(CbNotice::cornerRadius(height), radius);
}

TAVRIX_TEST_MAIN(TestCbNotice)
#include "tst_cbnotice.moc"
