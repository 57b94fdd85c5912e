#pragma once

#include "core/types/EnumTable.h"

#include <QFlags>
#include <QList>
#include <QMetaEnum>
#include <QString>
#include <QStringView>

#include <optional>
#include <type_traits>

namespace Types {

/// Name to value and back for every enumeration registered with the meta-object system, in the
/// stored forms of EnumTable: a member by its name, a flag set as its members' names in ascending
/// value joined by ", ", a value no member spells as its number. Reading always accepts a plain
/// number too, and matches names exactly unless told to ignore case.
class EnumNames {
public:
    /// The stored form of `value` of the enumeration `meta`.
    static QString nameOf(const QMetaEnum& meta, qint32 value);
    /// The value whose stored form is `text`; none for text that is neither names of members nor a
    /// number in range. Surrounding white space is ignored; names of flag sets may be separated by
    /// "," with any spacing.
    static std::optional<qint32> valueOf(const QMetaEnum& meta, QStringView text, bool ignoreCase);
    /// Whether `value` is the value of a declared member (for a flag set: a single member).
    static bool isMember(const QMetaEnum& meta, qint32 value);
    /// The values of the declared members, in declaration order.
    static QList<qint32> declaredValues(const QMetaEnum& meta);
    /// The values of the declared members once each, ordered by value read as an unsigned number (so
    /// negative values come last).
    static QList<qint32> valuesByUnsignedValue(const QMetaEnum& meta);
    /// The name of the member of `value`, or none when no single member has it.
    static std::optional<QString> memberName(const QMetaEnum& meta, qint32 value);

    /// The meta enum of E; for a flag set, the one registered under its QFlags type.
    template <class E> static QMetaEnum metaEnumOf() { return Types::metaEnumOf<E>(); }

    template <class E>
        requires std::is_enum_v<E>
    static QString toName(E value)
    {
        return enumTable<E>().toString(static_cast<qint32>(value));
    }

    template <class E>
    static QString toName(QFlags<E> value)
    {
        return enumTable<E>().toString(static_cast<qint32>(value.toInt()));
    }

    template <class E>
        requires std::is_enum_v<E>
    static std::optional<E> parse(QStringView text, bool ignoreCase = false)
    {
        if (const auto value = valueOf(enumTable<E>(), text, ignoreCase))
            return static_cast<E>(*value);
        return std::nullopt;
    }

    template <class E>
        requires std::is_enum_v<E>
    static std::optional<QFlags<E>> parseFlags(QStringView text, bool ignoreCase = false)
    {
        if (const auto value = parse<E>(text, ignoreCase))
            return QFlags<E>(*value);
        return std::nullopt;
    }

    template <class E>
        requires std::is_enum_v<E>
    static bool isMember(E value)
    {
        return enumTable<E>().memberName(static_cast<qint32>(value)).has_value();
    }

    template <class E>
        requires std::is_enum_v<E>
    static QList<E> declaredValues()
    {
        return typed<E>(declaredValues(enumTable<E>()));
    }

    template <class E>
        requires std::is_enum_v<E>
    static QList<E> valuesByUnsignedValue()
    {
        return typed<E>(valuesByUnsignedValue(enumTable<E>()));
    }

private:
    static std::optional<qint32> valueOf(const EnumTable& table, QStringView text, bool ignoreCase);
    static QList<qint32> declaredValues(const EnumTable& table);
    static QList<qint32> valuesByUnsignedValue(const EnumTable& table);

    template <class E>
    static QList<E> typed(const QList<qint32>& values)
    {
        QList<E> result;
        result.reserve(values.size());
        for (const qint32 value : values)
            result.append(static_cast<E>(value));
        return result;
    }
};

} // namespace Types
