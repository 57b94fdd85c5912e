#include "services/http/SendAtOnce.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <vector>

namespace {

bool sendsAtOnce(const QAbstractSocket& socket)
{
    int value = 0;
    socklen_t size = sizeof value;
    EXPECT_EQ(::getsockopt(int(socket.socketDescriptor()), IPPROTO_TCP, TCP_NODELAY, &value, &size), 0);
    return value != 0;
}

struct Endpoint {
    Endpoint()
    {
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        for (int i = 0; i < 2; ++i) {
            clients.push_back(std::make_unique<QTcpSocket>());
            clients.back()->connectToHost(QHostAddress::LocalHost, server.serverPort());
            EXPECT_TRUE(clients.back()->waitForConnected(5000));
            EXPECT_TRUE(server.waitForNewConnection(5000));
            accepted.push_back(server.nextPendingConnection());
        }
    }
    QUrl url(const QString& host = QStringLiteral("127.0.0.1")) const
    {
        return QUrl(QStringLiteral("http://%1:%2/Orn/Services/x.svc/soap").arg(host).arg(server.serverPort()));
    }
    QTcpServer server;
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    std::vector<QTcpSocket*> accepted; // the server's
};

// The connections to the endpoint send at once; the other endpoint's, and the accepted ends of
// a server in the same process (their peer is the client's port), stay as they were.
TEST(SendAtOnce, SetsNoDelayOnTheConnectionsToItsEndpointAlone)
{
    Endpoint target;
    Endpoint other;
    EXPECT_FALSE(sendsAtOnce(*target.clients[0])) << "Qt's default, the reason for all this";

    EXPECT_EQ(Helpers::SendAtOnce::ApplyTo(target.url()), 2);
    for (const auto& client : target.clients)
        EXPECT_TRUE(sendsAtOnce(*client));
    for (const QTcpSocket* end : target.accepted)
        EXPECT_FALSE(sendsAtOnce(*end));
    for (const auto& client : other.clients)
        EXPECT_FALSE(sendsAtOnce(*client));
}

TEST(SendAtOnce, LeavesAHostNameAndAnotherPortAlone)
{
    Endpoint target;
    EXPECT_EQ(Helpers::SendAtOnce::ApplyTo(target.url(QStringLiteral("localhost"))), 0);
    QUrl elsewhere = target.url();
    elsewhere.setPort(target.server.serverPort() == 1 ? 2 : 1);
    EXPECT_EQ(Helpers::SendAtOnce::ApplyTo(elsewhere), 0);
    EXPECT_FALSE(sendsAtOnce(*target.clients[0]));
}

} // namespace
