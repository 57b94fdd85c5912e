#pragma once
// A device that can carry a speaker-line monitor test.

#include "config/devices/interfaces/IMonitorTest.h"
#include "core/PropertyDeclaration.h"
#include "core/types/DeviceEnumerations.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IMonitorTestOwner {
public:
    virtual ~IMonitorTestOwner() = default;
    /// The device's test; null for a device without one.
    QIV_INTERFACE_PROPERTY(std::shared_ptr<IMonitorTest>, MonTest)
    /// The frame's monitor-point expansion: None on the frames that can take one but have none,
    /// MonPointsA on the frame with one, unset on every other device. Follows the device's type
    /// (MonitorTestRules::ExternalPointsConfigurationOf).
    virtual std::optional<Types::ExternalPointsConfiguration> ExternalPointsConfiguration();
};

} // namespace ConfigurationObjects::Devices::Interfaces
