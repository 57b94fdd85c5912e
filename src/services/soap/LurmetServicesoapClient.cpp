/*
 * Passes the display's address and port to the playlist operation and returns the channel's task
 * directly.
 */
#include "services/soap/LurmetServicesoapClient.h"

namespace DomainService::Lurmet {

QCoro::Task<QList<LurmetPlaylist>> LurmetServicesoapClient::GetPlaylistsAsync(QString ipAddress, qint32 port)
{
    return m_channel.CallAsync(Operations::GetPlaylists, std::move(ipAddress), port);
}

} // namespace DomainService::Lurmet
