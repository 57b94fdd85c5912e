/*
 * Streams a URL's body into a temporary file that takes the target path only on commit. A signal
 * handler writes the chunks while the coroutine waits; after the wait the outcome is sorted into
 * write failure, time-out, lost connection or HTTP error, and a 2xx answer that passes these
 * checks is committed.
 */
#include "platform/Downloader.h"

#include "core/ConsoleSettings.h"
#include "services/http/CommunicationError.h"
#include "services/http/HttpError.h"
#include "services/http/ReplyHolder.h"
#include "services/http/RequestDeadline.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>

#include <stdexcept>

namespace Platform {

namespace {

std::runtime_error fileError(const QSaveFile& file)
{
    return std::runtime_error(QStringLiteral("%1 cannot be written: %2").arg(file.fileName(), file.errorString()).toStdString());
}

} // namespace

Downloader::Downloader() : m_manager(std::make_unique<QNetworkAccessManager>()) {}

Downloader::~Downloader() = default;

QCoro::Task<> Downloader::DownloadAsync(QUrl url, QString path, Progress progress)
{
    // Opened before the request is made, so a path that cannot be written fails without any
    // network traffic.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw fileError(file);

    QNetworkRequest request(url);
    request.setTransferTimeout(Helpers::ConsoleSettings::Current().ControllerTransferTimeoutMs());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const Helpers::ReplyHolder holder{m_manager->get(request)};
    QNetworkReply* reply = holder.get();
    // The transfer time-out starts again as bytes move, so a slow trickle could run on; this
    // limits the request as a whole.
    const Helpers::RequestDeadline deadline(reply, Helpers::ConsoleSettings::Current().ControllerRequestDeadlineMs());

    bool writeFailed = false;
    // The captured references point into the coroutine's frame, which stays in place during the
    // wait below.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, &file, &writeFailed] {
        const QByteArray chunk = reply->readAll();
        if (!writeFailed && file.write(chunk) != chunk.size()) {
            writeFailed = true;
            reply->abort();
        }
    });
    if (progress)
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, progress);

    co_await qCoro(reply).waitForFinished();

    // Tested first: abort() leaves OperationCanceledError, which the later check would report as a
    // time-out.
    if (writeFailed) {
        file.cancelWriting();
        throw fileError(file);
    }
    if (deadline.Passed()) {
        file.cancelWriting();
        throw Helpers::CommunicationError(Helpers::CommunicationError::Kind::TimedOut, url,
                                          QStringLiteral("the download did not complete within %1 ms").arg(deadline.Milliseconds()));
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A status alone is not enough: a 200 whose connection drops midway has RemoteHostClosedError
    // and becomes NoConnection. A plain 404, or a 302 that is not followed, gets past this test
    // and ends as HttpError below.
    if (!status.isValid() || status.toInt() <= 0 || reply->error() == QNetworkReply::RemoteHostClosedError
        || reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError) {
        file.cancelWriting();
        const auto kind = reply->error() == QNetworkReply::TimeoutError || reply->error() == QNetworkReply::OperationCanceledError
                              ? Helpers::CommunicationError::Kind::TimedOut
                              : Helpers::CommunicationError::Kind::NoConnection;
        throw Helpers::CommunicationError(kind, url, reply->errorString());
    }
    if (status.toInt() < 200 || status.toInt() > 299) {
        file.cancelWriting();
        throw Helpers::HttpError(status.toInt(), url);
    }
    // Takes what no readyRead has read yet; an empty rest writes 0 of 0 bytes and passes.
    const QByteArray rest = reply->readAll();
    if (file.write(rest) != rest.size() || !file.commit())
        throw fileError(file);
}

} // namespace Platform
