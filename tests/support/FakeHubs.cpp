/*
 * Plays the server side of the live-feed hubs and keeps a record of each connection for the tests
 * to query. Negotiate hands out a token bound to a hub path, Accept trades that token for a
 * Connection, and onText completes the handshake, after which forOpen includes the connection in
 * what is sent. Connections are marked closed but never taken out of m_connections, so the
 * counting methods also see past ones. Everything runs through signals and calls on one thread,
 * without locks.
 */
#include "support/FakeHubs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrlQuery>
#include <QWebSocket>

#include <array>

namespace TestSupport {

namespace {

constexpr char Separator = '\x1e';

// The hubs and the method the controller invokes on each.
struct HubKind {
    const char* Kind;
    const char* Method;
};
constexpr std::array<HubKind, 9> HubKinds = {{
    {"ambient", "AmbientMessageReceived"},
    {"announcement", "AnnouncementMessageReceived"},
    {"device", "DeviceMessageReceived"},
    {"fault", "FaultMessageReceived"},
    {"skerrit", "SkerritMessageReceived"},
    {"meter", "MeterMessageReceived"},
    {"montest", "MonTestMessageReceived"},
    {"scheduledtone", "ScheduledToneMessageReceived"},
    {"eventactivity", "EventActivityMessageReceived"},
}};

// Returns an empty string for an unknown kind, which Negotiate uses as its test for whether a hub
// exists.
QString methodOf(const QString& kind)
{
    for (const HubKind& hub : HubKinds)
        if (kind == QLatin1String(hub.Kind))
            return QLatin1String(hub.Method);
    return {};
}

} // namespace

// One accepted web socket and its history. It outlives the closing of the socket: Open turns false
// once and stays so, while the ping count and the reason for closing remain readable.
struct FakeHubs::Connection {
    QString Kind;
    std::unique_ptr<QWebSocket> Socket;
    // Bytes received after the last separator, that is, a record still waiting for its end.
    QByteArray Pending;
    bool Handshaken = false;
    bool Open = true;
    bool DroppedByServer = false;
    bool ClosedByClient = false;
    int Pings = 0;
};

FakeHubs::FakeHubs() = default;

FakeHubs::~FakeHubs()
{
    // The signals are cut before the abort, because aborting can emit disconnected and the handler
    // would then run, and emit connectionsChanged, on an object being destroyed.
    for (auto& connection : m_connections) {
        if (connection->Socket) {
            connection->Socket->disconnect(this);
            connection->Socket->abort();
        }
    }
}

QString FakeHubs::HubPath(const QString& kind)
{
    return QStringLiteral("/livefeed/signalr/") + kind + QStringLiteral("hub");
}

// Takes the last path segment and drops the "hub" ending: "/livefeed/signalr/meterhub" gives
// "meterhub", then "meter". A segment without that ending is returned whole.
QString FakeHubs::kindOf(const QString& hubPath)
{
    QString kind = hubPath.section(u'/', -1);
    if (kind.endsWith(QLatin1String("hub")))
        kind.chop(3);
    return kind;
}

HubEndpoint::NegotiateAnswer FakeHubs::Negotiate(const QString& hubPath, const QUrlQuery&)
{
    const QString kind = kindOf(hubPath);
    // Counted before the checks below, so refused negotiations are included.
    ++m_negotiations[kind];
    // A failure status set by the test wins over the 404 for an unknown hub: with 503 set, both
    // known and unknown kinds get 503.
    if (m_negotiateStatus != 200 || methodOf(kind).isEmpty())
        return {m_negotiateStatus != 200 ? m_negotiateStatus : 404, QByteArrayLiteral("{}")};
    const QString token = QStringLiteral("token-%1").arg(m_nextToken++);
    m_tokens.insert(token, hubPath);
    const QJsonObject answer{
        {QStringLiteral("negotiateVersion"), 1},
        {QStringLiteral("connectionId"), QStringLiteral("id-") + token},
        {QStringLiteral("connectionToken"), token},
        {QStringLiteral("availableTransports"),
         QJsonArray{QJsonObject{{QStringLiteral("transport"), QStringLiteral("WebSockets")},
                                {QStringLiteral("transferFormats"), QJsonArray{QStringLiteral("Text"), QStringLiteral("Binary")}}}}},
    };
    return {200, QJsonDocument(answer).toJson(QJsonDocument::Compact)};
}

void FakeHubs::Accept(QWebSocket* socket, const QString& hubPath, const QUrlQuery& query)
{
    std::unique_ptr<QWebSocket> owned(socket);
    // A socket without a token this hub gave out is refused, as the controller does.
    if (m_tokens.value(query.queryItemValue(QStringLiteral("id"))) != hubPath) {
        // Reached for an unknown or missing id, whose lookup yields an empty path, and for a token
        // that was issued for a different hub.
        owned->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("unknown connection token"));
        owned.release()->deleteLater();
        return;
    }
    // A token is good for one socket; a client that reconnects has to negotiate again.
    m_tokens.remove(query.queryItemValue(QStringLiteral("id")));
    auto connection = std::make_unique<Connection>();
    connection->Kind = kindOf(hubPath);
    connection->Socket = std::move(owned);
    // The handlers below capture this pointer. It stays valid because the Connection is on the
    // heap and never erased; growth of the vector moves only the unique_ptrs.
    Connection* raw = connection.get();
    connect(raw->Socket.get(), &QWebSocket::textMessageReceived, this, [this, raw](const QString& text) { onText(*raw, text); });
    connect(raw->Socket.get(), &QWebSocket::disconnected, this, [this, raw] {
        // drop() clears Open before it aborts the socket, so its disconnects end here and the
        // signal is not emitted twice. A socket that disconnects after sendClose does get past
        // this and counts as closed by the client.
        if (!raw->Open)
            return;
        raw->Open = false;
        raw->ClosedByClient = !raw->DroppedByServer;
        Q_EMIT connectionsChanged();
    });
    m_connections.push_back(std::move(connection));
    Q_EMIT connectionsChanged();
}

