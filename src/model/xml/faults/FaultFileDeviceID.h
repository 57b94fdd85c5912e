#pragma once
#include "model/xml/common/XmlValueForms.h"
#include "model/xml/faults/FaultDescriptionXmlSerializer.h"

namespace Model::Serialization {

// The text form of a device ID in the fault files, which number the local system 0.
struct FaultFileDeviceID : XmlForms::Int {
    static void write(auto&& node, const char* name, qint32 device)
    {
        XmlAttributes::SetNumber(node, name, FaultDescriptionXmlSerializer::TranslateDeviceToFileDeviceID(device));
    }
    static std::optional<qint32> read(const char* text)
    {
        const auto device = XmlValues::ParseIntUtf8(text);
        return device ? std::optional<qint32>(FaultDescriptionXmlSerializer::TranslateFileToDeviceID(*device)) : std::nullopt;
    }
};

} // namespace Model::Serialization
