#pragma once
// A command whose work is a coroutine, beside RelayCommand (and usable wherever one is bound): it
// cannot run again while a run of it is still going, and tells bound buttons when that changes.
//
//   AsyncCommand load([this]() -> QCoro::Task<> { co_await LoadAsync(); }, [this] { return HasFile(); });
//
// Execute (a click) starts the work and returns at its first suspension; a failure of such a run is
// logged, since nobody awaits it. ExecuteAsync is the same run for a caller that awaits it, and
// hands the failure on. UI thread only.

#include "core/RelayCommand.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace GUI {

class AsyncCommand : public RelayCommand {
    Q_OBJECT

public:
    using Work = std::function<QCoro::Task<>()>;

    explicit AsyncCommand(Work work, std::function<bool()> canExecute = {});

    /// A run is going.
    bool IsExecuting() const { return m_executing; }
    /// Runs the work when the command can run now, and completes when the run has ended; does
    /// nothing otherwise.
    QCoro::Task<> ExecuteAsync();

signals:
    void IsExecutingChanged();

private:
    QCoro::Task<> executeLoggedAsync();
    void setExecuting(bool value);

    Work m_work;
    std::function<bool()> m_canRun;
    bool m_executing = false;
};

} // namespace GUI
