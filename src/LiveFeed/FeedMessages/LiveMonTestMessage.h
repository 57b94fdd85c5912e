#pragma once
#include "LiveFeed/FeedMessages/LiveFeedMessageOf.h"
#include "LiveFeed/Messages/MonTestMessage.h"

namespace LiveFeed::FeedMessages {

template <> const WrapperTable<Messages::MonTestMessage>& wrapperTable<Messages::MonTestMessage>();

// The wrapper of a monitor-test point reading (code M).
class LiveMonTestMessage final : public LiveFeedMessageOf<Messages::MonTestMessage>
{
public:
    using LiveFeedMessageOf::LiveFeedMessageOf;
};

} // namespace LiveFeed::FeedMessages
