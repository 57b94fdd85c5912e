#pragma once
// One Dante module of a device: its Dante name, MAC and IP address, and its transmit and receive
// channels. The device lays the modules out per type; only a generic Dante device and the M26
// station let the operator choose the channel counts.

#include "config/devices/endpoints/DanteReceiver.h"
#include "config/devices/endpoints/DanteTransmitter.h"
#include "config/devices/endpoints/IDanteChannel.h"
#include "config/devices/endpoints/IDanteModule.h"
#include "config/devices/interfaces/IDanteModuleOwner.h"
#include "core/ChildList.h"
#include "core/IModelParser.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/SubUnit.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

class DanteModule : public GUI::QivViewModelBase,
                    public Interfaces::IDanteModule,
                    public Interfaces::IDanteTransmitterOwner,
                    public Interfaces::IDanteReceiverOwner,
                    public ConfigurationObjects::Interfaces::IModelParser<Model::Devices::SubUnit> {
    Q_OBJECT
    QIV_CHILD_LIST_EDIT_OVERRIDE(ConfigurationObjects::Devices::Interfaces::IDanteReceiver, DanteReceiver, DanteReceivers, m_receivers)
    QIV_CHILD_LIST_EDIT_OVERRIDE(ConfigurationObjects::Devices::Interfaces::IDanteTransmitter, DanteTransmitter, DanteTransmitters,
                                 m_transmitters)
    Q_PROPERTY(qint32 ReceiverCount READ ReceiverCount WRITE SetReceiverCount)
    QIV_COMPUTED_AS(OVERRIDE, bool, CanEditReceivers, canEditChannels())
    /// The module's name, or "Unknown Dante Module".
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Name, DisplayStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, MacAddress)
    Q_PROPERTY(QString IpAddress READ IpAddress WRITE SetIpAddress)
    Q_PROPERTY(qint32 TransmitterCount READ TransmitterCount WRITE SetTransmitterCount)
    QIV_COMPUTED_AS(OVERRIDE, bool, CanEditTransmitters, canEditChannels())

public:
    using TransmitterPtr = std::shared_ptr<Interfaces::IDanteTransmitter>;
    using ReceiverPtr = std::shared_ptr<Interfaces::IDanteReceiver>;
    static constexpr qint32 MaxChannels = 16;

    /// `owner` is non-owning: the device holds its modules.
    explicit DanteModule(Interfaces::IDanteModuleOwner* owner = nullptr) : m_owner(owner) {}

    Interfaces::IDanteModuleOwner* Owner() override { return m_owner; }
    void SetOwner(Interfaces::IDanteModuleOwner* owner) { m_owner = owner; }
    IMorv* ParentSystem() override;

    /// Stores "0.0.0.0" when none is stored yet.
    QString IpAddress() override;
    /// Also raises the owner's "IP": a device shows its first module's address as its own.
    void SetIpAddress(const QString& value) override;

    qint32 DanteReceiverCount() override { return qint32(m_receivers.size()); }

    qint32 TransmitterCount() override { return qint32(m_transmitters.size()); }
    /// Only on the two editable types: limited to 0..16, new channels "Tx{n}" numbered from the count.
    void SetTransmitterCount(qint32 value) override;
    qint32 ReceiverCount() override { return qint32(m_receivers.size()); }
    void SetReceiverCount(qint32 value) override;

    /// Replaces the channels with the given ones, as they are.
    void SetTransmitters(const QList<TransmitterPtr>& transmitters);
    void SetReceivers(const QList<ReceiverPtr>& receivers);
    /// Takes over a discovered module: its name and address (not its MAC address) and channels.
    void Match(Interfaces::IDanteModule& incoming);
    /// Copies what `source` has: names and addresses that are set, channel lists it owns.
    void MergeFrom(Interfaces::IDanteModule& source);
    void MergeFrom(DanteModule& source) { MergeFrom(static_cast<Interfaces::IDanteModule&>(source)); }
    using GUI::QivViewModelBase::MergeFrom;
    /// A copy with the channels cloned, for `owner`; throws "Failure cloning dante module" when no
    /// copy results.
    std::shared_ptr<DanteModule> Clone(Interfaces::IDanteModuleOwner* owner);
    std::shared_ptr<DanteModule> Clone() { return Clone(m_owner); }

    /// Every transmitter, then every receiver.
    GUI::ViewModelList OwnedObjects() override;

    void ParseModel(const Model::Devices::SubUnit& record) override;
    void ApplyToModel(Model::Devices::SubUnit& record) override;

    static GUI::DataAnnotations::ValidationResultPtr ValidateTransmittersAndReceivers(DanteModule& module);

protected:
    /// The counts follow the channel lists; edits keep the settings only.
    QList<QMetaProperty> EditedProperties() const override;

private:
    bool canEditChannels();
    bool isGenericDante();
    void raiseOnOwner(const QString& property);

    std::optional<QString> m_ipAddress;
    Interfaces::IDanteModuleOwner* m_owner;

public:
    QIV_PROPERTY_NAME(DanteReceivers)
    QIV_PROPERTY_NAME(DanteTransmitters)
};

} // namespace ConfigurationObjects::Devices

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::Interfaces::IDanteReceiver)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::Interfaces::IDanteTransmitter)
