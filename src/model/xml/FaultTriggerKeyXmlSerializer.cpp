/*
 * Converts a fault trigger key to and from a "trigger" element. Each of its four parts may be
 * unset, which is written as "*" and matches no particular value. Device IDs have a separate
 * numbering in the file, so they pass through a translation in both directions.
 */
#include "model/xml/FaultTriggerKeyXmlSerializer.h"

#include "model/records/EnumTable.h"
#include "model/xml/FaultDescriptionXmlSerializer.h"
#include "model/xml/XmlWriterExtensions.h"

namespace Model::Serialization {

using X = XmlWriterExtensions;

namespace {

const QString anyValue = QStringLiteral("*");

// An unset value gives "*", while 0 is a real number and gives "0".
QString numberOrAny(const std::optional<qint32>& value)
{
    return value ? QString::number(*value) : anyValue;
}

} // namespace

pugi::xml_node FaultTriggerKeyXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& key = model();
    pugi::xml_node element = parent.append_child("trigger");
    // Only a real ID is translated; the wildcard bypasses the translation, here and when loading.
    X::SetAttribute(element, "deviceId",
                    key.DeviceID ? QString::number(FaultDescriptionXmlSerializer::TranslateDeviceToFileDeviceID(*key.DeviceID))
                                 : anyValue);
    X::SetAttribute(element, "faultNumber", numberOrAny(key.FaultNumber));
    X::SetAttribute(element, "faultType", numberOrAny(key.FaultType));
    X::SetAttribute(element, "deviceFaultType", key.DeviceFaultType ? enumToString(*key.DeviceFaultType) : anyValue);
    return element;
}

void FaultTriggerKeyXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& key = model();
    // "*" is no number and no member name, so it reads as no value like any other bad text.
    const auto device = X::ReadInt(element, "deviceId");
    // Assigned even when nothing was read, so loading into a used model clears an old device ID.
    // The other three parts are replaced in the same way.
    key.DeviceID = device ? std::optional<qint32>(FaultDescriptionXmlSerializer::TranslateFileToDeviceID(*device))
                          : std::nullopt;
    key.FaultType = X::ReadInt(element, "faultType");
    key.FaultNumber = X::ReadInt(element, "faultNumber");
    const auto deviceType = X::ReadAttributeValue(element, "deviceFaultType");
    key.DeviceFaultType = deviceType ? enumParse<Types::DeviceTypes>(*deviceType) : std::nullopt;
}

} // namespace Model::Serialization
