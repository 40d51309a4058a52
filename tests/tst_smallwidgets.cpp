#include "support/testmain.h"
#include "widgets/batteryitem.h"
#include "widgets/chosenmark.h"
#include "widgets/disabledlook.h"
#include "widgets/flowlayout.h"
#include "widgets/focusring.h"
#include "widgets/gridcolumnfit.h"
#include "widgets/myslider.h"
#include "widgets/panelscrollarea.h"
#include "widgets/slidercustomwidget.h"
#include "widgets/textfit.h"
#include "widgets/textmovewidget.h"
#include "widgets/wrappingbutton.h"
#include "widgets/wrappingradiobutton.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Parent of a slider; counts the handle-pressed events it is sent.
class SliderOwner : public QWidget
{
public:
    int handlePresses = 0;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == MySlider::kHandlePressedEvent)
            ++handlePresses;
        return QWidget::event(e);
    }
};

// A widget with a fixed preferred size, to lay out.
class Block : public QWidget
{
public:
    Block(int w, int h) : m_size(w, h) { }
    QSize sizeHint() const override { return m_size; }
    QSize minimumSizeHint() const override { return m_size; }

private:
    QSize m_size;
};

void sendWheel(QWidget *widget)
{
    QWheelEvent wheel(QPointF(10, 10), widget->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &wheel);
}

}  // namespace

class TestSmallWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sliderPressOnlyNearHandle_data();
    void sliderPressOnlyNearHandle();
    void sliderPressAreaFollowsTheRange_data();
    void sliderPressAreaFollowsTheRange();
    void sliderIgnoresWheelAndZeroMaximum();
    void stepSliderTicks_data();
    void stepSliderTicks();
    void stepSliderPress_data();
    void stepSliderPress();
    void stepSliderDragSnapsOnly();
    void stepSliderWithoutTicksOrBadInput();
    void stepSliderFocusRingDrawnWhole_data();
    void stepSliderFocusRingDrawnWhole();
    void batteryBands_data();
    void batteryBands();
    void flowLayoutWraps_data();
    void flowLayoutWraps();
    void flowLayoutItemsAndSpacers();
    void wrappingChoiceTakesLinesWhereNarrow();
    void linesBreakWhereTheLanguageLetsThem_data();
    void linesBreakWhereTheLanguageLetsThem();
    void panelScrollsWhereItsPlaceIsShort();
    void gridColumnsFitTheViewOfAScrollArea();
    void gridRegroupedOutOfSightLiesWholeWhenShown();
    void marqueeBouncesNarrowText();
    void marqueeTurnsWideTextWithAnyStep_data();
    void marqueeTurnsWideTextWithAnyStep();
    void marqueeWraps_data();
    void marqueeWraps();
    void marqueeStopsOnHover();
    void focusRingsComeToEveryTabStop();
    void focusRingsStayClearOfText();
    void chosenBarStaysClearOfDescenders();
    void chosenMarkOnlyInRowsOfOneChoice();
    void controlsThatAreOffFadeAsAWhole();
};

void TestSmallWidgets::sliderPressOnlyNearHandle_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("accepted");
    // Range 0..100 over 200 pixels, value 50: the handle is at x 100.
    QTest::newRow("x 92 within left margin") << 10 << 5 << 92 << true;
    QTest::newRow("x 90 on left edge") << 10 << 5 << 90 << true;
    QTest::newRow("x 89 left of margin") << 10 << 5 << 89 << false;
    QTest::newRow("x 105 on right edge") << 10 << 5 << 105 << true;
    QTest::newRow("x 106 right of margin") << 10 << 5 << 106 << false;
    QTest::newRow("x 10 on the groove") << 10 << 5 << 10 << false;
    QTest::newRow("margins 0,15: x 115") << 0 << 15 << 115 << true;
    QTest::newRow("margins 0,15: x 99") << 0 << 15 << 99 << false;
}

void TestSmallWidgets::sliderPressOnlyNearHandle()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, x);
    QFETCH(bool, accepted);
    SliderOwner owner;
    auto *slider = new MySlider(&owner);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setGeometry(0, 0, 200, 20);
    slider->setValue(50);
    slider->setHandleMargins(left, right);
    QCOMPARE(slider->handlePosition(), 100);

    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, 10));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, 10));
    QCOMPARE(slider->value(), 50);  // a press never makes the value jump
    QCOMPARE(owner.handlePresses, accepted ? 1 : 0);
}

// The press area sits on the handle where it is drawn: with a minimum above 0 or a range
// of a few steps, at both ends too. A 16 px handle as the pages give theirs: over 200 px
// its middle travels from x 8 to x 192.
void TestSmallWidgets::sliderPressAreaFollowsTheRange_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("handle");
    QTest::newRow("1..5 at its minimum") << 1 << 5 << 1 << 8;
    QTest::newRow("1..5 in the middle") << 1 << 5 << 3 << 100;
    QTest::newRow("1..5 at its maximum") << 1 << 5 << 5 << 192;
    QTest::newRow("1..36, width not a multiple") << 1 << 36 << 36 << 192;
    QTest::newRow("1..36 near the start") << 1 << 36 << 2 << 13;
    QTest::newRow("-10..10 at zero") << -10 << 10 << 0 << 100;
}

