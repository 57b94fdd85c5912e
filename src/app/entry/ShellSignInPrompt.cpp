#include "app/entry/ShellSignInPrompt.h"

#include "core/helpers/DialogExtensions.h"
#include "ui/mainwindow/SignInContentDialog.h"

namespace Shell {

ShellSignInPrompt::ShellSignInPrompt(std::shared_ptr<Platform::IContentDialogHost> dialogs)
    : m_dialogs(std::move(dialogs))
{
}

QCoro::Task<bool> ShellSignInPrompt::ShowSignInAsync(Repositories::IConnectedMorvContext& context)
{
    // The host may be replaced while the dialog is open: keep the one it opened on.
    const auto dialogs = m_dialogs;
    Views::SignInContentDialog dialog(context);
    auto shown = Helpers::DialogExtensions::ShowSingleAsync(*dialogs, dialog);
    const Platform::ContentDialogResult result = co_await std::move(shown);
    co_return result == Platform::ContentDialogResult::Primary;
}

} // namespace Shell
