#pragma once

#include "sdk/tavrixrecords.h"

#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

class DDeviceKeyboardLink;
class QLabel;
class QVBoxLayout;

namespace Ui {
class UpdateFirmwareInfoItem;
}

// One row of the firmware update dialog: a device with its current and newer
// firmware version, a progress bar and an Update button. Update puts the
// keyboard into its firmware-update mode and tells the dialog; the row itself
// never flashes anything.
class UpdateFirmwareInfoItem : public QWidget
{
    Q_OBJECT

public:
    explicit UpdateFirmwareInfoItem(QWidget *parent = nullptr);
    ~UpdateFirmwareInfoItem() override;

    // number: the keyboard's number among alike ones, as its card shows it (0 none).
    void setDeviceInfo(hidStructInfoAll info, DDeviceKeyboardLink *link, QString serialNumber, int number = 0);
    DDeviceKeyboardLink *getDeviceLink() const;
    QString getHidPath() const { return m_hidPath; }
    QString getHidSn() const { return m_serialNumber; }
    QString getHidName() const { return m_hidName; }
    int getHidUsbOrDongle() const { return m_usbOrDongle; }
    QString getNewVersion() const { return m_newVersion; }
    bool isBusy() const { return m_busy; }
    // Written, and its keyboard not back yet: the update has not said its last word
    // (Complete, or that the keyboard did not come back), and Update takes no press.
    bool isAwaitingReturn() const { return m_awaitingReturn; }
    // Whether its Update takes a press now.
    bool takesUpdate() const;
    // The USB port of its keyboard (empty where its path names none).
    QString port() const;

    // Enabled only while the row's keyboard is there and an image newer than its
    // firmware is at hand.
    void setUpdateButtonEnabled(bool enabled);
    void setProgress(int percent);
    // An update of this row's keyboard runs already (started from an earlier dialog).
    void showUpdateRunning(int percent);
    // An update of this row's keyboard has started and waits for the keyboard (in its
    // update mode, to open, to answer) before anything is written.
    void showWaitingForKeyboard();
    // Written this far: the bar shows it, and the row no longer says it waits.
    void showFlashing(int percent);
    void showUpdateSucceeded();
    // Written, but the keyboard is not back yet: the bar at 100 %, no "Complete".
    void showUpdateWritten();
    void showUpdateFailed();
    // A failure with its reason and what the user can do, instead of "Update failed".
    void showUpdateFailed(const QString &reason);
    // The keyboard waits in its update mode for an update left unfinished: Update
    // finishes it (canFinish false: not while others wait there too).
    void showWaitingInUpdateMode(bool canFinish = true);
    bool isWaitingInUpdateMode() const { return m_waiting; }
    // After a success: the keyboard is back with this version (at this path, when
    // given), or did not come back.
    void showKeyboardReturned(const QString &version, const QString &path = QString());
    void showKeyboardNotReturned();
    // The row follows its keyboard: gone, or back as this record (its current
    // version; with offerKnown the newer image's version, empty when none is newer)
    // with its new link.
    void showKeyboardGone();
    void showKeyboardBack(const hidStructInfoAll &info, DDeviceKeyboardLink *link, const QString &serialNumber,
                          bool offerKnown = true);
    // Update was refused before anything was tried: the row is as it was before it
    // was pressed (a refusal is no failed update).
    void showNotStarted();
    // Update was refused because another keyboard in update mode could be written
    // instead: the row is as before, and says so under its Update until it is pressed
    // again or that no longer holds (dropRefusal).
    void showRefused(const QString &text);
    void dropRefusal();
    // The last update of this row failed; its keyboard may wait in its update mode.
    bool hasFailed() const { return m_failed; }
    QString currentVersion() const;
    // The line under the button or result that says how the last update went.
    QString stateText() const;
    // The widths its columns need, left to right. Rows stacked in one list all take
    // the widest of each, so that their columns line up.
    QVector<int> neededColumnWidths() const;
    // Whether a column's width changed (only then is the row laid out anew).
    bool setColumnWidths(const QVector<int> &widths);
    // On a narrow screen the progress and new version go under the name and current
    // version, their captions and values in the same columns: the row is half as wide,
    // and its state and Update stay in view without scrolling sideways. Whether the
    // row changed.
    bool setStacked(bool stacked);
    bool isStacked() const { return m_stacked; }
    // The least width of the row with these column widths, laid out side by side or
    // stacked: worked out from the widths, whichever way the row is laid out now (its
    // layout learns of a part moved between its halves only once events have run).
    int neededWidth(const QVector<int> &widths, bool stacked) const;

Q_SIGNALS:
    // Just before the update-mode report is queued, so that what comes after it
    // can be told from what was there before.
    void sigAboutToRequestUpdateMode();
    // Then the update starts, before the report is queued; a refusal shown on the
    // row meanwhile keeps the report from being sent.
    void sigStartUpgrading();
    // Nothing was sent, for this reason (what the user can do): the dialog tells it.
    void sigRefused(const QString &reason);

private Q_SLOTS:
    void on_pushButton_Update_clicked();

private:
    void applyTheme();
    void fitColumns();
    void setUpdateEnabled(bool enabled);
    void keepFocusOffUpdate();
    // The row's accessible name and description follow what it shows.
    void tellState();
    // The row's one height for every state it can show.
    void fitHeight();
    int rightColumnHeight() const;
    void relayout();
    QVector<QWidget *> columns() const;

    static constexpr int kMinProgressWidth = 120;
    static constexpr int kMinCenterWidth = 300;
    static constexpr int kRowHeight = 70;  // a row's halves side by side

    Ui::UpdateFirmwareInfoItem *ui;
    int m_centerWidth = 0;
    int m_rightWidth = 0;
    // The link goes with its keyboard (into its bootloader, say); the row outlives it.
    QPointer<DDeviceKeyboardLink> m_link;
    QString m_hidPath;
    QString m_serialNumber;
    QString m_hidName;
    int m_usbOrDongle = 0;
    QString m_newVersion;
    bool m_busy = false;
    bool m_awaitingReturn = false;
    bool m_failed = false;
    bool m_waiting = false;
    bool m_present = true;
    bool m_offered = true;
    // How the row was when its Update was last pressed, for a refusal to go back to.
    struct Before
    {
        bool failed = false;
        bool waiting = false;
        int percent = 0;
        QString state;
    } m_beforeStart;
    QLabel *m_stateLabel = nullptr;
    // The refusal the row shows (empty: none), and the state it covers.
    QString m_refusal;
    QString m_underRefusal;
    // The name and version over the progress and new version, when stacked.
    QVBoxLayout *m_infoColumn = nullptr;
    bool m_stacked = false;
};
