/*
 * Forwards each call to the inherited channel with its operation row, handing back the channel's
 * task rather than awaiting it here.
 */
#include "services/soap/AuthenticationServicesoapClient.h"

namespace DomainServices::Authentication {

QCoro::Task<QueryResultOfApplicationUser> AuthenticationServicesoapClient::GetUserAsync()
{
    return m_channel.CallAsync(Operations::GetUser);
}

QCoro::Task<QueryResultOfApplicationUser>
AuthenticationServicesoapClient::LoginAsync(QString userName, QString password, bool isPersistent, QString customData)
{
    // The order must match the row's parameter names; swapping the name and the password would
    // still compile, both being QString.
    return m_channel.CallAsync(Operations::Login, std::move(userName), std::move(password), isPersistent, std::move(customData));
}

QCoro::Task<QueryResultOfApplicationUser> AuthenticationServicesoapClient::LogoutAsync()
{
    return m_channel.CallAsync(Operations::Logout);
}

} // namespace DomainServices::Authentication
