// The root's derived members: the walk over its lists, the lists completed with their built-in
// members on every read, the source and output lists the editors offer, and small lookups.

#include "config/root/Morv.h"
#include "config/root/SaveIndex.h"

#include "config/actions/AlertImageCategory.h"
#include "config/actions/DayNightEntry.h"
#include "config/actions/MorvAction.h"
#include "config/actions/ZoneGroup.h"
#include "config/controllers/IController.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/controllers/ITtsVoice.h"
#include "config/devices/AudioSource.h"
#include "config/devices/Device.h"
#include "config/devices/StubDevice.h"
#include "config/devices/eq/interfaces/ISoundMaskEQObject.h"
#include "config/devices/eq/interfaces/ISoundMaskEQOwner.h"
#include "config/devices/interfaces/IAudioSourceDevice.h"
#include "config/devices/interfaces/IBrantisNoiseSensorGroupOwner.h"
#include "config/devices/interfaces/IZone.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/devices/zones/IAudioSource.h"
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
#include "config/schedules/ToneTemplate.h"
#include "config/schedules/interfaces/IDaySchedule.h"
#include "config/stations/MicM33Button.h"
#include "config/stations/MicM33Colors.h"
#include "config/stations/MicM33Template.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "config/telephone/ITelephoneTemplate.h"
#include "core/types/EnumNames.h"

#include <QSet>

#include <algorithm>

namespace ConfigurationObjects {

namespace {

constexpr qint32 RemovedCategoryID = 999;
constexpr qint32 ClearAlertCategoryID = 0;
constexpr qint32 TelephoneAnnouncementClassID = 255;
constexpr qint32 DialOutIntercomEntryCode = 113;
constexpr qint32 DialOutLiveEntryCode = 114;
constexpr qint32 DialOutDelayedEntryCode = 115;

/// What the source lists need of an audio input, read from its declared properties: the inputs'
/// interface carries none of them.
struct InputFacts {
    std::optional<qint32> MicNumber;
    qint32 DeviceIndex = 0;
    std::optional<QString> Description;
};

std::optional<qint32> optionalInt(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<std::optional<qint32>>())
        return value.value<std::optional<qint32>>();
    bool ok = false;
    const qint32 number = value.toInt(&ok);
    return value.isValid() && ok ? std::optional<qint32>(number) : std::nullopt;
}

std::optional<QString> optionalText(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<std::optional<QString>>())
        return value.value<std::optional<QString>>();
    return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

InputFacts readInput(const std::shared_ptr<Devices::Interfaces::IAudioSource>& input)
{
    InputFacts facts;
    const auto* object = dynamic_cast<const QObject*>(input.get());
    if (!object)
        return facts;
    using Source = Devices::Interfaces::IAudioSource;
    facts.MicNumber = optionalInt(object->property(Source::MicNumberProperty.Latin1()));
    facts.DeviceIndex = optionalInt(object->property(Devices::AudioSource::DeviceIndexProperty.Latin1())).value_or(0);
    facts.Description = optionalText(object->property(Source::DescriptionProperty.Latin1()));
    return facts;
}

/// A source-list entry that stands for one input of a device, or for the station's own input: a
/// device the root never lists.
std::shared_ptr<Devices::Device> makeSourceEntry(IMorv* root, qint32 micNumber)
{
    auto entry = std::make_shared<Devices::Device>(root);
    entry->SetMicNumber(micNumber);
    return entry;
}

/// The same for the alternate sources, which only name a source: a stub device.
std::shared_ptr<Devices::StubDevice> makeAlternateEntry(IMorv* root, qint32 micNumber)
{
    auto entry = std::make_shared<Devices::StubDevice>(root);
    entry->SetMicNumber(std::optional<qint32>(micNumber));
    return entry;
}

} // namespace

