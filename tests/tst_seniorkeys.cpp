// Rules of the advanced-key records: numbering of new records against the store, their
// creation values, and the captions of key strings.
#include "advancedkeys/seniorkeys.h"
#include "sdk/tavrixxml.h"
#include "sdk/xmlstore/storefiles.h"
#include "support/storefixture.h"
#include "support/testmain.h"

#include <cstring>

namespace {

// Reads every record in the file and returns their binding indexes in file order; if the read
// fails, the list stays empty.
QList<int> storedIds(const QByteArray &file)
{
    QList<SeniorKeyInfo> items;
    CTavrixXML_SeniorKey_SelectAllInfoItem(file, items);
    QList<int> ids;
    for (const SeniorKeyInfo &info : qAsConst(items))
        ids << info.bindingIndex;
    return ids;
}

bool create(const QByteArray &file, int type)
{
    // The new id comes from the ids stored in the file, so numbering depends only on what the file
    // holds.
    const SeniorKeyInfo info = SeniorKeys::newRecord(SeniorKeys::nextBindingIndex(storedIds(file)), type);
    return CTavrixXML_SeniorKey_AddInfoItem(file, type, info);
}

}  // namespace

class TestSeniorKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test, so no test sees records cached from a file an earlier test wrote.
    void init() { xmlstore::clearStoreCache(); }

    void newRecordValues_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("DKS") << int(SeniorKeyType_DKS) << QByteArray("DKS7");
        QTest::newRow("MT") << int(SeniorKeyType_MT) << QByteArray("MT7");
        QTest::newRow("TGL") << int(SeniorKeyType_TGL) << QByteArray("TGL7");
    }
    void newRecordValues()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, name);
        // Binding index 7 gives a name of the type's prefix followed by 7, as the data rows
        // expect.
        const SeniorKeyInfo info = SeniorKeys::newRecord(7, type);
        QCOMPARE(info.bindingIndex, 7);
        QCOMPARE(QByteArray(info.name), name);
        QCOMPARE(info.keyType, type);
        // The four stroke values of a new record; the editor shows 36 as "3.6mm".
        QCOMPARE((QList<int> {info.strokes[0], info.strokes[1], info.strokes[2], info.strokes[3]}),
                 (QList<int> {15, 36, 36, 15}));
        QCOMPARE(info.ValueTime, 10);
        QCOMPARE(info.tglKeySet, 0);
        for (int slot = 0; slot < 4; ++slot)
            QVERIFY(SeniorKeys::keyString(info, slot).isEmpty());
        for (int action : info.dksActions)
            QCOMPARE(action, 0);
    }

    void idsAgainstTheStore()
    {
        StoreFixture fx;
        const QByteArray file = fx.path("SeniorKeyConfig.xml");
        QVERIFY(CTavrixXML_SeniorKey_CreateXMLFile(file));
        QVERIFY(storedIds(file).isEmpty());
        QVERIFY(create(file, SeniorKeyType_DKS));
        QVERIFY(create(file, SeniorKeyType_MT));
        QVERIFY(create(file, SeniorKeyType_DKS));
        // Ids count up across types: DKS 1, MT 2, DKS 3.
        QCOMPARE(storedIds(file), (QList<int> {1, 2, 3}));

        // The highest id is taken again after its record went; a gap below stays.
        QVERIFY(CTavrixXML_SeniorKey_DeleteInfoItem(file, SeniorKeyType_DKS, 3));
        // With 3 deleted the highest stored id is 2, so the new TGL record takes 3 and is named
        // "TGL3".
        QVERIFY(create(file, SeniorKeyType_TGL));
        QList<SeniorKeyInfo> items;
        QVERIFY(CTavrixXML_SeniorKey_SelectAllInfoItem(file, items));
        QCOMPARE(QByteArray(items.last().name), QByteArray("TGL3"));
        QVERIFY(CTavrixXML_SeniorKey_DeleteInfoItem(file, SeniorKeyType_MT, 2));
        // The file now holds 1 and 3; the next id is one above the highest, 4, and the gap at 2 is
        // not reused.
        QVERIFY(create(file, SeniorKeyType_MT));
        QCOMPARE(storedIds(file), (QList<int> {1, 3, 4}));
    }

    void keyStringsFitTheirSlot()
    {
        SeniorKeyInfo info = SeniorKeys::newRecord(1, SeniorKeyType_DKS);
        // comboKeyString joins a modifier mask and a key code as "mask,code".
        SeniorKeys::setKeyString(info, 1, SeniorKeys::comboKeyString(3, 4));
        QCOMPARE(SeniorKeys::keyString(info, 1), QByteArray("3,4"));
        // A too long text is cut to the slot, which stays terminated; the next slot is untouched.
        SeniorKeys::setKeyString(info, 0, QByteArray(40, '9'));
        // Forty characters are cut to 15, leaving the last byte of the slot for the terminator.
        QCOMPARE(SeniorKeys::keyString(info, 0), QByteArray(15, '9'));
        QCOMPARE(SeniorKeys::keyString(info, 1), QByteArray("3,4"));
        SeniorKeys::setKeyString(info, 4, "4");  // no such slot
        QCOMPARE(SeniorKeys::keyString(info, 4), QByteArray());
        // A slot filled to the last byte (a damaged file) is read within its bounds.
        std::memset(info.keys[2], '5', sizeof(info.keys[2]));
        // A slot with no terminator is read as all 16 of its bytes and no further.
        QCOMPARE(SeniorKeys::keyString(info, 2).size(), 16);
    }

    void captions_data()
    {
        QTest::addColumn<QByteArray>("keyString");
        QTest::addColumn<QString>("caption");
        QTest::newRow("single key") << QByteArray("4") << "A";
        QTest::newRow("modifier as a plain key") << QByteArray("225") << "Left Shift";
        // The captions put modifiers before the key: mask 1 is Left Ctrl, 3 is Left Ctrl and Left
        // Shift, 192 is Right Alt and Right Win.
        QTest::newRow("one modifier") << QByteArray("1,4") << "Left Ctrl+A";
        QTest::newRow("two modifiers") << QByteArray("3,4") << "Left Ctrl+Left Shift+A";
        QTest::newRow("right-hand modifiers") << QByteArray("192,4") << "Right Alt+Right Win+A";
        // With an unknown plain key only the modifiers are named; an unknown bare code gives an
        // empty caption.
        QTest::newRow("unknown plain key") << QByteArray("1,250") << "Left Ctrl";
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("unknown single key") << QByteArray("250") << "";
    }
    void captions()
    {
        QFETCH(QByteArray, keyString);
        QFETCH(QString, caption);
        // The map names 225 "L_Shift", yet the expected caption is "Left Shift".
        const QMap<int, QString> names {{4, "A"}, {225, "L_Shift"}};
        QCOMPARE(SeniorKeys::keyCaption(keyString, names), caption);
    }
};

TAVRIX_TEST_MAIN(TestSeniorKeys)
#include "tst_seniorkeys.moc"
