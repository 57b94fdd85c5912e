/*
 * Keeps the screen saver off by asking a D-Bus service for an inhibition tied to the life of the
 * returned hold. Inhibit picks the bus, looks for the first registered service and gives back a
 * DBusHold, or a NoHold when there is none. The hold and the pending answer share one State, so
 * either of them may finish first.
 */
#include "platform/DesktopScreenSaverInhibitor.h"

#include "logging/Logger.h"

#ifdef MORV_HAVE_QTDBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

#include <memory>

namespace Platform {

namespace {

/// A hold where nothing can be inhibited.
class NoHold : public IScreenSaverInhibitor::Hold {};

#ifdef MORV_HAVE_QTDBUS

/// One inhibit service of the desktop: where it is, and how it is asked and released.
struct InhibitService {
    const char* Name;
    const char* Path;
    const char* Interface;
    const char* InhibitMethod;
    // Spelled per service, "UnInhibit" or "Uninhibit": D-Bus method names are case-sensitive.
    const char* ReleaseMethod;
    /// GNOME's session manager takes a window and flags besides the application and the reason.
    bool SessionManager;
};

// In the order they are tried.
constexpr InhibitService InhibitServices[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", "Inhibit", "UnInhibit", false},
    {"org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager", "Inhibit", "Uninhibit", true},
};
/// GNOME's flag for "the session must not become idle".
constexpr quint32 InhibitIdle = 8;

// The connection's name is built from the address, so a second call with the same address gets the
// connection already open under that name.
QDBusConnection busOf(const std::optional<QString>& address)
{
    if (!address)
        return QDBusConnection::sessionBus();
    return QDBusConnection::connectToBus(*address, QStringLiteral("morv-screen-saver-inhibit ") + *address);
}

// The result points into the static table, so a hold may keep the pointer; it is null when no
// listed service is registered.
const InhibitService* serviceOn(const QDBusConnection& bus)
{
    // interface() is null without a connection, and it is dereferenced below.
    if (!bus.isConnected() || !bus.interface())
        return nullptr;
    for (const InhibitService& service : InhibitServices) {
        if (bus.interface()->isServiceRegistered(QLatin1String(service.Name)))
            return &service;
    }
    return nullptr;
}

class DBusHold : public IScreenSaverInhibitor::Hold {
public:
    DBusHold(QDBusConnection bus, const InhibitService& service, const QString& application, const QString& reason)
        : m_state(std::make_shared<State>(State{std::move(bus), &service, std::nullopt, false}))
    {
        QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(service.Name), QLatin1String(service.Path),
                                                           QLatin1String(service.Interface), QLatin1String(service.InhibitMethod));
        // The argument types form the call's D-Bus signature: "susu" for the session manager, "ss"
        // otherwise. The quint32 matters, since a plain 0 would be sent as a signed integer.
        if (service.SessionManager)
            call << application << quint32(0) << reason << InhibitIdle;
        else
            call << application << reason;
        auto* watcher = new QDBusPendingCallWatcher(m_state->Bus.asyncCall(call));
        // The lambda keeps the State alive and not the hold, which may be destroyed before the
        // answer comes. Take cookie 7: if the answer is first, 7 is stored and the destructor
        // releases it; if the destructor is first, it sets Ended and finds no cookie, and the
        // answer then releases 7 at once.
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [state = m_state](QDBusPendingCallWatcher* finished) {
            const QDBusPendingReply<quint32> reply = *finished;
            finished->deleteLater();
            if (reply.isError()) {
                // Cookie stays empty here, so the destructor has nothing to release.
                Logging::Logger::Warning("The desktop did not keep the screen saver off: {Reason}", reply.error().message());
                return;
            }
            state->Cookie = reply.value();
            if (state->Ended)
                release(*state);
        });
    }
    ~DBusHold() override
    {
        m_state->Ended = true;
        if (m_state->Cookie)
            release(*m_state);
    }

private:
    struct State {
        QDBusConnection Bus;
        const InhibitService* Service;
        std::optional<quint32> Cookie;
        bool Ended = false;
    };

    // Cookie must hold a value. It is emptied afterwards, so one cookie is given back once.
    static void release(State& state)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(state.Service->Name), QLatin1String(state.Service->Path),
                                                           QLatin1String(state.Service->Interface),
                                                           QLatin1String(state.Service->ReleaseMethod));
        call << *state.Cookie;
        state.Bus.send(call);
        state.Cookie.reset();
    }

    std::shared_ptr<State> m_state;
};

#endif

} // namespace

DesktopScreenSaverInhibitor::DesktopScreenSaverInhibitor(QString application, std::optional<QString> busAddress)
    : m_application(std::move(application)), m_busAddress(std::move(busAddress))
{
}

// Fixed at build time: true does not mean that a bus or a service is running.
bool DesktopScreenSaverInhibitor::HasDBus()
{
#ifdef MORV_HAVE_QTDBUS
    return true;
#else
    return false;
#endif
}

std::unique_ptr<IScreenSaverInhibitor::Hold> DesktopScreenSaverInhibitor::Inhibit(const QString& reason)
{
#ifdef MORV_HAVE_QTDBUS
    QDBusConnection bus = busOf(m_busAddress);
    if (const InhibitService* service = serviceOn(bus))
        return std::make_unique<DBusHold>(bus, *service, m_application, reason);
    Logging::Logger::Info("The desktop has no screen-saver inhibit service; the screen saver may start meanwhile");
#else
    Q_UNUSED(reason);
#endif
    return std::make_unique<NoHold>();
}

} // namespace Platform
