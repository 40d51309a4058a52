/*
 * Tests the soft keyboard at several levels: the US layout resource read directly with cJSON,
 * single key buttons, the page that builds buttons from a layout, the highlight rules for clicked
 * keys, and the panel that wraps the page. The key buttons are checked for their captions,
 * accessible names, style sheets and right-click signal. The page is also checked for the key
 * tables it fills in the shared DDataManager singleton. That singleton's maps and theme, and the
 * installed language, are process-wide, so tests that change them set them back (theme 0, English
 * through a scope guard, translator removed). Each _data slot feeds rows to the slot of the same
 * name, which QtTest runs once per row.
 */
#include "advancedkeys/dallkeysitemkey.h"
#include "appcore/ddatamanager.h"
#include "appcore/keynametext.h"
#include "appcore/qtlinguist.h"
#include "keyboardview/dsoftkeyboardpage.h"
#include "keyboardview/dvirtualkeyboardtool.h"
#include "keyboardview/keyboardbutcustom.h"
#include "keyboardview/softkeyboardbutcustom.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTranslator>

#include <cjson/cJSON.h>

namespace {

// Sends a bare Enter or Leave event synchronously, so the button's hover handling runs without a
// real mouse or a shown window.
void hover(QWidget *w, bool enter)
{
    QEvent event(enter ? QEvent::Enter : QEvent::Leave);
    QApplication::sendEvent(w, &event);
}

// Reads a compiled-in resource from the config directory. It returns an empty array if the file
// cannot be opened, which makes the caller's cJSON_Parse fail and its QVERIFY stop the test.
QByteArray resource(const QString &name)
{
    QFile f(":/images/configDir/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Translates the panel's title, to see a language change reach it.
class TitleTranslator : public QTranslator
{
public:
    // Answers only for the panel title. The empty string returned for anything else counts as no
    // translation, so every other text keeps its source form.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QString(source) == "Virtual Keyboard" ? QStringLiteral("Virtuelle Tastatur") : QString();
    }
    // This translator loads no file, so it reports itself non-empty to be taken as a working
    // translation when installed.
    bool isEmpty() const override { return false; }
};

// Key codes ("Dec" values) of left Ctrl, left Shift, left Alt and A, the same numbers the page
// uses as keys of keyButtons().
const int kLeftCtrl = 224, kLeftShift = 225, kLeftAlt = 226, kKeyA = 4;

}  // namespace

// Each private slot is a test case that QtTest runs in declaration order; a slot ending in _data
// supplies rows for its partner.
class TestSoftKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void usLayoutFile();
    void buttonText_data();
    void buttonText();
    void buttonLooks();
    void keysNamedForAPerson_data();
    void keysNamedForAPerson();
    void loadsUsLayoutForAnyProduct();
    void virtualKeyMap_data();
    void virtualKeyMap();
    void captions_data();
    void captions();
    void popupKeysNamedInTheLanguage_data();
    void popupKeysNamedInTheLanguage();
    void longNamesReadableOnTheirCaps_data();
    void longNamesReadableOnTheirCaps();
    void layout91();
    void brokenLayoutsLeaveTablesAlone();
    void highlightRules();
    void highlightOffOrModeZero();
    void themeChangeKeepsHighlight();
    void panelReportsKeyCodes();
    void panelTitleFollowsLanguage();
    void panelScreenshot();
};

