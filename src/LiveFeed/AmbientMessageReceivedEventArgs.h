/*
 * Gives LiveAmbientMessage an event-argument type of its own, distinct for feedKindOf;
 * constructors and behaviour are inherited.
 */
#pragma once
#include "LiveFeed/FeedMessages/LiveAmbientMessage.h"
#include "LiveFeed/QivLiveFeedMessageEventArgs.h"

namespace LiveFeed {

class AmbientMessageReceivedEventArgs : public QivLiveFeedMessageEventArgs<FeedMessages::LiveAmbientMessage>
{
public:
    using QivLiveFeedMessageEventArgs::QivLiveFeedMessageEventArgs;
};

} // namespace LiveFeed
