#pragma once
// A text frame that cannot be read: no usable brackets, the code letter of another kind, or (for
// an announcement) a value that does not convert, carried as the inner exception.

#include "LiveFeed/FeedMessages/LiveFeedException.h"

namespace LiveFeed {

class LiveFeedBadFormatException : public LiveFeedException
{
public:
    using LiveFeedException::LiveFeedException;
};

} // namespace LiveFeed
