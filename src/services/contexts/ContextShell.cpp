/*
 * Builds contexts over a given root, through the shell's maker where there is one and as the plain
 * class otherwise, and hands each the shell; a maker that returns null ends in a logic_error.
 */
#include "services/contexts/ContextShell.h"

#include "services/contexts/ConnectedMorvContext.h"
#include "services/contexts/InMemoryMorvContext.h"

#include <stdexcept>

namespace Repositories {

std::shared_ptr<ConnectedMorvContext> ContextShell::NewOnlineContext(const std::shared_ptr<const ContextShell>& shell, RootPtr root)
{
    auto context = shell && shell->MakeOnlineContext ? shell->MakeOnlineContext(root) : std::make_shared<ConnectedMorvContext>(root);
    if (!context)
        throw std::logic_error("The shell made no online context");
    // A shell the maker has already set is kept. The offline builder below sets its own shell in
    // every case.
    if (!context->Shell())
        context->SetShell(shell);
    // Without an exit function the setter isn't called, so whatever the maker installed stays.
    if (shell && shell->ExitApplication)
        context->SetExitApplication(shell->ExitApplication);
    return context;
}

std::shared_ptr<InMemoryMorvContext> ContextShell::NewOfflineContext(const std::shared_ptr<const ContextShell>& shell, RootPtr root)
{
    auto context = shell && shell->MakeOfflineContext ? shell->MakeOfflineContext(root) : std::make_shared<InMemoryMorvContext>(root);
    if (!context)
        throw std::logic_error("The shell made no offline context");
    context->SetShell(shell);
    return context;
}

} // namespace Repositories
