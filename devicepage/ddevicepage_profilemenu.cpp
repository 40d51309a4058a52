// The profile menu and the profile operations behind it, the layer switch and the
// reset of the current profile. The operations themselves are the profile
// controller's; the page keeps it pointed at the current layer file and profile,
// shows its notices and passes its requests to the current keyboard.
#include "appcore/ddatamanager.h"
#include "devicelink/ddevicekeyboardlink.h"
#include "devicepage/ddevicepage.h"
#include "devicepage/dprofilemenutoolwidget.h"
#include "devicepage/profilecontroller.h"
#include "keyboardview/keyboardbutcustom.h"
#include "keys/dcustomkeyspage.h"
#include "sdk/devicecatalogue.h"
#include "sdk/tavrixxml.h"
#include "ui_ddevicepage.h"
#include "widgets/arrowwidget.h"
#include "widgets/cbnotice.h"
#include "widgets/windowactivation.h"

void DDevicePage::initProfileController()
{
    profiles = new ProfileController(this);
    profiles->setDesktopPath(desktopPath);
    profiles->setDialogParent(this);
    profiles->setLayerFileMaker([this] { return makeMissingLayerFiles(); });
    profiles->setAbilities([this] { return keyboardAbilities(); });
    connect(profiles, &ProfileController::sigNotice, this, [this](const QString &text, int place) {
        if (place == ProfileController::Failure)
            notice->showFailureAt(text, tipPosition());
        else
            notice->showMessageAt(text, place == ProfileController::AtCentre ? rect().center() : tipPosition());
    });
    connect(profiles, &ProfileController::sigProfileListChanged, this, &DDevicePage::loadProfileList);
    connect(profiles, &ProfileController::sigCurrentProfileChanged, this, &DDevicePage::onProfileSwitched);
    connect(profiles, &ProfileController::sigResetKeyboard, this, [this] {
        if (registry->currentLink())
            registry->currentLink()->resetKeyboard();
    });
    connect(profiles, &ProfileController::sigAskSleepTime, this, [this] {
        if (registry->currentLink())
            registry->currentLink()->checkSleepTime();
    });
    connect(profiles, &ProfileController::sigSendSleepTime, this, [this](int light, int keyboard, int prohibit) {
        if (registry->currentLink())
            registry->currentLink()->setSleepTime(light, keyboard, prohibit);
    });
}

KeyboardAbilities DDevicePage::keyboardAbilities() const
{
    const DDataManager *dm = DDataManager::getInstance();
    const DDeviceKeyboardLink *link = registry->currentLink();
    KeyboardAbilities abilities
        = KeyboardAbilities::ofModel(link ? DeviceCatalogue::instance().findModel(link->getHidName()) : nullptr);
    for (const keyboardButCustom *key : dm->getKeyButtonList()) {
        if (key)
            abilities.keyCodes.insert(key->keyDec());
    }
    if (link) {
        for (const auto &cell : link->getCustomKeyList()) {
            if (cell.first < 0 || cell.first >= kRows || cell.second < 0 || cell.second >= kColumns)
                continue;
            const keyboardButCustom *key = keyButtonAt(cell.first, cell.second);
            if (key && key->keyDec() > 0)
                abilities.fnReservedKeyCodes.insert(key->keyDec());
        }
    }
    QList<SeniorKeyInfo> records;
    if (abilities.advancedKeys && CTavrixXML_SeniorKey_SelectAllInfoItem(dm->getSeniorKeyXmlPath(), records)) {
        for (const SeniorKeyInfo &record : qAsConst(records))
            abilities.advancedKeyIds.insert(record.bindingIndex);
    }
    return abilities;
}

void DDevicePage::onProfileSwitched()
{
    profilePath = profiles->profilePath();
    currentLayer = profiles->currentLayer();
    loadProfileData();
}

