// Root members whose rules are still to come. Until they land they answer neutral values.

#include "config/root/Morv.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IZone.h"

namespace ConfigurationObjects {

IMorv::DevicePtr Morv::makeMicOutputsEntry(const QList<std::shared_ptr<Devices::Interfaces::IZone>>&) { return nullptr; }

} // namespace ConfigurationObjects
