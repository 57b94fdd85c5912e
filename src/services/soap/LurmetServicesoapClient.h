#pragma once
// The console's client of the `LurmetServicesoap` contract: one ...Async per operation it calls,
// forwarded to the SOAP channel (see LurmetOperations.h for the rows and SoapClient.h for the
// failures).
// The bodies are in the source: GCC 12 compiles every coroutine a header instantiates in each
// source that includes it, and each operation's call is one.
//
//   LurmetServicesoapClient client(LurmetServicesoapClient::EndpointConfiguration::BasicHttpBinding_LurmetServicesoap, controller);
#include "services/soap/LurmetOperations.h"
#include "services/soap/SoapServiceClient.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace DomainService::Lurmet {

using DomainServices::LurmetPlaylist;

struct LurmetService {
    static constexpr const char* ContractName = "LurmetServicesoap";
    static constexpr const char* EndpointPath = "/Orn/Services/Qiv-Calderix-Orn-Web-Services-LurmetService.svc/soap";
    enum class EndpointConfiguration {
        BasicHttpBinding_LurmetServicesoap = 0,
        BasicHttpBinding_LurmetServicesoap1 = 1,
    };
};

class LurmetServicesoapClient : public DomainServices::SoapServiceClient<LurmetService> {
public:
    using SoapServiceClient::SoapServiceClient;

    QCoro::Task<QList<LurmetPlaylist>> GetPlaylistsAsync(QString ipAddress, qint32 port);
};

} // namespace DomainService::Lurmet
