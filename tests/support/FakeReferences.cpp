#include "support/FakeReferences.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/tools/IPv4Address.h"

namespace TestSupport {

using ConfigurationObjects::Tools::IPv4Address;

void FakeLocalController::ChangeNetmask(const std::optional<QString>& value)
{
    NetmaskText = value;
    TrackPropertyChanged(true, QStringLiteral("Netmask"));
}

void FakeLocalController::ChangeSystemNumber(qint32 value)
{
    SystemNo = value;
    TrackPropertyChanged(true, QStringLiteral("SystemNumber"));
}

QString FakeLocalController::Broadcast()
{
    const auto address = Ip ? IPv4Address::TryParse(*Ip) : std::nullopt;
    const auto mask = NetmaskText ? IPv4Address::TryParse(*NetmaskText) : std::nullopt;
    if (!address || !mask)
        return QStringLiteral("255.255.255.255");
    return IPv4Address(address->toIPv4Address() | ~mask->toIPv4Address()).ToString();
}

} // namespace TestSupport
