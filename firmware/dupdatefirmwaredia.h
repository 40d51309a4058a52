#pragma once

#include "sdk/tavrixrecords.h"

#include <QAtomicInt>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <functional>

class CbNotice;
class DDeviceKeyboardLink;
class QVBoxLayout;
#include "firmware/updatefirmwareinfoitem.h"

namespace Ui {
class DUpdateFirmwareDia;
}

// The frameless dialog that offers the upgradeable devices, one row each, lets
// the user start one update at a time and shows its progress and result. The
// firmware engine reports through setUpgradeProgress, upgradeSucceeded and
// upgradeFailed from any thread; each only emits, so the rows change on the GUI
// thread.
class DUpdateFirmwareDia : public QDialog
{
    Q_OBJECT

public:
    explicit DUpdateFirmwareDia(QWidget *parent = nullptr);
    ~DUpdateFirmwareDia() override;

    // numbers: each path's number among alike keyboards, as the device cards show it.
    void setDeviceList(const QList<hidStructInfoAll> &devices, const QMap<QString, DDeviceKeyboardLink *> &links,
                       const QMap<QString, int> &numbers = {});
    void clearDeviceList();
    // GUI thread: the keyboards there now, each record's new version that of a newer
    // image (empty when none is newer; ignored without offersKnown: the rows keep
    // what they offered). Each row follows its keyboard: gone, or back with its
    // current version and its new link; a row under way is left alone. A keyboard
    // offered a newer image that has no row gets one (numbers as for setDeviceList).
    void followKeyboards(const QList<hidStructInfoAll> &present, const QMap<QString, DDeviceKeyboardLink *> &links,
                         bool offersKnown = true, const QMap<QString, int> &numbers = {});

    void setUpgradeProgress(int total, int done);
    void upgradeSucceeded();
    // The image was written, but whose keyboard took it is known only when it is back:
    // the active row waits at 100 % for showKeyboardReturned(version, true).
    void upgradeWritten();
    void upgradeFailed();
    // GUI thread: an image was refused (the active row, if any, fails with the
    // notice that says so); after a success, the keyboard's return or its absence.
    void showImageRefused();
    // GUI thread: the update ended before anything was written, for this reason
    // (which says what the user can do); shown as the notice, and on the active row
    // (rowText instead, when given: a shorter text where the reason names long paths).
    void upgradeRefused(const QString &reason, const QString &rowText = QString());
    // GUI thread: something the user has to read, not tied to a row.
    void showMessage(const QString &text) { showLastingNotice(text); }
    // GUI thread: why keyboards in their update mode keep an Update from being pressed
    // or from finishing now (several wait there, one is not known to be its record's,
    // another is in the way). Told above the rows, under a result not read yet, until
    // the next arrival or departure there says what holds then (followWaitingKeyboards);
    // empty: nothing holds.
    void showUpdateModeReason(const QString &reason);
    // GUI thread: Update was refused for such a reason before anything was tried: the
    // row is left as it was before it was pressed, and the reason is told as above;
    // rowText, when given, is what the pressed row says of it, until it is pressed
    // again or no keyboard waits in update mode.
    void refusedForUpdateMode(const QString &reason, const QString &rowText = QString());
    // GUI thread: Update was refused for another reason before anything was tried: the
    // row is left as it was, and the reason (what the user can do) stays until read.
    // untilBack: the reason is that its keyboard is not there, and it goes once that
    // keyboard is back and its Update can be pressed.
    void startRefused(const QString &reason, bool untilBack = false);
    // complete: the row says "Complete" only now (after upgradeWritten); path: where
    // its keyboard came back (empty: where it was).
    void showKeyboardReturned(const QString &version, bool complete = false, const QString &path = QString());
    // reason: what happened, told as a notice beside the row's "Reconnect the keyboard".
    void showKeyboardNotReturned(const QString &reason = QString());
    // GUI thread: an update started from an earlier dialog still runs for the keyboard
    // at this path; its row becomes the active one, busy at this percentage.
    void showRunningUpgrade(const QString &hidPath, int percent);
    // GUI thread: an update started from an earlier dialog has written the keyboard at
    // this path, which is not back yet; its row waits for it, and no Update takes a
    // press until it is back or not back in time.
    void showWrittenUpgrade(const QString &hidPath);

