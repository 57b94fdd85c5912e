#pragma once
#include <QList>
#include <QtGlobal>

#include <chrono>

namespace LiveFeed {

// The intervals and limits of a hub connection; the defaults are the hub protocol's own. Tests
// shorten them.
struct HubConnectionOptions {
    /// A ping is sent this often while nothing else is.
    std::chrono::milliseconds KeepAliveInterval{15000};
    /// A connection that hears nothing from the server for this long is lost.
    std::chrono::milliseconds ServerTimeout{30000};
    /// Negotiation, opening the socket and the handshake each get this long.
    std::chrono::milliseconds HandshakeTimeout{15000};
    /// A stop waits this long for the server to see the close before it drops the socket.
    std::chrono::milliseconds CloseTimeout{5000};
    /// The waits before each attempt to get a lost connection back; then the connection stays closed.
    QList<std::chrono::milliseconds> ReconnectDelays{std::chrono::milliseconds(0), std::chrono::milliseconds(2000),
                                                     std::chrono::milliseconds(10000), std::chrono::milliseconds(30000)};
    /// The longest message taken from the server, in bytes: a longer one is dropped with a warning
    /// and the connection kept. A web-socket message of more than four times this closes the
    /// connection (it then reconnects).
    qint64 MaximumMessageSize = 1 << 20;
};

} // namespace LiveFeed
