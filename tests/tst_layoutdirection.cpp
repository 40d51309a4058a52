// The layout direction follows the language: Arabic lays the windows out right to
// left, at once and in windows already open, and back again; the keyboard picture
// and the soft keyboard stay as the keyboard is.

#include "advancedkeys/dallkeysitemkey.h"
#include "advancedkeys/dseniorkeyspage.h"
#include "app/dapplication.h"
#include "app/dmainwidget.h"
#include "app/dsettingsdia.h"
#include "appcore/ddatamanager.h"
#include "appcore/qtlinguist.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/ddevicepage.h"
#include "keyboardview/dsoftkeyboardpage.h"
#include "keyboardview/dvirtualkeyboardtool.h"
#include "keyboardview/hiddevicejoinframe.h"
#include "keyboardview/keyboardbutcustom.h"
#include "keyboardview/softkeyboardbutcustom.h"
#include "keys/dcustomkeyspage.h"
#include "keys/dkeypickerpage.h"
#include "keys/keyfunctionpagetable.h"
#include "lighting/dlightsconfigpage.h"
#include "macros/dmacrolistview.h"
#include "magnetic/dtriggersettingpage.h"
#include "support/clickwhereshown.h"
#include "support/mainwindowrig.h"
#include "support/testmain.h"
#include "support/walksample.h"

#include "appcore/joinedscriptweight.h"
#include "widgets/arrowwidget.h"
#include "widgets/batteryitem.h"
#include "widgets/mirrorsafestyle.h"
#include "widgets/myslider.h"
#include "widgets/slidercustomwidget.h"
#include "widgets/textfit.h"
#include "widgets/wrappingbutton.h"
#include "widgets/wrappingradiobutton.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>

namespace {

QString builtTranslations()
{
    return QString::fromLocal8Bit(qgetenv("TAVRIX_BIN_DIR")) + "/translation";
}

// Loads a language and lets the application handle the language change it posts,
// which is where Qt itself sets the direction again from the translation.
bool switchTo(QtLinguist &linguist, int language)
{
    if (!linguist.loadLanguage(language))
        return false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
    return true;
}

}  // namespace

class TestLayoutDirection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void everyLanguageHasItsDirection_data();
    void everyLanguageHasItsDirection();
    void missingTranslationReadsLeftToRight();
    void openWindowsTurnLiveAndKeyboardsStay();
    void softKeyCaptionsReadLeftToRight();
    void macroRowsMirror();
    void iconButtonKeepsItsTextBesideTheIcon();
    void thinWeightsRaisedAndBack_data();
    void thinWeightsRaisedAndBack();
    void arabicIsNeverDrawnThin();
    void arabicPopupOfAStyledPageIsNotThin_data();
    void arabicPopupOfAStyledPageIsNotThin();
    void sheetSliderFillsFromItsMinimum_data();
    void sheetSliderFillsFromItsMinimum();
    void paintedSliderMirrors();
    void deviceCardsKeepTheirMarginFromTheEdge();
    void panelsLieWholeAtEveryWidth_data();
    void panelsLieWholeAtEveryWidth();
    void headerLiesWholeOnTheSmallestScreen_data();
    void headerLiesWholeOnTheSmallestScreen();
    void keyboardPictureFitsOnTheSmallestScreen_data();
    void keyboardPictureFitsOnTheSmallestScreen();
    void zoomedPictureKeepsEveryKeyInReach_data();
    void zoomedPictureKeepsEveryKeyInReach();
    void sidewaysWheelFollowsItsTilt_data();
    void sidewaysWheelFollowsItsTilt();
    void remapKeyboardFitsOnTheSmallestScreen_data();
    void remapKeyboardFitsOnTheSmallestScreen();
    void shownTextsFollowTheLanguage();
};

void TestLayoutDirection::cleanup()
{
    QtLinguist linguist(builtTranslations());
    QVERIFY(switchTo(linguist, QtLinguist::English));
}

