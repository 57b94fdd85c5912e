#include "model/xml/schedules/ToneXmlSerializer.h"

#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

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

} // namespace Model::Serialization::ToneSchedules

namespace Model::Serialization {

template <> struct XmlElementRows<::Model::ToneSchedules::Tone> {
    static const auto& table() { return ToneSchedules::toneRows(); }
    // Another element is not a tone, and leaves the record as it was.
    static pugi::xml_node readable(pugi::xml_node element) { return std::strcmp(element.name(), "tone") == 0 ? element : pugi::xml_node(); }
};
template class XmlElementSerializer<::Model::ToneSchedules::Tone>;

} // namespace Model::Serialization
