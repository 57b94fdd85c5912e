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
// dirty mark. Setters store for every type, so a value survives a change of type. A plain gated
// setting is one declaration naming its carrier (`QIV_CARRIED(..., carries(Carrier::Glimsy))`,
// DeviceTypeCatalogue says which types each carrier is); while the base reads stored values (edit
// snapshots, cancels) its getter answers what is stored.
//
// Child lists are owned by the device and handed out as read-only views.

#include "config/Forward.h"
#include "config/devices/CoController.h"
#include "config/devices/DeviceTypeCatalogue.h"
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
#include "config/devices/interfaces/IDeviceActionSlotsHost.h"
#include "config/devices/interfaces/IDeviceNumberingHost.h"
#include "config/devices/interfaces/IDeviceRecordHost.h"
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
#include "core/IModelParser.h"
#include "core/IMorv.h"
#include "core/ChildList.h"
#include "core/ChildListOfValues.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "core/types/ActionEnumerations.h"
#include "core/types/DeviceEnumerations.h"
#include "core/types/SystemEnumerations.h"
// Validation.
#include "core/annotations/ValidationResult.h"
#include "core/ChangeCount.h"
// Noise sensors (ambient).
#include "config/devices/zones/IBrantisNoiseSensor.h"
#include "model/Forward.h"
#include "model/records/NoiseSensorGroup.h"

#include <QCoro/QCoroTask>

#include <QImage>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace ConfigurationObjects::Devices {

