// The lighting tab: the mode and custom-LED reports, the colour picker, and the page
// with an emulated keyboard and a real profile store behind it.
#include "appcore/ddatamanager.h"
#include "devicelink/ddevicehidcmdsend.h"
#include "devicelink/lightmodes.h"
#include "devicepage/ddevicepage.h"
#include "emudevice.h"
#include "emumodel.h"
#include "keyboardview/keyboardbutcustom.h"
#include "lighting/dcustomlightlistitem.h"
#include "lighting/dlightsconfigpage.h"
#include "lighting/lightdealmain.h"
#include "lighting/svcolorarea.h"
#include "sdk/tavrixxml.h"
#include "support/emuiofixture.h"
#include "support/markingtranslator.h"
#include "support/storefixture.h"
#include "support/testmain.h"
#include "widgets/arrowwidget.h"
#include "widgets/dtooltipexplain.h"
#include "widgets/readablecolour.h"
#include "widgets/slidercustomwidget.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>

#include <memory>

using namespace LightModes;

namespace {

// The light engine works on the mode and has a frame of it in its preview, which the key
// buttons show.
bool previewShows(const lightDealMain *engine, int mode)
{
    // Returns true only when the engine exists, its working mode is the one asked for, and at
    // least one key cell of its preview holds a colour other than black, so a preview still all
    // black counts as not showing yet.
    if (!engine || engine->keyboardWork().lightMode != mode)
        return false;
    for (int i = 0; i < lightDealMain::kKeyCells; ++i) {
        // The validity check is needed as well as the black check, because an invalid QColor also
        // compares unequal to black and would otherwise count as a lit cell.
        if (engine->previewColor(i) != QColor(0, 0, 0) && engine->previewColor(i).isValid())
            return true;
    }
    return false;
}

// Starts from the default record and gives every colour byte a distinct value, so that each one
// can be found by position in a report's hex. Top green 20 and blue 30 become 14 and 1E, and
// bottom 40, 50, 60 become 28, 32, 3C. Top red keeps its default of 255 (FF). Only the low byte AB
// of extParam1 appears, at byte 17 of the expected rows.
colorInfoData record(int target, int mode)
{
    colorInfoData d = defaultRecord(target, mode);
    d.topColorG = 20;
    d.topColorB = 30;
    d.bottomColorR = 40;
    d.bottomColorG = 50;
    d.bottomColorB = 60;
    d.extParam1 = 0x1AB;
    return d;
}

// The lighting reports among those the keyboard received (the link also sends shake-hands).
QList<HidReport> lightReports(const QList<HidReport> &reports)
{
    // Keeps reports whose first byte is 0x01 and whose second byte is 0x06 (keyboard mode), 0x07
    // (side mode) or 0x08 (custom LED packet), as the report tests below show. Anything else the
    // emulated keyboard received is dropped.
    QList<HidReport> out;
    for (const HidReport &r : reports) {
        if (r[0] == 0x01 && (r[1] == 0x06 || r[1] == 0x07 || r[1] == 0x08))
            out.append(r);
    }
    return out;
}

// Same filter for a single code; the page tests use 0x06 to count keyboard mode reports.
QList<HidReport> reportsWithCode(const QList<HidReport> &reports, uint8_t code)
{
    QList<HidReport> out;
    for (const HidReport &r : reports) {
        if (r[0] == 0x01 && r[1] == code)
            out.append(r);
    }
    return out;
}

// A move with the left button held, as a drag delivers it.
void drag(QWidget *w, const QPoint &pos)
{
    // The event is built by hand and sent directly. The moved-to point carries no button change,
    // while buttons() still reports the left button held, which is what the picker looks at while
    // dragging.
    QMouseEvent move(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

}  // namespace

// The first group of tests checks report bytes and stored records, the second the colour picker
// widget on its own, and the third the lighting page. QtTest calls init before and cleanup after
// every test function, so even the report and picker tests run with a page, an emulated keyboard
// and a profile store built around them.
class TestLightingPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- reports and records ----

    void modeReportBytes_data()
    {
        // Each row gives the record's target, mode, brightness level, speed level and full-colour
        // flag, together with the expected first 18 bytes of the report.
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("fullColor");
        // Bytes not listed in head are expected to be zero, except 62 and 63, which the test sets
        // from the clock.
        QTest::addColumn<QString>("head");  // bytes 0..17
        // Mode 0 sends full colour as 0 in byte 16, though the record holds 1. Brightness 1 and
        // speed 1 go out as 00 and 00 in bytes 7 and 8, so the report carries each level minus
        // one.
        QTest::newRow("static drops full colour")
            << 0 << 0 << 1 << 1 << 1 << "01 06 00 00 00 0E 00 00 00 FF 14 1E 28 32 3C 00 00 AB";
        // Brightness 5 and speed 4 appear as 04 and 03. Byte 6 carries the mode (01), byte 5 is 0E
        // for the keyboard, and full colour 1 survives in byte 16.
        QTest::newRow("breath keeps full colour")
            << 0 << 1 << 5 << 4 << 1 << "01 06 00 00 00 0E 01 04 03 FF 14 1E 28 32 3C 00 01 AB";
        // Radar's default direction of 6 from defaultRecord shows up in byte 15 as 06.
        QTest::newRow("radar direction") << 0 << 4 << 3 << 3 << 0
                                         << "01 06 00 00 00 0E 04 02 02 FF 14 1E 28 32 3C 06 00 AB";
        // Mode 100 goes out as 0x64 in byte 6, and musical's default direction of 2 goes into byte
        // 15.
        QTest::newRow("musical low byte")
            << 0 << 100 << 3 << 3 << 1 << "01 06 00 00 00 0E 64 02 02 FF 14 1E 28 32 3C 02 01 AB";
        // Target 1 uses report code 07 in byte 1 and 0D in byte 5, where the keyboard has 06 and
        // 0E.
        QTest::newRow("side report") << 1 << 2 << 2 << 1 << 1
                                     << "01 07 00 00 00 0D 02 01 00 FF 14 1E 28 32 3C 00 01 AB";
    }

    // Builds the report with clock 0x1234 and expects the clock's low 16 bits big-endian in bytes
    // 62 and 63 (0x12, then 0x34). The reports are compared as spaced hex strings, so a failure
    // prints the two byte runs side by side.
    void modeReportBytes()
    {
        QFETCH(int, target);
        QFETCH(int, mode);
        QFETCH(int, brightness);
        QFETCH(int, speed);
        QFETCH(int, fullColor);
        QFETCH(QString, head);
        colorInfoData d = record(target, mode);
        d.brightness = brightness;
        d.speed = speed;
        d.fullColor = fullColor;
        const HidReport r = modeReport(d, target, 0x1234);
        HidReport expected;
        QVERIFY(HidReport::fromHex(head, &expected));
        expected[62] = 0x12;
        expected[63] = 0x34;
        QCOMPARE(r.toByteArray().toHex(' '), expected.toByteArray().toHex(' '));
    }

    // The same clock gives the same bytes twice. A clock 65536 larger also gives the same bytes,
    // so only the low 16 bits of a value well beyond 32 bits reach the report.
    void modeReportClockWraps()
    {
        const colorInfoData d = record(0, 2);
        QCOMPARE(modeReport(d, 0, 1700000000123).toByteArray(), modeReport(d, 0, 1700000000123).toByteArray());
        QCOMPARE(modeReport(d, 0, 1700000000123).toByteArray(), modeReport(d, 0, 1700000000123 + 65536).toByteArray());
        // After a custom upload the clock bytes stay 0 and full colour is sent as stored.
        colorInfoData custom = record(0, 0);
        // The record is mode 0, for which modeReport clears full colour. The upload report still
        // carries 1 in byte 16, and it leaves both clock bytes at 0.
        const HidReport upload = customUploadModeReport(custom);
        QCOMPARE(upload[16], uint8_t(1));
        QCOMPARE(upload[62], uint8_t(0));
        QCOMPARE(upload[63], uint8_t(0));
    }

    // Keyboard rows pass -1 as the keyboard mode. Side rows pass the keyboard's current mode,
    // which changes the default: side mode 1 gets top red 0 while the keyboard is in mode 5, and
    // side mode 4 gets 255 while it is in mode 2.
    void defaultRecords_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("keyboardMode");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("topRed");
        // Directions by mode: radar 6, aurora 4, speed respond (12) and musical (100) 2. Wave and
        // an unlisted code such as 42 fall back to 0.
        QTest::newRow("radar") << 0 << 4 << -1 << 6 << 255;
        QTest::newRow("aurora") << 0 << 7 << -1 << 4 << 255;
        QTest::newRow("speed respond") << 0 << 12 << -1 << 2 << 255;
        QTest::newRow("musical") << 0 << 100 << -1 << 2 << 255;
        QTest::newRow("wave") << 0 << 2 << -1 << 0 << 255;
        QTest::newRow("unknown code") << 0 << 42 << -1 << 0 << 255;
        QTest::newRow("side") << 1 << 4 << 2 << 0 << 255;
        QTest::newRow("side while snake") << 1 << 1 << 5 << 0 << 0;
    }

