#pragma once
// Work on the UI thread that walks a whole site (a save's record, its change set, marking it clean)
// runs in turns of the event loop: it goes on while the turn's budget lasts, then hands the loop
// back, so that the window repaints and replies and input are handled, and goes on at a later turn.
//
//     TurnBudget budget;
//     for (const auto& child : children) {
//         write(child);
//         if (budget.Spent())
//             co_await budget.NextTurn();
//     }
//
// Nothing else may change what is walked between turns: the window takes no edits while a save
// runs. A budget of zero hands the loop back after every step (tests use it to cut a walk as finely
// as it can be cut). UI thread only.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <coroutine>

namespace GUI {

/// Resumes the awaiting coroutine on a later turn of this thread's event loop, after what is queued
/// already (the application object carries it, so it always comes).
struct NextTurn {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const
    {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [waiting] { waiting.resume(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}
};

class TurnBudget {
public:
    /// Well inside the turn a window may take without a visible stall, and long enough that the
    /// hand-overs cost the walk little.
    static constexpr std::chrono::milliseconds Default{15};

    explicit TurnBudget(std::chrono::milliseconds budget = Default) : m_budget(budget.count()) { m_clock.start(); }

    /// Whether this turn's budget is used up.
    bool Spent() const { return m_clock.elapsed() >= m_budget; }

    /// Awaitable: the rest of the work goes on at a later turn, with the whole budget again.
    auto NextTurn()
    {
        struct Awaiter : GUI::NextTurn {
            TurnBudget& budget;
            void await_resume() const noexcept { budget.m_clock.restart(); }
        };
        return Awaiter{{}, *this};
    }

private:
    qint64 m_budget;
    QElapsedTimer m_clock;
};

} // namespace GUI
