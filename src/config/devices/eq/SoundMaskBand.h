#pragma once
// A fixed band of a sound-masking generator: always Peaking, with the centre frequency and
// bandwidth it was made with; only its gain is set by the operator.

#include "config/devices/eq/EQBand.h"
#include "core/PropertyDeclaration.h"

namespace ConfigurationObjects::Devices::EQ {

namespace Interfaces {
class ISoundMaskEQObject;
}

class SoundMaskBand : public EQBand {
    Q_OBJECT
    /// "{0} Hz: {1}dB" with the centre frequency and the gain.
    QIV_COMPUTED(NONCONST, QString, BandDescription)
    /// Whether the generator has so many bands that the editor shows them small.
    QIV_COMPUTED(NONCONST, bool, IsMinimalist)

public:
    /// A band of the generator, fixed at `centerFrequency` Hz and `bandwidth` octaves.
    SoundMaskBand(Interfaces::ISoundMaskEQObject* owner, qint32 id, qint32 centerFrequency, double bandwidth);
    /// A band without fixed values, ID 0, at 0 Hz.
    explicit SoundMaskBand(Interfaces::ISoundMaskEQObject* owner);

    Types::EQType Type() override { return Types::EQType::Peaking; }
    /// Fixed: does nothing.
    void SetType(Types::EQType) override {}
    std::optional<Types::EQClass> Class() override { return std::nullopt; }
    void SetClass(const std::optional<Types::EQClass>&) override {}
    std::optional<qint32> Slope() override { return std::nullopt; }
    void SetSlope(const std::optional<qint32>&) override {}
    /// The fixed frequency, else the stored one.
    std::optional<qint32> CenterFrequency() override;
    /// Nothing on a band with a fixed frequency.
    void SetCenterFrequency(const std::optional<qint32>& value) override;
    std::optional<double> Bandwidth() override;
    void SetBandwidth(const std::optional<double>& value) override;

    /// The centre frequency's text.
    QString DisplayString() override;

    /// Throws std::logic_error when the band's owner is not a sound-masking EQ.
    std::shared_ptr<EQBand> CreateObject() override;
    Values StoredValues() const override;

private:
    std::optional<double> m_fixedBandwidth;
    std::optional<qint32> m_fixedCenterFrequency;
    std::optional<double> m_ownBandwidth;
    std::optional<qint32> m_ownCenterFrequency;
};

} // namespace ConfigurationObjects::Devices::EQ
