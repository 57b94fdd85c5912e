#pragma once
// One configured device of the paging system: a paging station, an amplifier frame, a logic or
// relay unit, a network amplifier, a speaker, a group of endpoints, a sound card of the controller.
// Nearly everything it does follows from its type (DeviceTypeCatalogue).
//
// Every device lives on the UI thread and takes no locks. It reaches its root through a
// non-owning pointer (the root owns its devices) and other devices through the root's list; it
// keeps other devices only weakly (caches), since devices name each other.
//
// Type-gated settings: a getter answers none for the types that do not carry the setting; for the
// types that do, a setting with a default stores it on its first read, without a notification or a
// dirty mark. Setters store for every type, so a value survives a change of type.
//
// Child lists are owned by the device and handed out as read-only views.

#include "config/devices/CoController.h"
#include "config/devices/endpoints/GlimsyPlaylist.h"
#include "config/devices/interfaces/IAmpSlotOwner.h"
#include "config/devices/interfaces/IAudioSourceDevice.h"
#include "config/devices/interfaces/IAudioZoneOwner.h"
#include "config/devices/interfaces/IBrantisNoiseSensorGroupOwner.h"
#include "config/devices/interfaces/ICobranetReceiverOwner.h"
#include "config/devices/interfaces/ICobranetTransmitterOwner.h"
#include "config/devices/interfaces/ICrovelNoiseSensorOwner.h"
#include "config/devices/interfaces/IDanteModuleOwner.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IGlimsyDevice.h"
#include "config/devices/interfaces/ILevelOwner.h"
#include "config/devices/interfaces/ILogicInputOwner.h"
#include "config/devices/interfaces/IMonitorTestOwner.h"
#include "config/devices/interfaces/ISipExtensionOwner.h"
#include "config/devices/interfaces/IVisScreenOwner.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/devices/zones/IExtM920Zone.h"
#include "config/interfaces/IActionOwner.h"
#include "config/interfaces/IIPv4Device.h"
#include "core/IMorv.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/types/Enumerations.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace ConfigurationObjects {
class MorvAction;
namespace Controllers {
class ILocalMorvController;
}
} // namespace ConfigurationObjects

