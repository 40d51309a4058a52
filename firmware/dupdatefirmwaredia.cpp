#include "firmware/dupdatefirmwaredia.h"

#include "appcore/ddatamanager.h"
#include "devicelink/ddevicekeyboardlink.h"
#include "firmware/firmwareimagecheck.h"
#include "firmware/firmwareupdate.h"
#include "firmware/updatefirmwareinfoitem.h"
#include "sdk/deviceport.h"
#include "ui_dupdatefirmwaredia.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/cbnotice.h"
#include "widgets/escapefromanywindow.h"
#include "widgets/focusring.h"
#include "widgets/readablecolour.h"
#include "widgets/windowshape.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLayoutItem>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// The dialog is never narrower than this, so its warning line reads comfortably.
constexpr int kMinWidth = 740;
// Rows shown without scrolling; more rows scroll.
constexpr int kVisibleRows = 4;
// Room around the rows, so they do not touch the title bar or the warning line.
constexpr int kListMargin = 12;
// The height of a row with nothing under its button.
constexpr int kRowHeight = 70;

// A theme colour text "r,g,b[,a]" as a colour with the given alpha.
QColor themeColor(const QString &text, int alpha)
{
    const QStringList parts = text.split(QLatin1Char(','));
    const auto part = [&parts](int i) { return i < parts.size() ? parts.at(i).trimmed().toInt() : 0; };
    return QColor(part(0), part(1), part(2), alpha);
}

QString recordPath(const hidStructInfoAll &device)
{
    return QString::fromUtf8(device.hidPath, int(strnlen(device.hidPath, sizeof device.hidPath)));
}

}  // namespace

DUpdateFirmwareDia::DUpdateFirmwareDia(QWidget *parent) : QDialog(parent), ui(new Ui::DUpdateFirmwareDia)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    WindowShape::followRoundedRect(this, 12);  // no black corners without a compositor
    ui->verticalLayout_17->setContentsMargins(kListMargin, kListMargin / 2, kListMargin, kListMargin / 2);
    // The spacer under the rows only takes what is left: the height the form gave it
    // would count when a wrapping row makes the list measure by its width, and the
    // list would scroll over empty space.
    ui->verticalSpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    ui->label_Title->setText(QObject::tr("Update Firmware"));
    setWindowTitle(ui->label_Title->text());
    ui->pushButton_Close->setAccessibleName(QObject::tr("Close"));

    ui->widget_Tip->setTextFont(QStringLiteral("Microsoft Yahei"), 14);
    ui->widget_Tip->setBackground(QColor(0, 0, 0, 1));
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    // The warning's red, lightened or darkened as far as the dialog's background needs.
    ui->widget_Tip->setForeground(ReadableColour::on(themeColor(theme.UpgradeBgColor, 255), QColor(255, 50, 0),
                                                     ReadableColour::kDrawnTextContrast));
    ui->widget_Tip->setText(QObject::tr("If the firmware is being updated, do not unplug the device!"));
    // Read whole where it fits: a warning moving to and fro kept the open dialog
    // painting 50 times a second with nothing happening.
    ui->widget_Tip->setMovesOnlyWhenCut(true);

    m_notice = new CbNotice(this);
    m_notice->setTextPixelSize(16);
    m_notice->setBackgroundColor(themeColor(theme.AllBgColor, 200));
    m_notice->setTextColor(themeColor(theme.TextCheckedColor, 255));
    QFont font(theme.TextFont);
    font.setPixelSize(14);
    m_notice->setTextFont(font);
    // The notice lies in a room of its own under the rows, kept whether a notice shows
    // or not: it never lies over a row's name, versions or Update button, and nothing
    // moves when it comes, changes or goes (a click meant for one keyboard's Update
    // would land on another's). A notice taller than the room makes the room grow
    // (the dialog downwards, or its list gives up height where the screen ends); the
    // room never shrinks while the dialog is open.
    m_noticeRoom = new QWidget(this);
    m_noticeRoom->setObjectName(QStringLiteral("widget_NoticeRoom"));
    m_noticeRoom->setFixedHeight(m_notice->boxHeight());
    AccessibleControls::hideFromTree(m_noticeRoom);
    ui->verticalLayout_3->insertWidget(ui->verticalLayout_3->indexOf(ui->widget_4) + 1, m_noticeRoom);
    m_notice->setRoom(m_noticeRoom);
    m_notice->installEventFilter(this);
    m_keyboardsInUpdateMode
        = [] { return !FirmwareUpdate::bootloaderPaths().isEmpty() || !FirmwareUpdate::chipModePaths().isEmpty(); };
    applyTheme();
    ui->scrollAreaWidgetContents_2->installEventFilter(this);
    // The rows' controls take the focus (and are scrolled into view). The list around
    // them takes it too while it scrolls, and scrolls with the arrow and page keys:
    // with every Update greyed, a row below the view is otherwise seen with the mouse
    // wheel alone.
    ui->scrollArea_2->setFocusPolicy(Qt::NoFocus);
    // A list of keyboards, to a screen reader as to the eye.
    AccessibleControls::makeList(ui->scrollArea_2, ui->label_Title->text());
    ui->scrollArea_2->installEventFilter(this);
    const auto focusWhileScrolling = [this] {
        const bool scrolls = ui->scrollArea_2->verticalScrollBar()->maximum() > 0
            || ui->scrollArea_2->horizontalScrollBar()->maximum() > 0;
        ui->scrollArea_2->setFocusPolicy(scrolls ? Qt::StrongFocus : Qt::NoFocus);
    };
    connect(ui->scrollArea_2->verticalScrollBar(), &QScrollBar::rangeChanged, this, focusWhileScrolling);
    connect(ui->scrollArea_2->horizontalScrollBar(), &QScrollBar::rangeChanged, this, focusWhileScrolling);
    // Where the focus came by keys (Tab from the Close button, Shift+Tab), the control
    // that has it is scrolled into view, sideways too; a control pressed with the
    // mouse stays under the pointer, or the release would miss it.
    // A focus that moved on because the control that had it was disabled or hidden (an
    // Update greyed while its keyboard updates or when it has nothing more to offer)
    // was not moved by the user: the list stays where the user left it. A row that took
    // the focus from its greyed Update while the keys are used shows its focus mark
    // round the whole row, and is seen whole where the list has room for it.
    m_focusFollow = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *before, QWidget *now) {
        // A row itself takes the focus only so (Tab never stops on it).
        const bool row = qobject_cast<UpdateFirmwareInfoItem *>(now);
        const bool movedByItself = (before && (!before->isEnabled() || !before->isVisible())) || row;
        if (!now || !ui->scrollAreaWidgetContents_2->isAncestorOf(now)
            || QGuiApplication::mouseButtons() != Qt::NoButton)
            return;
        const FocusRing *mark = FocusRing::of(now);
        if (!movedByItself || (row && mark && mark->isVisible()))
            scrollIntoView(now);
    });
    // Rows scrolled under a resting pointer are told whether they are under it.
    connect(ui->scrollArea_2->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { QTimer::singleShot(0, this, &DUpdateFirmwareDia::recheckHover); });
    fitToRows();
    if (parent)
        move((parent->width() - width()) / 2, (parent->height() - height()) / 2);

    connect(this, &DUpdateFirmwareDia::sigUpgradeProgress, this, &DUpdateFirmwareDia::onUpgradeProgress);
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, this, &DUpdateFirmwareDia::onUpgradeFirmwareSuc);
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this, &DUpdateFirmwareDia::onUpgradeFirmwareFailed);
    rejectOnEscapeFromAnyWindow(this);
    // Close, Escape and the window manager's close all finish the dialog; the
    // main window hears of each the same way and undims.
    connect(this, &QDialog::finished, this, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose);
}

