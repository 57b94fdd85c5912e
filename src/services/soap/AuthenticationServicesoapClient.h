#pragma once
// The console's client of the `AuthenticationServicesoap` contract: one ...Async per operation it calls,
// forwarded to the SOAP channel (see AuthenticationOperations.h for the rows and SoapClient.h for the
// failures).
//
//   AuthenticationServicesoapClient client(AuthenticationServicesoapClient::EndpointConfiguration::BasicHttpBinding_AuthenticationServicesoap, controller);
#include "services/soap/AuthenticationOperations.h"
#include "services/soap/SoapServiceClient.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace DomainServices::Authentication {

struct AuthenticationService {
    static constexpr const char* ContractName = "AuthenticationServicesoap";
    static constexpr const char* EndpointPath = "/Orn/Services/Qiv-Calderix-Orn-Web-Services-AuthenticationService.svc/soap";
    enum class EndpointConfiguration {
        BasicHttpBinding_AuthenticationServicesoap = 0,
        BasicHttpBinding_AuthenticationServicesoap1 = 1,
    };
};

class AuthenticationServicesoapClient : public DomainServices::SoapServiceClient<AuthenticationService> {
public:
    using SoapServiceClient::SoapServiceClient;

    QCoro::Task<QueryResultOfApplicationUser> GetUserAsync() { return m_channel.CallAsync(Operations::GetUser); }
    QCoro::Task<QueryResultOfApplicationUser> LoginAsync(QString userName, QString password, bool isPersistent, QString customData)
    {
        return m_channel.CallAsync(Operations::Login, std::move(userName), std::move(password), isPersistent, std::move(customData));
    }
    QCoro::Task<QueryResultOfApplicationUser> LogoutAsync() { return m_channel.CallAsync(Operations::Logout); }
};

} // namespace DomainServices::Authentication