namespace ConfigurationObjects::Devices {

class GlimsyPlaylistMapping;
class Level;

class Device : public GUI::QivViewModelBase,
               public virtual Interfaces::IMonitorTestOwner,
               public virtual Interfaces::IZoneOwner,
               public virtual Interfaces::IDevice,
               public virtual ConfigurationObjects::Interfaces::IIPv4Device,
               public virtual Interfaces::IAudioZoneOwner,
               public virtual Interfaces::IAmpSlotOwner,
               public virtual Interfaces::ICobranetTransmitterOwner,
               public virtual Interfaces::IVisScreenOwner,
               public virtual Interfaces::IDanteModuleOwner,
               public virtual Interfaces::ICobranetReceiverOwner,
               public virtual Interfaces::ISipExtensionOwner,
               public virtual ConfigurationObjects::Interfaces::IActionOwner,
               public virtual Interfaces::ILogicInputOwner,
               public virtual Interfaces::IAudioSourceDevice,
               public virtual Interfaces::ILevelOwner,
               public virtual Interfaces::IGlimsyDevice,
               public virtual Ambient::Interfaces::ICrovelNoiseSensorOwner,
               public virtual Ambient::Interfaces::IBrantisNoiseSensorGroupOwner {
    Q_OBJECT

    // Identity, type and catalogue.
    Q_PROPERTY(ConfigurationObjects::IMorv* ParentSystem READ ParentSystem)
    Q_PROPERTY(qint32 ID READ ID WRITE SetID)
    Q_PROPERTY(std::optional<Types::DeviceTypes> Type READ Type WRITE SetType)
    Q_PROPERTY(QString DeviceTypeName READ DeviceTypeName)
    Q_PROPERTY(QString DisplayString READ DisplayString)
    Q_PROPERTY(std::optional<QString> DeviceCategory READ DeviceCategory)
    Q_PROPERTY(DiscoveryStates DiscoveryState READ DiscoveryState)
    Q_PROPERTY(std::optional<QString> Model READ Model WRITE SetModel)
    Q_PROPERTY(std::optional<Types::PalloType> PalloType1 READ PalloType1 WRITE SetPalloType1)
    Q_PROPERTY(std::optional<Types::PalloType> PalloType2 READ PalloType2 WRITE SetPalloType2)
    Q_PROPERTY(std::optional<Types::PalloType> PalloType3 READ PalloType3 WRITE SetPalloType3)
    Q_PROPERTY(std::optional<Types::WEMBOType> WEMBOType READ WEMBOType WRITE SetWEMBOType)
    Q_PROPERTY(std::optional<bool> IsHorizontal READ IsHorizontal WRITE SetIsHorizontal)
    Q_PROPERTY(std::optional<bool> IsOutputDevice READ IsOutputDevice WRITE SetIsOutputDevice)
    Q_PROPERTY(std::optional<bool> HasExpansion READ HasExpansion WRITE SetHasExpansion)
    Q_PROPERTY(std::optional<qint32> LogicInputSlotCount READ LogicInputSlotCount)
    Q_PROPERTY(bool IsDigitalMicStation READ IsDigitalMicStation)
    Q_PROPERTY(bool IsLogicDevice READ IsLogicDevice)
    Q_PROPERTY(bool IsBrantisBridgeDevice READ IsBrantisBridgeDevice)
    Q_PROPERTY(bool IsBrantisPowerAmpUnit READ IsBrantisPowerAmpUnit)
    Q_PROPERTY(bool IsBrantisDsp READ IsBrantisDsp)
    Q_PROPERTY(bool IsPelkoAmp READ IsPelkoAmp)
    Q_PROPERTY(bool IsCrovelDerivative READ IsCrovelDerivative)
    Q_PROPERTY(bool IsIpSpeaker READ IsIpSpeaker)
    Q_PROPERTY(bool IsWEMBOSpeaker READ IsWEMBOSpeaker)
    Q_PROPERTY(bool IsDisplay READ IsDisplay)
    Q_PROPERTY(bool IsBackupDevice READ IsBackupDevice)
    Q_PROPERTY(bool HasAmpSlots READ HasAmpSlots)
    Q_PROPERTY(bool HasInputLevels READ HasInputLevels)
    Q_PROPERTY(std::optional<bool> HasPhantomPower READ HasPhantomPower)
    Q_PROPERTY(bool CanBeDisabled READ CanBeDisabled)
    Q_PROPERTY(bool HasMultipleZones READ HasMultipleZones)
    Q_PROPERTY(bool HasDefaultActions READ HasDefaultActions)
    QIV_PROPERTY_OVERRIDE(std::optional<QString>, Description, "DisplayString")

    // Addresses and identity settings.
    Q_PROPERTY(QString IP READ IP WRITE SetIP)
    Q_PROPERTY(QStringList IPAddresses READ IPAddresses WRITE SetIPAddresses)
    Q_PROPERTY(std::optional<QString> LocalCobraNetIP READ LocalCobraNetIP WRITE SetLocalCobraNetIP)
    Q_PROPERTY(std::optional<QString> GlobalCobraNetIP READ GlobalCobraNetIP WRITE SetGlobalCobraNetIP)
    Q_PROPERTY(std::optional<QString> BackupLocalCobraNetIP READ BackupLocalCobraNetIP WRITE SetBackupLocalCobraNetIP)
    Q_PROPERTY(std::optional<QString> BackupGlobalCobraNetIP READ BackupGlobalCobraNetIP WRITE SetBackupGlobalCobraNetIP)
    Q_PROPERTY(std::optional<QString> CobraNetIP READ CobraNetIP WRITE SetCobraNetIP)
    Q_PROPERTY(std::optional<QString> BackupCobranetIP READ BackupCobranetIP WRITE SetBackupCobranetIP)
    Q_PROPERTY(QStringList AllIpAddresses READ AllIpAddresses)
    Q_PROPERTY(QString SortableIPAddress READ SortableIPAddress)
    Q_PROPERTY(std::optional<QString> Netmask READ Netmask)
    Q_PROPERTY(std::optional<QString> Gateway READ Gateway)
    Q_PROPERTY(qint32 SystemNumber READ SystemNumber)
    Q_PROPERTY(bool IsDynamicIP READ IsDynamicIP WRITE SetIsDynamicIP)
    Q_PROPERTY(QString WEMBOIPs READ WEMBOIPs)
    Q_PROPERTY(std::optional<QString> MACAddress READ MACAddress WRITE SetMACAddress)
    Q_PROPERTY(std::optional<qint32> OwnerDeviceID READ OwnerDeviceID WRITE SetOwnerDeviceID)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice> OwnerDevice READ OwnerDevice WRITE SetOwnerDevice)
    Q_PROPERTY(std::optional<QString> DeviceName READ DeviceName WRITE SetDeviceName)
    Q_PROPERTY(std::optional<QString> Location READ Location WRITE SetLocation)
    Q_PROPERTY(std::optional<QString> Version READ Version WRITE SetVersion)
    Q_PROPERTY(std::optional<qint32> AccessCode READ AccessCode WRITE SetAccessCode)
    Q_PROPERTY(bool IsDefault READ IsDefault WRITE SetIsDefault)

