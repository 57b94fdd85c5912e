#pragma once
// A zone of a device as zone groups see it.

#include <QtGlobal>

namespace ConfigurationObjects::Devices::Interfaces {

class IZone {
public:
    virtual ~IZone() = default;
    /// The zone's system-wide number.
    virtual qint32 ZoneNumber() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
