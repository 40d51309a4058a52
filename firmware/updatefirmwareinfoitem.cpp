#include "firmware/updatefirmwareinfoitem.h"
#include "model/logcategories.h"

#include "appcore/ddatamanager.h"
#include "devicelink/ddevicekeyboardlink.h"
#include "devicelink/hidreport.h"
#include "firmware/firmwareimagecheck.h"
#include "firmware/firmwareupdate.h"
#include "platform/udevrule.h"
#include "sdk/deviceport.h"
#include "ui_updatefirmwareinfoitem.h"
#include "widgets/arrowwidget.h"
#include "widgets/focusring.h"
#include "widgets/readablecolour.h"
#include "widgets/textfit.h"

#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace {

QString recordText(const char *text, std::size_t capacity)
{
    return QString::fromUtf8(text, int(strnlen(text, capacity)));
}

template <std::size_t N> QString recordText(const char (&text)[N])
{
    return recordText(text, N);
}

QString failedText()
{
    return QObject::tr("Update failed");
}

QString reconnectText()
{
    return QObject::tr("Reconnect the keyboard");
}

QString waitingText()
{
    return QObject::tr("Waits in its update mode");
}

QString waitingForKeyboardText()
{
    return QObject::tr("Waiting for the keyboard…");
}

// Room between the row's lower edge and its button and state block, above and below.
constexpr int kRightColumnMargin = 4;

// A keyboard that was found but cannot be opened lacks the device rule: what to do,
// with the command from the installation instructions.
QString openDeniedText()
{
    return QObject::tr("The keyboard cannot be opened: install the udev rule (see the README), then reload the "
                       "rules:")
        + QLatin1Char('\n') + UdevRule::reloadCommand();
}

// The same model on cable and behind its receiver gets a row each: the connection
// tells them apart, written as the device list writes it.
QString connectionText(const hidStructInfoAll &info)
{
    return info.connectType == 0 ? QStringLiteral("(USB)") : QStringLiteral("(2.4G)");
}

// A theme colour half-way to the background: how a control that takes no click is drawn.
QString faded(const QString &colour, const QString &background)
{
    const QColor from = ArrowWidget::colorFromThemeText(colour);
    const QColor to = ArrowWidget::colorFromThemeText(background);
    return QStringLiteral("%1,%2,%3")
        .arg((from.red() + to.red()) / 2)
        .arg((from.green() + to.green()) / 2)
        .arg((from.blue() + to.blue()) / 2);
}

}  // namespace

UpdateFirmwareInfoItem::UpdateFirmwareInfoItem(QWidget *parent) : QWidget(parent), ui(new Ui::UpdateFirmwareInfoItem)
{
    ui->setupUi(this);
    // Room between each caption and its value,
    ui->horizontalLayout_3->setSpacing(8);
    ui->horizontalLayout_7->setSpacing(8);
    ui->horizontalLayout_2->setSpacing(16);  // and between the columns
    // The name and version in a column of their own, which the progress and new
    // version join when the row is stacked.
    m_infoColumn = new QVBoxLayout;
    m_infoColumn->setSpacing(0);
    ui->horizontalLayout_2->removeWidget(ui->frame_Left);
    m_infoColumn->addWidget(ui->frame_Left);
    ui->horizontalLayout_2->insertLayout(0, m_infoColumn);
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    ui->progressBar->setValue(0);
    ui->label_ProgressNum->setText(QStringLiteral("0%"));
    ui->label->setText(QObject::tr("Product name:"));
    TextFit::setText(ui->label_3, QObject::tr("Update progress:"));
    ui->label_2->setText(QObject::tr("Current version:"));
    TextFit::setText(ui->label_5, QObject::tr("New version:"));
    ui->pushButton_Update->setText(QObject::tr("Update"));
    ui->label_SuccessfulTip->setText(QObject::tr("Complete"));
    // Under the button or the result: what went wrong, or what is left to do.
    m_stateLabel = new QLabel(ui->frame_Right);
    m_stateLabel->setObjectName(QStringLiteral("label_State"));
    m_stateLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A short state of a line or two (the reasons are told above the rows). Its room is
    // kept while it says nothing, as high as the longest state of the language needs:
    // the button above it never moves, and neither does any row, as states come and go.
    m_stateLabel->setWordWrap(true);
    QSizePolicy keepsRoom = m_stateLabel->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    m_stateLabel->setSizePolicy(keepsRoom);
    ui->verticalLayout->addWidget(m_stateLabel);
    // The button and the state under it as one block of a fixed height, centred in the row.
    ui->stackedWidget->setFixedHeight(ui->pushButton_Update->minimumHeight());
    ui->verticalLayout->insertStretch(0);
    ui->verticalLayout->addStretch();
    ui->verticalLayout->setContentsMargins(ui->verticalLayout->contentsMargins().left(), kRightColumnMargin,
                                           ui->verticalLayout->contentsMargins().right(), kRightColumnMargin);
    m_stateLabel->hide();
    // Names and versions come from the keyboard or its bootloader, reasons may name a
    // model: every text of the row is shown as it is, never as markup.
    TextFit::showPlainly(this);
    // The row takes the focus from its Update when that greys (keepFocusOffUpdate): it
    // is marked as any focused control is, and read by its keyboard and state.
    FocusRing::attach(this, 1);
    applyTheme();
    fitColumns();
    tellState();
}

