/*
 * Opens, keeps and closes one hub connection with coroutines that wait on a single signal,
 * transportSettled. connectOnceAsync does the whole way from negotiation to handshake, for the
 * first start and for each turn of the reconnect loop; m_phase tells the socket's callbacks which
 * step it has reached. Incoming text runs from onText through the splitter and onRecord to the
 * bound handlers, while a loss in the open phase runs through connectionLost into reconnectAsync.
 * The object can die during a co_await, so the coroutines check a QPointer and m_destroyed before
 * they go on.
 */
#include "LiveFeed/HubConnection.h"

#include "LiveFeed/HubConnectionException.h"
#include "LiveFeed/SignalWait.h"
#include "core/AsyncExtensions.h"
#include "logging/Logger.h"

#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroTimer>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <QWebSocket>
#include <rapidjson/error/en.h>

namespace LiveFeed {

using Logging::Logger;

namespace {

constexpr char RecordSeparator = HubRecordSeparator;
// How often one kind of fault of the server's is logged at most: a server that repeats it in
// every record would otherwise fill the log and hold the thread.
constexpr qint64 FaultReportIntervalMs = 60'000;

// The hub protocol's message types.
enum MessageType { Invocation = 1, StreamItem = 2, Completion = 3, StreamInvocation = 4, CancelInvocation = 5,
                   Ping = 6, Close = 7 };

// A missing member and one that is not a string both give an empty text, so callers need only test
// isEmpty(). FindMember requires an object; callers check that first.
QString textMember(const rapidjson::Value& object, const char* name)
{
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString())
        return {};
    return QString::fromUtf8(member->value.GetString(), qsizetype(member->value.GetStringLength()));
}

} // namespace

// The initializers read m_url and m_options, not the parameters, which have been moved from by
// then. This relies on the members being declared in this order.
HubConnection::HubConnection(QUrl url, HubConnectionOptions options)
    : m_url(std::move(url))
    , m_urlText(m_url.toString())
    , m_options(std::move(options))
    , m_splitter(m_options.MaximumMessageSize)
{
    m_keepAlive.setInterval(m_options.KeepAliveInterval);
    connect(&m_keepAlive, &QTimer::timeout, this, [this] { sendRecord(R"({"type":6})"); });
    // onText restarts this timer with each text frame in the open phase, so it fires only after
    // unbroken silence: with 30000 ms, a frame at second 29 moves the deadline to second 59.
    m_serverTimeout.setSingleShot(true);
    m_serverTimeout.setInterval(m_options.ServerTimeout);
    connect(&m_serverTimeout, &QTimer::timeout, this, [this] {
        connectionLost(QStringLiteral("nothing heard from the server for %1 ms").arg(m_options.ServerTimeout.count()));
    });
}

HubConnection::~HubConnection()
{
    // A start or stop that waits wakes up here, sees the connection gone and ends with its exception.
    m_destroyed = true;
    // m_destroyed has to be set before this: the coroutines' QPointers are cleared only later, in
    // QObject's own destructor, so until then the flag is what tells gone() the truth.
    Q_EMIT transportSettled();
    if (m_pendingReply)
        m_pendingReply->abort();
    dropSocket();
}

void HubConnection::Abandon()
{
    // Ends a running reconnect loop at its next check and keeps connectionLost from starting
    // another.
    m_stopping = true;
    m_bindings.clear();
    m_keepAlive.stop();
    m_serverTimeout.stop();
    m_phase = Phase::None;
    dropSocket();
    deleteLater();
}

// Ids count up from 1 and are not reused. Binding the same target twice gives two bindings, both
// called, in the order they were bound.
qint64 HubConnection::On(const QString& target, Handler handler)
{
    const qint64 id = m_nextBinding++;
    m_bindings.push_back(Binding{id, target, std::move(handler)});
    return id;
}

void HubConnection::Remove(qint64 registration)
{
    // An id that is unknown or already removed matches nothing, so a second removal has no effect.
    std::erase_if(m_bindings, [registration](const Binding& binding) { return binding.Id == registration; });
}

