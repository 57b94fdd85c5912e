#pragma once
// The configuration root as other parts of the console see it. The root (`Morv`) implements it.
//
// The untyped collections are snapshots in configuration order, handed out as configuration
// objects so that generic machinery (the uniqueness rule of the annotations) can look into them by
// name. The typed lists are live read-only views of the root's own lists: slot collections watch
// them. Objects reach the root through a non-owning pointer: the root outlives everything it holds.

#include "core/EntryCodeRangeEntry.h"
#include "core/Forward.h"
#include "core/GenderLanguagePair.h"
#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"
#include "core/PropertyName.h"
#include "core/TtsVoiceDefaults.h"
#include "core/types/DeviceEnumerations.h"
#include "core/types/ScheduleEnumerations.h"
#include "core/types/SystemEnumerations.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QSet>

#include <memory>
#include <optional>

namespace Model {
struct Morv;
}

namespace ConfigurationObjects {
class DisplayFault;

class MorvAction;

namespace Interfaces {
class IAlertImage;
class IAlertImageCategory;
class IAnnouncementClass;
class IEmailList;
class IEvent;
class IGlobalAction;
class ILanguageEntry;
class IMicPassword;
class IMorvTake;
class IScheduledAction;
class IUserGroup;
class IZoneGroup;
} // namespace Interfaces
namespace Devices::Interfaces {
class IAudioSource;
class IDevice;
}
namespace Controllers {
class IController;
class ILocalMorvController;
}
namespace Faults {
class IFaultDescriptionManager;
}
namespace MicTemplates {
class IMicM33Template;
class ITouchMicTemplate;
} // namespace MicTemplates
namespace ToneSchedules::Interfaces {
class IDaySchedule;
class IToneTemplate;
class IToneTemplateOwner;
} // namespace ToneSchedules::Interfaces
namespace Telephone {
class ISipConfiguration;
class ITelephoneTemplate;
} // namespace Telephone
} // namespace ConfigurationObjects

// Commands

namespace ConfigurationObjects {

class IMorv {
public:
    template <class T>
    using View = GUI::ReadOnlyObservableList<std::shared_ptr<T>>;
    using DevicePtr = std::shared_ptr<Devices::Interfaces::IDevice>;

    virtual ~IMorv() = default;

    /// Every controller of the configuration, the local one included.
    virtual GUI::ViewModelList Controllers() = 0;
    QIV_PROPERTY_NAME(Controllers)
    /// Every event of the configuration.
    virtual GUI::ViewModelList Events() = 0;
    /// Every object that has IPv4 addresses (controllers and devices); each exposes its addresses
    /// as the property `AllIpAddresses`.
    virtual GUI::ViewModelList IPv4Devices() = 0;

