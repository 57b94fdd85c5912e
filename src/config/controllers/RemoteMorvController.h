#pragma once
// The controller of another system of this product line in a multi-controller installation: how
// this system reaches it (system number, audio transport, the bridge device of this system that
// carries the audio, the CobraNet bundle, the audio bus), the RTP transmitters it provides and the
// stand-by controller that backs it up.
//
// The transports offered only ever grow as the root's sound card allows more; the transport read
// is the stored one while offered, else the first offered (without storing it).

#include "config/controllers/Controller.h"
#include "config/controllers/IBridgeDeviceOwner.h"
#include "config/controllers/IRemoteMorvController.h"
#include "config/controllers/IRtpTransmitterOwner.h"
#include "config/controllers/RtpTransmitterSet.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/annotations/ValidationResult.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Controllers {

class RemoteMorvController : public Controller,
                             public virtual IRemoteMorvController,
                             public virtual IBridgeDeviceOwner,
                             public virtual IRtpTransmitterOwner {
    Q_OBJECT
    Q_PROPERTY(bool IgnoreUniquenessCheck READ IgnoreUniquenessCheck)
    QIV_COMPUTED_AS(NONCONST, bool, IsDante, AudioTransport() == Types::AudioTransportType::Dante)
    /// CobraNet, or the CobraNet/Dante bridge in a Dante system.
    QIV_COMPUTED(NONCONST, bool, IsCobranet)
    QIV_COMPUTED(NONCONST, GUI::ViewModelList, Controllers)
    QIV_COMPUTED_AS(NONCONST, QList<Types::AudioTransportType>, AvailableAudioTransportTypes, AvailableAudioTransportList().items())
    Q_PROPERTY(qint32 SystemNumber READ SystemNumber WRITE SetSystemNumber)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Controllers::IAudioBusEntry> AudioBus READ AudioBus WRITE SetAudioBus)
    /// The stored number while CobraNet applies (1, stored, when none is); none otherwise.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, RemoteTx)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, SkerritID, SkerritSystemProperty)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Controllers::IController> SkerritSystem READ SkerritSystem WRITE SetSkerritSystem)
    Q_PROPERTY(QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>> SystemDeviceList READ SystemDeviceList)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, BridgeDeviceID, BridgeDeviceProperty)
    Q_PROPERTY(Types::AudioTransportType AudioTransport READ AudioTransport WRITE SetAudioTransport)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice> BridgeDevice READ BridgeDevice WRITE SetBridgeDevice)
    QIV_COMPUTED(OVERRIDE, bool, CanHaveBridgeDevice)
    QIV_COMPUTED_AS(OVERRIDE, bool, HasAudioBuses, AudioTransport() == Types::AudioTransportType::DigitalAudioBus)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<quint32>, AudioBusNumber, AudioBusProperty)
    /// The local controller's bus entries; empty when the root has none.
    QIV_COMPUTED(OVERRIDE, QList<std::shared_ptr<ConfigurationObjects::Controllers::IAudioBusEntry>>, BusEntries)
    Q_PROPERTY(QList<std::shared_ptr<ConfigurationObjects::RtpTransmitter>> RtpTransmitters READ RtpTransmitterItems)

