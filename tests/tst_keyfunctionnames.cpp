/*
 * Tests how DDataManager names key functions. getKeyFunctionTypeName returns the kind name of a
 * KeyOperateInfo and leaves a detail text behind, which getKeyFunctionDetail reads afterwards, so
 * every check calls the two in that order. initTestCase gives the manager a small caption map and
 * a FakeStore for macro, profile and advanced-key names. Further cases cover fields that fill
 * their buffer without a NUL, translation of the returned texts, and the decimal reading done by
 * keyOperateNumber.
 */
#include "appcore/ddatamanager.h"
#include "model/keynamestore.h"
#include "model/keyoperateinfo.h"
#include "support/markingtranslator.h"
#include "support/testmain.h"

#include <QTemporaryDir>
#include <QTranslator>

namespace {

// Builds an item for key code 4 with param1 "1". Only the kind, param2 and value vary, and each is
// written through setKeyOperateField into the fixed-size fields of an empty item.
KeyOperateInfo makeItem(const QByteArray &type, const QByteArray &param2, const QByteArray &value)
{
    KeyOperateInfo item = KeyOperateInfo::empty();
    setKeyOperateField(item.keyDec, "4");
    setKeyOperateField(item.operateType, type);
    setKeyOperateField(item.param1, "1");
    setKeyOperateField(item.param2, param2);
    setKeyOperateField(item.value, value);
    return item;
}

// A store holding a few macros, profiles and advanced keys.
class FakeStore : public KeyNameStore
{
public:
    // Returns the same three macros whatever profile is asked for. Index "01" is there so that a
    // lookup of value "1" shows indices are matched as text: the "macro stored as 01" row expects
    // Unknow.
    QList<Macro> macros(const QByteArray &) override
    {
        return {{"01", "Zero-padded"}, {"2", "Copy burst"}, {"3", QString::fromUtf8("Makro \xc3\xa4")}};
    }
    // Only index "3" has a name. Any other index reports failure and leaves name as it was, which
    // the manager must turn into Unknow.
    bool profileName(const QByteArray &, const QByteArray &index, QString *name) override
    {
        if (index != "3")
            return false;
        *name = "Gaming";
        return true;
    }
    // When failSeniorKeys is set, the read fails without filling keys, so the manager's fallback
    // for an unreadable store is exercised.
    bool seniorKeys(const QByteArray &, QList<SeniorKey> *keys) override
    {
        if (failSeniorKeys)
            return false;
        *keys = {{5, "Rapid W"}, {6, "Tap-hold"}};
        return true;
    }
    // Set per row by storeLookups and put back to false at its end, so later cases see a readable
    // store.
    bool failSeniorKeys = false;
};

}  // namespace

class TestKeyFunctionNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void namesAndDetails_data();
    void namesAndDetails();
    void storeLookups_data();
    void storeLookups();
    void withoutStoreLookupsGiveUnknown();
    void unterminatedFieldsStayInside();
    void textsGoThroughTranslation();
    void decimalReading_data();
    void decimalReading();

private:
    QTemporaryDir m_dir;
    DDataManager *m_manager = nullptr;
    FakeStore m_store;
};

// The captions cover only codes 4, 5 and 40. Codes such as 300 or 999 have no caption, and the
// rows expect them to give an empty detail or to be left out of a combination.
void TestKeyFunctionNames::initTestCase()
{
    m_manager = new DDataManager(m_dir.path(), QString());
    m_manager->setKeyCharMap({{4, "A"}, {5, "B"}, {40, "Enter"}});
    m_manager->setKeyNameStore(&m_store);
}