    // Lists.
    /// Every configured action, whoever owns it.
    virtual const View<MorvAction>& ActionList() = 0;
    virtual const View<Interfaces::IEmailList>& EmailLists() = 0;
    virtual const View<Interfaces::IZoneGroup>& ZoneGroups() = 0;
    /// The first group of ZoneGroups with this ID, or none.
    virtual std::shared_ptr<Interfaces::IZoneGroup> ZoneGroupByID(qint32 id) = 0;
    /// Recorded messages.
    virtual const View<Interfaces::IMorvTake>& Takes() = 0;
    /// Chimes and tones.
    virtual const View<Interfaces::IMorvTake>& Chimes() = 0;
    virtual const View<Interfaces::IMorvTake>& TelephonePrompts() = 0;
    virtual const View<Interfaces::IGlobalAction>& GlobalActions() = 0;
    virtual const View<Interfaces::IScheduledAction>& ScheduledActions() = 0;
    /// The action IDs that ScheduledActions name, each with how many name it, as the root keeps
    /// them between changes; none where a root keeps none (then the numbering walks the list).
    virtual const QHash<qint32, qsizetype>* ScheduledActionIDsInUse() { return nullptr; }
    /// While a load rebuilds every device's actions, a number of that pass (never 0), else 0. In a
    /// pass nothing changes an action's entry code or type without telling it, so a default
    /// device's plan for its inheritors, checked once, holds for the pass while its list stays.
    virtual quint64 ActionRebuildPass() const { return 0; }
    virtual const View<Interfaces::IAnnouncementClass>& AnnouncementClasses() = 0;
    virtual const View<Interfaces::IAlertImageCategory>& AllAlertImageCategories() = 0;
    /// The categories the operator edits; the first read makes sure the built-in slots 1 to 8 exist.
    virtual const View<Interfaces::IAlertImageCategory>& AlertImageCategories() = 0;
    virtual const View<Interfaces::IAlertImage>& AlertImages() = 0;
    virtual const View<MicTemplates::ITouchMicTemplate>& TouchMicTemplates() = 0;
    virtual const View<MicTemplates::IMicM33Template>& MicTemplatesM33() = 0;
    virtual const View<Telephone::ITelephoneTemplate>& TelephoneTemplates() = 0;
    /// One built-in default device per device type, carrying that type's default actions.
    virtual QList<DevicePtr> DefaultDeviceList() = 0;
    virtual const View<Devices::Interfaces::IDevice>& DeviceList() = 0;
    /// The first device of DeviceList with this ID, or none.
    virtual DevicePtr DeviceByID(qint32 id) = 0;
    /// The devices of DeviceList whose OwnerDeviceID is `owner` (0 for none), in list order.
    virtual QList<DevicePtr> DevicesOfOwner(qint32 owner) = 0;
    /// The same devices by type (a device without one first), then by ID, as the root keeps them
    /// between changes of the list and of its devices' types, IDs and owners; none where a root
    /// keeps none (ControllerRules::DevicesOwnedBy then sorts them itself).
    virtual std::optional<QList<DevicePtr>> DevicesOfOwnerByType(qint32 /*owner*/) { return std::nullopt; }
    /// Where a listed group stands among the groups that share its zone blocks (sign groups
    /// apart, CobraNet and IP-endpoint groups together), counted in DeviceList order from 0, with
    /// the type it was counted as; a device listed twice stands where it comes first.
    struct GroupPosition {
        Types::DeviceTypes Type;
        qint64 Position = 0;
    };
    /// The positions of every such group, as the root keeps them between changes of the list and
    /// of its devices' types, IDs and owners; none where a root keeps none (the group then walks
    /// the list).
    virtual const QHash<const Devices::Interfaces::IDevice*, GroupPosition>* GroupPositions() { return nullptr; }
    /// Numbers that devices hold, gathered from DeviceList up to its `Indexed` first entries.
    struct DeviceNumbersInUse {
        QSet<qint64> Numbers;
        qsizetype Indexed = 0;
        /// Where a search for the lowest free number may start: Numbers only grows, and the
        /// search leaves here the number it found, every step below which is taken.
        qint64 SearchFrom = 0;
    };
    /// The node-ID offsets of the site's groups as the root keeps them between changes of the
    /// device list (the numbering brings them up to date with devices appended since); none where
    /// a root keeps none, and the numbering walks the list.
    virtual DeviceNumbersInUse* NodeIDOffsetsInUse() { return nullptr; }
    virtual const View<Interfaces::IUserGroup>& GroupList() = 0;
    virtual const View<Interfaces::IMicPassword>& MicPasswordList() = 0;
    /// Devices usable as stop sources.
    virtual const View<Devices::Interfaces::IDevice>& ActionSources() = 0;
    /// Devices usable as alternate sources, the controller's local input (mic number 65534) included.
    virtual const View<Devices::Interfaces::IDevice>& AlternateSources() = 0;
    virtual const GUI::ReadOnlyObservableList<GenderLanguagePair>& GenderLanguagePairs() = 0;
    virtual QList<Types::ScheduleMode> ScheduleModeList() = 0;
    /// The ranges an ordinary entry code must lie in.
    virtual QList<EntryCodeRangeEntry> EntryCodeRanges() = 0;

