#include "config/root/Morv.h"

#include "config/root/ImpliedDevices.h"
#include "config/root/MorvCommands.h"
#include "config/root/MorvNumbering.h"
#include "config/root/SaveIndex.h"
#include "config/schedules/DaySchedule.h"

#include "config/actions/MorvAction.h"
#include "config/actions/MorvTake.h"
#include "config/controllers/IController.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/devices/Device.h"
#include "config/devices/StubDevice.h"
#include "config/devices/eq/interfaces/ISoundMaskEQObject.h"
#include "config/faults/FaultDescriptionManager.h"
#include "config/interfaces/IAlertImage.h"
#include "config/interfaces/IAlertImageCategory.h"
#include "config/interfaces/IAnnouncementClass.h"
#include "config/interfaces/IEmailList.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IGlobalAction.h"
#include "config/interfaces/ILanguageEntry.h"
#include "config/interfaces/IMicPassword.h"
#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IScheduledAction.h"
#include "config/interfaces/IUserGroup.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/schedules/interfaces/IDaySchedule.h"
#include "config/schedules/interfaces/IToneTemplate.h"
#include "config/stations/IMicM33Template.h"
#include "config/stations/ITouchMicTemplate.h"
#include "config/telephone/AdvancedPhoneSettingsViewModel.h"
#include "config/telephone/DialoutViewModel.h"
#include "config/telephone/ITelephoneTemplate.h"
#include "config/telephone/SipConfiguration.h"
#include "config/tools/enums/EnumHelper.h"
#include "core/DispatcherQueue.h"

#include <array>

