/*
 * Gives a masking band its frequency and bandwidth from one of two sources: values fixed at
 * construction, which win and turn the setters into no-ops, or its own editable values. The texts,
 * the copy and the stored values all follow that same choice.
 */
#include "config/devices/eq/SoundMaskBand.h"

#include "config/devices/eq/EQTextForms.h"
#include "config/devices/eq/interfaces/ISoundMaskEQObject.h"

#include <stdexcept>

namespace ConfigurationObjects::Devices::EQ {

namespace {
// More bands than this and the editor draws each one small.
constexpr qsizetype MinimalistBandCount = 20;
} // namespace

SoundMaskBand::SoundMaskBand(Interfaces::ISoundMaskEQObject* owner, qint32 id, qint32 centerFrequency, double bandwidth)
    : EQBand(owner, id, Types::EQType::Peaking), m_fixedBandwidth(bandwidth), m_fixedCenterFrequency(centerFrequency)
{
}

SoundMaskBand::SoundMaskBand(Interfaces::ISoundMaskEQObject* owner) : EQBand(owner)
{
    // The stored frequency starts empty, so 0 counts as a change and is kept.
    SetCenterFrequency(0);
}

std::optional<qint32> SoundMaskBand::CenterFrequency() { return m_fixedCenterFrequency ? m_fixedCenterFrequency : m_ownCenterFrequency; }

void SoundMaskBand::SetCenterFrequency(const std::optional<qint32>& value)
{
    if (m_fixedCenterFrequency || value == m_ownCenterFrequency)
        return;
    // The network amplifiers take no band without a frequency.
    const bool networkAmplifier = deviceGroup() == EQRules::Group::NetworkAmplifier;
    // An empty value differs from a stored 0, so clearing a band already at 0 on a network
    // amplifier still sends both notices.
    m_ownCenterFrequency = !value && networkAmplifier ? std::optional<qint32>(0) : value;
    TrackPropertyChanged(true, EQBand::CenterFrequencyProperty);
    TrackPropertyChanged(false, BandDescriptionProperty);
}

std::optional<double> SoundMaskBand::Bandwidth() { return m_fixedBandwidth ? m_fixedBandwidth : m_ownBandwidth; }

void SoundMaskBand::SetBandwidth(const std::optional<double>& value)
{
    if (m_fixedBandwidth || value == m_ownBandwidth)
        return;
    m_ownBandwidth = value;
    TrackPropertyChanged(true, EQBand::BandwidthProperty);
}

QString SoundMaskBand::BandDescription()
{
    const auto frequency = CenterFrequency();
    const auto gain = Gain();
    return QStringLiteral("%1 Hz: %2dB")
        .arg(frequency ? EQTextForms::General(*frequency) : QString(), gain ? EQTextForms::General(*gain) : QString());
}

bool SoundMaskBand::IsMinimalist()
{
    auto* owner = Owner();
    // With 20 bands the answer is still false; 21 is the first count that gives true.
    return owner && owner->Bands().size() > MinimalistBandCount;
}

QString SoundMaskBand::DisplayString() { return EQTextForms::Integer(CenterFrequency()); }

std::shared_ptr<EQBand> SoundMaskBand::CreateObject()
{
    auto* owner = dynamic_cast<Interfaces::ISoundMaskEQObject*>(Owner());
    if (!owner)
        throw std::logic_error("A sound-masking band belongs to a sound-masking EQ");
    // The four-argument constructor sets both fixed values and the other sets neither, so a copy
    // keeps its number and values or starts as a plain band at 0 Hz.
    if (m_fixedCenterFrequency && m_fixedBandwidth)
        return std::make_shared<SoundMaskBand>(owner, ID(), *m_fixedCenterFrequency, *m_fixedBandwidth);
    return std::make_shared<SoundMaskBand>(owner);
}

EQBand::Values SoundMaskBand::StoredValues() const
{
    Values values = EQBand::StoredValues();
    // Repeats the choice made in CenterFrequency() and Bandwidth(), since those are not const and
    // cannot be called from here.
    values.CenterFrequency = m_fixedCenterFrequency ? m_fixedCenterFrequency : m_ownCenterFrequency;
    values.Bandwidth = m_fixedBandwidth ? m_fixedBandwidth : m_ownBandwidth;
    return values;
}

} // namespace ConfigurationObjects::Devices::EQ

#include "moc_SoundMaskBand.cpp"