DUpdateFirmwareDia::~DUpdateFirmwareDia()
{
    // The rows' controls lose the focus as they go, after this part of the dialog.
    disconnect(m_focusFollow);
    delete ui;
}

void DUpdateFirmwareDia::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    // The frames inside only group; they draw no box of their own.
    ui->frame_Bg->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg QFrame { border: none; }"
                       "QFrame#frame_Bg { background-color: rgb(%1); border: 1px solid rgb(%2); border-radius: 12px; }")
            .arg(theme.UpgradeBgColor, theme.TextCheckedColor));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title { background-color: rgb(%1); border: none; border-bottom: 2px solid rgb(%2);"
                       " border-top-left-radius: 12px; border-top-right-radius: 12px; }"
                       "QLabel#label_Title { color: rgb(%3); font-weight: 75; font-size: 13pt; font-family: \"%4\"; }")
            .arg(theme.UpgradeBgColor, theme.UpgradeBorderColor, theme.TextCheckedColor, theme.TextFont));
    // The list's bars are themed on themselves: rules set on a widget around the area
    // did not reach them, and the upright bar showed as the platform's wide light one.
    ui->scrollArea_2->verticalScrollBar()->setStyleSheet(
        QStringLiteral(
            "QScrollBar:vertical { background: transparent; width: 3px; margin-top: 3px; margin-bottom: 3px; }"
            "QScrollBar::handle:vertical { background: rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px; }"
            "QScrollBar::handle:vertical:hover { background: rgba(0, 0, 0, 30%); }"
            "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }"
            "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: rgb(%1);"
            " border-radius: 3px; }")
            .arg(theme.AllScrollBarColorDef));
    // The sideways bar of rows wider than a small screen, drawn as the upright one.
    ui->scrollArea_2->horizontalScrollBar()->setStyleSheet(
        QStringLiteral(
            "QScrollBar:horizontal { background: transparent; height: 3px; margin-left: 3px; margin-right: 3px; }"
            "QScrollBar::handle:horizontal { background: rgba(0, 0, 0, 20%); min-width: 20px; border-radius: 1px; }"
            "QScrollBar::handle:horizontal:hover { background: rgba(0, 0, 0, 30%); }"
            "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0px; }"
            "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: rgb(%1);"
            " border-radius: 3px; }")
            .arg(theme.AllScrollBarColorDef));
    // The list area in the dialog's own colour: a see-through area shows black
    // where the desktop does not compose translucent windows.
    ui->scrollArea_2->setStyleSheet(
        QStringLiteral("QScrollArea#scrollArea_2 { background: rgb(%1); border: none; }").arg(theme.UpgradeBgColor));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2 { background: rgb(%1); }").arg(theme.UpgradeBgColor));
}

