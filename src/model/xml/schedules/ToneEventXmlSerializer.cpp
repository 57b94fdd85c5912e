#include "model/xml/schedules/ToneEventXmlSerializer.h"

#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization::ToneSchedules {

using X = XmlWriterExtensions;
using T = ToneScheduleXml;

pugi::xml_node ToneEventXmlSerializer::AppendXml(pugi::xml_node parent,
                                                 const ::Model::ToneSchedules::ToneEvent& toneEvent)
{
    pugi::xml_node element = parent.append_child("tone_event");
    X::SetAttribute(element, "enabled", X::BoolText(toneEvent.IsEnabled));
    T::SetOptionalInt(element, "template_id", toneEvent.TemplateID);
    T::SetOptionalInt(element, "tone_id", toneEvent.ToneID);
    T::SetOptionalInt(element, "change_id", toneEvent.ChangeID);
    X::SetDate(element, "scheduled_time", toneEvent.DateAndTime, X::DateForm::Invariant);
    T::SetOptionalInt(element, "take_id", toneEvent.TakeID);
    T::SetOptionalInt(element, "chime_id", toneEvent.ChimeID);
    T::SetOptionalInt(element, "zone_group_id", toneEvent.ZoneGroupID);
    return element;
}

pugi::xml_document ToneEventXmlSerializer::BuildXml(const ::Model::ToneSchedules::ToneEvent& toneEvent)
{
    pugi::xml_document document;
    AppendXml(document, toneEvent);
    return document;
}

void ToneEventXmlSerializer::LoadXml(::Model::ToneSchedules::ToneEvent& toneEvent, pugi::xml_node element)
{
    T::CheckName(element, "tone_event");
    if (const auto enabled = X::ReadBool(element, "enabled"))
        toneEvent.IsEnabled = *enabled;
    if (const auto id = X::ReadInt(element, "template_id"))
        toneEvent.TemplateID = id;
    if (const auto when = X::ReadAttribute(element, "scheduled_time", X::ParseDateTime))
        toneEvent.DateAndTime = *when;
    if (const auto id = X::ReadInt(element, "tone_id"))
        toneEvent.ToneID = id;
    if (const auto id = X::ReadInt(element, "chime_id"))
        toneEvent.ChimeID = id;
    if (const auto id = X::ReadInt(element, "take_id"))
        toneEvent.TakeID = id;
    if (const auto id = X::ReadInt(element, "change_id"))
        toneEvent.ChangeID = id;
    if (const auto id = X::ReadInt(element, "zone_group_id"))
        toneEvent.ZoneGroupID = id;
}

} // namespace Model::Serialization::ToneSchedules
