#pragma once
#include "LiveFeed/FeedMessages/LiveFeedMessageOf.h"
#include "LiveFeed/Messages/InternalMessage.h"

namespace LiveFeed::FeedMessages {

template <> const WrapperTable<Messages::InternalMessage>& wrapperTable<Messages::InternalMessage>();

// The wrapper of a message of the feed's own, used only inside the live-feed module (code N).
class LiveInternalMessage final : public LiveFeedMessageOf<Messages::InternalMessage>
{
public:
    using LiveFeedMessageOf::LiveFeedMessageOf;
};

} // namespace LiveFeed::FeedMessages
