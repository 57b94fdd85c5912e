#pragma once
// An attribute value of a text frame that does not convert to its member's type: not a number,
// out of range, not a boolean, a date or a member of the enumeration, a history entry without
// "=". The message names the attribute, the value and what was expected.

#include "LiveFeed/FeedMessages/LiveFeedException.h"

namespace LiveFeed {

class LiveFeedValueException : public LiveFeedException
{
public:
    using LiveFeedException::LiveFeedException;
};

} // namespace LiveFeed