GUI::ViewModelList Morv::OwnedObjects()
{
    // The lists a getter completes are read through it first (each completes only its own list);
    // the walk is built whole before it is handed out: a caller may change the lists while it walks.
    AlertImageCategories();
    DayNightSchedule();
    MicTemplatesM33();
    ToneScheduleTemplates();
    TouchMicTemplates();
    ZoneGroups();
    return GUI::OwnedChildren(m_actionList, m_alertImageCategories, m_alertImages, m_announcementClasses, m_chimes, m_controllers,
                              m_dayNightSchedule, m_deviceList, m_emailLists, m_events, m_globalActions, m_userGroups, m_languages,
                              m_micTemplatesM33, m_scheduledActions, m_takes, m_telephonePrompts, m_telephoneTemplates,
                              m_toneScheduleDays, m_toneScheduleTemplates, m_touchMicTemplates, m_zoneGroups, m_micPasswordList);
}

// Completing reads.

const IMorv::View<Interfaces::IAlertImageCategory>& Morv::AlertImageCategories()
{
    // Reading an unnumbered category's ID numbers it through this list: the search that asks
    // meanwhile sees the list as it is, and the IDs are settled before the list changes.
    if (m_repairingAlertImageCategories)
        return m_alertImageCategories.view();
    m_repairingAlertImageCategories = true;
    const QSet<qint32> held = [this] {
        QSet<qint32> ids;
        for (const auto& category : m_alertImageCategories.items())
            ids.insert(category->ID());
        return ids;
    }();
    m_repairingAlertImageCategories = false;
    const auto hasID = [&held](qint32 id) { return held.contains(id); };
    for (qint32 id = 1; id <= AlertImageCategorySlots; ++id) {
        if (hasID(id))
            continue;
        auto category = std::make_shared<AlertImageCategory>(this);
        category->SetID(id);
        category->SetName(QStringLiteral("Visual Alert Slot %1").arg(id));
        // Every lower slot is present by now, so the position lies within the list.
        m_alertImageCategories.Mutable().Insert(std::min<qsizetype>(id - 1, m_alertImageCategories.size()), category);
    }
    for (qsizetype i = 0; i < m_alertImageCategories.size(); ++i) {
        if (m_alertImageCategories.at(i)->ID() == RemovedCategoryID) {
            m_alertImageCategories.Mutable().RemoveAt(i);
            break;
        }
    }
    return m_alertImageCategories.view();
}

const IMorv::View<Interfaces::IAlertImageCategory>& Morv::AllAlertImageCategories()
{
    const bool hasClearAlert = std::any_of(m_allAlertImageCategories.begin(), m_allAlertImageCategories.end(),
                                           [](const Ptr<IAlertImageCategory>& c) { return c->ID() == ClearAlertCategoryID; });
    if (!hasClearAlert) {
        auto clearAlert = std::make_shared<AlertImageCategory>(this);
        clearAlert->SetID(ClearAlertCategoryID);
        clearAlert->SetName(QStringLiteral("**Clear Alert**"));
        m_allAlertImageCategories.Append(clearAlert);
    }
    const auto& categories = AlertImageCategories();
    for (const auto& category : categories) {
        if (!m_allAlertImageCategories.contains(category))
            m_allAlertImageCategories.Append(category);
    }
    for (qsizetype i = m_allAlertImageCategories.size() - 1; i >= 0; --i) {
        const auto& category = m_allAlertImageCategories.at(i);
        if (category->ID() != ClearAlertCategoryID && !categories.contains(category))
            m_allAlertImageCategories.RemoveAt(i);
    }
    return m_allAlertImageCategoriesView;
}

const IMorv::View<DayNightEntry>& Morv::DayNightSchedule()
{
    for (qint32 day = 0; day <= 6; ++day) {
        const auto weekDay = static_cast<Model::DayOfWeek>(day);
        const bool present = std::any_of(m_dayNightSchedule.begin(), m_dayNightSchedule.end(),
                                         [weekDay](const Ptr<DayNightEntry>& entry) { return entry->WeekDay() == weekDay; });
        if (present)
            continue;
        auto entry = std::make_shared<DayNightEntry>(weekDay, std::nullopt, std::nullopt, false);
        m_dayNightSchedule.Mutable().Insert(std::min<qsizetype>(day, m_dayNightSchedule.size()), entry);
    }
    return m_dayNightSchedule.view();
}