void TestSmallWidgets::sliderPressAreaFollowsTheRange()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, handle);
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SliderOwner owner;
        auto *slider = new MySlider(&owner);
        slider->setOrientation(Qt::Horizontal);
        slider->setStyleSheet("QSlider::groove:horizontal{height:6px;}"
                              "QSlider::handle:horizontal{width:16px;margin:-5px 0;}");
        slider->setLayoutDirection(direction);
        slider->setRange(minimum, maximum);
        slider->setGeometry(0, 0, 200, 20);
        slider->setValue(value);
        // Give or take the pixel the style rounds the handle's length by.
        QVERIFY2(qAbs(slider->handlePosition() - handle) <= 1, qPrintable(QString::number(slider->handlePosition())));
        // Counted from the minimum's side: the right edge, right to left.
        auto at = [&](int fromMinimum) { return direction == Qt::LeftToRight ? fromMinimum : 200 - fromMinimum; };
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(at(handle), 10));
        QCOMPARE(owner.handlePresses, 1);
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(at(handle + 12), 10));
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(at(handle - 12), 10));
        QCOMPARE(owner.handlePresses, 1);
        QCOMPARE(slider->value(), value);
    }
}

void TestSmallWidgets::sliderIgnoresWheelAndZeroMaximum()
{
    SliderOwner owner;
    auto *slider = new MySlider(&owner);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setGeometry(0, 0, 200, 20);
    slider->setValue(50);
    sendWheel(slider);
    QCOMPARE(slider->value(), 50);

    slider->setRange(0, 0);
    QCOMPARE(slider->handlePosition(), 0);
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(3, 10));
    QCOMPARE(owner.handlePresses, 1);
    QCOMPARE(slider->value(), 0);
}

void TestSmallWidgets::stepSliderTicks_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<int>("lineEnd");
    QTest::newRow("130 wide, 4 steps") << 130 << 4 << QList<int> {10, 37, 64, 91, 118} << 118;
    QTest::newRow("130 wide, 5 steps") << 130 << 5 << QList<int> {10, 32, 54, 76, 98, 120} << 120;
    QTest::newRow("200 wide, 3 steps") << 200 << 3 << QList<int> {10, 70, 130, 190} << 190;
    QTest::newRow("200 wide, 7 steps") << 200 << 7 << QList<int> {10, 35, 60, 85, 110, 135, 160, 185} << 185;
}

void TestSmallWidgets::stepSliderTicks()
{
    QFETCH(int, width);
    QFETCH(int, steps);
    QFETCH(QList<int>, ticks);
    QFETCH(int, lineEnd);
    sliderCustomWidget slider;
    QCOMPARE(slider.size(), QSize(130, 30));
    slider.setFixedSize(width, 40);
    QCOMPARE(slider.lineY(), 20);
    QCOMPARE(slider.handleY(), 19);
    slider.setStepCount(steps);
    QCOMPARE(slider.tickPositions(), ticks);
    QCOMPARE(slider.lineEndX(), lineEnd);
    slider.setPosition(1);
    QCOMPARE(slider.handleX(), ticks.at(1));
}

void TestSmallWidgets::stepSliderPress_data()
{
    QTest::addColumn<int>("startIndex");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("emitted");  // -1: nothing
    QTest::addColumn<int>("handleX");
    // 130 wide, 5 steps: ticks 10, 32, 54, 76, 98, 120.
    QTest::newRow("4 px from a tick snaps") << 0 << 58 << 2 << 54;
    QTest::newRow("4 px left of a tick snaps") << 0 << 50 << 2 << 54;
    QTest::newRow("5 px away steps one tick right") << 0 << 59 << 1 << 32;
    QTest::newRow("far left steps one tick left") << 4 << 20 << 3 << 76;
    QTest::newRow("pressing the handle's tick re-emits") << 2 << 55 << 2 << 54;
    QTest::newRow("at the handle, off ticks") << 0 << 10 << 0 << 10;
    QTest::newRow("right of the last tick") << 5 << 127 << -1 << 120;
    QTest::newRow("left of the first tick") << 0 << 2 << -1 << 10;
}

void TestSmallWidgets::stepSliderPress()
{
    QFETCH(int, startIndex);
    QFETCH(int, x);
    QFETCH(int, emitted);
    QFETCH(int, handleX);
    sliderCustomWidget slider;
    slider.setStepCount(5);
    slider.setPosition(startIndex);
    QSignalSpy spy(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, 15));
    QCOMPARE(spy.count(), emitted < 0 ? 0 : 1);
    if (emitted >= 0)
        QCOMPARE(spy.at(0).at(0).toInt(), emitted);
    QCOMPARE(slider.handleX(), handleX);
}

void TestSmallWidgets::stepSliderDragSnapsOnly()
{
    sliderCustomWidget slider;
    slider.setStepCount(5);
    QSignalSpy spy(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(10, 15));
    QMouseEvent farMove(QEvent::MouseMove, QPointF(65, 15), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &farMove);
    QCOMPARE(slider.handleX(), 10);  // no stepping while dragging
    QMouseEvent nearMove(QEvent::MouseMove, QPointF(74, 15), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &nearMove);
    QCOMPARE(slider.handleX(), 76);
    QMouseEvent hover(QEvent::MouseMove, QPointF(98, 15), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &hover);
    QCOMPARE(slider.handleX(), 76);  // no button held: nothing
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().at(0).toInt(), 3);
}

void TestSmallWidgets::stepSliderWithoutTicksOrBadInput()
{
    sliderCustomWidget slider;
    QSignalSpy spy(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);
    // Before the step count is set there are no ticks to go to.
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(60, 15));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(slider.handleX(), 10);
    slider.grab();

    slider.setStepCount(0);
    slider.setStepCount(-3);
    QCOMPARE(slider.stepCount(), 5);
    QVERIFY(slider.tickPositions().isEmpty());
    slider.setPosition(3);
    QCOMPARE(slider.handleX(), 76);
    slider.setPosition(99);  // never past the groove
    QCOMPARE(slider.handleX(), 120);
    slider.setPosition(-2);
    QCOMPARE(slider.handleX(), 10);
}

