#include "model/xml/schedules/ToneTemplateXmlSerializer.h"

#include "model/xml/schedules/ToneScheduleXml.h"
#include "model/xml/schedules/ToneXmlSerializer.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization::ToneSchedules {

using X = XmlWriterExtensions;

pugi::xml_node ToneTemplateXmlSerializer::AppendXml(pugi::xml_node parent,
                                                    const ::Model::ToneSchedules::ToneTemplate& toneTemplate)
{
    pugi::xml_node element = parent.append_child("tone_template");
    X::SetAttribute(element, "id", QString::number(toneTemplate.ID));
    X::SetAttribute(element, "name", toneTemplate.Name.value_or(QString()));
    if (!X::IsBlank(toneTemplate.TagColor))
        X::SetAttribute(element, "color", *toneTemplate.TagColor);
    if (toneTemplate.Tones)
        for (const auto& tone : *toneTemplate.Tones)
            ToneXmlSerializer::AppendXml(element, tone);
    return element;
}

pugi::xml_document ToneTemplateXmlSerializer::BuildXml(const ::Model::ToneSchedules::ToneTemplate& toneTemplate)
{
    pugi::xml_document document;
    AppendXml(document, toneTemplate);
    return document;
}

void ToneTemplateXmlSerializer::LoadXml(::Model::ToneSchedules::ToneTemplate& toneTemplate, pugi::xml_node element)
{
    ToneScheduleXml::CheckName(element, "tone_template");
    toneTemplate.ID = X::ReadInt(element, "id").value_or(0);
    toneTemplate.Name = X::ReadAttributeValue(element, "name");
    if (const auto color = X::ReadAttributeValue(element, "color"))
        toneTemplate.TagColor = color;
    QList<::Model::ToneSchedules::Tone> tones;
    for (const pugi::xml_node child : element.children("tone"))
        ToneXmlSerializer::LoadXml(tones.emplace_back(), child);
    toneTemplate.Tones = std::move(tones);
}

} // namespace Model::Serialization::ToneSchedules
