#pragma once

namespace LiveFeed::Messages {

// The controller's sign of life in the text form; it carries nothing.
struct HeartbeatMessage {
    template <class V> void Fields(V&) {}
};

} // namespace LiveFeed::Messages
