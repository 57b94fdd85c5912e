#pragma once
// A remote controller of the older M710 series: system number, audio transport with a bridge
// device, RTP transmitters, and the address of the stand-by system that monitors it.
//
// Unlike the remote controller of this line, a transport that is no longer offered is replaced by
// the first offered one when read, and the bridge device ID reads none while the transport has no
// bridge.

#include "config/controllers/Controller.h"
#include "config/controllers/IBridgeDeviceOwner.h"
#include "config/controllers/IRemoteM710Controller.h"
#include "config/controllers/IRtpTransmitterOwner.h"
#include "config/controllers/RtpTransmitterSet.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/annotations/ValidationResult.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Controllers {

class RemoteM710Controller : public Controller,
                             public virtual IRemoteM710Controller,
                             public virtual IBridgeDeviceOwner,
                             public virtual IRtpTransmitterOwner {
    Q_OBJECT
    Q_PROPERTY(bool IgnoreUniquenessCheck READ IgnoreUniquenessCheck)
    QIV_COMPUTED(NONCONST, GUI::ViewModelList, Controllers)
    Q_PROPERTY(QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>> SystemDeviceList READ SystemDeviceList)
    QIV_COMPUTED_AS(NONCONST, QList<Types::AudioTransportType>, AvailableAudioTransportTypes, AvailableAudioTransportList().items())
    Q_PROPERTY(qint32 SystemNumber READ SystemNumber WRITE SetSystemNumber)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, SkerritIpAddress, TypedSkerritIpAddressProperty, AllIpAddressesProperty)
    QIV_SHOWN(OVERRIDE, TRACKED, Types::AudioTransportType, AudioTransport, BridgeDeviceProperty, CanHaveBridgeDeviceProperty)
    /// The stored ID while the transport has a bridge, else none.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, BridgeDeviceID, BridgeDeviceProperty)
    QIV_COMPUTED(OVERRIDE, bool, CanHaveBridgeDevice)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice> BridgeDevice READ BridgeDevice WRITE SetBridgeDevice)
    Q_PROPERTY(QList<std::shared_ptr<ConfigurationObjects::RtpTransmitter>> RtpTransmitters READ RtpTransmitterItems)

public:
    using TransmitterPtr = RtpTransmitterSet::TransmitterPtr;
    using DevicePtr = std::shared_ptr<Devices::Interfaces::IDevice>;

    static constexpr qint32 MaxRtpTransmitters = RtpTransmitterSet::MaxTransmitters;

    /// `system` is a non-owning back-link. A new controller owns eight transmitters.
    explicit RemoteM710Controller(IMorv* system);

    Types::AnnouncementControllerType ControllerType() const override { return Types::AnnouncementControllerType::SeriesM710; }
    /// `IP`, then the stand-by address when set.
    QStringList AllIpAddresses() override { return AddressesWith(m_SkerritIpAddress, false); }
    QList<Tools::IPv4Address> AllTypedIpAddresses() override { return TypedAddressesWith(TypedSkerritIpAddress()); }

    const GUI::ReadOnlyObservableList<Types::AudioTransportType>& AvailableAudioTransportList();
    void CalcAudioTransportTypes();

    qint32 SystemNumber() override { return m_systemNumber; }
    void SetSystemNumber(qint32 value) override;
    std::optional<Tools::IPv4Address> TypedSkerritIpAddress() override { return TypedAddressOf(m_SkerritIpAddress); }
    /// The stored transport; one no longer offered is replaced (silently) by the first offered.
    /// The device of the stored ID, whatever the transport.
    DevicePtr BridgeDevice() override;
    void SetBridgeDevice(const DevicePtr& value) override;

    Q_INVOKABLE bool BridgeDevicesFilter(QObject* candidate);

    // Transmitters.
    /// The transmitters with their list operations and commands.
    RtpTransmitterSet& Transmitters() { return m_transmitters; }
    QList<TransmitterPtr> RtpTransmitterItems() const { return m_transmitters.Items(); }
    QList<std::shared_ptr<IRtpTransmitter>> RtpTransmitters() override { return m_transmitters.Interfaces(); }
    qint32 NextRtpTransmitterID() override { return m_transmitters.NextID(); }
    /// Adds a transmitter while fewer than 50.
    GUI::RelayCommand& AddRtpTransmitterCommand() override { return m_transmitters.AddCommand(); }
    /// Asks, then removes the transmitter with the largest ID, while one or more (the last one may go).
    GUI::RelayCommand& RemoveRtpTransmitterCommand() override { return m_transmitters.RemoveCommand(); }

    /// The transmitters.
    GUI::ViewModelList OwnedObjects() override;

    void ParseModel(const Record& m) override;
    void ApplyToModel(Record& m) override;

    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;

    static GUI::DataAnnotations::ValidationResultPtr ValidateBridgeDevice(RemoteM710Controller& controller);

protected:
    QList<QMetaProperty> EditedProperties() const override;

private:
    static const GUI::RecordBinding<RemoteM710Controller, Record> recordBinding;
    void parseRtpTransmitters(const Record& m);
    void transportRead(const Record& m);
    void applyRtpTransmitters(Record& m);

    /// The transport came from the controller's record (not the default of a new controller).
    bool m_transportFromRecord = false;
    GUI::ObservableList<Types::AudioTransportType> m_availableTransports;
    GUI::ReadOnlyObservableList<Types::AudioTransportType> m_availableTransportsView{m_availableTransports};
    qint32 m_systemNumber = 0;
    RtpTransmitterSet m_transmitters;

public:
    QIV_PROPERTY_NAME(IgnoreUniquenessCheck)
    QIV_PROPERTY_NAME(RtpTransmitters)
    QIV_PROPERTY_NAME(SystemDeviceList)
    QIV_PROPERTY_NAME(TypedSkerritIpAddress)
};

} // namespace ConfigurationObjects::Controllers