    // GUI thread: the keyboard of the row at this path waits in its update mode for an
    // update left unfinished; its Update finishes it.
    void showWaitingInUpdateMode(const QString &hidPath);

    // GUI thread: a keyboard came into or left its update mode. After a failed update
    // the other rows are held only while a keyboard waits in its update mode.
    void followUpdateMode();
    // GUI thread: the keyboards waiting in their update mode for an unfinished update
    // now, each with a row (one without gets it): ready ones can be finished, held ones
    // not while others wait there too. A row waiting before that is in neither has
    // left its update mode. notice: why keyboards in update mode hold an update now
    // (empty: nothing; a reason told before goes), as showUpdateModeReason.
    void followWaitingKeyboards(const QList<hidStructInfoAll> &ready, const QList<hidStructInfoAll> &held,
                                const QString &notice);
    // Whether any keyboard waits in its update mode now (tests give their own).
    void setUpdateModeProbe(const std::function<bool()> &probe) { m_keyboardsInUpdateMode = probe; }

    QList<UpdateFirmwareInfoItem *> rows() const { return m_rows; }
    UpdateFirmwareInfoItem *activeRow() const { return m_activeRow; }

Q_SIGNALS:
    void sigUpdateFirmwareWindowClose();
    void sigStartHidUpgrade(QString strHidPath, QString strSn, QString strHidName, int hidUsbOrDongle);
    // A row is about to send its keyboard into update mode.
    void sigAboutToRequestUpdateMode(QString strHidPath);
    void sigUpgradeProgress(int ProgressNum);
    void sigUpgradeFirmwareSuc();
    void sigUpgradeFirmwareFailed();

public Q_SLOTS:
    void onStartUpgrading();
    void onUpgradeProgress(int ProgressNum);
    void onUpgradeFirmwareSuc();
    void onUpgradeFirmwareFailed();
    void on_pushButton_Close_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyTheme();
    UpdateFirmwareInfoItem *addRow(const hidStructInfoAll &device, DDeviceKeyboardLink *link, int number);
    void fitToRows();
    // At this size, the dialog stays whole on its screen.
    void keepOnScreen(const QSize &size);
    // Widgets moved under the resting pointer are told whether they are under it now.
    void recheckHover();
    // Scrolls the list so that this control of a row is seen whole.
    void scrollIntoView(QWidget *widget);
    static int rowHeight(UpdateFirmwareInfoItem *row, int width);
    int measuredHeight();
    void showNotice(const QString &text);
    // What to do about a keyboard: wrapped to the dialog, it stays until read.
    void showLastingNotice(const QString &text);
    // Shows the result not read yet and the reason that holds now, one under the other;
    // hides what it showed once there is neither.
    void tellBand();
    void failActiveRow(const QString &reason);
    bool othersHeld() const;
    // The row whose Update was refused goes back to how it was, and so does the
    // dialog's active row.
    void undoRefusedStart();

    Ui::DUpdateFirmwareDia *ui;
    QVBoxLayout *m_rowsLayout = nullptr;
    QPointer<UpdateFirmwareInfoItem> m_activeRow;
    // The active row before the last Update was pressed.
    QPointer<UpdateFirmwareInfoItem> m_activeBeforeStart;
    // The row refused because its keyboard was not there, and what the band told.
    QPointer<UpdateFirmwareInfoItem> m_refusedAway;
    QString m_refusedAwayText;
    QList<UpdateFirmwareInfoItem *> m_rows;
    CbNotice *m_notice = nullptr;
    // Where the notice lies, under the rows.
    QWidget *m_noticeRoom = nullptr;
    // Written by the reporting threads, reset on the GUI thread when an update
    // starts; only one update runs at a time.
    QAtomicInt m_lastPercent {-1};
    std::function<bool()> m_keyboardsInUpdateMode;
    // The band above the rows: a result the user has not read yet (it goes once read:
    // clicked, or replaced), and why Update cannot be pressed or finish now (it goes
    // when that no longer holds). The reason is always shown while it holds.
    QString m_unreadResult;
    QString m_updateModeReason;
    bool m_telling = false;
    QMetaObject::Connection m_focusFollow;
};
