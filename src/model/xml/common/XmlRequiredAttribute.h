#pragma once
// The check a registration names (MORV_XML_ELEMENT_READ) for an element that cannot be read
// without one of its attributes: XmlElementChecks::WithAttribute("instance", "`BusEntry` has no
// attribute `instance`") reads the element when it has the attribute and fails the read with
// that text when it has not.
#include "model/xml/common/XmlReadError.h"

#include <QString>
#include <pugixml.hpp>

namespace Model::Serialization::XmlElementChecks {

struct WithAttribute {
    constexpr WithAttribute(const char* attribute_, const char* refusal_) : attribute(attribute_), refusal(refusal_) {}
    const char* attribute;
    const char* refusal;
    pugi::xml_node operator()(pugi::xml_node element) const
    {
        if (!element.attribute(attribute))
            throw XmlReadError(QString::fromUtf8(refusal));
        return element;
    }
};

} // namespace Model::Serialization::XmlElementChecks
