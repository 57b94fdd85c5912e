/*
 * Keeps the message as UTF-8, which Message() decodes, beside the wrapped failure.
 */
#include "LiveFeed/FeedMessages/LiveFeedException.h"

namespace LiveFeed {

LiveFeedException::LiveFeedException(const QString& message, std::exception_ptr inner)
    : std::runtime_error(message.toStdString())
    , m_inner(std::move(inner))
{
}

} // namespace LiveFeed
