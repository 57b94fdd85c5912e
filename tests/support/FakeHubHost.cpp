/*
 * Routes live-feed requests by path and passes the hub traffic on to the HubEndpoint it was given.
 * handleRequest decides first, and when it returns false the server calls missingHandler. A
 * web-socket request is merely approved there; the socket itself arrives later through
 * newWebSocketConnection and is taken in acceptSockets. The endpoint is held by reference, so it
 * must outlive the host.
 */
#include "support/FakeHubHost.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QUrlQuery>
#include <QWebSocket>

namespace TestSupport {

namespace {
const QString HubsPrefix = QStringLiteral("/livefeed/signalr/");
const QString NegotiateSuffix = QStringLiteral("/negotiate");
} // namespace

FakeHubHost::FakeHubHost(HubEndpoint& hubs)
    : m_hubs(hubs)
{
    // Port 0 lets the system pick a free port, so m_host can be built only after listen has
    // returned the number.
    const quint16 port = listen(QHostAddress::LocalHost, 0);
    m_host = QStringLiteral("127.0.0.1:%1").arg(port);
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, &FakeHubHost::acceptSockets);
}

bool FakeHubHost::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const QString path = request.url().path();
    // The server upgrades a web-socket request it is told is handled; acceptSockets takes it then.
    if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0)
        return path.startsWith(HubsPrefix);
    if (request.method() != QHttpServerRequest::Method::Post)
        return false;
    if (path.startsWith(HubsPrefix) && path.endsWith(NegotiateSuffix)) {
        // The endpoint gets the bare hub path: "/livefeed/signalr/faulthub/negotiate" becomes
        // "/livefeed/signalr/faulthub", the same form acceptSockets passes on later.
        const auto answer = m_hubs.Negotiate(path.chopped(NegotiateSuffix.size()), request.query());
        makeResponder(request, socket).write(answer.Body, "application/json",
                                             QHttpServerResponder::StatusCode(answer.Status));
        return true;
    }
    // The hubs' prefix itself starts with "/livefeed/", so it is excluded here; otherwise a stray
    // POST to a hub would be recorded as a send.
    if (path.startsWith(QStringLiteral("/livefeed/")) && !path.startsWith(HubsPrefix)) {
        m_posts.append(Post{path, request.value("content-type"), request.body()});
        makeResponder(request, socket).write(QByteArray(), "text/plain", QHttpServerResponder::StatusCode(m_postStatus));
        return true;
    }
    return false;
}

void FakeHubHost::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

void FakeHubHost::acceptSockets()
{
    while (hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection();
        const QUrl url = socket->requestUrl();
        if (!url.path().startsWith(HubsPrefix)) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
            // Deleting through the event loop keeps the socket alive past this iteration, where
            // the unique_ptr would have destroyed it right after close.
            socket.release()->deleteLater();
            continue;
        }
        m_hubs.Accept(socket.release(), url.path(), QUrlQuery(url));
    }
}

} // namespace TestSupport
