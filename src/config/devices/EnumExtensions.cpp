#include "config/devices/EnumExtensions.h"

#include "core/types/EnumDisplayNames.h"

namespace ConfigurationObjects::Devices {

QString EnumExtensions::GetDisplayName(const QMetaEnum& meta, qint32 value)
{
    if (const auto key = Types::EnumDisplayNames::displayKey(meta, value))
        return *key;
    return Types::EnumNames::nameOf(meta, value);
}

} // namespace ConfigurationObjects::Devices
