#include "config/tools/ipv4/SortingHelper.h"

namespace ConfigurationObjects::Tools {

QString SortingHelper::Sortify(const std::optional<IPv4Address>& address)
{
    if (!address)
        return QString();
    QString key;
    key.reserve(12);
    for (quint8 byte : address->GetAddressBytes())
        key += QStringLiteral("%1").arg(byte, 3, 10, QLatin1Char('0'));
    return key;
}

QString SortingHelper::Sortify(QStringView addressText)
{
    return Sortify(IPv4Address::TryParse(addressText));
}

} // namespace ConfigurationObjects::Tools
