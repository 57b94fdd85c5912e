/*
 * Declares how a fault record maps to frame attributes and to its diagnostic description.
 * LiveFeedMessageOf fetches the table through wrapperTable, walks Rows in order to read a frame
 * and follows the key string to write one.
 */
#include "LiveFeed/FeedMessages/LiveFaultMessage.h"

namespace LiveFeed::FeedMessages {

namespace {
using Messages::FaultMessage;

// Reading stops at the first required key without a value, so a frame lacking both T and V reports
// "T". D is converted even when absent, so a fault without a description still reads.
constexpr AttributeRow<FaultMessage> Rows[] = {
    attribute<&FaultMessage::FaultNumber>(u'#', Presence::Required, "#"),
    attribute<&FaultMessage::Description>(u'D', Presence::Always),
    attribute<&FaultMessage::FaultType>(u'T', Presence::Required, "T"),
    attribute<&FaultMessage::FaultID>(u'I', Presence::Required, "I"),
    attribute<&FaultMessage::DeviceID>(u'V', Presence::Required, "V"),
    attribute<&FaultMessage::FirstOccurrence>(u'F', Presence::Required, "F"),
    attribute<&FaultMessage::LastOccurrence>(u'L', Presence::Required, "L"),
    attribute<&FaultMessage::Faulted>(u'S', Presence::Required, "S"),
    attribute<&FaultMessage::Suppressed>(u'U'),
    attribute<&FaultMessage::Optional>(u'O'),
};

constexpr DebugLine<FaultMessage> Lines[] = {
    line<&FaultMessage::Faulted>("Faulted: "),
    line<&FaultMessage::Suppressed>("Suppressed: "),
    line<&FaultMessage::FaultID>("Fault ID: "),
    line<&FaultMessage::FaultType>("Fault Type: "),
    line<&FaultMessage::FaultNumber>("Fault Number: "),
    line<&FaultMessage::DeviceID>("Device ID: "),
    line<&FaultMessage::Description>("Description: "),
    line<&FaultMessage::FirstOccurrence>("First Occurrence: "),
    line<&FaultMessage::LastOccurrence>("Last Occurrence: "),
    line<&FaultMessage::Optional>("Optional: "),
};

// Holds views of Rows and Lines, so both need static storage.
const WrapperTable<FaultMessage> Table{u'F', "        FAULT MESSAGE", Rows, u"#DTIVFLSUO", Lines};
} // namespace

template <> const WrapperTable<FaultMessage>& wrapperTable<FaultMessage>()
{
    return Table;
}

} // namespace LiveFeed::FeedMessages
