#pragma once
// How one kind's record travels in the text form, as data: its code letter, one row per
// attribute in reading order (key, member, whether it is required and the text its absence
// raises, converter), the order in which the attributes are written, and the lines of its
// diagnostic description. LiveFeedMessageOf walks the table; a wrapper only declares it.
//
//   attribute<&MeterMessage::ZoneID>(u'Z', Presence::Required, "Z")
//   line<&MeterMessage::ZoneID>("Zone ID: ")

#include "LiveFeed/FeedMessages/AttributeText.h"
#include "LiveFeed/FeedMessages/LiveFeedValueException.h"
#include "core/types/EnumTable.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace LiveFeed::FeedMessages {

enum class Presence {
    Required,    // absent: LiveFeedMissingAttributesException with the row's text
    WhenPresent, // absent: the member keeps its value
    Always,      // converted from whatever the frame gives, the empty text included
};

template <class R> struct AttributeRow {
    char16_t Key;
    FeedMessages::Presence Presence;
    const char* Missing; // the missing-attribute exception's text; none for an exception without one
    void (*Read)(R& record, const QString& value);
    // The value to write; empty text writes nothing.
    QString (*Write)(const R& record);
};

template <class R> struct DebugLine {
    const char* Label;
    void (*Append)(const R& record, const char* label, QString& out);
};

template <class R> struct WrapperTable {
    char16_t Code;
    // The description's header line; none: the description and the frame are the base's, over
    // the attributes as read (a kind without members).
    const char* Header;
    std::span<const AttributeRow<R>> Rows;
    std::u16string_view WriteOrder;
    std::span<const DebugLine<R>> Debug;
    // Whether a value that does not convert is reported as a bad frame with the failure inside.
    bool WrapsValueErrors = false;
    // What the empty constructor sets beyond the record's defaults.
    void (*EmptyDefaults)(R& record) = nullptr;
};

namespace Converters {

// The converter of a member type: read from the attribute text, write to it, show in the
// diagnostic description.
template <class T, class = void> struct Plain;

template <class T> struct Plain<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    using Value = T;
    static T Read(const QString& text) { return AttributeText::ReadInteger<T>(text); }
    static QString Write(T value) { return QString::number(value); }
    static QString Show(T value) { return Write(value); }
};
template <> struct Plain<bool> {
    using Value = bool;
    static bool Read(const QString& text) { return AttributeText::ReadBoolean(text); }
    static QString Write(bool value) { return AttributeText::WriteBoolean(value); }
    static QString Show(bool value) { return Write(value); }
};
template <> struct Plain<double> {
    using Value = double;
    static double Read(const QString& text) { return AttributeText::ReadReal(text); }
    static QString Write(double value) { return AttributeText::WriteReal(value); }
    static QString Show(double value) { return Write(value); }
};
template <> struct Plain<Model::DateTime> {
    using Value = Model::DateTime;
    static Model::DateTime Read(const QString& text) { return AttributeText::ReadDateTime(text); }
    static QString Write(const Model::DateTime& value) { return AttributeText::WriteDateTime(value); }
    static QString Show(const Model::DateTime& value) { return Write(value); }
};
template <> struct Plain<QString> {
    using Value = QString;
    static QString Read(const QString& text) { return text; }
    static QString Write(const QString& value) { return value; }
    static QString Show(const QString& value) { return value; }
};
template <> struct Plain<QList<qint32>> {
    using Value = QList<qint32>;
    static QList<qint32> Read(const QString& text) { return AttributeText::ReadIntegerList(text); }
    static QString Write(const QList<qint32>& value) { return AttributeText::WriteIntegerList(value); }
    static QString Show(const QList<qint32>& value) { return Write(value); }
};
template <> struct Plain<QList<QString>> {
    using Value = QList<QString>;
    static QList<QString> Read(const QString& text) { return AttributeText::ReadTextList(text); }
    static QString Write(const QList<QString>& value) { return QStringList(value).join(u','); }
    static QString Show(const QList<QString>& value) { return Write(value); }
};
// Enumerations travel as their numbers; one narrower than 32 bits keeps the low bits of the
// number read. The description shows the member's name.
template <class E> struct Plain<E, std::enable_if_t<std::is_enum_v<E>>> {
    using Value = E;
    static E Read(const QString& text) { return E(AttributeText::ReadInteger<qint32>(text)); }
    static QString Write(E value) { return QString::number(qint64(value)); }
    static QString Show(E value) { return Types::enumToString(value); }
};

// An enumeration read by member name or number; written by name when `WritesName`.
template <class E, Qt::CaseSensitivity NameCase, bool WritesName> struct ByName {
    using Value = E;
    static E Read(const QString& text)
    {
        if (const auto value = Types::enumTable<E>().parse(text, true, NameCase))
            return E(*value);
        throw LiveFeedValueException(Types::enumTable<E>().notAMember(text));
    }
    static QString Write(E value) { return WritesName ? Types::enumToString(value) : Plain<E>::Write(value); }
    static QString Show(E value) { return Types::enumToString(value); }
};

// A 32-bit integer left out when 0.
struct IntegerUnlessZero : Plain<qint32> {
    static QString Write(qint32 value) { return value == 0 ? QString() : QString::number(value); }
};

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct Inner { using type = T; };
template <class T> struct Inner<std::optional<T>> { using type = T; };

template <class M> struct MemberOf;
template <class R, class T> struct MemberOf<T R::*> {
    using Record = R;
    using Type = T;
};

} // namespace Converters

template <auto Member> using RecordOf = typename Converters::MemberOf<decltype(Member)>::Record;
template <auto Member> using MemberType = typename Converters::MemberOf<decltype(Member)>::Type;
template <auto Member> using DefaultConverter = Converters::Plain<typename Converters::Inner<MemberType<Member>>::type>;

/// The row of one member: `Conv` reads and writes the member's (inner) type.
template <auto Member, class Conv = DefaultConverter<Member>>
constexpr AttributeRow<RecordOf<Member>> attribute(char16_t key, Presence presence = Presence::WhenPresent,
                                                   const char* missing = nullptr)
{
    using R = RecordOf<Member>;
    return AttributeRow<R>{
        key, presence, missing,
        [](R& record, const QString& value) { record.*Member = Conv::Read(value); },
        [](const R& record) -> QString {
            if constexpr (Converters::IsOptional<MemberType<Member>>::value)
                return (record.*Member).has_value() ? QString(Conv::Write(*(record.*Member))) : QString();
            else
                return Conv::Write(record.*Member);
        },
    };
}

/// A description line: the label and the member's value (nothing when absent). With `WhenExists`,
/// the line is left out while the member is absent.
template <auto Member, class Conv = DefaultConverter<Member>, bool WhenExists = false>
constexpr DebugLine<RecordOf<Member>> line(const char* label)
{
    using R = RecordOf<Member>;
    return DebugLine<R>{label, [](const R& record, const char* text, QString& out) {
        const auto& value = record.*Member;
        if constexpr (Converters::IsOptional<MemberType<Member>>::value) {
            if (WhenExists && !value.has_value())
                return;
            out += QLatin1String(text) + (value.has_value() ? QString(Conv::Show(*value)) : QString()) + u'\n';
        } else {
            out += QLatin1String(text) + Conv::Show(value) + u'\n';
        }
    }};
}
template <auto Member, class Conv = DefaultConverter<Member>> constexpr DebugLine<RecordOf<Member>> lineWhenExists(const char* label)
{
    return line<Member, Conv, true>(label);
}

} // namespace LiveFeed::FeedMessages
