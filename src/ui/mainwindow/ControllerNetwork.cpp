/*
 * Keeps the network settings of the window's controller in step between the context, the header
 * and the controller itself. A double click opens the header's editors. The save click compares
 * their text with the saved copy, checks it, puts it into the context, closes the editors and
 * queues the send, which still needs the saved copy for the old address. The start-up and stand-by
 * steps go the other way: they ask the controller for its networks and put the chosen one into the
 * context. The coroutines can outlive this object, so those that use it after an await first test
 * a weak pointer to it.
 */
#include "ui/mainwindow/ControllerNetwork.h"

#include "config/controllers/LocalMorvController.h"
#include "config/root/Morv.h"
#include "config/tools/ipv4/IPAddressExtensions.h"
#include "config/tools/ipv4/IPv4Address.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "logging/Logger.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"
#include "services/soap/Authorization.h"
#include "ui/mainwindow/MainWindowHeader.h"

#include <QPushButton>

#include <bit>

namespace Views {

using ConfigurationObjects::Extensions::AsyncExtensions;
using ConfigurationObjects::Tools::IPAddressExtensions;
using ConfigurationObjects::Tools::IPv4Address;
using Repositories::MorvSystemMode;

namespace {

QString text(const std::optional<QString>& value) { return value.value_or(QString()); }

// Compares only the three values that can be edited, so a different name alone is no change. Two
// missing networks are equal, and one missing network differs from any present one: without a
// saved copy, a save always counts as a change.
bool sameSettings(const std::optional<DomainServices::NetworkDescription>& a, const std::optional<DomainServices::NetworkDescription>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->IpAddress == b->IpAddress && a->Netmask == b->Netmask && a->Gateway == b->Gateway;
}

/// An edited field: an empty editor stands for no value.
std::optional<QString> field(const std::optional<QString>& edited)
{
    // A setting the controller left out is absent in the saved copy but reads back from its editor
    // as an empty text. Without this step an untouched editor would count as a change.
    return edited && !edited->isEmpty() ? edited : std::nullopt;
}

} // namespace

// The context is held weakly and may go first; the header is held by reference and must outlive
// this object.
ControllerNetwork::ControllerNetwork(Repositories::IMorvContext& context, MainWindowHeader& header, std::function<void()> titleChanged,
                                     QObject* parent)
    : QObject(parent), m_context(&context), m_header(header), m_titleChanged(std::move(titleChanged))
{
    connect(&header, &MainWindowHeader::NetworkDoubleClicked, this, &ControllerNetwork::NetworkInformation_DoubleClick);
    connect(header.BtnSaveNetwork(), &QPushButton::clicked, this, &ControllerNetwork::SaveNetworkInfo_Click);
}

// Null when the context is gone or offline, so one test of the result covers both cases.
Repositories::IConnectedMorvContext* ControllerNetwork::connected() const { return m_context ? m_context->Connected() : nullptr; }

bool ControllerNetwork::installerSignedIn() const
{
    // A non-null result also proves that m_context is still there, which the role query relies on.
    Repositories::IConnectedMorvContext* online = connected();
    return online && online->CurrentUser() && m_context->UserHasRole(QString::fromLatin1(Authorization::WQRInstaller));
}

void ControllerNetwork::NetworkChanged(const std::optional<Network>& network)
{
    // While the editors are open the saved copy must stay the one the edits started from, because
    // the save compares against it and takes the old address from it.
    if (m_editing)
        return;
    m_originalNetwork = network;
    m_header.ShowNetwork(network);
    m_titleChanged();
}

// Opening fills the editors from the context's network. Closing redraws the labels from the
// context, since NetworkChanged ignores what arrives while editing. The flag is set before the
// header is touched.
void ControllerNetwork::SetIsEditingNetworkInformation(bool value)
{
    m_editing = value;
    m_header.SetNetworkEditing(value, m_context ? m_context->SystemNetwork() : std::nullopt);
    if (!value && m_context)
        m_header.ShowNetwork(m_context->SystemNetwork());
}

void ControllerNetwork::NetworkInformation_DoubleClick()
{
    // A second double click while editing would refill the editors and lose what was typed.
    if (!m_context || m_editing)
        return;
    const MorvSystemMode mode = m_context->CurrentMode();
    if (mode != MorvSystemMode::smSkerritActive && mode != MorvSystemMode::smSkerritMonitoring && mode != MorvSystemMode::smM236Tel)
        return;
    // The controller's own address: an installer's setting.
    if (!installerSignedIn())
        return;
    SetIsEditingNetworkInformation(true);
}

// Tests address, mask and gateway in that order and returns the first reason found. The subnet
// test comes last because it needs all three values parsed.
std::optional<QString> ControllerNetwork::CheckSettings(const Network& network)
{
    const QString address = text(network.IpAddress);
    const QString netmask = text(network.Netmask);
    const QString gatewayText = text(network.Gateway);
    const auto ip = IPv4Address::TryParse(address);
    if (!ip)
        return QStringLiteral("the address '%1' is not an IPv4 address").arg(address);
    const auto mask = IPv4Address::TryParse(netmask);
    if (!mask)
        return QStringLiteral("the netmask '%1' is not an IPv4 address").arg(netmask);
    const quint32 maskValue = mask->toIPv4Address();
    if (maskValue != 0 && std::countl_one(maskValue) + std::countr_zero(maskValue) != 32)
        return QStringLiteral("the netmask %1 is not contiguous").arg(netmask);
    const auto gateway = IPv4Address::TryParse(gatewayText);
    if (!gateway)
        return QStringLiteral("the gateway '%1' is not an IPv4 address").arg(gatewayText);
    if (*gateway != IPv4Address() && !IPAddressExtensions::IsInSubnet(*gateway, *ip, *mask))
        return QStringLiteral("the gateway %1 is not in the subnet of %2/%3").arg(gatewayText, address, netmask);
    return std::nullopt;
}

void ControllerNetwork::SaveNetworkInfo_Click()
{
    if (!connected() || !m_editing)
        return;
    // Asked again here because the installer may have signed out since the editors were opened.
    if (!installerSignedIn()) {
        GUI::Messages::SendError(QStringLiteral("User does not have permission to perform this action"));
        SetIsEditingNetworkInformation(false);
        return;
    }
    const std::optional<Network> current = m_context->SystemNetwork();
    // The context's network is the base, so values without an editor, such as the name, survive
    // the edit.
    Network edited = m_header.EditedNetwork(current.value_or(Network()));
    edited.IpAddress = field(edited.IpAddress);
    edited.Netmask = field(edited.Netmask);
    edited.Gateway = field(edited.Gateway);
    if (sameSettings(edited, m_originalNetwork)) {
        SetIsEditingNetworkInformation(false);
        GUI::Messages::SendStatus(QStringLiteral("No Network Changes Detected"));
        return;
    }
    if (const std::optional<QString> reason = CheckSettings(edited)) {
        GUI::Messages::SendError(QStringLiteral("Network settings not sent: ") + *reason);
        return; // the editors keep what was typed
    }
    // The saved copy stays as it was: the send names the old address.
    m_context->SetSystemNetwork(edited);
    // Must follow SetSystemNetwork: closing the editors redraws the labels from the context, which
    // would otherwise still show the old values. It also keeps NetworkChanged from replacing the
    // saved copy if it is called while the context takes the new network.
    SetIsEditingNetworkInformation(false);
    // The send starts from the event loop, after the click handler has returned. The lambda holds
    // its own copy of the settings, and the queued call is dropped if this object is destroyed
    // first.
    QMetaObject::invokeMethod(this, [this, edited] { AsyncExtensions::Forget(SendNetworkPropertiesAsync(edited)); }, Qt::QueuedConnection);
}

// Takes the network by value, because the coroutine goes on after the caller's argument may be
// gone. An exception is logged and reported here and does not reach the caller.
QCoro::Task<> ControllerNetwork::SendNetworkPropertiesAsync(Network network)
{
    const QPointer<ControllerNetwork> self(this);
    try {
        Repositories::IConnectedMorvContext* online = connected();
        if (!online)
            co_return;
        const QString address = text(network.IpAddress);
        GUI::Messages::SendStatus(QStringLiteral("Setting Network Properties to ") + address + u'/' + text(network.Netmask) + u'/' +
                                  text(network.Gateway));
        const QString oldAddress = m_originalNetwork && !text(m_originalNetwork->IpAddress).isEmpty() ? *m_originalNetwork->IpAddress : address;
        QCoro::Task<DomainServices::GenericResponse> sending =
            online->SetNetworkPropertiesAsync(address, text(network.Netmask), text(network.Gateway), oldAddress);
        co_await std::move(sending);
    } catch (...) {
        Logging::Logger::Warning(std::current_exception(), "Sending the network settings failed");
        GUI::Messages::SendError(QStringLiteral("Error setting network properties"));
    }
    // The window may have closed during the send; the signal is raised only while this object
    // still lives.
    if (self)
        emit NetworkSent();
}

// Holds the root by shared pointer, so it stays alive across the awaits.
QCoro::Task<> ControllerNetwork::GetNetworkAsync(std::shared_ptr<ConfigurationObjects::Morv> root)
{
    const QPointer<ControllerNetwork> self(this);
    if (!root || !m_context)
        co_return;
    // MatchControllerNetworkAsync writes into the root's local controller and gives up without
    // one, so it is created before the controller is asked.
    if (!root->LocalSystem())
        root->AddController(std::make_shared<ConfigurationObjects::Controllers::LocalMorvController>(root.get()));
    try {
        QCoro::Task<std::optional<QList<Network>>> asking = m_context->GetNetworkPropertiesAsync();
        const std::optional<QList<Network>> networks = co_await std::move(asking);
        // Both the window and the context may have gone while the answer was awaited.
        if (!self || !m_context)
            co_return;
        if (!networks || networks->isEmpty()) {
            GUI::Messages::SendError(QStringLiteral("Error retrieving network properties"));
            co_return;
        }
        if (m_context->CurrentMode() == MorvSystemMode::smMORV) {
            QCoro::Task<> matching = MatchControllerNetworkAsync(*networks);
            co_await std::move(matching);
        }
    } catch (...) {
        Logging::Logger::Warning(std::current_exception(), "Reading the controller's network failed");
        GUI::Messages::SendError(QStringLiteral("Error getting network properties"));
    }
}

// Two passes over the list: the first looks for the address the local controller already has, the
// second asks the operator. A known network late in the list is thus found before any question is
// put.
QCoro::Task<> ControllerNetwork::MatchControllerNetworkAsync(QList<Network> networks)
{
    const QPointer<ControllerNetwork> self(this);
    const auto root = m_context ? m_context->ConfigSystem() : nullptr;
    const auto local = root ? root->LocalSystem() : nullptr;
    if (!local)
        co_return;
    // Cleared first, so a repeated run does not pile up addresses from the earlier one.
    local->ClearDiscoveredIpAddresses();
    for (const Network& network : networks)
        local->AddDiscoveredIpAddress(network.IpAddress.value_or(QStringLiteral("0.0.0.0")));
    // Writes the network to the local controller and to the context together, so the two agree. It
    // captures by reference and is therefore used only inside this coroutine.
    const auto adopt = [&](const Network& network) {
        local->SetIP(network.IpAddress);
        local->SetNetmask(network.Netmask);
        local->SetGateway(network.Gateway);
        m_context->SetSystemNetwork(network);
    };
    for (const Network& network : networks) {
        if (network.IpAddress == local->IP()) {
            adopt(network);
            co_return;
        }
    }
    // Asks about one network at a time and stops at the first yes. If each is declined, the
    // controller's settings and the context's network stay as they were.
    for (const Network& network : networks) {
        QCoro::Task<bool> asking = GUI::Messages::UserVerifyAsync(QStringLiteral("New network detected (") + text(network.Name) +
                                                                  QStringLiteral(") at ") + text(network.IpAddress) +
                                                                  QStringLiteral(".  Use as controller network?"));
        const bool use = co_await std::move(asking);
        if (!self || !m_context)
            co_return;
        if (use) {
            adopt(network);
            co_return;
        }
    }
}

// Works on the context alone and touches no local controller. A failed read is only logged, and
// the context keeps the network it had.
QCoro::Task<> ControllerNetwork::ChooseSkerritNetworkAsync()
{
    const QPointer<ControllerNetwork> self(this);
    if (!connected())
        co_return;
    std::optional<QList<Network>> networks;
    try {
        QCoro::Task<std::optional<QList<Network>>> asking = m_context->GetNetworkPropertiesAsync();
        networks = co_await std::move(asking);
    } catch (...) {
        Logging::Logger::Warning(std::current_exception(), "Reading the stand-by controller's network failed");
        co_return;
    }
    if (!self || !m_context || !networks)
        co_return;
    // A single network leaves nothing to choose and is taken without a question. An empty list
    // falls through the loop below and changes nothing.
    if (networks->size() == 1) {
        m_context->SetSystemNetwork(networks->first());
        co_return;
    }
    for (const Network& network : *networks) {
        QCoro::Task<bool> asking = GUI::Messages::UserVerifyAsync(QStringLiteral("Network properties: ") + text(network.IpAddress) + u'/' +
                                                                  text(network.Netmask) + QStringLiteral("\nUse this network?"));
        const bool use = co_await std::move(asking);
        if (!self || !m_context)
            co_return;
        if (use) {
            m_context->SetSystemNetwork(network);
            co_return;
        }
    }
}

} // namespace Views

#include "moc_ControllerNetwork.cpp"
