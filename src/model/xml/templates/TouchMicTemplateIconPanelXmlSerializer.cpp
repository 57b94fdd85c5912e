#include "model/xml/templates/TouchMicTemplateIconPanelXmlSerializer.h"

#include "model/xml/templates/TouchMicTemplateActionIconXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateObjectXmlSerializer.h"
#include "model/xml/common/XmlElementRegistration.h"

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

} // namespace

} // namespace Model::Serialization::MicTemplates

using namespace Model::Serialization::MicTemplates; // the object's rows and the helpers the rows name
MORV_XML_ELEMENT(::Model::MicTemplates::TouchMicTemplateIconPanel,
    "object",
    inherited<Record, touchMicTemplateObjectRows>(),
    hook("icons", writeIcons, readIcons),
    attribute("text_color", &Record::IconTextColor));
