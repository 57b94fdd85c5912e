/*
 * Ties the fields of an ambient reading to one-letter frame attributes and to labelled debug
 * lines, and hands both out as one constant table under code B. The code here converts nothing
 * itself: the shared wrapper code reaches the table through wrapperTable. Rows and Lines name the
 * same Calibration converter, so a change to it affects both.
 */
#include "LiveFeed/FeedMessages/LiveAmbientMessage.h"

namespace LiveFeed::FeedMessages {

namespace {
using Messages::AmbientMessage;
using Calibration = Converters::ByName<Messages::CalibrationStatus, Qt::CaseInsensitive, false>;

// An absent device or zone fails its integer conversion, as an empty number does.
constexpr AttributeRow<AmbientMessage> Rows[] = {
    attribute<&AmbientMessage::DeviceID>(u'D', Presence::Always),
    attribute<&AmbientMessage::ZoneID>(u'Z', Presence::Always),
    attribute<&AmbientMessage::SensorLevel>(u'S'),
    attribute<&AmbientMessage::AmbientLevel>(u'A'),
    attribute<&AmbientMessage::ProgramLevel>(u'P'),
    attribute<&AmbientMessage::FeedbackConstant>(u'F'),
    attribute<&AmbientMessage::ChannelLevel>(u'C'),
    attribute<&AmbientMessage::CalibrationStatus, Calibration>(u'L'),
    attribute<&AmbientMessage::ErrorString>(u'E'),
    attribute<&AmbientMessage::IP>(u'I'),
};

// The error text is not shown.
constexpr DebugLine<AmbientMessage> Lines[] = {
    line<&AmbientMessage::DeviceID>("Device ID: "),
    line<&AmbientMessage::ZoneID>("Zone ID: "),
    line<&AmbientMessage::SensorLevel>("Sensor Level: "),
    line<&AmbientMessage::AmbientLevel>("Ambient Level: "),
    line<&AmbientMessage::ChannelLevel>("Channel Level: "),
    line<&AmbientMessage::ProgramLevel>("Program Level: "),
    line<&AmbientMessage::FeedbackConstant>("Feedback Constant: "),
    line<&AmbientMessage::CalibrationStatus, Calibration>("Calibration Status: "),
    line<&AmbientMessage::IP>("IP: "),
};

const WrapperTable<AmbientMessage> Table{u'B', "        AMBIENT MESSAGE", Rows, u"DZSAPFCLIE", Lines};
} // namespace

template <> const WrapperTable<AmbientMessage>& wrapperTable<AmbientMessage>()
{
    return Table;
}

} // namespace LiveFeed::FeedMessages
