#pragma once
// Registration checks (MORV_XML_ELEMENT_READ) for an element that must carry a number:
//
//   XmlElementChecks::NamedWithNumber("Receiver", "Incorrect node name", "Number", "Must provide Number attribute")
//   XmlElementChecks::NumberedIn("sequence", 0, 255)
//
// NamedWithNumber: the element when it has the name and a whole number in the attribute;
// otherwise an argument error for "el": `refusal` for another name, `missing` for no number
// there. A number beyond 32 bits fails the read, as XmlValues::ReadInt does.
// NumberedIn: the element when the attribute holds a whole number from `minimum` to `maximum`;
// otherwise a null node, so that the element is read as nothing.
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlValues.h"

namespace Model::Serialization::XmlElementChecks {

struct NamedWithNumber {
    constexpr NamedWithNumber(const char* name_, const char* refusal_, const char* attribute_, const char* missing_)
        : name(name_), refusal(refusal_), attribute(attribute_), missing(missing_)
    {
    }
    const char* name;
    const char* refusal;
    const char* attribute;
    const char* missing;
    pugi::xml_node operator()(pugi::xml_node element) const
    {
        named(element, name, refusal);
        if (!XmlValues::ReadInt(element, attribute))
            throw ArgumentError(QString::fromLatin1(missing), QStringLiteral("el"));
        return element;
    }
};

struct NumberedIn {
    constexpr NumberedIn(const char* attribute_, qint64 minimum_, qint64 maximum_)
        : attribute(attribute_), minimum(minimum_), maximum(maximum_)
    {
    }
    const char* attribute;
    qint64 minimum;
    qint64 maximum;
    pugi::xml_node operator()(pugi::xml_node element) const
    {
        return XmlAttributes::ReadRange(element, attribute, minimum, maximum) ? element : pugi::xml_node();
    }
};

} // namespace Model::Serialization::XmlElementChecks