UpdateFirmwareInfoItem::~UpdateFirmwareInfoItem()
{
    delete ui;
}

void UpdateFirmwareInfoItem::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    ui->frame_Bg110->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg110 QFrame { border: none; }"
                       "QFrame#frame_Bg110 { border: none; border-bottom: 2px solid rgb(%1); }"
                       "QFrame#frame_Bg110 QLabel { color: rgb(%2); font-weight: 75; font-size: 12pt;"
                       " font-family: \"%3\"; }")
            .arg(theme.UpgradeItemBorderColor, theme.TextCheckedColor, theme.TextFont));
    // The filled part in the theme's accent, moved from the groove's colour as far
    // as it takes to stand out from it: a full bar must never look emptier than an
    // empty one.
    const QColor groove = ArrowWidget::colorFromThemeText(theme.UpgradeProgressBarTopColor);
    const QColor filled = ReadableColour::on(groove, ArrowWidget::colorFromThemeText(theme.AllThemeColor),
                                             ReadableColour::kMarkContrast);
    ui->progressBar->setStyleSheet(
        QStringLiteral("QProgressBar { background-color: rgb(%1); border-radius: 6px; }"
                       "QProgressBar::chunk { background-color: rgb(%2); border-radius: 6px; }")
            .arg(theme.UpgradeProgressBarTopColor, ReadableColour::sheetText(filled)));
    ui->pushButton_Update->setStyleSheet(
        QStringLiteral("QPushButton { border-radius: 8px; border: 2px solid rgb(%1); background-color: rgb(%2);"
                       " color: rgb(%3); font-weight: 75; font-size: 10pt; font-family: \"%4\"; }"
                       "QPushButton:hover { background-color: rgb(%2); border: 2px solid rgb(%5); }"
                       "QPushButton:pressed { color: rgb(%5); background-color: rgb(%2); border: 2px solid rgb(%5); }"
                       "QPushButton:disabled { color: rgb(%6); border: 2px dashed rgb(%7); }")
            .arg(ReadableColour::outlineText(theme.UpgradeBgColor, theme.DeviceBorderColor), theme.UpgradeBgColor,
                 theme.TextDefaultColor, theme.TextFont, theme.TextCheckedColor,
                 faded(theme.TextDefaultColor, theme.UpgradeBgColor),
                 faded(theme.DeviceBorderColor, theme.UpgradeBgColor)));
}

