#include "core/helpers/DialogExtensions.h"

#include "core/Messages.h"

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

QCoro::Task<Platform::ContentDialogResult> DialogExtensions::ShowSingleAsync(Platform::IContentDialogHost& host,
                                                                             Platform::ContentDialogRequest request)
{
    AsyncGate& gate = Gate();
    if (!co_await gate.WaitAsync(g_waitTimeout)) {
        const QString title = request.Title.isEmpty() ? QStringLiteral("Unknown dialog") : request.Title;
        GUI::Messages::SendError(QStringLiteral("There is a dialog open on another system: (") + title
                                 + QStringLiteral(").\nPlease close this dialog before proceeding."));
        co_return Platform::ContentDialogResult::None;
    }
    // Released however the dialog ends, a failing host included.
    struct Held {
        AsyncGate& gate;
        ~Held() { gate.Release(); }
    } held{gate};
    co_return co_await host.ShowAsync(std::move(request));
}

} // namespace Helpers