void FakeHubs::onText(Connection& connection, const QString& text)
{
    // Records and frames need not line up: a frame may carry several records or part of one. After
    // "{A}", separator, "{B" the loop handles "{A}" and leaves "{B" for the next frame.
    connection.Pending += text.toUtf8();
    for (qsizetype end; (end = connection.Pending.indexOf(Separator)) >= 0;) {
        const QByteArray record = connection.Pending.left(end);
        connection.Pending.remove(0, end + 1);
        // Text that is not a JSON object yields an empty object. Before the handshake that fails
        // the protocol check; afterwards its type reads as 0 and the record is ignored.
        const QJsonObject message = QJsonDocument::fromJson(record).object();
        if (!connection.Handshaken) {
            if (message.value(QStringLiteral("protocol")).toString() != u"json") {
                sendTo(connection, R"({"error":"Requested protocol is not supported."})");
                continue;
            }
            // Leaves Handshaken false, so the connection stays open but forOpen passes it over.
            if (!m_answerHandshake)
                continue;
            // The flag is set and the answer sent before the signal, so a slot that publishes at
            // once reaches this connection, and its record follows the handshake answer.
            connection.Handshaken = true;
            sendTo(connection, "{}");
            Q_EMIT connectionsChanged();
            continue;
        }
        if (message.value(QStringLiteral("type")).toInt() == 6)
            ++connection.Pings;
    }
}

void FakeHubs::sendTo(Connection& connection, const QByteArray& record)
{
    if (connection.Open && connection.Socket)
        connection.Socket->sendTextMessage(QString::fromUtf8(record) + QChar(Separator));
}

// Runs the action on the connections of one kind that are open and past the handshake. With no
// match nothing is sent and nothing is reported, so a test should wait for openConnections(kind)
// first.
template <class F> void FakeHubs::forOpen(const QString& kind, F&& action)
{
    for (auto& connection : m_connections)
        if (connection->Open && connection->Handshaken && connection->Kind == kind)
            action(*connection);
}