void UpdateFirmwareInfoItem::setDeviceInfo(hidStructInfoAll info, DDeviceKeyboardLink *link, QString serialNumber,
                                           int number)
{
    m_link = link;
    m_hidPath = recordText(info.hidPath);
    m_serialNumber = serialNumber;
    m_hidName = recordText(info.hidName);
    m_usbOrDongle = info.connectType;
    m_newVersion = recordText(info.newFirmwareVersion);
    const QString keyboard = recordText(info.productName)
        + (number > 0 ? QStringLiteral(" #%1").arg(number) : QString()) + QLatin1Char(' ') + recordText(info.likeName)
        + connectionText(info);
    TextFit::setText(ui->label_HidLikeName, keyboard);
    // Each row's button says which keyboard it updates: a list of buttons all named
    // "Update" tells a screen reader's user nothing.
    //: %1 is the keyboard's name as its row shows it.
    ui->pushButton_Update->setAccessibleName(QObject::tr("Update %1").arg(keyboard));
    ui->label_OldVer->setText(recordText(info.firmwareVersion));
    ui->label_NewVer->setText(m_newVersion);
    fitColumns();
    tellState();
}

void UpdateFirmwareInfoItem::fitColumns()
{
    // Each column as wide as its texts, so the dialog can make room for them; only
    // a product name longer than any catalogue's is cut (with its whole text as tip).
    constexpr int kLongestProductText = 360;
    ensurePolished();
    for (QLabel *label : {ui->label, ui->label_2, ui->label_3, ui->label_5, ui->label_HidLikeName, ui->label_OldVer,
                          ui->label_NewVer}) {
        label->ensurePolished();
        const int needed = label->fontMetrics().horizontalAdvance(TextFit::fullText(label)) + 4;
        label->setMinimumWidth(label == ui->label_HidLikeName ? qMin(needed, kLongestProductText) : needed);
    }
    ui->progressBar->setMinimumWidth(kMinProgressWidth);
    // The middle column's least width is set (for the look of short texts), so a
    // layout gives it no more than that: it has to hold its captions, the bar with
    // its percentage and the new version side by side, or they are drawn over each
    // other.
    const int captions = qMax(ui->label_3->minimumWidth(), ui->label_5->minimumWidth());
    const int bar = kMinProgressWidth + ui->horizontalLayout_4->spacing() + ui->label_ProgressNum->minimumWidth();
    const int values = qMax(bar, ui->label_NewVer->minimumWidth());
    m_centerWidth = qMax(kMinCenterWidth, captions + ui->horizontalLayout_7->spacing() + values);
    ui->frame_Center->setMinimumWidth(m_centerWidth);
    // The right column holds the button, or the result and what went wrong under it.
    m_stateLabel->ensurePolished();
    int right = ui->pushButton_Update->minimumWidth();
    // Its states fit in one line each, up to a width that still leaves room for the
    // other columns on a small screen; a longer one takes two.
    constexpr int kMaxStateWidth = 200;
    QStringList states
        = {failedText(), reconnectText(), waitingText(), waitingForKeyboardText(), ui->label_SuccessfulTip->text()};
    // A chip keyboard's Update may be refused at its row, with the reason and what to do.
    if (FirmwareImageCheck::imageKindOf(m_hidName) == FirmwareImageCheck::ImageKind::ChipVendor)
        states << FirmwareUpdate::chipKeyboardsMixableText(m_hidName);
    const QFontMetrics metrics = m_stateLabel->fontMetrics();
    for (const QString &text : states)
        right = qMax(right, qMin(kMaxStateWidth, metrics.horizontalAdvance(text) + 4));
    const QMargins margins = ui->verticalLayout->contentsMargins();
    m_stateLabel->setMaximumWidth(right);
    // As high as the tallest state wraps to at that width (as the label lays it out),
    // whichever it shows now.
    int stateHeight = metrics.height();
    for (const QString &text : states) {
        const QRect lines
            = metrics.boundingRect(QRect(0, 0, right, 10000), int(Qt::AlignHCenter | Qt::TextWordWrap), text);
        stateHeight = qMax(stateHeight, lines.height());
    }
    m_stateLabel->setFixedHeight(stateHeight + 2);
    m_rightWidth = right + margins.left() + margins.right();
    ui->frame_Right->setMinimumWidth(m_rightWidth);
    fitHeight();
}

