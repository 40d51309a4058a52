// Renders the shared widgets offscreen and saves the pictures under the build
// folder (tests/screenshots), so a person can look at them, and checks a few
// pixels that tell the shape is right.

#include "support/testmain.h"
#include "widgets/arrowwidget.h"
#include "widgets/batteryitem.h"
#include "widgets/cbnotice.h"
#include "widgets/dcustomeventtipexplain.h"
#include "widgets/dtooltipexplain.h"

#include <QDir>
#include <QHBoxLayout>

namespace {

// Each call makes the folder next to the test executable, so the first save finds it present;
// mkpath also succeeds when it already exists.
QString screenshotDir()
{
    const QString dir = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir;
}

// The format follows the name's suffix; a false return fails the caller's QVERIFY.
bool save(const QImage &image, const QString &name)
{
    return image.save(screenshotDir() + "/" + name);
}

}  // namespace

class TestWidgetScreenshots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toast();
    void arrowPopups();
    void batteryGauges();
};

// The owner is shown and exposed before the notice appears, so grab() renders both together in one
// picture.
void TestWidgetScreenshots::toast()
{
    QWidget owner;
    owner.setFixedSize(420, 200);
    owner.setStyleSheet("background: rgb(30, 31, 50);");
    // A plain QWidget draws its style-sheet background only with this attribute; without it, the
    // corner check below would not see the owner's colour.
    owner.setAttribute(Qt::WA_StyledBackground);
    auto *notice = new CbNotice(&owner);
    notice->setTextPixelSize(14);
    notice->setBackgroundColor(QColor(46, 47, 80, 200));
    notice->setTextColor(QColor(255, 143, 31, 255));
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    notice->showMessageAt("Set config success", QPoint(210, 40));
    const QImage image = owner.grab().toImage();
    QVERIFY(save(image, "toast.png"));

    const QRect box = notice->geometry();
    QCOMPARE(box.height(), 40);
    // Pill-shaped: the corner of the box shows the owner, its middle the box colour.
    QCOMPARE(image.pixelColor(box.topLeft()), QColor(30, 31, 50));
    // A pill 40 high has ends of radius 20, so at the centre row the curve reaches the box's left
    // edge and 8 pixels in lies inside the body.
    const QColor middle = image.pixelColor(box.left() + 8, box.center().y());
    QVERIFY(middle != QColor(30, 31, 50));
}

void TestWidgetScreenshots::arrowPopups()
{
    ArrowWidget keyTipPopup(ArrowWidget::ArrowBottom);
    keyTipPopup.setFixedSize(260, 120);
    // The checks below read x 130, 7 pixels past this position, for the arrow, and x 60 for the
    // shadow away from it.
    keyTipPopup.setArrowPosX(123);
    keyTipPopup.setBackgroundColor(46, 47, 80);
    auto *keyTip = new DCustomEventTipExplain(&keyTipPopup);
    keyTip->setInfo(
        {"Fn", "Key Combination", "Left Ctrl+Left Shift+Left Alt+Left Win+Right Ctrl+Right Shift+Right Alt+A", true});
    keyTipPopup.setCenterWidget(keyTip);
    keyTipPopup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keyTipPopup));
    const QImage keyImage = keyTipPopup.grab().toImage();
    QVERIFY(save(keyImage, "arrow_keytip_bottom.png"));
    // rgb() drops alpha, so only the colour must match even if the popup is drawn translucent.
    QCOMPARE(keyImage.pixelColor(130, 110).rgb(), QColor(46, 47, 80).rgb());  // arrow below the body
    QCOMPARE(keyImage.pixelColor(60, 110).alpha() < 255, true);               // shadow band beside it

    ArrowWidget tipPopup(ArrowWidget::ArrowTop);
    tipPopup.setFixedSize(230, 80);
    tipPopup.setArrowPosX(30);
    tipPopup.setBackgroundColor(46, 47, 80);
    auto *tip = new DToolTipExplain(&tipPopup);
    tip->setText("Trigger point 1.5 mm");
    tipPopup.setCenterWidget(tip);
    tipPopup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tipPopup));
    const QImage tipImage = tipPopup.grab().toImage();
    QVERIFY(save(tipImage, "arrow_tooltip_top.png"));
    // Same 7-pixel offset from the arrow position as in the bottom popup: 30 + 7 = 37, at y 20
    // above the body.
    QCOMPARE(tipImage.pixelColor(37, 20).rgb(), QColor(46, 47, 80).rgb());  // arrow above the body
}

void TestWidgetScreenshots::batteryGauges()
{
    QWidget panel;
    panel.setStyleSheet("background: rgb(30, 31, 50);");
    panel.setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(&panel);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(8);
    QList<BatteryItem *> gauges;
    // 255 lies beyond 0 to 100, and the last check below makes sure such a value still draws
    // inside the frame.
    for (int percent : {10, 25, 40, 80, 100, 255}) {
        auto *gauge = new BatteryItem(&panel);
        gauge->setFixedSize(34, 16);
        gauge->setValue(percent);
        row->addWidget(gauge);
        gauges << gauge;
    }
    // This gauge is not added to gauges, so gauges.last() stays the 255 one.
    auto *charging = new BatteryItem(&panel);
    charging->setFixedSize(34, 16);
    charging->setShowText(false);
    charging->setValue(60);
    row->addWidget(charging);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QImage image = panel.grab().toImage();
    QVERIFY(save(image, "battery.png"));
    // FastTransformation copies pixels without smoothing, so the 4x picture keeps the bar edges
    // sharp.
    QVERIFY(save(image.scaled(image.size() * 4, Qt::KeepAspectRatio, Qt::FastTransformation), "battery_x4.png"));

    // The 255 report draws a full bar (x 2 to 27) that stops inside the frame.
    const QImage full = gauges.last()->grab().toImage();
    // Counts the pixels in column x that exactly match the bar colour; a column the bar misses
    // gives 0.
    auto barPixelsInColumn = [&full](int x) {
        int n = 0;
        for (int y = 0; y < full.height(); ++y)
            n += full.pixelColor(x, y).rgb() == QColor(100, 150, 100).rgb();
        return n;
    };
    QVERIFY(barPixelsInColumn(2) > 0);
    QVERIFY(barPixelsInColumn(27) > 0);
    // Columns 28 up to the widget's last column, 33 for the fixed width of 34, must hold no bar
    // pixels.
    for (int x = 28; x < full.width(); ++x)
        QCOMPARE(barPixelsInColumn(x), 0);
}

TAVRIX_TEST_MAIN(TestWidgetScreenshots)
#include "tst_widgetscreenshots.moc"
