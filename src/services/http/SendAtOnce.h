#pragma once
// Qt's HTTP client leaves Nagle's algorithm on and has no switch for it. A request whose body Qt
// writes in more than one piece (16 KiB each) ends in a short segment that the kernel holds back
// until the controller has acknowledged the segments before it, and the controller delays that
// acknowledgement (by 40 ms and more): a file transfer in chunks of a megabyte waited that long per
// chunk. This sets TCP_NODELAY on this process's TCP connections to one endpoint, found among the
// open descriptors by their peer address, so that what Qt writes leaves at once.
//
//   Helpers::SendAtOnce::ApplyTo(request.url());
#include <QUrl>

namespace Helpers {

class SendAtOnce {
public:
    SendAtOnce() = delete;

    /// The largest body that Qt writes together with the request's headers, in one piece.
    static constexpr qsizetype OneWriteBytes = 16 * 1024;

    /// Sets TCP_NODELAY on every TCP connection of this process to `url`'s host, an address, and
    /// port; answers how many it set. A host that is a name is not looked up: none.
    static int ApplyTo(const QUrl& url);
};

} // namespace Helpers
