#pragma once
// The equaliser of a zone's sound-masking generator: fixed third-octave bands whose centre
// frequencies come from a table chosen by the device, framed (on most devices) by a high-pass
// band 99 and a low-pass band 98; and the generator's settings: on or off, noise colour, a level
// never above 0 dB, a gain ramp between a start and an end time, and a description.

#include "config/devices/eq/EQObject.h"
#include "config/devices/eq/interfaces/ISoundMaskEQObject.h"
#include "core/PropertyDeclaration.h"
#include "model/records/SoundMaskEQ.h"

#include <QDateTime>
#include <QTime>

#include <functional>

namespace ConfigurationObjects::Devices::EQ {

namespace Interfaces {
class ISoundMaskEQOwner;
}

class SoundMaskEQObject : public EQObject,
                          public virtual Interfaces::ISoundMaskEQObject,
                          public ConfigurationObjects::Interfaces::IModelParser<Model::SoundMaskEQ> {
    Q_OBJECT
    /// None while the generator is off; never below the level − 30 dB (the floor is kept).
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<double>, CurrentGainRamp)
    QIV_WRITABLE(std::optional<QDateTime>, GainRampStart)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<QDateTime>, GainRampEnd, GainRampEndOffsetProperty, GainRampEndTimeSpanProperty)
    QIV_SHOWN(OVERRIDE, TRACKED, Types::NoiseTypes, NoiseType)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Description, DisplayStringProperty)
    QIV_PROPERTY(qint32, ControlWidth_Level2)
    QIV_PROPERTY(qint32, ControlWidth_Level1)
    // Another face of Bypass, and the text and picker forms of the ramp times: not kept apart.
    QIV_COMPUTED_AS(OVERRIDE, bool, IsEnabled, !Bypass())
    QIV_COMPUTED(NONCONST, std::optional<QTime>, GainRampStartTimeSpan)
    QIV_COMPUTED(NONCONST, std::optional<QTime>, GainRampEndTimeSpan)
    QIV_COMPUTED(NONCONST, std::optional<QDateTime>, GainRampStartOffset)
    QIV_COMPUTED(NONCONST, std::optional<QDateTime>, GainRampEndOffset)
    QIV_COMPUTED_AS(OVERRIDE, qint32, NumberOfParametricBands, m_numberOfParametricBands)
    QIV_COMPUTED_AS(OVERRIDE, std::optional<qint32>, Index, m_index)

public:
    static constexpr qint32 HiPassID = 99;
    static constexpr qint32 LoPassID = 98;
    /// The console's own clock, for the time-of-day forms.
    using Clock = std::function<QDateTime()>;

    /// `owner` is non-owning; throws an argument error naming "owner" when it is missing.
    SoundMaskEQObject(Interfaces::ISoundMaskEQOwner* owner, qint32 numberOfParametricBands);
    SoundMaskEQObject(Interfaces::ISoundMaskEQOwner* owner, std::optional<qint32> index, qint32 numberOfParametricBands);
    ~SoundMaskEQObject() override;

    /// Brought in line with the device on every read: the filter bands come and go with the device
    /// group, missing fixed bands are appended, and a plain band sharing a fixed band's number goes.
    const BandList& Bands() override;
    /// A stored level above 0 dB is brought down to 0 first.
    double Gain() override;
    bool HasGain() override { return true; }
    bool CanBypass() override { return true; }

    Interfaces::ISoundMaskEQOwner* SoundMaskOwner() override { return m_soundMaskOwner; }
    /// An unset time reads (and keeps) the system's clock, when the device is in a system.
    std::optional<QDateTime> GainRampStart() override;
    /// Drags the end along when it is missing or earlier.
    void SetGainRampStart(const std::optional<QDateTime>& value) override;
    /// Keeps the date (today's on the console's clock when none is set) and takes the written
    /// hours, minutes and seconds.
    void SetGainRampStartTimeSpan(const std::optional<QTime>& value);
    void SetGainRampEndTimeSpan(const std::optional<QTime>& value);
    /// Stores the written date and clock time, without the offset.
    void SetGainRampStartOffset(const std::optional<QDateTime>& value);
    void SetGainRampEndOffset(const std::optional<QDateTime>& value);
    void SetClock(Clock clock) { m_clock = std::move(clock); }

    void SetIsEnabled(bool value) override;
    /// White unless the device is a card frame.
    QList<Types::NoiseTypes> PotentialNoiseTypes();

    /// The description, else "Sound Mask for " and the owner's display text.
    QString DisplayString() override;

    std::shared_ptr<EQObject> CreateObject() override;
    std::shared_ptr<EQObject> Clone() override;

    using EQObject::ApplyToModel;
    using EQObject::ParseModel;
    void ParseModel(const Model::SoundMaskEQ& record) override;
    void ApplyToModel(Model::SoundMaskEQ& record) override;

    // Centre frequencies of the fixed bands (Hz; 0 for a band number without one).
    static qint32 GetCardAmpFrameCenterFrequency(qint32 band) { return EQRules::CardAmpFrameCenterFrequency(band); }
    static qint32 GetPelkoCenterFrequency(qint32 band) { return EQRules::PelkoCenterFrequency(band); }
    static qint32 GetCalderixCenterFrequency(qint32 band, qint32 bandsPerChannel)
    {
        return EQRules::CalderixCenterFrequency(band, bandsPerChannel);
    }

private:
    static const GUI::RecordBinding<SoundMaskEQObject, Model::SoundMaskEQ> recordBinding;
    void parseIndex(const Model::SoundMaskEQ& record) { m_index = record.Index; }
    void applyIndex(Model::SoundMaskEQ& record) { record.Index = m_index; }
    void applyIds(Model::SoundMaskEQ& record);
    void parseBands(const Model::SoundMaskEQ& record) { parseBandRecords(record.Bands); }
    void applyBands(Model::SoundMaskEQ& record) { record.Bands = bandRecords(); }
    void raiseIsEnabled(const Model::SoundMaskEQ&) { TrackPropertyChanged(false, IsEnabledProperty); }
    std::optional<QDateTime> rampTime(std::optional<QDateTime>& field);
    /// A filter band as the generator frames its bands with.
    std::shared_ptr<EQBand> filterBand(qint32 id, Types::EQType type, qint32 centerFrequency);
    static std::optional<QTime> timeOf(const std::optional<QDateTime>& value);
    using Getter = std::optional<QDateTime> (SoundMaskEQObject::*)();
    using Setter = void (SoundMaskEQObject::*)(const std::optional<QDateTime>&);
    /// A ramp time given as a time of day.
    void setTimeOfDay(Getter get, Setter set, const std::optional<QTime>& value);
    static std::optional<QDateTime> withOffset(const std::optional<QDateTime>& value);
    static std::optional<QDateTime> withoutOffset(const std::optional<QDateTime>& value);

    Interfaces::ISoundMaskEQOwner* m_soundMaskOwner;
    std::optional<QDateTime> m_gainRampStart;
    qint32 m_numberOfParametricBands;
    std::optional<qint32> m_index;
    Clock m_clock = [] { return QDateTime::currentDateTime(); };
};

} // namespace ConfigurationObjects::Devices::EQ
