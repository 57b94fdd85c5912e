#pragma once
// Whether a controller answers at all, before anything waits for it: one GET of the data
// service's "versions" list ("Accept: application/json") that must have answered with a 2xx status
// within the bound (one second), connection included. A controller that drops packets is known as
// such in a second instead of after the transfer time-out.

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>

class QNetworkAccessManager;

namespace Shell {

class ControllerProbe {
public:
    ControllerProbe() = delete;

    static constexpr std::chrono::milliseconds Bound{1000};

    /// `address` as UriTarget reads it (a host, optionally with a port). Throws
    /// Helpers::CommunicationError (no connection, no answer within `bound`, dropped),
    /// Helpers::HttpError (an error status) or std::invalid_argument (no controller address).
    static QCoro::Task<> ReachAsync(QNetworkAccessManager& manager, QString address, std::chrono::milliseconds bound = Bound);
};

} // namespace Shell
