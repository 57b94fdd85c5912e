#pragma once
// A gate with one slot that a coroutine waits for without blocking the thread, for a limited
// time or as long as it takes. The one-dialog-at-a-time helper holds it while a dialog is open;
// the repository of known systems holds it around its list operations.
//
//   if (co_await gate.WaitAsync(1s)) { ...; gate.Release(); }
//   co_await gate.WaitAsync(AsyncGate::NoTimeout); ...; gate.Release();
//
// Lives on the thread of its waiters (the UI thread). Waiters are let in in the order they came.

#include "core/ObjectHandOver.h"

#include <QObject>
#include <QCoro/QCoroTask>

#include <chrono>
#include <cstdint>
#include <deque>

namespace Helpers {

class AsyncGate : public QObject {
    Q_OBJECT

public:
    AsyncGate() { GUI::ObjectHandOver::Note(this); }

    /// A wait without a time limit: the gate must outlive its waiters.
    static constexpr std::chrono::milliseconds NoTimeout{-1};

    /// True once the slot is taken for the caller; false when `timeout` passed first.
    QCoro::Task<bool> WaitAsync(std::chrono::milliseconds timeout);
    /// Frees the slot; the first waiter (if any) takes it.
    void Release();
    bool IsTaken() const { return m_taken; }

signals:
    /// The slot went to the waiter `ticket`.
    void admitted(quint64 ticket);

private:
    bool m_taken = false;
    quint64 m_nextTicket = 1;
    std::deque<quint64> m_waiting;
};

} // namespace Helpers