class DeviceActionSlots;
class DeviceChannels;
class DeviceNumbering;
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
               public virtual Interfaces::IExtM920ZoneOwner,
               public Interfaces::IDeviceActionSlotsHost,
               public Interfaces::IDeviceNumberingHost,
               public Interfaces::IDeviceRecordHost {
    Q_OBJECT

    // Identity, type and catalogue.
    QIV_COMPUTED_AS(OVERRIDE, ConfigurationObjects::IMorv*, ParentSystem, m_parentSystem)
    /// Allocated from the root on the first read while 0.
    QIV_SHOWN(OVERRIDE, TRACKED, qint32, ID, )
    QIV_WRITABLE(std::optional<Types::DeviceTypes>, Type)
    QIV_COMPUTED(OVERRIDE, QString, DeviceTypeName)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    QIV_COMPUTED(OVERRIDE, std::optional<QString>, DeviceCategory)
    Q_PROPERTY(DiscoveryStates DiscoveryState READ DiscoveryState)
    /// "VFM" until set.
    QIV_CARRIED_DEFAULT(OVERRIDE, TRACKED, std::optional<QString>, Model, carries(Carrier::Model), defaultMicModel())
    /// The accessory on each port; "None" until set. A new one rebuilds the action slots.
    QIV_CARRIED_DEFAULT(OVERRIDE, BY(storePalloType), std::optional<Types::PalloType>, PalloType1, carries(Carrier::PalloTypes), Types::PalloType::None)
    QIV_CARRIED_DEFAULT(OVERRIDE, BY(storePalloType), std::optional<Types::PalloType>, PalloType2, carries(Carrier::PalloTypes), Types::PalloType::None)
    QIV_CARRIED_DEFAULT(OVERRIDE, BY(storePalloType), std::optional<Types::PalloType>, PalloType3, carries(Carrier::PalloTypes), Types::PalloType::None)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<Types::WEMBOType>, WEMBOType, )
    QIV_CARRIED_DEFAULT(OVERRIDE, TRACKED, std::optional<bool>, IsHorizontal, carries(Carrier::IsHorizontal), true)
    /// False until set. Setting it gives an output station its one zone (or takes it away) and
    /// refits the zones.
    QIV_CARRIED_DEFAULT(GET_OVERRIDE, BY(storeIsOutputDevice), std::optional<bool>, IsOutputDevice, carries(Carrier::IsOutputDevice), false)
    /// False until set. The expansion board doubles the logic inputs, and so the action slots.
    QIV_CARRIED_DEFAULT(NONCONST, BY(storeHasExpansion), std::optional<bool>, HasExpansion, carries(Carrier::HasExpansion), false)
    QIV_COMPUTED(OVERRIDE, std::optional<qint32>, LogicInputSlotCount)
    QIV_COMPUTED(OVERRIDE, bool, IsDigitalMicStation)
    QIV_COMPUTED(OVERRIDE, bool, IsLogicDevice)
    QIV_COMPUTED(OVERRIDE, bool, IsBrantisBridgeDevice)
    QIV_COMPUTED(OVERRIDE, bool, IsBrantisPowerAmpUnit)
    QIV_COMPUTED(OVERRIDE, bool, IsBrantisDsp)
    QIV_COMPUTED(OVERRIDE, bool, IsPelkoAmp)
    QIV_COMPUTED(OVERRIDE, bool, IsCrovelDerivative)
    QIV_COMPUTED(OVERRIDE, bool, IsIpSpeaker)
    QIV_COMPUTED(NONCONST, bool, IsWEMBOSpeaker)
    QIV_COMPUTED(NONCONST, bool, IsDisplay)
    QIV_COMPUTED(NONCONST, bool, IsBackupDevice)
    QIV_COMPUTED(NONCONST, bool, HasAmpSlots)
    QIV_COMPUTED(OVERRIDE, bool, HasInputLevels)
    QIV_COMPUTED(OVERRIDE, std::optional<bool>, HasPhantomPower)
    QIV_COMPUTED(NONCONST, bool, CanBeDisabled)
    /// Counts the zones the device holds now; reading it builds none.
    QIV_COMPUTED(NONCONST, bool, HasMultipleZones)
    QIV_COMPUTED_AS(OVERRIDE, bool, HasDefaultActions, IsDigitalMicStation())
    // Description: derived from the owner for sound cards and interfaces (texts block below).
    QIV_WRITABLE(std::optional<QString>, Description)

    // Addresses and identity settings.
    QIV_WRITABLE(QString, IP)
    QIV_WRITABLE(QStringList, IPAddresses)
    QIV_WRITABLE(std::optional<QString>, LocalCobraNetIP)
    QIV_WRITABLE(std::optional<QString>, GlobalCobraNetIP)
    QIV_WRITABLE(std::optional<QString>, BackupLocalCobraNetIP)
    QIV_WRITABLE(std::optional<QString>, BackupGlobalCobraNetIP)
    QIV_WRITABLE(std::optional<QString>, CobraNetIP)
    QIV_WRITABLE(std::optional<QString>, BackupCobranetIP)
    QIV_COMPUTED(OVERRIDE, QStringList, AllIpAddresses)
    QIV_COMPUTED(OVERRIDE, QString, SortableIPAddress)
    QIV_COMPUTED(OVERRIDE, std::optional<QString>, Netmask)
    QIV_COMPUTED(OVERRIDE, std::optional<QString>, Gateway)
    QIV_COMPUTED(OVERRIDE, qint32, SystemNumber)
    QIV_SHOWN(NONCONST, TRACKED, bool, IsDynamicIP, )
    /// "Also uses ..." and the further addresses of a WEMBO line; empty for other sizes.
    QIV_COMPUTED(NONCONST, QString, WEMBOIPs)
    QIV_WRITABLE(std::optional<QString>, MACAddress)
    QIV_WRITABLE(std::optional<qint32>, OwnerDeviceID)
    QIV_WRITABLE(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>, OwnerDevice)
    QIV_WRITABLE(std::optional<QString>, DeviceName)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<QString>, Location, )
    // Reported by the device itself: not a change of the configuration.
    QIV_SHOWN(OVERRIDE, UNTRACKED, std::optional<QString>, Version, )
    QIV_WRITABLE(std::optional<qint32>, AccessCode)
    QIV_STORED(GET_OVERRIDE, UNTRACKED, bool, IsDefault, )

    // Levels.
    QIV_PROPERTY(std::optional<qint32>, DefaultChannelLevel)
    QIV_STORED(OWN, QUIET, qint32, ControlWidth_Level1, )
    QIV_STORED(OWN, QUIET, qint32, ControlWidth_Level2, )

    // Settings whose rules (allocation, type gates, references) come with the device's zones,
    // numbering, inputs, network audio, actions, supervision and references: plain values here.
    QIV_WRITABLE(std::optional<qint32>, MicNumber)
    QIV_COMPUTED(OVERRIDE, QString, MicDescription)
    // Numbering: allocated on first read (DeviceNumbering).
    QIV_WRITABLE(std::optional<qint32>, FrameNumber)
    /// Groups only: the first node ID of their members' block of 256.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, NodeIDOffset, )
    QIV_WRITABLE(std::optional<qint32>, NodeID)
    // Zones: Start and Total are chosen and fitted by type (hand-written below).
    QIV_WRITABLE(std::optional<qint32>, Start)
    QIV_WRITABLE(std::optional<qint32>, Total)
    /// Paging stations only.
    QIV_CARRIED(OVERRIDE, TRACKED, std::optional<bool>, MonitorEnabled, carries(Carrier::PanelStations))
    // Audio inputs: NumChannels and BGMDeviceID follow the type (DeviceAudioInputs).
    QIV_WRITABLE(std::optional<qint32>, BGMDeviceID)
    QIV_WRITABLE(std::optional<qint32>, NumChannels)
    QIV_WRITABLE(std::optional<bool>, IsBGMSource)
    QIV_WRITABLE(std::optional<qint32>, FirstBGMInput)
    QIV_WRITABLE(std::optional<QString>, FirstBGMFrameInput)
    QIV_COMPUTED(NONCONST, std::optional<qint32>, NumberOfAnalogIns)
    QIV_COMPUTED(NONCONST, bool, CanBeBgmSource)
    QIV_COMPUTED(NONCONST, bool, HasAlternateSource)
    QIV_COMPUTED(OVERRIDE, bool, ListensToBgm)

    // ---- References and settings: IDs of other objects and the type-gated settings ----
    QIV_SHOWN(OVERRIDE, TRACKED, bool, Disabled, DeviceStatusGlyphProperty)
    QIV_CARRIED(OVERRIDE, BY(storeReference), std::optional<qint32>, MasterDeviceID, carries(Carrier::ExtBrantis))
    QIV_WRITABLE(std::optional<qint32>, TovekDeviceID)
    QIV_WRITABLE(std::optional<qint32>, BackupPelkoDeviceID)
    QIV_STORED(NONCONST, BY(storeReference), std::optional<qint32>, UserGroupID)
    QIV_WRITABLE(std::optional<qint32>, MicLocal1ID)
    QIV_WRITABLE(std::optional<qint32>, MicLocal2ID)
    QIV_WRITABLE(std::optional<qint32>, MicLocal3ID)
    QIV_WRITABLE(std::optional<qint32>, MicLocal4ID)
    QIV_CARRIED(NONCONST, BY(storeReference), std::optional<qint32>, IntercomToneID, carries(Carrier::IntercomGroups))
    QIV_CARRIED(NONCONST, BY(storeReference), std::optional<qint32>, IntercomChimeID, carries(Carrier::IntercomGroups))
    QIV_SHOWN(OVERRIDE, BY(storeReference), std::optional<qint32>, IntercomAnnouncementClassID, )
    QIV_SHOWN(OVERRIDE, BY(storeReference), std::optional<qint32>, IntercomRequestAcknowledgementToneID, )
    QIV_CARRIED(NONCONST, BY(storeReference), std::optional<qint32>, IntercomRequestPromptID, carries(Carrier::TelephoneInterface))
    /// One ID for both template kinds: a button station resolves it among the button templates,
    /// a touch station among the touch templates.
    QIV_STORED(NONCONST, BY(storeReference), std::optional<qint32>, MicTemplateID)
    QIV_CARRIED(NONCONST, BY(storeReference), std::optional<qint32>, DefaultPlaylistId, carries(Carrier::Glimsy))
    QIV_CARRIED_DEFAULT(NONCONST, TRACKED, std::optional<qint32>, TimeSlice, carries(Carrier::Annuncicom), 20)
    QIV_SHOWN(NONCONST, TRACKED, std::optional<bool>, NonQivDdc, )
    QIV_CARRIED(NONCONST, TRACKED, std::optional<QString>, EnhancedVisualPagingEndpoint, carries(Carrier::SignGroup))
    QIV_CARRIED(NONCONST, TRACKED, std::optional<qint32>, LoginTimeout, carries(Carrier::PanelStations))
    QIV_CARRIED_DEFAULT(NONCONST, TRACKED, std::optional<bool>, LockEnabled, carries(Carrier::PanelStations), false)
    QIV_CARRIED_DEFAULT(NONCONST, TRACKED, std::optional<Types::MicLanguages>, Language, carries(Carrier::PanelStations), Types::MicLanguages::English)
    QIV_CARRIED_DEFAULT(NONCONST, TRACKED, std::optional<bool>, EmergencyPagingEnabled, carries(Carrier::PanelStations), false)
    /// The three emergency-paging values show only while emergency paging is on; switching it off
    /// hides them without clearing them.
    QIV_CARRIED(NONCONST, TRACKED, std::optional<qint32>, EmergencyPagingEntryCode, EmergencyPagingEnabled() == true)
    QIV_CARRIED(NONCONST, TRACKED, std::optional<qint32>, EmergencyPagingButtonNumber, EmergencyPagingEnabled() == true)
    QIV_CARRIED(NONCONST, TRACKED, std::optional<qint32>, EmergencyPagingBundle, EmergencyPagingEnabled() == true)
    QIV_COMPUTED(OVERRIDE, std::optional<Types::ExternalPointsConfiguration>, ExternalPointsConfiguration)
    // The telephone interface's tuning: edited through the telephone settings views, which announce
    // their own changes, so these setters only store.
    QIV_CARRIED_DEFAULT(OVERRIDE, QUIET, std::optional<qint32>, PhoneMenuRepeatCount, carries(Carrier::TelephoneInterface), 3)
    QIV_CARRIED_DEFAULT(OVERRIDE, QUIET, std::optional<qint32>, PhoneNoiseFloorLevel, carries(Carrier::TelephoneInterface), 2500)
    QIV_CARRIED_DEFAULT(OVERRIDE, QUIET, std::optional<qint32>, PhoneEchoCancellationTimeMS, carries(Carrier::TelephoneInterface), 500)
    QIV_CARRIED_DEFAULT(OVERRIDE, QUIET, std::optional<float>, DialoutUserInactivityTimeoutSeconds, carries(Carrier::TelephoneInterface), 5.0f)
    QIV_CARRIED_DEFAULT(OVERRIDE, QUIET, std::optional<float>, DialoutRingingTimeoutSeconds, carries(Carrier::TelephoneInterface), 60.0f)
    /// Shown only while the default playlist shows text.
    QIV_SHOWN(NONCONST, TRACKED, std::optional<QString>, DefaultSignText, )
    /// A direction key, shown only while the default playlist shows a direction.
    QIV_SHOWN(NONCONST, TRACKED, std::optional<QString>, DefaultDirection, DefaultVisualDirectionProperty)
    QIV_WRITABLE(std::optional<QString>, DefaultVisualDirection)
    // ---- end of references and settings ----

    // ---- Zones: search texts of the zone lists and the recording zone ----
    /// The length of the free run of zone numbers the type needs, and its zone limit.
    QIV_COMPUTED(NONCONST, qint32, MaxZones)
    QIV_PROPERTY(std::optional<qint32>, RecordZone)
    QIV_STORED(OWN, UNTRACKED, QString, ZoneFilter, )
    QIV_STORED(OWN, UNTRACKED, QString, AudioZonesFilter, ZonesProperty)
    QIV_STORED(OWN, UNTRACKED, QString, DisplayZonesFilter, ZonesProperty)
    // ---- end of zones ----
    /// The name without the owner's: the description, else the kind and number.
    QString ownDisplayString();
    /// The address of the kinds that take it from their modules, not from the address list.
    std::optional<QString> addressOfItsOwn();
    /// Whether working out the address reads the owner's.
    bool asksOwnerForIP();

    // ---- Network audio: the bus settings of the external Brantis zones and sources ----
    /// External Brantis source only: 0 to 2, repaired and stored back on read.
    QIV_SHOWN(NONCONST, TRACKED, std::optional<qint32>, InputTransmitter, )
    /// External Brantis zone: as stored; external Brantis source: 1 to 8, repaired on read.
    QIV_SHOWN(NONCONST, TRACKED, std::optional<qint32>, Bus, )
    /// External Brantis zone only; "0.0.0.0" until one is given.
    QIV_SHOWN(NONCONST, TRACKED, std::optional<QString>, BusManagerIP, )
    QIV_PROPERTY(std::optional<qint32>, VoskelBus)
    // ---- end of network audio ----

    // ---- Amplifier slots, external Brantis sources, actions and logic settings ----
    Q_PROPERTY(std::optional<bool> BackupAmpInstalled READ OptionalBackupAmpInstalled WRITE SetBackupAmpInstalled)
    QIV_PROPERTY_NAME(BackupAmpInstalled)
    QIV_WRITABLE(std::optional<qint32>, SubUnit)
    /// External Brantis zones only; 0 until set.
    QIV_SHOWN(NONCONST, TRACKED, std::optional<qint32>, ExternalSourceID, ExternalBrantisSourceProperty)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice> ExternalBrantisSource READ ExternalBrantisSource WRITE
                   SetExternalBrantisSource)
    QIV_PROPERTY(std::optional<QString>, ExternalSource)
    QIV_PROPERTY(std::optional<QString>, ExternalSourceBus)
    /// External Brantis zones and sources only.
    QIV_SHOWN(NONCONST, TRACKED, std::optional<Types::QUELMChannelNumber>, InputOutputChannel, )
    /// The Brantis logic frames: true until set; AudioIoRelay: always false; other types none.
    QIV_SHOWN(NONCONST, TRACKED, std::optional<bool>, PullUpResistor, )
    /// LIR only: 30 until set.
    QIV_SHOWN(NONCONST, TRACKED, std::optional<qint32>, PollRate, )
    /// "Actions: " and the number of defined effective actions, or "---"; cached until an action
    /// is added or removed.
    QIV_COMPUTED(NONCONST, QString, ActionString)
    QIV_COMPUTED(NONCONST, bool, HasDeviceActions)
    QIV_COMPUTED(NONCONST, bool, HasActionSlots)
    QIV_COMPUTED(NONCONST, bool, HasActions)
    // ---- end of amplifier slots, external sources, actions and logic settings ----
    // ---- Supervision, SIP and RTP settings, editor collections, texts ----
    /// Paging stations other than the "HDTG" model; false until set.
    QIV_CARRIED_DEFAULT(NONCONST, TRACKED, std::optional<bool>, TestMicCapsule, testsMicCapsule(), false)
    /// Externally supervised devices only; Ping until set (stored on the first read).
    QIV_SHOWN(NONCONST, TRACKED, std::optional<Types::ExternalSupervisionMethod>, SupervisionMethod, )
    QIV_CARRIED(NONCONST, TRACKED, std::optional<QString>, SupervisionDetails, carries(Carrier::ExternalSupervised))
    QIV_COMPUTED_AS(OVERRIDE, bool, HasFaults, !FaultList().isEmpty())
    /// The number of faults; empty without any.
    QIV_COMPUTED(NONCONST, QString, FaultString)
    QIV_COMPUTED(NONCONST, QString, FaultGlyph)
    QIV_COMPUTED(NONCONST, QString, ExpandedFaultString)
    /// False while a current fault says the device cannot be reached.
    QIV_COMPUTED(OVERRIDE, bool, IsOnline)
    /// The disabled mark of the devices that can be disabled.
    QIV_COMPUTED(NONCONST, QString, DeviceStatusGlyph)
    QIV_WRITABLE(std::optional<QString>, UserDomain)
    QIV_WRITABLE(QString, LocalSipIpAddress)
    // Stream settings of a few network devices; each reads none outside its types and stores its
    // type's default on the first read (DeviceRtpSettings).
    QIV_SHOWN(NONCONST, TRACKED, std::optional<Types::RtpCodec>, Codec, )
    QIV_SHOWN(NONCONST, TRACKED, std::optional<qint32>, SampleRate, )
    QIV_SHOWN(NONCONST, TRACKED, std::optional<qint32>, BitDepth, )
    QIV_SHOWN(NONCONST, TRACKED, std::optional<bool>, RtpMode, )
    QIV_SHOWN(NONCONST, TRACKED, std::optional<qint32>, LocalReceivePort, )
    QIV_SHOWN(NONCONST, TRACKED, std::optional<qint32>, RemoteReceivePort, )
    QIV_SHOWN(NONCONST, TRACKED, std::optional<qint32>, ReportPort, )
    QIV_SHOWN(NONCONST, TRACKED, std::optional<qint32>, CommandPort, )
    /// IP speakers: the address of the local controller's first RTP transmitter.
    QIV_COMPUTED(NONCONST, std::optional<QString>, MulticastGroup)
    /// The one-line summary the device lists show and search.
    QIV_COMPUTED(NONCONST, QString, ExtraInfo)
    // ---- end of supervision, SIP and RTP settings, editor collections, texts ----
    // ---- Editor collections: the co-controllers and screens as the validator and the form read them ----
    QIV_DERIVED_ITEMS(CoControllers)
    QIV_DERIVED_ITEMS(VisScreens)
    // ---- end of editor collections ----
    // ---- Names raised with no declaration: the hand-written getters of references, selections and
    // derived lists (the interfaces give the rest) ----
    QIV_PROPERTY_NAME(ButtonTemplate)
    QIV_PROPERTY_NAME(CurrentlySelectedAudioZone)
    QIV_PROPERTY_NAME(CurrentlySelectedCoController)
    QIV_PROPERTY_NAME(CurrentlySelectedDevice)
    QIV_PROPERTY_NAME(CurrentlySelectedDirectActionSIPExtension)
    QIV_PROPERTY_NAME(CurrentlySelectedExtM920Zone)
    QIV_PROPERTY_NAME(CurrentlySelectedLocalSIPExtension)
    QIV_PROPERTY_NAME(CurrentlySelectedPromptingSIPExtension)
    QIV_PROPERTY_NAME(CurrentlySelectedVisScreen)
    QIV_PROPERTY_NAME(DefaultPlaylist)
    QIV_PROPERTY_NAME(ExternalBrantisSource)
    QIV_PROPERTY_NAME(FaultList)
    QIV_PROPERTY_NAME(FrameInputs)
    QIV_PROPERTY_NAME(IntercomAnnouncementClass)
    QIV_PROPERTY_NAME(IntercomChime)
    QIV_PROPERTY_NAME(IntercomRequestAcknowledgementTone)
    QIV_PROPERTY_NAME(IntercomTone)
    QIV_PROPERTY_NAME(MicLocal1)
    QIV_PROPERTY_NAME(MicLocal2)
    QIV_PROPERTY_NAME(MicLocal3)
    QIV_PROPERTY_NAME(MicLocal4)
    QIV_PROPERTY_NAME(PotentialBrantisSources)
    QIV_PROPERTY_NAME(TouchMicTemplate)
    // ---- end of names ----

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

    /// Announces as every object does; first forgets the address kept for this device and for the
    /// devices whose kept address was worked out from it.
    void TrackPropertyChanged(bool makeDirty, const QString& propertyName) override;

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
    void SetParentSystem(IMorv* value) override { m_parentSystem = value; }
    /// An older group type that owns CobraNet sub-units or IP speakers turns into the matching
    /// group type on read, without a notification or a dirty mark.
    std::optional<Types::DeviceTypes> Type() override;
    void SetType(const std::optional<Types::DeviceTypes>& value) override;
    DiscoveryStates DiscoveryState();

    // ---- Capabilities by type ----

    // ---- Type-gated settings ----
    QList<Types::WEMBOType> WEMBOTypes() const;
    /// True exactly for WEMBOType values (the editor's list filter).
    static bool WEMBOTypeFilter(const QVariant& candidate);

    // ---- Addresses ----
    QString IP() override;
    void SetIP(const QString& value) override;
    QStringList IPAddresses() override;
    void SetIPAddresses(const QStringList& value) override;
    /// The address list as stored, without the addresses the getter works out.
    const QStringList& StoredIPAddresses() const { return m_ipAddresses; }
    /// The list a record gives, stored as it is: nothing is worked out or announced.
    /// Sets the addresses without a notice; the addresses worked out from them are worked out again.
    void StoreIPAddresses(const QStringList& value);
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
    QList<Tools::IPv4Address> AllTypedIpAddresses() override;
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
    std::optional<qint32> AccessCode() override;
    /// Clamped to 0..32767; none stores 0.
    void SetAccessCode(const std::optional<qint32>& value) override;

    // ---- Levels ----
    // The level keys are LevelKeys::LevelMic and its siblings.
    /// An IP loudspeaker always has its microphone level.
    const Interfaces::LevelDictionary& LevelsDictionary() override;
    /// In the order of the level keys; keys the table does not know are left out.
    QList<Interfaces::LevelPtr> Levels() override;
    /// A new level for `key`: 0..9 at 7 on an IP loudspeaker, -60..10 on every other device.
    std::shared_ptr<Level> CreateLevel(const QString& key);
    static QString GetLevelName(std::optional<Types::DeviceTypes> type, const QString& key);

    // ---- Zones ----
    using ZonePtr = std::shared_ptr<Interfaces::IZone>;
    using ExtM920ZonePtr = std::shared_ptr<Interfaces::IExtM920Zone>;
    /// A predicate over the items of a list an editor shows.
    using ListFilter = std::function<bool(const GUI::ViewModelPtr&)>;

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
    // AddZone and ClearZones: the zone list's declaration. While the device has one zone, its
    // description follows that zone's.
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
    // AddExtM920Zone, RemoveExtM920Zone (the zone stays with the device's deleted objects until a
    // save) and ClearExtM920Zones: the list's declaration.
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
    /// An intercom group starts with four button actions, numbered 1 to 4.
    const View<Interfaces::IIntercomButtonAction>& ButtonActions() override;
    /// Fitted to the type's module definitions (see DeviceChannels).
    const View<Interfaces::IDanteModule>& DanteModules() override;
    // AddDanteModule: the module list's declaration.
    std::optional<QList<std::shared_ptr<Interfaces::IDanteModule>>> BackupDanteModules() override;
    /// A logic device has one input per logic slot, numbered from 1; other types have none.
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::ILogicInput>>& LogicInputs() override;
    // Noise sensors (ambient): see the block below.
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::IBrantisNoiseSensorGroup>>& NoiseSensorGroups() override;
    /// Brought into the type's shape on every read (see DeviceChannels).
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::ICobranetReceiver>>& Receivers() override;
    QList<std::shared_ptr<Interfaces::ISipExtension>> SIPExtensions() override { return m_sipExtensions.items(); }
    // SIP extensions: the owner side (the telephone interface passes the system's SIP settings on);
    // AddSipExtension, RemoveSipExtension and ClearSipExtensions: the list's declaration.
    LocationPtr Proxy() override;
    LocationPtr BackupProxy() override;
    LocationPtr StunServer() override;
    LocationPtr OutboundProxy() override;
    quint32 NextSIPPort() override;
    quint32 NextRTPPort() override;
    // SIP configuration: the telephone interface keeps the local SIP address; the list is watched.
    std::optional<QString> StoredLocalSipIpAddress() override { return m_storedLocalSipIpAddress; }
    void SetStoredLocalSipIpAddress(const std::optional<QString>& value) override { m_storedLocalSipIpAddress = value; }
    const GUI::ReadOnlyObservableList<ExtensionPtr>* ObservableSIPExtensions() override { return &m_sipExtensions.view(); }
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::ICobranetTransmitter>>& RawTransmitters() override;
    /// Brought up to date on every read.
    QList<ActionPtr> EffectiveActions() override;
    /// One mapping per alert-image category of the root, kept in step on every read.
    const GUI::ReadOnlyObservableList<std::shared_ptr<GlimsyPlaylistMapping>>& AlertImagePlaylistMappings() override;
    QList<std::shared_ptr<Interfaces::INoiseSensor>> CrovelSensors() override;
    // ---- Noise sensors (ambient) ----
    // NoiseSensorGroups: a noise-sensor device gets its groups on the first read of an empty list
    // (1 and 2 on a BrantisNoiseLogicRelay, 1 to 4 on a BrantisNoiseFrame); a filled list is kept.
    // CrovelSensors: a Dusko device holds the sensors 1 to 8 (added on each read where missing);
    // every other type reads an empty list.
    // AddNoiseSensorGroup and ClearNoiseSensorGroups: the group list's declaration.
    /// The sensors of every group, group after group.
    QList<std::shared_ptr<Interfaces::IBrantisNoiseSensor>> NoiseSensorsDescriptionCollection();
    /// The record's groups in place of the device's, unless the record has none (for the record mapping).
    void ParseNoiseSensorGroups(const std::optional<QList<Model::NoiseSensorGroup>>& records);
    /// One record per group; none while the device has no group.
    std::optional<QList<Model::NoiseSensorGroup>> ApplyNoiseSensorGroups();
    /// Copies of `other`'s groups in place of this device's (for a clone).
    void CopyNoiseSensorGroupsFrom(Device& other);
    // ---- end of noise sensors ----
    /// An amplifier's test takes the runs and entries its type has on every read (made on first use).
    std::shared_ptr<Interfaces::IMonitorTest> MonTest() override;
    void SetMonTest(const std::shared_ptr<Interfaces::IMonitorTest>& value) override;
    /// The mic numbers of inputs 1 to 32 as stored, without allocating any.
    const std::array<std::optional<qint32>, 32>& StoredMicNumbers() const { return m_micNumbers; }
    /// When reading this device's zones would make it choose its first zone number, puts it into
    /// the state it has while it chooses (its zones numbered from 0, or none) and gives the base and
    /// count its search takes; the root numbers such devices in one pass (EndStartSearch).
    std::optional<std::pair<qint32, qint32>> BeginStartSearch();
    void EndStartSearch(qint32 start);

    /// Children, in a fixed order: amplifier slots, playlist mappings, inputs, the backup
    /// amplifier's Dante modules, intercom buttons, co-controllers, Dante modules, external zones,
    /// levels, logic inputs, noise-sensor groups, SIP extensions, transmitters, receivers, screens,
    /// zones, then the monitor test when there is one.
    GUI::ViewModelList OwnedObjects() override;

    // ---- Actions (DeviceActionSlots) ----
    /// Makes the slot actions the type needs that the device lacks, then the effective actions.
    void BuildActionSlots() override;
    /// The device's actions in the order of the root's action list: those naming its ID, or its
    /// type for a default device. Every read builds the slots first when they are not built.
    const GUI::ReadOnlyObservableList<ActionPtr>& Actions() override;
    void AddAction(const ActionPtr& action) override;
    void RemoveAction(const ActionPtr& action) override;
    /// The one-time trim of a StationM19's list to five actions.
    void BuildActionList();
    /// The device's own actions and the ones it inherits from the default device of its type, kept
    /// in place (single removals; the new actions appended with one notification).
    void BuildEffectiveActions();
    void SetEffectiveActions(const QList<ActionPtr>& value);
    /// The next BuildActionSlots builds again.
    void ResetActionStatus();
    /// The component that keeps the device's actions and effective actions.
    DeviceActionSlots& ActionSlots() override { return *m_actionSlots; }
    bool HasLogicIdAndState(qint32 logicId, Types::LogicStates state);
    /// Whether logic input `slot` of the device's type can be supervised.
    bool LogicSlotSupervised(qint32 slot);
    /// While false (during a load), adding and removing actions leaves the effective actions alone.
    /// One switch for the whole process.
    static bool RefreshActionList();
    static void SetRefreshActionList(bool value);
    /// The device's actions on accessory port 1, 2 or 3 (a new predicate on every read).
    ListFilter Pallo1ActionsFilter();
    ListFilter Pallo2ActionsFilter();
    ListFilter Pallo3ActionsFilter();
    /// Logic inputs that can be supervised.
    static const ListFilter& FilteredSupervisedLogicInputsFilter();

    // ---- Numbering (DeviceNumbering) ----
    std::optional<qint32> FrameNumber() override;
    /// A frame that had a number and gets another has its CobraNet bundles chosen again.
    void SetFrameNumber(const std::optional<qint32>& value) override;
    /// The frame number as stored, without numbering an unnumbered frame: what the root's search
    /// for a free number reads, so that one search never starts another.
    std::optional<qint32> StoredFrameNumber() const;
    /// The component that hands out and keeps the device's numbers.
    DeviceNumbering& Numbering() override { return *m_numbering; }
    std::optional<qint32> NextNodeIDOffset();
    /// Group members take one from their group; external-system gateways keep theirs.
    std::optional<qint32> NodeID() override;
    void SetNodeID(const std::optional<qint32>& value) override;
    std::optional<qint32> NextNodeID() override;
    std::optional<quint16> DeviceHandle() override;
    std::optional<qint32> MicNumber() override { return GetMicNumber(1); }
    void SetMicNumber(const std::optional<qint32>& value) override { SetMicNumber(1, value); }
    /// The number of input `index` (1-based), allocated on first read by the type's rules; none
    /// outside 1..32.
    std::optional<qint32> GetMicNumber(qint32 index) override;
    /// Throws std::out_of_range naming "index" outside 1..32. A number is held once per device.
    void SetMicNumber(qint32 index, const std::optional<qint32>& value) override;
    bool HasMicNumber(qint32 number) override;

    // ---- Amplifier slots and external Brantis sources ----
    /// None for types without slots; false until set.
    std::optional<bool> OptionalBackupAmpInstalled();
    bool BackupAmpInstalled() override { return OptionalBackupAmpInstalled().value_or(false); }
    void SetBackupAmpInstalled(const std::optional<bool>& value);
    /// Brantis frames only; 1 until set.
    std::optional<qint32> SubUnit();
    void SetSubUnit(const std::optional<qint32>& value);
    /// An external Brantis zone's candidate sources: the external sources of its master device.
    /// The same collection on every read, changed in place.
    const GUI::ReadOnlyObservableList<std::weak_ptr<Interfaces::IDevice>>& PotentialBrantisSources();
    /// A miss is remembered until ExternalSourceID changes.
    DevicePtr ExternalBrantisSource();
    void SetExternalBrantisSource(const DevicePtr& value);

    // ---- Plain values of the device's other parts ----
    DevicePtr BGMDevice() override;
    void SetBGMDevice(const DevicePtr& value) override { SetBGMDeviceID(idOf(value)); }

    // ---- Audio inputs and background music (DeviceAudioInputs holds the type rules) ----
    using FeedPtr = std::shared_ptr<Interfaces::IAudioSource>;
    /// Rebuilt on the first read after a BGM setting changed; the feeds that still fit stay.
    const GUI::ReadOnlyObservableList<FeedPtr>& AudioFeeds() override;
    /// Within the type's bounds, stored so; none for a type without channels.
    std::optional<qint32> NumChannels() override;
    /// Stored within 0..16.
    void SetNumChannels(const std::optional<qint32>& value) override;
    std::optional<bool> IsBGMSource() override;
    /// Switching the source off takes it away from every device that listened to it.
    void SetIsBGMSource(const std::optional<bool>& value) override;
    std::optional<qint32> FirstBGMInput() override;
    /// None and values below 1 store 1.
    void SetFirstBGMInput(const std::optional<qint32>& value) override;
    std::optional<QStringList> FrameInputs();
    std::optional<QString> FirstBGMFrameInput();
    void SetFirstBGMFrameInput(const std::optional<QString>& value);
    std::optional<qint32> BGMDeviceID() override;
    /// A Dante device on a Dante system cannot take its own channels: refused with an error.
    void SetBGMDeviceID(const std::optional<qint32>& value) override;
    /// Keeps the devices whose feeds carry the BGM flag and this device's transport.
    ListFilter BgmDevicesFilter();
    /// Keeps the inputs proper (index above 0).
    static const ListFilter& FilteredAudioFeedsFilter();
    // ClearAudioFeeds and AddAudioFeed: the feed list's declaration.
    // ---- end of audio inputs ----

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
    TakePtr IntercomTone();
    void SetIntercomTone(const TakePtr& value);
    TakePtr IntercomChime();
    void SetIntercomChime(const TakePtr& value);
    /// A member of an intercom group answers its group's; otherwise an intercom group its own.
    AnnouncementClassPtr IntercomAnnouncementClass();
    void SetIntercomAnnouncementClass(const AnnouncementClassPtr& value);
    /// A member of an intercom group answers its group's; every other device its own.
    TakePtr IntercomRequestAcknowledgementTone();
    void SetIntercomRequestAcknowledgementTone(const TakePtr& value);
    /// Telephone interface only.
    TakePtr IntercomRequestPrompt() override;
    void SetIntercomRequestPrompt(const TakePtr& value) override;
    std::shared_ptr<MicTemplates::IMicM33Template> ButtonTemplate();
    void SetButtonTemplate(const std::shared_ptr<MicTemplates::IMicM33Template>& value);
    std::shared_ptr<MicTemplates::ITouchMicTemplate> TouchMicTemplate();
    void SetTouchMicTemplate(const std::shared_ptr<MicTemplates::ITouchMicTemplate>& value);

    // Glimsy playlists.
    // AvailablePlaylists, AddAvailablePlaylist, RemoveAvailablePlaylist and ClearAvailablePlaylists:
    // the list's declaration. Only a Glimsy takes playlists; an equal playlist is not added twice.
    /// Puts `playlist` in the place of the entry at `index` (the speaker changed that playlist).
    void ReplaceAvailablePlaylist(qsizetype index, const GlimsyPlaylist& playlist) { m_availablePlaylists.Replace(index, playlist); }
    /// Looked up among the available playlists; a missing one is looked for again on every read.
    std::optional<GlimsyPlaylist> DefaultPlaylist();
    void SetDefaultPlaylist(const std::optional<GlimsyPlaylist>& value);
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

    // Network audio: the CobraNet and Dante channels (rules in DeviceChannels).
    using TransmitterPtr = std::shared_ptr<Interfaces::ICobranetTransmitter>;
    using ReceiverPtr = std::shared_ptr<Interfaces::ICobranetReceiver>;
    /// The type's transmitter layout, applied once per fill-out; a telephone interface shows the
    /// transmitters of its sound card.
    const GUI::ReadOnlyObservableList<TransmitterPtr>& Transmitters() override;
    /// One more than the largest ID of the repaired list; 1 for an empty one.
    qint32 NextTransmitterID() override;
    qint32 NextReceiverID() override;
    // AddTransmitter, RemoveTransmitter, ClearTransmitters, AddReceiver and ClearReceivers: the
    // lists' declarations (append when absent, remove when present, clear when not empty; each
    // marks the device dirty).
    /// The bundle the device's monitor audio travels on.
    std::optional<qint32> MonitorBundle() override;
    /// The component that keeps the device's CobraNet channels and Dante modules.
    DeviceChannels& Channels() { return *m_channels; }
    // ---- end of network audio ----

    // ---- The device's lock ----
    /// Held while the action list is rebuilt. Re-entrant: the rebuild reads Actions, which asks for
    /// the rebuild again on the same thread.
    std::recursive_mutex& LockObject() { return m_lockObject; }
    // ---- end of the device's lock ----
    /// Copies the properties `other` has.
    void MergeFrom(Interfaces::IDevice& other) override;
    using GUI::QivViewModelBase::MergeFrom;

    // ---- Device record: load and save ----
    void ParseModel(const Model::Devices::Device& record) override;
    void ApplyToModel(Model::Devices::Device& record) override;
    /// Set by the root when its sound card does not offer this device's type: validation then fails
    /// with this text, so a save stops before it reaches the controller.
    void SetAdmissionFailure(std::optional<QString> text) { m_admissionFailure = std::move(text); }
    const std::optional<QString>& AdmissionFailure() const { return m_admissionFailure; }