void DUpdateFirmwareDia::setDeviceList(const QList<hidStructInfoAll> &devices,
                                       const QMap<QString, DDeviceKeyboardLink *> &links,
                                       const QMap<QString, int> &numbers)
{
    clearDeviceList();
    m_rows.clear();
    for (const hidStructInfoAll &device : devices)
        addRow(device, links.value(recordPath(device), nullptr), numbers.value(recordPath(device), 0));
    fitToRows();
}

UpdateFirmwareInfoItem *DUpdateFirmwareDia::addRow(const hidStructInfoAll &device, DDeviceKeyboardLink *link,
                                                   int number)
{
    if (!m_rowsLayout)
        m_rowsLayout = ui->verticalLayout_17;
    auto *row = new UpdateFirmwareInfoItem(ui->scrollAreaWidgetContents_2);
    // A row keeps its own height, however tall the list is (the space under the rows
    // takes the rest): a list that gives up height for the band leaves every row where
    // it was.
    QSizePolicy keepsHeight = row->sizePolicy();
    keepsHeight.setVerticalPolicy(QSizePolicy::Fixed);
    row->setSizePolicy(keepsHeight);
    // A device without a link keeps its row: its keyboard cannot be sent into
    // update mode, but the user still sees it and a flashing may still start.
    row->setDeviceInfo(device, link, link ? link->getCurrentSN() : QString(), number);
    connect(row, &UpdateFirmwareInfoItem::sigAboutToRequestUpdateMode, this,
            [this, row] { Q_EMIT sigAboutToRequestUpdateMode(row->getHidPath()); });
    connect(row, &UpdateFirmwareInfoItem::sigStartUpgrading, this, &DUpdateFirmwareDia::onStartUpgrading);
    connect(row, &UpdateFirmwareInfoItem::sigRefused, this, &DUpdateFirmwareDia::showLastingNotice);
    m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, row);
    // A row added to the open dialog is shown at once (before, with the dialog).
    row->show();
    m_rows.append(row);
    return row;
}

