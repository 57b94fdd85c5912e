#include "model/xml/schedules/ToneChangeXmlSerializer.h"

#include "core/types/EnumNames.h"
#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlElementRegistration.h"

namespace Model::Serialization::ToneSchedules {

namespace {

using ::Model::ToneSchedules::ToneChange;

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

const auto& toneChangeRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<ToneChange>::Of(
        "tone_change",
        attribute<ActionName>("action", &ToneChange::Action, {.read = XmlRead::WhenRead}),
        attribute("enabled", &ToneChange::IsEnabled, {.read = XmlRead::WhenRead}),
        attribute("tone_id", &ToneChange::ToneID, {.read = XmlRead::WhenRead}),
        attribute<XmlForms::TimeSpanText>("time", &ToneChange::Time, {.read = XmlRead::WhenRead}),
        attribute("take_id", &ToneChange::TakeID, {.read = XmlRead::WhenRead}),
        attribute("chime_id", &ToneChange::ChimeID, {.read = XmlRead::WhenRead}),
        attribute("zone_group_id", &ToneChange::ZoneGroupID, {.read = XmlRead::WhenRead}));
    return table;
}

} // namespace

} // namespace Model::Serialization::ToneSchedules

namespace Model::Serialization {

template <> struct XmlElementRows<::Model::ToneSchedules::ToneChange> {
    static const auto& table() { return ToneSchedules::toneChangeRows(); }
    // An element of another name is refused.
    static pugi::xml_node readable(pugi::xml_node element)
    {
        ToneSchedules::ToneScheduleXml::CheckName(element, "tone_change");
        return element;
    }
};
template class XmlElementSerializer<::Model::ToneSchedules::ToneChange>;

} // namespace Model::Serialization
