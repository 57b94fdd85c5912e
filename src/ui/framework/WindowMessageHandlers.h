#pragma once
// What a system window does with the message facade's requests: error texts collect in its error
// bar, list questions become a selection dialog whose answer goes back through the facade.

#include "core/ListPrompt.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

namespace GUI {

class ErrorBar;

class WindowMessageHandlers : public QObject {
    Q_OBJECT
public:
    /// Registers for "Error" and "ListSelection" for as long as this object lives.
    WindowMessageHandlers(QWidget* window, ErrorBar* errorBar);

    void ErrorMessageHandler(const QString& text);
    QCoro::Task<void> ShowListSelectionAsync(ListPrompt prompt);

private:
    QPointer<QWidget> m_window;
    QPointer<ErrorBar> m_errorBar;
};

} // namespace GUI
