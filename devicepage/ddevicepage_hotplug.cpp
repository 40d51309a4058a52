// Hot-plug of devices: after the main window's notice the device registry lists the
// devices again and hands the page each device that came or went; the page updates
// its cards, makes the switches the registry chooses, and reorders the list.
#include "appcore/ddatamanager.h"
#include "devicelink/ddevicekeyboardlink.h"
#include "devicelink/mainhidinterface.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/ddevicepage.h"
#include "keyboardview/hiddevicejoinframe.h"
#include "keyboardview/keyboardbutcustom.h"
#include "keys/dcustomkeyspage.h"
#include "lighting/lightdealmain.h"
#include "model/logcategories.h"
#include "ui_ddevicepage.h"

#include <QTimer>

#include <cstring>

namespace {

QString modelOf(const hidStructInfoAll &info)
{
    return QString::fromLatin1(info.hidName, int(strnlen(info.hidName, sizeof info.hidName)));
}

}  // namespace

void DDevicePage::hidDeviceConnectChanging(int changeType, QString)
{
    if (isDownloading())
        endDownloadIfTargetGone(DeviceRegistry::enumerate());
    // A change that comes while another change, a switch, a download or the start-up
    // is under way is not lost: it is handled as soon as the page is free again.
    if (isBusy()) {
        registry->deferHotPlug();
        return;
    }
    // The notice names no device and may stand for several: one listing of the devices,
    // then the changes it shows one after the other until the page's devices match it. A
    // change that comes while they are handled brings its own notice, which waits.
    registry->runHotPlug(changeType);
}

void DDevicePage::initHotPlug()
{
    DeviceRegistry::HotPlugHandlers handlers;
    handlers.arrival
        = [this](const QString &path, std::function<void()> done) { handleArrival(path, std::move(done)); };
    handlers.removal = [this](const QString &path, std::function<void()> done) {
        handleRemoval(path, registry->hotPlug().fresh, std::move(done));
    };
    handlers.settled = [this](const DeviceRegistry::HotPlugRun &run) {
        if (run.changed
            || (run.changeType != kChangeArrival && run.changeType != kChangeRemoval && run.changeType != 0))
            reorderDeviceList();
        if (run.removed)
            Q_EMIT sigIntoOrRemoveHidOver();
    };
    registry->setHotPlugHandlers(handlers);
    registry->setSwitcher([this](DeviceRegistry::Choice why, const QString &path, int tab, std::function<void()> done) {
        followChoice(why, path, tab, std::move(done));
    });
    connect(registry, &DeviceRegistry::hotPlugFinished, this, [this](bool changed) {
        if (changed)
            Q_EMIT sigKeyboardsChanged();
    });
}

void DDevicePage::handleArrival(const QString &newPath, std::function<void()> done)
{
    qCDebug(lcDevice) << "A keyboard arrived: reading the device list again";
    const hidStructInfoAll record = registry->arrivalRecord(newPath);
    ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);

    const QString model = modelOf(record);
    DDeviceListItem *card = deviceCards.take(model);
    if (!card)
        card = newCard(record);
    deviceCards.insert(newPath, card);
    card->setDeviceInfo(record);

    // The registry takes it in, opens its link and makes it current when its rule says so.
    registry->takeArrival(newPath, [this, done] {
        if (!currentCard || !registry->currentLink())
            showNoDevice();
        qCDebug(lcDevice) << "The arrival is handled";
        done();
    });
}

