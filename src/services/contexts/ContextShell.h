#pragma once
// What a context uses of the shell around it: the repository of known systems, the file pickers,
// the questions of going online, the sign-in dialog, the screen-saver hold and the makers of the
// contexts (going online and the start-up of a system saved online each build an online one; the
// repository builds an offline one for every stored system it lists or opens). The shell
// makes one for the process and gives it to the repository, which hands it to every context it
// opens; a context the shell builds itself gets it with SetShell. Tests fill one with scripted
// parts. A part may be missing: an operation that needs it then fails with a text naming it.
//
// A value shared read-only by the contexts; used on the UI thread.

#include "config/Forward.h"
#include "core/Forward.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>

namespace Repositories {

class ConnectedMorvContext;
class IFilePickers;
class InMemoryMorvContext;
class IGoOnlinePrompts;
class IMorvRepository;
class ISignInPrompt;

struct ContextShell {
    using RootPtr = std::shared_ptr<ConfigurationObjects::Morv>;
    using OnlineFactory = std::function<std::shared_ptr<ConnectedMorvContext>(RootPtr root)>;
    using OfflineFactory = std::function<std::shared_ptr<InMemoryMorvContext>(RootPtr root)>;

    /// Not owned: the repository owns the contexts that hold this.
    std::weak_ptr<IMorvRepository> Repository;
    std::shared_ptr<IFilePickers> Pickers;
    std::shared_ptr<IGoOnlinePrompts> GoOnline;
    std::shared_ptr<ISignInPrompt> SignIn;
    std::shared_ptr<Platform::IScreenSaverInhibitor> ScreenSaver;
    /// Builds an online context over a root; without one, a ConnectedMorvContext is built.
    OnlineFactory MakeOnlineContext;
    /// Builds the offline context of a stored system over its new root; without one, an
    /// InMemoryMorvContext is built. The context must hold nothing of the root beside itself.
    OfflineFactory MakeOfflineContext;
    /// Ends the console, after a reboot or a deletion of the controller's configuration; without
    /// one the console stays open.
    std::function<void()> ExitApplication;
    /// The pause after a sign-in and after its messages (InstallerSignIn); tests shorten it.
    std::chrono::milliseconds SignInPause{2000};

    /// A new online context over `root`, made by the shell's MakeOnlineContext (a
    /// ConnectedMorvContext without a shell or a maker), holding the shell.
    static std::shared_ptr<ConnectedMorvContext> NewOnlineContext(const std::shared_ptr<const ContextShell>& shell, RootPtr root);
    /// A new offline context over `root`, made by the shell's MakeOfflineContext (an
    /// InMemoryMorvContext without a shell or a maker), holding the shell.
    static std::shared_ptr<InMemoryMorvContext> NewOfflineContext(const std::shared_ptr<const ContextShell>& shell, RootPtr root);
};

} // namespace Repositories
