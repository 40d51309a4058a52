// How the firmware update dialog looks: its progress bar shows what is done in
// every theme, each row's columns show their texts whole in English, German and
// Chinese, and the dialog is as large as its rows and no larger.
#include "appcore/ddatamanager.h"
#include "appcore/qtlinguist.h"
#include "firmware/dupdatefirmwaredia.h"
#include "firmware/firmwareupdate.h"
#include "firmware/updatefirmwareinfoitem.h"
#include "support/testmain.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/cbnotice.h"
#include "widgets/focusring.h"
#include "widgets/readablecolour.h"
#include "widgets/textfit.h"
#include "widgets/textmovewidget.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QMap>
#include <QMetaEnum>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

hidStructInfoAll device(int n)
{
    hidStructInfoAll d {};
    qstrcpy(d.productName, "Quorin");
    // Names and versions of different lengths, as different keyboards have.
    qstrcpy(d.likeName, n % 2 ? "QM68" : "QR108 RGB Full-size");
    qstrcpy(d.hidPath, qPrintable(QStringLiteral("/no/link/%1").arg(n)));
    qstrcpy(d.firmwareVersion, n % 2 ? "V1.00.000" : "V1.00");
    qstrcpy(d.newFirmwareVersion, "V1.01");
    return d;
}

QList<hidStructInfoAll> devices(int count)
{
    QList<hidStructInfoAll> list;
    for (int i = 0; i < count; ++i)
        list << device(i);
    return list;
}

QString screenshotDir()
{
    const QString dir = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir;
}

// The dialog with rows for count keyboards, over a window that fills the screen (which
// deletes it), placed as the main window places it: centred while it is small. Null if
// it was never shown.
DUpdateFirmwareDia *dialogOverScreen(QWidget &window, int count, bool inUpdateMode)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window.setGeometry(screen);
    window.show();
    auto *dialog = new DUpdateFirmwareDia(&window);
    if (inUpdateMode)
        dialog->setUpdateModeProbe([] { return true; });
    dialog->setDeviceList(devices(count), {});
    dialog->move(screen.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    dialog->show();
    return QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
}

QPushButton *updateButton(UpdateFirmwareInfoItem *row)
{
    return row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"));
}

// A dialog of its own (no window under it takes the pointer's moves), in the middle
// of the screen.
std::unique_ptr<DUpdateFirmwareDia> centredDialog(int rows)
{
    auto dialog = std::make_unique<DUpdateFirmwareDia>();
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setUpdateModeProbe([] { return true; });
    dialog->setDeviceList(devices(rows), {});
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    dialog->move(screen.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    dialog->show();
    return QTest::qWaitForWindowExposed(dialog.get()) ? std::move(dialog) : nullptr;
}

QString placeText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class TestFirmwareDialogLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filledBarStandsOutFromItsGroove_data();
    void filledBarStandsOutFromItsGroove();
    void columnsShowTheirTextsWhole_data();
    void columnsShowTheirTextsWhole();
    void heightFollowsTheRows_data();
    void heightFollowsTheRows();
    void rowsStayWholeWhenOneGrows();
    void rowsSayTheirConnection();
    void disabledUpdateLooksDisabled_data();
    void disabledUpdateLooksDisabled();
    void noticesNeverCoverTheRows_data();
    void noticesNeverCoverTheRows();
    void reasonsToldOnceOnScreen_data();
    void reasonsToldOnceOnScreen();
    void focusedControlIsScrolledIntoView_data();
    void focusedControlIsScrolledIntoView();
    void rowsStayUnderThePointerWhileTheBandChanges_data();
    void rowsStayUnderThePointerWhileTheBandChanges();
    void hoverGoesWithRowsScrolledAway();
    void keysBringEveryRowIntoViewWhenNoUpdateCan();
    void restsWhenNothingChanges_data();
    void restsWhenNothingChanges();
    void nothingMovesThroughEveryRowState_data();
    void nothingMovesThroughEveryRowState();
    void listReadsAsAListAndEndReachesItsEnd();
    void focusIsSeenAndReadThroughEveryRowState_data();
    void focusIsSeenAndReadThroughEveryRowState();
    void sizeHoldsForAFirstRefusalAndANewRow_data();
    void sizeHoldsForAFirstRefusalAndANewRow();
    void cleanupTestCase();

private:
    QtLinguist m_linguist {QString::fromLocal8Bit(qgetenv("TAVRIX_BIN_DIR")) + "/translation"};
};

void TestFirmwareDialogLook::filledBarStandsOutFromItsGroove_data()
{
    QTest::addColumn<int>("theme");
    const char *const names[] = {"Black", "Light", "Blue", "Pink", "Other"};
    for (int i = 0; i < 5; ++i)
        QTest::newRow(names[i]) << i;
}

// The filled part was once darker than the groove: a full bar looked emptier than
// an empty one. Read from the drawn bar: the filled part differs from the groove
// at least as much as the parts of a control must (3:1).
void TestFirmwareDialogLook::filledBarStandsOutFromItsGroove()
{
    QFETCH(int, theme);
    DDataManager::getInstance()->setTheme(theme);
    UpdateFirmwareInfoItem row;
    row.setDeviceInfo(device(0), nullptr, QString());
    row.resize(900, 70);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    row.setProgress(50);
    auto *bar = row.findChild<QProgressBar *>("progressBar");
    QVERIFY(bar);
    const QImage image = bar->grab().toImage();
    image.save(QStringLiteral("%1/firmware_progress_%2.png").arg(screenshotDir(), QTest::currentDataTag()));
    const QColor filled(image.pixel(image.width() / 4, image.height() / 2));
    const QColor groove(image.pixel(image.width() * 3 / 4, image.height() / 2));
    const double ratio = ReadableColour::contrast(filled, groove);
    QVERIFY2(ratio >= ReadableColour::kMarkContrast,
             qPrintable(
                 QStringLiteral("filled %1, groove %2: %3:1").arg(filled.name(), groove.name()).arg(ratio, 0, 'f', 2)));
}

void TestFirmwareDialogLook::columnsShowTheirTextsWhole_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("rows");
    const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
    for (int i = 0; i < languages.keyCount(); ++i) {
        for (int rows : {2, 5})
            QTest::addRow("%s, %d rows", languages.key(i), rows) << languages.value(i) << rows;
    }
}