void TestLayoutDirection::everyLanguageHasItsDirection_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
    for (int i = 0; i < languages.keyCount(); ++i) {
        const int language = languages.value(i);
        QTest::newRow(languages.key(i)) << language
                                        << (language == QtLinguist::Arabic ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

void TestLayoutDirection::everyLanguageHasItsDirection()
{
    QFETCH(int, language);
    QFETCH(Qt::LayoutDirection, direction);
    QtLinguist linguist(builtTranslations());
    // From the other direction, so that each row shows a turn.
    const int other = direction == Qt::RightToLeft ? QtLinguist::German : QtLinguist::Arabic;
    QVERIFY(switchTo(linguist, other));
    QVERIFY(QGuiApplication::layoutDirection() != direction);
    QVERIFY(linguist.loadLanguage(language));
    QCOMPARE(QGuiApplication::layoutDirection(), direction);  // at once
    QCOMPARE(QtLinguist::layoutDirection(language), direction);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
    QCOMPARE(QGuiApplication::layoutDirection(), direction);  // and Qt's own turn agrees
}

void TestLayoutDirection::missingTranslationReadsLeftToRight()
{
    QTemporaryDir empty;
    QtLinguist built(builtTranslations());
    QVERIFY(switchTo(built, QtLinguist::Arabic));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    // Without its file the texts are the English sources.
    QtLinguist nowhere(empty.path());
    QVERIFY(!nowhere.loadLanguage(QtLinguist::Arabic));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void TestLayoutDirection::openWindowsTurnLiveAndKeyboardsStay()
{
    QtLinguist linguist(builtTranslations());
    QVERIFY(switchTo(linguist, QtLinguist::German));
    MainWindowRig rig;
    QVERIFY(rig.open());
    DMainWidget *w = rig.window.get();
    QVERIFY(rig.selectModel(QStringLiteral("QR108")));
    w->on_pushButton_Setting_clicked();
    QPointer<DSettingsDia> settings = w->findChild<DSettingsDia *>();
    QVERIFY(settings);
    hidDeviceJoinFrame *picture = rig.page()->keyboardPicture();
    QVERIFY(picture);
    const QList<DSoftKeyboardPage *> softKeyboards = w->findChildren<DSoftKeyboardPage *>();
    QVERIFY(!softKeyboards.isEmpty());
    auto *toggle = w->findChild<QPushButton *>(QStringLiteral("pushButton_ListToggle"));
    QVERIFY(toggle);
    auto *languageBox = settings->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
    QVERIFY(languageBox);

    struct Step
    {
        int language;
        Qt::LayoutDirection direction;
    };
    for (const Step &step : {Step {QtLinguist::Arabic, Qt::RightToLeft}, Step {QtLinguist::German, Qt::LeftToRight}}) {
        QVERIFY(switchTo(linguist, step.language));
        const QByteArray where = QMetaEnum::fromType<QtLinguist::Language>().valueToKey(step.language);
        QVERIFY2(w->layoutDirection() == step.direction, where);
        QVERIFY2(rig.page()->layoutDirection() == step.direction, where);
        QVERIFY2(settings && settings->layoutDirection() == step.direction, where);
        QVERIFY2(languageBox->layoutDirection() == step.direction, where);
        QVERIFY2(picture->layoutDirection() == Qt::LeftToRight, where);
        for (QWidget *key : picture->findChildren<QWidget *>())
            QVERIFY2(key->layoutDirection() == Qt::LeftToRight, where);
        for (DSoftKeyboardPage *soft : softKeyboards) {
            const QList<QWidget *> keys = soft->findChildren<QWidget *>() << soft;
            for (QWidget *key : keys)
                QVERIFY2(key->layoutDirection() == Qt::LeftToRight, where + ' ' + key->metaObject()->className());
        }
        // The device list's toggle sits at the list's inner edge: right of the
        // middle when the list stands at the right.
        const bool toggleRight = toggle->geometry().center().x() > w->width() / 2;
        QVERIFY2(toggleRight == (step.direction == Qt::RightToLeft), where);
    }
    // A dialog opened in Arabic is laid out right to left from the start.
    delete settings;
    QVERIFY(switchTo(linguist, QtLinguist::Arabic));
    DSettingsDia fresh;
    QCOMPARE(fresh.layoutDirection(), Qt::RightToLeft);
    // The dynamic-keystroke grid's travel points and row keys keep the order of the
    // painted grid, in a page that is otherwise right to left.
    DSeniorKeysPage advanced;
    advanced.show();
    QCOMPARE(advanced.layoutDirection(), Qt::RightToLeft);
    auto *press = advanced.findChild<QWidget *>(QStringLiteral("label_Stroke01"));
    auto *release = advanced.findChild<QWidget *>(QStringLiteral("label_Stroke04"));
    QVERIFY(press && release);
    QTRY_VERIFY(press->mapTo(&advanced, QPoint()).x() < release->mapTo(&advanced, QPoint()).x());
    // The lighting direction arrows point the ways the light runs over the
    // keyboard: the left arrow stays left of the right one.
    DLightsConfigPage lighting;
    lighting.show();
    lighting.findChild<QWidget *>(QStringLiteral("frame_DirectionMain"))->show();  // as for a mode with directions
    auto *left = lighting.findChild<QWidget *>(QStringLiteral("pushButton_Left"));
    auto *right = lighting.findChild<QWidget *>(QStringLiteral("pushButton_Right"));
    QVERIFY(left && right);
    QCOMPARE(lighting.layoutDirection(), Qt::RightToLeft);
    QTRY_VERIFY(left->mapTo(&lighting, QPoint()).x() < right->mapTo(&lighting, QPoint()).x());
}

void TestLayoutDirection::softKeyCaptionsReadLeftToRight()
{
    // "1!" stays "1!", "Num/" stays "Num/": the same picture in either direction.
    DSoftKeyboardPage page;
    QVERIFY(page.loadLayout(DSoftKeyboardPage::kUsLayoutCode));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QMap<int, SoftKeyboardButCustom *> keys = page.keyButtons();
    QList<QWidget *> shown = {keys.value(30), keys.value(84)};
    // And a key of the advanced keys' picker.
    DAllKeysItemKey pickerKey;
    pickerKey.setKeyInfo(30, QStringLiteral("1!"));
    pickerKey.resize(40, 30);
    pickerKey.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pickerKey));
    shown << &pickerKey;
    for (QWidget *key : shown) {
        QVERIFY(key);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        const QImage leftToRight = key->grab().toImage();
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const QImage rightToLeft = key->grab().toImage();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QVERIFY2(leftToRight == rightToLeft, qPrintable(key->accessibleName()));
    }
}

void TestLayoutDirection::macroRowsMirror()
{
    // A macro row's menu dots stand at its reading end, where they are painted and
    // where a click opens the menu: the right, or the left in Arabic.
    DMacroListView list;
    list.resize(300, 200);
    list.setMacros({{"1", "Alpha"}});
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QRect row = list.rowRect(0);
    QVERIFY(row.isValid());
    QCOMPARE(list.menuButtonRect(0).right(), row.right());
    list.setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(list.menuButtonRect(0).left(), row.left());
    QCOMPARE(list.menuButtonRect(0).size(), QSize(30, 35));
}

namespace {

// The widest run of empty columns between the first and the last inked column.
int widestInnerGap(const QImage &image, QRgb background)
{
    QList<bool> inked;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            ink = image.pixel(x, y) != background;
        inked << ink;
    }
    const int first = inked.indexOf(true);
    const int last = inked.lastIndexOf(true);
    int widest = 0;
    int run = 0;
    for (int x = first; x >= 0 && x <= last; ++x) {
        run = inked.at(x) ? 0 : run + 1;
        widest = qMax(widest, run);
    }
    return widest;
}

}  // namespace

void TestLayoutDirection::iconButtonKeepsItsTextBesideTheIcon()
{
    // An icon-and-text button styled by a style sheet, as Apply on the trigger page:
    // in Arabic the text stands beside its icon, not at the button's far edge.
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    MirrorSafeStyle style;
    QPushButton button(QIcon(picture), QString::fromUtf8("\u062a\u0637\u0628\u064a\u0642"));
    button.setStyle(&style);
    button.setStyleSheet(QStringLiteral("QPushButton{border:none;background-color:rgb(30,30,50);color:white;}"));
    button.resize(240, 40);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    const QRgb background = qRgb(30, 30, 50);
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QGuiApplication::setLayoutDirection(direction);
        QCOMPARE(button.layoutDirection(), direction);
        const QImage image = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(widestInnerGap(image, background) <= 12,
                 qPrintable(QString::number(widestInnerGap(image, background))));
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestLayoutDirection::thinWeightsRaisedAndBack_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("raised");
    QTest::newRow("shorthand") << "QLabel{color: rgb(1, 2, 3); font: 75 12pt \"X\";}"
                               << "QLabel{color: rgb(1, 2, 3); font: 401 12pt \"X\";}";
    QTest::newRow("no space, twice") << "A{font:75 8pt \"X\";} B{font:75 10pt \"X\";}"
                                     << "A{font:401 8pt \"X\";} B{font:401 10pt \"X\";}";
    QTest::newRow("weight property") << "QLabel { font-weight: 75; font-size: 13pt; }"
                                     << "QLabel { font-weight: 401; font-size: 13pt; }";
    QTest::newRow("last in a rule") << "QLabel{font-weight:75}"
                                    << "QLabel{font-weight:401}";
    // Sizes, other weights and colours stay as they are.
    QTest::newRow("a size of 75") << "QLabel{font: 75pt \"X\"; font-size: 75px;}"
                                  << "QLabel{font: 75pt \"X\"; font-size: 75px;}";
    QTest::newRow("bold") << "QLabel{font: bold 12pt; color: rgb(75, 75, 75);}"
                          << "QLabel{font: bold 12pt; color: rgb(75, 75, 75);}";
    QTest::newRow("empty") << ""
                           << "";
}

void TestLayoutDirection::thinWeightsRaisedAndBack()
{
    QFETCH(QString, sheet);
    QFETCH(QString, raised);
    QCOMPARE(JoinedScriptWeight::raised(sheet), raised);
    QCOMPARE(JoinedScriptWeight::restored(raised), sheet);
}

void TestLayoutDirection::arabicIsNeverDrawnThin()
{
    // Drawn thinner than Light, Arabic comes out with its letters spread apart.
    const QString sheet = QStringLiteral("QLabel { font: 75 12pt \"Microsoft YaHei\"; }");
    QWidget holder;
    holder.setStyleSheet(QStringLiteral("QFrame { font: 75 10pt \"Microsoft YaHei\"; }"));
    auto *before = new QLabel(QStringLiteral("Typ:"), &holder);
    before->setStyleSheet(sheet);
    auto *framed = new QFrame(&holder);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    const int thin = before->font().weight();
    QVERIFY(thin < QFont::Light);
    QVERIFY(framed->font().weight() < QFont::Light);

    QtLinguist linguist(builtTranslations());
    QVERIFY(switchTo(linguist, QtLinguist::Arabic));
    QVERIFY(before->font().weight() >= QFont::Normal);
    QVERIFY(framed->font().weight() >= QFont::Normal);  // by its parent's sheet
    // A widget made, or styled again, while Arabic is on.
    auto *after = new QLabel(QString::fromUtf8("\u0627\u0644\u0646\u0648\u0639:"), &holder);
    after->setStyleSheet(sheet);
    after->show();
    QVERIFY(after->font().weight() >= QFont::Normal);
    before->setStyleSheet(sheet + QStringLiteral(" QLabel { color: red; }"));
    QVERIFY(before->font().weight() >= QFont::Normal);

    // The other languages read every sheet as written.
    QVERIFY(switchTo(linguist, QtLinguist::German));
    QCOMPARE(before->styleSheet(), sheet + QStringLiteral(" QLabel { color: red; }"));
    QCOMPARE(after->styleSheet(), sheet);
    QCOMPARE(before->font().weight(), thin);
    QCOMPARE(after->font().weight(), thin);
    QVERIFY(framed->font().weight() < QFont::Light);
}

