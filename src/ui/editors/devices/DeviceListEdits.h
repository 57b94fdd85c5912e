#pragma once
// The in-place edits of a device's lists that ask nothing: copying the first zone's settings to the
// others, one-to-one background music, matching amplifier slots and latch times to the first, and
// copying a found Dante device's modules. Each writes into the configuration objects, which mark
// themselves dirty. UI thread only.

#include "config/Forward.h"
#include "core/Forward.h"
#include "ui/editors/devices/DanteDeviceSelectionViewModel.h"

#include "services/soap/contracts/DiscoveredDevice.h"

#include <QList>
#include <QStringList>

#include <memory>

namespace Controls::Devices {

class DeviceListEdits {
public:
    using ZonePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZone>;

    /// The level notifications every matched audio zone raises, in order.
    static const QStringList& MatchedLevelNames();

    /// Copies the first relay zone's activation and trigger keys (when the first zone is a relay
    /// zone) and the first enabled audio zone's channel, levels, offsets and delay to every other
    /// zone; disabled audio zones are left alone, disabled relay zones are matched.
    static void MatchZones(const QList<ZonePtr>& zones);
    /// Routes every audio zone to the BGM channel of its own number (the negative zone ID), for the
    /// amplifier and router types only; false when the type has no such routing.
    static bool OneToOneBgm(ConfigurationObjects::Devices::Device& device);
    /// Every slot from the second takes the first's amplifier type and backup flag.
    static void MatchAmpSlots(ConfigurationObjects::Devices::Device& device);
    /// Every logic input from the second takes the first's latch time.
    static void MatchLatches(ConfigurationObjects::Devices::Device& device);

    /// The names of every Dante module of every device of `system`, without blanks or repeats.
    static QStringList UsedDanteModuleNames(ConfigurationObjects::IMorv& system);
    /// The found generic Dante devices none of whose modules is named in `used`, in discovery
    /// order. A device without an address is listed with an empty one; absent lists count as empty.
    static QList<DanteDeviceSelectionViewModel> DanteCandidates(const QList<DomainServices::DiscoveredDevice>& discovered,
                                                                const QStringList& used);
    /// Copies the chosen device's modules into `device` by index, adding modules it lacks and
    /// leaving the ones beyond the found count alone; channels are numbered from 1. An empty
    /// address keeps each module's own. False when an entry at an index is no module of ours: the
    /// copy ends there.
    static bool CopyDanteModules(ConfigurationObjects::Devices::Device& device, const DanteDeviceSelectionViewModel& chosen);
};

} // namespace Controls::Devices
