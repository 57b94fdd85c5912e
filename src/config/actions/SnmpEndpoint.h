#pragma once
// A receiver of the SNMP traps the controller sends for faults: address, port and community.

#include "config/interfaces/ISnmpEndpoint.h"
#include "config/tools/ipv4/IPv4Address.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/SnmpEndpoint.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class SnmpEndpoint : public GUI::QivViewModelBase,
                     public Interfaces::ISnmpEndpoint,
                     public Interfaces::IModelParser<Model::SnmpEndpoint> {
    Q_OBJECT
    QIV_WRITABLE(std::optional<QString>, IP)
    QIV_WRITABLE(QString, IPAddressString)
    QIV_COMPUTED(OVERRIDE, QString, SortableIPAddress)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, Port, PortStringProperty, DisplayStringProperty)
    QIV_WRITABLE(QString, PortString)
    /// Never absent: an absent community reads as the empty text.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<QString>, Community, DisplayStringProperty)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    using Address = std::optional<Tools::IPv4Address>;

    /// An endpoint at 127.0.0.1 with no port and no community.
    SnmpEndpoint();
    /// What the SNMP page adds: 127.0.0.1, port 0 and the installation's default community.
    static std::shared_ptr<SnmpEndpoint> NewEndpoint();

    Address IPAddress() const { return m_ip; }
    void SetIPAddress(const Address& value);
    /// The address in its standard text form; absent without one.
    std::optional<QString> IP() override;
    /// A text that is no address clears the address.
    void SetIP(const std::optional<QString>& value) override;
    QString IPAddressString() const;
    /// A text that is no address clears the address; marks the endpoint changed in any case.
    void SetIPAddressString(const QString& text);
    /// The port in decimal; the empty text without one.
    QString PortString() override;
    /// A text that is no 32-bit number clears the port.
    void SetPortString(const QString& text) override;

    GUI::ViewModelList OwnedObjects() override { return {}; }

    /// Throws when the record's address is not an IP address.
    void ParseModel(const Model::SnmpEndpoint& m) override;
    void ApplyToModel(Model::SnmpEndpoint& m) override;

    static GUI::DataAnnotations::ValidationResultPtr ValidateEndpoint(SnmpEndpoint& endpoint);

private:
    static const GUI::RecordBinding<SnmpEndpoint, Model::SnmpEndpoint> recordBinding;

    Address m_ip;

public:
    QIV_PROPERTY_NAME(IPAddress)
};

} // namespace ConfigurationObjects