void TestLayoutDirection::arabicPopupOfAStyledPageIsNotThin_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("calibration steps") << "toolButton_Explain";
    QTest::newRow("travel scale") << "toolButton_MagneticKeyExplain";
}

void TestLayoutDirection::arabicPopupOfAStyledPageIsNotThin()
{
    // The trigger tab's explanations are made inside the styled main window and shown
    // in a pop-up of their own; the steps sit in a panel with a sheet of its own. Every
    // label of them is drawn at a weight whose font has the Arabic letters.
    QFETCH(QString, button);
    QtLinguist linguist(builtTranslations());
    QVERIFY(switchTo(linguist, QtLinguist::Arabic));
    QWidget window;
    window.setStyleSheet(QStringLiteral("QPushButton { color: rgb(204, 204, 204); }"));
    auto *tab = new DTriggerSettingPage(&window);
    window.resize(1100, 260);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(tab->findChild<QWidget *>(button), &enter);
    ArrowWidget *popup = tab->explainPopup();
    QVERIFY(popup && popup->isVisible());
    QCoreApplication::processEvents();
    int shown = 0;
    for (QLabel *label : popup->findChildren<QLabel *>()) {
        if (!label->isVisible())
            continue;
        ++shown;
        QVERIFY2(label->font().weight() >= QFont::Normal,
                 qPrintable(QStringLiteral("%1 \"%2\" at weight %3")
                                .arg(label->objectName(), label->text())
                                .arg(label->font().weight())));
    }
    QVERIFY(shown > 0);
}

namespace {

// The columns of a row of the image whose pixel is near the colour.
QList<int> columnsOf(const QImage &image, int y, QColor colour)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue()) < 60)
            columns << x;
    }
    return columns;
}

}  // namespace

void TestLayoutDirection::sheetSliderFillsFromItsMinimum_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void TestLayoutDirection::sheetSliderFillsFromItsMinimum()
{
    // A quarter of the way up, the fill covers about a quarter of the groove, on
    // the minimum's side: never most of it, as a mirrored slider near its minimum
    // used to look.
    QFETCH(Qt::LayoutDirection, direction);
    const QColor fill(Qt::red);
    const QColor handle(Qt::green);
    MySlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setStyleSheet(QStringLiteral("QSlider::groove:horizontal{height:6px;border:none;background:blue;}"
                                        "QSlider::handle:horizontal{width:16px;margin:-5px 0;background:lime;}"
                                        "QSlider::sub-page:horizontal{background:red;}"));
    slider.setRange(1, 100);
    slider.setValue(25);
    slider.setLayoutDirection(direction);
    slider.resize(400, 30);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    const QImage image = slider.grab().toImage();
    const int y = image.height() / 2;
    const QList<int> filled = columnsOf(image, y, fill);
    const QList<int> handleColumns = columnsOf(image, y, handle);
    QVERIFY(!filled.isEmpty());
    QVERIFY(!handleColumns.isEmpty());
    QVERIFY2(filled.size() < image.width() / 3, qPrintable(QString::number(filled.size())));
    const int handleMiddle = (handleColumns.first() + handleColumns.last()) / 2;
    if (direction == Qt::LeftToRight) {
        QVERIFY(filled.last() < handleMiddle);
        QVERIFY(handleMiddle < image.width() / 2);
    } else {
        QVERIFY(filled.first() > handleMiddle);
        QVERIFY(handleMiddle > image.width() / 2);
    }
    // The handle takes a press where it is drawn.
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(handleMiddle, y));
    QVERIFY(slider.isSliderDown());
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(handleMiddle, y));
    QCOMPARE(slider.value(), 25);
}

void TestLayoutDirection::paintedSliderMirrors()
{
    // The lighting page's stepped slider: right to left its first step is at the
    // right, a press at a drawn tick chooses that tick and the arrows move the
    // handle the way they point.
    sliderCustomWidget slider;
    slider.setFixedSize(130, 30);
    slider.setStepCount(4);
    slider.setHandleColor(Qt::red);
    slider.setLayoutDirection(Qt::RightToLeft);
    slider.setPosition(0);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    const QList<int> handleColumns = columnsOf(slider.grab().toImage(), slider.handleY(), Qt::red);
    QVERIFY(!handleColumns.isEmpty());
    QVERIFY(handleColumns.first() > slider.width() / 2);

    QSignalSpy chosen(&slider, &sliderCustomWidget::sigBackCurrentPositionNum);
    const QList<int> ticks = slider.tickPositions();
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(slider.width() - ticks.at(3), slider.lineY()));
    QCOMPARE(slider.position(), 3);
    QTest::keyClick(&slider, Qt::Key_Left);
    QCOMPARE(slider.position(), 4);
    QTest::keyClick(&slider, Qt::Key_Right);
    QTest::keyClick(&slider, Qt::Key_Right);
    QCOMPARE(slider.position(), 2);
    QCOMPARE(chosen.count(), 4);
    const QList<int> movedColumns = columnsOf(slider.grab().toImage(), slider.handleY(), Qt::red);
    QVERIFY(!movedColumns.isEmpty());
    QVERIFY(qAbs((movedColumns.first() + movedColumns.last()) / 2 - (slider.width() - ticks.at(2))) <= 2);
}

// The device cards keep room to the window's edge in either direction: right to left
// the list stands at the right and its cards do not touch the window's edge.
void TestLayoutDirection::deviceCardsKeepTheirMarginFromTheEdge()
{
    QtLinguist linguist(builtTranslations());
    QVERIFY(switchTo(linguist, QtLinguist::German));
    MainWindowRig rig;
    QVERIFY(rig.open());
    DMainWidget *w = rig.window.get();
    auto gaps = [w]() {
        QList<int> found;
        for (DDeviceListItem *card : w->findChildren<DDeviceListItem *>()) {
            if (!card->isVisible())
                continue;
            const QRect inWindow(card->mapTo(w, QPoint()), card->size());
            found << (w->isRightToLeft() ? w->width() - 1 - inWindow.right() : inWindow.left());
        }
        return found;
    };
    auto clear = [](const QList<int> &found) {
        return found.size() == 2 && std::all_of(found.cbegin(), found.cend(), [](int gap) { return gap >= 10; });
    };
    QVERIFY2(clear(gaps()), qPrintable(QString::number(gaps().value(0))));
    QVERIFY(switchTo(linguist, QtLinguist::Arabic));
    QCoreApplication::processEvents();
    QTRY_VERIFY2(clear(gaps()), qPrintable(QString::number(gaps().value(0))));
}

namespace {

void collectLaidOut(QLayout *layout, QList<QWidget *> &into)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *w = item->widget()) {
            if (w->isVisible() && !w->isWindow() && !w->size().isEmpty())
                into << w;
        } else if (QLayout *inner = item->layout()) {
            collectLaidOut(inner, into);
        }
    }
}

