#pragma once
// What the device's record steps (DeviceRecordSteps) and its edit parts (DeviceEditing) reach of
// the device beyond its interface: the members behind the settings a load restores past their
// setters (the setters' side effects belong to an edit, not to a load), the device's own
// description beside the one its getter derives, the load's form of the music role and the
// address list worked out again.

#include "config/devices/interfaces/ILevelOwner.h"
#include "core/types/DeviceEnumerations.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IDeviceRecordHost {
public:
    /// The expansion flag as stored; the setter rebuilds the action slots.
    virtual std::optional<bool>& HasExpansionStore() = 0;
    /// The accessory type of port `port` (1 to 3) as stored; the setter rebuilds the action slots.
    virtual std::optional<Types::PalloType>& PalloTypeStore(qint32 port) = 0;
    /// The WEMBO size as stored; the setter marks the device changed.
    virtual std::optional<Types::WEMBOType>& WEMBOTypeStore() = 0;
    /// The device's own description, without the owner's or the single zone's.
    virtual const std::optional<QString>& StoredDescription() const = 0;
    /// Sets the music role as a load does: a device that stops being a source keeps its listeners.
    virtual void LoadIsBGMSource(const std::optional<bool>& value) = 0;
    /// Brings the address list up to date from what the device now holds.
    virtual void RecalculateAddresses() = 0;
    /// The levels as stored, which a load replaces as a whole.
    virtual LevelDictionary& LevelsStore() = 0;

protected:
    ~IDeviceRecordHost() = default;
};

} // namespace ConfigurationObjects::Devices::Interfaces
