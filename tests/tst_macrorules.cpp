// Index and mark rules of the macro store's writers, the event record's text
// fields, and the translation of hook key events for the recorder.

#include "macros/macroeventtext.h"
#include "macros/macrokeytranslate.h"
#include "support/testmain.h"

#include <cstring>

// Table-driven checks of the macro rules: which index a new or imported macro takes, given the
// stored macros and the indexes keys still play; how a duplicate name gets a numbered suffix;
// which mark the next event pair takes; how the fixed-size event record cuts its text; and how
// hook key codes are turned into the recorder's key codes. Each test calls the rule functions
// directly, with no widgets or files. Declaring the metatype lets QList<int> serve as a data
// column.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Builds one store node per index, named "M" plus the index, so {1, 2, 4} gives ("1", "M1"), ("2",
// "M2"), ("4", "M4").
QList<MacroNode> nodes(const QList<int> &indexes)
{
    QList<MacroNode> list;
    for (int i : indexes)
        list.append({QByteArray::number(i), "M" + QByteArray::number(i)});
    return list;
}

}  // namespace

class TestMacroRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newIndexes_data();
    void newIndexes();
    void newNamesAreUnique();
    void nextMarkIgnoresOrderAndJunk();
    void recordFieldsNeverOverflow();
    void hookKeyTranslation_data();
    void hookKeyTranslation();
};

void TestMacroRules::newIndexes_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QList<int>>("played");  // indexes keys still play
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("imported");
    QTest::newRow("empty store") << QList<int>() << QList<int>() << 1 << 1;
    // Adding takes the lowest free index that no key plays; importing goes one past the highest
    // stored index. With {1, 2, 4}: add gives 3, import gives 5.
    QTest::newRow("gap at 3") << QList<int> {1, 2, 4} << QList<int>() << 3 << 5;
    QTest::newRow("no 1") << QList<int> {2, 3} << QList<int>() << 1 << 4;
    QTest::newRow("no gap") << QList<int> {1, 2, 3} << QList<int>() << 4 << 4;
    QTest::newRow("keys play the gap and the next") << QList<int> {1, 2, 4} << QList<int> {3, 5} << 6 << 6;
    // Import skips played indexes past the stored maximum but does not jump past all of them:
    // stored max 3, then 4 is played, so 5, even though 7 is played too.
    QTest::newRow("keys play a deleted last") << QList<int> {1, 2, 3} << QList<int> {4, 7} << 5 << 5;
    QTest::newRow("keys play listed ones") << QList<int> {1, 2} << QList<int> {1, 2} << 3 << 3;
}

void TestMacroRules::newIndexes()
{
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, played);
    QFETCH(int, added);
    QFETCH(int, imported);
    // The set drops duplicate played indexes; only membership matters to both rules.
    const QSet<int> taken(played.cbegin(), played.cend());
    QCOMPARE(MacroEventText::indexForAdd(nodes(stored), taken), added);
    QCOMPARE(MacroEventText::indexForImport(nodes(stored), taken), imported);
}

void TestMacroRules::newNamesAreUnique()
{
    const QList<MacroNode> listed = {{"1", "Macro1"}, {"2", "Macro2"}, {"3", "Macro1 (2)"}, {"4", "Keys"}};
    QCOMPARE(MacroEventText::uniqueName(listed, "Macro3"), QString("Macro3"));
    QCOMPARE(MacroEventText::uniqueName(listed, "Macro2"), QString("Macro2 (2)"));
    // "Macro1 (2)" is already listed, so the suffix count goes on to 3.
    QCOMPARE(MacroEventText::uniqueName(listed, "Macro1"), QString("Macro1 (3)"));
    QCOMPARE(MacroEventText::uniqueName(listed, "keys"), QString("keys"));  // names differ in case
    // Names that differ only in spaces are one name; the new one comes trimmed.
    QCOMPARE(MacroEventText::uniqueName(listed, " Macro2 "), QString("Macro2 (2)"));
    // Only the spaces around a name are dropped; inner spaces count, so this name differs from
    // "Macro1 (2)" and gets a suffix of its own.
    QCOMPARE(MacroEventText::uniqueName(listed, "Macro1  (2)"), QString("Macro1  (2) (2)"));
    // Listed names are trimmed before comparing as well.
    QCOMPARE(MacroEventText::uniqueName({{"1", " ev63 "}}, "ev63"), QString("ev63 (2)"));
}

