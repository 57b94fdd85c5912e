#pragma once
// The display name of an enumeration member as its annotation writes it.

#include "core/types/EnumNames.h"

#include <QMetaEnum>
#include <QString>

namespace ConfigurationObjects::Devices {

class EnumExtensions {
public:
    EnumExtensions() = delete;

    /// The name the member's display annotation gives (the catalogue key itself for annotations
    /// bound to the catalogue, not its text); the member's name when it has no annotation; the
    /// number for a value with no member.
    static QString GetDisplayName(const QMetaEnum& meta, qint32 value);

    template <class E>
    static QString GetDisplayName(E value)
    {
        return GetDisplayName(Types::EnumNames::metaEnumOf<E>(), static_cast<qint32>(value));
    }
};

} // namespace ConfigurationObjects::Devices
