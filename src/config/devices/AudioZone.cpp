/*
 * Turns a zone's stored settings into the values its device allows, and moves them to and from
 * Model::Zone records. Much of the work happens in the getters: they check levels, delay, offsets
 * and the BGM index against the owner, and several write a default or corrected value back into
 * the field. EQs and the ambient control are made on first read, then kept, but handed out only
 * while the device supports them. In a group device a zone may answer with another zone's levels,
 * so snapshots and copies use m_levels directly instead of LevelsDictionary().
 */
#include "config/devices/AudioZone.h"

#include "config/devices/AudioZoneRules.h"
#include "config/devices/eq/EQObject.h"
#include "config/devices/eq/EQRules.h"
#include "config/devices/eq/SoundMaskEQObject.h"
// Ambient-noise control (ambient).
#include "config/devices/ambient/AmbientKind.h"
#include "config/devices/ambient/BrantisAmbient.h"
#include "config/devices/ambient/BrantisOneAmbient.h"
#include "config/devices/ambient/CrovelAmbient.h"
#include "config/devices/interfaces/IAudioZoneOwner.h"
// Background music: the zone finds its channel among the BGM device's inputs.
#include "config/controllers/ILocalMorvController.h"
#include "config/devices/interfaces/IAudioSourceDevice.h"
#include "config/devices/zones/IAudioSource.h"
#include "core/CachedCast.h"
#include "core/IMorv.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IMonitorTestOwner.h"
#include "config/devices/monitor/MonitorTestRules.h"
#include "core/RecordBinding.h"

#include <algorithm>

