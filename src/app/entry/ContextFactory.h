#pragma once
// How the shell makes the contexts it opens and adds, and reads a ".jol" backup into a root: the
// application object (online and file activations), the start page (loading a file) and the
// add-system dialogs go through here. Every context made is given the shell the repository hands
// its own contexts (ContextShell). Tests replace the online context and the reachability probe,
// whose first contact needs a controller.

#include "config/Forward.h"
#include "services/Forward.h"
#include "services/contexts/IMorvContext.h"
#include "services/contexts/InMemoryMorvContext.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace Model {
struct Morv;
}

namespace Shell {

class ContextFactory {
public:
    using RootPtr = std::shared_ptr<ConfigurationObjects::Morv>;

    /// `shell` (may be null) goes to every context made.
    explicit ContextFactory(std::shared_ptr<const Repositories::ContextShell> shell = nullptr);
    virtual ~ContextFactory();

    /// An online context (ConnectedMorvContext) over `root` for the controller at `address`, the
    /// text as given (a host, optionally with a port). Nothing is sent yet. The answer kept for
    /// that address (KeepConfigurationAnswer) goes to it, once.
    virtual std::shared_ptr<Repositories::IMorvContext> MakeOnline(RootPtr root, const QString& address);
    /// Completes once the controller at `address` has answered the reachability probe
    /// (ControllerProbe); throws what the probe throws.
    virtual QCoro::Task<> ReachAsync(QString address);
    /// The configuration record the controller at `address` (UriTarget::AddressText) answered with
    /// before the instance started (null: it holds none): the online context made next for that
    /// address reads it instead of asking again.
    void KeepConfigurationAnswer(QString address, std::shared_ptr<Model::Morv> record);
    /// An offline context over `root`; its folder is "systems"/<the root's UId>.
    virtual std::shared_ptr<Repositories::InMemoryMorvContext> MakeOffline(RootPtr root);
    /// The root that a ".jol" configuration backup holds (JolUnpacker); throws on one that is none.
    virtual RootPtr UnpackBackup(const QByteArray& backup);

protected:
    /// The answer kept for `address`, taken (it is given once); none when there is none.
    std::optional<std::shared_ptr<Model::Morv>> takeConfigurationAnswer(const QString& address);

private:
    std::shared_ptr<const Repositories::ContextShell> m_shell;
    std::unique_ptr<QNetworkAccessManager> m_probes;
    QString m_answerAddress;
    std::optional<std::shared_ptr<Model::Morv>> m_answer;
};

} // namespace Shell
