#include "devicelink/onboarddownload.h"

#include "devicelink/deviceoperations.h"
#include "devicelink/partiallayoutmark.h"
#include "model/logcategories.h"

#include "sdk/tavrixxml.h"

#include <QStringList>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

QTimer *singleShotTimer(QObject *parent, int ms)
{
    auto *timer = new QTimer(parent);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(ms);
    return timer;
}

}  // namespace

OnboardDownload::OnboardDownload(QObject *parent)
    : QObject(parent)
    , m_ackTimer(singleShotTimer(this, AckWaitMs))
    , m_pauseTimer(singleShotTimer(this, PauseMs))
    , m_statusTimer(singleShotTimer(this, StatusWaitMs))
{
    connect(m_ackTimer, &QTimer::timeout, this, &OnboardDownload::onAckTimeout);
    connect(m_pauseTimer, &QTimer::timeout, this, &OnboardDownload::onPauseOver);
    connect(m_statusTimer, &QTimer::timeout, this, &OnboardDownload::onStatusTimeout);
}

OnboardDownload::~OnboardDownload()
{
    if (m_markWriter) {
        m_markWriter->wait();
        delete m_markWriter;
    }
}

void OnboardDownload::setWaits(const Waits &waits)
{
    m_ackTimer->setInterval(waits.ackMs);
    m_pauseTimer->setInterval(waits.pauseMs);
    m_statusTimer->setInterval(waits.statusMs);
}

OnboardDownload::Waits OnboardDownload::waits() const
{
    return Waits {m_ackTimer->interval(), m_pauseTimer->interval(), m_statusTimer->interval()};
}

QString OnboardDownload::successNotice()
{
    return QObject::tr("Download config successful");
}

QString OnboardDownload::failureNotice()
{
    return QObject::tr("Download config failed, Please try again");
}

bool OnboardDownload::start(const OnboardDownloadTarget &target)
{
    if (m_active)
        return false;
    m_target = target;
    m_active = true;
    m_attempt = 0;
    m_wrote = false;
    m_markFailure.clear();
    m_pendingEnd = PendingEnd();
    m_markedBefore = true;  // a refusal leaves any mark as it is
    // Without an open keyboard or its profile files there is nothing to write, or nothing to write it from.
    if (!targetOpen() || m_target.profileFolder.isEmpty()) {
        finish(false, failureNotice(), Failure::NotReady);
        return true;
    }
    loadSeniorKeys();

    // Read once for both attempts, so the second sends what the first meant to.
    OnboardDownloadPlan::Input input;
    input.profileFolder = m_target.profileFolder;
    input.magnetic = m_target.magnetic;
    input.keyCodes = m_target.keyCodes;
    input.seniorKeys = m_seniorKeys;
    input.macroFile = m_target.macroPath;
    input.abilities = m_target.abilities;
    input.abilities.advancedKeys = m_target.magnetic;
    input.abilities.advancedKeyIds.clear();
    if (m_target.magnetic) {
        for (auto it = m_seniorKeys.cbegin(); it != m_seniorKeys.cend(); ++it)
            input.abilities.advancedKeyIds.insert(it.key());
    }
    m_plan = OnboardDownloadPlan::build(input);
    if (!m_plan.fitsKeyboard()) {
        // Slot numbers past the keyboard's last would be written nowhere or over other slots.
        QStringList refusals;
        if (m_plan.macroKeys > OnboardDownloadPlan::MacroSlots) {
            refusals << QObject::tr("Download refused: %n keys play macros, the keyboard holds %1 macros", nullptr,
                                    m_plan.macroKeys)
                            .arg(OnboardDownloadPlan::MacroSlots);
        }
        if (m_plan.seniorKeys > OnboardDownloadPlan::SeniorKeySlots) {
            refusals << QObject::tr("Download refused: %n keys are bound to advanced keys, the keyboard holds "
                                    "%1 advanced keys",
                                    nullptr, m_plan.seniorKeys)
                            .arg(OnboardDownloadPlan::SeniorKeySlots);
        }
        using Lack = KeyboardAbilities::Lack;
        if (m_plan.missingSeniorKeys > 0) {
            const int missing = m_plan.missingSeniorKeys;
            refusals << (m_target.magnetic
                             ? QObject::tr("Download refused: %n keys are bound to advanced keys that no longer "
                                           "exist: %1",
                                           nullptr, missing)
                             : QObject::tr("Download refused: %n keys are bound to advanced keys, this keyboard has "
                                           "none: %1",
                                           nullptr, missing))
                            .arg(unperformableKeyNames({Lack::AdvancedKeys, Lack::AdvancedKeyGone}, false));
        }
        const QString others = unperformableKeyNames({Lack::AdvancedKeys, Lack::AdvancedKeyGone}, true);
        if (!others.isEmpty())
            refusals << QObject::tr("Download refused: this keyboard cannot perform what these keys are given: %1")
                            .arg(others);
        // A macro cut to its slot or with its delays clamped would play something else
        // than was recorded (a key left held down), so none of the profile is sent.
        for (const OnboardDownloadPlan::UnplayableMacro &macro : qAsConst(m_plan.unplayableMacros)) {
            if (macro.missingCopy) {
                refusals << QObject::tr("Download refused: the macro \"%1\" a key plays is missing from the profile; "
                                        "assign the macro to the key again")
                                .arg(macro.name);
            } else if (macro.events == 0) {
                refusals << QObject::tr("Download refused: the macro \"%1\" a key plays has no events; record it "
                                        "or assign another macro to the key")
                                .arg(macro.name);
            } else if (macro.fit == OnboardPackets::MacroFit::TooManyEvents) {
                refusals << QObject::tr("Download refused: the macro \"%1\" has %n events, a key can play at most %2",
                                        nullptr, macro.events)
                                .arg(macro.name, QString::number(OnboardPackets::MacroEventSlots));
            } else {
                refusals << QObject::tr("Download refused: the macro \"%1\" has a delay of %2 ms, the keyboard "
                                        "holds at most %3 ms")
                                .arg(macro.name, QString::number(macro.longestDelayMs),
                                     QString::number(OnboardPackets::MaxEventDelayMs));
            }
        }
        finish(false, refusals.join(QLatin1Char('\n')), Failure::Refused);
        return true;
    }

    m_targetGone = connect(m_target.hid.data(), &QObject::destroyed, this, [this] {
        if (m_active)
            finish(false, failureNotice(), Failure::Gone);
    });
    // From the first packet on, the keyboard's memory is being rewritten: a quit waits
    // for the end instead of leaving a half-written profile in it.
    DeviceOperations::instance()->begin(this, QStringLiteral("Download"));
    writeMark();
    return true;
}

