#pragma once
// The equaliser of a zone's sound-masking noise generator, with the generator's settings.

#include "config/devices/eq/interfaces/IEQObject.h"
#include "core/PropertyDeclaration.h"
#include "core/types/AudioEnumerations.h"

#include <QDateTime>

namespace ConfigurationObjects::Devices::EQ::Interfaces {

class ISoundMaskEQOwner;

class ISoundMaskEQObject : public virtual IEQObject {
public:
    /// The owner as a sound-masking owner; none when it is not one.
    virtual ISoundMaskEQOwner* SoundMaskOwner() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<double>, CurrentGainRamp)
    QIV_INTERFACE_PROPERTY(std::optional<QDateTime>, GainRampStart)
    QIV_INTERFACE_PROPERTY(std::optional<QDateTime>, GainRampEnd)
    /// Not Bypass.
    QIV_INTERFACE_PROPERTY(bool, IsEnabled)
    virtual qint32 NumberOfParametricBands() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Description)
    virtual std::optional<qint32> Index() = 0;
    QIV_INTERFACE_PROPERTY(Types::NoiseTypes, NoiseType)
};

} // namespace ConfigurationObjects::Devices::EQ::Interfaces
