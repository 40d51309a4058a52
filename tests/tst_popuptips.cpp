#include "support/testmain.h"
#include "widgets/arrowwidget.h"
#include "widgets/dcustomeventtipexplain.h"
#include "widgets/dtooltipexplain.h"
#include "widgets/readablecolour.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>

class TestPopupTips : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void constructedAsTranslucentPopup();
    void themeColourText_data();
    void themeColourText();
    void outlinePerArrowMode_data();
    void outlinePerArrowMode();
    void paintedArrowFollowsMode();
    void contentMarginsPerMode_data();
    void contentMarginsPerMode();
    void deactivationHidesOnce();
    void enterAndLeaveAreReported();
    void fittedOnScreen_data();
    void fittedOnScreen();
    void shownTipStaysOnScreen();
    void popupWindowReportsTheUsersClosing();
    void activationHandedBackWithoutAClickIsUndone_data();
    void activationHandedBackWithoutAClickIsUndone();
    void deactivationBeforeItsActivationKeepsItOpen();
    void keyTipHighlight_data();
    void keyTipHighlight();
    void detailElidedAtWidthLimit();
    void tooltipText();
    void helpTextsReadInTheirWeight_data();
    void helpTextsReadInTheirWeight();
};

void TestPopupTips::constructedAsTranslucentPopup()
{
    ArrowWidget popup(1);
    QCOMPARE(popup.arrowPosX(), 50);
    QCOMPARE(popup.arrowMode(), 1);
    QVERIFY(popup.testAttribute(Qt::WA_TranslucentBackground));
    const Qt::WindowFlags flags = popup.windowFlags();
    QVERIFY(flags.testFlag(Qt::ToolTip) && flags.testFlag(Qt::FramelessWindowHint)
            && flags.testFlag(Qt::WindowStaysOnTopHint));
    // Only the margin around the body is see-through: with a compositor a window
    // opacity below one would show the window below through the tip's text.
    QCOMPARE(popup.windowOpacity(), 1.0);
    QVERIFY(popup.graphicsEffect());
    QVERIFY(!popup.isPopupShown());
    QCOMPARE(popup.backgroundColor().alpha(), 255);
}

void TestPopupTips::themeColourText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("three numbers") << "46,47,80" << QColor(46, 47, 80, 255);
    QTest::newRow("alpha ignored") << "46,47,80,128" << QColor(46, 47, 80, 255);
    QTest::newRow("blanks") << " 1, 2 ,3" << QColor(1, 2, 3, 255);
    QTest::newRow("too few") << "12" << QColor(12, 0, 0, 255);
    QTest::newRow("out of range") << "300,-4,x" << QColor(255, 0, 0, 255);
    QTest::newRow("empty") << "" << QColor(0, 0, 0, 255);
}

void TestPopupTips::themeColourText()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QCOMPARE(ArrowWidget::colorFromThemeText(text), colour);
}

void TestPopupTips::outlinePerArrowMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPointF>("inside");
    QTest::addColumn<QPointF>("outside");
    // A 260 x 120 pop-up with the arrow at x 123: the tip is at x 130.
    QTest::newRow("top arrow: tip") << 0 << QPointF(130, 17) << QPointF(130, 13);
    QTest::newRow("top arrow: body starts at 25") << 0 << QPointF(20, 27) << QPointF(20, 22);
    QTest::newRow("top arrow: beside it") << 0 << QPointF(130, 24) << QPointF(120, 20);
    QTest::newRow("bottom arrow: tip") << 1 << QPointF(130, 118) << QPointF(130, 121);
    QTest::newRow("bottom arrow: beside it") << 1 << QPointF(130, 110) << QPointF(120, 110);
    QTest::newRow("bottom arrow: body top 15") << 1 << QPointF(20, 17) << QPointF(20, 13);
    QTest::newRow("no arrow below") << 2 << QPointF(130, 104) << QPointF(130, 110);
    QTest::newRow("no arrow above") << 2 << QPointF(130, 16) << QPointF(130, 13);
}

