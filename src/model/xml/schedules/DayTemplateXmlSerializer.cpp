#include "model/xml/schedules/DayTemplateXmlSerializer.h"

#include "model/xml/schedules/ToneChangeXmlSerializer.h"
#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization::ToneSchedules {

using X = XmlWriterExtensions;

pugi::xml_node DayTemplateXmlSerializer::AppendXml(pugi::xml_node parent,
                                                   const ::Model::ToneSchedules::DayTemplate& dayTemplate)
{
    pugi::xml_node element = parent.append_child("day_template");
    X::SetAttribute(element, "template_id", QString::number(dayTemplate.TemplateID));
    if (dayTemplate.ToneChanges)
        for (const auto& change : *dayTemplate.ToneChanges)
            ToneChangeXmlSerializer::AppendXml(element, change);
    return element;
}

pugi::xml_document DayTemplateXmlSerializer::BuildXml(const ::Model::ToneSchedules::DayTemplate& dayTemplate)
{
    pugi::xml_document document;
    AppendXml(document, dayTemplate);
    return document;
}

void DayTemplateXmlSerializer::LoadXml(::Model::ToneSchedules::DayTemplate& dayTemplate, pugi::xml_node element)
{
    ToneScheduleXml::CheckName(element, "day_template");
    if (const auto id = X::ReadInt(element, "template_id"))
        dayTemplate.TemplateID = *id;
    QList<::Model::ToneSchedules::ToneChange> changes;
    for (const pugi::xml_node child : element.children("tone_change"))
        ToneChangeXmlSerializer::LoadXml(changes.emplace_back(), child);
    dayTemplate.ToneChanges = std::move(changes);
}

} // namespace Model::Serialization::ToneSchedules
