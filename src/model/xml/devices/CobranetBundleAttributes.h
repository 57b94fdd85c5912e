#pragma once
#include "model/xml/common/XmlAttributes.h"

namespace Model::Serialization::Devices {

// CobraNet receivers and transmitters share one element shape; only the element name differs.
class CobranetBundleAttributes {
public:
    template <class Bundle> static pugi::xml_node Append(pugi::xml_node parent, const char* name, const Bundle& bundle)
    {
        pugi::xml_node element = parent.append_child(name);
        XmlAttributes::SetNumber(element, "ID", bundle.ID);
        XmlAttributes::SetTextUnlessBlank(element, "Type", bundle.TypeString);
        XmlAttributes::SetNumber(element, "Bundle", bundle.Bundle);
        XmlAttributes::SetNumber(element, "NumChannels", bundle.NumberOfChannels);
        return element;
    }
    template <class Bundle> static void Load(pugi::xml_node element, Bundle& bundle)
    {
        using X = XmlWriterExtensions;
        if (const auto id = X::ReadInt(element, "ID"))
            bundle.ID = *id;
        if (const auto number = X::ReadInt(element, "Bundle"))
            bundle.Bundle = *number;
        if (const auto channels = X::ReadInt(element, "NumChannels"))
            bundle.NumberOfChannels = *channels;
        if (const auto type = X::ReadAttributeValue(element, "Type"))
            bundle.TypeString = type;
    }
};

} // namespace Model::Serialization::Devices