namespace ConfigurationObjects {

namespace {

/// The ranges ordinary entry codes come from until the configuration says otherwise.
QList<EntryCodeRangeEntry> initialEntryCodeRanges()
{
    return {{10, 1000}, {1801, 10999}, {12000, 32767}, {32801, 65535}};
}

template <class T>
GUI::ViewModelPtr asViewModel(const std::shared_ptr<T>& item)
{
    return std::dynamic_pointer_cast<GUI::QivViewModelBase>(item);
}

template <class T>
std::shared_ptr<T> firstOf(const GUI::ReadOnlyObservableList<std::shared_ptr<T>>& list)
{
    return list.isEmpty() ? nullptr : list.at(0);
}

} // namespace

Morv::Morv()
{
    m_ID = 1;
    m_RequireSystemNumberUniqueness = true;
    // The lists, their views and the scalars above are members: they exist before anything here.
    m_entryCodeRanges = initialEntryCodeRanges();

    // The change handlers come first, so that nothing reaches their lists unseen.
    m_faultList.Subscribe(this, [this](const GUI::ListChange<Ptr<DisplayFault>>& change) { onFaultListChanged(change); });
    m_zoneGroups.Subscribe(this, [this](const GUI::ListChange<Ptr<IZoneGroup>>& change) { watchZoneGroups(change); });
    m_scheduledActions.Subscribe(this, [this](const GUI::ListChange<Ptr<IScheduledAction>>& change) { onScheduledActionsChanged(change); });

    m_actionTypeList = Tools::EnumHelper::GetValues<Types::ActionTypes>();
    m_activationTypeList = Tools::EnumHelper::GetValues<Types::RelayTypes>();
    m_codecList = Tools::EnumHelper::GetValues<Types::RtpCodec>();
    m_quelmOutputChannelNumbers = Tools::EnumHelper::GetValues<Types::QUELMChannelNumber>();
    m_quelmInputChannelNumbers = Tools::EnumHelper::GetValues<Types::QUELMChannelNumber>();
    m_micLanguageList = Tools::EnumHelper::GetValues<Types::MicLanguages>();
    m_scheduleModeList = Tools::EnumHelper::GetValues<Types::ScheduleMode>();
    m_palloTypeList = Tools::EnumHelper::GetValues<Types::PalloType>();
    m_wemboTypeList = Tools::EnumHelper::GetValues<Types::WEMBOType>();
    m_deviceTypeList = Tools::EnumHelper::GetValues<Types::DeviceTypes>();
    m_transmitterTypeList = Tools::EnumHelper::GetValues<Types::CobranetTransmitterTypes>();
    m_receiverTypeList = Tools::EnumHelper::GetValues<Types::CobranetReceiverTypes>();

    m_faultManager = std::make_shared<Faults::FaultDescriptionManager>(this);

    m_deviceList.Subscribe(this, [this](const GUI::ListChange<DevicePtr>& change) { onDeviceListChanged(change); });
    m_avFlags = Tools::EnumHelper::GetValues<Types::AudioVisual>();
    m_takes.Subscribe(this, [this](const GUI::ListChange<Ptr<IMorvTake>>& change) { onTakeListChanged(change); });

    m_advancedPhoneSettingsDefinition = std::make_shared<Telephone::AdvancedPhoneSettingsViewModel>(this);
    m_dialoutDefinition = std::make_shared<Telephone::DialoutViewModel>(this);
    m_sipConfiguration = std::make_shared<Telephone::SipConfiguration>(this);

    for (const auto type : m_deviceTypeList) {
        auto device = std::make_shared<Devices::Device>(this);
        device->SetIsDefault(true);
        device->SetType(type);
        m_defaultDeviceList.append(device);
    }

    createCommands();
    FillTelephonePrompts();
}

Morv::~Morv() = default;

// Scalars and computed values.

bool Morv::IsDante()
{
    using enum Types::SoundcardTypes;
    return m_SoundcardType == DanteSoundcard8Channel || m_SoundcardType == DanteSoundcard16Channel
           || m_SoundcardType == DanteSoundcard32Channel;
}

bool Morv::IsCobranet()
{
    using enum Types::SoundcardTypes;
    return m_SoundcardType == CobranetSoundcard8Channel || m_SoundcardType == CobranetSoundcard16Channel;
}

QDateTime Morv::CurrentSystemTime()
{
    if (m_currentSystemTime)
        return *m_currentSystemTime;
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

void Morv::SetCurrentSystemTime(const QDateTime& value)
{
    if (m_currentSystemTime && *m_currentSystemTime == value)
        return;
    m_currentSystemTime = value;
    TrackPropertyChanged(false, QStringLiteral("CurrentSystemTime"));
}

namespace {
// Written once at start-up, before any other thread runs; read from any thread afterwards.
std::shared_ptr<Platform::DispatcherQueue> g_dispatcherQueue;
} // namespace

std::shared_ptr<Platform::DispatcherQueue> Morv::DispatcherQueue() { return g_dispatcherQueue; }

void Morv::SetDispatcherQueue(std::shared_ptr<Platform::DispatcherQueue> queue) { g_dispatcherQueue = std::move(queue); }

QUuid Morv::UId()
{
    // Written straight into the field: a system's identity is no edit of it.
    if (!m_uid || m_uid->isNull())
        m_uid = QUuid::createUuid();
    return *m_uid;
}

std::shared_ptr<Controllers::ILocalMorvController> Morv::LocalSystem()
{
    for (const auto& controller : m_controllers) {
        if (auto local = std::dynamic_pointer_cast<Controllers::ILocalMorvController>(controller))
            return local;
    }
    return nullptr;
}

QString Morv::DisplayString()
{
    const auto local = LocalSystem();
    const QString text = local ? local->DisplayString() : QString();
    return text.isEmpty() ? QStringLiteral("Unknown") : text;
}

GUI::ViewModelList Morv::Controllers()
{
    GUI::ViewModelList result;
    for (const auto& controller : m_controllers) {
        if (auto object = asViewModel(controller))
            result.append(object);
    }
    return result;
}

GUI::ViewModelList Morv::Events()
{
    GUI::ViewModelList result;
    for (const auto& event : m_events) {
        if (auto object = asViewModel(event))
            result.append(object);
    }
    return result;
}

// List operations.

template <class T>
void Morv::append(List<T>& list, const Ptr<T>& item)
{
    if (item && !list.contains(item))
        list.Append(item);
}

template <class T>
void Morv::removeAndRecord(List<T>& list, const Ptr<T>& item)
{
    if (!item || !list.Remove(item))
        return;
    if (auto object = asViewModel(item))
        AddDeletedObject(object);
}

// Logins, user groups, e-mail lists and alert images are written whole with the configuration, so
// the controller needs no deletion of them; the root still becomes dirty, or a save would not see
// that one went.
template <class T>
void Morv::removeUnrecorded(List<T>& list, const Ptr<T>& item)
{
    if (item && list.Remove(item))
        MarkDirty();
}

template <class T>
void Morv::clearAndRecord(List<T>& list)
{
    if (list.isEmpty())
        return;
    GUI::ViewModelList unrecorded;
    QSet<const GUI::QivViewModelBase*> listed;
    for (const auto& item : list) {
        auto object = asViewModel(item);
        if (object && !HoldsDeletedObject(object) && !listed.contains(object.get())) {
            listed.insert(object.get());
            unrecorded.append(object);
        }
    }
    AddDeletedObjects(unrecorded);
    list.Clear();
}

// Device actions and day schedules: the index answers whether the list holds an action without
// walking it (a load adds thousands).
void Morv::AddAction(const Ptr<MorvAction>& action)
{
    if (action && !m_actionIndex.Contains(action.get()))
        m_actionList.Append(action);
}

QList<Morv::Ptr<MorvAction>> Morv::DeviceActions(std::optional<qint32> deviceID, std::optional<Types::DeviceTypes> inputType)
{
    return m_actionIndex.Find(deviceID, inputType);
}

void Morv::AddToneScheduleDay(const Ptr<ToneSchedules::DaySchedule>& day)
{
    AddToneScheduleDay(std::static_pointer_cast<IDaySchedule>(day));
}
// End of device actions and day schedules.

void Morv::RemoveAction(const Ptr<MorvAction>& action) { removeAndRecord(m_actionList, action); }
void Morv::ClearActionList() { clearAndRecord(m_actionList); }
void Morv::AddAlertImage(const Ptr<IAlertImage>& image) { append(m_alertImages, image); }
void Morv::RemoveAlertImage(const Ptr<IAlertImage>& image) { removeUnrecorded(m_alertImages, image); }
void Morv::ClearAlertImages() { clearAndRecord(m_alertImages); }
void Morv::AddAlertImageCategory(const Ptr<IAlertImageCategory>& category) { append(m_alertImageCategories, category); }
void Morv::RemoveAlertImageCategory(const Ptr<IAlertImageCategory>& category) { removeAndRecord(m_alertImageCategories, category); }
void Morv::AddAnnouncementClass(const Ptr<IAnnouncementClass>& cls) { append(m_announcementClasses, cls); }
void Morv::RemoveAnnouncementClass(const Ptr<IAnnouncementClass>& cls) { removeAndRecord(m_announcementClasses, cls); }
void Morv::ClearAnnouncementClasses() { clearAndRecord(m_announcementClasses); }
void Morv::AddChime(const Ptr<IMorvTake>& chime) { append(m_chimes, chime); }
void Morv::RemoveChime(const Ptr<IMorvTake>& chime) { removeAndRecord(m_chimes, chime); }
void Morv::ClearChimes() { clearAndRecord(m_chimes); }
void Morv::AddController(const Ptr<IController>& controller) { append(m_controllers, controller); }
void Morv::RemoveController(const Ptr<IController>& controller) { removeAndRecord(m_controllers, controller); }
void Morv::ClearControllers() { clearAndRecord(m_controllers); }
void Morv::ClearDeviceList() { clearAndRecord(m_deviceList); }
void Morv::AddEmailList(const Ptr<IEmailList>& list) { append(m_emailLists, list); }
void Morv::RemoveEmailList(const Ptr<IEmailList>& list) { removeUnrecorded(m_emailLists, list); }
void Morv::ClearEmailLists() { clearAndRecord(m_emailLists); }
void Morv::AddEvent(const Ptr<IEvent>& event) { append(m_events, event); }
void Morv::RemoveEvent(const Ptr<IEvent>& event) { removeAndRecord(m_events, event); }
void Morv::ClearEvents() { clearAndRecord(m_events); }
void Morv::AddFault(const Ptr<DisplayFault>& fault) { append(m_faultList, fault); }
// A shown fault is no configuration: removing it changes nothing to save.
void Morv::RemoveFault(const Ptr<DisplayFault>& fault)
{
    if (fault)
        m_faultList.Remove(fault);
}
void Morv::AddGlobalAction(const Ptr<IGlobalAction>& action) { append(m_globalActions, action); }
void Morv::RemoveGlobalAction(const Ptr<IGlobalAction>& action) { removeAndRecord(m_globalActions, action); }
void Morv::ClearGlobalActions() { clearAndRecord(m_globalActions); }
void Morv::ClearLanguages() { clearAndRecord(m_languages); }
void Morv::AddMicPassword(const Ptr<IMicPassword>& login) { append(m_micPasswordList, login); }
void Morv::RemoveMicPassword(const Ptr<IMicPassword>& login) { removeUnrecorded(m_micPasswordList, login); }
void Morv::ClearMicPasswordList() { clearAndRecord(m_micPasswordList); }
void Morv::AddMicM33Template(const Ptr<IMicM33Template>& value) { append(m_micTemplatesM33, value); }
void Morv::RemoveMicM33Template(const Ptr<IMicM33Template>& value) { removeAndRecord(m_micTemplatesM33, value); }
void Morv::AddScheduledAction(const Ptr<IScheduledAction>& action) { append(m_scheduledActions, action); }
void Morv::ClearScheduledActions() { clearAndRecord(m_scheduledActions); }
void Morv::RemoveTake(const Ptr<IMorvTake>& take) { removeAndRecord(m_takes, take); }
void Morv::ClearTakes() { clearAndRecord(m_takes); }
void Morv::AddTelephonePrompt(const Ptr<IMorvTake>& prompt) { append(m_telephonePrompts, prompt); }
void Morv::RemoveTelephonePrompt(const Ptr<IMorvTake>& prompt) { removeAndRecord(m_telephonePrompts, prompt); }
void Morv::ClearTelephonePrompts() { clearAndRecord(m_telephonePrompts); }
void Morv::AddTelephoneTemplate(const Ptr<ITelephoneTemplate>& value) { append(m_telephoneTemplates, value); }
void Morv::RemoveTelephoneTemplate(const Ptr<ITelephoneTemplate>& value) { removeAndRecord(m_telephoneTemplates, value); }
void Morv::ClearTelephoneTemplates() { clearAndRecord(m_telephoneTemplates); }
void Morv::AddToneScheduleDay(const Ptr<IDaySchedule>& day) { append(m_toneScheduleDays, day); }
void Morv::RemoveToneScheduleDay(const Ptr<IDaySchedule>& day) { removeAndRecord(m_toneScheduleDays, day); }
void Morv::ClearToneScheduleDays() { clearAndRecord(m_toneScheduleDays); }
void Morv::AddToneTemplate(const Ptr<IToneTemplate>& value) { append(m_toneScheduleTemplates, value); }
void Morv::RemoveToneTemplate(const Ptr<IToneTemplate>& value) { removeAndRecord(m_toneScheduleTemplates, value); }
void Morv::ClearToneScheduleTemplates() { clearAndRecord(m_toneScheduleTemplates); }
void Morv::AddTouchMicTemplate(const Ptr<ITouchMicTemplate>& value) { append(m_touchMicTemplates, value); }
void Morv::RemoveTouchMicTemplate(const Ptr<ITouchMicTemplate>& value) { removeAndRecord(m_touchMicTemplates, value); }
void Morv::ClearTouchMicTemplates() { clearAndRecord(m_touchMicTemplates); }
void Morv::AddGroup(const Ptr<IUserGroup>& group) { append(m_userGroups, group); }
void Morv::RemoveGroup(const Ptr<IUserGroup>& group) { removeUnrecorded(m_userGroups, group); }
void Morv::ClearUserGroups() { clearAndRecord(m_userGroups); }
void Morv::AddZoneGroup(const Ptr<IZoneGroup>& group) { append(m_zoneGroups, group); }
void Morv::RemoveZoneGroup(const Ptr<IZoneGroup>& group) { removeAndRecord(m_zoneGroups, group); }
void Morv::ClearZoneGroups() { clearAndRecord(m_zoneGroups); }
void Morv::AddDayNightEntry(const Ptr<DayNightEntry>& entry) { append(m_dayNightSchedule, entry); }

void Morv::AddLanguage(const Ptr<ILanguageEntry>& language)
{
    if (!language || m_languages.contains(language))
        return;
    const auto code = language->LangCode();
    for (const auto& existing : m_languages) {
        if (existing->LangCode() == code)
            return;
    }
    m_languages.Append(language);
}

void Morv::RemoveScheduledAction(const Ptr<IScheduledAction>& action)
{
    if (!action || !m_scheduledActions.contains(action))
        return;
    removeAndRecord(m_scheduledActions, action);
    // The scheduled action's own action goes with it.
    const auto own = action->Action();
    if (own && m_actionList.contains(own))
        RemoveAction(own);
}

qint32 Morv::AddDevice(const DevicePtr& added)
{
    DevicePtr device = added;
    if (auto stub = std::dynamic_pointer_cast<Devices::StubDevice>(added))
        device = stub->ToDevice(this);
    if (!device)
        return 0;
    if (!m_deviceList.contains(device)) {
        device->SetParentSystem(this);
        m_deviceList.Append(device);
        // The owner shows its sub-devices and their zones: its cached views are stale now.
        if (const auto owner = device->OwnerDevice()) {
            owner->TrackPropertyChanged(true, QStringLiteral("Zones"));
            owner->TrackPropertyChanged(true, QStringLiteral("DeviceList"));
        }
    }
    return device->ID();
}

// RemoveDevice, which takes the device's actions and owned devices with it, is in MorvCleanup.cpp.

void Morv::FillOutDevices() { ImpliedDevices::FillOutDevices(*this); }

void Morv::FillTelephonePrompts()
{
    for (const auto& entry : MorvNumbering::BuiltInTelephonePrompts) {
        const bool present = std::any_of(m_telephonePrompts.begin(), m_telephonePrompts.end(),
                                         [&](const Ptr<IMorvTake>& prompt) { return prompt && prompt->ID() == entry.ID; });
        if (present)
            continue;
        auto prompt = std::make_shared<MorvTake>(this, Types::TakeTypes::TelephonePrompt);
        prompt->SetID(entry.ID);
        prompt->SetDescription(QString::fromLatin1(entry.Text));
        AddTelephonePrompt(prompt);
    }
}

// Selections.

template <class T, class Rule>
std::shared_ptr<T> Morv::firstRead(Ptr<T>& field, Rule rule)
{
    // The first pick is stored silently: it only shows what a page shows anyway.
    if (!field)
        field = rule();
    return field;
}

template <class T>
void Morv::select(Ptr<T>& field, const Ptr<T>& value, const QString& name, std::initializer_list<QString> commandsBefore,
                  std::initializer_list<QString> commandsAfter)
{
    if (field == value)
        return;
    field = value;
    reevaluateCommands(commandsBefore);
    TrackPropertyChanged(false, name);
    reevaluateCommands(commandsAfter);
}

void Morv::reevaluateCommands(std::initializer_list<QString> commandNames)
{
    for (const auto& name : commandNames)
        emit CommandStateChanged(name);
}

Morv::Ptr<Morv::IMicM33Template> Morv::CurrentlySelectedM33Template()
{
    return firstRead(m_currentlySelectedM33Template, [this] { return firstOf(MicTemplatesM33()); });
}

void Morv::SetCurrentlySelectedM33Template(const Ptr<IMicM33Template>& value)
{
    select(m_currentlySelectedM33Template, value, QStringLiteral("CurrentlySelectedM33Template"), {}, {});
}

Morv::Ptr<Morv::IAlertImageCategory> Morv::CurrentlySelectedAlertImageCategory() { return m_currentlySelectedAlertImageCategory; }

void Morv::SetCurrentlySelectedAlertImageCategory(const Ptr<IAlertImageCategory>& value)
{
    select(m_currentlySelectedAlertImageCategory, value, QStringLiteral("CurrentlySelectedAlertImageCategory"),
           {QStringLiteral("RemoveAlertImageCategoryCommand")}, {});
}

Morv::Ptr<Morv::IAnnouncementClass> Morv::CurrentlySelectedAnnouncementClass()
{
    return firstRead(m_currentlySelectedAnnouncementClass, [this] { return firstOf(m_announcementClassesView); });
}

void Morv::SetCurrentlySelectedAnnouncementClass(const Ptr<IAnnouncementClass>& value)
{
    select(m_currentlySelectedAnnouncementClass, value, QStringLiteral("CurrentlySelectedAnnouncementClass"), {}, {});
}

Morv::Ptr<Morv::IMorvTake> Morv::CurrentlySelectedChime()
{
    return firstRead(m_currentlySelectedChime, [this] { return firstOf(m_chimesView); });
}

void Morv::SetCurrentlySelectedChime(const Ptr<IMorvTake>& value)
{
    select(m_currentlySelectedChime, value, QStringLiteral("CurrentlySelectedChime"), {}, {QStringLiteral("RemoveChimeCommand")});
}

Morv::DevicePtr Morv::CurrentlySelectedDevice()
{
    // A member of a group device is reached through its group, never selected first.
    return firstRead(m_currentlySelectedDevice, [this]() -> DevicePtr {
        for (const auto& device : m_deviceList) {
            if (!device->OwnerDeviceID())
                return device;
        }
        return nullptr;
    });
}

void Morv::SetCurrentlySelectedDevice(const DevicePtr& value)
{
    select(m_currentlySelectedDevice, value, QStringLiteral("CurrentlySelectedDevice"), {}, {});
}

Morv::Ptr<Morv::IEvent> Morv::CurrentlySelectedEvent()
{
    return firstRead(m_currentlySelectedEvent, [this] { return firstOf(m_eventsView); });
}

void Morv::SetCurrentlySelectedEvent(const Ptr<IEvent>& value)
{
    select(m_currentlySelectedEvent, value, QStringLiteral("CurrentlySelectedEvent"), {},
           {QStringLiteral("RemoveEventCommand"), QStringLiteral("MoveEventUpCommand"), QStringLiteral("MoveEventDownCommand")});
}

Morv::Ptr<Morv::IGlobalAction> Morv::CurrentlySelectedGlobalAction()
{
    return firstRead(m_currentlySelectedGlobalAction, [this] { return firstOf(m_globalActionsView); });
}

void Morv::SetCurrentlySelectedGlobalAction(const Ptr<IGlobalAction>& value)
{
    select(m_currentlySelectedGlobalAction, value, QStringLiteral("CurrentlySelectedGlobalAction"), {}, {});
}

Morv::Ptr<Morv::IMicPassword> Morv::CurrentlySelectedMicPassword()
{
    return firstRead(m_currentlySelectedMicPassword, [this] { return firstOf(m_micPasswordListView); });
}

void Morv::SetCurrentlySelectedMicPassword(const Ptr<IMicPassword>& value)
{
    select(m_currentlySelectedMicPassword, value, QStringLiteral("CurrentlySelectedMicPassword"), {},
           {QStringLiteral("RemoveMicPasswordCommand")});
}

Morv::Ptr<Morv::IScheduledAction> Morv::CurrentlySelectedScheduledAction() { return m_currentlySelectedScheduledAction; }

void Morv::SetCurrentlySelectedScheduledAction(const Ptr<IScheduledAction>& value)
{
    select(m_currentlySelectedScheduledAction, value, QStringLiteral("CurrentlySelectedScheduledAction"), {},
           {QStringLiteral("RemoveScheduledActionCommand")});
}

Morv::Ptr<Morv::ISoundMaskEQObject> Morv::CurrentlySelectedSoundMaskingChannel()
{
    return firstRead(m_currentlySelectedSoundMaskingChannel, [this]() -> Ptr<ISoundMaskEQObject> {
        const auto channels = AllSoundMaskingChannels();
        return channels.isEmpty() ? nullptr : channels.first();
    });
}

void Morv::SetCurrentlySelectedSoundMaskingChannel(const Ptr<ISoundMaskEQObject>& value)
{
    select(m_currentlySelectedSoundMaskingChannel, value, QStringLiteral("CurrentlySelectedSoundMaskingChannel"), {}, {});
}

Morv::Ptr<Morv::IController> Morv::CurrentlySelectedSystem()
{
    return firstRead(m_currentlySelectedSystem, [this] { return std::static_pointer_cast<IController>(LocalSystem()); });
}

void Morv::SetCurrentlySelectedSystem(const Ptr<IController>& value)
{
    select(m_currentlySelectedSystem, value, QStringLiteral("CurrentlySelectedSystem"), {}, {QStringLiteral("DeleteSystemCommand")});
}

Morv::Ptr<Morv::IMorvTake> Morv::CurrentlySelectedTake()
{
    return firstRead(m_currentlySelectedTake, [this] { return firstOf(m_takesView); });
}

void Morv::SetCurrentlySelectedTake(const Ptr<IMorvTake>& value)
{
    select(m_currentlySelectedTake, value, QStringLiteral("CurrentlySelectedTake"), {}, {QStringLiteral("RemoveTakeCommand")});
}

Morv::Ptr<Morv::IMorvTake> Morv::CurrentlySelectedTelephonePrompt()
{
    return firstRead(m_currentlySelectedTelephonePrompt, [this] { return firstOf(m_telephonePromptsView); });
}

void Morv::SetCurrentlySelectedTelephonePrompt(const Ptr<IMorvTake>& value)
{
    select(m_currentlySelectedTelephonePrompt, value, QStringLiteral("CurrentlySelectedTelephonePrompt"), {},
           {QStringLiteral("RemoveTelephonePromptCommand")});
}

Morv::Ptr<Morv::ITelephoneTemplate> Morv::CurrentlySelectedTelephoneTemplate()
{
    // Template 999 is the built-in default menu: a page opens on an operator's template.
    return firstRead(m_currentlySelectedTelephoneTemplate, [this]() -> Ptr<ITelephoneTemplate> {
        for (const auto& value : m_telephoneTemplates) {
            if (value->ID() != 999)
                return value;
        }
        return nullptr;
    });
}

void Morv::SetCurrentlySelectedTelephoneTemplate(const Ptr<ITelephoneTemplate>& value)
{
    select(m_currentlySelectedTelephoneTemplate, value, QStringLiteral("CurrentlySelectedTelephoneTemplate"),
           {QStringLiteral("RemoveTelephoneTemplateCommand")}, {});
}

Morv::Ptr<Morv::IDaySchedule> Morv::CurrentlySelectedToneScheduleDay()
{
    return firstRead(m_currentlySelectedToneScheduleDay, [this] { return firstOf(m_toneScheduleDaysView); });
}

void Morv::SetCurrentlySelectedToneScheduleDay(const Ptr<IDaySchedule>& value)
{
    select(m_currentlySelectedToneScheduleDay, value, QStringLiteral("CurrentlySelectedToneScheduleDay"), {}, {});
}

Morv::Ptr<Morv::IToneTemplate> Morv::CurrentlySelectedToneScheduleTemplate()
{
    return firstRead(m_currentlySelectedToneScheduleTemplate, [this] { return firstOf(ToneScheduleTemplates()); });
}

void Morv::SetCurrentlySelectedToneScheduleTemplate(const Ptr<IToneTemplate>& value)
{
    select(m_currentlySelectedToneScheduleTemplate, value, QStringLiteral("CurrentlySelectedToneScheduleTemplate"), {}, {});
}

Morv::Ptr<Morv::ITouchMicTemplate> Morv::CurrentlySelectedTouchMicTemplate()
{
    return firstRead(m_currentlySelectedTouchTemplate, [this] { return firstOf(TouchMicTemplates()); });
}

void Morv::SetCurrentlySelectedTouchMicTemplate(const Ptr<ITouchMicTemplate>& value)
{
    select(m_currentlySelectedTouchTemplate, value, QStringLiteral("CurrentlySelectedTouchMicTemplate"), {}, {});
}

Morv::Ptr<Morv::IUserGroup> Morv::CurrentlySelectedUserGroup()
{
    return firstRead(m_currentlySelectedUserGroup, [this] { return firstOf(m_userGroupsView); });
}

void Morv::SetCurrentlySelectedUserGroup(const Ptr<IUserGroup>& value)
{
    select(m_currentlySelectedUserGroup, value, QStringLiteral("CurrentlySelectedUserGroup"), {},
           {QStringLiteral("RemoveUserGroupCommand")});
}

Morv::Ptr<Morv::IZoneGroup> Morv::CurrentlySelectedZoneGroup()
{
    return firstRead(m_currentlySelectedZoneGroup, [this] { return firstOf(ZoneGroups()); });
}

void Morv::SetCurrentlySelectedZoneGroup(const Ptr<IZoneGroup>& value)
{
    select(m_currentlySelectedZoneGroup, value, QStringLiteral("CurrentlySelectedZoneGroup"), {}, {});
}

// The change handlers of the device, fault and take lists are in MorvChangeHandlers.cpp.

} // namespace ConfigurationObjects
