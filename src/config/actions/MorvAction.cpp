#include "config/actions/MorvAction.h"

#include "config/controllers/ILocalMorvController.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IDeviceActionSlotsHost.h"
#include "config/devices/interfaces/ISipExtensionOwner.h"
#include "config/interfaces/IActionOwner.h"
#include "config/interfaces/IAlertImageCategory.h"
#include "config/interfaces/IAnnouncementClass.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IGlobalAction.h"
#include "config/interfaces/IScheduledAction.h"
#include "config/stations/IActionButton.h"
#include "config/stations/IButtonPage4ZoneGroupPicker.h"
#include "config/stations/IButtonPageIntercomMonitor.h"
#include "config/stations/IFixedActionButton.h"
#include "config/stations/ITouchMicTemplate.h"
#include "core/IMorv.h"
#include "core/Messages.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/CustomValidationAttribute.h"
#include "core/types/EnumDisplayNames.h"
#include "core/types/EnumNames.h"
#include "strings/ApplicationStrings.h"

#include <QRegularExpression>

#include <algorithm>

namespace ConfigurationObjects {

namespace {

using Types::ActionDestinationTypes;
using Types::ActionTypes;
using Types::DeviceTypes;
using GUI::DataAnnotations::ValidationResult;
using GUI::DataAnnotations::ValidationResultPtr;

using A = ActionTypes;

constexpr std::initializer_list<ActionTypes> playGate{A::Delayed, A::DelayedFromAlternateSource, A::Prerecorded,
                                                      A::PrerecordedCustom, A::TTS};
constexpr std::initializer_list<ActionTypes> chimeTypes{
    A::Delayed, A::Intercom, A::Live, A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource,
    A::DelayedFromAlternateSource, A::LiveOrDelayed, A::Monitor, A::Prerecorded, A::PrerecordedCustom, A::TTS};
constexpr std::initializer_list<ActionTypes> signGate{
    A::Delayed, A::Live, A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource, A::DelayedFromAlternateSource,
    A::Mute, A::MuteAll, A::Prerecorded, A::PrerecordedCustom, A::TTS};
constexpr std::initializer_list<ActionTypes> visualGate{
    A::Delayed, A::Live, A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource, A::DelayedFromAlternateSource,
    A::Mute, A::MuteAll, A::Prerecorded, A::PrerecordedCustom, A::TTS, A::VisualAlert};
constexpr std::initializer_list<ActionTypes> blankingGate{
    A::Delayed, A::Live, A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource, A::DelayedFromAlternateSource,
    A::LiveOrDelayed, A::Prerecorded, A::PrerecordedCustom, A::TTS};
constexpr std::initializer_list<ActionTypes> emailGate{
    A::Delayed, A::Live, A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource, A::DelayedFromAlternateSource,
    A::LiveOrDelayed, A::Mute, A::MuteAll, A::Prerecorded, A::PrerecordedCustom, A::SMS, A::TTS};
constexpr std::initializer_list<ActionTypes> alternateGate{A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource,
                                                           A::DelayedFromAlternateSource};
constexpr std::initializer_list<ActionTypes> singleZoneTypes{A::Intercom, A::Monitor};
constexpr std::initializer_list<ActionTypes> faultGate{A::FaultSet, A::FaultClear};
constexpr std::initializer_list<ActionTypes> noDestinationTypes{A::Unused, A::Event, A::FaultSet, A::FaultClear,
                                                                A::MuteAll, A::RecordTake, A::StopAnnc};
constexpr std::initializer_list<ActionTypes> zoneTypes{
    A::Delayed, A::Intercom, A::Live, A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource,
    A::DelayedFromAlternateSource, A::LiveOrDelayed, A::Monitor, A::Mute, A::Prerecorded, A::PrerecordedCustom,
    A::TTS, A::VisualAlert, A::AcknowledgeEvent, A::ActivateGlobalActionZones, A::DeactivateGlobalActionZones};
constexpr std::initializer_list<DeviceTypes> touchStations{DeviceTypes::TouchStationM61, DeviceTypes::NomraTouchStation,
                                                           DeviceTypes::StationM36Cobranet, DeviceTypes::StationM36Dante};

constexpr qint32 firstPromptEntryCode = 1701;
constexpr qint32 lastPromptEntryCode = 1800;

bool contains(std::initializer_list<ActionTypes> types, ActionTypes type)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool isPrompting(const std::optional<ActionDestinationTypes>& destination)
{
    return destination == ActionDestinationTypes::PromptForZone || destination == ActionDestinationTypes::PromptForZoneGroup
        || destination == ActionDestinationTypes::PromptForAccessCode;
}

bool isPromptEntryCode(qint32 code)
{
    return code >= firstPromptEntryCode && code <= lastPromptEntryCode;
}

bool isBlank(const std::optional<QString>& text)
{
    return !text || text->trimmed().isEmpty();
}

bool isEmpty(const std::optional<QString>& text)
{
    return !text || text->isEmpty();
}

template <class List, class Match>
auto findIn(const List& list, Match match) -> std::decay_t<decltype(*list.begin())>
{
    for (const auto& item : list) {
        if (item && match(item))
            return item;
    }
    return nullptr;
}

std::optional<qint32> parseInt(const QString& text)
{
    bool ok = false;
    const qint32 value = text.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

/// The numbers of a custom take list. Pieces that are not numbers are left out: validation reports
/// them before a save, and a save must not stop half-way over one.
QList<qint32> parseTakesText(const QString& text)
{
    QList<qint32> numbers;
    for (const auto& piece : text.split(u',')) {
        if (const auto number = parseInt(piece))
            numbers.append(*number);
    }
    return numbers;
}

QString joinNumbers(const QList<qint32>& numbers, QStringView separator)
{
    QStringList texts;
    for (const qint32 number : numbers)
        texts.append(QString::number(number));
    return texts.join(separator);
}

ValidationResultPtr fail(const QString& message, const QString& member = {})
{
    return std::make_shared<ValidationResult>(message, member.isEmpty() ? QStringList{} : QStringList{member});
}

const GUI::DataAnnotations::AnnotationRegistration<MorvAction> actionAnnotations{GUI::DataAnnotations::AnnotationTable{
    {},
    {std::make_shared<GUI::DataAnnotations::CustomValidationAttribute>(
        GUI::DataAnnotations::ObjectRule<MorvAction, &MorvAction::ValidateAction>())}}};

} // namespace

// ---- Construction ----

MorvAction::MorvAction(IMorv* system, IActionOwner* parent) : m_system(system)
{
    m_AvFlag = Types::AudioVisual::Both;
    m_CanChangeDestination = true;
    m_ControlWidth_Level2 = 300;
    m_ControlWidth_Level1 = 125;
    SetType(ActionTypes::Unused);
    m_takeIds.List().Subscribe(this, [this](const GUI::ListChange<qint32>& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            idListChanged(*m_addTakeCommand, QStringLiteral("TakeIDs"));
    });
    m_zoneNumbers.List().Subscribe(this, [this](const GUI::ListChange<qint32>& change) { zoneNumbersChanged(change); });
    m_zoneGroupIds.List().Subscribe(this, [this](const GUI::ListChange<qint32>& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            idListChanged(*m_addZoneGroupCommand, QStringLiteral("ZoneGroupIDs"));
    });
    m_emailListIds.List().Subscribe(this, [this](const GUI::ListChange<qint32>& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            idListChanged(*m_addEmailListCommand, QStringLiteral("EmailListIDs"));
    });

    m_emailLists = std::make_shared<EmailListSlots>(this, &m_system->EmailLists(), &m_emailListIds.Mutable());
    m_emailLists->SetRemoveCleared(true);
    m_zoneGroups = std::make_shared<ZoneGroupSlots>(this, &m_system->ZoneGroups(), &m_zoneGroupIds.Mutable());
    m_zoneGroups->SetRemoveCleared(true);
    m_takes = std::make_shared<TakeSlots>(this, &m_system->Takes(), &m_takeIds.Mutable());
    m_takes->SetRemoveCleared(true);

    m_chimeSlot = std::make_shared<Tools::TakeSlotWrapper>(this, &m_system->Chimes(), nullptr);
    connect(m_chimeSlot.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
        if (name == Tools::SlotWrapper::ItemIDProperty)
            TrackPropertyChanged(true, ChimeIdProperty);
    });

    m_addTakeCommand = std::make_unique<GUI::RelayCommand>(
        [this] { addEmptySlot<Tools::TakeSlotWrapper>(*m_takes, &m_system->Takes()); },
        [this] { return everySlotFilled(*m_takes); });
    m_addZoneGroupCommand = std::make_unique<GUI::RelayCommand>(
        [this] { addEmptySlot<Tools::ZoneGroupSlotWrapper>(*m_zoneGroups, &m_system->ZoneGroups()); },
        [this] { return everySlotFilled(*m_zoneGroups); });
    m_addEmailListCommand = std::make_unique<GUI::RelayCommand>(
        [this] { addEmptySlot<Tools::EmailListSlotWrapper>(*m_emailLists, &m_system->EmailLists()); },
        [this] { return everySlotFilled(*m_emailLists); });