void TestPopupTips::outlinePerArrowMode()
{
    QFETCH(int, mode);
    QFETCH(QPointF, inside);
    QFETCH(QPointF, outside);
    const QPainterPath path = ArrowWidget::outline(mode, QSize(260, 120), 123);
    QVERIFY(path.contains(inside));
    QVERIFY(!path.contains(outside));
    // The 15-pixel band on the sides is always left for the shadow.
    QVERIFY(!path.contains(QPointF(10, 60)));
    QVERIFY(!path.contains(QPointF(250, 60)));
    QVERIFY(path.contains(QPointF(240, 60)));
}

void TestPopupTips::paintedArrowFollowsMode()
{
    for (int mode : {0, 1, 2}) {
        ArrowWidget popup(mode);
        popup.setFixedSize(230, 70);
        popup.setArrowPosX(30);
        popup.setGraphicsEffect(nullptr);  // paint only the body and arrow
        popup.setBackgroundColor(200, 10, 10);
        QImage image(popup.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        popup.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        auto opaque = [&image](int x, int y) { return image.pixelColor(x, y).alpha() == 255; };
        auto clear = [&image](int x, int y) { return image.pixelColor(x, y).alpha() == 0; };
        // The arrow (x 30 to 45) sticks out of the body where the body leaves the band empty.
        const bool topArrow = opaque(37, 20) && clear(20, 20);
        const bool bottomArrow = opaque(37, 65) && clear(20, 65);
        QCOMPARE(image.pixelColor(115, 40), QColor(200, 10, 10));
        QCOMPARE(topArrow, mode == 0);
        QCOMPARE(bottomArrow, mode == 1);
    }
}

void TestPopupTips::contentMarginsPerMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("top");
    QTest::newRow("top arrow") << 0 << 25;
    QTest::newRow("bottom arrow") << 1 << 15;
    QTest::newRow("no arrow") << 2 << 15;
}

void TestPopupTips::contentMarginsPerMode()
{
    QFETCH(int, mode);
    QFETCH(int, top);
    ArrowWidget popup(mode);
    auto *tip = new DToolTipExplain(&popup);
    popup.setCenterWidget(tip);
    QCOMPARE(popup.layout()->contentsMargins(), QMargins(15, top, 15, 15));
    QCOMPARE(popup.layout()->spacing(), 0);
    QCOMPARE(popup.layout()->indexOf(tip), 0);

    // Replacing the content keeps one layout with the new content alone.
    auto *other = new DToolTipExplain(&popup);
    popup.setCenterWidget(other);
    QCOMPARE(popup.layout()->count(), 1);
    QCOMPARE(popup.layout()->indexOf(other), 0);
}

void TestPopupTips::deactivationHidesOnce()
{
    QWidget owner;
    ArrowWidget popup(1, &owner);
    QSignalSpy hidden(&popup, &ArrowWidget::sigArrowWidgetHide);
    popup.setFixedSize(230, 70);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    popup.activateWindow();

    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&popup, &deactivate);
    QVERIFY(!popup.isVisible());
    QCOMPARE(hidden.count(), 1);
    QCoreApplication::sendEvent(&popup, &deactivate);
    QCOMPARE(hidden.count(), 1);

    // Shown again, it hides again.
    popup.show();
    QCoreApplication::sendEvent(&popup, &deactivate);
    QCOMPARE(hidden.count(), 2);
}

void TestPopupTips::fittedOnScreen_data()
{
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QPoint>("fitted");
    QTest::newRow("inside stays") << QPoint(100, 100) << QPoint(100, 100);
    QTest::newRow("past the right edge") << QPoint(1300, 100) << QPoint(1366 - 310, 100);
    QTest::newRow("past the bottom") << QPoint(100, 700) << QPoint(100, 768 - 173);
    QTest::newRow("above and left of the screen") << QPoint(-40, -90) << QPoint(0, 0);
}

