/*
 * Answers questions about an enumeration known only by its QMetaEnum, by building an EnumTable
 * from it and asking that table. The table is built anew on each such call, while the templates in
 * the header go through enumTable, which keeps one table per type. Both routes meet in the private
 * overloads that take a table, so parsing and ordering give the same results for either.
 */
#include "core/types/EnumNames.h"

#include <algorithm>

namespace Types {

std::optional<QString> EnumNames::memberName(const QMetaEnum& meta, qint32 value)
{
    if (const auto name = EnumTable(meta).memberName(value))
        return QString::fromLatin1(*name);
    return std::nullopt;
}

QString EnumNames::nameOf(const QMetaEnum& meta, qint32 value)
{
    return EnumTable(meta).toString(value);
}

std::optional<qint32> EnumNames::valueOf(const QMetaEnum& meta, QStringView text, bool ignoreCase)
{
    return valueOf(EnumTable(meta), text, ignoreCase);
}

std::optional<qint32> EnumNames::valueOf(const EnumTable& table, QStringView text, bool ignoreCase)
{
    return table.parse(text, true, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

bool EnumNames::isMember(const QMetaEnum& meta, qint32 value)
{
    return EnumTable(meta).memberName(value).has_value();
}

QList<qint32> EnumNames::declaredValues(const QMetaEnum& meta)
{
    return declaredValues(EnumTable(meta));
}

QList<qint32> EnumNames::declaredValues(const EnumTable& table)
{
    QList<qint32> values;
    values.reserve(table.members().size());
    for (const EnumTable::Member& member : table.members())
        values.append(member.value);
    return values;
}

QList<qint32> EnumNames::valuesByUnsignedValue(const QMetaEnum& meta)
{
    return valuesByUnsignedValue(EnumTable(meta));
}

QList<qint32> EnumNames::valuesByUnsignedValue(const EnumTable& table)
{
    QList<qint32> values = declaredValues(table);
    // Equal values must be neighbours before std::unique can drop the repeats, so the sort comes
    // first. Read as unsigned, -1 is 4294967295, so BellStatus gives 0, 1, 2, 3, -1.
    std::sort(values.begin(), values.end(),
              [](qint32 a, qint32 b) { return static_cast<quint32>(a) < static_cast<quint32>(b); });
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

} // namespace Types
