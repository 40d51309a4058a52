// Light synchronisation: the keyboard follows the application's frames.
#include "devicelink/lightframemodels.h"
#include "devicelink/lightframereports.h"
#include "keyboardview/keyboardbutcustom.h"
#include "lighting/lightdealmain.h"
#include "lighting/lighttickthreads.h"
#include "model/logcategories.h"

#include <QDateTime>
#include <QTimer>

namespace {

QVector<QColor> previewRun(const QColor *first, int count)
{
    QVector<QColor> colours;
    colours.reserve(count);
    for (int n = 0; n < count; ++n)
        colours.append(first[n]);
    return colours;
}

}  // namespace

HidReport lightDealMain::synchronizeReport() const
{
    return LightFrameReports::synchronize(m_synchronizing);
}

void lightDealMain::setLightSynchronize(bool on)
{
    wakeTicks();
    if (on) {
        // A send tick still finishing after a stop would otherwise swallow this start.
        if (m_sendTick->isRunning() && !m_sendTick->runFlag())
            m_sendTick->waitEnded();
        if (m_sendTick->isRunning())
            return;
        if (m_link)
            m_link->setLightSendEnabled(true);
        m_synchronizing = true;
        m_lastStreamed.clear();
        onSendLightSynchronize0x17Cmd();
        m_keepAlive->start();
        m_sendTick->setRunFlag(true);
        m_sendTick->start(QThread::InheritPriority);
        return;
    }
    // Only a running synchronisation is ended: a second stop while the tick finishes queues nothing.
    if (!m_sendTick->isRunning() || !m_sendTick->runFlag())
        return;
    if (m_link)
        m_link->setLightSendEnabled(false);
    m_sendTick->setRunFlag(false);
    m_sendTick->quit();
    if (m_keepAlive->isActive())
        m_keepAlive->stop();
    m_synchronizing = false;
    onSendLightSynchronize0x17Cmd();
}

// The keyboard shows the frame of the last pass, and nothing of it is still on its way.
bool lightDealMain::isFrameSent() const
{
    if (!m_synchronizing || m_device.connectType != 0)
        return true;
    return !m_resendFrame && (!m_link || m_link->isLightQueueEmpty()) && m_lastStreamed == usbFrameReports();
}

void lightDealMain::queueCommand(const HidReport &report, const char *failureLine)
{
    if (m_link && !m_link->sendCommand(report))
        qCDebug(lcLight) << failureLine;
}

void lightDealMain::onSendLightSynchronize0x17Cmd()
{
    queueCommand(synchronizeReport(), "Switching light synchronisation failed: the keyboard is not open");
    m_resendFrame = true;
    // The frame goes out again with it. A still light sends it from here rather than
    // waking every tick for it; should it not go out now, the ticks take over.
    if (m_ticksResting && m_synchronizing)
        onDeviceUpdateAllKeyColorSendKeyboardHid();
    if (m_resendFrame && m_synchronizing && m_device.connectType == 0)
        wakeTicks();
}

void lightDealMain::onDeviceUpdateAllKeyColorSendKeyboardHid()
{
    switch (m_device.connectType) {
    case 0: sendFrameOverUsb(); break;
    case 1: sendFrameOver24G(); break;
    default: break;
    }
}

QList<HidReport> lightDealMain::usbFrameReports() const
{
    const int sideCount = qBound(0, LightFrameModels::sideLightCount(m_modelName), int(kSideCells));
    return LightFrameReports::usbFrame(previewRun(m_preview, kKeyCells), previewRun(m_preview + kKeyCells, sideCount));
}

QList<HidReport> lightDealMain::customLedReports() const
{
    QVector<QColor> colours;
    colours.reserve(kKeyCells);
    for (int n = 0; n < kKeyCells; ++n) {
        const keyboardButCustom *button = keyButtons[n / kColumns][n % kColumns];
        colours.append(button ? button->customLightColor() : QColor(0, 0, 0));
    }
    return LightFrameReports::customLedFrame(colours);
}

