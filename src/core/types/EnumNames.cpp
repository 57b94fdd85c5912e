#include "core/types/EnumNames.h"

#include <QMutex>

#include <algorithm>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

namespace Types {

namespace {

// The table of an enumeration, made at its first use and kept for the process: a meta-object
// and its enumerations live as long as the program. May be called from any thread.
const EnumTable& tableOf(const QMetaEnum& meta)
{
    using Key = std::pair<const QMetaObject*, std::string_view>; // the name is the meta-object's own text
    static QMutex lock;
    static std::map<Key, std::unique_ptr<const EnumTable>> tables;
    const Key key{meta.enclosingMetaObject(), std::string_view(meta.name() ? meta.name() : "")};
    const QMutexLocker locked(&lock);
    auto& table = tables[key];
    if (!table)
        table = std::make_unique<const EnumTable>(meta);
    return *table;
}

} // namespace

std::optional<QString> EnumNames::memberName(const QMetaEnum& meta, qint32 value)
{
    if (const auto name = tableOf(meta).memberName(value))
        return QString::fromLatin1(*name);
    return std::nullopt;
}

QString EnumNames::nameOf(const QMetaEnum& meta, qint32 value)
{
    return tableOf(meta).toString(value);
}

std::optional<qint32> EnumNames::valueOf(const QMetaEnum& meta, QStringView text, bool ignoreCase)
{
    return valueOf(tableOf(meta), text, ignoreCase);
}

std::optional<qint32> EnumNames::valueOf(const EnumTable& table, QStringView text, bool ignoreCase)
{
    return table.parse(text, true, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

bool EnumNames::isMember(const QMetaEnum& meta, qint32 value)
{
    return tableOf(meta).memberName(value).has_value();
}

QList<qint32> EnumNames::declaredValues(const QMetaEnum& meta)
{
    return declaredValues(tableOf(meta));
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
    return valuesByUnsignedValue(tableOf(meta));
}

QList<qint32> EnumNames::valuesByUnsignedValue(const EnumTable& table)
{
    QList<qint32> values = declaredValues(table);
    std::sort(values.begin(), values.end(),
              [](qint32 a, qint32 b) { return static_cast<quint32>(a) < static_cast<quint32>(b); });
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

} // namespace Types
