#include "config/devices/StubDevice.h"

#include "config/devices/Device.h"

namespace ConfigurationObjects::Devices {

StubDevice::StubDevice(ConfigurationObjects::IMorv* root) : m_root(root) {}

StubDevice::~StubDevice() = default;

std::shared_ptr<Device> StubDevice::ToDevice() { return std::make_shared<Device>(m_root); }

} // namespace ConfigurationObjects::Devices
