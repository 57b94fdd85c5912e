#pragma once
// How the shell makes the contexts it opens and adds, and reads a ".jol" backup into a root: the
// application object (online and file activations), the start page (loading a file) and the
// add-system dialogs go through here. Every context made is given the shell the repository hands
// its own contexts (ContextShell). Tests replace the online context, whose first contact needs a
// controller.

#include "config/Forward.h"
#include "services/Forward.h"
#include "services/contexts/IMorvContext.h"
#include "services/contexts/InMemoryMorvContext.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace Shell {

class ContextFactory {
public:
    using RootPtr = std::shared_ptr<ConfigurationObjects::Morv>;

    /// `shell` (may be null) goes to every context made.
    explicit ContextFactory(std::shared_ptr<const Repositories::ContextShell> shell = nullptr) : m_shell(std::move(shell)) {}
    virtual ~ContextFactory() = default;

    /// An online context (ConnectedMorvContext) over `root` for the controller at `address`, the
    /// text as given (a host, optionally with a port). Nothing is sent yet.
    virtual std::shared_ptr<Repositories::IMorvContext> MakeOnline(RootPtr root, const QString& address);
    /// An offline context over `root`; its folder is "systems"/<the root's UId>.
    virtual std::shared_ptr<Repositories::InMemoryMorvContext> MakeOffline(RootPtr root);
    /// The root that a ".jol" configuration backup holds (JolUnpacker); throws on one that is none.
    virtual RootPtr UnpackBackup(const QByteArray& backup);

private:
    std::shared_ptr<const Repositories::ContextShell> m_shell;
};

} // namespace Shell
