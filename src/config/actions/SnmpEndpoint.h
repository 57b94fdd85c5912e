#pragma once
// A receiver of the SNMP traps the controller sends for faults: address, port and community.

#include "config/controllers/tools/IPv4Address.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/SnmpEndpoint.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class SnmpEndpoint : public GUI::QivViewModelBase {
    Q_OBJECT
    Q_PROPERTY(std::optional<ConfigurationObjects::Tools::IPv4Address> IP READ IP WRITE SetIP)
    Q_PROPERTY(QString IPAddressString READ IPAddressString WRITE SetIPAddressString)
    Q_PROPERTY(QString SortableIPAddress READ SortableIPAddress)
    Q_PROPERTY(std::optional<qint32> Port READ Port WRITE SetPort)
    Q_PROPERTY(std::optional<QString> PortString READ PortString WRITE SetPortString)
    Q_PROPERTY(QString Community READ Community WRITE SetCommunity)
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    using Address = std::optional<Tools::IPv4Address>;

    /// An endpoint at 127.0.0.1 with no port and no community.
    SnmpEndpoint();
    /// What the SNMP page adds: 127.0.0.1, port 0 and the installation's default community.
    static std::shared_ptr<SnmpEndpoint> NewEndpoint();

    Address IP() const { return m_ip; }
    void SetIP(const Address& value);
    QString IPAddressString() const;
    /// A text that is no address clears the address.
    void SetIPAddressString(const QString& text);
    QString SortableIPAddress() const;
    std::optional<qint32> Port() const { return m_port; }
    void SetPort(const std::optional<qint32>& value);
    std::optional<QString> PortString() const;
    /// A text that is no 32-bit number clears the port.
    void SetPortString(const std::optional<QString>& text);
    QString Community() const { return m_community.value_or(QString()); }
    void SetCommunity(const std::optional<QString>& value);

    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override;

    /// Throws when the record's address is not an IP address.
    void ParseModel(const Model::SnmpEndpoint& m);
    void ApplyToModel(Model::SnmpEndpoint& m) const;

    static GUI::DataAnnotations::ValidationResultPtr ValidateEndpoint(SnmpEndpoint& endpoint);

private:
    Address m_ip;
    std::optional<qint32> m_port;
    std::optional<QString> m_community;
};

} // namespace ConfigurationObjects