// The US file: the key counts per row, every key on the page, codes unique.
void TestSoftKeyboard::usLayoutFile()
{
    // Reads the file straight from resources, bypassing the page's parser, so this checks the data
    // itself rather than the loading code.
    const QByteArray text = resource("softKeyInfoNormalUS.config");
    cJSON *root = cJSON_Parse(text.constData());
    QVERIFY(root);
    // Expected key counts for rows 1 to 6. They sum to 16+22+21+16+19+18 = 112, which the final
    // count checks because every code must be unique.
    const int expected[] = {16, 22, 21, 16, 19, 18};
    QSet<int> codes, virtualKeys;
    for (int row = 1; row <= 6; ++row) {
        // Row arrays are named EveryKeyInfo_Row01 to EveryKeyInfo_Row06; other rows in the file
        // are not read here.
        const cJSON *array = cJSON_GetObjectItem(root, qPrintable(QString("EveryKeyInfo_Row0%1").arg(row)));
        QCOMPARE(cJSON_GetArraySize(array), expected[row - 1]);
        const cJSON *e = nullptr;
        cJSON_ArrayForEach(e, array)
        {
            const QRect r(cJSON_GetObjectItem(e, "PosX")->valueint, cJSON_GetObjectItem(e, "PosY")->valueint,
                          cJSON_GetObjectItem(e, "Width")->valueint, cJSON_GetObjectItem(e, "Height")->valueint);
            // Every key rectangle must lie inside 981x242. For example, a key at PosX 960 with
            // Width 30 would reach x 990 and fail.
            QVERIFY(QRect(0, 0, 981, 242).contains(r));
            const int dec = cJSON_GetObjectItem(e, "Dec")->valueint;
            const int vk = cJSON_GetObjectItem(e, "qtDec")->valueint;
            // Dec and qtDec must each be unique across all rows; the repeated value is printed as
            // the failure message.
            QVERIFY2(!codes.contains(dec), qPrintable(QString::number(dec)));
            QVERIFY2(!virtualKeys.contains(vk), qPrintable(QString::number(vk)));
            codes << dec;
            virtualKeys << vk;
        }
    }
    // Because duplicates already fail, 112 distinct codes means every row held exactly its
    // expected count.
    QCOMPARE(codes.size(), 112);
    cJSON_Delete(root);
}

void TestSoftKeyboard::buttonText_data()
{
    // Columns: the code and caption given to setKeyInfo, and the text the button then displays.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << 4 << "A"
                           << "A";
    // A single & in a button's text marks a mnemonic in Qt, so the displayed text doubles it to
    // show one ampersand.
    QTest::newRow("7& shows one ampersand") << 36 << "7&"
                                            << "7&&";
    QTest::newRow("right Alt named by its side") << 230 << "Alt"
                                                 << "Right Alt";
    // For side-specific modifiers the given caption is ignored, so code 226 with caption "x" still
    // shows Left Alt.
    QTest::newRow("left Alt named by its side") << 226 << "x"
                                                << "Left Alt";
    // For code 145 the given caption is replaced by the English name.
    QTest::newRow("Chinese") << 145 << "\xba\xba"
                             << "Chinese";
    QTest::newRow("Korean/English") << 144 << "?"
                                    << "Korean/English";
    QTest::newRow("K45 by its name") << 100 << "?"
                                     << "Backslash (ISO)";
    QTest::newRow("left GUI named by its side") << 227 << "Win"
                                                << "Left Win";
    // A key without a special name keeps its caption unchanged.
    QTest::newRow("menu keeps its caption") << 101 << "Menu"
                                            << "Menu";
}

void TestSoftKeyboard::buttonText()
{
    QFETCH(int, code);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    SoftKeyboardButCustom key(0, nullptr);
    // setKeyInfo stores the caption and code as given; only text() may differ from the caption.
    key.setKeyInfo(code, caption);
    QCOMPARE(key.text(), shown);
    QCOMPARE(key.keyCharacter(), caption);
    QCOMPARE(key.keyDec(), code);
}

void TestSoftKeyboard::keysNamedForAPerson_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain key") << 4 << "A"
                               << "A";
    // K-numbered captions name positions in a layout, and the spoken name replaces them with the
    // key's real name.
    QTest::newRow("K14") << 137 << "K14"
                         << "Yen";
    QTest::newRow("K45") << 100 << "K45"
                         << "Backslash (ISO)";
    QTest::newRow("K56") << 135 << "K56"
                         << "Ro";
    QTest::newRow("K131") << 139 << "K131"
                          << "No conversion";
    QTest::newRow("K132") << 138 << "K132"
                          << "Conversion";
    QTest::newRow("K133") << 136 << "K133"
                          << "Katakana/Hiragana";
    // Codes 801 and 802 lie outside the keyboard range and name the two turns of a knob.
    QTest::newRow("knob clockwise") << 802 << "L_WHEEL_CW"
                                    << "Knob turn clockwise";
    QTest::newRow("knob anticlockwise") << 801 << "L_WHEEL_CCW"
                                        << "Knob turn anticlockwise";
}

