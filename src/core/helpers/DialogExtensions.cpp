#include "core/helpers/DialogExtensions.h"

#include "core/Messages.h"

#include <functional>

namespace Helpers {

namespace {
std::chrono::milliseconds g_waitTimeout{1000};
}

AsyncGate& DialogExtensions::Gate()
{
    static AsyncGate gate;
    return gate;
}

std::chrono::milliseconds DialogExtensions::WaitTimeout() { return g_waitTimeout; }
void DialogExtensions::SetWaitTimeout(std::chrono::milliseconds timeout) { g_waitTimeout = timeout; }

namespace {

/// Takes the process's dialog slot (or tells the operator why not) and shows the dialog in it.
QCoro::Task<Platform::ContentDialogResult> showInSlotAsync(QString title,
                                                           std::function<QCoro::Task<Platform::ContentDialogResult>()> show)
{
    AsyncGate& gate = DialogExtensions::Gate();
    if (!co_await gate.WaitAsync(g_waitTimeout)) {
        if (title.isEmpty())
            title = QStringLiteral("Unknown dialog");
        GUI::Messages::SendError(QStringLiteral("There is a dialog open on another system: (") + title
                                 + QStringLiteral(").\nPlease close this dialog before proceeding."));
        co_return Platform::ContentDialogResult::None;
    }
    // Released however the dialog ends, a failing host included.
    struct Held {
        AsyncGate& gate;
        ~Held() { gate.Release(); }
    } held{gate};
    co_return co_await show();
}

} // namespace

QCoro::Task<Platform::ContentDialogResult> DialogExtensions::ShowSingleAsync(Platform::IContentDialogHost& host,
                                                                             Platform::ContentDialogRequest request)
{
    QString title = request.Title;
    std::function<QCoro::Task<Platform::ContentDialogResult>()> show = [&host, request = std::move(request)]() mutable {
        return host.ShowAsync(std::move(request));
    };
    co_return co_await showInSlotAsync(std::move(title), std::move(show));
}

QCoro::Task<Platform::ContentDialogResult> DialogExtensions::ShowSingleAsync(Platform::IContentDialogHost& host,
                                                                             Platform::IContentDialog& dialog)
{
    std::function<QCoro::Task<Platform::ContentDialogResult>()> show = [&host, &dialog] { return host.ShowDialogAsync(dialog); };
    co_return co_await showInSlotAsync(dialog.DialogTitle(), std::move(show));
}

} // namespace Helpers
