/*
 * Walks the process's open descriptors in /proc/self/fd and sets TCP_NODELAY on the stream sockets
 * whose peer is the URL's address and port.
 */
#include "services/http/SendAtOnce.h"

#include <QHostAddress>

#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstdlib>

namespace Helpers {

int SendAtOnce::ApplyTo(const QUrl& url)
{
    const QHostAddress host(url.host());
    if (host.isNull())
        return 0;
    const int port = url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
    DIR* folder = ::opendir("/proc/self/fd");
    if (!folder)
        return 0;
    int set = 0;
    // Reading the folder opens a descriptor that is listed in it too; it is passed over.
    const int own = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        // "." and ".." hold no digits, so strtol leaves `end` at the start of the name.
        if (end == entry->d_name || *end != '\0' || fd == own)
            continue;
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        if (::getpeername(int(fd), reinterpret_cast<sockaddr*>(&peer), &size) != 0)
            continue; // not a socket, or not connected
        int type = 0;
        socklen_t typeSize = sizeof type;
        if (::getsockopt(int(fd), SOL_SOCKET, SO_TYPE, &type, &typeSize) != 0 || type != SOCK_STREAM)
            continue;
        int peerPort = 0;
        if (peer.ss_family == AF_INET)
            peerPort = ntohs(reinterpret_cast<const sockaddr_in&>(peer).sin_port);
        else if (peer.ss_family == AF_INET6)
            peerPort = ntohs(reinterpret_cast<const sockaddr_in6&>(peer).sin6_port);
        else
            continue;
        if (peerPort != port || !QHostAddress(reinterpret_cast<const sockaddr*>(&peer)).isEqual(host, QHostAddress::ConvertV4MappedToIPv4))
            continue;
        const int one = 1;
        if (::setsockopt(int(fd), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one) == 0)
            ++set;
    }
    ::closedir(folder);
    return set;
}

} // namespace Helpers
