#pragma once
// The sign-in dialog as the contexts ask for it: the sign-in content dialog over the context,
// shown through the one-dialog-at-a-time service on the shell's dialog host. Lives on the UI thread.

#include "core/IContentDialogHost.h"
#include "services/contexts/ISignInPrompt.h"

#include <memory>

namespace Shell {

class ShellSignInPrompt : public Repositories::ISignInPrompt {
public:
    explicit ShellSignInPrompt(std::shared_ptr<Platform::IContentDialogHost> dialogs);

    QCoro::Task<bool> ShowSignInAsync(Repositories::IConnectedMorvContext& context) override;

private:
    std::shared_ptr<Platform::IContentDialogHost> m_dialogs;
};

} // namespace Shell
