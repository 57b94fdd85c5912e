#pragma once
// An element check as a registration names it (MORV_XML_ELEMENT_READ): the element when it has the
// name, else the argument error for parameter "el" that says both names.
#include "model/xml/common/ArgumentError.h"

#include <QString>
#include <cstring>
#include <pugixml.hpp>

namespace Model::Serialization::XmlElementChecks {

struct Expecting {
    constexpr explicit Expecting(const char* name_) : name(name_) {}
    const char* name;
    pugi::xml_node operator()(pugi::xml_node element) const
    {
        if (std::strcmp(element.name(), name) != 0)
            throw ArgumentError(QStringLiteral("expected a `%1` element, not `%2`").arg(QLatin1String(name), QString::fromUtf8(element.name())),
                                QStringLiteral("el"));
        return element;
    }
};

} // namespace Model::Serialization::XmlElementChecks
