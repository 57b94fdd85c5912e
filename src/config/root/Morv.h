#pragma once
// The root of one system's configuration: every list of configured objects, the selections the
// pages bind to, the choice lists the editors offer and the objects every system owns once (fault
// catalogue, SIP settings, dial-out and advanced telephone settings, one default device per type).
//
// The root never replaces a list: each is created by the constructor and published through one
// live read-only view for the root's whole life, so a bound control keeps working. Everything runs
// on the UI thread; nothing here takes a lock. Objects reach the root through a non-owning IMorv*:
// the root outlives everything it holds.
//
// Selections are view state: writing one raises its change, never dirties the root, and tells the
// commands that depend on it (CommandStateChanged) to look again whether they can run.

#include "config/actions/ActionIndex.h"
#include "config/devices/interfaces/IDeviceListBatchHost.h"
#include "config/interfaces/IActionOwner.h"
#include "config/root/EntryCodeIndex.h"
#include "config/root/ListedObjectWatch.h"
#include "config/root/RootSelection.h"
#include "config/schedules/interfaces/IToneTemplateOwner.h"
#include "core/ChildList.h"
#include "core/EntryCodeRangeEntry.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/IMorv.h"
#include "core/TurnBudget.h"
#include "core/types/ActionEnumerations.h"
#include "core/types/AudioEnumerations.h"
#include "core/types/DeviceEnumerations.h"
#include "core/types/ScheduleEnumerations.h"
#include "core/types/SystemEnumerations.h"
#include "model/Forward.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace ConfigurationObjects {

class DayNightEntry;
class MorvCommands;
class SaveIndex;
class DisplayFault;
namespace Devices {
class Device;
namespace Interfaces {
class IAudioSource;
class IZone;
} // namespace Interfaces
namespace EQ::Interfaces {
class ISoundMaskEQObject;
}
} // namespace Devices
namespace Telephone {
class DialoutViewModel;
class AdvancedPhoneSettingsViewModel;
} // namespace Telephone
namespace ToneSchedules {
class DaySchedule;
}