public:
    using TransmitterPtr = RtpTransmitterSet::TransmitterPtr;
    using DevicePtr = std::shared_ptr<Devices::Interfaces::IDevice>;
    using BusEntryPtr = std::shared_ptr<IAudioBusEntry>;

    static constexpr qint32 MaxRtpTransmitters = RtpTransmitterSet::MaxTransmitters;

    /// `system` is a non-owning back-link: the root owns its controllers. A new controller owns
    /// eight transmitters and transmits on bundle 1.
    explicit RemoteMorvController(IMorv* system);

    Types::AnnouncementControllerType ControllerType() const override { return Types::AnnouncementControllerType::Morv; }
    QStringList AllIpAddresses() override { return AddressesWith(std::nullopt, false); }
    QList<Tools::IPv4Address> AllTypedIpAddresses() override { return TypedAddressesWith(std::nullopt); }

    /// Brings the offered transports up to date (they only grow) and answers them.
    const GUI::ReadOnlyObservableList<Types::AudioTransportType>& AvailableAudioTransportList();
    void CalcAudioTransportTypes();

    qint32 SystemNumber() override { return m_systemNumber; }
    /// Also tells every transmitter that its default group and port moved.
    void SetSystemNumber(qint32 value) override;
    std::shared_ptr<IController> SkerritSystem() override;
    void SetSkerritSystem(const std::shared_ptr<IController>& value) override;
    QList<DevicePtr> SystemDeviceList() override { return Controller::SystemDeviceList(); }
    /// The stored transport while offered, else the first offered one (the stored one stays).
    Types::AudioTransportType AudioTransport() override;
    void SetAudioTransport(Types::AudioTransportType value) override;
    DevicePtr BridgeDevice() override;
    void SetBridgeDevice(const DevicePtr& value) override;
    /// The entry of `BusEntries` with `AudioBusNumber`; none without one.
    BusEntryPtr AudioBus() override;
    void SetAudioBus(const BusEntryPtr& value) override;

    /// Filters of the data form's choices, called by name.
    Q_INVOKABLE bool SkerritSystemsFilter(QObject* candidate);
    Q_INVOKABLE bool BridgeDevicesFilter(QObject* candidate);
    Q_INVOKABLE bool BusEntriesFilter(QObject* candidate);

    // Transmitters.
    /// The transmitters with their list operations and commands.
    RtpTransmitterSet& Transmitters() { return m_transmitters; }
    QList<TransmitterPtr> RtpTransmitterItems() const { return m_transmitters.Items(); }
    QList<std::shared_ptr<IRtpTransmitter>> RtpTransmitters() override { return m_transmitters.Interfaces(); }
    qint32 NextRtpTransmitterID() override { return m_transmitters.NextID(); }
    /// Adds a transmitter while fewer than 50.
    GUI::RelayCommand& AddRtpTransmitterCommand() override { return m_transmitters.AddCommand(); }
    /// Asks, then removes the transmitter with the largest ID, while more than one.
    GUI::RelayCommand& RemoveRtpTransmitterCommand() override { return m_transmitters.RemoveCommand(); }

    /// The bus entries (when the root has a local controller), then the transmitters.
    GUI::ViewModelList OwnedObjects() override;

    void ParseModel(const Record& m) override;
    void ApplyToModel(Record& m) override;

    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;

    /// With Dante, no other bridge-device owner of the root may use the same bridge device; the
    /// CobraNet/Dante bridge needs one.
    static GUI::DataAnnotations::ValidationResultPtr ValidateBridgeDevice(IBridgeDeviceOwner& owner);
    /// The RTP transport needs transmitters.
    static GUI::DataAnnotations::ValidationResultPtr ValidateRtpTransmitters(RemoteMorvController& controller);

protected:
    /// The resolved references follow their IDs back.
    QList<QMetaProperty> EditedProperties() const override;

private:
    static const GUI::RecordBinding<RemoteMorvController, Record> recordBinding;
    void parseRtpTransmitters(const Record& m);
    void applyRtpTransmitters(Record& m);
    void transportRead(const Record& m);
    Types::AudioTransportType m_audioTransport = Types::AudioTransportType::CNet;
    /// The transport came from the controller's record (not the default of a new controller).
    bool m_transportFromRecord = false;
    GUI::ObservableList<Types::AudioTransportType> m_availableTransports;
    GUI::ReadOnlyObservableList<Types::AudioTransportType> m_availableTransportsView{m_availableTransports};
    qint32 m_systemNumber = 0;
    RtpTransmitterSet m_transmitters;

public:
    QIV_PROPERTY_NAME(BusNumber)
    QIV_PROPERTY_NAME(IgnoreUniquenessCheck)
    QIV_PROPERTY_NAME(RtpTransmitters)
    QIV_PROPERTY_NAME(SystemDeviceList)
};

} // namespace ConfigurationObjects::Controllers
