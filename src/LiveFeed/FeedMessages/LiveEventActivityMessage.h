#pragma once
#include "LiveFeed/FeedMessages/LiveFeedMessageOf.h"
#include "LiveFeed/Messages/EventActivityMessage.h"

namespace LiveFeed::FeedMessages {

template <> const WrapperTable<Messages::EventActivityMessage>& wrapperTable<Messages::EventActivityMessage>();

// The wrapper of the activity of a configured event (code E).
class LiveEventActivityMessage final : public LiveFeedMessageOf<Messages::EventActivityMessage>
{
public:
    using LiveFeedMessageOf::LiveFeedMessageOf;

    /// The record's description, under its proper spelling.
    const std::optional<QString>& EventDescription() const { return Message().EventDecription; }
    void SetEventDescription(std::optional<QString> value) { Message().EventDecription = std::move(value); }
};

} // namespace LiveFeed::FeedMessages
