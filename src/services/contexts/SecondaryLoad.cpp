#include "services/contexts/SecondaryLoad.h"

#include "LiveFeed/SignalWait.h"

namespace Repositories {

SecondaryLoad::Ticket::Ticket(SecondaryLoad& owner, Generation generation) : m_owner(&owner), m_generation(generation)
{
    if (owner.IsCurrent(generation)) {
        ++owner.m_running;
        ++owner.m_started;
    }
}

SecondaryLoad::Ticket::~Ticket()
{
    if (m_owner)
        m_owner->leave(m_generation);
}

SecondaryLoad::Generation SecondaryLoad::Begin()
{
    End();
    ++m_generation;
    m_running = 0;
    m_started = 0;
    m_sealed = false;
    m_ended = false;
    return m_generation;
}

void SecondaryLoad::Seal(Generation generation)
{
    if (!IsCurrent(generation) || m_sealed)
        return;
    m_sealed = true;
    if (m_running == 0)
        emit Finished();
}

void SecondaryLoad::End()
{
    if (m_ended)
        return;
    m_ended = true;
    emit Finished();
}

void SecondaryLoad::leave(Generation generation)
{
    if (!IsCurrent(generation))
        return;
    --m_running;
    if (m_running == 0 && m_sealed)
        emit Finished();
}

QCoro::Task<bool> SecondaryLoad::WaitAsync(std::chrono::milliseconds timeout)
{
    if (!IsRunning())
        co_return true;
    const QPointer<SecondaryLoad> self(this);
    co_await LiveFeed::waitForSignal(this, &SecondaryLoad::Finished, timeout);
    co_return self && !self->IsRunning();
}

} // namespace Repositories