void TestSmallWidgets::stepSliderFocusRingDrawnWhole_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("rightToLeft");
    // The report rate's and the brightness's sliders ask for 6 px to their edges.
    QTest::newRow("report rate, 8K") << QSize(200, 35) << 3 << 3 << false;
    QTest::newRow("report rate, 1K") << QSize(200, 35) << 3 << 0 << false;
    QTest::newRow("report rate, 8K, right to left") << QSize(200, 35) << 3 << 3 << true;
    QTest::newRow("brightness, brightest") << QSize(140, 40) << 5 << 5 << false;
}

// The focus ring round the handle was cut off at the slider's ends (the report rate at
// 8K lost the ring's right end), and drawn in the track's grey it was the faintest
// focus mark of all. It is drawn whole at either end, in white dashes over black.
void TestSmallWidgets::stepSliderFocusRingDrawnWhole()
{
    QFETCH(QSize, size);
    QFETCH(int, steps);
    QFETCH(int, position);
    QFETCH(bool, rightToLeft);
    QWidget panel;
    panel.setStyleSheet(QStringLiteral("background: rgb(58, 58, 85);"));
    auto *slider = new sliderCustomWidget(&panel);
    auto *other = new QPushButton(QStringLiteral("Other"), &panel);
    other->move(0, 50);
    slider->setFixedSize(size.width(), size.height());
    slider->setSideMargin(6);
    slider->setStepCount(steps);
    slider->setPosition(position);
    slider->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    panel.show();
    panel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    other->setFocus(Qt::TabFocusReason);
    const QImage without = slider->grab().toImage();
    slider->setFocus(Qt::TabFocusReason);
    QVERIFY(slider->hasFocus());
    const QImage with = slider->grab().toImage();
    QRect ring;
    bool white = false, black = false;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y))
                continue;
            ring |= QRect(x, y, 1, 1);
            const int lightness = QColor(with.pixel(x, y)).lightness();
            white = white || lightness > 230;
            black = black || lightness < 25;
        }
    // Round: as wide as it is high, no side of it cut away by an edge.
    QVERIFY2(ring.width() >= 2 * sliderCustomWidget::kFocusRingRadius, qPrintable(QString::number(ring.width())));
    QCOMPARE(ring.width(), ring.height());
    QVERIFY(white && black);
}

void TestSmallWidgets::batteryBands_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("showText");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("width");
    QTest::addColumn<QColor>("colour");
    const QColor red(255, 60, 0), amber(200, 140, 0), green(100, 150, 100);
    QTest::newRow("0") << 0 << true << 0 << 0 << red;
    QTest::newRow("25") << 25 << true << 25 << 6 << red;
    QTest::newRow("26") << 26 << true << 26 << 6 << amber;
    QTest::newRow("50") << 50 << true << 50 << 12 << amber;
    QTest::newRow("51") << 51 << true << 51 << 12 << green;
    QTest::newRow("100") << 100 << true << 100 << 25 << green;
    QTest::newRow("255 from the keyboard") << 255 << true << 100 << 25 << green;
    QTest::newRow("negative") << -7 << true << 0 << 0 << red;
    QTest::newRow("charging, no text") << 10 << false << 10 << 2 << green;
}

void TestSmallWidgets::batteryBands()
{
    QFETCH(int, percent);
    QFETCH(bool, showText);
    QFETCH(int, shown);
    QFETCH(int, width);
    QFETCH(QColor, colour);
    BatteryItem battery;
    QCOMPARE(battery.fillColor(), QColor(100, 100, 100));
    battery.setShowText(showText);
    battery.setValue(percent);
    QCOMPARE(battery.value(), shown);
    QCOMPARE(battery.fillWidth(), width);
    QCOMPARE(battery.fillColor(), colour);
    // Without its text the gauge shows no charge, and its name tells none.
    QCOMPARE(battery.accessibleName(), showText ? QString("%1%").arg(shown) : QString());

    // The charge bar stays inside the gauge: nothing right of the frame is filled.
    battery.setFixedSize(40, 16);
    QImage image(battery.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    battery.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int x = 32; x < image.width(); ++x)
        QCOMPARE(image.pixelColor(x, 7).alpha(), 0);
}

void TestSmallWidgets::flowLayoutWraps_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("itemWidths");
    QTest::addColumn<QList<QPoint>>("positions");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("hidden");  // the item hidden, -1 none
    // Margin 3, spacing 5 across and 4 down, items 20 high.
    QTest::newRow("one row") << 200 << QList<int> {40, 40, 40} << QList<QPoint> {{3, 3}, {48, 3}, {93, 3}} << 26
                             << false << -1;
    QTest::newRow("exact fit stays") << 136 << QList<int> {40, 40, 40} << QList<QPoint> {{3, 3}, {48, 3}, {93, 3}} << 26
                                     << false << -1;
    QTest::newRow("one pixel short wraps")
        << 135 << QList<int> {40, 40, 40} << QList<QPoint> {{3, 3}, {48, 3}, {3, 27}} << 50 << false << -1;
    QTest::newRow("three rows") << 60 << QList<int> {40, 40, 40} << QList<QPoint> {{3, 3}, {3, 27}, {3, 51}} << 74
                                << false << -1;
    QTest::newRow("first item wider than the row")
        << 50 << QList<int> {90, 20} << QList<QPoint> {{3, 3}, {3, 27}} << 50 << false << -1;
    // Right to left each row begins at the right edge.
    QTest::newRow("right to left wraps") << 135 << QList<int> {40, 40, 40} << QList<QPoint> {{92, 3}, {47, 3}, {92, 27}}
                                         << 50 << true << -1;
    // A hidden item takes no place, nor a spacing: the one after it moves up.
    QTest::newRow("hidden item") << 135 << QList<int> {40, 40, 40} << QList<QPoint> {{3, 3}, {}, {48, 3}} << 26 << false
                                 << 1;
}