    // Besides the per-row values, every default checked here has brightness 3, speed 3, full
    // colour 1 and extParam2 0.
    void defaultRecords()
    {
        QFETCH(int, target);
        QFETCH(int, mode);
        QFETCH(int, keyboardMode);
        QFETCH(int, direction);
        QFETCH(int, topRed);
        const colorInfoData d = defaultRecord(target, mode, keyboardMode);
        QCOMPARE(d.lightTarget, target);
        QCOMPARE(d.lightMode, mode);
        QCOMPARE(d.direction, direction);
        QCOMPARE(d.topColorR, topRed);
        QCOMPARE(d.brightness, 3);
        QCOMPARE(d.speed, 3);
        QCOMPARE(d.fullColor, 1);
        QCOMPARE(d.extParam2, 0);
    }

    // The test gives 130 colours for 132 key cells. Each packet carries byte 1 = 0x08, byte 2 =
    // the first argument, byte 4 = the packet index and byte 5 = the payload length, with the
    // payload from byte 6. Seven packets of 18 cells × 3 bytes = 54 hold 126 cells. The eighth
    // holds the last 6 cells in 18 bytes.
    void customLedPackets()
    {
        QList<QColor> colours;
        for (int i = 0; i < 130; ++i)  // two cells short: they go out black
            colours.append(QColor(i, 255 - i, i / 2));
        const QList<HidReport> packets = DDeviceHidCmdSend::buildCustomLedReports(1, colours);
        QCOMPARE(packets.size(), 8);
        for (int p = 0; p < 8; ++p) {
            QCOMPARE(packets[p][1], uint8_t(0x08));
            QCOMPARE(packets[p][2], uint8_t(1));
            QCOMPARE(packets[p][4], uint8_t(p));
            QCOMPARE(int(packets[p][5]), p < 7 ? 54 : 18);
        }
        // Cell 127 is the second of the last packet; cells 130 and 131 are black.
        QCOMPARE(packets[7][6 + 3], uint8_t(127));
        // Cell 127 is 127 − 126 = 1, the second cell of packet 7, so its red is at payload offset
        // 3 (127) and its green at offset 4 (255 − 127 = 128).
        QCOMPARE(packets[7][6 + 4], uint8_t(128));
        for (int i = 6 * 3; i < 18; ++i)
            QCOMPARE(packets[7][6 + i], uint8_t(0));
        // The byte just past the last packet's 18-byte payload stays zero.
        QCOMPARE(packets[7][6 + 18], uint8_t(0));
    }

    // A fresh layer file has no record for profile "1", target 0, mode 7. loadOrCreateRecord
    // returns the default (aurora, direction 4) and writes it to the file. Once the stored record
    // is changed, the next call returns the stored record rather than a new default.
    void missingRecordIsAddedOnce()
    {
        StoreFixture store;
        const QByteArray layer = store.newLayerFile("layer.xml");
        QVERIFY(!CTavrixXML_IsProFileAlreadyHaveLightInfo(layer, "1", 0, 7));
        const colorInfoData first = loadOrCreateRecord(layer, "1", 0, 7);
        QCOMPARE(first.direction, 4);
        QVERIFY(CTavrixXML_IsProFileAlreadyHaveLightInfo(layer, "1", 0, 7));
        colorInfoData changed = first;
        changed.speed = 5;
        QVERIFY(CTavrixXML_ModifyProFileLightInfoItem(layer, "1", 0, 7, changed));
        QCOMPARE(loadOrCreateRecord(layer, "1", 0, 7).speed, 5);
    }

    // A new record's levels fit the keyboard's level counts; unknown counts keep level 3.
    void newRecordLevelsFitTheKeyboard_data()
    {
        // The rows show the rule. A count of 2 lowers brightness to 2, and a count of 1 lowers
        // speed to 1. Counts of 4 or 5 leave the default 3, and 0, meaning not reported, also
        // keeps 3.
        QTest::addColumn<int>("brightnessLevels");
        QTest::addColumn<int>("speedLevels");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("speed");
        QTest::newRow("five levels each") << 5 << 5 << 3 << 3;
        QTest::newRow("two brightness levels") << 2 << 5 << 2 << 3;
        QTest::newRow("one speed level") << 4 << 1 << 3 << 1;
        QTest::newRow("not reported") << 0 << 0 << 3 << 3;
    }
    void newRecordLevelsFitTheKeyboard()
    {
        QFETCH(int, brightnessLevels);
        QFETCH(int, speedLevels);
        QFETCH(int, brightness);
        QFETCH(int, speed);
        StoreFixture store;
        const QByteArray layer = store.newLayerFile("layer.xml");
        // The arguments are target 1 and mode 5, no keyboard mode (-1), and the brightness and
        // speed level counts.
        const colorInfoData made = loadOrCreateRecord(layer, "1", 1, 5, -1, {brightnessLevels, speedLevels});
        QCOMPARE(made.brightness, brightness);
        QCOMPARE(made.speed, speed);
        // The stored record must hold the same adjusted levels as the returned one, so the
        // adjustment happens before the record is written.
        colorInfoData stored;
        QVERIFY(CTavrixXML_SelectProfileColorDataInfo(layer, "1", 1, 5, &stored));
        QCOMPARE(stored.brightness, brightness);
        QCOMPARE(stored.speed, speed);
    }

