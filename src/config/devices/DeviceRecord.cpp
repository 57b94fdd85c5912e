// The device record: which record field feeds or receives which property, and in which order.
#include "config/devices/Device.h"

namespace ConfigurationObjects::Devices {

void Device::ParseModel(const Model::Devices::Device& record)
{
    (void)record;
}

void Device::ApplyToModel(Model::Devices::Device& record)
{
    (void)record;
}

} // namespace ConfigurationObjects::Devices