// What a screen reader says for a key of the virtual keyboard, of the keyboard picture
// and of the advanced-key picker: a name a person understands, never a position number
// or a layout's internal name alone.
void TestSoftKeyboard::keysNamedForAPerson()
{
    QFETCH(int, code);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    SoftKeyboardButCustom soft(0, nullptr);
    soft.setKeyInfo(code, caption);
    keyboardButCustom picture;
    picture.setKeyInfo(code, caption);
    DAllKeysItemKey picker;
    picker.setKeyInfo(code, caption);
    // Three unrelated widget classes must give the same accessible name for the same code and
    // caption.
    for (QWidget *key :
         {static_cast<QWidget *>(&soft), static_cast<QWidget *>(&picture), static_cast<QWidget *>(&picker)})
        QCOMPARE(QAccessible::queryAccessibleInterface(key)->text(QAccessible::Name), name);
}

void TestSoftKeyboard::buttonLooks()
{
    SoftKeyboardButCustom key(0, nullptr);
    // The default style before any theme is set: grey text on a dark background.
    QVERIFY(key.styleSheet().startsWith("color:#c3c3c3;"));
    QVERIFY(key.styleSheet().endsWith("background-color:#4b4b4b;"));
    // Takes three rgb triplets. As the expected sheets show, the first is the normal text color,
    // the second the hover text and bottom-border color, and the third the background in both
    // states.
    key.setThemeColors("1,2,3", "4,5,6", "7,8,9");
    const QString normal = "color:rgb(1,2,3); font: 75 7pt \"Microsoft YaHei\"; border-bottom: 0px solid #7F8386; "
                           "border-radius:3px;background-color:rgb(7,8,9);";
    const QString highlighted = "color:rgb(4,5,6); font: 75 7pt \"Microsoft YaHei\"; border-bottom: 1px solid "
                                "rgb(4,5,6); border-radius:3px;background-color:rgb(7,8,9);";
    QCOMPARE(key.styleSheet(), normal);
    // With restore-on-leave on by default, Enter switches to the highlighted sheet and Leave
    // brings back the normal one.
    hover(&key, true);
    QCOMPARE(key.styleSheet(), highlighted);
    hover(&key, false);
    QCOMPARE(key.styleSheet(), normal);
    // Without restore-on-leave the look stays.
    key.setRestoreOnLeave(false);
    // State 1 selects the highlighted look, and with restore-on-leave off the Leave event no
    // longer resets it.
    key.setKeyState(1);
    hover(&key, true);
    hover(&key, false);
    QCOMPARE(key.styleSheet(), highlighted);
    // State 3 swaps in a green background and keeps the first theme color for the text.
    key.setKeyState(3);
    QVERIFY(key.styleSheet().endsWith("background-color:#22ba20;"));
    QVERIFY(key.styleSheet().startsWith("color:rgb(1,2,3);"));

    // Kind 1 reports a right press.
    SoftKeyboardButCustom picker(1, nullptr);
    // A button of kind 1 emits its code and caption on a right press.
    picker.setKeyInfo(5, "B");
    QSignalSpy right(&picker, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked);
    QTest::mousePress(&picker, Qt::RightButton);
    QCOMPARE(right.count(), 1);
    // The signal carries exactly two arguments: code 5 and caption "B".
    QCOMPARE(right.first(), (QList<QVariant> {5, "B"}));
}

