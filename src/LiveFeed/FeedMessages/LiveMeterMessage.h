#pragma once
#include "LiveFeed/FeedMessages/LiveFeedMessageOf.h"
#include "LiveFeed/Messages/MeterMessage.h"

namespace LiveFeed::FeedMessages {

template <> const WrapperTable<Messages::MeterMessage>& wrapperTable<Messages::MeterMessage>();

// The wrapper of a level-meter reading (code R).
class LiveMeterMessage final : public LiveFeedMessageOf<Messages::MeterMessage>
{
public:
    using LiveFeedMessageOf::LiveFeedMessageOf;

    /// Whether both readings belong to the same meter: device address, zone and point; the
    /// value read is not compared.
    bool Equals(const LiveMeterMessage& other) const;
};

} // namespace LiveFeed::FeedMessages
