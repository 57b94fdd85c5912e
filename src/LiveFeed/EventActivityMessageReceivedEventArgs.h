/*
 * Gives LiveEventActivityMessage an event-argument type of its own, distinct for feedKindOf;
 * constructors and behaviour are inherited.
 */
#pragma once
#include "LiveFeed/FeedMessages/LiveEventActivityMessage.h"
#include "LiveFeed/QivLiveFeedMessageEventArgs.h"

namespace LiveFeed {

class EventActivityMessageReceivedEventArgs : public QivLiveFeedMessageEventArgs<FeedMessages::LiveEventActivityMessage>
{
public:
    using QivLiveFeedMessageEventArgs::QivLiveFeedMessageEventArgs;
};

} // namespace LiveFeed
