/*
 * Gives the event arguments for LiveMeterMessage a class of their own, with the base's constructor
 * and accessors unchanged.
 */
#pragma once
#include "LiveFeed/FeedMessages/LiveMeterMessage.h"
#include "LiveFeed/QivLiveFeedMessageEventArgs.h"

namespace LiveFeed {

class MeterMessageReceivedEventArgs : public QivLiveFeedMessageEventArgs<FeedMessages::LiveMeterMessage>
{
public:
    using QivLiveFeedMessageEventArgs::QivLiveFeedMessageEventArgs;
};

} // namespace LiveFeed
