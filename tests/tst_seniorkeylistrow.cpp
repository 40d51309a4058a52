// One row of the advanced-key list: what each kind of key shows, and its two signals.
#include "advancedkeys/dseniorkeyeventlistitem.h"
#include "advancedkeys/seniorkeys.h"
#include "support/testmain.h"
#include "widgets/textfit.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Key names handed to each row through setAllKeysMap; the expected captions below show 225 as
// "Left Shift", not as this map's "L_Shift".
const QMap<int, QString> kNames {{4, "A"}, {5, "B"}, {29, "Z"}, {225, "L_Shift"}};

// Builds a record with binding index 3 of the given type, fills its key slots in order from keys
// and sets tglKeySet, so every row here carries id 3 and a name ending in 3.
SeniorKeyInfo record(int type, const QList<QByteArray> &keys, int tglSet = 0)
{
    SeniorKeyInfo info = SeniorKeys::newRecord(3, type);
    for (int slot = 0; slot < keys.size(); ++slot)
        SeniorKeys::setKeyString(info, slot, keys[slot]);
    info.tglKeySet = tglSet;
    return info;
}

}  // namespace

class TestSeniorKeyListRow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsItsKey_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<QByteArray>>("keys");
        QTest::addColumn<int>("tglSet");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("shown");  // texts of the visible key labels
        // A key string is "mask,code" or a bare code: mask 5 (1 + 4) reads as Left Ctrl and Left
        // Alt, mask 0 adds no modifier, and an empty slot stays visible with an empty caption.
        QTest::newRow("DKS") << int(SeniorKeyType_DKS) << QList<QByteArray> {"4", "5,4", "", "0,5"} << 0 << "DKS3"
                             << QStringList {"A", "Left Ctrl+Left Alt+A", "", "B"};
        // A mod-tap row uses two slots; 225 on its own is shown as a key, not folded into a mask.
        QTest::newRow("MT without click key")
            << int(SeniorKeyType_MT) << QList<QByteArray> {"225", ""} << 0 << "MT3" << QStringList {"Left Shift", ""};
        QTest::newRow("MT with a combination") << int(SeniorKeyType_MT) << QList<QByteArray> {"2,29", "4"} << 0 << "MT3"
                                               << QStringList {"Left Shift+Z", "A"};
        // A toggle row shows its key only while tglKeySet is 1; with 0 its label stays empty
        // though the slot holds "4".
        QTest::newRow("TGL without key") << int(SeniorKeyType_TGL) << QList<QByteArray> {"4"} << 0 << "TGL3"
                                         << QStringList {""};
        QTest::newRow("TGL with key") << int(SeniorKeyType_TGL) << QList<QByteArray> {"4"} << 1 << "TGL3"
                                      << QStringList {"A"};
        // Code 250 has no name in kNames, so its caption is empty.
        QTest::newRow("unknown code") << int(SeniorKeyType_TGL) << QList<QByteArray> {"250"} << 1 << "TGL3"
                                      << QStringList {""};
    }
    void showsItsKey()
    {
        QFETCH(int, type);
        QFETCH(QList<QByteArray>, keys);
        QFETCH(int, tglSet);
        QFETCH(QString, name);
        QFETCH(QStringList, shown);
        DSeniorKeyEventListItem row;
        row.setAllKeysMap(kNames);
        // A row shown before keeps nothing of the earlier record.
        row.setInfo(record(SeniorKeyType_DKS, {"4", "4", "4", "4"}));
        row.setInfo(record(type, keys, tglSet));
        QCOMPARE(row.findChild<QLabel *>("label_Type")->text(), name);
        row.show();
        QStringList visible;
        // Only labels visible to the row are collected, so the list holds the slots that the
        // record's kind uses: four for DKS, two for MT, one for TGL.
        for (int i = 1; i <= 4; ++i) {
            auto *label = row.findChild<QLabel *>(QString("label_SeniorKey0%1").arg(i));
            if (!label->isVisibleTo(&row))
                continue;
            // The expected caption is matched against TextFit::fullText, while the width check
            // below measures the label's own text().
            visible << TextFit::fullText(label);
            // Drawn within its box.
            const int width = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(
                width <= label->contentsRect().width(),
                qPrintable(QString("%1: %2 of %3").arg(label->text()).arg(width).arg(label->contentsRect().width())));
        }
        QCOMPARE(visible, shown);
        // The row height is the same for every kind.
        QCOMPARE(row.height(), 45);
    }

    void rowSignals()
    {
        DSeniorKeyEventListItem row;
        // An MT record with no keys; its binding index is still 3.
        row.setInfo(record(SeniorKeyType_MT, {}));
        row.show();
        QSignalSpy clicked(&row, &DSeniorKeyEventListItem::sigSeniorKeyEventItemClick);
        QSignalSpy deleted(&row, &DSeniorKeyEventListItem::sigDeleteSeniorKeyEventItem);
        QTest::mouseClick(row.findChild<QPushButton *>("pushButton_DeleteEvent"), Qt::LeftButton);
        QCOMPARE(deleted.count(), 1);
        // The delete signal carries the record's type and binding index.
        QCOMPARE(deleted[0], (QList<QVariant> {int(SeniorKeyType_MT), 3}));
        QCOMPARE(clicked.count(), 0);  // the delete button is not a row click
        // A right click on the row itself, away from the delete button, counts as a row click and
        // carries the binding index.
        QTest::mouseClick(&row, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked[0][0].toInt(), 3);
    }
};

TAVRIX_TEST_MAIN(TestSeniorKeyListRow)
#include "tst_seniorkeylistrow.moc"
