#pragma once
#include "LiveFeed/FeedMessages/LiveFeedMessageOf.h"
#include "LiveFeed/Messages/SkerritMessage.h"

namespace LiveFeed::FeedMessages {

template <> const WrapperTable<Messages::SkerritMessage>& wrapperTable<Messages::SkerritMessage>();

// The wrapper of the state of the stand-by supervision (code L).
class LiveSkerritMessage final : public LiveFeedMessageOf<Messages::SkerritMessage>
{
public:
    using LiveFeedMessageOf::LiveFeedMessageOf;
};

} // namespace LiveFeed::FeedMessages