void DUpdateFirmwareDia::fitToRows()
{
    // As wide as the widest row needs for its texts and as tall as its rows (a few;
    // more scroll), instead of a large fixed size that left most of it empty; never
    // larger than the screen.

    // The rows' columns line up, each as wide as the widest row needs it.
    QVector<int> columnWidths;
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows)) {
        const QVector<int> needed = row->neededColumnWidths();
        columnWidths.resize(qMax(columnWidths.size(), needed.size()));
        for (int i = 0; i < needed.size(); ++i)
            columnWidths[i] = qMax(columnWidths.at(i), needed.at(i));
    }
    const QMargins list = ui->verticalLayout_17->contentsMargins();
    const int listChrome = 2 * kListMargin + 2;  // 2: the dialog's border
    const int scrollBar = ui->scrollArea_2->verticalScrollBar()->sizeHint().width();
    const QScreen *shownOn = parentWidget() ? parentWidget()->screen() : screen();
    const QSize room
        = shownOn ? shownOn->availableGeometry().size() - QSize(20, 20) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Only a list that scrolls has a scroll bar, but the list keeps its width whether
    // it scrolls or not: a bar that came with a fifth keyboard, or as a row grew, took
    // width from the rows (making them taller still), widened the dialog and moved
    // every Update sideways. While the list does not scroll, the bar's width is room
    // beside the rows.
    bool scrolls = m_rows.size() > kVisibleRows;
    const auto widestRow = [this, &columnWidths](bool stacked) {
        int widest = 0;
        for (UpdateFirmwareInfoItem *row : qAsConst(m_rows))
            widest = qMax(widest, row->neededWidth(columnWidths, stacked));
        return widest;
    };
    // Rows wider than the screen stack their halves, so that each row's state and
    // Update are seen without scrolling sideways; a list that then scrolls upright
    // takes a scroll bar's width more. The rows are stacked or unstacked only when
    // that changes: each change lays them out anew.
    const bool stacked = widestRow(false) + listChrome + scrollBar > room.width();
    bool rowsChanged = false;
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows)) {
        rowsChanged |= row->setStacked(stacked);
        rowsChanged |= row->setColumnWidths(columnWidths);
    }
    const int rowsWidth = widestRow(stacked);
    // The list learns of rows that changed their height now, not once events have run.
    // Only then: the list's layout request brings the next fit, and a fit that always
    // asked for one would lay out and paint the dialog without end.
    if (rowsChanged) {
        ui->verticalLayout_17->invalidate();
        ui->scrollAreaWidgetContents_2->updateGeometry();
    }
    if (stacked)
        scrolls = true;
    int width = qMax(kMinWidth, rowsWidth + listChrome + scrollBar);
    // Rows wider than the screen scroll sideways rather than lose their Update button.
    const bool narrow = width > room.width();
    width = qMin(width, room.width());
    ui->scrollArea_2->setHorizontalScrollBarPolicy(narrow ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const int sideBar = narrow ? ui->scrollArea_2->horizontalScrollBar()->sizeHint().height() : 0;
    const int rowWidth = qMax(rowsWidth, width - listChrome - scrollBar);
    int rowsHeight = 0;
    for (int i = 0; i < m_rows.size() && i < kVisibleRows; ++i)
        rowsHeight += rowHeight(m_rows.at(i), rowWidth);
    int listHeight = qMax(rowsHeight, kRowHeight) + list.top() + list.bottom() + sideBar;
    // Shown, the dialog keeps its top, so that no row moves on the screen: it grows
    // downwards as far as the screen goes.
    int roomHeight = room.height();
    if (isVisible() && shownOn) {
        const int frameBottom = frameGeometry().bottom() - geometry().bottom();
        roomHeight = qMin(roomHeight, shownOn->availableGeometry().bottom() - frameBottom - geometry().top() + 1);
        // A list scrolled down that grew past what lies under its view would be
        // scrolled back by as much, and its rows would move down: it grows no further.
        const QScrollBar *upright = ui->scrollArea_2->verticalScrollBar();
        if (upright->value() > 0)
            listHeight = qMin(listHeight, ui->scrollArea_2->height() + upright->maximum() - upright->value());
    }
    ui->scrollArea_2->setFixedHeight(listHeight);
    // The room is as high as the results and refusals an Update can bring need in this
    // language, at this width, before the first of them comes: a keyboard gone (with one
    // in update mode meanwhile), keyboards in update mode in the way.
    int noticeRoom = m_noticeRoom->minimumHeight();
    const QString gone = FirmwareUpdate::keyboardGoneText();
    const QString other = FirmwareUpdate::otherKeyboardInUpdateModeText();
    for (const QString &text :
         {QObject::tr("Update successful"), QObject::tr("Update failed"), gone, other, gone + QLatin1Char('\n') + other,
          FirmwareUpdate::unknownBootloaderText(), FirmwareUpdate::severalChipKeyboardsText()})
        noticeRoom = qMax(noticeRoom, m_notice->failureBoxHeight(text, width));
    if (noticeRoom != m_noticeRoom->minimumHeight())
        m_noticeRoom->setFixedHeight(noticeRoom);
    int height = measuredHeight();
    if (height > roomHeight) {
        // On a low screen the list gives up height and scrolls; the rest stays whole.
        listHeight = qMax(kRowHeight, listHeight - (height - roomHeight));
        ui->scrollArea_2->setFixedHeight(listHeight);
        height = qMin(measuredHeight(), room.height());
        scrolls = true;
    }
    // A list that may scroll keeps its bar's place: a bar that came when the band took
    // height from the list would narrow the rows, and they would move.
    ui->scrollArea_2->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Without the bar, its width lies beside the rows where the bar would be.
    const int barRoom = scrolls ? 0 : scrollBar;
    const bool barLeft = ui->scrollArea_2->isRightToLeft();
    const QMargins listMargins(kListMargin + (barLeft ? barRoom : 0), list.top(), kListMargin + (barLeft ? 0 : barRoom),
                               list.bottom());
    if (ui->verticalLayout_17->contentsMargins() != listMargins)
        ui->verticalLayout_17->setContentsMargins(listMargins);
    if (isVisible()) {
        // Open, the dialog never shrinks: a smaller dialog would take its rows and
        // buttons from under the pointer (its warning line up, or, at the screen's
        // bottom, everything down). What it would give up stays with the notice's room.
        width = qMax(width, this->width());
        if (height < this->height()) {
            m_noticeRoom->setFixedHeight(m_noticeRoom->minimumHeight() + this->height() - height);
            height = this->height();
        }
    }
    // Moved first, then grown: a move asked for right after a resize may be lost to
    // the window manager, and the dialog would reach past the screen's bottom.
    if (isVisible())
        keepOnScreen(QSize(width, height));
    setFixedSize(width, height);
    if (isVisible())
        QTimer::singleShot(0, this, &DUpdateFirmwareDia::recheckHover);
}

