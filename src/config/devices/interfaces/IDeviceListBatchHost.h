#pragma once
// The root's device-list batches, as a device sees them. When a device's owner or zones change,
// every listed device drops what it found in the list, and the all-call group and
// GroupedOutputsList are raised. While the root fills its device list in one batch (a load), it
// takes that work over and runs it once when the batch closes; a device that asks is spared a walk
// over every device per change, which made a load quadratic. UI thread only.

namespace ConfigurationObjects::Devices::Interfaces {

class IDeviceListBatchHost {
public:
    virtual ~IDeviceListBatchHost() = default;

    /// True while a batch is open: the root then runs the follow-up when the batch closes, and the
    /// caller leaves it out.
    virtual bool DeferDeviceListFollowUp() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
