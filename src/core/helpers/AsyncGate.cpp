/*
 * Passes one slot between coroutines by numbered tickets. WaitAsync takes a free slot at once or
 * queues a ticket and suspends; Release gives the slot to the front ticket and announces it by
 * signal.
 */
#include "core/helpers/AsyncGate.h"

#include <QCoro/QCoroSignal>
#include <QPointer>

#include <algorithm>

namespace Helpers {

QCoro::Task<bool> AsyncGate::WaitAsync(std::chrono::milliseconds timeout)
{
    if (!m_taken && m_waiting.empty()) {
        m_taken = true;
        co_return true;
    }
    const quint64 ticket = m_nextTicket++;
    m_waiting.push_back(ticket);
    // The gate may be destroyed while the coroutine is suspended, so this is checked before
    // members are touched again.
    const QPointer<AsyncGate> self(this);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const bool untimed = timeout < std::chrono::milliseconds(0);
    for (;;) {
        // The signal reaches waiters with other tickets too; they loop and wait just for the time
        // they have left.
        const auto left = untimed ? NoTimeout
                                  : std::max(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()),
                                             std::chrono::milliseconds(0));
        const auto admitted = co_await qCoro(this, &AsyncGate::admitted, left);
        if (!self)
            co_return false;
        if (admitted && *admitted == ticket)
            co_return true;
        if (!admitted) {
            // Timed out; the slot may still have been handed over in the same turn.
            const auto found = std::find(m_waiting.begin(), m_waiting.end(), ticket);
            // A ticket missing from the queue was removed by Release, so the slot is already this
            // caller's.
            if (found == m_waiting.end())
                co_return true;
            m_waiting.erase(found);
            co_return false;
        }
    }
}

void AsyncGate::Release()
{
    if (m_waiting.empty()) {
        m_taken = false;
        return;
    }
    // m_taken stays true during the hand-over, so a newcomer cannot slip in before the admitted
    // waiter resumes.
    const quint64 next = m_waiting.front();
    m_waiting.pop_front();
    emit admitted(next);
}

} // namespace Helpers
