#pragma once
// A decimal integer whose text `InText` stands for the record's `InRecord` and back (a file that
// writes 0 for the device the record numbers 2147483647); any other number is itself.
#include "model/xml/common/XmlValueForms.h"

namespace Model::Serialization::XmlForms {

template <qint32 InText, qint32 InRecord> struct IntStandIn : Int {
    static constexpr qint32 toRecord(qint32 text) { return text == InText ? InRecord : text; }
    static constexpr qint32 toText(qint32 value) { return value == InRecord ? InText : value; }

    static void write(auto&& node, const char* name, qint32 value) { XmlAttributes::SetNumber(node, name, toText(value)); }
    static std::optional<qint32> read(const char* text)
    {
        const auto value = XmlValues::ParseIntUtf8(text);
        return value ? std::optional<qint32>(toRecord(*value)) : std::nullopt;
    }
};

} // namespace Model::Serialization::XmlForms
