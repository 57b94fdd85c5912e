#pragma once
// A small HTTP server on 127.0.0.1 (port 0) in front of a HubEndpoint, for the live-feed tests:
// negotiate POSTs and web-socket upgrades under "/livefeed/signalr/" go to the hubs, POSTs to
// "/livefeed/<kind>" are recorded and answered, anything else is 404. The fake controller takes
// its place once it serves the hubs itself.

#include "support/HubEndpoint.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QList>
#include <QString>

namespace TestSupport {

class FakeHubHost : public QAbstractHttpServer
{
    Q_OBJECT
public:
    struct Post {
        QString Path;
        QByteArray ContentType;
        QByteArray Body;
    };

    explicit FakeHubHost(HubEndpoint& hubs);

    /// "127.0.0.1:<port>", what the feed takes as its host.
    QString Host() const { return m_host; }
    const QList<Post>& Posts() const { return m_posts; }
    /// The status the sends are answered with (200: normal).
    void setPostStatus(int status) { m_postStatus = status; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    void acceptSockets();

    HubEndpoint& m_hubs;
    QString m_host;
    QList<Post> m_posts;
    int m_postStatus = 200;
};

} // namespace TestSupport
