#pragma once
// What an edit snapshot keeps of a host-and-port value: its host and the port it reports. Putting
// it back restores both on the same object, so that forms bound to the value stay bound.

#include "core/tools/IpLocation.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Telephone::Trunks {

struct LocationState {
    std::optional<QString> Host;
    std::optional<qint32> Port;

    static LocationState Of(GUI::Tools::IpLocation& location) { return {location.HostName(), location.Port()}; }
    void ApplyTo(GUI::Tools::IpLocation& location) const
    {
        location.SetHostName(Host);
        location.SetPort(Port);
    }
    bool operator==(const LocationState&) const = default;
};

} // namespace ConfigurationObjects::Telephone::Trunks
