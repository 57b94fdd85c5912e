#pragma once
// Every content dialog of the console is shown through here, so that at most one is open in the
// whole process: a second request waits up to a second (shortenable) for the first to close and
// is otherwise refused with a message to the operator, never queued behind a dialog left open.
//
//   const auto result = co_await Helpers::DialogExtensions::ShowSingleAsync(*host, request);
//
// A refused dialog gives ContentDialogResult::None, as a dialog closed without a button.

#include "core/IContentDialogHost.h"
#include "core/helpers/AsyncGate.h"

#include <QCoro/QCoroTask>

#include <chrono>

namespace Helpers {

class DialogExtensions {
public:
    DialogExtensions() = delete;

    static QCoro::Task<Platform::ContentDialogResult> ShowSingleAsync(Platform::IContentDialogHost& host,
                                                                      Platform::ContentDialogRequest request);
    /// The same for a dialog with content of its own (it must outlive the task).
    static QCoro::Task<Platform::ContentDialogResult> ShowSingleAsync(Platform::IContentDialogHost& host,
                                                                      Platform::IContentDialog& dialog);
    /// The gate held while a dialog is open (one for the process).
    static AsyncGate& Gate();
    /// How long a request waits for the open dialog to close (1 s).
    static std::chrono::milliseconds WaitTimeout();
    static void SetWaitTimeout(std::chrono::milliseconds timeout);

private:
    /// Takes the gate for a dialog titled `title`; false (the operator told) when it stays taken.
    static QCoro::Task<bool> enterAsync(QString title);
};

} // namespace Helpers
