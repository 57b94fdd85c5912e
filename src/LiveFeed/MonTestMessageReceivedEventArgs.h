/*
 * Gives the event arguments for LiveMonTestMessage a class of their own, with the base's
 * constructor and accessors unchanged.
 */
#pragma once
#include "LiveFeed/FeedMessages/LiveMonTestMessage.h"
#include "LiveFeed/QivLiveFeedMessageEventArgs.h"

namespace LiveFeed {

class MonTestMessageReceivedEventArgs : public QivLiveFeedMessageEventArgs<FeedMessages::LiveMonTestMessage>
{
public:
    using QivLiveFeedMessageEventArgs::QivLiveFeedMessageEventArgs;
};

} // namespace LiveFeed
