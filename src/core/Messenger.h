#pragma once
// Process-wide publish and subscribe, keyed by payload type and token.
//
// A message reaches every registration of the same payload type and an equal token, and each
// handler runs on its target's thread: at once, inside Send, when the sender is on that thread
// (the UI thread sending to a window: the usual case), otherwise queued to the target thread's
// event loop with a copy of the payload. A registration never keeps its target alive: it lapses
// when the target QObject is destroyed, and a queued delivery whose target or registration is
// gone by then is dropped. Sending, registering and unregistering are safe from any thread; a
// target is destroyed on its own thread.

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
        deliver(std::type_index(typeid(Payload)), token, &payload, &shareCopy<Payload>);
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
    using Handler = std::function<void(const void*)>;
    // A copy of the payload that a delivery queued to another thread can keep.
    using ShareCopy = std::shared_ptr<const void> (*)(const void* payload);

    struct Registration {
        std::type_index Type;
        QString Token;
        QPointer<const QObject> Target;
        std::shared_ptr<Handler> Callback;
    };

    template <class Payload>
    static std::shared_ptr<const void> shareCopy(const void* payload)
    {
        return std::make_shared<const Payload>(*static_cast<const Payload*>(payload));
    }

    void add(std::type_index type, const QObject* target, const QString& token, Handler handler);
    void remove(std::type_index type, const QObject* target);
    void deliver(std::type_index type, const QString& token, const void* payload, ShareCopy shareCopy);

    std::mutex m_mutex;
    std::vector<Registration> m_registrations;
};

} // namespace Platform