int UpdateFirmwareInfoItem::rightColumnHeight() const
{
    return ui->stackedWidget->minimumHeight() + ui->verticalLayout->spacing() + m_stateLabel->minimumHeight()
        + 2 * kRightColumnMargin;
}

void UpdateFirmwareInfoItem::fitHeight()
{
    // One height through every state: the halves' (stacked) or a line of two texts,
    // or the button with the room for its state, whichever is taller.
    const int info = m_stacked
        ? qMax(kRowHeight, ui->frame_Left->sizeHint().height() + ui->frame_Center->sizeHint().height())
        : kRowHeight;
    const int height = qMax(info, rightColumnHeight());
    if (ui->frame_Bg110->minimumHeight() == height && ui->frame_Bg110->maximumHeight() == height)
        return;
    ui->frame_Bg110->setFixedHeight(height);
    relayout();
}

QVector<QWidget *> UpdateFirmwareInfoItem::columns() const
{
    return {ui->frame, ui->frame_2, ui->frame_3, ui->frame_4, ui->frame_Center, ui->frame_Right};
}

QVector<int> UpdateFirmwareInfoItem::neededColumnWidths() const
{
    QVector<int> widths;
    for (QWidget *column : columns()) {
        const int needed = column == ui->frame_Center ? m_centerWidth
            : column == ui->frame_Right               ? m_rightWidth
                                                      : column->minimumSizeHint().width();
        widths << needed;
    }
    return widths;
}

bool UpdateFirmwareInfoItem::setColumnWidths(const QVector<int> &widths)
{
    QVector<int> set = widths;
    if (m_stacked && set.size() >= 5) {
        // Captions over captions and values over values; the lower half as wide as the
        // upper one.
        set[0] = set[2] = qMax(set.at(0), set.at(2));
        set[1] = set[3] = qMax(set.at(1), set.at(3));
        set[4] = set.at(0) + ui->horizontalLayout_3->spacing() + set.at(1);
    }
    // Laid out anew only when a width changed: the dialog fits its rows again at each
    // layout request of the list, and a row that asked for one at every fit would keep
    // the dialog fitting and painting without end.
    const QVector<QWidget *> shown = columns();
    bool changed = false;
    for (int i = 0; i < shown.size() && i < set.size(); ++i) {
        if (shown.at(i)->minimumWidth() != set.at(i)) {
            shown.at(i)->setMinimumWidth(set.at(i));
            changed = true;
        }
    }
    if (changed)
        relayout();
    return changed;
}

int UpdateFirmwareInfoItem::neededWidth(const QVector<int> &widths, bool stacked) const
{
    if (widths.size() < columns().size())
        return minimumSizeHint().width();
    const QMargins inner = ui->horizontalLayout_2->contentsMargins();
    const QMargins outer = layout()->contentsMargins();
    const int spacing = ui->horizontalLayout_2->spacing();
    const int between = ui->horizontalLayout_3->spacing();  // caption to value, in both halves
    const int info = stacked ? qMax(widths.at(0), widths.at(2)) + between + qMax(widths.at(1), widths.at(3))
                             : widths.at(0) + between + widths.at(1) + spacing + widths.at(4);
    return outer.left() + outer.right() + inner.left() + inner.right() + info + spacing + widths.at(5);
}

bool UpdateFirmwareInfoItem::setStacked(bool stacked)
{
    if (stacked == m_stacked)
        return false;
    m_stacked = stacked;
    if (stacked) {
        ui->horizontalLayout_2->removeWidget(ui->frame_Center);
        m_infoColumn->addWidget(ui->frame_Center);
    } else {
        m_infoColumn->removeWidget(ui->frame_Center);
        ui->horizontalLayout_2->insertWidget(1, ui->frame_Center);
    }
    ui->frame_Center->setMinimumWidth(m_centerWidth);
    // Stacked, the row is never lower than its two halves, however the list around
    // it is squeezed: it scrolls instead.
    fitHeight();
    relayout();
    return true;
}