void TestPopupTips::fittedOnScreen()
{
    QFETCH(QPoint, wanted);
    QFETCH(QPoint, fitted);
    QCOMPARE(ArrowWidget::fittedTopLeft(wanted, QSize(310, 173), QRect(0, 0, 1366, 768)), fitted);
    // Larger than the area: the top-left corner stays on it.
    QCOMPARE(ArrowWidget::fittedTopLeft(QPoint(500, 500), QSize(2000, 900), QRect(0, 0, 1366, 768)), QPoint(0, 0));
}

void TestPopupTips::shownTipStaysOnScreen()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ArrowWidget popup(1);
    popup.setFixedSize(310, 173);
    popup.setArrowPosX(30);
    popup.move(area.right() - 100, area.bottom() - 50);
    popup.show();
    QVERIFY(area.contains(popup.geometry()));
    // The arrow moves with the difference, so it still points at its control.
    QCOMPARE(popup.arrowShift(), popup.width() - 101);
    popup.hide();
    popup.move(area.topLeft() + QPoint(10, 10));
    popup.show();
    QCOMPARE(popup.pos(), area.topLeft() + QPoint(10, 10));
    QCOMPARE(popup.arrowShift(), 0);
    // A tip that shows moves on to the next key without a new showing (the pointer went
    // from key to key): it is kept on screen there too, and back with its arrow unshifted.
    popup.moveOnScreen(QPoint(area.right() - 100, area.top() + 10));
    QVERIFY(popup.isVisible());
    QVERIFY(area.contains(popup.geometry()));
    QCOMPARE(popup.arrowShift(), popup.width() - 101);
    popup.moveOnScreen(area.topLeft() + QPoint(20, 10));
    QCOMPARE(popup.pos(), area.topLeft() + QPoint(20, 10));
    QCOMPARE(popup.arrowShift(), 0);
}

void TestPopupTips::popupWindowReportsTheUsersClosing()
{
    QWidget owner;
    owner.show();
    ArrowWidget popup(0, &owner);
    popup.setFixedSize(160, 130);
    QSignalSpy hidden(&popup, &ArrowWidget::sigArrowWidgetHide);
    popup.popUpAt(QPoint(40, 40));
    QVERIFY(popup.isPopupWindow());
    QVERIFY(popup.isVisible());
    // It takes the input as the active window, and is no Qt::Popup, whose controls
    // assistive tools never see.
    QTRY_COMPARE(QApplication::activeWindow(), &popup);
    QVERIFY(popup.windowType() != Qt::Popup);
    // Escape closes it, as any pop-up.
    QTest::keyClick(&popup, Qt::Key_Escape);
    QVERIFY(!popup.isVisible());
    QCOMPARE(hidden.count(), 1);
    // The owner's own hide is not reported back, nor a deactivation after it.
    popup.popUpAt(QPoint(40, 40));
    popup.hide();
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&popup, &deactivate);
    QCOMPARE(hidden.count(), 1);
    // A click outside closes the pop-up through close().
    popup.popUpAt(QPoint(40, 40));
    popup.close();
    QVERIFY(!popup.isVisible());
    QCOMPARE(hidden.count(), 2);
    // A deactivation of the shown pop-up, once it had the activation, closes it once.
    owner.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &owner);
    popup.popUpAt(QPoint(40, 40));
    QTRY_COMPARE(QApplication::activeWindow(), &popup);
    QCoreApplication::sendEvent(&popup, &deactivate);
    QCoreApplication::sendEvent(&popup, &deactivate);
    QVERIFY(!popup.isVisible());
    QCOMPARE(hidden.count(), 3);
}

void TestPopupTips::activationHandedBackWithoutAClickIsUndone_data()
{
    // A busy window manager gives the activation back to the window the pop-up was
    // opened from, with no click; the pointer's click on that window may also reach the
    // program before or after the activation it brought.
    QTest::addColumn<bool>("clickFirst");
    QTest::newRow("activation, then the click") << false;
    QTest::newRow("click, then the activation") << true;
}

