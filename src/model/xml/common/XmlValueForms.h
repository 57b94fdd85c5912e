#pragma once
// The text forms of the values that element rows write and read. A form turns one value into the
// text of an attribute and reads that text back; it adds nothing of its own: every conversion is
// one of the helpers of XmlAttributes and XmlValues.
//
//   struct Form {
//       using Value = ...;                                          // what the field holds
//       static void write(auto&& node, const char* attribute, const Value& value); // a pugixml node or an XmlTextElement
//       static std::optional<Value> read(const char* utf8);         // absent when it does not parse
//       static QString refusal(const QString& text);                // why a strict row refuses it
//       static bool writes(const Value& value);                     // optional: false leaves the row out
//       static void writeAbsent(auto&& node, const char* attribute); // optional: the text for none
//       static bool none(const char* utf8);                         // optional: a text that counts as missing
//   };
//
// The forms of a value element's text are the same: the element's "value" attribute holds it.
#include "core/types/EnumTable.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlUtf8Text.h"
#include "model/xml/common/XmlValues.h"

#include <QString>
#include <optional>
#include <pugixml.hpp>

namespace Model::Serialization::XmlForms {

namespace Detail {
inline QString isNot(const QString& text, const char* what)
{
    return QStringLiteral("'%1' is not %2").arg(text, QLatin1StringView(what));
}
} // namespace Detail

// Decimal 32-bit integers.
struct Int {
    using Value = qint32;
    static void write(auto&& node, const char* name, qint32 value) { XmlAttributes::SetNumber(node, name, value); }
    static std::optional<qint32> read(const char* text) { return XmlValues::ParseIntUtf8(text); }
    static QString refusal(const QString& text) { return Detail::isNot(text, "an integer"); }
    static std::optional<QString> beyond(const char* text) { return XmlValues::BeyondThirtyTwoBits(text, false); }
};

// Decimal unsigned 32-bit integers.
struct Uint {
    using Value = quint32;
    static void write(auto&& node, const char* name, quint32 value) { XmlAttributes::SetNumber(node, name, value); }
    static std::optional<quint32> read(const char* text) { return XmlValues::ParseUintUtf8(text); }
    static QString refusal(const QString& text) { return Detail::isNot(text, "an unsigned 32-bit number"); }
    static std::optional<QString> beyond(const char* text) { return XmlValues::BeyondThirtyTwoBits(text, true); }
};

// "True"/"False", a boolean's own text; read in any letter case.
struct Bool {
    using Value = bool;
    static void write(auto&& node, const char* name, bool value) { XmlAttributes::SetBool(node, name, value); }
    static std::optional<bool> read(const char* text) { return XmlValues::ParseBoolUtf8(text); }
    static QString refusal(const QString& text) { return Detail::isNot(text, "a boolean"); }
};

// "true"/"false", the XML schema form; read in any letter case.
struct SchemaBool {
    using Value = bool;
    static void write(auto&& node, const char* name, bool value) { XmlAttributes::SetSchemaBool(node, name, value); }
    static std::optional<bool> read(const char* text) { return XmlValues::ParseBoolUtf8(text); }
    static QString refusal(const QString& text) { return Detail::isNot(text, "a boolean"); }
};

// Invariant decimal text that reads back to the same value.
struct Real {
    using Value = double;
    static void write(auto&& node, const char* name, double value) { XmlAttributes::SetReal(node, name, value); }
    static std::optional<double> read(const char* text) { return XmlValues::ParseDoubleUtf8(text); }
    static QString refusal(const QString& text) { return Detail::isNot(text, "a number"); }
};

// The schema form of a real: "INF", "-INF" and "NaN" for the special values.
struct SchemaReal {
    using Value = double;
    static void write(auto&& node, const char* name, double value) { XmlAttributes::SetSchemaReal(node, name, value); }
    static std::optional<double> read(const char* text)
    {
        XmlValues::ShortText converted;
        XmlValues::toUtf16(text, converted);
        return XmlAttributes::ParseSchemaReal(QStringView(converted.constData(), converted.size()));
    }
    static QString refusal(const QString& text) { return Detail::isNot(text, "a number"); }
};

// Text as it is; every text reads.
struct Text {
    using Value = QString;
    static void write(auto&& node, const char* name, const QString& value)
    {
        XmlValues::SetAttribute(node, name, value);
    }
    static std::optional<QString> read(const char* text) { return XmlUtf8Text::Read(text); }
    static QString refusal(const QString& text) { return text; }
};

// An enumeration by its member's name (its number when no member has the value); read as a
// name in any letter case or a number.
template <class E> struct Name {
    using Value = E;
    static void write(auto&& node, const char* name, E value) { XmlAttributes::SetName(node, name, value); }
    static std::optional<E> read(const char* text) { return Types::enumParseUtf8<E>(text); }
    static QString refusal(const QString& text) { return Types::enumTable<E>().notAMember(text); }
};

// An enumeration by its number, whether or not a member has it.
template <class E> struct NumberOf {
    using Value = E;
    static void write(auto&& node, const char* name, E value) { XmlAttributes::SetNumber(node, name, qint32(value)); }
    static std::optional<E> read(const char* text)
    {
        const auto number = XmlValues::ParseIntUtf8(text);
        return number ? std::optional<E>(E(*number)) : std::nullopt;
    }
    static QString refusal(const QString& text) { return Detail::isNot(text, "an integer"); }
};

// A time span in its constant form ("hh:mm:ss").
struct TimeSpanText {
    using Value = TimeSpan;
    static void write(auto&& node, const char* name, const TimeSpan& value)
    {
        XmlValues::SetAttribute(node, name, value.toString());
    }
    static std::optional<TimeSpan> read(const char* text) { return XmlValues::ParseTimeSpan(QString::fromUtf8(text)); }
    static QString refusal(const QString& text) { return Detail::isNot(text, "a time span"); }
};

// A date and time in the invariant text ("MM/dd/yyyy HH:mm:ss").
struct InvariantDate {
    using Value = DateTime;
    static void write(pugi::xml_node node, const char* name, const DateTime& value)
    {
        XmlValues::SetDate(node, name, value, XmlValues::DateForm::Invariant);
    }
    static std::optional<DateTime> read(const char* text) { return XmlValues::ParseDateTime(QString::fromUtf8(text)); }
    static QString refusal(const QString& text) { return text; }
};

// Text as it is, where a blank one counts as none, so that a row reading it leaves what another
// row read.
struct NonBlankText : Text {
    static bool none(const char* text) { return XmlValues::IsBlank(QString::fromUtf8(text)); }
};

// A decimal unsigned number up to Max; a greater one reads as none rather than cut to another,
// and a value outside 0 to Max is refused when it is written, as it would not read back.
template <class T, quint32 Max> struct UintUpTo {
    using Value = T;
    static void write(auto&& node, const char* name, T value)
    {
        XmlValues::RequireRange(node, name, qint64(value), 0, qint64(Max));
        XmlAttributes::SetNumber(node, name, value);
    }
    static std::optional<T> read(const char* text)
    {
        const auto number = XmlValues::ParseUintUtf8(text);
        return number && *number <= Max ? std::optional<T>(T(*number)) : std::nullopt;
    }
    static QString refusal(const QString& text)
    {
        return QStringLiteral("'%1' is not a whole number from 0 to %2").arg(text).arg(Max);
    }
};

// What a list of numbers does with a piece that is no number.
enum class BadPiece : quint8 {
    Skip, // passed over
    Zero, // read as 0
    Fail, // the whole text does not read (a strict row refuses it, naming the piece)
};
// What a list of numbers does with a text that has no pieces to speak of.
enum class BlankList : quint8 {
    Reads,       // an empty or blank text reads as the pieces it has
    EmptyIsNone, // an empty text reads as none
    BlankIsNone, // an empty or blank text reads as none
};

// Whether a text is none or only white space, as XmlValues::IsBlank tells of its string: plain
// ASCII in place, any other text by its string.
inline bool isBlankText(const char* text)
{
    if (!text)
        return true;
    for (const char* at = text; *at; ++at) {
        if (static_cast<unsigned char>(*at) >= 0x80)
            return XmlValues::IsBlank(QString::fromUtf8(text));
        if (*at != ' ' && (*at < '\t' || *at > '\r'))
            return false;
    }
    return true;
}

// The numbers of a list as the writer writes it, plain decimal numbers between commas ("4,6,9"),
// read in place; none for any other text, which the rules for strings read. A number of nine
// digits at most reads the same either way, whatever a list does with other pieces.
inline std::optional<QList<qint32>> plainIds(const char* text)
{
    QList<qint32> ids;
    qint32 value = 0;
    int digits = 0;
    for (const char* at = text;; ++at) {
        if (*at >= '0' && *at <= '9' && digits < 9) {
            value = value * 10 + (*at - '0');
            ++digits;
            continue;
        }
        if ((*at != ',' && *at != '\0') || digits == 0)
            return std::nullopt;
        ids.append(value);
        if (*at == '\0')
            return ids;
        value = 0;
        digits = 0;
    }
}

// Whole numbers joined by ",": "4,6,9".
template <BadPiece Bad, bool SkipEmpty = false, BlankList Blank = BlankList::Reads> struct IdList {
    using Value = QList<qint32>;
    static void write(auto&& node, const char* name, const QList<qint32>& ids)
    {
        XmlValues::SetAttribute(node, name, XmlValues::JoinIds(ids));
    }
    static bool none(const char* text)
    {
        if constexpr (Blank == BlankList::EmptyIsNone)
            return text[0] == '\0';
        else if constexpr (Blank == BlankList::BlankIsNone)
            return isBlankText(text);
        else
            return false;
    }
    static std::optional<QList<qint32>> read(const char* text)
    {
        if (auto ids = plainIds(text))
            return ids;
        const QString list = QString::fromUtf8(text);
        QList<qint32> ids;
        for (QStringView piece : XmlValues::SplitList(list, SkipEmpty)) {
            if (const auto id = XmlValues::ParseInt(piece))
                ids.append(*id);
            else if constexpr (Bad == BadPiece::Zero)
                ids.append(0);
            else if constexpr (Bad == BadPiece::Fail)
                return std::nullopt;
        }
        return ids;
    }
    static QString refusal(const QString& text)
    {
        for (QStringView piece : XmlValues::SplitList(text, SkipEmpty))
            if (!XmlValues::ParseInt(piece))
                return Detail::isNot(piece.toString(), "an integer");
        return Detail::isNot(text, "an integer");
    }
};

// A whole number from Min to Max (an enumeration by such a number); any other text reads as none.
template <class T, qint64 Min, qint64 Max> struct Ranged {
    using Value = T;
    static void write(auto&& node, const char* name, T value) { XmlAttributes::SetNumber(node, name, value); }
    static std::optional<T> read(const char* text)
    {
        if (const auto number = XmlValues::ParseIntUtf8(text))
            return *number >= Min && *number <= Max ? std::optional<T>(T(*number)) : std::nullopt;
        const auto number = XmlAttributes::ParseRange(QString::fromUtf8(text), Min, Max);
        return number ? std::optional<T>(T(*number)) : std::nullopt;
    }
    static QString refusal(const QString& text)
    {
        return QStringLiteral("'%1' is not a whole number from %2 to %3").arg(text).arg(Min).arg(Max);
    }
};

// The same, and a number outside Min to Max, which would read back as none, is refused when it is
// written, naming the attribute.
template <class T, qint64 Min, qint64 Max> struct StrictlyRanged : Ranged<T, Min, Max> {
    static void write(auto&& node, const char* name, T value)
    {
        XmlValues::RequireRange(node, name, qint64(value), Min, Max);
        XmlAttributes::SetNumber(node, name, value);
    }
};

// Another form whose absent value is written as "*", "any"; "*" reads as none, like any text the
// other form does not read.
template <class Inner> struct OrAny : Inner {
    static void writeAbsent(auto&& node, const char* name) { node.append_attribute(name).set_value("*"); }
    // "*" is no value of any form: it is not handed to the other form's parser.
    static std::optional<typename Inner::Value> read(const char* text)
    {
        if (isAny(text))
            return std::nullopt;
        return Inner::read(text);
    }
    static std::optional<QString> beyond(const char* text)
        requires requires { Inner::beyond(text); }
    {
        return isAny(text) ? std::nullopt : Inner::beyond(text);
    }

private:
    static bool isAny(const char* text) { return text[0] == '*' && text[1] == '\0'; }
};

// The form a field of type T takes unless its row names another.
template <class T> struct DefaultForm {};
template <> struct DefaultForm<qint32> { using type = Int; };
template <> struct DefaultForm<quint32> { using type = Uint; };
template <> struct DefaultForm<bool> { using type = Bool; };
template <> struct DefaultForm<double> { using type = Real; };
template <> struct DefaultForm<QString> { using type = Text; };
template <class T>
    requires std::is_enum_v<T>
struct DefaultForm<T> {
    using type = Name<T>;
};

} // namespace Model::Serialization::XmlForms
