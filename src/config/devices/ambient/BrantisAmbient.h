#pragma once
// The ambient control of a Brantis power-amplifier zone. Its sensors are chosen by number on a
// noise-sensor device; in Slaved mode it follows the control of a zone of any device instead, and
// then answers that control's tuning values.
//
// The chosen sensor numbers survive slaving: while a slave zone is found NoiseSensorIDs (and so
// NoiseSensors and the record) answer an empty list, and the stored choice comes back when
// slaving ends. Merge copies the stored choice.

#include "config/devices/ambient/AmbientBase.h"
#include "core/ChildListOfValues.h"
#include "config/devices/ambient/interfaces/IBrantisAmbient.h"
#include "config/devices/ambient/interfaces/IBrantisAmbientOwner.h"
#include "core/Forward.h"
#include "core/PropertyName.h"

namespace ConfigurationObjects::Devices::Ambient {

class BrantisAmbient : public AmbientBase, public virtual Interfaces::IBrantisAmbient {
    Q_OBJECT
    /// AddNoiseSensorId and ClearNoiseSensorIds are the ambient interface's.
    QIV_VALUE_LIST_EDITS_QUALIFIED(qint32, NoiseSensorId, NoiseSensorIds, m_noiseSensorIDs, override, , override)
    Q_PROPERTY(std::optional<qint32> NoiseSensorDeviceID READ NoiseSensorDeviceID WRITE SetNoiseSensorDeviceID)
    Q_PROPERTY(std::optional<qint32> SlaveDeviceID READ SlaveDeviceID WRITE SetSlaveDeviceID)
    Q_PROPERTY(std::optional<qint32> SlaveZoneID READ SlaveZoneID WRITE SetSlaveZoneID)

public:
    explicit BrantisAmbient(Interfaces::IBrantisAmbientOwner* parentZone);
    ~BrantisAmbient() override;

    Interfaces::IBrantisAmbientOwner* ParentZone() override { return m_brantisZone; }
    bool CanSlave() override { return true; }

    // While a slave zone is found these answer its control's values (its own when it has none;
    // ScalingConstant is then absent). The setters always write this control's own values.
    std::optional<double> ScalingConstant() override;
    qint32 CalibrationConstant() override;
    qint32 AttackSeconds() override;
    qint32 ReleaseSeconds() override;
    qint32 SensorThreshold() override;
    qint32 LimitGainRange() override;

    std::optional<qint32> NoiseSensorDeviceID() override { return m_noiseSensorDeviceID; }
    /// A change from one device to another empties the chosen sensors; the first device keeps them.
    void SetNoiseSensorDeviceID(const std::optional<qint32>& value) override;
    DevicePtr NoiseSensorDevice() override;
    void SetNoiseSensorDevice(const DevicePtr& device) override;
    const GUI::ReadOnlyObservableList<qint32>& NoiseSensorIDs() override;
    /// The stored choice, slaved or not.
    const GUI::ReadOnlyObservableList<qint32>& StoredNoiseSensorIDs() const { return m_noiseSensorIDs.view(); }
    QList<std::shared_ptr<Devices::Interfaces::IBrantisNoiseSensor>> NoiseSensors() override;

    DevicePtr SlaveDevice() override;
    void SetSlaveDevice(const DevicePtr& device) override;
    std::shared_ptr<Interfaces::IAmbientOwner> SlaveZone() override;
    void SetSlaveZone(const std::shared_ptr<Interfaces::IAmbientOwner>& zone) override;
    std::optional<qint32> SlaveZoneID() override { return m_slaveZoneID; }
    void SetSlaveZoneID(const std::optional<qint32>& value) override;
    std::optional<qint32> SlaveDeviceID() override { return m_slaveDeviceID; }
    void SetSlaveDeviceID(const std::optional<qint32>& value) override;

    void Merge(Interfaces::IAmbient& source) override;
    std::shared_ptr<Interfaces::IAmbient> Clone() override;
    void ParseModel(const Model::Devices::Ambient& record) override;
    void ApplyToModel(Model::Devices::Ambient& record) override;

private:
    static const GUI::RecordBinding<BrantisAmbient, Model::Devices::Ambient> recordBinding;
    void parseSensors(const Model::Devices::Ambient& record);
    void applySensors(Model::Devices::Ambient& record);
    /// The first device of the system with `id` that plays `Role`; null when unset or not found.
    template <class Role>
    DevicePtr deviceWith(const std::optional<qint32>& id);
    bool setId(std::optional<qint32>& field, const std::optional<qint32>& value, const QString& name, const QString& object);
    /// The slave zone's control while one is followed; `followed` tells whether a slave zone is found.
    std::shared_ptr<Interfaces::IAmbient> slaveAmbient(bool& followed);
    /// `theirs` of the slave zone's control while one is followed; else `own`, or none when a slave
    /// zone without a control is followed and `ownWithoutControl` is false.
    template <class T>
    T readThrough(T (AmbientBase::*own)(), T (Interfaces::IAmbient::*theirs)(), bool ownWithoutControl);

    std::optional<qint32> m_noiseSensorDeviceID;
    std::optional<qint32> m_slaveDeviceID;
    std::optional<qint32> m_slaveZoneID;
    Interfaces::IBrantisAmbientOwner* m_brantisZone;
    /// What a slaved control shows for its sensors.
    GUI::ObservableList<qint32> m_noSensors;
    GUI::ReadOnlyObservableList<qint32> m_noSensorsView{m_noSensors};
    /// Set while this control reads through to a slave: a chain of zones that comes back here ends
    /// on this control's own values instead of recursing.
    bool m_readingThrough = false;

public:
    QIV_PROPERTY_NAME(NoiseSensors)
};

} // namespace ConfigurationObjects::Devices::Ambient
