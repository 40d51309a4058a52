#pragma once

#include "devicelink/deviceregistry.h"
#include "devicelink/keyboardabilities.h"
#include "model/colorinfodata.h"
#include "sdk/tavrixrecords.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class ArrowWidget;
class CbNotice;
class DCustomKeysPage;
class DDeviceKeyboardLink;
class DDeviceListItem;
class DLightsConfigPage;
class DMessageBar;
class DPerformancePage;
class DTriggerSettingPage;
class FocusGroup;
struct HidReport;
class MainHidInterFace;
class OnboardDownload;
class ProfileController;
class ProfileDefaults;
class QTimer;
class QScrollArea;
class QVBoxLayout;
class dragShowArea;
class hidDeviceJoinFrame;
class keyboardButCustom;
class lightDealMain;

namespace Ui {
class DDevicePage;
}

// The page on which the user works with keyboards: the device list with one card
// per device on the left, the picture of the current keyboard, the tab buttons,
// battery and connection display and profile controls below it, and the four tab
// pages at the bottom. Its device registry holds the keyboards, one link each, which
// one is current and which one becomes current on start, hot-plug and receiver reports;
// the page shows them, owns the light engine and the toast all its tabs use, makes the
// switches the registry chooses and those of the user's card clicks.
class DDevicePage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 22;
    // Bounded waits for a device's link to know its light lists (milliseconds): after the
    // link is made, and once more before the current device's profile files are prepared.
    static constexpr int kLinkReadyWaitMs = DeviceRegistry::kLinkReadyWaitMs;
    static constexpr int kProfileReadyWaitMs = 1500;
    // The waits for a keyboard to tell what it is, on opening its link and on making it
    // current; tests make them longer.
    void setReadyWaits(int linkMs, int profileMs)
    {
        registry->setLinkReadyWaitMs(linkMs);
        profileReadyWaitMs = profileMs;
    }
    static constexpr int kEnumerateDelayMs = 200;
    // Hot-plug change codes the main window passes.
    static constexpr int kChangeArrival = DeviceRegistry::kChangeArrival;
    static constexpr int kChangeRemoval = DeviceRegistry::kChangeRemoval;

    explicit DDevicePage(QWidget *parent = nullptr);
    ~DDevicePage() override;

    void retranslateTexts();
    void applyTheme();
    void showTabToolTip(int index);
    QPoint tipPosition() const;
    void clearDeviceListLayout();

    // Device list and links. A link is made and opened at once; what needs the keyboard
    // to have told its light lists waits for that (a bounded time) without an event loop
    // of its own, and the page counts as busy meanwhile. settled runs once that wait is
    // over, with the link, or nullptr when the link went away.
    DDeviceKeyboardLink *createDeviceLink(const hidStructInfoAll &info,
                                          std::function<void(DDeviceKeyboardLink *)> settled = {});
    // Makes the device current; done runs when the opening is over (at once when nothing
    // is opened or the keyboard is ready, later when it waits for the keyboard).
    void openDevice(hidStructInfoAll info, std::function<void()> done = {});
    void startLightEngine();
    void stopLightEngine();
    void stopLightEngineOnClose();
    void setHidListVisible(bool visible);
    // A control of the window that stands over the page's edge (the device list's toggle
    // tab where the list is closed): the keyboard picture's area keeps clear of it.
    void keepPictureClearOf(const QWidget *obstacle);
    // Closes every device link and waits for its I/O thread to end, so the process
    // can leave without threads still touching devices.
    void closeAllLinks();
    // The process is ending: the light engine's ticks and sound capture end first
    // (they feed the links), then every link's I/O thread.
    void shutDownDevices();

    // Hot-plug entry: changeType 11 arrival, 12 removal; the path text is not used.
    void hidDeviceConnectChanging(int changeType, QString hidPath);

    // Profile files of the current device, once its link is ready or its wait is over.
    void initProfileFiles(hidStructInfoAll device, int = 0);
    void loadProfileData();
    // For a layer file about to be used: true when it must be made anew (missing,
    // empty, or damaged and moved aside by the user); a damaged file the user
    // keeps stays as it is.
    bool keepOrReplaceLayerFile(const QByteArray &path);
    // Makes the current keyboard's layer files that are missing or empty (left so
    // by a first connection whose writes failed), each whole, and stores the
    // keyboard's lights in a new Default layer file. False, with the store's
    // reason as its last failure, when one cannot be made.
    bool makeMissingLayerFiles();
    void loadProfileList();
    bool addDefaultLightItems(int profileIndex);
    bool addDefaultCustomLights(int profileIndex);
    bool loadCustomLightPreset(int profileIndex, int slot);
    // Rewrites the keys of the custom light slot in use from the key buttons.
    void saveCustomLightColors();

    // Copies for the main window's firmware check and update.
    QMap<QString, DDeviceKeyboardLink *> getKeyboardLinkMap() const { return registry->links(); }
    QList<hidStructInfoAll> getHidDeviceList() const { return registry->infos(); }
    // The keyboards known, their links and which one is current.
    DeviceRegistry *deviceRegistry() const { return registry; }
    // Each keyboard's number among alike ones (one model, one connection) as its card
    // shows it, by path; 0 for one alone.
    QMap<QString, int> deviceNumbers() const { return cardNumbers(); }

    // State, for the main window and for tests.
    DDeviceListItem *currentDeviceCard() const { return currentCard; }
    DDeviceKeyboardLink *currentDeviceLink() const { return registry->currentLink(); }
    QMap<QString, DDeviceListItem *> deviceCardMap() const { return deviceCards; }
    // The cards in list order, as the device-list layout holds them.
    QList<DDeviceListItem *> deviceCardsInOrder() const;
    QString currentSerialNumber() const { return serialNumber; }
    QString currentProfileDir() const { return profileDir; }
    QByteArray currentProfilePath() const { return profilePath; }
    int currentProfileIndex() const { return profileIndex; }
    int currentMainTabId() const { return currentMainTab; }
    float currentZoomFactor() const { return zoomFactor; }
    hidDeviceJoinFrame *keyboardPicture() const;
    keyboardButCustom *keyButtonAt(int row, int column) const { return keyButtons[row][column]; }
    // What the current keyboard can perform: its catalogue entry, the picture's keys, the
    // keys it keeps to itself on the FN layer and the advanced keys of its file. An import
    // and a Download test a profile's functions against it.
    KeyboardAbilities keyboardAbilities() const;
    lightDealMain *lightEngineObject() const { return lightEngine; }
    CbNotice *pageNotice() const { return notice; }
    // What stays on show until the user closes it (a failed Download, a keyboard back
    // with a partly written memory).
    DMessageBar *messageBar() const { return stickyNotice; }
    // Whether the keyboard at path was left with a partly written layout by a cut
    // Download (kept in its profile folder, so it outlives the process).
    bool hasPartialLayout(const QString &path) const;
    DCustomKeysPage *customKeysTab() const { return customKeysPage; }
    DLightsConfigPage *lightsConfigTab() const { return lightsConfigPage; }
    DPerformancePage *performanceTab() const { return performancePage; }
    DTriggerSettingPage *triggerSettingTab() const { return triggerSettingPage; }
    ProfileController *profileController() const { return profiles; }
    int currentLayerIndex() const { return currentLayer; }
    ArrowWidget *lastArrowPopup() const;
    // A download holds its keyboard: the page switches to no other one until it ends.
    bool isBusy() const { return registry->isBusy() || isDownloading(); }
    bool isDownloading() const;
    OnboardDownload *onboardDownloader() const { return onboardDownload; }
    bool isWaitingForSerial() const { return waitingForSerial; }

    // The page's record of a device found by the library, and of a model without one.
    static hidStructInfoAll deviceRecord(const HidDeviceInfoStu &device, const FirmwareInfoStu &firmware,
                                         const HidInfoStu &model)
    {
        return DeviceRegistry::deviceRecord(device, firmware, model);
    }
    static hidStructInfoAll offlineRecord(const HidInfoStu &model) { return DeviceRegistry::offlineRecord(model); }

