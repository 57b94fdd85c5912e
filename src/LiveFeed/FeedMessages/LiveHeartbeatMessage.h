#pragma once
#include "LiveFeed/FeedMessages/LiveFeedMessageOf.h"
#include "LiveFeed/Messages/HeartbeatMessage.h"

namespace LiveFeed::FeedMessages {

template <> const WrapperTable<Messages::HeartbeatMessage>& wrapperTable<Messages::HeartbeatMessage>();

// The wrapper of the controller's sign of life (code H).
class LiveHeartbeatMessage final : public LiveFeedMessageOf<Messages::HeartbeatMessage>
{
public:
    using LiveFeedMessageOf::LiveFeedMessageOf;
};

} // namespace LiveFeed::FeedMessages
