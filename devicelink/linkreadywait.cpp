#include "devicelink/linkreadywait.h"

#include "devicelink/ddevicekeyboardlink.h"

LinkReadyWait::LinkReadyWait(QObject *owner, std::function<void()> next) : QObject(owner), m_next(std::move(next))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &LinkReadyWait::finish);
}

void LinkReadyWait::start(DDeviceKeyboardLink *link, int ms, QObject *owner, std::function<void()> next)
{
    // A keyboard that went will not answer: waiting for it only holds up the change
    // that takes it away.
    if (!link || link->isLightListReady() || link->isDeviceLost()) {
        next();
        return;
    }
    auto *wait = new LinkReadyWait(owner, std::move(next));
    // Queued: the report that made the lists known is handled to its end first, as the
    // link's own follow-up queries go out before anything the page sends.
    connect(link, &DDeviceKeyboardLink::sigLightListReady, wait, &LinkReadyWait::finish, Qt::QueuedConnection);
    connect(link, &QObject::destroyed, wait, &LinkReadyWait::finish);
    connect(link, &DDeviceKeyboardLink::sigDeviceLost, wait, &LinkReadyWait::finish, Qt::QueuedConnection);
    wait->m_timer.start(ms);
}

void LinkReadyWait::finish()
{
    if (m_done)
        return;
    m_done = true;
    m_timer.stop();
    const std::function<void()> next = std::move(m_next);
    deleteLater();
    next();
}
