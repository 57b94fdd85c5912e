#include "model/xml/templates/TouchMicTemplateObjectXmlSerializer.h"

#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization::MicTemplates {

using X = XmlWriterExtensions;

pugi::xml_node TouchMicTemplateObjectXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& object = model();
    pugi::xml_node element = parent.append_child("object");
    X::SetAttribute(element, "type", object.ObjectTypeName.value_or(QString()));
    X::SetAttribute(element, "id", QString::number(object.ID));
    X::SetAttribute(element, "width", QString::number(object.Width));
    X::SetAttribute(element, "height", QString::number(object.Height));
    X::SetAttribute(element, "left", QString::number(object.Left));
    X::SetAttribute(element, "top", QString::number(object.Top));
    return element;
}

void TouchMicTemplateObjectXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& object = model();
    if (const auto id = X::ReadInt(element, "id"))
        object.ID = *id;
    if (const auto top = X::ReadInt(element, "top"))
        object.Top = *top;
    if (const auto left = X::ReadInt(element, "left"))
        object.Left = *left;
    if (const auto width = X::ReadInt(element, "width"))
        object.Width = *width;
    if (const auto height = X::ReadInt(element, "height"))
        object.Height = *height;
}

} // namespace Model::Serialization::MicTemplates
