#pragma once
// The equaliser of a zone's sound-masking noise generator, with the generator's settings.

#include "config/devices/eq/interfaces/IEQObject.h"
#include "core/types/AudioEnumerations.h"

#include <QDateTime>

namespace ConfigurationObjects::Devices::EQ::Interfaces {

class ISoundMaskEQOwner;

class ISoundMaskEQObject : public virtual IEQObject {
public:
    /// The owner as a sound-masking owner; none when it is not one.
    virtual ISoundMaskEQOwner* SoundMaskOwner() = 0;
    virtual std::optional<double> CurrentGainRamp() = 0;
    virtual void SetCurrentGainRamp(const std::optional<double>& value) = 0;
    virtual std::optional<QDateTime> GainRampStart() = 0;
    virtual void SetGainRampStart(const std::optional<QDateTime>& value) = 0;
    virtual std::optional<QDateTime> GainRampEnd() = 0;
    virtual void SetGainRampEnd(const std::optional<QDateTime>& value) = 0;
    /// Not Bypass.
    virtual bool IsEnabled() = 0;
    virtual void SetIsEnabled(bool value) = 0;
    virtual qint32 NumberOfParametricBands() = 0;
    virtual std::optional<QString> Description() = 0;
    virtual void SetDescription(const std::optional<QString>& value) = 0;
    virtual std::optional<qint32> Index() = 0;
    virtual Types::NoiseTypes NoiseType() = 0;
    virtual void SetNoiseType(Types::NoiseTypes value) = 0;
};

} // namespace ConfigurationObjects::Devices::EQ::Interfaces
