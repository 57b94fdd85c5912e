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
#include "config/root/ListedObjectWatch.h"
#include "config/schedules/interfaces/IToneTemplateOwner.h"
#include "core/EntryCodeRangeEntry.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/IMorv.h"
#include "core/types/ActionEnumerations.h"
#include "core/types/AudioEnumerations.h"
#include "core/types/DeviceEnumerations.h"
#include "core/types/ScheduleEnumerations.h"
#include "core/types/SystemEnumerations.h"
#include "model/records/Morv.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

#include <array>
#include <functional>
#include <initializer_list>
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
    QIV_QUIET(qint32, ID)
    QIV_QUIET_GET_OVERRIDE(bool, RequireSystemNumberUniqueness)
    // The sound card: a context tells it, after or before a load reads the devices.
    Q_PROPERTY(Types::SoundcardTypes SoundcardType READ SoundcardType WRITE SetSoundcardType)
    QIV_PROPERTY(bool, EnterpriseControlled)
    QIV_DERIVED_OVERRIDE(QString, DisplayString)

public:
    Types::SoundcardTypes SoundcardType() override { return m_SoundcardType; }
    void SetSoundcardType(Types::SoundcardTypes value)
    {
        m_SoundcardType = value;
        m_soundcardTypeKnown = true;
    }
    bool SoundcardTypeKnown() override { return m_soundcardTypeKnown; }

    // ---- Root record: load and save ----
    /// Replaces every part the record holds (an absent list keeps the root's; the tone schedules
    /// are left to ParseToneScheduleModel), then attaches the actions to their owners and rebuilds
    /// the devices' actions. A child that fails ends the load with a RootRecordError naming the
    /// part and position ("Devices[12]: ..."); the caller then discards the root.
    void ParseModel(const Model::Morv& record) override;
    /// Cleans the references up, then writes every part into a new record that replaces `record`
    /// once all are written: on a failure (a RootRecordError) `record` is as it was.
    void ApplyToModel(Model::Morv& record) override;
    void ParseToneScheduleModel(const Model::Morv& record) override;
    void ParseMicPasswordsModel(const Model::Morv& record) override;
    void ParseGroupsModel(const Model::Morv& record) override;

