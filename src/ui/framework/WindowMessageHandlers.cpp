#include "ui/framework/WindowMessageHandlers.h"

#include "core/Messages.h"
#include "ui/framework/ErrorBar.h"
#include "ui/framework/ListSelectionDialog.h"

#include <QWidget>

#include <memory>

namespace GUI {

WindowMessageHandlers::WindowMessageHandlers(QWidget* window, ErrorBar* errorBar)
    : QObject(window), m_window(window), m_errorBar(errorBar)
{
    // Senders may be on any thread: the work is queued on this object's (the UI) thread.
    Messages::RegisterErrorHandler(this, [this](const QString& text) {
        QMetaObject::invokeMethod(this, [this, text] { ErrorMessageHandler(text); }, Qt::QueuedConnection);
    });
    Messages::RegisterListSelection(this, [this](const ListPrompt& prompt) {
        QMetaObject::invokeMethod(
            this, [this, prompt] { // Runs to its end on its own; it reports its own failures.
                (void)ShowListSelectionAsync(prompt); }, Qt::QueuedConnection);
    });
}

void WindowMessageHandlers::ErrorMessageHandler(const QString& text)
{
    if (m_errorBar)
        m_errorBar->ShowError(text);
}

QCoro::Task<void> WindowMessageHandlers::ShowListSelectionAsync(ListPrompt prompt)
{
    QVariant answer;
    try {
        auto dialog = std::make_unique<ListSelectionDialog>(prompt, m_window.data());
        answer = co_await dialog->ChooseAsync();
    } catch (...) {
        Messages::SendError(QStringLiteral("Error selecting from list"));
        answer = QVariant();
    }
    // Always answer, so the question never waits for ever.
    Messages::SendListSelectionResponse(answer);
}

} // namespace GUI
