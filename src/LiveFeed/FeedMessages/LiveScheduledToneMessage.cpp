/*
 * Declares the frame layout and description of a scheduled tone. No attribute is required, so the
 * frame T[] reads without error and leaves the record at its defaults.
 */
#include "LiveFeed/FeedMessages/LiveScheduledToneMessage.h"

namespace LiveFeed::FeedMessages {

namespace {
using Messages::ScheduledToneMessage;

constexpr AttributeRow<ScheduledToneMessage> Rows[] = {
    attribute<&ScheduledToneMessage::ToneID>(u'I'),
    attribute<&ScheduledToneMessage::TemplateID>(u'P'),
    attribute<&ScheduledToneMessage::Status>(u'A'),
    attribute<&ScheduledToneMessage::Time>(u'T'),
};

constexpr DebugLine<ScheduledToneMessage> Lines[] = {
    line<&ScheduledToneMessage::TemplateID>("TemplateID: "),
    line<&ScheduledToneMessage::ToneID>("ToneID: "),
    line<&ScheduledToneMessage::Status>("Status: "),
    line<&ScheduledToneMessage::Time>("Time: "),
};

// The code T and the key T do not clash: the code stands before the bracket, keys after it.
const WrapperTable<ScheduledToneMessage> Table{u'T', "        DEBUG MESSAGE", Rows, u"IPAT", Lines};
} // namespace

template <> const WrapperTable<ScheduledToneMessage>& wrapperTable<ScheduledToneMessage>()
{
    return Table;
}

} // namespace LiveFeed::FeedMessages
