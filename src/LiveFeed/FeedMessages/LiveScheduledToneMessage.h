#pragma once
#include "LiveFeed/FeedMessages/LiveFeedMessageOf.h"
#include "LiveFeed/Messages/ScheduledToneMessage.h"

namespace LiveFeed::FeedMessages {

template <> const WrapperTable<Messages::ScheduledToneMessage>& wrapperTable<Messages::ScheduledToneMessage>();

// The wrapper of a tone of the day's schedule (code T).
class LiveScheduledToneMessage final : public LiveFeedMessageOf<Messages::ScheduledToneMessage>
{
public:
    using LiveFeedMessageOf::LiveFeedMessageOf;
};

} // namespace LiveFeed::FeedMessages
