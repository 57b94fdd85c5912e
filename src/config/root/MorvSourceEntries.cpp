// The entries of the root's source and output lists that stand for something other than a listed
// device: light stub devices that the lists own and nothing else refers to.

#include "config/root/Morv.h"

#include "config/devices/StubDevice.h"
#include "config/devices/interfaces/IZone.h"

namespace ConfigurationObjects {

IMorv::DevicePtr Morv::makeMicOutputsEntry(const QList<std::shared_ptr<Devices::Interfaces::IZone>>& zones)
{
    auto entry = std::make_shared<Devices::StubDevice>(this);
    entry->SetType(Types::DeviceTypes::StationM33);
    entry->SetDescription(QStringLiteral("Mic Outputs"));
    entry->SetZones(zones);
    return entry;
}

} // namespace ConfigurationObjects