// "Quorin QR108 RGB…" and "Update pr…" were cut in English in a dialog of fixed
// size, and with two keyboards the second row lay under the warning line. Every
// row now shows whole (scrolled to, past four) above the warning line, every text
// of it whole, with the room it needs, and the dialog fits its screen. At 800x600
// each row's Update lay beyond the dialog's right edge (English, German) or showed
// as a sliver at its left (Arabic): the rows stack their halves there, and nothing
// of them needs scrolling sideways.
void TestFirmwareDialogLook::columnsShowTheirTextsWhole()
{
    QFETCH(int, language);
    QFETCH(int, rows);
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a window system's fonts and screen (the Xvfb runs)");
    QVERIFY(m_linguist.loadLanguage(language));
    DDataManager::getInstance()->setTheme(0);
    DUpdateFirmwareDia dialog;
    // On the stack: a close (Escape, the window manager's) only hides it, where the
    // program's dialog deletes itself.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.setDeviceList(devices(rows), {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCoreApplication::processEvents();
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(", ", "_").replace(' ', '_');
    dialog.grab().save(QStringLiteral("%1/firmware_dialog_%2x%3_%4.png")
                           .arg(screenshotDir())
                           .arg(screen.width())
                           .arg(screen.height())
                           .arg(tag));

    QVERIFY(dialog.width() <= screen.width() && dialog.height() <= screen.height());
    QCOMPARE(dialog.rows().size(), rows);
    auto *area = dialog.findChild<QScrollArea *>("scrollArea_2");
    auto *warning = dialog.findChild<QWidget *>("frame");
    QVERIFY(area && warning);
    const QRect shown(area->viewport()->mapTo(&dialog, QPoint(0, 0)), area->viewport()->size());
    const QRect warningPlace(warning->mapTo(&dialog, QPoint(0, 0)), warning->size());
    QVERIFY2(dialog.rect().contains(shown) && !shown.intersects(warningPlace),
             qPrintable(QStringLiteral("list %1,%2 %3x%4, warning line at %5, dialog %6x%7")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(warningPlace.y())
                            .arg(dialog.width())
                            .arg(dialog.height())));
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    QStringList cut;
    // The columns line up from row to row.
    const auto columnsAt = [](UpdateFirmwareInfoItem *row) {
        QList<int> xs;
        for (const char *name : {"label_OldVer", "label_3", "label_NewVer", "stackedWidget"})
            xs << row->findChild<QWidget *>(name)->mapTo(row, QPoint(0, 0)).x();
        return xs;
    };
    for (int i = 1; i < rows; ++i)
        QCOMPARE(columnsAt(dialog.rows().at(i)), columnsAt(dialog.rows().first()));
    for (int i = 0; i < rows; ++i) {
        UpdateFirmwareInfoItem *row = dialog.rows().at(i);
        area->ensureWidgetVisible(row, 0, 0);
        const QRect rowPlace(row->mapTo(&dialog, QPoint(0, 0)), row->size());
        if (!shown.contains(rowPlace))
            cut << QStringLiteral("row %1 at %2,%3 %4x%5")
                       .arg(i)
                       .arg(rowPlace.x())
                       .arg(rowPlace.y())
                       .arg(rowPlace.width())
                       .arg(rowPlace.height());
        // Nothing drawn over anything else (the percentage once sat on the bar's end).
        QList<QWidget *> parts;
        for (QWidget *w : row->findChildren<QWidget *>()) {
            if (w->isVisible()
                && (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w) || qobject_cast<QProgressBar *>(w)))
                parts << w;
        }
        for (int a = 0; a < parts.size(); ++a) {
            for (int b = a + 1; b < parts.size(); ++b) {
                const QRect first(parts[a]->mapTo(row, QPoint(0, 0)), parts[a]->size());
                const QRect second(parts[b]->mapTo(row, QPoint(0, 0)), parts[b]->size());
                if (first.intersects(second))
                    cut << QStringLiteral("row %1: %2 overlaps %3")
                               .arg(i)
                               .arg(parts[a]->objectName(), parts[b]->objectName());
            }
        }
        for (QWidget *w : row->findChildren<QWidget *>()) {
            auto *label = qobject_cast<QLabel *>(w);
            auto *button = qobject_cast<QPushButton *>(w);
            if (!w->isVisible() || (!label && !button))
                continue;
            const QString text = label ? label->text() : button->text();
            if (text.isEmpty())
                continue;
            const QString full = TextFit::fullText(w);
            const int needed = w->fontMetrics().horizontalAdvance(full);
            const QRect place(w->mapTo(&dialog, QPoint(0, 0)), w->size());
            if (text != full || needed > TextFit::textRoom(w) + 1 || !shown.contains(place))
                cut << QStringLiteral("row %1: %2 \"%3\" shown as \"%4\", needs %5 px, has %6, at %7,%8 %9x%10")
                           .arg(i)
                           .arg(w->objectName(), full, text)
                           .arg(needed)
                           .arg(TextFit::textRoom(w))
                           .arg(place.x())
                           .arg(place.y())
                           .arg(place.width())
                           .arg(place.height());
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
}

void TestFirmwareDialogLook::heightFollowsTheRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("shown");
    QTest::newRow("one row") << 1 << 1;
    QTest::newRow("three rows") << 3 << 3;
    QTest::newRow("six rows scroll") << 6 << 4;
}

