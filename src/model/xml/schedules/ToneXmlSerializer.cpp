#include "model/xml/schedules/ToneXmlSerializer.h"

#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlRowTable.h"

#include <cstring>

namespace Model::Serialization::ToneSchedules {

namespace {

using ::Model::ToneSchedules::Tone;

const auto& toneRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<Tone>::Of(
        "tone",
        attribute("id", &Tone::ID),
        attribute("enabled", &Tone::IsEnabled, {.read = XmlRead::WhenRead}),
        attribute("name", &Tone::Name),
        attribute("take_id", &Tone::TakeID, {.read = XmlRead::WhenRead}),
        attribute("chime_id", &Tone::ChimeID, {.read = XmlRead::WhenRead}),
        attribute("zone_group_id", &Tone::ZoneGroupID, {.read = XmlRead::WhenRead}),
        attribute<XmlForms::TimeSpanText>("time", &Tone::Time, {.read = XmlRead::WhenRead}));
    return table;
}

} // namespace

pugi::xml_node ToneXmlSerializer::AppendXml(pugi::xml_node parent, const Tone& tone)
{
    return toneRows().Append(parent, tone);
}

pugi::xml_document ToneXmlSerializer::BuildXml(const Tone& tone)
{
    pugi::xml_document document;
    AppendXml(document, tone);
    return document;
}

void ToneXmlSerializer::LoadXml(Tone& tone, pugi::xml_node element)
{
    // Another element is not a tone, and leaves the record as it was.
    if (std::strcmp(element.name(), "tone") != 0)
        return;
    toneRows().Read(element, tone);
}

} // namespace Model::Serialization::ToneSchedules
