#include "services/http/ControllerAddress.h"
#include "services/http/CommunicationError.h"

namespace Helpers {

namespace {
QString describe(CommunicationError::Kind kind)
{
    switch (kind) {
    case CommunicationError::Kind::NoConnection: return QStringLiteral("No connection to");
    case CommunicationError::Kind::TimedOut: return QStringLiteral("No answer in time from");
    case CommunicationError::Kind::Dropped: return QStringLiteral("The connection dropped while talking to");
    case CommunicationError::Kind::TooLarge: return QStringLiteral("The answer is too large from");
    }
    return {};
}
} // namespace

CommunicationError::CommunicationError(Kind kind, const QUrl& url, const QString& detail, std::source_location where)
    : LocatedException(QStringLiteral("%1 %2: %3").arg(describe(kind), ControllerAddress::Redacted(url).toString(), detail), where),
      m_kind(kind), m_url(ControllerAddress::Redacted(url))
{
}

} // namespace Helpers
