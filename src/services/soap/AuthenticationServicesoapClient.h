#pragma once
// The console's client of the `AuthenticationServicesoap` contract: one ...Async per operation it calls,
// forwarded to the SOAP channel (see AuthenticationOperations.h for the rows and SoapClient.h for the
// failures).
//
//   AuthenticationServicesoapClient client(AuthenticationServicesoapClient::EndpointConfiguration::BasicHttpBinding_AuthenticationServicesoap, controller);
#include "services/http/ControllerAddress.h"
#include "services/soap/AuthenticationOperations.h"
#include "services/soap/SoapClient.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

namespace DomainServices::Authentication {

class AuthenticationServicesoapClient {
public:
    /// 0: plain HTTP, the one the console uses; 1: the same over HTTPS.
    enum class EndpointConfiguration {
        BasicHttpBinding_AuthenticationServicesoap = 0,
        BasicHttpBinding_AuthenticationServicesoap1 = 1,
    };
    static constexpr const char* ContractName = "AuthenticationServicesoap";
    /// Below the controller's address.
    static constexpr const char* EndpointPath = "/Orn/Services/Qiv-Calderix-Orn-Web-Services-AuthenticationService.svc/soap";

    /// The endpoint at `address` (the whole URL); throws std::invalid_argument for an unknown
    /// configuration or an address of the other scheme.
    AuthenticationServicesoapClient(EndpointConfiguration configuration, const QString& address)
        : m_channel(QString::fromLatin1(ContractName), int(configuration), QUrl(address))
    {
    }
    AuthenticationServicesoapClient(EndpointConfiguration configuration, const Helpers::ControllerAddress& controller)
        : m_channel(QString::fromLatin1(ContractName), int(configuration), controller, QString::fromLatin1(EndpointPath))
    {
    }

    DomainServices::SoapClient& Channel() { return m_channel; }
    QCoro::Task<void> OpenAsync() { return m_channel.OpenAsync(); }
    QCoro::Task<void> CloseAsync() { return m_channel.CloseAsync(); }

    QCoro::Task<QueryResultOfApplicationUser> GetUserAsync() { return m_channel.CallAsync(Operations::GetUser); }
    QCoro::Task<QueryResultOfApplicationUser> LoginAsync(QString userName, QString password, bool isPersistent, QString customData) { return m_channel.CallAsync(Operations::Login, std::move(userName), std::move(password), isPersistent, std::move(customData)); }
    QCoro::Task<QueryResultOfApplicationUser> LogoutAsync() { return m_channel.CallAsync(Operations::Logout); }

private:
    DomainServices::SoapClient m_channel;
};

} // namespace DomainServices::Authentication
