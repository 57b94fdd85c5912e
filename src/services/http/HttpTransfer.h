#pragma once
// One request to the controller on the caller's QNetworkAccessManager, with what every request
// has: the transfer time-out and the answer-size limit of the console's settings, and redirects
// never followed. Used by the JSON requests and the SOAP client; runs on the manager's thread.
//
//   HttpResponse answer = co_await HttpTransfer::SendAsync(manager, request, "POST", body);
// The answer comes back whatever its status; a transfer that ends without one throws
// CommunicationError.
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QNetworkRequest>
#include <QPair>
#include <QUrl>

class QNetworkAccessManager;

namespace Helpers {

struct HttpResponse {
    int Status = 0;
    QByteArray Body;
    QList<QPair<QByteArray, QByteArray>> Headers;
    QUrl Url;

    /// The first header named `name` (any case), or empty.
    QByteArray Header(QByteArrayView name) const;
    /// Throws HttpError unless the status is 2xx.
    void EnsureSuccess() const;
};

class HttpTransfer {
public:
    HttpTransfer() = delete;

    static QCoro::Task<HttpResponse> SendAsync(QNetworkAccessManager& manager, QNetworkRequest request, QByteArray verb,
                                               QByteArray body = {});
};

} // namespace Helpers