void DDevicePage::on_pushButton_ProfileOperate_clicked()
{
    auto *menu = new DProfileMenuToolWidget(this);
    menu->setWindowOpacity(1.0);
    connect(menu, &DProfileMenuToolWidget::sigCloseMenuWidow, this, &DDevicePage::onCloseMenuWidow);
    connect(menu, &DProfileMenuToolWidget::sigProfileCreate, this, &DDevicePage::onProfileCreate);
    connect(menu, &DProfileMenuToolWidget::sigProfileDelete, this, &DDevicePage::onProfileDelete);
    connect(menu, &DProfileMenuToolWidget::sigProfileExport, this, &DDevicePage::onProfileExport);
    connect(menu, &DProfileMenuToolWidget::sigProfileImport, this, &DDevicePage::onProfileImport);
    connect(menu, &DProfileMenuToolWidget::sigProfileModifyName, this, &DDevicePage::onProfileModifyName);

    // A new pop-up on every click; the one before goes with it.
    if (arrowPopup && arrowPopup->findChild<DProfileMenuToolWidget *>())
        arrowPopup->deleteLater();
    auto *popup = new ArrowWidget(ArrowWidget::ArrowBottom, this);
    // The window a screen reader enters says which menu it is.
    popup->setAccessibleName(QObject::tr("Profile menu"));
    popup->setCenterWidget(menu);
    popup->setFixedSize(160, 180);
    popup->setArrowPosX(120);
    arrowPopup = popup;
    QPushButton *button = ui->pushButton_ProfileOperate;
    // Escape goes back to the button that opened the menu.
    connect(popup, &ArrowWidget::sigArrowWidgetEscape, this, [this] {
        WindowActivation::activate(window());
        ui->pushButton_ProfileOperate->setFocus(Qt::OtherFocusReason);
    });
    popup->popUpAt(button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6)) - QPoint(127, 200));
}

void DDevicePage::onCloseMenuWidow()
{
    // The keyboard goes on from the button that opened the menu, unless the action
    // chosen gives the focus elsewhere. Asked for while the menu still has it: a window
    // manager hands the activation on from the active window.
    WindowActivation::activate(window());
    ui->pushButton_ProfileOperate->setFocus(Qt::OtherFocusReason);
    if (arrowPopup)
        arrowPopup->hide();
}

void DDevicePage::onProfileCreate()
{
    profiles->createProfile();
}

void DDevicePage::onProfileDelete()
{
    // A download reads the current profile until it ends.
    if (customKeysPage->isDownloading())
        return;
    profiles->deleteProfile();
}

void DDevicePage::onProfileExport()
{
    profiles->exportProfile();
}

void DDevicePage::onProfileImport()
{
    profiles->importProfile();
}

void DDevicePage::onProfileModifyName()
{
    QString name;
    if (!profiles->currentProfileName(&name))
        return;
    ui->lineEdit_profileName->setText(name);
    ui->stackedWidget_2->setCurrentWidget(ui->page_ModifyName);
    // Typing goes into the name at once, replacing it.
    ui->lineEdit_profileName->setFocus(Qt::OtherFocusReason);
    ui->lineEdit_profileName->selectAll();
}

void DDevicePage::on_pushButton_Save_clicked()
{
    // A refused name leaves the edit open.
    if (profiles->renameProfile(ui->lineEdit_profileName->text()))
        ui->stackedWidget_2->setCurrentWidget(ui->page_ProfileList);
}

void DDevicePage::on_pushButton_Cancel_clicked()
{
    ui->lineEdit_profileName->clear();
    ui->stackedWidget_2->setCurrentWidget(ui->page_ProfileList);
}

void DDevicePage::onRestoreCurrentProfile()
{
    if (customKeysPage->isDownloading())
        return;
    profiles->resetProfile();
}

void DDevicePage::onDefaultLayerAndFnLayerSwitch(int pageIndex)
{
    if (customKeysPage->isDownloading())
        return;
    if (!profiles->switchLayer(pageIndex))
        return;
    // The keys the keyboard reserves for itself cannot be given a function on the FN layer.
    if (registry->currentLink())
        ProfileController::setKeysSelectable(registry->currentLink()->getCustomKeyList(), pageIndex == 0);
    DDataManager *dm = DDataManager::getInstance();
    if (dm->isMagneticKeyboard()) {
        customKeysPage->setPressModeSelectable(pageIndex);
        dm->setDefaultLayer(pageIndex == 0);
    }
}
