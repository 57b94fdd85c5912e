#include "model/xml/schedules/ToneXmlSerializer.h"

#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/common/XmlWriterExtensions.h"

#include <cstring>

namespace Model::Serialization::ToneSchedules {

using X = XmlWriterExtensions;
using T = ToneScheduleXml;

pugi::xml_node ToneXmlSerializer::AppendXml(pugi::xml_node parent, const ::Model::ToneSchedules::Tone& tone)
{
    pugi::xml_node element = parent.append_child("tone");
    X::SetAttribute(element, "id", QString::number(tone.ID));
    X::SetAttribute(element, "enabled", X::BoolText(tone.IsEnabled));
    if (tone.Name)
        X::SetAttribute(element, "name", *tone.Name);
    T::SetOptionalInt(element, "take_id", tone.TakeID);
    T::SetOptionalInt(element, "chime_id", tone.ChimeID);
    T::SetOptionalInt(element, "zone_group_id", tone.ZoneGroupID);
    X::SetAttribute(element, "time", tone.Time.toString());
    return element;
}

pugi::xml_document ToneXmlSerializer::BuildXml(const ::Model::ToneSchedules::Tone& tone)
{
    pugi::xml_document document;
    AppendXml(document, tone);
    return document;
}

void ToneXmlSerializer::LoadXml(::Model::ToneSchedules::Tone& tone, pugi::xml_node element)
{
    if (std::strcmp(element.name(), "tone") != 0)
        return;
    tone.ID = X::ReadInt(element, "id").value_or(0);
    tone.Name = X::ReadAttributeValue(element, "name");
    if (const auto take = X::ReadInt(element, "take_id"))
        tone.TakeID = take;
    if (const auto chime = X::ReadInt(element, "chime_id"))
        tone.ChimeID = chime;
    if (const auto group = X::ReadInt(element, "zone_group_id"))
        tone.ZoneGroupID = group;
    if (const auto enabled = X::ReadBool(element, "enabled"))
        tone.IsEnabled = *enabled;
    if (const auto time = X::ReadTimeSpan(element, "time"))
        tone.Time = *time;
}

} // namespace Model::Serialization::ToneSchedules