void TestPopupTips::activationHandedBackWithoutAClickIsUndone()
{
    QFETCH(bool, clickFirst);
    QWidget owner;
    owner.resize(200, 200);
    owner.show();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    ArrowWidget popup(0, &owner);
    popup.setFixedSize(160, 130);
    QSignalSpy hidden(&popup, &ArrowWidget::sigArrowWidgetHide);
    popup.popUpAt(QPoint(40, 40));
    QTRY_COMPARE(QApplication::activeWindow(), &popup);
    // No click: the pop-up stays and takes the activation again.
    owner.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &popup);
    QVERIFY(popup.isVisible());
    QCOMPARE(hidden.count(), 0);
    // A click on the owner closes it, whichever comes first.
    if (clickFirst)
        QTest::mouseClick(&owner, Qt::LeftButton, {}, QPoint(150, 150));
    owner.activateWindow();
    if (!clickFirst)
        QTest::mouseClick(&owner, Qt::LeftButton, {}, QPoint(150, 150));
    QTRY_VERIFY(!popup.isVisible());
    QCOMPARE(hidden.count(), 1);
    // The next showing is kept once more.
    popup.popUpAt(QPoint(40, 40));
    QTRY_COMPARE(QApplication::activeWindow(), &popup);
    owner.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &popup);
    QVERIFY(popup.isVisible());
}

// On a busy machine the window manager hands a new pop-up the activation late, and a
// deactivation may reach it first (its opener's, when the key capture's grab takes the
// opener's focus): the pop-up has lost nothing yet.
void TestPopupTips::deactivationBeforeItsActivationKeepsItOpen()
{
    QWidget owner;
    owner.resize(200, 200);
    owner.show();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    ArrowWidget popup(0, &owner);
    popup.setFixedSize(160, 130);
    QSignalSpy hidden(&popup, &ArrowWidget::sigArrowWidgetHide);
    popup.popUpAt(QPoint(40, 40));
    QVERIFY(QApplication::activeWindow() != &popup);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&popup, &deactivate);
    QVERIFY(popup.isVisible());
    QCOMPARE(hidden.count(), 0);
    // Once it had the activation, losing it closes it as before.
    QTRY_COMPARE(QApplication::activeWindow(), &popup);
    QCoreApplication::sendEvent(&popup, &deactivate);
    QVERIFY(!popup.isVisible());
    QCOMPARE(hidden.count(), 1);
    // Not yet active, it still closes on a click elsewhere in the program.
    owner.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &owner);
    popup.popUpAt(QPoint(40, 40));
    QVERIFY(QApplication::activeWindow() != &popup);
    QTest::mouseClick(&owner, Qt::LeftButton, {}, QPoint(150, 150));
    QVERIFY(!popup.isVisible());
    QCOMPARE(hidden.count(), 2);
}

void TestPopupTips::enterAndLeaveAreReported()
{
    ArrowWidget popup(0);
    QSignalSpy entered(&popup, &ArrowWidget::sigArrowWidgetMouseEnter);
    QSignalSpy left(&popup, &ArrowWidget::sigArrowWidgetMouseLeave);
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&popup, &enter);
    QCoreApplication::sendEvent(&popup, &leave);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 1);
}

void TestPopupTips::keyTipHighlight_data()
{
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<bool>("canRemap");
    QTest::addColumn<bool>("highlighted");
    QTest::newRow("Fn") << "Fn" << true << true;
    QTest::newRow("fn") << "fn" << true << true;
    QTest::newRow("FN") << "FN" << true << true;
    QTest::newRow("fN is not Fn") << "fN" << true << false;
    QTest::newRow("Fn1 is not Fn") << "Fn1" << true << false;
    QTest::newRow("not remappable") << "Esc" << false << true;
    QTest::newRow("plain key") << "A" << true << false;
}

