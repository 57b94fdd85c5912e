#pragma once
#include <QString>
#include <optional>

namespace LiveFeed::Messages {

// Activity of a configured event. The controller spells the description's member
// "EventDecription"; that is the only name it binds under.
struct EventActivityMessage {
    qint32 EventId = 0;
    std::optional<QString> EventState;
    std::optional<QString> EventDecription;

    template <class V> void Fields(V& v)
    {
        v("EventId", EventId);
        v("EventState", EventState);
        v("EventDecription", EventDecription);
    }
};

} // namespace LiveFeed::Messages
