/*
 * Declares the frame layout of a meter reading, in which all four attributes are required, and
 * compares readings by the meter they come from. Keys have meaning only within their kind: V is
 * the value here but the device ID in a fault frame.
 */
#include "LiveFeed/FeedMessages/LiveMeterMessage.h"

namespace LiveFeed::FeedMessages {

namespace {
using Messages::MeterMessage;

constexpr AttributeRow<MeterMessage> Rows[] = {
    attribute<&MeterMessage::IP>(u'D', Presence::Required, "D"),
    attribute<&MeterMessage::ZoneID>(u'Z', Presence::Required, "Z"),
    attribute<&MeterMessage::Point>(u'P', Presence::Required, "P"),
    attribute<&MeterMessage::Value>(u'V', Presence::Required, "V"),
};

constexpr DebugLine<MeterMessage> Lines[] = {
    line<&MeterMessage::IP>("Device IP: "),
    line<&MeterMessage::ZoneID>("Zone ID: "),
    line<&MeterMessage::Point>("Point: "),
    line<&MeterMessage::Value>("Value: "),
};

const WrapperTable<MeterMessage> Table{u'R', "        METER MESSAGE", Rows, u"DZPV", Lines};
} // namespace

template <> const WrapperTable<MeterMessage>& wrapperTable<MeterMessage>()
{
    return Table;
}

// Compares the records, not the attribute lists, so it does not matter whether either frame has
// been built.
bool LiveMeterMessage::Equals(const LiveMeterMessage& other) const
{
    // The reading's value is what changes; the meter is the device, zone and point.
    return Message().IP == other.Message().IP && Message().Point == other.Message().Point
        && Message().ZoneID == other.Message().ZoneID;
}

} // namespace LiveFeed::FeedMessages
