/*
 * Keeps the current event as one pointer per thread; nested scopes each put back the event they
 * found.
 */
#include "logging/LogEvent.h"

namespace Logging {

namespace {
thread_local const LogEvent* currentEvent = nullptr;
} // namespace

const LogEvent* LogEvent::Current()
{
    return currentEvent;
}

LogEvent::Scope::Scope(const LogEvent& event)
    : m_previous(currentEvent)
{
    currentEvent = &event;
}

LogEvent::Scope::~Scope()
{
    currentEvent = m_previous;
}

} // namespace Logging
