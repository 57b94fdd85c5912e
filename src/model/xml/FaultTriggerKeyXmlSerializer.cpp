#include "model/xml/FaultTriggerKeyXmlSerializer.h"

#include "model/records/EnumTable.h"
#include "model/xml/XmlWriterExtensions.h"

namespace Model::Serialization {

using X = XmlWriterExtensions;

namespace {

// The local system's own device is 0 in the documents.
constexpr qint32 LocalSystemDeviceID = 2147483647;

QString anyOr(const std::optional<qint32>& value) { return value ? QString::number(*value) : QStringLiteral("*"); }

std::optional<qint32> readKeyPart(pugi::xml_node element, const char* name)
{
    const auto text = X::ReadAttributeValue(element, name);
    if (!text || text->trimmed() == u"*")
        return std::nullopt;
    return X::ParseInt(*text);
}

} // namespace

pugi::xml_node FaultTriggerKeyXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& key = model();
    pugi::xml_node element = parent.append_child("trigger");
    std::optional<qint32> device = key.DeviceID;
    if (device == LocalSystemDeviceID)
        device = 0;
    X::SetAttribute(element, "deviceId", anyOr(device));
    X::SetAttribute(element, "faultNumber", anyOr(key.FaultNumber));
    X::SetAttribute(element, "faultType", anyOr(key.FaultType));
    X::SetAttribute(element, "deviceFaultType",
                    key.DeviceFaultType ? enumToString(*key.DeviceFaultType) : QStringLiteral("*"));
    return element;
}

void FaultTriggerKeyXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& key = model();
    key.DeviceID = readKeyPart(element, "deviceId");
    if (key.DeviceID == 0)
        key.DeviceID = LocalSystemDeviceID;
    key.FaultType = readKeyPart(element, "faultType");
    key.FaultNumber = readKeyPart(element, "faultNumber");
    key.DeviceFaultType.reset();
    if (const auto text = X::ReadAttributeValue(element, "deviceFaultType"); text && text->trimmed() != u"*")
        key.DeviceFaultType = enumParse<Types::DeviceTypes>(*text);
}

} // namespace Model::Serialization
