/*
 * Finds the display text of a value: an enumeration is recognised through Qt's meta-object data
 * and named by EnumDisplayNames, while another value's text is looked up in the resource
 * catalogue. MetaEnumOf and ValueOf are the two halves of reading an enumeration, and ValueOf
 * relies on the caller having checked the type first.
 */
#include "ui/framework/converters/EnumToFriendlyNameConverter.h"

#include "core/OptionalValues.h"
#include "core/annotations/PropertyValues.h"
#include "core/types/EnumDisplayNames.h"
#include "core/types/ResourceType.h"

#include <cstring>

namespace GUI::Converters {

std::optional<QMetaEnum> EnumToFriendlyNameConverter::MetaEnumOf(QMetaType type)
{
    if (!type.isValid() || !type.flags().testFlag(QMetaType::IsEnumeration))
        return std::nullopt;
    const QMetaObject* scope = type.metaObject();
    if (!scope)
        return std::nullopt;
    QByteArray name = type.name();
    // The type name is qualified but enumerators are indexed by bare name: "Types::ActionTypes"
    // becomes "ActionTypes". Without a colon, lastIndexOf gives -1 and the whole name is kept.
    name = name.mid(name.lastIndexOf(':') + 1);
    const int index = scope->indexOfEnumerator(name.constData());
    if (index < 0)
        return std::nullopt;
    return scope->enumerator(index);
}

qint32 EnumToFriendlyNameConverter::ValueOf(const QVariant& value)
{
    // Every enumeration of the console is 32 bits wide; a narrower one is widened by its size.
    switch (value.metaType().sizeOf()) {
    case 1: return *static_cast<const qint8*>(value.constData());
    case 2: return *static_cast<const qint16*>(value.constData());
    case 8: return static_cast<qint32>(*static_cast<const qint64*>(value.constData()));
    default: {
        qint32 number = 0;
        std::memcpy(&number, value.constData(), sizeof number);
        return number;
    }
    }
}

QVariant EnumToFriendlyNameConverter::Convert(const QVariant& value)
{
    const QVariant v = GUI::OptionalValues::Unwrapped(value);
    if (GUI::DataAnnotations::PropertyValues::isNone(v))
        return {};
    if (const auto meta = MetaEnumOf(v.metaType()))
        return Types::EnumDisplayNames::friendlyName(*meta, ValueOf(v));
    const QString text = GUI::DataAnnotations::PropertyValues::textOf(v);
    // A text without a catalogue entry is shown as it is.
    return Types::ResourceType::catalogue().text(text).value_or(text);
}

} // namespace GUI::Converters
