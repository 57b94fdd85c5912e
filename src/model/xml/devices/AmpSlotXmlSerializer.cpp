#include "model/xml/devices/AmpSlotXmlSerializer.h"

#include "model/xml/common/XmlAttributes.h"

namespace Model::Serialization::Devices {

using A = XmlAttributes;
using X = XmlWriterExtensions;

pugi::xml_node AmpSlotXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& slot = model();
    pugi::xml_node element = parent.append_child("AmpSlot");
    A::SetNumber(element, "ID", slot.ID);
    A::SetNumber(element, "NumChannels", slot.NumChannels);
    A::SetSchemaBool(element, "BackupEnabled", slot.BackupEnabled);
    A::SetSchemaBool(element, "IsLineDriver", slot.IsLineDriver);
    if (slot.AmpType)
        A::SetName(element, "AmpType", *slot.AmpType);
    return element;
}

void AmpSlotXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& slot = model();
    const auto type = X::ReadAttributeValue(element, "AmpType");
    slot.AmpType = X::IsBlank(type) ? std::nullopt : Types::enumParse<Types::AmpTypes>(*type);
    if (const auto id = X::ReadInt(element, "ID"))
        slot.ID = *id;
    slot.NumChannels = X::ReadInt(element, "NumChannels").value_or(0);
    slot.BackupEnabled = X::ReadBool(element, "BackupEnabled").value_or(false);
    slot.IsLineDriver = X::ReadBool(element, "IsLineDriver").value_or(false);
}

} // namespace Model::Serialization::Devices