// The mark goes on disk before the first packet leaves: a kill between two packets
// leaves the memory half written with no chance to say so later. Its synced write takes
// a while on a slow disk, so it is made on a thread of its own and the packets leave when
// it reports; a mark that cannot be written means nothing is sent. A Download that ends
// having sent nothing takes away a mark it put down itself.
void OnboardDownload::writeMark()
{
    auto write = std::make_shared<MarkWrite>();
    write->folder = m_target.profileFolder;
    m_markWrite = write;
    m_markWriter = QThread::create([write] {
        write->markedBefore = PartialLayoutMark::isSet(write->folder);
        write->written = write->markedBefore || PartialLayoutMark::set(write->folder, true, &write->failure);
    });
    connect(m_markWriter, &QThread::finished, this, &OnboardDownload::onMarkWritten);
    m_markWriter->start();
}

void OnboardDownload::onMarkWritten()
{
    // Its finished signal comes just before the thread ends.
    QThread *writer = std::exchange(m_markWriter, nullptr);
    writer->wait();
    delete writer;
    const std::shared_ptr<MarkWrite> write = std::move(m_markWrite);
    m_markedBefore = write->markedBefore;
    if (m_pendingEnd.due) {
        // The keyboard went meanwhile: nothing was sent, and a mark written meanwhile goes.
        const PendingEnd pending = std::exchange(m_pendingEnd, PendingEnd());
        finish(pending.success, pending.notice, pending.failure);
        return;
    }
    if (!write->written) {
        m_markFailure = write->failure;
        qCDebug(lcDevice) << "Download: not started, the mark of a Download under way cannot be written";
        finish(false, failureNotice() + QLatin1Char('\n') + m_markFailure, Failure::MarkUnwritten);
        return;
    }
    startAttempt();
}

void OnboardDownload::loadSeniorKeys()
{
    if (!m_target.magnetic)
        return;  // other keyboards keep what an earlier download loaded
    m_seniorKeys.clear();
    QList<SeniorKeyInfo> items;
    if (!CTavrixXML_SeniorKey_SelectAllInfoItem(m_target.seniorKeyPath, items))
        return;
    for (const SeniorKeyInfo &info : items)
        m_seniorKeys.insert(info.bindingIndex, info);
}

QString OnboardDownload::unperformableKeyNames(std::initializer_list<KeyboardAbilities::Lack> lacks, bool others) const
{
    QStringList names;
    for (const OnboardDownloadPlan::UnperformableKey &key : qAsConst(m_plan.unperformableKeys)) {
        const bool listed = std::find(lacks.begin(), lacks.end(), key.lack) != lacks.end();
        if (listed == others)
            continue;
        const QString name = m_target.keyNames.value(key.keyCode, QString::number(key.keyCode));
        names << (key.layerCode == OnboardDownloadPlan::Layers[1].code
                      ? QStringLiteral("%1 (%2)").arg(name, QObject::tr("FN layer"))
                      : name);
    }
    return names.join(QStringLiteral(", "));
}

void OnboardDownload::startAttempt()
{
    m_step = 0;
    m_wait = Wait::None;
    m_acked = true;
    m_running = true;
    m_status = -1;
    m_resends = 0;
    m_lastPacket = HidReport();
    run();
}

