#include "model/xml/schedules/ToneChangeXmlSerializer.h"

#include "core/types/EnumNames.h"
#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization::ToneSchedules {

namespace {

// The action's name, which must match in letter case; a number is taken as the member's value.
struct ActionName {
    using Value = Types::ToneChangeActions;
    static void write(pugi::xml_node node, const char* name, Value action)
    {
        XmlValues::SetAttribute(node, name, Types::EnumNames::toName(action));
    }
    static std::optional<Value> read(const char* text) { return Types::EnumNames::parse<Value>(QString::fromUtf8(text), false); }
    static QString refusal(const QString& text) { return text; }
};

} // namespace

} // namespace Model::Serialization::ToneSchedules

using namespace Model::Serialization::ToneSchedules; // the helpers the rows name
// An element of another name is refused.
MORV_XML_ELEMENT_READ(::Model::ToneSchedules::ToneChange, ToneSchedules::ToneScheduleXml::Expecting("tone_change"),
    "tone_change",
    attribute<ActionName>("action", &Record::Action, {.read = XmlRead::WhenRead}),
    attribute("enabled", &Record::IsEnabled, {.read = XmlRead::WhenRead}),
    attribute("tone_id", &Record::ToneID, {.read = XmlRead::WhenRead}),
    attribute<XmlForms::TimeSpanText>("time", &Record::Time, {.read = XmlRead::WhenRead}),
    attribute("take_id", &Record::TakeID, {.read = XmlRead::WhenRead}),
    attribute("chime_id", &Record::ChimeID, {.read = XmlRead::WhenRead}),
    attribute("zone_group_id", &Record::ZoneGroupID, {.read = XmlRead::WhenRead}));
