/*
 * Stands in for the configuration root by pairing public stores with private read-only views: a
 * test writes to a store, and the code under test sees the entries through the interface accessor.
 * Scalar state works in a similar way, with a public field that the test sets and a short override
 * that returns it. Some overrides only raise a counter, so a test can check that the call was
 * made. Queries for device actions take a path of their own, through an index built over the
 * action view. Views and index are built from members declared before them, so member order
 * matters here.
 */
#pragma once
// A configuration root for tests: it offers the collections of the root interface from plain lists
// the test fills in, and allocates IDs and entry codes by the root's own rules over those lists.

#include "config/faults/DisplayFault.h"
#include "support/FakeSipConfiguration.h"
#include "config/actions/ActionIndex.h"
#include "config/interfaces/IActionOwner.h"
#include "config/schedules/interfaces/IDaySchedule.h"
#include "config/schedules/interfaces/IToneTemplate.h"
#include "config/schedules/interfaces/IToneTemplateOwner.h"
#include "config/root/SaveIndex.h"
#include "core/IMorv.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"

#include <QSet>

#include <array>
#include <memory>
#include <stdexcept>

namespace TestSupport {

// The view model base stays first in the list, because Qt's moc expects the QObject side of a
// class with several bases to come first. The object is also the owner of its actions and of its
// tone templates, so the owner and parent accessors further down simply return this.
class FakeMorv : public GUI::QivViewModelBase,
                 public ConfigurationObjects::IMorv,
                 public ConfigurationObjects::Interfaces::IActionOwner,
                 public ConfigurationObjects::ToneSchedules::Interfaces::IToneTemplateOwner {
    Q_OBJECT

public:
    // Entries are held by shared_ptr, so a test can keep its own pointer to an object it adds and
    // change that object later; the change shows through the view as well, since both sides refer
    // to one object.
    template <class T>
    using List = GUI::ObservableList<std::shared_ptr<T>>;
    using IDevice = ConfigurationObjects::Devices::Interfaces::IDevice;

    // The constructor is private, so an instance comes from here and is held by shared_ptr from
    // the start. Keep that pointer for as long as references to views or commands, or the raw
    // owner pointers, are in use: they all point into this object.
    static std::shared_ptr<FakeMorv> Create();
    ~FakeMorv() override;

    // Controllers, events and IPv4 devices are plain lists that their accessors return by value. A
    // caller therefore holds the list as it was at the call and must ask again to see later
    // additions, unlike the stores below, which are read through views.
    GUI::ViewModelList ControllerList;
    GUI::ViewModelList EventList;
    // A list of its own: the accessor does not derive it from ControllerList or DeviceStore, so a
    // test that needs an IPv4 device here has to add it here too.
    GUI::ViewModelList IPv4DeviceList;

    // The lists behind the typed views; tests fill them directly.
    List<ConfigurationObjects::MorvAction> ActionStore;
    // This and the stores that follow work alike: the test appends here, and the accessor returns
    // the view built from this store. Filling a store directly skips whatever checks the matching
    // Add method makes.
    List<ConfigurationObjects::Interfaces::IEmailList> EmailListStore;
    List<ConfigurationObjects::Interfaces::IZoneGroup> ZoneGroupStore;
    List<ConfigurationObjects::Interfaces::IMorvTake> TakeStore;
    List<ConfigurationObjects::Interfaces::IMorvTake> ChimeStore;
    List<ConfigurationObjects::Interfaces::IMorvTake> TelephonePromptStore;
    List<ConfigurationObjects::Interfaces::IGlobalAction> GlobalActionStore;
    List<ConfigurationObjects::Interfaces::IScheduledAction> ScheduledActionStore;
    List<ConfigurationObjects::Interfaces::IAnnouncementClass> AnnouncementClassStore;
    // One store serves both category accessors, AllAlertImageCategories and AlertImageCategories,
    // so a test cannot make the two answers differ.
    List<ConfigurationObjects::Interfaces::IAlertImageCategory> AlertImageCategoryStore;
    List<ConfigurationObjects::Interfaces::IAlertImage> AlertImageStore;
    List<ConfigurationObjects::MicTemplates::ITouchMicTemplate> TouchMicTemplateStore;
    List<ConfigurationObjects::MicTemplates::IMicM33Template> MicTemplateM33Store;
    List<ConfigurationObjects::Telephone::ITelephoneTemplate> TelephoneTemplateStore;
    // Kept apart from DeviceStore: a device put here is returned by DefaultDeviceList but does not
    // show up in DeviceList through this field.
    QList<std::shared_ptr<IDevice>> DefaultDevices;
    List<IDevice> DeviceStore;
    List<ConfigurationObjects::Interfaces::IUserGroup> GroupStore;
    List<ConfigurationObjects::Interfaces::IMicPassword> MicPasswordStore;
    // The action sources are not worked out from DeviceStore. A device that should appear both in
    // DeviceList and in ActionSources has to be in both stores, and the same goes for
    // AlternateSourceStore.
    List<IDevice> ActionSourceStore;
    List<IDevice> AlternateSourceStore;
    // Holds the pairs as values and not through shared_ptr, which is why the List alias does not
    // fit and the type is written out here and again at its view.
    GUI::ObservableList<ConfigurationObjects::GenderLanguagePair> GenderLanguagePairStore;
    // Null until a test sets it, and LocalSystem then returns null as well. Code that needs a
    // local controller must be given one first.
    std::shared_ptr<ConfigurationObjects::Controllers::ILocalMorvController> Local;
    std::shared_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass> TelephoneClass;
    // A default QDateTime is invalid, so CurrentSystemTime gives an invalid time until a test sets
    // one. The value does not advance by itself, which keeps time-dependent results repeatable.
    QDateTime SystemTime;
    // A switch of its own: IsCobranet returns it without looking at Soundcard, so a test that
    // wants the two to agree sets both.
    bool Cobranet = false;
    // A raw pointer that FaultManager hands out unchanged. It is null by default, and an object
    // placed here must live for as long as the code under test may use it.
    ConfigurationObjects::Faults::IFaultDescriptionManager* Faults = nullptr;
    // Read and written by the selection accessors below, so a test can preset the selection or
    // check what the code under test selected.
    std::shared_ptr<ConfigurationObjects::Interfaces::IMicPassword> SelectedMicPassword;

    // Devices.
    Types::SoundcardTypes Soundcard = Types::SoundcardTypes::None;
    // Returned as is by NumberingScheme. Set it before the calls whose result should depend on the
    // scheme.
    Types::CalderixNumberingScheme Numbering = Types::CalderixNumberingScheme::sm32Group;
    std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup> SelectedZoneGroup;
    /// The SIP settings; tests set its mode and locations.
    std::shared_ptr<FakeSipConfiguration> Sip;
    /// SIP configuration: when set, the root answers this one in place of `Sip`.
    std::shared_ptr<ConfigurationObjects::Telephone::ISipConfiguration> RealSip;
    // Raised by one for each InvalidateInputs call and by nothing else in that override. Compare
    // it before and after a step to see whether the step asked for a refresh.
    int InvalidateInputsCalls = 0;
    /// When set, mic and frame numbers come from it, as the root's own standing index gives them:
    /// the numbers in use are gathered once and grow by each number handed out. Unset, every
    /// request searches the devices afresh, so a test may renumber a device behind the root's back.
    std::optional<ConfigurationObjects::SaveIndex> StandingNumbers;
    // Device validation: a system whose free bundles are all taken.
    bool BundlesExhausted = false;
    /// Looking up the actions fails, as a root does whose list is being replaced.
    bool ActionLookupFails = false;
    /// The number of a load's rebuild of the devices' actions, while one runs.
    quint64 RebuildPass = 0;
    quint64 ActionRebuildPass() const override { return RebuildPass; }

    GUI::ViewModelList Controllers() override { return ControllerList; }
    GUI::ViewModelList Events() override { return EventList; }
    GUI::ViewModelList IPv4Devices() override { return IPv4DeviceList; }

    // The flag is tested on each call, so a test can switch the failure on and off between calls.
    // Only this accessor tests it: Actions and DeviceActions still answer while it is set. A
    // caller must be ready for the exception before it has any reference to the list.
    const View<ConfigurationObjects::MorvAction>& ActionList() override
    {
        if (ActionLookupFails)
            throw std::runtime_error("the action list is not available");
        return m_actionView;
    }
    // Like the other view accessors, this returns a reference to a member. The reference stays
    // valid while the fake lives, and no list is copied on a call.
    const View<ConfigurationObjects::Interfaces::IEmailList>& EmailLists() override { return m_emailListView; }
    const View<ConfigurationObjects::Interfaces::IZoneGroup>& ZoneGroups() override { return m_zoneGroupView; }
    std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup> ZoneGroupByID(qint32 id) override;
    const View<ConfigurationObjects::Interfaces::IMorvTake>& Takes() override { return m_takeView; }
    const View<ConfigurationObjects::Interfaces::IMorvTake>& Chimes() override { return m_chimeView; }
    const View<ConfigurationObjects::Interfaces::IMorvTake>& TelephonePrompts() override { return m_promptView; }
    const View<ConfigurationObjects::Interfaces::IGlobalAction>& GlobalActions() override { return m_globalActionView; }
    const View<ConfigurationObjects::Interfaces::IScheduledAction>& ScheduledActions() override { return m_scheduledView; }
    const View<ConfigurationObjects::Interfaces::IAnnouncementClass>& AnnouncementClasses() override { return m_classView; }
    // Returns the same view as AlertImageCategories, so no category is filtered out of either
    // answer.
    const View<ConfigurationObjects::Interfaces::IAlertImageCategory>& AllAlertImageCategories() override { return m_categoryView; }
    const View<ConfigurationObjects::Interfaces::IAlertImageCategory>& AlertImageCategories() override { return m_categoryView; }
    const View<ConfigurationObjects::Interfaces::IAlertImage>& AlertImages() override { return m_imageView; }
    const View<ConfigurationObjects::MicTemplates::ITouchMicTemplate>& TouchMicTemplates() override { return m_touchView; }
    const View<ConfigurationObjects::MicTemplates::IMicM33Template>& MicTemplatesM33() override { return m_m33View; }
    const View<ConfigurationObjects::Telephone::ITelephoneTemplate>& TelephoneTemplates() override { return m_phoneView; }
    // Returns a copy of the list, so a caller that appends to or removes from the result leaves
    // DefaultDevices as it was. The devices themselves are still shared.
    QList<std::shared_ptr<IDevice>> DefaultDeviceList() override { return DefaultDevices; }
    const View<IDevice>& DeviceList() override { return m_deviceView; }
    std::shared_ptr<IDevice> DeviceByID(qint32 id) override;
    QList<std::shared_ptr<IDevice>> DevicesOfOwner(qint32 owner) override;
    const View<ConfigurationObjects::Interfaces::IUserGroup>& GroupList() override { return m_groupView; }
    const View<ConfigurationObjects::Interfaces::IMicPassword>& MicPasswordList() override { return m_micPasswordView; }
    const View<IDevice>& ActionSources() override { return m_actionSourceView; }
    const View<IDevice>& AlternateSources() override { return m_alternateSourceView; }
    const GUI::ReadOnlyObservableList<ConfigurationObjects::GenderLanguagePair>& GenderLanguagePairs() override { return m_pairView; }
    QList<Types::ScheduleMode> ScheduleModeList() override;
    QList<ConfigurationObjects::EntryCodeRangeEntry> EntryCodeRanges() override;
    /// What `EntryCodeRanges` answers: the default ranges until a test sets others.
    QList<ConfigurationObjects::EntryCodeRangeEntry> Ranges;

    std::shared_ptr<ConfigurationObjects::Controllers::ILocalMorvController> LocalSystem() override { return Local; }
    /// `TelephoneClass` when set, else the listed class 255.
    std::shared_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass> TelephoneAnnouncementClass() override;
    QDateTime CurrentSystemTime() override { return SystemTime; }
    bool IsCobranet() override { return Cobranet; }
    ConfigurationObjects::Faults::IFaultDescriptionManager* FaultManager() override { return Faults; }
    std::shared_ptr<ConfigurationObjects::Interfaces::IMicPassword> CurrentlySelectedMicPassword() override { return SelectedMicPassword; }
    // Stores the pointer and does nothing more: there is no check that the entry is in
    // MicPasswordStore, no change signal is raised, and null clears the selection.
    void SetCurrentlySelectedMicPassword(const std::shared_ptr<ConfigurationObjects::Interfaces::IMicPassword>& value) override { SelectedMicPassword = value; }
    void AddMicPassword(const std::shared_ptr<ConfigurationObjects::Interfaces::IMicPassword>& login) override;

    qint32 NextActionID() override;
    qint32 NextDeviceID() override;
    qint32 NextEventID() override;
    qint32 NextGlobalActionID() override;
    qint32 NextScheduledActionID() override;
    qint32 NextAnnouncementClassID(const ConfigurationObjects::Interfaces::IAnnouncementClass* cls) override;
    qint32 NextZoneGroupID() override;
    qint32 NextTakeID() override;
    qint32 NextEmailListID() override;
    qint32 NextPasswordID() override;
    qint32 NextImageID() override;
    qint32 NextAlertImageCategoryID() override;
    qint32 NextEntryCode() override;
    qint32 NextPromptEntryCode() override;

    // Button/LCD station templates.
    qint32 NextTemplateID() override;

    // Controllers: the address changes and device refreshes the root was asked for are counted.
    bool RequireUniqueSystemNumbers = true;
    QList<std::pair<QString, QString>> AddressChanges;
    // The number of FillOutDevices calls. The override does not touch DeviceStore, so devices that
    // a real refresh would complete stay as the test made them.
    int FillOutDevicesCalls = 0;
    List<ConfigurationObjects::Interfaces::ILanguageEntry> LanguageStore;
    ConfigurationObjects::TtsVoiceDefaults VoiceDefaultValues;
    qint32 NextSystemID() override;
    // True unless a test clears the field. Clear it before the check under test runs, since the
    // value is read at the time of the call.
    bool RequireSystemNumberUniqueness() override { return RequireUniqueSystemNumbers; }
    /// Counted, then done by the root's rules.
    void ChangeLocalSystemIpAddress(const QString& oldAddress, const QString& newAddress) override;
    void FillOutDevices() override { ++FillOutDevicesCalls; }
    const View<ConfigurationObjects::Interfaces::ILanguageEntry>& Languages() override { return m_languageView; }
    ConfigurationObjects::TtsVoiceDefaults VoiceDefaults() override { return VoiceDefaultValues; }
    void AddController(const std::shared_ptr<ConfigurationObjects::Controllers::IController>& controller) override;
    // Built-in defaults
    void RemoveDevice(const std::shared_ptr<IDevice>& device) override;
    void RemoveController(const std::shared_ptr<ConfigurationObjects::Controllers::IController>& controller) override;
    qint32 AddDevice(const std::shared_ptr<IDevice>& device) override;
    Types::SoundcardTypes SoundcardType() override { return Soundcard; }
    bool IsDante() override;
    QList<std::shared_ptr<IDevice>> LocalSoundcards() override;
    // Empty whatever DeviceStore holds, so code that walks the audio sources takes its path for no
    // sources. BrantisNoiseSensorDeviceList answers in the same way.
    QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAudioSource>> AllAudioSources() override { return {}; }
    QList<std::shared_ptr<IDevice>> BrantisNoiseSensorDeviceList() override { return {}; }
    /// Counts the runs: a test of a save asks whether the clean-up ran first.
    void CleanupReferences() override { ++CleanupRuns; }
    // Starts at 0 and grows by one per CleanupReferences call. The override removes no references,
    // so entries that point to removed objects stay in the stores.
    int CleanupRuns = 0;
    Types::CalderixNumberingScheme NumberingScheme() override { return Numbering; }
    qint32 NextBundleNumber(IDevice& device) override;
    bool BundleExists(qint32 bundle, qint32 systemNumber) override;
    std::optional<qint32> NextMicNumber() override;
    std::optional<qint32> NextVirtualMicNumber() override;
    std::optional<qint32> NextBrantisAmpFrameNumber(qint32 id) override;
    std::optional<qint32> NextBrantisBridgeFrameNumber(qint32 id) override;
    qint32 NextZoneNumber(qint32 start, qint32 count, const IDevice* device) override;
    void InvalidateInputs() override { ++InvalidateInputsCalls; }
    std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup> CurrentlySelectedZoneGroup() override { return SelectedZoneGroup; }
    // RealSip wins whenever it is set, even if Sip is set too; with both null the result is null.
    // The returned pointer shares ownership with the chosen object, so it stays valid if the test
    // later replaces the field.
    std::shared_ptr<ConfigurationObjects::Telephone::ISipConfiguration> SipConfiguration() override
    {
        return RealSip ? RealSip : std::shared_ptr<ConfigurationObjects::Telephone::ISipConfiguration>(Sip);
    }
    bool ValidateOutgoing() override;

    // Telephone menus and dial-out, by the root's rules over the lists above; the telephone
    // interface is the first device of `DeviceStore` of that type.
    qint32 NextTelephoneTemplateID() override;
    // SIP extensions.
    qint32 NextSIPExtensionID() override;
    std::shared_ptr<ConfigurationObjects::MorvAction> DialOutIntercomAction() override;
    std::shared_ptr<ConfigurationObjects::MorvAction> DialOutLiveAction() override;
    std::shared_ptr<ConfigurationObjects::MorvAction> DialOutDelayedAction() override;
    DevicePtr LocalTelephoneInterface() override;

    // Numbering: user groups and IP addresses.
    qint32 NextGroupID() override;
    bool IpExists(const QString& address) override;
    std::optional<QString> NextIPAddress() override;

    // Tone schedules: the root's template list and its allocator over it.
    List<ConfigurationObjects::ToneSchedules::Interfaces::IToneTemplate> ToneTemplateStore;
    // Returns the live view, so a template appended to ToneTemplateStore is seen through a
    // reference that a caller obtained earlier.
    const View<ConfigurationObjects::ToneSchedules::Interfaces::IToneTemplate>& ToneScheduleTemplates() override { return m_toneTemplateView; }
    // The fake is its own template owner. The result is a raw pointer that keeps nothing alive, so
    // it must not outlast the shared_ptr that holds the fake.
    ConfigurationObjects::ToneSchedules::Interfaces::IToneTemplateOwner* ToneTemplateOwner() override { return this; }
    qint32 GetNextToneTemplateID() override;
    ConfigurationObjects::IMorv* ToneTemplateParentSystem() override { return this; }

    // Touch-screen station templates: the allocator over TouchMicTemplateStore.
    qint32 NextTouchMicTemplateID() override;

    // Tone schedules, the days: the root's day list and its append rule.
    List<ConfigurationObjects::ToneSchedules::Interfaces::IDaySchedule> ToneScheduleDayStore;
    const View<ConfigurationObjects::ToneSchedules::Interfaces::IDaySchedule>& ToneScheduleDays() override { return m_toneDayView; }
    void AddToneScheduleDay(const std::shared_ptr<ConfigurationObjects::ToneSchedules::Interfaces::IDaySchedule>& day) override;

    // As the owner of its own actions.
    ConfigurationObjects::IMorv* ParentSystem() override { return this; }
    // Does nothing, so no actions appear by themselves: ActionStore holds just what tests and
    // AddAction put there.
    void BuildActionSlots() override {}
    // The same view as ActionList but without the ActionLookupFails test, so a reader that comes
    // through the owner interface still gets the actions while the root's own look-up throws.
    const GUI::ReadOnlyObservableList<std::shared_ptr<ConfigurationObjects::MorvAction>>& Actions() override { return m_actionView; }
    void AddAction(const std::shared_ptr<ConfigurationObjects::MorvAction>& action) override;
    void RemoveAction(const std::shared_ptr<ConfigurationObjects::MorvAction>& action) override;

    // Device actions: answered from an index over ActionStore, as the root does.
    QList<std::shared_ptr<ConfigurationObjects::MorvAction>> DeviceActions(std::optional<qint32> deviceID,
                                                                           std::optional<Types::DeviceTypes> inputType) override
    {
        // Both filters go to the index unchanged. The list accessor is not used on the way, so
        // ActionLookupFails has no effect on this query.
        return m_actionIndex.Find(deviceID, inputType);
    }
    // Device supervision: the active faults; tests fill FaultStore.
    List<ConfigurationObjects::DisplayFault> FaultStore;
    // Independent of the Faults field: adding a fault to FaultStore sets up no fault manager, and
    // setting a manager adds no fault here.
    const View<ConfigurationObjects::DisplayFault>& FaultList() override { return m_faultView; }

    // Builds a new list on each call, controllers first and then events. With two controllers and
    // three events it has five entries. Devices, actions and the contents of the other stores are
    // not included, so code that walks owned objects from here does not reach them directly.
    GUI::ViewModelList OwnedObjects() override { return ControllerList + EventList; }
    QString DisplayString() override { return QStringLiteral("Test system"); }

    // Root lists and selections: plain appends and removes on the stores above, nothing recorded.
    std::shared_ptr<IDevice> SelectedDevice;
    // Returned by GroupedOutputsList as the test left it; no grouping is worked out from the
    // devices.
    QList<std::shared_ptr<IDevice>> GroupedOutputs;
    void AddLanguage(const std::shared_ptr<ConfigurationObjects::Interfaces::ILanguageEntry>& language) override;
    void AddTake(const std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>& take) override;
    void RemoveTake(const std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>& take) override;
    void AddChime(const std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>& chime) override;
    void RemoveChime(const std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>& chime) override;
    void AddTelephonePrompt(const std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>& prompt) override;
    void RemoveTelephonePrompt(const std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>& prompt) override;
    void AddZoneGroup(const std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup>& group) override;
    void RemoveZoneGroup(const std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup>& group) override;
    void AddAnnouncementClass(const std::shared_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass>& cls) override;
    void RemoveAnnouncementClass(const std::shared_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass>& cls) override;
    void AddAlertImage(const std::shared_ptr<ConfigurationObjects::Interfaces::IAlertImage>& image) override;
    void RemoveAlertImage(const std::shared_ptr<ConfigurationObjects::Interfaces::IAlertImage>& image) override;
    void AddEmailList(const std::shared_ptr<ConfigurationObjects::Interfaces::IEmailList>& list) override;
    void RemoveEmailList(const std::shared_ptr<ConfigurationObjects::Interfaces::IEmailList>& list) override;
    void AddGlobalAction(const std::shared_ptr<ConfigurationObjects::Interfaces::IGlobalAction>& action) override;
    void RemoveGlobalAction(const std::shared_ptr<ConfigurationObjects::Interfaces::IGlobalAction>& action) override;
    void AddTelephoneTemplate(const std::shared_ptr<ConfigurationObjects::Telephone::ITelephoneTemplate>& value) override;
    void AddToneTemplate(const std::shared_ptr<ConfigurationObjects::ToneSchedules::Interfaces::IToneTemplate>& value) override;
    void RemoveToneTemplate(const std::shared_ptr<ConfigurationObjects::ToneSchedules::Interfaces::IToneTemplate>& value) override;
    void AddTouchMicTemplate(const std::shared_ptr<ConfigurationObjects::MicTemplates::ITouchMicTemplate>& value) override;
    void RemoveTouchMicTemplate(const std::shared_ptr<ConfigurationObjects::MicTemplates::ITouchMicTemplate>& value) override;
    void AddMicM33Template(const std::shared_ptr<ConfigurationObjects::MicTemplates::IMicM33Template>& value) override;
    void RemoveMicM33Template(const std::shared_ptr<ConfigurationObjects::MicTemplates::IMicM33Template>& value) override;
    QList<std::shared_ptr<IDevice>> GroupedOutputsList() override { return GroupedOutputs; }
    std::shared_ptr<IDevice> CurrentlySelectedDevice() override { return SelectedDevice; }
    // As with the other selections, the pointer is stored without a check against DeviceStore and
    // without a signal. Null means that nothing is selected.
    void SetCurrentlySelectedDevice(const std::shared_ptr<IDevice>& value) override { SelectedDevice = value; }
    // Writes the field that CurrentlySelectedZoneGroup reads, so a selection made by the code
    // under test can be checked there.
    void SetCurrentlySelectedZoneGroup(const std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup>& value) override { SelectedZoneGroup = value; }
    // Root record: the double reads no records; tests of the readers use the real root.
    void ParseToneScheduleModel(const Model::Morv&) override {}
    // The record is ignored, so MicPasswordStore keeps its entries and a test that needs logins
    // adds them itself.
    void ParseMicPasswordsModel(const Model::Morv&) override {}
    void ParseGroupsModel(const Model::Morv&) override {}

private:
    // Private so that a fake cannot be put on the stack or built outside Create, where no
    // shared_ptr would own it.
    FakeMorv();
    /// Every mic number the devices hold.

    View<ConfigurationObjects::MorvAction> m_actionView{ActionStore};
    // C++ initialises members in the order of their declaration, so each view has to stay below
    // the store it is built from. The action index in turn is built from m_actionView and must
    // stay below that. Destruction runs in reverse, which takes the index down before its view and
    // the views before their stores.
    View<ConfigurationObjects::Interfaces::IEmailList> m_emailListView{EmailListStore};
    View<ConfigurationObjects::Interfaces::IZoneGroup> m_zoneGroupView{ZoneGroupStore};
    View<ConfigurationObjects::Interfaces::IMorvTake> m_takeView{TakeStore};
    View<ConfigurationObjects::Interfaces::IMorvTake> m_chimeView{ChimeStore};
    View<ConfigurationObjects::Interfaces::IMorvTake> m_promptView{TelephonePromptStore};
    View<ConfigurationObjects::Interfaces::IGlobalAction> m_globalActionView{GlobalActionStore};
    View<ConfigurationObjects::Interfaces::IScheduledAction> m_scheduledView{ScheduledActionStore};
    View<ConfigurationObjects::Interfaces::IAnnouncementClass> m_classView{AnnouncementClassStore};
    View<ConfigurationObjects::Interfaces::IAlertImageCategory> m_categoryView{AlertImageCategoryStore};
    View<ConfigurationObjects::Interfaces::IAlertImage> m_imageView{AlertImageStore};
    View<ConfigurationObjects::MicTemplates::ITouchMicTemplate> m_touchView{TouchMicTemplateStore};
    View<ConfigurationObjects::MicTemplates::IMicM33Template> m_m33View{MicTemplateM33Store};
    View<ConfigurationObjects::Telephone::ITelephoneTemplate> m_phoneView{TelephoneTemplateStore};
    View<IDevice> m_deviceView{DeviceStore};
    View<ConfigurationObjects::Interfaces::IUserGroup> m_groupView{GroupStore};
    View<ConfigurationObjects::Interfaces::IMicPassword> m_micPasswordView{MicPasswordStore};
    View<IDevice> m_actionSourceView{ActionSourceStore};
    View<IDevice> m_alternateSourceView{AlternateSourceStore};
    // Written with the full type because its elements are values, while the View alias used around
    // it is applied to types held by pointer.
    GUI::ReadOnlyObservableList<ConfigurationObjects::GenderLanguagePair> m_pairView{GenderLanguagePairStore};
    View<ConfigurationObjects::Interfaces::ILanguageEntry> m_languageView{LanguageStore};
    View<ConfigurationObjects::ToneSchedules::Interfaces::IToneTemplate> m_toneTemplateView{ToneTemplateStore};
    View<ConfigurationObjects::ToneSchedules::Interfaces::IDaySchedule> m_toneDayView{ToneScheduleDayStore};
    // Device actions.
    ConfigurationObjects::ActionIndex m_actionIndex{m_actionView};
    // Its store is declared in the public part above, so the rule of store before view holds here
    // too.
    View<ConfigurationObjects::DisplayFault> m_faultView{FaultStore};

public:
    // Root commands: the fake has no pages; each accessor answers a command of its own that does
    // nothing.
    GUI::RelayCommand& RemoveAlertImageCategoryCommand() override { return inertCommand(0); }
    // Each accessor has a slot number of its own. Two accessors with the same number would return
    // one command object, and a test comparing commands by address could not tell them apart.
    GUI::RelayCommand& AddAlertImageCategoryCommand() override { return inertCommand(1); }
    GUI::RelayCommand& AddTakeCommand() override { return inertCommand(2); }
    GUI::RelayCommand& RemoveTakeCommand() override { return inertCommand(3); }
    GUI::RelayCommand& AddScheduledActionCommand() override { return inertCommand(4); }
    GUI::RelayCommand& RemoveScheduledActionCommand() override { return inertCommand(5); }
    GUI::RelayCommand& AddChimeCommand() override { return inertCommand(6); }
    GUI::RelayCommand& RemoveChimeCommand() override { return inertCommand(7); }
    GUI::RelayCommand& AddTelephonePromptCommand() override { return inertCommand(8); }
    GUI::RelayCommand& RemoveTelephonePromptCommand() override { return inertCommand(9); }
    GUI::RelayCommand& AddUserGroupCommand() override { return inertCommand(10); }
    GUI::RelayCommand& RemoveUserGroupCommand() override { return inertCommand(11); }
    GUI::RelayCommand& AddMicPasswordCommand() override { return inertCommand(12); }
    GUI::RelayCommand& RemoveMicPasswordCommand() override { return inertCommand(13); }
    GUI::RelayCommand& AddTelephoneTemplateCommand() override { return inertCommand(14); }
    GUI::RelayCommand& RemoveTelephoneTemplateCommand() override { return inertCommand(15); }
    GUI::RelayCommand& AddEventCommand() override { return inertCommand(16); }
    GUI::RelayCommand& RemoveEventCommand() override { return inertCommand(17); }
    GUI::RelayCommand& MoveEventUpCommand() override { return inertCommand(18); }
    // Slot 19 is the last of the 20 in m_inertCommands. A further command needs slot 20 and an
    // array of 21.
    GUI::RelayCommand& MoveEventDownCommand() override { return inertCommand(19); }

private:
    // Makes the command at first use and returns the same object from then on, so a caller may
    // keep the reference or connect to it. Asking for slot 4 twice builds one command, not two.
    GUI::RelayCommand& inertCommand(std::size_t slot)
    {
        // The checked at() turns a slot outside 0 to 19 into std::out_of_range, where operator[]
        // would be undefined behaviour.
        auto& command = m_inertCommands.at(slot);
        if (!command)
            command = std::make_unique<GUI::RelayCommand>([] {});
        return *command;
    }
    // Entries start null and are filled by inertCommand. Holding each command through unique_ptr
    // leaves unused slots without a command and keeps its address fixed.
    std::array<std::unique_ptr<GUI::RelayCommand>, 20> m_inertCommands;
};

} // namespace TestSupport
