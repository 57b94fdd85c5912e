/*
 * Lists the values of an enumeration known only at run time. The type is resolved again at each
 * read of Values, so nothing is cached and the two notifications are enough for a change.
 */
#include "core/helpers/EnumDataProvider.h"

#include "core/ObjectHandOver.h"
#include "core/types/EnumNames.h"

#include <QMetaObject>

namespace Helpers {

EnumDataProvider::EnumDataProvider(QObject* parent) : QObject(parent) { GUI::ObjectHandOver::Note(this); }

void EnumDataProvider::SetEnumType(std::optional<QMetaType> enumType)
{
    _enumType = enumType;
    emit PropertyChanged(QStringLiteral("EnumType"));
    emit PropertyChanged(QStringLiteral("Values"));
}

std::optional<QMetaEnum> EnumDataProvider::metaEnumOf(QMetaType type)
{
    const QMetaObject* scope = type.isValid() ? type.metaObject() : nullptr;
    if (!scope)
        return std::nullopt;
    QByteArray name = type.name();
    // A flag set is listed through its enumeration: "QFlags<Types::AudioFeedType>" loses seven
    // characters in front and the ">" behind, then its scope further down, leaving
    // "AudioFeedType".
    if (name.startsWith("QFlags<") && name.endsWith('>'))
        name = name.mid(7, name.size() - 8);
    else if (!(type.flags() & QMetaType::IsEnumeration))
        return std::nullopt;
    const qsizetype scopeEnd = name.lastIndexOf("::");
    if (scopeEnd >= 0)
        name = name.mid(scopeEnd + 2);
    const int index = scope->indexOfEnumerator(name.constData());
    if (index < 0)
        return std::nullopt;
    return scope->enumerator(index);
}

QVariantList EnumDataProvider::Values() const
{
    QVariantList values;
    if (!_enumType)
        return values;
    const auto meta = metaEnumOf(*_enumType);
    if (!meta)
        return values;
    // QVariant copies the enumeration's bytes from `value`, so the underlying type must be 32 bits
    // wide.
    for (const qint32 value : Types::EnumNames::valuesByUnsignedValue(*meta))
        values.append(QVariant(*_enumType, &value));
    return values;
}

} // namespace Helpers