void TestSoftKeyboard::loadsUsLayoutForAnyProduct()
{
    DSoftKeyboardPage page;
    QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
    // An unknown product name still loads a layout: code 31 with 112 buttons, and the loaded
    // signal fires once.
    page.loadKeyboardInfo("Any product at all");
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(page.layoutCode(), 31);
    QCOMPARE(page.keyButtons().size(), 112);
    // The page is 1000x245, slightly larger than the 981x242 bounds the file's keys are checked
    // against.
    QCOMPARE(page.size(), QSize(1000, 245));
    // Rows 0 and 7 are never read: the media keys are not on the page.
    QVERIFY(!page.keyButtons().contains(127));
    QVERIFY(!page.keyButtons().contains(104));
    // Each key stands where the file puts it.
    SoftKeyboardButCustom *esc = page.keyButtons().value(41);
    QCOMPARE(esc->geometry(), QRect(0, 0, 41, 36));
    QCOMPARE(esc->parentWidget(), &page);
}

void TestSoftKeyboard::virtualKeyMap_data()
{
    // Maps the virtual-key codes of the QR108 layout to key codes, as stored in the data manager
    // after loading.
    QTest::addColumn<int>("virtualKey");
    QTest::addColumn<int>("keyCode");
    // 999 and 998 tell the two Enter keys apart in the map.
    QTest::newRow("main Enter") << 999 << 40;
    QTest::newRow("keypad Enter") << 998 << 88;
    QTest::newRow("981") << 981 << 137;
    QTest::newRow("984") << 984 << 135;
    QTest::newRow("986") << 986 << 139;
    QTest::newRow("987") << 987 << 138;
    QTest::newRow("988") << 988 << 136;
    QTest::newRow("A") << 65 << 4;
    QTest::newRow("keypad 0") << 96 << 98;
    QTest::newRow("keypad 7") << 103 << 95;
    QTest::newRow("keypad decimal point") << 110 << 99;
    QTest::newRow("Home") << 36 << 74;
    QTest::newRow("left Ctrl") << 162 << 224;
    QTest::newRow("right Alt") << 165 << 230;
    // Virtual key -1 maps to -10, the code the captions rows and the panel test use for Fn.
    QTest::newRow("Fn") << -1 << -10;
    // 13 itself has no entry, so the default -1 below is returned.
    QTest::newRow("Enter's own code is not mapped") << 13 << -1;
}

void TestSoftKeyboard::virtualKeyMap()
{
    QFETCH(int, virtualKey);
    QFETCH(int, keyCode);
    DSoftKeyboardPage page;
    page.loadKeyboardInfo("QR108");
    // The page writes the map into the singleton, so the test reads it from DDataManager rather
    // than from the page.
    const QMap<int, int> map = DDataManager::getInstance()->getVkToHidMap();
    QCOMPARE(map.value(virtualKey, -1), keyCode);
}

void TestSoftKeyboard::captions_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("caption");
    QTest::newRow("backslash shows backslash-bar") << 49 << "\\|";
    QTest::newRow("apostrophe") << 52 << "' \"";
    QTest::newRow("K45") << 100 << "K45";
    QTest::newRow("Chinese") << 145 << "Chinese";
    QTest::newRow("7&") << 36 << "7&";
    QTest::newRow("Fn") << -10 << "Fn";
    QTest::newRow("keypad Enter") << 88 << "N.Enter";
}

void TestSoftKeyboard::captions()
{
    QFETCH(int, code);
    QFETCH(QString, caption);
    DSoftKeyboardPage page;
    page.loadKeyboardInfo("QR108");
    // The singleton's caption table and the page's own keyCaptions() must agree for each code.
    QCOMPARE(DDataManager::getInstance()->getKeyCharMap().value(code), caption);
    QCOMPARE(page.keyCaptions().value(code), caption);
}

void TestSoftKeyboard::popupKeysNamedInTheLanguage_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("name");  // in German
    // The expected names are German because the test loads the German translation before building
    // the page.
    QTest::newRow("Bksp") << 42 << "Bksp" << QString::fromUtf8("R\u00fccktaste");
    QTest::newRow("PgUp") << 75 << "PgUp"
                          << "Bild auf";
    QTest::newRow("PrtSc") << 70 << "PrtSc"
                           << "Drucktaste";
    QTest::newRow("Num*") << 85 << "Num*"
                          << "Ziffernblock *";
    QTest::newRow("N.Enter") << 88 << "N.Enter"
                             << "Eingabetaste des Ziffernblocks";
    QTest::newRow("Esc") << 41 << "Esc"
                         << "Escape-Taste";
    QTest::newRow("letter") << 4 << "A"
                            << "A";
}