void TestPopupTips::keyTipHighlight()
{
    QFETCH(QString, keyName);
    QFETCH(bool, canRemap);
    QFETCH(bool, highlighted);
    DCustomEventTipExplain tip;
    QCOMPARE(tip.keyNameLabel()->size(), QSize(230, 30));
    QVERIFY(tip.keyNameLabel()->styleSheet().contains("14pt"));

    tip.setInfo({keyName, "Macro", "Copy burst", canRemap});
    QCOMPARE(tip.keyNameLabel()->text(), keyName);
    QCOMPARE(tip.functionNameLabel()->text(), QString("Macro"));
    QCOMPARE(tip.detailLabel()->text(), QString("Copy burst"));
    const QString colour = highlighted ? "255,143,31" : "245,245,245";
    for (QLabel *label : {tip.keyNameLabel(), tip.detailLabel()}) {
        QCOMPARE(label->styleSheet(), QString("color: rgb(%1); font: 75 12pt \"Microsoft YaHei\";").arg(colour));
    }
    QVERIFY(tip.functionNameLabel()->styleSheet().contains("rgb(245, 245, 245)"));
}

void TestPopupTips::detailElidedAtWidthLimit()
{
    QFont font("Microsoft YaHei");
    font.setPointSize(12);
    const QFontMetrics metrics(font);
    const QString text = "Launch /usr/local/bin/some-long-application-name";
    const int full = metrics.horizontalAdvance(text);
    QVERIFY(full > 100);

    // A text exactly as wide as the limit stays whole; one pixel narrower a limit cuts it.
    QCOMPARE(DCustomEventTipExplain::elideToWidth(text, font, full), text);
    const QString cut = DCustomEventTipExplain::elideToWidth(text, font, full - 1);
    QVERIFY(cut.endsWith(QChar(0x2026)));
    QVERIFY(metrics.horizontalAdvance(cut) <= full - 1);
    QCOMPARE(DCustomEventTipExplain::elideToWidth("Mute", font, 215), QString("Mute"));

    // The tip cuts its detail at 215 pixels.
    DCustomEventTipExplain tip;
    const QString longDetail = QString(80, QLatin1Char('W'));
    tip.setInfo({"A", "Text", longDetail, true});
    QVERIFY(tip.detailLabel()->text().endsWith(QChar(0x2026)));
    QVERIFY(metrics.horizontalAdvance(tip.detailLabel()->text()) <= DCustomEventTipExplain::kDetailWidth);
    // What the cut line stands for is read whole.
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(tip.detailLabel());
    QVERIFY(read);
    QCOMPARE(read->text(QAccessible::Name), longDetail);
    tip.setInfo({"A", "Text", "Mute", true});
    QCOMPARE(read->text(QAccessible::Name), QString("Mute"));
}

void TestPopupTips::tooltipText()
{
    DToolTipExplain tip;
    QCOMPARE(tip.text(), QString("ABC66666666666"));
    tip.setText("Trigger point");
    QCOMPARE(tip.text(), QString("Trigger point"));
    QVERIFY(tip.findChild<QLabel *>()->minimumHeight() >= 40);
}

void TestPopupTips::helpTextsReadInTheirWeight_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<double>("least");
    // A thin text that already reaches 4.5:1 still reads faint: its colour aims at 9:1.
    QTest::newRow("thin") << int(QFont::Light) << 9.0;
    QTest::newRow("normal") << int(QFont::Normal) << 4.5;
}

void TestPopupTips::helpTextsReadInTheirWeight()
{
    QFETCH(int, weight);
    QFETCH(double, least);
    ArrowWidget popup(1);
    popup.setBackgroundColor(240, 240, 240);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    auto *label = new QLabel(QStringLiteral("Press the key to record it"));
    QFont font = label->font();
    font.setWeight(weight);
    label->setFont(font);
    // 5:1 on the bubble.
    label->setStyleSheet(QStringLiteral("color: rgb(105, 105, 105);"));
    layout->addWidget(label);
    popup.setCenterWidget(content);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    label->ensurePolished();
    const QColor text = label->palette().color(label->foregroundRole());
    QVERIFY2(ReadableColour::contrast(text, QColor(240, 240, 240)) >= least, qPrintable(text.name()));
}

TAVRIX_TEST_MAIN(TestPopupTips)
#include "tst_popuptips.moc"
