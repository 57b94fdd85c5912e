#pragma once
// What a sound-masking equaliser asks of its zone: the generator's band count and the types its
// bands may take.

#include "config/devices/eq/interfaces/IEQOwner.h"

namespace ConfigurationObjects::Devices::EQ::Interfaces {

class ISoundMaskEQObject;

class ISoundMaskEQOwner : public virtual IEQOwner {
public:
    /// None when the owner has no sound masking.
    virtual std::shared_ptr<ISoundMaskEQObject> SoundMaskingEQ() = 0;
    /// Length of the computed third-octave table of the generator.
    virtual qint32 SoundMaskingBandsPerChannel() = 0;
    virtual QList<Types::EQType> GetPotentialSoundMaskEqTypes(qint32 bandId) = 0;
};

} // namespace ConfigurationObjects::Devices::EQ::Interfaces