// A screen reader and the tip call each key of the pop-up by its full name in the
// user's language, whatever abbreviation the cap prints; the cap keeps the print.
void TestSoftKeyboard::popupKeysNamedInTheLanguage()
{
    QFETCH(int, code);
    QFETCH(QString, printed);
    QFETCH(QString, name);
    // The translation directory is taken from an environment variable plus "/translation".
    QtLinguist linguist(QString::fromLocal8Bit(qgetenv("TAVRIX_BIN_DIR")) + "/translation");
    QVERIFY(linguist.loadLanguage(QtLinguist::German));
    // The scope guard restores English even when a QVERIFY returns early, so later tests never run
    // in German.
    const auto english = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
    DSoftKeyboardPage page;
    QVERIFY(page.loadLayout(DSoftKeyboardPage::kUsLayoutCode));
    SoftKeyboardButCustom *key = page.keyButtons().value(code);
    QVERIFY(key);
    // The cap keeps its printed abbreviation while the spoken name and the tooltip use the
    // translated full name.
    QCOMPARE(key->text(), printed);
    QCOMPARE(QAccessible::queryAccessibleInterface(key)->text(QAccessible::Name), name);
    QCOMPARE(key->toolTip(), name);

    // No key at all is heard by an English abbreviation: every name differs from the
    // printed caption where that is one, and the tip says the same name.
    static const QRegularExpression abbreviation(
        QStringLiteral("^(Esc|Bksp|Caps|Ins|Del|PrtSc|ScrLk|PgUp|PgDn|NumLk|N\\.Enter|Num.)$"));
    int abbreviated = 0;
    for (SoftKeyboardButCustom *each : page.keyButtons()) {
        const QString heard = QAccessible::queryAccessibleInterface(each)->text(QAccessible::Name);
        // The tooltip must equal the spoken name for every key, abbreviated or not.
        QCOMPARE(each->toolTip(), heard);
        if (!abbreviation.match(each->keyCharacter()).hasMatch())
            continue;
        ++abbreviated;
        // An abbreviated cap must be spoken as a non-empty name that differs from its print; the
        // cap is printed on failure.
        QVERIFY2(heard != each->keyCharacter() && !heard.isEmpty(), qPrintable(each->keyCharacter()));
    }
    QCOMPARE(page.keyButtons().size(), 112);
    // The US layout has 26 caps matching the abbreviation pattern.
    QCOMPARE(abbreviated, 26);
}

void TestSoftKeyboard::longNamesReadableOnTheirCaps_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<qreal>("scale");
    for (int language : {int(QtLinguist::English), int(QtLinguist::German), int(QtLinguist::Japanese)}) {
        // Labels each row with the enum key name, giving rows such as "German 800x600".
        const char *languageName = QMetaEnum::fromType<QtLinguist::Language>().valueToKey(language);
        QTest::addRow("%s full size", languageName) << language << 1.0;
        // The pop-up on an 800x600 screen.
        QTest::addRow("%s 800x600", languageName) << language << 0.75;
    }
}

