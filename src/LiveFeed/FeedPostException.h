#pragma once
// A record the controller's feed did not take: the transport failed or the answer was an error
// status (0 when no answer came).

#include "logging/LocatedException.h"

namespace LiveFeed {

class FeedPostException : public Logging::LocatedException
{
public:
    FeedPostException(const QString& message, int status,
                      std::source_location where = std::source_location::current())
        : Logging::LocatedException(message, where)
        , m_status(status)
    {
    }

    int Status() const { return m_status; }

private:
    int m_status;
};

} // namespace LiveFeed
