#pragma once
// Stepping, ordering and subnet tests of IPv4 addresses (the IP-range checks before a save).

#include "config/tools/ipv4/IPv4Address.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Tools {

class IPAddressExtensions
{
public:
    IPAddressExtensions() = delete;

    /// The next address; a byte never steps to 255: 254 and 255 become 0 and carry into the byte
    /// before. Throws Logging::LocatedException "Max IP Address value cannot be incremented" when
    /// the first byte would have to carry.
    static IPv4Address Increment(const IPv4Address& address);

    /// The next address the root hands out, as text: the last part steps up to 253, then the
    /// third part steps and the last becomes 1, then the second; the first part never changes, so
    /// the empty text means none is left. Parts not stepped are copied as written; parts after the
    /// fourth are ignored. No value for fewer than four parts or a stepped-over part that is not a
    /// number from 0 to 255 (a host name, say).
    static std::optional<QString> IncrementIp(const QString& address);

    static bool IsInSubnet(const IPv4Address& address, const IPv4Address& network, const IPv4Address& mask);

    /// Byte by byte from the first; equal addresses are not less.
    static bool LessThan(const IPv4Address& a, const IPv4Address& b);
    static bool GreaterThan(const IPv4Address& a, const IPv4Address& b);
};

} // namespace ConfigurationObjects::Tools
