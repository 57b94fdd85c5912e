/*
 * Writes a transmitter as a "Transmitter" element with Number and Name attributes, and reads it
 * back strictly: a wrong element name or an unreadable Number throws instead of giving a default.
 */
#include "model/xml/DanteTransmitterXmlSerializer.h"

#include "model/xml/ArgumentError.h"
#include "model/xml/XmlAttributes.h"

#include <cstring>

namespace Model::Serialization::Devices {

using A = XmlAttributes;
using X = XmlWriterExtensions;

pugi::xml_node DanteTransmitterXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    pugi::xml_node element = parent.append_child("Transmitter");
    A::SetNumber(element, "Number", model().Number);
    A::SetText(element, "Name", model().Name);
    return element;
}

void DanteTransmitterXmlSerializer::LoadXml(pugi::xml_node element)
{
    if (std::strcmp(element.name(), "Transmitter") != 0)
        throw ArgumentError(QStringLiteral("Invalid node type"), QStringLiteral("el"));
    const auto number = X::ReadInt(element, "Number");
    // Both checks come before the first assignment, so a rejected element leaves the model as it
    // was.
    if (!number)
        throw ArgumentError(QStringLiteral("Must provide Number attribute"), QStringLiteral("el"));
    model().Number = *number;
    model().Name = X::ReadAttributeValue(element, "Name");
}

} // namespace Model::Serialization::Devices
