/*
 * Carries the GET and POST that the typed JSON templates call: headers are built, the redacted URL
 * is logged, the transfer is awaited, and a status outside 2xx becomes HttpError before anyone
 * reads the body.
 */
#include "services/http/QivRequests.h"

#include "core/ConsoleSettings.h"
#include "logging/Logger.h"
#include "services/http/ControllerAddress.h"

namespace Helpers {

namespace detail {

QNetworkRequest jsonRequest(const QUrl& url, bool withCredentials)
{
    QNetworkRequest request(url);
    if (withCredentials) {
        const ConsoleSettings& settings = ConsoleSettings::Current();
        // Basic authentication encodes "name:password" as one text, and the receiver splits it at
        // the first colon, so the user name must hold none.
        const QByteArray pair = (settings.DataServiceUserName() + u':' + settings.DataServicePassword()).toUtf8();
        request.setRawHeader("Authorization", "Basic " + pair.toBase64());
    }
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("Accept", "application/json");
    return request;
}

QCoro::Task<HttpResponse> getAsync(QNetworkAccessManager& manager, QUrl url)
{
    Logging::Logger::Debug("GET {Url}", ControllerAddress::Redacted(url).toString());
    HttpResponse response = co_await HttpTransfer::SendAsync(manager, jsonRequest(url, false), "GET");
    response.EnsureSuccess();
    co_return response;
}

// The URL and body are taken by value so that the coroutine's frame owns them across the
// suspension.
QCoro::Task<HttpResponse> postAsync(QNetworkAccessManager& manager, QUrl url, QByteArray body)
{
    Logging::Logger::Debug("POST {Url}", ControllerAddress::Redacted(url).toString());
    HttpResponse response = co_await HttpTransfer::SendAsync(manager, jsonRequest(url, true), "POST", std::move(body));
    response.EnsureSuccess();
    co_return response;
}

} // namespace detail

} // namespace Helpers
