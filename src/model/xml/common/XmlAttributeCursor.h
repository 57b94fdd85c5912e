#pragma once
// Reads the attributes of one element by name, each search starting after the attribute found
// last: read in the order they are written, every attribute is found at the first look, and one
// out of order costs no more than a plain lookup.
//
//   XmlAttributeCursor attributes(element);
//   band.ID = attributes.Int("id").value_or(0);
//   band.Gain = attributes.Double("gain");
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlWriterExtensions.h"

#include <QString>
#include <optional>
#include <pugixml.hpp>

namespace Model::Serialization {

class XmlAttributeCursor {
public:
    explicit XmlAttributeCursor(pugi::xml_node element) : m_element(element), m_hint(element.first_attribute()) {}

    pugi::xml_attribute Find(const char* name) { return m_element.attribute(name, m_hint); }

    // The same answers as XmlWriterExtensions::ReadInt(element, name) and its kin.
    std::optional<qint32> Int(const char* name)
    {
        const pugi::xml_attribute found = Find(name);
        return found ? XmlWriterExtensions::ParseIntUtf8(found.value()) : std::nullopt;
    }
    std::optional<bool> Bool(const char* name)
    {
        const pugi::xml_attribute found = Find(name);
        return found ? XmlWriterExtensions::ParseBoolUtf8(found.value()) : std::nullopt;
    }
    std::optional<double> Double(const char* name)
    {
        const pugi::xml_attribute found = Find(name);
        return found ? XmlWriterExtensions::ParseDoubleUtf8(found.value()) : std::nullopt;
    }
    std::optional<QString> Text(const char* name)
    {
        const pugi::xml_attribute found = Find(name);
        return found ? std::optional<QString>(QString::fromUtf8(found.value())) : std::nullopt;
    }
    // A whole number from `minimum` to `maximum`, as XmlAttributes::ReadRange reads it.
    std::optional<qint64> Range(const char* name, qint64 minimum, qint64 maximum)
    {
        const auto value = Int(name);
        if (value)
            return *value >= minimum && *value <= maximum ? std::optional<qint64>(*value) : std::nullopt;
        const pugi::xml_attribute found = Find(name);
        return found ? XmlAttributes::ParseRange(QString::fromUtf8(found.value()), minimum, maximum) : std::nullopt;
    }

private:
    pugi::xml_node m_element;
    pugi::xml_attribute m_hint;
};

} // namespace Model::Serialization