private:
    std::optional<QString> m_admissionFailure;
    /// SetIsBGMSource; `releaseListeners`: a device that stops being a source takes itself off the
    /// devices that listen to it (an edit does, a load does not, so it keeps what each device read).
    void setIsBGMSource(const std::optional<bool>& value, bool releaseListeners);

public:
    // ---- end of device record ----

    // ---- Supervision: monitor and test-capsule flags, external supervision, the fault view ----
    /// Every method, in value order.
    static const QList<Types::ExternalSupervisionMethod>& SupervisionMethods();
    /// The system's active faults that concern this device; kept until FaultChanged.
    QList<std::shared_ptr<DisplayFault>> FaultList();
    /// The root's fault list changed: announces the fault view again (the device stays clean).
    void FaultChanged();

    // ---- SIP and RTP settings ----
    /// Telephone interface only; none through a trunk.
    std::optional<QString> UserDomain() override;
    /// Changes the system's domain, from a telephone interface outside a trunk only: no other device
    /// shows the domain, so no other device may write it (an edit snapshot of any device would).
    void SetUserDomain(const std::optional<QString>& value);
    /// Telephone interface only: the stored address, else the device's IP; null for other types.
    QString LocalSipIpAddress() override;
    /// The device's own IP is stored as none, so the address follows later changes of the IP.
    void SetLocalSipIpAddress(const QString& value);
    /// The editor's three lists of the extensions.
    static const ListFilter& LocalSipExtensionsFilter();
    static const ListFilter& DirectSipExtensionsFilter();
    static const ListFilter& PromptingSipExtensionsFilter();
    ExtensionPtr CurrentlySelectedLocalSIPExtension() const { return m_currentlySelectedLocalSIPExtension; }
    void SetCurrentlySelectedLocalSIPExtension(const ExtensionPtr& value);
    ExtensionPtr CurrentlySelectedDirectActionSIPExtension() const { return m_currentlySelectedDirectActionSIPExtension; }
    void SetCurrentlySelectedDirectActionSIPExtension(const ExtensionPtr& value);
    ExtensionPtr CurrentlySelectedPromptingSIPExtension() const { return m_currentlySelectedPromptingSIPExtension; }
    void SetCurrentlySelectedPromptingSIPExtension(const ExtensionPtr& value);

    // ---- Editor collections: co-controllers (ExtM920) and screens (Display) ----
    using CoControllerPtr = std::shared_ptr<CoController>;
    using VisScreenPtr = std::shared_ptr<Interfaces::IVisScreen>;
    /// A test's stand-in maker of a sign's new screens; without one (the program) a sign makes a
    /// VisScreen.
    using VisScreenFactory = VisScreenPtr (*)(Device& owner);
    static void SetVisScreenFactory(VisScreenFactory factory);
    /// Emptied on read for every type but ExtM920, without a dirty mark.
    const GUI::ReadOnlyObservableList<CoControllerPtr>& CoControllers();
    // AddCoController, ClearCoControllers and RemoveCoController (the co-controller stays with the
    // device's deleted objects until a save): the list's declaration.
    CoControllerPtr CurrentlySelectedCoController() const { return m_currentlySelectedCoController; }
    void SetCurrentlySelectedCoController(const CoControllerPtr& value);
    GUI::RelayCommand& AddCoControllerCommand();
    GUI::RelayCommand& RemoveCoControllerCommand();
    QCoro::Task<> RemoveSelectedCoControllerAsync();
    /// A sign gets its first screen on the first read; every other type loses its screens.
    const GUI::ReadOnlyObservableList<VisScreenPtr>& VisScreens() override;
    // AddVisScreen, ClearVisScreens and RemoveScreen: the screen list's declaration.
    VisScreenPtr CurrentlySelectedVisScreen() const { return m_currentlySelectedVisScreen; }
    void SetCurrentlySelectedVisScreen(const VisScreenPtr& value);
    GUI::RelayCommand& AddVisScreenCommand();
    /// The last screen cannot be removed.
    GUI::RelayCommand& RemoveVisScreenCommand();
    QCoro::Task<> RemoveSelectedVisScreenAsync();

    // ---- Texts ----
    /// The sound cards, the LIR, the telephone interface and the internal audio device are named
    /// after their owner; a device with one zone shares its zone's description.
    std::optional<QString> Description() override;
    /// Also renames the single zone, even when the device's own text is unchanged.
    void SetDescription(const std::optional<QString>& value) override;
    /// "Unknown" without a type or for a number that is no type; "SIP Telephone Interface" for an
    /// owned telephone interface; otherwise the type's friendly name.
    static QString DeviceTypeNameOf(std::optional<Types::DeviceTypes> type, const std::optional<qint32>& ownerDeviceID);
    /// The WEMBO parts of the summary line.
    static QStringList WEMBOInfoParts(const std::optional<QString>& deviceName, std::optional<Types::WEMBOType> wemboType);
    // ---- end of supervision, SIP and RTP settings, editor collections, texts ----

