#pragma once
// The questions of going online as the start page asks them: the address and direction dialogs,
// shown through the one-dialog-at-a-time service on the shell's dialog host, and the start page's
// busy flag. Lives on the UI thread.

#include "core/IContentDialogHost.h"
#include "services/contexts/IGoOnlinePrompts.h"

#include <memory>

namespace Shell {

class ShellGoOnlinePrompts : public Repositories::IGoOnlinePrompts {
public:
    explicit ShellGoOnlinePrompts(std::shared_ptr<Platform::IContentDialogHost> dialogs);

    QCoro::Task<std::optional<QString>> AskControllerAddressAsync(QString initial) override;
    QCoro::Task<std::optional<Direction>> AskDirectionAsync() override;
    /// Shows the start page busy, when there is one.
    void SetBusy(bool busy) override;

private:
    std::shared_ptr<Platform::IContentDialogHost> m_dialogs;
};

} // namespace Shell