void FakeHubs::publish(const QString& kind, const QByteArray& record)
{
    // Wraps the record as the single element of the argument array: {"ID":5} is sent as
    // [{"ID":5}]. An unknown kind reaches nobody, since Negotiate gives it no token.
    invoke(kind, methodOf(kind), '[' + record + ']');
}

void FakeHubs::invoke(const QString& kind, const QString& target, const QByteArray& arguments)
{
    // Assembled as text, with target and arguments inserted as they stand, so the caller supplies
    // a target that needs no escaping and arguments that are already a JSON array.
    const QByteArray message = R"({"type":1,"target":")" + target.toUtf8() + R"(","arguments":)" + arguments + '}';
    forOpen(kind, [&](Connection& connection) { sendTo(connection, message); });
}

void FakeHubs::sendText(const QString& kind, const QString& text)
{
    forOpen(kind, [&](Connection& connection) { connection.Socket->sendTextMessage(text); });
}

void FakeHubs::sendBinary(const QString& kind, const QByteArray& data)
{
    forOpen(kind, [&](Connection& connection) { connection.Socket->sendBinaryMessage(data); });
}

// Only sends the message; the socket stays open and the connection still counts as open until one
// side disconnects.
void FakeHubs::sendClose(const QString& kind, const QString& error, bool allowReconnect)
{
    const QJsonObject close{{QStringLiteral("type"), 7}, {QStringLiteral("error"), error},
                            {QStringLiteral("allowReconnect"), allowReconnect}};
    forOpen(kind, [&](Connection& connection) { sendTo(connection, QJsonDocument(close).toJson(QJsonDocument::Compact)); });
}

void FakeHubs::drop(const QString& kind)
{
    for (auto& connection : m_connections) {
        if (!connection->Open || connection->Kind != kind)
            continue;
        // Both flags must be set before the abort, since the disconnected handler reads them.
        // Sockets still waiting for their handshake are dropped too.
        connection->DroppedByServer = true;
        connection->Open = false;
        connection->Socket->abort();
    }
    Q_EMIT connectionsChanged();
}

int FakeHubs::openConnections(const QString& kind) const
{
    int count = 0;
    for (const auto& connection : m_connections)
        count += connection->Open && connection->Handshaken && connection->Kind == kind;
    return count;
}

// Unlike the overload for one kind, this also counts sockets that have not finished the handshake.
int FakeHubs::openConnections() const
{
    int count = 0;
    for (const auto& connection : m_connections)
        count += connection->Open;
    return count;
}

int FakeHubs::acceptedConnections(const QString& kind) const
{
    int count = 0;
    for (const auto& connection : m_connections)
        count += connection->Kind == kind;
    return count;
}

int FakeHubs::closedByClient(const QString& kind) const
{
    int count = 0;
    for (const auto& connection : m_connections)
        count += connection->ClosedByClient && connection->Kind == kind;
    return count;
}

int FakeHubs::negotiations(const QString& kind) const
{
    return m_negotiations.value(kind);
}

int FakeHubs::pingsReceived(const QString& kind) const
{
    int count = 0;
    for (const auto& connection : m_connections)
        count += connection->Kind == kind ? connection->Pings : 0;
    return count;
}

void FakeHubs::setPingInterval(std::chrono::milliseconds interval)
{
    // The timer is made and connected once; a later call just restarts it with the new interval,
    // so pings are not doubled. Each tick looks through the current connections, so ones accepted
    // later are pinged as well.
    if (!m_pinger) {
        m_pinger = std::make_unique<QTimer>();
        connect(m_pinger.get(), &QTimer::timeout, this, [this] {
            for (auto& connection : m_connections)
                if (connection->Open && connection->Handshaken)
                    sendTo(*connection, R"({"type":6})");
        });
    }
    m_pinger->start(interval);
}

} // namespace TestSupport

#include "moc_FakeHubs.cpp"
