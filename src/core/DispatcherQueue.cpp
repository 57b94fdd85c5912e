/*
 * Posts work as queued calls on an anchor object, whose thread affinity decides where the work
 * runs.
 */
#include "core/DispatcherQueue.h"

#include <QThread>

namespace Platform {

DispatcherQueue::DispatcherQueue() : m_anchor(std::make_unique<QObject>()) {}

DispatcherQueue::~DispatcherQueue() = default;

bool DispatcherQueue::TryEnqueue(std::function<void()> work) const
{
    // An empty function would otherwise throw later, when the event loop calls it.
    if (!work)
        return false;
    return QMetaObject::invokeMethod(m_anchor.get(), std::move(work), Qt::QueuedConnection);
}

bool DispatcherQueue::HasThreadAccess() const { return QThread::currentThread() == m_anchor->thread(); }

} // namespace Platform
