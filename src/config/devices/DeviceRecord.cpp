// The device record: the rows and steps are in DeviceRecordSteps.
#include "config/devices/Device.h"

#include "config/devices/DeviceRecordSteps.h"
#include "core/ChangeCount.h"

namespace ConfigurationObjects::Devices {

void Device::ParseModel(const Model::Devices::Device& record)
{
    DeviceRecordSteps::Parse(*this, record);
    forgetKeptAddress();
    // A record read into a device sets its fields without notices: any address worked out before,
    // on this device's chain or another's, is worked out again.
    GUI::CountChange();
}

void Device::ApplyToModel(Model::Devices::Device& record) { DeviceRecordSteps::Apply(*this, record); }

} // namespace ConfigurationObjects::Devices