void OnboardDownload::run()
{
    while (m_active && m_wait == Wait::None && m_step < m_plan.steps.size()) {
        const OnboardStep &step = m_plan.steps.at(m_step);
        switch (step.kind) {
        case OnboardStep::KeyPacket:
            if (m_running
                && !queue(step.report, "Download: a key report could not be queued: the keyboard is not open"))
                return;
            break;
        case OnboardStep::AckedPacket:
            if (m_running && !m_acked) {
                // The previous packet is still unacknowledged: wait, resending it on time-outs.
                m_resends = 0;
                m_wait = Wait::Ack;
                m_ackTimer->start();
                return;
            }
            if (m_running) {
                m_lastPacket = step.report;
                m_acked = false;
                if (!queue(step.report, "Download: a macro report could not be queued: the keyboard is not open"))
                    return;
            }
            break;
        case OnboardStep::SeniorKeyPacket:
            if (!queue(step.report, "Download: an advanced-key report could not be queued: the keyboard is not open"))
                return;
            break;
        case OnboardStep::Pause:
            ++m_step;
            m_wait = Wait::Pause;
            m_pauseTimer->start();
            return;
        case OnboardStep::StatusWait:
            if (m_status != -1) {
                endAttempt(true);
            } else {
                m_wait = Wait::Status;
                m_statusTimer->start();
            }
            return;
        case OnboardStep::LayerUnreadable:
            qCDebug(lcDevice) << "Download: a layer file holds no profile index";
            endAttempt(false);
            return;
        }
        ++m_step;
    }
}

bool OnboardDownload::queue(const HidReport &report, const char *failureLine)
{
    if (targetOpen() && m_target.hid->appendCmdData(report.data()) == 0) {
        m_wrote = true;
        return true;
    }
    qCDebug(lcDevice) << failureLine;
    // The target is fixed for the whole download; once it is closed nothing can reach it.
    finish(false, failureNotice(), Failure::Gone);
    return false;
}

void OnboardDownload::onAcknowledgement(const QString &devicePath)
{
    if (!m_active || devicePath != m_target.devicePath)
        return;
    m_acked = true;
    if (m_wait == Wait::Ack) {
        m_ackTimer->stop();
        m_wait = Wait::None;
        run();
    }
}

void OnboardDownload::onAckTimeout()
{
    if (m_wait != Wait::Ack)
        return;
    if (++m_resends > Resends) {
        // Out of resends: the rest of the attempt's key and macro packets are dropped.
        m_running = false;
        m_wait = Wait::None;
        run();
        return;
    }
    if (!queue(m_lastPacket, "Download: a macro report could not be queued: the keyboard is not open"))
        return;
    m_ackTimer->start();
}

void OnboardDownload::onPauseOver()
{
    if (m_wait != Wait::Pause)
        return;
    m_wait = Wait::None;
    run();
}

void OnboardDownload::onDownloadStatus(const QString &devicePath, int status)
{
    if (!m_active || devicePath != m_target.devicePath)
        return;
    m_status = status;
    if (m_wait == Wait::Status) {
        m_statusTimer->stop();
        endAttempt(true);
    }
}

void OnboardDownload::onStatusTimeout()
{
    if (m_wait == Wait::Status)
        endAttempt(true);
}

void OnboardDownload::onDeviceRemoved(const QString &devicePath)
{
    if (m_active && devicePath == m_target.devicePath)
        finish(false, failureNotice(), Failure::Gone);
}

// statusOk: the attempt got as far as its status wait.
void OnboardDownload::endAttempt(bool statusOk)
{
    stopTimers();
    m_wait = Wait::None;
    const bool success = statusOk && m_running && m_status == 1;
    if (!success && m_attempt + 1 < Attempts) {
        ++m_attempt;
        qCDebug(lcDevice) << "Download: no answer from the keyboard, trying again";
        startAttempt();
        return;
    }
    Failure failure = Failure::None;
    if (!statusOk)
        failure = Failure::Unreadable;
    else if (!success)
        failure = m_running && m_status != -1 ? Failure::Rejected : Failure::NoAnswer;
    finish(success, success ? successNotice() : failureNotice(), failure);
}

void OnboardDownload::finish(bool success, const QString &notice, Failure failure)
{
    stopTimers();
    if (m_markWriter) {
        // Ended before anything was sent; the end is made when the mark's write is over.
        if (!m_pendingEnd.due)
            m_pendingEnd = PendingEnd {true, success, notice, failure};
        return;
    }
    disconnect(m_targetGone);
    m_active = false;
    m_failure = success ? Failure::None : failure;
    m_wait = Wait::None;
    // A completed Download takes the mark away; one that sent nothing leaves what was there.
    if (success || (!m_wrote && !m_markedBefore))
        PartialLayoutMark::set(m_target.profileFolder, false);
    Q_EMIT sigDownloadFinished(success, notice);
    if (!m_active)
        DeviceOperations::instance()->end(this);
}

void OnboardDownload::stopTimers()
{
    m_ackTimer->stop();
    m_pauseTimer->stop();
    m_statusTimer->stop();
}
