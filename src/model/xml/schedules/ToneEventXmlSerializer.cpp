#include "model/xml/schedules/ToneEventXmlSerializer.h"

#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlRowTable.h"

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

pugi::xml_node ToneEventXmlSerializer::AppendXml(pugi::xml_node parent, const ToneEvent& toneEvent)
{
    return toneEventRows().Append(parent, toneEvent);
}

pugi::xml_document ToneEventXmlSerializer::BuildXml(const ToneEvent& toneEvent)
{
    pugi::xml_document document;
    AppendXml(document, toneEvent);
    return document;
}

void ToneEventXmlSerializer::LoadXml(ToneEvent& toneEvent, pugi::xml_node element)
{
    ToneScheduleXml::CheckName(element, "tone_event");
    toneEventRows().Read(element, toneEvent);
}

} // namespace Model::Serialization::ToneSchedules
