#pragma once
// Awaiting one emission of a signal without arguments, with an optional time-out. QCoro's signal
// awaiter frees itself on the first emission but leaves its queued slot behind, so a second
// emission queued before the first is delivered touches freed memory; this one keeps its state
// shared with the slot, resumes the waiting coroutine exactly once, and also wakes it when the
// object is destroyed.
//
//   const bool emitted = co_await waitForSignal(this, &HubConnection::transportSettled, 2s);

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <coroutine>
#include <memory>

namespace LiveFeed {

template <class T, class Signal> class SignalWait
{
public:
    SignalWait(T* object, Signal signal, std::chrono::milliseconds timeout)
        : m_object(object)
        , m_signal(signal)
        , m_timeout(timeout)
        , m_state(std::make_shared<State>())
    {
    }

    bool await_ready() const noexcept { return m_object.isNull(); }

    void await_suspend(std::coroutine_handle<> waiting)
    {
        m_state->Waiting = waiting;
        const std::shared_ptr<State> state = m_state;
        state->Emitted = QObject::connect(m_object, m_signal, m_object, [state] { finish(state, true); }, Qt::DirectConnection);
        state->Destroyed = QObject::connect(m_object, &QObject::destroyed, [state] { finish(state, false); });
        if (m_timeout.count() >= 0)
            QTimer::singleShot(m_timeout, m_object, [state] { finish(state, false); });
    }

    /// Whether the signal came (not the time-out nor the object's end).
    bool await_resume() const noexcept { return m_state->Result; }

private:
    struct State {
        std::coroutine_handle<> Waiting;
        QMetaObject::Connection Emitted;
        QMetaObject::Connection Destroyed;
        bool Done = false;
        bool Result = false;
    };

    static void finish(const std::shared_ptr<State>& state, bool emitted)
    {
        if (state->Done)
            return;
        state->Done = true;
        state->Result = emitted;
        QObject::disconnect(state->Emitted);
        QObject::disconnect(state->Destroyed);
        state->Waiting.resume();
    }

    QPointer<T> m_object;
    Signal m_signal;
    std::chrono::milliseconds m_timeout;
    std::shared_ptr<State> m_state;
};

template <class T, class Signal>
SignalWait<T, Signal> waitForSignal(T* object, Signal signal, std::chrono::milliseconds timeout = std::chrono::milliseconds(-1))
{
    return SignalWait<T, Signal>(object, signal, timeout);
}

} // namespace LiveFeed