class Morv : public GUI::QivViewModelBase,
             public IMorv,
             public Interfaces::IActionOwner,
             public ToneSchedules::Interfaces::IToneTemplateOwner,
             public Interfaces::IModelParser<Model::Morv>,
             public Devices::Interfaces::IDeviceListBatchHost {
    Q_OBJECT
    // Scalars: the record's values, stored as given (the ID starts at 1, the uniqueness check on).
    QIV_STORED(OWN, QUIET, qint32, ID, )
    QIV_STORED(GET_OVERRIDE, QUIET, bool, RequireSystemNumberUniqueness, )
    // The sound card: a context tells it, after or before a load reads the devices.
    Q_PROPERTY(Types::SoundcardTypes SoundcardType READ SoundcardType WRITE SetSoundcardType)
    QIV_PROPERTY(bool, EnterpriseControlled)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    Types::SoundcardTypes SoundcardType() override { return m_SoundcardType; }
    /// A card given by the stored settings, the controller or the user: the devices' network-audio
    /// units follow it from now on (a hold ends here).
    void SetSoundcardType(Types::SoundcardTypes value)
    {
        m_SoundcardType = value;
        m_soundcardTypeKnown = true;
        m_soundcardTypeGiven = true;
    }
    bool SoundcardTypeKnown() override { return m_soundcardTypeKnown; }
    /// The card to store with the site: none while nobody has given one, so that a site saved
    /// before its card was known still reads as one whose card is unknown.
    std::optional<Types::SoundcardTypes> GivenSoundcardType() const
    {
        return m_soundcardTypeGiven ? std::optional(m_SoundcardType) : std::nullopt;
    }
    /// Keeps the given card but leaves the network-audio units as read until a card is given
    /// again: the card a site was stored with would drop units its devices hold.
    void HoldNetworkAudioUnits() { m_soundcardTypeKnown = false; }
    /// Whether the card is known and given, and every device's network-audio units, at BeginEdit
    /// come back on CancelEdit: a card changed during the edit refits the units as they are read,
    /// and writing the card back makes it known and given.
    const QList<GUI::EditedPart>& EditedParts() const override;

    // ---- Root record: load and save ----
    /// Replaces every part the record holds (an absent list keeps the root's; the tone schedules
    /// are left to ParseToneScheduleModel), then attaches the actions to their owners and rebuilds
    /// the devices' actions. A child that fails ends the load with a RootRecordError naming the
    /// part and position ("Devices[12]: ..."); the caller then discards the root.
    void ParseModel(const Model::Morv& record) override;
    /// Cleans the references up, then writes every part into a new record that replaces `record`
    /// once all are written: on a failure (a RootRecordError) `record` is as it was.
    void ApplyToModel(Model::Morv& record) override;
    /// The same clean-up and record, handing the event loop back whenever `budget` is spent: the
    /// window takes no edits until it ends, and `record` must outlive it.
    QCoro::Task<> ApplyToModelInTurnsAsync(Model::Morv& record, GUI::TurnBudget& budget);
    void ParseToneScheduleModel(const Model::Morv& record) override;
    void ParseMicPasswordsModel(const Model::Morv& record) override;
    void ParseGroupsModel(const Model::Morv& record) override;

private:
    friend class LoadCompletion;
    friend class MorvRecordReader;
    friend class MorvRecordWriter;
    friend struct RootLists;
    Types::SoundcardTypes m_SoundcardType{};
    bool m_soundcardTypeKnown = false;
    bool m_soundcardTypeGiven = false;

public:
    // ---- end of root record ----

    template <class T>
    using List = GUI::ObservableList<std::shared_ptr<T>>;
    template <class T>
    using Ptr = std::shared_ptr<T>;
    using IDevice = Devices::Interfaces::IDevice;
    using IAlertImage = Interfaces::IAlertImage;
    using IAlertImageCategory = Interfaces::IAlertImageCategory;
    using IAnnouncementClass = Interfaces::IAnnouncementClass;
    using IEmailList = Interfaces::IEmailList;
    using IEvent = Interfaces::IEvent;
    using IGlobalAction = Interfaces::IGlobalAction;
    using ILanguageEntry = Interfaces::ILanguageEntry;
    using IMicPassword = Interfaces::IMicPassword;
    using IMorvTake = Interfaces::IMorvTake;
    using IScheduledAction = Interfaces::IScheduledAction;
    using IUserGroup = Interfaces::IUserGroup;
    using IZoneGroup = Interfaces::IZoneGroup;
    using IController = Controllers::IController;
    using IMicM33Template = MicTemplates::IMicM33Template;
    using ITouchMicTemplate = MicTemplates::ITouchMicTemplate;
    using IDaySchedule = ToneSchedules::Interfaces::IDaySchedule;
    using IToneTemplate = ToneSchedules::Interfaces::IToneTemplate;
    using ITelephoneTemplate = Telephone::ITelephoneTemplate;
    using ISoundMaskEQObject = Devices::EQ::Interfaces::ISoundMaskEQObject;
    using Clock = std::function<QDateTime()>;

    /// The number of built-in alert-image categories (IDs 1 to 8).
    static constexpr qint32 AlertImageCategorySlots = 8;
    /// The zone groups every system has, in the order they are added.
    static constexpr std::array<qint32, 5> BuiltInZoneGroupIDs{12345, 65535, 65534, 65533, 65532};
    /// The mic number of the paging station's own input ("Mic Local Input").
    static constexpr qint32 LocalMicInputNumber = 65534;

    Morv();
    ~Morv() override;

    // Scalars.
    bool IsDante() override;
    bool IsCobranet() override;
    /// The controller's numbering plan of this system (each root has its own).
    Types::CalderixNumberingScheme NumberingScheme() override { return m_numberingScheme; }
    void SetNumberingScheme(Types::CalderixNumberingScheme value) { m_numberingScheme = value; }
    /// The ranges ordinary entry codes are taken from, of this system (each root has its own).
    QList<EntryCodeRangeEntry> EntryCodeRanges() override { return m_entryCodeRanges; }
    /// Replaces the ranges; the entry-code allocator builds them from the configuration.
    void SetEntryCodeRanges(const QList<EntryCodeRangeEntry>& ranges) { m_entryCodeRanges = ranges; }
    TtsVoiceDefaults VoiceDefaults() override { return m_voiceDefaults; }
    void SetVoiceDefaults(const TtsVoiceDefaults& value) { m_voiceDefaults = value; }

    /// The controller's clock as last reported; the console's local time while none was.
    QDateTime CurrentSystemTime() override;
    void SetCurrentSystemTime(const QDateTime& value);
    QIV_PROPERTY_NAME(CurrentSystemTime)
    /// Where the local time comes from while the controller has reported none (tests pin it).
    void SetClock(Clock clock) { m_clock = std::move(clock); }

    /// The UI thread's queue, set once by the application object; null before. Work that must get
    /// back to the UI thread from elsewhere is queued on it.
    static std::shared_ptr<Platform::DispatcherQueue> DispatcherQueue();
    static void SetDispatcherQueue(std::shared_ptr<Platform::DispatcherQueue> queue);

    /// Created on the first read; an all-zero value is replaced. Never raised, never dirties.
    QUuid UId();
    void SetUId(const std::optional<QUuid>& value) { m_uid = value; }

    std::shared_ptr<Controllers::ILocalMorvController> LocalSystem() override;

    // Owned single objects.
    Faults::IFaultDescriptionManager* FaultManager() override { return m_faultManager.get(); }
    /// Replaces the fault catalogue without a notification.
    void SetFaultManager(const std::shared_ptr<Faults::IFaultDescriptionManager>& value) { m_faultManager = value; }
    std::shared_ptr<Telephone::ISipConfiguration> SipConfiguration() override { return m_sipConfiguration; }
    const std::shared_ptr<Telephone::DialoutViewModel>& DialoutDefinition() const { return m_dialoutDefinition; }
    const std::shared_ptr<Telephone::AdvancedPhoneSettingsViewModel>& AdvancedPhoneSettingsDefinition() const
    {
        return m_advancedPhoneSettingsDefinition;
    }
    /// One default device (IsDefault) per device type, in ascending type order; not in DeviceList.
    QList<DevicePtr> DefaultDeviceList() override { return m_defaultDeviceList; }

    // Fixed choice lists: every member of their enumeration, in ascending order.
    QList<Types::ActionTypes> ActionTypeList() const { return m_actionTypeList; }
    QList<Types::RelayTypes> ActivationTypeList() const { return m_activationTypeList; }
    QList<Types::RtpCodec> CodecList() const { return m_codecList; }
    QList<Types::QUELMChannelNumber> QUELMOutputChannelNumbers() const { return m_quelmOutputChannelNumbers; }
    QList<Types::QUELMChannelNumber> QUELMInputChannelNumbers() const { return m_quelmInputChannelNumbers; }
    QList<Types::MicLanguages> MicLanguageList() const { return m_micLanguageList; }
    QList<Types::ScheduleMode> ScheduleModeList() override { return m_scheduleModeList; }
    QList<Types::PalloType> PalloTypeList() const { return m_palloTypeList; }
    QList<Types::WEMBOType> WEMBOTypeList() const { return m_wemboTypeList; }
    QList<Types::DeviceTypes> DeviceTypeList() const { return m_deviceTypeList; }
    QList<Types::CobranetTransmitterTypes> TransmitterTypeList() const { return m_transmitterTypeList; }
    QList<Types::CobranetReceiverTypes> ReceiverTypeList() const { return m_receiverTypeList; }
    QList<Types::AudioVisual> AvFlags() const { return m_avFlags; }

    // Stored lists: their views are declared with the lists below.
    /// The controllers and events untyped (their typed views are ControllerList and EventList).
    GUI::ViewModelList Controllers() override;
    DevicePtr DeviceByID(qint32 id) override;
    /// Answered from an index by owner, kept while devices are only appended.
    QList<DevicePtr> DevicesOfOwner(qint32 owner) override;
    /// Each owner's sorted devices, kept until the list or a listed device's type, ID or owner changes.
    std::optional<QList<DevicePtr>> DevicesOfOwnerByType(qint32 owner) override;
    /// Made in one walk, kept until the list or a listed device's type, ID or owner changes.
    const QHash<const IDevice*, GroupPosition>* GroupPositions() override;
    /// Kept while devices are only appended and no listed device's offset changes.
    DeviceNumbersInUse* NodeIDOffsetsInUse() override { return &m_nodeIdOffsets; }
    GUI::ViewModelList Events() override;
    /// Counted as the list changes; counted afresh after a listed schedule's ActionID changed.
    const QHash<qint32, qsizetype>* ScheduledActionIDsInUse() override;
    quint64 ActionRebuildPass() const override { return m_actionRebuildPass; }

    // Lists completed on every read with their built-in members.
    const View<IAlertImageCategory>& AlertImageCategories() override;
    const View<IAlertImageCategory>& AllAlertImageCategories() override;
    const View<DayNightEntry>& DayNightSchedule();
    const View<IZoneGroup>& ZoneGroups() override;
    /// Answered from an index by ID while the list and its groups' IDs stay as ZoneGroups() left
    /// them; otherwise by walking the list.
    Ptr<IZoneGroup> ZoneGroupByID(qint32 id) override;
    const View<ITouchMicTemplate>& TouchMicTemplates() override;
    const View<IToneTemplate>& ToneScheduleTemplates() override;
    const View<IMicM33Template>& MicTemplatesM33() override;

    // Derived lists (1.110): cached until a device change, or refreshed on every read.
    const View<IDevice>& ActionSources() override;
    QIV_PROPERTY_NAME(ActionSources)
    const View<IDevice>& AlternateSources() override;
    QIV_PROPERTY_NAME(AlternateSources)
    QList<DevicePtr> GroupedOutputsList() override;
    QIV_PROPERTY_NAME(GroupedOutputsList)
    void InvalidateInputs() override;
    const GUI::ReadOnlyObservableList<GenderLanguagePair>& GenderLanguagePairs() override;

    // Sequences over the current lists (a new list on every call).
    QList<Ptr<ISoundMaskEQObject>> AllSoundMaskingChannels();
    GUI::ViewModelList IPv4Devices() override;
    QList<Ptr<Devices::Interfaces::IAudioSource>> AllAudioSources() override;
    QList<DevicePtr> BrantisNoiseSensorDeviceList() override;
    QList<DevicePtr> LocalSoundcards() override;
    QList<Ptr<MorvAction>> GetActionList(Types::DeviceTypes type);
    QList<Ptr<MorvAction>> ActionListM33() { return GetActionList(Types::DeviceTypes::StationM33); }

    // Lookups.
    std::shared_ptr<MorvAction> DialOutIntercomAction() override;
    std::shared_ptr<MorvAction> DialOutLiveAction() override;
    std::shared_ptr<MorvAction> DialOutDelayedAction() override;
    DevicePtr LocalTelephoneInterface() override;
    std::shared_ptr<IAnnouncementClass> TelephoneAnnouncementClass() override;

    // List operations beyond those the list declarations give (below, with the lists).
    /// What RemoveAction of each of `actions` in turn leaves, in one pass over the list: one
    /// Remove per run of neighbours removed when there are a few runs, else one Reset.
    void RemoveActions(const QList<Ptr<MorvAction>>& actions);
    /// Turns a stub device into a full one, appends the device unless the list holds it, makes this
    /// root its parent, tells its owner device and reads its ID (a new device gets one).
    qint32 AddDevice(const DevicePtr& device) override;
    /// Adds each built-in telephone prompt whose ID no prompt has, in table order.
    void FillTelephonePrompts();
    void AddUserGroup(const Ptr<IUserGroup>& group) { AddGroup(group); }

    // Selections: declared with their fields below (RootSelection.h).

    // As owner of its own actions and of the tone templates.
    IMorv* ParentSystem() override { return this; }
    void BuildActionSlots() override {}
    const GUI::ReadOnlyObservableList<Ptr<MorvAction>>& Actions() override { return m_actionList.view(); }
    ToneSchedules::Interfaces::IToneTemplateOwner* ToneTemplateOwner() override { return this; }
    IMorv* ToneTemplateParentSystem() override { return this; }

    /// Every stored list in configuration order, the completing lists read through their property.
    /// A snapshot: the caller may change the lists while it walks it.
    GUI::ViewModelList OwnedObjects() override;

    // Members filled by the allocator, clean-up and record issues of the root. Until then they
    // answer neutral values (see MorvPendingMembers.cpp).
    qint32 NextActionID() override;
    qint32 NextDeviceID() override;
    qint32 NextEventID() override;
    qint32 NextGlobalActionID() override;
    qint32 NextScheduledActionID() override;
    qint32 NextAnnouncementClassID(const IAnnouncementClass* cls) override;
    qint32 NextZoneGroupID() override;
    qint32 NextTakeID() override;
    qint32 NextEmailListID() override;
    qint32 NextPasswordID() override;
    qint32 NextGroupID() override;
    qint32 NextImageID() override;
    qint32 NextAlertImageCategoryID() override;
    qint32 NextEntryCode() override;
    qint32 NextPromptEntryCode() override;
    qint32 NextTemplateID() override;
    qint32 NextSystemID() override;
    qint32 NextTelephoneTemplateID() override;
    qint32 NextSIPExtensionID() override;
    qint32 NextTouchMicTemplateID() override;
    qint32 GetNextToneTemplateID() override;
    qint32 NextBundleNumber(IDevice& device) override;
    bool BundleExists(qint32 bundle, qint32 systemNumber) override;
    std::optional<qint32> NextMicNumber() override;
    std::optional<qint32> NextVirtualMicNumber() override;
    std::optional<qint32> NextBrantisAmpFrameNumber(qint32 id) override;
    std::optional<qint32> NextBrantisBridgeFrameNumber(qint32 id) override;
    qint32 NextZoneNumber(qint32 start, qint32 count, const IDevice* device) override;
    void ChangeLocalSystemIpAddress(const QString& oldAddress, const QString& newAddress) override;
    void FillOutDevices() override;
    /// Removes the device with its actions and, down to any depth, the devices it owns; every
    /// one is recorded as deleted (the device also when the list did not hold it).
    void RemoveDevice(const DevicePtr& device) override;
    bool ValidateOutgoing() override;
    bool IpExists(const QString& address) override;
    std::optional<QString> NextIPAddress() override;

    // ---- Reference clean-up and the device list's follow-up ----
    /// Runs the twelve repairs of ReferenceCleanup; the save calls it first.
    void CleanupReferences() override;
    /// While one is open, changes of DeviceList still watch and unwatch their devices, but the
    /// follow-up work (each device's device-dependent lists, the all-call group, the input lists,
    /// GroupedOutputsList) waits until the last open batch closes and then runs once. Filling the
    /// list device by device thus costs one pass instead of one per device.
    class DeviceListBatch {
    public:
        explicit DeviceListBatch(Morv& root);
        ~DeviceListBatch();
        DeviceListBatch(const DeviceListBatch&) = delete;
        DeviceListBatch& operator=(const DeviceListBatch&) = delete;

    private:
        Morv& m_root;
    };
    /// AddDevice for each device in order, inside one DeviceListBatch.
    void AddDevices(const QList<DevicePtr>& devices);
    /// True while a DeviceListBatch is open; the batch then runs the follow-up when it closes.
    bool DeferDeviceListFollowUp() override;
    // ---- end of reference clean-up ----

signals:
    /// The named command should ask again whether it can run (a selection it acts on changed).
    void CommandStateChanged(const QString& commandName);

private:

    // The change handlers of the fault, device and take lists; attached by the constructor before
    // anything can be added (MorvChangeHandlers.cpp).
    void onFaultListChanged(const GUI::ListChange<Ptr<DisplayFault>>& change);
    void onDeviceListChanged(const GUI::ListChange<DevicePtr>& change);
    void onTakeListChanged(const GUI::ListChange<Ptr<IMorvTake>>& change);
    /// Counts every take's ID afresh (reading an unnumbered take's ID numbers it).
    void countTakes();
    /// Throws when a listed take has the ID of `take` (AddTake refuses it before the insert).
    void refuseRepeatedTakeID(IMorvTake& take);
    void countTake(const Ptr<IMorvTake>& take, int delta);
    void watchDevice(const DevicePtr& device);
    void unwatchDevice(const DevicePtr& device);
    // Reference clean-up: the device list's follow-up and the removal of a device tree.
    void followDeviceList();
    void removeDeviceTree(const DevicePtr& device, QSet<const IDevice*>& removing);
    qint32 m_deviceBatchDepth = 0;
    bool m_deviceBatchPending = false;
    // While a batch is open: the largest device ID of the list's first m_deviceIDsCounted devices,
    // each of which has its number. Every device after them is read at each request, so that a
    // batch of devices that take their numbers as they join reads each device about once. Dropped
    // when the batch closes, when the list changes other than at its end and when an ID changes.
    qint64 m_largestCountedDeviceID = 0;
    qsizetype m_deviceIDsCounted = 0;
    void forgetCountedDeviceIDs();

    /// Makes the 22 commands of the pages (MorvCommands.cpp).
    void createCommands();

    /// Fills `target` with the mic sources of the devices (ActionSources and AlternateSources).
    void refreshSources(List<IDevice>& target, bool alternate);
    /// The one entry of GroupedOutputsList that offers the zones of every output device: a stub
    /// device holding them (MorvSourceEntries.cpp).
    DevicePtr makeMicOutputsEntry(const QList<std::shared_ptr<Devices::Interfaces::IZone>>& zones);

    // 1. The stored lists, in declaration order, each with its view and its operations. Appending
    // ignores an object the list holds and marks nothing dirty; removing one it does not hold does
    // nothing. A removal goes on the pending deletions, except from the lists the configuration
    // writes whole (writtenWhole); a clear puts every child on them.
    // The hooks are made in Morv.cpp, where the children's classes are known.
    template <class T>
    static GUI::ChildListHooks<T> deleting();
    // Logins, user groups, e-mail lists and alert images are written whole with the configuration,
    // so the controller needs no deletion of them; the root still becomes dirty, or a save would
    // not see that one went.
    template <class T>
    static GUI::ChildListHooks<T> writtenWhole();
    // The hooks of the lists that do more.
    GUI::ChildListHooks<IDevice> deviceListHooks();
    static GUI::ChildListHooks<DisplayFault> faultListHooks();
    GUI::ChildListHooks<ILanguageEntry> languageHooks();
    GUI::ChildListHooks<IScheduledAction> scheduledActionHooks();
    GUI::ChildListHooks<IMorvTake> takeHooks();

    QIV_CHILD_LIST_NAMED(MorvAction, m_actionList, ActionList, override, AddAction, override, RemoveAction, override,
                         ClearActionList, deleting<MorvAction>())
private:
    List<IDevice> m_actionSources;
    QIV_CHILD_LIST_NAMED(IAlertImageCategory, m_alertImageCategories, , , AddAlertImageCategory, , RemoveAlertImageCategory, ,
                         , deleting<IAlertImageCategory>())
private:
    List<IAlertImageCategory> m_allAlertImageCategories;
    List<IDevice> m_alternateSources;
    QIV_CHILD_LIST_NAMED(IAnnouncementClass, m_announcementClasses, AnnouncementClasses, override, AddAnnouncementClass, override,
                         RemoveAnnouncementClass, override, ClearAnnouncementClasses, deleting<IAnnouncementClass>())
    QIV_CHILD_LIST_NAMED(DayNightEntry, m_dayNightSchedule, , , AddDayNightEntry, , , , , deleting<DayNightEntry>())
private:
    GUI::ObservableList<GenderLanguagePair> m_genderLanguagePairs;
    QIV_CHILD_LIST_NAMED(IMicM33Template, m_micTemplatesM33, , , AddMicM33Template, override, RemoveMicM33Template, override, ,
                         deleting<IMicM33Template>())
    QIV_CHILD_LIST_NAMED(IToneTemplate, m_toneScheduleTemplates, , , AddToneTemplate, override, RemoveToneTemplate, override,
                         ClearToneScheduleTemplates, deleting<IToneTemplate>())
    QIV_CHILD_LIST_NAMED(ITouchMicTemplate, m_touchMicTemplates, , , AddTouchMicTemplate, override, RemoveTouchMicTemplate, override,
                         ClearTouchMicTemplates, deleting<ITouchMicTemplate>())
    QIV_CHILD_LIST_NAMED(IZoneGroup, m_zoneGroups, , , AddZoneGroup, override, RemoveZoneGroup, override, ClearZoneGroups,
                         deleting<IZoneGroup>())
    QIV_CHILD_LIST_NAMED(IAlertImage, m_alertImages, AlertImages, override, AddAlertImage, override, RemoveAlertImage, override,
                         ClearAlertImages, writtenWhole<IAlertImage>())
    QIV_CHILD_LIST_NAMED(IMorvTake, m_chimes, Chimes, override, AddChime, override, RemoveChime, override, ClearChimes,
                         deleting<IMorvTake>())
    /// The typed list of controllers (the untyped snapshot is Controllers()).
    QIV_CHILD_LIST_NAMED(IController, m_controllers, ControllerList, , AddController, override, RemoveController, override,
                         ClearControllers, deleting<IController>())
    // Devices are added through AddDevice and removed through RemoveDevice.
    QIV_CHILD_LIST_NAMED(IDevice, m_deviceList, DeviceList, override, , , , , ClearDeviceList, deviceListHooks())
    QIV_CHILD_LIST_NAMED(IEmailList, m_emailLists, EmailLists, override, AddEmailList, override, RemoveEmailList, override,
                         ClearEmailLists, writtenWhole<IEmailList>())
    /// The typed list of events (the untyped snapshot is Events()).
    QIV_CHILD_LIST_NAMED(IEvent, m_events, EventList, , AddEvent, , RemoveEvent, , ClearEvents, deleting<IEvent>())
    // A shown fault is no configuration: removing it changes nothing to save.
    QIV_CHILD_LIST_NAMED(DisplayFault, m_faultList, FaultList, override, AddFault, , RemoveFault, , ,
                         faultListHooks())
    QIV_CHILD_LIST_NAMED(IGlobalAction, m_globalActions, GlobalActions, override, AddGlobalAction, override, RemoveGlobalAction,
                         override, ClearGlobalActions, deleting<IGlobalAction>())
    /// AddLanguage appends only when no language has the same code (exact comparison).
    QIV_CHILD_LIST_NAMED(ILanguageEntry, m_languages, Languages, override, AddLanguage, override, , , ClearLanguages, languageHooks())
    QIV_CHILD_LIST_NAMED(IMicPassword, m_micPasswordList, MicPasswordList, override, AddMicPassword, override, RemoveMicPassword, ,
                         ClearMicPasswordList, writtenWhole<IMicPassword>())
    /// RemoveScheduledAction also removes the scheduled action's own action from ActionList when
    /// that list holds it.
    QIV_CHILD_LIST_NAMED(IScheduledAction, m_scheduledActions, ScheduledActions, override, AddScheduledAction, ,
                         RemoveScheduledAction, , ClearScheduledActions, scheduledActionHooks())
    /// AddTake refuses a take whose ID a listed take has (MorvChangeHandlers.cpp).
    QIV_CHILD_LIST_NAMED(IMorvTake, m_takes, Takes, override, AddTake, override, RemoveTake, override, ClearTakes, takeHooks())
    QIV_CHILD_LIST_NAMED(IMorvTake, m_telephonePrompts, TelephonePrompts, override, AddTelephonePrompt, override,
                         RemoveTelephonePrompt, override, ClearTelephonePrompts, deleting<IMorvTake>())
    QIV_CHILD_LIST_NAMED(ITelephoneTemplate, m_telephoneTemplates, TelephoneTemplates, override, AddTelephoneTemplate, override,
                         RemoveTelephoneTemplate, , ClearTelephoneTemplates, deleting<ITelephoneTemplate>())
    QIV_CHILD_LIST_NAMED(IDaySchedule, m_toneScheduleDays, ToneScheduleDays, override, AddToneScheduleDay, override,
                         RemoveToneScheduleDay, , ClearToneScheduleDays, deleting<IDaySchedule>())
    QIV_CHILD_LIST_NAMED(IUserGroup, m_userGroups, GroupList, override, AddGroup, , RemoveGroup, , ClearUserGroups,
                         writtenWhole<IUserGroup>())

private:
    // The views of the lists the root fills itself, one each for the root's life.
    View<IDevice> m_actionSourcesView{m_actionSources};
    View<IAlertImageCategory> m_allAlertImageCategoriesView{m_allAlertImageCategories};
    View<IDevice> m_alternateSourcesView{m_alternateSources};
    GUI::ReadOnlyObservableList<GenderLanguagePair> m_genderLanguagePairsView{m_genderLanguagePairs};

    // Scalars.
    std::optional<QDateTime> m_currentSystemTime;
    Clock m_clock;
    std::optional<QUuid> m_uid;
    /// The devices' action rebuild of a load: its number while it runs, else 0.
    quint64 m_actionRebuildPass = 0;
    quint64 m_actionRebuildPasses = 0;
    Types::CalderixNumberingScheme m_numberingScheme = Types::CalderixNumberingScheme::sm32Group;
    QList<EntryCodeRangeEntry> m_entryCodeRanges;
    TtsVoiceDefaults m_voiceDefaults;

    // Choice lists.
    QList<Types::ActionTypes> m_actionTypeList;
    QList<Types::RelayTypes> m_activationTypeList;
    QList<Types::RtpCodec> m_codecList;
    QList<Types::QUELMChannelNumber> m_quelmOutputChannelNumbers;
    QList<Types::QUELMChannelNumber> m_quelmInputChannelNumbers;
    QList<Types::MicLanguages> m_micLanguageList;
    QList<Types::ScheduleMode> m_scheduleModeList;
    QList<Types::PalloType> m_palloTypeList;
    QList<Types::WEMBOType> m_wemboTypeList;
    QList<Types::DeviceTypes> m_deviceTypeList;
    QList<Types::CobranetTransmitterTypes> m_transmitterTypeList;
    QList<Types::CobranetReceiverTypes> m_receiverTypeList;
    QList<Types::AudioVisual> m_avFlags;

    // Owned single objects.
    std::shared_ptr<Faults::IFaultDescriptionManager> m_faultManager;
    std::shared_ptr<Telephone::AdvancedPhoneSettingsViewModel> m_advancedPhoneSettingsDefinition;
    std::shared_ptr<Telephone::DialoutViewModel> m_dialoutDefinition;
    std::shared_ptr<Telephone::ISipConfiguration> m_sipConfiguration;
    QList<DevicePtr> m_defaultDeviceList;
    /// The change subscriptions of the listed devices (GroupedOutputsList follows their type).
    QHash<const IDevice*, QMetaObject::Connection> m_deviceWatches;
    // DeviceList by ID, the first device of each ID; rebuilt on the next lookup after the list or
    // a device's ID changes, and brought up to date with the devices appended since.
    QHash<qint32, std::weak_ptr<IDevice>> m_devicesByID;
    qsizetype m_devicesIndexed = 0;
    bool m_devicesByIDCurrent = false;
    // DeviceList by OwnerDeviceID (0 for none), in list order; dropped when the list changes other
    // than at its end or a device's owner changes, and brought up to date with appended devices.
    QHash<qint32, QList<DevicePtr>> m_devicesByOwner;
    qsizetype m_devicesByOwnerIndexed = 0;
    bool m_devicesByOwnerCurrent = false;
    // Set for good once a listed device cannot tell of its changes: the lookups then walk.
    bool m_unwatchedDevices = false;
    void dropDevicesByOwner();
    // What a walk of the list with the devices' types gave (the sorted devices of each owner asked
    // for, the group positions); dropped on any change of the list and when a listed device's
    // type, ID or owner changes.
    QHash<qint32, QList<DevicePtr>> m_devicesByOwnerByType;
    QHash<const IDevice*, GroupPosition> m_groupPositions;
    bool m_groupPositionsCurrent = false;
    quint64 m_typedDeviceViewsGeneration = 0;
    void dropTypedDeviceViews();
    // The node-ID offsets the listed devices hold (the numbering fills it); emptied like the index
    // by owner, and when a listed device's offset changes.
    DeviceNumbersInUse m_nodeIdOffsets;
    // Set while a repairing getter reads its list's IDs (a read may number an entry through it).
    bool m_repairingAlertImageCategories = false;
    bool m_repairingZoneGroups = false;
    // Counts the changes of the zone-group list and of its groups' IDs; ZoneGroups() has nothing
    // to repair while it stands where the last complete walk left it.
    void watchZoneGroups(const GUI::ListChange<Ptr<IZoneGroup>>& change);
    // The action IDs the scheduled actions name, counted; counted afresh after one's ActionID
    // changed or when one cannot tell of its changes.
    void onScheduledActionsChanged(const GUI::ListChange<Ptr<IScheduledAction>>& change);
    void countScheduledActionID(const Ptr<IScheduledAction>& action, int delta);
    QHash<qint32, qsizetype> m_scheduledActionIdCounts;
    bool m_scheduledActionIdsCurrent = false;
    // The watches are made with the root (Morv.cpp), where the watched classes are known.
    ListedObjectWatch m_scheduledActionIDs;
    qint64 m_zoneGroupsGeneration = 0;
    // The change count (GUI::ChangeCount) at which a search for zone numbers last numbered no
    // device and announced nothing; none before the first such search.
    std::optional<quint64> m_zoneSearchIdleAt;
    qint64 m_zoneGroupsCompleteAt = -1;
    ListedObjectWatch m_zoneGroupIDs;
    QHash<qint32, std::weak_ptr<IZoneGroup>> m_zoneGroupsByID;
    qint64 m_zoneGroupsByIDAt = -1;
    // The takes by ID, counted (AddTake refuses an ID in use, the list reports a repeated one);
    // counted afresh after a take's ID changed.
    QHash<qint32, qsizetype> m_takeIdCounts;
    qsizetype m_takesRepeated = 0;
    bool m_takeIdsCurrent = false;
    ListedObjectWatch m_takeIDs;
    qint32 m_lookupsSinceDeviceChange = 0;

    // Selections: what a page has chosen in each list, none after construction (RootSelection.h).
    // A first read may pick an item (silently); writing compares by identity, accepts any object
    // or none and asks the commands that work on it (its list's row, RootLists.h) to look again
    // whether they can run.
    template <class T>
    static Ptr<T> firstOf(const View<T>& list)
    {
        return list.isEmpty() ? nullptr : list.at(0);
    }
    template <class T>
    static Ptr<T> firstOf(const QList<Ptr<T>>& list)
    {
        return list.isEmpty() ? nullptr : list.first();
    }
    // The first reads that look into the items (Morv.cpp).
    DevicePtr firstUngroupedDevice();
    /// The first of AllSoundMaskingChannels, made and found without making the others.
    Ptr<ISoundMaskEQObject> firstSoundMaskingChannel();
    /// Offers each masking channel in the order of AllSoundMaskingChannels until `visit` answers
    /// false.
    void walkSoundMaskingChannels(const std::function<bool(const Ptr<ISoundMaskEQObject>&)>& visit);
    Ptr<IController> localController();
    Ptr<ITelephoneTemplate> firstOperatorTemplate();

    QIV_ROOT_SELECTION(IMicM33Template, CurrentlySelectedM33Template, , [this] { return firstOf(MicTemplatesM33()); })
    QIV_ROOT_SELECTION(IAlertImageCategory, CurrentlySelectedAlertImageCategory, )
    QIV_ROOT_SELECTION(IAnnouncementClass, CurrentlySelectedAnnouncementClass, , [this] { return firstOf(m_announcementClasses.view()); })
    QIV_ROOT_SELECTION(IMorvTake, CurrentlySelectedChime, , [this] { return firstOf(m_chimes.view()); })
    /// A member of a group device is reached through its group, never selected first.
    QIV_ROOT_SELECTION(IDevice, CurrentlySelectedDevice, override, [this] { return firstUngroupedDevice(); })
    QIV_ROOT_SELECTION(IEvent, CurrentlySelectedEvent, , [this] { return firstOf(m_events.view()); })
    QIV_ROOT_SELECTION(IGlobalAction, CurrentlySelectedGlobalAction, , [this] { return firstOf(m_globalActions.view()); })
    QIV_ROOT_SELECTION(IMicPassword, CurrentlySelectedMicPassword, override, [this] { return firstOf(m_micPasswordList.view()); })
    QIV_ROOT_SELECTION(IScheduledAction, CurrentlySelectedScheduledAction, )
    QIV_ROOT_SELECTION(ISoundMaskEQObject, CurrentlySelectedSoundMaskingChannel, , [this] { return firstSoundMaskingChannel(); })
    QIV_ROOT_SELECTION(IController, CurrentlySelectedSystem, , [this] { return localController(); })
    QIV_ROOT_SELECTION(IMorvTake, CurrentlySelectedTake, , [this] { return firstOf(m_takes.view()); })
    QIV_ROOT_SELECTION(IMorvTake, CurrentlySelectedTelephonePrompt, , [this] { return firstOf(m_telephonePrompts.view()); })
    /// The first read never picks the built-in template 999; it can be chosen explicitly.
    QIV_ROOT_SELECTION(ITelephoneTemplate, CurrentlySelectedTelephoneTemplate, , [this] { return firstOperatorTemplate(); })
    QIV_ROOT_SELECTION(IDaySchedule, CurrentlySelectedToneScheduleDay, , [this] { return firstOf(m_toneScheduleDays.view()); })
    QIV_ROOT_SELECTION(IToneTemplate, CurrentlySelectedToneScheduleTemplate, , [this] { return firstOf(ToneScheduleTemplates()); })
    QIV_ROOT_SELECTION(ITouchMicTemplate, CurrentlySelectedTouchMicTemplate, , [this] { return firstOf(TouchMicTemplates()); })
    QIV_ROOT_SELECTION(IUserGroup, CurrentlySelectedUserGroup, , [this] { return firstOf(m_userGroups.view()); })
    QIV_ROOT_SELECTION(IZoneGroup, CurrentlySelectedZoneGroup, override, [this] { return firstOf(ZoneGroups()); })

private:
    // ---- Device actions and day schedules: the action index and the reader's day overload ----
public:
    /// Answered from the index over ActionList, in time proportional to the answer.
    QList<Ptr<MorvAction>> DeviceActions(std::optional<qint32> deviceID, std::optional<Types::DeviceTypes> inputType) override;

private:
    /// The day-schedule reader's form of AddToneScheduleDay: the same append. Code outside the
    /// root adds days through IMorv.
    void AddToneScheduleDay(const Ptr<ToneSchedules::DaySchedule>& day);
    /// Follows m_actionList, which is declared before it and so outlives it.
    ActionIndex m_actionIndex{m_actionList.view()};
    /// The entry codes the actions of ActionList take; follows the list like the index above.
    EntryCodeIndex m_entryCodes{m_actionList.view()};
    // ---- end of device actions and day schedules ----

    // ---- Commands: the pages' add, remove and move commands (MorvCommands.cpp) ----
public:
    GUI::RelayCommand& RemoveAlertImageCategoryCommand() override;
    GUI::RelayCommand& AddAlertImageCategoryCommand() override;
    GUI::RelayCommand& AddSystemCommand();
    GUI::RelayCommand& DeleteSystemCommand();
    GUI::RelayCommand& AddTakeCommand() override;
    GUI::RelayCommand& RemoveTakeCommand() override;
    GUI::RelayCommand& AddScheduledActionCommand() override;
    GUI::RelayCommand& RemoveScheduledActionCommand() override;
    GUI::RelayCommand& AddChimeCommand() override;
    GUI::RelayCommand& RemoveChimeCommand() override;
    GUI::RelayCommand& AddTelephonePromptCommand() override;
    GUI::RelayCommand& RemoveTelephonePromptCommand() override;
    GUI::RelayCommand& AddUserGroupCommand() override;
    GUI::RelayCommand& RemoveUserGroupCommand() override;
    GUI::RelayCommand& AddMicPasswordCommand() override;
    GUI::RelayCommand& RemoveMicPasswordCommand() override;
    GUI::RelayCommand& AddTelephoneTemplateCommand() override;
    GUI::RelayCommand& RemoveTelephoneTemplateCommand() override;
    GUI::RelayCommand& AddEventCommand() override;
    GUI::RelayCommand& RemoveEventCommand() override;
    GUI::RelayCommand& MoveEventUpCommand() override;
    GUI::RelayCommand& MoveEventDownCommand() override;
    /// The commands as a table, with the actions of the waiting ones to await.
    MorvCommands& Commands() { return *m_commands; }

private:
    friend class MorvCommands;
    std::unique_ptr<MorvCommands> m_commands;
    // ---- end of commands ----

    // ---- Save: the numbers handed out while the record is written (SaveIndex) ----
private:
    std::unique_ptr<SaveIndex> m_saveIndex;
    // Outside a save the same index stands for the numbers in use, dropped whenever a number may
    // have come free (a device's mic or frame number, ID or type changed, the list changed) or
    // went to a device the list does not hold: reading an unnumbered device once every number is
    // taken no longer searches the site.
    std::shared_ptr<SaveIndex> m_numbersInUse;
    /// The save's index, else the standing one, held by the caller while it asks (a read may
    /// drop the standing one).
    std::shared_ptr<SaveIndex> numbersInUse();
    // ---- end of save ----
};

} // namespace ConfigurationObjects

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::MorvAction)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Interfaces::IAlertImageCategory)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Interfaces::IAnnouncementClass)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::DayNightEntry)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::MicTemplates::IMicM33Template)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::ToneSchedules::Interfaces::IToneTemplate)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::MicTemplates::ITouchMicTemplate)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Interfaces::IZoneGroup)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Interfaces::IAlertImage)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Interfaces::IMorvTake)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Controllers::IController)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::Interfaces::IDevice)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Interfaces::IEmailList)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Interfaces::IEvent)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::DisplayFault)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Interfaces::IGlobalAction)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Interfaces::ILanguageEntry)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Interfaces::IMicPassword)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Interfaces::IScheduledAction)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Telephone::ITelephoneTemplate)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::ToneSchedules::Interfaces::IDaySchedule)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Interfaces::IUserGroup)