const IMorv::View<Interfaces::IZoneGroup>& Morv::ZoneGroups()
{
    // One walk over the list for all built-in IDs. Reading an unnumbered group's ID numbers it
    // through this list: the search that asks meanwhile sees the list as it is, and the list
    // changes only after the walk. A walk that found every group numbered and every built-in group
    // present holds until the list or a group's ID changes: every new action reads the list.
    if (m_repairingZoneGroups || m_zoneGroupsCompleteAt == m_zoneGroupsGeneration)
        return m_zoneGroups.view();
    const qint64 generation = m_zoneGroupsGeneration;
    m_repairingZoneGroups = true;
    bool numbered = true;
    std::array<bool, BuiltInZoneGroupIDs.size()> present{};
    for (const auto& group : m_zoneGroups.items()) {
        const qint32 id = group->ID();
        numbered = numbered && id != 0;
        const auto at = std::find(BuiltInZoneGroupIDs.begin(), BuiltInZoneGroupIDs.end(), id);
        if (at != BuiltInZoneGroupIDs.end())
            present[std::size_t(at - BuiltInZoneGroupIDs.begin())] = true;
    }
    m_repairingZoneGroups = false;
    qint64 added = 0;
    for (std::size_t i = 0; i < BuiltInZoneGroupIDs.size(); ++i) {
        if (!present[i]) {
            m_zoneGroups.Mutable().Append(std::make_shared<ZoneGroup>(this, BuiltInZoneGroupIDs[i], std::nullopt));
            ++added;
        }
    }
    // Only this walk's own additions may have changed the list meanwhile.
    if (numbered && !m_zoneGroupIDs.Incomplete() && m_zoneGroupsGeneration == generation + added)
        m_zoneGroupsCompleteAt = m_zoneGroupsGeneration;
    return m_zoneGroups.view();
}

Morv::Ptr<Interfaces::IZoneGroup> Morv::ZoneGroupByID(qint32 id)
{
    const auto& groups = ZoneGroups();
    if (m_zoneGroupsCompleteAt != m_zoneGroupsGeneration) {
        for (const auto& group : groups) {
            if (group && group->ID() == id)
                return group;
        }
        return nullptr;
    }
    // Every group is numbered now: reading the IDs of all of them changes nothing.
    if (m_zoneGroupsByIDAt != m_zoneGroupsGeneration) {
        m_zoneGroupsByID.clear();
        for (const auto& group : groups) {
            if (group && !m_zoneGroupsByID.contains(group->ID()))
                m_zoneGroupsByID.insert(group->ID(), group);
        }
        m_zoneGroupsByIDAt = m_zoneGroupsGeneration;
    }
    return m_zoneGroupsByID.value(id).lock();
}

const IMorv::View<MicTemplates::ITouchMicTemplate>& Morv::TouchMicTemplates()
{
    if (m_touchMicTemplates.isEmpty()) {
        auto empty = std::make_shared<MicTemplates::Touch::TouchMicTemplate>(this);
        empty->SetName(QStringLiteral("Empty Mic Template"));
        m_touchMicTemplates.Mutable().Append(empty);
    }
    return m_touchMicTemplates.view();
}

const IMorv::View<ToneSchedules::Interfaces::IToneTemplate>& Morv::ToneScheduleTemplates()
{
    if (m_toneScheduleTemplates.isEmpty()) {
        auto standard = std::make_shared<ToneSchedules::ToneTemplate>(this);
        standard->SetName(QStringLiteral("Default Template"));
        m_toneScheduleTemplates.Mutable().Append(standard);
    }
    return m_toneScheduleTemplates.view();
}

const IMorv::View<MicTemplates::IMicM33Template>& Morv::MicTemplatesM33()
{
    using namespace MicTemplates::StationM33;
    if (m_micTemplatesM33.isEmpty()) {
        auto standard = std::make_shared<MicM33Template>(this);
        standard->SetDefaultButtonColor(MicM33Colors::GetColor(41));
        standard->SetDefaultTextColor(MicM33Colors::GetColor(69));
        standard->SetDescription(QStringLiteral("Default Mic Template"));
        standard->SetIsLoaded(true);
        auto logout = std::make_shared<MicM33Button>(standard.get());
        logout->SetCaption1(QStringLiteral("Logout"));
        logout->SetIsLogout(true);
        standard->AddButton(logout);
        logout->SetBackgroundColor(standard->DefaultButtonColor());
        logout->SetTextColor(standard->DefaultTextColor());
        m_micTemplatesM33.Mutable().Append(standard);
    }
    return m_micTemplatesM33.view();
}