// The keys whose names are too long for their caps (No conversion, Backslash (ISO),
// Katakana/Hiragana, Conversion) show their caption at the size of the other caps where
// the keyboard has its own size, and never a word broken with a hyphen: what the key
// bears printed where the name does not fit.
void TestSoftKeyboard::longNamesReadableOnTheirCaps()
{
    QFETCH(int, language);
    QFETCH(qreal, scale);
    QtLinguist linguist(QString::fromLocal8Bit(qgetenv("TAVRIX_BIN_DIR")) + "/translation");
    QVERIFY(linguist.loadLanguage(language));
    const auto english = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
    DSoftKeyboardPage page;
    QVERIFY(page.loadLayout(DSoftKeyboardPage::kUsLayoutCode));
    // Scales the page; the rows use 1.0 and 0.75.
    page.setScale(scale);
    const qreal plainPoints = page.keyButtons().value(kKeyA)->font().pointSizeF();
    // Plain caps stay at 7pt at both scales, so A serves as the reference size.
    QCOMPARE(plainPoints, 7.0);
    // No conversion, Conversion, Katakana/Hiragana and Backslash (ISO), the codes with the longest
    // names.
    for (int code : {139, 138, 136, 100}) {
        SoftKeyboardButCustom *key = page.keyButtons().value(code);
        QVERIFY(key);
        const QString cap = key->text();
        const QFont font = key->font();
        // At full size the long-name caps match the plain size exactly; scaled down, they may
        // shrink but not below 6pt.
        if (scale == 1.0)
            QCOMPARE(font.pointSizeF(), plainPoints);
        else
            QVERIFY2(font.pointSizeF() >= 6.0, qPrintable(cap));
        // Its letters stand at least as high as a capital of the smallest size allowed.
        QFont smallest = font;
        smallest.setPointSizeF(6.0);
        // Checks glyph height, not only point size: the font's ascent must reach that of the same
        // font at 6pt.
        QVERIFY(QFontMetrics(font).ascent() >= QFontMetrics(smallest).ascent());
        // A hyphen followed by a line break would mean a word was split, which is rejected.
        QVERIFY2(!cap.contains(QStringLiteral("-\n")), qPrintable(cap));
        const QFontMetrics metrics(font);
        const QStringList lines = cap.split('\n');
        // The caption's lines must fit the key's height. For example, two lines at a metric height
        // of 12 need a key at least 24 px tall.
        QVERIFY2(lines.size() * metrics.height() <= key->height(), qPrintable(cap));
        for (const QString &line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= key->width(), qPrintable(cap));
        // Whatever the cap shows, the spoken name is the readable name built from the code and the
        // printed caption.
        QCOMPARE(key->accessibleName(), KeyNameText::readableKey(code, key->keyCharacter()));
    }
}

void TestSoftKeyboard::layout91()
{
    DSoftKeyboardPage page;
    QVERIFY(page.loadLayout(91));
    // Layout 91 builds 104 buttons, all inside 688x148, and A is 23x21.
    QCOMPARE(page.keyButtons().size(), 104);
    for (SoftKeyboardButCustom *key : page.keyButtons())
        QVERIFY(QRect(0, 0, 688, 148).contains(key->geometry()));
    QCOMPARE(page.keyButtons().value(4)->size(), QSize(23, 21));
    // Both Enter keys carry 13; the keypad Enter, read later, wins.
    QCOMPARE(page.virtualKeyMap().value(13), 88);
    // Captions with non-ASCII characters are kept exactly as written in the file.
    QCOMPARE(page.keyCaptions().value(47), QString("\u00b4 `"));
    QCOMPARE(page.keyCaptions().value(51), QString("\u00c7"));
    QCOMPARE(page.keyCaptions().value(52), QString("~^"));
}

void TestSoftKeyboard::brokenLayoutsLeaveTablesAlone()
{
    DDataManager *dm = DDataManager::getInstance();
    // Seeds the singleton tables with marker entries, so any overwrite by a failed load shows up.
    dm->setVkToHidMap({{1, 2}});
    dm->setKeyCharMap({{3, "x"}});
    DSoftKeyboardPage page;
    QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
    // Neither a missing file (code 77) nor truncated JSON may emit the loaded signal, build
    // buttons or replace the tables.
    QVERIFY(!page.loadLayout(77));  // no file for this code
    QVERIFY(!page.parseKeyboardInfo("{\"EveryKeyInfo_Row01\": ["));
    QCOMPARE(loaded.count(), 0);
    QVERIFY(page.keyButtons().isEmpty());
    QCOMPARE(dm->getVkToHidMap(), (QMap<int, int> {{1, 2}}));
    QCOMPARE(dm->getKeyCharMap(), (QMap<int, QString> {{3, "x"}}));

    // An entry without its virtual-key code is left out; the others are built.
    QVERIFY(page.parseKeyboardInfo(
        "{\"EveryKeyInfo_Row01\": ["
        "{\"PosX\": 0, \"PosY\": 0, \"Width\": 40, \"Height\": 30, \"Dec\": 4},"
        "{\"PosX\": 50, \"PosY\": 0, \"Width\": 40, \"Height\": 30, \"Dec\": 5, \"qtDec\": 66,"
        " \"Character\": \"B\"},"
        "{\"PosX\": -5, \"PosY\": 0, \"Width\": 40, \"Height\": 30, \"Dec\": 6, \"qtDec\": 67}]}"));
    QCOMPARE(page.keyButtons().keys(), QList<int> {5});
    // A successful parse adds the Fn caption for -10 even though the JSON has no such entry.
    QCOMPARE(dm->getKeyCharMap().value(-10), QString("Fn"));
}