void UpdateFirmwareInfoItem::relayout()
{
    // The layouts up from the halves learn of a part moved or widened only once events
    // have run: they are told now, so that the dialog measures the row as it is.
    m_infoColumn->invalidate();
    ui->horizontalLayout_2->invalidate();
    ui->frame_Bg110->updateGeometry();
    layout()->invalidate();
    updateGeometry();
}

void UpdateFirmwareInfoItem::keepFocusOffUpdate()
{
    // A focused button that is greyed or hidden hands the focus on to the next control
    // in the chain, another row's Update or Close, which a key press would then work
    // (and the list would scroll to). The row keeps it instead, where Tab goes on from.
    if (ui->pushButton_Update->hasFocus())
        setFocus(Qt::OtherFocusReason);
}

void UpdateFirmwareInfoItem::setUpdateEnabled(bool enabled)
{
    if (!enabled)
        keepFocusOffUpdate();
    ui->pushButton_Update->setEnabled(enabled);
}

void UpdateFirmwareInfoItem::tellState()
{
    // A screen reader reads the row (which holds the focus while its Update is greyed)
    // by what it shows: its keyboard, then its state, the result or how far it is
    // written and the line under its Update; its versions are the description. Told
    // anew at every change, so that a reader on the row hears the change.
    QStringList state;
    if (ui->stackedWidget->currentWidget() == ui->page_2)
        state << ui->label_SuccessfulTip->text();
    else if (ui->progressBar->value() > 0 || (m_busy && stateText().isEmpty()))
        state << TextFit::fullText(ui->label_3) + QLatin1Char(' ') + ui->label_ProgressNum->text();
    if (!stateText().isEmpty())
        state << stateText();
    state.prepend(TextFit::fullText(ui->label_HidLikeName));
    const QString name = state.join(QStringLiteral(", "));
    if (accessibleName() != name)
        setAccessibleName(name);
    const QString versions = ui->label_2->text() + QLatin1Char(' ') + ui->label_OldVer->text() + QStringLiteral(", ")
        + TextFit::fullText(ui->label_5) + QLatin1Char(' ') + ui->label_NewVer->text();
    if (accessibleDescription() != versions)
        setAccessibleDescription(versions);
}

DDeviceKeyboardLink *UpdateFirmwareInfoItem::getDeviceLink() const
{
    return m_link;
}

void UpdateFirmwareInfoItem::setUpdateButtonEnabled(bool enabled)
{
    setUpdateEnabled(enabled && m_present && m_offered && !m_awaitingReturn);
}

bool UpdateFirmwareInfoItem::takesUpdate() const
{
    return ui->stackedWidget->currentWidget() == ui->page_1 && ui->pushButton_Update->isEnabled() && !m_busy
        && !m_awaitingReturn;
}

QString UpdateFirmwareInfoItem::port() const
{
    return DevicePort::of(m_hidPath);
}

void UpdateFirmwareInfoItem::setProgress(int percent)
{
    ui->progressBar->setValue(percent);
    ui->progressBar->update();
    ui->label_ProgressNum->setText(QString::number(percent) + QLatin1Char('%'));
    tellState();
}

void UpdateFirmwareInfoItem::showUpdateRunning(int percent)
{
    m_busy = true;
    m_awaitingReturn = false;
    m_waiting = false;
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    setProgress(percent);
    m_stateLabel->clear();
    m_stateLabel->hide();
    tellState();
}

void UpdateFirmwareInfoItem::showWaitingForKeyboard()
{
    // Until the first packet is written the update waits for the keyboard: to show up
    // in its update mode, to be opened, to answer. That is what the row says, rather
    // than a bar at 0 % or a failure that is not one yet.
    if (!m_busy)
        return;
    m_stateLabel->setText(waitingForKeyboardText());
    m_stateLabel->show();
    tellState();
}