// Source and output lists.

void Morv::refreshSources(List<IDevice>& target, bool alternate)
{
    QSet<qint32> inUse;
    const auto devices = m_deviceList.items();
    for (const auto& device : devices) {
        // A logic device's own number starts nothing an alternate source could stand in for.
        const bool listsItself = !(alternate && device->IsLogicDevice());
        if (const auto mic = device->MicNumber(); mic && listsItself) {
            inUse.insert(*mic);
            if (!target.contains(device))
                target.Append(device);
        }
        const auto* audioDevice = dynamic_cast<Devices::Interfaces::IAudioSourceDevice*>(device.get());
        if (!audioDevice)
            continue;
        const auto inputs = const_cast<Devices::Interfaces::IAudioSourceDevice*>(audioDevice)->AudioFeeds().items();
        for (const auto& input : inputs) {
            const InputFacts facts = readInput(input);
            if (facts.DeviceIndex <= 0 || !facts.MicNumber)
                continue;
            const qint32 mic = *facts.MicNumber;
            inUse.insert(mic);
            DevicePtr entry;
            for (const auto& candidate : target) {
                if (candidate->MicNumber() == mic) {
                    entry = candidate;
                    break;
                }
            }
            if (!entry) {
                entry = alternate ? DevicePtr(makeAlternateEntry(this, mic)) : DevicePtr(makeSourceEntry(this, mic));
                target.Append(entry);
            }
            // A device of the list found by its number keeps its own label.
            if (m_deviceList.contains(entry))
                continue;
            const QString inputName = facts.Description.value_or(QString()).isEmpty()
                                          ? QStringLiteral("Mic %1").arg(mic)
                                          : *facts.Description;
            entry->SetDescription(QStringLiteral("%1 (%2)").arg(device->DisplayString(), inputName));
            entry->SetType(device->Type());
        }
    }
    if (alternate) {
        inUse.insert(LocalMicInputNumber);
        const bool hasLocalInput = std::any_of(target.begin(), target.end(),
                                               [](const DevicePtr& d) { return d->MicNumber() == LocalMicInputNumber; });
        if (!hasLocalInput) {
            auto local = makeAlternateEntry(this, LocalMicInputNumber);
            local->SetType(Types::DeviceTypes::TouchStationM61);
            local->SetDescription(QStringLiteral("Mic Local Input"));
            target.Insert(0, local);
        }
    }
    for (qsizetype i = target.size() - 1; i >= 0; --i) {
        if (!inUse.contains(target.at(i)->MicNumber().value_or(0)))
            target.RemoveAt(i);
    }
}

const IMorv::View<Devices::Interfaces::IDevice>& Morv::ActionSources()
{
    const QString key = ActionSourcesProperty;
    if (!HasCachedValue(key)) {
        refreshSources(m_actionSources, false);
        SetCachedValue(key, true);
    }
    return m_actionSourcesView;
}

const IMorv::View<Devices::Interfaces::IDevice>& Morv::AlternateSources()
{
    const QString key = AlternateSourcesProperty;
    if (!HasCachedValue(key)) {
        refreshSources(m_alternateSources, true);
        SetCachedValue(key, true);
    }
    return m_alternateSourcesView;
}

void Morv::InvalidateInputs()
{
    // A device's mic numbers changed (or its inputs), or a device the root does not list took a
    // number: a number may have come free.
    m_numbersInUse.reset();
    if (m_saveIndex)
        m_saveIndex->Forget();
    InvalidateCache(AlternateSourcesProperty);
    InvalidateCache(ActionSourcesProperty);
}