    // ---- colour picker ----

    void pickerPressInsidePicksScreenColour()
    {
        // Each signal appends a string to one list, so the test checks the order of emission as
        // well as the values.
        SVColorArea area;
        QStringList order;
        connect(&area, &SVColorArea::sigMouseIsPress, [&](bool p) { order << QString("press %1").arg(p); });
        connect(&area, &SVColorArea::svChangedSignal,
                [&](int, int s, int v) { order << QString("sv %1 %2").arg(s).arg(v); });
        connect(&area, &SVColorArea::sigGetRGB,
                [&](int r, int g, int b) { order << QString("rgb %1 %2 %3").arg(r).arg(g).arg(b); });
        connect(&area, &SVColorArea::sigGetHexRGB, [&](QString hex) { order << hex; });
        // A press inside the area emits press, then sv, then rgb, then hex. For the point (70, 50)
        // the area reports s 70 and v 205.
        QTest::mousePress(&area, Qt::LeftButton, {}, QPoint(70, 50));
        // The offscreen platform cannot read the screen: the pixel reads white.
        QCOMPARE(order, QStringList({"press 1", "sv 70 205", "rgb 255 255 255", "#FFFFFF"}));
        // A press inside the colour area leaves the knob at 0.
        QCOMPARE(area.valueRotate(), 0.0);
        QSignalSpy moving(&area, &SVColorArea::sigMovingStatus);
        drag(&area, QPoint(60, 112));  // onto the ring, button held
        // A drag that started inside the area does not turn the knob when it crosses the ring.
        QCOMPARE(area.valueRotate(), 0.0);
        QTest::mouseRelease(&area, Qt::LeftButton, {}, QPoint(60, 112));
        // Releasing the button emits press false after everything else.
        QCOMPARE(order.last(), QString("press 0"));
    }

