/*
 * Declares the frame layout and description of a monitor-test reading for LiveFeedMessageOf.
 * Device, zone and sequence must be present; the other members keep their defaults when the frame
 * omits them.
 */
#include "LiveFeed/FeedMessages/LiveMonTestMessage.h"

namespace LiveFeed::FeedMessages {

namespace {
using Messages::MonTestMessage;

constexpr AttributeRow<MonTestMessage> Rows[] = {
    attribute<&MonTestMessage::DeviceID>(u'D', Presence::Required, "D"),
    attribute<&MonTestMessage::ZoneID>(u'Z', Presence::Required, "Z"),
    attribute<&MonTestMessage::Sequence>(u'Q', Presence::Required, "Q"),
    attribute<&MonTestMessage::PointName>(u'N'),
    attribute<&MonTestMessage::SetValue>(u'S'),
    attribute<&MonTestMessage::TestValue>(u'T'),
};

constexpr DebugLine<MonTestMessage> Lines[] = {
    line<&MonTestMessage::DeviceID>("Device ID: "),
    line<&MonTestMessage::Sequence>("Sequence: "),
    line<&MonTestMessage::PointName>("Point Name: "),
    line<&MonTestMessage::ZoneID>("Zone ID: "),
    line<&MonTestMessage::TestValue>("Test Value: "),
    line<&MonTestMessage::SetValue>("Set Value: "),
};

// Writing starts with Z, while reading checks D first, so a frame lacking both reports "D". A row
// whose key is left out of this string would be read but never written.
const WrapperTable<MonTestMessage> Table{u'M', "        MON/TEST MESSAGE", Rows, u"ZQTSDN", Lines};
} // namespace

template <> const WrapperTable<MonTestMessage>& wrapperTable<MonTestMessage>()
{
    return Table;
}

} // namespace LiveFeed::FeedMessages
