#pragma once
// The controller answered, but with an error status (a redirect among them: none is followed).
// The URL is kept without user information, so the text can be shown and logged.
#include "logging/LocatedException.h"

#include <QUrl>

namespace Helpers {

class HttpError : public Logging::LocatedException {
public:
    HttpError(int status, const QUrl& url, std::source_location where = std::source_location::current());

    int Status() const { return m_status; }
    const QUrl& Url() const { return m_url; }

private:
    int m_status;
    QUrl m_url;
};

} // namespace Helpers