void TestKeyFunctionNames::namesAndDetails_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("param2");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("detail");

    // detail is taken as a QString so the UTF-8 text row can pass QString::fromUtf8 while the
    // other rows pass plain literals.
    auto row = [](const char *tag, const char *type, const char *param2, const char *value, const char *name,
                  const QString &detail) {
        QTest::newRow(tag) << QByteArray(type) << QByteArray(param2) << QByteArray(value) << QString(name) << detail;
    };
    row("remap with caption", "0", "1", "5", "Remap Key", "B");
    // Code 300 has no caption, so the detail is empty while the kind is still named.
    row("remap without caption", "0", "1", "300", "Remap Key", "");
    // Keys named by their code need no caption: Mute is on no layout's pop-up.
    row("remap to Mute, no caption", "0", "1", "127", "Remap Key", "Mute");
    row("remap to right Win, no caption", "0", "1", "231", "Remap Key", "Right Win");
    // A combination value is "mask,main key". Mask 5 sets bits 0 and 2, which are Left Ctrl and
    // Left Alt, and key 4 is captioned A.
    row("combination 5,4", "2", "1", "5,4", "Key Combination", "Left Ctrl+Left Alt+A");
    row("combination 0,4", "2", "1", "0,4", "Key Combination", "A");
    // Mask 3 gives Left Ctrl and Left Shift. Main key 999 has no caption and is dropped, leaving
    // no trailing "+".
    row("combination 3,999 no caption", "2", "1", "3,999", "Key Combination", "Left Ctrl+Left Shift");
    // Mask 255 sets all eight bits, named in bit order from Left Ctrl (bit 0) to Right Win (bit
    // 7).
    row("combination all eight", "2", "1", "255,40", "Key Combination",
        "Left Ctrl+Left Shift+Left Alt+Left Win+Right Ctrl+Right Shift+Right Alt+Right Win+Enter");
    // 257 is 256 + 1, and only the low eight bits are read, so only bit 0 (Left Ctrl) shows.
    row("combination mask past 8 bits", "2", "1", "257,4", "Key Combination", "Left Ctrl+A");
    // A negative mask names no modifier, even though its low bits would be set.
    row("combination negative mask", "2", "1", "-1,4", "Key Combination", "A");
    // Without a comma the only number is the mask: 4 is bit 2, Left Alt, and there is no main key.
    row("combination without comma", "2", "1", "4", "Key Combination", "Left Alt");
    // Both numbers clamp to INT_MAX, as decimalReading checks. INT_MAX's low eight bits are all
    // set, so all modifiers show, and INT_MAX as a key has no caption.
    row("combination huge numbers", "2", "1", "99999999999999999999,99999999999999", "Key Combination",
        "Left Ctrl+Left Shift+Left Alt+Left Win+Right Ctrl+Right Shift+Right Alt+Right Win");
    // Multimedia codes run from 0 to 15 with gaps: 7 has no name, and 16 or a negative code gives
    // Unknow.
    row("multimedia 0", "3", "1", "0", "Multimedia", "Volume +");
    row("multimedia 7", "3", "1", "7", "Multimedia", "Unknow");
    row("multimedia 15", "3", "1", "15", "Multimedia", "Search");
    row("multimedia 16", "3", "1", "16", "Multimedia", "Unknow");
    row("multimedia -1", "3", "1", "-1", "Multimedia", "Unknow");
    row("mouse 7", "4", "1", "7", "Mouse", "Sniper Key");
    row("mouse 8", "4", "1", "8", "Mouse", "Unknow");
    // Disable names itself as its detail, whatever the value.
    row("disable", "5", "1", "-1", "Disable", "Disable");
    row("text", "6", "1", "h\xc3\xa9llo, world", "Text", QString::fromUtf8("h\xc3\xa9llo, world"));
    row("empty text", "6", "1", "", "Text", "");
    row("launch", "8", "1", "/usr/bin/gimp", "Launch Application", "/usr/bin/gimp");
    row("shortcut 11", "9", "1", "11", "Shortcuts", "Save");
    row("shortcut 12", "9", "1", "12", "Shortcuts", "Unknow");
    row("kind 10", "10", "1", "0", "Unknow", "Unknow");
    // For kind 19 the function is chosen by param2: 0 locks the keyboard, 2 unlocks win, 8 picks a
    // layer, 10 queries power and 11 picks a connection.
    row("lock keyboard", "19", "0", "7", "Key Config", "Lock keyboard");
    row("unlock win", "19", "2", "2", "Key Config", "Unlock win");
    row("FN1 layer", "19", "8", "2", "Key Config", "FN1 layer");
    row("layer 3", "19", "8", "3", "Key Config", "Unknow");
    row("power query", "19", "10", "0", "Key Config", "Power query");
    // With param2 11 the value is "mode,channel". Mode 0 is Bluetooth and channel 1 reads
    // "Bluetooth 2". A missing channel reads as 0, giving "Bluetooth 1", and channel 3 is unknown.
    row("bluetooth 2", "19", "11", "0,1", "Key Config", "Bluetooth 2");
    row("bluetooth channel 3", "19", "11", "0,3", "Key Config", "Unknow");
    row("bluetooth without channel", "19", "11", "0", "Key Config", "Bluetooth 1");
    // For modes 1 and 2 (2.4G and USB) the channel is not looked at.
    row("2.4G any channel", "19", "11", "1,5", "Key Config", "2.4G switching");
    row("USB", "19", "11", "2,0", "Key Config", "USB switching");
    row("function 5", "19", "5", "0", "Key Config", "Unknow");
    // Kinds 20 to 27 are named Keyboard Light, and each kind's value picks the effect.
    row("static", "20", "1", "3", "Keyboard Light", "Static");
    row("direction loop", "23", "1", "2", "Keyboard Light", "Direction Loop");
    row("custom 3", "25", "1", "2", "Keyboard Light", "Unknow");
    // Kinds 26 and 34 go by param2 instead: 0 closes, 1 stops, and any other param2 is unknown
    // whatever the value.
    row("close back light", "26", "0", "1", "Keyboard Light", "Close back light");
    row("stop back light", "26", "1", "9", "Keyboard Light", "Stop back light");
    row("26 param2 2", "26", "2", "0", "Keyboard Light", "Unknow");
    row("light recording", "27", "1", "42", "Keyboard Light", "Light recording");
    // Kinds 30 to 34 are named Atmosphere Light.
    row("side static", "30", "1", "3", "Atmosphere Light", "Unknow");
    row("side bottom colour", "33", "1", "2", "Atmosphere Light", "Bottom color changed");
    row("close side light", "34", "0", "5", "Atmosphere Light", "Close side light");
    row("stop side light", "34", "1", "0", "Atmosphere Light", "Stop side light");
    // Kinds without a name of their own, including 15, 28 and the empty item's -1, fall back to
    // Default.
    row("kind 15", "15", "1", "0", "Default", "Unknow");
    row("kind 28", "28", "1", "0", "Default", "Unknow");
    row("no item", "-1", "-1", "-1", "Default", "Unknow");
    // Leading blanks and a '+' sign are accepted in both the kind and the value, so "  +3" reads
    // as multimedia and " 2" as code 2.
    row("blank and sign", "  +3", "1", " 2", "Multimedia", "Mute");
}

