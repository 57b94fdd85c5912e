#pragma once
// A host name (or address) with an optional port: SIP proxies, STUN servers, the controller's local
// SIP address. Each owner fixes two settings for the value's lifetime: whether a host is required and
// the port that applies when none is given. The text form is the host, ':' and the port.

#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "core/annotations/ValidationResult.h"

#include <QString>

#include <memory>
#include <optional>

namespace GUI::Tools {

class IpLocation : public QivViewModelBase {
    Q_OBJECT
    Q_PROPERTY(std::optional<QString> HostName READ HostName WRITE SetHostName)
    Q_PROPERTY(std::optional<qint32> Port READ Port WRITE SetPort)
    Q_PROPERTY(std::optional<QString> PortString READ PortString WRITE SetPortString)
    Q_PROPERTY(bool HasPort READ HasPort)
    Q_PROPERTY(std::optional<qint32> DefaultPort READ DefaultPort)
    Q_PROPERTY(bool Required READ Required)
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    explicit IpLocation(bool required = false, std::optional<qint32> defaultPort = std::nullopt);

    /// A new value from the text form. An empty text gives an empty host and no port; a text with
    /// ':' gives the first piece as host and the second as port (further pieces are ignored).
    /// Throws std::invalid_argument, naming the text, when the port piece is not a 32-bit decimal
    /// integer. A port outside 1 to 65535 is read as it is and fails the port's rule.
    static std::shared_ptr<IpLocation> Parse(const std::optional<QString>& text, bool required,
                                             std::optional<qint32> defaultPort);

    std::optional<QString> HostName() const { return m_hostName; }
    void SetHostName(const std::optional<QString>& value);
    /// None without a host; else the set port, else the default port, which the read keeps as the
    /// set port from then on.
    std::optional<qint32> Port();
    void SetPort(const std::optional<qint32>& value);
    std::optional<QString> PortString();
    /// Text that is not a 32-bit decimal integer clears the port.
    void SetPortString(const std::optional<QString>& value);
    /// The port part is offered only once there is a host.
    bool HasPort() const { return hasHost(); }
    std::optional<qint32> DefaultPort() const { return m_defaultPort; }
    bool Required() const { return m_required; }
    RelayCommand& ResetPortCommand() { return m_resetPortCommand; }

    QString DisplayString() override;
    GUI::ViewModelList OwnedObjects() override { return {}; }
    /// Host, ':' and port when there is a port, else the host; the empty text for neither.
    QString ToString();

    std::shared_ptr<IpLocation> Clone();

    static DataAnnotations::ValidationResultPtr ValidateHostName(IpLocation& location);
    static DataAnnotations::ValidationResultPtr ValidatePort(IpLocation& location);

private:
    bool hasHost() const { return m_hostName && !m_hostName->isEmpty(); }

    std::optional<QString> m_hostName;
    std::optional<qint32> m_port;
    std::optional<qint32> m_defaultPort;
    bool m_required;
    RelayCommand m_resetPortCommand;
};

} // namespace GUI::Tools