void DUpdateFirmwareDia::recheckHover()
{
    // Qt tells a button that the pointer left it only at the pointer's next move: one
    // that a resize, a scroll or a band took from under a resting pointer kept its
    // hover look, as if a click there would press it. A move where the pointer rests
    // tells each widget afresh whether it is under it.
    QWindow *window = windowHandle();
    if (!window || !isVisible())
        return;
    const QPoint global = QCursor::pos(window->screen());
    const QPoint local = window->mapFromGlobal(global);
    if (!QRect(QPoint(0, 0), window->size()).contains(local))
        return;
    QMouseEvent move(QEvent::MouseMove, local, local, global, Qt::NoButton, QGuiApplication::mouseButtons(),
                     QGuiApplication::keyboardModifiers(), Qt::MouseEventSynthesizedByApplication);
    QCoreApplication::sendEvent(window, &move);
}

void DUpdateFirmwareDia::scrollIntoView(QWidget *widget)
{
    // QScrollArea::ensureWidgetVisible counts sideways from the left, also where the
    // list is laid out from the right, and then scrolls the wrong way: the bars are set
    // here in the list's own direction.
    QWidget *contents = ui->scrollAreaWidgetContents_2;
    const QRect place(widget->mapTo(contents, QPoint(0, 0)), widget->size());
    const auto show = [](QScrollBar *bar, int first, int last, int room) {
        if (last > bar->value() + room - 1)
            bar->setValue(last - room + 1);
        if (first < bar->value())
            bar->setValue(first);
    };
    const QSize room = ui->scrollArea_2->viewport()->size();
    int left = place.left();
    int right = place.right();
    if (ui->scrollArea_2->isRightToLeft()) {
        left = contents->width() - 1 - place.right();
        right = contents->width() - 1 - place.left();
    }
    show(ui->scrollArea_2->horizontalScrollBar(), left, right, room.width());
    show(ui->scrollArea_2->verticalScrollBar(), place.top(), place.bottom(), room.height());
}

void DUpdateFirmwareDia::keepOnScreen(const QSize &size)
{
    // A dialog that grows downwards from where it was placed moves up as far as it
    // takes to stay whole on its screen.
    const QScreen *shownOn = parentWidget() ? parentWidget()->screen() : screen();
    if (!shownOn)
        return;
    const QRect room = shownOn->availableGeometry();
    QRect place = frameGeometry();
    place.setSize(place.size() - this->size() + size);
    place.moveRight(qMin(place.right(), room.right()));
    place.moveBottom(qMin(place.bottom(), room.bottom()));
    place.moveLeft(qMax(place.left(), room.left()));
    place.moveTop(qMax(place.top(), room.top()));
    if (place.topLeft() != frameGeometry().topLeft())
        move(place.topLeft());
}

void DUpdateFirmwareDia::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    keepOnScreen(size());
}

int DUpdateFirmwareDia::rowHeight(UpdateFirmwareInfoItem *row, int width)
{
    // A row grows for the lines of a reason under its button.
    const int wanted = row->hasHeightForWidth() ? row->heightForWidth(width) : row->sizeHint().height();
    return qMax(kRowHeight, wanted);
}

int DUpdateFirmwareDia::measuredHeight()
{
    // Until the dialog is shown, a size change of a widget inside it reaches no
    // layout above it: each level up from the list is told, or the dialog would keep
    // the height it measured for no rows and its warning line would cover the rows.
    for (QWidget *level = ui->scrollArea_2; level != this; level = level->parentWidget()) {
        level->updateGeometry();
        if (QLayout *holder = level->parentWidget()->layout())
            holder->invalidate();
    }
    layout()->activate();
    return layout()->minimumSize().height();
}

bool DUpdateFirmwareDia::eventFilter(QObject *watched, QEvent *event)
{
    // A row that grows or shrinks (a reason shown under its button, say) is shown
    // whole: the dialog fits its rows again.
    if (watched == ui->scrollAreaWidgetContents_2 && event->type() == QEvent::LayoutRequest && isVisible())
        fitToRows();
    // A notice taller than its room: the room grows for it, and stays grown.
    if (watched == m_notice && event->type() == QEvent::Show && m_notice->height() > m_noticeRoom->height()) {
        m_noticeRoom->setFixedHeight(m_notice->height());
        fitToRows();
    }
    // Home and End take the list to its first and last row, as in any list.
    if (watched == ui->scrollArea_2 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        QScrollBar *upright = ui->scrollArea_2->verticalScrollBar();
        if (key->key() == Qt::Key_End || key->key() == Qt::Key_Home) {
            upright->setValue(key->key() == Qt::Key_End ? upright->maximum() : upright->minimum());
            return true;
        }
    }
    // The user closed the band (or a passing message faded): the result is read; a
    // reason that still holds is told again at once, alone.
    if (watched == m_notice && event->type() == QEvent::Hide && !m_telling && m_notice->isHidden()) {
        m_unreadResult.clear();
        if (!m_updateModeReason.isEmpty())
            QTimer::singleShot(0, this, &DUpdateFirmwareDia::tellBand);
    }
    return QDialog::eventFilter(watched, event);
}

