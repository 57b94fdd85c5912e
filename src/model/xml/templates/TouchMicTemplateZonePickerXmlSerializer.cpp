#include "model/xml/templates/TouchMicTemplateZonePickerXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/xml/common/XmlElementText.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization::MicTemplates {

using X = XmlWriterExtensions;

namespace {

void appendTexts(pugi::xml_node element, const char* container, const char* item,
                 const std::optional<QList<QString>>& texts)
{
    if (!texts)
        return;
    pugi::xml_node list = element.append_child(container);
    for (const QString& text : *texts)
        X::SetText(list.append_child(item), text);
}

std::optional<QList<QString>> readTexts(pugi::xml_node element, const char* container, const char* item)
{
    const pugi::xml_node list = element.child(container);
    if (!list)
        return std::nullopt;
    QList<QString> texts;
    for (const pugi::xml_node child : list.children(item))
        texts.append(XmlElementText::AllText(child));
    return texts;
}

} // namespace

pugi::xml_node TouchMicTemplateZonePickerXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& picker = model();
    pugi::xml_node element = ObjectSerializer.AppendXml(parent);
    if (picker.HeaderText)
        X::SetAttribute(element, "header", *picker.HeaderText);
    if (picker.ZoneGroupIDs)
        X::SetAttribute(element, "zonegroups_csv", X::JoinIds(*picker.ZoneGroupIDs));
    if (picker.ZoneIDs)
        X::SetAttribute(element, "zoneids_csv", X::JoinIds(*picker.ZoneIDs));
    if (picker.DestinationType)
        X::SetAttribute(element, "destination_type", Types::enumToString(*picker.DestinationType));
    X::SetAttribute(element, "multiselect", X::SchemaBool(picker.MultiSelect));
    appendTexts(element, "zg_names", "zg_name", picker.ZoneGroupNames);
    if (picker.AccessCodes) {
        pugi::xml_node codes = element.append_child("access_codes");
        for (const qint32 code : *picker.AccessCodes)
            X::SetText(codes.append_child("code"), QString::number(code));
    }
    appendTexts(element, "zone_names", "zone_name", picker.ZoneNames);
    return element;
}

void TouchMicTemplateZonePickerXmlSerializer::LoadXml(pugi::xml_node element)
{
    ObjectSerializer.LoadXml(element);
    auto& picker = model();
    if (const auto header = X::ReadAttributeValue(element, "header"))
        picker.HeaderText = header;
    if (const auto groups = X::ReadAttributeValue(element, "zonegroups_csv")) {
        QList<qint32> ids;
        for (const QStringView piece : X::SplitList(*groups, true))
            ids.append(X::ParseInt(piece).value_or(0));
        picker.ZoneGroupIDs = std::move(ids);
    }
    if (const auto zones = X::ReadAttributeValue(element, "zoneids_csv")) {
        QList<qint32> ids;
        for (const QStringView piece : X::SplitList(*zones, true)) {
            const auto id = X::ParseInt(piece);
            if (!id)
                throw XmlReadError(QStringLiteral("attribute `zoneids_csv` of a zone picker: '%1' is not an integer")
                                       .arg(piece));
            ids.append(*id);
        }
        picker.ZoneIDs = std::move(ids);
    }
    if (const auto type = X::ReadAttributeValue(element, "destination_type"))
        if (const auto parsed = Types::enumParse<::Model::MicTemplates::DestinationType>(*type))
            picker.DestinationType = parsed;
    if (auto names = readTexts(element, "zg_names", "zg_name"))
        picker.ZoneGroupNames = std::move(names);
    if (auto names = readTexts(element, "zone_names", "zone_name"))
        picker.ZoneNames = std::move(names);
    if (const pugi::xml_node codes = element.child("access_codes")) {
        QList<qint32> list;
        for (const pugi::xml_node code : codes.children("code"))
            list.append(X::ParseInt(XmlElementText::AllText(code)).value_or(0));
        picker.AccessCodes = std::move(list);
    }
    if (const auto multi = X::ReadBool(element, "multiselect"))
        picker.MultiSelect = *multi;
}

} // namespace Model::Serialization::MicTemplates