void TestSmallWidgets::flowLayoutWraps()
{
    QFETCH(int, width);
    QFETCH(QList<int>, itemWidths);
    QFETCH(QList<QPoint>, positions);
    QFETCH(int, height);
    QFETCH(bool, rightToLeft);
    QFETCH(int, hidden);
    QWidget host;
    host.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    auto *flow = new FlowLayout(&host, 3, 5, 4);
    QList<Block *> blocks;
    for (int w : itemWidths) {
        blocks << new Block(w, 20);
        flow->addWidget(blocks.last());
    }
    if (hidden >= 0)
        blocks.at(hidden)->hide();
    QVERIFY(flow->hasHeightForWidth());
    QCOMPARE(flow->heightForWidth(width), height);
    flow->setGeometry(QRect(0, 0, width, height));
    for (int i = 0; i < blocks.size(); ++i)
        if (i != hidden)
            QCOMPARE(blocks.at(i)->pos(), positions.at(i));
    const int widest = *std::max_element(itemWidths.begin(), itemWidths.end());
    QCOMPARE(flow->minimumSize(), QSize(widest + 6, 26));
    QCOMPARE(flow->sizeHint(), flow->minimumSize());
}

void TestSmallWidgets::flowLayoutItemsAndSpacers()
{
    QWidget host;
    auto *flow = new FlowLayout(&host);  // style spacing and margins
    QVERIFY(flow->horizontalSpacing() >= 0);
    flow->addWidget(new Block(30, 10));
    flow->addItem(new QSpacerItem(10, 10));
    flow->addWidget(new Block(30, 10));
    QCOMPARE(flow->count(), 3);
    QVERIFY(flow->heightForWidth(50) > 10);
    QVERIFY(!flow->itemAt(-1));
    QVERIFY(!flow->itemAt(3));
    QVERIFY(!flow->takeAt(3));
    QLayoutItem *spacer = flow->takeAt(1);
    QVERIFY(spacer && spacer->spacerItem());
    delete spacer;
    QCOMPARE(flow->count(), 2);
    QCOMPARE(flow->expandingDirections(), Qt::Orientations());

    FlowLayout loose;  // no parent: no smart spacing
    QCOMPARE(loose.horizontalSpacing(), -1);
    QCOMPARE(loose.verticalSpacing(), -1);
}

void TestSmallWidgets::wrappingChoiceTakesLinesWhereNarrow()
{
    const QString text = QStringLiteral("Play while the key that was assigned is pressed");
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *choice = new WrappingRadioButton(&window);
    choice->setText(text);
    layout->addWidget(choice);
    layout->addStretch();
    const QSize oneLine = choice->sizeHint();
    window.resize(oneLine.width() + 40, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(choice->height(), oneLine.height());
    QCOMPARE(choice->shownText(choice->width()), text);

    // Narrow: as wide as the room, taller by its lines, each line within the room.
    window.resize(oneLine.width() / 3 + 20, 200);
    QTRY_VERIFY(choice->width() < oneLine.width() / 2);
    QTRY_VERIFY(choice->height() > 2 * oneLine.height());
    QVERIFY(choice->minimumSizeHint().width() <= choice->width());
    QCOMPARE(choice->height(), choice->heightForWidth(choice->width()));
    const QStringList lines = choice->shownText(choice->width()).split('\n');
    QVERIFY(lines.size() >= 3);
    const int room = choice->width() - (oneLine.width() - choice->fontMetrics().horizontalAdvance(text));
    for (const QString &line : lines)
        QVERIFY2(choice->fontMetrics().horizontalAdvance(line) <= room, qPrintable(line));
    QCOMPARE(lines.join(' '), text);
    // What it says stays one line, and a click on its last line chooses it.
    QCOMPARE(choice->text(), text);
    QCOMPARE(QAccessible::queryAccessibleInterface(choice)->text(QAccessible::Name), text);
    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(choice->width() / 2, choice->height() - 3));
    QVERIFY(choice->isChecked());
}

void TestSmallWidgets::linesBreakWhereTheLanguageLetsThem_data()
{
    QTest::addColumn<QString>("text");
    // A piece the text keeps whole however narrow; empty: none to name.
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("neverAlone");
    // Narrower than its least width the text still breaks into lines that fit: its
    // widest word is broken between its letters.
    QTest::addColumn<bool>("breaksNarrower");
    QTest::newRow("words") << "Reset current profile"
                           << "current"
                           << "" << false;
    QTest::newRow("slash and brackets") << "Press(Trigger)/Release(Reset)"
                                        << "(Trigger)/"
                                        << "" << false;
    // No spaces: lines break between the characters.
    QTest::newRow("Japanese") << QStringLiteral("現在のプロファイルをリセット") << ""
                              << "" << false;
    QTest::newRow("Chinese") << QStringLiteral("键盘属性") << ""
                             << "" << false;
    // A colon set off by a space stays with its word.
    QTest::newRow("French colon") << QStringLiteral("Quand le verrouillage Win est actif :") << "actif :"
                                  << ":" << false;
    // A sign or a number after a space stays with its word.
    QTest::newRow("sign") << "Side light brightness +"
                          << "brightness +"
                          << "+" << false;
    QTest::newRow("signed number") << "Light effect direction +1"
                                   << "direction +1"
                                   << "+1" << false;
    // Korean has spaces between its words and breaks there, inside a word only where
    // the word alone is wider than the line.
    QTest::newRow("Korean") << QStringLiteral("래피드 트리거") << QStringLiteral("트리거") << "" << true;
}