void UpdateFirmwareInfoItem::showFlashing(int percent)
{
    setProgress(percent);
    // A library that reports 0 % as it starts has written nothing yet.
    if (m_busy && percent > 0 && m_stateLabel->text() == waitingForKeyboardText()) {
        m_stateLabel->clear();
        m_stateLabel->hide();
    }
    tellState();
}

void UpdateFirmwareInfoItem::showUpdateSucceeded()
{
    keepFocusOffUpdate();
    ui->stackedWidget->setCurrentWidget(ui->page_2);
    m_stateLabel->clear();
    m_stateLabel->hide();
    m_busy = false;
    m_awaitingReturn = false;
    m_failed = false;
    m_waiting = false;
    tellState();
}

void UpdateFirmwareInfoItem::showUpdateWritten()
{
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    setProgress(100);
    m_stateLabel->clear();
    m_stateLabel->hide();
    m_busy = false;
    m_failed = false;
    m_waiting = false;
    // Whose keyboard took the image is known once it is back: until then a press
    // would send a keyboard on its way back (or another) into its update mode again,
    // and the update that succeeded would read as a failure.
    m_awaitingReturn = true;
    setUpdateEnabled(false);
    tellState();
}

void UpdateFirmwareInfoItem::showUpdateFailed()
{
    showUpdateFailed(failedText());
}

void UpdateFirmwareInfoItem::showUpdateFailed(const QString &reason)
{
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    // The bar no longer claims progress that did not end in a flashed keyboard.
    setProgress(0);
    m_stateLabel->setText(reason);
    m_stateLabel->show();
    m_busy = false;
    m_awaitingReturn = false;
    m_failed = true;
    m_waiting = false;
    tellState();
}

void UpdateFirmwareInfoItem::showWaitingInUpdateMode(bool canFinish)
{
    // Like a failed update: the keyboard is away in its update mode, and only this
    // row's Update reaches it, while it is the only one there that could be it.
    showUpdateFailed(waitingText());
    m_waiting = true;
    m_present = canFinish;
    m_offered = true;
    setUpdateEnabled(canFinish);
}

void UpdateFirmwareInfoItem::showKeyboardReturned(const QString &version, const QString &path)
{
    ui->label_OldVer->setText(version);
    m_stateLabel->clear();
    m_stateLabel->hide();
    m_awaitingReturn = false;
    // Its keyboard came back under a new path: the row follows that keyboard, not
    // another of its model that took the old path's place.
    if (!path.isEmpty())
        m_hidPath = path;
    if (ui->stackedWidget->currentWidget() == ui->page_2) {
        // It has just taken the image offered: nothing newer until a check says so.
        m_present = true;
        m_offered = false;
        setUpdateEnabled(false);
    }
    tellState();
}

void UpdateFirmwareInfoItem::showKeyboardNotReturned()
{
    m_awaitingReturn = false;
    m_stateLabel->setText(reconnectText());
    m_stateLabel->show();
    tellState();
}

void UpdateFirmwareInfoItem::showKeyboardGone()
{
    m_present = false;
    m_waiting = false;
    setUpdateEnabled(false);
    // A completed update stays told as complete: its keyboard unplugged afterwards
    // has nothing to be reconnected for.
    if (ui->stackedWidget->currentWidget() == ui->page_2) {
        m_stateLabel->clear();
        m_stateLabel->hide();
        return;
    }
    showKeyboardNotReturned();
}

