#pragma once
// A device for tests: a type, an ID, a mic number, the default flag, SIP extensions, and the
// actions it owns. The capability flags follow the device's own rules for the types tests use.

#include "config/actions/MorvAction.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/ISipExtensionOwner.h"
#include "config/interfaces/IActionOwner.h"
#include "core/QivViewModelBase.h"

namespace TestSupport {

class FakeSipExtension : public ConfigurationObjects::Devices::Interfaces::ISipExtension {
public:
    explicit FakeSipExtension(std::optional<qint32> actionId) : m_actionId(actionId) {}
    std::optional<qint32> DefinedActionID() override { return m_actionId; }

private:
    std::optional<qint32> m_actionId;
};

class FakeDevice : public GUI::QivViewModelBase,
                   public ConfigurationObjects::Devices::Interfaces::IDevice,
                   public ConfigurationObjects::Interfaces::IActionOwner,
                   public ConfigurationObjects::Devices::Interfaces::ISipExtensionOwner {
    Q_OBJECT

public:
    using ActionPtr = std::shared_ptr<ConfigurationObjects::MorvAction>;

    FakeDevice(ConfigurationObjects::IMorv* system, std::optional<Types::DeviceTypes> type, qint32 id = 0, bool isDefault = false)
        : m_system(system), m_type(type), m_id(id), m_isDefault(isDefault)
    {
    }

    /// A new action of this device, added to its own list and to the root's.
    ActionPtr NewAction(std::optional<qint32> entryCode = std::nullopt);

    QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::ISipExtension>> Extensions;
    QStringList ActionStringChanges;
    std::optional<qint32> Mic;
    std::optional<qint32> Code;
    QString Name = QStringLiteral("Device");

    ConfigurationObjects::IMorv* ParentSystem() override { return m_system; }
    void SetParentSystem(ConfigurationObjects::IMorv* value) override { m_system = value; }
    qint32 ID() override;
    void SetID(qint32 value) override { m_id = value; }
    qint32 SystemNumber() override { return 1; }
    std::optional<qint32> MicNumber() override { return Mic; }
    void SetMicNumber(const std::optional<qint32>& value) override { Mic = value; }
    std::optional<qint32> GetMicNumber(qint32) override { return Mic; }
    void SetMicNumber(qint32, const std::optional<qint32>& value) override { Mic = value; }
    bool HasMicNumber(qint32 number) override { return Mic == number; }
    std::optional<Types::DeviceTypes> Type() override { return m_type; }
    void SetType(const std::optional<Types::DeviceTypes>& value) override { m_type = value; }
    QList<std::shared_ptr<IDevice>> DeviceList() override { return {}; }
    std::shared_ptr<IDevice> OwnerDevice() override { return nullptr; }
    void SetOwnerDevice(const std::shared_ptr<IDevice>&) override {}
    std::optional<bool> IsOutputDevice() override { return std::nullopt; }
    bool IsDigitalMicStation() override;
    bool IsLogicDevice() override;
    QStringList IPAddresses() override { return {}; }
    std::optional<qint32> OwnerDeviceID() override { return std::nullopt; }
    bool IsBrantisBridgeDevice() override { return false; }
    bool IsIpSpeaker() override { return false; }
    std::optional<qint32> FrameNumber() override { return std::nullopt; }
    void SetFrameNumber(const std::optional<qint32>&) override {}
    QList<ActionPtr> EffectiveActions() override { return m_actions.items(); }
    std::optional<QString> Description() override { return Name; }
    void SetDescription(const std::optional<QString>& value) override { Name = value.value_or(QString()); }
    std::optional<Types::PalloType> PalloType1() override { return std::nullopt; }
    std::optional<Types::PalloType> PalloType2() override { return std::nullopt; }
    std::optional<Types::PalloType> PalloType3() override { return std::nullopt; }
    QString DeviceTypeName() override;
    bool IsDefault() override { return m_isDefault; }
    void InvalidateZones() override {}
    std::optional<qint32> AccessCode() override { return Code; }

    void BuildActionSlots() override { ++BuildActionSlotsCalls; }
    const GUI::ReadOnlyObservableList<ActionPtr>& Actions() override { return m_actionView; }
    void AddAction(const ActionPtr& action) override;
    void RemoveAction(const ActionPtr& action) override { m_actions.Remove(action); }
    int BuildActionSlotsCalls = 0;

    QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::ISipExtension>> SIPExtensions() override { return Extensions; }

    void TrackPropertyChanged(bool makeDirty, const QString& propertyName) override;
    QString DisplayString() override { return Name; }
    GUI::ViewModelList OwnedObjects() override { return {}; }

private:
    ConfigurationObjects::IMorv* m_system;
    std::optional<Types::DeviceTypes> m_type;
    qint32 m_id;
    bool m_isDefault;
    GUI::ObservableList<ActionPtr> m_actions;
    GUI::ReadOnlyObservableList<ActionPtr> m_actionView{m_actions};
};

} // namespace TestSupport