QString describe(const QWidget *w)
{
    const QRect r = w->geometry();
    return QStringLiteral("%1 %2 (%3,%4 %5x%6)")
        .arg(w->metaObject()->className(), w->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// Every widget a layout places, shown: where it overlaps one placed beside it, or
// reaches out of the widget that holds it.
QStringList overlappingPanels(QWidget *window)
{
    QStringList found;
    const QList<QWidget *> all = window->findChildren<QWidget *>() << window;
    for (QWidget *holder : all) {
        if (!holder->isVisible() || !holder->layout() || qobject_cast<QStackedLayout *>(holder->layout()))
            continue;
        QList<QWidget *> panels;
        collectLaidOut(holder->layout(), panels);
        for (int i = 0; i < panels.size(); ++i) {
            if (!holder->rect().contains(panels[i]->geometry()))
                found << describe(panels[i]) + " out of " + describe(holder);
            for (int j = i + 1; j < panels.size(); ++j) {
                if (panels[i]->geometry().intersects(panels[j]->geometry()))
                    found << describe(panels[i]) + " over " + describe(panels[j]);
            }
        }
    }
    return found;
}

// A push button's text lines wider than the room its style leaves them beside its
// icon: a centred text is then cut at both ends.
QString pushButtonCut(QPushButton *button)
{
    QString text = button->text();
    if (text.isEmpty())
        return QString();
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    option.features = button->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    if (!option.icon.isNull())
        room -= option.iconSize.width() + 4;
    // A button that breaks its text into lines is judged by the lines it draws.
    if (auto *wrapping = dynamic_cast<WrappingPushButton *>(button)) {
        text = wrapping->shownText(button->width());
        if (wrapping->heightForWidth(button->width()) > button->height())
            return describe(button) + " squeezed, needs " + QString::number(wrapping->heightForWidth(button->width()))
                + " high";
    }
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, button->fontMetrics().horizontalAdvance(line));
    if (widest > room + 1)
        return describe(button) + " cut, its text needs " + QString::number(widest) + " px, has "
            + QString::number(room);
    return QString();
}

// A word-wrapped label whose letters reach past its sides, where its edge cuts them
// off: a letter drawn beyond its advance (in Arabic a line's last letter, drawn in a
// fallback font, may reach left past it) at the end of a line as wide as the label.
// Drawn as the label draws its text, on a picture wider than the label.
QString inkPastItsSides(QLabel *label)
{
    if (!label->wordWrap() || label->text().trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull()
        || label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return QString();
    const int beside = label->fontMetrics().height();
    QImage picture(label->width() + 2 * beside, label->height(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setLayoutDirection(label->layoutDirection());
    painter.setFont(label->font());
    painter.setPen(Qt::black);
    const int margin = label->margin();
    painter.drawText(label->contentsRect().adjusted(margin, margin, -margin, -margin).translated(beside, 0),
                     int(QStyle::visualAlignment(label->layoutDirection(), label->alignment())) | Qt::TextWordWrap,
                     label->text());
    painter.end();
    int left = picture.width();
    int right = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(row[x]) > 0) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    if (right < 0 || (left >= beside && right < beside + label->width()))
        return QString();
    return describe(label)
        + QStringLiteral(" cuts its letters: they reach from x %1 to %2").arg(left - beside).arg(right - beside);
}

// A button that breaks its text into lines and puts a line of no letter (a lone "+")
// on its own.
QString loneSign(QWidget *w)
{
    QString shown;
    if (auto *push = dynamic_cast<WrappingPushButton *>(w))
        shown = push->shownText(w->width());
    else if (auto *check = dynamic_cast<WrappingCheckBox *>(w))
        shown = check->shownText(w->width());
    else if (auto *radio = qobject_cast<WrappingRadioButton *>(w))
        shown = radio->shownText(w->width());
    if (!shown.contains(QLatin1Char('\n')))
        return QString();
    for (const QString &line : shown.split(QLatin1Char('\n'))) {
        if (std::none_of(line.cbegin(), line.cend(), [](QChar c) { return c.isLetter(); }))
            return describe(w) + " puts \"" + line + "\" on a line alone: \"" + shown + "\"";
    }
    return QString();
}

// Shown texts that do not fit their widget: a single-line label, radio button or
// check box narrower or lower than its text (one whose text wraps: narrower than its
// longest word, or lower than its lines at its width), a push button narrower than
// its text, a text shown shortened with an ellipsis, a wrapped label whose letters
// reach past its sides, a sign or number a wrapping button puts on a line alone; a
// scroll area whose content is wider than its view, so that part of it lies out of
// sight to the side.
QStringList cutTexts(QWidget *window)
{
    QStringList found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            const QString cut = inkPastItsSides(label);
            if (!cut.isEmpty())
                found << cut;
        }
        const QString alone = loneSign(w);
        if (!alone.isEmpty())
            found << alone;
        if (auto *button = qobject_cast<QPushButton *>(w)) {
            const QString cut = pushButtonCut(button);
            if (!cut.isEmpty())
                found << cut;
        }
        const QString shown = qobject_cast<QLabel *>(w) ? static_cast<QLabel *>(w)->text()
            : qobject_cast<QAbstractButton *>(w)        ? static_cast<QAbstractButton *>(w)->text()
                                                        : QString();
        const QChar ellipsis(0x2026);
        if (shown.endsWith(ellipsis) && !TextFit::fullText(w).endsWith(ellipsis))
            found << describe(w) + " shortened to \"" + shown + "\"";
        const auto *label = qobject_cast<QLabel *>(w);
        const bool textual = (label && !label->wordWrap() && !label->text().isEmpty()
                              && label->pixmap(Qt::ReturnByValue).isNull() && !label->movie())
            || ((qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w))
                && !static_cast<QAbstractButton *>(w)->text().isEmpty());
        const bool wraps = w->hasHeightForWidth();
        const int width = wraps ? w->minimumSizeHint().width() : w->sizeHint().width();
        const int height = wraps ? w->heightForWidth(w->width()) : w->sizeHint().height();
        if (textual && width > w->width())
            found << describe(w) + " cut, needs " + QString::number(width);
        else if (textual && height > w->height())
            found << describe(w) + " squeezed, needs " + QString::number(height) + " high";
        const auto *area = qobject_cast<QScrollArea *>(w);
        if (area && area->widget() && area->widget()->width() > area->viewport()->width())
            found << describe(w) + " hides its content's side";
    }
    return found;
}

// The window as it is on an 800x600 screen, the smallest it is made for, whatever the
// size of the test's screen: its minimum is then the screen's area.
QSize onSmallestScreen(DMainWidget *w)
{
    const QSize size = DMainWidget::firstGeometry(QRect(0, 0, 800, 600)).size();
    w->setMinimumSize(w->minimumSize().boundedTo(size));
    return size;
}

}  // namespace

void TestLayoutDirection::panelsLieWholeAtEveryWidth_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("page");
    // Every language: their texts differ in length, and in Chinese and Japanese lines
    // break between characters, as there are no spaces.
    const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
    for (int l = 0; l < languages.keyCount(); ++l) {
        const char *name = languages.key(l);
        const int language = languages.value(l);
        QTest::addRow("trigger, %s", name) << language << "QM68"
                                           << "toolButton_TriggerSetting"
                                           << "DTriggerSettingPage";
        // Each keyboard's key tab: their function pages and key pictures differ.
        for (const char *model : {"QR108", "QM68"})
            QTest::addRow("keys %s, %s", model, name) << language << model << "toolButton_CustomKey"
                                                      << "DCustomKeysPage";
        QTest::addRow("performance, %s", name) << language << "QR108"
                                               << "toolButton_Performance"
                                               << "DPerformancePage";
        QTest::addRow("lighting, %s", name) << language << "QR108"
                                            << "toolButton_LightConfig"
                                            << "DLightsConfigPage";
    }
}

