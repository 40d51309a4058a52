#pragma once

#include "app/devicechangefilter.h"
#include "firmware/firmwareupdate.h"
#include "sdk/tavrixrecords.h"

#include <QAtomicInt>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFunctionPointer>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QWidget>

class CbNotice;
class DDevicePage;
class DUpdateFirmwareDia;
class QAction;
class QMenu;
class QPushButton;
class QSettings;
class QThread;
class QTimer;

namespace Ui {
class DMainWidget;
}

// The application's only top-level window: frameless, with its own title bar,
// edge resizing and moving, the device-list toggle, the tray icon and menu, the
// device-change notices, the start of the device library, and the dialogs shown
// over a dimming layer. Built once at start-up and kept until the process ends.
class DMainWidget : public QWidget
{
    Q_OBJECT

public:
    enum ResizeEdge
    {
        UP,
        DOWN,
        LEFT,
        RIGHT,
        LEFTTOP,
        LEFTBOTTOM,
        RIGHTBOTTOM,
        RIGHTTOP,
        NONE
    };

    explicit DMainWidget(QWidget *parent = nullptr);
    ~DMainWidget() override;

    // The one main window of the process (null before it is built).
    static DMainWidget *mainWindow() { return s_mainWindow; }

    // Sets the resize cursor for a pointer at this global position, with these buttons
    // held; called for every mouse move in the application.
    void checkResizeEdge(const QPoint &global, Qt::MouseButtons buttons);

    // Minimum window size for the primary screen's available area.
    static QSize minimumSizeFor(const QSize &available);
    // The first window rectangle on a screen with this available area: the
    // designed size where it fits, never larger than the area, centred in it.
    static QRect firstGeometry(const QRect &available);

    // A start that should not show the window (auto start): hidden to the tray
    // where there is one, otherwise minimised, so the program can always be found.
    void startHidden();
    // Whether the window was hidden to the tray (and not shown since).
    bool isHiddenToTray() const { return m_hiddenToTray; }
    // A quit was asked for; it may still wait for a firmware update or a Download.
    bool isQuitting() const { return m_quitting; }
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    // Tells the user, once per dump, that the program ended unexpectedly last time
    // and where the report is: the newest dump in the folder not told of before.
    // Returns the notice shown, or null.
    QWidget *noticeNewCrashDump(const QString &dumpFolder);
    // Ends the device work in order (light ticks, sound capture, device I/O) and
    // takes the tray icon down. Runs once, on every way out of the event loop.
    void shutDown();
    // Edge under the pointer for a window spanning tl..br (global, inclusive).
    static ResizeEdge edgeAt(const QPoint &tl, const QPoint &br, const QPoint &pointer);
    // Window rectangle after dragging `edge` of the window at `start` by `moved` (the
    // pointer's way since the press); the edge stops where the minimum size begins.
    static QRect resizedRect(const QRect &start, const QPoint &moved, ResizeEdge edge, const QSize &minimum);

    DDevicePage *devicePage() const { return m_devicePage; }
    bool isDeviceListVisible() const { return m_deviceListVisible; }
    bool isLibraryStarted() const { return m_libraryStarted; }
    QList<DeviceChangeFilter::SupportId> supportedDevices() const { return m_supportedDevices; }

    // Entry points of the chip vendor's upgrade library; null when it is not loaded.
    // Their exact signatures belong to the firmware update, which casts them.
    QFunctionPointer JL_loadUfwData = nullptr;
    QFunctionPointer JL_getUfwCrc = nullptr;
    QFunctionPointer JL_getUfwPidVid = nullptr;
    QFunctionPointer JL_upgradeDevice = nullptr;
    QFunctionPointer JL_queryDevicePidVid = nullptr;

    // Loads the chip vendor's upgrade library (the constructor: from beside the
    // program); false, and chip keyboards get no update, unless all five calls are there.
    bool loadChipUpgradeLibrary(const QString &path);
    // Chip-vendor flashing: progress from the vendor's library (any thread).
    void onJlUpgradeProgress(int percent);

