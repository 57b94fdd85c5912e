/*
 * Sends one GET and turns its outcome into a plain return or an exception. The checks go from the
 * outside in: the address before anything is sent, then lateness, then whether an HTTP status came
 * at all, then the status itself. The body is not looked at.
 */
#include "app/entry/ControllerProbe.h"

#include "app/entry/UriTarget.h"
#include "core/ConsoleSettings.h"
#include "services/http/CommunicationError.h"
#include "services/http/ControllerAddress.h"
#include "services/http/HttpError.h"
#include "services/http/QivRequests.h"
#include "services/http/ReplyHolder.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QTimer>

#include <stdexcept>

namespace Shell {

// `manager` is held by reference across the wait and must live until the task ends; `address` is a
// copy owned by the coroutine.
QCoro::Task<> ControllerProbe::ReachAsync(QNetworkAccessManager& manager, QString address, std::chrono::milliseconds bound)
{
    const UriTarget target = UriTarget::Of(address);
    if (target.TargetKind() != UriTarget::Kind::ControllerAddress)
        throw std::invalid_argument(QStringLiteral("'%1' is no controller address").arg(address).toStdString());
    const Helpers::ControllerAddress controller(target.Host().toString(), target.Port());
    const QUrl url = controller.DataService(u"versions", Helpers::ConsoleSettings::Current().ControllerUsesHttps());
    QNetworkRequest request = Helpers::detail::jsonRequest(url, false);
    // A redirect is not followed, so a 302 is itself the answer and ends below as HttpError(302).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(int(bound.count()));
    const Helpers::ReplyHolder reply{manager.get(request)};
    // The transfer time-out counts from the last byte; the bound is for the whole answer.
    bool late = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    // `late` is set before the abort because abort() emits finished() at once, which can resume
    // the wait below while this handler still runs.
    QObject::connect(&deadline, &QTimer::timeout, reply.get(), [&reply, &late] {
        late = true;
        reply->abort();
    });
    deadline.start(bound);
    co_await qCoro(reply.get()).waitForFinished();
    deadline.stop();
    const QString within = QStringLiteral("no answer within %1 ms").arg(bound.count());
    // The transfer time-out and an abort from elsewhere, such as ControllerUidFetch::Abort, show
    // up as these errors without `late` being set.
    if (late || reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError)
        throw Helpers::CommunicationError(Helpers::CommunicationError::Kind::TimedOut, url, within);
    // Qt also reports an error for statuses such as 404, so the presence of a status, not error(),
    // tells whether the controller spoke HTTP. Without one, a refused connection or unknown host
    // is NoConnection, and anything else is Dropped.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || status.toInt() <= 0) {
        const bool refused = reply->error() == QNetworkReply::ConnectionRefusedError || reply->error() == QNetworkReply::HostNotFoundError;
        throw Helpers::CommunicationError(refused ? Helpers::CommunicationError::Kind::NoConnection : Helpers::CommunicationError::Kind::Dropped,
                                          url, reply->errorString());
    }
    if (status.toInt() < 200 || status.toInt() > 299)
        throw Helpers::HttpError(status.toInt(), url);
}

} // namespace Shell
