#pragma once
// The live-feed hubs of the fake controller: the server side of the SignalR hub protocol (JSON,
// records ended by 0x1E) behind the HubEndpoint seam. It negotiates connection tokens, accepts
// the web sockets that carry one, answers the handshake, counts the client's pings, and lets a
// test publish records, send raw or hostile frames, close or drop connections and see which are
// open. Lives on the thread of the server that hands it requests.

#include "support/HubEndpoint.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <vector>

class QTimer;
class QWebSocket;

namespace TestSupport {

class FakeHubs : public QObject, public HubEndpoint
{
    Q_OBJECT
public:
    FakeHubs();
    ~FakeHubs() override;

    /// "/livefeed/signalr/<kind>hub".
    static QString HubPath(const QString& kind);

    NegotiateAnswer Negotiate(const QString& hubPath, const QUrlQuery& query) override;
    void Accept(QWebSocket* socket, const QString& hubPath, const QUrlQuery& query) override;

    /// Invokes "<Kind>MessageReceived" with the one record on every open connection of the kind.
    void publish(const QString& kind, const QByteArray& record);
    /// Invokes `target` with the JSON array `arguments`.
    void invoke(const QString& kind, const QString& target, const QByteArray& arguments);
    /// Sends a text frame as it is (hostile input: no separator, unknown types, ...).
    void sendText(const QString& kind, const QString& text);
    void sendBinary(const QString& kind, const QByteArray& data);
    /// Sends the hub protocol's close message.
    void sendClose(const QString& kind, const QString& error, bool allowReconnect);
    /// Drops every open connection of the kind from the server's side, without a close message.
    void drop(const QString& kind);

    /// Connections whose handshake is done and that are still open.
    int openConnections(const QString& kind) const;
    int openConnections() const;
    /// Every web socket accepted for the kind so far.
    int acceptedConnections(const QString& kind) const;
    /// Connections the client closed (not dropped by the server).
    int closedByClient(const QString& kind) const;
    int negotiations(const QString& kind) const;
    int pingsReceived(const QString& kind) const;

    /// Negotiations answer this HTTP status (200: normal).
    void setNegotiateStatus(int status) { m_negotiateStatus = status; }
    /// Whether the handshake is answered (a silent server lets the client time out).
    void setAnswerHandshake(bool answer) { m_answerHandshake = answer; }
    /// Whether the server pings every open connection, and how often.
    void setPingInterval(std::chrono::milliseconds interval);

Q_SIGNALS:
    /// A connection opened, finished its handshake or closed.
    void connectionsChanged();

private:
    struct Connection;
    static QString kindOf(const QString& hubPath);
    void onText(Connection& connection, const QString& text);
    void sendTo(Connection& connection, const QByteArray& record);
    template <class F> void forOpen(const QString& kind, F&& action);

    std::vector<std::unique_ptr<Connection>> m_connections;
    QHash<QString, QString> m_tokens; // connection token -> hub path
    QHash<QString, int> m_negotiations;
    int m_nextToken = 1;
    int m_negotiateStatus = 200;
    bool m_answerHandshake = true;
    std::unique_ptr<QTimer> m_pinger;
};

} // namespace TestSupport