    // Levels.
    QIV_PROPERTY(std::optional<qint32>, DefaultChannelLevel)
    Q_PROPERTY(qint32 ControlWidth_Level1 READ ControlWidth_Level1 WRITE SetControlWidth_Level1)
    Q_PROPERTY(qint32 ControlWidth_Level2 READ ControlWidth_Level2 WRITE SetControlWidth_Level2)

    // Settings whose rules (allocation, type gates, references) come with the device's zones,
    // numbering, inputs, network audio, actions, supervision and references: plain values here.
    Q_PROPERTY(std::optional<qint32> MicNumber READ MicNumber WRITE SetMicNumber)
    Q_PROPERTY(QString MicDescription READ MicDescription)
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, FrameNumber, "DisplayString", "DeviceHandle", "ExtraInfo")
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, NodeIDOffset)
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, NodeID)
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, Start, "Total", "ExtraInfo")
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, Total, "ExtraInfo")
    QIV_PROPERTY_OVERRIDE(std::optional<bool>, MonitorEnabled)
    QIV_PROPERTY_OVERRIDE(bool, Disabled)
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, MasterDeviceID, "MasterDevice")
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, TovekDeviceID, "ExtraInfo", "TovekDevice")
    QIV_PROPERTY(std::optional<qint32>, BackupPelkoDeviceID, "BackupPelkoDevice", "ExtraInfo")
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, BGMDeviceID, "BGMDevice")
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, NumChannels)
    QIV_PROPERTY(std::optional<qint32>, UserGroupID, "UserGroup")
    QIV_PROPERTY(std::optional<qint32>, IntercomRequestPromptID, "IntercomRequestPrompt")
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, IntercomAnnouncementClassID)
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, IntercomRequestAcknowledgementToneID)
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, PhoneMenuRepeatCount)
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, PhoneNoiseFloorLevel)
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, PhoneEchoCancellationTimeMS)
    QIV_PROPERTY_OVERRIDE(std::optional<float>, DialoutUserInactivityTimeoutSeconds)
    QIV_PROPERTY_OVERRIDE(std::optional<float>, DialoutRingingTimeoutSeconds)