void lightDealMain::sendFrameOverUsb()
{
    if (m_usbPassBusy || !m_keyFrameRendered)
        return;
    // The link takes a frame only whole and drops one that arrives while the previous is
    // still being written: such a frame waits for the next tick instead.
    if (m_link && !m_link->isLightQueueEmpty())
        return;
    const QList<HidReport> reports = usbFrameReports();
    // A frame the keyboard already shows is not streamed again; it is repeated only with
    // the synchronisation keep-alive, which is what keeps the keyboard following us.
    if (reports == m_lastStreamed && !m_resendFrame)
        return;
    m_usbPassBusy = true;
    for (const HidReport &report : reports)
        sendKeyColorReport(report);
    m_usbPassBusy = false;
    m_lastStreamed = reports;
    m_resendFrame = false;
}

void lightDealMain::sendKeyColorReport(const HidReport &report)
{
    if (m_reportBusy || !m_synchronizing)
        return;
    m_reportBusy = true;
    if (m_link && !m_link->sendLightFrameReport(report))
        qCDebug(lcLight) << "A key colour frame could not be queued: the keyboard is not open (cable)";
    m_reportBusy = false;
}

HidReport lightDealMain::compactReport(qint64 epochMs)
{
    LightFrameReports::CompactLightFrame frame;
    frame.keyMode = m_keyboardInfo.lightMode;
    switch (m_keyboardInfo.lightMode) {
    case 100: {
        if (m_columnLevels.isEmpty() || m_columnIntensities.isEmpty())
            break;
        // Each band shows its last column.
        int last = -1;
        for (int b = 0; b < m_bars.size(); ++b) {
            const int n = b < m_columnsPerBand.size() ? m_columnsPerBand[b] : 0;
            if (n <= 0)
                break;  // the bands are walked only while they have columns
            last += n;
            if (last >= m_columnLevels.size() || last >= m_columnIntensities.size())
                break;
            frame.spectrumBands.append({m_columnLevels[last], m_columnIntensities[last]});
        }
        break;
    }
    case 0:
    case 1:
    case 3: frame.keyColour = {m_preview[0].red(), m_preview[0].green(), m_preview[0].blue()}; break;
    case 6:
    case 7:
    case 8:
    case 11:
    case 16:
        if (m_rippleRow != -1 && m_rippleColumn != -1) {
            frame.hasPoint = true;
            frame.pointRow = m_rippleRow;
            frame.pointColumn = m_rippleColumn;
            frame.pointColour = {m_rippleColour.red, m_rippleColour.green, m_rippleColour.blue};
            // A ripple starts once.
            m_rippleRow = -1;
            m_rippleColumn = -1;
        }
        break;
    case 12:
        if (!m_speedRespond.isEmpty()) {
            frame.hasSpeedKey = true;
            frame.speedKey = m_speedRespond.lastKey();
            frame.speedValue = m_speedRespond.last();
        }
        break;
    case 14:
        if (m_keyFrame[0].triggerFlag == 1) {
            const AutoRippleLightConfig a = CTavrixHid_GetCurrentAutoRippleLightConfig();
            frame.hasPoint = true;
            frame.pointRow = a.row;
            frame.pointColumn = a.column;
            frame.pointColour = {a.red, a.green, a.blue};
        }
        break;
    default: break;
    }
    if (m_sideLightsPresent) {
        frame.sideLights = true;
        frame.sideMode = m_sideInfo.lightMode;
        const QColor c = m_preview[kKeyCells];
        frame.sideColour = {c.red(), c.green(), c.blue()};
        if (m_sideInfo.lightMode == 3) {
            const SideCollisionLightConfig s = CTavrixHid_GetSideCollisionLightRunningConfig();
            frame.collisionLeft = s.leftPosition;
            frame.collisionRight = s.rightPosition;
            frame.collisionColour = {s.red, s.green, s.blue};
        }
    }
    return LightFrameReports::compactFrame(frame, epochMs);
}

void lightDealMain::sendFrameOver24G()
{
    const HidReport report = compactReport(QDateTime::currentMSecsSinceEpoch());
    if (m_link && !m_link->sendCommand(report))
        qCDebug(lcLight) << "A key colour frame could not be queued: the keyboard is not open (receiver)";
}

void lightDealMain::setInteractLightPoint(int row, int column)
{
    if (m_device.connectType != 1)
        return;
    wakeTicks();
    m_rippleRow = row;
    m_rippleColumn = column;
    m_rippleColour = CTavrixHid_GetCurrentRippleLightColor();
}
