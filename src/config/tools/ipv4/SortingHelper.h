#pragma once
// Text sort keys of IPv4 addresses for the data grids ("SortableIPAddress").

#include "config/tools/ipv4/IPv4Address.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Tools {

class SortingHelper
{
public:
    SortingHelper() = delete;

    /// Each byte as three decimal digits, joined: 9.10.11.12 gives "009010011012"; none gives "".
    static QString Sortify(const std::optional<IPv4Address>& address);
    /// The key of an address text; "" when the text is not an IPv4 address.
    static QString Sortify(QStringView addressText);
};

} // namespace ConfigurationObjects::Tools
