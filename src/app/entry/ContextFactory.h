#pragma once
// How the shell makes the contexts it opens and adds, and reads a ".jol" backup into a root: the
// application object (online and file activations), the start page (loading a file) and the
// add-system dialogs go through here. Tests replace the online context, whose first contact needs
// a controller.

#include "services/contexts/IMorvContext.h"
#include "services/contexts/InMemoryMorvContext.h"

#include <QString>

#include <memory>

namespace ConfigurationObjects {
class Morv;
}

namespace Shell {

class ContextFactory {
public:
    using RootPtr = std::shared_ptr<ConfigurationObjects::Morv>;

    virtual ~ContextFactory() = default;

    /// An online context (ConnectedMorvContext) over `root` for the controller at `address`, the
    /// text as given (a host, optionally with a port). Nothing is sent yet.
    virtual std::shared_ptr<Repositories::IMorvContext> MakeOnline(RootPtr root, const QString& address);
    /// An offline context over `root`; its folder is "systems"/<the root's UId>.
    virtual std::shared_ptr<Repositories::InMemoryMorvContext> MakeOffline(RootPtr root);
    /// The root that a ".jol" configuration backup's text holds; throws on text that is none.
    virtual RootPtr UnpackBackup(const QString& text);
};

} // namespace Shell