public:
    using DevicePtr = std::shared_ptr<Interfaces::IDevice>;
    using ActionPtr = std::shared_ptr<MorvAction>;
    template <class T>
    using List = GUI::ObservableList<std::shared_ptr<T>>;

    enum class DiscoveryStates : qint32 {
        Discovered = 0,
        Unreachable = 1,
    };
    Q_ENUM(DiscoveryStates)

    /// The channel names of one Dante module of a type.
    class DanteModuleDefinition {
    public:
        DanteModuleDefinition(QStringList transmitterNames, QStringList receiverNames)
            : m_transmitterNames(std::move(transmitterNames)), m_receiverNames(std::move(receiverNames))
        {
        }
        const QStringList& TransmitterNames() const { return m_transmitterNames; }
        const QStringList& ReceiverNames() const { return m_receiverNames; }

    private:
        QStringList m_transmitterNames;
        QStringList m_receiverNames;
    };

    /// A picture of a paging-station variant, for the device editor.
    class MicModelImage {
    public:
        MicModelImage(Types::MicModels model, QImage image) : m_micModel(model), m_typeImage(std::move(image)) {}
        Types::MicModels MicModel() const { return m_micModel; }
        /// Null when the picture could not be loaded.
        const QImage& TypeImage() const { return m_typeImage; }
        /// The member name, "VFM".
        QString MicModelName() const;

    private:
        Types::MicModels m_micModel;
        QImage m_typeImage;
    };

    /// A device of no type in `parentSystem` (non-owning).
    explicit Device(IMorv* parentSystem);
    /// A device of `type`, set through the setter, so the new device is dirty and typed.
    Device(IMorv* parentSystem, Types::DeviceTypes type);
    ~Device() override;

    // ---- Static data ----
    static constexpr const std::array<qint32, 4>& Pallo1EntryCodes = Interfaces::Pallo1EntryCodes;
    static constexpr const std::array<qint32, 4>& Pallo2EntryCodes = Interfaces::Pallo2EntryCodes;
    static constexpr const std::array<qint32, 4>& Pallo3EntryCodes = Interfaces::Pallo3EntryCodes;
    static constexpr const char* EmptyIP = "0.0.0.0";
    static const QList<Types::DeviceTypes>& IPOnlyDeviceTypes();
    static const QList<Types::DeviceTypes>& CobranetDeviceTypes();
    static const QList<Types::DeviceTypes>& DanteDeviceTypes();
    static const QList<Types::DeviceTypes>& SingleDanteModuleDevices();
    /// The heading of `type` in the type picker of a system with `soundcard`; none when the card
    /// does not offer the type.
    static std::optional<QString> GetDeviceCategory(Types::DeviceTypes type, Types::SoundcardTypes soundcard);
    /// The three station pictures, HDTG, HFM, VFM.
    static const QList<MicModelImage>& MicModelImagesM33();

    // ---- Identity and type ----
    IMorv* ParentSystem() override { return m_parentSystem; }
    void SetParentSystem(IMorv* value) override { m_parentSystem = value; }
    /// Allocated from the root on the first read while 0.
    qint32 ID() override;
    void SetID(qint32 value) override;
    /// An older group type that owns CobraNet sub-units or IP speakers turns into the matching
    /// group type on read, without a notification or a dirty mark.
    std::optional<Types::DeviceTypes> Type() override;
    void SetType(const std::optional<Types::DeviceTypes>& value) override;
    QString DeviceTypeName() override;
    QString DisplayString() override;
    std::optional<QString> DeviceCategory() override;
    DiscoveryStates DiscoveryState();

    // ---- Capabilities by type ----
    bool IsDigitalMicStation() override;
    bool IsLogicDevice() override;
    bool IsBrantisBridgeDevice() override;
    bool IsBrantisPowerAmpUnit() override;
    bool IsBrantisDsp() override;
    bool IsPelkoAmp() override;
    bool IsCrovelDerivative() override;
    bool IsIpSpeaker() override;
    bool IsWEMBOSpeaker();
    bool IsDisplay();
    bool IsBackupDevice();
    bool HasAmpSlots();
    bool HasInputLevels() override;
    std::optional<bool> HasPhantomPower() override;
    bool CanBeDisabled();
    /// Counts the zones the device holds now; reading it builds none.
    bool HasMultipleZones();
    bool HasDefaultActions() override { return IsDigitalMicStation(); }
    std::optional<qint32> LogicInputSlotCount();

    // ---- Type-gated settings ----
    std::optional<QString> Model() override;
    void SetModel(const std::optional<QString>& value) override;
    std::optional<Types::PalloType> PalloType1() override;
    void SetPalloType1(const std::optional<Types::PalloType>& value) override;
    std::optional<Types::PalloType> PalloType2() override;
    void SetPalloType2(const std::optional<Types::PalloType>& value) override;
    std::optional<Types::PalloType> PalloType3() override;
    void SetPalloType3(const std::optional<Types::PalloType>& value) override;
    std::optional<Types::WEMBOType> WEMBOType() override;
    void SetWEMBOType(const std::optional<Types::WEMBOType>& value) override;
    QList<Types::WEMBOType> WEMBOTypes() const;
    /// True exactly for WEMBOType values (the editor's list filter).
    static bool WEMBOTypeFilter(const QVariant& candidate);
    std::optional<bool> IsHorizontal() override;
    void SetIsHorizontal(const std::optional<bool>& value) override;
    std::optional<bool> IsOutputDevice() override;
    /// Gives an output station its one zone (or takes it away) and refits the zones.
    void SetIsOutputDevice(const std::optional<bool>& value);
    std::optional<bool> HasExpansion();
    void SetHasExpansion(const std::optional<bool>& value);

    // ---- Addresses ----
    QString IP() override;
    void SetIP(const QString& value) override;
    QStringList IPAddresses() override;
    void SetIPAddresses(const QStringList& value) override;
    std::optional<QString> LocalCobraNetIP() override;
    void SetLocalCobraNetIP(const std::optional<QString>& value) override;
    std::optional<QString> GlobalCobraNetIP();
    void SetGlobalCobraNetIP(const std::optional<QString>& value);
    std::optional<QString> BackupLocalCobraNetIP() override;
    /// Clearing either backup of a bridge clears both.
    void SetBackupLocalCobraNetIP(const std::optional<QString>& value) override;
    std::optional<QString> BackupGlobalCobraNetIP();
    void SetBackupGlobalCobraNetIP(const std::optional<QString>& value);
    std::optional<QString> CobraNetIP() override;
    void SetCobraNetIP(const std::optional<QString>& value) override;
    std::optional<QString> BackupCobranetIP() override;
    void SetBackupCobranetIP(const std::optional<QString>& value) override;
    QStringList AllIpAddresses() override;
    QList<Tools::IPv4Address> AllTypedIpAddresses() override;
    QString SortableIPAddress() override;
    std::optional<QString> Netmask() override;
    std::optional<QString> Gateway() override;
    qint32 SystemNumber() override;
    bool IsDynamicIP();
    void SetIsDynamicIP(bool value);
    /// "Also uses ..." and the further addresses of a WEMBO line; empty for other sizes.
    QString WEMBOIPs();
    static QStringList GetIpAddressRange(const std::optional<QString>& start, qint32 count);
    std::optional<QString> MACAddress() override;
    /// Stores the normal form: no separators, lower case.
    void SetMACAddress(const std::optional<QString>& value) override;
    static bool IsValidMacAddress(const std::optional<QString>& mac, bool required);

    // ---- Owner relation ----
    std::optional<qint32> OwnerDeviceID() override { return m_ownerDeviceID; }
    /// A device never owns itself.
    void SetOwnerDeviceID(const std::optional<qint32>& value);
    DevicePtr OwnerDevice() override;
    void SetOwnerDevice(const DevicePtr& value) override;
    /// The devices this one owns, in the root's order.
    QList<DevicePtr> DeviceList() override;
    /// The root's device list changed: drop what was derived from it.
    void InvalidateDeviceList();

    // ---- Identity settings ----
    std::optional<QString> DeviceName() override { return m_deviceName; }
    void SetDeviceName(const std::optional<QString>& value) override;
    std::optional<QString> Location() override;
    void SetLocation(const std::optional<QString>& value) override;
    std::optional<QString> Version() override;
    void SetVersion(const std::optional<QString>& value) override;
    std::optional<qint32> AccessCode() override;
    /// Clamped to 0..32767; none stores 0.
    void SetAccessCode(const std::optional<qint32>& value) override;
    bool IsDefault() override { return m_isDefault; }
    void SetIsDefault(bool value);

    // ---- Levels ----
    // The level keys are LevelKeys::LevelMic and its siblings.
    /// An IP loudspeaker always has its microphone level.
    const Interfaces::LevelDictionary& LevelsDictionary() override;
    /// In the order of the level keys; keys the table does not know are left out.
    QList<Interfaces::LevelPtr> Levels() override;
    /// A new level for `key`: 0..9 at 7 on an IP loudspeaker, -60..10 on every other device.
    std::shared_ptr<Level> CreateLevel(const QString& key);
    static QString GetLevelName(std::optional<Types::DeviceTypes> type, const QString& key);
    qint32 ControlWidth_Level1() const { return m_controlWidthLevel1; }
    void SetControlWidth_Level1(qint32 value) { m_controlWidthLevel1 = value; }
    qint32 ControlWidth_Level2() const { return m_controlWidthLevel2; }
    void SetControlWidth_Level2(qint32 value) { m_controlWidthLevel2 = value; }

    // ---- Child lists ----
    QList<std::shared_ptr<Interfaces::IZone>> Zones() override { return m_zones.items(); }
    /// Appends a zone the device does not hold yet.
    void AddZone(const std::shared_ptr<Interfaces::IZone>& zone);
    void InvalidateZones() override;
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IAmpSlot>>& AmpSlots() override { return m_ampSlotsView; }
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IAudioSource>>& AudioFeeds() override { return m_audioFeedsView; }
    const View<Interfaces::IIntercomButtonAction>& ButtonActions() override { return m_buttonActionsView; }
    const GUI::ReadOnlyObservableList<std::shared_ptr<CoController>>& CoControllers() { return m_coControllersView; }
    const View<Interfaces::IDanteModule>& DanteModules() override { return m_danteModulesView; }
    /// Appends a module the device does not hold yet.
    void AddDanteModule(const std::shared_ptr<Interfaces::IDanteModule>& module);
    std::optional<QList<std::shared_ptr<Interfaces::IDanteModule>>> BackupDanteModules() override;
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IExtM920Zone>>& ExtM920Zones() { return m_extM920ZonesView; }
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::ILogicInput>>& LogicInputs() override { return m_logicInputsView; }
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IBrantisNoiseSensorGroup>>& NoiseSensorGroups() override
    {
        return m_noiseSensorGroupsView;
    }
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::ICobranetReceiver>>& Receivers() override { return m_receiversView; }
    QList<std::shared_ptr<Interfaces::ISipExtension>> SIPExtensions() override { return m_sipExtensions.items(); }
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::ICobranetTransmitter>>& RawTransmitters() override
    {
        return m_transmittersView;
    }
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IVisScreen>>& VisScreens() override { return m_visScreensView; }
    QList<ActionPtr> EffectiveActions() override { return m_effectiveActions.items(); }
    const GUI::ReadOnlyObservableList<std::shared_ptr<GlimsyPlaylistMapping>>& AlertImagePlaylistMappings() override
    {
        return m_alertImagePlaylistMappingsView;
    }
    const GUI::ReadOnlyObservableList<GlimsyPlaylist>& AvailablePlaylists() override { return m_availablePlaylistsView; }
    QList<std::shared_ptr<Interfaces::INoiseSensor>> CrovelSensors() override { return m_crovelSensors; }
    std::shared_ptr<Interfaces::IMonitorTest> MonTest() override { return m_monTest; }
    void SetMonTest(const std::shared_ptr<Interfaces::IMonitorTest>& value) override;
    /// The mic numbers of inputs 1 to 32 as stored, without allocating any.
    const std::array<std::optional<qint32>, 32>& StoredMicNumbers() const { return m_micNumbers; }

    /// Children, in a fixed order: amplifier slots, playlist mappings, inputs, the backup
    /// amplifier's Dante modules, intercom buttons, co-controllers, Dante modules, external zones,
    /// levels, logic inputs, noise-sensor groups, SIP extensions, transmitters, receivers, screens,
    /// zones, then the monitor test when there is one.
    GUI::ViewModelList OwnedObjects() override;

    // ---- Actions ----
    void BuildActionSlots() override;
    const GUI::ReadOnlyObservableList<ActionPtr>& Actions() override { return m_actionsView; }
    void AddAction(const ActionPtr& action) override;
    void RemoveAction(const ActionPtr& action) override;

    // ---- Plain values of the device's other parts ----
    std::optional<quint16> DeviceHandle() override { return std::nullopt; }
    std::optional<qint32> MicNumber() override { return GetMicNumber(1); }
    void SetMicNumber(const std::optional<qint32>& value) override { SetMicNumber(1, value); }
    /// The number stored for input `index` (1-based); none outside 1..32.
    std::optional<qint32> GetMicNumber(qint32 index) override;
    /// Throws std::out_of_range naming "index" outside 1..32. A number is held once per device.
    void SetMicNumber(qint32 index, const std::optional<qint32>& value) override;
    bool HasMicNumber(qint32 number) override;
    QString MicDescription() override;
    bool IsOnline() override { return false; }
    bool HasFaults() override { return false; }
    std::optional<qint32> NextNodeID() override { return std::nullopt; }
    DevicePtr MasterDevice() override { return deviceById(m_MasterDeviceID); }
    DevicePtr TovekDevice() override { return deviceById(m_TovekDeviceID); }
    void SetTovekDevice(const DevicePtr& value) override { SetTovekDeviceID(idOf(value)); }
    DevicePtr BackupPelkoDevice() override { return deviceById(m_BackupPelkoDeviceID); }
    void SetBackupPelkoDevice(const DevicePtr& value) override { SetBackupPelkoDeviceID(idOf(value)); }
    DevicePtr BGMDevice() override { return deviceById(m_BGMDeviceID); }
    void SetBGMDevice(const DevicePtr& value) override { SetBGMDeviceID(idOf(value)); }
    std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake> IntercomRequestPrompt() override;
    void SetIntercomRequestPrompt(const std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>& value) override;
    std::shared_ptr<ConfigurationObjects::Interfaces::IUserGroup> UserGroup() override;
    void SetUserGroup(const std::shared_ptr<ConfigurationObjects::Interfaces::IUserGroup>& value) override;
    /// Copies the properties `other` has.
    void MergeFrom(Interfaces::IDevice& other) override;
    using GUI::QivViewModelBase::MergeFrom;

