#include "model/xml/schedules/ToneEventXmlSerializer.h"

#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization::ToneSchedules {

namespace {

using ::Model::ToneSchedules::ToneEvent;

const auto& toneEventRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<ToneEvent>::Of(
        "tone_event",
        attribute("enabled", &ToneEvent::IsEnabled, {.read = XmlRead::WhenRead}),
        attribute("template_id", &ToneEvent::TemplateID, {.read = XmlRead::WhenRead}),
        attribute("tone_id", &ToneEvent::ToneID, {.read = XmlRead::WhenRead}),
        attribute("change_id", &ToneEvent::ChangeID, {.read = XmlRead::WhenRead}),
        attribute<XmlForms::InvariantDate>("scheduled_time", &ToneEvent::DateAndTime, {.read = XmlRead::WhenRead}),
        attribute("take_id", &ToneEvent::TakeID, {.read = XmlRead::WhenRead}),
        attribute("chime_id", &ToneEvent::ChimeID, {.read = XmlRead::WhenRead}),
        attribute("zone_group_id", &ToneEvent::ZoneGroupID, {.read = XmlRead::WhenRead}));
    return table;
}

} // namespace

} // namespace Model::Serialization::ToneSchedules

namespace Model::Serialization {

template <> struct XmlElementRows<::Model::ToneSchedules::ToneEvent> {
    static const auto& table() { return ToneSchedules::toneEventRows(); }
    // An element of another name is refused.
    static pugi::xml_node readable(pugi::xml_node element)
    {
        ToneSchedules::ToneScheduleXml::CheckName(element, "tone_event");
        return element;
    }
};
template class XmlElementSerializer<::Model::ToneSchedules::ToneEvent>;

} // namespace Model::Serialization
