#pragma once
// The runs and entries a device's monitor test has by the device's type: what the device's MonTest
// brings its test to on every read.

#include <memory>

namespace ConfigurationObjects::Devices {

namespace Interfaces {
class IDevice;
class IMonitorTest;
} // namespace Interfaces

class MonitorTestDefaults {
public:
    MonitorTestDefaults() = delete;

    /// Whether a device of this type keeps a monitor test of its own (made on first use).
    static bool HasDefaultTest(Interfaces::IDevice& device);
    /// Makes `test` for a device that keeps one and has none yet, then adds the runs and entries
    /// the type has that the test lacks (and, where the type has a fixed number of runs, drops the
    /// runs beyond it from the end). Other devices keep `test` as it is.
    static void Apply(Interfaces::IDevice& device, std::shared_ptr<Interfaces::IMonitorTest>& test);
};

} // namespace ConfigurationObjects::Devices