// At every size the window allows, from its minimum up, with the device list open and
// closed, a tab's panels (on the key tab the function buttons, the function frame, the
// key column with Download) lie whole beside each other: none reaches over its
// neighbour or out of what holds it or the window, and every text shows whole
// (neither cut nor squeezed). Where there is room, the key tab's function frame keeps
// its designed width. On the key tab this holds for each of its function pages, on the
// trigger tab with each choice of quick trigger, on the lighting tab with a mode of
// three columns and with custom light.
void TestLayoutDirection::panelsLieWholeAtEveryWidth()
{
    QFETCH(int, language);
    QFETCH(QString, model);
    QFETCH(QString, tab);
    QFETCH(QString, page);
    // Under the sanitizers a sample of the languages, Arabic among them, in every tab (the
    // rows are named in tests/tst_layoutdirection.cmake, so the others are skipped here).
    const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
    for (int l = 0; l < languages.keyCount(); ++l)
        if (languages.value(l) == language && !walkTakes(l, languages.keyCount(), 3))
            QSKIP("a sampled walk: every language is walked in the plain run");
    // Measured in the font the program lays its windows out in.
    const QFont before = QApplication::font();
    DApplication::setInterfaceFont();
    const auto restoreFont = qScopeGuard([&before] { QApplication::setFont(before); });
    QtLinguist linguist(builtTranslations());
    QVERIFY(switchTo(linguist, language));
    MainWindowRig rig;
    QVERIFY(rig.open());
    DMainWidget *w = rig.window.get();
    w->onUpdateAllUI();
    QVERIFY(rig.selectModel(model));
    auto *button = w->findChild<QAbstractButton *>(tab);
    QWidget *shown = w->findChild<QWidget *>(page);
    QVERIFY(button && shown);
    button->click();
    const auto problems = [w, shown] {
        QStringList found = overlappingPanels(shown);
        if (!w->rect().contains(QRect(shown->mapTo(w, QPoint()), shown->size())))
            found << describe(shown) + " out of the window";
        found << cutTexts(shown);
        return found;
    };
    QWidget *functionFrame
        = qobject_cast<DCustomKeysPage *>(shown) ? shown->findChild<QWidget *>(QStringLiteral("frame_4")) : nullptr;
    auto *functions = shown->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Customize"));
    auto *quick = shown->findChild<QCheckBox *>(QStringLiteral("checkBox_QuickTrigger"));
    auto *apart = shown->findChild<QCheckBox *>(QStringLiteral("checkBox_SecondarySensitivity"));
    // The lighting tab with a mode of its three columns and with custom light, where the
    // list of custom lights is a fourth.
    auto *wave = shown->findChild<QAbstractButton *>(QStringLiteral("toolButton_Wave"));
    auto *custom = shown->findChild<QAbstractButton *>(QStringLiteral("toolButton_CustomLed"));
    QVERIFY(page != QLatin1String("DLightsConfigPage") || (wave && custom));
    auto *listToggle = w->findChild<QAbstractButton *>(QStringLiteral("pushButton_ListToggle"));
    QWidget *deviceList = w->findChild<QWidget *>(QStringLiteral("frame_left"));
    QVERIFY(listToggle && deviceList && deviceList->isVisible());
    const QSize smallest = onSmallestScreen(w);
    // With the device list open, closed and open again at the smallest size: a tab's
    // texts fit to the room the list leaves them. Last, at the smallest size again, the
    // texts as they are after the language is changed on the open window.
    struct Step
    {
        QSize size;
        bool listOpen;
        bool languageChanged;
    };
    QList<Step> steps {{smallest, true, false}, {smallest, false, false}, {smallest, true, false}};
    for (const QSize &size : {QSize(1024, 768), QSize(1366, 768), QSize(1600, 1000)})
        steps << Step {size, true, false};
    steps << Step {smallest, true, true};
    for (int stepIndex = 0; stepIndex < steps.size(); ++stepIndex) {
        const Step &step = steps.at(stepIndex);
        const QSize size = step.size;
        if (step.languageChanged) {
            QVERIFY(switchTo(linguist, language == QtLinguist::English ? QtLinguist::German : QtLinguist::English));
            QVERIFY(switchTo(linguist, language));
        }
        w->resize(size);
        if (deviceList->isVisible() != step.listOpen)
            listToggle->click();
        // Each function page in turn, as its function button shows it; on the trigger
        // tab quick trigger off, on, and on with pressing and releasing apart; on the
        // lighting tab a mode of three columns, then custom light.
        const int states = functions ? functions->count() : quick ? 3 : custom ? 2 : 1;
        for (int i = 0; i < states; ++i) {
            if (functions)
                functions->setCurrentIndex(i);
            if (custom)
                (i > 0 ? custom : wave)->click();
            if (quick && quick->isChecked() != (i > 0))
                quick->click();
            if (quick && apart->isChecked() != (i > 1))
                apart->click();
            const QByteArray where = QByteArray::number(size.width()) + "x" + QByteArray::number(size.height())
                + (step.listOpen ? (stepIndex == 2 ? " list open again" : "") : " list closed")
                + (step.languageChanged ? " language changed live" : "")
                + (functions ? " " + functions->currentWidget()->objectName().toLatin1() : QByteArray())
                + (quick ? " quick trigger " + QByteArray::number(i) : QByteArray())
                + (custom ? QByteArray(i > 0 ? " custom light" : " wave") : QByteArray());
            if (i == 0) {
                // Seen as the test judged it: build/tests/screenshots/layout/.
                QTRY_VERIFY(w->size() == size && deviceList->isVisible() == step.listOpen);
                for (int pass = 0; pass < 3; ++pass)
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                const QString dir = DDataManager::getAppDirPath() + QStringLiteral("/screenshots/layout");
                QDir().mkpath(dir);
                w->grab().save(QStringLiteral("%1/%2 %3 %4 %5.png")
                                   .arg(dir, page, model,
                                        QString::fromLatin1(QTest::currentDataTag()).section(',', 1).trimmed(),
                                        QString::fromLatin1(where)));
            }
            QTRY_VERIFY2(w->size() == size && shown->isVisible() && deviceList->isVisible() == step.listOpen
                             && problems().isEmpty(),
                         qPrintable(where + ": " + problems().join(QLatin1String("\n  "))));
            // Widened again, the trigger options have their room back and show without scrolling.
            if (quick && size.width() >= 1366)
                QTRY_VERIFY2(!shown->findChild<QScrollArea *>()->verticalScrollBar()->isVisible(), where.constData());
        }
        if (size.width() >= 1366 && functionFrame)
            QCOMPARE(functionFrame->width(), functionFrame->maximumWidth());
    }
}

void TestLayoutDirection::headerLiesWholeOnTheSmallestScreen_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("model");
    const QList<QPair<const char *, int>> languages {
        {"English", QtLinguist::English}, {"German", QtLinguist::German}, {"Arabic", QtLinguist::Arabic}};
    for (const auto &language : languages) {
        for (const char *model : {"QR108", "QM68"})
            QTest::addRow("%s, %s", model, language.first) << language.second << model;
    }
}

