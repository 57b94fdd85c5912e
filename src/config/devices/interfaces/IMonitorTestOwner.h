#pragma once
// A device that can carry a speaker-line monitor test.

#include "config/devices/endpoints/IMonitorTest.h"

#include <memory>

namespace ConfigurationObjects::Devices::Interfaces {

class IMonitorTestOwner {
public:
    virtual ~IMonitorTestOwner() = default;
    /// The device's test; null for a device without one.
    virtual std::shared_ptr<IMonitorTest> MonTest() = 0;
    virtual void SetMonTest(const std::shared_ptr<IMonitorTest>& value) = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
