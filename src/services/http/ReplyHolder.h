#pragma once
// Ends a network reply with the coroutine that made it, however that ends (a dropped task
// included): nothing of the reply calls back into a frame that is gone, and a manager that went
// first has already deleted it.
//
//   const Helpers::ReplyHolder reply{manager.get(request)};
//   co_await qCoro(reply.get()).waitForFinished();

#include <QNetworkReply>
#include <QPointer>

namespace Helpers {

struct ReplyHolder {
    QPointer<QNetworkReply> reply;

    ReplyHolder(QNetworkReply* made) : reply(made) {}
    ReplyHolder(const ReplyHolder&) = delete;
    ReplyHolder& operator=(const ReplyHolder&) = delete;
    ~ReplyHolder()
    {
        if (!reply)
            return;
        QObject::disconnect(reply, nullptr, nullptr, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    QNetworkReply* operator->() const { return reply.data(); }
    QNetworkReply* get() const { return reply.data(); }
};

} // namespace Helpers
