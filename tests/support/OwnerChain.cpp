/*
 * Builds a site record whose devices hang one below the other, for loads that must follow long
 * ownership chains.
 */
#include "support/OwnerChain.h"

namespace TestSupport {

Model::Morv OwnerChainSite(Types::DeviceTypes type, qint32 count)
{
    Model::Morv record;
    Model::MorvController local;
    local.Type = Types::AnnouncementControllerType::Morv;
    local.ID = 1;
    local.IsMe = true;
    local.SystemNumber = 1;
    local.IP = QStringLiteral("127.0.10.2");
    local.Netmask = QStringLiteral("255.255.0.0");
    record.Controllers = QList<Model::MorvController>{local};
    // Makes the list present even when `count` is 0, so the record then holds an empty list rather
    // than none.
    record.Devices.emplace();
    for (qint32 id = 1; id <= count; ++id) {
        Model::Devices::Device device;
        device.ID = id;
        device.Type = type;
        // With a count of 3 the owners are -1, 1 and 2; -1 stands for the local controller.
        device.OwnerDeviceID = id == 1 ? -1 : id - 1;
        record.Devices->append(device);
    }
    return record;
}

} // namespace TestSupport
