/*
 * Sets up the configuration root and holds its computed values, its list rules and the steps for
 * adding devices and telephone prompts. The constructor subscribes the change handlers before it
 * makes the default devices, the commands and the built-in prompts. The hook functions decide how
 * a list treats an insert, a removal or a clear, so a change made through a list also updates what
 * belongs to it, such as a device's parent or a scheduled action's own action. The local
 * controller is looked up in the controller list on each call, and the display text and the first
 * controller selection both build on that lookup.
 */
#include "config/root/Morv.h"

#include "config/root/ImpliedDevices.h"
#include "config/root/MorvCommands.h"
#include "config/root/MorvNumbering.h"
#include "config/root/SaveIndex.h"
#include "config/schedules/DaySchedule.h"

#include "config/actions/DayNightEntry.h"
#include "config/actions/MorvAction.h"
#include "config/actions/MorvTake.h"
#include "config/actions/ZoneGroup.h"
#include "config/controllers/IController.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/devices/Device.h"
#include "config/devices/DeviceChannels.h"
#include "config/devices/StubDevice.h"
#include "config/devices/interfaces/IZoneOwner.h"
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
#include "config/faults/DisplayFault.h"

#include <any>
#include <array>

namespace ConfigurationObjects {

namespace {

/// The ranges ordinary entry codes come from until the configuration says otherwise.
QList<EntryCodeRangeEntry> initialEntryCodeRanges()
{
    return {{10, 1000}, {1801, 10999}, {12000, 32767}, {32801, 65535}};
}

} // namespace

// The three watches only mark what the root keeps about IDs as outdated and compute nothing
// themselves. Scheduled actions and takes drop a flag, while zone groups raise a counter, so a
// reader can compare the count it last saw with the present one.
Morv::Morv()
    : m_scheduledActionIDs(Interfaces::IScheduledAction::ActionIDProperty, [this] { m_scheduledActionIdsCurrent = false; }),
      m_zoneGroupIDs(ZoneGroup::IDProperty, [this] { ++m_zoneGroupsGeneration; }),
      m_takeIDs(MorvTake::IDProperty, [this] { m_takeIdsCurrent = false; })
{
    m_ID = 1;
    m_RequireSystemNumberUniqueness = true;
    // The lists, their views and the scalars above are members: they exist before anything here.
    m_entryCodeRanges = initialEntryCodeRanges();

    // The change handlers come first, so that nothing reaches their lists unseen.
    m_faultList.List().Subscribe(this, [this](const GUI::ListChange<Ptr<DisplayFault>>& change) { onFaultListChanged(change); });
    m_zoneGroups.List().Subscribe(this, [this](const GUI::ListChange<Ptr<IZoneGroup>>& change) { watchZoneGroups(change); });
    m_scheduledActions.List().Subscribe(this, [this](const GUI::ListChange<Ptr<IScheduledAction>>& change) { onScheduledActionsChanged(change); });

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

    m_deviceList.List().Subscribe(this, [this](const GUI::ListChange<DevicePtr>& change) { onDeviceListChanged(change); });
    m_avFlags = Tools::EnumHelper::GetValues<Types::AudioVisual>();
    m_takes.List().Subscribe(this, [this](const GUI::ListChange<Ptr<IMorvTake>>& change) { onTakeListChanged(change); });

    m_advancedPhoneSettingsDefinition = std::make_shared<Telephone::AdvancedPhoneSettingsViewModel>(this);
    m_dialoutDefinition = std::make_shared<Telephone::DialoutViewModel>(this);
    m_sipConfiguration = std::make_shared<Telephone::SipConfiguration>(this);

    // One default device is made for each value of the device type list, so that list must be
    // filled before this loop. The devices go into their own list rather than m_deviceList, so
    // onDeviceListChanged does not hear of them and they are not among the configured devices.
    for (const auto type : m_deviceTypeList) {
        auto device = std::make_shared<Devices::Device>(this);
        device->SetIsDefault(true);
        device->SetType(type);
        m_defaultDeviceList.append(device);
    }

    createCommands();
    // The built-in prompts are present from construction on. Calling this again later is harmless,
    // since it adds only the IDs that are missing.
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

namespace {

/// The sound card's state beside its value and the devices' network-audio units, as an edit of
/// the root keeps them.
struct KeptCard {
    bool Known = false;
    bool Given = false;
    // Weak references, so that a kept state does not hold a removed device alive.
    QList<std::pair<std::weak_ptr<Devices::Device>, Devices::DeviceChannels::KeptModules>> Units;
};

} // namespace

// The list is static and shared by all roots, which is why the two functions capture nothing and
// get the root as an argument. Read takes the state out as a KeptCard and Write puts the same
// state back; a field added to one must be added to the other, or it is lost when an edit is
// undone by a write.
const QList<GUI::EditedPart>& Morv::EditedParts() const
{
    static const QList<GUI::EditedPart> parts{{
        .Read = [](GUI::QivViewModelBase& object) -> std::any {
            auto* root = dynamic_cast<Morv*>(&object);
            // An object that is no Morv yields an empty value. Write finds no KeptCard in it and
            // leaves the object untouched.
            if (!root)
                return {};
            KeptCard kept{root->m_soundcardTypeKnown, root->m_soundcardTypeGiven, {}};
            // Both the configured and the default devices are covered. Entries that are not a
            // Devices::Device are left out, as only that class is asked for its channels here.
            for (const auto& list : {root->m_deviceList.items(), root->m_defaultDeviceList}) {
                for (const auto& listed : list)
                    if (auto device = std::dynamic_pointer_cast<Devices::Device>(listed))
                        kept.Units.append({device, device->Channels().KeepDanteModules()});
            }
            return kept;
        },
        .Write = [](GUI::QivViewModelBase& object, const std::any& value) {
            auto* root = dynamic_cast<Morv*>(&object);
            // The pointer form of any_cast answers null for a value of another type, where the
            // reference form would throw.
            const auto* kept = std::any_cast<KeptCard>(&value);
            if (!root || !kept)
                return;
            // Only the two flags beside the sound card type are restored here; the type itself is
            // not touched.
            root->m_soundcardTypeKnown = kept->Known;
            root->m_soundcardTypeGiven = kept->Given;
            for (const auto& [device, units] : kept->Units)
                if (const auto live = device.lock())
                    live->Channels().RestoreDanteModules(units);
        },
    }};
    return parts;
}

QDateTime Morv::CurrentSystemTime()
{
    // A time that was set wins over the clock function, and that wins over the computer's own
    // time. A set time does not advance by itself: it is answered unchanged until the next
    // SetCurrentSystemTime.
    if (m_currentSystemTime)
        return *m_currentSystemTime;
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

void Morv::SetCurrentSystemTime(const QDateTime& value)
{
    // The first value set is announced even if it equals the clock's time, because the comparison
    // is only with an earlier set value. QDateTime compares moments, so 12:00 UTC followed by
    // 14:00 at UTC+2 counts as no change and the first form is kept.
    if (m_currentSystemTime && *m_currentSystemTime == value)
        return;
    m_currentSystemTime = value;
    TrackPropertyChanged(false, CurrentSystemTimeProperty);
}

namespace {
// Written once at start-up, before any other thread runs; read from any thread afterwards.
std::shared_ptr<Platform::DispatcherQueue> g_dispatcherQueue;
} // namespace

std::shared_ptr<Platform::DispatcherQueue> Morv::DispatcherQueue() { return g_dispatcherQueue; }

void Morv::SetDispatcherQueue(std::shared_ptr<Platform::DispatcherQueue> queue) { g_dispatcherQueue = std::move(queue); }

// The identity is made on the first read and then stays the same for this root. A null QUuid
// counts as none and is replaced.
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
        // The returned pointer shares ownership with the listed controller but points at its local
        // interface, so it keeps the whole controller alive. Null entries are passed over, and the
        // first local controller in list order is the answer.
        if (auto* local = controller ? controller->AsLocal() : nullptr)
            return {controller, local};
    }
    return nullptr;
}

QString Morv::DisplayString()
{
    const auto local = LocalSystem();
    const QString text = local ? local->DisplayString() : QString();
    // "Unknown" stands both for a root without a local controller and for a local controller whose
    // own text is empty.
    return text.isEmpty() ? QStringLiteral("Unknown") : text;
}

GUI::ViewModelList Morv::Controllers() { return GUI::OwnedChildren(m_controllers); }

GUI::ViewModelList Morv::Events() { return GUI::OwnedChildren(m_events); }

// How the lists treat a change.

template <class T>
GUI::ChildListHooks<T> Morv::deleting()
{
    return {.RecordsDeletions = true, .Dirty = GUI::ChildListDirty::UnrecordedRemovals, .ClearRecordsDeletions = true};
}

template <class T>
GUI::ChildListHooks<T> Morv::writtenWhole()
{
    // Differs from deleting() only in that RecordsDeletions keeps its default; the flag for a
    // clear is set in both.
    return {.Dirty = GUI::ChildListDirty::UnrecordedRemovals, .ClearRecordsDeletions = true};
}

// Faults coming and going are no edit of the configuration, so they do not mark the root as
// changed.
GUI::ChildListHooks<DisplayFault> Morv::faultListHooks() { return {.Dirty = GUI::ChildListDirty::Never}; }

GUI::ChildListHooks<Morv::IDevice> Morv::deviceListHooks()
{
    auto hooks = deleting<IDevice>();
    // The device must not be null here; AddDevice returns before the list is reached in that case.
    hooks.Adopt = [this](const DevicePtr& device) { device->SetParentSystem(this); };
    return hooks;
}

GUI::ChildListHooks<Morv::ILanguageEntry> Morv::languageHooks()
{
    auto hooks = deleting<ILanguageEntry>();
    // Two entries are the same when their language codes are equal, even if they are separate
    // objects. The const_cast is needed because LangCode() is not a const method.
    hooks.Same = [](const ILanguageEntry& listed, const ILanguageEntry& other) {
        return const_cast<ILanguageEntry&>(listed).LangCode() == const_cast<ILanguageEntry&>(other).LangCode();
    };
    return hooks;
}

GUI::ChildListHooks<Morv::IScheduledAction> Morv::scheduledActionHooks()
{
    // The scheduled action's own action goes with it.
    auto hooks = deleting<IScheduledAction>();
    hooks.Removed = [this](const Ptr<IScheduledAction>& action) {
        const auto own = action->Action();
        // The check keeps an action that has already left the list, or never was in it, from being
        // removed again.
        if (own && m_actionList.contains(own))
            RemoveAction(own);
    };
    return hooks;
}

GUI::ChildListHooks<Morv::IMorvTake> Morv::takeHooks()
{
    // Refused before the insert: a duplicate that went in would reach the controller as one take
    // overwriting another (the counts are MorvChangeHandlers.cpp's).
    auto hooks = deleting<IMorvTake>();
    hooks.Adopt = [this](const Ptr<IMorvTake>& take) { refuseRepeatedTakeID(*take); };
    return hooks;
}


// Device actions and day schedules.
QList<Morv::Ptr<MorvAction>> Morv::DeviceActions(std::optional<qint32> deviceID, std::optional<Types::DeviceTypes> inputType)
{
    return m_actionIndex.Find(deviceID, inputType);
}

void Morv::AddToneScheduleDay(const Ptr<ToneSchedules::DaySchedule>& day)
{
    // The cast selects the overload for IDaySchedule. Without it the call would resolve to this
    // same overload and recurse without end.
    AddToneScheduleDay(std::static_pointer_cast<IDaySchedule>(day));
}
// End of device actions and day schedules.

qint32 Morv::AddDevice(const DevicePtr& added)
{
    DevicePtr device = added;
    // A stub is turned into a real device first, and that one is listed. The caller's pointer
    // still refers to the stub, so later work should go through the returned ID.
    if (auto stub = std::dynamic_pointer_cast<Devices::StubDevice>(added))
        device = stub->ToDevice(this);
    // Tested after the conversion, so it catches both a null argument and a stub that gave no
    // device. The answer is then 0.
    if (!device)
        return 0;
    if (m_deviceList.Add(device)) {
        // The owner shows its sub-devices and their zones: its cached views are stale now.
        if (const auto owner = device->OwnerDevice()) {
            owner->TrackPropertyChanged(true, Devices::Interfaces::IZoneOwner::ZonesProperty);
            owner->TrackPropertyChanged(true, Devices::Interfaces::IDevice::DeviceListProperty);
        }
    }
    // The ID is returned whether or not the list took the device, so it is no proof that the
    // device was added.
    return device->ID();
}

// RemoveDevice, which takes the device's actions and owned devices with it, is in MorvCleanup.cpp.

void Morv::FillOutDevices() { ImpliedDevices::FillOutDevices(*this); }

void Morv::FillTelephonePrompts()
{
    for (const auto& entry : MorvNumbering::BuiltInTelephonePrompts) {
        // Presence is decided by ID alone. A prompt that already has a built-in ID keeps its own
        // description, and if two of the built-in IDs are missing, exactly those two are added.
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

// The first reads of the selections that look into the items.

Morv::DevicePtr Morv::firstUngroupedDevice()
{
    // Devices that carry an owner's ID are passed over. The answer is null when the list is empty
    // or each device in it has an owner.
    for (const auto& device : m_deviceList) {
        if (!device->OwnerDeviceID())
            return device;
    }
    return nullptr;
}

// Without a local controller the cast passes the null pointer on.
Morv::Ptr<Morv::IController> Morv::localController() { return std::static_pointer_cast<IController>(LocalSystem()); }

Morv::Ptr<Morv::ITelephoneTemplate> Morv::firstOperatorTemplate()
{
    // Template 999 is the built-in default menu: a page opens on an operator's template.
    for (const auto& value : m_telephoneTemplates) {
        // With templates 999 and 3 in that order, 3 is the answer; with 999 alone it is null, so
        // callers must expect to get no template.
        if (value->ID() != 999)
            return value;
    }
    return nullptr;
}

// The change handlers of the device, fault and take lists are in MorvChangeHandlers.cpp.

} // namespace ConfigurationObjects

#include "moc_Morv.cpp"