QCoro::Task<void> HubConnection::StartAsync()
{
    const QPointer<HubConnection> self(this);
    // Clears what an earlier StopAsync left behind, so that a stopped connection can be started
    // again.
    m_stopping = false;
    setState(State::Connecting);
    std::exception_ptr failure;
    try {
        co_await connectOnceAsync();
    } catch (...) {
        // The exception is kept rather than handled here, because the members may be touched only
        // after the check that the object still exists.
        failure = std::current_exception();
    }
    if (gone(self))
        throw HubConnectionException(QStringLiteral("the hub connection was disposed while it started"));
    if (failure) {
        dropSocket();
        setState(State::Disconnected);
        std::rethrow_exception(failure);
    }
    // A StopAsync during negotiation finds no socket to close and finishes without waiting, while
    // connectOnceAsync itself does not look at the flag. This check keeps such a start from ending
    // as Connected.
    if (m_stopping) {
        dropSocket();
        setState(State::Disconnected);
        throw HubConnectionException(QStringLiteral("the hub connection to %1 was stopped while it started").arg(m_urlText));
    }
    setState(State::Connected);
}

QCoro::Task<void> HubConnection::StopAsync()
{
    const QPointer<HubConnection> self(this);
    // Set before the socket closes, so that the close is not taken for a loss and followed by a
    // reconnection.
    m_stopping = true;
    m_keepAlive.stop();
    m_serverTimeout.stop();
    if (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState) {
        // The phase changes before close() because onSocketClosed reads it: in Closing it wakes
        // the wait below, in Open it would report a lost connection.
        m_phase = Phase::Closing;
        m_socket->close(QWebSocketProtocol::CloseCodeNormal);
        // Tested again because close() may already have brought the socket down, which leaves
        // nothing to wait for. The result of the wait is not used: closed or timed out, the socket
        // is dropped next.
        if (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState)
            co_await waitForSignal(this, &HubConnection::transportSettled, m_options.CloseTimeout);
        if (gone(self))
            co_return;
    }
    dropSocket();
    m_phase = Phase::None;
    setState(State::Disconnected);
}

QCoro::Task<QByteArray> HubConnection::negotiateAsync()
{
    const QPointer<HubConnection> self(this);
    QUrl url = m_url;
    // A hub path of /live becomes /live/negotiate; setQuery then replaces any query the hub's URL
    // carried.
    url.setPath(url.path() + QStringLiteral("/negotiate"));
    url.setQuery(QStringLiteral("negotiateVersion=1"));
    QNetworkRequest request(url);
    request.setTransferTimeout(int(m_options.HandshakeTimeout.count()));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain;charset=UTF-8"));
    QNetworkReply* reply = m_network.post(request, QByteArray());
    // Remembered so that the destructor can abort the request, which finishes the reply and wakes
    // the wait below.
    m_pendingReply = reply;
    co_await reply;
    if (gone(self))
        throw HubConnectionException(QStringLiteral("the hub connection was disposed while it negotiated"));
    m_pendingReply = nullptr;
    // Deletion waits for the event loop, so the reply can still be read in the lines below.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError)
        throw HubConnectionException(
            QStringLiteral("negotiation with %1 failed: %2").arg(url.toString(), reply->errorString()));
    co_return reply->readAll();
}