    // Presses on the ring set the knob as a percentage around it: bottom 50, left 25, right 75,
    // straight above 100. The point (100, 60) gives 74.6, a little short of the right-hand 75.
    void pickerKnob_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<double>("value");
        QTest::newRow("bottom") << QPoint(59, 110) << 50.0;
        QTest::newRow("left") << QPoint(5, 59) << 25.0;
        QTest::newRow("right") << QPoint(113, 59) << 75.0;
        QTest::newRow("straight above") << QPoint(59, 3) << 100.0;
        QTest::newRow("exactly 40 from the centre") << QPoint(100, 60) << 74.6;
    }

    void pickerKnob()
    {
        QFETCH(QPoint, press);
        QFETCH(double, value);
        SVColorArea area;
        QSignalSpy rgb(&area, &SVColorArea::sigGetRGB);
        // A press on the ring picks no colour, so no RGB signal is emitted, and the knob value is
        // compared within 1.0.
        QTest::mousePress(&area, Qt::LeftButton, {}, press);
        QCOMPARE(rgb.count(), 0);
        QVERIFY(qAbs(area.valueRotate() - value) < 1.0);
        // A drag that started on the ring goes on turning the knob across the wheel.
        drag(&area, QPoint(59, 110));
        // The knob follows the drag from wherever the press landed to the bottom point, ending at
        // 50.
        QVERIFY(qAbs(area.valueRotate() - 50.0) < 1.0);
        QSignalSpy moving(&area, &SVColorArea::sigMovingStatus);
        // Grabbing paints the widget. The paint emits sigMovingStatus once, carrying the knob
        // value truncated to an int.
        area.grab();
        QCOMPARE(moving.count(), 1);
        QCOMPARE(moving[0][0].toInt(), int(area.valueRotate()));
    }

    // ---- the page ----

    void init()
    {
        // Every page test starts from a new store with an empty layer file and an opened emulated
        // QR108 keyboard.
        store = std::make_unique<StoreFixture>();
        layer = store->newLayerFile("layer.xml");
        emu = std::make_unique<EmuIoFixture>("QR108");
        QVERIFY(emu->open(true));
        keys.clear();
        // 132 key buttons are created, matching the 132 cells the custom LED packets carry. The
        // test owns them, and the data manager only holds the list.
        for (int i = 0; i < 132; ++i) {
            auto *key = new keyboardButCustom;
            key->setShowKeyColor(true);
            keys.append(key);
        }
        DDataManager::getInstance()->setKeyButtonList(keys);
        DDataManager::getInstance()->setCurProfilePath(layer);
        page = new DLightsConfigPage;
        page->setProfileIndex(1);
        page->setProfilePath(layer);
        // The page receives a raw pointer to the link while the fixture keeps ownership, which is
        // why cleanup deletes the page before resetting the link.
        link = std::make_unique<DDeviceKeyboardLink>();
        link->sendThrough(emu->hid());
        page->setDeviceLink(link.get());
        LightTypeListInfo kb;
        // The keyboard offers these modes with speed 5 and brightness 4 as maxima. The brightness
        // slider then has 4 steps, and the side lights' speed maximum of 3 gives the side speed
        // slider 3 steps.
        kb.lightTypeList = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16};
        kb.speedMax = 5;
        kb.brightnessMax = 4;
        LightTypeListInfo side;
        side.lightTypeList = {0, 1, 2, 3, 4, 5};
        side.speedMax = 3;
        side.brightnessMax = 5;
        page->setLightCapability(kb, side);
        // The page is shown because isVisible, used throughout the tests, is only true for widgets
        // whose window is shown.
        page->resize(1098, 272);
        page->show();
    }

    void cleanup()
    {
        // Teardown runs in the reverse of the build order: the page first, since it uses the link
        // and the key buttons.
        delete page;
        page = nullptr;
        // The singleton's list is emptied before the buttons are deleted, so it never holds
        // pointers to deleted buttons.
        DDataManager::getInstance()->setKeyButtonList({});
        qDeleteAll(keys);
        keys.clear();
        link.reset();
        emu.reset();
        store.reset();
    }

    // Every mode button shows a picture of its own, drawn (no letters), in a normal and
    // a selected state, each also at twice the size for high-density screens; its
    // glyph stands out from its plate, and the mode's name stays its accessible name.
    void modePicturesDrawnForEveryMode()
    {
        // Group 1 captures the image path stem, group 2 whether the picture is for the keyboard or
        // the side lights, and group 3 the state. Buttons whose style sheet has no such picture
        // are skipped.
        const QRegularExpression url(
            QStringLiteral("url\\(:(/images/deviceLed/(keyboard|side)/[A-Za-z]+)(Def|Sel)\\.png\\)"));
        // The key is the target word followed by the normal picture's raw bytes. Two buttons with
        // the same picture for the same target fail the test, while a keyboard and a side button
        // may share a picture.
        QHash<QByteArray, QString> shownBy;  // picture bytes: the button showing them
        int buttons = 0;
        for (QToolButton *button : page->findChildren<QToolButton *>()) {
            const QRegularExpressionMatch match = url.match(button->styleSheet());
            if (!match.hasMatch())
                continue;
            ++buttons;
            const QString name = button->objectName();
            QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(name));
            QImage states[2];
            for (int i = 0; i < 2; ++i) {
                const QString stem = ':' + match.captured(1) + (i == 0 ? "Def" : "Sel");
                states[i] = QImage(stem + ".png");
                // Both states are 20×20, and each has a 40×40 @2x file beside it.
                QCOMPARE(states[i].size(), QSize(20, 20));
                const QImage sharp(stem + "@2x.png");
                QVERIFY2(sharp.size() == QSize(40, 40), qPrintable(stem));
                // The glyph: the colour farthest from the plate's (the commonest inside).
                QHash<QRgb, int> counts;
                // Only the inner 12×12 pixels (4 to 15) are counted, with alpha forced opaque, so
                // the border and the transparency do not decide the plate colour.
                for (int y = 4; y < 16; ++y)
                    for (int x = 4; x < 16; ++x)
                        ++counts[states[i].pixel(x, y) | 0xff000000u];
                // The loop starts from an arbitrary entry and keeps the most frequent colour. On a
                // tie, the entry met first in hash order wins.
                QRgb plate = counts.constBegin().key();
                for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                    if (it.value() > counts.value(plate))
                        plate = it.key();
                // Only colours covering at least 4 of the 144 pixels count, which ignores the few
                // edge pixels left by smoothing. Starting from 1.0, the lowest contrast ratio, a
                // picture with one colour fails against kTextContrast.
                double glyph = 1.0;
                for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                    if (it.value() >= 4)
                        glyph = qMax(glyph, ReadableColour::contrast(QColor(plate), QColor(it.key())));
                QVERIFY2(glyph >= ReadableColour::kTextContrast, qPrintable(stem));
            }
            // The selected picture must differ from the normal one.
            QVERIFY2(states[0] != states[1], qPrintable(name));
            // One glyph per effect within the keyboard's and the side lights' modes.
            const QByteArray key = match.captured(2).toLatin1()
                + QByteArray(reinterpret_cast<const char *>(states[0].constBits()), int(states[0].sizeInBytes()));
            QVERIFY2(!shownBy.contains(key), qPrintable(name + " looks like " + shownBy.value(key)));
            shownBy.insert(key, name);
        }
        // Exactly 24 buttons carry a mode picture, keyboard and side together.
        QCOMPARE(buttons, 24);
    }

    void offeredModes()
    {
        // With init's capabilities the radar button is shown and the DPI button is hidden. The
        // custom button is shown, and frame_B is shown because the side lights report modes.
        QVERIFY(page->findChild<QToolButton *>("toolButton_Radar")->isVisible());
        QVERIFY(!page->findChild<QToolButton *>("toolButton_MouseDPI")->isVisible());
        QVERIFY(page->findChild<QToolButton *>("toolButton_CustomLed")->isVisible());
        QVERIFY(page->findChild<QFrame *>("frame_B")->isVisible());

        LightTypeListInfo kb;
        kb.lightTypeList = {0, 2};
        // With keyboard modes 0 and 2 only and an empty side capability, radar is hidden and
        // musical rhythm is still shown. frame_B is hidden.
        page->setLightCapability(kb, LightTypeListInfo());
        QVERIFY(!page->findChild<QToolButton *>("toolButton_Radar")->isVisible());
        QVERIFY(page->findChild<QToolButton *>("toolButton_MusicalRhythm")->isVisible());
        QVERIFY(!page->findChild<QFrame *>("frame_B")->isVisible());
        QSignalSpy tips(page, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
        // Without side modes, the switch button only raises one tip and the keyboard page stays
        // shown.
        page->findChild<QToolButton *>("toolButton_LightSelectTypeChanged")->click();
        QCOMPARE(tips.count(), 1);
        QCOMPARE(tips[0][0].toString(), QString("The device has no atmosphere lamp"));
        QVERIFY(page->isKeyboardShown());
    }

    void openingTabFollowsStoredMode()
    {
        // Stores mode 4 as target 0's mode for profile "1" before the page reloads.
        QVERIFY(CTavrixXML_ModifyProFileMouseLightUsingIndex(layer, "1", 0, 4));
        QSignalSpy chosen(page, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB);
        page->reloadKeyboardLight();
        // The reload selects the stored mode once, checks its button, names it in the label, and
        // sizes the brightness slider from the keyboard's maximum of 4.
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen[0][0].toInt(), 4);
        QVERIFY(page->findChild<QToolButton *>("toolButton_Radar")->isChecked());
        QCOMPARE(page->findChild<QLabel *>("label_LightMode")->text(), QString("Radar"));
        QCOMPARE(page->brightnessSlider()->stepCount(), 4);
        // Radar turns clockwise or anticlockwise only.
        QVERIFY(page->findChild<QPushButton *>("pushButton_CW")->isVisible());
        QVERIFY(!page->findChild<QPushButton *>("pushButton_Left")->isVisible());
        // Radar's default direction checks the CW button.
        QVERIFY(page->findChild<QPushButton *>("pushButton_CW")->isChecked());
        // Reloading sends exactly one keyboard mode report, with the mode 4 in byte 6.
        QTRY_COMPARE(reportsWithCode(emu->device()->receivedReports(), 0x06).size(), 1);
        QCOMPARE(reportsWithCode(emu->device()->receivedReports(), 0x06)[0][6], uint8_t(4));
    }

    // Mode 13 has a hidden button under init's capabilities, and 77 has no button at all.
    void openingTabWithModeWithoutButton_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("DPI") << 13;
        QTest::newRow("unknown") << 77;
    }

    void openingTabWithModeWithoutButton()
    {
        QFETCH(int, mode);
        QVERIFY(CTavrixXML_ModifyProFileMouseLightUsingIndex(layer, "1", 0, mode));
        // The store's raw bytes are taken before the reload so the test can show that the reload
        // writes nothing.
        const QByteArray before = storeBytes();
        QSignalSpy chosen(page, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB);
        page->reloadKeyboardLight();
        QCOMPARE(chosen.count(), 0);
        for (QToolButton *b : page->findChild<QWidget *>("page_KeyboardLightMode")->findChildren<QToolButton *>())
            QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
        QCOMPARE(storeBytes(), before);
        // The queue is drained first, so an empty count means nothing was sent, not that it had
        // not arrived yet.
        QVERIFY(emu->waitForQueuedCommands());
        QCOMPARE(reportsWithCode(emu->device()->receivedReports(), 0x06).size(), 0);
    }

    void changesAreStoredSignalledAndSent()
    {
        page->reloadKeyboardLight();
        page->findChild<QToolButton *>("toolButton_Wave")->click();
        QSignalSpy changed(page, &DLightsConfigPage::sigLightConfigHaveChanged);
        // The slider reports position index 0 and the record stores brightness 1, so the page adds
        // one to the index. Index 4 on the speed slider likewise becomes speed 5.
        page->brightnessSlider()->sigBackCurrentPositionNum(0);
        page->speedSlider()->sigBackCurrentPositionNum(4);
        page->findChild<QPushButton *>("pushButton_Up")->click();
        page->findChild<QCheckBox *>("checkBox_FullColorMode")->click();
        QCOMPARE(changed.count(), 4);
        QList<int> sources;
        for (const QList<QVariant> &c : changed)
            sources << c[0].toInt();
        // Each change names its source: 2 brightness, 3 speed, 4 direction, 1 full colour, in the
        // order the changes were made.
        QCOMPARE(sources, QList<int>({2, 3, 4, 1}));
        colorInfoData stored;
        QVERIFY(CTavrixXML_SelectProfileColorDataInfo(layer, "1", 0, 2, &stored));
        QCOMPARE(stored.brightness, 1);
        QCOMPARE(stored.speed, 5);
        QCOMPARE(stored.direction, 2);
        QCOMPARE(stored.fullColor, 0);
        QCOMPARE(CTavrixXML_SelectProFileMouseLightTypeUsingIndex(layer, "1", 0), 2);
        // One report for the mode choice, one per change; the last carries all four.
        QTRY_COMPARE(reportsWithCode(emu->device()->receivedReports(), 0x06).size(), 6);
        const HidReport last = reportsWithCode(emu->device()->receivedReports(), 0x06).last();
        // The report carries each level minus one: brightness 1 becomes 0 and speed 5 becomes 4.
        // Direction 2 is in byte 15 and full colour 0 in byte 16.
        QCOMPARE(last[7], uint8_t(0));
        QCOMPARE(last[8], uint8_t(4));
        QCOMPARE(last[15], uint8_t(2));
        QCOMPARE(last[16], uint8_t(0));
    }

    void heldPickerStoresOnceOnRelease()
    {
        page->reloadKeyboardLight();
        page->findChild<QToolButton *>("toolButton_Breath")->click();
        QSignalSpy changed(page, &DLightsConfigPage::sigLightConfigHaveChanged);
        // While the picker is held, colour changes update the fields but are neither stored nor
        // signalled.
        page->onSVColorAreaMouseIsPress(true);
        page->onGetRGB(0, 0, 255);
        page->onMovingStatus(0, 0);  // the knob's reset paint changes nothing
        QCOMPARE(page->findChild<QLineEdit *>("lineEdit_B")->text(), QString("255"));
        page->onMovingStatus(50, -180);                  // half dark
        page->onColorItemSelectSignal(QColor(1, 2, 3));  // a swatch while held changes the pending colour
        // A knob value of 100 darkens the colour fully, so blue 255 shows as 0.
        page->onMovingStatus(100, -360);                 // fully dark: black
        QCOMPARE(page->findChild<QLineEdit *>("lineEdit_B")->text(), QString("0"));
        QCOMPARE(changed.count(), 0);
        page->onSVColorAreaMouseIsPress(false);
        // Releasing sends one change, with source 0, carrying the final colour, black.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].toInt(), 0);
        const colorInfoData sent = changed[0][1].value<colorInfoData>();
        QCOMPARE(QColor(sent.topColorR, sent.topColorG, sent.topColorB), QColor(0, 0, 0));
        // The knob darkens the colour picked last, not the one that passed through the fields.
        page->onSVColorAreaMouseIsPress(true);
        page->onMovingStatus(50, -180);
        page->onSVColorAreaMouseIsPress(false);
        const colorInfoData half = changed.last()[1].value<colorInfoData>();
        // The result keeps hue 240 and saturation 255 from the onGetRGB pick of (0, 0, 255). The
        // knob at 50 halves its value: 255 × 50% gives 127.
        QCOMPARE(QColor(half.topColorR, half.topColorG, half.topColorB).rgb(), QColor::fromHsv(240, 255, 127).rgb());
    }

    void swatchAndFieldsEditTheCheckedColour()
    {
        page->reloadKeyboardLight();
        page->findChild<QToolButton *>("toolButton_Breath")->click();
        // The bottom colour button is chosen first, so the swatch edits the bottom colour and
        // leaves the top at its default red.
        page->findChild<QPushButton *>("pushButton_BottomColor")->click();
        page->onInstallEventFilterOpen();
        QTest::mousePress(page->findChild<QLabel *>("label_Color13"), Qt::LeftButton);  // blue
        colorInfoData stored;
        QVERIFY(CTavrixXML_SelectProfileColorDataInfo(layer, "1", 0, 1, &stored));
        QCOMPARE(QColor(stored.bottomColorR, stored.bottomColorG, stored.bottomColorB), QColor(0, 0, 255));
        QCOMPARE(QColor(stored.topColorR, stored.topColorG, stored.topColorB), QColor(255, 0, 0));
        // The chosen colour also appears in the bottom button's style sheet.
        QVERIFY(page->findChild<QPushButton *>("pushButton_BottomColor")->styleSheet().contains("rgb(0, 0, 255)"));

        // Typed values count only while the field has the focus; above 255 the last
        // accepted value comes back.
        page->activateWindow();
        QLineEdit *red = page->findChild<QLineEdit *>("lineEdit_R");
        QLineEdit *green = page->findChild<QLineEdit *>("lineEdit_G");
        red->setFocus();
        QTRY_VERIFY(red->hasFocus());
        red->setText("120");
        green->setFocus();
        QTRY_VERIFY(green->hasFocus());
        // 300 is above 255, so the field shows 120, the last value accepted, and 120 is what gets
        // stored as green.
        green->setText("300");
        QCOMPARE(green->text(), QString("120"));
        QVERIFY(CTavrixXML_SelectProfileColorDataInfo(layer, "1", 0, 1, &stored));
        QCOMPARE(QColor(stored.bottomColorR, stored.bottomColorG, stored.bottomColorB), QColor(120, 120, 255));
        // Each edit is stored as it happens: backspace leaves 12, and typing 9 gives 129, stored
        // as (120, 129, 255).
        QTest::keyClick(green, Qt::Key_Backspace);
        QCOMPARE(green->text(), QString("12"));
        QTest::keyClicks(green, "9");
        QCOMPARE(green->text(), QString("129"));
        QVERIFY(CTavrixXML_SelectProfileColorDataInfo(layer, "1", 0, 1, &stored));
        QCOMPARE(QColor(stored.bottomColorR, stored.bottomColorG, stored.bottomColorB), QColor(120, 129, 255));
    }

    // A pick on the wheel once coloured the keyboard but left the colour button as it
    // was, and the wheel showed no sign of where the pick was.
    void wheelPickShowsOnTheColourButtonAndTheWheel()
    {
        page->reloadKeyboardLight();
        page->findChild<QToolButton *>("toolButton_Breath")->click();
        auto *top = page->findChild<QPushButton *>("pushButton_TopColor");
        auto *wheel = page->findChild<SVColorArea *>();
        QVERIFY(top && wheel);
        // Reads the middle pixel of the grabbed button, which shows the colour it holds.
        auto buttonColour = [top] {
            const QImage shot = top->grab().toImage();
            return QColor(shot.pixel(shot.width() / 2, shot.height() / 2));
        };
        QCOMPARE(buttonColour(), QColor(255, 0, 0));
        const QPoint spot(48, 72);
        // Counts pixels with lightness below 80 in the 13×13 square around the spot. A drawn pick
        // mark makes this count rise.
        auto darkAroundSpot = [wheel, spot] {
            const QImage shot = wheel->grab().toImage();
            int dark = 0;
            for (int y = spot.y() - 6; y <= spot.y() + 6; ++y)
                for (int x = spot.x() - 6; x <= spot.x() + 6; ++x)
                    dark += QColor(shot.pixel(x, y)).lightness() < 80 ? 1 : 0;
            return dark;
        };
        // Before any pick the wheel is light around the spot.
        QCOMPARE(darkAroundSpot(), 0);

        // The offscreen platform reads every screen pixel as white.
        QTest::mousePress(wheel, Qt::LeftButton, {}, spot);
        QCOMPARE(buttonColour(), QColor(255, 255, 255));
        // The press records the spot as the pick mark, and the mark is drawn dark around it.
        QCOMPARE(wheel->pickMark(), spot);
        QVERIFY(darkAroundSpot() > 10);
        QTest::mouseRelease(wheel, Qt::LeftButton, {}, spot);
        colorInfoData stored;
        QVERIFY(CTavrixXML_SelectProfileColorDataInfo(layer, "1", 0, 1, &stored));
        QCOMPARE(QColor(stored.topColorR, stored.topColorG, stored.topColorB), QColor(255, 255, 255));

        // The knob darkens the picked colour on the button as well.
        page->onSVColorAreaMouseIsPress(true);
        page->onMovingStatus(50, -180);
        page->onSVColorAreaMouseIsPress(false);
        // White has hue 0 and saturation 0, so halving its value of 255 gives (0, 0, 127) on the
        // button.
        QCOMPARE(buttonColour().rgb(), QColor::fromHsv(0, 0, 127).rgb());

        // A swatch takes over: its colour on the button, no pick mark on the wheel.
        page->onInstallEventFilterOpen();
        QTest::mousePress(page->findChild<QLabel *>("label_Color13"), Qt::LeftButton);  // blue
        QCOMPARE(buttonColour(), QColor(0, 0, 255));
        // A swatch clears the pick mark to (-1, -1), and the wheel is light around the spot again.
        QCOMPARE(wheel->pickMark(), QPoint(-1, -1));
        QCOMPARE(darkAroundSpot(), 0);
    }

    void modeTipNamesTheButton()
    {
        page->onInstallEventFilterOpen();
        QEvent enter(QEvent::Enter);
        // An Enter event on a mode button opens the mode tip, which shows the mode's name. Leave
        // closes it again.
        QApplication::sendEvent(page->findChild<QToolButton *>("toolButton_Snack"), &enter);
        QVERIFY(page->modeTip());
        QCOMPARE(page->modeTip()->findChild<DToolTipExplain *>()->text(), QString("Snake"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(page->findChild<QToolButton *>("toolButton_Snack"), &leave);
        QVERIFY(!page->modeTip());
        QApplication::sendEvent(page->findChild<QToolButton *>("toolButton_LightSelectTypeChanged"), &enter);
        // The switch button gets a tip of its own. The final Leave closes it so no tip is left
        // open when the test ends.
        QCOMPARE(page->modeTip()->findChild<DToolTipExplain *>()->text(), QString("Keyboard/Ambient"));
        QApplication::sendEvent(page->findChild<QToolButton *>("toolButton_LightSelectTypeChanged"), &leave);
    }

    void switchAndFollowKeyboard()
    {
        page->reloadKeyboardLight();
        // The reload's single report is waited for, so it is counted before the switch.
        QTRY_COMPARE(reportsWithCode(emu->device()->receivedReports(), 0x06).size(), 1);
        page->findChild<QToolButton *>("toolButton_LightSelectTypeChanged")->click();
        QVERIFY(!page->isKeyboardShown());
        // The side page is index 1 of the stacked widget. Its speed slider takes the side maximum
        // of 3, and the current record's target becomes 1.
        QCOMPARE(page->findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 1);
        QCOMPARE(page->speedSlider()->stepCount(), 3);
        QCOMPARE(page->currentRecord().lightTarget, 1);

        // The keyboard reports a keyboard light change while the side page is shown.
        colorInfoData reported = defaultRecord(0, 9);
        reported.speed = 2;
        QVERIFY(CTavrixXML_AddProFileLightInfoItem(layer, "1", reported));
        QVERIFY(CTavrixXML_ModifyProFileMouseLightUsingIndex(layer, "1", 0, 9));
        QSignalSpy changed(page, &DLightsConfigPage::sigLightConfigHaveChanged);
        QVERIFY(emu->waitForQueuedCommands());
        const int sentBefore = reportsWithCode(emu->device()->receivedReports(), 0x06).size();
        // Following the device switches back to the keyboard page and emits one change with source
        // -1, carrying the stored record. No mode report is sent back for a change the keyboard
        // made itself.
        page->followDeviceLightChange(0, 9);
        QVERIFY(page->isKeyboardShown());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].toInt(), -1);
        QCOMPARE(changed[0][1].value<colorInfoData>().lightMode, 9);
        QCOMPARE(changed[0][1].value<colorInfoData>().speed, 2);
        QVERIFY(page->findChild<QToolButton *>("toolButton_Twinkle")->isChecked());
        QVERIFY(emu->waitForQueuedCommands());
        QCOMPARE(reportsWithCode(emu->device()->receivedReports(), 0x06).size(), sentBefore);
    }

    void customModeByHandChoosesSlotZero()
    {
        page->reloadKeyboardLight();
        QStringList order;
        connect(page, &DLightsConfigPage::sigCustomLightItemHaveChanged,
                [&](int slot, QString index, QString) { order << QString("set %1 %2").arg(slot).arg(index); });
        connect(page, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB,
                [&](int mode, colorInfoData) { order << QString("mode %1").arg(mode); });
        page->findChild<QToolButton *>("toolButton_CustomLed")->click();
        // Choosing Custom by hand puts set 0 in slot 0, emitted twice, before the mode 10
        // selection.
        QCOMPARE(order, QStringList({"set 0 0", "set 0 0", "mode 10"}));
        QCOMPARE(page->customLightRows().size(), 5);
        QCOMPARE(page->usingCustomLightIndex(), 0);
        QVERIFY(page->findChild<QFrame *>("frame_D")->isVisible());

        // Brightness in Custom gives no custom signal; a colour gives both, in order.
        QStringList changes;
        connect(page, &DLightsConfigPage::sigLightConfigHaveChanged,
                [&](int from, colorInfoData) { changes << QString("changed %1").arg(from); });
        connect(page, &DLightsConfigPage::sigLightConfigHaveChanged_Custom,
                [&](int from, colorInfoData) { changes << QString("custom %1").arg(from); });
        page->onBackCurrentPositionNum_Brightness(1);
        page->onColorItemSelectSignal(QColor(9, 9, 9));
        // Brightness in Custom gives only the general change (source 2). A colour gives the
        // general change with source 0 and then the custom one.
        QCOMPARE(changes, QStringList({"changed 2", "changed 0", "custom 0"}));
    }

    void puttingASetIntoUseUploadsIt()
    {
        page->reloadKeyboardLight();
        page->findChild<QToolButton *>("toolButton_CustomLed")->click();
        // Key i gets red i, so each packet's red bytes can be traced to a key.
        for (int i = 0; i < keys.size(); ++i)
            keys[i]->setKeyColor(QColor(i, 1, 2));
        QVERIFY(emu->waitForQueuedCommands());
        const int before = lightReports(emu->device()->receivedReports()).size();
        DCustomLightListItem *set1 = page->customLightRows().at(1);
        DCustomLightListItem *set4 = page->customLightRows().at(4);
        QCOMPARE(set4->lightIndex(), QString("4"));
        // A click on row 1's body makes its slot, 1, the current slot.
        QTest::mouseClick(set1, Qt::LeftButton, {}, QPoint(150, 10));
        QCOMPARE(page->customSlot(), 1);
        QSignalSpy changed(page, &DLightsConfigPage::sigCustomLightItemHaveChanged);
        set4->findChild<QCheckBox *>("checkBox")->click();
        // Checking set 4 puts it into slot 1: one signal with slot 1, index "4" and "CustomLight".
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].toInt(), 1);
        QCOMPARE(changed[0][1].toString(), QString("4"));
        QCOMPARE(changed[0][2].toString(), QString("CustomLight"));
        QList<CustomLightNodeInfo> nodes;
        CTavrixXML_SelectProFileCustomLightAllNodes(layer, "1", nodes);
        QCOMPARE(nodes.size(), 5);
        // In the store, set 1 leaves use (slot -1) and set 4 takes slot 1. Set 1's box is cleared
        // too.
        QCOMPARE(QByteArray(nodes[1].isUsing), QByteArray("UnUsing"));
        QCOMPARE(nodes[1].usingFlagIndex, -1);
        QCOMPARE(QByteArray(nodes[4].isUsing), QByteArray("Using"));
        QCOMPARE(nodes[4].usingFlagIndex, 1);
        QVERIFY(!set1->findChild<QCheckBox *>("checkBox")->isChecked());

        // The upload is 8 custom packets for slot 1 followed by one mode report with mode 10 in
        // byte 6, 9 light reports in all.
        QTRY_COMPARE(lightReports(emu->device()->receivedReports()).size(), before + 9);
        const QList<HidReport> sent = lightReports(emu->device()->receivedReports()).mid(before);
        for (int p = 0; p < 8; ++p) {
            QCOMPARE(sent[p][1], uint8_t(0x08));
            QCOMPARE(sent[p][2], uint8_t(1));
            QCOMPARE(sent[p][4], uint8_t(p));
        }
        // Payload offset 3 is the second key's red, which is 1.
        QCOMPARE(sent[0][6 + 3], uint8_t(1));  // red of the second key
        QCOMPARE(sent[8][1], uint8_t(0x06));
        QCOMPARE(sent[8][6], uint8_t(10));

        // Clicking a checked box changes nothing.
        set4->findChild<QCheckBox *>("checkBox")->click();
        QVERIFY(set4->findChild<QCheckBox *>("checkBox")->isChecked());
        QCOMPARE(changed.count(), 1);
    }

    // The keyboard reports mode 10 with slot 1, and the page takes over the mode, the slot and set
    // 1.
    void keyboardReportsTheCustomSlot()
    {
        page->reloadKeyboardLight();
        page->findChild<QToolButton *>("toolButton_Wave")->click();
        page->followDeviceCustomLight(0, 10, 1);
        QCOMPARE(page->currentKeyboardMode(), 10);
        QCOMPARE(page->customSlot(), 1);
        QCOMPARE(page->usingCustomLightIndex(), 1);
        // Pressing a set in no slot leaves nothing to upload.
        QTest::mouseClick(page->customLightRows().at(3), Qt::LeftButton, {}, QPoint(150, 10));
        // Set 3 holds no slot, so the current slot becomes -1 and an upload sends no light
        // reports.
        QCOMPARE(page->customSlot(), -1);
        QCOMPARE(page->usingCustomLightIndex(), 3);
        QVERIFY(emu->waitForQueuedCommands());
        const int before = lightReports(emu->device()->receivedReports()).size();
        page->uploadCustomLightColors();
        QVERIFY(emu->waitForQueuedCommands());
        QCOMPARE(lightReports(emu->device()->receivedReports()).size(), before);
    }

    void oddReportedSlotStillKeepsTwoSetsInUse()
    {
        page->reloadKeyboardLight();
        // Slot 7 matches no set, so no set is marked as in use.
        page->followDeviceCustomLight(0, 10, 7);
        QCOMPARE(page->usingCustomLightIndex(), -1);
        page->customLightRows().at(2)->findChild<QCheckBox *>("checkBox")->click();
        QList<CustomLightNodeInfo> nodes;
        CTavrixXML_SelectProFileCustomLightAllNodes(layer, "1", nodes);
        QList<int> usedSlots;
        for (const CustomLightNodeInfo &n : nodes)
            usedSlots << n.usingFlagIndex;
        // Checking set 2 puts it into slot 0 and takes set 0 out, while set 1 keeps slot 1, so two
        // sets stay in use.
        QCOMPARE(usedSlots, QList<int>({-1, 1, 0, -1, -1}));
    }

    void retranslatedLabels()
    {
        // Before any reload, the label reads Wave and the green field holds 255.
        page->retranslateTexts();
        QCOMPARE(page->findChild<QLabel *>("label_LightMode")->text(), QString("Wave"));
        QCOMPARE(page->findChild<QLineEdit *>("lineEdit_G")->text(), QString("255"));
        page->reloadKeyboardLight();
        page->findChild<QToolButton *>("toolButton_Fireworks")->click();
        page->retranslateTexts();
        QCOMPARE(page->findChild<QLabel *>("label_LightMode")->text(), QString("Fireworks"));
        // Mode buttons carry no text of their own, only their picture.
        QVERIFY(page->findChild<QToolButton *>("toolButton_Fireworks")->text().isEmpty());
    }

    // A language change leaves the colour fields on the colour being edited, so that one
    // channel typed afterwards changes that channel alone, in the profile and on the keyboard.
    void colourFieldsKeepTheColourAcrossALanguageChange()
    {
        page->reloadKeyboardLight();
        page->findChild<QToolButton *>("toolButton_Breath")->click();
        page->onColorItemSelectSignal(QColor(255, 0, 0));
        QLineEdit *red = page->findChild<QLineEdit *>("lineEdit_R");
        QLineEdit *green = page->findChild<QLineEdit *>("lineEdit_G");
        QLineEdit *blue = page->findChild<QLineEdit *>("lineEdit_B");
        auto shown = [&] { return QStringList {red->text(), green->text(), blue->text()}; };
        QCOMPARE(shown(), (QStringList {"255", "0", "0"}));
        // The marking translator changes the translated texts. The colour fields must come through
        // both retranslations unchanged.
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        page->retranslateTexts();
        QCOMPARE(shown(), (QStringList {"255", "0", "0"}));
        QCoreApplication::removeTranslator(&marking);
        page->retranslateTexts();
        QCOMPARE(shown(), (QStringList {"255", "0", "0"}));

        page->activateWindow();
        blue->setFocus();
        QTRY_VERIFY(blue->hasFocus());
        blue->selectAll();
        // Typing over the selection sends an intermediate 1 before 10. The wait below therefore
        // holds until the last mode report's blue byte is 10.
        QTest::keyClicks(blue, "10");
        colorInfoData stored;
        QVERIFY(CTavrixXML_SelectProfileColorDataInfo(layer, "1", 0, 1, &stored));
        QCOMPARE(QColor(stored.topColorR, stored.topColorG, stored.topColorB), QColor(255, 0, 10));
        QTRY_VERIFY(!reportsWithCode(emu->device()->receivedReports(), 0x06).isEmpty()
                    && reportsWithCode(emu->device()->receivedReports(), 0x06).last()[11] == 10);
        const HidReport last = reportsWithCode(emu->device()->receivedReports(), 0x06).last();
        // Bytes 9 to 11 of the mode report hold the top colour's red, green and blue.
        QCOMPARE((QList<int> {last[9], last[10], last[11]}), (QList<int> {255, 0, 10}));
    }

    void renamingARow()
    {
        page->reloadKeyboardLight();
        page->findChild<QToolButton *>("toolButton_CustomLed")->click();
        DCustomLightListItem *row = page->customLightRows().at(2);
        QSignalSpy tips(page, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
        // A double-click opens the row's name editor.
        QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(150, 10));
        auto *names = row->findChild<QStackedWidget *>("stackedWidget");
        QCOMPARE(names->currentWidget()->objectName(), QString("page_ModifyName"));
        row->findChild<QLineEdit *>("lineEdit_CustomItemName")->setText(QString());
        row->findChild<QPushButton *>("pushButton_Save")->click();
        // An empty name is refused: the editor stays open and a tip says so.
        QCOMPARE(names->currentWidget()->objectName(), QString("page_ModifyName"));
        row->findChild<QLineEdit *>("lineEdit_CustomItemName")->setText(QString::fromUtf8("Nacht ✓"));
        row->findChild<QPushButton *>("pushButton_Save")->click();
        QCOMPARE(names->currentWidget()->objectName(), QString("page_Default"));
        QCOMPARE(tips.count(), 2);
        QCOMPARE(tips[0][0].toString(), QString("Custom light name can't be empty"));
        QCOMPARE(tips[1][0].toString(), QString("Modify custom light name successful"));
        QList<CustomLightNodeInfo> nodes;
        CTavrixXML_SelectProFileCustomLightAllNodes(layer, "1", nodes);
        // The non-ASCII name is stored as UTF-8 and reads back the same.
        QCOMPARE(QString::fromUtf8(nodes[2].name), QString::fromUtf8("Nacht ✓"));
    }

    // Kept for a person to look at: the device page's lighting tab with an emulated keyboard.
    void screenshot()
    {
        // The page fixture is torn down first, so that only the device page talks to the emulated
        // keyboard started below.
        cleanup();
        QTemporaryDir dir;
        // The emulator directory is pointed at a temporary directory for the duration of this
        // test, and unset at the end.
        qputenv("TAVRIX_EMU_DIR", dir.path().toLocal8Bit());
        EmuDevice device(dir.path(), EmuModels::find("QR108"), "a");
        QVERIFY(device.start());
        auto *devicePage = new DDevicePage;
        devicePage->resize(1280, 700);
        devicePage->show();
        // Waits up to 20 s for the device page to have a link, finish its work and load a profile
        // path.
        QTRY_VERIFY_WITH_TIMEOUT(devicePage->currentDeviceLink() && !devicePage->isBusy()
                                     && !devicePage->currentProfilePath().isEmpty(),
                                 20000);
        DDataManager::getInstance()->setTheme(0);
        devicePage->applyTheme();
        devicePage->findChild<QToolButton *>("toolButton_LightConfig")->click();
        devicePage->lightsConfigTab()->findChild<QToolButton *>("toolButton_Wave")->click();
        // The screenshot is taken only once the light engine runs Wave and has painted a frame.
        QTRY_VERIFY(previewShows(devicePage->lightEngineObject(), LightModes::KbWave));
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/screenshots");
        QVERIFY(devicePage->grab().save(QCoreApplication::applicationDirPath() + "/screenshots/lightingpage.png"));
        devicePage->findChild<QToolButton *>("toolButton_CustomLed")->click();
        QTRY_VERIFY(previewShows(devicePage->lightEngineObject(), LightModes::KbCustom));
        QVERIFY(
            devicePage->grab().save(QCoreApplication::applicationDirPath() + "/screenshots/lightingpage_custom.png"));
        // Links are closed before the page is deleted.
        devicePage->closeAllLinks();
        delete devicePage;
        qunsetenv("TAVRIX_EMU_DIR");
        // Rebuilds the fixture, so the cleanup QtTest runs after this function deletes the same
        // objects it does after every other test.
        init();
    }

private:
    // Returns the layer file's raw bytes, or an empty array when the file can't be opened. The
    // path is stored as bytes and decoded with QFile's file-name decoding.
    QByteArray storeBytes() const
    {
        QFile file(QFile::decodeName(layer));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Owns the temporary store behind layer, so it is reset last.
    std::unique_ptr<StoreFixture> store;
    std::unique_ptr<EmuIoFixture> emu;
    std::unique_ptr<DDeviceKeyboardLink> link;  // sends through emu
    // Owned by the test and deleted in cleanup once the data manager's list is emptied.
    QList<keyboardButCustom *> keys;
    QByteArray layer;
    // Created in init and deleted in cleanup; null between tests.
    DLightsConfigPage *page = nullptr;
};

TAVRIX_TEST_MAIN(TestLightingPage)
#include "tst_lightingpage.moc"
