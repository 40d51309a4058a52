// What the application sends the keyboard: light modes, custom colours, light frames and
// the update-mode request.
#include "devicelink/ddevicehidcmdsend.h"
#include "devicelink/ddevicekeyboardlink.h"
#include "devicelink/lightframereports.h"
#include "devicelink/lightmodes.h"
#include "devicelink/mainhidinterface.h"

#include <QDateTime>

void DDeviceKeyboardLink::sendThrough(MainHidInterFace *hid)
{
    m_sendThrough = hid;
}

MainHidInterFace *DDeviceKeyboardLink::outgoing() const
{
    // The link's own I/O object comes first. The borrowed one is held by QPointer, so it reads
    // null once that object is destroyed, and then nothing is queued.
    return m_hid ? m_hid : m_sendThrough.data();
}

bool DDeviceKeyboardLink::sendCommand(const HidReport &report, int pauseAfterMs)
{
    MainHidInterFace *hid = outgoing();
    // Both a missing I/O object and a negative result from appendCmdData count as not queued.
    return hid && hid->appendCmdData(report.data(), pauseAfterMs) >= 0;
}

bool DDeviceKeyboardLink::sendLightMode(const colorInfoData &data, int target)
{
    return sendCommand(LightModes::modeReport(data, target, QDateTime::currentMSecsSinceEpoch()));
}

bool DDeviceKeyboardLink::sendCustomLightUpload(int slot, const QList<QColor> &colours, const colorInfoData &record)
{
    if (!outgoing())
        return false;
    bool queued = true;
    const QList<HidReport> packets = DDeviceHidCmdSend::buildCustomLedReports(slot, colours);
    for (int p = 0; p < packets.size(); ++p) {
        // The I/O thread holds the mode report back until the keyboard has taken the colours in.
        const int pause = p + 1 == packets.size() ? DDeviceHidCmdSend::CustomLedSettleMs : 0;
        // Each packet is tried even after one fails, and queued stays false once any send fails.
        // With 3 packets, only p = 2 gets CustomLedSettleMs, since p + 1 == 3.
        queued = sendCommand(packets[p], pause) && queued;
    }
    // The mode report is queued even if a colour packet failed. The result is true only when every
    // report was queued.
    return sendCommand(LightModes::customUploadModeReport(record)) && queued;
}

bool DDeviceKeyboardLink::sendLightSynchronize(bool on)
{
    return sendCommand(LightFrameReports::synchronize(on));
}

bool DDeviceKeyboardLink::sendLightFrameReport(const HidReport &report)
{
    MainHidInterFace *hid = outgoing();
    // Frame reports go to the separate light queue, not the command queue.
    return hid && hid->appendLightData(report.data()) >= 0;
}

bool DDeviceKeyboardLink::isLightQueueEmpty() const
{
    MainHidInterFace *hid = outgoing();
    // With no I/O object, the queue counts as empty.
    return !hid || hid->isLightQueueEmpty();
}

void DDeviceKeyboardLink::setLightSendEnabled(bool enabled)
{
    if (MainHidInterFace *hid = outgoing())
        hid->setLightSendEnabled(enabled);
}

bool DDeviceKeyboardLink::requestUpdateMode()
{
    return sendCommand(LightFrameReports::updateModeRequest());
}
