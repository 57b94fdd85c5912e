#include "LiveFeed/FeedMessages/LiveHeartbeatMessage.h"

namespace LiveFeed::FeedMessages {

namespace {
// No members: the frame and the description are the base's, over the attributes as read.
const WrapperTable<Messages::HeartbeatMessage> Table{u'H', nullptr, {}, u"", {}};
} // namespace

template <> const WrapperTable<Messages::HeartbeatMessage>& wrapperTable<Messages::HeartbeatMessage>()
{
    return Table;
}

} // namespace LiveFeed::FeedMessages