private:
    // ---- The device as its numbering sees it ----
    std::optional<qint32>& NodeIDOffsetStore() override { return m_NodeIDOffset; }
    std::optional<qint32>& MicNumberStore(qint32 index) override { return m_micNumbers[std::size_t(index - 1)]; }
    qint32 StoredID() override { return m_ID; }
    bool HasStoredStart() override { return m_start.has_value(); }
    bool NumberingSeesBgmSource() override;
    std::optional<qint32> NumberingAnalogInputs() override;
    bool NumberingInputIsBgm(qint32 index) override;
    /// The input `index` shows its mic number: tell it the number changed.
    void numberingMicNumberChanged(qint32 index);
    // ---- end of the device as its numbering sees it ----
    // ---- The device as its record steps and edit parts see it ----
    std::optional<bool>& HasExpansionStore() override { return m_HasExpansion; }
    std::optional<Types::PalloType>& PalloTypeStore(qint32 port) override;
    std::optional<Types::WEMBOType>& WEMBOTypeStore() override { return m_WEMBOType; }
    const std::optional<QString>& StoredDescription() const override { return m_Description; }
    void LoadIsBGMSource(const std::optional<bool>& value) override { setIsBGMSource(value, false); }
    void RecalculateAddresses() override { CalculateIP(); }
    Interfaces::LevelDictionary& LevelsStore() override { return m_levelsDictionary; }
    GUI::ChildList<Interfaces::IAmpSlot>& StoredAmpSlots() override { return m_ampSlots; }
    GUI::ChildList<Interfaces::IAudioSource>& StoredAudioFeeds() override { return m_audioFeeds; }
    GUI::ChildList<Interfaces::IIntercomButtonAction>& StoredButtonActions() override { return m_buttonActions; }
    GUI::ChildList<CoController>& StoredCoControllers() override { return m_coControllers; }
    GUI::ChildList<Interfaces::IExtM920Zone>& StoredExtM920Zones() override { return m_extM920Zones; }
    GUI::ChildList<Interfaces::ILogicInput>& StoredLogicInputs() override { return m_logicInputs; }
    GUI::ChildList<Interfaces::IBrantisNoiseSensorGroup>& StoredNoiseSensorGroups() override { return m_noiseSensorGroups; }
    GUI::ChildList<Interfaces::ICobranetReceiver>& StoredReceivers() override { return m_receivers; }
    GUI::ChildList<Interfaces::ISipExtension>& StoredSipExtensions() override { return m_sipExtensions; }
    GUI::ChildList<Interfaces::ICobranetTransmitter>& StoredTransmitters() override { return m_transmitters; }
    GUI::ChildList<Interfaces::IVisScreen>& StoredVisScreens() override { return m_visScreens; }
    GUI::ChildList<Interfaces::IZone>& StoredZones() override { return m_zones; }
    void MarkZonesUnfitted() override { m_filledZones = false; }
    bool& SipExtensionsListedStore() override { return m_sipExtensionsListed; }
    GUI::ObservableList<std::shared_ptr<GlimsyPlaylistMapping>>& StoredAlertImagePlaylistMappings() override
    {
        return m_alertImagePlaylistMappings;
    }
    QMap<qint32, Interfaces::AlertImageMapAsRead>& UnmatchedAlertImageMapsStore() override { return m_unmatchedAlertImageMaps; }
    // ---- end of the device as its record steps and edit parts see it ----
    // ---- Supervision, SIP and RTP settings, editor collections, texts ----
    std::optional<QString> ownerDerivedDescription(Types::DeviceTypes type);
    template <class T>
    std::optional<T> rtpSetting(std::optional<T>& field, int setting);
    std::optional<QString> m_Description;
    // Guards against owners that name each other (a malformed configuration).
    bool m_derivingDescription = false;
    std::optional<QString> m_localSipIpAddress;
    ExtensionPtr m_currentlySelectedLocalSIPExtension;
    ExtensionPtr m_currentlySelectedDirectActionSIPExtension;
    ExtensionPtr m_currentlySelectedPromptingSIPExtension;
    CoControllerPtr m_currentlySelectedCoController;
    VisScreenPtr m_currentlySelectedVisScreen;
    std::unique_ptr<GUI::RelayCommand> m_addCoControllerCommand;
    std::unique_ptr<GUI::RelayCommand> m_removeCoControllerCommand;
    std::unique_ptr<GUI::RelayCommand> m_addVisScreenCommand;
    std::unique_ptr<GUI::RelayCommand> m_removeVisScreenCommand;
    // ---- end of supervision, SIP and RTP settings, editor collections, texts ----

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
    /// Whether the device's type carries the settings of `carrier` (the gate of the declarations).
    bool carries(Carrier carrier) { return DeviceTypeCatalogue::Carries(Type(), carrier); }
    /// The station model a carrying type starts with.
    static QString defaultMicModel();
    /// The gate of TestMicCapsule: panel stations other than the "HDTG" model.
    bool testsMicCapsule();
    /// Stores a reference ID and announces what its table row names.
    void setReferenceID(std::optional<qint32>& field, const std::optional<qint32>& value, const char* property);
    /// The store of the declared references (QIV_SHOWN with BY): setReferenceID by name.
    void storeReference(std::optional<qint32>& field, const std::optional<qint32>& value, const QString& name, std::initializer_list<QString>)
    {
        setReferenceID(field, value, name.toLatin1().constData());
    }
    /// A device reference, remembered (found or not) until the device list changes.
    DevicePtr cachedDevice(const QString& key, const std::optional<qint32>& id);
    std::optional<qint32> micLocalID(qsizetype index);
    void setMicLocalID(qsizetype index, const std::optional<qint32>& value);
    /// The owner device when it is an intercom group.
    DevicePtr intercomGroupOwner();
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
    // The stores of the carried settings whose change reaches further than the property.
    void storePalloType(std::optional<Types::PalloType>& field, const std::optional<Types::PalloType>& value, const QString& name,
                        std::initializer_list<QString>);
    void storeIsOutputDevice(std::optional<bool>& field, const std::optional<bool>& value, const QString& name, std::initializer_list<QString>);
    void storeHasExpansion(std::optional<bool>& field, const std::optional<bool>& value, const QString& name, std::initializer_list<QString>);
    DevicePtr deviceById(const std::optional<qint32>& id);
    static std::optional<qint32> idOf(const DevicePtr& device);
    void watchLocalSystem();

    IMorv* m_parentSystem;
    std::optional<Types::DeviceTypes> m_type;
    bool m_filledZones = false;
    // Guards against owner chains that loop back (a malformed configuration).
    bool m_resolvingType = false;
    // The number a broadcast group had when its members last left it a plain broadcast group:
    // asked again, it answers without a walk until its device list or a member's type changes.
    std::optional<qint32> m_plainGroupFor;
    bool m_computingIP = false;
    bool m_computingDisplayString = false;
    /// The name DisplayString built last, when it was this device's and is still current.
    const QString* keptDisplayString() const;
    // Set while an owner chain is evaluated from its far end: the address is current.
    bool m_ipSettled = false;
    // The change count (GUI::ChangeCount) and local system the stored address was last worked out
    // at: while neither moved, nothing it derives from changed and it is the answer.
    std::optional<quint64> m_ipWorkedOutAt;
    const void* m_ipWorkedOutWith = nullptr;
    bool ipIsCurrent() const;
    // The stored address kept as the answer over changes elsewhere, until this device, the device
    // it was worked out from or the controller announces a change, or the devices found by number
    // may have changed (InvalidateDeviceList): kept only for a device whose address is its owner
    // device's, the local controller's or the one it stores (keepAddress). The devices whose
    // kept address was worked out from this one's forget it when this one does, so that a device
    // far down a chain answers without asking each owner whether it changed.
    bool m_ipKept = false;
    const void* m_ipKeptWith = nullptr;
    // The owner whose follower list names this device.
    QPointer<Device> m_ipFollowing;
    QList<QPointer<Device>> m_ipFollowers;
    // The local system whose announcements this device hears (watchLocalSystem), while it lives.
    const void* m_watchedLocal = nullptr;
    QPointer<QObject> m_watchedController;
    /// Keeps the address just worked out when what it derives from tells of its changes.
    void keepAddress();
    bool ipIsKept() const;
    /// This device's kept address and those of the devices worked out from it are forgotten.
    void forgetKeptAddress();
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
    std::optional<qint32> m_tovekDeviceID;
    std::optional<qint32> m_backupPelkoDeviceID;
    std::array<std::optional<qint32>, 4> m_micLocalIDs{};
    DevicePtr m_currentlySelectedDevice;
    // Network audio.
    // The zone whose description the device follows while it has one zone.
    QMetaObject::Connection m_singleZoneDescription;

    QStringList m_ipAddresses;
    std::optional<qint32> m_ownerDeviceID;
    std::optional<QString> m_macAddress;
    qint32 m_accessCode = 0;
    std::optional<QString> m_deviceName;

    Interfaces::LevelDictionary m_levelsDictionary;

    std::array<std::optional<qint32>, 32> m_micNumbers{};
    // Numbering, amplifier slots, external sources, actions and logic settings.
    std::optional<bool> m_backupAmpInstalled;
    std::optional<qint32> m_subUnit;
    /// Devices list each other: held weakly.
    GUI::ObservableList<std::weak_ptr<Interfaces::IDevice>> m_potentialExternalBrantisSources;
    /// The record listed SIP extensions, none included: a device without any writes an empty list
    /// then, and no list where the record had none.
    bool m_sipExtensionsListed = false;
    /// A zone the device starts to hold alone names the device while it stays alone.
    void followSingleZone(const ZonePtr& zone);

    // ---- The child lists, one declaration each (core/ChildList.h); the views are the getters above,
    // which fit each list to the type on reading it. Declared before the components that work on
    // them (the channels), which go first. ----
    QIV_CHILD_LIST_NAMED(Interfaces::IAmpSlot, m_ampSlots, , , , , , , )
    QIV_CHILD_LIST_NAMED(Interfaces::IAudioSource, m_audioFeeds, , , AddAudioFeed, , , , ClearAudioFeeds)
    QIV_CHILD_LIST_NAMED(Interfaces::IIntercomButtonAction, m_buttonActions, , , , , , , )
    QIV_CHILD_LIST_NAMED(CoController, m_coControllers, , , AddCoController, , RemoveCoController, , ClearCoControllers,
                         {.RecordsDeletions = true})
    QIV_CHILD_LIST_NAMED(Interfaces::IExtM920Zone, m_extM920Zones, , , AddExtM920Zone, , RemoveExtM920Zone, , ClearExtM920Zones,
                         {.RecordsDeletions = true})
    QIV_CHILD_LIST_NAMED(Interfaces::ILogicInput, m_logicInputs, , , , , , , )
    QIV_CHILD_LIST_NAMED(Interfaces::IBrantisNoiseSensorGroup, m_noiseSensorGroups, , , AddNoiseSensorGroup, , , , ClearNoiseSensorGroups)
    // ClearSipExtensions overrides the owner interface's too.
    QIV_CHILD_LIST_NAMED_CLEAR(Interfaces::ISipExtension, m_sipExtensions, , , AddSipExtension, override, RemoveSipExtension,
                               override, ClearSipExtensions, override)
    QIV_CHILD_LIST_NAMED(Interfaces::IVisScreen, m_visScreens, , , AddVisScreen, , RemoveScreen, , ClearVisScreens,
                         {.RecordsDeletions = true})
    QIV_CHILD_LIST_NAMED(Interfaces::IZone, m_zones, , , AddZone, , , , ClearZones,
                         {.Adopt = [this](const ZonePtr& zone) { followSingleZone(zone); }})
    QIV_CHILD_LIST_NAMED(Interfaces::ICobranetTransmitter, m_transmitters, , , AddTransmitter, , RemoveTransmitter, , ClearTransmitters)
    QIV_CHILD_LIST_NAMED(Interfaces::ICobranetReceiver, m_receivers, , , AddReceiver, , , , ClearReceivers)
    QIV_CHILD_LIST_NAMED(Interfaces::IDanteModule, m_danteModules, , , AddDanteModule, , , , )