// Buttons, check boxes and radio buttons that take more lines where narrow break them
// where the language lets a line break, and only there: between the characters of
// Japanese and Chinese, which have no spaces; never before a colon set off by a space, nor
// before a sign or number after its word.
// At their least width every line lies within the room.
void TestSmallWidgets::linesBreakWhereTheLanguageLetsThem()
{
    QFETCH(QString, text);
    QFETCH(QString, whole);
    QFETCH(QString, neverAlone);
    QFETCH(bool, breaksNarrower);
    QWidget window;
    auto *push = new WrappingPushButton(&window);
    auto *check = new WrappingCheckBox(&window);
    auto *radio = new WrappingRadioButton(&window);
    const QList<QAbstractButton *> buttons {push, check, radio};
    const auto shown = [&](QAbstractButton *button, int width) {
        if (button == push)
            return push->shownText(width);
        return button == check ? check->shownText(width) : radio->shownText(width);
    };
    const QFont font = window.font();
    const QFontMetrics metrics(font);
    const int least = TextFit::widestUnbrokenPiece(font, text);
    QVERIFY(least < metrics.horizontalAdvance(text));
    // Without spaces a line may end after almost any character.
    if (whole.isEmpty() && neverAlone.isEmpty())
        QVERIFY2(least <= 2 * metrics.horizontalAdvance(text.left(2)), qPrintable(QString::number(least)));
    const QStringList lines = TextFit::brokenIntoLines(font, text, least).split(QLatin1Char('\n'));
    QVERIFY(lines.size() > 1);
    QString joined;
    for (const QString &line : lines) {
        QVERIFY2(metrics.size(0, line).width() <= least, qPrintable(line));
        QVERIFY2(line != neverAlone, qPrintable(lines.join(QLatin1Char('|'))));
        joined += line;
    }
    QCOMPARE(joined.remove(QLatin1Char(' ')), QString(text).remove(QLatin1Char(' ')));
    if (!whole.isEmpty())
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) { return line.contains(whole); }),
                 qPrintable(lines.join(QLatin1Char('|'))));
    if (breaksNarrower) {
        const int narrower = least - 2;
        const QStringList narrowLines = TextFit::brokenIntoLines(font, text, narrower).split(QLatin1Char('\n'));
        for (const QString &line : narrowLines)
            QVERIFY2(metrics.size(0, line).width() <= narrower, qPrintable(narrowLines.join(QLatin1Char('|'))));
        QCOMPARE(narrowLines.join(QString()).remove(QLatin1Char(' ')), QString(text).remove(QLatin1Char(' ')));
    }
    // Each wrapping control asks for no more than that, and draws those lines there.
    for (QAbstractButton *button : buttons) {
        button->setText(text);
        const int beside = button->sizeHint().width() - button->fontMetrics().size(Qt::TextShowMnemonic, text).width();
        QVERIFY(button->minimumSizeHint().width() <= beside + least);
        QVERIFY(button->minimumSizeHint().width() < button->sizeHint().width());
        QCOMPARE(shown(button, beside + least), lines.join(QLatin1Char('\n')));
        QVERIFY(button->heightForWidth(beside + least) > button->heightForWidth(button->sizeHint().width()));
    }
}