    // Firmware engine: the last check's result and the open update dialog.
    bool checkUpgradeableDevices(bool manual);
    bool isFirmwareUpgradeable(hidStructInfoAll device);
    // The open update dialog's rows follow the keyboards that came or went.
    void followUpgradeRows();
    // The open dialog follows the keyboards waiting in their update mode: each one
    // known to be a record's gets its row, ready unless others wait there too.
    void followWaitingRows();
    // The main window's and Settings' notices of keyboards in update mode go once they
    // are no longer true.
    void dropStaleUpdateModeNotice();
    QList<hidStructInfoAll> upgradeHidList() const { return m_upgradeHidList; }
    DUpdateFirmwareDia *updateFirmwareDialog() const;
    // The one dimming layer over the window while any dialog shows over it.
    QWidget *dimmingLayer() const;
    // An unasked offer found newer firmware and waits for the pop-ups and editors open
    // over the window to close: it never comes up in the middle of their use.
    bool isFirmwareOfferWaiting() const { return m_unaskedOfferWaiting; }
    // An unasked offer's check found newer firmware and the dialog is still to open.
    bool isFirmwareOfferPending() const { return m_unaskedOfferPending; }
    // How long an unasked offer waits after its check before it opens (a second); a
    // wait under way starts again with the new length.
    void setFirmwareOfferDelay(int ms);
    // Where the check looks for images: each device's own folder (FirmwareImageCheck::
    // imageFolderFor) unless a test points elsewhere.
    void setFirmwareImageFolder(const QString &folder) { m_firmwareImageFolder = folder; }
    // How long an update waits for each step before the attempt counts as failed.
    using FirmwareUpgradeBounds = FirmwareUpdate::Bounds;
    void setFirmwareUpgradeBounds(const FirmwareUpgradeBounds &bounds);
    FirmwareUpgradeBounds firmwareUpgradeBounds() const;
    // Bootloader flashing: progress from the maker's library (any thread), and
    // whether an update is between its start and its result.
    void onHidUpgradeProgress(int total, int done);
    bool isBootloaderAttemptRunning() const;
    bool isUpgradeRunning() const;
    FirmwareUpdate *firmwareUpdate() const { return m_firmwareUpdate; }

Q_SIGNALS:
    void sigHidDeviceConnectChanging_Into(QString hidPath);
    void sigHidDeviceConnectChanging_Remove(QString hidPath);

public Q_SLOTS:
    void onMinApp();
    void onQuitApp();
    void onShowMacroPage();
    void onShowSeniorKeysPage();
    // "HID" and "RGB" stand for no keyboard: they decide the list, never show.
    void onReturnHidLikeName(QString productName, QString likeName);
    void onUpdateAllUI();
    void onUpdateApp();
    void onChangeAppTheme(int index);
    void onClickCtrlHidListStatusBut();
    void on_pushButton_Close_clicked();
    void on_pushButton_Max_clicked();
    void on_pushButton_Min_clicked();
    void on_pushButton_Setting_clicked();
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    // Follows the tray as it comes and goes; a window hidden to a tray that went
    // away is shown again.
    void onTrayCheck();

    // Device-change notices from the hot-plug source, and their relays.
    void onDeviceArrived(const QString &path);
    void onDeviceRemoved(const QString &path);
    void onHidDeviceConnectChanging_Into(QString hidPath);
    void onHidDeviceConnectChanging_Remove(QString hidPath);
    void onIntoOrRemoveHidOver();

