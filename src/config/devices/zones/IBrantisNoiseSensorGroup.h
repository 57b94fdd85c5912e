#pragma once
// A group of eight noise sensors of a Brantis noise-sensing device.

#include "core/IQivViewModelBase.h"

#include <QList>
#include <QtGlobal>

#include <memory>

namespace ConfigurationObjects::Devices::Interfaces {

class IBrantisNoiseSensor;
class IAudioZoneOwner;

class IBrantisNoiseSensorGroup : public virtual GUI::IQivViewModelBase {
public:
    // ---- Noise sensors (ambient) ----
    /// The group's sensors in number order.
    virtual QList<std::shared_ptr<IBrantisNoiseSensor>> NoiseSensors() = 0;
    /// The amplifier device whose zones the sensors measure; null when unset or not in the system.
    virtual std::shared_ptr<IAudioZoneOwner> OwnerDevice() = 0;
    /// Stores the device's ID (null clears it); marks nothing dirty.
    virtual void SetOwnerDevice(IAudioZoneOwner* device) = 0;
    /// Group g holds the sensors 8g − 7 … 8g.
    virtual qint32 GroupNumber() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