void TestKeyFunctionNames::namesAndDetails()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, param2);
    QFETCH(QByteArray, value);
    QFETCH(QString, name);
    QFETCH(QString, detail);
    // The detail is set to a stale text first, so every row proves that naming replaces the
    // detail, even with an empty one.
    m_manager->setKeyFunctionDetail("stale");
    QCOMPARE(m_manager->getKeyFunctionTypeName(makeItem(type, param2, value)), name);
    QCOMPARE(m_manager->getKeyFunctionDetail(), detail);
}

void TestKeyFunctionNames::storeLookups_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("failSeniorKeys");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("detail");
    QTest::newRow("macro 2") << QByteArray("1") << QByteArray("2") << false << "Macro"
                             << "Copy burst";
    QTest::newRow("macro utf-8 name") << QByteArray("1") << QByteArray("3") << false << "Macro"
                                      << QString::fromUtf8("Makro \xc3\xa4");
    QTest::newRow("macro stored as 01") << QByteArray("1") << QByteArray("1") << false << "Macro"
                                        << "Unknow";
    QTest::newRow("macro gone") << QByteArray("1") << QByteArray("9") << false << "Macro"
                                << "Unknow";
    QTest::newRow("profile found") << QByteArray("7") << QByteArray("3") << false << "Switch Profile"
                                   << "Gaming";
    QTest::newRow("profile gone") << QByteArray("7") << QByteArray("4") << false << "Switch Profile"
                                  << "Unknow";
    QTest::newRow("senior key") << QByteArray("40") << QByteArray("6") << false << "Senior Keys"
                                << "Tap-hold";
    QTest::newRow("senior key gone") << QByteArray("40") << QByteArray("7") << false << "Senior Keys"
                                     << "Unknow";
    QTest::newRow("senior store unreadable") << QByteArray("40") << QByteArray("5") << true << "Senior Keys"
                                             << "Unknow";
}

