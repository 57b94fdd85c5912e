#include "services/http/HttpTransfer.h"

#include "core/ConsoleSettings.h"
#include "services/http/CommunicationError.h"
#include "services/http/HttpError.h"
#include "services/http/ReplyHolder.h"
#include "services/http/RequestDeadline.h"
#include "services/http/SendAtOnce.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <QPointer>

namespace Helpers {

QByteArray HttpResponse::Header(QByteArrayView name) const
{
    for (const auto& [key, value] : Headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

void HttpResponse::EnsureSuccess() const
{
    if (Status < 200 || Status > 299)
        throw HttpError(Status, Url);
}

namespace {

CommunicationError::Kind kindOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::SslHandshakeFailedError:
        return CommunicationError::Kind::NoConnection;
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return CommunicationError::Kind::TimedOut;
    default:
        return CommunicationError::Kind::Dropped;
    }
}

} // namespace

QCoro::Task<HttpResponse> HttpTransfer::SendAsync(QNetworkAccessManager& manager, QNetworkRequest request, QByteArray verb,
                                                  QByteArray body)
{
    const ConsoleSettings& settings = ConsoleSettings::Current();
    const qint64 limit = settings.MaxControllerReplyBytes();
    request.setTransferTimeout(settings.ControllerTransferTimeoutMs());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    // A body Qt writes in pieces leaves without waiting for the controller's acknowledgements: on
    // the connection kept from the request before, and on a new one once it is sending.
    const bool inPieces = body.size() > SendAtOnce::OneWriteBytes;
    if (inPieces)
        SendAtOnce::ApplyTo(request.url());
    const ReplyHolder reply{verb == "GET" ? manager.get(request) : manager.sendCustomRequest(request, verb, body)};
    if (inPieces) {
        QObject::connect(reply.get(), &QNetworkReply::uploadProgress, reply.get(), [url = request.url(), applied = false](qint64 sent, qint64) mutable {
            if (!applied && sent > 0) {
                applied = true;
                SendAtOnce::ApplyTo(url);
            }
        });
    }
    const RequestDeadline deadline(reply.get(), settings.ControllerRequestDeadlineMs());
    // Whether the whole body came (as the transfer counts it): a reply that fails after that did
    // not go unanswered, its body could not be read.
    bool bodyArrived = false;
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(), [&bodyArrived](qint64 received, qint64 total) {
        bodyArrived = bodyArrived || (total > 0 && received >= total);
    });

    // The body is taken as it arrives: read at the end in one piece, a large answer (a whole site)
    // would be copied at once and hold the window up.
    bool tooLarge = false;
    QByteArray received;
    auto announcedTooLarge = [&reply, &tooLarge, &received, limit] {
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && announced.toLongLong() > limit) {
            tooLarge = true;
            reply->abort();
        } else if (announced.isValid() && received.isEmpty()) {
            received.reserve(announced.toLongLong());
        }
    };
    auto take = [&reply, &tooLarge, &received, limit] {
        if (tooLarge)
            return;
        received += reply->readAll();
        if (received.size() > limit) {
            tooLarge = true;
            reply->abort();
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), announcedTooLarge);
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), take);

    co_await qCoro(reply.get()).waitForFinished();

    const QUrl url = request.url();
    if (tooLarge)
        throw CommunicationError(CommunicationError::Kind::TooLarge, url, QStringLiteral("more than %1 bytes").arg(limit));
    if (deadline.Passed())
        throw CommunicationError(CommunicationError::Kind::TimedOut, url,
                                 QStringLiteral("the answer did not complete within %1 ms").arg(deadline.Milliseconds()));
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || status.toInt() <= 0)
        throw CommunicationError(kindOf(reply->error()), url, reply->errorString());
    HttpResponse response;
    response.Status = status.toInt();
    response.Url = url;
    for (const auto& pair : reply->rawHeaderPairs())
        response.Headers.append(pair);
    take();
    if (tooLarge)
        throw CommunicationError(CommunicationError::Kind::TooLarge, url, QStringLiteral("more than %1 bytes").arg(limit));
    response.Body = std::move(received);
    const QByteArray encoding = response.Header("Content-Encoding").trimmed().toLower();
    const bool compressed = !encoding.isEmpty() && encoding != "identity";
    // A compressed body that does not decompress: the controller answered, but not readably.
    if (compressed && reply->error() != QNetworkReply::NoError && (bodyArrived || reply->error() == QNetworkReply::ProtocolFailure))
        throw Logging::LocatedException(QStringLiteral("The answer from %1 cannot be read: its %2 body is broken (%3)")
                                            .arg(url.toString(QUrl::RemoveUserInfo), QString::fromLatin1(encoding), reply->errorString()));
    // A reply cut short after its headers ends in an error with the status already known.
    if (reply->error() == QNetworkReply::RemoteHostClosedError || reply->error() == QNetworkReply::OperationCanceledError
        || reply->error() == QNetworkReply::TimeoutError)
        throw CommunicationError(kindOf(reply->error()), url, reply->errorString());
    co_return response;
}

} // namespace Helpers
