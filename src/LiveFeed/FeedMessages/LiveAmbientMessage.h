#pragma once
#include "LiveFeed/FeedMessages/LiveFeedMessageOf.h"
#include "LiveFeed/Messages/AmbientMessage.h"

namespace LiveFeed::FeedMessages {

template <> const WrapperTable<Messages::AmbientMessage>& wrapperTable<Messages::AmbientMessage>();

// The wrapper of an ambient-noise sensor reading (code B).
class LiveAmbientMessage final : public LiveFeedMessageOf<Messages::AmbientMessage>
{
public:
    using LiveFeedMessageOf::LiveFeedMessageOf;
};

} // namespace LiveFeed::FeedMessages
