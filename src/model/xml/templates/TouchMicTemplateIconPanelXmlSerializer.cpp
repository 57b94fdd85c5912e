#include "model/xml/templates/TouchMicTemplateIconPanelXmlSerializer.h"

#include "model/xml/templates/TouchMicTemplateActionIconXmlSerializer.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization::MicTemplates {

using X = XmlWriterExtensions;

pugi::xml_node TouchMicTemplateIconPanelXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& panel = model();
    pugi::xml_node element = ObjectSerializer.AppendXml(parent);
    if (panel.Icons) {
        pugi::xml_node icons = element.append_child("icons");
        for (const auto& icon : *panel.Icons)
            TouchMicTemplateActionIconXmlSerializer(icon).AppendXml(icons);
    }
    if (panel.IconTextColor)
        X::SetAttribute(element, "text_color", *panel.IconTextColor);
    return element;
}

void TouchMicTemplateIconPanelXmlSerializer::LoadXml(pugi::xml_node element)
{
    ObjectSerializer.LoadXml(element);
    auto& panel = model();
    QList<::Model::MicTemplates::TouchMicTemplateActionIcon> icons;
    for (const pugi::xml_node container : element.children("icons"))
        for (const pugi::xml_node icon : container.children("icon"))
            TouchMicTemplateActionIconXmlSerializer(icons.emplace_back()).LoadXml(icon);
    if (!icons.isEmpty())
        panel.Icons = std::move(icons);
    panel.IconTextColor = X::ReadAttributeValue(element, "text_color");
}

} // namespace Model::Serialization::MicTemplates
