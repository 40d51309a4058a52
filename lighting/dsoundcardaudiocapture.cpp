#include "lighting/dsoundcardaudiocapture.h"

#include "platform/audiopacketsource.h"
#include "platform/crashdump.h"
#include "platform/pulseloopbacksource.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

DSoundCardAudioCapture::DSoundCardAudioCapture(QObject *parent) : QObject(parent)
{
    m_factory = [] { return std::unique_ptr<AudioPacketSource>(new PulseLoopbackSource); };
}

DSoundCardAudioCapture::~DSoundCardAudioCapture()
{
    stopCapture();
    // A thread still running at the process's end would run into the destruction of
    // what it uses; its read returns within a packet's time.
    joinEnded(FinishWaitMs);
}

void DSoundCardAudioCapture::joinEnded(int waitMs)
{
    QElapsedTimer waited;
    waited.start();
    for (Runner &runner : m_runners) {
        while (!runner.run->ended.load() && waited.elapsed() < waitMs)
            QThread::msleep(5);
        if (runner.run->ended.load())
            runner.thread.join();
        else if (waitMs > 0)
            runner.thread.detach();  // blocked in the sound server: let it end on its own
    }
    m_runners.erase(std::remove_if(m_runners.begin(), m_runners.end(),
                                   [](const Runner &runner) { return !runner.thread.joinable(); }),
                    m_runners.end());
}

int DSoundCardAudioCapture::startCapture()
{
    if (m_running)
        return 0;
    auto run = std::make_shared<Run>();
    run->source = m_factory ? m_factory() : nullptr;
    int blockAlign = 0;
    if (!run->source || !run->source->open(&blockAlign) || blockAlign <= 0)
        return -1;
    run->blockAlign = blockAlign;
    joinEnded();
    m_run = run;
    m_runners.push_back(Runner {run, std::thread(&DSoundCardAudioCapture::captureLoop, this, run)});
    m_running = true;
    return 0;
}

int DSoundCardAudioCapture::stopCapture()
{
    m_running = false;
    if (m_run) {
        std::lock_guard<std::mutex> lock(m_run->handOver);
        m_run->stopped = true;
    }
    m_run.reset();
    return 0;
}

void DSoundCardAudioCapture::captureLoop(DSoundCardAudioCapture *owner, std::shared_ptr<Run> run)
{
    CrashDump::prepareThisThread();
    QByteArray packet;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(run->handOver);
            if (run->stopped)
                break;
        }
        if (!run->source->readPacket(&packet))
            break;  // a failed source ends the thread; isCapturing answers true until stopped
        const int frames = packet.size() / run->blockAlign;
        if (frames == 0)
            continue;
        const int size = frames * run->blockAlign;
        // Checked and handed over under the lock: once stopCapture returned, this object
        // may be gone and is never touched again.
        std::lock_guard<std::mutex> lock(run->handOver);
        if (run->stopped)
            break;
        packet.truncate(size);
        emit owner->sigSendCaptureAudioData(packet);
    }
    run->source->close();
    run->ended.store(true);
}
