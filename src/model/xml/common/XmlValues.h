#pragma once
// The values of the documents' elements and attributes, read and written: value elements,
// attribute texts, the invariant text forms of numbers, dates and time spans, and the walks the
// readers share (pugixml elements, UTF-8 names).
//
// Writing: a value element is an empty child named after the value that carries its text in the
// attribute "value", optionally after an attribute "instance" that tells repeated values apart.
//   XmlValues::WriteInstanceValueString(el, "IP", 2, address); // left out when blank
//   XmlValues::AppendValueElement(el, "Desc", text);           // always written
//   XmlValues::SetAttribute(el, "id", QString::number(id));
// Reading never throws on content: a missing child or attribute, or a text that does not parse,
// gives an absent value.
//   ReadInt(el, "ToneInterval", "value"), ReadInt(el, "id"), ReadInstanceValueString(el, "IP", 2, "value")
// Texts are parsed in their invariant forms: decimal integers, reals with ".", booleans
// "true"/"false" in any case, dates in ISO 8601 or the en-US general form, constant time spans.
#include "model/records/DateTime.h"
#include "model/records/TimeSpan.h"
#include "model/xml/common/XmlTreeSteps.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringTokenizer>
#include <QStringView>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <pugixml.hpp>

namespace Model::Serialization {

class XmlTextOut;

class XmlTextElement;

class XmlValues {
public:
    // --- writing ---
    // Nothing when `value` is absent, empty or only white space.
    static void WriteInstanceValueString(pugi::xml_node parent, const char* name, std::optional<qint32> instance,
                                         const std::optional<QString>& value);
    static void WriteInstanceValueString(pugi::xml_node parent, const char* name, const std::optional<QString>& value)
    {
        WriteInstanceValueString(parent, name, std::nullopt, value);
    }
    // A value element whatever the text (an empty text gives value="").
    static pugi::xml_node AppendValueElement(pugi::xml_node parent, const char* name, QStringView value,
                                             std::optional<qint32> instance = std::nullopt);
    // These refuse a text that holds a character XML 1.0 cannot carry (TransferLimits) with an
    // XmlWriteError naming the element and the attribute.
    static void SetAttribute(pugi::xml_node element, const char* name, QStringView value);
    // The text of an attribute already in place (inserted where the order needs it).
    static void SetAttributeText(pugi::xml_node element, pugi::xml_attribute attribute, QStringView value);
    static void SetText(pugi::xml_node element, QStringView value);
    // The same on an element printed as it is written, with the same errors.
    static void WriteInstanceValueString(XmlTextElement& parent, const char* name, std::optional<qint32> instance,
                                         const std::optional<QString>& value);
    static void WriteInstanceValueString(XmlTextElement& parent, const char* name, const std::optional<QString>& value)
    {
        WriteInstanceValueString(parent, name, std::nullopt, value);
    }
    static XmlTextElement AppendValueElement(XmlTextElement& parent, const char* name, QStringView value,
                                             std::optional<qint32> instance = std::nullopt);
    static void SetAttribute(XmlTextElement& element, const char* name, QStringView value);
    static void SetText(XmlTextElement& element, QStringView value);

    // Dates in the two fixed forms of the documents: the en-US general form "M/d/yyyy h:mm:ss AM"
    // and the invariant "MM/dd/yyyy HH:mm:ss"; both leave out the fraction and the kind. A date
    // outside the years 1 to 9999 is refused with an XmlWriteError naming the place.
    enum class DateForm { UsGeneral, Invariant };
    static QString DateText(const DateTime& value, DateForm form, pugi::xml_node element, const char* name);
    static void SetDate(pugi::xml_node element, const char* name, const DateTime& value, DateForm form);
    // A value element, when the date is present.
    static void WriteDateValue(pugi::xml_node parent, const char* name, const std::optional<DateTime>& value,
                               DateForm form);
    // Refuses a number the document carries only from `minimum` to `maximum` (what its reader
    // takes) with an XmlWriteError naming `name` of `element`.
    static void RequireRange(pugi::xml_node element, const char* name, qint64 value, qint64 minimum, qint64 maximum);
    static void RequireRange(const XmlTextElement& element, const char* name, qint64 value, qint64 minimum, qint64 maximum);

