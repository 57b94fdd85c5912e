#include "LiveFeed/FeedMessages/LiveInternalMessage.h"

namespace LiveFeed::FeedMessages {

namespace {
// No members: the frame and the description are the base's, over the attributes as read.
const WrapperTable<Messages::InternalMessage> Table{u'N', nullptr, {}, u"", {}};
} // namespace

template <> const WrapperTable<Messages::InternalMessage>& wrapperTable<Messages::InternalMessage>()
{
    return Table;
}

} // namespace LiveFeed::FeedMessages
