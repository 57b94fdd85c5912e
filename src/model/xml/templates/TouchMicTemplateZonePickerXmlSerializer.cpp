#include "model/xml/templates/TouchMicTemplateZonePickerXmlSerializer.h"

#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization::MicTemplates {

namespace {

using ::Model::MicTemplates::TouchMicTemplateZonePicker;

QString aZonePicker(const TouchMicTemplateZonePicker&) { return QStringLiteral("a zone picker"); }

// What the zone picker adds to the object's element. A zone group that is no number reads as 0;
// a zone that is none fails the document.
const auto& ownRows()
{
    using namespace XmlRows;
    using P = TouchMicTemplateZonePicker;
    using XmlForms::BadPiece;
    static const auto table = XmlRowTable<P>::Of(
        "object", aZonePicker,
        attribute("header", &P::HeaderText, {.read = WhenRead}),
        attribute<XmlForms::IdList<BadPiece::Zero, true>>("zonegroups_csv", &P::ZoneGroupIDs, {.read = WhenRead}),
        attribute<XmlForms::IdList<BadPiece::Fail, true>>("zoneids_csv", &P::ZoneIDs, {.read = WhenRead, .strict = true}),
        attribute("destination_type", &P::DestinationType, {.read = WhenRead}),
        attribute<XmlForms::SchemaBool>("multiselect", &P::MultiSelect, {.read = WhenRead}),
        textList("zg_names", "zg_name", &P::ZoneGroupNames),
        textList<XmlForms::Int>("access_codes", "code", &P::AccessCodes),
        textList("zone_names", "zone_name", &P::ZoneNames));
    return table;
}

} // namespace

pugi::xml_node TouchMicTemplateZonePickerXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    pugi::xml_node element = ObjectSerializer.AppendXml(parent);
    ownRows().Write(element, model());
    return element;
}

void TouchMicTemplateZonePickerXmlSerializer::LoadXml(pugi::xml_node element)
{
    ObjectSerializer.LoadXml(element);
    ownRows().Read(element, model());
}

} // namespace Model::Serialization::MicTemplates
