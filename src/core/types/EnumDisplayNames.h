#pragma once

#include "core/types/EnumNames.h"
#include "core/types/ResourceType.h"

#include <QMetaEnum>
#include <QString>

#include <optional>

namespace Types {

/// What the user interface shows for an enumeration value.
///
/// Members of the shared enumerations carry a display annotation naming a catalogue key (mostly the
/// member name itself). A member without one is shown as the catalogue text of its own name where
/// the catalogue has that key, else as its name. Values that no member spells show as their number;
/// a flag combination shows the names of its members joined by ", ".
class EnumDisplayNames {
public:
    /// The key of the member's display annotation; none for a member without one and for a value
    /// that is no member.
    static std::optional<QString> displayKey(const QMetaEnum& meta, qint32 value);

    static QString friendlyName(const QMetaEnum& meta, qint32 value,
                                const ResourceType& resource = ResourceType::catalogue());

    template <class E>
    static QString friendlyName(E value, const ResourceType& resource = ResourceType::catalogue())
    {
        return friendlyName(EnumNames::metaEnumOf<E>(), static_cast<qint32>(value), resource);
    }

    template <class E>
    static QString friendlyName(QFlags<E> value, const ResourceType& resource = ResourceType::catalogue())
    {
        return friendlyName(EnumNames::metaEnumOf<E>(), static_cast<qint32>(value.toInt()), resource);
    }
};

} // namespace Types