QList<IMorv::DevicePtr> Morv::GroupedOutputsList()
{
    const QString key = GroupedOutputsListProperty;
    if (HasCachedValue(key))
        return GetCachedValue<QList<DevicePtr>>(key);
    QList<DevicePtr> listed;
    QList<std::shared_ptr<Devices::Interfaces::IZone>> outputZones;
    bool anyOutputDevice = false;
    for (const auto& device : m_deviceList) {
        const auto type = device->Type();
        const bool isOutput = device->IsOutputDevice().value_or(false);
        const auto* owner = dynamic_cast<Devices::Interfaces::IZoneOwner*>(device.get());
        const auto zones = owner ? const_cast<Devices::Interfaces::IZoneOwner*>(owner)->Zones()
                                 : QList<std::shared_ptr<Devices::Interfaces::IZone>>();
        if (isOutput) {
            anyOutputDevice = true;
            outputZones.append(zones);
            continue;
        }
        if (type == Types::DeviceTypes::TEBRO || type == Types::DeviceTypes::YAVIK || device->IsIpSpeaker() || zones.isEmpty())
            continue;
        listed.append(device);
    }
    // The zones of every output device are offered under one entry.
    if (anyOutputDevice) {
        if (auto micOutputs = makeMicOutputsEntry(outputZones))
            listed.append(micOutputs);
    }
    SetCachedValue(key, listed);
    return listed;
}

const GUI::ReadOnlyObservableList<GenderLanguagePair>& Morv::GenderLanguagePairs()
{
    const auto local = LocalSystem();
    if (!local)
        return m_genderLanguagePairsView;
    const auto voices = local->TtsVoices();
    const auto offered = [&](const GenderLanguagePair& pair) {
        return std::any_of(voices.begin(), voices.end(), [&](const std::shared_ptr<Controllers::ITtsVoice>& voice) {
            return voice->Gender() == pair.Gender && voice->LanguageCode() == pair.Language;
        });
    };
    for (const auto& voice : voices) {
        const auto gender = voice->Gender();
        const QString code = voice->LanguageCode();
        if (!gender || code.isEmpty())
            continue;
        const bool known = std::any_of(m_genderLanguagePairs.begin(), m_genderLanguagePairs.end(),
                                       [&](const GenderLanguagePair& pair) { return pair.Gender == *gender && pair.Language == code; });
        if (known)
            continue;
        const auto language = voice->Language();
        const QString languageName = language ? language->LangDescription().value_or(QString()) : QString();
        m_genderLanguagePairs.Append(
            GenderLanguagePair{*gender, code, QStringLiteral("%1 %2").arg(languageName, Types::EnumNames::toName(*gender))});
    }
    for (qsizetype i = m_genderLanguagePairs.size() - 1; i >= 0; --i) {
        if (!offered(m_genderLanguagePairs.at(i)))
            m_genderLanguagePairs.RemoveAt(i);
    }
    return m_genderLanguagePairsView;
}

// Sequences.

void Morv::walkSoundMaskingChannels(const std::function<bool(const Ptr<ISoundMaskEQObject>&)>& visit)
{
    using Devices::EQ::Interfaces::ISoundMaskEQOwner;
    // A masking channel is made on its first read: a walk that stops leaves the rest unmade.
    const auto offer = [&visit](const auto& candidate) {
        auto* owner = dynamic_cast<ISoundMaskEQOwner*>(candidate.get());
        const auto eq = owner ? owner->SoundMaskingEQ() : nullptr;
        return !eq || visit(eq);
    };
    for (const auto& device : m_deviceList.items()) {
        if (auto* audio = dynamic_cast<Devices::Interfaces::IAudioSourceDevice*>(device.get())) {
            for (const auto& input : audio->AudioFeeds().items())
                if (!offer(input))
                    return;
        }
        if (auto* owner = dynamic_cast<Devices::Interfaces::IZoneOwner*>(device.get())) {
            for (const auto& zone : owner->Zones())
                if (!offer(zone))
                    return;
        }
    }
}

QList<Morv::Ptr<Morv::ISoundMaskEQObject>> Morv::AllSoundMaskingChannels()
{
    QList<Ptr<ISoundMaskEQObject>> channels;
    walkSoundMaskingChannels([&channels](const Ptr<ISoundMaskEQObject>& eq) {
        channels.append(eq);
        return true;
    });
    return channels;
}