void TestSoftKeyboard::highlightRules()
{
    DSoftKeyboardPage page;
    // Mode is set before loading, and highlighting is enabled afterwards; mode 1 is the one that
    // keeps highlights.
    page.setMode(1);
    page.loadKeyboardInfo("QR108");
    page.setKeyHighlightEnabled(true);
    const QMap<int, SoftKeyboardButCustom *> keys = page.keyButtons();
    QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);

    for (int code : {kLeftCtrl, kLeftShift, kLeftAlt, kKeyA})
        keys.value(code)->click();
    // Every click is reported, including the one on Alt that gets no highlight.
    QCOMPARE(clicked.count(), 4);  // every click is reported
    QCOMPARE(clicked.at(2), (QList<QVariant> {kLeftAlt, "Alt"}));
    QVERIFY(keys.value(kLeftCtrl)->isHighlighted());
    QVERIFY(keys.value(kLeftShift)->isHighlighted());
    // Only two modifier places exist. Ctrl and Shift take them, so Alt stays plain, while A, not a
    // modifier, is highlighted.
    QVERIFY(!keys.value(kLeftAlt)->isHighlighted());
    QVERIFY(keys.value(kKeyA)->isHighlighted());
    // A highlighted key turns off restore-on-leave so a hover cannot clear its look.
    QVERIFY(!keys.value(kKeyA)->restoreOnLeave());

    // A registered key shows its normal look at once.
    page.highlightKey(kLeftAlt);
    QVERIFY(!keys.value(kLeftAlt)->isHighlighted());
    QCOMPARE(page.highlightedKeys().size(), 4);
    // Registering the same key again adds nothing.
    page.highlightKey(kLeftAlt);  // once only
    QCOMPARE(page.highlightedKeys().size(), 4);

    // Clearing empties the list, restores A's look and turns restore-on-leave back on.
    page.clearKeyHighlights();
    QVERIFY(page.highlightedKeys().isEmpty());
    QVERIFY(!keys.value(kKeyA)->isHighlighted());
    QVERIFY(keys.value(kKeyA)->restoreOnLeave());
    // The same modifier twice uses both places.
    keys.value(kLeftCtrl)->click();
    keys.value(kLeftCtrl)->click();
    keys.value(kLeftShift)->click();
    QVERIFY(!keys.value(kLeftShift)->isHighlighted());
    QCOMPARE(page.highlightedKeys().size(), 2);

    // Clearing with highlighting off still frees the modifier places.
    page.setKeyHighlightEnabled(false);
    page.clearKeyHighlights();
    page.setKeyHighlightEnabled(true);
    keys.value(kLeftAlt)->click();
    keys.value(kLeftShift)->click();
    QVERIFY(keys.value(kLeftAlt)->isHighlighted());
    QVERIFY(keys.value(kLeftShift)->isHighlighted());
}

void TestSoftKeyboard::highlightOffOrModeZero()
{
    for (int mode : {0, 1}) {
        DSoftKeyboardPage page;
        page.setMode(mode);
        page.loadKeyboardInfo("QR108");
        // Mode 0 with highlighting on, and mode 1 with it off: both must leave A plain and ignore
        // highlightKey.
        page.setKeyHighlightEnabled(mode == 0);  // mode 0 with it on, mode 1 with it off
        QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
        SoftKeyboardButCustom *a = page.keyButtons().value(kKeyA);
        a->click();
        page.highlightKey(kLeftCtrl);
        // The click is still reported once in either case.
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!a->isHighlighted());
        QVERIFY(page.highlightedKeys().isEmpty());
    }
}