    // Single objects and values.
    virtual std::shared_ptr<Controllers::ILocalMorvController> LocalSystem() = 0;
    /// The default class of the telephone interface's actions.
    virtual std::shared_ptr<Interfaces::IAnnouncementClass> TelephoneAnnouncementClass() = 0;
    virtual QDateTime CurrentSystemTime() = 0;
    virtual bool IsCobranet() = 0;
    virtual Faults::IFaultDescriptionManager* FaultManager() = 0;
    virtual std::shared_ptr<Interfaces::IMicPassword> CurrentlySelectedMicPassword() = 0;
    virtual void SetCurrentlySelectedMicPassword(const std::shared_ptr<Interfaces::IMicPassword>& value) = 0;
    /// Appends the login unless the list holds it already.
    virtual void AddMicPassword(const std::shared_ptr<Interfaces::IMicPassword>& login) = 0;

    // Allocators.
    /// The lowest positive ID no action uses; 0 when none is left.
    virtual qint32 NextActionID() = 0;
    virtual qint32 NextDeviceID() = 0;
    virtual qint32 NextEventID() = 0;
    virtual qint32 NextGlobalActionID() = 0;
    virtual qint32 NextScheduledActionID() = 0;
    /// The lowest number from 1 to 254 no class other than `cls` uses; 0 (reported) when all are used.
    virtual qint32 NextAnnouncementClassID(const Interfaces::IAnnouncementClass* cls) = 0;
    virtual qint32 NextZoneGroupID() = 0;
    virtual qint32 NextTakeID() = 0;
    virtual qint32 NextEmailListID() = 0;
    virtual qint32 NextPasswordID() = 0;
    virtual qint32 NextImageID() = 0;
    virtual qint32 NextAlertImageCategoryID() = 0;
    /// The first code of the entry-code ranges no action uses; -1 (reported) when every code is taken.
    virtual qint32 NextEntryCode() = 0;
    /// The lowest code from 1701 to 1800 no action uses; -1 (reported) when all are taken.
    virtual qint32 NextPromptEntryCode() = 0;

    // Button/LCD station templates (their list is MicTemplatesM33, their actions ActionList).
    /// One more than the largest template ID, 0 counted; a template whose ID is being assigned
    /// counts as -1.
    virtual qint32 NextTemplateID() = 0;

    // Controllers (controller subsystem): their list is `Controllers`, the local one `LocalSystem`.
    /// One more than the largest controller ID, 0 counted; a controller whose ID is being assigned
    /// counts as -1.
    virtual qint32 NextSystemID() = 0;
    /// When false, controllers skip the rule that system numbers are unique.
    virtual bool RequireSystemNumberUniqueness() = 0;
    /// When both texts are IPv4 addresses, moves the settings that hold the local controller's old
    /// address (the local controller itself, the SIP and trunk settings) to the new one.
    virtual void ChangeLocalSystemIpAddress(const QString& oldAddress, const QString& newAddress) = 0;
    /// Adds the devices the local controller and its stand-by system imply and removes the implied
    /// devices no longer wanted.
    virtual void FillOutDevices() = 0;
    /// The languages of the system, in list order.
    virtual const View<Interfaces::ILanguageEntry>& Languages() = 0;
    /// What text-to-speech voices read while unset; kept with the root's record.
    virtual TtsVoiceDefaults VoiceDefaults() = 0;
    /// Appends the controller to `Controllers` unless the list holds it (the add-controller
    /// command and the record reader).
    virtual void AddController(const std::shared_ptr<Controllers::IController>& controller) = 0;
    /// Removes the controller; one that owns devices (a stand-by system) takes its devices with it.
    virtual void RemoveController(const std::shared_ptr<Controllers::IController>& controller) = 0;
    // Built-in defaults: what the defaulter adds.
    /// Appends the class unless the list holds it.
    virtual void AddAnnouncementClass(const std::shared_ptr<Interfaces::IAnnouncementClass>& cls) = 0;
    /// Appends the template unless the list holds it.
    virtual void AddTelephoneTemplate(const std::shared_ptr<Telephone::ITelephoneTemplate>& phoneTemplate) = 0;
    /// Takes the device out of the list and clears what referred to it.
    virtual void RemoveDevice(const DevicePtr& device) = 0;

