#include "config/tools/enums/EnumHelper.h"

namespace ConfigurationObjects::Tools {

QString EnumHelper::GetDisplayName(const QMetaEnum& meta, qint32 value, const Types::ResourceType& resource)
{
    if (const auto key = Types::EnumDisplayNames::displayKey(meta, value))
        return LookupResource(resource, *key);
    return Types::EnumNames::nameOf(meta, value);
}

QString EnumHelper::LookupResource(const Types::ResourceType& resource, const QString& key)
{
    return resource.text(key).value_or(key);
}

} // namespace ConfigurationObjects::Tools
