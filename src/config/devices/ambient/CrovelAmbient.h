#pragma once
// The ambient control of a Pelko amplifier or Dusko zone processor. It may name another zone of
// the same device to follow; the zone resolves in every mode and the consumers decide by Mode.
// The tuning values are always its own.

#include "config/devices/ambient/AmbientBase.h"
#include "config/devices/ambient/interfaces/ICrovelAmbient.h"
#include "core/Forward.h"

namespace ConfigurationObjects::Devices::Ambient {

class CrovelAmbient : public AmbientBase, public virtual Interfaces::ICrovelAmbient {
    Q_OBJECT
    QIV_WRITABLE(std::optional<qint32>, SlaveZoneID)

public:
    explicit CrovelAmbient(Interfaces::IAmbientOwner* parentZone);
    ~CrovelAmbient() override;

    bool CanSlave() override { return true; }
    std::shared_ptr<Interfaces::IAmbientOwner> SlaveZone() override;
    void SetSlaveZone(const std::shared_ptr<Interfaces::IAmbientOwner>& zone) override;
    std::optional<qint32> SlaveZoneID() override { return m_slaveZoneID; }
    void SetSlaveZoneID(const std::optional<qint32>& value) override;

    /// The base's copy and the followed zone, so that merging a cancel copy back undoes a change of it.
    void Merge(Interfaces::IAmbient& source) override;
    std::shared_ptr<Interfaces::IAmbient> Clone() override;
    void ParseModel(const Model::Devices::Ambient& record) override;
    void ApplyToModel(Model::Devices::Ambient& record) override;

private:
    static const GUI::RecordBinding<CrovelAmbient, Model::Devices::Ambient> recordBinding;
    std::optional<qint32> m_slaveZoneID;
};

} // namespace ConfigurationObjects::Devices::Ambient
