#pragma once
// The controller could not be talked to: no connection, no answer in time, a connection dropped
// before the answer was whole, or an answer larger than the console takes. Unlike HttpError and
// a SOAP fault, this is an outage, not a refusal.
#include "logging/LocatedException.h"

#include <QUrl>

namespace Helpers {

class CommunicationError : public Logging::LocatedException {
public:
    enum class Kind { NoConnection, TimedOut, Dropped, TooLarge };

    CommunicationError(Kind kind, const QUrl& url, const QString& detail,
                       std::source_location where = std::source_location::current());

    Kind kind() const { return m_kind; }
    const QUrl& Url() const { return m_url; }

private:
    Kind m_kind;
    QUrl m_url;
};

} // namespace Helpers
