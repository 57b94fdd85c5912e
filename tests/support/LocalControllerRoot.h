#pragma once
// A bare root with one local controller, and an online context over one on the test controller,
// for tests of the pages and dialogs that need a local controller (uploads close with its system
// number) without loading a whole system's defaults.

#include "config/controllers/LocalMorvController.h"
#include "config/root/Morv.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "support/FakeController.h"

#include <memory>

namespace TestSupport {

inline std::shared_ptr<ConfigurationObjects::Morv> RootWithLocalController(qint32 systemNumber = 1)
{
    auto root = std::make_shared<ConfigurationObjects::Morv>();
    auto local = std::make_shared<ConfigurationObjects::Controllers::LocalMorvController>(root.get());
    local->SetSystemNumber(systemNumber);
    root->AddController(local);
    return root;
}

/// An online context named "Hall" on `controller`, over a root with a local controller.
inline std::shared_ptr<Repositories::ConnectedMorvContext> OnlineWithLocalController(const FakeController& controller)
{
    auto context = std::make_shared<Repositories::ConnectedMorvContext>(RootWithLocalController());
    context->SetIpAddress(QStringLiteral("127.0.0.1:%1").arg(controller.port()));
    context->SetDisplayString(QStringLiteral("Hall"));
    return context;
}

} // namespace TestSupport