    // Firmware engine.
    void onHaveCheckUpgradeFirmwareNUC();
    void onFirmwareUpgradeCheck();
    void ontheHidIntoFirmwareUpgrade();
    void ontheHidIntoFirmwareUpgradeWait();
    void onUpdateFirmwareWindowOpen();
    void onUpdateFirmwareWindowClose();
    void onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName, int hidUsbOrDongle);
    void onAboutToRequestUpdateMode(QString strHidPath);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void readDefaultSettings();
    void writeFirstRunSettings();
    void buildTray();
    void createTrayIcon();
    void hideToTray();
    void quitApplication();
    void hideWhileQuitting();
    void retranslateTray();
    void retranslateTitleBar();
    void setUpKeyboardOrder();
    static bool isPlaceholderName(const QString &productName, const QString &likeName);
    void showDeviceNames();
    // The connection line beside the product name takes the room the title bar leaves
    // it: where that is too little it ends in an ellipsis, and its whole text is the
    // label's tool tip and what readers say.
    void fitDeviceName();
    void registerDeviceNotify();
    void startMakerLibrary();
    void createStoreFiles();
    void createDevicePage();
    // Forgets a press: its edge, its move, that it is held.
    void endPress();
    // A left press at `pos` (window) starts an edge drag where it is on an edge of a
    // window in its normal state; false elsewhere.
    bool beginEdgeDrag(const QPoint &pos, const QPoint &global);
    // The drag's edge to where the pointer is now.
    void followEdgeDrag(const QPoint &global);
    // The native window's pointer event, taken when it belongs to an edge drag: the
    // press that starts it, and its moves and release; or to a press on an edge that
    // closed a pop-up instead.
    bool takeEdgeEvent(QEvent *event);
    // The edge at `pos` (window) that a press drags: none maximised or full screen.
    ResizeEdge edgeUnder(const QPoint &pos) const;
    // Whether a pop-up is open that a press outside it closes.
    static bool popupOpen();
    // The cursor for the pointer at `pos` (window): a resize cursor where a press resizes.
    void showEdgeCursor(const QPoint &pos);
    void setListToggleStyle(bool listVisible);
    void placeListToggle();
    void handleDeviceChange(const QString &path, bool arrival);
    // Records of updates whose keyboard is back as a keyboard are over.
    void followRecordedKeyboards();

    static DMainWidget *s_mainWindow;

    Ui::DMainWidget *ui;
    QPushButton *m_listToggle = nullptr;
    bool m_deviceListVisible = true;
    QList<DeviceChangeFilter::SupportId> m_supportedDevices;
    QList<DeviceChangeFilter::SupportId> m_bootloaders;
    // The chip vendor's update mode: its keyboards are offered as bootloaders are.
    QList<DeviceChangeFilter::SupportId> m_chipUpdateModes;
    bool m_libraryStarted = false;
    QPoint m_dragOffset;
    bool m_moving = false;
    bool m_pressed = false;
    // The edge a press held now is on; NONE when no press is held.
    ResizeEdge m_resizeEdge = NONE;
    // Where that press was (global) and the window's geometry then: the drag counts from there.
    QPoint m_pressPointer;
    QRect m_pressGeometry;
    // The press held now is one on an edge that closed a pop-up: its moves and release go nowhere.
    bool m_spentPress = false;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QTimer *m_trayCheck = nullptr;
    bool m_hiddenToTray = false;
    bool m_quitting = false;
    bool m_quitWaiting = false;  // a quit waits for long device operations to end
    bool m_shutDown = false;
    QMenu *m_trayMenu = nullptr;
    QAction *m_actionMinimize = nullptr;
    QAction *m_actionMaximize = nullptr;
    QAction *m_actionRevert = nullptr;
    QAction *m_actionQuit = nullptr;
    DDevicePage *m_devicePage = nullptr;
    QString m_title;
    QByteArray m_macroXmlPath;
    QByteArray m_seniorKeyXmlPath;
    QString m_settingsPath;
    // Saves of the start that failed (a full disk), each told in the user's words once
    // the page is there.
    QStringList m_startFailures;
    QSettings *m_settings = nullptr;
    QString m_productName;
    QString m_deviceName;
    QObject *m_hotPlugSource = nullptr;
    QTimer *m_bootloaderHandOff = nullptr;
    // A keyboard came into or left its update mode: the open dialog follows.
    QTimer *m_updateModeFollow = nullptr;
    QString m_shownUpdateModeNotice;
    // What Settings' check told of keyboards in update mode, in its notice.
    QPointer<CbNotice> m_settingsNotice;
    QString m_settingsUpdateModeNotice;
    // Why keyboards in update mode hold an update now; empty when nothing does.
    QString updateModeReason() const;
    // Device changes wait here for the system to finish setting the device up;
    // every change within the wait goes out as one notice.
    QTimer *m_deviceSettle = nullptr;
    QString m_settlePath;
    bool m_settleSawRemoval = false;
    void onDeviceSettled();
    void openUnaskedOffer();
    void cancelUnaskedOffer();
    void passActivationToModal();
    QTimer *unaskedOfferTimer();
    bool somethingOpenOverWindow() const;
    // Works out the keyboards to offer (m_upgradeHidList and their images); false when none.
    bool findUpgradeableDevices(bool manual);
    // A keyboard in update mode that no record accounts for, told on the main window.
    void noticeUnknownBootloaders();

    // Firmware engine state (GUI thread).
    QList<hidStructInfoAll> m_upgradeHidList;
    QString m_strUpgradeVersion;
    bool m_bManualUpgradeCheck = false;
    bool m_unaskedOfferPending = false;
    bool m_unaskedOfferWaiting = false;
    QTimer *m_unaskedOfferTimer = nullptr;
    int m_unaskedOfferDelayMs = 1000;
    QPointer<DUpdateFirmwareDia> m_pUpdateFirmwareDia;
    QString m_firmwareImageFolder;
    // The update itself: its stages, waits, retries and the record that lets an
    // update left unfinished be finished later.
    FirmwareUpdate *m_firmwareUpdate = nullptr;
    // The images the last check validated, by device path: what is flashed is
    // exactly what was checked. Chip images are not examined while an update runs
    // (the vendor's library holds the one being flashed): the last results stand.
    QHash<QString, QByteArray> m_upgradeImages;
    QHash<QString, QString> m_chipOffers;
    // Rows of keyboards that wait in their update mode for an update to be finished.
    QStringList m_waitingPaths;
    // After a success: the keyboard is watched until it is back, to show its version.
    QTimer *m_keyboardReturnTimer = nullptr;
    QElapsedTimer m_keyboardReturnClock;
    bool m_keyboardSeenGone = false;
    QString m_upgradeOldVersion;
    // The serial number of the written keyboard, where its row knew it.
    QString m_upgradeSerial;
    bool m_imageRefused = false;  // the last check refused an image

    void onUpgradeFinished(bool succeeded, const QString &reason);
    void tellUpgradeOutcome(const QString &text, bool failed);
    void watchKeyboardReturn();
    void onKeyboardReturnTick();
    void waitForBootloaderWorker();
    void noteBootloaderArrival();
};