void DUpdateFirmwareDia::followKeyboards(const QList<hidStructInfoAll> &present,
                                         const QMap<QString, DDeviceKeyboardLink *> &links, bool offersKnown,
                                         const QMap<QString, int> &numbers)
{
    QMap<QString, hidStructInfoAll> byPath;
    for (const hidStructInfoAll &device : present)
        byPath.insert(recordPath(device), device);
    QSet<QString> rowPaths;
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows))
        rowPaths.insert(row->getHidPath());
    // The same model on the same connection, in the row's port where both name one.
    const auto mayBeRowsKeyboard
        = [](const UpdateFirmwareInfoItem *row, const QString &path, const hidStructInfoAll &device) {
              const QString port = DevicePort::of(path);
              return QString::fromLatin1(device.hidName) == row->getHidName()
                  && (device.connectType == 0) == (row->getHidUsbOrDongle() == 0)
                  && (row->port().isEmpty() || port.isEmpty() || port == row->port());
          };
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows)) {
        // A row under way has its keyboard away in its update mode on purpose: it
        // stays as the update leaves it, until the update's last word (its keyboard
        // back, or not back in time). Another keyboard of its model plugged in
        // meanwhile is not it.
        if (row->isBusy() || row->isAwaitingReturn())
            continue;
        auto found = byPath.constFind(row->getHidPath());
        if (found == byPath.cend()) {
            // A keyboard that enumerates anew comes back under another path: the same
            // model on the same connection, at a path no row has.
            for (auto it = byPath.cbegin(); it != byPath.cend(); ++it) {
                if (!rowPaths.contains(it.key()) && mayBeRowsKeyboard(row, it.key(), *it)) {
                    found = it;
                    break;
                }
            }
        }
        if (found == byPath.cend()) {
            // After a failed update the keyboard may wait in its update mode: its row
            // stays ready to try again.
            if (!row->hasFailed())
                row->showKeyboardGone();
            continue;
        }
        rowPaths.insert(found.key());
        DDeviceKeyboardLink *link = links.value(found.key(), nullptr);
        row->showKeyboardBack(*found, link, link ? link->getCurrentSN() : QString(), offersKnown);
    }
    // A keyboard plugged in while the dialog is open, with a newer image at hand, gets
    // a row of its own, under the others: no row moves for it.
    // One back at the port of a row that waits for its keyboard's return is that
    // row's keyboard.
    bool added = false;
    for (const hidStructInfoAll &device : present) {
        const QString path = recordPath(device);
        if (!offersKnown || rowPaths.contains(path) || device.newFirmwareVersion[0] == '\0')
            continue;
        if (std::any_of(m_rows.cbegin(), m_rows.cend(), [&](const UpdateFirmwareInfoItem *row) {
                return row->isAwaitingReturn() && !row->port().isEmpty() && mayBeRowsKeyboard(row, path, device);
            }))
            continue;
        addRow(device, links.value(path, nullptr), numbers.value(path, 0));
        rowPaths.insert(path);
        added = true;
    }
    // A failed keyboard back as a keyboard no longer waits in its update mode.
    followUpdateMode();
    // Its keyboard back and its Update live, a refusal for its absence is over.
    if (m_refusedAway && m_refusedAway->takesUpdate() && m_unreadResult == m_refusedAwayText) {
        m_unreadResult.clear();
        tellBand();
    }
    if (added)
        fitToRows();
}

void DUpdateFirmwareDia::followUpdateMode()
{
    // A keyboard known to be its record's, waiting in its update mode, is no keyboard
    // another row's update could meet unawares: its row stays ready unless an update runs.
    // The row whose keyboard updates takes no press meanwhile either.
    const bool held = othersHeld();
    const bool running = m_activeRow && (m_activeRow->isBusy() || m_activeRow->isAwaitingReturn());
    // A refusal for a keyboard in update mode goes with the last one there.
    if (!m_keyboardsInUpdateMode()) {
        for (UpdateFirmwareInfoItem *row : qAsConst(m_rows))
            row->dropRefusal();
    }
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows)) {
        const bool mayPress = row == m_activeRow || !held || (!running && row->isWaitingInUpdateMode());
        row->setUpdateButtonEnabled(mayPress && !row->isBusy());
    }
}

