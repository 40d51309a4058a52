/*
 * Starts an emulated keyboard in a temporary folder, with an I/O thread object for it whose data
 * and serial signals are gathered into lists in arrival order. open() connects to the device's
 * socket and may start the loop. waitForQueuedCommands() queues a tagged handshake and waits until
 * the emulator has received it.
 */
#include "support/emuiofixture.h"

#include "support/waituntil.h"

EmuIoFixture::EmuIoFixture(const QString &model, bool receiver)
{
    qputenv("TAVRIX_EMU_DIR", m_dir.path().toLocal8Bit());
    const EmuModelInfo info = EmuModels::find(model);
    m_device = std::make_unique<EmuDevice>(m_dir.path(), info, QString(), receiver);
    m_device->start();
    m_hid = std::make_unique<MainHidInterFace>(0, info.name);
    connect(m_hid.get(), &MainHidInterFace::sigHidDataArrived, this, &EmuIoFixture::onHidDataArrived);
    connect(m_hid.get(), &MainHidInterFace::sigHidSnGetOver, this, &EmuIoFixture::onHidSnGetOver);
}

EmuIoFixture::~EmuIoFixture()
{
    // The I/O object goes before the device it talks to.
    m_hid.reset();
    m_device.reset();
}

bool EmuIoFixture::open(bool startThread)
{
    if (m_hid->openHid(m_device->socketPath()) != 0)
        return false;
    if (startThread)
        m_hid->start(QThread::InheritPriority);
    return true;
}

bool EmuIoFixture::waitForQueuedCommands(int timeoutMs)
{
    HidReport marker = HidReport::command(HidCmd::ShakeHands, 0, 0x01);
    marker[10] = 0xA5;
    // The counter makes each marker differ from earlier ones, so an old marker's arrival cannot
    // end a later wait.
    marker[11] = static_cast<uint8_t>(++m_markers);
    // A non-zero return is taken as a refused queue, and then there is nothing to wait for.
    if (m_hid->appendCmdData(marker.data()) != 0)
        return false;
    return waitUntil([&] { return m_device->receivedReports().contains(marker); }, timeoutMs);
}

void EmuIoFixture::onHidDataArrived(const QByteArray &data, int length, int threadIndex)
{
    Q_UNUSED(length)
    Q_UNUSED(threadIndex)
    m_data.append(HidReport::fromByteArray(data));
}

void EmuIoFixture::onHidSnGetOver(const QByteArray &data, QString strHidName)
{
    m_serial.append({HidReport::fromByteArray(data), strHidName});
}