Morv::Ptr<Morv::ISoundMaskEQObject> Morv::firstSoundMaskingChannel()
{
    Ptr<ISoundMaskEQObject> first;
    walkSoundMaskingChannels([&first](const Ptr<ISoundMaskEQObject>& eq) {
        first = eq;
        return false;
    });
    return first;
}

GUI::ViewModelList Morv::IPv4Devices()
{
    return GUI::OwnedChildren(m_controllers, m_deviceList);
}

QList<std::shared_ptr<Devices::Interfaces::IAudioSource>> Morv::AllAudioSources()
{
    // An entry that is no audio-source device has no inputs to offer; it is passed over.
    QList<std::shared_ptr<Devices::Interfaces::IAudioSource>> inputs;
    for (const auto& device : m_deviceList.items()) {
        if (auto* audio = dynamic_cast<Devices::Interfaces::IAudioSourceDevice*>(device.get()))
            inputs.append(audio->AudioFeeds().items());
    }
    return inputs;
}

QList<IMorv::DevicePtr> Morv::BrantisNoiseSensorDeviceList()
{
    QList<DevicePtr> owners;
    for (const auto& device : m_deviceList.items()) {
        auto* owner = dynamic_cast<Devices::Ambient::Interfaces::IBrantisNoiseSensorGroupOwner*>(device.get());
        if (owner && !owner->NoiseSensorGroups().isEmpty())
            owners.append(device);
    }
    return owners;
}

QList<IMorv::DevicePtr> Morv::LocalSoundcards()
{
    const auto local = LocalSystem();
    if (!local)
        return {};
    std::optional<Types::DeviceTypes> cardType;
    if (IsCobranet())
        cardType = Types::DeviceTypes::PCI_1;
    else if (IsDante())
        cardType = Types::DeviceTypes::USB_1;
    if (!cardType)
        return {};
    QList<DevicePtr> cards;
    for (const auto& device : local->DeviceList()) {
        if (device && device->Type() == cardType)
            cards.append(device);
    }
    std::stable_sort(cards.begin(), cards.end(), [](const DevicePtr& a, const DevicePtr& b) { return a->ID() < b->ID(); });
    return cards;
}

QList<Morv::Ptr<MorvAction>> Morv::GetActionList(Types::DeviceTypes type)
{
    QList<Ptr<MorvAction>> actions;
    for (const auto& action : m_actionList) {
        if (action->InputType() == type)
            actions.append(action);
    }
    return actions;
}

// Lookups.

namespace {

/// The first of the telephone interface's actions (in list order) with that entry code.
std::shared_ptr<MorvAction> telephoneAction(const QList<std::shared_ptr<MorvAction>>& telephoneActions, qint32 entryCode)
{
    for (const auto& action : telephoneActions) {
        if (action->EntryCode().value_or(0) == entryCode)
            return action;
    }
    return nullptr;
}

} // namespace

// Every SIP extension asks for these when it is written: the index answers without walking the
// whole list.
std::shared_ptr<MorvAction> Morv::DialOutIntercomAction()
{
    return telephoneAction(m_actionIndex.Find(std::nullopt, Types::DeviceTypes::TelephoneInterface), DialOutIntercomEntryCode);
}
std::shared_ptr<MorvAction> Morv::DialOutLiveAction()
{
    return telephoneAction(m_actionIndex.Find(std::nullopt, Types::DeviceTypes::TelephoneInterface), DialOutLiveEntryCode);
}
std::shared_ptr<MorvAction> Morv::DialOutDelayedAction()
{
    return telephoneAction(m_actionIndex.Find(std::nullopt, Types::DeviceTypes::TelephoneInterface), DialOutDelayedEntryCode);
}

IMorv::DevicePtr Morv::LocalTelephoneInterface()
{
    const auto local = LocalSystem();
    if (!local)
        return nullptr;
    for (const auto& device : local->DeviceList()) {
        if (device && device->Type() == Types::DeviceTypes::TelephoneInterface)
            return device;
    }
    return nullptr;
}

std::shared_ptr<Interfaces::IAnnouncementClass> Morv::TelephoneAnnouncementClass()
{
    for (const auto& cls : m_announcementClasses) {
        if (cls->ID() == TelephoneAnnouncementClassID)
            return cls;
    }
    return nullptr;
}

} // namespace ConfigurationObjects