void DUpdateFirmwareDia::followWaitingKeyboards(const QList<hidStructInfoAll> &ready,
                                                const QList<hidStructInfoAll> &held, const QString &notice)
{
    QMap<QString, bool> waiting;  // path: whether its row's Update may finish it
    for (const hidStructInfoAll &device : ready)
        waiting.insert(recordPath(device), true);
    for (const hidStructInfoAll &device : held)
        waiting.insert(recordPath(device), false);
    bool added = false;
    for (const hidStructInfoAll &device : ready + held) {
        const bool hasRow = std::any_of(m_rows.cbegin(), m_rows.cend(), [&device](UpdateFirmwareInfoItem *row) {
            return row->getHidPath() == recordPath(device);
        });
        if (!hasRow) {
            addRow(device, nullptr, 0);
            added = true;
        }
    }
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows)) {
        // A keyboard written and on its way back may still be seen in its update mode.
        if (row->isBusy() || row->isAwaitingReturn())
            continue;
        const auto found = waiting.constFind(row->getHidPath());
        if (found != waiting.cend())
            row->showWaitingInUpdateMode(found.value());
        else if (row->isWaitingInUpdateMode())
            // Left its update mode and not back as a keyboard (a keyboard back is
            // followed by followKeyboards): it has to be plugged in again. A failed
            // row stays as it failed: its keyboard may still wait, not known to be it.
            row->showKeyboardGone();
    }
    // Why keyboards in update mode hold an update is worked out anew at each arrival
    // and departure there: what was told before and no longer holds goes.
    m_updateModeReason = notice;
    tellBand();
    followUpdateMode();
    if (added)
        fitToRows();
}

bool DUpdateFirmwareDia::othersHeld() const
{
    // While an update runs only its row may start one; after it failed, only while
    // a keyboard waits in its update mode, where another row's update must not meet
    // it. A failed keyboard unplugged waits nowhere and holds nothing.
    if (!m_activeRow)
        return false;
    return m_activeRow->isBusy() || m_activeRow->isAwaitingReturn()
        || (m_activeRow->hasFailed() && m_keyboardsInUpdateMode());
}

void DUpdateFirmwareDia::clearDeviceList()
{
    m_rowsLayout = ui->verticalLayout_17;
    while (m_rowsLayout->count() > 1) {
        QLayoutItem *item = m_rowsLayout->takeAt(0);
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
}

void DUpdateFirmwareDia::onStartUpgrading()
{
    m_lastPercent.storeRelaxed(-1);
    auto *row = qobject_cast<UpdateFirmwareInfoItem *>(sender());
    if (!row)
        return;
    m_activeBeforeStart = m_activeRow;
    m_activeRow = row;
    // No Update takes a press while one runs, its own neither.
    for (UpdateFirmwareInfoItem *each : qAsConst(m_rows))
        each->setUpdateButtonEnabled(false);
    row->showWaitingForKeyboard();
    // How an earlier update ended is over once another starts.
    if (!m_unreadResult.isEmpty()) {
        m_unreadResult.clear();
        tellBand();
    }
    Q_EMIT sigStartHidUpgrade(row->getHidPath(), row->getHidSn(), row->getHidName(), row->getHidUsbOrDongle());
}

void DUpdateFirmwareDia::showRunningUpgrade(const QString &hidPath, int percent)
{
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows)) {
        if (row->getHidPath() == hidPath)
            m_activeRow = row;
    }
    if (!m_activeRow)
        return;
    m_lastPercent.storeRelaxed(percent);
    for (UpdateFirmwareInfoItem *each : qAsConst(m_rows))
        each->setUpdateButtonEnabled(false);
    m_activeRow->showUpdateRunning(percent);
    if (percent <= 0)
        m_activeRow->showWaitingForKeyboard();
}

void DUpdateFirmwareDia::showWrittenUpgrade(const QString &hidPath)
{
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows)) {
        if (row->getHidPath() == hidPath)
            m_activeRow = row;
    }
    if (!m_activeRow)
        return;
    m_activeRow->showUpdateWritten();
    followUpdateMode();
}

void DUpdateFirmwareDia::showWaitingInUpdateMode(const QString &hidPath)
{
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows)) {
        if (row->getHidPath() == hidPath)
            row->showWaitingInUpdateMode();
    }
}

void DUpdateFirmwareDia::setUpgradeProgress(int total, int done)
{
    // A total of 0 carries no progress; dividing by it would show nonsense.
    if (total <= 0)
        return;
    const int percent = static_cast<int>(static_cast<float>(done) / static_cast<float>(total) * 100.0f);
    if (percent <= m_lastPercent.loadRelaxed())
        return;
    m_lastPercent.storeRelaxed(percent);
    Q_EMIT sigUpgradeProgress(percent);
}

void DUpdateFirmwareDia::upgradeSucceeded()
{
    Q_EMIT sigUpgradeFirmwareSuc();
}

void DUpdateFirmwareDia::upgradeWritten()
{
    // The update is not over until its keyboard is back: no Update takes a press
    // before its row's last word, its own neither (showKeyboardReturned and
    // showKeyboardNotReturned free them).
    if (m_activeRow)
        m_activeRow->showUpdateWritten();
    followUpdateMode();
    showNotice(QObject::tr("Update successful"));
}

void DUpdateFirmwareDia::upgradeFailed()
{
    Q_EMIT sigUpgradeFirmwareFailed();
}

void DUpdateFirmwareDia::onUpgradeProgress(int ProgressNum)
{
    if (m_activeRow)
        m_activeRow->showFlashing(ProgressNum);
}

