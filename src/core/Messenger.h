#pragma once
// Process-wide publish and subscribe, keyed by payload type and token.
//
// Delivery is synchronous, on the sending thread, to every registration of the same payload type
// and an equal token. A registration never keeps its target alive: it lapses when the target
// QObject is destroyed. Sending and registering are safe from any thread.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

namespace Platform {

class Messenger {
public:
    static Messenger& Default();

    template <class Payload>
    void Register(const QObject* target, const QString& token, std::function<void(const Payload&)> handler)
    {
        auto erased = [h = std::move(handler)](const void* payload) { h(*static_cast<const Payload*>(payload)); };
        add(std::type_index(typeid(Payload)), target, token, std::move(erased));
    }

    template <class Payload>
    void Send(const Payload& payload, const QString& token)
    {
        deliver(std::type_index(typeid(Payload)), token, &payload);
    }

    /// Ends every registration of `target` for one payload type.
    template <class Payload>
    void Unregister(const QObject* target)
    {
        remove(std::type_index(typeid(Payload)), target);
    }

    /// Ends every registration of `target`.
    void UnregisterAll(const QObject* target);

private:
    struct Registration {
        std::type_index Type;
        QString Token;
        QPointer<const QObject> Target;
        std::shared_ptr<std::function<void(const void*)>> Handler;
    };

    void add(std::type_index type, const QObject* target, const QString& token, std::function<void(const void*)> handler);
    void remove(std::type_index type, const QObject* target);
    void deliver(std::type_index type, const QString& token, const void* payload);

    std::mutex m_mutex;
    std::vector<Registration> m_registrations;
};

} // namespace Platform