// The dialog was 520 px high and empty below its one row: now the list is as tall
// as its rows, up to four; more scroll.
void TestFirmwareDialogLook::heightFollowsTheRows()
{
    QFETCH(int, rows);
    QFETCH(int, shown);
    QVERIFY(m_linguist.loadLanguage(QtLinguist::English));
    DUpdateFirmwareDia dialog;
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.setDeviceList(devices(rows), {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *area = dialog.findChild<QScrollArea *>("scrollArea_2");
    QVERIFY(area);
    UpdateFirmwareInfoItem *first = dialog.rows().first();
    const int rowHeight = first->height();
    // Side by side a row is a line of two texts; stacked (a screen narrower than the
    // rows) it is two such lines.
    if (!first->isStacked())
        QCOMPARE(rowHeight, 70);
    // A screen too low for them shows fewer, and the list scrolls.
    const int room = QGuiApplication::primaryScreen()->availableGeometry().height() - 20;
    if (dialog.height() >= room - rowHeight)
        shown = qMin(shown, area->viewport()->height() / rowHeight);
    QVERIFY(shown >= 1);
    // The list shows the rows it can and little else: at most a margin's worth of space.
    const int spare = area->viewport()->height() - shown * rowHeight;
    QVERIFY2(spare >= 0 && spare <= qMax(24, rowHeight - 1), qPrintable(QString::number(spare)));
    QCOMPARE(area->verticalScrollBar()->maximum() > 0, rows > shown);
    // Title bar, list, the notice's room and warning line: nothing else takes height.
    const int noticeRoom = dialog.findChild<QWidget *>("widget_NoticeRoom")->height();
    QVERIFY2(dialog.height() <= area->height() + noticeRoom + 45 + 60, qPrintable(QString::number(dialog.height())));
}

// A state under a row's button that took two lines made the row grow, and the rows
// under it moved. Every row keeps the height of its tallest state from the start: none
// grows, and neither that row nor the one under it slips out of sight.
void TestFirmwareDialogLook::rowsStayWholeWhenOneGrows()
{
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (screen.width() < 1366 || screen.height() < 768)
        QSKIP("needs a screen as wide as the rows (the Xvfb run)");
    QVERIFY(m_linguist.loadLanguage(QtLinguist::English));
    DUpdateFirmwareDia dialog;
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.setDeviceList(devices(2), {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *area = dialog.findChild<QScrollArea *>("scrollArea_2");
    QVERIFY(area);
    UpdateFirmwareInfoItem *first = dialog.rows().first();
    const int before = first->height();
    first->findChild<QPushButton *>("pushButton_Update")->click();
    dialog.upgradeRefused(QStringLiteral("Another keyboard is in update mode: finish or unplug it, then try again"));
    QCoreApplication::processEvents();
    QCOMPARE(first->stateText(), QObject::tr("Update failed"));
    QCOMPARE(first->height(), before);
    dialog.grab().save(screenshotDir() + "/firmware_dialog_row_with_reason.png");
    const QRect shown(QPoint(0, 0), area->viewport()->size());
    QVERIFY2(area->verticalScrollBar()->maximum() == 0,
             qPrintable(QStringLiteral("the list scrolls: %1 of %2 px shown, rows %3 and %4 px high")
                            .arg(shown.height())
                            .arg(area->widget()->height())
                            .arg(first->height())
                            .arg(dialog.rows().last()->height())));
    for (UpdateFirmwareInfoItem *row : dialog.rows()) {
        const QRect place(row->mapTo(area->viewport(), QPoint(0, 0)), row->size());
        QVERIFY2(shown.contains(place),
                 qPrintable(QStringLiteral("row at %1, %2 high, in a list %3 high")
                                .arg(place.y())
                                .arg(place.height())
                                .arg(shown.height())));
    }
}

// The same model on cable and behind its receiver read the same: each row says its
// connection, as the device list does; two alike keyboards carry their cards' numbers.
void TestFirmwareDialogLook::rowsSayTheirConnection()
{
    hidStructInfoAll cable = device(0);
    // The same keyboard behind its receiver: another path, another connection.
    hidStructInfoAll receiver = device(0);
    qstrcpy(receiver.hidPath, qPrintable(QStringLiteral("/no/link/receiver")));
    receiver.connectType = 1;
    // Its twin on another cable.
    hidStructInfoAll twin = device(0);
    qstrcpy(twin.hidPath, qPrintable(QStringLiteral("/no/link/twin")));
    DUpdateFirmwareDia dialog;
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.setDeviceList({cable, receiver, twin}, {},
                         {{QString::fromLatin1(cable.hidPath), 1}, {QString::fromLatin1(twin.hidPath), 2}});
    QCOMPARE(dialog.rows().size(), 3);
    const auto name = [](UpdateFirmwareInfoItem *row) {
        return TextFit::fullText(row->findChild<QLabel *>(QStringLiteral("label_HidLikeName")));
    };
    QCOMPARE(name(dialog.rows().at(0)), QStringLiteral("Quorin #1 QR108 RGB Full-size(USB)"));
    QCOMPARE(name(dialog.rows().at(1)), QStringLiteral("Quorin QR108 RGB Full-size(2.4G)"));
    QCOMPARE(name(dialog.rows().at(2)), QStringLiteral("Quorin #2 QR108 RGB Full-size(USB)"));
}

void TestFirmwareDialogLook::disabledUpdateLooksDisabled_data()
{
    QTest::addColumn<int>("theme");
    const char *const names[] = {"Black", "Light", "Blue", "Pink", "Other"};
    for (int i = 0; i < 5; ++i)
        QTest::newRow(names[i]) << i;
}

// The Update buttons disabled after a failed update were drawn like enabled ones.
void TestFirmwareDialogLook::disabledUpdateLooksDisabled()
{
    QFETCH(int, theme);
    DDataManager::getInstance()->setTheme(theme);
    UpdateFirmwareInfoItem row;
    row.setDeviceInfo(device(0), nullptr, QString());
    row.resize(900, 70);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    auto *button = row.findChild<QPushButton *>(QStringLiteral("pushButton_Update"));
    QVERIFY(button);
    row.setUpdateButtonEnabled(true);
    QVERIFY(button->isEnabled());
    const QImage enabled = button->grab().toImage();
    row.setUpdateButtonEnabled(false);
    QVERIFY(!button->isEnabled());
    const QImage disabled = button->grab().toImage();
    disabled.save(QStringLiteral("%1/firmware_update_disabled_%2.png").arg(screenshotDir(), QTest::currentDataTag()));
    QVERIFY(enabled != disabled);
}

void TestFirmwareDialogLook::noticesNeverCoverTheRows_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<int>("rows");
    const struct
    {
        const char *tag;
        QtLinguist::Language language;
    } languages[] = {{"English", QtLinguist::English}, {"German", QtLinguist::German}, {"Arabic", QtLinguist::Arabic}};
    for (const auto &language : languages) {
        for (const char *notice : {"waiting", "wrong model", "failed", "succeeded"})
            QTest::addRow("%s, %s", language.tag, notice) << int(language.language) << notice << 2;
        QTest::addRow("%s, waiting, one row", language.tag) << int(language.language) << "waiting" << 1;
    }
}

// The notice naming a keyboard in update mode lay over the only row's name and its
// Update button until clicked; "Update failed" and the wrong-model refusal lay over a
// row's versions. A notice now takes a place of its own under the rows.
void TestFirmwareDialogLook::noticesNeverCoverTheRows()
{
    QFETCH(int, language);
    QFETCH(QString, notice);
    QFETCH(int, rows);
    QVERIFY(m_linguist.loadLanguage(language));
    DDataManager::getInstance()->setTheme(0);
    DUpdateFirmwareDia dialog;
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.setUpdateModeProbe([] { return true; });
    dialog.setDeviceList(devices(rows), {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *box = dialog.findChild<CbNotice *>();
    QVERIFY(box);
    UpdateFirmwareInfoItem *first = dialog.rows().first();
    if (notice == QLatin1String("waiting")) {
        dialog.showMessage(FirmwareUpdate::unknownBootloaderText());
    } else {
        dialog.showRunningUpgrade(first->getHidPath(), 40);
        if (notice == QLatin1String("wrong model"))
            dialog.upgradeRefused(FirmwareUpdate::wrongModelText(QStringLiteral("QR108"), QStringLiteral("QM68")));
        else if (notice == QLatin1String("failed"))
            dialog.onUpgradeFirmwareFailed();
        else
            dialog.onUpgradeFirmwareSuc();
    }
    QVERIFY(box->isVisible());
    // The dialog has made its room: the notice lies under the rows.
    auto *list = dialog.findChild<QScrollArea *>("scrollArea_2");
    QTRY_VERIFY(box->mapTo(&dialog, QPoint(0, 0)).y() >= list->mapTo(&dialog, QPoint(0, list->height())).y());
    QCoreApplication::processEvents();
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(", ", "_").replace(' ', '_');
    dialog.grab().save(QStringLiteral("%1/firmware_notice_%2.png").arg(screenshotDir(), tag));

    auto *area = list;
    const QRect shown(area->viewport()->mapTo(&dialog, QPoint(0, 0)), area->viewport()->size());
    const QRect noticeRect(box->mapTo(&dialog, QPoint(0, 0)), box->size());
    QVERIFY(dialog.rect().contains(noticeRect));
    const auto describe = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    for (UpdateFirmwareInfoItem *row : dialog.rows()) {
        const QRect rowRect(row->mapTo(&dialog, QPoint(0, 0)), row->size());
        // Each row is shown whole top to bottom (a screen narrower than the rows
        // scrolls them sideways), and the notice lies over none of it.
        QVERIFY2(shown.top() <= rowRect.top() && rowRect.bottom() <= shown.bottom(),
                 qPrintable(describe(rowRect) + " in " + describe(shown)));
        QVERIFY2(!noticeRect.intersects(rowRect), qPrintable(describe(noticeRect) + " over " + describe(rowRect)));
        for (QWidget *part : row->findChildren<QWidget *>()) {
            if (!part->isVisible())
                continue;
            const QRect partRect(part->mapTo(&dialog, QPoint(0, 0)), part->size());
            QVERIFY2(!noticeRect.intersects(partRect), qPrintable(part->objectName()));
        }
    }
    // Its lines are inside its box.
    const QFontMetrics metrics(box->font());
    const QRect lines = metrics.boundingRect(QRect(0, 0, box->width() - 36, 10000),
                                             Qt::AlignCenter | Qt::TextWordWrap | Qt::TextWrapAnywhere, box->text());
    QVERIFY2(lines.height() <= box->height(), qPrintable(describe(lines) + " in " + describe(box->rect())));

    // Failures stay until read; a success goes by itself. The room stays: the dialog
    // shrinking as a notice went took what lay under the pointer away.
    const int withNotice = dialog.height();
    if (notice == QLatin1String("succeeded")) {
        QVERIFY(!box->isLasting());
    } else {
        QVERIFY(box->isLasting());
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!box->isVisible(), box->holdTime() + box->fadeTime() + 5000);
    QCoreApplication::processEvents();
    QCOMPARE(dialog.height(), withNotice);
}

void TestFirmwareDialogLook::reasonsToldOnceOnScreen_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("reason");
    const struct
    {
        const char *tag;
        QtLinguist::Language language;
    } languages[] = {{"English", QtLinguist::English}, {"German", QtLinguist::German}, {"Arabic", QtLinguist::Arabic}};
    for (const auto &language : languages) {
        for (const char *reason : {"record kept", "wrong model", "several waiting"})
            QTest::addRow("%s, %s", language.tag, reason) << int(language.language) << reason;
    }
}

// After a No the kept-record reason was told in the notice and again in 17-19 lines
// under the row's button: the dialog grew from 250 to over 600 px with its top where
// it was, past the bottom of a 1024x768 screen. A reason is told once, above the rows;
// each row holds a short state of a line or two, and the dialog stays on its screen.
void TestFirmwareDialogLook::reasonsToldOnceOnScreen()
{
    QFETCH(int, language);
    QFETCH(QString, reason);
    QVERIFY(m_linguist.loadLanguage(language));
    DDataManager::getInstance()->setTheme(0);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    DUpdateFirmwareDia *dialog = dialogOverScreen(window, 2, true);
    QVERIFY(dialog);
    UpdateFirmwareInfoItem *first = dialog->rows().first();
    UpdateFirmwareInfoItem *second = dialog->rows().last();
    QString told;
    dialog->showRunningUpgrade(first->getHidPath(), 0);
    if (reason == QLatin1String("record kept")) {
        told = FirmwareUpdate::recordKeptText(QStringLiteral("QM68 (USB)"));
        dialog->upgradeRefused(told);
    } else if (reason == QLatin1String("wrong model")) {
        told = FirmwareUpdate::wrongModelText(QStringLiteral("QR108"), QStringLiteral("QM68"));
        dialog->upgradeRefused(told);
    } else {
        told = FirmwareUpdate::severalChipKeyboardsText();
        dialog->upgradeRefused(told);
        dialog->followWaitingKeyboards({}, {device(0), device(1)}, told);
    }
    auto *box = dialog->findChild<CbNotice *>();
    QCOMPARE(box->text(), told);
    QVERIFY(box->isVisible());
    auto *list = dialog->findChild<QWidget *>("scrollArea_2");
    QTRY_VERIFY(box->mapTo(dialog, QPoint(0, 0)).y() >= list->mapTo(dialog, QPoint(0, list->height())).y());
    QCoreApplication::processEvents();
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(", ", "_").replace(' ', '_');
    dialog->grab().save(QStringLiteral("%1/firmware_reason_%2x%3_%4.png")
                            .arg(screenshotDir())
                            .arg(screen.width())
                            .arg(screen.height())
                            .arg(tag));

    const auto describe = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QTRY_VERIFY2(screen.contains(dialog->frameGeometry()),
                 qPrintable(describe(dialog->frameGeometry()) + " on " + describe(screen)));
    for (UpdateFirmwareInfoItem *row : {first, second}) {
        const QString state = row->stateText();
        QVERIFY2(!state.contains(told), qPrintable(state));
        auto *label = row->findChild<QLabel *>("label_State");
        QVERIFY(label);
        if (label->isVisible()) {
            const int lines = (label->height() + label->fontMetrics().leading()) / label->fontMetrics().lineSpacing();
            QVERIFY2(lines <= 2, qPrintable(QStringLiteral("\"%1\" in %2 lines").arg(state).arg(lines)));
        }
        // A line or two of state: the row no taller than that (a stacked row, as tall as
        // its two halves, holds them beside its lower half).
        const int halves = row->isStacked() ? row->findChild<QWidget *>("frame_Left")->height()
                + row->findChild<QWidget *>("frame_Center")->height() + 12
                                            : 0;
        QVERIFY2(row->height() <= qMax(halves, 70 + 2 * row->fontMetrics().lineSpacing() + 12),
                 qPrintable(QStringLiteral("row %1 px high, \"%2\"").arg(row->height()).arg(state)));
    }
    const QString short_ = reason == QLatin1String("several waiting") ? QObject::tr("Waits in its update mode")
                                                                      : QObject::tr("Update failed");
    QCOMPARE(first->stateText(), short_);
    delete dialog;
}

void TestFirmwareDialogLook::focusedControlIsScrolledIntoView_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(QtLinguist::English);
    QTest::newRow("German") << int(QtLinguist::German);
    QTest::newRow("Arabic") << int(QtLinguist::Arabic);
}

// At 800x600 the first Tab focused an Update beyond the dialog's right edge, and in
// Arabic the focused Update stayed off the screen after every Tab. Whatever Tab or
// Shift+Tab focuses in the rows is scrolled into view whole, both ways, and every
// row's Update is reached.
void TestFirmwareDialogLook::focusedControlIsScrolledIntoView()
{
    QFETCH(int, language);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a window system that gives the focus (the Xvfb runs)");
    QVERIFY(m_linguist.loadLanguage(language));
    DDataManager::getInstance()->setTheme(0);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    DUpdateFirmwareDia *dialog = dialogOverScreen(window, 6, false);
    QVERIFY(dialog);
    dialog->activateWindow();
    QTRY_VERIFY(dialog->isActiveWindow());
    auto *area = dialog->findChild<QScrollArea *>("scrollArea_2");
    QVERIFY(area);
    const auto describe = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QTRY_VERIFY2(screen.contains(dialog->frameGeometry()),
                 qPrintable(describe(dialog->frameGeometry()) + " on " + describe(screen)));
    const QRect shown(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
    QSet<QWidget *> reached;
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        for (int press = 0; press < 2 * dialog->rows().size() + 2; ++press) {
            QWidget *from = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
            QTest::keyClick(from, Qt::Key_Tab, modifiers);
            QWidget *focus = QApplication::focusWidget();
            if (!focus || !area->widget()->isAncestorOf(focus))
                continue;
            reached << focus;
            const QRect place(focus->mapToGlobal(QPoint(0, 0)), focus->size());
            QVERIFY2(shown.contains(place),
                     qPrintable(QStringLiteral("%1 at %2, the list shows %3")
                                    .arg(focus->accessibleName(), describe(place), describe(shown))));
        }
    }
    QCOMPARE(reached.size(), dialog->rows().size());
    dialog->grab().save(QStringLiteral("%1/firmware_focus_%2x%3_%4.png")
                            .arg(screenshotDir())
                            .arg(screen.width())
                            .arg(screen.height())
                            .arg(QTest::currentDataTag()));
}

void TestFirmwareDialogLook::rowsStayUnderThePointerWhileTheBandChanges_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(QtLinguist::English);
    QTest::newRow("German") << int(QtLinguist::German);
    QTest::newRow("Arabic") << int(QtLinguist::Arabic);
}

// The band came above the rows and the dialog grew downwards: every row moved down by
// about a row, and a click where the pointer rested on one keyboard's Update started
// another's (and when the band went, the other way round). Whatever the band does, no
// row moves on the screen, and a real click at the place recorded at the start
// presses the Update that was there.
void TestFirmwareDialogLook::rowsStayUnderThePointerWhileTheBandChanges()
{
    QFETCH(int, language);
    QVERIFY(m_linguist.loadLanguage(language));
    DDataManager::getInstance()->setTheme(0);
    std::unique_ptr<DUpdateFirmwareDia> dialog = centredDialog(3);
    QVERIFY(dialog);
    auto *band = dialog->findChild<CbNotice *>();
    const auto places = [&dialog] {
        QStringList shown;
        for (UpdateFirmwareInfoItem *row : dialog->rows()) {
            QPushButton *button = updateButton(row);
            shown << placeText(QRect(row->mapToGlobal(QPoint(0, 0)), row->size()))
                  << placeText(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
        }
        return shown.join(QStringLiteral(" | "));
    };
    QCoreApplication::processEvents();
    const QString before = places();
    UpdateFirmwareInfoItem *aimedRow = dialog->rows().at(1);
    QPushButton *aimed = updateButton(aimedRow);
    const QPoint aim = aimed->mapToGlobal(aimed->rect().center());
    QCursor::setPos(aim);
    QTRY_VERIFY(aimed->underMouse());
    QSignalSpy started(dialog.get(), &DUpdateFirmwareDia::sigStartHidUpgrade);
    // A click where the pointer rests, through the window, as the window system gives it.
    const auto clickWherePointerRests = [&dialog, aim] {
        QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, Qt::NoModifier, dialog->mapFromGlobal(aim));
    };
    // Pressed while a stranger waits in update mode, the update is refused at once.
    connect(dialog.get(), &DUpdateFirmwareDia::sigStartHidUpgrade, dialog.get(),
            [&dialog] { dialog->refusedForUpdateMode(FirmwareUpdate::severalChipKeyboardsText()); });
    const struct
    {
        const char *what;
        std::function<void()> act;
    } steps[] = {
        {"a reason comes", [&dialog] { dialog->showUpdateModeReason(FirmwareUpdate::unknownBootloaderText()); }},
        {"a result over it",
         [&dialog] {
             dialog->showMessage(FirmwareUpdate::wrongModelText(QStringLiteral("QR108"), QStringLiteral("QM68")));
         }},
        {"a click where the pointer rests, refused", clickWherePointerRests},
        {"Update successful over the reason", [&dialog] { dialog->upgradeWritten(); }},
        {"the reason goes", [&dialog] { dialog->showUpdateModeReason(QString()); }},
    };
    for (const auto &step : steps) {
        step.act();
        QCoreApplication::processEvents();
        QVERIFY2(band->isVisible(), step.what);
        QVERIFY2(places() == before, qPrintable(QStringLiteral("%1: %2, was %3").arg(step.what, places(), before)));
        QCOMPARE(QApplication::widgetAt(aim), static_cast<QWidget *>(aimed));
    }
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().first().toString(), aimedRow->getHidPath());
    QTRY_VERIFY_WITH_TIMEOUT(!band->isVisible(), band->holdTime() + band->fadeTime() + 5000);
    QCoreApplication::processEvents();
    QCOMPARE(places(), before);
    // Only the button under the pointer looks hovered.
    for (UpdateFirmwareInfoItem *row : dialog->rows())
        QTRY_COMPARE(updateButton(row)->underMouse(), row == aimedRow);
    clickWherePointerRests();
    QCOMPARE(started.count(), 2);
    QCOMPARE(started.last().first().toString(), aimedRow->getHidPath());
}

// The hover look stayed on a button that had moved away from under the resting
// pointer: it seemed the button a click there would press.
void TestFirmwareDialogLook::hoverGoesWithRowsScrolledAway()
{
    DDataManager::getInstance()->setTheme(0);
    std::unique_ptr<DUpdateFirmwareDia> dialog = centredDialog(6);
    QVERIFY(dialog);
    QPushButton *first = updateButton(dialog->rows().first());
    const QPoint aim = first->mapToGlobal(first->rect().center());
    QCursor::setPos(aim);
    QTRY_VERIFY(first->underMouse());
    QScrollBar *bar = dialog->findChild<QScrollArea *>("scrollArea_2")->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    QTRY_VERIFY(!first->underMouse());
    // Whatever lies under the pointer now is what is hovered, and nothing else.
    QWidget *under = QApplication::widgetAt(aim);
    for (UpdateFirmwareInfoItem *row : dialog->rows())
        QTRY_COMPARE(updateButton(row)->underMouse(), updateButton(row) == under);
}

// At 800x600 with every Update greyed (two keyboards waiting in update mode), keys
// reached nothing but Close, and the fourth row lay below the view. The list takes the
// focus while it scrolls and scrolls with the keys: each row's state comes into view.
void TestFirmwareDialogLook::keysBringEveryRowIntoViewWhenNoUpdateCan()
{
    DDataManager::getInstance()->setTheme(0);
    std::unique_ptr<DUpdateFirmwareDia> dialog = centredDialog(6);
    QVERIFY(dialog);
    for (UpdateFirmwareInfoItem *row : dialog->rows())
        row->setUpdateButtonEnabled(false);
    auto *area = dialog->findChild<QScrollArea *>("scrollArea_2");
    QTRY_VERIFY(area->focusPolicy() & Qt::TabFocus);
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        // Tab reaches the list.
        dialog->activateWindow();
        QTRY_VERIFY(dialog->isActiveWindow());
        for (int press = 0; press < 4 && QApplication::focusWidget() != area; ++press)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(area));
    }
    QSet<UpdateFirmwareInfoItem *> read;
    const auto look = [&] {
        const QRect shown(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
        for (UpdateFirmwareInfoItem *row : dialog->rows()) {
            // The row's state and its Update, whole.
            QWidget *state = row->findChild<QWidget *>(QStringLiteral("frame_Right"));
            if (shown.contains(QRect(state->mapToGlobal(QPoint(0, 0)), state->size())))
                read << row;
        }
    };
    look();
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown}) {
        for (int press = 0; press < 40; ++press) {
            QTest::keyClick(area, key);
            look();
        }
        QCOMPARE(read.size(), dialog->rows().size());
        QTest::keyClick(area, Qt::Key_PageUp);
        for (int press = 0; press < 40; ++press)
            QTest::keyClick(area, Qt::Key_Up);
        QCOMPARE(area->verticalScrollBar()->value(), 0);
        read.clear();
        look();
    }
}

