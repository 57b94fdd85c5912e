#include "core/Messenger.h"

#include <algorithm>

namespace Platform {

Messenger& Messenger::Default()
{
    static Messenger messenger;
    return messenger;
}

void Messenger::add(std::type_index type, const QObject* target, const QString& token,
                    std::function<void(const void*)> handler)
{
    if (!target)
        return;
    std::lock_guard lock(m_mutex);
    m_registrations.push_back({type, token, QPointer<const QObject>(target),
                               std::make_shared<std::function<void(const void*)>>(std::move(handler))});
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

void Messenger::deliver(std::type_index type, const QString& token, const void* payload)
{
    // Handlers run outside the lock: they may register, unregister or send in turn.
    std::vector<std::pair<QPointer<const QObject>, std::shared_ptr<std::function<void(const void*)>>>> matching;
    {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_registrations, [](const Registration& r) { return r.Target.isNull(); });
        for (const auto& r : m_registrations) {
            if (r.Type == type && r.Token == token)
                matching.emplace_back(r.Target, r.Handler);
        }
    }
    for (const auto& [target, handler] : matching) {
        if (!target.isNull())
            (*handler)(payload);
    }
}

} // namespace Platform
