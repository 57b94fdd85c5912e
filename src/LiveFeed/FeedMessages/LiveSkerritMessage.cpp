/*
 * Declares the frame layout and description of the supervision state, where only the system number
 * is required. The remaining members keep their defaults when absent.
 */
#include "LiveFeed/FeedMessages/LiveSkerritMessage.h"

namespace LiveFeed::FeedMessages {

namespace {
using Messages::SkerritMessage;

// A frame without a system number raises the missing-attribute exception without a message.
constexpr AttributeRow<SkerritMessage> Rows[] = {
    attribute<&SkerritMessage::SystemNumber>(u'#', Presence::Required),
    attribute<&SkerritMessage::MorvActive>(u'V'),
    attribute<&SkerritMessage::CurrentlyMonitoring>(u'M'),
    attribute<&SkerritMessage::PollStatus>(u'S'),
};

constexpr DebugLine<SkerritMessage> Lines[] = {
    line<&SkerritMessage::SystemNumber>("System Number: "),
    line<&SkerritMessage::CurrentlyMonitoring>("Currently Monitoring: "),
    line<&SkerritMessage::MorvActive>("MORV Active: "),
    line<&SkerritMessage::PollStatus>("Poll Status: "),
};

// Frames are written in the order #, M, V, S although V is read before M; reading looks values up
// by key, so the order within a frame is free.
const WrapperTable<SkerritMessage> Table{u'L', "        SKERRIT MESSAGE", Rows, u"#MVS", Lines};
} // namespace

template <> const WrapperTable<SkerritMessage>& wrapperTable<SkerritMessage>()
{
    return Table;
}

} // namespace LiveFeed::FeedMessages