namespace ConfigurationObjects::Devices {

using Types::DeviceTypes;

namespace {

// Applies to both signs: the night-time and emergency offsets are held between -OffsetLimit and
// OffsetLimit.
constexpr qint32 OffsetLimit = 100;
constexpr qint32 UnsetEmergencyOffset = 6;

// An unset offset passes through unset, so "no value" is never turned into a number here; 150
// becomes 100 and -130 becomes -100.
std::optional<qint32> withinOffsetLimit(std::optional<qint32> value)
{
    if (value)
        value = std::clamp(*value, -OffsetLimit, OffsetLimit);
    return value;
}

} // namespace

// The base's fields first; the record always carries a BGM channel.
const GUI::RecordBinding<AudioZone, Model::Zone> AudioZone::recordBinding{
    {
    GUI::Bind<std::optional<qint32>>(BGMChannelIndexProperty, &Model::Zone::BGMChannelIndex,
                                     [](qint32 index) { return std::optional<qint32>(index); },
                                     [](const std::optional<qint32>& index) { return index.value_or(0); }),
    GUI::ApplyStep(BGMEnableProperty, &AudioZone::applyBgmEnable),
    GUI::Bind(DelayMSProperty, &Model::Zone::DelayMS),
    GUI::Bind(EmergencyOffsetProperty, &Model::Zone::EmergencyOffset),
    GUI::Bind(NightTimeOffsetProperty, &Model::Zone::NightTimeOffset),
    GUI::Step("Eq and SoundMaskEq", &AudioZone::parseEqs, &AudioZone::applyEqs),
    GUI::Step("Ambient", &AudioZone::parseAmbient, &AudioZone::applyAmbient),
    GUI::Step(LevelsDictionaryProperty, &AudioZone::parseLevels, &AudioZone::applyLevels),
    },
    {
        // A zone outside a device has no delay and no BGM device: both read their neutral value.
        .Variants = {},
        .Exempt = {BGMChannelIndexProperty, DelayMSProperty},
    },
};

AudioZone::AudioZone(Interfaces::IZoneOwner* owner, qint32 id, std::optional<QString> description)
    : Zone(owner, id, std::move(description))
{
}

// Such a zone has a null owner, ID 0 and no description, so the code below has to cope with
// AudioOwner() and ownerDevice() giving nothing.
AudioZone::AudioZone(ConfigurationObjects::IMorv*) : AudioZone(nullptr, 0, std::nullopt) {}

AudioZone::~AudioZone() = default;

Interfaces::IAudioZoneOwner* AudioZone::AudioOwner() { return m_audioOwner(Owner()); }

// ---- Levels ----

AudioZone* AudioZone::lender()
{
    // Only the group types lend levels. With two zones of ID 3 in a group, the first finds itself
    // and gets null, so it keeps its own levels, while the second gets the first.
    const auto type = ownerType();
    if (!type || !(type == DeviceTypes::BroadcastGroup || type == DeviceTypes::CobraNetGroup || type == DeviceTypes::IPEndpointGroup))
        return nullptr;
    auto* owner = AudioOwner();
    if (!owner)
        return nullptr;
    const qint32 id = ID();
    // The search stops at the first audio zone with this ID, so the order of the owner's zones
    // decides which one lends. If none matches, the zone falls back to its own levels.
    for (const auto& zone : owner->Zones()) {
        auto* audio = dynamic_cast<AudioZone*>(zone.get());
        if (audio && audio->ID() == id)
            return audio == this ? nullptr : audio;
    }
    return nullptr;
}

/// The level keys the zone rules manage, in the order a fitted zone lists them.
const QStringList& AudioZone::managedLevelKeys()
{
    // Built once and shared by the zones. A key outside this list is never removed or created by
    // fitLevels(), so a dictionary handed to the zone can hold extra levels such as LevelMic.
    static const QStringList keys{QString::fromLatin1(LevelBGM),     QString::fromLatin1(LevelOverall), QString::fromLatin1(LevelPaging),
                                  QString::fromLatin1(LevelDuck),    QString::fromLatin1(LevelEmergency), QString::fromLatin1(LevelVideo),
                                  QString::fromLatin1(LevelTone),    QString::fromLatin1(LevelHandset), QString::fromLatin1(LevelLineout)};
    return keys;
}

// Makes m_levels match the owner's type by dropping managed keys the type doesn't want and
// creating the wanted ones it lacks. It works on this zone's own dictionary only, never on a
// lender's.
void AudioZone::fitLevels()
{
    const QStringList wanted = AudioZoneRules::LevelKeys(ownerType());
    const QStringList& order = managedLevelKeys();
    // A key has to fail three tests to be dropped: it is managed, the type doesn't want it, and
    // the rules don't list it as one to keep regardless.
    const auto unwanted = [&](const QString& key) {
        return order.contains(key) && !wanted.contains(key) && !AudioZoneRules::IsKeptLevelKey(key);
    };
    const auto missing = [&](const QString& key) { return wanted.contains(key) && !m_levels.contains(key); };
    // Read at nearly every use of the levels, and they nearly always fit already.
    const auto& entries = m_levels.entries();
    // The first test looks for a held key to drop, the second for a managed key to add. Only when
    // both find nothing is the dictionary left untouched.
    if (std::none_of(entries.begin(), entries.end(), [&](const auto& entry) { return unwanted(entry.first); })
        && std::none_of(order.begin(), order.end(), missing))
        return;
    // Rebuilt in the rules' order: each kept level keeps its object and value.
    Interfaces::LevelDictionary fitted;
    // Survivors go in first, then new levels. If the zone holds PagingLevel and ToneLevel, the
    // type wants BGMLevel and PagingLevel, and ToneLevel is not a kept key, then PagingLevel is
    // carried over with its object, ToneLevel is dropped and BGMLevel is created.
    for (const auto& [key, level] : entries) {
        if (!unwanted(key))
            fitted.insert(key, level);
    }
    for (const auto& key : order) {
        if (wanted.contains(key) && !fitted.contains(key))
            fitted.insert(key, CreateLevel(key));
    }
    // Replaced only after both loops, because `entries` is read from m_levels while the new
    // dictionary is being filled.
    m_levels = std::move(fitted);
}

// The returned reference is to a live dictionary, whose contents can change at the next read if
// the owner's type has changed.
const Interfaces::LevelDictionary& AudioZone::LevelsDictionary()
{
    // Asking the other zone through its own LevelsDictionary() has it fitted first, by its own
    // owner's type.
    if (auto* other = lender())
        return other->LevelsDictionary();
    fitLevels();
    return m_levels;
}

void AudioZone::SetLevelsDictionary(const Interfaces::LevelDictionary& value)
{
    // Stored as given and fitted at the next read. Only this zone's own dictionary is written:
    // while another zone lends its levels, reads go on returning the lent ones.
    m_levels = value;
    TrackPropertyChanged(true, LevelsDictionaryProperty);
    TrackPropertyChanged(false, LevelsProperty);
}

QList<Interfaces::LevelPtr> AudioZone::Levels()
{
    QList<Interfaces::LevelPtr> levels;
    for (const auto& [key, level] : LevelsDictionary().entries()) {
        if (level)
            levels.append(level);
    }
    return levels;
}

Interfaces::LevelPtr AudioZone::GetLevel(const QString& key) { return LevelsDictionary().value(key); }

// Only builds the level; inserting it into m_levels is up to the caller. Range and starting value
// come from the owner's type at this moment, and the level points back to this zone.
std::shared_ptr<Level> AudioZone::CreateLevel(const QString& key)
{
    const auto range = AudioZoneRules::CreateLevelRange(key, ownerType());
    auto level = std::make_shared<Level>(this, GetLevelName(key), range.Minimum, range.Maximum);
    level->SetCurrentValue(range.Start);
    return level;
}

QString AudioZone::GetLevelName(const QString& key) { return AudioZoneRules::LevelName(key); }

// Asks the rules rather than the dictionary, so the answer follows the owner's type without
// fitting anything and ignores extra or lent levels.
bool AudioZone::hasLevelKey(const char* key) { return AudioZoneRules::LevelKeys(ownerType()).contains(QLatin1StringView(key)); }

bool AudioZone::HasOverallLevel() { return hasLevelKey(LevelOverall); }

bool AudioZone::HasEmergencyLevel() { return hasLevelKey(LevelEmergency); }

// ---- Delay, offsets, background music ----

std::optional<qint32> AudioZone::DelayMS()
{
    // While stored values are being read, the raw field goes out and nothing is corrected.
    if (ReadingStoredValues())
        return m_delayMS;
    // Negative delays are raised to 0 in the field even when the device has no delay range and the
    // answer is none.
    m_delayMS = std::max(m_delayMS, 0);
    const auto range = AudioZoneRules::Delay(ownerType());
    if (!range)
        return std::nullopt;
    // The clamped value replaces the stored one. With a range of 0 to 500, a stored 900 becomes
    // 500 and stays 500 if a later device type allows more.
    m_delayMS = std::clamp(m_delayMS, range->Minimum, range->Maximum);
    return m_delayMS;
}

void AudioZone::SetDelayMS(const std::optional<qint32>& value)
{
    if (value && *value == m_delayMS)
        return;
    m_delayMS = value.value_or(0);
    TrackPropertyChanged(true, DelayMSProperty);
}

// Fills in a missing offset instead of limiting one; the limit is applied by the setters. `field`
// is a reference, so the default given back is also stored. An emergency offset never set reads 6
// and is held as 6 from then on, but only where the offset applies.
std::optional<qint32> AudioZone::clampedOffset(std::optional<qint32>& field, bool applies, qint32 unset)
{
    if (ReadingStoredValues())
        return field;
    // The stored offset survives while it doesn't apply, and shows again once the owner's type
    // brings it back.
    if (!applies)
        return std::nullopt;
    if (!field)
        field = unset;
    return field;
}

std::optional<qint32> AudioZone::NightTimeOffset() { return clampedOffset(m_nightTimeOffset, HasOverallLevel(), 0); }

std::optional<qint32> AudioZone::EmergencyOffset() { return clampedOffset(m_emergencyOffset, HasEmergencyOffset(), UnsetEmergencyOffset); }

void AudioZone::SetNightTimeOffset(const std::optional<qint32>& value)
{
    if (value == m_nightTimeOffset)
        return;
    // Limited on the way in, which lets the getter return the field without clamping.
    m_nightTimeOffset = withinOffsetLimit(value);
    TrackPropertyChanged(true, NightTimeOffsetProperty);
}

void AudioZone::SetEmergencyOffset(const std::optional<qint32>& value)
{
    if (value == m_emergencyOffset)
        return;
    m_emergencyOffset = withinOffsetLimit(value);
    TrackPropertyChanged(true, EmergencyOffsetProperty);
}

std::optional<qint32> AudioZone::BGMChannelIndex()
{
    // The checks below run from the strongest reason to the weakest: zone disabled, device not
    // listening to BGM, device being the bus router, no BGM device set. Only the last step writes
    // to the field.
    if (ReadingStoredValues())
        return m_bgmChannelIndex;
    if (!IsEnabled())
        return std::nullopt;
    auto* device = ownerDevice();
    // A zone outside a device keeps its index; a device that takes no BGM has none.
    auto* audioOwner = AudioOwner();
    if (audioOwner && !audioOwner->ListensToBgm())
        return std::nullopt;
    if (audioOwner && device && device->ParentSystem()) {
        // The bus router's zones play the bus, not a BGM channel.
        const auto local = device->ParentSystem()->LocalSystem();
        const auto router = local ? local->BusRouter() : nullptr;
        // The cast brings the owner to IDevice so that it can be compared by identity with the
        // router.
        if (router && router.get() == static_cast<Interfaces::IDevice*>(audioOwner))
            return 0;
    }
    const qint32 bgmDevice = device ? device->BGMDeviceID().value_or(0) : 0;
    // Only positive indices refer to the BGM device, so only they are hidden when it is missing. A
    // stored 3 reads 0 now and 3 again once a BGM device is set; zero and negative indices name
    // local feeds and pass through.
    if (bgmDevice == 0 && m_bgmChannelIndex.value_or(0) > 0)
        return 0;
    if (!m_bgmChannelIndex)
        m_bgmChannelIndex = 0;
    return m_bgmChannelIndex;
}

void AudioZone::SetBGMChannelIndex(const std::optional<qint32>& value)
{
    // Compared with the stored index, not with what the getter shows. Setting 0 while a stored 3
    // is hidden therefore really replaces the 3.
    if (value == m_bgmChannelIndex)
        return;
    m_bgmChannelIndex = value;
    TrackPropertyChanged(false, BGMChannelIndexProperty);
    // BGMChannel is looked up from the index, so a new index means a new channel too.
    TrackPropertyChanged(true, BGMChannelProperty);
}

// ---- Background music ----

std::shared_ptr<Interfaces::IAudioSource> AudioZone::BGMChannel()
{
    // The sign of the index selects the device to search and the number to match. Index 2 looks
    // for the BGM device's feed with BgmIndex 2, while index 0 looks for the owner's own feed with
    // DeviceIndex 0. An unset index gives no channel.
    const auto index = BGMChannelIndex();
    const auto isBgm = [](const std::shared_ptr<Interfaces::IAudioSource>& feed) {
        return feed && feed->FeedType().testFlag(Types::AudioFeedType::BGM);
    };
    if (index.value_or(0) > 0) {
        auto* owner = ownerDevice();
        const auto device = owner ? owner->BGMDevice() : nullptr;
        auto* source = dynamic_cast<Interfaces::IAudioSourceDevice*>(device.get());
        if (!source)
            return nullptr;
        for (const auto& feed : source->AudioFeeds()) {
            if (isBgm(feed) && feed->BgmIndex() == index)
                return feed;
        }
        return nullptr;
    }
    auto* own = dynamic_cast<Interfaces::IAudioSourceDevice*>(Owner());
    if (!own || !index)
        return nullptr;
    for (const auto& feed : own->AudioFeeds()) {
        if (isBgm(feed) && feed->DeviceIndex() == *index)
            return feed;
    }
    return nullptr;
}

void AudioZone::SetBGMChannel(const std::shared_ptr<Interfaces::IAudioSource>& value)
{
    // The feed itself is not kept, only its index; the next BGMChannel() searches for it again.
    if (!value)
        SetBGMChannelIndex(0);
    else if (const auto bgmIndex = value->BgmIndex())
        SetBGMChannelIndex(bgmIndex);
    else
        SetBGMChannelIndex(value->DeviceIndex());
}

std::function<bool(const GUI::ViewModelPtr&)> AudioZone::PotentialBgmFeedsFilter()
{
    // The two IDs are copied into the filter, which holds no pointer to the zone. It keeps
    // answering for the BGM device set at this moment, so a new filter is needed after that device
    // changes.
    auto* owner = ownerDevice();
    const std::optional<qint32> ownerId = owner ? std::optional<qint32>(owner->ID()) : std::nullopt;
    const std::optional<qint32> bgmDeviceId = owner ? owner->BGMDeviceID() : std::nullopt;
    return [ownerId, bgmDeviceId](const GUI::ViewModelPtr& item) {
        auto* feed = dynamic_cast<Interfaces::IAudioSource*>(item.get());
        if (!feed || !feed->IsEnabled() || !feed->FeedType().testFlag(Types::AudioFeedType::BGM))
            return false;
        auto* source = feed->SourceDevice();
        if (!source)
            return false;
        // An absent ID equals no source, so a zone without an owner accepts no feed. The split at
        // DeviceIndex 0 mirrors the one BGMChannel() uses for the index.
        const qint32 sourceId = source->ID();
        // The zone's own local choices, or the channels of its BGM device.
        return (ownerId == sourceId && feed->DeviceIndex() <= 0) || (bgmDeviceId == sourceId && feed->DeviceIndex() > 0);
    };
}

QStringList AudioZone::MonitorPointTypes()
{
    QStringList names = AudioZoneRules::MonitorPointNames(ownerType());
    if (AudioZoneRules::ListsExternalMonitorPoints(ownerType()))
        names.append(MonitorTestRules::ExternalPointNames(dynamic_cast<Interfaces::IMonitorTestOwner*>(Owner()), ID()));
    return names;
}

// ---- Children, edits, records, copies ----

GUI::ViewModelList AudioZone::OwnedObjects()
{
    GUI::ViewModelList owned;
    // Goes through LevelsDictionary(), so a zone with a lender reports the lent levels.
    for (const auto& level : Levels()) {
        if (auto object = GUI::TypePointerCast<GUI::QivViewModelBase>(level))
            owned.append(object);
    }
    // Equalisers (eq), in the order the zone reports its parts.
    const auto append = [&owned](const std::shared_ptr<GUI::IQivViewModelBase>& part) {
        if (auto object = GUI::TypePointerCast<GUI::QivViewModelBase>(part))
            owned.append(object);
    };
    // These getters make a supported part that doesn't exist yet, so merely listing the children
    // can create EQs and the ambient control.
    append(SoundMaskingEQ());
    append(Ambient());
    append(EQ());
    append(LineOutEQ());
    return owned;
}

// ---- Equalisers (eq) ----

std::shared_ptr<EQ::Interfaces::IEQObject> AudioZone::EQ()
{
    // Tested at every read: if the device stops having an EQ, the object is withheld but not
    // discarded, and the same one returns when the device has one again.
    if (!EQ::EQRules::HasEQ(ownerDevice()))
        return nullptr;
    if (!m_eq)
        m_eq = std::make_shared<EQ::EQObject>(this);
    return m_eq;
}

std::shared_ptr<EQ::Interfaces::IEQObject> AudioZone::LineOutEQ()
{
    if (!EQ::EQRules::HasLineOutEQ(ownerDevice()))
        return nullptr;
    if (!m_lineoutEq) {
        m_lineoutEq = std::make_shared<EQ::EQObject>(this);
        m_lineoutEq->SetTag(QStringLiteral("LineOut"));
    }
    return m_lineoutEq;
}

bool AudioZone::HasSoundMasking() { return EQ::EQRules::HasSoundMasking(ownerDevice()); }

std::shared_ptr<EQ::Interfaces::ISoundMaskEQObject> AudioZone::SoundMaskingEQ()
{
    if (!HasSoundMasking())
        return nullptr;
    if (!m_soundMaskingEq) {
        // Band count and gain are set only when the EQ is made, so later reads don't undo a gain
        // that was parsed or edited since.
        m_soundMaskingEq = std::make_shared<EQ::SoundMaskEQObject>(this, SoundMaskingBandsPerChannel());
        m_soundMaskingEq->SetGain(-40.0);
    }
    return m_soundMaskingEq;
}

qint32 AudioZone::EQBandCount() { return EQ::EQRules::EQBandCount(ownerDevice()); }

std::optional<Types::EQType> AudioZone::FirstEQBandType() { return EQ::EQRules::FirstEQBandType(ownerDevice()); }

QList<Types::EQType> AudioZone::GetPotentialEqTypes(qint32 bandId) { return EQ::EQRules::PotentialEqTypes(ownerDevice(), bandId); }

qint32 AudioZone::SoundMaskingBandsPerChannel() { return EQ::EQRules::SoundMaskingBandsPerChannel(ownerDevice()); }

QList<Types::EQType> AudioZone::GetPotentialSoundMaskEqTypes(qint32 bandId) { return EQ::EQRules::PotentialSoundMaskEqTypes(bandId); }

void AudioZone::parseEqs(const Model::Zone& record)
{
    // EQ() is called for its effect as well as its answer: a non-null result means m_eq now
    // exists. The record is tested first, so a record without EQ data creates nothing.
    if (record.Eq && EQ())
        m_eq->ParseModel(*record.Eq);
    if (record.SoundMaskEq && SoundMaskingEQ())
        m_soundMaskingEq->ParseModel(*record.SoundMaskEq);
}

void AudioZone::applyEqs(Model::Zone& record)
{
    // emplace() starts from an empty model and so replaces EQ data already in the record. If the
    // device has no EQ, the record's field is left as it was.
    if (EQ())
        m_eq->ApplyToModel(record.Eq.emplace());
    if (SoundMaskingEQ())
        m_soundMaskingEq->ApplyToModel(record.SoundMaskEq.emplace());
}

// ---- Ambient-noise control (ambient) ----

bool AudioZone::HasAmbient() { return Ambient::AmbientKindOf(ownerDevice()) != Ambient::AmbientKind::None; }

std::shared_ptr<Ambient::AmbientBase> AudioZone::ambientControl()
{
    const auto kind = Ambient::AmbientKindOf(ownerDevice());
    // Checked before the stored control, so a device without ambient control gets null even if one
    // was made earlier.
    if (kind == Ambient::AmbientKind::None)
        return nullptr;
    // The kind is fixed when the control is made.
    if (!m_ambient) {
        switch (kind) {
        case Ambient::AmbientKind::Brantis:
            m_ambient = std::make_shared<Ambient::BrantisAmbient>(this);
            break;
        case Ambient::AmbientKind::Crovel:
            m_ambient = std::make_shared<Ambient::CrovelAmbient>(this);
            break;
        case Ambient::AmbientKind::BrantisOne:
            m_ambient = std::make_shared<Ambient::BrantisOneAmbient>(this);
            break;
        case Ambient::AmbientKind::None:
            break;
        }
    }
    return m_ambient;
}

std::shared_ptr<Ambient::Interfaces::IAmbient> AudioZone::Ambient() { return ambientControl(); }

std::shared_ptr<Ambient::Interfaces::IBrantisAmbient> AudioZone::BrantisAmbient()
{
    // Null when the zone's control doesn't implement this interface. The call can also create the
    // control, as any read of it does.
    return std::dynamic_pointer_cast<Ambient::Interfaces::IBrantisAmbient>(ambientControl());
}

std::shared_ptr<Ambient::Interfaces::IBrantisOneAmbient> AudioZone::BrantisOneAmbient()
{
    return std::dynamic_pointer_cast<Ambient::Interfaces::IBrantisOneAmbient>(ambientControl());
}

void AudioZone::parseAmbient(const Model::Zone& record)
{
    if (record.Ambient) {
        if (const auto ambient = ambientControl())
            ambient->ParseModel(*record.Ambient);
    }
}

void AudioZone::applyAmbient(Model::Zone& record)
{
    if (const auto ambient = ambientControl())
        ambient->ApplyToModel(record.Ambient.emplace());
}

// Reads m_levels as it stands, with no fitting and no lender, so a snapshot covers the zone's own
// levels and taking it changes nothing.
QList<AudioZone::LevelState> AudioZone::levelStates()
{
    QList<LevelState> states;
    for (const auto& [key, level] : m_levels.entries()) {
        if (level)
            states.append({key, level->CurrentValue(), level->CurrentBoost(), level->IsEnabled()});
    }
    return states;
}

void AudioZone::restoreLevelStates(const QList<LevelState>& states)
{
    // Existing level objects are updated in place, so pointers to them stay valid; a level dropped
    // since the snapshot is created again. Levels the snapshot doesn't mention are left alone.
    for (const auto& state : states) {
        Interfaces::LevelPtr level = m_levels.value(state.Key);
        if (!level) {
            level = CreateLevel(state.Key);
            m_levels.insert(state.Key, level);
        }
        level->SetCurrentValue(state.Value);
        level->SetCurrentBoost(state.Boost);
        level->SetIsEnabled(state.Enabled);
    }
}

const QList<GUI::EditedPart>& AudioZone::EditedParts() const
{
    // One list serves the zones because it holds only pointers to member functions, no data of a
    // particular zone.
    static const QList<GUI::EditedPart> parts{GUI::EditedPart::Of(&AudioZone::levelStates, &AudioZone::restoreLevelStates)};
    return parts;
}

void AudioZone::applyBgmEnable(Model::Zone& record) { record.BGMEnable = IsEnabled(); }

void AudioZone::parseLevels(const Model::Zone& record)
{
    if (!record.LevelsDictionary)
        return;
    // Fitting comes first, so the owner's type decides which record keys find a level. With a
    // lender, the values are parsed into the lender's levels.
    const auto& levels = LevelsDictionary();
    for (const auto& [key, value] : record.LevelsDictionary->entries()) {
        // Keys this zone does not hold ("MicLevel" among them) are ignored.
        if (const auto level = levels.value(key); auto* typed = dynamic_cast<Level*>(level.get()))
            typed->ParseModel(value);
    }
}

void AudioZone::applyLevels(Model::Zone& record)
{
    // Collected separately and assigned whole: keys already in the record but not among the zone's
    // levels disappear, and the dictionary is set even when empty.
    Model::ZoneLevels levels;
    for (const auto& [key, level] : LevelsDictionary().entries()) {
        if (auto* typed = dynamic_cast<Level*>(level.get())) {
            Model::Level written;
            typed->ApplyToModel(written);
            levels.insert(key, written);
        }
    }
    record.LevelsDictionary = std::move(levels);
}

void AudioZone::ParseModel(const Model::Zone& record)
{
    Zone::ParseModel(record);
    recordBinding.Parse(*this, record);
}

void AudioZone::ApplyToModel(Model::Zone& record)
{
    Zone::ApplyToModel(record);
    recordBinding.Apply(*this, record);
}

std::shared_ptr<Zone> AudioZone::Clone()
{
    // Same owner and ID as the original. The fields are copied directly, not through the getters,
    // so copying neither clamps the delay nor fills in unset offsets.
    auto copy = std::make_shared<AudioZone>(Owner(), ID(), Description());
    copy->m_bgmChannelIndex = m_bgmChannelIndex;
    copy->m_delayMS = m_delayMS;
    copy->m_emergencyOffset = m_emergencyOffset;
    copy->m_nightTimeOffset = m_nightTimeOffset;
    copy->m_levels = {};
    // The copy's levels belong to the copy.
    for (const auto& [key, level] : m_levels.entries()) {
        auto* typed = dynamic_cast<Level*>(level.get());
        if (!typed) {
            // An entry that isn't a Level can't be rebuilt here, so original and copy share the
            // object.
            copy->m_levels.insert(key, level);
            continue;
        }
        // The new level belongs to the copy and keeps the old name and range instead of asking the
        // rules again, so editing one zone's level leaves the other's alone.
        auto own = std::make_shared<Level>(copy.get(), typed->Name(), typed->Minimum(), typed->Maximum());
        own->SetCurrentBoost(typed->CurrentBoost());
        own->SetCurrentValue(typed->CurrentValue());
        own->SetIsEnabled(typed->IsEnabled());
        copy->m_levels.insert(key, own);
    }
    copy->SetIsEnabled(storedIsEnabled());
    return copy;
}

std::optional<qint32> AudioZone::MonitorBundle()
{
    auto* owner = AudioOwner();
    return owner ? owner->MonitorBundle() : std::nullopt;
}

} // namespace ConfigurationObjects::Devices

#include "moc_AudioZone.cpp"
