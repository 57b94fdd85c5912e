#include "core/Messenger.h"

#include <QThread>

#include <algorithm>

namespace Platform {

Messenger& Messenger::Default()
{
    static Messenger messenger;
    return messenger;
}

void Messenger::add(std::type_index type, const QObject* target, const QString& token, Handler handler)
{
    if (!target)
        return;
    std::lock_guard lock(m_mutex);
    m_registrations.push_back(
        {type, token, QPointer<const QObject>(target), std::make_shared<Handler>(std::move(handler))});
}

void Messenger::remove(std::type_index type, const QObject* target)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_registrations, [&](const Registration& r) { return r.Type == type && r.Target == target; });
}

void Messenger::UnregisterAll(const QObject* target)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_registrations, [&](const Registration& r) { return r.Target == target; });
}

void Messenger::deliver(std::type_index type, const QString& token, const void* payload, ShareCopy shareCopy)
{
    // Handlers run outside the lock: they may register, unregister or send in turn.
    std::vector<std::pair<QPointer<const QObject>, std::shared_ptr<Handler>>> matching;
    {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_registrations, [](const Registration& r) { return r.Target.isNull(); });
        for (const auto& r : m_registrations) {
            if (r.Type == type && r.Token == token)
                matching.emplace_back(r.Target, r.Callback);
        }
    }
    std::shared_ptr<const void> copy; // one copy for every target on another thread
    for (const auto& [target, handler] : matching) {
        const QObject* const receiver = target.data();
        if (!receiver)
            continue;
        if (receiver->thread() == QThread::currentThread()) {
            (*handler)(payload);
            continue;
        }
        if (!copy)
            copy = shareCopy(payload);
        // The registration owns the handler: once it is ended, the queued call finds nothing.
        // Qt drops the call itself when the receiver is destroyed first.
        QMetaObject::invokeMethod(
            const_cast<QObject*>(receiver),
            [weak = std::weak_ptr<Handler>(handler), copy] {
                if (const auto alive = weak.lock())
                    (*alive)(copy.get());
            },
            Qt::QueuedConnection);
    }
}

} // namespace Platform