private:
    friend class MorvRecordReader;
    friend class MorvRecordWriter;
    Types::SoundcardTypes m_SoundcardType{};
    bool m_soundcardTypeKnown = false;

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

    // Stored lists.
    const View<MorvAction>& ActionList() override { return m_actionListView; }
    const View<IAnnouncementClass>& AnnouncementClasses() override { return m_announcementClassesView; }
    const View<IAlertImage>& AlertImages() override { return m_alertImagesView; }
    const View<IMorvTake>& Chimes() override { return m_chimesView; }
    /// The typed list of controllers (the untyped snapshot is Controllers()).
    const View<IController>& ControllerList() { return m_controllersView; }
    GUI::ViewModelList Controllers() override;
    const View<IDevice>& DeviceList() override { return m_deviceListView; }
    DevicePtr DeviceByID(qint32 id) override;
    /// Answered from an index by owner, kept while devices are only appended.
    QList<DevicePtr> DevicesOfOwner(qint32 owner) override;
    /// Each owner's sorted devices, kept until the list or a listed device's type, ID or owner changes.
    std::optional<QList<DevicePtr>> DevicesOfOwnerByType(qint32 owner) override;
    /// Made in one walk, kept until the list or a listed device's type, ID or owner changes.
    const QHash<const IDevice*, GroupPosition>* GroupPositions() override;
    /// Kept while devices are only appended and no listed device's offset changes.
    DeviceNumbersInUse* NodeIDOffsetsInUse() override { return &m_nodeIdOffsets; }
    const View<IEmailList>& EmailLists() override { return m_emailListsView; }
    /// The typed list of events (the untyped snapshot is Events()).
    const View<IEvent>& EventList() { return m_eventsView; }
    GUI::ViewModelList Events() override;
    const View<DisplayFault>& FaultList() override { return m_faultListView; }
    const View<IGlobalAction>& GlobalActions() override { return m_globalActionsView; }
    const View<ILanguageEntry>& Languages() override { return m_languagesView; }
    const View<IMicPassword>& MicPasswordList() override { return m_micPasswordListView; }
    const View<IScheduledAction>& ScheduledActions() override { return m_scheduledActionsView; }
    /// Counted as the list changes; counted afresh after a listed schedule's ActionID changed.
    const QHash<qint32, qsizetype>* ScheduledActionIDsInUse() override;
    const View<IMorvTake>& Takes() override { return m_takesView; }
    const View<IMorvTake>& TelephonePrompts() override { return m_telephonePromptsView; }
    const View<ITelephoneTemplate>& TelephoneTemplates() override { return m_telephoneTemplatesView; }
    const View<IDaySchedule>& ToneScheduleDays() override { return m_toneScheduleDaysView; }
    const View<IUserGroup>& GroupList() override { return m_userGroupsView; }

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
    const View<IDevice>& AlternateSources() override;
    QList<DevicePtr> GroupedOutputsList() override;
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

    // List operations. Appending ignores an object the list holds; removing one it does not hold
    // does nothing.
    void AddAction(const Ptr<MorvAction>& action) override;
    void RemoveAction(const Ptr<MorvAction>& action) override;
    /// What RemoveAction of each of `actions` in turn leaves, in one pass over the list: one
    /// Remove per run of neighbours removed when there are a few runs, else one Reset.
    void RemoveActions(const QList<Ptr<MorvAction>>& actions);
    void ClearActionList();
    void AddAlertImage(const Ptr<IAlertImage>& image) override;
    void RemoveAlertImage(const Ptr<IAlertImage>& image) override;
    void ClearAlertImages();
    void AddAlertImageCategory(const Ptr<IAlertImageCategory>& category);
    void RemoveAlertImageCategory(const Ptr<IAlertImageCategory>& category);
    void AddAnnouncementClass(const Ptr<IAnnouncementClass>& cls) override;
    void RemoveAnnouncementClass(const Ptr<IAnnouncementClass>& cls) override;
    void ClearAnnouncementClasses();
    void AddChime(const Ptr<IMorvTake>& chime) override;
    void RemoveChime(const Ptr<IMorvTake>& chime) override;
    void ClearChimes();
    void AddController(const Ptr<IController>& controller) override;
    void RemoveController(const Ptr<IController>& controller) override;
    void ClearControllers();
    /// Turns a stub device into a full one, appends the device unless the list holds it, makes this
    /// root its parent, tells its owner device and reads its ID (a new device gets one).
    qint32 AddDevice(const DevicePtr& device) override;
    void ClearDeviceList();
    void AddEmailList(const Ptr<IEmailList>& list) override;
    void RemoveEmailList(const Ptr<IEmailList>& list) override;
    void ClearEmailLists();
    void AddEvent(const Ptr<IEvent>& event);
    void RemoveEvent(const Ptr<IEvent>& event);
    void ClearEvents();
    void AddFault(const Ptr<DisplayFault>& fault);
    void RemoveFault(const Ptr<DisplayFault>& fault);
    void AddGlobalAction(const Ptr<IGlobalAction>& action) override;
    void RemoveGlobalAction(const Ptr<IGlobalAction>& action) override;
    void ClearGlobalActions();
    /// Appended only when no language has the same code (exact comparison).
    void AddLanguage(const Ptr<ILanguageEntry>& language) override;
    void ClearLanguages();
    void AddMicPassword(const Ptr<IMicPassword>& login) override;
    void RemoveMicPassword(const Ptr<IMicPassword>& login);
    void ClearMicPasswordList();
    void AddMicM33Template(const Ptr<IMicM33Template>& value) override;
    void RemoveMicM33Template(const Ptr<IMicM33Template>& value) override;
    void AddScheduledAction(const Ptr<IScheduledAction>& action);
    /// Also removes the scheduled action's own action from ActionList when that list holds it.
    void RemoveScheduledAction(const Ptr<IScheduledAction>& action);
    void ClearScheduledActions();
    void AddTake(const Ptr<IMorvTake>& take) override;
    void RemoveTake(const Ptr<IMorvTake>& take) override;
    void ClearTakes();
    void AddTelephonePrompt(const Ptr<IMorvTake>& prompt) override;
    void RemoveTelephonePrompt(const Ptr<IMorvTake>& prompt) override;
    void ClearTelephonePrompts();
    /// Adds each built-in telephone prompt whose ID no prompt has, in table order.
    void FillTelephonePrompts();
    void AddTelephoneTemplate(const Ptr<ITelephoneTemplate>& value) override;
    void RemoveTelephoneTemplate(const Ptr<ITelephoneTemplate>& value);
    void ClearTelephoneTemplates();
    void AddToneScheduleDay(const Ptr<IDaySchedule>& day) override;
    void RemoveToneScheduleDay(const Ptr<IDaySchedule>& day);
    void ClearToneScheduleDays();
    void AddToneTemplate(const Ptr<IToneTemplate>& value) override;
    void RemoveToneTemplate(const Ptr<IToneTemplate>& value) override;
    void ClearToneScheduleTemplates();
    void AddTouchMicTemplate(const Ptr<ITouchMicTemplate>& value) override;
    void RemoveTouchMicTemplate(const Ptr<ITouchMicTemplate>& value) override;
    void ClearTouchMicTemplates();
    void AddGroup(const Ptr<IUserGroup>& group);
    void AddUserGroup(const Ptr<IUserGroup>& group) { AddGroup(group); }
    void RemoveGroup(const Ptr<IUserGroup>& group);
    void ClearUserGroups();
    void AddZoneGroup(const Ptr<IZoneGroup>& group) override;
    void RemoveZoneGroup(const Ptr<IZoneGroup>& group) override;
    void ClearZoneGroups();
    void AddDayNightEntry(const Ptr<DayNightEntry>& entry);

    // Selections: what a page has chosen in each list. A first read may pick an item (silently);
    // writing compares by identity and accepts any object or none.
    Ptr<IMicM33Template> CurrentlySelectedM33Template();
    void SetCurrentlySelectedM33Template(const Ptr<IMicM33Template>& value);
    Ptr<IAlertImageCategory> CurrentlySelectedAlertImageCategory();
    void SetCurrentlySelectedAlertImageCategory(const Ptr<IAlertImageCategory>& value);
    Ptr<IAnnouncementClass> CurrentlySelectedAnnouncementClass();
    void SetCurrentlySelectedAnnouncementClass(const Ptr<IAnnouncementClass>& value);
    Ptr<IMorvTake> CurrentlySelectedChime();
    void SetCurrentlySelectedChime(const Ptr<IMorvTake>& value);
    DevicePtr CurrentlySelectedDevice() override;
    void SetCurrentlySelectedDevice(const DevicePtr& value) override;
    Ptr<IEvent> CurrentlySelectedEvent();
    void SetCurrentlySelectedEvent(const Ptr<IEvent>& value);
    Ptr<IGlobalAction> CurrentlySelectedGlobalAction();
    void SetCurrentlySelectedGlobalAction(const Ptr<IGlobalAction>& value);
    Ptr<IMicPassword> CurrentlySelectedMicPassword() override;
    void SetCurrentlySelectedMicPassword(const Ptr<IMicPassword>& value) override;
    Ptr<IScheduledAction> CurrentlySelectedScheduledAction();
    void SetCurrentlySelectedScheduledAction(const Ptr<IScheduledAction>& value);
    Ptr<ISoundMaskEQObject> CurrentlySelectedSoundMaskingChannel();
    void SetCurrentlySelectedSoundMaskingChannel(const Ptr<ISoundMaskEQObject>& value);
    Ptr<IController> CurrentlySelectedSystem();
    void SetCurrentlySelectedSystem(const Ptr<IController>& value);
    Ptr<IMorvTake> CurrentlySelectedTake();
    void SetCurrentlySelectedTake(const Ptr<IMorvTake>& value);
    Ptr<IMorvTake> CurrentlySelectedTelephonePrompt();
    void SetCurrentlySelectedTelephonePrompt(const Ptr<IMorvTake>& value);
    /// The first read never picks the built-in template 999; it can be chosen explicitly.
    Ptr<ITelephoneTemplate> CurrentlySelectedTelephoneTemplate();
    void SetCurrentlySelectedTelephoneTemplate(const Ptr<ITelephoneTemplate>& value);
    Ptr<IDaySchedule> CurrentlySelectedToneScheduleDay();
    void SetCurrentlySelectedToneScheduleDay(const Ptr<IDaySchedule>& value);
    Ptr<IToneTemplate> CurrentlySelectedToneScheduleTemplate();
    void SetCurrentlySelectedToneScheduleTemplate(const Ptr<IToneTemplate>& value);
    Ptr<ITouchMicTemplate> CurrentlySelectedTouchMicTemplate();
    void SetCurrentlySelectedTouchMicTemplate(const Ptr<ITouchMicTemplate>& value);
    Ptr<IUserGroup> CurrentlySelectedUserGroup();
    void SetCurrentlySelectedUserGroup(const Ptr<IUserGroup>& value);
    Ptr<IZoneGroup> CurrentlySelectedZoneGroup() override;
    void SetCurrentlySelectedZoneGroup(const Ptr<IZoneGroup>& value) override;

    // As owner of its own actions and of the tone templates.
    IMorv* ParentSystem() override { return this; }
    void BuildActionSlots() override {}
    const GUI::ReadOnlyObservableList<Ptr<MorvAction>>& Actions() override { return m_actionListView; }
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
    template <class T>
    void append(List<T>& list, const Ptr<T>& item);
    template <class T>
    void removeAndRecord(List<T>& list, const Ptr<T>& item);
    template <class T>
    void removeUnrecorded(List<T>& list, const Ptr<T>& item);
    template <class T>
    void clearAndRecord(List<T>& list);
    template <class T, class Rule>
    Ptr<T> firstRead(Ptr<T>& field, Rule rule);
    template <class T>
    void select(Ptr<T>& field, const Ptr<T>& value, const QString& name, std::initializer_list<QString> commandsBefore,
                std::initializer_list<QString> commandsAfter);
    void reevaluateCommands(std::initializer_list<QString> commandNames);

    // The change handlers of the fault, device and take lists; attached by the constructor before
    // anything can be added (MorvChangeHandlers.cpp).
    void onFaultListChanged(const GUI::ListChange<Ptr<DisplayFault>>& change);
    void onDeviceListChanged(const GUI::ListChange<DevicePtr>& change);
    void onTakeListChanged(const GUI::ListChange<Ptr<IMorvTake>>& change);
    /// Counts every take's ID afresh (reading an unnumbered take's ID numbers it).
    void countTakes();
    void countTake(const Ptr<IMorvTake>& take, int delta);
    void watchDevice(const DevicePtr& device);
    void unwatchDevice(const DevicePtr& device);
    // Reference clean-up: the device list's follow-up and the removal of a device tree.
    void followDeviceList();
    void removeDeviceTree(const DevicePtr& device, QSet<const IDevice*>& removing);
    qint32 m_deviceBatchDepth = 0;
    bool m_deviceBatchPending = false;

    /// Makes the 22 commands of the pages (MorvCommands.cpp).
    void createCommands();

    /// Fills `target` with the mic sources of the devices (ActionSources and AlternateSources).
    void refreshSources(List<IDevice>& target, bool alternate);
    /// The one entry of GroupedOutputsList that offers the zones of every output device: a stub
    /// device holding them (MorvSourceEntries.cpp).
    DevicePtr makeMicOutputsEntry(const QList<std::shared_ptr<Devices::Interfaces::IZone>>& zones);

    // 1. The stored lists, in declaration order.
    List<MorvAction> m_actionList;
    List<IDevice> m_actionSources;
    List<IAlertImageCategory> m_alertImageCategories;
    List<IAlertImageCategory> m_allAlertImageCategories;
    List<IDevice> m_alternateSources;
    List<IAnnouncementClass> m_announcementClasses;
    List<DayNightEntry> m_dayNightSchedule;
    GUI::ObservableList<GenderLanguagePair> m_genderLanguagePairs;
    List<IMicM33Template> m_micTemplatesM33;
    List<IToneTemplate> m_toneScheduleTemplates;
    List<ITouchMicTemplate> m_touchMicTemplates;
    List<IZoneGroup> m_zoneGroups;
    List<IAlertImage> m_alertImages;
    List<IMorvTake> m_chimes;
    List<IController> m_controllers;
    List<IDevice> m_deviceList;
    List<IEmailList> m_emailLists;
    List<IEvent> m_events;
    List<DisplayFault> m_faultList;
    List<IGlobalAction> m_globalActions;
    List<ILanguageEntry> m_languages;
    List<IMicPassword> m_micPasswordList;
    List<IScheduledAction> m_scheduledActions;
    List<IMorvTake> m_takes;
    List<IMorvTake> m_telephonePrompts;
    List<ITelephoneTemplate> m_telephoneTemplates;
    List<IDaySchedule> m_toneScheduleDays;
    List<IUserGroup> m_userGroups;

    // Their views, one each for the root's life.
    View<MorvAction> m_actionListView{m_actionList};
    View<IDevice> m_actionSourcesView{m_actionSources};
    View<IAlertImageCategory> m_alertImageCategoriesView{m_alertImageCategories};
    View<IAlertImageCategory> m_allAlertImageCategoriesView{m_allAlertImageCategories};
    View<IDevice> m_alternateSourcesView{m_alternateSources};
    View<IAnnouncementClass> m_announcementClassesView{m_announcementClasses};
    View<DayNightEntry> m_dayNightScheduleView{m_dayNightSchedule};
    GUI::ReadOnlyObservableList<GenderLanguagePair> m_genderLanguagePairsView{m_genderLanguagePairs};
    View<IMicM33Template> m_micTemplatesM33View{m_micTemplatesM33};
    View<IToneTemplate> m_toneScheduleTemplatesView{m_toneScheduleTemplates};
    View<ITouchMicTemplate> m_touchMicTemplatesView{m_touchMicTemplates};
    View<IZoneGroup> m_zoneGroupsView{m_zoneGroups};
    View<IAlertImage> m_alertImagesView{m_alertImages};
    View<IMorvTake> m_chimesView{m_chimes};
    View<IController> m_controllersView{m_controllers};
    View<IDevice> m_deviceListView{m_deviceList};
    View<IEmailList> m_emailListsView{m_emailLists};
    View<IEvent> m_eventsView{m_events};
    View<DisplayFault> m_faultListView{m_faultList};
    View<IGlobalAction> m_globalActionsView{m_globalActions};
    View<ILanguageEntry> m_languagesView{m_languages};
    View<IMicPassword> m_micPasswordListView{m_micPasswordList};
    View<IScheduledAction> m_scheduledActionsView{m_scheduledActions};
    View<IMorvTake> m_takesView{m_takes};
    View<IMorvTake> m_telephonePromptsView{m_telephonePrompts};
    View<ITelephoneTemplate> m_telephoneTemplatesView{m_telephoneTemplates};
    View<IDaySchedule> m_toneScheduleDaysView{m_toneScheduleDays};
    View<IUserGroup> m_userGroupsView{m_userGroups};

    // Scalars.
    std::optional<QDateTime> m_currentSystemTime;
    Clock m_clock;
    std::optional<QUuid> m_uid;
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
    ListedObjectWatch m_scheduledActionIDs{QStringLiteral("ActionID"), [this] { m_scheduledActionIdsCurrent = false; }};
    qint64 m_zoneGroupsGeneration = 0;
    qint64 m_zoneGroupsCompleteAt = -1;
    ListedObjectWatch m_zoneGroupIDs{QStringLiteral("ID"), [this] { ++m_zoneGroupsGeneration; }};
    QHash<qint32, std::weak_ptr<IZoneGroup>> m_zoneGroupsByID;
    qint64 m_zoneGroupsByIDAt = -1;
    // The takes by ID, counted (AddTake refuses an ID in use, the list reports a repeated one);
    // counted afresh after a take's ID changed.
    QHash<qint32, qsizetype> m_takeIdCounts;
    qsizetype m_takesRepeated = 0;
    bool m_takeIdsCurrent = false;
    ListedObjectWatch m_takeIDs{QStringLiteral("ID"), [this] { m_takeIdsCurrent = false; }};
    qint32 m_lookupsSinceDeviceChange = 0;

    // Selections, none after construction.
    Ptr<IMicM33Template> m_currentlySelectedM33Template;
    Ptr<IAlertImageCategory> m_currentlySelectedAlertImageCategory;
    Ptr<IAnnouncementClass> m_currentlySelectedAnnouncementClass;
    Ptr<IMorvTake> m_currentlySelectedChime;
    DevicePtr m_currentlySelectedDevice;
    Ptr<IEvent> m_currentlySelectedEvent;
    Ptr<IGlobalAction> m_currentlySelectedGlobalAction;
    Ptr<IMicPassword> m_currentlySelectedMicPassword;
    Ptr<IScheduledAction> m_currentlySelectedScheduledAction;
    Ptr<ISoundMaskEQObject> m_currentlySelectedSoundMaskingChannel;
    Ptr<IController> m_currentlySelectedSystem;
    Ptr<IMorvTake> m_currentlySelectedTake;
    Ptr<IMorvTake> m_currentlySelectedTelephonePrompt;
    Ptr<ITelephoneTemplate> m_currentlySelectedTelephoneTemplate;
    Ptr<IDaySchedule> m_currentlySelectedToneScheduleDay;
    Ptr<IToneTemplate> m_currentlySelectedToneScheduleTemplate;
    Ptr<ITouchMicTemplate> m_currentlySelectedTouchTemplate;
    Ptr<IUserGroup> m_currentlySelectedUserGroup;
    Ptr<IZoneGroup> m_currentlySelectedZoneGroup;

    // ---- Device actions and day schedules: the action index and the reader's day overload ----
public:
    /// Answered from the index over ActionList, in time proportional to the answer.
    QList<Ptr<MorvAction>> DeviceActions(std::optional<qint32> deviceID, std::optional<Types::DeviceTypes> inputType) override;

private:
    /// The day-schedule reader's form of AddToneScheduleDay: the same append. Code outside the
    /// root adds days through IMorv.
    void AddToneScheduleDay(const Ptr<ToneSchedules::DaySchedule>& day);
    /// Follows m_actionList, which is declared before it and so outlives it.
    ActionIndex m_actionIndex{m_actionListView};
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
