/*
 * Works out the zone picker's groups as a difference: it builds the wanted list from the devices,
 * then compares it with the groups already there. The result holds what to append and which
 * positions to drop, and changes nothing itself. The two zone-gathering functions share one helper
 * and differ only in the test that selects devices.
 */
#include "ui/editors/zones/ZoneGroupPlan.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IZoneOwner.h"

#include <algorithm>
#include <stdexcept>

namespace Controls::Devices {

namespace DI = ConfigurationObjects::Devices::Interfaces;

namespace {

// A device that does not say whether it is an output counts as none, so it can get a group of its
// own.
bool isOutput(DI::IDevice& device) { return device.IsOutputDevice().value_or(false); }
bool isSign(DI::IDevice& device) { return device.Type() == Types::DeviceTypes::Glimsy; }

QList<std::shared_ptr<DI::IZone>> zonesOf(DI::IDevice& device)
{
    // A device that cannot own zones looks the same to the callers as one whose zone list is
    // empty.
    auto* owner = dynamic_cast<DI::IZoneOwner*>(&device);
    return owner ? owner->Zones() : QList<std::shared_ptr<DI::IZone>>();
}

void requireDevices(const QList<ZoneGroupPlan::DevicePtr>& devices)
{
    if (std::any_of(devices.begin(), devices.end(), [](const auto& d) { return !d; }))
        throw std::invalid_argument("The zone picker's device list holds an item that is no device");
}

QList<std::shared_ptr<DI::IZone>> gathered(const QList<ZoneGroupPlan::DevicePtr>& devices, bool (*member)(DI::IDevice&))
{
    QList<std::shared_ptr<DI::IZone>> zones;
    for (const auto& device : devices) {
        // Empty entries are skipped here, not refused: the picker calls this before Of has checked
        // the list.
        if (device && member(*device))
            zones.append(zonesOf(*device));
    }
    // Stable, so zones with equal numbers keep the order of their devices.
    std::stable_sort(zones.begin(), zones.end(), [](const auto& a, const auto& b) { return a->ZoneNumber() < b->ZoneNumber(); });
    return zones;
}

} // namespace

QList<std::shared_ptr<DI::IZone>> ZoneGroupPlan::StationOutputZones(const QList<DevicePtr>& devices) { return gathered(devices, &isOutput); }
QList<std::shared_ptr<DI::IZone>> ZoneGroupPlan::SignOutputZones(const QList<DevicePtr>& devices) { return gathered(devices, &isSign); }

ZoneGroupPlan ZoneGroupPlan::Of(const QList<DevicePtr>& devices, const QList<OwnerPtr>& current, const OwnerPtr& stationOutputs,
                                const OwnerPtr& signOutputs)
{
    requireDevices(devices);
    QList<DevicePtr> shown;
    bool anyStationOutput = false;
    bool anySign = false;
    for (const auto& device : devices) {
        const bool hasZones = !zonesOf(*device).isEmpty();
        anyStationOutput |= isOutput(*device) && hasZones;
        anySign |= isSign(*device);
        if (!isOutput(*device) && hasZones && !isSign(*device))
            shown.append(device);
    }
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a->Start() < b->Start(); });

    ZoneGroupPlan plan;
    for (const auto& device : shown) {
        if (auto owner = std::dynamic_pointer_cast<DI::IZoneOwner>(device))
            plan.Candidates.append(owner);
    }
    if (anyStationOutput && stationOutputs)
        plan.Candidates.append(stationOutputs);
    if (anySign && signOutputs)
        plan.Candidates.append(signOutputs);
    for (const auto& candidate : plan.Candidates) {
        if (!current.contains(candidate))
            plan.Add.append(candidate);
    }
    for (qsizetype i = 0; i < current.size(); ++i) {
        // A null entry in current is listed too, as candidates are never null. With current A, B,
        // C and candidates B, D, Add is D and Remove is 0, 2.
        if (!plan.Candidates.contains(current.at(i)))
            plan.Remove.append(i);
    }
    return plan;
}

} // namespace Controls::Devices
