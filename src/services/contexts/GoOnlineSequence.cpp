#include "services/contexts/GoOnlineSequence.h"

#include "config/controllers/ILocalMorvController.h"
#include "config/controllers/LocalMorvController.h"
#include "config/root/Morv.h"
#include "core/Messages.h"
#include "logging/Logger.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "services/contexts/ContextShell.h"
#include "services/contexts/IGoOnlinePrompts.h"
#include "services/contexts/IMorvRepository.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "services/contexts/InstallerSignIn.h"

#include <QHostAddress>
#include <QPointer>
#include <QRegularExpression>

#include <stdexcept>

namespace Repositories {

using Logging::Logger;

bool GoOnlineSequence::IsControllerAddress(const QString& text)
{
    static const QRegularExpression withPort(QStringLiteral(R"(^(?:\[([^\[\]]+)\]|([^:\[\]]+)):(\d{1,5})$)"));
    static const QRegularExpression dotted(QStringLiteral(R"(^\d{1,3}(\.\d{1,3}){3}$)"));
    QString host = text;
    bool bracketed = false;
    if (const auto match = withPort.match(text); match.hasMatch()) {
        const uint port = match.captured(3).toUInt();
        if (port == 0 || port > 65535)
            return false;
        bracketed = match.capturedLength(1) > 0;
        host = bracketed ? match.captured(1) : match.captured(2);
    }
    QHostAddress address;
    if (host.isEmpty() || host != host.trimmed() || !address.setAddress(host))
        return false;
    if (address.protocol() == QAbstractSocket::IPv6Protocol)
        return bracketed || host == text;
    return address.protocol() == QAbstractSocket::IPv4Protocol && !bracketed && dotted.match(host).hasMatch();
}

namespace {

/// The address the question starts with: the new context's own, the new root's local controller's,
/// else "0.0.0.0".
QString initialAddress(ConnectedMorvContext& online, ConfigurationObjects::Morv& root)
{
    if (!online.IpAddress().isEmpty())
        return online.IpAddress();
    const auto local = root.LocalSystem();
    const std::optional<QString> ip = local ? local->IP() : std::nullopt;
    return ip && !ip->isEmpty() ? *ip : QStringLiteral("0.0.0.0");
}

} // namespace

QCoro::Task<> GoOnlineSequence::RunAsync(InMemoryMorvContext& context)
{
    using Direction = IGoOnlinePrompts::Direction;
    const std::shared_ptr<const ContextShell> shell = context.Shell();
    const std::shared_ptr<IMorvRepository> repository = shell ? shell->Repository.lock() : nullptr;
    if (!repository)
        throw std::runtime_error("Could not get IMorvRepository");
    const std::shared_ptr<IGoOnlinePrompts> prompts = shell->GoOnline;
    if (!prompts)
        throw std::runtime_error("Could not go online: the start page asks nothing");
    auto root = std::make_shared<ConfigurationObjects::Morv>();
    root->AddController(std::make_shared<ConfigurationObjects::Controllers::LocalMorvController>(root.get()));
    const std::shared_ptr<ConnectedMorvContext> online = ContextShell::NewOnlineContext(shell, root);

    const QPointer<InMemoryMorvContext> alive(&context);
    std::optional<Direction> direction;
    try {
        const std::optional<QString> address = co_await prompts->AskControllerAddressAsync(initialAddress(*online, *root));
        if (!address)
            co_return;
        if (!IsControllerAddress(*address)) {
            GUI::Messages::SendError(QStringLiteral("Could not go online: \"%1\" is not an IP address").arg(address->left(60)));
            co_return;
        }
        online->SetIpAddress(*address);
        direction = co_await prompts->AskDirectionAsync();
        if (!direction)
            co_return;
    } catch (...) {
        Logger::Warning(std::current_exception(), "The questions of going online failed");
        GUI::Messages::SendError(QStringLiteral("Could not go online"));
        co_return;
    }
    if (!alive)
        co_return;
    const bool upload = *direction == Direction::Upload;
    if (upload) {
        // The upload replaces the controller's configuration and restarts its services: only an
        // installer of that controller may do it, and only knowingly.
        const bool installer = co_await InstallerSignIn::EnsureAsync(*online, shell->SignIn.get(), shell->SignInPause);
        if (!installer || !alive)
            co_return;
        const QString question = QStringLiteral("Send %1 to the controller at %2? This replaces the controller's configuration and "
                                                "restarts its services.")
                                     .arg(context.DisplayString(), online->IpAddress());
        const bool confirmed = co_await GUI::Messages::UserVerifyAsync(question, Platform::ContentDialogButton::Secondary);
        if (!confirmed || !alive)
            co_return;
    }

    prompts->SetBusy(true);
    try {
        if (upload) {
            co_await context.LoadAllDataAsync();
            if (!alive)
                throw std::runtime_error("the system was closed while it was loaded");
            co_await online->ReplaceSystemAsync(context);
            co_await online->RestartServicesAsync();
            co_await online->RefreshVersionsAsync();
        } else {
            co_await online->LoadBaseDataAsync();
        }
        if (!alive)
            throw std::runtime_error("the system was closed while it went online");
        if (online->Uid() == context.Uid()) {
            // The online context has written this system's folder: the old entry leaves the list
            // (AddMorvAsync takes out the entry of the same system) and the folder stays.
            co_await repository->AddMorvAsync(online);
        } else {
            // Identifies the listed entry; the repository holds its own reference while it removes it.
            const std::shared_ptr<IMorvContext> old(std::shared_ptr<IMorvContext>(), &context);
            co_await repository->RemoveSystemAsync(old);
            co_await repository->AddMorvAsync(online);
        }
    } catch (...) {
        Logger::Warning(std::current_exception(), "Going online failed");
        GUI::Messages::SendError(QStringLiteral("Error loading local data"));
    }
    prompts->SetBusy(false);
}

} // namespace Repositories