    SetParent(parent);
    if (auto* device = ownerDevice()) {
        if (device->IsDefault())
            m_InputType = device->Type();
        else
            m_DeviceID = device->ID();
    }
}

MorvAction::MorvAction(IMorv* system, IActionOwner* parent, std::optional<qint32> entryCode) : MorvAction(system, parent)
{
    SetEntryCode(entryCode);
}

MorvAction::~MorvAction() = default;

template <class W, class Slots>
void MorvAction::addEmptySlot(Slots& column, const typename Slots::Source* source)
{
    column.AddSlot(std::make_shared<W>(this, source, nullptr), true);
}

template <class Slots>
bool MorvAction::everySlotFilled(const Slots& collection)
{
    const auto& column = collection.TypedSlots();
    return std::all_of(column.begin(), column.end(), [](const auto& slot) { return slot->HasSelectedItem(); });
}

void MorvAction::idListChanged(GUI::RelayCommand& command, const QString& property)
{
    command.RaiseCanExecuteChanged();
    TrackPropertyChanged(true, property);
}

void MorvAction::zoneNumbersChanged(const GUI::ListChange<qint32>& change)
{
    if (change.Phase != GUI::ListChangePhase::After || change.Action != GUI::ListChangeAction::Insert)
        return;
    if (!typeIn(singleZoneTypes) || m_zoneNumbers.size() <= 1)
        return;
    // The newest zone replaces the old one once the current change has finished.
    const qint32 newest = change.Items.first();
    QMetaObject::invokeMethod(
        this,
        [this, newest] {
            m_zoneNumbers.Mutable().Clear();
            m_zoneNumbers.Mutable().Append(newest);
        },
        Qt::QueuedConnection);
}

// ---- Owner helpers ----

bool MorvAction::typeIn(std::initializer_list<ActionTypes> types) const
{
    return contains(types, m_type);
}

template <> Devices::Interfaces::IDevice* MorvAction::ParentAs<Devices::Interfaces::IDevice>() const
{
    return m_ownerDevice(Parent());
}
template <> Interfaces::IEvent* MorvAction::ParentAs<Interfaces::IEvent>() const { return m_ownerEvent(Parent()); }
template <> Interfaces::IScheduledAction* MorvAction::ParentAs<Interfaces::IScheduledAction>() const
{
    return m_ownerScheduledAction(Parent());
}
template <> Interfaces::IGlobalAction* MorvAction::ParentAs<Interfaces::IGlobalAction>() const
{
    return m_ownerGlobalAction(Parent());
}

Devices::Interfaces::IDevice* MorvAction::ownerDevice() const { return ParentAs<Devices::Interfaces::IDevice>(); }

std::optional<DeviceTypes> MorvAction::ownerDeviceType() const
{
    auto* device = ownerDevice();
    return device ? device->Type() : std::nullopt;
}

bool MorvAction::ownerIs(DeviceTypes type) const
{
    return ownerDeviceType() == type;
}

bool MorvAction::ownerIsTouchStation() const
{
    const auto type = ownerDeviceType();
    return type && std::find(touchStations.begin(), touchStations.end(), *type) != touchStations.end();
}

bool MorvAction::ownerIsGlobalAction() const
{
    return m_ownerGlobalAction(Parent()) != nullptr;
}

bool MorvAction::ownerIsScheduledOrEvent() const
{
    return m_ownerScheduledAction(Parent()) || m_ownerEvent(Parent());
}

MorvAction::IActionOwner* MorvAction::Parent() const
{
    // An owner that has gone reads as none, never as the object it was.
    return !m_parentGuarded || m_parentObject ? m_parent : nullptr;
}

void MorvAction::SetParent(IActionOwner* owner)
{
    if (Parent() == owner)
        return;
    m_parent = owner;
    m_parentObject = dynamic_cast<QObject*>(owner);
    m_parentGuarded = m_parentObject != nullptr;
    TrackPropertyChanged(false, ParentProperty);
}

bool MorvAction::IsDefaultAction()
{
    auto* device = ownerDevice();
    return device && device->IsDefault();
}

// ---- Identity and type ----

qint32 MorvAction::ID()
{
    if (m_ID == 0 && m_system) {
        m_ID = -1;
        m_ID = m_system->NextActionID();
    }
    return m_ID;
}

void MorvAction::SetDescription(const std::optional<QString>& value)
{
    if (auto* scheduled = m_ownerScheduledAction(Parent()); scheduled && !isBlank(value))
        scheduled->SetDescription(value);
    SetProperty(m_description, value, DescriptionProperty, {DisplayStringProperty});
}

void MorvAction::SetType(ActionTypes value)
{
    if (m_typeSet && value == m_type)
        return;
    m_typeSet = true;
    m_type = value;
    if (typeIn(singleZoneTypes))
        ClearZoneGroupIds();
    if (!HasDestinations()) {
        ClearZoneGroupIds();
        ClearZoneNumbers();
    }
    if (value == ActionTypes::Prerecorded || value == ActionTypes::PrerecordedCustom) {
        m_TakesText = QString(QLatin1String(""));
        ClearTakeIds();
    }
    TrackPropertyChanged(false, AvailableDestinationTypesProperty);
    TrackPropertyChanged(false, DisplayStringProperty);
    TrackPropertyChanged(true, TypeProperty);
    for (const GUI::PropertyName& name : {ExtraInfoProperty, ZoneNumbersProperty, SingleZoneSelectionProperty, TakesProperty, DestinationTypeProperty, AvFlagProperty})
        TrackPropertyChanged(false, name);
    raiseTypeChangeOnOwner();
}

void MorvAction::raiseTypeChangeOnOwner()
{
    // A device that keeps action slots watches the types of its actions and tells the stations
    // that inherit them (DeviceActionSlots): telling them here as well told each twice. An owner
    // without slots is told here, with its type mates when it is a default device.
    auto* device = ownerDevice();
    if (!device || dynamic_cast<Devices::Interfaces::IDeviceActionSlotsHost*>(device))
        return;
    device->TrackPropertyChanged(false, Devices::Interfaces::IDevice::ActionStringProperty);
    if (!device->IsDefault() || !m_system)
        return;
    const auto type = device->Type();
    for (const auto& other : m_system->DeviceList()) {
        if (other && other->Type() == type)
            other->TrackPropertyChanged(false, Devices::Interfaces::IDevice::ActionStringProperty);
    }
}

bool MorvAction::HasDestinations() const
{
    return !typeIn(noDestinationTypes);
}

bool MorvAction::SingleZoneSelection() const
{
    return typeIn(singleZoneTypes);
}

bool MorvAction::gateOpen(Gate gate) const
{
    switch (gate) {
    case Gate::Fault: return typeIn(faultGate);
    case Gate::Play: return typeIn(playGate);
    case Gate::SingleZone: return typeIn(singleZoneTypes);
    case Gate::AlternateSource: return typeIn(alternateGate);
    case Gate::ActivateEntryCode: return m_type == A::ActivateEntryCode;
    case Gate::Event: return m_type == A::Event;
    case Gate::TTS: return m_type == A::TTS;
    case Gate::Blanking: return typeIn(blankingGate);
    case Gate::Visual: return typeIn(visualGate);
    case Gate::StopAnnouncement: return m_type == A::StopAnnc;
    case Gate::Email: return typeIn(emailGate);
    case Gate::CustomTakes: return m_type == A::PrerecordedCustom;
    case Gate::RecordTake: return m_type == A::RecordTake;
    case Gate::GlobalAction: return typeIn({A::ActivateGlobalActionZones, A::DeactivateGlobalActionZones});
    }
    return false;
}

// ---- Gated settings ----

std::optional<quint8> MorvAction::PlayCount()
{
    if (ReadingStoredValues())
        return m_playCount;
    if (!gateOpen(Gate::Play))
        return std::nullopt;
    if (!m_playCount)
        m_playCount = 1;
    return m_playCount;
}

void MorvAction::SetPlayCount(const std::optional<quint8>& value)
{
    const std::optional<quint8> stored = value == quint8(0) ? std::optional<quint8>(IndefinitePlayCount) : value;
    SetProperty(m_playCount, stored, PlayCountProperty,
                {IsPlayCountIndefiniteProperty, PlayCountStringProperty});
}

bool MorvAction::IsPlayCountIndefinite()
{
    return PlayCount() == IndefinitePlayCount;
}

void MorvAction::SetIsPlayCountIndefinite(bool value)
{
    if (value)
        SetPlayCount(IndefinitePlayCount);
    else if (PlayCount() == IndefinitePlayCount)
        SetPlayCount(quint8(1));
}

std::optional<QString> MorvAction::PlayCountString()
{
    const auto count = PlayCount();
    return count ? std::optional<QString>(QString::number(*count)) : std::nullopt;
}

void MorvAction::SetPlayCountString(const std::optional<QString>& value)
{
    if (isEmpty(value)) {
        SetPlayCount(std::nullopt);
        return;
    }
    bool ok = false;
    const uint parsed = value->toUInt(&ok);
    if (ok && parsed <= 255)
        SetPlayCount(quint8(parsed));
}

std::optional<QString> MorvAction::RepeatIntervalString() const
{
    const auto interval = RepeatInterval();
    return interval ? std::optional<QString>(QString::number(*interval)) : std::nullopt;
}

void MorvAction::SetRepeatIntervalString(const std::optional<QString>& value)
{
    if (isEmpty(value))
        SetRepeatInterval(std::nullopt);
    else if (const auto parsed = parseInt(*value))
        SetRepeatInterval(parsed);
}

std::optional<qint32> MorvAction::ChimeId() const
{
    const qint32 id = m_chimeSlot->ItemID();
    return id == 0 ? std::nullopt : std::optional<qint32>(id);
}

void MorvAction::SetChimeId(const std::optional<qint32>& value)
{
    m_chimeSlot->SetItemID(value.value_or(0));
}

const std::shared_ptr<Tools::TakeSlotWrapper>& MorvAction::ChimeSlot()
{
    if (!typeIn(chimeTypes))
        m_chimeSlot->SetItemID(0);
    return m_chimeSlot;
}

std::optional<QString> MorvAction::SignText()
{
    if (ReadingStoredValues())
        return m_SignText;
    if (!typeIn(signGate))
        return std::nullopt;
    if (!m_SignText)
        m_SignText = QString(QLatin1String(""));
    return m_SignText;
}

std::optional<QString> MorvAction::ToneIntervalString() const
{
    const auto interval = ToneInterval();
    return interval ? std::optional<QString>(QString::number(*interval)) : std::nullopt;
}

void MorvAction::SetToneIntervalString(const std::optional<QString>& value)
{
    SetToneInterval(isBlank(value) ? std::nullopt : parseInt(*value));
}

std::optional<Types::LogicStates> MorvAction::LogicState()
{
    using Types::LogicStates;
    auto* device = ownerDevice();
    const bool inverted = ownerIs(DeviceTypes::BrantisLogicIo) || ownerIs(DeviceTypes::BrantisNoiseLogicRelay);
    if (!m_QC) {
        // The owner's default query code is kept on the first read, but not while the base reads
        // what is stored.
        if (ReadingStoredValues())
            return std::nullopt;
        if (inverted || ownerIs(DeviceTypes::ExtM920))
            m_QC = 1;
        else if (device && device->IsLogicDevice())
            m_QC = 0;
        else
            return std::nullopt;
    }
    if (inverted)
        return *m_QC == 1 ? LogicStates::Off : LogicStates::On;
    return *m_QC == 0 ? LogicStates::Off : LogicStates::On;
}

void MorvAction::SetLogicState(const std::optional<Types::LogicStates>& value)
{
    if (value == LogicState())
        return;
    const bool inverted = ownerIs(DeviceTypes::BrantisLogicIo) || ownerIs(DeviceTypes::BrantisNoiseLogicRelay);
    if (!value)
        m_QC = std::nullopt;
    else if (inverted)
        m_QC = *value == Types::LogicStates::On ? 0 : 1;
    else
        m_QC = *value == Types::LogicStates::On ? 1 : 0;
    TrackPropertyChanged(true, LogicStateProperty);
}

std::optional<bool> MorvAction::UseTakeText()
{
    if (ReadingStoredValues())
        return m_UseTakeText;
    const bool prerecorded = m_type == A::Prerecorded;
    const bool custom = m_type == A::PrerecordedCustom;
    if (!prerecorded && !custom)
        return std::nullopt;
    if (m_takes->Items().isEmpty() && !(custom && m_TakesText))
        return std::nullopt;
    if (!m_UseTakeText)
        m_UseTakeText = isBlank(SignText());
    return m_UseTakeText;
}


void MorvAction::SetLogicID(const std::optional<qint32>& value)
{
    if (!SetProperty(m_logicId, value, LogicIDProperty))
        return;
    if (auto* device = ownerDevice(); device && device->IsLogicDevice())
        SetEntryCode(value);
}

std::optional<Types::AudioVisual> MorvAction::AvFlag()
{
    if (!m_AvFlag && !ReadingStoredValues())
        m_AvFlag = Types::AudioVisual::Both;
    return m_AvFlag;
}

bool MorvAction::PromptForEvent() { return (ReadingStoredValues() || CanPromptForEvent()) && m_PromptForEvent; }
void MorvAction::SetIp(const QString& value) { SetProperty(m_ip, std::optional<QString>(value), IpProperty); }
std::optional<qint32> MorvAction::StartDelay() const { return ReadingStoredValues() ? m_StartDelay : m_StartDelay.value_or(0); }
QString MorvAction::StartDelayString() const { return QString::number(m_StartDelay.value_or(0)); }

void MorvAction::SetStartDelayString(const std::optional<QString>& value)
{
    if (isEmpty(value))
        SetStartDelay(std::nullopt);
    else if (const auto parsed = parseInt(*value))
        SetStartDelay(parsed);
}

std::optional<qint32> MorvAction::AnncClassID()
{
    if (!m_AnncClassID && !ReadingStoredValues() && ownerIs(DeviceTypes::TelephoneInterface) && m_system) {
        if (const auto telephoneClass = m_system->TelephoneAnnouncementClass())
            m_AnncClassID = telephoneClass->ID();
    }
    const auto raw = static_cast<qint32>(m_type);
    const bool open = (raw >= qint32(A::Delayed) && raw <= qint32(A::RecordTake) && !typeIn({A::Event, A::FaultSet, A::FaultClear}))
        || m_type == A::TTS;
    return ReadingStoredValues() || open ? m_AnncClassID : std::nullopt;
}


// ---- Resolved references ----

namespace {

template <class T>
std::shared_ptr<T> byId(const GUI::ReadOnlyObservableList<std::shared_ptr<T>>& list, const std::optional<qint32>& id)
{
    if (!id)
        return nullptr;
    return findIn(list, [&](const auto& item) { return item->ID() == *id; });
}

/// The first device whose mic number is the given one; none for no number.
std::shared_ptr<Devices::Interfaces::IDevice> byMicNumber(const IMorv::View<Devices::Interfaces::IDevice>& devices,
                                                          const std::optional<qint32>& number)
{
    if (!number)
        return nullptr;
    return findIn(devices, [&](const auto& device) { return device->MicNumber() == number; });
}

template <class T>
std::optional<qint32> idOf(const std::shared_ptr<T>& object)
{
    return object ? std::optional<qint32>(object->ID()) : std::nullopt;
}

} // namespace

std::shared_ptr<Interfaces::IMorvTake> MorvAction::Tone() const { return byId(m_system->Chimes(), ToneID()); }
void MorvAction::SetTone(const std::shared_ptr<Interfaces::IMorvTake>& take) { SetToneID(idOf(take)); }
std::shared_ptr<Interfaces::IMorvTake> MorvAction::DialoutTone() const { return byId(m_system->Chimes(), DialoutToneID()); }
void MorvAction::SetDialoutTone(const std::shared_ptr<Interfaces::IMorvTake>& take) { SetDialoutToneID(idOf(take)); }
std::shared_ptr<Interfaces::IMorvTake> MorvAction::RecordTake() const { return byId(m_system->Takes(), RecordTakeID()); }
void MorvAction::SetRecordTake(const std::shared_ptr<Interfaces::IMorvTake>& take) { SetRecordTakeID(idOf(take)); }

std::shared_ptr<Devices::Interfaces::IDevice> MorvAction::AlternateSource() const { return byMicNumber(m_system->AlternateSources(), AlternateMicNumber()); }

void MorvAction::SetAlternateSource(const std::shared_ptr<IDevice>& device) { SetAlternateMicNumber(device ? device->MicNumber() : std::nullopt); }

std::shared_ptr<Devices::Interfaces::IDevice> MorvAction::StopMic() const { return byMicNumber(m_system->ActionSources(), StopMicNumber()); }

void MorvAction::SetStopMic(const std::shared_ptr<IDevice>& device) { SetStopMicNumber(device ? device->MicNumber() : std::nullopt); }

std::shared_ptr<Interfaces::IEvent> MorvAction::Event() const
{
    const auto id = EventID();
    if (!id)
        return nullptr;
    for (const auto& object : m_system->Events()) {
        auto event = std::dynamic_pointer_cast<Interfaces::IEvent>(object);
        if (event && event->ID() == *id)
            return event;
    }
    return nullptr;
}

void MorvAction::SetEvent(const std::shared_ptr<Interfaces::IEvent>& event) { SetEventID(idOf(event)); }
std::shared_ptr<Interfaces::IAnnouncementClass> MorvAction::AnncClass() { return byId(m_system->AnnouncementClasses(), AnncClassID()); }
void MorvAction::SetAnncClass(const std::shared_ptr<Interfaces::IAnnouncementClass>& cls) { SetAnncClassID(idOf(cls)); }
std::shared_ptr<Interfaces::IZoneGroup> MorvAction::BlankingZG() const { return byId(m_system->ZoneGroups(), BlankingZGID()); }
void MorvAction::SetBlankingZG(const std::shared_ptr<Interfaces::IZoneGroup>& group) { SetBlankingZGID(idOf(group)); }

std::shared_ptr<Interfaces::IZoneGroup> MorvAction::DefaultZoneGroup() const
{
    if (!typeIn({A::Prerecorded, A::PrerecordedCustom}))
        return nullptr;
    return byId(m_system->ZoneGroups(), m_DefaultZoneGroupID);
}

void MorvAction::SetDefaultZoneGroup(const std::shared_ptr<Interfaces::IZoneGroup>& group) { SetDefaultZoneGroupID(idOf(group)); }
std::shared_ptr<Interfaces::IAlertImageCategory> MorvAction::AlertCategory() const { return byId(m_system->AllAlertImageCategories(), m_AlertCategoryID); }
void MorvAction::SetAlertCategory(const std::shared_ptr<Interfaces::IAlertImageCategory>& category) { SetAlertCategoryID(idOf(category)); }
std::shared_ptr<Interfaces::IGlobalAction> MorvAction::GlobalAction() const { return byId(m_system->GlobalActions(), GlobalActionID()); }
void MorvAction::SetGlobalAction(const std::shared_ptr<Interfaces::IGlobalAction>& action) { SetGlobalActionID(idOf(action)); }

std::shared_ptr<MorvAction> MorvAction::StopAction()
{
    const auto id = StopActionID();
    if (!id)
        return nullptr;
    const auto candidates = StopActionList();
    return findIn(candidates, [&](const auto& action) { return action->ID() == *id; });
}

void MorvAction::SetStopAction(const std::shared_ptr<MorvAction>& action) { SetStopActionID(action ? std::optional<qint32>(action->ID()) : std::nullopt); }

QList<std::shared_ptr<MorvAction>> MorvAction::StopActionList()
{
    QList<std::shared_ptr<MorvAction>> result;
    const auto stopMic = StopMic();
    const auto used = [](const std::shared_ptr<MorvAction>& action) { return action && action->Type() != A::Unused; };
    if (stopMic) {
        for (const auto& action : stopMic->EffectiveActions())
            if (used(action))
                result.append(action);
    } else {
        for (const auto& action : m_system->ActionList())
            if (used(action))
                result.append(action);
    }
    const auto stopType = stopMic ? stopMic->Type() : std::nullopt;
    if (stopType && std::find(touchStations.begin(), touchStations.end(), *stopType) != touchStations.end()) {
        // The template buttons of that station type sit on its default device.
        for (const auto& device : m_system->DefaultDeviceList()) {
            if (!device || device->Type() != stopType)
                continue;
            if (auto* owner = dynamic_cast<IActionOwner*>(device.get())) {
                for (const auto& action : owner->Actions())
                    if (used(action) && action->EntryCode() != 0)
                        result.append(action);
            }
            break;
        }
    }
    return result;
}

std::optional<GenderLanguagePair> MorvAction::TtsLanguageAndGender() const
{
    const auto gender = TTSGender();
    const auto language = TTSLanguageCode();
    if (!gender)
        return std::nullopt;
    for (const auto& pair : m_system->GenderLanguagePairs()) {
        if (!pair.Language.trimmed().isEmpty() && pair.Gender == *gender && language && pair.Language == *language)
            return pair;
    }
    return std::nullopt;
}

void MorvAction::SetTtsLanguageAndGender(const std::optional<GenderLanguagePair>& pair)
{
    SetTTSGender(pair ? std::optional<Types::Genders>(pair->Gender) : std::nullopt);
    SetTTSLanguageCode(pair ? std::optional<QString>(pair->Language) : std::nullopt);
}

std::shared_ptr<Interfaces::IActionOwner> MorvAction::findDefaultOwner(IDevice*& defaultDevice)
{
    defaultDevice = nullptr;
    auto* device = ownerDevice();
    if (!device || device->IsDefault() || !m_system)
        return nullptr;
    for (const auto& candidate : m_system->DefaultDeviceList()) {
        if (candidate && candidate->Type() == device->Type()) {
            auto owner = std::dynamic_pointer_cast<IActionOwner>(candidate);
            if (!owner || owner.get() == Parent())
                return nullptr;
            defaultDevice = candidate.get();
            return owner;
        }
    }
    return nullptr;
}

std::shared_ptr<MorvAction> MorvAction::findOverriddenAction(bool create)
{
    IDevice* defaultDevice = nullptr;
    const auto owner = findDefaultOwner(defaultDevice);
    if (!owner)
        return nullptr;
    if (create)
        owner->BuildActionSlots();
    const auto logicState = LogicState();
    for (const auto& action : owner->Actions()) {
        if (action && action.get() != this && action->EntryCode() == m_EntryCode && action->LogicID() == m_logicId
            && action->LogicState() == logicState)
            return action;
    }
    if (!create)
        return nullptr;
    auto counterpart = std::make_shared<MorvAction>(m_system, owner.get(), m_EntryCode);
    counterpart->SetType(A::Unused);
    counterpart->SetLogicID(m_logicId);
    counterpart->SetLogicState(logicState);
    owner->AddAction(counterpart);
    return counterpart;
}

std::shared_ptr<MorvAction> MorvAction::OverriddenAction() { return findOverriddenAction(false); }
std::shared_ptr<MorvAction> MorvAction::EnsureOverriddenAction() { return findOverriddenAction(true); }

bool MorvAction::OverridesDefaultAction()
{
    const auto overridden = OverriddenAction();
    return overridden && overridden->Type() != A::Unused;
}

// ---- Lists ----

const GUI::ReadOnlyObservableList<qint32>& MorvAction::ZoneNumbers()
{
    if (typeIn(singleZoneTypes)) {
        while (m_zoneNumbers.size() > 1)
            m_zoneNumbers.Mutable().RemoveAt(0);
    }
    return m_zoneNumbers.view();
}

MorvAction::TakeSlots& MorvAction::Takes()
{
    if (m_takes->TypedSlots().isEmpty()) {
        addEmptySlot<Tools::TakeSlotWrapper>(*m_takes, &m_system->Takes());
        TrackPropertyChanged(false, TakesProperty);
    }
    return *m_takes;
}

MorvAction::ZoneGroupSlots& MorvAction::ZoneGroups()
{
    if (m_zoneGroups->TypedSlots().isEmpty() && DestinationType() == ActionDestinationTypes::ZoneGroup)
        addEmptySlot<Tools::ZoneGroupSlotWrapper>(*m_zoneGroups, &m_system->ZoneGroups());
    return *m_zoneGroups;
}

MorvAction::EmailListSlots& MorvAction::EmailLists()
{
    if (m_emailLists->TypedSlots().isEmpty())
        addEmptySlot<Tools::EmailListSlotWrapper>(*m_emailLists, &m_system->EmailLists());
    return *m_emailLists;
}

void MorvAction::SetCurrentlySelectedEmailSlot(const std::shared_ptr<Tools::EmailListSlotWrapper>& slot)
{
    SetProperty(m_selectedEmailSlot, slot, CurrentlySelectedEmailSlotProperty);
}

bool MorvAction::EmailListAvailable(const std::shared_ptr<Interfaces::IEmailList>& list)
{
    return list && !EmailLists().Items().contains(list);
}

// ---- Destinations, prompts and entry codes ----

QList<ActionDestinationTypes> MorvAction::AvailableDestinationTypes()
{
    QList<ActionDestinationTypes> types;
    if (CanHaveZoneGroups())
        types.append(ActionDestinationTypes::ZoneGroup);
    if (CanHaveZones())
        types.append(ActionDestinationTypes::Zone);
    if (CanPromptForZoneGroup())
        types.append(ActionDestinationTypes::PromptForZoneGroup);
    if (CanPromptForZone())
        types.append(ActionDestinationTypes::PromptForZone);
    if (CanPromptForAccessCode())
        types.append(ActionDestinationTypes::PromptForAccessCode);
    return types;
}

std::optional<ActionDestinationTypes> MorvAction::DestinationType()
{
    if (ReadingStoredValues())
        return m_destinationType;
    if (m_type == A::Unused)
        return std::nullopt;
    if (OwnedByZoneGroupPickerButton())
        return m_destinationType = ActionDestinationTypes::PromptForZoneGroup;
    if (OwnedByAccessCodePickerButton())
        return m_destinationType = ActionDestinationTypes::PromptForAccessCode;
    const auto available = AvailableDestinationTypes();
    if (m_destinationType)
        return available.contains(*m_destinationType) ? m_destinationType : std::nullopt;
    if (available.isEmpty())
        return std::nullopt;
    return m_destinationType = available.first();
}

void MorvAction::SetDestinationType(const std::optional<ActionDestinationTypes>& value)
{
    if (value == m_destinationType)
        return;
    const auto previous = m_destinationType;
    m_destinationType = value;
    auto* device = ownerDevice();
    if (previous && isPrompting(previous) != isPrompting(value) && device && device->IsDigitalMicStation()
        && !ownerIs(DeviceTypes::TelephoneInterface))
        UpdateEntryCodeForZoneGroups();
    TrackPropertyChanged(true, DestinationTypeProperty);
    TrackPropertyChanged(false, DefaultZoneGroupProperty);
    TrackPropertyChanged(false, DisplayStringProperty);
}

bool MorvAction::CanHaveZones()
{
    return !ownerIsGlobalAction() && typeIn(zoneTypes);
}

bool MorvAction::CanHaveZoneGroups()
{
    return CanHaveZones() && !typeIn(singleZoneTypes);
}

bool MorvAction::telephoneExclusion()
{
    if (!ownerIs(DeviceTypes::TelephoneInterface))
        return false;
    auto* extensions = dynamic_cast<Devices::Interfaces::ISipExtensionOwner*>(Parent());
    if (!extensions)
        return false;
    const qint32 id = ID();
    const auto list = extensions->SIPExtensions();
    return std::any_of(list.begin(), list.end(), [&](const auto& extension) { return extension && extension->DefinedActionID() == id; });
}

bool MorvAction::promptExcludedByDevice(IDevice* device) const
{
    if (!device)
        return false;
    if (device->IsLogicDevice() || (device->IsDigitalMicStation() && m_EntryCode == 0))
        return true;
    if (!m_EntryCode)
        return false;
    for (const auto& codes : {Devices::Interfaces::Pallo1EntryCodes, Devices::Interfaces::Pallo2EntryCodes,
                              Devices::Interfaces::Pallo3EntryCodes}) {
        if (std::find(codes.begin(), codes.end(), *m_EntryCode) != codes.end())
            return true;
    }
    return false;
}

bool MorvAction::CanPromptForZone()
{
    if (ownerIsGlobalAction() || ownerIsScheduledOrEvent())
        return false;
    auto* device = ownerDevice();
    if (telephoneExclusion() || promptExcludedByDevice(device))
        return false;
    return (ownerIs(DeviceTypes::TelephoneInterface) || ownerIs(DeviceTypes::StationM33)) && CanHaveZones();
}

bool MorvAction::CanPromptForZoneGroup()
{
    if (ownerIsGlobalAction() || ownerIsScheduledOrEvent())
        return false;
    if (OwnedByZoneGroupPickerButton())
        return true;
    if (telephoneExclusion() || promptExcludedByDevice(ownerDevice()))
        return false;
    return (ownerIs(DeviceTypes::TelephoneInterface) || ownerIs(DeviceTypes::StationM33)) && CanHaveZoneGroups();
}

bool MorvAction::CanPromptForAccessCode()
{
    if (ownerIsGlobalAction() || !ownerDevice())
        return false;
    if (OwnedByAccessCodePickerButton())
        return true;
    if (telephoneExclusion())
        return false;
    return (ownerIs(DeviceTypes::TelephoneInterface) || ownerIs(DeviceTypes::StationM33)) && typeIn(singleZoneTypes);
}

bool MorvAction::CanPromptForEvent()
{
    auto* device = ownerDevice();
    return device && device->IsDefault() && ownerIs(DeviceTypes::TelephoneInterface) && !telephoneExclusion()
        && m_type == A::Event;
}

bool MorvAction::pickerButtonRunsThis(bool zoneGroupPicker)
{
    if (!ownerIsTouchStation() || !m_system)
        return false;
    for (const auto& station : m_system->TouchMicTemplates()) {
        if (!station)
            continue;
        for (const auto& page : station->Pages()) {
            const bool kind = zoneGroupPicker ? dynamic_cast<MicTemplates::IButtonPage4ZoneGroupPicker*>(page.get()) != nullptr
                                              : dynamic_cast<MicTemplates::IButtonPageIntercomMonitor*>(page.get()) != nullptr;
            if (!kind)
                continue;
            for (const auto& object : page->Objects()) {
                std::shared_ptr<MorvAction> runs;
                if (zoneGroupPicker) {
                    if (auto* button = dynamic_cast<MicTemplates::IActionButton*>(object.get()))
                        runs = button->ButtonAction();
                } else if (auto* button = dynamic_cast<MicTemplates::IFixedActionButton*>(object.get())) {
                    runs = button->ButtonAction();
                }
                if (runs.get() == this)
                    return true;
            }
        }
    }
    return false;
}

bool MorvAction::OwnedByZoneGroupPickerButton() { return pickerButtonRunsThis(true); }
bool MorvAction::OwnedByAccessCodePickerButton() { return pickerButtonRunsThis(false); }

void MorvAction::UpdateEntryCodeForZoneGroups()
{
    if (!m_system)
        return;
    if (!ownerDevice()) {
        if (m_EntryCode == -1)
            SetEntryCode(m_system->NextEntryCode());
        return;
    }
    const bool prompting = isPrompting(m_destinationType) || (CanPromptForEvent() && m_PromptForEvent);
    bool renumber = false;
    if (ownerIs(DeviceTypes::StationM33)) {
        if (prompting)
            renumber = m_EntryCode && !isPromptEntryCode(*m_EntryCode);
        else
            renumber = m_EntryCode && (isPromptEntryCode(*m_EntryCode) || *m_EntryCode < 0);
    } else {
        renumber = m_EntryCode == -1;
    }
    if (!renumber)
        return;
    const bool promptRange = prompting && ownerIs(DeviceTypes::StationM33);
    const auto next = [&] { return promptRange ? m_system->NextPromptEntryCode() : m_system->NextEntryCode(); };
    try {
        SetEntryCode(next());
    } catch (const std::exception&) {
        SetEntryCode(next());
    }
}

QString MorvAction::ButtonNumber()
{
    const auto type = ownerDeviceType();
    if (type && m_EntryCode) {
        const qint32 code = *m_EntryCode;
        static const QStringList letters{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
        if (*type == DeviceTypes::StationM33) {
            if (code == 0)
                return QStringLiteral("PTT");
            if (code >= 32756 && code <= 32767)
                return letters.at((code - 32756) % 4);
        }
        if (ownerIsTouchStation() && code == 0)
            return QStringLiteral("PTT");
        if ((*type == DeviceTypes::StationM19 || *type == DeviceTypes::NomraButtonStation || *type == DeviceTypes::NomraPttStation)
            && code >= 0 && code <= 4)
            return code == 0 ? QStringLiteral("PTT") : letters.at(code - 1);
    }
    return m_EntryCode ? QString::number(*m_EntryCode) : QString(QLatin1String(""));
}

void MorvAction::SetButtonNumber(const QString& text)
{
    if (const auto number = parseInt(text)) {
        SetEntryCode(number);
        return;
    }
    const auto type = ownerDeviceType();
    if (!type)
        return;
    if (*type == DeviceTypes::StationM33 || ownerIsTouchStation()) {
        if (text.compare(QLatin1String("PTT"), Qt::CaseInsensitive) == 0)
            SetEntryCode(0);
        return;
    }
    if (*type == DeviceTypes::StationM19 || *type == DeviceTypes::NomraButtonStation || *type == DeviceTypes::NomraPttStation) {
        static const QStringList names{QStringLiteral("PTT"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                       QStringLiteral("D")};
        const auto index = names.indexOf(text.toUpper());
        if (index >= 0)
            SetEntryCode(qint32(index));
    }
}

// ---- Texts ----

QString MorvAction::DisplayString()
{
    QString text;
    auto* device = ownerDevice();
    if (device && device->IsDefault() && m_EntryCode != 0) {
        if (ownerIs(DeviceTypes::TouchStationM61))
            text = QStringLiteral("Touchscreen Template Button: ");
        else if (ownerIs(DeviceTypes::NomraTouchStation))
            text = QStringLiteral("StationM58 Action: ");
        else if (ownerIs(DeviceTypes::StationM36Dante))
            text = QStringLiteral("StationM36Dante Action: ");
        else if (ownerIs(DeviceTypes::StationM36Cobranet))
            text = QStringLiteral("StationM36Cobranet Action: ");
    }
    text += isEmpty(m_description) ? QString::number(ID()) : *m_description;

    QString detail;
    if (device && device->IsLogicDevice()) {
        const auto state = LogicState();
        detail += QStringLiteral("Logic #:") + (m_logicId ? QString::number(*m_logicId) : QString()) + u' '
            + (state ? Types::EnumNames::toName(*state) : QString()) + u' ';
    } else if (m_EntryCode) {
        detail += QStringLiteral("EC:") + QString::number(*m_EntryCode) + u' ';
    }
    if (!m_zoneGroupIds.isEmpty()) {
        detail += m_zoneGroupIds.size() <= 4 ? QStringLiteral("ZG:") + joinNumbers(m_zoneGroupIds.items(), u",")
                                             : QStringLiteral("ZG: ") + QString::number(m_zoneGroupIds.size());
        detail += u' ';
    } else if (!m_zoneNumbers.isEmpty()) {
        detail += m_zoneNumbers.size() <= 4 ? QStringLiteral("Zones:") + joinNumbers(m_zoneNumbers.items(), u",")
                                            : QStringLiteral("NumZones: ") + QString::number(m_zoneNumbers.size());
        detail += u' ';
    }
    if (const auto event = Event())
        detail += QStringLiteral("Evt:") + event->DisplayString() + u' ';
    detail = detail.trimmed();
    if (!detail.isEmpty())
        text += QStringLiteral(" (") + detail + u')';
    return text;
}

QString MorvAction::ConvertEnum(ActionTypes value)
{
    return Types::EnumDisplayNames::friendlyName(value);
}

QString MorvAction::ExtraInfo()
{
    QStringList parts;
    parts.append(QStringLiteral("Type: ") + ConvertEnum(m_type));
    const auto cls = AnncClass();
    if (cls)
        parts.append(QStringLiteral("Pri: ") + (cls->Priority() ? QString::number(*cls->Priority()) : QString()));
    if (!isBlank(m_ip))
        parts.append(QStringLiteral("IP: ") + *m_ip);
    if (const auto state = LogicState())
        parts.append(QStringLiteral("Logic State: ") + Types::EnumNames::toName(*state));
    if (cls)
        parts.append(QStringLiteral("AC: ") + cls->DisplayString());
    if (const auto count = PlayCount())
        parts.append(QStringLiteral("Play Count: ")
                     + (*count == IndefinitePlayCount ? QStringLiteral("Indefinite") : QString::number(*count)));
    if (typeIn(playGate) && RepeatInterval())
        parts.append(QStringLiteral("Repeat Interval: ") + QString::number(*RepeatInterval()));
    const auto& emailSlots = m_emailLists->TypedSlots();
    const auto selectedLists = std::count_if(emailSlots.begin(), emailSlots.end(), [](const auto& slot) { return slot->HasSelectedItem(); });
    if (selectedLists > 0)
        parts.append(QStringLiteral("E-Mail Lists: ") + QString::number(selectedLists));
    if (const auto stopMic = StopMic())
        parts.append(QStringLiteral("Stop Mic: ") + stopMic->DisplayString());
    if (const auto stopAction = StopAction())
        parts.append(QStringLiteral("Stop Action: ") + stopAction->DisplayString());
    if (const auto takes = m_takes->Items(); !takes.isEmpty()) {
        QStringList names;
        for (const auto& take : takes)
            names.append(take->DisplayString());
        parts.append(QStringLiteral("Recorded Message: ") + names.join(u'-'));
    }
    if (const auto flag = AvFlag())
        parts.append(QStringLiteral("AV: ") + Types::EnumNames::toName(*flag));
    if (typeIn(faultGate)) {
        if (m_FaultType)
            parts.append(QStringLiteral("Fault Type: ") + QString::number(*m_FaultType));
        if (m_FaultNumber)
            parts.append(QStringLiteral("Fault Number: ") + QString::number(*m_FaultNumber));
    }
    if (const auto event = Event())
        parts.append(QStringLiteral("Event: ") + event->DisplayString());
    return parts.join(QStringLiteral(", "));
}

QString MorvAction::ToString()
{
    if (m_InputType)
        return QString::number(ID()) + QStringLiteral(": Default Action for ") + Types::EnumNames::toName(*m_InputType);
    auto* owner = dynamic_cast<GUI::IQivViewModelBase*>(Parent());
    if (!owner)
        return QString::number(ID());
    return QString::number(ID()) + QStringLiteral(": Owned by ") + owner->DisplayString();
}

QString MorvAction::ActionSlotString()
{
    if (auto* device = ownerDevice()) {
        if (device->IsDefault() && device->Type())
            return QStringLiteral("Default action for all ") + device->DeviceTypeName() + u's';
        if (!device->IsDefault())
            return QStringLiteral("Action specific to device: ") + device->DisplayString();
        return QString(QLatin1String(""));
    }
    if (auto* event = m_ownerEvent(Parent()))
        return QStringLiteral("Action belonging to event: ") + event->DisplayString();
    if (auto* scheduled = m_ownerScheduledAction(Parent()))
        return QStringLiteral("Action for scheduled action: ") + scheduled->DisplayString();
    return QString(QLatin1String(""));
}

QString MorvAction::OverriddenActionSlotString()
{
    const auto overridden = OverriddenAction();
    return overridden ? QStringLiteral("Overrides default action: ") + overridden->DisplayString() : QString(QLatin1String(""));
}

QString MorvAction::OverriddenActionInfo()
{
    const auto overridden = OverriddenAction();
    if (!overridden || overridden->Type() == A::Unused)
        return QString(QLatin1String(""));
    return u'(' + Types::EnumNames::toName(overridden->Type()) + QStringLiteral(") ") + overridden->DisplayString()
        + QStringLiteral(": ") + overridden->ExtraInfo();
}

QString MorvAction::VisualTextPreview()
{
    const auto useTakeText = UseTakeText();
    const auto takes = m_takes->Items();
    if (useTakeText == true) {
        QString text;
        bool any = false;
        for (const auto& take : takes) {
            const auto visual = take->VisualText();
            if (visual && !visual->isEmpty())
                any = true;
            text += visual.value_or(QString());
        }
        return any ? text : QStringLiteral("*No Visual Text Provided with Takes*");
    }
    if (useTakeText == false || !takes.isEmpty())
        return SignText().value_or(QString());
    return QString(QLatin1String(""));
}

// ---- Validation ----

/// The steps of ValidateAction, each the first rule of its subject the action breaks; the per-type
/// rules are rows.
struct MorvAction::Validation {
    using Step = ValidationResultPtr (*)(MorvAction&);
    struct TypeRule {
        std::initializer_list<ActionTypes> Types;
        /// Whether the type needs an announcement class, checked before `Check`.
        bool NeedsClass;
        Step Check;
    };

    static ValidationResultPtr repetition(MorvAction& action);
    static ValidationResultPtr blanking(MorvAction& action);
    static ValidationResultPtr entryCodes(MorvAction& action);
    static ValidationResultPtr typeSettings(MorvAction& action);
    static ValidationResultPtr destination(MorvAction& action);

    static ValidationResultPtr delayedClass(MorvAction& action);
    static ValidationResultPtr alternateSource(MorvAction& action);
    static ValidationResultPtr prerecordedTakes(MorvAction& action);
    static ValidationResultPtr customTakes(MorvAction& action);
    static ValidationResultPtr recordTake(MorvAction& action);
    static ValidationResultPtr stopAnnouncement(MorvAction& action);
    static ValidationResultPtr tts(MorvAction& action);
    static ValidationResultPtr sms(MorvAction& action);
    static ValidationResultPtr event(MorvAction& action);
    static ValidationResultPtr visualAlert(MorvAction& action);
    static ValidationResultPtr fault(MorvAction& action);

    static bool noContent(MorvAction& action, bool noTakes)
    {
        return noTakes && isEmpty(action.SignText()) && !action.AlertCategoryID() && isEmpty(action.EmailBody());
    }
};

ValidationResultPtr MorvAction::ValidateAction(MorvAction& action)
{
    if (action.Type() == A::Unused)
        return nullptr;
    // In the order of their messages: the first that fails is the one reported.
    static constexpr Validation::Step steps[]{&Validation::repetition, &Validation::blanking, &Validation::entryCodes,
                                              &Validation::typeSettings, &Validation::destination};
    for (const Validation::Step step : steps) {
        if (auto result = step(action))
            return result;
    }
    return nullptr;
}

ValidationResultPtr MorvAction::Validation::repetition(MorvAction& action)
{
    using S = Types::ApplicationStrings;
    auto* device = action.ownerDevice();
    const auto playCount = action.PlayCount();
    const auto repeat = action.RepeatInterval();

    if (dynamic_cast<Interfaces::IScheduledAction*>(action.Parent()) && playCount && *playCount != 1) {
        if (!repeat)
            return fail(S::ttNoRepeatInterval(), MorvAction::RepeatIntervalProperty);
        if (*repeat <= 0)
            return fail(S::ttRepeatIntervalPositive(), MorvAction::RepeatIntervalProperty);
    }
    if (device && (device->IsLogicDevice() || action.ownerIs(DeviceTypes::ExtM920)) && !action.LogicState())
        return fail(S::ttNoLogicState(), MorvAction::LogicStateProperty);
    if (playCount && *playCount != 1 && !repeat)
        return fail(S::ttNoRepeatInterval(), MorvAction::RepeatIntervalProperty);
    return nullptr;
}

ValidationResultPtr MorvAction::Validation::blanking(MorvAction& action)
{
    if (const auto blanking = action.BlankingZG()) {
        for (const auto& slot : action.m_zoneGroups->TypedSlots()) {
            if (slot->TypedSelectedItem() == blanking)
                return fail(Types::ApplicationStrings::ttBlankingZoneGroupCannotBePresent(), MorvAction::BlankingZGProperty);
        }
    }
    return nullptr;
}

ValidationResultPtr MorvAction::Validation::entryCodes(MorvAction& action)
{
    using S = Types::ApplicationStrings;
    auto* device = action.ownerDevice();
    if (auto* parent = action.Parent(); device && parent && !device->IsLogicDevice()) {
        const qint32 id = action.ID();
        for (const auto& other : parent->Actions()) {
            if (other && other.get() != &action && other->ID() != id && other->EntryCode() == action.EntryCode())
                return fail(Types::ApplicationStrings::GetString(QStringLiteral("errDuplicateEntryCodes")), MorvAction::EntryCodeProperty);
        }
    }
    const auto code = action.EntryCode();
    if (action.ownerIs(DeviceTypes::StationM33) && code != 0) {
        bool valid = false;
        if (isPrompting(action.DestinationType()) && action.CanChangeDestination()) {
            valid = code && isPromptEntryCode(*code);
        } else if (code) {
            const auto ranges = action.m_system->EntryCodeRanges();
            valid = std::any_of(ranges.begin(), ranges.end(), [&](const auto& range) { return range.Contains(*code); });
        }
        if (!valid)
            return fail(S::errBadEntryCode(), MorvAction::EntryCodeProperty);
    }
    if (code && action.EndEntryCode() && *code >= *action.EndEntryCode())
        return fail(S::errBadEntryCodeRange(), MorvAction::EntryCodeProperty);
    return nullptr;
}

ValidationResultPtr MorvAction::Validation::typeSettings(MorvAction& action)
{
    static const std::initializer_list<TypeRule> rules{
        {{A::Delayed}, false, &delayedClass},
        {{A::Intercom, A::Live, A::LiveOrDelayed, A::Monitor, A::Mute, A::MuteAll}, true, nullptr},
        {{A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource, A::DelayedFromAlternateSource}, true, &alternateSource},
        {{A::Prerecorded}, true, &prerecordedTakes},
        {{A::PrerecordedCustom}, true, &customTakes},
        {{A::RecordTake}, true, &recordTake},
        {{A::StopAnnc}, false, &stopAnnouncement},
        {{A::TTS}, true, &tts},
        {{A::SMS}, false, &sms},
        {{A::Event}, false, &event},
        {{A::VisualAlert}, false, &visualAlert},
        {{A::FaultSet, A::FaultClear}, false, &fault},
    };
    const auto type = action.Type();
    const auto rule = std::find_if(rules.begin(), rules.end(), [&](const TypeRule& row) { return contains(row.Types, type); });
    if (rule == rules.end())
        return nullptr;
    if (rule->NeedsClass && !action.AnncClass())
        return fail(Types::ApplicationStrings::ttNoAnnouncementClass(), MorvAction::AnncClassProperty);
    return rule->Check ? rule->Check(action) : nullptr;
}

ValidationResultPtr MorvAction::Validation::delayedClass(MorvAction& action)
{
    return action.AnncClass() ? nullptr : fail(Types::ApplicationStrings::ttNoAnnouncementClass());
}

ValidationResultPtr MorvAction::Validation::alternateSource(MorvAction& action)
{
    if (!action.AlternateMicNumber())
        return fail(QStringLiteral("Must provide an alternate source."), MorvAction::AlternateMicNumberProperty);
    return nullptr;
}

ValidationResultPtr MorvAction::Validation::prerecordedTakes(MorvAction& action)
{
    const auto takeIds = action.m_takeIds.items();
    if (noContent(action, std::all_of(takeIds.begin(), takeIds.end(), [](qint32 id) { return id == 0; })))
        return fail(Types::ApplicationStrings::ttNoTakeList(), MorvAction::TakesProperty);
    for (const qint32 id : takeIds) {
        if (id != 0 && !byId(action.m_system->Takes(), id))
            return fail(QStringLiteral("Invalid takes in list.  Please add valid takes from the take library before proceeding."),
                        MorvAction::TakesProperty);
    }
    return nullptr;
}

ValidationResultPtr MorvAction::Validation::customTakes(MorvAction& action)
{
    if (noContent(action, isEmpty(action.TakesText())))
        return fail(Types::ApplicationStrings::ttNoTakeList(), MorvAction::TakesProperty);
    // An absent text is checked as the empty text, which the format does not allow.
    static const QRegularExpression takesFormat(QStringLiteral("^\\d+(,\\d+)*$"));
    if (!takesFormat.match(action.TakesText().value_or(QString())).hasMatch())
        return fail(QStringLiteral("Invalid takes list formatting.  Please define takes using language numbers and take "
                                   "numbers separated by commas i.e. 49152,1,2,3,4 before proceeding."),
                    MorvAction::TakesTextProperty);
    return nullptr;
}

ValidationResultPtr MorvAction::Validation::recordTake(MorvAction& action)
{
    return action.RecordTakeID() ? nullptr : fail(Types::ApplicationStrings::ttNoTake(), MorvAction::RecordTakeProperty);
}

ValidationResultPtr MorvAction::Validation::stopAnnouncement(MorvAction& action)
{
    if (!action.StopActionID() && !action.StopMic())
        return fail(Types::ApplicationStrings::ttNoStopEntryCode(), MorvAction::StopActionProperty);
    return nullptr;
}

ValidationResultPtr MorvAction::Validation::tts(MorvAction& action)
{
    using S = Types::ApplicationStrings;
    if (isEmpty(action.TTSText()))
        return fail(S::ttNoTTSText(), MorvAction::TTSTextProperty);
    const auto gender = action.TTSGender();
    const auto language = action.TTSLanguageCode();
    if (!gender || !language)
        return fail(S::ttNoTTSVoice(), MorvAction::TtsLanguageAndGenderProperty);
    const auto local = action.m_system->LocalSystem();
    bool found = false;
    if (local) {
        for (const auto& voice : local->TtsVoices())
            found = found || (voice && voice->Gender() == gender && voice->LanguageCode() == *language);
    }
    return found ? nullptr : fail(S::ttNoTTSVoice());
}

ValidationResultPtr MorvAction::Validation::sms(MorvAction& action)
{
    if (isEmpty(action.EmailBody()))
        return fail(Types::ApplicationStrings::ttNoEmailBody());
    if (action.m_emailListIds.isEmpty())
        return fail(Types::ApplicationStrings::ttNoEmailList(), EmailListsProperty);
    return nullptr;
}

ValidationResultPtr MorvAction::Validation::event(MorvAction& action)
{
    if (!action.Event() && !action.PromptForEvent())
        return fail(Types::ApplicationStrings::ttNoEvent(), MorvAction::EventProperty);
    return nullptr;
}

ValidationResultPtr MorvAction::Validation::visualAlert(MorvAction& action)
{
    return action.AlertCategory() ? nullptr : fail(Types::ApplicationStrings::ttNoVisualAlert(), MorvAction::AlertCategoryProperty);
}

ValidationResultPtr MorvAction::Validation::fault(MorvAction& action)
{
    if (!action.FaultNumber())
        return fail(QStringLiteral("Must provide a fault number"), MorvAction::FaultNumberProperty);
    if (!action.FaultType())
        return fail(QStringLiteral("Must provide a fault type"), MorvAction::FaultTypeProperty);
    return nullptr;
}

ValidationResultPtr MorvAction::Validation::destination(MorvAction& action)
{
    const auto destination = action.DestinationType();
    if (!action.AvailableDestinationTypes().isEmpty() && !destination)
        return fail(QStringLiteral("Must provide Destination Type"), MorvAction::DestinationTypeProperty);
    if (destination == ActionDestinationTypes::Zone) {
        const auto& zones = action.ZoneNumbers();
        if (std::all_of(zones.begin(), zones.end(), [](qint32 zone) { return zone == 0; }))
            return fail(QStringLiteral("Must provide at least one zone"), MorvAction::ZoneNumbersProperty);
    }
    if (destination == ActionDestinationTypes::ZoneGroup) {
        const auto& column = action.m_zoneGroups->TypedSlots();
        if (std::all_of(column.begin(), column.end(), [](const auto& slot) { return slot->ItemID() == 0; }))
            return fail(QStringLiteral("Must provide at least one zone group"), QStringLiteral("ZoneGroups"));
    }
    return nullptr;
}

// ---- Records ----

// The record's order, which the setters' side effects need: the entry codes before the type, the
// type (stored as it is, without what its setter clears) before the settings it gates and the lists.
// A record without a list leaves the action's list as it is.
const GUI::RecordBinding<MorvAction, Model::MorvAction> MorvAction::recordBinding{
    {
        GUI::Bind(IDProperty, &Model::MorvAction::ID),
        GUI::BindStored(DeviceIDProperty, &Model::MorvAction::DeviceID, &MorvAction::m_DeviceID),
        GUI::BindStored(InputTypeProperty, &Model::MorvAction::InputType, &MorvAction::m_InputType),
        GUI::Bind(EntryCodeProperty, &Model::MorvAction::EntryCode),
        GUI::Bind(EndEntryCodeProperty, &Model::MorvAction::EndEntryCode),
        GUI::BindStored(TypeProperty, &Model::MorvAction::Type, &MorvAction::m_type),
        GUI::Bind(DestinationTypeProperty, &Model::MorvAction::DestinationType),
        GUI::Bind(DescriptionProperty, &Model::MorvAction::Description),
        GUI::Bind(AvFlagProperty, &Model::MorvAction::AVFlag),
        GUI::Bind(ActionGroupIDProperty, &Model::MorvAction::ActionGroupID),
        GUI::Bind(ActivatedEntryCodeProperty, &Model::MorvAction::ActivatedEntryCode),
        GUI::Bind(AlertCategoryIDProperty, &Model::MorvAction::AlertCategoryID),
        GUI::Bind(AlternateMicNumberProperty, &Model::MorvAction::AlternateMicNumber),
        GUI::Bind(AnncClassIDProperty, &Model::MorvAction::AnncClassID),
        GUI::Bind(BlankingZGIDProperty, &Model::MorvAction::BlankingZoneGroupID),
        GUI::Bind(ChimeIdProperty, &Model::MorvAction::ChimeID),
        GUI::Bind(DelayAudioSecondsProperty, &Model::MorvAction::AudioDelaySeconds),
        GUI::Bind(DefaultZoneGroupIDProperty, &Model::MorvAction::DefaultZoneGroupID),
        GUI::Bind(DialoutToneIDProperty, &Model::MorvAction::DialoutToneID),
        GUI::Bind(EmailBodyProperty, &Model::MorvAction::EmailBody),
        GUI::Step("EmailListIDs",
                  &MorvAction::parseIds<&Model::MorvAction::EmailListIDs, &MorvAction::m_emailListIds>,
                  &MorvAction::applyEmailLists),
        GUI::Bind(GlobalActionIDProperty, &Model::MorvAction::GlobalActionID),
        GUI::Bind(EventIDProperty, &Model::MorvAction::EventID),
        GUI::Bind(FaultTypeProperty, &Model::MorvAction::FaultType),
        GUI::Bind(FaultNumberProperty, &Model::MorvAction::FaultNumber),
        GUI::Bind<QString>(
            IpProperty, &Model::MorvAction::IP, [](const std::optional<QString>& ip) { return ip.value_or(QString()); },
            [](const QString& ip) { return std::optional<QString>(ip); }),
        GUI::Bind(LogicIDProperty, &Model::MorvAction::LogicID),
        GUI::Bind(LoginProperty, &Model::MorvAction::Login),
        GUI::Bind(LoginPromptIDProperty, &Model::MorvAction::LoginPromptID),
        GUI::Bind(PromptForEventProperty, &Model::MorvAction::PromptForEvent),
        GUI::Bind(PlayCountProperty, &Model::MorvAction::PlayCount),
        GUI::BindStored(QCProperty, &Model::MorvAction::QueryCode, &MorvAction::m_QC),
        GUI::Bind(RepeatIntervalProperty, &Model::MorvAction::RepeatInterval),
        GUI::Bind(SignTextProperty, &Model::MorvAction::SignText),
        GUI::Bind(StartDelayProperty, &Model::MorvAction::StartDelay),
        GUI::Bind(StopActionIDProperty, &Model::MorvAction::StopActionID),
        GUI::ApplyStep("StopEntryCode", &MorvAction::applyStopEntryCode),
        GUI::Bind(StopMicNumberProperty, &Model::MorvAction::StopMicNumber),
        GUI::Bind(TTSGenderProperty, &Model::MorvAction::TTSGender),
        GUI::Bind(TTSLanguageCodeProperty, &Model::MorvAction::TTSLanguageCode),
        GUI::Bind(TTSTextProperty, &Model::MorvAction::TTSText),
        GUI::Step("TakeIDs", &MorvAction::parseTakes, &MorvAction::applyTakes),
        GUI::Bind(ToneIDProperty, &Model::MorvAction::ToneID),
        GUI::Bind(ToneIntervalProperty, &Model::MorvAction::ToneInterval),
        GUI::ValueListStep("ZoneGroupIDs", &MorvAction::m_zoneGroupIds, &Model::MorvAction::ZoneGroupIDs),
        GUI::Bind(UseTakeTextProperty, &Model::MorvAction::UseTakeText),
        GUI::Bind(VisualDurationOverrideSecondsProperty, &Model::MorvAction::VisualDurationOverrideSeconds),
        GUI::Step(ZoneNumbersProperty,
                  &MorvAction::parseIds<&Model::MorvAction::ZoneNumbers, &MorvAction::m_zoneNumbers>,
                  &MorvAction::applyZoneNumbers),
    },
    // A gated setting comes back only under a type that shows it: one run per gate. A zone is a
    // destination every type with destinations may have.
    GUI::RoundTrip<Model::MorvAction>{
        .Variants =
            {
                [](Model::MorvAction& m) {
                    m.Type = A::Delayed;
                    m.DestinationType = ActionDestinationTypes::Zone;
                },
                [](Model::MorvAction& m) { m.Type = A::FaultSet; },
                [](Model::MorvAction& m) { m.Type = A::Intercom; },
                [](Model::MorvAction& m) { m.Type = A::LiveFromAlternateSource; },
                [](Model::MorvAction& m) { m.Type = A::Event; },
                [](Model::MorvAction& m) { m.Type = A::TTS; },
                [](Model::MorvAction& m) { m.Type = A::StopAnnc; },
                [](Model::MorvAction& m) { m.Type = A::ActivateEntryCode; },
                [](Model::MorvAction& m) { m.Type = A::ActivateGlobalActionZones; },
                [](Model::MorvAction& m) {
                    m.Type = A::PrerecordedCustom;
                    m.TakeIDs = QList<qint32>{1, 2};
                },
            },
        // Only the default telephone interface's event actions prompt for their event; the
        // generic action has no owner.
        .Exempt = {PromptForEventProperty},
    },
};

void MorvAction::ParseModel(const Model::MorvAction& record) { recordBinding.Parse(*this, record); }

void MorvAction::ApplyToModel(Model::MorvAction& record) { recordBinding.Apply(*this, record); }

void MorvAction::applyEmailLists(Model::MorvAction& record)
{
    QList<qint32> emailLists;
    for (const qint32 id : m_emailListIds)
        if (id != 0)
            emailLists.append(id);
    record.EmailListIDs = emailLists;
}

void MorvAction::parseTakes(const Model::MorvAction& record)
{
    if (record.TakeIDs) {
        if (m_type == A::RecordTake) {
            SetRecordTakeID(record.TakeIDs->isEmpty() ? 0 : record.TakeIDs->first());
        } else {
            ClearTakeIds();
            for (const qint32 id : *record.TakeIDs) {
                if (id >= FirstLanguageNumber && m_type == A::Prerecorded)
                    SetType(A::PrerecordedCustom);
                AddTakeId(id);
            }
        }
    }
    // A custom list keeps its whole text, the takes before the language number included; a
    // record without a list leaves the text as it is.
    if (m_type == A::PrerecordedCustom && record.TakeIDs)
        SetTakesText(joinNumbers(*record.TakeIDs, u","));
}

void MorvAction::applyTakes(Model::MorvAction& record)
{
    switch (m_type) {
    case A::RecordTake:
        record.TakeIDs = m_RecordTakeID ? std::optional<QList<qint32>>(QList<qint32>{*m_RecordTakeID}) : std::nullopt;
        break;
    case A::Prerecorded:
        record.TakeIDs = m_takeIds.items();
        break;
    case A::PrerecordedCustom:
        record.TakeIDs = isEmpty(m_TakesText) ? QList<qint32>{} : parseTakesText(*m_TakesText);
        break;
    default:
        record.TakeIDs = std::nullopt;
        break;
    }
}

void MorvAction::applyZoneNumbers(Model::MorvAction& record) { record.ZoneNumbers = ZoneNumbers().items(); }

void MorvAction::applyStopEntryCode(Model::MorvAction& record)
{
    const auto stopAction = StopAction();
    record.StopEntryCode = stopAction ? stopAction->EntryCode() : std::nullopt;
}

// ---- Copies and edits ----

std::shared_ptr<MorvAction> MorvAction::Clone()
{
    auto copy = DeepCopy<MorvAction>([this] { return std::make_shared<MorvAction>(m_system, Parent(), m_EntryCode); });
    copy->SetID(0);
    copy->SetEntryCode(std::nullopt);
    copy->SetEndEntryCode(std::nullopt);
    copy->ClearZoneGroupIds();
    for (const qint32 id : m_zoneGroupIds)
        copy->AddZoneGroup(id);
    copy->ClearEmailListIds();
    for (const qint32 id : m_emailListIds)
        copy->AddEmailListId(id);
    for (const qint32 zone : ZoneNumbers())
        copy->AddZoneNumber(zone);
    for (const qint32 id : m_takeIds)
        copy->AddTakeId(id);
    copy->SetChimeId(ChimeId());
    copy->SetToneID(ToneID());
    if (const auto text = TakesText(); !isEmpty(text)) {
        const auto numbers = parseTakesText(*text);
        if (!numbers.isEmpty()) {
            copy->ClearTakeIds();
            for (const qint32 id : numbers)
                copy->AddTakeId(id);
        }
    }
    return copy;
}

void MorvAction::MergeFrom(GUI::QivViewModelBase& other)
{
    try {
        GUI::QivViewModelBase::MergeFrom(other);
    } catch (const std::exception& failure) {
        GUI::Messages::SendError(QStringLiteral("Error merging action: ") + QString::fromUtf8(failure.what()));
    }
}

void MorvAction::BeginEdit()
{
    if (!m_scheduledDescriptionAtBeginEdit) {
        if (auto* scheduled = m_ownerScheduledAction(Parent()))
            m_scheduledDescriptionAtBeginEdit = scheduled->Description();
    }
    GUI::QivViewModelBase::BeginEdit();
}

void MorvAction::CancelEdit()
{
    GUI::QivViewModelBase::CancelEdit();
    const auto kept = std::exchange(m_scheduledDescriptionAtBeginEdit, std::nullopt);
    if (!kept)
        return;
    if (auto* scheduled = m_ownerScheduledAction(Parent()); scheduled && scheduled->Description() != *kept)
        scheduled->SetDescription(*kept);
}

void MorvAction::EndEdit()
{
    GUI::QivViewModelBase::EndEdit();
    m_scheduledDescriptionAtBeginEdit.reset();
}

QList<QMetaProperty> MorvAction::EditedProperties() const
{
    return MovedBefore(GUI::QivViewModelBase::EditedProperties(), DestinationTypeProperty.Latin1(), EntryCodeProperty.Latin1());
}

QList<QMetaProperty> MorvAction::MergedProperties() const
{
    QList<QMetaProperty> properties = EditedProperties();
    properties.removeIf([](const QMetaProperty& property) {
        return property.name() == IDProperty || property.name() == DeviceIDProperty
            || property.name() == InputTypeProperty;
    });
    return properties;
}

const QList<GUI::EditedPart>& MorvAction::EditedParts() const
{
    static const QList<GUI::EditedPart> parts{
        GUI::ValueListPart(&MorvAction::m_zoneGroupIds),
        GUI::ValueListPart(&MorvAction::m_emailListIds),
        GUI::ValueListPart(&MorvAction::m_takeIds),
        GUI::ValueListPart(&MorvAction::m_zoneNumbers),
    };
    return parts;
}

} // namespace ConfigurationObjects

#include "moc_MorvAction.cpp"