void UpdateFirmwareInfoItem::showKeyboardBack(const hidStructInfoAll &info, DDeviceKeyboardLink *link,
                                              const QString &serialNumber, bool offerKnown)
{
    const QString newVersion = offerKnown ? recordText(info.newFirmwareVersion) : m_newVersion;
    m_present = true;
    m_failed = false;
    m_waiting = false;
    if (offerKnown)
        m_offered = !newVersion.isEmpty();
    m_link = link;
    m_hidPath = recordText(info.hidPath);
    m_serialNumber = serialNumber;
    ui->label_OldVer->setText(recordText(info.firmwareVersion));
    m_stateLabel->clear();
    m_stateLabel->hide();
    // A refusal for another keyboard in update mode holds while that one waits there
    // (dropRefusal), whatever this keyboard does meanwhile.
    m_underRefusal.clear();
    if (!m_refusal.isEmpty()) {
        m_stateLabel->setText(m_refusal);
        m_stateLabel->show();
    }
    if (offerKnown && m_offered) {
        // What the row showed of an earlier update is over: this keyboard can be
        // updated (again) from the start.
        m_newVersion = newVersion;
        ui->label_NewVer->setText(newVersion);
        ui->stackedWidget->setCurrentWidget(ui->page_1);
        setProgress(0);
    }
    fitColumns();
    tellState();
}

void UpdateFirmwareInfoItem::showNotStarted()
{
    m_busy = false;
    m_failed = m_beforeStart.failed;
    m_waiting = m_beforeStart.waiting;
    setProgress(m_beforeStart.percent);
    m_stateLabel->setText(m_beforeStart.state);
    m_stateLabel->setVisible(!m_beforeStart.state.isEmpty());
    tellState();
}

void UpdateFirmwareInfoItem::showRefused(const QString &text)
{
    if (m_refusal.isEmpty() || stateText() != m_refusal)
        m_underRefusal = stateText();
    m_refusal = text;
    m_stateLabel->setText(text);
    m_stateLabel->show();
    tellState();
}

void UpdateFirmwareInfoItem::dropRefusal()
{
    if (m_refusal.isEmpty())
        return;
    if (stateText() == m_refusal) {
        m_stateLabel->setText(m_underRefusal);
        m_stateLabel->setVisible(!m_underRefusal.isEmpty());
    }
    m_refusal.clear();
    m_underRefusal.clear();
    tellState();
}

QString UpdateFirmwareInfoItem::currentVersion() const
{
    return ui->label_OldVer->text();
}

QString UpdateFirmwareInfoItem::stateText() const
{
    return m_stateLabel->isHidden() ? QString() : m_stateLabel->text();
}

void UpdateFirmwareInfoItem::on_pushButton_Update_clicked()
{
    if (m_busy || m_awaitingReturn)
        return;
    if (m_link && m_link->isOpenDenied()) {
        // Nothing can reach the keyboard: no update mode, no flashing, the reason at
        // once, told above the rows.
        showUpdateFailed();
        Q_EMIT sigRefused(openDeniedText());
        return;
    }
    // A refusal shown before is answered by this press: what it covered is the state.
    const bool refusalShown = !m_refusal.isEmpty() && stateText() == m_refusal;
    m_beforeStart = {m_failed, m_waiting, ui->progressBar->value(), refusalShown ? m_underRefusal : stateText()};
    m_refusal.clear();
    m_underRefusal.clear();
    m_busy = true;
    m_failed = false;
    m_waiting = false;
    setProgress(0);
    m_stateLabel->clear();
    m_stateLabel->hide();
    Q_EMIT sigAboutToRequestUpdateMode();
    // The update starts (and keeps what it takes to be finished) before the
    // keyboard is asked to leave: a program killed right after the request still
    // finds the keyboard's record at its next start. An update refused at its
    // start ends the row's turn, and the keyboard is not sent anywhere.
    const QPointer<UpdateFirmwareInfoItem> alive(this);
    Q_EMIT sigStartUpgrading();
    if (!alive || !m_busy)
        return;
    // A row whose device has no link (or a closed one) still starts the flashing
    // path: the keyboard may already be waiting in its update mode.
    if (!m_link || !m_link->requestUpdateMode())
        qCDebug(lcFirmware) << "Sending the keyboard into its update mode failed: the keyboard is not open";
}
