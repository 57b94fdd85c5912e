#include "config/tools/IPAddressExtensions.h"

#include "logging/LocatedException.h"

namespace ConfigurationObjects::Tools {

IPv4Address IPAddressExtensions::Increment(const IPv4Address& address)
{
    std::array<quint8, 4> bytes = address.GetAddressBytes();
    for (int i = 3; i >= 0; --i) {
        if (bytes[i] < 254) {
            ++bytes[i];
            return IPv4Address(bytes);
        }
        bytes[i] = 0;
    }
    throw Logging::LocatedException(QStringLiteral("Max IP Address value cannot be incremented"));
}

bool IPAddressExtensions::IsInSubnet(const IPv4Address& address, const IPv4Address& network, const IPv4Address& mask)
{
    const auto& a = address.GetAddressBytes();
    const auto& n = network.GetAddressBytes();
    const auto& m = mask.GetAddressBytes();
    for (int i = 0; i < 4; ++i) {
        if ((n[i] & m[i]) != (m[i] & a[i]))
            return false;
    }
    return true;
}

bool IPAddressExtensions::LessThan(const IPv4Address& a, const IPv4Address& b)
{
    return a.GetAddressBytes() < b.GetAddressBytes();
}

bool IPAddressExtensions::GreaterThan(const IPv4Address& a, const IPv4Address& b)
{
    return LessThan(b, a);
}

} // namespace ConfigurationObjects::Tools