private:
    /// Brings the address list up to date: the primary address of devices without one of their own
    /// and the Dante addresses of the amplifiers that list them.
    void CalculateIP();
    /// Slot 0 of the address list takes `address`.
    void storePrimaryAddress(const QString& address);
    /// The slot `index` of the address list after padding it with "0.0.0.0" to `size` entries.
    QString& paddedSlot(qsizetype size, qsizetype index);
    /// The address of Dante module `index`; "0.0.0.0" when the module or its address is missing.
    QString danteModuleAddress(qsizetype index);
    /// The address a sound card of the local controller or of its stand-by system derives.
    std::optional<QString> soundcardAddress(const QString& candidate);
    std::shared_ptr<Controllers::ILocalMorvController> localSystem() const;
    void setBackupCobraNetSlot(qsizetype slot, const std::optional<QString>& value);
    /// A CobraNet address of the types that have it; none for the others.
    std::optional<QString> cobraNetAddress(const QString& property);
    /// Does nothing for the types without the address.
    void setCobraNetAddress(const QString& property, const std::optional<QString>& value);
    void setPalloType(std::optional<Types::PalloType>& field, const std::optional<Types::PalloType>& value, const QString& name);
    std::optional<Types::PalloType> palloType(std::optional<Types::PalloType>& field);
    DevicePtr deviceById(const std::optional<qint32>& id);
    static std::optional<qint32> idOf(const DevicePtr& device);
    void watchLocalSystem();
    void watchEffectiveActions();

    IMorv* m_parentSystem;
    qint32 m_id = 0;
    std::optional<Types::DeviceTypes> m_type;
    std::optional<QString> m_model;
    std::optional<Types::PalloType> m_palloType1;
    std::optional<Types::PalloType> m_palloType2;
    std::optional<Types::PalloType> m_palloType3;
    std::optional<Types::WEMBOType> m_wemboType;
    std::optional<bool> m_isHorizontal;
    std::optional<bool> m_isOutputDevice;
    std::optional<bool> m_hasExpansion;
    bool m_builtActionSlots = false;
    bool m_filledZones = false;
    // Guards against owner chains that loop back (a malformed configuration).
    bool m_resolvingType = false;
    bool m_computingIP = false;
    bool m_computingDisplayString = false;

    QStringList m_ipAddresses;
    std::optional<qint32> m_ownerDeviceID;
    std::optional<QString> m_macAddress;
    qint32 m_accessCode = 0;
    bool m_isDynamicIP = false;
    std::optional<QString> m_deviceName;
    std::optional<QString> m_location;
    std::optional<QString> m_version;
    bool m_isDefault = false;

    Interfaces::LevelDictionary m_levelsDictionary;
    qint32 m_controlWidthLevel1 = 125;
    qint32 m_controlWidthLevel2 = 300;

    std::array<std::optional<qint32>, 32> m_micNumbers{};
    List<Interfaces::IAmpSlot> m_ampSlots;
    List<Interfaces::IAudioSource> m_audioFeeds;
    List<Interfaces::IIntercomButtonAction> m_buttonActions;
    List<CoController> m_coControllers;
    List<Interfaces::IDanteModule> m_danteModules;
    List<Interfaces::IExtM920Zone> m_extM920Zones;
    List<Interfaces::ILogicInput> m_logicInputs;
    List<Interfaces::IBrantisNoiseSensorGroup> m_noiseSensorGroups;
    /// Devices list each other: held weakly.
    QList<std::weak_ptr<Interfaces::IDevice>> m_potentialExternalBrantisSources;
    List<Interfaces::ICobranetReceiver> m_receivers;
    List<Interfaces::ISipExtension> m_sipExtensions;
    List<Interfaces::ICobranetTransmitter> m_transmitters;
    List<Interfaces::IVisScreen> m_visScreens;
    List<Interfaces::IZone> m_zones;
    GUI::ObservableList<ActionPtr> m_effectiveActions;
    GUI::ObservableList<ActionPtr> m_actions;
    List<GlimsyPlaylistMapping> m_alertImagePlaylistMappings;
    GUI::ObservableList<GlimsyPlaylist> m_availablePlaylists;
    QList<std::shared_ptr<Interfaces::INoiseSensor>> m_crovelSensors;
    std::shared_ptr<Interfaces::IMonitorTest> m_monTest;

    GUI::ReadOnlyObservableList<ActionPtr> m_effectiveActionsView{m_effectiveActions};
    GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::ISipExtension>> m_sipExtensionsView{m_sipExtensions};
    GUI::ReadOnlyObservableList<GlimsyPlaylist> m_availablePlaylistsView{m_availablePlaylists};
    GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::ICobranetTransmitter>> m_transmittersView{m_transmitters};
    GUI::ReadOnlyObservableList<std::shared_ptr<GlimsyPlaylistMapping>> m_alertImagePlaylistMappingsView{m_alertImagePlaylistMappings};
    GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::ICobranetReceiver>> m_receiversView{m_receivers};
    GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IAmpSlot>> m_ampSlotsView{m_ampSlots};
    GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::ILogicInput>> m_logicInputsView{m_logicInputs};
    GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IBrantisNoiseSensorGroup>> m_noiseSensorGroupsView{m_noiseSensorGroups};
    GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IDanteModule>> m_danteModulesView{m_danteModules};
    GUI::ReadOnlyObservableList<std::shared_ptr<CoController>> m_coControllersView{m_coControllers};
    GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IExtM920Zone>> m_extM920ZonesView{m_extM920Zones};
    GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IAudioSource>> m_audioFeedsView{m_audioFeeds};
    GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IIntercomButtonAction>> m_buttonActionsView{m_buttonActions};
    GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IVisScreen>> m_visScreensView{m_visScreens};
    GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IZone>> m_zonesView{m_zones};
    GUI::ReadOnlyObservableList<ActionPtr> m_actionsView{m_actions};
};

} // namespace ConfigurationObjects::Devices
