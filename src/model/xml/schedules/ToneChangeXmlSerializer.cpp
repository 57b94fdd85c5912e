#include "model/xml/schedules/ToneChangeXmlSerializer.h"

#include "core/types/EnumNames.h"
#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization::ToneSchedules {

using X = XmlWriterExtensions;
using T = ToneScheduleXml;

pugi::xml_node ToneChangeXmlSerializer::AppendXml(pugi::xml_node parent,
                                                  const ::Model::ToneSchedules::ToneChange& toneChange)
{
    pugi::xml_node element = parent.append_child("tone_change");
    X::SetAttribute(element, "action", Types::EnumNames::toName(toneChange.Action));
    if (toneChange.IsEnabled)
        X::SetAttribute(element, "enabled", X::BoolText(*toneChange.IsEnabled));
    T::SetOptionalInt(element, "tone_id", toneChange.ToneID);
    if (toneChange.Time)
        X::SetAttribute(element, "time", toneChange.Time->toString());
    T::SetOptionalInt(element, "take_id", toneChange.TakeID);
    T::SetOptionalInt(element, "chime_id", toneChange.ChimeID);
    T::SetOptionalInt(element, "zone_group_id", toneChange.ZoneGroupID);
    return element;
}

pugi::xml_document ToneChangeXmlSerializer::BuildXml(const ::Model::ToneSchedules::ToneChange& toneChange)
{
    pugi::xml_document document;
    AppendXml(document, toneChange);
    return document;
}

void ToneChangeXmlSerializer::LoadXml(::Model::ToneSchedules::ToneChange& toneChange, pugi::xml_node element)
{
    T::CheckName(element, "tone_change");
    // The action's name must match in letter case; a number is taken as the member's value.
    if (const auto action = X::ReadAttributeValue(element, "action"))
        if (const auto parsed = Types::EnumNames::parse<Types::ToneChangeActions>(*action, false))
            toneChange.Action = *parsed;
    if (const auto tone = X::ReadInt(element, "tone_id"))
        toneChange.ToneID = tone;
    if (const auto take = X::ReadInt(element, "take_id"))
        toneChange.TakeID = take;
    if (const auto chime = X::ReadInt(element, "chime_id"))
        toneChange.ChimeID = chime;
    if (const auto group = X::ReadInt(element, "zone_group_id"))
        toneChange.ZoneGroupID = group;
    if (const auto time = X::ReadTimeSpan(element, "time"))
        toneChange.Time = time;
    if (const auto enabled = X::ReadBool(element, "enabled"))
        toneChange.IsEnabled = enabled;
}

} // namespace Model::Serialization::ToneSchedules