    // Devices: adding them, the sound card and numbering plan they depend on, and the numbers they
    // allocate.
    /// Appends the device unless the list holds it, makes this root its parent, tells its owner
    /// device, and answers its ID (a new device gets one on that read); 0 when there is no device.
    virtual qint32 AddDevice(const DevicePtr& device) = 0;
    virtual Types::SoundcardTypes SoundcardType() = 0;
    /// Whether a context has told the root its sound card yet: a load reads the devices first.
    virtual bool SoundcardTypeKnown() { return true; }
    /// The sound card is one of the Dante cards.
    virtual bool IsDante() = 0;
    /// The sound cards of the local controller, by device ID: its PCI_1 devices with a CobraNet
    /// card, its USB_1 devices otherwise.
    virtual QList<DevicePtr> LocalSoundcards() = 0;
    /// Every input of every audio-source device, in device order (a new list on every call).
    virtual QList<std::shared_ptr<Devices::Interfaces::IAudioSource>> AllAudioSources() = 0;
    /// The devices that own at least one noise-sensor group, in device order.
    virtual QList<DevicePtr> BrantisNoiseSensorDeviceList() = 0;
    /// Drops the references to objects that no longer exist; the save runs it first.
    virtual void CleanupReferences() = 0;
    /// The controller's numbering scheme, which sets the mic-number and frame-number limits.
    virtual Types::CalderixNumberingScheme NumberingScheme() = 0;
    /// The first free bundle of the device's system (system number x 1000 + 801 to 900, then 241 to
    /// 400, then 640 to 799); 0 when all are taken.
    virtual qint32 NextBundleNumber(Devices::Interfaces::IDevice& device) = 0;
    /// Whether a device of that system other than a telephone interface sends that bundle.
    virtual bool BundleExists(qint32 bundle, qint32 systemNumber) = 0;
    /// The lowest mic number from 1 to 240 (400 with 16-group bundles) no device holds; none when
    /// all are taken.
    virtual std::optional<qint32> NextMicNumber() = 0;
    /// The lowest mic number from 255 to 2096 no device holds; none when all are taken.
    virtual std::optional<qint32> NextVirtualMicNumber() = 0;
    /// The lowest frame number from 1 to the limit (32; 64 with 16-group bundles or a Dante card)
    /// that no amplifier frame other than device `id` uses; none when all are taken.
    virtual std::optional<qint32> NextBrantisAmpFrameNumber(qint32 id) = 0;
    /// The same over the bridge frames.
    virtual std::optional<qint32> NextBrantisBridgeFrameNumber(qint32 id) = 0;
    /// The first zone number after `start` of a run of `count` numbers no zone of another device
    /// uses.
    virtual qint32 NextZoneNumber(qint32 start, qint32 count, const Devices::Interfaces::IDevice* device) = 0;
    /// Drops the cached input and source lists, without a notification.
    virtual void InvalidateInputs() = 0;
    virtual std::shared_ptr<Interfaces::IZoneGroup> CurrentlySelectedZoneGroup() = 0;
    /// Always present.
    virtual std::shared_ptr<Telephone::ISipConfiguration> SipConfiguration() = 0;
    /// Reports an error and answers false when a device dials out through a button and no SIP
    /// extension may call out.
    virtual bool ValidateOutgoing() = 0;

    // Telephone menus and dial-out (telephone subsystem). The telephone-prompt library and the
    // template list are `TelephonePrompts` and `TelephoneTemplates` above.
    /// 1 + the largest telephone template ID, 1 when there is none: the built-in templates (999,
    /// 990, 991, 992) are neither counted nor handed out. A template whose ID is being assigned
    /// reads -1 meanwhile.
    virtual qint32 NextTelephoneTemplateID() = 0;
    /// The first action of `ActionList` whose input is the telephone interface and whose entry code
    /// is 113 (intercom), 114 (live) or 115 (delayed); none when there is none.
    virtual std::shared_ptr<MorvAction> DialOutIntercomAction() = 0;
    virtual std::shared_ptr<MorvAction> DialOutLiveAction() = 0;
    virtual std::shared_ptr<MorvAction> DialOutDelayedAction() = 0;
    /// The first device of the local controller that is the telephone interface, or none.
    virtual DevicePtr LocalTelephoneInterface() = 0;

