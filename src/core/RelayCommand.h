#pragma once
// A command an editor binds a button to: what it does, and whether it can run now.

#include "core/ObjectHandOver.h"

#include <QObject>

#include <functional>
#include <utility>

namespace GUI {

class RelayCommand : public QObject {
    Q_OBJECT

public:
    RelayCommand(std::function<void()> execute, std::function<bool()> canExecute = {})
        : m_execute(std::move(execute)), m_canExecute(std::move(canExecute))
    {
        ObjectHandOver::Note(this);
    }

    bool CanExecute() const { return !m_canExecute || m_canExecute(); }
    void Execute()
    {
        if (CanExecute() && m_execute)
            m_execute();
    }
    /// Tells bound buttons to ask CanExecute again.
    void RaiseCanExecuteChanged() { emit CanExecuteChanged(); }

signals:
    void CanExecuteChanged();

private:
    std::function<void()> m_execute;
    std::function<bool()> m_canExecute;
};

} // namespace GUI
