#pragma once
// A controller of the older OZD line sharing the system: its system number, the CobraNet bundle it
// transmits, its transport and bridge device, and a backup address that no other object may use.
//
// The transport is kept as stored whether or not it is offered; each read of the offers adds at
// most one transport the root's sound card allows.

#include "config/controllers/Controller.h"
#include "config/controllers/IOzdController.h"
#include "config/controllers/IPrimaryController.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Controllers {

class OzdController : public Controller, public virtual IPrimaryController, public virtual IOzdController {
    Q_OBJECT
    Q_PROPERTY(bool IgnoreUniquenessCheck READ IgnoreUniquenessCheck)
    Q_PROPERTY(QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>> SystemDeviceList READ SystemDeviceList)
    QIV_COMPUTED_AS(NONCONST, QList<Types::AudioTransportType>, AvailableAudioTransportTypes, AvailableAudioTransportList().items())
    /// 1 while unset (stored on the first read, without a notice).
    QIV_SHOWN(OVERRIDE, TRACKED, qint32, SystemNumber)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, BackupIPAddress, TypedBackupIPAddressProperty, AllIpAddressesProperty)
    QIV_STORED(OVERRIDE, TRACKED, qint32, RemoteTx)
    QIV_STORED(OVERRIDE, TRACKED, Types::AudioTransportType, AudioTransport)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, BridgeDeviceID, BridgeDeviceProperty)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice> BridgeDevice READ BridgeDevice WRITE SetBridgeDevice)

public:
    using DevicePtr = std::shared_ptr<Devices::Interfaces::IDevice>;

    /// `system` is a non-owning back-link. A new controller transmits on bundle 1 over CobraNet.
    explicit OzdController(IMorv* system);

    Types::AnnouncementControllerType ControllerType() const override { return Types::AnnouncementControllerType::OZD; }
    /// `IP`, then the backup address when set.
    QStringList AllIpAddresses() override { return AddressesWith(m_BackupIPAddress, true); }
    QList<Tools::IPv4Address> AllTypedIpAddresses() override { return TypedAddressesWith(TypedBackupIPAddress()); }

    const GUI::ReadOnlyObservableList<Types::AudioTransportType>& AvailableAudioTransportList();
    std::optional<Tools::IPv4Address> TypedBackupIPAddress() override { return TypedAddressOf(m_BackupIPAddress); }
    DevicePtr BridgeDevice() override;
    void SetBridgeDevice(const DevicePtr& value) override;

    /// By the local sound card only, whatever the transport.
    Q_INVOKABLE bool BridgeDevicesFilter(QObject* candidate);

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Record& m) override;
    void ApplyToModel(Record& m) override;

protected:
    QList<QMetaProperty> EditedProperties() const override;

private:
    static const GUI::RecordBinding<OzdController, Record> recordBinding;

    GUI::ObservableList<Types::AudioTransportType> m_availableTransports;
    GUI::ReadOnlyObservableList<Types::AudioTransportType> m_availableTransportsView{m_availableTransports};

public:
    QIV_PROPERTY_NAME(IgnoreUniquenessCheck)
    QIV_PROPERTY_NAME(SystemDeviceList)
    QIV_PROPERTY_NAME(TypedBackupIPAddress)
};

} // namespace ConfigurationObjects::Controllers