private:
    std::unique_ptr<DeviceActionSlots> m_actionSlots;
    /// The configuration's actions when the edit began; none outside an edit.
    std::optional<QSet<const MorvAction*>> m_actionsAtBeginEdit;
    std::unique_ptr<DeviceNumbering> m_numbering;
    std::unique_ptr<DeviceChannels> m_channels;
    List<GlimsyPlaylistMapping> m_alertImagePlaylistMappings;
    /// What a record mapped for categories the root did not hold then: written back as read, and
    /// handed to the category's mapping when the root gains the category.
    using UnmatchedAlertImageMap = Interfaces::AlertImageMapAsRead;
    QMap<qint32, UnmatchedAlertImageMap> m_unmatchedAlertImageMaps;
    QIV_VALUE_LIST_VIEW_OVERRIDE(GlimsyPlaylist, AvailablePlaylist, AvailablePlaylists, m_availablePlaylists,
                                 {.Accepts = [this] { return Type() == Types::DeviceTypes::Glimsy; }})

private:
    QList<std::shared_ptr<Interfaces::INoiseSensor>> m_crovelSensors;
    std::shared_ptr<Interfaces::IMonitorTest> m_monTest;
    // Audio inputs.
    std::optional<qint32> m_numChannels;
    std::optional<bool> m_isBGMSource;
    std::optional<qint32> m_firstBGMInput;
    std::optional<qint32> m_bgmDeviceID;

    // SIP configuration: the device's local SIP address as stored.
    std::optional<QString> m_storedLocalSipIpAddress;
    GUI::ReadOnlyObservableList<std::shared_ptr<GlimsyPlaylistMapping>> m_alertImagePlaylistMappingsView{m_alertImagePlaylistMappings};
    GUI::ReadOnlyObservableList<std::weak_ptr<Interfaces::IDevice>> m_potentialExternalBrantisSourcesView{m_potentialExternalBrantisSources};


    // ---- Actions: the device's lock ----
    std::recursive_mutex m_lockObject;
    // ---- end of the device's lock ----

    // ---- Validation (DeviceValidation) ----
