#pragma once

#include "core/types/EnumDisplayNames.h"
#include "core/types/EnumNames.h"
#include "core/types/ResourceType.h"

#include <QList>
#include <QMetaEnum>
#include <QString>

namespace ConfigurationObjects::Tools {

/// Lists and texts of enumerations for the choice lists of the pages.
class EnumHelper {
public:
    /// Every declared value of E once, ordered by value read as an unsigned number (negative values
    /// last).
    template <class E>
    static QList<E> GetValues()
    {
        return Types::EnumNames::valuesByUnsignedValue<E>();
    }

    /// The display name of a value: the text of its member's display annotation in `resource`, or
    /// the value's own name when the member has no annotation (or there is no member).
    template <class E>
    static QString GetDisplayName(E value, const Types::ResourceType& resource = Types::ResourceType::catalogue())
    {
        return GetDisplayName(Types::EnumNames::metaEnumOf<E>(), static_cast<qint32>(value), resource);
    }

    static QString GetDisplayName(const QMetaEnum& meta, qint32 value,
                                  const Types::ResourceType& resource = Types::ResourceType::catalogue());

    /// The text of `key` in `resource`; the key itself when the resource holds no texts or lacks it.
    static QString LookupResource(const Types::ResourceType& resource, const QString& key);
};

} // namespace ConfigurationObjects::Tools