Q_SIGNALS:
    void sigShowMacroPage();
    void sigShowSeniorKeysPage();
    void sigReturnHidLikeName(QString productName, QString likeName);
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHaveCheckUpgradeFirmwareNUC();
    void sigIntoOrRemoveHidOver();
    // A hot-plug notice is handled and keyboards came or went; their links are ready.
    void sigKeyboardsChanged();

public Q_SLOTS:
    // Page relays: tabs, light engine, drag area and keyboard reports
    void onDragArea_SelectKeys(int startX, int startY, int endX, int endY);
    void onDragShowAreaMouseMovePoint(int moveX, int moveY);
    void onDragAreaMousePressOrRelease(bool isMousePress);
    void onDragAreaMoveOneKey(bool isSelectedOneKey);
    void onTheKeyboardModeChanged(int mode);
    void onAutoIntoCustomKeysPage();
    void onInteractLightsPointXY(int indexX, int indexY);
    void onScrollSheetSet();
    void onEveryPageBackTip(QString strTip);
    // What went wrong and why: wrapped to the page, it stays until read.
    void onEveryPageBackFailure(const QString &text);
    void onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData data);
    void onSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData data);
    void onLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData data);
    void onLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData data);
    void onCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString strCustomLightName);
    void onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);
    void onLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4);
    void onLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);
    void onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);

    // Profiles
    void onCloseMenuWidow();
    void onProfileCreate();
    void onProfileDelete();
    void onProfileExport();
    void onProfileImport();
    void onProfileModifyName();
    void onDefaultLayerAndFnLayerSwitch(int pageIndex);
    void onRestoreCurrentProfile();
    void onCustomEventChangeProfile(int changeProfileIndex);
    void on_pushButton_ProfileOperate_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();
    void on_comboBox_profileList_currentIndexChanged(QString);

    // Device list
    void onLoadDeviceList();
    void onHidItemMouseClicked(hidStructInfoAll info);

    // Battery and receiver
    void onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode, int is24GValid,
                                            QString strCurrentSN);
    void onTimerChangingBatteryNum();
    void onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    void onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName);
    void onSleepTimeSetSuccessful();
    void onUpdateDeviceListShow();

    // Magnetic switches
    void onTheDragAreaHaveChanged(int operateType, int selectedStatus, int indexX, int indexY);
    void onMagnetsKeysApplyConfig(int selMode, int strengthNum_L, int strengthNum_R, int strengthNum_QuickTrigger_L,
                                  int strengthNum_QuickTrigger_R);
    void onMagnetsKeyboardDefaultSensitivity();
    void onQueryDynamicDisplaySensitivityNum(int indexX, int indexY);
    void onKeyAntiShakeCurrentNum(int KeyAntiShakeNum);
    void onKeyRateOfReturnCurrentNum(int rateOfReturnNumDel);
    void onCalibrationMode(int selMode);
    void onKeyCalibrationStartRunning();
    void onTheMagneticKeyboardCalibrationPoint(int keyPointX, int keyPointY);
    void onTheMagneticKeyboardCalibrationStatusBack(int keyCalibrationStatus);
    // A keyboard's facts and magnetic answers: acted on only for the current keyboard.
    void onLinkFactsChanged();
    void onLinkLiveTravel(int indexX, int indexY, int sensitivityNum);
    void onLinkKeyTrigger(int type, int pressNum, int releaseNum, int quickTriggerPressNum, int quickTriggerReleaseNum);
    void onLinkCalibrationStatus(int status);

    // Onboard download
    void onTheKeyboardIntoDownloading();
    void onRunningOnboard0x19Cmd();
    void onRunningOnboard0x18Cmd();
    void onRunningOnboardDownloadStatus(int statusNum);
    void onQN9080Recv0x0bCmd(int recvNum);

    // This page
    void onCurIndexChangedMainPage(int selIndex);
    void on_toolButton_MacroDialog_clicked();
    void on_toolButton_SeniorKey_clicked();
    void onLinkActivated(QString str);
    void on_pushButton_MoreBig_clicked();
    void on_pushButton_MoreSmall_clicked();
    void on_pushButton_Test_clicked();
    void on_pushButton_ChangeModeTest_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Return and Escape in the profile name field: true when the event was one of them.
    bool filterProfileNameKey(QEvent *event);
    void initSubPages();
    void initProfileController();
    // The defaults of a new profile of the current device.
    ProfileDefaults newProfileDefaults() const;
    // The profile controller changed the layer file or the current profile.
    void onProfileSwitched();
    void nameTabButtons();
    void buildCompanyLink(const QString &linkColor);
    DDeviceListItem *newCard(const hidStructInfoAll &info);
    // Connects a new link's reports to the page, before the link is opened.
    void wireLink(DDeviceKeyboardLink *link);
    // Points a keyboard that is not current at its own profile, once its serial number
    // names the folder, so what it asks of the PC (launch, profile switch, text, the Win
    // lock's choices) works from its first connection.
    void giveLinkItsProfile(DDeviceKeyboardLink *link);
    // The switch a card click asks for, also made by hot-plug and receiver reports; done
    // runs once, when the switch is over or was not made.
    void switchToDevice(const hidStructInfoAll &info, DDeviceListItem *card, std::function<void()> done);
    void finishStartUp(bool opened);
    bool isFromCurrentLink() const;
    // Hands the keyboard's own facts to the data manager, for the pages that read them there.
    void publishLinkFacts(const DDeviceKeyboardLink *link);
    bool isRubberBandActive() const;
    void selectCard(DDeviceListItem *card);
    void showNoDevice();
    void showOpenDenied(const QString &path);
    QString openDeniedText() const;
    void buildKeyboardView(const hidStructInfoAll &info);
    void adaptToDeviceType();
    void fitTabRow();
    void keepBatteryGap();
    void fitKeyboardPicture();
    void keepPictureClear();
    void prepareCurrentProfile(DDeviceKeyboardLink *link);
    struct LayerFile
    {
        QByteArray path;
        bool lights;  // gets the light items and custom lights of a new profile
    };
    // The layer files of the current keyboard (empty before one was opened).
    QList<LayerFile> layerFiles() const;
    void storeKeyboardLights(DDeviceKeyboardLink *link);
    void onSerialPollTick();
    void onOpenRetryTick();
    // Switches to the first usable device in path order, among present when given; false
    // when there is none. Otherwise done runs when the switch is over, after the page
    // said "not connected" if no device became current.
    bool selectFallbackDevice(const QMap<QString, hidStructInfoAll> *present, std::function<void()> done);
    // Makes the switch the registry chose (start-up, arrival, wake, fallback).
    void followChoice(DeviceRegistry::Choice why, const QString &path, int tab, std::function<void()> done);
    // One change of a hot-plug notice; done runs when it is handled (later when it waits
    // for a keyboard).
    void handleArrival(const QString &newPath, std::function<void()> done);
    void handleRemoval(const QString &oldPath, const QMap<QString, hidStructInfoAll> &present,
                       std::function<void()> done);
    // Hands the registry what the page does for each change of a device-change notice.
    void initHotPlug();
    void reorderDeviceList();
    void scheduleDeferredWork();
    QByteArray magneticBitmapOfSelection() const;
    bool sendMagnetic(const HidReport &report);
    void initOnboardDownload();
    void onOnboardDownloadFinished(bool success, const QString &noticeText);
    void endDownloadIfTargetGone(const QMap<QString, hidStructInfoAll> &present);
    // The user-visible name of a keyboard: product name (with its number among alike
    // keyboards) and second name.
    QString keyboardName(const hidStructInfoAll &info, int number) const;
    // The product name with the number among alike keyboards its card shows (none alone).
    static QString numberedProduct(const hidStructInfoAll &info, int number);
    // Names the keyboard at the top of the window as its card does: alike keyboards by number.
    void announceHeader(const hidStructInfoAll &info);
    // How the keyboard is connected, in the user's words: alike keyboards on a cable and
    // behind a receiver look the same otherwise.
    QString connectionName(const hidStructInfoAll &info) const;
    // The header's second name: the keyboard's second name and its connection.
    QString headerName(const hidStructInfoAll &info) const;
    QString downloadFailureText() const;
    // Shows that a keyboard that came (back) holds a partly written layout; the registry
    // says when, once per return.
    void tellPartialLayout(const QString &path);
    // The marks the cards show beside their records: asleep, numbers, partial memory,
    // and whether they take clicks.
    void refreshCardMarks();
    // Numbers of alike keyboards (one model, one connection) in path order; 0 for one alone.
    QMap<QString, int> cardNumbers() const;
    // The keyboard behind a receiver sleeps and no other one is current.
    void showAsleep(const hidStructInfoAll &info);
    QString asleepText(const hidStructInfoAll &info) const;
    void showMainTab(int tab);

    Ui::DDevicePage *ui;
    QString desktopPath;
    CbNotice *notice = nullptr;
    int currentMainTab = -1;
    int currentKeyboardLightMode = -1;
    QString companyLink;
    DCustomKeysPage *customKeysPage = nullptr;
    DLightsConfigPage *lightsConfigPage = nullptr;
    DPerformancePage *performancePage = nullptr;
    DTriggerSettingPage *triggerSettingPage = nullptr;
    QString scrollBarStyle;
    lightDealMain *lightEngine = nullptr;
    QPointer<ArrowWidget> arrowPopup;
    QPointer<hidDeviceJoinFrame> keyboardView;
    QPointer<dragShowArea> dragArea;
    float zoomFactor = 1.0f;
    bool testLightView = false;
    int currentLayer = -1;
    bool sleepTimeAcknowledged = false;
    QByteArray profilePath;
    QString serialNumber;
    int profileIndex = 1;
    // The keyboards, their links and the current one; the page shows them.
    DeviceRegistry *registry = nullptr;
    DDeviceListItem *currentCard = nullptr;
    QString profileDir;
    int profileReadyWaitMs = kProfileReadyWaitMs;
    int customLightSlot = -1;
    QTimer *batteryTimer = nullptr;
    int calibrationPointX = -1;
    int calibrationPointY = -1;
    // The profile operations of the current layer file, and the sleep times.
    ProfileController *profiles = nullptr;

    // Device list
    QPointer<QWidget> keyboardViewHost;
    // Holds the picture's host: zoomed past its area, the picture scrolls, and the key
    // that takes the focus is scrolled into view.
    QScrollArea *pictureScroll = nullptr;
    bool firstOpen = true;
    hidStructInfoAll currentDeviceInfo {};
    // The cards by device path, and those of models without a device by model name.
    QMap<QString, DDeviceListItem *> deviceCards;
    keyboardButCustom *keyButtons[kRows][kColumns] = {};
    QVBoxLayout *deviceListLayout = nullptr;
    FocusGroup *cardFocus = nullptr;
    // The cards as one stop of the Tab order, in the list's order, and the picture's
    // keys after them (the picture shows right of the list, above the tabs).
    void updateCardFocus();
    void placePictureKeys();

    // Battery
    int chargeAnimationValue = 0;

    // The current device's serial number is not known yet: its profile files wait for it.
    bool waitingForSerial = false;
    QTimer *serialPollTimer = nullptr;

    // The current keyboard was found but its node may not be opened (no permission):
    // the page says so and tries the open again until the rule reaches the node.
    QString deniedPath;
    QTimer *openRetryTimer = nullptr;

    OnboardDownload *onboardDownload = nullptr;
    DMessageBar *stickyNotice = nullptr;
    // The keyboard the message bar speaks of: a Download that completes to it takes the
    // message away, one to another keyboard leaves it.
    struct NoticeSubject
    {
        QString path;
        QString profileFolder;
        // How the text names the keyboard (empty: by no name of its own), its model and
        // connection, and the name shown now in the text's place.
        QString name;
        hidStructInfoAll info {};
        QString text;
        QString shownName;
    };
    NoticeSubject stickyNoticeAbout;
    void showStickyNotice(const QString &text, const QString &path, const QString &profileFolder,
                          const QString &name = QString(), const hidStructInfoAll &info = {});
    // The message bar names its keyboard as its card does while it is there; away while
    // an alike one is there, it is told apart from that one.
    void followStickyNoticeName();
    bool isStickyNoticeAbout(const QString &path, const QString &profileFolder) const;
    // The keyboard and number the window's header names now (empty path: none).
    QString headerPath;
    int headerNumber = 0;
    // The tab buttons' row width where the header has room (adaptToDeviceType, fitTabRow).
    int designedTabRowWidth = 200;
    // Around the keyboard picture's frame in its view (fitKeyboardPicture); invalid
    // until measured on a new view.
    QSize pictureMargins;
    QPointer<const QWidget> pictureObstacle;
    // The keyboard being written, as it was when its Download started, and what took it away.
    struct DownloadTarget
    {
        QString path;
        QString name;
        QString profileFolder;
        hidStructInfoAll info {};
    };
    DownloadTarget downloadTarget;
    enum class TargetLoss
    {
        None,
        Unplugged,
        Asleep
    };
    TargetLoss downloadTargetLoss = TargetLoss::None;
    // The keyboard whose Download was cut by its leaving (unplugged, asleep) holds the
    // current keyboard's place in the registry: while no other is chosen, none takes it,
    // so a "try again" under the failure never writes another keyboard. It comes back
    // current on its return; a click on a card is the user's choice.
    bool holdsCutDownloadPlace(const QString &path) const;
    QString cutDownloadHoldText() const;
    // The current keyboard has not told its serial number yet: what the user can do.
    QString notReadyText() const;
    // The receiver whose sleeping keyboard the tip names.
    QString asleepTipPath;
};
