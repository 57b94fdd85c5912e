#include "core/types/EnumNames.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace Types {

namespace {

std::optional<qint32> parseNumber(QStringView text)
{
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    if (!ok || number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(number);
}

std::optional<qint32> memberValue(const QMetaEnum& meta, QStringView name, bool ignoreCase)
{
    const Qt::CaseSensitivity sensitivity = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int i = 0; i < meta.keyCount(); ++i)
        if (name.compare(QLatin1StringView(meta.key(i)), sensitivity) == 0)
            return meta.value(i);
    return std::nullopt;
}

// A name or, failing that, a number.
std::optional<qint32> singleValue(const QMetaEnum& meta, QStringView part, bool ignoreCase)
{
    if (part.isEmpty())
        return std::nullopt;
    if (const auto value = memberValue(meta, part, ignoreCase))
        return value;
    return parseNumber(part);
}

} // namespace

std::optional<QString> EnumNames::memberName(const QMetaEnum& meta, qint32 value)
{
    for (int i = 0; i < meta.keyCount(); ++i)
        if (meta.value(i) == value)
            return QString::fromLatin1(meta.key(i));
    return std::nullopt;
}

QString EnumNames::nameOf(const QMetaEnum& meta, qint32 value)
{
    if (const auto name = memberName(meta, value))
        return *name;
    if (!meta.isFlag() || value == 0)
        return QString::number(value);

    // Take the largest members first so that a member spanning several bits wins over its parts,
    // then write the chosen names in ascending value.
    QList<int> members;
    for (int i = 0; i < meta.keyCount(); ++i)
        if (meta.value(i) != 0)
            members.append(i);
    std::sort(members.begin(), members.end(), [&](int a, int b) {
        return static_cast<quint32>(meta.value(a)) > static_cast<quint32>(meta.value(b));
    });
    quint32 remaining = static_cast<quint32>(value);
    QList<int> chosen;
    for (const int i : members) {
        const auto bits = static_cast<quint32>(meta.value(i));
        if ((remaining & bits) == bits) {
            chosen.prepend(i);
            remaining &= ~bits;
        }
    }
    if (remaining != 0)
        return QString::number(value);
    QStringList names;
    for (const int i : chosen)
        names.append(QString::fromLatin1(meta.key(i)));
    return names.join(QStringLiteral(", "));
}

std::optional<qint32> EnumNames::valueOf(const QMetaEnum& meta, QStringView text, bool ignoreCase)
{
    text = text.trimmed();
    if (!meta.isFlag())
        return singleValue(meta, text, ignoreCase);
    quint32 combined = 0;
    for (const QStringView part : text.split(u',')) {
        const auto value = singleValue(meta, part.trimmed(), ignoreCase);
        if (!value)
            return std::nullopt;
        combined |= static_cast<quint32>(*value);
    }
    return static_cast<qint32>(combined);
}

bool EnumNames::isMember(const QMetaEnum& meta, qint32 value)
{
    return memberName(meta, value).has_value();
}

QList<qint32> EnumNames::declaredValues(const QMetaEnum& meta)
{
    QList<qint32> values;
    values.reserve(meta.keyCount());
    for (int i = 0; i < meta.keyCount(); ++i)
        values.append(meta.value(i));
    return values;
}

QList<qint32> EnumNames::valuesByUnsignedValue(const QMetaEnum& meta)
{
    QList<qint32> values = declaredValues(meta);
    std::sort(values.begin(), values.end(),
              [](qint32 a, qint32 b) { return static_cast<quint32>(a) < static_cast<quint32>(b); });
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

} // namespace Types