public:
    /// The first rule the device breaks, its type's rules first; none when it breaks none. A fault
    /// inside a rule is logged and thrown as DeviceValidation::Error with its message.
    GUI::DataAnnotations::ValidationResultPtr ValidateDevice();

    // ---- end of validation ----

    // ---- Edit snapshots, clone and merge (DeviceEditing) ----
public:
    /// Restores what the edit changed; a failure is reported to the operator ("Error cancelling
    /// device edit: ") and keeps the snapshot, so that a later cancel or end still finds it.
    void CancelEdit() override;
    /// Keep and drop, beside the base's snapshot, the actions of the configuration when the edit
    /// began: the actions a cancelled edit made for the device (new inputs, buttons) go again.
    void BeginEdit() override;
    void EndEdit() override;
    /// Leaves out what the device reports or its group decides: Version, the owner and the node IDs.
    QList<QMetaProperty> EditedProperties() const override;
    QList<QMetaProperty> MergedProperties() const override;
    /// The mic numbers of every input and the child lists, after the properties.
    const QList<GUI::EditedPart>& EditedParts() const override;
    /// A detached copy: same system, same ID, copies of the child lists (co-controllers shared).
    std::shared_ptr<Device> Clone();
    /// Throws std::bad_cast, before anything changes, when `other` is not a device.
    void MergeFrom(GUI::QivViewModelBase& other) override;
    void MergeFrom(Device& other);

    // ---- end of edit snapshots, clone and merge ----
};

} // namespace ConfigurationObjects::Devices

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::Interfaces::IDanteModule)
QIV_VALUE_LIST_EXTERN(ConfigurationObjects::Devices::GlimsyPlaylist)