void TestSoftKeyboard::themeChangeKeepsHighlight()
{
    DDataManager *dm = DDataManager::getInstance();
    DSoftKeyboardPage page;
    page.setMode(1);
    page.loadKeyboardInfo("QR108");
    page.setKeyHighlightEnabled(true);
    SoftKeyboardButCustom *a = page.keyButtons().value(kKeyA);
    a->click();
    // Switching the singleton's theme and reapplying it must keep A highlighted, with the new
    // theme's checked text color and button background.
    dm->setTheme(1);
    page.applyTheme();
    const ThemeColorInfo theme = dm->getThemeColorInfo();
    QVERIFY(a->isHighlighted());
    QVERIFY(a->styleSheet().startsWith(QString("color:rgb(%1);").arg(theme.TextCheckedColor)));
    QVERIFY(a->styleSheet().endsWith(QString("background-color:rgb(%1);").arg(theme.DeviceSoftkeyboardButColor)));
    // Sets the theme back to 0 so later tests start from the default.
    dm->setTheme(0);
}

void TestSoftKeyboard::panelReportsKeyCodes()
{
    for (int mode : {0, 1}) {
        // Builds the panel in each mode; clicks on the embedded page are forwarded with the key
        // code as the first argument.
        DVirtualKeyboardTool panel(mode);
        panel.setKeyHighlightEnabled(true);
        QSignalSpy clicked(&panel, &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB);
        const QMap<int, SoftKeyboardButCustom *> keys = panel.softKeyboard()->keyButtons();
        // Fn (-10) and keypad Enter (88) are both forwarded with their own codes.
        keys.value(-10)->click();
        keys.value(88)->click();
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(0).first().toInt(), -10);
        QCOMPARE(clicked.at(1).first().toInt(), 88);
        // Only the combination panel keeps keys highlighted.
        QCOMPARE(keys.value(88)->isHighlighted(), mode == 1);
        // Clearing through the panel removes the highlight in mode 1.
        panel.clearKeyHighlights();
        QVERIFY(!keys.value(88)->isHighlighted());
    }
}

void TestSoftKeyboard::panelTitleFollowsLanguage()
{
    DVirtualKeyboardTool panel(0);
    // The title is the child QLabel whose object name is "label".
    QLabel *title = panel.findChild<QLabel *>("label");
    QCOMPARE(title->text(), QString("Virtual Keyboard"));
    TitleTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The text is re-read only when retranslateTexts is called, so installing the translator alone
    // is not enough.
    panel.retranslateTexts();
    QCOMPARE(title->text(), QString("Virtuelle Tastatur"));
    // Removes the translator so later tests see untranslated texts.
    QCoreApplication::removeTranslator(&translator);
}

void TestSoftKeyboard::panelScreenshot()
{
    // Mode 1 with Ctrl and A clicked, so the picture shows highlighted keys.
    DVirtualKeyboardTool panel(1);
    panel.applyTheme();
    panel.setKeyHighlightEnabled(true);
    panel.softKeyboard()->keyButtons().value(kLeftCtrl)->click();
    panel.softKeyboard()->keyButtons().value(kKeyA)->click();
    panel.setStyleSheet("DVirtualKeyboardTool{background-color: rgb(34, 34, 58);}");
    // A QWidget subclass paints a style-sheet background only with this attribute set.
    panel.setAttribute(Qt::WA_StyledBackground);
    panel.resize(1010, 300);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Handles pending paint events so grab() captures the finished look.
    QCoreApplication::processEvents();
    const QString dir = DDataManager::getAppDirPath() + "/screenshots";
    // mkpath creates any missing folders, and save returns false if writing fails.
    QDir().mkpath(dir);
    QVERIFY(panel.grab().save(dir + "/virtualkeyboard.png"));
}

// The .moc file included below supplies the meta-object code for the Q_OBJECT class declared in
// this source, which QtTest needs to find the test slots.
TAVRIX_TEST_MAIN(TestSoftKeyboard)
#include "tst_softkeyboard.moc"
