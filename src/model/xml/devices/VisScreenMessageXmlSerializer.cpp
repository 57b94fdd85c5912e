#include "model/xml/devices/VisScreenMessageXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"

namespace Model::Serialization {

using A = XmlAttributes;
using X = XmlWriterExtensions;

pugi::xml_node VisScreenMessageXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& message = model();
    pugi::xml_node element = parent.append_child("VisScreenMessage");
    A::SetNumber(element, "ID", message.ID);
    X::WriteInstanceValueString(element, "Format", message.Format);
    X::WriteInstanceValueString(element, "Count", X::NumberText(message.Count));
    X::WriteInstanceValueString(element, "Priority", X::NumberText(message.Priority));
    X::WriteInstanceValueString(element, "HoldTime", X::NumberText(message.HoldTime));
    X::WriteInstanceValueString(element, "RefreshRate", X::NumberText(message.RefreshRate));
    X::WriteInstanceValueString(element, "URL", message.MessageUrl);
    return element;
}

void VisScreenMessageXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& message = model();
    if (const auto id = X::ReadInt(element, "ID"))
        message.ID = *id;
    message.Format = X::ReadValueAttributeFromChildElement(element, "Format");
    message.MessageUrl = X::ReadValueAttributeFromChildElement(element, "URL");
    message.Count = X::ReadInt(element, "Count", "value");
    message.HoldTime = X::ReadInt(element, "HoldTime", "value");
    message.Priority = X::ReadInt(element, "Priority", "value");
    message.RefreshRate = X::ReadInt(element, "RefreshRate", "value");
}

} // namespace Model::Serialization
