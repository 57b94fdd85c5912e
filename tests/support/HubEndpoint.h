#pragma once
// The seam between the fake controller and its live-feed hubs. The fake controller listens on one
// port, as the real one does, and hands everything under "/livefeed/signalr/" to the hubs behind
// this interface: the negotiate requests, and the web sockets it upgraded on a hub's path. The hub
// protocol (handshake, invocations, pings, close) lives behind it.

#include <QByteArray>
#include <QString>
#include <QUrlQuery>

class QWebSocket;

namespace TestSupport {

class HubEndpoint {
public:
    virtual ~HubEndpoint() = default;

    /// Answers POST <hubPath>/negotiate (the query carries negotiateVersion): an HTTP status and
    /// the JSON body. `hubPath` is the path without "/negotiate", e.g. "/livefeed/signalr/faulthub".
    struct NegotiateAnswer {
        int Status = 200;
        QByteArray Body;
    };
    virtual NegotiateAnswer Negotiate(const QString& hubPath, const QUrlQuery& query) = 0;

    /// Takes a web socket the fake controller upgraded on `hubPath` (the query carries the
    /// connection token as "id"). The endpoint owns the socket from here on (it is given no
    /// parent; the endpoint parents or deletes it).
    virtual void Accept(QWebSocket* socket, const QString& hubPath, const QUrlQuery& query) = 0;
};

} // namespace TestSupport
