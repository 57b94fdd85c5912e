#pragma once
// A real configuration root with its local controller and real devices, for tests that want the
// objects to meet the root they run against rather than the test double:
//   auto site = TestSupport::BuildRealRoot({{Types::DeviceTypes::StationM33, 5}});
//   site.Root->DeviceList() ...   site.Devices[0] is the station, mic number 5, ID 1.
// The root allocates no numbers yet, so the devices get their IDs (1, 2, ...) here.

#include "config/controllers/LocalMorvController.h"
#include "config/controllers/TtsVoice.h"
#include "config/devices/Device.h"
#include "config/root/Morv.h"

#include <initializer_list>
#include <memory>
#include <optional>

namespace TestSupport {

struct RealDevice {
    Types::DeviceTypes Type;
    std::optional<qint32> MicNumber;
    /// -1 puts the device inside the local controller.
    std::optional<qint32> OwnerDeviceID;
};

struct RealSite {
    std::shared_ptr<ConfigurationObjects::Morv> Root;
    std::shared_ptr<ConfigurationObjects::Controllers::LocalMorvController> Local;
    QList<std::shared_ptr<ConfigurationObjects::Devices::Device>> Devices;

    /// A new voice of the local controller with that name.
    std::shared_ptr<ConfigurationObjects::TtsVoice> AddVoice(const QString& name) const;
};

/// A root named "Site" by its local controller, holding one device per row in row order, each added
/// through the root; the tree is marked clean.
RealSite BuildRealRoot(std::initializer_list<RealDevice> devices = {});

} // namespace TestSupport
