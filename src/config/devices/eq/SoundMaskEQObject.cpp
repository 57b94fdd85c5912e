/*
 * Builds the band list of a sound-masking EQ from its device group and keeps the gain, the ramp
 * and the noise type consistent. Much of this happens on reading: getters limit a positive gain,
 * raise a low ramp, fill missing ramp times and replace the noise type, and they write the result
 * back. While ReadingStoredValues() holds, those getters return the stored values untouched;
 * Bands() has no such exception. The time-of-day and offset properties hold nothing themselves but
 * go through the ramp getters and setters, and recordBinding moves the data to and from records.
 */
#include "config/devices/eq/SoundMaskEQObject.h"

#include "config/devices/eq/SoundMaskBand.h"
#include "config/devices/eq/interfaces/ISoundMaskEQOwner.h"
#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IDevice.h"
#include "core/IMorv.h"
#include "core/RecordBinding.h"
#include "model/records/DateTime.h"

namespace ConfigurationObjects::Devices::EQ {

using Types::EQClass;
using Types::EQType;
using Types::NoiseTypes;

namespace {

constexpr double ThirdOctave = 1.0 / 3.0;
constexpr qint32 FilterSlope = 12;
// These two frequencies are the general defaults. CardFrame and ZoneProcessor devices end up with
// 20 Hz and 10000 Hz instead, set in Bands().
constexpr qint32 HiPassFrequency = 100;
constexpr qint32 LoPassFrequency = 8000;
// How far below the level the gain ramp may start.
constexpr double RampRange = 30.0;

std::optional<QDateTime> toTime(const std::optional<Model::DateTime>& value)
{
    return value ? std::optional<QDateTime>(value->toQDateTime()) : std::nullopt;
}

// A time without a zone (the controller's clock reads so) goes back without one; UTC and fixed
// offsets keep theirs.
std::optional<Model::DateTime> toRecordTime(const std::optional<QDateTime>& value)
{
    if (!value)
        return std::nullopt;
    const Model::DateTime converted = Model::DateTime::fromQDateTime(*value);
    if (value->timeSpec() == Qt::LocalTime)
        return Model::DateTime(converted.Ticks());
    return converted;
}

} // namespace

// The record carries the ramp's end only; Tag, handle and addresses are not the generator's.
const GUI::RecordBinding<SoundMaskEQObject, Model::SoundMaskEQ> SoundMaskEQObject::recordBinding{
    GUI::Bind(DescriptionProperty, &Model::SoundMaskEQ::Description),
    GUI::Bind<std::optional<QDateTime>>(GainRampEndProperty, &Model::SoundMaskEQ::GainRampEnd, toTime, toRecordTime),
    GUI::Step(IndexProperty, &SoundMaskEQObject::parseIndex, &SoundMaskEQObject::applyIndex),
    GUI::Bind<Types::NoiseTypes>(
        NoiseTypeProperty, &Model::SoundMaskEQ::NoiseType,
        [](const std::optional<NoiseTypes>& value) { return value.value_or(NoiseTypes::Pink); },
        [](NoiseTypes value) { return std::optional<NoiseTypes>(value); })
        .WhenSet(),
    GUI::Bind(GainProperty, &Model::SoundMaskEQ::Gain).WithSample(-6.5),
    GUI::ApplyStep("DeviceID and ZoneID", &SoundMaskEQObject::applyIds),
    GUI::Bind(EQObject::BypassProperty, &Model::SoundMaskEQ::Bypass),
    GUI::Step("Bands", &SoundMaskEQObject::parseBands, &SoundMaskEQObject::applyBands),
    GUI::ParseStep(IsEnabledProperty, &SoundMaskEQObject::raiseIsEnabled),
};

SoundMaskEQObject::SoundMaskEQObject(Interfaces::ISoundMaskEQOwner* owner, qint32 numberOfParametricBands)
    : SoundMaskEQObject(owner, std::nullopt, numberOfParametricBands)
{
}

SoundMaskEQObject::SoundMaskEQObject(Interfaces::ISoundMaskEQOwner* owner, std::optional<qint32> index,
                                     qint32 numberOfParametricBands)
    : EQObject(owner), m_NoiseType(NoiseTypes::Pink), m_soundMaskOwner(owner), m_numberOfParametricBands(numberOfParametricBands),
      m_index(index)
{
    m_ControlWidth_Level2 = 300;
    m_ControlWidth_Level1 = 125;
}

SoundMaskEQObject::~SoundMaskEQObject() = default;

// ---- Bands ----

std::shared_ptr<EQBand> SoundMaskEQObject::filterBand(qint32 id, Types::EQType type, qint32 centerFrequency)
{
    // ButterWorth with slope 12 is a pair that EQRules offers to every group except None, so the
    // new band fits the rules of its device.
    auto band = std::make_shared<EQBand>(this, id);
    band->SetType(type);
    band->SetClass(EQClass::ButterWorth);
    band->SetSlope(FilterSlope);
    band->SetCenterFrequency(centerFrequency);
    return band;
}

// Each call brings the stored list in line with the device group, then returns the view; a
// repeated call with nothing changed leaves the list alone. For a CardFrame with 18 parametric
// bands, an empty list becomes 99, 1 to 18, 98, which makes 20 bands.
const EQObject::BandList& SoundMaskEQObject::Bands()
{
    auto& bands = bandStore();
    const auto group = EQRules::GroupOf(EQDevice());
    const bool networkAmplifier = group == EQRules::Group::NetworkAmplifier;
    // Returns the position in the list, not the band number, or -1 when absent. Positions go stale
    // after an insert or removal, so each step looks them up afresh.
    const auto find = [&bands](qint32 id) -> qsizetype {
        for (qsizetype i = 0; i < bands.size(); ++i) {
            if (bands.at(i)->ID() == id)
                return i;
        }
        return -1;
    };
    // Counts by class rather than number, because plain bands in the same list may carry the same
    // numbers.
    const auto fixedCount = [&bands] {
        return qint32(std::count_if(bands.begin(), bands.end(),
                                    [](const BandPtr& band) { return dynamic_cast<SoundMaskBand*>(band.get()) != nullptr; }));
    };
    const auto appendFixed = [&](const std::function<qint32(qint32)>& frequency) {
        // Numbering continues from the fixed bands already present: with 5 there and 18 wanted,
        // bands 6 to 18 are added. The count is taken again after each append, which is what ends
        // the loop.
        for (qint32 k = fixedCount() + 1; k <= m_numberOfParametricBands; k = fixedCount() + 1)
            bands.Append(std::make_shared<SoundMaskBand>(this, k, frequency(k), ThirdOctave));
    };

    // The high-pass band in front.
    if (!networkAmplifier && find(HiPassID) < 0)
        bands.Insert(0, filterBand(HiPassID, EQType::HiPass, HiPassFrequency));
    else if (networkAmplifier && find(HiPassID) >= 0)
        bands.RemoveAt(find(HiPassID));

    // The generator's own bands.
    switch (group) {
    case EQRules::Group::NetworkAmplifier:
        appendFixed(&EQRules::PelkoCenterFrequency);
        break;
    case EQRules::Group::PCI_1:
    case EQRules::Group::USB_1: {
        // The table length comes from the owner, while m_numberOfParametricBands sets how many
        // bands are made. A band numbered beyond the table gets 0 Hz.
        const qint32 perChannel = m_soundMaskOwner->SoundMaskingBandsPerChannel();
        appendFixed([perChannel](qint32 k) { return EQRules::CalderixCenterFrequency(k, perChannel); });
        break;
    }
    case EQRules::Group::CardFrame:
    case EQRules::Group::ZoneProcessor:
        // Band 99 was inserted above at 100 Hz and moves to 20 Hz here. This runs on every call,
        // so another frequency written to it lasts only until the next read of the bands.
        if (const qsizetype h = find(HiPassID); h >= 0)
            bands.at(h)->SetCenterFrequency(EQRules::CardAmpFrameCenterFrequency(HiPassID));
        appendFixed(&EQRules::CardAmpFrameCenterFrequency);
        // Adding band 98 here at 10000 Hz makes the general step below find it and skip its own
        // 8000 Hz band.
        if (find(LoPassID) < 0)
            bands.Append(filterBand(LoPassID, EQType::LoPass, EQRules::CardAmpFrameCenterFrequency(LoPassID)));
        break;
    default:
        break;
    }

    // The low-pass band behind.
    if (!networkAmplifier && find(LoPassID) < 0)
        bands.Append(filterBand(LoPassID, EQType::LoPass, LoPassFrequency));
    else if (networkAmplifier && find(LoPassID) >= 0)
        bands.RemoveAt(find(LoPassID));

    // A plain band that shares its number with a fixed band goes.
    QList<BandPtr> plain;
    // Numbers and plain bands are collected first, because removing from the list while looping
    // over it would upset the iteration.
    QList<qint32> fixedIds;
    for (const auto& band : bands) {
        if (dynamic_cast<SoundMaskBand*>(band.get()))
            fixedIds.append(band->ID());
        else
            plain.append(band);
    }
    for (const qint32 id : fixedIds) {
        // A plain band 3 beside a fixed band 3 is dropped and the fixed one stays. One match per
        // fixed band is removed in each call.
        const auto duplicate = std::find_if(plain.begin(), plain.end(), [id](const BandPtr& band) { return band->ID() == id; });
        if (duplicate != plain.end()) {
            bands.Remove(*duplicate);
            plain.erase(duplicate);
        }
    }
    return bandView();
}

// ---- Level and ramp ----

double SoundMaskEQObject::Gain()
{
    // A gain above 0 is written back as 0, so the limit lasts beyond this read. The qualified call
    // goes straight to the base setter.
    if (!ReadingStoredValues() && storedGain() > 0)
        EQObject::SetGain(0);
    return storedGain();
}

std::optional<double> SoundMaskEQObject::CurrentGainRamp()
{
    if (ReadingStoredValues())
        return m_CurrentGainRamp;
    if (Bypass())
        return std::nullopt;
    // With a gain of -6.5 the floor is -36.5: a stored ramp of -50 rises to -36.5, while -10
    // stays. A bypassed EQ answers none but keeps its stored ramp.
    const double floor = Gain() - RampRange;
    if (!m_CurrentGainRamp || *m_CurrentGainRamp < floor)
        m_CurrentGainRamp = floor;
    return m_CurrentGainRamp;
}

// The field is passed by reference so that the first read fixes the time; later reads return that
// same time instead of following the clock. Without a device, a system or a valid clock time it
// stays empty.
std::optional<QDateTime> SoundMaskEQObject::rampTime(std::optional<QDateTime>& field)
{
    if (field || ReadingStoredValues())
        return field;
    auto* device = EQDevice();
    auto* system = device ? device->ParentSystem() : nullptr;
    if (system) {
        const QDateTime now = system->CurrentSystemTime();
        if (now.isValid())
            field = now;
    }
    return field;
}

std::optional<QDateTime> SoundMaskEQObject::GainRampStart() { return rampTime(m_gainRampStart); }

std::optional<QDateTime> SoundMaskEQObject::GainRampEnd() { return rampTime(m_GainRampEnd); }

void SoundMaskEQObject::SetGainRampStart(const std::optional<QDateTime>& value)
{
    if (value == m_gainRampStart)
        return;
    m_gainRampStart = value;
    // The getter may itself fill the end from the system clock, so this branch acts only when that
    // yields nothing.
    if (!GainRampEnd() && m_gainRampStart)
        SetGainRampEnd(m_gainRampStart);
    // The end never stays before the start: moving the start to 22:00 with the end at 21:00 moves
    // the end to 22:00 too. A later end is left alone, and so is the end when the start is
    // cleared.
    if (const auto end = GainRampEnd(); end && m_gainRampStart && *end < *m_gainRampStart)
        SetGainRampEnd(m_gainRampStart);
    TrackPropertyChanged(true, GainRampStartProperty);
    // The offset and time-of-day forms are computed from the start, so their readers need notices
    // of their own.
    TrackPropertyChanged(false, GainRampStartOffsetProperty);
    TrackPropertyChanged(false, GainRampStartTimeSpanProperty);
}

std::optional<QTime> SoundMaskEQObject::timeOf(const std::optional<QDateTime>& value)
{
    return value ? std::optional<QTime>(value->time()) : std::nullopt;
}

// The member pointers let start and end share this code while still passing through their own
// getters and setters.
void SoundMaskEQObject::setTimeOfDay(Getter get, Setter set, const std::optional<QTime>& value)
{
    // Clearing removes the date as well. The next ordinary read may then fill the time again from
    // the system clock.
    if (!value) {
        (this->*set)(std::nullopt);
        return;
    }
    // Today on the console's clock when no time is set, then the written clock time to the second.
    if (!(this->*get)())
        (this->*set)(QDateTime(m_clock().date(), QTime(0, 0)));
    // Read back through the getter, so the date is the one now stored, whether it was there
    // before, came from the system clock or was just set to today. Only the clock time is
    // replaced: 08:15:30.250 is stored as 08:15:30.
    QDateTime time = *(this->*get)();
    time.setTime(QTime(value->hour(), value->minute(), value->second()));
    (this->*set)(time);
}

std::optional<QTime> SoundMaskEQObject::GainRampStartTimeSpan() { return timeOf(GainRampStart()); }
std::optional<QTime> SoundMaskEQObject::GainRampEndTimeSpan() { return timeOf(GainRampEnd()); }

void SoundMaskEQObject::SetGainRampStartTimeSpan(const std::optional<QTime>& value)
{
    setTimeOfDay(&SoundMaskEQObject::GainRampStart, &SoundMaskEQObject::SetGainRampStart, value);
}

void SoundMaskEQObject::SetGainRampEndTimeSpan(const std::optional<QTime>& value)
{
    setTimeOfDay(&SoundMaskEQObject::GainRampEnd, &SoundMaskEQObject::SetGainRampEnd, value);
}

// Keeps the same instant and clock time but states the offset explicitly: 14:00 local time, two
// hours ahead of UTC, becomes 14:00 at +02:00.
std::optional<QDateTime> SoundMaskEQObject::withOffset(const std::optional<QDateTime>& value)
{
    return value ? std::optional<QDateTime>(value->toOffsetFromUtc(value->offsetFromUtc())) : std::nullopt;
}

// Takes date and clock time as written and drops the offset without converting: 14:00 at +02:00
// becomes 14:00 local time, whatever the local zone is.
std::optional<QDateTime> SoundMaskEQObject::withoutOffset(const std::optional<QDateTime>& value)
{
    return value ? std::optional<QDateTime>(QDateTime(value->date(), value->time())) : std::nullopt;
}

std::optional<QDateTime> SoundMaskEQObject::GainRampStartOffset() { return withOffset(GainRampStart()); }
std::optional<QDateTime> SoundMaskEQObject::GainRampEndOffset() { return withOffset(GainRampEnd()); }
void SoundMaskEQObject::SetGainRampStartOffset(const std::optional<QDateTime>& value) { SetGainRampStart(withoutOffset(value)); }
void SoundMaskEQObject::SetGainRampEndOffset(const std::optional<QDateTime>& value) { SetGainRampEnd(withoutOffset(value)); }

// ---- On/off, colour, texts ----

void SoundMaskEQObject::SetIsEnabled(bool value)
{
    // The change itself marks the EQ changed (through Bypass); writing the same value does not.
    SetBypass(!value);
    // CurrentGainRamp() is empty while bypassed, so switching on or off changes it as well. These
    // notices go out even when the value was the same.
    TrackPropertyChanged(false, CurrentGainRampProperty);
    TrackPropertyChanged(false, EQObject::BypassProperty);
    TrackPropertyChanged(false, IsEnabledProperty);
}

QList<Types::NoiseTypes> SoundMaskEQObject::PotentialNoiseTypes()
{
    QList<NoiseTypes> types;
    if (EQRules::GroupOf(EQDevice()) == EQRules::Group::CardFrame)
        types.append(NoiseTypes::Pink);
    types.append(NoiseTypes::White);
    return types;
}

Types::NoiseTypes SoundMaskEQObject::NoiseType()
{
    if (ReadingStoredValues())
        return m_NoiseType;
    // Outside CardFrame the stored value itself becomes White, so an earlier Pink does not return
    // if the device later counts as a CardFrame.
    if (EQRules::GroupOf(EQDevice()) != EQRules::Group::CardFrame)
        m_NoiseType = NoiseTypes::White;
    // A stored value that is not on offer reads as Pink, while the field keeps what it had.
    return PotentialNoiseTypes().contains(m_NoiseType) ? m_NoiseType : NoiseTypes::Pink;
}


QString SoundMaskEQObject::DisplayString()
{
    // A description of blanks counts as none; any other is returned as written, spaces included.
    if (m_Description && !m_Description->trimmed().isEmpty())
        return *m_Description;
    return QStringLiteral("Sound Mask for ") + EqOwner()->DisplayString();
}

// ---- Copies, records ----

std::shared_ptr<EQObject> SoundMaskEQObject::CreateObject()
{
    // The new object shares the owner and the band count but gets no index.
    return std::make_shared<SoundMaskEQObject>(m_soundMaskOwner, m_numberOfParametricBands);
}

std::shared_ptr<EQObject> SoundMaskEQObject::Clone()
{
    // DeepCopy receives the factory, and the static cast relies on CreateObject() making this
    // class. The bands are copied in a separate step afterwards.
    auto copy = DeepCopy<SoundMaskEQObject>(
        [this] { return std::static_pointer_cast<SoundMaskEQObject>(CreateObject()); });
    copyBandsTo(*copy);
    return copy;
}

// Without a device or a zone the matching ID in the record keeps its earlier value.
void SoundMaskEQObject::applyIds(Model::SoundMaskEQ& record)
{
    if (auto* device = EQDevice())
        record.DeviceID = device->ID();
    if (auto* zone = ZoneOwner())
        record.ZoneID = zone->ID();
}

// Reading and writing share one table, so a property that must survive a round trip needs its
// entry in recordBinding, not code here.
void SoundMaskEQObject::ParseModel(const Model::SoundMaskEQ& record) { recordBinding.Parse(*this, record); }

void SoundMaskEQObject::ApplyToModel(Model::SoundMaskEQ& record) { recordBinding.Apply(*this, record); }

} // namespace ConfigurationObjects::Devices::EQ

#include "moc_SoundMaskEQObject.cpp"
