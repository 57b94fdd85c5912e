/*
 * Wraps configuration roots in online or offline contexts that share one shell. A configuration
 * record fetched earlier waits in a single slot: KeepConfigurationAnswer fills it, and MakeOnline
 * empties it into the context when the address matches. The record must therefore be kept before
 * the context is made, and keeping a second one replaces the first.
 */
#include "app/entry/ContextFactory.h"

#include "app/entry/ControllerProbe.h"
#include "app/entry/UriTarget.h"
#include "config/root/Morv.h"
#include "model/records/Morv.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "services/contexts/ContextShell.h"
#include "services/repository/JolUnpacker.h"

#include <QNetworkAccessManager>

namespace Shell {

ContextFactory::ContextFactory(std::shared_ptr<const Repositories::ContextShell> shell) : m_shell(std::move(shell)) {}

ContextFactory::~ContextFactory() = default;

std::shared_ptr<Repositories::IMorvContext> ContextFactory::MakeOnline(RootPtr root, const QString& address)
{
    std::shared_ptr<Repositories::ConnectedMorvContext> context = Repositories::ContextShell::NewOnlineContext(m_shell, std::move(root));
    context->SetIpAddress(address);
    if (std::optional<std::shared_ptr<Model::Morv>> answer = takeConfigurationAnswer(address))
        context->TakeConfigurationAnswer(std::move(*answer));
    return context;
}

QCoro::Task<> ContextFactory::ReachAsync(QString address)
{
    // Made at the first probe and reused afterwards. The request runs on this member, so the
    // factory must outlive the task.
    if (!m_probes)
        m_probes = std::make_unique<QNetworkAccessManager>();
    co_await ControllerProbe::ReachAsync(*m_probes, std::move(address));
}

void ContextFactory::KeepConfigurationAnswer(QString address, std::shared_ptr<Model::Morv> record)
{
    m_answerAddress = std::move(address);
    m_answer = std::move(record);
}

std::optional<std::shared_ptr<Model::Morv>> ContextFactory::takeConfigurationAnswer(const QString& address)
{
    // The kept address is in the AddressText form, so the given text is brought into that form
    // before comparing. An answer for another address stays in the slot.
    if (!m_answer || UriTarget::Of(address).AddressText() != m_answerAddress)
        return std::nullopt;
    std::optional<std::shared_ptr<Model::Morv>> taken = std::move(m_answer);
    // A moved-from optional still holds a value, here a null pointer. Without the reset the next
    // call would hand that out as "the controller holds no configuration".
    m_answer.reset();
    return taken;
}

std::shared_ptr<Repositories::InMemoryMorvContext> ContextFactory::MakeOffline(RootPtr root)
{
    auto context = std::make_shared<Repositories::InMemoryMorvContext>(std::move(root));
    context->SetShell(m_shell);
    return context;
}

ContextFactory::RootPtr ContextFactory::UnpackBackup(const QByteArray& backup) { return Repositories::JolUnpacker::GetConfigSystem(backup); }

} // namespace Shell
