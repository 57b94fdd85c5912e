#include "model/xml/schedules/ToneChangeXmlSerializer.h"

#include "core/types/EnumNames.h"
#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlRowTable.h"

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

pugi::xml_node ToneChangeXmlSerializer::AppendXml(pugi::xml_node parent, const ToneChange& toneChange)
{
    return toneChangeRows().Append(parent, toneChange);
}

pugi::xml_document ToneChangeXmlSerializer::BuildXml(const ToneChange& toneChange)
{
    pugi::xml_document document;
    AppendXml(document, toneChange);
    return document;
}

void ToneChangeXmlSerializer::LoadXml(ToneChange& toneChange, pugi::xml_node element)
{
    ToneScheduleXml::CheckName(element, "tone_change");
    toneChangeRows().Read(element, toneChange);
}

} // namespace Model::Serialization::ToneSchedules