void TestKeyFunctionNames::storeLookups()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, value);
    QFETCH(bool, failSeniorKeys);
    QFETCH(QString, name);
    QFETCH(QString, detail);
    m_store.failSeniorKeys = failSeniorKeys;
    // Only the kind and value matter here, so param2 is fixed at "1".
    QCOMPARE(m_manager->getKeyFunctionTypeName(makeItem(type, "1", value)), name);
    QCOMPARE(m_manager->getKeyFunctionDetail(), detail);
    // Restores the store so that later rows and cases are not affected by a failing row.
    m_store.failSeniorKeys = false;
}

// A manager without a name store gives Unknow for the macro (1), profile (7) and advanced-key (40)
// kinds, rather than failing.
void TestKeyFunctionNames::withoutStoreLookupsGiveUnknown()
{
    QTemporaryDir dir;
    DDataManager manager(dir.path(), QString());
    for (const char *type : {"1", "7", "40"}) {
        manager.getKeyFunctionTypeName(makeItem(type, "1", "3"));
        QCOMPARE(manager.getKeyFunctionDetail(), QString("Unknow"));
    }
}

void TestKeyFunctionNames::unterminatedFieldsStayInside()
{
    // Fields filled to the last byte without a NUL must be read within their
    // bounds: the type field holds "00000006", and the digits after it belong to param1.
    KeyOperateInfo item;
    // Every byte of the item becomes '6', so no field holds a NUL. The expected detail of exactly
    // 5120 '6' characters shows the value field is read to its bound and not into whatever follows
    // it.
    memset(&item, '6', sizeof item);
    memcpy(item.operateType, "00000006", sizeof item.operateType);
    QCOMPARE(m_manager->getKeyFunctionTypeName(item), QString("Text"));
    QCOMPARE(m_manager->getKeyFunctionDetail(), QString(5120, QLatin1Char('6')));
}

void TestKeyFunctionNames::textsGoThroughTranslation()
{
    // The translator wraps each translated text in angle brackets, so a marked result shows the
    // text went through tr().
    MarkingTranslator translator(QStringLiteral("<%1>"));
    QCoreApplication::installTranslator(&translator);
    // Multimedia code 4 is Next track.
    const QString name = m_manager->getKeyFunctionTypeName(makeItem("3", "1", "4"));
    const QString detail = m_manager->getKeyFunctionDetail();
    // Kind -1 gives Default with detail Unknow, so both fallback texts are checked for
    // translation.
    const QString defaultName = m_manager->getKeyFunctionTypeName(makeItem("-1", "1", "0"));
    const QString unknown = m_manager->getKeyFunctionDetail();
    m_manager->getKeyFunctionTypeName(makeItem("2", "1", "2,4"));
    const QString combination = m_manager->getKeyFunctionDetail();
    // Removed before the comparisons, so a failing QCOMPARE cannot leave the translator installed
    // for later cases.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(name, QString("<Multimedia>"));
    QCOMPARE(detail, QString("<Next track>"));
    QCOMPARE(defaultName, QString("<Default>"));
    QCOMPARE(unknown, QString("<Unknow>"));
    QCOMPARE(combination, QString("Left Shift+A"));  // key names translate in the KeyName context
}

void TestKeyFunctionNames::decimalReading_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("number");
    // keyOperateNumber skips leading blanks and tabs, takes one optional sign, reads digits up to
    // the first other character and gives 0 when there are no digits.
    QTest::newRow("plain") << QByteArray("42") << 42;
    QTest::newRow("blanks and sign") << QByteArray(" \t-17x") << -17;
    QTest::newRow("stops at comma") << QByteArray("5,4") << 5;
    QTest::newRow("no digits") << QByteArray("abc") << 0;
    QTest::newRow("sign only") << QByteArray("-") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    // Values beyond the int range clamp to INT_MAX or INT_MIN rather than wrapping, while
    // -2147483648 itself reads exactly.
    QTest::newRow("too large") << QByteArray("123456789012345678901234") << INT_MAX;
    QTest::newRow("too small") << QByteArray("-123456789012345678901234") << INT_MIN;
    QTest::newRow("int min") << QByteArray("-2147483648") << INT_MIN;
}

void TestKeyFunctionNames::decimalReading()
{
    QFETCH(QByteArray, text);
    QFETCH(int, number);
    QCOMPARE(keyOperateNumber(text), number);
}

TAVRIX_TEST_MAIN(TestKeyFunctionNames)
#include "tst_keyfunctionnames.moc"
