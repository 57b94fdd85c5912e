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
    // The messenger calls these on this object's thread, the UI thread, whoever sends; the display
    // is queued, so that a sender never waits for the bar or the dialog.
    Messages::RegisterErrorHandler(this, [this](const QString& text) {
        QMetaObject::invokeMethod(this, [this, text] { ErrorMessageHandler(text); }, Qt::QueuedConnection);
    });
    Messages::RegisterListSelection(this, [this](const ListPrompt& prompt) {
        // Runs to its end on its own (it suspends while the dialog is open); it reports its own
        // failures.
        QMetaObject::invokeMethod(this, [this, prompt] { (void)ShowListSelectionAsync(prompt); }, Qt::QueuedConnection);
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
    // Always answer, so the question never waits for ever; and answer this question, not
    // whichever of several open ones is the oldest.
    Messages::SendListSelectionResponse(prompt, answer);
}

} // namespace GUI

#include "moc_WindowMessageHandlers.cpp"
