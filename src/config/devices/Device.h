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
#include "config/devices/interfaces/IAudioZone.h"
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
#include "config/devices/interfaces/IExtM920ZoneOwner.h"
#include "config/devices/zones/IExtM920Zone.h"
#include "config/interfaces/IActionOwner.h"
#include "config/interfaces/IIPv4Device.h"
#include "core/IMorv.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "core/types/Enumerations.h"

#include <QCoro/QCoroTask>

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace ConfigurationObjects {
class MorvAction;
namespace Interfaces {
class IAnnouncementClass;
class IZoneGroup;
} // namespace Interfaces
namespace MicTemplates {
class IMicM33Template;
class ITouchMicTemplate;
} // namespace MicTemplates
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
               public virtual Ambient::Interfaces::IBrantisNoiseSensorGroupOwner,
               // External-system zones: the gateway's own list of them.
               public virtual Interfaces::IExtM920ZoneOwner {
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
    // Zones: Start and Total are chosen and fitted by type (hand-written below).
    Q_PROPERTY(std::optional<qint32> Start READ Start WRITE SetStart)
    Q_PROPERTY(std::optional<qint32> Total READ Total WRITE SetTotal)
    QIV_PROPERTY_OVERRIDE(std::optional<bool>, MonitorEnabled)
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, BGMDeviceID, "BGMDevice")
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, NumChannels)

    // ---- References and settings: IDs of other objects and the type-gated settings ----
    Q_PROPERTY(bool Disabled READ Disabled WRITE SetDisabled)
    Q_PROPERTY(std::optional<qint32> MasterDeviceID READ MasterDeviceID WRITE SetMasterDeviceID)
    Q_PROPERTY(std::optional<qint32> TovekDeviceID READ TovekDeviceID WRITE SetTovekDeviceID)
    Q_PROPERTY(std::optional<qint32> BackupPelkoDeviceID READ BackupPelkoDeviceID WRITE SetBackupPelkoDeviceID)
    Q_PROPERTY(std::optional<qint32> UserGroupID READ UserGroupID WRITE SetUserGroupID)
    Q_PROPERTY(std::optional<qint32> MicLocal1ID READ MicLocal1ID WRITE SetMicLocal1ID)
    Q_PROPERTY(std::optional<qint32> MicLocal2ID READ MicLocal2ID WRITE SetMicLocal2ID)
    Q_PROPERTY(std::optional<qint32> MicLocal3ID READ MicLocal3ID WRITE SetMicLocal3ID)
    Q_PROPERTY(std::optional<qint32> MicLocal4ID READ MicLocal4ID WRITE SetMicLocal4ID)
    Q_PROPERTY(std::optional<qint32> IntercomToneID READ IntercomToneID WRITE SetIntercomToneID)
    Q_PROPERTY(std::optional<qint32> IntercomChimeID READ IntercomChimeID WRITE SetIntercomChimeID)
    Q_PROPERTY(std::optional<qint32> IntercomAnnouncementClassID READ IntercomAnnouncementClassID WRITE SetIntercomAnnouncementClassID)
    Q_PROPERTY(std::optional<qint32> IntercomRequestAcknowledgementToneID READ IntercomRequestAcknowledgementToneID WRITE
                   SetIntercomRequestAcknowledgementToneID)
    Q_PROPERTY(std::optional<qint32> IntercomRequestPromptID READ IntercomRequestPromptID WRITE SetIntercomRequestPromptID)
    Q_PROPERTY(std::optional<qint32> MicTemplateID READ MicTemplateID WRITE SetMicTemplateID)
    Q_PROPERTY(std::optional<qint32> DefaultPlaylistId READ DefaultPlaylistId WRITE SetDefaultPlaylistId)
    Q_PROPERTY(std::optional<qint32> TimeSlice READ TimeSlice WRITE SetTimeSlice)
    Q_PROPERTY(std::optional<bool> NonQivDdc READ NonQivDdc WRITE SetNonQivDdc)
    Q_PROPERTY(std::optional<QString> EnhancedVisualPagingEndpoint READ EnhancedVisualPagingEndpoint WRITE SetEnhancedVisualPagingEndpoint)
    Q_PROPERTY(std::optional<qint32> LoginTimeout READ LoginTimeout WRITE SetLoginTimeout)
    Q_PROPERTY(std::optional<bool> LockEnabled READ LockEnabled WRITE SetLockEnabled)
    Q_PROPERTY(std::optional<Types::MicLanguages> Language READ Language WRITE SetLanguage)
    Q_PROPERTY(std::optional<bool> EmergencyPagingEnabled READ EmergencyPagingEnabled WRITE SetEmergencyPagingEnabled)
    Q_PROPERTY(std::optional<qint32> EmergencyPagingEntryCode READ EmergencyPagingEntryCode WRITE SetEmergencyPagingEntryCode)
    Q_PROPERTY(std::optional<qint32> EmergencyPagingButtonNumber READ EmergencyPagingButtonNumber WRITE SetEmergencyPagingButtonNumber)
    Q_PROPERTY(std::optional<qint32> EmergencyPagingBundle READ EmergencyPagingBundle WRITE SetEmergencyPagingBundle)
    Q_PROPERTY(std::optional<Types::ExternalPointsConfiguration> ExternalPointsConfiguration READ ExternalPointsConfiguration)
    Q_PROPERTY(std::optional<qint32> PhoneMenuRepeatCount READ PhoneMenuRepeatCount WRITE SetPhoneMenuRepeatCount)
    Q_PROPERTY(std::optional<qint32> PhoneNoiseFloorLevel READ PhoneNoiseFloorLevel WRITE SetPhoneNoiseFloorLevel)
    Q_PROPERTY(std::optional<qint32> PhoneEchoCancellationTimeMS READ PhoneEchoCancellationTimeMS WRITE SetPhoneEchoCancellationTimeMS)
    Q_PROPERTY(std::optional<float> DialoutUserInactivityTimeoutSeconds READ DialoutUserInactivityTimeoutSeconds WRITE
                   SetDialoutUserInactivityTimeoutSeconds)
    Q_PROPERTY(std::optional<float> DialoutRingingTimeoutSeconds READ DialoutRingingTimeoutSeconds WRITE SetDialoutRingingTimeoutSeconds)
    Q_PROPERTY(std::optional<QString> DefaultSignText READ DefaultSignText WRITE SetDefaultSignText)
    Q_PROPERTY(std::optional<QString> DefaultDirection READ DefaultDirection WRITE SetDefaultDirection)
    Q_PROPERTY(std::optional<QString> DefaultVisualDirection READ DefaultVisualDirection WRITE SetDefaultVisualDirection)
    // ---- end of references and settings ----

    // ---- Zones: search texts of the zone lists and the recording zone ----
    Q_PROPERTY(qint32 MaxZones READ MaxZones)
    QIV_PROPERTY(std::optional<qint32>, RecordZone)
    QIV_SELECTION(QString, ZoneFilter)
    QIV_SELECTION(QString, AudioZonesFilter, "Zones")
    QIV_SELECTION(QString, DisplayZonesFilter, "Zones")
    // ---- end of zones ----

    // ---- Network audio: the bus settings of the external Brantis zones and sources ----
    Q_PROPERTY(std::optional<qint32> InputTransmitter READ InputTransmitter WRITE SetInputTransmitter)
    Q_PROPERTY(std::optional<qint32> Bus READ Bus WRITE SetBus)
    Q_PROPERTY(std::optional<QString> BusManagerIP READ BusManagerIP WRITE SetBusManagerIP)
    QIV_PROPERTY(std::optional<qint32>, VoskelBus)
    // ---- end of network audio ----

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

    // ---- Zones ----
    using ZonePtr = std::shared_ptr<Interfaces::IZone>;
    using ExtM920ZonePtr = std::shared_ptr<Interfaces::IExtM920Zone>;
    /// A predicate over the items of a list an editor shows.
    using ListFilter = std::function<bool(const GUI::ViewModelPtr&)>;

    /// The length of the free run of zone numbers the type needs, and its zone limit.
    qint32 MaxZones();
    /// The first zone number; chosen by type and stored on the first read while unset.
    std::optional<qint32> Start() override;
    void SetStart(const std::optional<qint32>& value) override;
    /// The number of zones by type; may store the type's default.
    std::optional<qint32> Total() override;
    void SetTotal(const std::optional<qint32>& value) override;
    /// Fitted to the type, Start and Total on the first read after an invalidation. Sub-units show
    /// the zone of their owner that their node ID names; groups hold one zone per member.
    QList<ZonePtr> Zones() override;
    /// The next read of Zones fits the list again; the all-call group and the root hear of it.
    void InvalidateZones() override;
    /// A new zone of the type's kind, not yet added; none (and an error to the operator) for a type
    /// without zones.
    ZonePtr GenerateZone(qint32 id, const std::optional<QString>& description);
    /// Appends a zone the device does not hold yet. While the device has one zone, its description
    /// follows that zone's.
    void AddZone(const ZonePtr& zone);
    void ClearZones();
    /// The first zone in use; none when there is none.
    ZonePtr RepresentativeZone();
    std::shared_ptr<Interfaces::IAudioZone> RepresentativeAudioZone();
    /// Zones matching ZoneFilter by name or number, and every zone of the root's selected zone group.
    ListFilter ZonesFilter();
    /// Audio zones in use matching AudioZonesFilter.
    ListFilter AudioZones_Filter();
    /// Sign zones in use matching DisplayZonesFilter.
    ListFilter DisplayZones_Filter();
    static const ListFilter& AudioZoneFilter();
    static const ListFilter& RelayZonesFilter();
    std::shared_ptr<Interfaces::IAudioZone> CurrentlySelectedAudioZone() const { return m_currentlySelectedAudioZone; }
    void SetCurrentlySelectedAudioZone(const std::shared_ptr<Interfaces::IAudioZone>& value);

    // External zones of an older-series controller (ExtM920 only).
    /// Emptied on read for every other type.
    const GUI::ReadOnlyObservableList<ExtM920ZonePtr>& ExtM920Zones() override;
    void AddExtM920Zone(const ExtM920ZonePtr& zone);
    /// The zone stays with the device's deleted objects until a save.
    void RemoveExtM920Zone(const ExtM920ZonePtr& zone);
    void ClearExtM920Zones();
    qint32 NextExtM920ZoneID() override;
    GUI::RelayCommand& AddExtM920ZoneCommand();
    GUI::RelayCommand& RemoveExtM920ZoneCommand();
    ExtM920ZonePtr CurrentlySelectedExtM920Zone() const { return m_currentlySelectedExtM920Zone; }
    void SetCurrentlySelectedExtM920Zone(const ExtM920ZonePtr& value);
    /// Asks the operator, removes the selected external zone and selects its neighbour.
    QCoro::Task<> RemoveSelectedExtM920ZoneAsync();
    // ---- end of zones ----

    // ---- Child lists ----
    // Zones: the card slots of an amplifier frame.
    /// A frame gets its type's slots on the first read while it has none (eight two-channel slots
    /// on a Brantis frame, six low-power card slots on a card frame); other types lose theirs.
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IAmpSlot>>& AmpSlots() override;
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IAudioSource>>& AudioFeeds() override { return m_audioFeedsView; }
    const View<Interfaces::IIntercomButtonAction>& ButtonActions() override { return m_buttonActionsView; }
    const GUI::ReadOnlyObservableList<std::shared_ptr<CoController>>& CoControllers() { return m_coControllersView; }
    const View<Interfaces::IDanteModule>& DanteModules() override { return m_danteModulesView; }
    /// Appends a module the device does not hold yet.
    void AddDanteModule(const std::shared_ptr<Interfaces::IDanteModule>& module);
    std::optional<QList<std::shared_ptr<Interfaces::IDanteModule>>> BackupDanteModules() override;
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::ILogicInput>>& LogicInputs() override { return m_logicInputsView; }
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IBrantisNoiseSensorGroup>>& NoiseSensorGroups() override
    {
        return m_noiseSensorGroupsView;
    }
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::ICobranetReceiver>>& Receivers() override { return m_receiversView; }
    QList<std::shared_ptr<Interfaces::ISipExtension>> SIPExtensions() override { return m_sipExtensions.items(); }
    // SIP extensions: the owner side (the telephone interface passes the system's SIP settings on).
    void AddSipExtension(const ExtensionPtr& extension) override;
    void RemoveSipExtension(const ExtensionPtr& extension) override;
    void ClearSipExtensions() override;
    std::optional<QString> UserDomain() override;
    LocationPtr Proxy() override;
    LocationPtr BackupProxy() override;
    LocationPtr StunServer() override;
    LocationPtr OutboundProxy() override;
    QString LocalSipIpAddress() override;
    quint32 NextSIPPort() override;
    quint32 NextRTPPort() override;
    // SIP configuration: the telephone interface keeps the local SIP address; the list is watched.
    std::optional<QString> StoredLocalSipIpAddress() override { return m_storedLocalSipIpAddress; }
    void SetStoredLocalSipIpAddress(const std::optional<QString>& value) override { m_storedLocalSipIpAddress = value; }
    const GUI::ReadOnlyObservableList<ExtensionPtr>* ObservableSIPExtensions() override { return &m_sipExtensionsView; }
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::ICobranetTransmitter>>& RawTransmitters() override
    {
        return m_transmittersView;
    }
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IVisScreen>>& VisScreens() override { return m_visScreensView; }
    QList<ActionPtr> EffectiveActions() override { return m_effectiveActions.items(); }
    /// One mapping per alert-image category of the root, kept in step on every read.
    const GUI::ReadOnlyObservableList<std::shared_ptr<GlimsyPlaylistMapping>>& AlertImagePlaylistMappings() override;
    const GUI::ReadOnlyObservableList<GlimsyPlaylist>& AvailablePlaylists() override { return m_availablePlaylistsView; }
    QList<std::shared_ptr<Interfaces::INoiseSensor>> CrovelSensors() override { return m_crovelSensors; }
    /// An amplifier's test takes the runs and entries its type has on every read (made on first use).
    std::shared_ptr<Interfaces::IMonitorTest> MonTest() override;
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
    DevicePtr BGMDevice() override { return deviceById(m_BGMDeviceID); }
    void SetBGMDevice(const DevicePtr& value) override { SetBGMDeviceID(idOf(value)); }

    // ---- References and settings ----
    // A reference is kept as the ID of its target and resolved against the root's list; a missing
    // target resolves to none and keeps its ID. Device references are remembered until the root's
    // device list changes (InvalidateDeviceList); group references are checked against their list.
    using TakePtr = std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>;
    using UserGroupPtr = std::shared_ptr<ConfigurationObjects::Interfaces::IUserGroup>;
    using ZoneGroupPtr = std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup>;
    using AnnouncementClassPtr = std::shared_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass>;
    /// Key and arrow of the eight sign directions, in the order the editor offers them.
    struct Direction {
        const char* Key;
        char32_t Glyph;
    };
    static const std::array<Direction, 8>& Directions();

    bool Disabled() override;
    void SetDisabled(bool value) override;
    std::optional<qint32> MasterDeviceID() override;
    void SetMasterDeviceID(const std::optional<qint32>& value) override;
    DevicePtr MasterDevice() override;
    void SetMasterDevice(const DevicePtr& value);
    /// Pelko amplifiers only.
    std::optional<qint32> TovekDeviceID() override;
    /// A switcher is named by one amplifier at most: another amplifier naming it lets go.
    void SetTovekDeviceID(const std::optional<qint32>& value) override;
    DevicePtr TovekDevice() override;
    void SetTovekDevice(const DevicePtr& value) override;
    /// Tovek switchers only.
    std::optional<qint32> BackupPelkoDeviceID();
    void SetBackupPelkoDeviceID(const std::optional<qint32>& value);
    DevicePtr BackupPelkoDevice() override;
    void SetBackupPelkoDevice(const DevicePtr& value) override;
    std::optional<QString> TovekIPAddress();
    std::optional<QString> BackupPelkoIPAddress();
    std::optional<qint32> UserGroupID();
    void SetUserGroupID(const std::optional<qint32>& value);
    UserGroupPtr UserGroup() override;
    void SetUserGroup(const UserGroupPtr& value) override;
    /// The local zone groups of a digital paging station, 1 to 4.
    std::optional<qint32> MicLocal1ID() { return micLocalID(0); }
    void SetMicLocal1ID(const std::optional<qint32>& value) { setMicLocalID(0, value); }
    std::optional<qint32> MicLocal2ID() { return micLocalID(1); }
    void SetMicLocal2ID(const std::optional<qint32>& value) { setMicLocalID(1, value); }
    std::optional<qint32> MicLocal3ID() { return micLocalID(2); }
    void SetMicLocal3ID(const std::optional<qint32>& value) { setMicLocalID(2, value); }
    std::optional<qint32> MicLocal4ID() { return micLocalID(3); }
    void SetMicLocal4ID(const std::optional<qint32>& value) { setMicLocalID(3, value); }
    /// `index` 0 to 3 is MicLocal1 to MicLocal4.
    ZoneGroupPtr MicLocal(qsizetype index);
    void SetMicLocal(qsizetype index, const ZoneGroupPtr& value);
    /// Intercom groups only; their members do not inherit these.
    std::optional<qint32> IntercomToneID();
    void SetIntercomToneID(const std::optional<qint32>& value);
    TakePtr IntercomTone();
    void SetIntercomTone(const TakePtr& value);
    std::optional<qint32> IntercomChimeID();
    void SetIntercomChimeID(const std::optional<qint32>& value);
    TakePtr IntercomChime();
    void SetIntercomChime(const TakePtr& value);
    /// A member of an intercom group answers its group's; otherwise an intercom group its own.
    std::optional<qint32> IntercomAnnouncementClassID() override;
    void SetIntercomAnnouncementClassID(const std::optional<qint32>& value) override;
    AnnouncementClassPtr IntercomAnnouncementClass();
    void SetIntercomAnnouncementClass(const AnnouncementClassPtr& value);
    /// A member of an intercom group answers its group's; every other device its own.
    std::optional<qint32> IntercomRequestAcknowledgementToneID() override;
    void SetIntercomRequestAcknowledgementToneID(const std::optional<qint32>& value) override;
    TakePtr IntercomRequestAcknowledgementTone();
    void SetIntercomRequestAcknowledgementTone(const TakePtr& value);
    /// Telephone interface only.
    std::optional<qint32> IntercomRequestPromptID();
    void SetIntercomRequestPromptID(const std::optional<qint32>& value);
    TakePtr IntercomRequestPrompt() override;
    void SetIntercomRequestPrompt(const TakePtr& value) override;
    /// One ID for both template kinds: a button station resolves it among the button templates,
    /// a touch station among the touch templates.
    std::optional<qint32> MicTemplateID() { return m_micTemplateID; }
    void SetMicTemplateID(const std::optional<qint32>& value);
    std::shared_ptr<MicTemplates::IMicM33Template> ButtonTemplate();
    void SetButtonTemplate(const std::shared_ptr<MicTemplates::IMicM33Template>& value);
    std::shared_ptr<MicTemplates::ITouchMicTemplate> TouchMicTemplate();
    void SetTouchMicTemplate(const std::shared_ptr<MicTemplates::ITouchMicTemplate>& value);

    std::optional<qint32> TimeSlice();
    void SetTimeSlice(const std::optional<qint32>& value);
    std::optional<bool> NonQivDdc();
    void SetNonQivDdc(const std::optional<bool>& value);
    std::optional<QString> EnhancedVisualPagingEndpoint();
    void SetEnhancedVisualPagingEndpoint(const std::optional<QString>& value);
    std::optional<qint32> LoginTimeout();
    void SetLoginTimeout(const std::optional<qint32>& value);
    std::optional<bool> LockEnabled();
    void SetLockEnabled(const std::optional<bool>& value);
    std::optional<Types::MicLanguages> Language();
    void SetLanguage(const std::optional<Types::MicLanguages>& value);
    std::optional<bool> EmergencyPagingEnabled();
    void SetEmergencyPagingEnabled(const std::optional<bool>& value);
    /// The three emergency-paging values show only while emergency paging is on; switching it off
    /// hides them without clearing them.
    std::optional<qint32> EmergencyPagingEntryCode();
    void SetEmergencyPagingEntryCode(const std::optional<qint32>& value);
    std::optional<qint32> EmergencyPagingButtonNumber();
    void SetEmergencyPagingButtonNumber(const std::optional<qint32>& value);
    std::optional<qint32> EmergencyPagingBundle();
    void SetEmergencyPagingBundle(const std::optional<qint32>& value);
    std::optional<Types::ExternalPointsConfiguration> ExternalPointsConfiguration();
    // The telephone interface's tuning: edited through the telephone settings views, which announce
    // their own changes, so these setters only store.
    std::optional<qint32> PhoneMenuRepeatCount() override;
    void SetPhoneMenuRepeatCount(const std::optional<qint32>& value) override { m_phoneMenuRepeatCount = value; }
    std::optional<qint32> PhoneNoiseFloorLevel() override;
    void SetPhoneNoiseFloorLevel(const std::optional<qint32>& value) override { m_phoneNoiseFloorLevel = value; }
    std::optional<qint32> PhoneEchoCancellationTimeMS() override;
    void SetPhoneEchoCancellationTimeMS(const std::optional<qint32>& value) override { m_phoneEchoCancellationTimeMS = value; }
    std::optional<float> DialoutUserInactivityTimeoutSeconds() override;
    void SetDialoutUserInactivityTimeoutSeconds(const std::optional<float>& value) override { m_dialoutUserInactivityTimeoutSeconds = value; }
    std::optional<float> DialoutRingingTimeoutSeconds() override;
    void SetDialoutRingingTimeoutSeconds(const std::optional<float>& value) override { m_dialoutRingingTimeoutSeconds = value; }

    // Glimsy playlists.
    /// Only a Glimsy takes playlists; an equal playlist is not added twice.
    void AddAvailablePlaylist(const GlimsyPlaylist& playlist);
    void RemoveAvailablePlaylist(const GlimsyPlaylist& playlist);
    void ClearAvailablePlaylists();
    std::optional<qint32> DefaultPlaylistId();
    void SetDefaultPlaylistId(const std::optional<qint32>& value);
    /// Looked up among the available playlists; a missing one is looked for again on every read.
    std::optional<GlimsyPlaylist> DefaultPlaylist();
    void SetDefaultPlaylist(const std::optional<GlimsyPlaylist>& value);
    /// Shown only while the default playlist shows text.
    std::optional<QString> DefaultSignText();
    void SetDefaultSignText(const std::optional<QString>& value);
    /// A direction key, shown only while the default playlist shows a direction.
    std::optional<QString> DefaultDirection();
    void SetDefaultDirection(const std::optional<QString>& value);
    /// The arrow of DefaultDirection; setting an arrow that is none of the eight clears the direction.
    std::optional<QString> DefaultVisualDirection();
    void SetDefaultVisualDirection(const std::optional<QString>& value);
    QStringList PotentialDirections() const;

    DevicePtr CurrentlySelectedDevice() const { return m_currentlySelectedDevice; }
    void SetCurrentlySelectedDevice(const DevicePtr& value);
    /// The members of this group device.
    ListFilter MyDevicesFilter();
    static const ListFilter& QuelmDeviceFilter();
    static const ListFilter& TovekDevicesFilter();
    static const ListFilter& BackupPelkoDevicesFilter();
    /// Every zone group but the four local ones of the paging stations.
    static const ListFilter& FilteredZoneGroupsFilter();
    // ---- end of references and settings ----

    // ---- Network audio ----
    /// External Brantis source only: 0 to 2, repaired and stored back on read.
    std::optional<qint32> InputTransmitter();
    void SetInputTransmitter(const std::optional<qint32>& value);
    /// External Brantis zone: as stored; external Brantis source: 1 to 8, repaired on read.
    std::optional<qint32> Bus();
    void SetBus(const std::optional<qint32>& value);
    /// External Brantis zone only; "0.0.0.0" until one is given.
    std::optional<QString> BusManagerIP();
    void SetBusManagerIP(const std::optional<QString>& value);
    // ---- end of network audio ----
    /// Copies the properties `other` has.
    void MergeFrom(Interfaces::IDevice& other) override;
    using GUI::QivViewModelBase::MergeFrom;

