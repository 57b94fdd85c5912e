/*
 * Keeps one hub connection per message kind while that kind has subscribers, and passes each
 * record that arrives on to them. addHandler starts createHubForAsync, whose binder registers
 * receive before the connection starts; receive parses the record and raise calls the handlers.
 * removeHandler and Dispose move a connection from its KindState to m_closing, where it stays
 * until closeAsync has stopped it. The feed may be destroyed during a co_await or a handler, so
 * the code after one tests gone(self) before it touches a member.
 */
#include "LiveFeed/LiveDataFeed.h"

#include "LiveFeed/SignalWait.h"
#include "core/AsyncExtensions.h"
#include "logging/ArgumentNullException.h"
#include "logging/Logger.h"
#include "model/json/JsonReader.h"
#include "services/http/QivRequests.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QUrl>

#include <utility>

namespace LiveFeed {

using ConfigurationObjects::Extensions::AsyncExtensions;
using Logging::Logger;

LiveDataFeed::LiveDataFeed() = default;

LiveDataFeed::~LiveDataFeed()
{
    // A QPointer to the feed stays non-null until ~QObject runs, so this flag is what makes gone()
    // true for anything that resumes while the hubs are dropped.
    m_destroying = true;
    m_disposed = true;
    for (KindState& state : m_kinds)
        state.Hub.reset();
    m_closing.clear();
}

void LiveDataFeed::InitializeSignalRPaths()
{
    for (std::size_t kind = 0; kind < m_kinds.size(); ++kind)
        m_kinds[kind].HubPath = controllerUrl(kind, Url::Hub).toString();
}

QUrl LiveDataFeed::controllerUrl(std::size_t kind, Url which) const
{
    const QString name = QLatin1String(FeedKindRows[kind].Name);
    return which == Url::Hub ? m_address.Hub(name) : m_address.LiveFeedPost(name);
}

LiveDataFeed::Subscription LiveDataFeed::addHandler(std::size_t kind, QObject* context, ErasedHandler handler)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (!context)
        throw Logging::ArgumentNullException(QStringLiteral("context"));
    KindState& state = m_kinds[kind];
    // Taken before the push, which would hide that the list was empty. A null Hub with subscribers
    // listed means a start that failed, to be tried again, or one still running, which Creating
    // keeps from being doubled.
    const bool needsHub = state.Handlers.empty() || !state.Hub;
    const qint64 id = m_nextHandler++;
    HandlerEntry entry{id, context, {}, std::move(handler)};
    entry.ContextGone = connect(context, &QObject::destroyed, this, [this, kind, id] { removeHandler({kind, id}); });
    state.Handlers.push_back(std::move(entry));
    if (needsHub && !state.Creating && !m_disposed)
        AsyncExtensions::Forget(createHubForAsync(kind));
    return {kind, id};
}

bool LiveDataFeed::removeHandler(const Subscription& subscription)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (subscription.Kind >= m_kinds.size())
        return false;
    KindState& state = m_kinds[subscription.Kind];
    const auto found = std::find_if(state.Handlers.begin(), state.Handlers.end(),
                                    [&](const HandlerEntry& entry) { return entry.Id == subscription.Id; });
    if (found == state.Handlers.end())
        return false;
    disconnect(found->ContextGone);
    state.Handlers.erase(found);
    if (state.Handlers.empty()) {
        // A hub still starting is not in state.Hub yet; createHubForAsync closes it if the list is
        // still empty by then.
        if (state.Hub && state.Registration)
            state.Hub->Remove(*state.Registration);
        state.Registration.reset();
        if (state.Hub)
            startClosing(std::move(state.Hub));
    }
    return true;
}

QCoro::Task<void> LiveDataFeed::createHubForAsync(std::size_t kind)
{
    // Turns the run-time kind into a template argument: with which = 2 only K == 2 assigns the
    // binder, and the other terms yield 0.
    static constexpr auto makeBinder = []<std::size_t... K>(LiveDataFeed* feed, std::size_t which, std::index_sequence<K...>) {
        std::function<void(HubConnection&)> binder;
        ((K == which ? (binder = feed->binderOf<K>(), 0) : 0), ...);
        return binder;
    };
    const QPointer<LiveDataFeed> self(this);
    KindState& state = m_kinds[kind];
    InitializeSignalRPaths();
    state.Creating = true;
    HubConnection::Pointer connection =
        co_await CreateHubAsync(state.HubPath, makeBinder(this, kind, std::make_index_sequence<FeedKindRows.size()>()));
    if (gone(self))
        co_return;
    state.Creating = false;
    if (!connection) {
        // The binder registered before the start failed, so this id is stale. Hub stays null,
        // which makes the next addHandler try again.
        state.Registration.reset();
    } else if (state.Handlers.empty() || m_disposed) {
        // Every subscriber left, or the feed was disposed, while the hub started.
        state.Registration.reset();
        startClosing(std::move(connection));
    } else {
        state.Hub = std::move(connection);
    }
    // Last: whoever waits for this may let the feed go.
    Q_EMIT hubSettled();
}