void TestFirmwareDialogLook::restsWhenNothingChanges_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("band");
    const struct
    {
        const char *tag;
        QtLinguist::Language language;
    } languages[] = {{"English", QtLinguist::English}, {"German", QtLinguist::German}, {"Arabic", QtLinguist::Arabic}};
    for (const auto &language : languages) {
        QTest::addRow("%s", language.tag) << int(language.language) << false;
        QTest::addRow("%s, band shown", language.tag) << int(language.language) << true;
    }
}

// The dialog left open kept a core busy: it painted without end with nothing changing.
// Once fitted, the open dialog (two keyboards, with and without the band above the
// rows) asks for no layout and no paint until something changes.
void TestFirmwareDialogLook::restsWhenNothingChanges()
{
    QFETCH(int, language);
    QFETCH(bool, band);
    QVERIFY(m_linguist.loadLanguage(language));
    DDataManager::getInstance()->setTheme(0);
    QWidget window;
    DUpdateFirmwareDia *dialog = dialogOverScreen(window, 2, false);
    QVERIFY(dialog);
    if (band)
        dialog->showUpdateModeReason(FirmwareUpdate::unknownBootloaderText());
    auto *notice = dialog->findChild<CbNotice *>();
    QTRY_COMPARE(notice->isVisible(), band);
    // The warning line is a marquee, which moved its text every 20 ms for as long as
    // the dialog was open: a text it holds whole now stands still. One too wide for it
    // still moves, and is held still here, so that rounds of the event loop slowed past
    // its interval (a busy machine, the sanitizers) count only what nothing asked for.
    auto *warning = dialog->findChild<TextMoveWidget *>();
    QVERIFY(warning);
    const bool whole = warning->findChild<QLabel *>()->width() <= warning->width();
    for (QTimer *timer : warning->findChildren<QTimer *>()) {
        QVERIFY(!whole || !timer->isActive());
        timer->stop();
    }

    // Layout requests and paints of the dialog and everything in it, by widget, over
    // rounds of the event loop that hand out every event posted in the round before.
    class Work : public QObject
    {
    public:
        explicit Work(QWidget *dialog) : m_dialog(dialog) { qApp->installEventFilter(this); }
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            auto *widget = qobject_cast<QWidget *>(watched);
            if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Paint) && widget
                && (widget == m_dialog || m_dialog->isAncestorOf(widget)))
                ++byWidget[QStringLiteral("%1 %2 %3")
                               .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                                    event->type() == QEvent::Paint ? "paints" : "layout requests")];
            return false;
        }
        QMap<QString, int> byWidget;

    private:
        QWidget *m_dialog;
    } work(dialog);
    const auto countOverRounds = [&work](int rounds) {
        work.byWidget.clear();
        for (int i = 0; i < rounds; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        QStringList counts;
        for (auto it = work.byWidget.cbegin(); it != work.byWidget.cend(); ++it)
            counts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        return counts.join(QStringLiteral(", "));
    };
    // Rounds to take in what the last change posted, then rounds that must be quiet.
    const auto restless = [&countOverRounds] {
        countOverRounds(10);
        return countOverRounds(20);
    };
    QString more = restless();
    QVERIFY2(more.isEmpty(), qPrintable("after the dialog was shown: " + more));
    // A pointer resting on a row's Update, as on a first start, asks for nothing either.
    QPushButton *update = updateButton(dialog->rows().first());
    QCursor::setPos(update->mapToGlobal(update->rect().center()));
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QTRY_VERIFY(update->underMouse());
    more = restless();
    QVERIFY2(more.isEmpty(), qPrintable("with the pointer resting on a row: " + more));
}

