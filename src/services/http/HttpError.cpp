/*
 * Builds the exception for a controller's error status, with user information stripped from both
 * the message and the stored URL.
 */
#include "services/http/ControllerAddress.h"
#include "services/http/HttpError.h"

namespace Helpers {

HttpError::HttpError(int status, const QUrl& url, std::source_location where)
    : LocatedException(QStringLiteral("The controller answered %1 to %2").arg(status).arg(ControllerAddress::Redacted(url).toString()), where),
      m_status(status), m_url(ControllerAddress::Redacted(url))
{
}

} // namespace Helpers
