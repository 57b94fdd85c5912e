/*
 * Lays out an event activity message (code E) for frames and debug text, and supplies that layout
 * to the shared wrapper code through wrapperTable.
 */
#include "LiveFeed/FeedMessages/LiveEventActivityMessage.h"

namespace LiveFeed::FeedMessages {

namespace {
using Messages::EventActivityMessage;

// The id and the state are required; the description is the one row without that mark.
constexpr AttributeRow<EventActivityMessage> Rows[] = {
    attribute<&EventActivityMessage::EventId>(u'I', Presence::Required, "I"),
    attribute<&EventActivityMessage::EventState>(u'S', Presence::Required, "S"),
    attribute<&EventActivityMessage::EventDecription>(u'D'),
};

// Shows the description ahead of the state, unlike the I, S, D order of the rows.
constexpr DebugLine<EventActivityMessage> Lines[] = {
    line<&EventActivityMessage::EventId>("Event ID: "),
    line<&EventActivityMessage::EventDecription>("Event Description: "),
    line<&EventActivityMessage::EventState>("Event State: "),
};

const WrapperTable<EventActivityMessage> Table{u'E', "        EVENT ACTIVITY MESSAGE", Rows, u"ISD", Lines};
} // namespace

template <> const WrapperTable<EventActivityMessage>& wrapperTable<EventActivityMessage>()
{
    return Table;
}

} // namespace LiveFeed::FeedMessages
