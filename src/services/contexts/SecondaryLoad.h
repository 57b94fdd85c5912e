#pragma once
// The documents an online load leaves running when it returns (side documents, per-device
// documents, images, template backgrounds), counted so that a later load or a closing window can
// wait for them or end them.
//
//   const SecondaryLoad::Generation load = m_secondary.Begin();   // ends the load before
//   ... each request:  SecondaryLoad::Ticket ticket = m_secondary.Enter(load);
//                      co_await request;  if (!ticket.Live()) co_return;  apply
//   m_secondary.Seal(load);                                       // the load added its last one
//   co_await m_secondary.WaitAsync(5s);                           // Finished, or the time is up
//
// A ticket ends its request's count when it goes (the request's coroutine ends, however it ends).
// An ended load's requests run on but apply nothing: Live() is false once a later load began, the
// load was ended, or the owner is gone. Lives on the UI thread.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <chrono>

namespace Repositories {

class SecondaryLoad : public QObject {
    Q_OBJECT

public:
    using Generation = quint64;

    class Ticket {
    public:
        Ticket(SecondaryLoad& owner, Generation generation);
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;
        ~Ticket();
        /// The request may still change the configuration.
        bool Live() const { return m_owner && m_owner->IsCurrent(m_generation); }

    private:
        QPointer<SecondaryLoad> m_owner;
        Generation m_generation;
    };

    /// A new load: the one before ends (its requests apply nothing more).
    Generation Begin();
    /// One more running request of `generation`.
    Ticket Enter(Generation generation) { return Ticket(*this, generation); }
    /// The load has added every request: Finished follows when the last one has ended.
    void Seal(Generation generation);
    /// The requests of the current load still running apply nothing more; Finished is raised.
    void End();

    bool IsCurrent(Generation generation) const { return generation == m_generation && !m_ended; }
    /// Requests of the current load still running, or the load has not sealed yet.
    bool IsRunning() const { return !m_ended && (!m_sealed || m_running > 0); }
    /// The requests the current load started.
    qint64 StartedCount() const { return m_started; }
    /// Until Finished (true), or false when the time is up first.
    QCoro::Task<bool> WaitAsync(std::chrono::milliseconds timeout);

signals:
    /// Every request of the current load has ended, or the load was ended.
    void Finished();

private:
    void leave(Generation generation);

    Generation m_generation = 0;
    qint64 m_running = 0;
    qint64 m_started = 0;
    bool m_sealed = true;
    bool m_ended = true;
};

} // namespace Repositories