void TestMacroRules::nextMarkIgnoresOrderAndJunk()
{
    QCOMPARE(MacroEventText::nextMark({}), 0);
    QList<MacroEventItem> events;
    // Marks are taken out of order, and "x" is no number. The next mark is one past the highest
    // numeric mark, 7 + 1 = 8, and 0 when there are no events.
    for (const char *mark : {"3", "0", "x", "7", "1"})
        events.append(MacroEventText::make({mark, "0", "key", "4", "A", "down"}));
    QCOMPARE(MacroEventText::nextMark(events), 8);
}

void TestMacroRules::recordFieldsNeverOverflow()
{
    // 40 two-byte characters make 80 UTF-8 bytes: the caption field keeps 31
    // whole characters (62 bytes), never half of one, and stays terminated.
    const QString longCaption(40, QChar(0x00E9));
    const MacroEventItem item
        = MacroEventText::make({QString(100, '9'), "123456789012345678", "key", "4", longCaption, "down"});
    // The 100-character mark and the 18-digit delay are each cut to fill their field, one byte
    // short of its size, which holds the terminator.
    QCOMPARE(std::strlen(item.mark), sizeof(item.mark) - 1);
    QCOMPARE(std::strlen(item.delay), sizeof(item.delay) - 1);
    QCOMPARE(QString::fromUtf8(item.codeName), QString(31, QChar(0x00E9)));
    const MacroEventText::Fields back = MacroEventText::read(item);
    QCOMPARE(back.type, QString("key"));
    QCOMPARE(back.operateExplain, QString("down"));
    // Text that is empty, or only partly numeric, reads as 0 rather than failing.
    QCOMPARE(MacroEventText::toInt(""), 0);
    QCOMPARE(MacroEventText::toInt("12a"), 0);
}

void TestMacroRules::hookKeyTranslation_data()
{
    QTest::addColumn<int>("vk");
    QTest::addColumn<int>("scan");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("hookFlags");
    QTest::addColumn<int>("expectedVk");
    QTest::addColumn<bool>("expectedPress");
    QTest::newRow("main Enter down") << 13 << 0x1C << 1 << 0 << 999 << true;
    QTest::newRow("main Enter up") << 13 << 0x1C << 0 << 0x80 << 999 << false;
    QTest::newRow("keypad Enter down") << 13 << 0x1C << 1 << 1 << 998 << true;
    QTest::newRow("keypad Enter up") << 13 << 0x1C << 0 << 0x81 << 998 << false;
    // Row names give the rules: Enter becomes 998 with hook flag bit 0x01 and 999 without, but
    // stays 13 when 0x20 is set. vk 255 maps only the three listed scan codes, and keypad
    // navigation keys take their keypad codes only without 0x01.
    QTest::newRow("Enter with Alt stays") << 13 << 0x1C << 1 << 0x20 << 13 << true;
    QTest::newRow("vk 255 scan 7D") << 255 << 0x7D << 0 << 0 << 981 << true;
    QTest::newRow("vk 255 scan 79 up") << 255 << 0x79 << 1 << 0x80 << 987 << false;
    QTest::newRow("vk 255 scan 70") << 255 << 0x70 << 0 << 0 << 988 << true;
    QTest::newRow("vk 255 other scan") << 255 << 0x11 << 0 << 0 << 255 << true;
    QTest::newRow("vk C1") << 0xC1 << 0 << 0 << 0 << 984 << true;
    QTest::newRow("vk EB up") << 0xEB << 0 << 1 << 0x80 << 986 << false;
    QTest::newRow("keypad Home") << 36 << 0x47 << 1 << 0 << 103 << true;
    QTest::newRow("keypad Delete up with Alt") << 46 << 0x53 << 0 << 0xA0 << 110 << false;
    QTest::newRow("navigation Home") << 36 << 0x47 << 1 << 1 << 36 << true;
    QTest::newRow("letter A") << 65 << 0x1E << 1 << 0 << 65 << true;
}

void TestMacroRules::hookKeyTranslation()
{
    QFETCH(int, vk);
    QFETCH(int, scan);
    QFETCH(int, flag);
    QFETCH(int, hookFlags);
    // Press is false exactly in the rows whose hook flags have 0x80 set, whatever the flag column
    // holds.
    const MacroHookKey key = translateMacroHookKey(vk, scan, flag == 1, hookFlags);
    QTEST(key.virtualKey, "expectedVk");
    QTEST(key.press, "expectedPress");
}

TAVRIX_TEST_MAIN(TestMacroRules)
#include "tst_macrorules.moc"
