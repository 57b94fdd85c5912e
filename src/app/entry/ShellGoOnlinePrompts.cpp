/*
 * Asks each going-online question in a coroutine that builds its dialog, awaits it on the dialog
 * host and returns an optional, where none means there is no usable answer.
 */
#include "app/entry/ShellGoOnlinePrompts.h"

#include "app/entry/ControllerAddressDialog.h"
#include "app/entry/GoOnlineDirectionDialog.h"
#include "app/startpage/MainViewModel.h"
#include "core/helpers/DialogExtensions.h"

namespace Shell {

using Platform::ContentDialogResult;

ShellGoOnlinePrompts::ShellGoOnlinePrompts(std::shared_ptr<Platform::IContentDialogHost> dialogs)
    : m_dialogs(std::move(dialogs))
{
}

QCoro::Task<std::optional<QString>> ShellGoOnlinePrompts::AskControllerAddressAsync(QString initial)
{
    // The coroutine's own share of the host: it stays alive across the wait even if this object is
    // destroyed meanwhile. The dialog is a local for the same reason, and can still be read after
    // the wait.
    const auto dialogs = m_dialogs;
    ControllerAddressDialog dialog(initial);
    auto shown = Helpers::DialogExtensions::ShowSingleAsync(*dialogs, dialog);
    const ContentDialogResult result = co_await std::move(shown);
    // The rule is checked again: a host may end the dialog with its primary button however it likes.
    if (result != ContentDialogResult::Primary || !dialog.IsPrimaryButtonEnabled())
        co_return std::nullopt;
    co_return dialog.Address();
}

QCoro::Task<std::optional<ShellGoOnlinePrompts::Direction>> ShellGoOnlinePrompts::AskDirectionAsync()
{
    const auto dialogs = m_dialogs;
    GoOnlineDirectionDialog dialog;
    auto shown = Helpers::DialogExtensions::ShowSingleAsync(*dialogs, dialog);
    const ContentDialogResult result = co_await std::move(shown);
    if (result != ContentDialogResult::Primary)
        co_return std::nullopt;
    // May still be none, when the dialog ended as primary without a direction chosen.
    co_return dialog.Chosen();
}

void ShellGoOnlinePrompts::SetBusy(bool busy)
{
    // Looked up on each call, so no pointer to a page is kept between calls.
    if (ViewModels::MainViewModel* page = ViewModels::MainViewModel::Instance())
        page->SetLoading(busy);
}

} // namespace Shell
