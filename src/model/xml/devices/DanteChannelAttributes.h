#pragma once
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlValues.h"

namespace Model::Serialization::Devices {

// Dante receive and transmit channels share one element shape; only the element name and the
// message for an element of another name differ.
class DanteChannelAttributes {
public:
    template <class Channel> static const auto& Rows(const char* name)
    {
        using namespace XmlRows;
        static const auto table = XmlRowTable<Channel>::Of(name, attribute("Number", &Channel::Number), attribute("Name", &Channel::Name));
        return table;
    }
    // The element to read, as a registration names it: one of the name, with a number.
    struct Checked {
        constexpr Checked(const char* name_, const char* message) : name(name_), wrongNameMessage(message) {}
        const char* name;
        const char* wrongNameMessage;
        pugi::xml_node operator()(pugi::xml_node element) const
        {
            XmlElementChecks::named(element, name, wrongNameMessage);
            if (!XmlValues::ReadInt(element, "Number"))
                throw ArgumentError(QStringLiteral("Must provide Number attribute"), QStringLiteral("el"));
            return element;
        }
    };
};

} // namespace Model::Serialization::Devices
