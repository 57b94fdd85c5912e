#include "app/entry/ContextFactory.h"

#include "config/root/Morv.h"
#include "services/contexts/ConnectedMorvContext.h"

#include <stdexcept>

namespace Shell {

std::shared_ptr<Repositories::IMorvContext> ContextFactory::MakeOnline(RootPtr root, const QString& address)
{
    auto context = std::make_shared<Repositories::ConnectedMorvContext>(std::move(root));
    context->SetIpAddress(address);
    return context;
}

std::shared_ptr<Repositories::InMemoryMorvContext> ContextFactory::MakeOffline(RootPtr root)
{
    return std::make_shared<Repositories::InMemoryMorvContext>(std::move(root));
}

ContextFactory::RootPtr ContextFactory::UnpackBackup(const QString&)
{
    throw std::runtime_error("This console cannot read configuration backups yet");
}

} // namespace Shell
