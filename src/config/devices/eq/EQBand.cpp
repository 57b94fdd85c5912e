/*
 * Works out what a band shows from its stored fields, its type and the EQ's device. The value
 * getters settle the type first, answer none when that type lacks the value, and otherwise fill a
 * missing field with a default. Reading can therefore change the stored fields, and those writes
 * bypass the setters. While ReadingStoredValues() holds, the getters hand out the fields
 * untouched, so an edit sees what is really stored.
 */
#include "config/devices/eq/EQBand.h"

#include "config/devices/eq/EQTextForms.h"
#include "config/devices/eq/interfaces/IEQObject.h"
#include "config/devices/eq/interfaces/IEQOwner.h"
#include "config/devices/eq/interfaces/ISoundMaskEQObject.h"
#include "config/devices/eq/interfaces/ISoundMaskEQOwner.h"
#include "core/RecordBinding.h"
#include "core/types/EnumDisplayNames.h"

namespace ConfigurationObjects::Devices::EQ {

using Types::EQClass;
using Types::EQType;

namespace {

// On a card frame the centre frequency of these two bands cannot be edited. Both numbers lie above
// LastNumberedBand, so DisplayString() never appends them to a type name.
constexpr qint32 HiPassID = 99;
constexpr qint32 LoPassID = 98;
// Band numbers above this are the named filter bands of a sound-masking EQ.
constexpr qint32 LastNumberedBand = 90;
constexpr double ZeroBandwidth = 0.00125;
constexpr qint32 DefaultSlope = 6;
constexpr qint32 CardFrameSlope = 12;

bool isPeakingOrNotch(EQType type) { return type == EQType::Peaking || type == EQType::Notch; }
bool isFilter(EQType type) { return type == EQType::HiPass || type == EQType::LoPass || type == EQType::AllPass; }
// Narrower than isFilter(): an all-pass band has a family and a slope too, but Class() and Slope()
// do not correct them against the device.
bool isPassFilter(EQType type) { return type == EQType::HiPass || type == EQType::LoPass; }

// Peaking, Notch and AllPass share the 1000 of the default branch. None for Disabled is what makes
// CenterFrequency() answer none.
std::optional<qint32> defaultCenterFrequency(EQType type)
{
    switch (type) {
    case EQType::HiPass:
        return 20;
    case EQType::LoPass:
        return 20000;
    case EQType::Disabled:
        return std::nullopt;
    default:
        return 1000;
    }
}

} // namespace

// A band writes the values of its type only: gain and bandwidth come back under a peaking type,
// slope and family under a filter type.
const GUI::RecordBinding<EQBand, Model::EQBand> EQBand::recordBinding{
    {
        GUI::Step(IDProperty, &EQBand::parseId, &EQBand::applyId),
        GUI::Bind(EQBand::TypeProperty, &Model::EQBand::Type),
        GUI::Bind(EQBand::BandwidthProperty, &Model::EQBand::Bandwidth),
        GUI::Bind(EQBand::CenterFrequencyProperty, &Model::EQBand::CenterFrequency),
        GUI::Bind(EQBand::ClassProperty, &Model::EQBand::Class),
        GUI::Bind(EQBand::GainProperty, &Model::EQBand::Gain),
        GUI::Bind(EQBand::SlopeProperty, &Model::EQBand::Slope),
    },
    {
        .Variants = {[](Model::EQBand& m) { m.Type = EQType::Notch; }, [](Model::EQBand& m) { m.Type = EQType::AllPass; }},
        .Exempt = {},
    },
};

// The type is taken unchecked; the first read of Type() replaces it if the owner does not allow
// it. A band starts enabled, and Reset() leaves that flag alone.
EQBand::EQBand(Interfaces::IEQObject* owner, qint32 id, Types::EQType type) : m_owner(owner)
{
    m_IsEnabled = true;
    m_id = id;
    m_Type = type;
}

EQBand::~EQBand() = default;

EQRules::Group EQBand::deviceGroup() { return EQRules::GroupOf(m_owner ? m_owner->EQDevice() : nullptr); }

// Once filled, the default counts as a stored value and outlives a type change: a Peaking band
// read once holds 1000 as its centre frequency and still shows 1000, not 20, after a switch to
// HiPass.
template <class T>
std::optional<T> EQBand::shown(std::optional<T>& field, T fallback)
{
    if (!field)
        field = fallback;
    return field;
}

// ---- Type ----

QList<Types::EQType> EQBand::Types()
{
    if (m_types)
        return *m_types;
    // Without an owner the empty answer is not cached, so a later call asks again. The same holds
    // below when neither kind of owner is found.
    if (!m_owner)
        return {};
    auto* soundMask = dynamic_cast<Interfaces::ISoundMaskEQObject*>(m_owner);
    // A sound-masking owner takes precedence; an EQ without one falls through to the ordinary
    // owner.
    if (auto* maskOwner = soundMask ? soundMask->SoundMaskOwner() : nullptr)
        m_types = maskOwner->GetPotentialSoundMaskEqTypes(m_id);
    else if (auto* owner = m_owner->EqOwner())
        m_types = owner->GetPotentialEqTypes(m_id);
    else
        return {};
    return *m_types;
}

Types::EQType EQBand::Type()
{
    // Must come before the correction below, which would overwrite the stored type while an edit
    // is reading it.
    if (ReadingStoredValues())
        return m_Type;
    if (!m_owner || !m_owner->EqOwner()) {
        // Nothing says which types the band may take.
        m_Type = EQType::Disabled;
        return m_Type;
    }
    const QList<EQType> allowed = Types();
    m_Type = allowed.contains(m_Type) ? m_Type : EQType::Peaking;
    return m_Type;
}

// ---- Values by type ----

bool EQBand::HasCenterFrequency() { return Type() != EQType::Disabled; }
bool EQBand::HasGain() { return isPeakingOrNotch(Type()); }
bool EQBand::HasBandwidth() { return isPeakingOrNotch(Type()); }
bool EQBand::HasClass() { return isFilter(Type()); }
bool EQBand::HasSlope() { return isFilter(Type()); }

std::optional<qint32> EQBand::CenterFrequency()
{
    if (ReadingStoredValues())
        return m_CenterFrequency;
    // Called for its effect: it corrects m_Type, which the next line reads directly.
    Type();
    const auto fallback = defaultCenterFrequency(m_Type);
    if (!fallback)
        return std::nullopt;
    return shown(m_CenterFrequency, *fallback);
}

std::optional<double> EQBand::Gain()
{
    if (ReadingStoredValues())
        return m_gain;
    if (!HasGain())
        return std::nullopt;
    return shown(m_gain, 0.0);
}

void EQBand::SetGain(const std::optional<double>& value)
{
    if (value == m_gain)
        return;
    // Stored first, then limited, so none passes through both checks. A limit the device does not
    // give leaves that side open; with a maximum of 12, for example, 15.5 ends up as 12.
    m_gain = value;
    const auto limits = EQRules::BandGainLimits(deviceGroup());
    if (m_gain && limits.Maximum && *m_gain > *limits.Maximum)
        m_gain = double(*limits.Maximum);
    if (m_gain && limits.Minimum && *m_gain < *limits.Minimum)
        m_gain = double(*limits.Minimum);
    TrackPropertyChanged(true, GainProperty);
    TrackPropertyChanged(false, GainStringProperty);
}

std::optional<double> EQBand::Bandwidth()
{
    if (ReadingStoredValues())
        return m_Bandwidth;
    if (!HasBandwidth())
        return std::nullopt;
    // An unset bandwidth does not compare equal to 0.0, so it skips this replacement and gets the
    // default of 1.0 below.
    if (m_Bandwidth == 0.0)
        m_Bandwidth = ZeroBandwidth;
    return shown(m_Bandwidth, 1.0);
}

std::optional<Types::EQClass> EQBand::Class()
{
    if (ReadingStoredValues())
        return m_Class;
    Type();
    if (!isFilter(m_Type))
        return std::nullopt;
    const EQRules::Group group = deviceGroup();
    // Returned without touching m_Class, so the stored family survives while the band sits on a
    // card frame.
    if (group == EQRules::Group::CardFrame)
        return EQClass::None;
    shown(m_Class, EQClass::ButterWorth);
    // Here the stored family itself is overwritten. All-pass bands are left out and keep theirs.
    if (isPassFilter(m_Type) && EQRules::ButterWorthOnly(group))
        m_Class = EQClass::ButterWorth;
    return m_Class;
}

QList<Types::EQClass> EQBand::Classes() { return EQRules::Classes(deviceGroup()); }

std::optional<qint32> EQBand::Slope()
{
    if (ReadingStoredValues())
        return m_Slope;
    Type();
    if (!isFilter(m_Type))
        return std::nullopt;
    // A fixed answer that is not stored; the band's own slope stays in m_Slope.
    if (onCardFrame())
        return CardFrameSlope;
    shown(m_Slope, DefaultSlope);
    if (isPassFilter(m_Type)) {
        const QList<qint32> slopes = Slopes();
        // shown() has just filled m_Slope, so it holds a value here. An empty list means there is
        // nothing to check against; otherwise a slope outside it is replaced in storage by 6.
        if (!slopes.isEmpty() && !slopes.contains(*m_Slope))
            m_Slope = DefaultSlope;
    }
    return m_Slope;
}

QList<qint32> EQBand::Slopes() { return EQRules::Slopes(deviceGroup()); }

std::optional<qint32> EQBand::MinGain() { return EQRules::BandGainLimits(deviceGroup()).Minimum; }
std::optional<qint32> EQBand::MaxGain() { return EQRules::BandGainLimits(deviceGroup()).Maximum; }
// HasSlope() and HasClass() make the same filter test, so HasSlope() serves here as well. On a
// card frame both values are fixed, which rules out editing either.
bool EQBand::CanEditClass() { return HasSlope() && !onCardFrame(); }
bool EQBand::CanEditSlope() { return HasSlope() && !onCardFrame(); }
// On a card frame band 3 stays editable unless it is disabled, while bands 98 and 99 do not.
bool EQBand::CanEditCenterFrequency() { return HasCenterFrequency() && (!onCardFrame() || (m_id != LoPassID && m_id != HiPassID)); }

// ---- Selection, colour ----

void EQBand::SetIsSelected(bool value)
{
    if (value == m_isSelected)
        return;
    if (value && m_owner) {
        // The others are cleared before this band is set. Each nested call passes false and so
        // skips this loop, which keeps the recursion one level deep.
        for (const auto& band : m_owner->Bands()) {
            if (band && band.get() != this && band->IsSelected())
                band->SetIsSelected(false);
        }
    }
    SetViewState(m_isSelected, value, IsSelectedProperty);
}

QColor EQBand::IdColor()
{
    if (Type() == EQType::Disabled || !m_IsEnabled)
        return QColor::fromRgba(0x00FFFFFF); // the platform's named Transparent
    return EQRules::IdColor(m_id);
}

// ---- Text forms ----

QString EQBand::CenterFrequencyString() { return EQTextForms::Integer(CenterFrequency()); }
void EQBand::SetCenterFrequencyString(const QString& value) { SetCenterFrequency(EQTextForms::ParseInteger(value)); }
QString EQBand::GainString() { return EQTextForms::TwoDecimals(Gain()); }
// Passes through SetGain(), so typed text is held to the device's limits as well.
void EQBand::SetGainString(const QString& value) { SetGain(EQTextForms::ParseReal(value)); }
QString EQBand::BandwidthString() { return EQTextForms::TwoDecimals(Bandwidth()); }
void EQBand::SetBandwidthString(const QString& value) { SetBandwidth(EQTextForms::ParseReal(value)); }

// The type names the band only when exactly one type besides Disabled is allowed. With Disabled
// and Peaking allowed, band 3 reads as Peaking's friendly name plus " 3", and band 99 with a
// single type reads as the bare name. With several types, or none, it is "Band 3".
QString EQBand::DisplayString()
{
    QList<EQType> named = Types();
    named.removeAll(EQType::Disabled);
    if (named.size() != 1)
        return QStringLiteral("Band %1").arg(m_id);
    const QString name = Types::EnumDisplayNames::friendlyName(named.first());
    if (m_id <= LastNumberedBand)
        return name + QLatin1Char(' ') + QString::number(m_id);
    return name.isEmpty() ? QStringLiteral("EQ Band") : name;
}

// ---- Merge, reset, copies, records ----

void EQBand::Merge(Interfaces::IEQBand& other)
{
    // Reads through the other band's getters: defaults it shows are taken over as real values, and
    // values its type lacks arrive as none. ID, enabled state and selection are not merged.
    SetType(other.Type());
    SetBandwidth(other.Bandwidth());
    SetCenterFrequency(other.CenterFrequency());
    SetClass(other.Class());
    SetGain(other.Gain());
    SetSlope(other.Slope());
}

void EQBand::Reset()
{
    // Where the owner does not allow Disabled, the band keeps its type and the next reads fill in
    // defaults: a Peaking band then shows gain 0, bandwidth 1 and centre frequency 1000.
    if (Types().contains(EQType::Disabled))
        SetType(EQType::Disabled);
    SetGain(std::nullopt);
    SetBandwidth(std::nullopt);
    SetCenterFrequency(std::nullopt);
    SetClass(std::nullopt);
    SetSlope(std::nullopt);
}

std::shared_ptr<EQBand> EQBand::CreateObject() { return std::make_shared<EQBand>(m_owner, m_id, m_Type); }

// The copy still points to this band's owner; EQObject::copyBandsTo() hands it to the new EQ
// afterwards.
std::shared_ptr<EQBand> EQBand::Clone()
{
    return DeepCopy<EQBand>([this] { return CreateObject(); });
}

// Reads the fields, not the getters, so taking a snapshot neither fills defaults nor corrects the
// type.
EQBand::Values EQBand::StoredValues() const
{
    return {m_id, m_Type, m_Bandwidth, m_CenterFrequency, m_Class, m_gain, m_Slope, m_IsEnabled};
}

// The ID is not written back; the caller has to pick the band whose ID matches. Values that were
// none are set to none again, so their defaults show as before.
void EQBand::RestoreValues(const Values& values)
{
    SetType(values.Type);
    SetBandwidth(values.Bandwidth);
    SetCenterFrequency(values.CenterFrequency);
    SetClass(values.Class);
    SetGain(values.Gain);
    SetSlope(values.Slope);
    SetIsEnabled(values.IsEnabled);
}

void EQBand::ParseModel(const Model::EQBand& record) { recordBinding.Parse(*this, record); }

void EQBand::ApplyToModel(Model::EQBand& record) { recordBinding.Apply(*this, record); }

} // namespace ConfigurationObjects::Devices::EQ

#include "moc_EQBand.cpp"
