#include "config/devices/ambient/LocalSensorDevice.h"

#include "strings/ApplicationStrings.h"

namespace ConfigurationObjects::Devices::Ambient {

LocalSensorDevice::LocalSensorDevice() : m_description(Types::ApplicationStrings::None()) {}

LocalSensorDevice::~LocalSensorDevice() = default;

const std::shared_ptr<LocalSensorDevice>& LocalSensorDevice::Instance()
{
    static const std::shared_ptr<LocalSensorDevice> instance = std::make_shared<LocalSensorDevice>();
    return instance;
}

} // namespace ConfigurationObjects::Devices::Ambient

#include "moc_LocalSensorDevice.cpp"
