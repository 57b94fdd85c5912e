/*
 * Keeps dialogs from opening on top of each other. Both ShowSingleAsync overloads first pass
 * enterAsync, which waits for the shared gate, and then hold the gate until the host's dialog has
 * ended. If the wait runs out, an error message is sent and the result is None without the host
 * being called.
 */
#include "core/helpers/DialogExtensions.h"

#include "core/Messages.h"

namespace Helpers {

namespace {
// Read when a wait begins, so a change affects later waits. A negative value makes them wait
// without limit.
std::chrono::milliseconds g_waitTimeout{1000};
}

AsyncGate& DialogExtensions::Gate()
{
    static AsyncGate gate;
    return gate;
}

std::chrono::milliseconds DialogExtensions::WaitTimeout() { return g_waitTimeout; }
void DialogExtensions::SetWaitTimeout(std::chrono::milliseconds timeout) { g_waitTimeout = timeout; }

// True means the slot now belongs to the caller, who must release it. The title is taken by value
// because the coroutine still needs it after suspending.
QCoro::Task<bool> DialogExtensions::enterAsync(QString title)
{
    const bool entered = co_await Gate().WaitAsync(g_waitTimeout);
    if (entered)
        co_return true;
    if (title.isEmpty())
        title = QStringLiteral("Unknown dialog");
    GUI::Messages::SendError(QStringLiteral("There is a dialog open on another system: (") + title
                             + QStringLiteral(").\nPlease close this dialog before proceeding."));
    co_return false;
}

namespace {
// Released however the dialog ends, a failing host included.
struct HeldGate {
    AsyncGate& gate;
    ~HeldGate() { gate.Release(); }
};
} // namespace

QCoro::Task<Platform::ContentDialogResult> DialogExtensions::ShowSingleAsync(Platform::IContentDialogHost& host,
                                                                             Platform::ContentDialogRequest request)
{
    // Named before it is awaited: GCC 12 destroys the temporaries of a co_await twice.
    QCoro::Task<bool> entering = enterAsync(request.Title);
    if (!co_await std::move(entering))
        co_return Platform::ContentDialogResult::None;
    // Made only after entry succeeded: its destructor releases the gate, which would otherwise
    // free a slot that another dialog holds.
    HeldGate held{Gate()};
    co_return co_await host.ShowAsync(std::move(request));
}

QCoro::Task<Platform::ContentDialogResult> DialogExtensions::ShowSingleAsync(Platform::IContentDialogHost& host,
                                                                             Platform::IContentDialog& dialog)
{
    QCoro::Task<bool> entering = enterAsync(dialog.DialogTitle());
    if (!co_await std::move(entering))
        co_return Platform::ContentDialogResult::None;
    HeldGate held{Gate()};
    // The host and the dialog are held by reference, so both must live until this task has
    // finished.
    co_return co_await host.ShowDialogAsync(dialog);
}

} // namespace Helpers
