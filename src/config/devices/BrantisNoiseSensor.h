#pragma once
// One sensor input of a Brantis noise-sensor device, held by one of its groups. The zone it
// measures is named by ID on the group's amplifier device; assigning it marks nothing dirty.

#include "config/devices/NoiseSensor.h"
#include "config/devices/zones/IBrantisNoiseSensor.h"
#include "core/Forward.h"

namespace ConfigurationObjects::Devices {

class BrantisNoiseSensor : public NoiseSensor, public virtual Interfaces::IBrantisNoiseSensor {
    Q_OBJECT
    QIV_STORED(OVERRIDE, UNTRACKED, std::optional<qint32>, SensorZoneID)

public:
    /// `parentGroup` is non-owning: the group holds its sensors.
    BrantisNoiseSensor(Interfaces::IBrantisNoiseSensorGroup* parentGroup, qint32 id);
    ~BrantisNoiseSensor() override;

    Interfaces::IBrantisNoiseSensorGroup* ParentGroup() override { return m_parentGroup; }
    std::shared_ptr<Interfaces::IAudioZone> SensorZone() override;
    /// Also makes the zone's device the group's owner device.
    void SetSensorZone(const std::shared_ptr<Interfaces::IAudioZone>& zone) override;

    QString DisplayString() override;
    /// A copy in the same group.
    std::shared_ptr<NoiseSensor> Clone() override { return CloneInto(m_parentGroup); }
    /// A copy with every property of this sensor that belongs to `group`.
    std::shared_ptr<BrantisNoiseSensor> CloneInto(Interfaces::IBrantisNoiseSensorGroup* group);

    void ParseModel(const Model::NoiseSensor& record) override;
    void ApplyToModel(Model::NoiseSensor& record) override;

private:
    static const GUI::RecordBinding<BrantisNoiseSensor, Model::NoiseSensor> recordBinding;
    Interfaces::IBrantisNoiseSensorGroup* m_parentGroup;
};

} // namespace ConfigurationObjects::Devices