void TestSmallWidgets::panelScrollsWhereItsPlaceIsShort()
{
    QWidget window;
    auto *windowLayout = new QVBoxLayout(&window);
    auto *panel = new QWidget;
    auto *panelLayout = new QVBoxLayout(panel);
    QList<QRadioButton *> choices;
    for (int i = 0; i < 12; ++i) {
        choices << new QRadioButton(QStringLiteral("Choice %1").arg(i), panel);
        panelLayout->addWidget(choices.last());
    }
    panelLayout->addStretch();
    auto *scroll = new PanelScrollArea(panel);
    windowLayout->addWidget(scroll);
    // Short: the panel keeps its height and scrolls, never sideways, and never asks
    // the window for that height.
    window.resize(200, 120);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
    QTRY_COMPARE(panel->width(), scroll->viewport()->width());
    QVERIFY(scroll->minimumSizeHint().height() < panel->minimumSizeHint().height());
    QCOMPARE(window.height(), 120);
    for (QRadioButton *choice : qAsConst(choices))
        QCOMPARE(choice->height(), choice->sizeHint().height());
    QCOMPARE(scroll->focusPolicy(), Qt::NoFocus);

    // The focus brings a choice out of sight into view, by Tab and by an arrow key.
    const auto inView = [scroll](QWidget *w) {
        const QRect place(w->mapTo(scroll->viewport(), QPoint()), w->size());
        return scroll->viewport()->rect().contains(place);
    };
    QVERIFY(!inView(choices.last()));
    choices.last()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(inView(choices.last()));
    choices.first()->setFocus(Qt::BacktabFocusReason);
    QTRY_VERIFY(inView(choices.first()));
    for (int i = 1; i < choices.size(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTRY_COMPARE(QApplication::focusWidget(), choices.last());
    QVERIFY(inView(choices.last()));

    // Tall enough: no bar, and the panel fills its place.
    window.resize(200, 600);
    QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
    QTRY_COMPARE(panel->size(), scroll->viewport()->size());
}

void TestSmallWidgets::gridColumnsFitTheViewOfAScrollArea()
{
    // A grid deep inside a scrolled panel takes as many columns as the view holds; a
    // choice whose text wraps counts at two lines.
    QWidget window;
    auto *windowLayout = new QVBoxLayout(&window);
    auto *panel = new QWidget;
    auto *panelLayout = new QVBoxLayout(panel);
    auto *holder = new QFrame(panel);
    panelLayout->addWidget(holder);
    auto *grid = new QGridLayout(holder);
    auto *shortChoice = new QRadioButton(QStringLiteral("Once"), holder);
    auto *longChoice = new WrappingRadioButton(holder);
    longChoice->setText(QStringLiteral("Play while the key that was assigned is pressed"));
    grid->addWidget(shortChoice, 0, 0);
    grid->addWidget(longChoice, 0, 1);
    auto *fit = new GridColumnFit(grid);
    windowLayout->addWidget(new PanelScrollArea(panel));
    const auto rowOf = [grid](QWidget *w) {
        int row = -1, column = -1, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
        return row;
    };
    const int oneLine = longChoice->sizeHint().width();
    const int beside = shortChoice->sizeHint().width() + oneLine;

    window.resize(beside + 300, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(fit->columns(), 2);
    QTRY_COMPARE(longChoice->height(), longChoice->sizeHint().height());
    // What lies beside the two choices: margins, spacing, the room the grid does not need.
    const int around = window.width() - longChoice->geometry().right() + shortChoice->x();
    // Room for the long choice on two lines beside the short one: two columns still.
    window.resize(shortChoice->sizeHint().width() + oneLine * 3 / 4 + around, 300);
    QTRY_VERIFY(longChoice->height() > longChoice->sizeHint().height());
    QCOMPARE(fit->columns(), 2);
    QCOMPARE(rowOf(longChoice), rowOf(shortChoice));
    // Less: one column, the long choice below the short one.
    window.resize(oneLine / 2, 300);
    QTRY_COMPARE(fit->columns(), 1);
    QCOMPARE(rowOf(longChoice), rowOf(shortChoice) + 1);
    QTRY_VERIFY(longChoice->y() > shortChoice->y());
    QVERIFY(longChoice->width() >= longChoice->minimumSizeHint().width());
    QCOMPARE(panel->width(), panel->parentWidget()->width());
}

void TestSmallWidgets::gridRegroupedOutOfSightLiesWholeWhenShown()
{
    // A grid in a scroll area that sizes its content, on a page out of sight while its
    // place narrows: shown again, it stands in fewer columns, each choice whole inside
    // the content, as it does when it narrows in sight.
    QWidget window;
    auto *windowLayout = new QVBoxLayout(&window);
    auto *pages = new QStackedWidget;
    windowLayout->addWidget(pages);
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    auto *inner = new QScrollArea;
    inner->setWidgetResizable(true);
    pageLayout->addWidget(inner);
    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    auto *grid = new QGridLayout;
    contentLayout->addLayout(grid);
    contentLayout->addStretch();
    QList<QRadioButton *> choices;
    for (int i = 0; i < 12; ++i) {
        choices << new QRadioButton(QStringLiteral("Choice number %1").arg(i), content);
        grid->addWidget(choices.last(), i / 3, i % 3);
    }
    inner->setWidget(content);
    auto *fit = new GridColumnFit(grid);
    pages->addWidget(new PanelScrollArea(page));
    pages->addWidget(new QWidget);
    const int choice = choices.first()->sizeHint().width();

    // Low enough that the grid in its first columns fills the view's height.
    window.resize(4 * choice, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(fit->columns() >= 2);
    pages->setCurrentIndex(1);
    window.resize(choice + choice / 2, 120);
    QTRY_COMPARE(window.width(), choice + choice / 2);
    pages->setCurrentIndex(0);
    QTRY_COMPARE(fit->columns(), 1);
    for (QRadioButton *button : qAsConst(choices)) {
        QTRY_VERIFY2(content->rect().contains(button->geometry()) && button->height() >= button->sizeHint().height(),
                     qPrintable(button->text()));
    }
}

void TestSmallWidgets::marqueeBouncesNarrowText()
{
    TextMoveWidget marquee;
    marquee.resize(100, 30);
    marquee.setText("ab");
    const int w = QFontMetrics(marquee.font()).horizontalAdvance("ab");
    QVERIFY(w < 50);
    QCOMPARE(marquee.step(), 2);
    QCOMPARE(marquee.interval(), 20);
    QCOMPARE(marquee.textPos().x(), 0);

    // Right until the text's end passes the right edge, then left back to 0, and again.
    QList<int> xs;
    for (int i = 0; i < 200; ++i) {
        marquee.updatePos();
        xs << marquee.textPos().x();
    }
    QCOMPARE(xs.first(), 2);
    const int peak = *std::max_element(xs.begin(), xs.end());
    QVERIFY(peak + w > 100 && peak + w <= 104);
    QCOMPARE(*std::min_element(xs.begin(), xs.end()), 0);  // turns at x <= 0
    for (int i = 1; i < xs.size(); ++i)
        QCOMPARE(qAbs(xs.at(i) - xs.at(i - 1)), 2);
    QCOMPARE(marquee.findChild<QLabel *>()->pos().x(), xs.last());
}

void TestSmallWidgets::marqueeTurnsWideTextWithAnyStep_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("step 2") << 2;
    QTest::newRow("step 3") << 3;
    QTest::newRow("step 7") << 7;
}

void TestSmallWidgets::marqueeTurnsWideTextWithAnyStep()
{
    QFETCH(int, step);
    TextMoveWidget marquee;
    marquee.resize(60, 30);
    marquee.setText("If the firmware is being updated, do not unplug the device!");
    marquee.setStep(step);
    const int w = QFontMetrics(marquee.font()).horizontalAdvance(marquee.text());
    QVERIFY(w > 60);
    int lowest = 0, highest = 0;
    for (int i = 0; i < 400; ++i) {
        marquee.updatePos();
        lowest = qMin(lowest, marquee.textPos().x());
        highest = qMax(highest, marquee.textPos().x());
    }
    // It stays within one step of its turn points instead of running off.
    QVERIFY(highest <= 10 + step);
    QVERIFY(lowest >= 60 - w - 10 - step);
    QVERIFY(lowest <= 60 - w - 10);
}

void TestSmallWidgets::marqueeWraps_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("left to right") << 1;
    QTest::newRow("right to left") << 2;
}

void TestSmallWidgets::marqueeWraps()
{
    QFETCH(int, style);
    TextMoveWidget marquee;
    marquee.resize(80, 30);
    marquee.setMoveStyle(static_cast<TextMoveWidget::MoveStyle>(style));
    marquee.setText("wrap");
    const int w = QFontMetrics(marquee.font()).horizontalAdvance("wrap");
    const int start = marquee.textPos().x();
    QCOMPARE(start, style == 1 ? -marquee.findChild<QLabel *>()->width() : 80);
    bool wrapped = false;
    int previous = start;
    for (int i = 0; i < 150; ++i) {
        marquee.updatePos();
        const int x = marquee.textPos().x();
        if (qAbs(x - previous) != 2) {
            wrapped = true;
            QCOMPARE(x, style == 1 ? -w + 2 : 80 - 2);
        }
        previous = x;
    }
    QVERIFY(wrapped);
}

void TestSmallWidgets::marqueeStopsOnHover()
{
    TextMoveWidget marquee;
    marquee.resize(100, 30);
    marquee.setText("ab");
    marquee.setMouseHoverStop(true);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&marquee, &enter);
    marquee.updatePos();
    QCOMPARE(marquee.textPos().x(), 0);
    QVERIFY(marquee.findChild<QLabel *>()->font().underline());
    QCOMPARE(marquee.cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&marquee, &leave);
    marquee.updatePos();
    QCOMPARE(marquee.textPos().x(), 2);
    QVERIFY(!marquee.findChild<QLabel *>()->font().underline());
}

// Every control a user reaches by Tab gets a ring when it first takes the focus, one made
// focusable after its window was shown too. Focus from a click shows none until a key is
// pressed; a control that draws its own mark, or one a click alone focuses, gets none.
void TestSmallWidgets::focusRingsComeToEveryTabStop()
{
    FocusRing::installEverywhere();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QPushButton(QStringLiteral("First"));
    auto *later = new QLabel(QStringLiteral("Later"));
    later->setFixedHeight(30);  // high enough for the ring inside it
    auto *own = new QPushButton(QStringLiteral("Own"));
    own->setProperty(FocusRing::kOwnMarkProperty, true);
    auto *clickOnly = new QPushButton(QStringLiteral("Click"));
    clickOnly->setFocusPolicy(Qt::ClickFocus);
    for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(later), static_cast<QWidget *>(own),
                       static_cast<QWidget *>(clickOnly)})
        layout->addWidget(w);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    later->setFocusPolicy(Qt::StrongFocus);

    auto ringShown = [](QWidget *w) { return FocusRing::of(w) && FocusRing::of(w)->isVisible(); };
    later->setFocus(Qt::TabFocusReason);
    QVERIFY(ringShown(later));
    first->setFocus(Qt::BacktabFocusReason);
    QVERIFY(ringShown(first));
    QVERIFY(!ringShown(later));
    QCOMPARE(FocusRing::of(later)->geometry(), later->rect());

    later->setFocus(Qt::MouseFocusReason);
    QVERIFY(later->hasFocus());
    QVERIFY(!ringShown(later));
    QTest::keyClick(later, Qt::Key_Shift);
    QVERIFY(ringShown(later));

    // Focus the program gives shows a ring while the keyboard is in use, not after a click.
    first->setFocus(Qt::OtherFocusReason);
    QVERIFY(ringShown(first));
    QTest::mouseClick(first, Qt::LeftButton);
    QVERIFY(!ringShown(first));
    later->setFocus(Qt::OtherFocusReason);
    QVERIFY(!ringShown(later));
    QTest::keyClick(later, Qt::Key_Shift);
    QVERIFY(ringShown(later));

    own->setFocus(Qt::TabFocusReason);
    QVERIFY(own->hasFocus());
    QVERIFY(!FocusRing::of(own));
    clickOnly->setFocus(Qt::MouseFocusReason);
    QVERIFY(clickOnly->hasFocus());
    QVERIFY(!FocusRing::of(clickOnly));
    // Made a Tab stop while it has the focus (a tab chosen by a click becomes its group's
    // stop): the first key shows its ring.
    clickOnly->setFocusPolicy(Qt::StrongFocus);
    QTest::keyClick(clickOnly, Qt::Key_Shift);
    QVERIFY(ringShown(clickOnly));
}

