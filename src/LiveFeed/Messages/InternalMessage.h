#pragma once

namespace LiveFeed::Messages {

// A message the feed sends itself in the text form; it carries nothing and stays inside the
// live-feed module.
struct InternalMessage {
    template <class V> void Fields(V&) {}
};

} // namespace LiveFeed::Messages
