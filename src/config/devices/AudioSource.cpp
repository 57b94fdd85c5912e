/*
 * Answers most questions about one input channel by asking its device for its type and abilities,
 * so the same input object gives different limits, EQ, mic number and BGM input on different
 * devices. The level and the EQ are made lazily by their getters, and the snapshot, record and
 * copy code relies on those getters to create them. Level and phantom switch meet in one
 * suppression check, which feeds both the validation rule and a status text. Mic numbers stay on
 * the device, so an edit snapshots them separately from the input's own fields. A record fills the
 * input through the binding table, whose order lets later steps use the index read earlier.
 */
#include "config/devices/AudioSource.h"

#include "config/devices/eq/EQObject.h"
#include "config/devices/interfaces/IAudioSourceDevice.h"
#include "config/devices/interfaces/IAudioZoneOwner.h"
#include "config/devices/interfaces/IMonitorTest.h"
#include "config/devices/interfaces/IMonitorTestOwner.h"
#include "config/devices/interfaces/IMonitorTestRun.h"
#include "config/devices/interfaces/IMonitorTestSubEntry.h"
#include "core/Messages.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/CustomValidationAttribute.h"

#include <QHash>
#include <QScopedValueRollback>

#include <array>

namespace ConfigurationObjects::Devices {

using namespace GUI::DataAnnotations;
using Types::AudioFeedType;
using Types::AudioFeedTypes;
using Types::DeviceTypes;
using Types::EQType;

namespace {

// A high level on an AudioIoRelay and the phantom switch on cannot go to the controller together.
CustomValidationAttribute phantomPowerRule()
{
    // The rule ignores the value under validation and asks the whole input, because the answer
    // also depends on the level and the device. A null result means there is nothing to report.
    return CustomValidationAttribute([](const QVariant&, const ValidationContext& context) -> ValidationResultPtr {
        auto* input = qobject_cast<AudioSource*>(context.ObjectInstance);
        if (!input || !input->IsPhantomPowerSuppressed())
            return nullptr;
        return std::make_shared<ValidationResult>(AudioSource::PhantomPowerSuppressedText(), QStringList{AudioSource::EnablePhantomPowerProperty});
    });
}

const AnnotationRegistration<AudioSource> annotations{AnnotationTable{{
    {AudioSource::DescriptionProperty, {.Display = DisplayAttribute::FromCatalogue("Description")}},
    {AudioSource::EnablePhantomPowerProperty, {.Display = DisplayAttribute::FromCatalogue("Phantom"), .Rules = Rules(phantomPowerRule())}},
    {AudioSource::BGMInputIndexProperty, {.Display = DisplayAttribute::FromCatalogue("BGMInput")}},
    {AudioSource::DeviceIndexProperty, {.Hidden = HiddenAttribute()}},
    {AudioSource::FeedTypeProperty, {.Hidden = HiddenAttribute()}},
    {AudioSource::MicNumberProperty, {.Hidden = HiddenAttribute()}},
    {AudioSource::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
}}};

// An initializer_list does not own its elements. The rows work because they sit in a table of
// static lifetime; a row filled from a temporary list would be left pointing at nothing.
struct LimitRow {
    std::initializer_list<DeviceTypes> Types;
    // Given as minimum, maximum, default: {-60, 24, -14} runs from -60 to 24 and starts at -14.
    AudioSource::InputLevelLimits Limits;
};

// Types with input levels; every other type with input levels takes the last row.
const std::array<LimitRow, 3> limitRows{{
    {{DeviceTypes::CardAmpFrame, DeviceTypes::CardAmpFrameB}, {-20, 20, -20}},
    {{DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet}, {-60, 24, -10}},
    {{DeviceTypes::AudioIoRelay}, {-60, 24, -14}},
}};
// Reached by PCI_1, USB_1 and InternalAudioDevice, which are listed as having input levels but
// have no row of their own.
constexpr AudioSource::InputLevelLimits otherLimits{0, 100, 50};

// This list is checked before the rows, so a type that has a row but is missing here still gets no
// limits. A new type with its own range needs an entry in both.
constexpr std::array<DeviceTypes, 8> inputLevelTypes{DeviceTypes::PCI_1,         DeviceTypes::USB_1,         DeviceTypes::InternalAudioDevice,
                                                     DeviceTypes::CardAmpFrame,  DeviceTypes::DuskoDante,    DeviceTypes::AudioIoRelay,
                                                     DeviceTypes::CardAmpFrameB, DeviceTypes::DuskoCobranet};

// An unknown type is in no list, so callers need not test for a missing device first.
bool isOneOf(std::optional<DeviceTypes> type, std::initializer_list<DeviceTypes> types)
{
    return type && std::find(types.begin(), types.end(), *type) != types.end();
}

// None and zero hash alike. That only costs a collision, since equality still tells them apart.
quint32 hashOf(const std::optional<qint32>& value) { return value ? quint32(*value) : 0U; }
quint32 hashOf(const std::optional<bool>& value) { return value ? quint32(*value) : 0U; }
quint32 hashOf(const QString& text) { return quint32(qHash(text, 0)); }

} // namespace

// The level and the EQ follow the plain fields, as the record lists them.
const GUI::RecordBinding<AudioSource, Model::AudioFeed> AudioSource::recordBinding{
    {
        GUI::Bind<QString>(AudioSource::DescriptionProperty, &Model::AudioFeed::Description,
                           [](const std::optional<QString>& text) { return text.value_or(QString()); },
                           [](const QString& text) { return std::optional<QString>(text); }),
        GUI::Bind(AudioSource::DeviceIndexProperty, &Model::AudioFeed::DeviceIndex),
        GUI::Step(BGMInputIndexProperty, &AudioSource::parseBgmInputIndex, &AudioSource::applyBgmInputIndex),
        GUI::Bind(AudioSource::FeedTypeProperty, &Model::AudioFeed::FeedType),
        GUI::Bind(AudioSource::EnablePhantomPowerProperty, &Model::AudioFeed::EnablePhantomPower),
        GUI::Step("InputLevel and EQ", &AudioSource::parseLevelAndEq, &AudioSource::applyLevelAndEq),
    },
    {
        // An input outside a device has no phantom power.
        .Variants = {},
        .Exempt = {EnablePhantomPowerProperty},
    },
};

// Index and device are in place before the setter runs, so whatever reads the feed type during the
// change finds both; IsEnabled depends on them.
AudioSource::AudioSource(Interfaces::IAudioSourceDevice* device, qint32 deviceIndex, AudioFeedTypes feedType)
    : m_DeviceIndex(deviceIndex), m_device(device)
{
    SetFeedType(feedType);
}

AudioSource::AudioSource(Interfaces::IAudioSourceDevice* device) : AudioSource(device, 0, AudioFeedType::None) {}

// The argument is not used. The cast picks the device constructor; a bare nullptr would fit both
// one-argument pointer constructors and be ambiguous.
AudioSource::AudioSource(ConfigurationObjects::IMorv*) : AudioSource(static_cast<Interfaces::IAudioSourceDevice*>(nullptr)) {}

AudioSource::~AudioSource() = default;

const QString& AudioSource::PhantomPowerSuppressedText()
{
    static const QString text = QStringLiteral("Phantom power suppressed due to high level");
    return text;
}

const QList<qint32>& AudioSource::InputLevelBoosts()
{
    static const QList<qint32> boosts{0, 10, 20, 30};
    return boosts;
}

AudioSource::InputLevelLimits AudioSource::LevelLimits(std::optional<DeviceTypes> type)
{
    // An empty result has no minimum, maximum or default. For example, no type gives none,
    // CardAmpFrameB gives -20, 20 and -20, and USB_1 falls through the rows to 0, 100 and 50.
    if (!type || std::find(inputLevelTypes.begin(), inputLevelTypes.end(), *type) == inputLevelTypes.end())
        return {};
    for (const auto& row : limitRows) {
        if (isOneOf(type, row.Types))
            return row.Limits;
    }
    return otherLimits;
}

// Without a device there is no type, and an empty optional equals no DeviceTypes value. Tests such
// as deviceType() != DuskoDante are therefore true for an input outside a device.
std::optional<DeviceTypes> AudioSource::deviceType() const { return m_device ? m_device->Type() : std::nullopt; }

bool AudioSource::isDusko() const { return isOneOf(deviceType(), {DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet}); }

// ---- Feed type ----

AudioFeedTypes AudioSource::FeedType()
{
    // A disabled channel shows AnalogIn, but the stored type stays in m_FeedType and shows again
    // once the channel is enabled.
    if (ReadingStoredValues() || IsEnabled())
        return m_FeedType;
    return AudioFeedType::AnalogIn;
}

bool AudioSource::IsEnabled()
{
    // Only positive channels of a DuskoCobranet can be disabled; index 0 and the negative indexes
    // are enabled on any device.
    if (m_DeviceIndex < 1 || deviceType() != DeviceTypes::DuskoCobranet)
        return true;
    // A cast across to another interface of the same device object. It gives null when there is no
    // device or the device owns no monitor test, and the input then counts as enabled.
    auto* owner = dynamic_cast<Interfaces::IMonitorTestOwner*>(m_device);
    const auto test = owner ? owner->MonTest() : nullptr;
    if (!test)
        return true;
    // The zone id is matched against the input's own index: an enabled entry for zone 3 disables
    // input 3. Nothing is cached, so a change in the test shows on the next call.
    for (const auto& run : test->TestRuns()) {
        for (const auto& entry : run->SubEntries()) {
            if (entry && entry->ZoneId() == m_DeviceIndex && entry->IsEnabled())
                return false;
        }
    }
    return true;
}

bool AudioSource::IsExternalBgm()
{
    // Judged on the shown feed type, not the stored one, so a disabled channel is judged as
    // AnalogIn.
    const AudioFeedTypes type = FeedType();
    return type.testFlag(AudioFeedType::BGM)
        && (type.testFlag(AudioFeedType::CobranetOut) || type.testFlag(AudioFeedType::DanteOut) || type.testFlag(AudioFeedType::AnalogOut));
}

// ---- Texts ----

QString AudioSource::LocalDisplayString()
{
    // A description of blanks alone counts as missing, but one with text is returned untrimmed.
    if (!m_Description.trimmed().isEmpty())
        return m_Description;
    return QStringLiteral("Channel %1").arg(m_DeviceIndex);
}

QString AudioSource::DisplayString()
{
    if (!m_Description.trimmed().isEmpty())
        return m_Description;
    // With a device shown as "Rack" and index 3 the text is "Rack Channel 3". Without a device the
    // first part is empty.
    const QString device = m_device ? m_device->DisplayString() : QString();
    return QStringLiteral("%1 Channel %2").arg(device).arg(m_DeviceIndex);
}

// ---- Input level ----

std::optional<qint32> AudioSource::MinInputLevel() { return LevelLimits(m_device && m_device->HasInputLevels() ? deviceType() : std::nullopt).Minimum; }

// Two conditions must hold for a limit: the device reports input levels, and its type is in the
// table. If either fails there is no limit.
std::optional<qint32> AudioSource::MaxInputLevel() { return LevelLimits(m_device && m_device->HasInputLevels() ? deviceType() : std::nullopt).Maximum; }

std::optional<qint32> AudioSource::DefaultInputLevel()
{
    return LevelLimits(m_device && m_device->HasInputLevels() ? deviceType() : std::nullopt).Default;
}

Interfaces::LevelPtr AudioSource::InputLevel()
{
    // A level made or set earlier stays in m_inputLevel but is not shown while the device reports
    // no input levels.
    if (!m_device || !m_device->HasInputLevels())
        return nullptr;
    if (m_inputLevel) {
        // The setters run only for a value outside the limits, so reading a level within them
        // changes nothing. On an AudioIoRelay a value of 30 becomes 24 and one of -70 becomes -60.
        const auto maximum = MaxInputLevel();
        const auto minimum = MinInputLevel();
        if (maximum && m_inputLevel->CurrentValue() > *maximum)
            m_inputLevel->SetCurrentValue(*maximum);
        if (minimum && m_inputLevel->CurrentValue() < *minimum)
            m_inputLevel->SetCurrentValue(*minimum);
    } else {
        m_inputLevel = CreateLevel(QString::fromLatin1(InputLevelName));
    }
    return m_inputLevel;
}

void AudioSource::SetInputLevel(const Interfaces::LevelPtr& value)
{
    // Compares the pointers, not the values: another level object with equal values still replaces
    // this one and marks the input changed.
    if (value == m_inputLevel)
        return;
    m_inputLevel = value;
    TrackPropertyChanged(true, InputLevelProperty);
    // The new level may lie on the other side of the phantom-power limit, so the suppressed state
    // is worked out again.
    noteSuppression();
}

std::shared_ptr<Level> AudioSource::CreateLevel(const QString& name)
{
    // Only returns the new level; storing it is left to the caller, as InputLevel does.
    if (name == QLatin1String(InputLevelName) && m_device && m_device->HasInputLevels()) {
        // The fallbacks serve a device that reports input levels but whose type has no limits: 0
        // to 100, starting at (0 + 100) / 2 = 50.
        const qint32 minimum = MinInputLevel().value_or(0);
        const qint32 maximum = MaxInputLevel().value_or(100);
        auto level = std::make_shared<Level>(this, name, minimum, maximum);
        level->SetCurrentValue(DefaultInputLevel().value_or((minimum + maximum) / 2));
        level->SetAvailableBoosts(InputLevelBoosts());
        return level;
    }
    // Any other name, or a device without input levels, gets a plain 0 to 100 level at 50, with no
    // boosts assigned here.
    auto level = std::make_shared<Level>(this, name, 0, 100);
    level->SetCurrentValue(50);
    return level;
}

QList<Interfaces::LevelPtr> AudioSource::Levels()
{
    QList<Interfaces::LevelPtr> levels;
    if (auto level = InputLevel())
        levels.append(level);
    return levels;
}

const Interfaces::LevelDictionary& AudioSource::LevelsDictionary()
{
    // Inserting overwrites the entry under the key, so a level replaced through SetInputLevel
    // appears here on the next read.
    if (auto level = InputLevel())
        m_levelsDictionary.insert(QString::fromLatin1(InputLevelKey), level);
    return m_levelsDictionary;
}

// ---- Phantom power ----

std::optional<bool> AudioSource::EnablePhantomPower()
{
    // Stored values are handed out untouched, unset included, so this path never turns unset into
    // false.
    if (ReadingStoredValues())
        return m_enablePhantomPower;
    if (!m_device || m_device->HasPhantomPower() != true)
        return std::nullopt;
    // Written straight to the field, not through the setter: a mere read must neither mark the
    // input changed nor raise a notice.
    if (!m_enablePhantomPower)
        m_enablePhantomPower = false;
    return m_enablePhantomPower;
}

void AudioSource::SetEnablePhantomPower(const std::optional<bool>& value)
{
    if (SetProperty(m_enablePhantomPower, value, EnablePhantomPowerProperty))
        noteSuppression();
}

bool AudioSource::IsPhantomPowerSuppressed()
{
    // Reads the field, not the getter, so the check does not turn an unset switch into false. An
    // unset switch never counts as suppressed.
    if (deviceType() != DeviceTypes::AudioIoRelay || m_enablePhantomPower != true || !m_device || m_device->HasPhantomPower() != true)
        return false;
    // The level as it is: reading InputLevel here could make one, which raises this check again.
    return m_inputLevel && m_inputLevel->CurrentValue() >= PhantomPowerLevelLimit;
}

// Called after anything that can move the input into or out of the suppressed state: a switch
// change, a new level object, or a notice from the level. Repeated calls in the same state send
// nothing.
void AudioSource::noteSuppression()
{
    const bool suppressed = IsPhantomPowerSuppressed();
    if (suppressed && !m_suppressed && !m_quiet)
        GUI::Messages::SendStatus(PhantomPowerSuppressedText());
    // Kept up to date while quiet too. An input loaded in the suppressed state is thus already
    // known as such, and its next unrelated level change sends no late status text.
    m_suppressed = suppressed;
}

// A change of the switch itself is checked in SetEnablePhantomPower; here only a notice that does
// not mark the input changed leads to the check. The base gets the notice in either case.
void AudioSource::TrackPropertyChanged(bool makeDirty, const QString& propertyName)
{
    // The input level raises this when its value moves.
    if (propertyName == EnablePhantomPowerProperty && !makeDirty)
        noteSuppression();
    GUI::QivViewModelBase::TrackPropertyChanged(makeDirty, propertyName);
}

// ---- Mic number ----

qint32 AudioSource::GetDeviceMicNumberIndex()
{
    // Negative indexes count by their magnitude, so -2 and 2 give the same position on the same
    // device.
    const qint32 n = m_DeviceIndex < 0 ? -m_DeviceIndex : m_DeviceIndex;
    if (!m_device)
        return n;
    const bool frame = isOneOf(deviceType(), {DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet, DeviceTypes::CardAmpFrame,
                                              DeviceTypes::CardAmpFrameB});
    // Logic devices other than the frames, and digital mic stations, place their inputs one
    // further on: index 2 becomes 3 there and stays 2 on a CardAmpFrame.
    if ((m_device->IsLogicDevice() && !frame) || m_device->IsDigitalMicStation())
        return n + 1;
    return n;
}

bool AudioSource::micNumberApplies()
{
    if (!m_device)
        return false;
    const auto type = deviceType();
    const bool bgmSource = m_device->IsBGMSource() == true;
    // On a DuskoCobranet that is a BGM source, only inputs beyond the channel count have a mic
    // number: with 8 channels, index 8 has none and 9 has one. An unknown count also means none.
    // This test comes first, so negative indexes are refused here before the rule below would
    // accept them.
    if (type == DeviceTypes::DuskoCobranet && bgmSource) {
        const auto channels = m_device->NumChannels();
        if (!channels || m_DeviceIndex <= *channels)
            return false;
    }
    if (bgmSource) {
        if (m_DeviceIndex < 0)
            return true;
        // A DuskoDante BGM input keeps its number like the other frames: read and written at the
        // same position, so the operator can edit it.
        if (!isOneOf(type, {DeviceTypes::CardAmpFrame, DeviceTypes::DuskoCobranet, DeviceTypes::DuskoDante}))
            return false;
    }
    return m_DeviceIndex != 0;
}

std::optional<qint32> AudioSource::MicNumber()
{
    if (!m_device)
        return std::nullopt;
    // A disabled input shows no number, except input 1 of a logic device, which keeps showing its
    // own.
    if (!IsEnabled() && !(m_DeviceIndex == 1 && m_device->IsLogicDevice()))
        return std::nullopt;
    if (!micNumberApplies())
        return std::nullopt;
    return m_device->GetMicNumber(GetDeviceMicNumberIndex());
}

void AudioSource::SetMicNumber(const std::optional<qint32>& value)
{
    // A write to an input that has no mic number is dropped without a notice. Being disabled does
    // not stop a write, only the reading.
    if (!micNumberApplies())
        return;
    const qint32 index = GetDeviceMicNumberIndex();
    // Writing the number already held would make the device do a pointless change, so it ends
    // here.
    if (m_device->GetMicNumber(index) == value)
        return;
    m_device->SetMicNumber(index, value);
    // The device marks its own change.
    TrackPropertyChanged(false, MicNumberProperty);
}

void AudioSource::BeginEdit()
{
    // A second BeginEdit before the edit ends keeps the first snapshot, so a cancel goes back to
    // the real start. Inputs count from 1 and array slots from 0: input 1 is in slot 0, input 32
    // in slot 31.
    if (m_device && !m_micNumbersAtBeginEdit) {
        std::array<std::optional<qint32>, 32> numbers{};
        for (qint32 input = 1; input <= qint32(numbers.size()); ++input)
            numbers[std::size_t(input - 1)] = m_device->GetMicNumber(input);
        m_micNumbersAtBeginEdit = numbers;
    }
    GUI::QivViewModelBase::BeginEdit();
}

void AudioSource::CancelEdit()
{
    GUI::QivViewModelBase::CancelEdit();
    // Takes the snapshot out before anything is written back, so the next BeginEdit makes a new
    // one even when this cancel returns early.
    const auto kept = std::exchange(m_micNumbersAtBeginEdit, std::nullopt);
    if (!kept || !m_device)
        return;
    // The kept numbers are distinct, so a number written back takes no number another input has
    // had back already.
    for (qint32 input = 1; input <= qint32(kept->size()); ++input) {
        const auto& number = (*kept)[std::size_t(input - 1)];
        if (m_device->GetMicNumber(input) != number)
            m_device->SetMicNumber(input, number);
    }
}

void AudioSource::EndEdit()
{
    GUI::QivViewModelBase::EndEdit();
    // Once an edit is accepted the old numbers must go; otherwise a later cancel would write them
    // back over it.
    m_micNumbersAtBeginEdit.reset();
}

// ---- BGM inputs ----

std::optional<qint32> AudioSource::BGMInputIndex()
{
    if (ReadingStoredValues())
        return m_BGMInputIndex;
    if (deviceType() != DeviceTypes::DuskoDante)
        return std::nullopt;
    // With nothing stored, input 2 gives 2 + 3 = 5, which is AnalogInput2.
    return m_BGMInputIndex ? m_BGMInputIndex : std::optional<qint32>(m_DeviceIndex + 3);
}

QList<AudioSource::DuskoDanteInputs> AudioSource::DuskoDanteBGMInputTypes() const
{
    QList<DuskoDanteInputs> inputs;
    // Counts through the numeric values, so the enumerators must stay without gaps. BGMInputName
    // uses the stored index as a position in the list built from this, so order and values must
    // agree.
    for (qint32 value = qint32(DuskoDanteInputs::ZoneOutput1); value <= qint32(DuskoDanteInputs::AnalogInput4); ++value)
        inputs.append(DuskoDanteInputs(value));
    return inputs;
}

QString AudioSource::DuskoDanteInputName(DuskoDanteInputs input)
{
    const qint32 value = qint32(input);
    if (value < qint32(DuskoDanteInputs::AnalogInput1))
        return QStringLiteral("Zone Output %1").arg(value + 1);
    // Value 5 gives 5 - 4 + 1, "Analog Input 2"; the zone outputs below count from value 0, so 0
    // is "Zone Output 1".
    return QStringLiteral("Analog Input %1").arg(value - qint32(DuskoDanteInputs::AnalogInput1) + 1);
}

QStringList AudioSource::FrameBGMInputs()
{
    // Dropping the cached names here means they are built anew if the device becomes a DuskoDante
    // later.
    if (deviceType() != DeviceTypes::DuskoDante) {
        m_frameBGMInputs.reset();
        return {};
    }
    if (!m_frameBGMInputs) {
        QStringList names;
        for (const auto input : DuskoDanteBGMInputTypes())
            names.append(DuskoDanteInputName(input));
        m_frameBGMInputs = names;
    }
    return *m_frameBGMInputs;
}

QString AudioSource::BGMInputName()
{
    const QStringList names = FrameBGMInputs();
    const auto index = BGMInputIndex();
    // The stored index can come from a record and is not limited on the way in, so it is checked
    // before the lookup. Anything outside 0 to 7 gives an empty name.
    if (names.isEmpty() || !index || *index < 0 || *index >= names.size())
        return {};
    return names.at(*index);
}

std::optional<qint32> AudioSource::BgmIndex()
{
    if (!IsExternalBgm() || !m_device)
        return std::nullopt;
    const auto first = m_device->FirstBGMInput();
    if (!first)
        return std::nullopt;
    // Counts from 1 at the device's first BGM input: if that is 9, index 10 gives 10 - 9 + 1 = 2.
    return m_DeviceIndex - *first + 1;
}

// Puts the negative indexes after the others: 3 stays 3 and -2 becomes 1002. The groups stay apart
// as long as the non-negative indexes are below 1001.
qint32 AudioSource::SortableIndex() const { return m_DeviceIndex >= 0 ? m_DeviceIndex : 1000 - m_DeviceIndex; }

qint32 AudioSource::SortableDeviceIndex() const
{
    if (m_DeviceIndex == 0)
        return 0;
    // The reverse grouping, negative indexes first: -2 becomes 2 and 3 becomes 1003, with 0 ahead
    // of both.
    return m_DeviceIndex < 0 ? -m_DeviceIndex : m_DeviceIndex + 1000;
}

// ---- Equalisers ----

std::shared_ptr<EQ::Interfaces::IEQObject> AudioSource::EQ()
{
    // Tested on each read, so an EQ made earlier is not shown once the device is no longer a Dusko
    // type.
    if (!isDusko())
        return nullptr;
    if (!m_eq)
        m_eq = std::make_shared<EQ::EQObject>(this);
    return m_eq;
}

void AudioSource::SetEQ(const std::shared_ptr<EQ::Interfaces::IEQObject>& value)
{
    if (value == m_eq)
        return;
    m_eq = value;
    TrackPropertyChanged(true, EQProperty);
}

qint32 AudioSource::EQBandCount() { return isDusko() ? 5 : 0; }

// Null when there is no device or the device owns no audio zones.
Interfaces::IDevice* AudioSource::AudioOwner() { return dynamic_cast<Interfaces::IAudioZoneOwner*>(m_device); }

QList<EQType> AudioSource::GetPotentialEqTypes(qint32 bandId)
{
    if (!isDusko())
        return {};
    // The bands are numbered 1 to EQBandCount; either filter band may also be switched off.
    if (bandId == 1)
        return {EQType::Disabled, EQType::HiPass};
    if (bandId == EQBandCount())
        return {EQType::Disabled, EQType::LoPass};
    return {EQType::Disabled, EQType::Peaking};
}

void AudioSource::SetSoundMaskingEQ(const std::shared_ptr<EQ::Interfaces::ISoundMaskEQObject>& value)
{
    m_soundMaskingEQ = value;
    TrackPropertyChanged(true, SoundMaskingEQProperty);
}

qint32 AudioSource::SoundMaskingBandsPerChannel()
{
    return isOneOf(deviceType(), {DeviceTypes::PCI_1, DeviceTypes::USB_1, DeviceTypes::InternalAudioDevice}) ? 30 : 0;
}

QList<EQType> AudioSource::GetPotentialSoundMaskEqTypes(qint32 bandId)
{
    // Ids 99 and 98 stand for the two filters, outside the 30 bands per channel. Unlike the filter
    // bands of the input EQ they do not offer Disabled.
    if (bandId == 99)
        return {EQType::HiPass};
    if (bandId == 98)
        return {EQType::LoPass};
    return {EQType::Disabled, EQType::Peaking};
}

// ---- Children, edits, records, copies ----

GUI::ViewModelList AudioSource::OwnedObjects()
{
    GUI::ViewModelList owned;
    // Asking for the children creates the level and the EQ if the device supports them, so they
    // are listed even before anyone has shown them.
    if (auto level = std::dynamic_pointer_cast<GUI::QivViewModelBase>(InputLevel()))
        owned.append(level);
    if (auto eq = std::dynamic_pointer_cast<GUI::QivViewModelBase>(EQ()))
        owned.append(eq);
    return owned;
}

std::optional<AudioSource::LevelState> AudioSource::levelState()
{
    // Read through InputLevel: an edit that begins before the level was first shown keeps its start.
    const auto level = InputLevel();
    if (!level)
        return std::nullopt;
    return LevelState{level->CurrentValue(), level->CurrentBoost(), level->IsEnabled()};
}

void AudioSource::restoreLevelState(const std::optional<LevelState>& state)
{
    // The call to InputLevel also creates the level if needed, which is what makes the direct use
    // of m_inputLevel below valid.
    if (!state || !InputLevel())
        return;
    m_inputLevel->SetCurrentValue(state->Value);
    m_inputLevel->SetCurrentBoost(state->Boost);
    m_inputLevel->SetIsEnabled(state->Enabled);
}

std::optional<Model::EQ> AudioSource::eqState()
{
    // Looks at the field, not at EQ(), so taking a snapshot does not create an EQ. Without one
    // there is no state to keep.
    auto* eq = dynamic_cast<EQ::EQObject*>(m_eq.get());
    if (!eq)
        return std::nullopt;
    Model::EQ record;
    eq->ApplyToModel(record);
    return record;
}

void AudioSource::restoreEqState(const std::optional<Model::EQ>& state)
{
    if (!state)
        return;
    // EQ() creates the equaliser when it is missing, as on a fresh copy. On a device that is not a
    // Dusko type it gives null and the state is dropped.
    if (auto* eq = dynamic_cast<EQ::EQObject*>(EQ().get()))
        eq->ParseModel(*state);
}

const QList<GUI::EditedPart>& AudioSource::EditedParts() const
{
    // The level and the EQ are children: their values come back with the input's.
    static const QList<GUI::EditedPart> parts{GUI::EditedPart::Of(&AudioSource::levelState, &AudioSource::restoreLevelState),
                                              GUI::EditedPart::Of(&AudioSource::eqState, &AudioSource::restoreEqState)};
    return parts;
}

void AudioSource::parseBgmInputIndex(const Model::AudioFeed& record)
{
    // The default needs the record's own index, so DeviceIndex has to stay ahead of this step in
    // the binding. A record with index 4 and no BGM input gives 7.
    SetBGMInputIndex(record.BGMInputIndex ? record.BGMInputIndex : std::optional<qint32>(m_DeviceIndex + 3));
}

void AudioSource::applyBgmInputIndex(Model::AudioFeed& record)
{
    // Every record carries an index, also on devices without BGM inputs.
    const auto index = BGMInputIndex();
    // On other device types the getter gives none, so the stored index is written, or the default
    // if nothing is stored.
    record.BGMInputIndex = index ? *index : m_BGMInputIndex.value_or(m_DeviceIndex + 3);
}

void AudioSource::parseLevelAndEq(const Model::AudioFeed& record)
{
    // A record without a level leaves the present one alone. On a device without input levels the
    // getter gives null and the record's level is ignored.
    if (record.InputLevel) {
        if (auto* level = dynamic_cast<Level*>(InputLevel().get()))
            level->ParseModel(*record.InputLevel);
    }
    if (record.EQ) {
        if (auto* eq = dynamic_cast<EQ::EQObject*>(EQ().get()))
            eq->ParseModel(*record.EQ);
    }
}

void AudioSource::applyLevelAndEq(Model::AudioFeed& record)
{
    // The getter creates a missing level, so a device with input levels writes one even if it was
    // never shown. Without a level, the record's entry is not touched.
    if (auto* level = dynamic_cast<Level*>(InputLevel().get()))
        level->ApplyToModel(record.InputLevel.emplace());
    if (auto* eq = dynamic_cast<EQ::EQObject*>(EQ().get()))
        eq->ApplyToModel(record.EQ.emplace());
}

void AudioSource::ParseModel(const Model::AudioFeed& record)
{
    // A stored pair of a high level and the switch on is the validation error's to report, not a
    // status text on every load.
    const QScopedValueRollback quiet(m_quiet, true);
    recordBinding.Parse(*this, record);
}

void AudioSource::ApplyToModel(Model::AudioFeed& record) { recordBinding.Apply(*this, record); }

std::shared_ptr<Interfaces::IAudioSource> AudioSource::Clone(Interfaces::IAudioSourceDevice* device)
{
    // The mic number is not copied, because it belongs to the device and the copy may sit on
    // another one.
    auto copy = std::make_shared<AudioSource>(device, m_DeviceIndex, FeedType());
    const QScopedValueRollback quiet(copy->m_quiet, true);
    copy->SetDescription(m_Description);
    if (const auto state = levelState()) {
        // The copy's level is its own, so that its phantom switch follows it.
        copy->restoreLevelState(state);
    }
    // Set after the level, so the suppression check already sees the copied value.
    copy->SetEnablePhantomPower(m_enablePhantomPower);
    copy->SetBGMInputIndex(m_BGMInputIndex ? m_BGMInputIndex : std::optional<qint32>(m_DeviceIndex + 3));
    // The values go into an EQ of the copy's own, so later changes to either input do not reach
    // the other.
    copy->restoreEqState(eqState());
    return copy;
}

void AudioSource::MergeInto(Interfaces::IAudioSource& source)
{
    SetDescription(source.Description());
    SetFeedType(source.FeedType());
}

bool AudioSource::Equals(AudioSource& other)
{
    if (&other == this)
        return true;
    auto* mine = dynamic_cast<Level*>(InputLevel().get());
    auto* theirs = dynamic_cast<Level*>(other.InputLevel().get());
    // An input with a level never equals one without; two inputs without levels go on to the other
    // fields.
    if (bool(mine) != bool(theirs) || (mine && !mine->Equals(*theirs)))
        return false;
    // DisplayString contains the device's text when there is no description, so unnamed inputs of
    // differently named devices differ. The EQ and the BGM input index are not compared.
    return MicNumber() == other.MicNumber() && DisplayString() == other.DisplayString()
        && EnablePhantomPower() == other.EnablePhantomPower() && m_DeviceIndex == other.m_DeviceIndex && FeedType() == other.FeedType()
        && IsEnabled() == other.IsEnabled() && IsExternalBgm() == other.IsExternalBgm() && BgmIndex() == other.BgmIndex();
}

qint32 AudioSource::GetHashCode()
{
    auto* level = dynamic_cast<Level*>(InputLevel().get());
    quint32 h = level ? quint32(level->GetHashCode()) : 0U;
    // Unsigned arithmetic wraps on overflow, where signed would be undefined. The order of the
    // calls is part of the result: from h = 2, a next value of 5 gives 794 xor 5 = 799.
    const auto next = [&h](quint32 value) { h = (h * 397U) ^ value; };
    next(hashOf(MicNumber()));
    next(hashOf(m_Description));
    next(hashOf(LocalDisplayString()));
    next(hashOf(EnablePhantomPower()));
    next(quint32(m_DeviceIndex));
    next(quint32(FeedType().toInt()));
    next(IsEnabled() ? 1U : 0U);
    next(IsExternalBgm() ? 1U : 0U);
    next(hashOf(BgmIndex()));
    return qint32(h);
}

} // namespace ConfigurationObjects::Devices

#include "moc_AudioSource.cpp"
