/*
 * Gives LiveDeviceMessage an event-argument type of its own, distinct for feedKindOf; constructors
 * and behaviour are inherited.
 */
#pragma once
#include "LiveFeed/FeedMessages/LiveDeviceMessage.h"
#include "LiveFeed/QivLiveFeedMessageEventArgs.h"

namespace LiveFeed {

class DeviceMessageReceivedEventArgs : public QivLiveFeedMessageEventArgs<FeedMessages::LiveDeviceMessage>
{
public:
    using QivLiveFeedMessageEventArgs::QivLiveFeedMessageEventArgs;
};

} // namespace LiveFeed
