#pragma once
// A text frame without an attribute its kind requires; the message names the attribute.

#include "LiveFeed/FeedMessages/LiveFeedException.h"

namespace LiveFeed {

class LiveFeedMissingAttributesException : public LiveFeedException
{
public:
    using LiveFeedException::LiveFeedException;
};

} // namespace LiveFeed
