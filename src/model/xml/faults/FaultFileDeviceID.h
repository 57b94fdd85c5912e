#pragma once
#include "model/xml/common/XmlValueForms.h"

namespace Model::Serialization {

// The text form of a device ID in the fault files: the controller's own device is 2147483647 in
// the configuration and 0 in the documents.
struct FaultFileDeviceID : XmlForms::Int {
    static constexpr qint32 LocalSystemDeviceID = 2147483647;
    static constexpr qint32 TranslateFileToDeviceID(qint32 id) { return id == 0 ? LocalSystemDeviceID : id; }
    static constexpr qint32 TranslateDeviceToFileDeviceID(qint32 id) { return id == LocalSystemDeviceID ? 0 : id; }

    static void write(auto&& node, const char* name, qint32 device)
    {
        XmlAttributes::SetNumber(node, name, TranslateDeviceToFileDeviceID(device));
    }
    static std::optional<qint32> read(const char* text)
    {
        const auto device = XmlValues::ParseIntUtf8(text);
        return device ? std::optional<qint32>(TranslateFileToDeviceID(*device)) : std::nullopt;
    }
};

} // namespace Model::Serialization
