#pragma once
// A remote controller of the older M920 series: always reached over the digital audio bus, it
// records only the bridge device and the audio bus it uses.

#include "config/controllers/Controller.h"
#include "config/controllers/IRemoteM920Controller.h"
#include "core/PropertyDeclaration.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Controllers {

class RemoteM920Controller : public Controller, public virtual IRemoteM920Controller {
    Q_OBJECT
    /// Always the digital audio bus.
    QIV_COMPUTED_AS(NONCONST, Types::AudioTransportType, AudioTransport, Types::AudioTransportType::DigitalAudioBus)
    Q_PROPERTY(QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>> SystemDeviceList READ SystemDeviceList)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, BridgeDeviceID, BridgeDeviceProperty)
    QIV_WRITABLE(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>, BridgeDevice)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<quint32>, AudioBusNumber, AudioBusProperty)
    Q_PROPERTY(QList<std::shared_ptr<ConfigurationObjects::Controllers::IAudioBusEntry>> BusEntries READ BusEntryItems)
    QIV_WRITABLE(std::shared_ptr<ConfigurationObjects::Controllers::IAudioBusEntry>, AudioBus)

public:
    using DevicePtr = std::shared_ptr<Devices::Interfaces::IDevice>;
    using BusEntryPtr = std::shared_ptr<IAudioBusEntry>;

    /// `system` is a non-owning back-link.
    explicit RemoteM920Controller(IMorv* system);

    Types::AnnouncementControllerType ControllerType() const override { return Types::AnnouncementControllerType::RemoteM920; }
    QStringList AllIpAddresses() override { return AddressesWith(std::nullopt, false); }
    QList<Tools::IPv4Address> AllTypedIpAddresses() override { return TypedAddressesWith(std::nullopt); }

    QList<DevicePtr> SystemDeviceList() override { return Controller::SystemDeviceList(); }
    DevicePtr BridgeDevice() override;
    void SetBridgeDevice(const DevicePtr& value) override;
    /// The local controller's bus entries; none when the root has no local controller.
    std::optional<QList<BusEntryPtr>> BusEntries() override;
    QList<BusEntryPtr> BusEntryItems() { return BusEntries().value_or(QList<BusEntryPtr>()); }
    BusEntryPtr AudioBus() override;
    void SetAudioBus(const BusEntryPtr& value) override;

    Q_INVOKABLE bool BridgeDevicesFilter(QObject* candidate);
    Q_INVOKABLE bool BusEntriesFilter(QObject* candidate);

    /// The local controller's bus entries; nothing without a local controller.
    GUI::ViewModelList OwnedObjects() override;

    void ParseModel(const Record& m) override;
    void ApplyToModel(Record& m) override;

protected:
    QList<QMetaProperty> EditedProperties() const override;

private:
    static const GUI::RecordBinding<RemoteM920Controller, Record> recordBinding;

public:
    QIV_PROPERTY_NAME(BusEntries)
    QIV_PROPERTY_NAME(BusNumber)
    QIV_PROPERTY_NAME(SystemDeviceList)
};

} // namespace ConfigurationObjects::Controllers