void DUpdateFirmwareDia::onUpgradeFirmwareSuc()
{
    if (m_activeRow)
        m_activeRow->showUpdateSucceeded();
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows))
        row->setUpdateButtonEnabled(true);
    showNotice(QObject::tr("Update successful"));
}

void DUpdateFirmwareDia::onUpgradeFirmwareFailed()
{
    failActiveRow(QObject::tr("Update failed"));
    showLastingNotice(QObject::tr("Update failed"));
}

void DUpdateFirmwareDia::failActiveRow(const QString &reason)
{
    // The failed row can be tried again. While its keyboard may wait in its
    // bootloader, the other rows stay disabled: another row's update must not meet it
    // there (followUpdateMode frees them once no keyboard waits in update mode).
    if (!m_activeRow)
        return;
    m_activeRow->showUpdateFailed(reason);
    m_activeRow->setUpdateButtonEnabled(true);
    followUpdateMode();
}

void DUpdateFirmwareDia::showImageRefused()
{
    if (m_activeRow && m_activeRow->isBusy())
        failActiveRow(QObject::tr("Update failed"));
    showLastingNotice(FirmwareImageCheck::imageRefusedText());
}

void DUpdateFirmwareDia::undoRefusedStart()
{
    // Nothing was tried on the keyboard: its row says nothing of an update, and what
    // the row active before waits for (a keyboard's return, say) is still its own.
    if (!m_activeRow || !m_activeRow->isBusy())
        return;
    m_activeRow->showNotStarted();
    m_activeRow = m_activeBeforeStart;
    followUpdateMode();
}

void DUpdateFirmwareDia::refusedForUpdateMode(const QString &reason, const QString &rowText)
{
    const QPointer<UpdateFirmwareInfoItem> pressed
        = m_activeRow && m_activeRow->isBusy() ? m_activeRow : QPointer<UpdateFirmwareInfoItem>();
    undoRefusedStart();
    // The click is answered where it was made: the band speaks of the keyboards that
    // wait, which may be told there since before the click.
    if (pressed && !rowText.isEmpty())
        pressed->showRefused(rowText);
    showUpdateModeReason(reason);
}

void DUpdateFirmwareDia::startRefused(const QString &reason, bool untilBack)
{
    m_refusedAway = untilBack ? m_activeRow : nullptr;
    m_refusedAwayText = untilBack ? reason : QString();
    undoRefusedStart();
    showLastingNotice(reason);
}

void DUpdateFirmwareDia::showUpdateModeReason(const QString &reason)
{
    m_updateModeReason = reason;
    tellBand();
}

void DUpdateFirmwareDia::upgradeRefused(const QString &reason, const QString &rowText)
{
    // The reason is told once, above the rows; the row holds its short state.
    if (m_activeRow && m_activeRow->isBusy())
        failActiveRow(rowText.isEmpty() ? QObject::tr("Update failed") : rowText);
    // A refusal says what to do: it stays until read.
    showLastingNotice(reason);
}

void DUpdateFirmwareDia::showKeyboardReturned(const QString &version, bool complete, const QString &path)
{
    if (!m_activeRow)
        return;
    if (complete)
        m_activeRow->showUpdateSucceeded();
    m_activeRow->showKeyboardReturned(version, path);
    followUpdateMode();
}

void DUpdateFirmwareDia::showKeyboardNotReturned(const QString &reason)
{
    if (!m_activeRow)
        return;
    m_activeRow->showKeyboardNotReturned();
    followUpdateMode();
    // What happened instead is longer than the row's column: the notice above the rows
    // tells it, until read.
    if (!reason.isEmpty())
        showLastingNotice(reason);
}

void DUpdateFirmwareDia::showNotice(const QString &text)
{
    // A passing message: a reason that still holds is told again once it has gone.
    m_unreadResult.clear();
    m_telling = true;
    m_notice->showMessageAt(text, rect().center());
    m_telling = false;
}

void DUpdateFirmwareDia::showLastingNotice(const QString &text)
{
    m_unreadResult = text;
    tellBand();
}

void DUpdateFirmwareDia::tellBand()
{
    QStringList lines;
    if (!m_unreadResult.isEmpty())
        lines << m_unreadResult;
    if (!m_updateModeReason.isEmpty() && m_updateModeReason != m_unreadResult)
        lines << m_updateModeReason;
    const QString text = lines.join(QLatin1Char('\n'));
    m_telling = true;
    if (text.isEmpty()) {
        // A passing message fades by itself; what the band told goes now.
        if (m_notice->isLasting())
            m_notice->hide();
    } else if (m_notice->isHidden() || !m_notice->isLasting() || m_notice->text() != text) {
        m_notice->showFailureAt(text, rect().center());
    }
    m_telling = false;
}

void DUpdateFirmwareDia::on_pushButton_Close_clicked()
{
    // Emits sigUpdateFirmwareWindowClose through finished().
    close();
}