void TestFirmwareDialogLook::nothingMovesThroughEveryRowState_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("rows");
    const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
    for (int i = 0; i < languages.keyCount(); ++i) {
        for (int rows : {2, 4})
            QTest::addRow("%s, %d rows", languages.key(i), rows) << languages.value(i) << rows;
    }
}

// At 800x600 with four rows, the rows moved up 68 px some seconds after the last row's
// update ended and the dialog shrank; in German a two-line "Reconnect the keyboard"
// made its row grow and moved the rows below, and a state under a row's Update moved
// the Update up, so a second click where the first had been pressed nothing. Through
// every state of a row (started, progress, written, done, back, failed, waits,
// refused, gone, back) no row, no Update and not the dialog moves or changes size,
// and a real click at the place the pointer rests reaches the Update that was there.
void TestFirmwareDialogLook::nothingMovesThroughEveryRowState()
{
    QFETCH(int, language);
    QFETCH(int, rows);
    QVERIFY(m_linguist.loadLanguage(language));
    DDataManager::getInstance()->setTheme(0);
    std::unique_ptr<DUpdateFirmwareDia> dialog = centredDialog(rows);
    QVERIFY(dialog);
    auto *area = dialog->findChild<QScrollArea *>("scrollArea_2");
    // The user scrolls to the last row (it is below the view on a low screen).
    QTest::keyClick(area, Qt::Key_End);
    QCOMPARE(area->verticalScrollBar()->value(), area->verticalScrollBar()->maximum());
    UpdateFirmwareInfoItem *row = dialog->rows().last();
    QPushButton *aimed = updateButton(row);
    QCoreApplication::processEvents();
    const QRect view(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
    const QPoint aim = aimed->mapToGlobal(aimed->rect().center());
    QVERIFY2(view.contains(aim), qPrintable(placeText(view)));
    const auto places = [&dialog, area] {
        QStringList shown {placeText(dialog->geometry()), QString::number(area->verticalScrollBar()->value())};
        for (UpdateFirmwareInfoItem *each : dialog->rows()) {
            QPushButton *button = updateButton(each);
            shown << placeText(QRect(each->mapToGlobal(QPoint(0, 0)), each->size()))
                  << placeText(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
        }
        return shown.join(QStringLiteral(" | "));
    };
    const QString before = places();
    QCursor::setPos(aim);

    QSignalSpy started(dialog.get(), &DUpdateFirmwareDia::sigStartHidUpgrade);
    bool refuse = false;
    connect(dialog.get(), &DUpdateFirmwareDia::sigStartHidUpgrade, dialog.get(), [&dialog, &refuse] {
        if (refuse)
            dialog->startRefused(FirmwareUpdate::keyboardGoneText());
    });
    QList<hidStructInfoAll> all = devices(rows);
    QList<hidStructInfoAll> withoutIt = all.mid(0, rows - 1);
    // A click where the pointer rests, through the window, as the window system gives it.
    const auto click = [&dialog, aim] {
        QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, Qt::NoModifier, dialog->mapFromGlobal(aim));
    };
    const QString version = QStringLiteral("V1.01");
    const struct
    {
        const char *state;
        std::function<void()> act;
        // What a click at the old place does then: starts the row's update (refused at
        // once, the row as it was), or nothing (its Update greyed or not shown).
        bool clickStarts;
    } steps[] = {
        {"started",
         [&] {
             refuse = false;
             click();
         },
         false},
        {"progress",
         [&] {
             dialog->setUpgradeProgress(100, 40);
             QTRY_COMPARE(row->findChild<QProgressBar *>()->value(), 40);
         },
         false},
        // Written, the keyboard not back yet: the update has not ended.
        {"written", [&] { dialog->upgradeWritten(); }, false},
        {"done", [&] { dialog->showKeyboardReturned(version, true); }, false},
        {"back", [&] { dialog->followKeyboards(all, {}); }, true},
        {"failed",
         [&] {
             refuse = false;
             click();
             dialog->upgradeFailed();
             QTRY_VERIFY(row->hasFailed());
         },
         true},
        {"waits", [&] { dialog->showWaitingInUpdateMode(row->getHidPath()); }, true},
        {"refused",
         [&] {
             refuse = true;
             click();
         },
         true},
        {"back again", [&] { dialog->followKeyboards(all, {}); }, true},
        {"gone", [&] { dialog->followKeyboards(withoutIt, {}); }, false},
        {"back at last", [&] { dialog->followKeyboards(all, {}); }, true},
    };
    for (const auto &step : steps) {
        const int before_ = started.count();
        step.act();
        QCoreApplication::processEvents();
        QVERIFY2(places() == before, qPrintable(QStringLiteral("%1: %2, was %3").arg(step.state, places(), before)));
        if (aimed->isVisible())
            QCOMPARE(QApplication::widgetAt(aim), static_cast<QWidget *>(aimed));
        // The focus of the click did not move on to Close or another row's Update as
        // the pressed one was greyed or hidden: a key would work that.
        auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
        QVERIFY2(!focused || focused == aimed,
                 qPrintable(QStringLiteral("%1: %2").arg(step.state, focused ? focused->accessibleName() : QString())));
        if (QLatin1String(step.state) == QLatin1String("started")) {
            QCOMPARE(started.count(), before_ + 1);
            continue;
        }
        if (QLatin1String(step.state) == QLatin1String("refused")) {
            QCOMPARE(started.count(), before_ + 1);
            QCOMPARE(row->stateText(), QObject::tr("Waits in its update mode"));
            continue;
        }
        // The real click at the old place.
        const QString stateBefore = row->stateText();
        const int beforeClick = started.count();
        refuse = true;
        click();
        QCoreApplication::processEvents();
        QVERIFY2(started.count() == beforeClick + (step.clickStarts ? 1 : 0), step.state);
        if (step.clickStarts)
            QCOMPARE(started.last().first().toString(), row->getHidPath());
        QCOMPARE(row->stateText(), stateBefore);
        QVERIFY2(places() == before,
                 qPrintable(QStringLiteral("%1, clicked: %2, was %3").arg(step.state, places(), before)));
    }
    // Once the notices have gone (a success fades by itself), nothing has moved either.
    auto *band = dialog->findChild<CbNotice *>();
    if (band->isVisible())
        QTest::mouseClick(band, Qt::LeftButton, {}, band->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(!band->isVisible(), band->holdTime() + band->fadeTime() + 5000);
    QCoreApplication::processEvents();
    QCOMPARE(places(), before);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(", ", "_").replace(' ', '_');
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    dialog->grab().save(QStringLiteral("%1/firmware_states_%2x%3_%4.png")
                            .arg(screenshotDir())
                            .arg(screen.width())
                            .arg(screen.height())
                            .arg(tag));
}

// The list of keyboards read as a "filler" to a screen reader, and End did not take it
// to its last row: it is a list, and Home and End go to its ends.
void TestFirmwareDialogLook::listReadsAsAListAndEndReachesItsEnd()
{
    AccessibleControls::install();
    std::unique_ptr<DUpdateFirmwareDia> dialog = centredDialog(6);
    QVERIFY(dialog);
    auto *area = dialog->findChild<QScrollArea *>("scrollArea_2");
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(area);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), QObject::tr("Update Firmware"));
    QScrollBar *bar = area->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    QTest::keyClick(area, Qt::Key_End);
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(area, Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
}

void TestFirmwareDialogLook::focusIsSeenAndReadThroughEveryRowState_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(QtLinguist::English);
    QTest::newRow("German") << int(QtLinguist::German);
    QTest::newRow("Russian") << int(QtLinguist::Russian);
    QTest::newRow("Japanese") << int(QtLinguist::Japanese);
}