private:
    // ---- Zones ----
    void FillZones();
    void fillGroupZones();
    QList<ZonePtr> borrowedZones();
    /// The free-block rule: the stored value, else the first free run above `base`.
    std::optional<qint32> startInFreeBlock(qint32 base);
    /// This device's position among the root's devices of `types`; none when it is not listed.
    std::optional<qint64> positionAmong(std::initializer_list<Types::DeviceTypes> types);
    std::optional<qint32> signGroupTotal();
    bool matchesZoneText(Interfaces::IZone& zone, const QString& text);
    // ---- end of zones ----

    // ---- References and settings ----
    /// Whether the device's type carries the setting or reference named by its ID property.
    bool carries(const char* property);
    /// Stores a reference ID and announces what its table row names.
    void setReferenceID(std::optional<qint32>& field, const std::optional<qint32>& value, const char* property);
    /// A device reference, remembered (found or not) until the device list changes.
    DevicePtr cachedDevice(const QString& key, const std::optional<qint32>& id);
    std::optional<qint32> micLocalID(qsizetype index);
    void setMicLocalID(qsizetype index, const std::optional<qint32>& value);
    /// The owner device when it is an intercom group.
    DevicePtr intercomGroupOwner();
    template <class T>
    void setSetting(std::optional<T>& field, const std::optional<T>& value, const QString& name)
    {
        SetProperty(field, value, name);
    }
    // ---- end of references and settings ----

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
    // Zones: set while the device chooses its first zone number, so the search does not ask it again.
    bool m_choosingStart = false;
    // Set while the device creates its default slots: that is no change of the zones.
    bool m_creatingSlots = false;
    std::optional<qint32> m_start;
    std::optional<qint32> m_total;
    std::shared_ptr<Interfaces::IAudioZone> m_currentlySelectedAudioZone;
    ExtM920ZonePtr m_currentlySelectedExtM920Zone;
    std::unique_ptr<GUI::RelayCommand> m_addExtM920ZoneCommand;
    std::unique_ptr<GUI::RelayCommand> m_removeExtM920ZoneCommand;
    // References and settings.
    bool m_disabled = false;
    std::optional<qint32> m_masterDeviceID;
    std::optional<qint32> m_tovekDeviceID;
    std::optional<qint32> m_backupPelkoDeviceID;
    std::optional<qint32> m_userGroupID;
    std::array<std::optional<qint32>, 4> m_micLocalIDs{};
    std::optional<qint32> m_intercomToneID;
    std::optional<qint32> m_intercomChimeID;
    std::optional<qint32> m_intercomAnnouncementClassID;
    std::optional<qint32> m_intercomRequestAcknowledgementToneID;
    std::optional<qint32> m_intercomRequestPromptID;
    std::optional<qint32> m_micTemplateID;
    std::optional<qint32> m_defaultPlaylistId;
    std::optional<qint32> m_timeSlice;
    std::optional<bool> m_nonQivDdc;
    std::optional<QString> m_enhancedVisualPagingEndpoint;
    std::optional<qint32> m_loginTimeout;
    std::optional<bool> m_lockEnabled;
    std::optional<Types::MicLanguages> m_language;
    std::optional<bool> m_emergencyPagingEnabled;
    std::optional<qint32> m_emergencyPagingEntryCode;
    std::optional<qint32> m_emergencyPagingButtonNumber;
    std::optional<qint32> m_emergencyPagingBundle;
    std::optional<qint32> m_phoneMenuRepeatCount;
    std::optional<qint32> m_phoneNoiseFloorLevel;
    std::optional<qint32> m_phoneEchoCancellationTimeMS;
    std::optional<float> m_dialoutUserInactivityTimeoutSeconds;
    std::optional<float> m_dialoutRingingTimeoutSeconds;
    std::optional<QString> m_defaultSignText;
    std::optional<QString> m_defaultDirection;
    DevicePtr m_currentlySelectedDevice;
    // Network audio.
    std::optional<qint32> m_inputTransmitter;
    std::optional<qint32> m_bus;
    std::optional<QString> m_busManagerIP;
    // The zone whose description the device follows while it has one zone.
    QMetaObject::Connection m_singleZoneDescription;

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
    // SIP configuration: the device's local SIP address as stored.
    std::optional<QString> m_storedLocalSipIpAddress;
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
