#pragma once
// The console's client of the `AuthenticationServicesoap` contract: one ...Async per operation it calls,
// forwarded to the SOAP channel (see AuthenticationOperations.h for the rows and SoapClient.h for the
// failures).
// The bodies are in the source: GCC 12 compiles every coroutine a header instantiates in each
// source that includes it, and each operation's call is one.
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

    QCoro::Task<QueryResultOfApplicationUser> GetUserAsync();
    QCoro::Task<QueryResultOfApplicationUser> LoginAsync(QString userName, QString password, bool isPersistent, QString customData);
    QCoro::Task<QueryResultOfApplicationUser> LogoutAsync();
};

} // namespace DomainServices::Authentication