// The device page's header (the tab buttons, zoom, connection, battery, profile list and
// its menu button) lies whole at the window's size on an 800x600 screen and up: the tab
// buttons move closer where the row is short, and take their designed room back. So
// does the window title's connection line, shortened visibly where it must be.
void TestLayoutDirection::headerLiesWholeOnTheSmallestScreen()
{
    QFETCH(int, language);
    QFETCH(QString, model);
    QtLinguist linguist(builtTranslations());
    QVERIFY(switchTo(linguist, language));
    MainWindowRig rig;
    QVERIFY(rig.open());
    DMainWidget *w = rig.window.get();
    w->onUpdateAllUI();
    QVERIFY(rig.selectModel(model));
    QWidget *header = w->findChild<QWidget *>(QStringLiteral("frame_Operate"));
    QWidget *tabs = w->findChild<QWidget *>(QStringLiteral("frame_7"));
    QVERIFY(header && tabs);
    const int designed = model == QLatin1String("QM68") ? 295 : 200;
    // The title's connection line ("Magnetic 68, cable") lies whole, or where the title
    // bar is short ends in an ellipsis, its whole text then in its tool tip; readers
    // hear it whole.
    auto *connection = w->findChild<QLabel *>(QStringLiteral("label_DeviceName"));
    QVERIFY(connection);
    const QString second = model == QLatin1String("QM68") ? "Magnetic 68" : "RGB Full-size";
    const QString full = second + ", " + QCoreApplication::translate("DDevicePage", "cable");
    const auto titleShown = [&] {
        const QString shown = connection->text();
        const bool whole = shown == full;
        const bool elided = shown.endsWith(QChar(0x2026)) && connection->toolTip() == full;
        return connection->sizeHint().width() <= connection->width() && (whole || elided)
            && connection->accessibleName() == full;
    };
    // The gauge is painted at its label's reading start; the percentage is drawn in it.
    auto *battery = w->findChild<BatteryItem *>(QStringLiteral("label_ElectricityNum"));
    auto *profiles = w->findChild<QWidget *>(QStringLiteral("comboBox_profileList"));
    QVERIFY(battery && profiles);
    QCOMPARE(battery->isVisible(), model == QLatin1String("QR108"));
    constexpr int kGaugeWidth = 32;
    // As the left-to-right row has it: its margin, less the gauge's reach past its label.
    constexpr int kBatteryGap = 8;
    const auto batteryGap = [&] {
        const bool reversed = battery->isRightToLeft();
        const int gaugeX = reversed ? qMax(0, battery->width() - kGaugeWidth) : 0;
        const QRect gauge(battery->mapTo(w, QPoint(gaugeX, 0)), QSize(kGaugeWidth, 15));
        const QRect list(profiles->mapTo(w, QPoint()), profiles->size());
        return reversed ? gauge.left() - list.right() - 1 : list.left() - gauge.right() - 1;
    };
    for (const QSize &size : {onSmallestScreen(w), QSize(1366, 768), onSmallestScreen(w)}) {
        w->resize(size);
        const QByteArray where = QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
        QTRY_VERIFY2(w->size() == size && overlappingPanels(header).isEmpty(),
                     qPrintable(where + ": " + overlappingPanels(header).join(QLatin1String("\n  "))));
        QTRY_VERIFY2(
            titleShown(),
            qPrintable(where + ": " + connection->text() + " in " + QString::number(connection->width()) + " px"));
        // The battery gauge keeps its air from the profile list in either direction.
        if (battery->isVisible())
            QTRY_VERIFY2(batteryGap() >= kBatteryGap, qPrintable(where + ": " + QString::number(batteryGap()) + " px"));
        if (size.width() >= 1366) {
            QCOMPARE(tabs->width(), designed);
            QCOMPARE(connection->text(), full);
            QVERIFY(connection->toolTip().isEmpty());
        }
    }
}

void TestLayoutDirection::keyboardPictureFitsOnTheSmallestScreen_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("QR108") << "QR108";
    QTest::newRow("QM68") << "QM68";
}

// On an 800x600 screen the key tab's picture shows the whole keyboard, made smaller to
// fit its area, and a click at a key's centre chooses that key; zoomed in it grows from
// there, and on a large screen it is at its own size again.
void TestLayoutDirection::keyboardPictureFitsOnTheSmallestScreen()
{
    QFETCH(QString, model);
    MainWindowRig rig;
    QVERIFY(rig.open());
    DMainWidget *w = rig.window.get();
    QVERIFY(rig.selectModel(model));
    w->findChild<QAbstractButton *>(QStringLiteral("toolButton_CustomKey"))->click();
    hidDeviceJoinFrame *picture = rig.page()->keyboardPicture();
    QWidget *area = w->findChild<QWidget *>(QStringLiteral("hidDeviceShowFrame"));
    QVERIFY(picture && area);
    const auto whole = [picture, area] {
        QWidget *frame = picture->pictureFrame();
        return frame->isVisible() && area->rect().contains(QRect(frame->mapTo(area, QPoint()), frame->size()));
    };
    const QSize small = onSmallestScreen(w);
    w->resize(small);
    QTRY_VERIFY(w->size() == small && whole());
    QVERIFY(picture->scale() < 1.0f);

    const QList<int> keys {23, 41, 82};  // T, Esc, Up
    for (int code : keys) {
        keyboardButCustom *key = DDataManager::getInstance()->getKeyButtonMap().value(code);
        QVERIFY(key);
        const QString missed = clickWhereShown(key);
        QVERIFY2(missed.isEmpty(), qPrintable(missed));
        QTRY_COMPARE(DDataManager::getInstance()->getClickedKeyCode(), code);
    }

    const float fitted = picture->scale();
    w->findChild<QAbstractButton *>(QStringLiteral("pushButton_MoreBig"))->click();
    QVERIFY(qAbs(picture->scale() - 1.1f * fitted) < 0.01f);
    w->findChild<QAbstractButton *>(QStringLiteral("pushButton_MoreSmall"))->click();
    QVERIFY(qAbs(picture->scale() - fitted) < 0.01f);

    w->resize(1600, 1000);
    QTRY_VERIFY(w->size() == QSize(1600, 1000) && qAbs(picture->scale() - 1.0f) < 0.001f && whole());
}

void TestLayoutDirection::zoomedPictureKeepsEveryKeyInReach_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(QtLinguist::English);
    QTest::newRow("Arabic") << int(QtLinguist::Arabic);
}

