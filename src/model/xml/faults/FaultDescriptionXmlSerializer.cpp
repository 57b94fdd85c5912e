#include "model/xml/faults/FaultDescriptionXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/xml/common/XmlElementText.h"
#include "model/xml/common/XmlWriterExtensions.h"

namespace Model::Serialization {

using X = XmlWriterExtensions;

pugi::xml_node FaultDescriptionXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& description = model();
    pugi::xml_node element = parent.append_child("description");
    if (description.FaultType)
        X::SetAttribute(element, "faultType", QString::number(*description.FaultType));
    if (description.FaultNumber)
        X::SetAttribute(element, "faultNumber", QString::number(*description.FaultNumber));
    if (description.DeviceFaultType)
        X::SetAttribute(element, "deviceFaultType", Types::enumToString(*description.DeviceFaultType));
    if (description.FaultDeviceID)
        X::SetAttribute(element, "deviceId", QString::number(TranslateDeviceToFileDeviceID(*description.FaultDeviceID)));
    if (description.Description)
        X::SetText(element, *description.Description);
    return element;
}

void FaultDescriptionXmlSerializer::LoadXml(pugi::xml_node element)
{
    if (!element)
        return;
    auto& description = model();
    const QString text = XmlElementText::AllText(element);
    description.Description = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    description.FaultType = X::ReadInt(element, "faultType");
    const auto deviceType = X::ReadAttributeValue(element, "deviceFaultType");
    description.DeviceFaultType = deviceType ? Types::enumParse<Types::DeviceTypes>(*deviceType) : std::nullopt;
    description.FaultNumber = X::ReadInt(element, "faultNumber");
    const auto device = X::ReadInt(element, "deviceId");
    description.FaultDeviceID = device ? std::optional<qint32>(TranslateFileToDeviceID(*device)) : std::nullopt;
}

} // namespace Model::Serialization