// By keys alone, once a row's Update greyed the focus stayed on the row, but nothing
// on screen marked it and a screen reader read an unnamed panel. Through every state
// of the row the control that holds the focus is marked, the mark is in view, and the
// row is read by its keyboard and the words it shows.
void TestFirmwareDialogLook::focusIsSeenAndReadThroughEveryRowState()
{
    QFETCH(int, language);
    QVERIFY(m_linguist.loadLanguage(language));
    DDataManager::getInstance()->setTheme(0);
    FocusRing::installEverywhere();
    std::unique_ptr<DUpdateFirmwareDia> dialog = centredDialog(4);
    QVERIFY(dialog);
    dialog->activateWindow();
    QTRY_VERIFY(dialog->isActiveWindow());
    auto *area = dialog->findChild<QScrollArea *>("scrollArea_2");
    UpdateFirmwareInfoItem *row = dialog->rows().last();
    QPushButton *update = updateButton(row);
    bool refuse = false;
    connect(dialog.get(), &DUpdateFirmwareDia::sigStartHidUpgrade, dialog.get(), [&dialog, &refuse] {
        if (refuse)
            dialog->startRefused(FirmwareUpdate::keyboardGoneText());
    });
    // Tab reaches the row's Update (as from the control before it), Space presses it.
    const auto press = [&](bool refused) {
        refuse = refused;
        if (QApplication::focusWidget() != update) {
            QVERIFY(update->isEnabled());
            update->setFocus(Qt::TabFocusReason);
        }
        QTest::keyClick(update, Qt::Key_Space);
    };
    QList<hidStructInfoAll> all = devices(4);
    const QString keyboard = row->findChild<QLabel *>(QStringLiteral("label_HidLikeName"))->text();
    const struct
    {
        const char *state;
        std::function<void()> act;
        QString words;  // what the row says, after its keyboard
    } steps[] = {
        {"started", [&] { press(false); }, QObject::tr("Waiting for the keyboard…")},
        {"progress", [&] { dialog->setUpgradeProgress(100, 40); }, QStringLiteral("40%")},
        {"written", [&] { dialog->upgradeWritten(); }, QStringLiteral("100%")},
        {"done", [&] { dialog->showKeyboardReturned(QStringLiteral("V1.01"), true); }, QObject::tr("Complete")},
        {"back", [&] { dialog->followKeyboards(all, {}); }, QString()},
        {"gone", [&] { dialog->followKeyboards(all.mid(0, 3), {}); }, QObject::tr("Reconnect the keyboard")},
        {"back again", [&] { dialog->followKeyboards(all, {}); }, QString()},
        {"started again", [&] { press(false); }, QObject::tr("Waiting for the keyboard…")},
        {"failed", [&] { dialog->upgradeFailed(); }, QObject::tr("Update failed")},
        {"refused", [&] { press(true); }, QObject::tr("Update failed")},
    };
    for (const auto &step : steps) {
        step.act();
        QCoreApplication::processEvents();
        QWidget *focused = QApplication::focusWidget();
        QVERIFY2(focused == row || focused == update,
                 qPrintable(QStringLiteral("%1: %2").arg(step.state, focused ? focused->objectName() : "none")));
        FocusRing *mark = FocusRing::of(focused);
        QVERIFY2(mark && mark->isVisible(), step.state);
        // The mark is in the list's view: the row that holds it is seen whole.
        const QRect view(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
        QVERIFY2(view.contains(QRect(mark->mapToGlobal(QPoint(0, 0)), mark->size())), step.state);
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(row);
        const QString name = read->text(QAccessible::Name);
        QVERIFY2(name.startsWith(keyboard), qPrintable(QStringLiteral("%1: %2").arg(step.state, name)));
        QVERIFY2(name.endsWith(step.words), qPrintable(QStringLiteral("%1: %2").arg(step.state, name)));
        QVERIFY2(step.words.isEmpty() || name.contains(row->stateText()) || row->stateText().isEmpty(),
                 qPrintable(name));
        QVERIFY(read->text(QAccessible::Description).contains(row->currentVersion()));
        if (focused == row) {
            // A reader on the row: it hears the row, not an unnamed panel.
            QAccessibleInterface *focus = QAccessible::queryAccessibleInterface(focused);
            QCOMPARE(focus->text(QAccessible::Name), name);
        }
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    dialog->grab().save(QStringLiteral("%1/firmware_focus_%2x%3_%4.png")
                            .arg(screenshotDir())
                            .arg(screen.width())
                            .arg(screen.height())
                            .arg(QString::fromLatin1(QTest::currentDataTag())));
}

void TestFirmwareDialogLook::sizeHoldsForAFirstRefusalAndANewRow_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("change");
    const struct
    {
        const char *tag;
        QtLinguist::Language language;
    } languages[] = {{"English", QtLinguist::English},
                     {"German", QtLinguist::German},
                     {"Russian", QtLinguist::Russian},
                     {"Japanese", QtLinguist::Japanese},
                     {"Arabic", QtLinguist::Arabic}};
    const char *changes[] = {"keyboard gone", "keyboard gone, one in update mode", "unknown in update mode",
                             "several chip keyboards", "new row"};
    for (const auto &language : languages) {
        for (int rows : {2, 4}) {
            for (const char *change : changes)
                QTest::addRow("%s, %d rows, %s", language.tag, rows, change)
                    << int(language.language) << rows << QString::fromLatin1(change);
        }
    }
}

// The first refusal grew the dialog by a line (its notice's room was not sized for
// it), and a keyboard plugged in while the dialog was open widened it and moved every
// Update sideways. Neither changes the dialog's size or moves a row's Update.
void TestFirmwareDialogLook::sizeHoldsForAFirstRefusalAndANewRow()
{
    QFETCH(int, language);
    QFETCH(int, rows);
    QFETCH(QString, change);
    QVERIFY(m_linguist.loadLanguage(language));
    DDataManager::getInstance()->setTheme(0);
    std::unique_ptr<DUpdateFirmwareDia> dialog = centredDialog(rows);
    QVERIFY(dialog);
    QCoreApplication::processEvents();
    const auto updates = [&dialog] {
        QStringList shown;
        for (UpdateFirmwareInfoItem *row : dialog->rows()) {
            QPushButton *button = updateButton(row);
            shown << placeText(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
        }
        return shown;
    };
    const QSize size = dialog->size();
    const QStringList before = updates();
    UpdateFirmwareInfoItem *row = dialog->rows().last();
    connect(dialog.get(), &DUpdateFirmwareDia::sigStartHidUpgrade, dialog.get(), [&] {
        if (change == QLatin1String("keyboard gone")) {
            dialog->startRefused(FirmwareUpdate::keyboardGoneText());
        } else if (change == QLatin1String("keyboard gone, one in update mode")) {
            dialog->startRefused(FirmwareUpdate::keyboardGoneText());
            dialog->showUpdateModeReason(FirmwareUpdate::otherKeyboardInUpdateModeText());
        } else if (change == QLatin1String("unknown in update mode")) {
            dialog->refusedForUpdateMode(FirmwareUpdate::unknownBootloaderText());
        } else {
            dialog->refusedForUpdateMode(FirmwareUpdate::severalChipKeyboardsText(),
                                         FirmwareUpdate::chipKeyboardsMixableText(QStringLiteral("QB84")));
        }
    });
    if (change == QLatin1String("new row")) {
        QList<hidStructInfoAll> more = devices(rows + 1);
        qstrcpy(more.last().likeName, "QB84 Wireless 84");
        more.last().connectType = 1;
        dialog->followKeyboards(more, {});
        QCOMPARE(dialog->rows().size(), rows + 1);
    } else {
        updateButton(row)->click();
        auto *band = dialog->findChild<CbNotice *>();
        QTRY_VERIFY(band->isVisible());
    }
    QCoreApplication::processEvents();
    // A new row may make the dialog taller, below the rows there, where fewer than a
    // list's worth are shown; never wider.
    if (change == QLatin1String("new row"))
        QCOMPARE(dialog->width(), size.width());
    else
        QCOMPARE(dialog->size(), size);
    QCOMPARE(updates().mid(0, rows), before);
}

void TestFirmwareDialogLook::cleanupTestCase()
{
    m_linguist.loadLanguage(QtLinguist::English);
    DDataManager::getInstance()->setTheme(0);
}

TAVRIX_TEST_MAIN(TestFirmwareDialogLook)
#include "tst_firmwaredialoglook.moc"
