#include "model/xml/templates/TouchMicTemplateActionIconXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/xml/common/XmlWriterExtensions.h"

#include <limits>

namespace Model::Serialization::MicTemplates {

using X = XmlWriterExtensions;

pugi::xml_node TouchMicTemplateActionIconXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& icon = model();
    pugi::xml_node element = parent.append_child("icon");
    if (icon.IconType)
        X::SetAttribute(element, "type", Types::enumToString(*icon.IconType));
    if (icon.Caption)
        X::SetAttribute(element, "caption", *icon.Caption);
    X::RequireRange(element, "refresh_ms", icon.RefreshMs, 0, 65535); // what the reader takes
    X::SetAttribute(element, "refresh_ms", QString::number(icon.RefreshMs));
    if (icon.TargetUrl)
        X::SetAttribute(element, "target_url", *icon.TargetUrl);
    X::SetAttribute(element, "width", QString::number(icon.Width));
    X::SetAttribute(element, "height", QString::number(icon.Height));
    if (icon.ActionID)
        X::SetAttribute(element, "action_id", QString::number(*icon.ActionID));
    if (icon.IconUrl)
        X::SetAttribute(element, "icon_url", *icon.IconUrl);
    if (icon.IconTextColor)
        X::SetAttribute(element, "text_color", *icon.IconTextColor);
    if (icon.ZoneId)
        X::SetAttribute(element, "zone_id", QString::number(*icon.ZoneId));
    return element;
}

void TouchMicTemplateActionIconXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& icon = model();
    if (const auto type = X::ReadAttributeValue(element, "type"))
        if (const auto parsed = Types::enumParse<Types::IconVisualTypes>(*type))
            icon.IconType = parsed;
    if (const auto caption = X::ReadAttributeValue(element, "caption"))
        icon.Caption = caption;
    if (const auto url = X::ReadAttributeValue(element, "target_url"))
        icon.TargetUrl = url;
    if (const auto refresh = X::ReadUint(element, "refresh_ms"); refresh && *refresh <= std::numeric_limits<quint16>::max())
        icon.RefreshMs = qint32(*refresh);
    if (const auto width = X::ReadInt(element, "width"))
        icon.Width = *width;
    if (const auto height = X::ReadInt(element, "height"))
        icon.Height = *height;
    if (const auto action = X::ReadInt(element, "action_id"))
        icon.ActionID = action;
    icon.IconUrl = X::ReadAttributeValue(element, "icon_url");
    icon.IconTextColor = X::ReadAttributeValue(element, "text_color");
    icon.ZoneId = X::ReadInt(element, "zone_id");
}

} // namespace Model::Serialization::MicTemplates
