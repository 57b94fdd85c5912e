#pragma once
// The console's client of the `LurmetServicesoap` contract: one ...Async per operation it calls,
// forwarded to the SOAP channel (see LurmetOperations.h for the rows and SoapClient.h for the
// failures).
//
//   LurmetServicesoapClient client(LurmetServicesoapClient::EndpointConfiguration::BasicHttpBinding_LurmetServicesoap, controller);
#include "services/http/ControllerAddress.h"
#include "services/soap/LurmetOperations.h"
#include "services/soap/SoapClient.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

namespace DomainService::Lurmet {

using DomainServices::LurmetPlaylist;

class LurmetServicesoapClient {
public:
    /// 0: plain HTTP, the one the console uses; 1: the same over HTTPS.
    enum class EndpointConfiguration {
        BasicHttpBinding_LurmetServicesoap = 0,
        BasicHttpBinding_LurmetServicesoap1 = 1,
    };
    static constexpr const char* ContractName = "LurmetServicesoap";
    /// Below the controller's address.
    static constexpr const char* EndpointPath = "/Orn/Services/Qiv-Calderix-Orn-Web-Services-LurmetService.svc/soap";

    /// The endpoint at `address` (the whole URL); throws std::invalid_argument for an unknown
    /// configuration or an address of the other scheme.
    LurmetServicesoapClient(EndpointConfiguration configuration, const QString& address)
        : m_channel(QString::fromLatin1(ContractName), int(configuration), QUrl(address))
    {
    }
    LurmetServicesoapClient(EndpointConfiguration configuration, const Helpers::ControllerAddress& controller)
        : m_channel(QString::fromLatin1(ContractName), int(configuration), controller, QString::fromLatin1(EndpointPath))
    {
    }

    DomainServices::SoapClient& Channel() { return m_channel; }
    QCoro::Task<void> OpenAsync() { return m_channel.OpenAsync(); }
    QCoro::Task<void> CloseAsync() { return m_channel.CloseAsync(); }

    QCoro::Task<QList<LurmetPlaylist>> GetPlaylistsAsync(QString ipAddress, qint32 port) { return m_channel.CallAsync(Operations::GetPlaylists, std::move(ipAddress), port); }

private:
    DomainServices::SoapClient m_channel;
};

} // namespace DomainService::Lurmet
