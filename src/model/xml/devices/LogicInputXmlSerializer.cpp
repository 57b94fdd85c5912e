#include "model/xml/devices/LogicInputXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization::Devices {

using X = XmlWriterExtensions;

pugi::xml_node LogicInputXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& input = model();
    pugi::xml_node element = parent.append_child("logic_input");
    X::SetAttribute(element, "id", QString::number(input.ID));
    if (input.Description)
        X::SetAttribute(element, "description", *input.Description);
    if (input.IsSupervised)
        X::SetAttribute(element, "supervised", X::SchemaBool(*input.IsSupervised));
    if (input.LatchSeconds)
        XmlAttributes::SetSchemaReal(element, "latch_seconds", *input.LatchSeconds);
    return element;
}

void LogicInputXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& input = model();
    if (const auto id = X::ReadInt(element, "id"))
        input.ID = *id;
    input.Description = X::ReadAttributeValue(element, "description");
    input.IsSupervised = X::ReadBool(element, "supervised");
    input.LatchSeconds = X::ReadAttribute(element, "latch_seconds", XmlAttributes::ParseSchemaReal);
}

} // namespace Model::Serialization::Devices
