// The device record: the rows and steps are in DeviceRecordSteps.
#include "config/devices/Device.h"
#include "config/devices/DeviceRecordSteps.h"

namespace ConfigurationObjects::Devices {

void Device::ParseModel(const Model::Devices::Device& record) { DeviceRecordSteps::Parse(*this, record); }

void Device::ApplyToModel(Model::Devices::Device& record) { DeviceRecordSteps::Apply(*this, record); }

} // namespace ConfigurationObjects::Devices