// A control too low for a ring inside it to miss its text (a check box, a radio button,
// a small icon) gets its ring round it, on its parent; a taller one keeps it inside.
// The ring goes with the control and goes when the control goes.
void TestSmallWidgets::focusRingsStayClearOfText()
{
    FocusRing::installEverywhere();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new QCheckBox(QStringLiteral("Launch applications when the system starts"));
    auto *radio = new QRadioButton(QStringLiteral("Single Key"));
    // As low as the program's style makes them.
    box->setFixedHeight(17);
    radio->setFixedHeight(16);
    auto *help = new QToolButton;
    help->setText(QStringLiteral("?"));
    help->setFixedSize(16, 16);
    auto *tall = new QPushButton(QStringLiteral("Download"));
    tall->setFixedHeight(40);
    for (QWidget *w : {static_cast<QWidget *>(box), static_cast<QWidget *>(radio), static_cast<QWidget *>(help),
                       static_cast<QWidget *>(tall)})
        layout->addWidget(w);
    layout->addStretch();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    for (QWidget *low : {static_cast<QWidget *>(box), static_cast<QWidget *>(radio), static_cast<QWidget *>(help)}) {
        QVERIFY2(low->height() < 24,
                 qPrintable(QStringLiteral("%1 %2").arg(low->metaObject()->className()).arg(low->height())));
        low->setFocus(Qt::TabFocusReason);
        FocusRing *ring = FocusRing::of(low);
        QVERIFY(ring && ring->isVisible());
        QCOMPARE(ring->parentWidget(), &window);
        // The ring's line runs wholly outside the control.
        QVERIFY(ring->geometry().adjusted(1, 1, -2, -2).contains(low->geometry().adjusted(-1, -1, 1, 1)));
        // Its dashes are white over black: some of any six pixels of its top line are black.
        const QImage drawn = window.grab(ring->geometry()).toImage();
        bool black = false;
        for (int x = drawn.width() / 2; x < drawn.width() / 2 + 6; ++x)
            black = black || QColor(drawn.pixel(x, 0)).lightness() < 20;
        QVERIFY(black);
    }
    tall->setFocus(Qt::TabFocusReason);
    QCOMPARE(FocusRing::of(tall)->parentWidget(), tall);
    QVERIFY(!FocusRing::of(help)->isVisible());

    help->setFocus(Qt::TabFocusReason);
    layout->insertSpacing(0, 30);
    QTRY_VERIFY(FocusRing::of(help)->geometry().contains(help->geometry()));
    QPointer<FocusRing> ring = FocusRing::of(help);
    delete help;
    QTRY_VERIFY(!ring);
}

