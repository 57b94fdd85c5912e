#pragma once
// Attribute helpers of the elements that carry their values as attributes (zones, EQs, monitor
// tests, network-audio channels, screens):
//
//   XmlAttributes::SetNumber(el, "ID", zone.ID);                 // always
//   XmlAttributes::SetOptional(el, "Number", zone.Number);       // only when present
//   XmlAttributes::SetText(el, "Description", zone.Description); // when present, also empty
//   XmlAttributes::SetTextUnlessBlank(el, "tag", eq.Tag);        // when not blank
//   XmlAttributes::SetBool(el, "bypass", eq.Bypass);             // "True"/"False"
//   XmlAttributes::SetSchemaBool(el, "enabled", on);             // "true"/"false"
//   XmlAttributes::SetSchemaReal(el, "set", value);              // "INF", "-INF", "NaN" for the special values
//
// Reading the strict forms that fail a document:
//   XmlAttributes::ParseStrictBool(text)  // "true"/"false"/"1"/"0", case and white space aside
//   XmlAttributes::ParseSchemaReal(text)  // decimal with "." or "INF"/"-INF"/"NaN"
#include "core/types/EnumTable.h"
#include "model/records/RealText.h"
#include "model/xml/common/XmlTextElement.h"
#include "model/xml/common/XmlValues.h"

#include <QString>
#include <charconv>
#include <string_view>
#include <limits>
#include <type_traits>
#include <optional>
#include <pugixml.hpp>

namespace Model::Serialization {

class XmlAttributes {
    // A text of digits, signs, letters and "." only (numbers, booleans), which is never escaped.
    template <class Element> static void setPlain(Element& element, const char* name, std::string_view text)
    {
        if constexpr (std::is_same_v<std::remove_cvref_t<Element>, XmlTextElement>)
            element.plainAttribute(name, text);
        else
            element.append_attribute(name).set_value(text.data(), text.size());
    }

public:
    // `element` is a pugixml node or an element printed as it is written (XmlTextElement).
    template <class N, class Element> static void SetNumber(Element&& element, const char* name, N value)
    {
        static_assert(std::is_integral_v<N> || std::is_enum_v<N>, "reals have SetReal and SetSchemaReal");
        char buffer[24];
        std::to_chars_result written;
        if constexpr (std::is_enum_v<N>)
            written = std::to_chars(buffer, buffer + sizeof buffer, qint64(value));
        else if constexpr (std::is_same_v<N, bool> || sizeof(N) == 1)
            written = std::to_chars(buffer, buffer + sizeof buffer, int(value)); // digits, not a character
        else
            written = std::to_chars(buffer, buffer + sizeof buffer, value);
        setPlain(element, name, std::string_view(buffer, size_t(written.ptr - buffer)));
    }
    template <class N, class Element> static void SetOptional(Element&& element, const char* name, const std::optional<N>& value)
    {
        if (value)
            SetNumber(element, name, *value);
    }
    static void SetText(pugi::xml_node element, const char* name, const std::optional<QString>& value)
    {
        if (value)
            XmlValues::SetAttribute(element, name, *value);
    }
    template <class Element> static void SetTextUnlessBlank(Element&& element, const char* name, const std::optional<QString>& value)
    {
        if (!XmlValues::IsBlank(value))
            XmlValues::SetAttribute(element, name, *value);
    }
    template <class Element> static void SetBool(Element&& element, const char* name, bool value)
    {
        setPlain(element, name, value ? std::string_view("True") : std::string_view("False"));
    }
    template <class Element> static void SetSchemaBool(Element&& element, const char* name, bool value)
    {
        setPlain(element, name, value ? std::string_view("true") : std::string_view("false"));
    }
    // The member's name, or its number when no member has the value.
    template <class E, class Element> static void SetName(Element&& element, const char* name, E value)
    {
        // Member names are plain ASCII: they go in as they are.
        if (const auto text = Types::enumTable<E>().name(int(value)))
            element.append_attribute(name).set_value(text->constData(), size_t(text->size()));
        else
            SetNumber(element, name, int(value));
    }
    // Invariant decimal text that reads back to the same value.
    template <class Element> static void SetReal(Element&& element, const char* name, double value)
    {
        char buffer[40];
        setPlain(element, name, RealText::format(value, buffer));
    }
    template <class Element> static void SetSchemaReal(Element&& element, const char* name, double value)
    {
        XmlValues::SetAttribute(element, name, SchemaRealText(value));
    }

    static QString SchemaRealText(double value)
    {
        if (value == std::numeric_limits<double>::infinity())
            return QStringLiteral("INF");
        if (value == -std::numeric_limits<double>::infinity())
            return QStringLiteral("-INF");
        return RealText::toString(value); // "NaN" for not-a-number
    }
    static std::optional<double> ParseSchemaReal(QStringView text)
    {
        const QStringView trimmed = text.trimmed();
        if (trimmed == u"INF")
            return std::numeric_limits<double>::infinity();
        if (trimmed == u"-INF")
            return -std::numeric_limits<double>::infinity();
        if (trimmed == u"NaN")
            return std::numeric_limits<double>::quiet_NaN();
        return RealText::parseDouble(trimmed);
    }
    // Whether `name` can stand as an element or attribute name (letters, digits, "_", ":", "-",
    // "." and no digit, "-" or "." first); a name made from data is checked before writing.
    static bool IsXmlName(QStringView name)
    {
        if (name.isEmpty())
            return false;
        const QChar first = name.front();
        if (!(first.isLetter() || first == u'_' || first == u':'))
            return false;
        for (const QChar c : name)
            if (!(c.isLetterOrNumber() || c == u'_' || c == u':' || c == u'-' || c == u'.'))
                return false;
        return true;
    }
    static std::optional<bool> ParseStrictBool(QStringView text)
    {
        const QStringView trimmed = text.trimmed();
        if (trimmed == u"1")
            return true;
        if (trimmed == u"0")
            return false;
        return XmlValues::ParseBool(trimmed);
    }
    // A whole number from `minimum` to `maximum`.
    static std::optional<qint64> ParseRange(QStringView text, qint64 minimum, qint64 maximum)
    {
        bool ok = false;
        const qint64 value = text.trimmed().toLongLong(&ok, 10);
        if (!ok || value < minimum || value > maximum)
            return std::nullopt;
        return value;
    }
    static std::optional<qint64> ReadRange(pugi::xml_node element, const char* name, qint64 minimum, qint64 maximum)
    {
        const auto text = XmlValues::ReadAttributeValue(element, name);
        return text ? ParseRange(*text, minimum, maximum) : std::nullopt;
    }
};

} // namespace Model::Serialization