QCoro::Task<HubConnection::Pointer> LiveDataFeed::CreateHubAsync(const QString& hubPath,
                                                                        std::function<void(HubConnection&)> doBefore)
{
    HubConnection::Pointer connection(new HubConnection(QUrl(hubPath), m_hubOptions));
    doBefore(*connection);
    std::exception_ptr failure;
    try {
        co_await connection->StartAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Logger::Warning(failure, "Error creating hub");
        co_return HubConnection::Pointer();
    }
    co_return connection;
}

template <std::size_t K> std::function<void(HubConnection&)> LiveDataFeed::binderOf()
{
    return [this](HubConnection& connection) {
        const QPointer<LiveDataFeed> self(this);
        // The callback outlives this call and so holds a guarded pointer; the binder can use this
        // because CreateHubAsync runs it before its first suspension.
        m_kinds[K].Registration = connection.On(QLatin1String(FeedKindRows[K].Method), [self](const rapidjson::Value& arguments) {
            if (!self.isNull() && !self->m_destroying)
                self->receive<K>(arguments);
        });
    };
}

template <std::size_t K> void LiveDataFeed::receive(const rapidjson::Value& arguments)
{
    using Kind = FeedKind<K>;
    if (m_disposed || m_kinds[K].Handlers.empty())
        return;
    const char* method = FeedKindRows[K].Method;
    if (arguments.Size() != 1) {
        Logger::Warning("{Method} came with {Count} arguments instead of one; the message is dropped", method,
                        int(arguments.Size()));
        return;
    }
    auto record = std::make_shared<typename Kind::Record>();
    try {
        Model::Json::JsonReader::readValue(arguments[0], *record);
    } catch (const Model::Json::JsonError& error) {
        Logger::Warning("{Method} came with a record that does not read ({Problem}); the message is dropped", method,
                        error.message());
        return;
    }
    const typename Kind::Arguments eventArguments(std::make_shared<typename Kind::Wrapper>(std::move(record)));
    // The handlers get an untyped pointer to a local, which the wrapper made in Event::Add casts
    // back to its Args. It is valid only until raise returns.
    raise(K, &eventArguments);
}

void LiveDataFeed::raise(std::size_t kind, const void* arguments)
{
    const QPointer<LiveDataFeed> self(this);
    // A subscriber may subscribe or leave: the ones listed now get the message, unless they leave first.
    std::vector<std::pair<qint64, ErasedHandler>> handlers;
    for (const HandlerEntry& entry : m_kinds[kind].Handlers)
        handlers.emplace_back(entry.Id, entry.Call);
    for (const auto& [id, call] : handlers) {
        if (gone(self) || m_disposed)
            return;
        const auto& listed = m_kinds[kind].Handlers;
        // With 1, 2 and 3 listed, if 1 removes 2 and adds 4, then 2 is skipped, 3 is called and 4
        // waits for the next message.
        if (std::none_of(listed.begin(), listed.end(), [id = id](const HandlerEntry& entry) { return entry.Id == id; }))
            continue;
        try {
            call(&m_sender, arguments);
        } catch (...) {
            Logger::Warning(std::current_exception(), "A subscriber of {Event} failed", FeedKindRows[kind].Event);
        }
    }
}

void LiveDataFeed::startClosing(HubConnection::Pointer connection)
{
    HubConnection* raw = connection.get();
    // Listed before closeAsync begins, since its erase must find the entry even if the stop
    // completes without suspending.
    m_closing.push_back(std::move(connection));
    AsyncExtensions::Forget(closeAsync(raw));
}

QCoro::Task<void> LiveDataFeed::closeAsync(HubConnection* connection)
{
    const QPointer<LiveDataFeed> self(this);
    co_await connection->StopAsync();
    if (gone(self))
        co_return;
    // Destroys the connection, so it must follow the stop; the signal follows the erase so that
    // DisposeAsync finds the list shortened.
    std::erase_if(m_closing, [connection](const auto& closing) { return closing.get() == connection; });
    Q_EMIT hubSettled();
}

void LiveDataFeed::Dispose()
{
    // Set first, so that a hub still starting is closed by createHubForAsync once it is up. A
    // second call finds each Hub null and closes nothing more.
    m_disposed = true;
    for (KindState& state : m_kinds) {
        if (state.Hub && state.Registration)
            state.Hub->Remove(*state.Registration);
        state.Registration.reset();
        if (state.Hub)
            startClosing(std::move(state.Hub));
    }
}

QCoro::Task<void> LiveDataFeed::DisposeAsync()
{
    const QPointer<LiveDataFeed> self(this);
    Dispose();
    const auto busy = [this] {
        return !m_closing.empty() || std::any_of(m_kinds.begin(), m_kinds.end(), [](const KindState& state) { return state.Creating; });
    };
    // One signal may not be enough: a hub still starting settles once when its start ends and
    // again when its close does.
    while (busy()) {
        co_await waitForSignal(this, &LiveDataFeed::hubSettled);
        if (gone(self))
            co_return;
    }
}

// Both parameters are taken by value because send passes temporaries, and references to them would
// dangle once the coroutine suspends.
QCoro::Task<void> LiveDataFeed::postJsonAsync(QUrl url, QByteArray body)
{
    co_await Helpers::QivPostAsync(m_network, std::move(url), std::move(body));
}

} // namespace LiveFeed
