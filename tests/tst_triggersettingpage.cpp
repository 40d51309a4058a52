// The magnetic trigger tab: the travel scale's levels, snapping and handle rules, the
// configuration "Apply" hands over in each state, the keyboard's answers, the report rate,
// calibration and the explanation pop-ups; then the tab on a device page with an emulated
// magnetic keyboard.
#include "appcore/ddatamanager.h"
#include "appcore/qtlinguist.h"
#include "devicepage/ddevicepage.h"
#include "emudevice.h"
#include "emumodel.h"
#include "keyboardview/hiddevicejoinframe.h"
#include "keyboardview/keyboardbutcustom.h"
#include "magnetic/dkeycalibrationexplaindia.h"
#include "magnetic/dsensitivityshowwidget.h"
#include "magnetic/dtriggersettingpage.h"
#include "support/testmain.h"
#include "ui_dtriggersettingpage.h"
#include "widgets/arrowwidget.h"
#include "widgets/focusring.h"
#include "widgets/slidercustomwidget.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <memory>

Q_DECLARE_METATYPE(QList<int>)

namespace {

using Config = QList<int>;

// Levels reported by one repaint, by handle.
QMap<int, int> paintedLevels(DSensitivityShowWidget &scale)
{
    QSignalSpy spy(&scale, &DSensitivityShowWidget::sigCurrentStrengthNumBack);
    scale.repaint();
    QMap<int, int> levels;
    for (const QList<QVariant> &args : spy)
        levels[args[0].toInt()] = args[1].toInt();
    return levels;
}

// A drag step with the left button held, sent straight to the widget.
void dragTo(QWidget *widget, const QPoint &pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// A scale of 41 levels on 140 px, as the trigger tab sets it up for a precision of 40.
void setUp41(DSensitivityShowWidget &scale)
{
    scale.resize(168, 140);
    scale.setScaleSize(168, 140);
    scale.setLevelCount(41);
    scale.setBarWidth(38);
    scale.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scale));
}

// Loads a language and lets the application take in the change it posts.
bool switchTo(int language)
{
    static QtLinguist linguist(QString::fromLocal8Bit(qgetenv("TAVRIX_BIN_DIR")) + "/translation");
    if (!linguist.loadLanguage(language))
        return false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
    return true;
}

QString languageName(int language)
{
    return QString::fromLatin1(QMetaEnum::fromType<QtLinguist::Language>().valueToKey(language));
}

// Height a word-wrapped text of the widget's font takes at a width.
int wrappedHeight(const QWidget *widget, const QString &text, int width)
{
    return QFontMetrics(widget->font()).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
}

}  // namespace

class TestTriggerSettingPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        DDataManager::getInstance()->setMagneticPrecision(40);
        DDataManager::getInstance()->setKeyRateOfReturnNum(1);
        DDataManager::getInstance()->setCalibrationMode(false);
    }

    void cleanup() { QVERIFY(switchTo(QtLinguist::English)); }

    void scaleGeometry()
    {
        DSensitivityShowWidget scale;
        scale.setScaleSize(168, 140);
        scale.setLevelCount(41);
        QCOMPARE(scale.stride(), 3);
        QCOMPARE(scale.blockHeight(), 1);
        QCOMPARE(scale.levelPosition(1), 8);
        QCOMPARE(scale.levelPosition(40), 125);
        QCOMPARE(scale.levelPosition(41), -1);
    }

    void scaleSnapsToLevels_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("level");
        QTest::newRow("above the column") << -30 << 1;
        QTest::newRow("below the column") << 400 << 40;
        QTest::newRow("on level 10") << 35 << 10;
        QTest::newRow("nearer the upper") << 36 << 10;
        QTest::newRow("nearer the lower") << 37 << 11;
    }
    void scaleSnapsToLevels()
    {
        QFETCH(int, y);
        QFETCH(int, level);
        DSensitivityShowWidget scale;
        setUp41(scale);
        QTest::mousePress(&scale, Qt::LeftButton, {}, QPoint(84, 60));
        QVERIFY(scale.isDragging());  // one handle: a press anywhere starts a drag
        dragTo(&scale, QPoint(84, y));
        QCOMPARE(paintedLevels(scale).value(DSensitivityShowWidget::CENTER), level);
        QTest::mouseRelease(&scale, Qt::LeftButton, {}, QPoint(84, y));
        QVERIFY(!scale.isDragging());
    }

    void scaleTieGoesDeeper()
    {
        // Stride 4 (H = 164, N = 41): levels 10 and 11 at 45 and 49, 47 is halfway.
        DSensitivityShowWidget scale;
        scale.resize(168, 164);
        scale.setScaleSize(168, 164);
        scale.setLevelCount(41);
        scale.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scale));
        QTest::mousePress(&scale, Qt::LeftButton, {}, QPoint(84, 47));
        QCOMPARE(paintedLevels(scale).value(DSensitivityShowWidget::CENTER), 11);
    }

    void quickTriggerKeepsPressBelowRelease()
    {
        DSensitivityShowWidget scale;
        setUp41(scale);
        scale.setDualHandles(1);
        scale.setQuickTriggerMode(true);
        scale.setPressLevel(20);
        scale.setReleaseLevel(19);
        QCOMPARE(paintedLevels(scale), (QMap<int, int> {{0, 20}, {2, 19}}));

        // Dragging the press handle upwards past the release point leaves it at 20.
        const QPoint grab(scale.pressGrabX(), scale.levelPosition(20));
        QTest::mousePress(&scale, Qt::LeftButton, {}, grab);
        QVERIFY(scale.isDragging());
        dragTo(&scale, QPoint(grab.x(), scale.levelPosition(12)));
        QCOMPARE(paintedLevels(scale), (QMap<int, int> {{0, 20}, {2, 19}}));
        // Downwards it moves freely.
        dragTo(&scale, QPoint(grab.x(), scale.levelPosition(30)));
        QCOMPARE(paintedLevels(scale).value(0), 30);
        QTest::mouseRelease(&scale, Qt::LeftButton, {}, grab);

        // Without quick trigger the handles may pass each other.
        scale.setQuickTriggerMode(false);
        scale.setPressLevel(5);
        QCOMPARE(paintedLevels(scale), (QMap<int, int> {{0, 5}, {2, 19}}));
    }

    void pressBesideTheHandleJumpsWithoutDragging()
    {
        DSensitivityShowWidget scale;
        setUp41(scale);
        scale.setDualHandles(1);
        scale.setPressLevel(20);
        scale.setReleaseLevel(25);
        paintedLevels(scale);
        // In the press zone, 10 px below the handle.
        QTest::mousePress(&scale, Qt::LeftButton, {}, QPoint(scale.pressGrabX(), scale.levelPosition(20) + 10));
        QVERIFY(!scale.isDragging());
        QCOMPARE(paintedLevels(scale).value(0), 23);
        dragTo(&scale, QPoint(scale.pressGrabX(), scale.levelPosition(35)));
        QCOMPARE(paintedLevels(scale).value(0), 23);
    }

    // The travel takes the focus and moves from the keyboard: Up and Down a level,
    // Home and End to the ends, Left and Right choose the press or release handle;
    // quick trigger still keeps the press point below the release point.
    void scaleMovesFromTheKeyboard()
    {
        DSensitivityShowWidget scale;
        setUp41(scale);
        QCOMPARE(scale.focusPolicy(), Qt::StrongFocus);
        scale.setCenterLevel(20);
        scale.activateWindow();
        scale.setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(scale.hasFocus());
        const QImage focused = scale.grab().toImage();
        scale.clearFocus();
        QVERIFY(scale.grab().toImage() != focused);  // the focus mark shows only with the focus
        scale.setFocus(Qt::TabFocusReason);
        struct Step
        {
            Qt::Key key;
            int level;
        };
        for (const Step &step : {Step {Qt::Key_Down, 21}, Step {Qt::Key_Up, 20}, Step {Qt::Key_Home, 1},
                                 Step {Qt::Key_Up, 1}, Step {Qt::Key_End, 40}, Step {Qt::Key_Down, 40}}) {
            QTest::keyClick(&scale, step.key);
            QCOMPARE(paintedLevels(scale).value(DSensitivityShowWidget::CENTER), step.level);
        }

        scale.setDualHandles(1);
        scale.setQuickTriggerMode(true);
        scale.setPressLevel(20);
        scale.setReleaseLevel(18);
        QTest::keyClick(&scale, Qt::Key_Up);  // the press handle first
        QCOMPARE(paintedLevels(scale), (QMap<int, int> {{0, 19}, {2, 18}}));
        QTest::keyClick(&scale, Qt::Key_Up);  // not past the release point
        QCOMPARE(paintedLevels(scale), (QMap<int, int> {{0, 19}, {2, 18}}));
        QTest::keyClick(&scale, Qt::Key_Right);
        QTest::keyClick(&scale, Qt::Key_Up);
        QCOMPARE(paintedLevels(scale), (QMap<int, int> {{0, 19}, {2, 17}}));
        QTest::keyClick(&scale, Qt::Key_Left);
        QTest::keyClick(&scale, Qt::Key_Up);
        QCOMPARE(paintedLevels(scale), (QMap<int, int> {{0, 18}, {2, 17}}));
    }

    void scaleWithoutLevelsDrawsNoHandle()
    {
        DSensitivityShowWidget scale;
        scale.setScaleSize(168, 140);
        scale.setLevelCount(0);  // no precision yet
        scale.setCenterLevel(3);
        QVERIFY(paintedLevels(scale).isEmpty());
        scale.setLevelCount(1);
        QVERIFY(paintedLevels(scale).isEmpty());
    }

    void applyInEachState_data()
    {
        QTest::addColumn<bool>("quick");
        QTest::addColumn<bool>("separate");
        QTest::addColumn<Config>("sent");
        // Right after start-up the stored quick-trigger values are still 0.
        QTest::newRow("plain") << false << false << Config {0, 20, 20, 0, 0};
        QTest::newRow("quick") << true << false << Config {12, 20, 20, 10, 10};
        // Ticking the separate travels puts the sliders at 0.1 mm, and that is what is sent.
        QTest::newRow("quick-separate") << true << true << Config {13, 20, 19, 1, 1};
    }
    void applyInEachState()
    {
        QFETCH(bool, quick);
        QFETCH(bool, separate);
        QFETCH(Config, sent);
        DTriggerSettingPage page;
        page.resize(1100, 260);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.reloadSettings();
        QSignalSpy apply(&page, &DTriggerSettingPage::sigMagnetsKeysApplyConfig);
        if (quick)
            page.findChild<QCheckBox *>("checkBox_QuickTrigger")->click();
        if (separate)
            page.findChild<QCheckBox *>("checkBox_SecondarySensitivity")->click();
        page.travelScale()->repaint();
        page.findChild<QPushButton *>("pushButton_TriggerApply")->click();
        QCOMPARE(apply.count(), 1);
        Config args;
        for (const QVariant &v : apply.first())
            args << v.toInt();
        QCOMPARE(args, sent);
        QCOMPARE(page.travelScale()->dualHandles(), separate);
        QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget")->isVisible(), quick);
        if (quick && !separate)
            QCOMPARE(page.findChild<QLabel *>("label_Journey3")->text(), QString("1.0mm"));
    }

    // However a slider moves (keys, a drag's end, the page), Apply sends what it shows.
    void everySliderMoveIsStored()
    {
        DTriggerSettingPage page;
        page.show();
        page.reloadSettings();
        page.findChild<QCheckBox *>("checkBox_QuickTrigger")->click();
        auto *both = page.findChild<QSlider *>("horizontalSlider_PressReleaseJourney");
        QTest::keyClick(both, Qt::Key_Home);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(both, Qt::Key_Right);
        QCOMPARE(page.findChild<QLabel *>("label_Journey3")->text(), QString("0.5mm"));
        QCOMPARE(page.currentConfig().strengthNum_QuickTrigger_L, 5);
        QCOMPARE(page.currentConfig().strengthNum_QuickTrigger_R, 5);

        page.findChild<QCheckBox *>("checkBox_SecondarySensitivity")->click();
        QCOMPARE(page.findChild<QLabel *>("label_PressJourneySecond4")->text(), QString("0.1mm"));
        QCOMPARE(page.currentConfig().strengthNum_QuickTrigger_L, 1);
        auto *press = page.findChild<QSlider *>("horizontalSlider_PressJourney");
        QTest::keyClick(press, Qt::Key_End);
        QCOMPARE(page.findChild<QLabel *>("label_PressJourneySecond4")->text(), QString("2.0mm"));
        QCOMPARE(page.currentConfig().strengthNum_QuickTrigger_L, 20);
        QCOMPARE(page.currentConfig().strengthNum_QuickTrigger_R, 1);
        // Another language keeps the travel shown beside its slider.
        page.retranslateTexts();
        QCOMPARE(page.findChild<QLabel *>("label_PressJourneySecond4")->text(), QString("2.0mm"));
    }

    void keyAnswerShowsItsState_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("quickChecked");
        QTest::addColumn<bool>("secondaryChecked");
        QTest::addColumn<QString>("stackPage");
        QTest::addColumn<Config>("sent");
        QTest::addColumn<int>("quickPress");  // the keyboard's quick-trigger travels
        QTest::addColumn<int>("quickRelease");
        QTest::newRow("plain") << 0 << false << false << "page_SecondClose" << Config {0, 30, 30, 0, 0} << 5 << 3;
        QTest::newRow("separate") << 1 << false << true << "page_SecondOpen" << Config {1, 30, 25, 0, 0} << 5 << 3;
        // The quick-trigger travels are the ones the sliders show, within 1..20.
        QTest::newRow("quick") << 12 << true << false << "page_SecondClose" << Config {12, 30, 30, 5, 5} << 5 << 3;
        QTest::newRow("quick-separate") << 13 << true << true << "page_SecondOpen" << Config {13, 30, 25, 5, 3} << 5
                                        << 3;
        QTest::newRow("quick, travel 0") << 12 << true << false << "page_SecondClose" << Config {12, 30, 30, 1, 1} << 0
                                         << 0;
        QTest::newRow("quick-separate, out of range")
            << 13 << true << true << "page_SecondOpen" << Config {13, 30, 25, 1, 20} << 0 << 40;
        QTest::newRow("unknown type") << 7 << false << false << "page_SecondClose" << Config {0, 30, 30, 0, 0} << 5
                                      << 3;
    }
    void keyAnswerShowsItsState()
    {
        QFETCH(int, type);
        QFETCH(bool, quickChecked);
        QFETCH(bool, secondaryChecked);
        QFETCH(QString, stackPage);
        QFETCH(Config, sent);
        QFETCH(int, quickPress);
        QFETCH(int, quickRelease);
        DTriggerSettingPage page;
        page.resize(1100, 260);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.reloadSettings();
        // A click answer reaches the page through the data manager.
        DDataManager::getInstance()->queryDynamicDisplaySensitivityNum(1, 0, 0);
        DDataManager::getInstance()->relaySensitivityBackInfo(type, 30, 25, quickPress, quickRelease);
        page.travelScale()->repaint();
        QCOMPARE(page.findChild<QCheckBox *>("checkBox_QuickTrigger")->isChecked(), quickChecked);
        QCOMPARE(page.findChild<QCheckBox *>("checkBox_SecondarySensitivity")->isChecked(), secondaryChecked);
        QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget")->isVisible(), quickChecked);
        QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(), stackPage);
        QCOMPARE(page.travelScale()->quickTriggerMode(), quickChecked);
        const MagnetKeyTriggerConfig c = page.currentConfig();
        QCOMPARE((Config {c.selMode, c.strengthNum_L, c.strengthNum_R, c.strengthNum_QuickTrigger_L,
                          c.strengthNum_QuickTrigger_R}),
                 sent);
        if (type == 12 && quickPress == 5)
            QCOMPARE(page.findChild<QLabel *>("label_Journey3")->text(), QString("0.5mm"));
        if (type == 13 && quickRelease == 3)
            QCOMPARE(page.findChild<QLabel *>("label_ReleaseJourneySecond5")->text(), QString("0.3mm"));
    }

    void hoverAnswerDoesNotReachThePage()
    {
        DTriggerSettingPage page;
        page.reloadSettings();
        DDataManager::getInstance()->queryDynamicDisplaySensitivityNum(0, 0, 0);
        DDataManager::getInstance()->relaySensitivityBackInfo(13, 30, 25, 5, 3);
        QVERIFY(!page.findChild<QCheckBox *>("checkBox_QuickTrigger")->isChecked());
    }

    // The keyboard answers queries in order and its answer names no key: a click sent
    // while a hover answer is on its way gets its own answer, the hover tip the hover's.
    void answersReachWhoAsked()
    {
        DTriggerSettingPage page;
        page.reloadSettings();
        DDataManager *dm = DDataManager::getInstance();
        QSignalSpy hover(dm, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo);
        dm->queryDynamicDisplaySensitivityNum(0, 1, 1);
        dm->queryDynamicDisplaySensitivityNum(1, 2, 2);
        dm->relaySensitivityBackInfo(13, 30, 25, 5, 3);
        QCOMPARE(hover.count(), 1);
        QVERIFY(!page.findChild<QCheckBox *>("checkBox_QuickTrigger")->isChecked());
        dm->relaySensitivityBackInfo(12, 20, 20, 7, 7);
        QCOMPARE(hover.count(), 1);
        QVERIFY(page.findChild<QCheckBox *>("checkBox_QuickTrigger")->isChecked());
        QVERIFY(!page.findChild<QCheckBox *>("checkBox_SecondarySensitivity")->isChecked());
        QCOMPARE(page.currentConfig().strengthNum_QuickTrigger_L, 7);
    }

    void reportRate_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("label");
        QTest::newRow("1 kHz") << 1 << 0 << "1K";
        QTest::newRow("4 kHz") << 4 << 2 << "4K";
        QTest::newRow("8 kHz") << 8 << 3 << "8K";
        QTest::newRow("not yet reported") << 0 << 0 << "0K";
        QTest::newRow("unknown rate") << 3 << 0 << "3K";
    }
    void reportRate()
    {
        QFETCH(int, stored);
        QFETCH(int, position);
        QFETCH(QString, label);
        DDataManager::getInstance()->setKeyRateOfReturnNum(stored);
        DTriggerSettingPage page;
        page.reloadSettings();
        sliderCustomWidget *selector = page.rateSelector();
        QCOMPARE(selector->handleX(), selector->tickPositions().value(position));
        QCOMPARE(page.findChild<QLabel *>("label_Rate")->text(), label);
    }

    void movingTheRateSelectorSendsKilohertz()
    {
        DTriggerSettingPage page;
        page.reloadSettings();
        QSignalSpy rate(&page, &DTriggerSettingPage::sigKeyRateOfReturnCurrentNum);
        sliderCustomWidget *selector = page.rateSelector();
        const QList<int> ticks = selector->tickPositions();
        QTest::mouseClick(selector, Qt::LeftButton, {}, QPoint(ticks.last(), selector->lineY()));
        QTest::mouseClick(selector, Qt::LeftButton, {}, QPoint(ticks.first(), selector->lineY()));
        QCOMPARE(rate.count(), 2);
        QCOMPARE(rate[0][0].toInt(), 8);
        QCOMPARE(rate[1][0].toInt(), 1);
        QCOMPARE(page.findChild<QLabel *>("label_Rate")->text(), QString("1K"));
    }

    // The check box sits in a frame beside its help button: its focus ring, cut to a
    // frame no higher than the box, ran through the Q's tail and the "gg". The frame
    // holds the ring whole above and below the box, in every theme and direction.
    void quickTriggerRingGoesRoundItsCaption_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<bool>("rightToLeft");
        for (int theme = 0; theme < 5; ++theme)
            QTest::addRow("theme %d", theme) << theme << false;
        QTest::addRow("theme 0, right to left") << 0 << true;
    }
    void quickTriggerRingGoesRoundItsCaption()
    {
        QFETCH(int, theme);
        QFETCH(bool, rightToLeft);
        DDataManager::getInstance()->setTheme(theme);
        FocusRing::installEverywhere();
        QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        auto restore = qScopeGuard([] {
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            DDataManager::getInstance()->setTheme(0);
        });
        DTriggerSettingPage page;
        page.reloadSettings();
        page.applyTheme();
        page.resize(1036, 252);
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        auto *box = page.findChild<QCheckBox *>("checkBox_QuickTrigger");
        box->setFocus(Qt::TabFocusReason);
        FocusRing *ring = FocusRing::of(box);
        QVERIFY(ring && ring->isVisible());
        // The ring's top and bottom lines lie outside the box.
        const QRect boxRect(box->mapTo(&page, QPoint(0, 0)), box->size());
        const QRect ringRect(ring->mapTo(&page, QPoint(0, 0)), ring->size());
        QVERIFY2(ringRect.top() < boxRect.top() && ringRect.bottom() > boxRect.bottom(),
                 qPrintable(QStringLiteral("ring %1..%2 round a box %3..%4")
                                .arg(ringRect.top())
                                .arg(ringRect.bottom())
                                .arg(boxRect.top())
                                .arg(boxRect.bottom())));
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/screenshots");
        QVERIFY(page.grab().save(
            QCoreApplication::applicationDirPath()
            + QStringLiteral("/screenshots/trigger_quickring_%1%2.png").arg(theme).arg(rightToLeft ? "_rtl" : "")));
    }

    void calibrationMode()
    {
        DTriggerSettingPage page;
        QSignalSpy mode(&page, &DTriggerSettingPage::sigCalibrationMode);
        QSignalSpy start(&page, &DTriggerSettingPage::sigKeyCalibrationStartRunning);
        auto *box = page.findChild<QCheckBox *>("checkBox_CalibrationMode");
        box->click();
        box->click();
        page.findChild<QPushButton *>("pushButton_KeyCalibration")->click();
        QCOMPARE(mode.count(), 2);
        QCOMPARE(mode[0][0].toInt(), 1);
        QCOMPARE(mode[1][0].toInt(), 0);
        QCOMPARE(start.count(), 1);

        // Leaving the tab unchecks it quietly.
        box->click();
        DDataManager::getInstance()->setCalibrationMode(true);
        page.leaveCalibrationMode();
        QVERIFY(!box->isChecked());
        QVERIFY(!DDataManager::getInstance()->getCalibrationMode());
        QCOMPARE(mode.count(), 3);
    }

    void noTriggerPointBeforeThePrecision()
    {
        // A keyboard that has not reported its travel precision yet gives no levels; the
        // trigger points would otherwise go out as 0 and -1.
        DDataManager::getInstance()->setMagneticPrecision(0);
        DTriggerSettingPage page;
        page.reloadSettings();
        QVERIFY(!page.findChild<QPushButton *>("pushButton_TriggerApply")->isEnabled());
        DDataManager::getInstance()->setMagneticPrecision(40);
        page.reloadSettings();
        QVERIFY(page.findChild<QPushButton *>("pushButton_TriggerApply")->isEnabled());
    }

    void liveTravel()
    {
        DTriggerSettingPage page;
        page.reloadSettings();
        Q_EMIT DDataManager::getInstance()->sigBackDynamicDisplaySensitivityNum(3, 2, 12);
        QCOMPARE(page.liveTravel(), 12);
        QVERIFY(!page.travelScale()->liveTravelShown());
        page.clearLiveTravel();
        QCOMPARE(page.liveTravel(), 0);
    }

    void explainPopups_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("page");
        QTest::newRow("calibration steps") << "toolButton_Explain" << QSize(310, 173) << "page_1";
        QTest::newRow("travel scale") << "toolButton_MagneticKeyExplain" << QSize(310, 130) << "page_3";
    }
    void explainPopups()
    {
        QFETCH(QString, button);
        QFETCH(QSize, size);
        QFETCH(QString, page);
        DTriggerSettingPage tab;
        tab.resize(1100, 260);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        auto *anchor = tab.findChild<QToolButton *>(button);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(anchor, &enter);
        ArrowWidget *popup = tab.explainPopup();
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(popup->size(), size);
        // Its bottom edge 2 px above the button, 38 px left of the button's centre.
        const QPoint bottomCentre = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height()));
        // Where the screen ends first, the pop-up is moved back onto it.
        const QPoint wanted = bottomCentre - QPoint(38, anchor->height() + (size.height() == 173 ? 175 : 132));
        const QRect screen = QGuiApplication::screenAt(popup->geometry().center())->availableGeometry();
        QCOMPARE(popup->pos(), ArrowWidget::fittedTopLeft(wanted, size, screen));
        QVERIFY(screen.contains(popup->geometry()));
        QCOMPARE(popup->findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(), page);

        // A second entry replaces the first pop-up; leaving hides it.
        QCoreApplication::sendEvent(anchor, &enter);
        const auto shownPopups = [] {
            const QWidgetList all = QApplication::topLevelWidgets();
            return std::count_if(all.begin(), all.end(),
                                 [](QWidget *w) { return qobject_cast<ArrowWidget *>(w) && w->isVisible(); });
        };
        QTRY_COMPARE(shownPopups(), 1);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(anchor, &leave);
        QVERIFY(!tab.explainPopup()->isVisible());
    }

    void quickTriggerOptionsFitThePanel_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("separate");
        QTest::addColumn<int>("tabWidth");
        // Every language of the program; the tab's width in the main window filling a
        // 1366x768 desktop, and in the window at its narrowest; the tab's height is fixed.
        const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
        for (int i = 0; i < languages.keyCount(); ++i)
            for (const bool separate : {false, true})
                for (const int width : {1122, 1036})
                    QTest::addRow("%s, %s, %d px", languages.key(i),
                                  separate ? "press and release apart" : "one travel", width)
                        << languages.value(i) << separate << width;
    }

    // Ticking quick trigger (and its pressing and releasing apart) shows its options
    // whole: no scroll bar, every explanation with all its lines and no empty room
    // under them, the sliders in view right below.
    void quickTriggerOptionsFitThePanel()
    {
        QFETCH(int, language);
        QFETCH(bool, separate);
        QFETCH(int, tabWidth);
        QVERIFY(switchTo(language));
        DTriggerSettingPage tab;
        tab.retranslateTexts();
        tab.reloadSettings();
        tab.resize(tabWidth, 252);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        // Themed as the device page themes its shown tabs.
        tab.applyTheme();
        tab.findChild<QCheckBox *>("checkBox_QuickTrigger")->click();
        if (separate)
            tab.findChild<QCheckBox *>("checkBox_SecondarySensitivity")->click();
        // As the tab shows after its theme: the scroll bar's sheet comes a moment later.
        QTRY_VERIFY(!tab.findChild<QFrame *>("frame_3")->styleSheet().isEmpty());
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        // Nothing of the tab asks for more than the width it has in the window (a window
        // has the tab no wider than that, whatever its contents ask).
        tab.resize(tabWidth, 252);
        QCOMPARE(tab.width(), tabWidth);

        auto *area = tab.findChild<QScrollArea *>("scrollArea");
        QWidget *view = area->viewport();
        QVERIFY2(!area->verticalScrollBar()->isVisible(),
                 qPrintable(QStringLiteral("the options need %1 px, the panel shows %2")
                                .arg(area->widget()->minimumSizeHint().height())
                                .arg(view->height())));
        const auto inView
            = [view](QWidget *w) { return view->rect().contains(QRect(w->mapTo(view, QPoint(0, 0)), w->size())); };
        for (const char *name : {"label_QuickExplain", "label_SecondExplain"}) {
            auto *explain = tab.findChild<QLabel *>(name);
            QVERIFY(explain->isVisible());
            const int needed = wrappedHeight(explain, explain->text(), explain->width());
            QVERIFY2(
                qAbs(explain->height() - needed) <= 1,
                qPrintable(
                    QStringLiteral("%1: %2 px high, its lines take %3").arg(name).arg(explain->height()).arg(needed)));
            QVERIFY2(inView(explain), name);
        }
        auto *stack = tab.findChild<QStackedWidget *>("stackedWidget");
        QCOMPARE(stack->currentWidget()->objectName(), QString(separate ? "page_SecondOpen" : "page_SecondClose"));
        QVERIFY2(stack->height() <= stack->currentWidget()->sizeHint().height() + 1,
                 qPrintable(QStringLiteral("%1 px for a page of %2")
                                .arg(stack->height())
                                .arg(stack->currentWidget()->sizeHint().height())));
        const QList<QSlider *> sliders = stack->currentWidget()->findChildren<QSlider *>();
        QCOMPARE(sliders.size(), separate ? 2 : 1);
        for (QSlider *slider : sliders)
            QVERIFY2(inView(slider), qPrintable(slider->objectName()));
        // The wider option column leaves the buttons beside it inside the tab.
        auto *buttons = tab.findChild<QWidget *>("frame_BBB");
        QVERIFY(tab.rect().contains(QRect(buttons->mapTo(&tab, QPoint(0, 0)), buttons->size())));
    }

    void restsWhenNothingChanges_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("tabWidth");
        // The options closed, quick trigger, and pressing and releasing apart; the tab as
        // wide as in a window filling 1366x768, and as in one of 800x600 with the device
        // list open and closed, where the fit breaks texts into lines and narrows panels.
        for (const int language : {int(QtLinguist::English), int(QtLinguist::German)})
            for (const int options : {0, 1, 2})
                for (const int width : {1122, 700, 600})
                    QTest::addRow("%s, %d options, %d px", qPrintable(languageName(language)), options, width)
                        << language << options << width;
    }

    // Once the tab is fitted, nothing left alone asks it to lay out or draw again: a fit
    // that set its layouts anew would ask for the next fit without end. A resize and a
    // language change are fitted and then rest too.
    void restsWhenNothingChanges()
    {
        QFETCH(int, language);
        QFETCH(int, options);
        QFETCH(int, tabWidth);
        QVERIFY(switchTo(language));
        DTriggerSettingPage tab;
        tab.retranslateTexts();
        tab.reloadSettings();
        tab.resize(tabWidth, 252);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        tab.applyTheme();
        if (options > 0)
            tab.findChild<QCheckBox *>("checkBox_QuickTrigger")->click();
        if (options > 1)
            tab.findChild<QCheckBox *>("checkBox_SecondarySensitivity")->click();
        QTRY_VERIFY(!tab.findChild<QFrame *>("frame_3")->styleSheet().isEmpty());

        // Layout requests and paints of the tab and everything in it, over rounds of the
        // event loop that hand out every event posted in the round before.
        class Requests : public QObject
        {
        public:
            explicit Requests(QWidget *tab) : m_tab(tab) { qApp->installEventFilter(this); }
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                auto *widget = qobject_cast<QWidget *>(watched);
                if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Paint) && widget
                    && (widget == m_tab || m_tab->isAncestorOf(widget)))
                    ++count;
                return false;
            }
            int count = 0;

        private:
            QWidget *m_tab;
        } requests(&tab);
        const auto countOverRounds = [&requests](int rounds) {
            requests.count = 0;
            for (int i = 0; i < rounds; ++i) {
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
            }
            return requests.count;
        };
        // Rounds to take in what the last change posted, then rounds that must be quiet.
        const auto restless = [&countOverRounds] {
            countOverRounds(10);
            return countOverRounds(20);
        };
        const char *const message = "%d layout requests and paints in 20 rounds with nothing changed, %s";
        int more = restless();
        QVERIFY2(more == 0, qPrintable(QString::asprintf(message, more, "after the tab was shown")));
        tab.resize(tabWidth - 90, 252);
        more = restless();
        QVERIFY2(more == 0, qPrintable(QString::asprintf(message, more, "after a resize")));
        QVERIFY(switchTo(language == QtLinguist::English ? QtLinguist::German : QtLinguist::English));
        tab.retranslateTexts();
        more = restless();
        QVERIFY2(more == 0, qPrintable(QString::asprintf(message, more, "after a language change")));
    }

    void travelScaleTipKeepsItsTextOffTheEdges_data()
    {
        QTest::addColumn<int>("language");
        for (const int language : {QtLinguist::English, QtLinguist::German, QtLinguist::Arabic})
            QTest::newRow(qPrintable(languageName(language))) << language;
    }

    // The travel scale's explanation is drawn on the pop-up's body alone, no box around
    // it, and keeps clear of the body's edges: everything drawn inside the body that is
    // not the body's colour stays off its sides.
    void travelScaleTipKeepsItsTextOffTheEdges()
    {
        QFETCH(int, language);
        QVERIFY(switchTo(language));
        DTriggerSettingPage tab;
        tab.resize(1100, 260);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(tab.findChild<QToolButton *>("toolButton_MagneticKeyExplain"), &enter);
        ArrowWidget *popup = tab.explainPopup();
        QVERIFY(popup && popup->isVisible());
        QCoreApplication::processEvents();
        const QImage image = popup->grab().toImage();
        const QRect body = ArrowWidget::outline(-1, popup->size(), 0).boundingRect().toRect();
        const QColor background = popup->backgroundColor();
        QRect ink;
        // The rounded corners' edge pixels aside.
        const QRect inside = body.adjusted(3, 3, -3, -3);
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (qAbs(c.red() - background.red()) + qAbs(c.green() - background.green())
                        + qAbs(c.blue() - background.blue())
                    > 48)
                    ink |= QRect(x, y, 1, 1);
            }
        QVERIFY(!ink.isEmpty());
        constexpr int kSidePadding = 10;
        constexpr int kEndPadding = 6;
        QVERIFY2(ink.left() - body.left() >= kSidePadding && body.right() - ink.right() >= kSidePadding
                     && ink.top() - body.top() >= kEndPadding && body.bottom() - ink.bottom() >= kEndPadding,
                 qPrintable(QStringLiteral("drawn from (%1, %2) to (%3, %4) on a body from (%5, %6) to (%7, %8)")
                                .arg(ink.left())
                                .arg(ink.top())
                                .arg(ink.right())
                                .arg(ink.bottom())
                                .arg(body.left())
                                .arg(body.top())
                                .arg(body.right())
                                .arg(body.bottom())));
    }

    void explainTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("steps") << 0 << "page_1"
                               << "label_3"
                               << "3.Clicked \"Start calibration\";";
        QTest::newRow("scale") << 2 << "page_3"
                               << "label_7"
                               << "Set the required press key duration for triggering.";
        QTest::newRow("other type") << 5 << "page_1"
                                    << "label_1"
                                    << "1.Explain";
    }
    void explainTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, page);
        QFETCH(QString, label);
        QFETCH(QString, text);
        DKeyCalibrationExplainDia explain(type);
        QCOMPARE(explain.findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(), page);
        QCOMPARE(explain.findChild<QLabel *>(label)->text(), text);
    }

    void formAlone()
    {
        QWidget named;
        named.setObjectName("kept");
        Ui::DTriggerSettingPage form;
        form.setupUi(&named);
        QCOMPARE(named.objectName(), QString("kept"));
        QCOMPARE(form.stackedWidget->currentWidget(), form.page_SecondClose);
        QCOMPARE(form.widget_SensitivityShow->layout()->count(), 0);
        QCOMPARE(form.frame_SliderRateNum->layout()->count(), 0);
        QCOMPARE(form.horizontalSlider_ReleaseJourney->value(), 20);
        QCOMPARE(form.toolButton_Explain->text(), QString());
    }

    void pageTexts()
    {
        DTriggerSettingPage page;
        page.retranslateTexts();
        QCOMPARE(page.findChild<QLabel *>("label_3")->text(), QString("Press(Trigger)/Release(Reset)"));
        QCOMPARE(page.findChild<QCheckBox *>("checkBox_CalibrationMode")->text(), QString("Key calibration mode"));
        QVERIFY(!page.findChild<QWidget *>("frame_Top")->isVisibleTo(&page));
        QVERIFY(!page.findChild<QWidget *>("checkBox_IntensityTracking")->isVisibleTo(&page));
    }

    // Keys A and S on an emulated magnetic keyboard: a quick-trigger travel set with the keys
    // of the keyboard, and the one the separate option puts on the sliders, are what the
    // keyboard stores for both keys and what a click on a key reads back.
    void keyboardStoresTheTravelShown()
    {
        QDir(DDataManager::getInstance()->getUserConfigDir()).removeRecursively();
        QTemporaryDir dir;
        qputenv("TAVRIX_EMU_DIR", dir.path().toLocal8Bit());
        auto device = std::make_unique<EmuDevice>(dir.path(), EmuModels::find("QM68"), "t");
        QVERIFY(device->start());
        auto page = std::make_unique<DDevicePage>();
        page->resize(1280, 700);
        page->show();
        QTRY_VERIFY_WITH_TIMEOUT(page->currentDeviceLink() && !page->isBusy(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(DDataManager::getInstance()->getMagneticPrecision(), 40, 5000);
        page->findChild<QToolButton *>("toolButton_TriggerSetting")->click();
        DTriggerSettingPage *tab = page->triggerSettingTab();
        keyboardButCustom *a = DDataManager::getInstance()->getKeyButtonMap().value(4);
        keyboardButCustom *s = DDataManager::getInstance()->getKeyButtonMap().value(22);
        QVERIFY(a && s && a->keyRow() == s->keyRow());
        // A selection takes the keys whose top-left corners it holds.
        const QPoint from = a->mapTo(page->keyboardPicture(), QPoint(0, 0)) - QPoint(2, 2);
        const QPoint to = s->mapTo(page->keyboardPicture(), QPoint(0, 0)) + QPoint(2, 2);
        page->keyboardPicture()->selectKeysInRect(from.x(), from.y(), to.x(), to.y());
        auto stored = [&](keyboardButCustom *key) {
            return device->keyboard()->state().magnetic.trigger(key->keyRow(), key->keyColumn());
        };

        tab->findChild<QCheckBox *>("checkBox_QuickTrigger")->click();
        auto *both = tab->findChild<QSlider *>("horizontalSlider_PressReleaseJourney");
        both->setFocus();
        QTest::keyClick(both, Qt::Key_Home);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(both, Qt::Key_Right);
        QCOMPARE(tab->findChild<QLabel *>("label_Journey3")->text(), QString("0.5mm"));
        tab->findChild<QPushButton *>("pushButton_TriggerApply")->click();
        QTRY_COMPARE_WITH_TIMEOUT(int(stored(a).quickPress), 5, 3000);
        QCOMPARE(int(stored(a).quickRelease), 5);
        QCOMPARE(stored(s), stored(a));

        tab->findChild<QCheckBox *>("checkBox_SecondarySensitivity")->click();
        QCOMPARE(tab->findChild<QLabel *>("label_PressJourneySecond4")->text(), QString("0.1mm"));
        QCOMPARE(tab->findChild<QLabel *>("label_ReleaseJourneySecond5")->text(), QString("0.1mm"));
        tab->findChild<QPushButton *>("pushButton_TriggerApply")->click();
        QTRY_COMPARE_WITH_TIMEOUT(int(stored(a).quickPress), 1, 3000);
        QCOMPARE(int(stored(a).quickRelease), 1);
        QCOMPARE(stored(s), stored(a));

        tab->reloadSettings();
        page->onTheDragAreaHaveChanged(1, 1, s->keyRow(), s->keyColumn());
        QTRY_VERIFY_WITH_TIMEOUT(tab->findChild<QCheckBox *>("checkBox_SecondarySensitivity")->isChecked(), 3000);
        QCOMPARE(tab->findChild<QLabel *>("label_PressJourneySecond4")->text(), QString("0.1mm"));
        QCOMPARE(tab->findChild<QLabel *>("label_ReleaseJourneySecond5")->text(), QString("0.1mm"));
        page->closeAllLinks();
        page.reset();
        device.reset();
        qunsetenv("TAVRIX_EMU_DIR");
    }

    // The tab on a device page with an emulated magnetic keyboard: the keyboard's precision
    // sets the scale, "Apply" reaches the keyboard for the selected key, and a click on that
    // key brings its stored configuration back. Also kept as a screenshot.
    void withEmulatedKeyboard()
    {
        QDir(DDataManager::getInstance()->getUserConfigDir()).removeRecursively();
        DDataManager::getInstance()->setMagneticPrecision(0);
        DDataManager::getInstance()->setKeyRateOfReturnNum(0);
        QTemporaryDir dir;
        qputenv("TAVRIX_EMU_DIR", dir.path().toLocal8Bit());
        auto device = std::make_unique<EmuDevice>(dir.path(), EmuModels::find("QM68"), "t");
        QVERIFY(device->start());
        auto page = std::make_unique<DDevicePage>();
        page->resize(1280, 700);
        page->show();
        QTRY_VERIFY_WITH_TIMEOUT(page->currentDeviceLink() && !page->isBusy(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(DDataManager::getInstance()->getMagneticPrecision(), 40, 5000);
        DDataManager::getInstance()->setTheme(0);
        page->applyTheme();
        page->findChild<QToolButton *>("toolButton_TriggerSetting")->click();
        DTriggerSettingPage *tab = page->triggerSettingTab();
        QVERIFY(tab->isVisible());
        QCOMPARE(tab->travelScale()->levelCount(), 41);
        QCOMPARE(tab->currentConfig().strengthNum_L, 20);

        keyboardButCustom *key = nullptr;
        for (int cell = 0; cell < DDevicePage::kRows * DDevicePage::kColumns && !key; ++cell) {
            keyboardButCustom *candidate
                = page->keyButtonAt(cell / DDevicePage::kColumns, cell % DDevicePage::kColumns);
            if (candidate && candidate->keyDec() != 0)
                key = candidate;
        }
        QVERIFY(key);
        const QPoint corner = key->mapTo(page->keyboardPicture(), QPoint(0, 0));
        page->keyboardPicture()->selectKeysInRect(corner.x() - 2, corner.y() - 2, corner.x() + 2, corner.y() + 2);
        tab->findChild<QCheckBox *>("checkBox_QuickTrigger")->click();
        device->clearReceived();
        tab->findChild<QPushButton *>("pushButton_TriggerApply")->click();
        QByteArray bitmap(22, '\0');
        bitmap[key->keyColumn()] = char(1 << key->keyRow());
        HidReport wanted;
        HidReport::fromHex("01 29 00 00 00 18 0c " + QString::fromLatin1(bitmap.toHex(' ')) + " 14 14 0a 0a", &wanted);
        QTRY_VERIFY_WITH_TIMEOUT(device->receivedReports().contains(wanted), 3000);

        // Back to the plain state, then a click on the key shows what the keyboard stored.
        tab->reloadSettings();
        QVERIFY(!tab->findChild<QCheckBox *>("checkBox_QuickTrigger")->isChecked());
        page->onTheDragAreaHaveChanged(1, 1, key->keyRow(), key->keyColumn());  // as the picture reports a click
        QTRY_VERIFY_WITH_TIMEOUT(tab->findChild<QCheckBox *>("checkBox_QuickTrigger")->isChecked(), 3000);
        QCOMPARE(tab->findChild<QLabel *>("label_Journey3")->text(), QString("1.0mm"));

        // The themed scroll bar comes a moment after the theme.
        QTRY_VERIFY(!tab->findChild<QFrame *>("frame_3")->styleSheet().isEmpty());
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/screenshots");
        QVERIFY(page->grab().save(QCoreApplication::applicationDirPath() + "/screenshots/devicepage_trigger.png"));
        page->closeAllLinks();
        page.reset();
        device.reset();
        qunsetenv("TAVRIX_EMU_DIR");
    }
};

TAVRIX_TEST_MAIN(TestTriggerSettingPage)
#include "tst_triggersettingpage.moc"
