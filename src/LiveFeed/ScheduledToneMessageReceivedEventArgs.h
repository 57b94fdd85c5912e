/*
 * Gives the event arguments for LiveScheduledToneMessage a class of their own, with the base's
 * constructor and accessors unchanged.
 */
#pragma once
#include "LiveFeed/FeedMessages/LiveScheduledToneMessage.h"
#include "LiveFeed/QivLiveFeedMessageEventArgs.h"

namespace LiveFeed {

class ScheduledToneMessageReceivedEventArgs : public QivLiveFeedMessageEventArgs<FeedMessages::LiveScheduledToneMessage>
{
public:
    using QivLiveFeedMessageEventArgs::QivLiveFeedMessageEventArgs;
};

} // namespace LiveFeed
