/*
 * Gives the event arguments for LiveSkerritMessage a class of their own, with the base's
 * constructor and accessors unchanged.
 */
#pragma once
#include "LiveFeed/FeedMessages/LiveSkerritMessage.h"
#include "LiveFeed/QivLiveFeedMessageEventArgs.h"

namespace LiveFeed {

class SkerritMessageReceivedEventArgs : public QivLiveFeedMessageEventArgs<FeedMessages::LiveSkerritMessage>
{
public:
    using QivLiveFeedMessageEventArgs::QivLiveFeedMessageEventArgs;
};

} // namespace LiveFeed