// Makes one attempt and throws HubConnectionException when a step fails. It neither sets the state
// nor drops the socket on failure; both are left to its callers. On success the phase is Open and
// both timers run.
QCoro::Task<void> HubConnection::connectOnceAsync()
{
    const QPointer<HubConnection> self(this);
    const QByteArray answer = co_await negotiateAsync();
    if (gone(self))
        throw HubConnectionException(QStringLiteral("the hub connection was disposed while it negotiated"));

    rapidjson::Document negotiation;
    negotiation.Parse(answer.constData(), std::size_t(answer.size()));
    const QString hub = m_urlText;
    if (negotiation.HasParseError() || !negotiation.IsObject())
        throw HubConnectionException(QStringLiteral("the negotiation of %1 answered no JSON object").arg(hub));
    if (const QString error = textMember(negotiation, "error"); !error.isEmpty())
        throw HubConnectionException(QStringLiteral("the negotiation of %1 was refused: %2").arg(hub, error));
    if (!textMember(negotiation, "url").isEmpty())
        throw HubConnectionException(QStringLiteral("the negotiation of %1 redirects to another service").arg(hub));
    QString token = textMember(negotiation, "connectionToken");
    // A server that negotiates by version 0 gives only a connectionId, which then identifies the
    // connection.
    if (token.isEmpty())
        token = textMember(negotiation, "connectionId");
    if (token.isEmpty())
        throw HubConnectionException(QStringLiteral("the negotiation of %1 gave no connection token").arg(hub));
    // A missing list is accepted and the socket simply tried; a list without WebSockets, even an
    // empty one, is refused.
    if (const auto transports = negotiation.FindMember("availableTransports");
        transports != negotiation.MemberEnd() && transports->value.IsArray()) {
        bool webSockets = false;
        for (const auto& transport : transports->value.GetArray())
            webSockets = webSockets || (transport.IsObject() && textMember(transport, "transport") == u"WebSockets");
        if (!webSockets)
            throw HubConnectionException(QStringLiteral("%1 offers no web-socket transport").arg(hub));
    }

    QUrl socketUrl = m_url;
    socketUrl.setScheme(m_url.scheme() == u"https" ? QStringLiteral("wss") : QStringLiteral("ws"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("id"), token);
    socketUrl.setQuery(query);

    attachSocket();
    // Must precede open(): the connected slot ignores the signal in any phase but Opening.
    m_phase = Phase::Opening;
    m_socketError.clear();
    m_handshakeAnswered = false;
    m_handshakeError.clear();
    m_socket->open(socketUrl);
    const bool opened = co_await waitForSignal(this, &HubConnection::transportSettled, m_options.HandshakeTimeout);
    if (gone(self))
        throw HubConnectionException(QStringLiteral("the hub connection was disposed while it opened"));
    // The signal says only that something happened; the phase says what. Connecting leaves
    // Handshaking, a close leaves None, and a StopAsync in between leaves Closing or None.
    if (!opened || m_phase != Phase::Handshaking)
        throw HubConnectionException(QStringLiteral("the web socket of %1 did not open: %2")
                                         .arg(hub, opened ? m_socketError : QStringLiteral("timed out")));

    sendRecord(R"({"protocol":"json","version":1})");
    const bool answered = co_await waitForSignal(this, &HubConnection::transportSettled, m_options.HandshakeTimeout);
    if (gone(self))
        throw HubConnectionException(QStringLiteral("the hub connection was disposed during its handshake"));
    // Woken without an answer means that the socket closed first, so its error is the reason
    // given.
    if (!m_handshakeAnswered)
        throw HubConnectionException(QStringLiteral("the handshake with %1 failed: %2")
                                         .arg(hub, answered ? m_socketError : QStringLiteral("no answer in time")));
    if (!m_handshakeError.isEmpty())
        throw HubConnectionException(QStringLiteral("the handshake with %1 was refused: %2").arg(hub, m_handshakeError));
    m_phase = Phase::Open;
    m_keepAlive.start();
    m_serverTimeout.start();
}

// Makes one attempt per configured delay, each wait starting when the previous attempt has failed.
// With the default delays that is an attempt at once, then further ones after waits of 2, 10 and
// 30 seconds.
QCoro::Task<void> HubConnection::reconnectAsync()
{
    const QPointer<HubConnection> self(this);
    setState(State::Reconnecting);
    for (const std::chrono::milliseconds delay : m_options.ReconnectDelays) {
        if (delay.count() > 0)
            co_await QCoro::sleepFor(delay);
        // Returns without setting a state: StopAsync sets Disconnected itself.
        if (gone(self) || m_stopping)
            co_return;
        std::exception_ptr failure;
        try {
            co_await connectOnceAsync();
        } catch (...) {
            failure = std::current_exception();
        }
        if (gone(self) || m_stopping)
            co_return;
        if (!failure) {
            Logger::Info("Hub {Hub} reconnected", m_urlText);
            setState(State::Connected);
            co_return;
        }
        // A failed attempt can leave a socket half open; it must not deliver signals during the
        // next wait.
        dropSocket();
        Logger::Warning(failure, "Hub {Hub} did not reconnect", m_urlText);
    }
    Logger::Warning("Hub {Hub} stays closed: every reconnection failed", m_urlText);
    setState(State::Disconnected);
}

void HubConnection::setState(State state)
{
    // Repeated states are not announced, so a start that fails after StopAsync has already set
    // Disconnected emits no second signal.
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT StateChanged(state);
}

void HubConnection::attachSocket()
{
    dropSocket();
    m_socket = std::make_unique<QWebSocket>();
    // The socket refuses what could not even be buffered (it closes the connection, which then
    // reconnects); below that, a message over the limit is dropped and the connection kept.
    m_socket->setMaxAllowedIncomingMessageSize(quint64(m_options.MaximumMessageSize) * 4);
    m_socket->setMaxAllowedIncomingFrameSize(quint64(m_options.MaximumMessageSize) * 4);
    // Part of a record left from the previous socket would otherwise be joined to the first frame
    // of this one.
    m_splitter.Reset();
    m_binaryReported = false;
    connect(m_socket.get(), &QWebSocket::connected, this, [this] {
        if (m_phase != Phase::Opening)
            return;
        m_phase = Phase::Handshaking;
        // Queued, so that the waiting coroutine resumes from the event loop and not inside the
        // socket's signal, where it might drop that very socket.
        QMetaObject::invokeMethod(this, &HubConnection::transportSettled, Qt::QueuedConnection);
    });
    connect(m_socket.get(), &QWebSocket::disconnected, this, &HubConnection::onSocketClosed);
    connect(m_socket.get(), &QWebSocket::textMessageReceived, this, &HubConnection::onText);
    connect(m_socket.get(), &QWebSocket::binaryMessageReceived, this, [this] {
        if (!m_binaryReported)
            Logger::Warning("Hub {Hub} sent binary frames; they are ignored", m_urlText);
        m_binaryReported = true;
    });
}

void HubConnection::dropSocket()
{
    if (!m_socket)
        return;
    // Comes before abort(), which can emit disconnected: onSocketClosed would otherwise treat our
    // own drop as a close by the server.
    m_socket->disconnect(this);
    m_socket->abort();
    // Never deleted at once: this may run inside one of the socket's own signals.
    m_socket.release()->deleteLater();
}

void HubConnection::onSocketClosed()
{
    m_socketError = m_socket ? (m_socket->closeReason().isEmpty() ? m_socket->errorString() : m_socket->closeReason())
                             : QString();
    // During a start or stop a coroutine is waiting and only needs waking. In the open phase
    // nobody waits, so the loss is handled here.
    switch (m_phase) {
    case Phase::Opening:
    case Phase::Handshaking:
    case Phase::Closing:
        m_phase = Phase::None;
        QMetaObject::invokeMethod(this, &HubConnection::transportSettled, Qt::QueuedConnection);
        break;
    case Phase::Open:
        connectionLost(m_socketError.isEmpty() ? QStringLiteral("the socket closed") : m_socketError);
        break;
    case Phase::None:
        break;
    }
}

void HubConnection::connectionLost(const QString& reason)
{
    m_phase = Phase::None;
    m_keepAlive.stop();
    m_serverTimeout.stop();
    // The old socket goes before the reconnect loop starts, so nothing it still emits can disturb
    // the new attempt.
    dropSocket();
    if (m_stopping || m_destroyed)
        return;
    Logger::Warning("Hub {Hub} lost its connection: {Reason}", m_urlText, reason);
    ConfigurationObjects::Extensions::AsyncExtensions::Forget(reconnectAsync());
}

void HubConnection::onText(const QString& text)
{
    if (m_phase == Phase::Open)
        m_serverTimeout.start();
    // Must outlive the loop below, since the split hands out views into these bytes.
    const QByteArray data = text.toUtf8();
    HubRecordSplitter::Split split = m_splitter.Take(data);
    // A handler may stop or drop this connection; the messages after that are not delivered,
    // only counted. The frame's dropped records are counted and reported once, after it: a
    // frame of millions of bad records costs no more than reading them.
    const QPointer<HubConnection> self(this);
    // Only compared, never dereferenced: a handler may have dropped this socket, and a
    // reconnection may have put another in its place.
    const QWebSocket* socket = m_socket.get();
    std::array<qsizetype, 2> dropped{};
    bool delivering = true;
    for (const QByteArrayView record : split) {
        if (!delivering)
            continue;
        if (gone(self))
            return;
        if (m_socket.get() != socket || m_stopping) {
            delivering = false;
            continue;
        }
        if (const std::optional<Fault> fault = onRecord(record))
            ++dropped[*fault == Fault::NotAnObject ? 0 : 1];
    }
    if (gone(self))
        return;
    if (split.Oversized() > 0)
        reportFault(Fault::Oversized, split.Oversized());
    if (dropped[0] > 0)
        reportFault(Fault::NotAnObject, dropped[0]);
    if (dropped[1] > 0)
        reportFault(Fault::NoType, dropped[1]);
}

void HubConnection::reportFault(Fault fault, qsizetype occurrences)
{
    // Indexed by the enumerator, so a new Fault needs a larger m_faultReports.
    FaultReport& report = m_faultReports[std::size_t(fault)];
    if (report.Logged.isValid() && !report.Logged.hasExpired(FaultReportIntervalMs)) {
        report.Unreported += occurrences;
        return;
    }
    const qsizetype since = report.Unreported;
    // One occurrence is covered by the line logged now. A first frame with 5 faults logs one line
    // and keeps 4; 3 more within the minute make 7; the next fault after it logs "7 more".
    report.Unreported = occurrences - 1;
    report.Logged.start();
    switch (fault) {
    case Fault::NotAnObject:
        if (since > 0)
            Logger::Warning("Hub {Hub} sent a message that is no JSON object; it is dropped ({Count} more since the last report)",
                            m_urlText, since);
        else
            Logger::Warning("Hub {Hub} sent a message that is no JSON object; it is dropped", m_urlText);
        break;
    case Fault::NoType:
        if (since > 0)
            Logger::Warning("Hub {Hub} sent a message without a type; it is dropped ({Count} more since the last report)",
                            m_urlText, since);
        else
            Logger::Warning("Hub {Hub} sent a message without a type; it is dropped", m_urlText);
        break;
    case Fault::Oversized:
        if (since > 0)
            Logger::Warning("Hub {Hub} sent a message of more than {Limit} bytes; it is dropped ({Count} more since the last report)",
                            m_urlText, m_options.MaximumMessageSize, since);
        else
            Logger::Warning("Hub {Hub} sent a message of more than {Limit} bytes; it is dropped", m_urlText,
                            m_options.MaximumMessageSize);
        break;
    }
}

std::optional<HubConnection::Fault> HubConnection::onRecord(QByteArrayView text)
{
    const HubRecord record(text);
    if (record.Problem == HubRecord::Fault::NotAnObject)
        return Fault::NotAnObject;
    // The phase turns to Open only when connectOnceAsync resumes. Records behind the answer in the
    // same frame therefore still arrive in Handshaking, and m_handshakeAnswered lets them through
    // as ordinary messages.
    if (m_phase == Phase::Handshaking && !m_handshakeAnswered) {
        m_handshakeAnswered = true;
        m_handshakeError = record.Text("error");
        QMetaObject::invokeMethod(this, &HubConnection::transportSettled, Qt::QueuedConnection);
        return std::nullopt;
    }
    // Tested after the handshake because its answer carries no type: a plain {} is an acceptance
    // there and a fault anywhere else.
    if (record.Problem == HubRecord::Fault::NoType)
        return Fault::NoType;
    const rapidjson::Value& message = record.Message();
    switch (record.Type) {
    case Invocation:
        dispatchInvocation(record);
        break;
    // Needs no action: onText has already restarted the server time-out for the frame.
    case Ping:
        break;
    case Close: {
        const QString error = record.Text("error");
        const auto allow = message.FindMember("allowReconnect");
        // Only an explicit true allows reconnection; a bare {"type":7} leaves the connection
        // closed.
        const bool reconnect = allow != message.MemberEnd() && allow->value.IsBool() && allow->value.GetBool();
        Logger::Warning("Hub {Hub} closed the connection: {Error}", m_urlText, error);
        if (reconnect) {
            connectionLost(error.isEmpty() ? QStringLiteral("closed by the server") : error);
        } else {
            m_phase = Phase::None;
            m_keepAlive.stop();
            m_serverTimeout.stop();
            dropSocket();
            setState(State::Disconnected);
        }
        break;
    }
    default:
        if (!m_reportedTypes.contains(record.Type))
            Logger::Warning("Hub {Hub} sent messages of type {Type}; they are ignored", m_urlText, record.Type);
        m_reportedTypes.insert(record.Type);
        break;
    }
    return std::nullopt;
}

void HubConnection::dispatchInvocation(const HubRecord& message)
{
    const QString target = message.Text("target");
    const rapidjson::Value& arguments = message.Arguments();
    // A handler may bind or remove handlers: the ones bound now are the ones called.
    std::vector<Handler> handlers;
    // The copies also keep a function alive while it runs, even if it removes its own binding.
    // Targets match without regard to case.
    for (const Binding& binding : m_bindings)
        if (binding.Target.compare(target, Qt::CaseInsensitive) == 0)
            handlers.push_back(binding.Call);
    if (handlers.empty()) {
        if (!m_reportedTargets.contains(target))
            Logger::Warning("Hub {Hub} invoked {Target}, which has no handler; ignored", m_urlText, target);
        m_reportedTargets.insert(target);
        return;
    }
    for (const Handler& handler : handlers) {
        // Caught for each handler, so that one failure does not keep the others from being called.
        // The arguments belong to the record, so a handler must copy what it wants to keep.
        try {
            handler(arguments);
        } catch (const std::exception& error) {
            Logger::Warning(error, "A handler of {Target} on hub {Hub} failed", target, m_urlText);
        }
    }
}

void HubConnection::sendRecord(const QByteArray& record)
{
    // Without a connected socket the record is dropped silently, not queued for later.
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->sendTextMessage(QString::fromUtf8(record) + QChar(RecordSeparator));
}

} // namespace LiveFeed
