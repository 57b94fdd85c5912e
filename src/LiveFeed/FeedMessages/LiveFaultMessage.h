#pragma once
#include "LiveFeed/FeedMessages/LiveFeedMessageOf.h"
#include "LiveFeed/Messages/FaultMessage.h"

namespace LiveFeed::FeedMessages {

template <> const WrapperTable<Messages::FaultMessage>& wrapperTable<Messages::FaultMessage>();

// The wrapper of a supervised fault (code F).
class LiveFaultMessage final : public LiveFeedMessageOf<Messages::FaultMessage>
{
public:
    using LiveFeedMessageOf::LiveFeedMessageOf;
};

} // namespace LiveFeed::FeedMessages
