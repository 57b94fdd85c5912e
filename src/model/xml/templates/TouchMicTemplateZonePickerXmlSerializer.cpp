#include "model/xml/templates/TouchMicTemplateZonePickerXmlSerializer.h"

#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/templates/TouchMicTemplateObjectXmlSerializer.h"

namespace Model::Serialization::MicTemplates {

namespace {

QString aZonePicker(const ::Model::MicTemplates::TouchMicTemplateZonePicker&) { return QStringLiteral("a zone picker"); }

} // namespace

} // namespace Model::Serialization::MicTemplates

using namespace Model::Serialization::MicTemplates; // the object's rows and the owner's text
// A zone group that is no number reads as 0; a zone that is none fails the document.
MORV_XML_ELEMENT(::Model::MicTemplates::TouchMicTemplateZonePicker,
    "object", aZonePicker,
    inherited<Record, touchMicTemplateObjectRows>(),
    attribute("header", &Record::HeaderText, {.read = WhenRead}),
    attribute<XmlForms::IdList<XmlForms::BadPiece::Zero, true>>("zonegroups_csv", &Record::ZoneGroupIDs, {.read = WhenRead}),
    attribute<XmlForms::IdList<XmlForms::BadPiece::Fail, true>>("zoneids_csv", &Record::ZoneIDs, {.read = WhenRead, .strict = true}),
    attribute("destination_type", &Record::DestinationType, {.read = WhenRead}),
    attribute<XmlForms::SchemaBool>("multiselect", &Record::MultiSelect, {.read = WhenRead}),
    textList("zg_names", "zg_name", &Record::ZoneGroupNames),
    textList<XmlForms::Int>("access_codes", "code", &Record::AccessCodes),
    textList("zone_names", "zone_name", &Record::ZoneNames));
