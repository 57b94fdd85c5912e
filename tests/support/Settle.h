#pragma once
// Letting queued work run without waiting on the clock: posted events only (queued calls,
// deferred updates), or whole turns of the event loop (due timers and sockets as well).

#include <QCoreApplication>
#include <QEvent>

namespace TestSupport {

/// Delivers the posted events five rounds deep, so that what a delivery posts is delivered too.
inline void deliverPosted()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::sendPostedEvents();
}

/// The same, then deletes the objects whose deletion was deferred.
inline void deliverPostedAndDeletes()
{
    deliverPosted();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Turns the event loop `rounds` times without waiting for more events.
inline void turnEventLoop(int rounds = 5)
{
    for (int i = 0; i < rounds; ++i)
        QCoreApplication::processEvents();
}

} // namespace TestSupport