    // Seconds that travel as whole milliseconds (the dial-out time-outs): the decimal
    // milliseconds, computed in double precision, when they are whole, fit in 32 bits and read
    // back as the same seconds; otherwise refused with an XmlWriteError naming the place.
    static QString MillisecondsText(float seconds, pugi::xml_node element, const char* name);
    static float SecondsOfMilliseconds(qint32 milliseconds) { return float(double(milliseconds) / 1000.0); }

    // "True"/"False", as a boolean's own text; "true"/"false", the XML schema form.
    static QString BoolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
    static QString SchemaBool(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
    // Decimal IDs joined by "," without spaces.
    static QString JoinIds(const QList<qint32>& ids);
    // The decimal text of a present number, for WriteInstanceValueString.
    template <class N> static std::optional<QString> NumberText(const std::optional<N>& value)
    {
        return value ? std::optional<QString>(QString::number(*value)) : std::nullopt;
    }
    static std::optional<QString> BoolText(const std::optional<bool>& value)
    {
        return value ? std::optional<QString>(BoolText(*value)) : std::nullopt;
    }
    static bool IsBlank(const std::optional<QString>& text)
    {
        return !text || std::all_of(text->cbegin(), text->cend(), [](QChar c) { return c.isSpace(); });
    }

    // The element printed without indentation or declaration. A carriage return in element text
    // is written as the reference "&#13;": as a plain character, any parser reads it as a line feed.
    static QByteArray ToXmlText(pugi::xml_node node);
    // The same text, appended to `text`.
    static void AppendXmlText(pugi::xml_node node, XmlTextOut& text);
    // The node printed as pugixml prints it (with `indent` and `flags`), but that a carriage
    // return in element text is written "&#13;" as well: the printer escapes it, with line feeds
    // and tabs, only in attribute values. Every XML text that goes to the controller is printed
    // so, or the controller reads a line that ends in CR LF as one that ends in LF.
    static void PrintKeepingLineEnds(pugi::xml_node node, pugi::xml_writer& out, const char* indent, unsigned int flags);
    static std::string PrintedKeepingLineEnds(pugi::xml_node node, const char* indent, unsigned int flags);

    // --- reading: texts ---
    static std::optional<QString> ReadValueString(pugi::xml_node element, const char* child, const char* attribute);
    static std::optional<QString> ReadValueAttributeFromChildElement(pugi::xml_node element, const char* child)
    {
        return ReadValueString(element, child, "value");
    }
    static std::optional<QString> ReadAttributeValue(pugi::xml_node element, const char* attribute);
    // Among the children named `child`, the first whose "instance" reads as `instance`; a child
    // without a readable "instance" counts as instance 1.
    static std::optional<QString> ReadInstanceValueString(pugi::xml_node element, const char* child, qint32 instance,
                                                          const char* attribute);
    static std::optional<qint32> ReadInstanceValueInt(pugi::xml_node element, const char* child, qint32 instance,
                                                      const char* attribute);

    // --- reading: typed values of a child's attribute ---
    // A missing child is a null node, whose attributes are all missing.
    static std::optional<qint32> ReadInt(pugi::xml_node element, const char* child, const char* attribute)
    {
        return ReadInt(element.child(child), attribute);
    }
    static std::optional<quint32> ReadUint(pugi::xml_node element, const char* child, const char* attribute)
    {
        return ReadUint(element.child(child), attribute);
    }
    static std::optional<bool> ReadBool(pugi::xml_node element, const char* child, const char* attribute)
    {
        return ReadBool(element.child(child), attribute);
    }
    static std::optional<float> ReadFloat(pugi::xml_node element, const char* child, const char* attribute)
    {
        return ReadFloat(element.child(child), attribute);
    }
    static std::optional<double> ReadDouble(pugi::xml_node element, const char* child, const char* attribute)
    {
        return ReadDouble(element.child(child), attribute);
    }
    static std::optional<DateTime> ReadDateTime(pugi::xml_node element, const char* child, const char* attribute)
    {
        return ReadValue(element, child, attribute, ParseDateTime);
    }

    // --- reading: typed values of the element's own attribute ---
    // A whole number too large for the 32 bits of its member is refused (XmlReadError naming the
    // attribute and element), as the JSON reader refuses it; any other text reads as no value.
    static std::optional<qint32> ReadInt(pugi::xml_node element, const char* attribute)
    {
        const pugi::xml_attribute found = element.attribute(attribute);
        if (!found)
            return std::nullopt;
        if (const auto value = ParseIntUtf8(found.value()))
            return value;
        RefuseIntegerBeyond32Bits(element, found);
        return std::nullopt;
    }
    static std::optional<quint32> ReadUint(pugi::xml_node element, const char* attribute)
    {
        const pugi::xml_attribute found = element.attribute(attribute);
        if (!found)
            return std::nullopt;
        if (const auto value = ParseUintUtf8(found.value()))
            return value;
        RefuseIntegerBeyond32Bits(element, found, true);
        return std::nullopt;
    }
    /// Throws when the attribute's text is a whole number (signed or not) that no 32-bit member holds.
    static void RefuseIntegerBeyond32Bits(pugi::xml_node element, pugi::xml_attribute attribute, bool isUnsigned = false);
    /// Why `text` is refused when it is a whole number beyond 32 bits (a negative one counts as
    /// no number of an unsigned member); none for any other text.
    static std::optional<QString> BeyondThirtyTwoBits(const char* text, bool isUnsigned);
    static std::optional<bool> ReadBool(pugi::xml_node element, const char* attribute)
    {
        const pugi::xml_attribute found = element.attribute(attribute);
        return found ? ParseBoolUtf8(found.value()) : std::nullopt;
    }
    static std::optional<float> ReadFloat(pugi::xml_node element, const char* attribute)
    {
        const pugi::xml_attribute found = element.attribute(attribute);
        return found ? ParseFloatUtf8(found.value()) : std::nullopt;
    }
    static std::optional<double> ReadDouble(pugi::xml_node element, const char* attribute)
    {
        const pugi::xml_attribute found = element.attribute(attribute);
        return found ? ParseDoubleUtf8(found.value()) : std::nullopt;
    }
    static std::optional<TimeSpan> ReadTimeSpan(pugi::xml_node element, const char* attribute)
    {
        return ReadAttribute(element, attribute, ParseTimeSpan);
    }

    template <class Parser>
    static auto ReadValue(pugi::xml_node element, const char* child, const char* attribute, Parser parser)
        -> decltype(parser(QStringView()))
    {
        // A missing child is a null node, whose attributes are all missing.
        return ReadAttribute(element.child(child), attribute, parser);
    }
    template <class Parser>
    static auto ReadAttribute(pugi::xml_node element, const char* attribute, Parser parser)
        -> decltype(parser(QStringView()))
    {
        const pugi::xml_attribute found = element.attribute(attribute);
        if (!found)
            return decltype(parser(QStringView()))();
        // The typed readers see the same text as ReadAttributeValue gives, without a new string
        // per value: a document holds hundreds of thousands of them.
        ShortText text;
        toUtf16(found.value(), text);
        return parser(QStringView(text.constData(), text.size()));
    }
    using ShortText = QVarLengthArray<char16_t, 64>;
    // The UTF-8 text converted as QString::fromUtf8 does.
    static void toUtf16(const char* utf8, ShortText& text);
    using ShortUtf8 = QVarLengthArray<char, 256>;
    // The text as UTF-8 (no terminating null), converted on the stack as far as it fits. Returns
    // the position of the first character XML cannot carry, where the conversion stopped, or -1.
    static qsizetype toUtf8(QStringView text, ShortUtf8& utf8);

    // The value stored under `key`, or the value type's default.
    template <class K, class V> static V Get(const QMap<K, V>& dictionary, const K& key)
    {
        return dictionary.value(key, V());
    }

    // Every element named `name` below `element` at any depth, in document order.
    static QList<pugi::xml_node> Descendants(pugi::xml_node element, const char* name);
    // The same for several names in one walk: found[i] gets those named names[i].
    static void Descendants(pugi::xml_node element, std::span<const char* const> names,
                            std::span<QList<pugi::xml_node>> found);
    static pugi::xml_node FirstDescendant(pugi::xml_node element, const char* name);
    // `first` and every later sibling of its name, in document order, as pugixml's
    // next_sibling(name) finds them: a step per sibling, not a call into the library.
    template <class Use> static void EachOfItsName(pugi::xml_node first, Use use)
    {
        XmlTreeSteps::Node* const node = XmlTreeSteps::of(first);
        if (!node)
            return;
        const char* const name = XmlTreeSteps::nameOf(node);
        use(first);
        for (XmlTreeSteps::Node* sibling = node->nextSibling; sibling; sibling = sibling->nextSibling)
            if (sibling->name && sibling->name[0] == name[0] && std::strcmp(sibling->name, name) == 0)
                use(XmlTreeSteps::handle(sibling));
    }

    // The pieces of "a,b,c", one at a time as a range-for asks for them (no list of them is
    // built: an attribute may hold millions); with `skipEmpty` empty pieces are passed over.
    static QStringTokenizer<QStringView, QChar> SplitList(QStringView text, bool skipEmpty = false)
    {
        return QStringTokenizer<QStringView, QChar>(text, QChar(u','), skipEmpty ? Qt::SkipEmptyParts : Qt::KeepEmptyParts);
    }

    // --- the parsers: blank or unparsable text gives absent ---
    static std::optional<qint32> ParseInt(QStringView text);
    static std::optional<quint32> ParseUint(QStringView text);
    static std::optional<bool> ParseBool(QStringView text);
    static std::optional<float> ParseFloat(QStringView text);
    static std::optional<double> ParseDouble(QStringView text);
    static std::optional<DateTime> ParseDateTime(QStringView text);
    static std::optional<TimeSpan> ParseTimeSpan(QStringView text);

    // The same parsers on the UTF-8 text of a document. Plain ASCII text, nearly every value,
    // is read in place; any other text goes through the parsers above, so both agree.
    static std::optional<qint32> ParseIntUtf8(const char* text)
    {
        if (const auto value = PlainInt(text))
            return value;
        return ParseOtherIntUtf8(text);
    }
    // Nearly every integer of a document: up to nine decimal digits after an optional minus, and
    // nothing else. Absent for any other text (which the parsers above may still read).
    static std::optional<qint32> PlainInt(const char* text)
    {
        const bool negative = text[0] == '-';
        const char* digits = text + negative;
        qint32 value = 0;
        int count = 0;
        for (; count < 9 && digits[count] >= '0' && digits[count] <= '9'; ++count)
            value = value * 10 + (digits[count] - '0');
        if (count == 0 || digits[count] != '\0')
            return std::nullopt;
        return negative ? -value : value;
    }
    static std::optional<quint32> ParseUintUtf8(const char* text);
    static std::optional<bool> ParseBoolUtf8(const char* text);
    static std::optional<float> ParseFloatUtf8(const char* text);
    static std::optional<double> ParseDoubleUtf8(const char* text);

private:
    static std::optional<qint32> ParseOtherIntUtf8(const char* text);

public:
    // A copy of `element` whose empty child elements print in the self-closing form; the
    // document holds the copy as its element. `element` is not changed.
    static pugi::xml_document NormalizeEndTags(pugi::xml_node element);

};

} // namespace Model::Serialization
