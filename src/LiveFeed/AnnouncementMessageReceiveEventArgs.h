#pragma once
#include "LiveFeed/FeedMessages/LiveAnnouncementMessage.h"
#include "LiveFeed/QivLiveFeedMessageEventArgs.h"

namespace LiveFeed {

// The one name of the nine with "Receive" where the others have "Received".
class AnnouncementMessageReceiveEventArgs : public QivLiveFeedMessageEventArgs<FeedMessages::LiveAnnouncementMessage>
{
public:
    using QivLiveFeedMessageEventArgs::QivLiveFeedMessageEventArgs;
};

} // namespace LiveFeed
