#pragma once
// The overall deadline of one request to the controller. The transfer time-out ends a request
// only after a pause; an answer that trickles in a byte at a time would hold its caller for ever.
// Armed on the reply, it aborts the reply once the deadline has passed and remembers that it did.
//
//   const Helpers::RequestDeadline deadline(reply.get(), settings.ControllerRequestDeadlineMs());
//   co_await qCoro(reply.get()).waitForFinished();
//   if (deadline.Passed()) throw ...;
#include <QNetworkReply>
#include <QTimer>

#include <memory>

namespace Helpers {

class RequestDeadline {
public:
    RequestDeadline(QNetworkReply* reply, int milliseconds) : m_passed(std::make_shared<bool>(false)), m_milliseconds(milliseconds)
    {
        // A child of the reply: it goes with it.
        auto* timer = new QTimer(reply);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, reply, [reply, passed = m_passed] {
            *passed = true;
            reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
        timer->start(milliseconds);
    }

    bool Passed() const { return *m_passed; }
    int Milliseconds() const { return m_milliseconds; }

private:
    std::shared_ptr<bool> m_passed;
    int m_milliseconds;
};

} // namespace Helpers
