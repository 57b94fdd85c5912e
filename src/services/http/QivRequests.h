#pragma once
// The JSON requests of the controller's data service, on the caller's QNetworkAccessManager.
//
//   Model::Morv root = co_await Helpers::QivGetAsync<Model::Morv>(manager, address.DataService());
//   co_await Helpers::QivPostAsync(manager, address.DataService(), root);
//
// The GET sends "Content-Type" and "Accept" as "application/json" and no credentials; the POST
// sends Basic authentication with the data-service credentials of the console's settings, then
// the same two headers. Each request has the settings' transfer time-out and answer-size limit;
// redirects are not followed. Failures: HttpError (an error status or a redirect),
// CommunicationError (no connection, time-out, dropped, too large), Model::Json::JsonError (a
// body that is not the record). The requests hold no state and may run concurrently.
#include "model/json/Json.h"
#include "services/http/HttpTransfer.h"

#include <QCoro/QCoroTask>
#include <QNetworkRequest>
#include <QUrl>

class QNetworkAccessManager;

namespace Helpers {

namespace detail {
QNetworkRequest jsonRequest(const QUrl& url, bool withCredentials);
QCoro::Task<HttpResponse> getAsync(QNetworkAccessManager& manager, QUrl url);
QCoro::Task<HttpResponse> postAsync(QNetworkAccessManager& manager, QUrl url, QByteArray body);
} // namespace detail

template <class T> QCoro::Task<T> QivGetAsync(QNetworkAccessManager& manager, QUrl url)
{
    const HttpResponse response = co_await detail::getAsync(manager, std::move(url));
    co_return Model::Json::Read<T>(response.Body);
}

/// The answer once its content has been read; a status other than 2xx throws HttpError.
/// `body` is written before the first suspension, so a temporary may be passed.
template <class R> QCoro::Task<HttpResponse> QivPostAsync(QNetworkAccessManager& manager, QUrl url, const R& body)
{
    QByteArray json = Model::Json::Write(body);
    co_return co_await detail::postAsync(manager, std::move(url), std::move(json));
}

/// The same for a body already written as JSON (the live feed writes its records in a form of its own).
inline QCoro::Task<HttpResponse> QivPostAsync(QNetworkAccessManager& manager, QUrl url, QByteArray json)
{
    return detail::postAsync(manager, std::move(url), std::move(json));
}

} // namespace Helpers
