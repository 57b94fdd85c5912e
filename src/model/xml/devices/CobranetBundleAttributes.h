#pragma once
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization::Devices {

// CobraNet receivers and transmitters share one element shape; only the element name differs.
class CobranetBundleAttributes {
public:
    // The rows of the bundle element; `name` is its element name (one per bundle type).
    template <class Bundle> static const auto& Rows(const char* name)
    {
        using namespace XmlRows;
        static const auto table = XmlRowTable<Bundle>::Of(
            name,
            attribute("ID", &Bundle::ID, {.read = WhenRead}),
            attribute("Type", &Bundle::TypeString, {.write = XmlWrite::WhenNotBlank, .read = WhenRead}),
            attribute("Bundle", &Bundle::Bundle, {.read = WhenRead}),
            attribute("NumChannels", &Bundle::NumberOfChannels, {.read = WhenRead}));
        return table;
    }
};

} // namespace Model::Serialization::Devices
