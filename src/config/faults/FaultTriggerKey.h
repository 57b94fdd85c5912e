#pragma once
// A fault a relay zone follows. A key is a value: the zone replaces keys rather than editing them,
// so the values are stored without notification and never make the key dirty.

#include "config/faults/interfaces/IFaultTriggerKey.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/FaultTriggerKey.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Faults {

class FaultTriggerKey : public GUI::QivViewModelBase,
                        public Interfaces::IFaultTriggerKey,
                        public ConfigurationObjects::Interfaces::IModelParser<Model::FaultTriggerKey> {
    Q_OBJECT
    QIV_WRITABLE(std::optional<qint32>, FaultType)
    QIV_WRITABLE(std::optional<qint32>, FaultNumber)
    QIV_WRITABLE(std::optional<qint32>, DeviceID)
    QIV_WRITABLE(std::optional<qint32>, DeviceTypeID)
    /// "Trigger Key: type/device/fault type/number: description".
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// `zone` is a non-owning back-link: the zone's list holds its keys.
    explicit FaultTriggerKey(Devices::Interfaces::IRelayZone* zone = nullptr, std::optional<qint32> faultType = {},
                             std::optional<qint32> faultNumber = {}, std::optional<qint32> deviceId = {},
                             std::optional<qint32> deviceTypeId = {});

    Devices::Interfaces::IRelayZone* ParentZone() override { return m_zone; }
    std::optional<qint32> FaultType() override { return m_faultType; }
    void SetFaultType(const std::optional<qint32>& value) { m_faultType = value; }
    std::optional<qint32> FaultNumber() override { return m_faultNumber; }
    void SetFaultNumber(const std::optional<qint32>& value) { m_faultNumber = value; }
    std::optional<qint32> DeviceID() override { return m_deviceId; }
    void SetDeviceID(const std::optional<qint32>& value) { m_deviceId = value; }
    std::optional<qint32> DeviceTypeID() override { return m_deviceTypeId; }
    void SetDeviceTypeID(const std::optional<qint32>& value) { m_deviceTypeId = value; }

    std::shared_ptr<Interfaces::IFaultDescription> Description() override;

    /// Same zone and the same four values.
    bool Equals(const QivViewModelBase& other) const override;
    bool ComparesByValue() const override { return true; }
    qint32 GetHashCode() const;
    GUI::ViewModelList OwnedObjects() override { return {}; }

    std::shared_ptr<FaultTriggerKey> Clone();
    std::shared_ptr<Interfaces::IFaultTriggerKey> CloneKey() override { return Clone(); }

    /// The record names the system itself with device ID 0.
    void ParseModel(const Model::FaultTriggerKey& m) override;
    void ApplyToModel(Model::FaultTriggerKey& m) override;

private:
    static const GUI::RecordBinding<FaultTriggerKey, Model::FaultTriggerKey> recordBinding;

    Devices::Interfaces::IRelayZone* m_zone;
    std::optional<qint32> m_faultType;
    std::optional<qint32> m_faultNumber;
    std::optional<qint32> m_deviceId;
    std::optional<qint32> m_deviceTypeId;
};

} // namespace ConfigurationObjects::Faults
