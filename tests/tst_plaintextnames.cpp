// Names from a keyboard, a bootloader or a file are shown as they are: never as
// markup in a label, a tip or a notice, and never taken for a place holder when a
// text around them is filled in.
#include "devicepage/ddevicelistitem.h"
#include "devicepage/dmessagebar.h"
#include "devicepage/profilecontroller.h"
#include "firmware/dupdatefirmwaredia.h"
#include "firmware/firmwareupdate.h"
#include "firmware/updatefirmwareinfoitem.h"
#include "macros/macroeventtext.h"
#include "sdk/tavrixxmlfailure.h"
#include "support/testmain.h"
#include "widgets/cbnotice.h"
#include "widgets/questiondialog.h"
#include "widgets/textfit.h"

#include <QLabel>
#include <QTextDocument>

namespace {

// A 56-byte model name, as long as a bootloader's name field holds.
QString fiftySixBytes()
{
    QString name = QStringLiteral("<a href=\"x\">y</a> &amp; ");
    while (name.toUtf8().size() < 56)
        name += QLatin1Char('n');
    return name;
}

// What a person sees of a text shown in a label of this format.
QString seenText(const QLabel *label)
{
    if (label->textFormat() == Qt::PlainText
        || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())))
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// What a person sees of a tool tip (Qt shows it as markup when it might be).
QString seenTip(const QString &tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

hidStructInfoAll keyboardNamed(const QString &name)
{
    hidStructInfoAll device {};
    tavrixCopyText(device.hidPath, "/no/link/0");
    tavrixCopyText(device.hidName, "QR108");
    tavrixCopyText(device.productName, name.toUtf8().constData());
    tavrixCopyText(device.likeName, name.toUtf8().constData());
    tavrixCopyText(device.firmwareVersion, name.toUtf8().constData());
    tavrixCopyText(device.newFirmwareVersion, "V1.01");
    device.onlineStatus = 1;
    return device;
}

}  // namespace

class TestPlainTextNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesShowAsTheyAre_data();
    void namesShowAsTheyAre();
    void namesAreNeverPlaceHolders_data();
    void namesAreNeverPlaceHolders();
};

void TestPlainTextNames::namesShowAsTheyAre_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("bold and a place holder") << QStringLiteral("<b>x</b>%1");
    QTest::newRow("link and an entity") << QStringLiteral("<a href=x>y</a> &amp;");
    QTest::newRow("56 bytes") << fiftySixBytes();
}

// A bootloader's model "<b>x</b>%1" showed a bold "x%1" in the firmware row, a link
// and "&" for "<a href=...>" and "&amp;". Every place a user sees such a name shows
// the name's own characters.
void TestPlainTextNames::namesShowAsTheyAre()
{
    QFETCH(QString, name);

    // The firmware dialog: the row's name and version, the reason in the notice.
    DUpdateFirmwareDia dialog;
    dialog.setDeviceList({keyboardNamed(name)}, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    UpdateFirmwareInfoItem *row = dialog.rows().first();
    auto *likeName = row->findChild<QLabel *>(QStringLiteral("label_HidLikeName"));
    QVERIFY(likeName);
    const QString shownName = TextFit::fullText(likeName);
    QVERIFY2(shownName.contains(name), qPrintable(shownName));
    // Cut to fit or whole: what is seen is the name's start, its tip the whole name.
    QVERIFY2(seenText(likeName) == shownName || seenText(likeName).endsWith(QChar(0x2026)),
             qPrintable(seenText(likeName)));
    if (!likeName->toolTip().isEmpty())
        QCOMPARE(seenTip(likeName->toolTip()), shownName);
    auto *version = row->findChild<QLabel *>(QStringLiteral("label_OldVer"));
    QVERIFY(version);
    QCOMPARE(seenText(version), name);
    const QString refused = FirmwareUpdate::wrongModelText(QStringLiteral("QR108"), name);
    dialog.showRunningUpgrade(row->getHidPath(), 0);
    dialog.upgradeRefused(refused);
    auto *state = row->findChild<QLabel *>(QStringLiteral("label_State"));
    QVERIFY(state);
    // The reason is told once, in the notice, which paints its text as it is; the row
    // holds its short state.
    QCOMPARE(seenText(state), QStringLiteral("Update failed"));
    QCOMPARE(dialog.findChild<CbNotice *>()->text(), refused);
    for (QLabel *label : row->findChildren<QLabel *>())
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));

    // The keyboard's card.
    DDeviceListItem card;
    card.setDeviceInfo(keyboardNamed(name));
    card.setNumber(2);
    auto *product = card.findChild<QLabel *>(QStringLiteral("label_ProductName"));
    auto *model = card.findChild<QLabel *>(QStringLiteral("label_DeviceName"));
    QVERIFY(product && model);
    QCOMPARE(seenText(product), name + QStringLiteral(" #2"));
    QVERIFY2(seenText(model).startsWith(name), qPrintable(seenText(model)));

    // A message naming the keyboard, a question naming it, a cut label's tip.
    DMessageBar bar;
    bar.showMessage(name + QStringLiteral(" holds a partly written layout"));
    const auto *barText = bar.findChild<QLabel *>(QStringLiteral("label_MessageBarText"));
    QVERIFY(barText);
    QCOMPARE(seenText(barText), name + QStringLiteral(" holds a partly written layout"));
    QuestionDialog question(name, name + QStringLiteral("?"), QuestionDialog::Escape::AnswersNo);
    QCOMPARE(seenText(question.titleLabel()), name);
    QCOMPARE(seenText(question.textLabel()), name + QStringLiteral("?"));
    QLabel narrow;
    narrow.setTextFormat(Qt::PlainText);
    narrow.setFixedWidth(30);
    TextFit::setText(&narrow, name);
    QCOMPARE(seenTip(narrow.toolTip()), name);
}

void TestPlainTextNames::namesAreNeverPlaceHolders_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("%1") << QStringLiteral("x%1");
    QTest::newRow("%1 and %2") << QStringLiteral("<b>%2</b>%1");
    QTest::newRow("%3") << QStringLiteral("%3 &amp;");
}

// A name holding "%1" filled into a text with a second place holder took that
// place holder's value. Each text keeps the name as it is.
void TestPlainTextNames::namesAreNeverPlaceHolders()
{
    QFETCH(QString, name);
    QCOMPARE(ProfileController::distinctName(name, {name}), name + QStringLiteral(" (2)"));
    MacroNode taken;
    taken.name = name.toUtf8();
    QCOMPARE(MacroEventText::uniqueName({taken}, name), name + QStringLiteral(" (2)"));
    QCOMPARE(FirmwareUpdate::wrongModelText(name, QStringLiteral("QM68")),
             QStringLiteral("The keyboard in update mode is a QM68, not the %1: nothing was written to it. Plug the "
                            "%1 in to finish its update.")
                 .replace(QStringLiteral("%1"), name));

    // A file whose folder holds the text.
    const QString path = QStringLiteral("/tmp/") + name + QStringLiteral("/appMacro.xml");
    CTavrixXMLFailure failure;
    failure.kind = CTavrixXMLFailureKind::Damaged;
    failure.path = QFile::encodeName(path);
    failure.line = 7;
    const QString told = CTavrixXML_FailureText(failure);
    QVERIFY2(told.contains(path) && told.contains(QStringLiteral("line 7")), qPrintable(told));
}

TAVRIX_TEST_MAIN(TestPlainTextNames)
#include "tst_plaintextnames.moc"
