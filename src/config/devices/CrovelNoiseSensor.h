#pragma once
// One of the eight ambient sensor inputs of a Dusko zone processor; its device makes them on
// demand (they are not saved by themselves).

#include "config/devices/NoiseSensor.h"
#include "config/devices/zones/ICrovelNoiseSensor.h"

namespace ConfigurationObjects::Devices::Ambient::Interfaces {

class CrovelNoiseSensor : public NoiseSensor, public virtual Devices::Interfaces::ICrovelNoiseSensor {
    Q_OBJECT

public:
    /// `owner` is non-owning: the device holds its sensors.
    CrovelNoiseSensor(ICrovelNoiseSensorOwner* owner, qint32 id);
    ~CrovelNoiseSensor() override;

    ICrovelNoiseSensorOwner* CrovelNoiseSensorOwner() override { return m_owner; }
    /// The device, then " - Ambient " and the input: 1A, 1B, 2A … 4B for IDs 1 to 8.
    QString DisplayString() override;
    std::shared_ptr<NoiseSensor> Clone() override;

private:
    ICrovelNoiseSensorOwner* m_owner;
};

} // namespace ConfigurationObjects::Devices::Ambient::Interfaces
