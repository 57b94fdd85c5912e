#include "app/entry/ContextFactory.h"

#include "config/root/Morv.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "services/contexts/ContextShell.h"
#include "services/repository/JolUnpacker.h"

namespace Shell {

std::shared_ptr<Repositories::IMorvContext> ContextFactory::MakeOnline(RootPtr root, const QString& address)
{
    std::shared_ptr<Repositories::ConnectedMorvContext> context = Repositories::ContextShell::NewOnlineContext(m_shell, std::move(root));
    context->SetIpAddress(address);
    return context;
}

std::shared_ptr<Repositories::InMemoryMorvContext> ContextFactory::MakeOffline(RootPtr root)
{
    auto context = std::make_shared<Repositories::InMemoryMorvContext>(std::move(root));
    context->SetShell(m_shell);
    return context;
}

ContextFactory::RootPtr ContextFactory::UnpackBackup(const QByteArray& backup) { return Repositories::JolUnpacker::GetConfigSystem(backup); }

} // namespace Shell
