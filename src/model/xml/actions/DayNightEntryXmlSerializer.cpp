#include "model/xml/actions/DayNightEntryXmlSerializer.h"

#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization {

using X = XmlWriterExtensions;

pugi::xml_node DayNightEntryXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& entry = model();
    pugi::xml_node element = parent.append_child("day_night_entry");
    X::SetAttribute(element, "enabled", X::SchemaBool(entry.Enabled));
    X::SetAttribute(element, "weekday", Types::enumToString(entry.WeekDay));
    X::SetAttribute(element, "day_start", entry.DayStart.toString());
    X::SetAttribute(element, "night_start", entry.NightStart.toString());
    return element;
}

void DayNightEntryXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& entry = model();
    if (const auto enabled = X::ReadBool(element, "enabled"))
        entry.Enabled = *enabled;
    if (const auto day = X::ReadAttribute(element, "weekday", [](QStringView text) { return Types::enumParse<DayOfWeek>(text); }))
        entry.WeekDay = *day;
    if (const auto start = X::ReadTimeSpan(element, "day_start"))
        entry.DayStart = *start;
    if (const auto start = X::ReadTimeSpan(element, "night_start"))
        entry.NightStart = *start;
}

} // namespace Model::Serialization