// On an 800x600 screen, zoomed in as far as it goes, the picture is larger than its
// area: the window keeps its size, the picture scrolls, and every key the focus
// moves to, the numpad's and the knob's too, shows whole inside the window.
void TestLayoutDirection::zoomedPictureKeepsEveryKeyInReach()
{
    QFETCH(int, language);
    QtLinguist linguist(builtTranslations());
    QVERIFY(switchTo(linguist, language));
    MainWindowRig rig;
    QVERIFY(rig.open());
    DMainWidget *w = rig.window.get();
    w->onUpdateAllUI();
    QVERIFY(rig.selectModel(QStringLiteral("QR108")));
    w->findChild<QAbstractButton *>(QStringLiteral("toolButton_CustomKey"))->click();
    const QSize small = onSmallestScreen(w);
    w->resize(small);
    hidDeviceJoinFrame *picture = rig.page()->keyboardPicture();
    QVERIFY(picture);
    QTRY_VERIFY(w->size() == small && picture->scale() < 1.0f);
    auto *view = w->findChild<QScrollArea *>(QStringLiteral("scrollArea_Picture"));
    QVERIFY(view && view->isAncestorOf(picture));
    // Fitted, the whole keyboard shows and nothing scrolls.
    const auto nothingScrolls
        = [view] { return view->horizontalScrollBar()->maximum() == 0 && view->verticalScrollBar()->maximum() == 0; };
    const auto hostAndArea = [view] {
        return QStringLiteral("the fitted picture's host is %1x%2 in a %3x%4 area")
            .arg(view->widget()->minimumSizeHint().width())
            .arg(view->widget()->minimumSizeHint().height())
            .arg(view->viewport()->width())
            .arg(view->viewport()->height());
    };
    QTRY_VERIFY2(nothingScrolls(), qPrintable(hostAndArea()));
    const float fitted = picture->scale();
    // Zoomed in with the button, which holds the focus then.
    auto *bigger = w->findChild<QAbstractButton *>(QStringLiteral("pushButton_MoreBig"));
    bigger->setFocus(Qt::TabFocusReason);
    for (int click = 0; click < 12; ++click)
        bigger->click();
    QVERIFY(qAbs(picture->scale() - 2.0f * fitted) < 0.01f);
    // The scrolled host grows to the picture a layout pass after the zoom.
    const auto holdsPicture = [&] {
        const QWidget *frame = picture->pictureFrame();
        return view->widget()->rect().contains(QRect(frame->mapTo(view->widget(), QPoint()), frame->size()));
    };
    QTRY_VERIFY(w->size() == small && holdsPicture() && view->horizontalScrollBar()->maximum() > 0);

    int keys = 0;
    for (keyboardButCustom *key : picture->findChildren<keyboardButCustom *>()) {
        // The layout's placeholders have no size and take no focus: no one reaches them.
        if (!key->isVisibleTo(picture) || !(key->focusPolicy() & Qt::TabFocus))
            continue;
        ++keys;
        // As the arrow keys move it: Tab enters the keys at the one chosen last.
        key->setFocus(Qt::OtherFocusReason);
        const QRect port(view->viewport()->mapTo(w, QPoint()), view->viewport()->size());
        const QRect at(key->mapTo(w, QPoint()), key->size());
        QVERIFY2(key->hasFocus() && w->rect().contains(port) && port.contains(at),
                 qPrintable(QStringLiteral("%1 (%2) at %3,%4 %5x%6 is out of the picture's area %7,%8 %9x%10%11")
                                .arg(key->accessibleName())
                                .arg(key->keyDec())
                                .arg(at.x())
                                .arg(at.y())
                                .arg(at.width())
                                .arg(at.height())
                                .arg(port.x())
                                .arg(port.y())
                                .arg(port.width())
                                .arg(port.height())
                                .arg(key->hasFocus() ? QString() : QStringLiteral(", without the focus"))));
    }
    QVERIFY(keys > 100);

    // With the device list closed its toggle tab stands at the window's edge, over the
    // page: the picture's area, where its keys show however it is scrolled, keeps clear
    // of it, and takes the room back when the list opens again.
    auto *listToggle = w->findChild<QAbstractButton *>(QStringLiteral("pushButton_ListToggle"));
    QVERIFY(listToggle);
    const auto inWindow = [w](const QWidget *widget) { return QRect(widget->mapTo(w, QPoint()), widget->size()); };
    const auto clearOfToggle
        = [&] { return !inWindow(view->viewport()).intersects(inWindow(listToggle).adjusted(-2, 0, 2, 0)); };
    const auto places = [&] {
        const QRect port = inWindow(view->viewport());
        const QRect tab = inWindow(listToggle);
        return QStringLiteral("picture area %1..%2, toggle tab %3..%4")
            .arg(port.left())
            .arg(port.right())
            .arg(tab.left())
            .arg(tab.right());
    };
    for (const bool listOpen : {false, true, false}) {
        if (w->findChild<QWidget *>(QStringLiteral("frame_left"))->isVisible() != listOpen)
            listToggle->click();
        QTRY_VERIFY2(clearOfToggle(), qPrintable(places()));
        QVERIFY(view->horizontalScrollBar()->maximum() > 0);
    }
    listToggle->click();

    // Back at the fitted size the whole keyboard shows again, and nothing scrolls.
    auto *smaller = w->findChild<QAbstractButton *>(QStringLiteral("pushButton_MoreSmall"));
    for (int click = 0; click < 12; ++click)
        smaller->click();
    QTRY_VERIFY2(nothingScrolls(), qPrintable(hostAndArea()));
}

void TestLayoutDirection::sidewaysWheelFollowsItsTilt_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("overBar");  // the turn over the sideways bar, not the picture
    const QList<QPair<const char *, int>> languages {{"English", QtLinguist::English}, {"Arabic", QtLinguist::Arabic}};
    for (const auto &language : languages) {
        QTest::addRow("%s, over the picture", language.first) << language.second << false;
        QTest::addRow("%s, over the bar", language.first) << language.second << true;
    }
}

// Zoomed in, the picture scrolls sideways with a tilted wheel the way the wheel went:
// to the left, its left part comes in; to the right, its right part. The picture
// stays as the keyboard is in Arabic, and so does the tilt's way. Five turns towards
// the part hidden at the start bring it in.
void TestLayoutDirection::sidewaysWheelFollowsItsTilt()
{
    QFETCH(int, language);
    QFETCH(bool, overBar);
    QtLinguist linguist(builtTranslations());
    QVERIFY(switchTo(linguist, language));
    MainWindowRig rig;
    QVERIFY(rig.open());
    DMainWidget *w = rig.window.get();
    w->onUpdateAllUI();
    QVERIFY(rig.selectModel(QStringLiteral("QR108")));
    w->findChild<QAbstractButton *>(QStringLiteral("toolButton_CustomKey"))->click();
    const QSize small = onSmallestScreen(w);
    w->resize(small);
    hidDeviceJoinFrame *picture = rig.page()->keyboardPicture();
    QVERIFY(picture);
    QTRY_VERIFY(w->size() == small && picture->scale() < 1.0f);
    auto *view = w->findChild<QScrollArea *>(QStringLiteral("scrollArea_Picture"));
    QVERIFY(view);
    auto *bigger = w->findChild<QAbstractButton *>(QStringLiteral("pushButton_MoreBig"));
    for (int click = 0; click < 12; ++click)
        bigger->click();
    QScrollBar *bar = view->horizontalScrollBar();
    QTRY_VERIFY(bar->isVisible() && bar->maximum() > 200);

    // Where the picture's left end lies, against the visible area's left side.
    const QWidget *frame = picture->pictureFrame();
    const auto leftEnd = [&] { return frame->mapTo(view->viewport(), QPoint()).x(); };
    const auto rightEnd = [&] { return leftEnd() + frame->width() - view->viewport()->width(); };
    const QPoint at = overBar ? bar->mapTo(w, bar->rect().center()) : view->viewport()->mapTo(w, QPoint(120, 60));
    QVERIFY(overBar ? w->childAt(at) == bar : picture->isAncestorOf(w->childAt(at)));
    const auto turn = [&](int sideways) {
        QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(sideways, 0), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // As the window system hands it on: sendEvent would take it for the program's own.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(w->windowHandle(), &wheel);
    };
    // Qt's sideways turn: a positive angle is a turn to the left.
    const int toLeft = 120;
    const bool leftHidden = leftEnd() < 0;
    QVERIFY2(leftHidden != (rightEnd() > 0), "one end shows at the start");
    for (int step = 0; step < 5; ++step) {
        const int hiddenBefore = leftHidden ? -leftEnd() : rightEnd();
        turn(leftHidden ? toLeft : -toLeft);
        const int hidden = leftHidden ? -leftEnd() : rightEnd();
        QVERIFY2(
            hidden < hiddenBefore || hidden == 0,
            qPrintable(QStringLiteral("turn %1: %2 px hidden, %3 before").arg(step + 1).arg(hidden).arg(hiddenBefore)));
    }
    // From the middle, each way in turn.
    bar->setValue(bar->maximum() / 2);
    const int middle = leftEnd();
    turn(toLeft);
    QVERIFY2(leftEnd() > middle, qPrintable(QStringLiteral("%1, %2 before").arg(leftEnd()).arg(middle)));
    bar->setValue(bar->maximum() / 2);
    turn(-toLeft);
    QVERIFY2(leftEnd() < middle, qPrintable(QStringLiteral("%1, %2 before").arg(leftEnd()).arg(middle)));
}

