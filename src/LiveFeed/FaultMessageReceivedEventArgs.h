/*
 * Gives LiveFaultMessage an event-argument type of its own, distinct for feedKindOf; constructors
 * and behaviour are inherited.
 */
#pragma once
#include "LiveFeed/FeedMessages/LiveFaultMessage.h"
#include "LiveFeed/QivLiveFeedMessageEventArgs.h"

namespace LiveFeed {

class FaultMessageReceivedEventArgs : public QivLiveFeedMessageEventArgs<FeedMessages::LiveFaultMessage>
{
public:
    using QivLiveFeedMessageEventArgs::QivLiveFeedMessageEventArgs;
};

} // namespace LiveFeed
