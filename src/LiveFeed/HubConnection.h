#pragma once
// Our client of one SignalR hub: negotiation over HTTP, a web socket opened with the connection
// token, the JSON hub protocol (records ended by 0x1E), the handshake, invocations of the methods
// bound by target, pings both ways, close messages, a server time-out, and automatic reconnection
// of a lost connection after the configured delays, after which it stays closed. A first start
// that fails is not retried.
//
// Every object lives on the UI thread and nothing here takes a lock; handlers run there, one
// message after another in the order the server sent them.

#include "LiveFeed/HubConnectionOptions.h"
#include "LiveFeed/HubProtocol.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <rapidjson/document.h>

#include <array>
#include <optional>
#include <functional>
#include <memory>
#include <vector>

class QNetworkReply;
class QWebSocket;

namespace LiveFeed {

class HubConnection : public QObject
{
    Q_OBJECT
public:
    enum class State { Disconnected, Connecting, Connected, Reconnecting };
    Q_ENUM(State)

    /// Receives the invocation's argument array.
    using Handler = std::function<void(const rapidjson::Value& arguments)>;

    /// Owners let a connection go through Abandon, never by deleting it: it may be inside one of
    /// its own signals (a handler that drops the feed).
    struct Abandoner {
        void operator()(HubConnection* connection) const { connection->Abandon(); }
    };
    using Pointer = std::unique_ptr<HubConnection, Abandoner>;

    explicit HubConnection(QUrl url, HubConnectionOptions options = {});
    /// Drops the socket at once; a start or stop still running ends with its exception.
    ~HubConnection() override;

    /// Stops delivering and reconnecting, drops the socket (the server sees it close) and deletes
    /// the connection once control is back in the event loop.
    void Abandon();

    const QUrl& Url() const { return m_url; }
    State CurrentState() const { return m_state; }

    /// Binds a handler to the server's method `target`; the result identifies the binding.
    qint64 On(const QString& target, Handler handler);
    void Remove(qint64 registration);

    /// Negotiates, connects and completes the handshake; throws HubConnectionException.
    QCoro::Task<void> StartAsync();
    /// Closes the connection and waits (at most CloseTimeout) until the server has seen the close;
    /// no reconnection follows.
    QCoro::Task<void> StopAsync();

Q_SIGNALS:
    void StateChanged(LiveFeed::HubConnection::State state);
    /// The socket opened, closed or answered the handshake (internal: what StartAsync waits on).
    void transportSettled();

private:
    enum class Phase { None, Opening, Handshaking, Open, Closing };
    // The faults of the server's that are logged at most once a minute, with a count of the rest.
    enum class Fault { NotAnObject, NoType, Oversized };
    struct FaultReport {
        QElapsedTimer Logged;
        qsizetype Unreported = 0;
    };
    struct Binding {
        qint64 Id;
        QString Target;
        Handler Call;
    };

    QCoro::Task<void> connectOnceAsync();
    QCoro::Task<QByteArray> negotiateAsync();
    QCoro::Task<void> reconnectAsync();
    void setState(State state);
    void attachSocket();
    void dropSocket();
    void onText(const QString& text);
    /// Handles one record; a record dropped for a fault answers the fault, which the caller
    /// reports (a frame's faults are reported together, at most one line a minute each).
    std::optional<Fault> onRecord(QByteArrayView text);
    void reportFault(Fault fault, qsizetype occurrences);
    void dispatchInvocation(const HubRecord& message);
    void onSocketClosed();
    void connectionLost(const QString& reason);
    void sendRecord(const QByteArray& record);
    bool gone(const QPointer<HubConnection>& self) const { return !self || m_destroyed; }

    QUrl m_url;
    QString m_urlText; // as the log names the hub
    HubConnectionOptions m_options;
    QNetworkAccessManager m_network;
    std::unique_ptr<QWebSocket> m_socket;
    QPointer<QNetworkReply> m_pendingReply;
    QTimer m_keepAlive;
    QTimer m_serverTimeout;
    State m_state = State::Disconnected;
    Phase m_phase = Phase::None;
    QString m_handshakeError;
    QString m_socketError;
    bool m_handshakeAnswered = false;
    bool m_stopping = false;
    bool m_destroyed = false;
    HubRecordSplitter m_splitter;
    std::array<FaultReport, 3> m_faultReports;
    bool m_binaryReported = false;
    std::vector<Binding> m_bindings;
    qint64 m_nextBinding = 1;
    QSet<QString> m_reportedTargets;
    QSet<int> m_reportedTypes;
};

} // namespace LiveFeed