void TestLayoutDirection::remapKeyboardFitsOnTheSmallestScreen_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(QtLinguist::English);
    QTest::newRow("German") << int(QtLinguist::German);
    QTest::newRow("Arabic") << int(QtLinguist::Arabic);
}

// On an 800x600 screen the Remap Key pop-up's virtual keyboard lies whole on the screen,
// mirrored or not, its keys at least 24 px high and wide with their captions whole; a
// click at a key's centre, the corners' keys too, picks that key, and Escape closes it.
void TestLayoutDirection::remapKeyboardFitsOnTheSmallestScreen()
{
    QFETCH(int, language);
    QtLinguist linguist(builtTranslations());
    QVERIFY(switchTo(linguist, language));
    MainWindowRig rig;
    QVERIFY(rig.open());
    DMainWidget *w = rig.window.get();
    w->onUpdateAllUI();
    QVERIFY(rig.selectModel(QStringLiteral("QR108")));
    const QSize small = onSmallestScreen(w);
    w->resize(small);
    QTRY_COMPARE(w->size(), small);
    w->findChild<QAbstractButton *>(QStringLiteral("toolButton_CustomKey"))->click();
    DCustomKeysPage *keys = rig.page()->customKeysTab();
    QTRY_VERIFY(keys->isVisible());
    DDataManager *dm = DDataManager::getInstance();
    // S on the picture, once the picture is fitted to the window.
    QTRY_VERIFY(clickWhereShown(dm->getKeyButtonMap().value(22)).isEmpty());
    QTRY_COMPARE(dm->getClickedKeyCode(), 22);
    QString missed = clickWhereShown(keys->functionButton(KeyFunctionPages::RemapKey));
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
    auto *picker = qobject_cast<DKeyPickerPage *>(keys->functionPage(KeyFunctionPages::RemapKey));
    QVERIFY(picker);
    QTRY_VERIFY(picker->isVisible());
    ArrowWidget *popup = picker->popup();
    const QMap<int, SoftKeyboardButCustom *> softKeys = picker->virtualKeyboard()->softKeyboard()->keyButtons();

    // Esc and the keys of the layout's other corners, and two between.
    for (int code : {41, 86, 88, 79, 5}) {
        if (!popup->isVisible()) {
            missed = clickWhereShown(picker->pickEdit());
            QVERIFY2(missed.isEmpty(), qPrintable(missed));
        }
        QTRY_VERIFY(popup->isVisible());
        const QRect screen = popup->screen()->availableGeometry();
        QVERIFY2(screen.contains(popup->frameGeometry()),
                 qPrintable(QStringLiteral("the pop-up at %1,%2 %3x%4 on a %5x%6 screen")
                                .arg(popup->x())
                                .arg(popup->y())
                                .arg(popup->width())
                                .arg(popup->height())
                                .arg(screen.width())
                                .arg(screen.height())));
        // Every key shows its caption whole, not touching its sides.
        QStringList cut;
        for (SoftKeyboardButCustom *key : softKeys) {
            const QFontMetrics metrics = key->fontMetrics();
            const QStringList lines = key->text().replace(QStringLiteral("&&"), QStringLiteral("&")).split('\n');
            const bool whole = lines.size() * metrics.height() <= key->height()
                && std::all_of(lines.begin(), lines.end(), [&](const QString &line) {
                                   return metrics.horizontalAdvance(line) <= key->width() - 4;
                               });
            if (!whole)
                cut << key->text() + " on a key " + QString::number(key->width()) + " wide";
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
        SoftKeyboardButCustom *key = softKeys.value(code);
        QVERIFY(key);
        QVERIFY2(key->width() >= 24 && key->height() >= 24, qPrintable(key->accessibleName()));
        QVERIFY(screen.contains(key->mapToGlobal(key->rect().center())));
        missed = clickWhereShown(key);
        QVERIFY2(missed.isEmpty(), qPrintable(missed));
        // The field names the key as the key itself is named, in the language shown.
        QTRY_COMPARE(picker->pickEdit()->text(), key->accessibleName());
    }
    if (!popup->isVisible()) {
        missed = clickWhereShown(picker->pickEdit());
        QVERIFY2(missed.isEmpty(), qPrintable(missed));
        QTRY_VERIFY(popup->isVisible());
    }
    QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_VERIFY(!popup->isVisible());
    QVERIFY(!popup->isPopupShown());
}

TAVRIX_TEST_MAIN(TestLayoutDirection)
// A keyboard first shown in one language and then in others: the header's subtitle and
// the picture's key names (what screen readers hear) follow each switch at once, also for
// a keyboard left and come back to.
void TestLayoutDirection::shownTextsFollowTheLanguage()
{
    QtLinguist linguist(builtTranslations());
    MainWindowRig rig;
    QVERIFY(rig.open());
    DMainWidget *w = rig.window.get();
    auto *subtitle = w->findChild<QLabel *>(QStringLiteral("label_DeviceName"));
    QVERIFY(subtitle);
    // As the settings dialog switches: the translation, then every window's texts.
    const auto switchLanguage = [&](int language) {
        if (!switchTo(linguist, language))
            return false;
        w->onUpdateAllUI();
        return true;
    };
    const auto keyName = [](int code) {
        const keyboardButCustom *key = DDataManager::getInstance()->getKeyButtonMap().value(code);
        return key
            ? QAccessible::queryAccessibleInterface(const_cast<keyboardButCustom *>(key))->text(QAccessible::Name)
            : QStringLiteral("no key %1").arg(code);
    };
    const auto expect = [&](const QString &model, const QByteArray &where) {
        const QString second = model == QLatin1String("QM68") ? "Magnetic 68" : "RGB Full-size";
        const QString cable = QCoreApplication::translate("DDevicePage", "cable");
        // Its whole text: on a small screen the label may show it shortened.
        QVERIFY2(subtitle->accessibleName() == second + ", " + cable,
                 qPrintable(where + ": " + subtitle->accessibleName()));
        const QList<QPair<int, const char *>> keys {{82, "Up"}, {44, "Space"}, {80, "Left"}};
        for (const auto &key : keys) {
            const QString wanted = QCoreApplication::translate("KeyName", key.second);
            QVERIFY2(keyName(key.first) == wanted, qPrintable(where + ": " + keyName(key.first) + " for " + wanted));
        }
    };

    QVERIFY(switchLanguage(QtLinguist::Japanese));
    QVERIFY(rig.selectModel(QStringLiteral("QM68")));
    QVERIFY(QCoreApplication::translate("KeyName", "Up") != QLatin1String("Up"));  // the translation is in
    expect("QM68", "Japanese");
    QVERIFY(switchLanguage(QtLinguist::Arabic));
    expect("QM68", "Arabic");
    QVERIFY(switchLanguage(QtLinguist::English));
    expect("QM68", "English");
    QCOMPARE(subtitle->accessibleName(), QString("Magnetic 68, cable"));

    // Another keyboard, a switch there, and back.
    QVERIFY(rig.selectModel(QStringLiteral("QR108")));
    QVERIFY(switchLanguage(QtLinguist::Arabic));
    expect("QR108", "QR108 Arabic");
    QVERIFY(switchLanguage(QtLinguist::Japanese));
    expect("QR108", "QR108 Japanese");
    QVERIFY(rig.selectModel(QStringLiteral("QM68")));
    expect("QM68", "QM68 again, Japanese");
    QVERIFY(switchLanguage(QtLinguist::English));
    expect("QM68", "QM68 again, English");
}

#include "tst_layoutdirection.moc"