    // SIP extensions.
    /// 1 + the largest ID of every SIP extension of every device; 1 when there is none. An
    /// extension whose ID is being assigned reads 0 meanwhile.
    virtual qint32 NextSIPExtensionID() = 0;

    // Tone schedules. The root owns the tone templates (it adds "Default Template" whenever the
    // list is empty) and is their owner; `CurrentSystemTime` above is the controller's clock.
    virtual const View<ToneSchedules::Interfaces::IToneTemplate>& ToneScheduleTemplates() = 0;
    virtual ToneSchedules::Interfaces::IToneTemplateOwner* ToneTemplateOwner() = 0;

    // Touch-screen station templates (their list is TouchMicTemplates; their actions belong to the
    // first default device of type TouchStationM61 and are removed through the root as action owner).
    /// One more than the largest touch template ID, 0 counted; a template whose ID is being
    /// assigned counts as 0.
    virtual qint32 NextTouchMicTemplateID() = 0;

    // Tone schedules, the days: one day schedule per planned date, in list order.
    virtual const View<ToneSchedules::Interfaces::IDaySchedule>& ToneScheduleDays() = 0;
    /// Appends the day unless the list holds it already.
    virtual void AddToneScheduleDay(const std::shared_ptr<ToneSchedules::Interfaces::IDaySchedule>& day) = 0;

    // Device actions: a device reads its own actions out of ActionList.
    /// The actions of ActionList naming device `deviceID` when it is given, else those naming the
    /// default-device type `inputType`; none when neither is given. In list order. A root keeps an
    /// ActionIndex over its list to answer in time proportional to the answer (ActionIndex::Scan
    /// walks the whole list).
    virtual QList<std::shared_ptr<MorvAction>> DeviceActions(std::optional<qint32> deviceID,
                                                             std::optional<Types::DeviceTypes> inputType) = 0;

    // Device supervision: the faults the controller reports as active, in arrival order. Devices
    // read it for their fault views; the root calls each device's FaultChanged when it changes.
    virtual const View<DisplayFault>& FaultList() = 0;

    // Root lists and selections: the list operations and selections other parts of the console
    // use besides those above. Appending ignores an object the list holds; removing one it does
    // not hold does nothing.
    /// Appended only when no language has the same code (exact comparison).
    virtual void AddLanguage(const std::shared_ptr<Interfaces::ILanguageEntry>& language) = 0;
    virtual void AddTake(const std::shared_ptr<Interfaces::IMorvTake>& take) = 0;
    virtual void RemoveTake(const std::shared_ptr<Interfaces::IMorvTake>& take) = 0;
    virtual void AddChime(const std::shared_ptr<Interfaces::IMorvTake>& chime) = 0;
    virtual void RemoveChime(const std::shared_ptr<Interfaces::IMorvTake>& chime) = 0;
    virtual void AddTelephonePrompt(const std::shared_ptr<Interfaces::IMorvTake>& prompt) = 0;
    virtual void RemoveTelephonePrompt(const std::shared_ptr<Interfaces::IMorvTake>& prompt) = 0;
    virtual void AddZoneGroup(const std::shared_ptr<Interfaces::IZoneGroup>& group) = 0;
    virtual void RemoveZoneGroup(const std::shared_ptr<Interfaces::IZoneGroup>& group) = 0;
    virtual void RemoveAnnouncementClass(const std::shared_ptr<Interfaces::IAnnouncementClass>& cls) = 0;
    virtual void AddAlertImage(const std::shared_ptr<Interfaces::IAlertImage>& image) = 0;
    virtual void RemoveAlertImage(const std::shared_ptr<Interfaces::IAlertImage>& image) = 0;
    virtual void AddEmailList(const std::shared_ptr<Interfaces::IEmailList>& list) = 0;
    virtual void RemoveEmailList(const std::shared_ptr<Interfaces::IEmailList>& list) = 0;
    virtual void AddGlobalAction(const std::shared_ptr<Interfaces::IGlobalAction>& action) = 0;
    virtual void RemoveGlobalAction(const std::shared_ptr<Interfaces::IGlobalAction>& action) = 0;
    virtual void AddToneTemplate(const std::shared_ptr<ToneSchedules::Interfaces::IToneTemplate>& value) = 0;
    virtual void RemoveToneTemplate(const std::shared_ptr<ToneSchedules::Interfaces::IToneTemplate>& value) = 0;
    virtual void AddTouchMicTemplate(const std::shared_ptr<MicTemplates::ITouchMicTemplate>& value) = 0;
    virtual void RemoveTouchMicTemplate(const std::shared_ptr<MicTemplates::ITouchMicTemplate>& value) = 0;
    virtual void AddMicM33Template(const std::shared_ptr<MicTemplates::IMicM33Template>& value) = 0;
    virtual void RemoveMicM33Template(const std::shared_ptr<MicTemplates::IMicM33Template>& value) = 0;
    /// The devices whose zones can be chosen, the zones of every output device under one entry.
    virtual QList<DevicePtr> GroupedOutputsList() = 0;
    QIV_PROPERTY_NAME(GroupedOutputsList)
    /// The first read picks the first device that is no member of a group device.
    virtual DevicePtr CurrentlySelectedDevice() = 0;
    virtual void SetCurrentlySelectedDevice(const DevicePtr& value) = 0;
    virtual void SetCurrentlySelectedZoneGroup(const std::shared_ptr<Interfaces::IZoneGroup>& value) = 0;

