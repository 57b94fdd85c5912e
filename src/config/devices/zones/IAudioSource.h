#pragma once
// An audio input of a device. Levels owned by an input tell it when their value changes, since the
// input's phantom-power switch follows its level.
//
// Inputs are numbered by DeviceIndex: 1 … n are the device's inputs, 0 is the "None..." choice of
// a BGM listener, -1, -2, … are its local inputs offered to its zones as background music.

#include "config/Forward.h"
#include "config/devices/interfaces/ILevelOwner.h"
#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"
#include "core/types/AudioEnumerations.h"

#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IAudioSourceDevice;

class IAudioSource : public virtual ILevelOwner, public virtual GUI::IQivViewModelBase {
public:
    /// None on a device without input levels.
    QIV_INTERFACE_PROPERTY(LevelPtr, InputLevel)
    /// Stored on the device, at the input's position among its mic numbers.
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, MicNumber)
    QIV_INTERFACE_PROPERTY(QString, Description)
    /// The description, else "Channel n".
    virtual QString LocalDisplayString() = 0;
    /// The device that owns the input; non-owning.
    virtual IAudioSourceDevice* SourceDevice() const = 0;
    /// None on a device without phantom power.
    QIV_INTERFACE_PROPERTY(std::optional<bool>, EnablePhantomPower)
    virtual qint32 DeviceIndex() const = 0;
    /// 0 for "None...", then the local inputs, then the inputs.
    virtual qint32 SortableDeviceIndex() const = 0;
    /// AnalogIn while the input is disabled.
    QIV_INTERFACE_PROPERTY(Types::AudioFeedTypes, FeedType)
    virtual bool IsEnabled() = 0;
    /// A BGM channel the device sends out to the network or a line output.
    virtual bool IsExternalBgm() = 0;
    QIV_PROPERTY_NAME(IsExternalBgm)
    /// A copy on `device` (non-owning).
    virtual std::shared_ptr<IAudioSource> Clone(IAudioSourceDevice* device) = 0;
    virtual std::shared_ptr<EQ::Interfaces::IEQObject> EQ() = 0;
    virtual std::shared_ptr<EQ::Interfaces::ISoundMaskEQObject> SoundMaskingEQ() = 0;
    /// The BGM channel number the input sends as; none unless it is external BGM.
    virtual std::optional<qint32> BgmIndex() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, BGMInputIndex)
};

} // namespace ConfigurationObjects::Devices::Interfaces
