/*
 * Passes the message and source location to the base and keeps the wrapped failure.
 */
#include "LiveFeed/FeedMessages/LiveFeedValueException.h"

namespace LiveFeed {

LiveFeedValueException::LiveFeedValueException(const QString& message, std::exception_ptr inner, std::source_location where)
    : Logging::LocatedException(message, where)
    , m_inner(std::move(inner))
{
}

} // namespace LiveFeed
