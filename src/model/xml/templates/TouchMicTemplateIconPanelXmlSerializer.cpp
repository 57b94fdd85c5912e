#include "model/xml/templates/TouchMicTemplateIconPanelXmlSerializer.h"

#include "model/xml/templates/TouchMicTemplateActionIconXmlSerializer.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization::MicTemplates {

namespace {

using ::Model::MicTemplates::TouchMicTemplateIconPanel;

void writeIcons(pugi::xml_node element, const TouchMicTemplateIconPanel& panel, bool)
{
    if (!panel.Icons)
        return;
    pugi::xml_node icons = element.append_child("icons");
    for (const auto& icon : *panel.Icons)
        TouchMicTemplateActionIconXmlSerializer(icon).AppendXml(icons);
}

// The icons of every "icons" child, in document order.
void readIcons(XmlRowReader& reader, TouchMicTemplateIconPanel& panel)
{
    QList<::Model::MicTemplates::TouchMicTemplateActionIcon> icons;
    reader.each("icons", [&icons](pugi::xml_node container) {
        for (const pugi::xml_node icon : container.children("icon"))
            TouchMicTemplateActionIconXmlSerializer(icons.emplace_back()).LoadXml(icon);
    });
    if (!icons.isEmpty())
        panel.Icons = std::move(icons);
}

// What the iconpanel adds to the object's element.
const auto& ownRows()
{
    using namespace XmlRows;
    static const auto table = XmlRowTable<TouchMicTemplateIconPanel>::Of(
        "object",
        hook("icons", writeIcons, readIcons),
        attribute("text_color", &TouchMicTemplateIconPanel::IconTextColor));
    return table;
}

} // namespace

pugi::xml_node TouchMicTemplateIconPanelXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    pugi::xml_node element = ObjectSerializer.AppendXml(parent);
    ownRows().Write(element, model());
    return element;
}

void TouchMicTemplateIconPanelXmlSerializer::LoadXml(pugi::xml_node element)
{
    ObjectSerializer.LoadXml(element);
    ownRows().Read(element, model());
}

} // namespace Model::Serialization::MicTemplates