void DDevicePage::handleRemoval(const QString &oldPath, const QMap<QString, hidStructInfoAll> &present,
                                std::function<void()> done)
{
    qCDebug(lcDevice) << "A keyboard left: reading the device list again";
    hidStructInfoAll record = registry->info(oldPath);
    const QString model = modelOf(record);
    // The card now stands for its model: its key becomes the model name.
    std::memset(record.hidPath, 0, sizeof record.hidPath);
    std::memcpy(record.hidPath, record.hidName, strnlen(record.hidName, sizeof record.hidName - 1));
    record.onlineStatus = 0;
    DDeviceListItem *card = deviceCards.take(oldPath);
    if (card) {
        card->setDeviceInfo(record);
        deviceCards.insert(model, card);
    }
    const bool namedAsleep = asleepTipPath == oldPath;
    if (namedAsleep)
        asleepTipPath.clear();

    const bool wasCurrent = card && card == currentCard;
    if (wasCurrent) {
        if (keyboardView)
            keyboardView->clearSelection(false);
        if (lightEngine->isKeyTickRunning() || lightEngine->isSideTickRunning())
            stopLightEngine();
        customKeysPage->setInteractiveLightCapture(false, 0);
        customKeysPage->closeKeyboardEditors();
        if (MainHidInterFace *hid = registry->currentHid()) {
            hid->closeHid();
            hid->quit();
        }
        currentCard = nullptr;
        registry->clearCurrentDevice();
        waitingForSerial = false;
        serialPollTimer->stop();
    }
    // Its record, link and receiver state go; another device's I/O thread is told to end
    // here, the current one's was above.
    registry->removeDevice(oldPath, !wasCurrent);
    qCDebug(lcDevice) << "The removal is handled";
    // Another device takes the current one's place, unless a cut Download holds it.
    if (wasCurrent && holdsCutDownloadPlace(oldPath)) {
        showNoDevice();
        done();
        return;
    }
    if (!wasCurrent || registry->isEmpty() || !selectFallbackDevice(&present, done)) {
        if (wasCurrent || (namedAsleep && !currentCard))
            showNoDevice();
        done();
    }
}

bool DDevicePage::selectFallbackDevice(const QMap<QString, hidStructInfoAll> *present, std::function<void()> done)
{
    return registry->chooseFallback(present, [this, done] {
        if (!currentCard)
            showNoDevice();
        if (done)
            done();
    });
}

void DDevicePage::followChoice(DeviceRegistry::Choice why, const QString &path, int tab, std::function<void()> done)
{
    hidStructInfoAll record = registry->info(path);
    if (why == DeviceRegistry::Choice::StartUp) {
        // Nothing is current yet: the device is opened without a switch.
        ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
        openDevice(record, std::move(done));
        return;
    }
    record.onlineStatus = 1;
    if (why != DeviceRegistry::Choice::Wake) {
        switchToDevice(record, nullptr, std::move(done));
        return;
    }
    // A keyboard back from sleep: its lights are asked for again and the user's tab on
    // it taken up again.
    const QPointer<DDeviceKeyboardLink> link = registry->link(path);
    switchToDevice(record, nullptr, [this, link, tab, done] {
        if (link && registry->currentLink() == link) {
            link->requeryLightConfig();
            if (!waitingForSerial)
                ui->stackedWidget_3->setCurrentWidget(ui->page_HaveDevice);
            showMainTab(tab);
        }
        done();
    });
}

void DDevicePage::reorderDeviceList()
{
    QList<DDeviceListItem *> first;
    QList<DDeviceListItem *> second;
    QList<DDeviceListItem *> third;
    if (currentCard)
        first.append(currentCard);
    for (DDeviceListItem *card : deviceCards) {
        if (card == currentCard)
            continue;
        if (card->onlineStatus() == 1)
            (card->hidInfo().connectType == 0 ? first : second).append(card);
        else
            third.append(card);
    }

    const QList<DDeviceListItem *> keep = deviceCards.values();
    while (deviceListLayout->count() > 1) {
        QLayoutItem *item = deviceListLayout->takeAt(0);
        QWidget *w = item->widget();
        delete item;
        auto *card = qobject_cast<DDeviceListItem *>(w);
        if (card && !keep.contains(card)) {
            card->setParent(nullptr);
            card->deleteLater();
        }
    }
    deviceListLayout->setContentsMargins(12, 0, 12, 0);  // the same either way round
    deviceListLayout->setSpacing(10);
    for (DDeviceListItem *card : first + second + third)
        deviceListLayout->insertWidget(deviceListLayout->count() - 1, card);
    refreshCardMarks();
    updateCardFocus();
    qCDebug(lcDevice) << "The device list is read again";
}
