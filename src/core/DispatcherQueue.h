#pragma once
// The UI thread's queue of work, as the application publishes it for the whole program
// (ConfigurationObjects::Morv::DispatcherQueue). Work given to TryEnqueue runs later, in the order
// given, on the thread that made the queue, from that thread's event loop; never inside the call.
//
// TryEnqueue may be called from any thread; the queue itself is made and destroyed on its thread.

#include <QObject>

#include <functional>
#include <memory>

namespace Platform {

class DispatcherQueue {
public:
    /// A queue of the calling thread.
    DispatcherQueue();
    ~DispatcherQueue();
    DispatcherQueue(const DispatcherQueue&) = delete;
    DispatcherQueue& operator=(const DispatcherQueue&) = delete;

    /// Queues `work`; false when it could not be queued (nothing runs then).
    bool TryEnqueue(std::function<void()> work) const;
    /// Whether the caller runs on the queue's thread.
    bool HasThreadAccess() const;

private:
    std::unique_ptr<QObject> m_anchor;
};

} // namespace Platform