// The bar under a chosen button as low as its line of text ("Default layer" on a
// 25 px panel) stands clear of the letters' descenders.
void TestSmallWidgets::chosenBarStaysClearOfDescenders()
{
    ChosenMark::installEverywhere();
    QWidget window;
    window.setStyleSheet(QStringLiteral("QWidget { background: #202030; } "
                                        "QPushButton { border: none; padding: 0; color: white; }"));
    auto *layout = new QVBoxLayout(&window);
    auto *panel = new QFrame;
    panel->setMinimumHeight(25);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto *group = new QButtonGroup(&window);
    QPushButton *layers[2];
    for (QPushButton *&b : layers) {
        b = new QPushButton(QStringLiteral("Default layer"));
        b->setCheckable(true);
        group->addButton(b);
        row->addWidget(b);
    }
    layout->addWidget(panel);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    layers[0]->setChecked(true);
    QCoreApplication::processEvents();

    // The text's lowest row, read off the unchosen twin; the bar's top off the chosen one.
    const QImage plain = layers[1]->grab().toImage();
    const QRgb background = plain.pixel(0, 0);
    int lowestText = -1;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != background)
                lowestText = y;
    QVERIFY(lowestText > 0);
    const QImage chosen = layers[0]->grab().toImage();
    int barTop = chosen.height();
    while (barTop > 0 && QColor(chosen.pixel(chosen.width() / 2, barTop - 1)) == ChosenMark::colour())
        --barTop;
    QCOMPARE(chosen.height() - barTop, ChosenMark::kThickness);
    QVERIFY2(barTop - lowestText - 1 >= ChosenMark::kGapToText,
             qPrintable(QStringLiteral("text ends at row %1, the bar starts at row %2").arg(lowestText).arg(barTop)));
}

// The bar under the chosen button of a row where one is chosen at a time moves with
// the choice; a toggle on its own and a radio button carry none.
void TestSmallWidgets::chosenMarkOnlyInRowsOfOneChoice()
{
    ChosenMark::installEverywhere();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *row = new QButtonGroup(&window);
    QToolButton *buttons[2];
    for (QToolButton *&b : buttons) {
        b = new QToolButton;
        b->setText(QStringLiteral("Choice"));
        b->setCheckable(true);
        b->setFixedSize(60, 30);
        row->addButton(b);
        layout->addWidget(b);
    }
    auto *toggle = new QToolButton;
    toggle->setCheckable(true);
    toggle->setChecked(true);
    toggle->setFixedSize(60, 30);
    layout->addWidget(toggle);
    auto *radio = new QRadioButton(QStringLiteral("Radio"));
    layout->addWidget(radio);
    buttons[0]->setChecked(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto barShown = [](QWidget *b) {
        const QImage drawn = b->grab().toImage();
        return QColor(drawn.pixel(b->width() / 2, b->height() - 1)) == ChosenMark::colour()
            && QColor(drawn.pixel(b->width() / 2, b->height() - 1 - ChosenMark::kThickness)) != ChosenMark::colour();
    };
    QVERIFY(barShown(buttons[0]));
    QVERIFY(!barShown(buttons[1]));
    buttons[1]->click();
    QVERIFY(!barShown(buttons[0]));
    QVERIFY(barShown(buttons[1]));
    QVERIFY(!barShown(toggle));
    QVERIFY(!ChosenMark::of(radio));
}

// A control turned off is drawn faded, and a panel turned off fades as one (its
// controls are not faded twice); turned on again, each looks as before.
void TestSmallWidgets::controlsThatAreOffFadeAsAWhole()
{
    DisabledLook::install();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *panel = new QFrame;
    auto *inner = new QPushButton(QStringLiteral("Inner"), panel);
    auto *box = new QCheckBox(QStringLiteral("Close to tray"));
    layout->addWidget(panel);
    layout->addWidget(box);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto faded = [](QWidget *w) {
        auto *fade = qobject_cast<QGraphicsOpacityEffect *>(w->graphicsEffect());
        return fade && fade->opacity() < 1.0;
    };

    box->setEnabled(false);
    QVERIFY(faded(box));
    box->setEnabled(true);
    QVERIFY(!box->graphicsEffect());

    inner->setEnabled(false);
    QVERIFY(faded(inner));
    panel->setEnabled(false);
    QVERIFY(faded(panel));
    QVERIFY(!inner->graphicsEffect());
    panel->setEnabled(true);
    QVERIFY(!panel->graphicsEffect());
    QVERIFY(faded(inner));

    // Off before it was first shown.
    auto *early = new QLabel(QStringLiteral("Early"));
    early->setEnabled(false);
    layout->addWidget(early);
    early->show();
    QVERIFY(faded(early));
    // A widget with an off look of its own keeps it.
    auto *own = new QLabel(QStringLiteral("Own"));
    own->setProperty(DisabledLook::kOwnLookProperty, true);
    layout->addWidget(own);
    own->setEnabled(false);
    QVERIFY(!own->graphicsEffect());
    // The window itself keeps no effect.
    window.setEnabled(false);
    QVERIFY(!window.graphicsEffect());
}

TAVRIX_TEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
