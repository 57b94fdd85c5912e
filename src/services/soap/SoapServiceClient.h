#pragma once
// What the three service clients share: their two endpoint configurations, their constructors
// and their SOAP channel. `Service` names the contract, its endpoint path below the controller's
// address and its `EndpointConfiguration` (0: plain HTTP, the one the console uses; 1: HTTPS).
#include "services/http/ControllerAddress.h"
#include "services/soap/SoapClient.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

namespace DomainServices {

template <class Service> class SoapServiceClient {
public:
    using EndpointConfiguration = typename Service::EndpointConfiguration;
    static constexpr const char* ContractName = Service::ContractName;
    static constexpr const char* EndpointPath = Service::EndpointPath;

    /// The endpoint at `address` (the whole URL); throws std::invalid_argument for an unknown
    /// configuration or an address of the other scheme.
    SoapServiceClient(EndpointConfiguration configuration, const QString& address)
        : m_channel(QString::fromLatin1(ContractName), int(configuration), QUrl(address))
    {
    }
    SoapServiceClient(EndpointConfiguration configuration, const Helpers::ControllerAddress& controller)
        : m_channel(QString::fromLatin1(ContractName), int(configuration), controller, QString::fromLatin1(EndpointPath))
    {
    }

    SoapClient& Channel() { return m_channel; }
    QCoro::Task<void> OpenAsync() { return m_channel.OpenAsync(); }
    QCoro::Task<void> CloseAsync() { return m_channel.CloseAsync(); }

protected:
    SoapClient m_channel;
};

} // namespace DomainServices