    // Numbering: user groups and IP addresses.
    /// One more than the largest user-group ID, 0 counted.
    virtual qint32 NextGroupID() = 0;
    /// Whether a device or a controller already uses the address (compared exactly).
    virtual bool IpExists(const QString& address) = 0;
    /// The first address from the local controller's up that no device or controller uses; none
    /// when that address is malformed or the addresses above it run out.
    virtual std::optional<QString> NextIPAddress() = 0;

    // Commands: what the configuration pages bind their add, remove and move buttons to. Each is
    // made with the root and lives as long as it.
    virtual GUI::RelayCommand& RemoveAlertImageCategoryCommand() = 0;
    virtual GUI::RelayCommand& AddAlertImageCategoryCommand() = 0;
    virtual GUI::RelayCommand& AddTakeCommand() = 0;
    virtual GUI::RelayCommand& RemoveTakeCommand() = 0;
    virtual GUI::RelayCommand& AddScheduledActionCommand() = 0;
    virtual GUI::RelayCommand& RemoveScheduledActionCommand() = 0;
    virtual GUI::RelayCommand& AddChimeCommand() = 0;
    virtual GUI::RelayCommand& RemoveChimeCommand() = 0;
    virtual GUI::RelayCommand& AddTelephonePromptCommand() = 0;
    virtual GUI::RelayCommand& RemoveTelephonePromptCommand() = 0;
    virtual GUI::RelayCommand& AddUserGroupCommand() = 0;
    virtual GUI::RelayCommand& RemoveUserGroupCommand() = 0;
    virtual GUI::RelayCommand& AddMicPasswordCommand() = 0;
    virtual GUI::RelayCommand& RemoveMicPasswordCommand() = 0;
    virtual GUI::RelayCommand& AddTelephoneTemplateCommand() = 0;
    virtual GUI::RelayCommand& RemoveTelephoneTemplateCommand() = 0;
    virtual GUI::RelayCommand& AddEventCommand() = 0;
    virtual GUI::RelayCommand& RemoveEventCommand() = 0;
    virtual GUI::RelayCommand& MoveEventUpCommand() = 0;
    virtual GUI::RelayCommand& MoveEventDownCommand() = 0;

    // Root record: the parts that also travel as documents of their own, each read alone.
    /// The tone-schedule days, then the tone templates, each replaced when the record holds it.
    virtual void ParseToneScheduleModel(const Model::Morv& record) = 0;
    /// The paging-station logins, replaced when the record holds the list (also an empty one).
    virtual void ParseMicPasswordsModel(const Model::Morv& record) = 0;
    /// The user groups, replaced when the record holds the list (also an empty one).
    virtual void ParseGroupsModel(const Model::Morv& record) = 0;
};

} // namespace ConfigurationObjects

Q_DECLARE_METATYPE(ConfigurationObjects::IMorv*)
