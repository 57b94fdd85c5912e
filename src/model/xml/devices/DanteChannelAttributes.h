#pragma once
#include "model/xml/common/ArgumentError.h"
#include "model/xml/common/XmlAttributes.h"

#include <cstring>

namespace Model::Serialization::Devices {

// Dante receive and transmit channels share one element shape; only the element name and the
// message for an element of another name differ.
class DanteChannelAttributes {
public:
    template <class Channel> static pugi::xml_node Append(pugi::xml_node parent, const char* name, const Channel& channel)
    {
        pugi::xml_node element = parent.append_child(name);
        XmlAttributes::SetNumber(element, "Number", channel.Number);
        XmlAttributes::SetText(element, "Name", channel.Name);
        return element;
    }
    template <class Channel>
    static void Load(pugi::xml_node element, const char* name, const char* wrongNameMessage, Channel& channel)
    {
        if (std::strcmp(element.name(), name) != 0)
            throw ArgumentError(QString::fromLatin1(wrongNameMessage), QStringLiteral("el"));
        const auto number = XmlValues::ReadInt(element, "Number");
        if (!number)
            throw ArgumentError(QStringLiteral("Must provide Number attribute"), QStringLiteral("el"));
        channel.Number = *number;
        channel.Name = XmlValues::ReadAttributeValue(element, "Name");
    }
};

} // namespace Model::Serialization::Devices
