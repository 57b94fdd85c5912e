#include "model/xml/faults/FaultTriggerKeyXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/xml/faults/FaultDescriptionXmlSerializer.h"
#include "model/xml/common/XmlAttributeCursor.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlWriterExtensions.h"

#include <cstring>

namespace Model::Serialization {

using X = XmlWriterExtensions;

namespace {

const char* const anyValueUtf8 = "*";

} // namespace

pugi::xml_node FaultTriggerKeyXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& key = model();
    pugi::xml_node element = parent.append_child("trigger");
    auto numberOrAny = [element](const char* name, const std::optional<qint32>& value) mutable {
        if (value)
            XmlAttributes::SetNumber(element, name, *value);
        else
            element.append_attribute(name).set_value(anyValueUtf8);
    };
    numberOrAny("deviceId", key.DeviceID ? std::optional<qint32>(FaultDescriptionXmlSerializer::TranslateDeviceToFileDeviceID(*key.DeviceID))
                                         : std::nullopt);
    numberOrAny("faultNumber", key.FaultNumber);
    numberOrAny("faultType", key.FaultType);
    if (key.DeviceFaultType)
        XmlAttributes::SetName(element, "deviceFaultType", *key.DeviceFaultType);
    else
        element.append_attribute("deviceFaultType").set_value(anyValueUtf8);
    return element;
}

void FaultTriggerKeyXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& key = model();
    XmlAttributeCursor attributes(element); // in the order they are written
    // "*" is no number and no member name, so it reads as no value like any other bad text.
    const auto device = attributes.Int("deviceId");
    key.DeviceID = device ? std::optional<qint32>(FaultDescriptionXmlSerializer::TranslateFileToDeviceID(*device))
                          : std::nullopt;
    key.FaultNumber = attributes.Int("faultNumber");
    key.FaultType = attributes.Int("faultType");
    const pugi::xml_attribute deviceType = attributes.Find("deviceFaultType");
    if (!deviceType || std::strcmp(deviceType.value(), anyValueUtf8) == 0)
        key.DeviceFaultType = std::nullopt;
    else
        key.DeviceFaultType = Types::enumParseUtf8<Types::DeviceTypes>(deviceType.value());
}

} // namespace Model::Serialization
