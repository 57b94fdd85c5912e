#pragma once
// What the device's record steps (DeviceRecordSteps) and its edit parts (DeviceEditing) reach of
// the device beyond its interface: the members behind the settings a load restores past their
// setters (the setters' side effects belong to an edit, not to a load), the device's own
// description beside the one its getter derives, the load's form of the music role, the address
// list worked out again, and the child lists as stored (their getters fit them to the type on
// reading; a snapshot, a copy and a merge take them as they are).

#include "config/Forward.h"
#include "config/devices/interfaces/ILevelOwner.h"
#include "core/ChildList.h"
#include "core/types/DeviceEnumerations.h"

#include "core/ObservableList.h"

#include <QMap>
#include <QString>

#include <memory>

#include <optional>

namespace ConfigurationObjects::Devices {
class CoController;
class GlimsyPlaylistMapping;
}

namespace ConfigurationObjects::Devices::Interfaces {

class IAmpSlot;
class IAudioSource;
class ICobranetReceiver;
class ICobranetTransmitter;
class IExtM920Zone;
class IIntercomButtonAction;
class ILogicInput;
class IVisScreen;

/// What a record mapped for an alert-image category the root did not hold then.
struct AlertImageMapAsRead {
    std::optional<qint32> PlaylistID;
    std::optional<QString> Direction;
};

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

    // The child lists as stored.
    virtual GUI::ChildList<IAmpSlot>& StoredAmpSlots() = 0;
    virtual GUI::ChildList<IAudioSource>& StoredAudioFeeds() = 0;
    virtual GUI::ChildList<IIntercomButtonAction>& StoredButtonActions() = 0;
    virtual GUI::ChildList<CoController>& StoredCoControllers() = 0;
    virtual GUI::ChildList<IExtM920Zone>& StoredExtM920Zones() = 0;
    virtual GUI::ChildList<ILogicInput>& StoredLogicInputs() = 0;
    virtual GUI::ChildList<IBrantisNoiseSensorGroup>& StoredNoiseSensorGroups() = 0;
    virtual GUI::ChildList<ICobranetReceiver>& StoredReceivers() = 0;
    virtual GUI::ChildList<ISipExtension>& StoredSipExtensions() = 0;
    virtual GUI::ChildList<ICobranetTransmitter>& StoredTransmitters() = 0;
    virtual GUI::ChildList<IVisScreen>& StoredVisScreens() = 0;
    virtual GUI::ChildList<IZone>& StoredZones() = 0;
    /// The next read of the zones fits the list to the type again (without the notifications of
    /// an invalidation: a load announces the zones itself).
    virtual void MarkZonesUnfitted() = 0;
    /// Whether the record listed SIP extensions, none included.
    virtual bool& SipExtensionsListedStore() = 0;
    /// One mapping per alert-image category of the root, as stored.
    virtual GUI::ObservableList<std::shared_ptr<GlimsyPlaylistMapping>>& StoredAlertImagePlaylistMappings() = 0;
    /// The maps of categories the root did not hold when the record was read: written back as read.
    virtual QMap<qint32, AlertImageMapAsRead>& UnmatchedAlertImageMapsStore() = 0;

protected:
    ~IDeviceRecordHost() = default;
};

} // namespace ConfigurationObjects::Devices::Interfaces

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::Interfaces::IAmpSlot)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::Interfaces::IAudioSource)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::Interfaces::IIntercomButtonAction)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::CoController)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::Interfaces::IExtM920Zone)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::Interfaces::ILogicInput)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::Interfaces::IBrantisNoiseSensorGroup)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::Interfaces::ICobranetReceiver)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::Interfaces::ISipExtension)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::Interfaces::ICobranetTransmitter)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::Interfaces::IVisScreen)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::Interfaces::IZone)
