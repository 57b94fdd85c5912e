#pragma once
// A device object without change tracking that stands for a device the configuration does not hold
// yet; adding it to the root turns it into a full device. This is the least the root needs of it
// until the stub device with its own properties replaces it.

#include <memory>

namespace ConfigurationObjects {
class IMorv;
}

namespace ConfigurationObjects::Devices {

class Device;

class StubDevice {
public:
    /// `root` is a non-owning back-link: the root outlives its devices.
    explicit StubDevice(ConfigurationObjects::IMorv* root);
    virtual ~StubDevice();

    /// A new full device of the same root made from this one.
    std::shared_ptr<Device> ToDevice();

private:
    ConfigurationObjects::IMorv* m_root;
};

} // namespace ConfigurationObjects::Devices
