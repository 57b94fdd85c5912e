/*
 * Runs a save as a chain of coroutines, one run at a time. SaveAsync enters runAsync, which sends
 * a Skerrit system straight to the context's save; for any other it cleans up the references and
 * has prepare decide about the context's reset-local-IP flag. A proposed sound-card address is put
 * to the operator first. Both ways meet in PerformSaveAsync, which runs the validations around the
 * role check and then hands over to the context. Refusals and failures are sent as messages and
 * answered with false; after waits the road and its context are tested again, since either may be
 * gone.
 */
#include "ui/mainwindow/SaveRoad.h"

#include "config/controllers/ILocalMorvController.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/root/Morv.h"
#include "config/root/ReferenceCleanup.h"
#include "config/root/SaveValidations.h"
#include "config/tools/ipv4/IPAddressExtensions.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "logging/Logger.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"
#include "services/soap/Authorization.h"

#include <stdexcept>

namespace Views {

using ConfigurationObjects::SaveValidations;
using ConfigurationObjects::Tools::IPAddressExtensions;
using ConfigurationObjects::Tools::IPv4Address;
using Repositories::MorvSystemMode;

namespace {

using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>;

/// The first of the local controller's own devices that is a PCI or USB sound card.
DevicePtr internalSoundcard(ConfigurationObjects::Morv& root)
{
    const auto local = root.LocalSystem();
    if (!local)
        return nullptr;
    for (const DevicePtr& device : local->DeviceList()) {
        // A null entry in the list gets no type and so matches neither kind.
        const auto type = device ? device->Type() : std::nullopt;
        if (type == Types::DeviceTypes::PCI_1 || type == Types::DeviceTypes::USB_1)
            return device;
    }
    return nullptr;
}

bool isStandbyMode(MorvSystemMode mode)
{
    return mode == MorvSystemMode::smSkerritActive || mode == MorvSystemMode::smSkerritMonitoring;
}

// Makes a missing value and an empty one alike, so prepare sees no difference between a netmask
// that was never set and a blank one.
QString text(const std::optional<QString>& value) { return value.value_or(QString()); }

QString messageOf(const std::exception& failure) { return QString::fromUtf8(failure.what()); }

/// Resets the flag and tells the window whatever ends the run.
struct RunGuard {
    // The guard lives in SaveAsync's coroutine frame and can outlast the road. `running` refers to
    // a member of the road, so this pointer is tested before the flag is written.
    QPointer<SaveRoad> road;
    bool& running;
    ~RunGuard()
    {
        if (!road)
            return;
        // Cleared before the signal goes out, so a listener that starts the next save from
        // RunningChanged(false) is not refused.
        running = false;
        emit road->RunningChanged(false);
    }
};

} // namespace

SaveRoad::SaveRoad(Repositories::IMorvContext& context, std::shared_ptr<Platform::IContentDialogHost> dialogs, QObject* parent)
    : QObject(parent), m_context(&context), m_dialogs(std::move(dialogs))
{
}

Platform::ContentDialogRequest SaveRoad::ChangeIpQuestion(const IPv4Address& proposed)
{
    Platform::ContentDialogRequest request;
    request.Title = QStringLiteral("Change IP");
    request.Content = QStringLiteral("Would you also like to change the IP of the internal sound card to %1?").arg(proposed.ToString());
    request.PrimaryButtonText = QStringLiteral("Yes");
    request.SecondaryButtonText = QStringLiteral("No");
    request.DefaultButton = Platform::ContentDialogButton::Primary;
    return request;
}

// Drops the task's answer: a caller learns the outcome from the messages and RunningChanged alone.
void SaveRoad::Save() { ConfigurationObjects::Extensions::AsyncExtensions::Forget(SaveAsync()); }

QCoro::Task<bool> SaveRoad::SaveAsync()
{
    if (m_running) {
        GUI::Messages::SendStatus(QStringLiteral("A save is already running"));
        co_return false;
    }
    m_running = true;
    emit RunningChanged(true);
    // Stands below the refusal above: a second call that is turned away has no guard and cannot
    // clear the flag of the run in progress.
    RunGuard guard{this, m_running};
    QCoro::Task<bool> run = runAsync();
    co_return co_await std::move(run);
}

bool SaveRoad::authorized()
{
    return m_context->UserHasRole(QString::fromLatin1(Authorization::WQRInstaller)) ||
           m_context->UserHasRole(QString::fromLatin1(Authorization::WQRUser));
}

void SaveRoad::setResetLocalIp(bool value)
{
    // Offline there is no connected context and the call does nothing, so a plan that asks for the
    // reset has no effect there.
    if (auto* online = m_context ? m_context->Connected() : nullptr)
        online->SetResetLocalIp(value);
}

QCoro::Task<bool> SaveRoad::runAsync()
{
    if (!m_context)
        co_return false;
    if (m_context->SkerritedSystem()) {
        // Offline every role is granted, so only a signed-in user is asked for one.
        if (m_context->Connected() && !authorized()) {
            GUI::Messages::SendError(QStringLiteral("Not authorized"));
            co_return false;
        }
        // This way passes by PerformSaveAsync, and with it the validations, the logout timer and
        // the "Building files..." status.
        QCoro::Task<bool> standby = skerritSaveAsync();
        co_return co_await std::move(standby);
    }
    const auto root = m_context->ConfigSystem();
    if (!root)
        co_return false;
    // The references are cleaned up first, in turns: on a large site that is a walk of its own.
    const QPointer<SaveRoad> self(this);
    try {
        GUI::TurnBudget budget;
        co_await ConfigurationObjects::ReferenceCleanup::RunInTurnsAsync(root, budget);
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "Preparing the save failed");
        GUI::Messages::SendError(QStringLiteral("Error in save process"));
        co_return false;
    }
    if (!self || !m_context)
        co_return false;
    // No plan means that prepare has already sent its error, so the run ends here without another
    // message.
    const std::optional<Plan> plan = prepare(*root);
    if (!plan)
        co_return false;
    // Looked at before ResetLocalIp: a plan with a proposal carries false there, and changeIpAsync
    // raises the flag itself once the operator has answered.
    if (plan->Proposal) {
        QCoro::Task<bool> asking = changeIpAsync(*plan->Proposal);
        co_return co_await std::move(asking);
    }
    if (plan->ResetLocalIp)
        setResetLocalIp(true);
    QCoro::Task<bool> saving = PerformSaveAsync();
    co_return co_await std::move(saving);
}

QCoro::Task<bool> SaveRoad::skerritSaveAsync()
{
    const QPointer<SaveRoad> self(this);
    try {
        QCoro::Task<Repositories::IMorvContext::GenericResponse> saving = m_context->PerformSaveAsync();
        const auto response = co_await std::move(saving);
        // With the road gone the answer is false and no message is sent, whatever the context
        // replied.
        if (!self)
            co_return false;
        if (!response.Success)
            GUI::Messages::SendError(QStringLiteral("Error saving Skerrit information: ") + text(response.Message));
        co_return response.Success;
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "Saving the stand-by system failed");
        GUI::Messages::SendError(QStringLiteral("Error saving Skerrit information"));
    }
    co_return false;
}

std::optional<SaveRoad::Plan> SaveRoad::prepare(ConfigurationObjects::Morv& root)
{
    try {
        Repositories::IConnectedMorvContext* online = m_context->Connected();
        // Cleared before anything is decided, so a flag raised by an earlier run does not carry
        // over into a save that needs no reset.
        setResetLocalIp(false);
        const auto local = root.LocalSystem();
        const std::optional<DomainServices::NetworkDescription> reported = online ? m_context->SystemNetwork() : std::nullopt;
        const QString localAddress = local ? text(local->IP()) : QString();

        // True when the configured address differs from the one the controller reports. A report
        // without an address, or with the all-zero one, does not count as a difference; the mask
        // and gateway below decide then, as they do offline.
        if (online && reported && reported->IpAddress && localAddress != *reported->IpAddress &&
            *reported->IpAddress != QLatin1String("0.0.0.0")) {
            if (root.SoundcardType() == Types::SoundcardTypes::None || root.IsDante())
                return Plan{true, std::nullopt};
            // A CobraNet sound card must stay in the controller's subnet.
            const DevicePtr card = internalSoundcard(root);
            const std::optional<QString> netmask = local ? local->Netmask() : std::nullopt;
            if (!netmask || netmask->trimmed().isEmpty())
                GUI::Messages::SendError(QStringLiteral("Must provide Netmask"));
            const IPv4Address mask = IPv4Address::Parse(netmask && !netmask->trimmed().isEmpty() ? *netmask : QStringLiteral("0.0.0.0"));
            const QList<IPv4Address> cardAddresses = card ? card->AllTypedIpAddresses() : QList<IPv4Address>();
            if (cardAddresses.isEmpty())
                return Plan{true, std::nullopt}; // no card address to keep in the subnet
            const std::optional<IPv4Address> controller = local ? local->TypedIP() : std::nullopt;
            // The catch below takes this one: the text goes to the log, the operator sees the
            // general error, and the save ends for want of a plan.
            if (!controller)
                throw std::runtime_error("the local controller's address " + localAddress.toStdString() + " is no IPv4 address");
            // The card's first address alone is tested. When it already lies in the subnet of the
            // controller's new address, there is nothing to ask and the save goes on with the
            // reset.
            if (IPAddressExtensions::IsInSubnet(cardAddresses.first(), *controller, mask))
                return Plan{true, std::nullopt};
            const std::optional<IPv4Address> proposal = SaveValidations::FreeSoundcardAddress(root, *controller, mask);
            if (!proposal) {
                // The message names the subnet, not the controller: the address is masked bit by
                // bit. A last octet of 37 under a mask octet of 240 gives 32.
                GUI::Messages::SendError(QStringLiteral("Error in save process: no free address for the internal sound card in the "
                                                        "controller's subnet ") +
                                         IPv4Address(controller->toIPv4Address() & mask.toIPv4Address()).ToString() + u'/' +
                                         mask.ToString());
                return std::nullopt;
            }
            return Plan{false, proposal};
        }
        // The address stands: the mask and gateway decide.
        const QString localMask = local ? text(local->Netmask()) : QString();
        const QString localGateway = local ? text(local->Gateway()) : QString();
        // Compared as text. With no report, as offline, the reported side is empty, so any
        // configured mask or gateway counts as a change. With an equal mask and a different
        // gateway, `same` is false and the plan asks for the reset.
        const bool same = localMask == (reported ? text(reported->Netmask) : QString()) &&
                          localGateway == (reported ? text(reported->Gateway) : QString());
        return Plan{!same, std::nullopt};
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "Preparing the save failed");
        GUI::Messages::SendError(QStringLiteral("Error in save process"));
    }
    return std::nullopt;
}

QCoro::Task<bool> SaveRoad::changeIpAsync(IPv4Address proposed)
{
    const QPointer<SaveRoad> self(this);
    try {
        // Held in a local because the dialog takes the host by reference: the host stays alive
        // through the wait even if the road and its m_dialogs go.
        const std::shared_ptr<Platform::IContentDialogHost> host = m_dialogs ? m_dialogs : GUI::Messages::DialogHost();
        if (!host)
            throw std::runtime_error("no dialog host to ask with");
        QCoro::Task<Platform::ContentDialogResult> asking = Helpers::DialogExtensions::ShowSingleAsync(*host, ChangeIpQuestion(proposed));
        const Platform::ContentDialogResult answer = co_await std::move(asking);
        if (!self || !m_context)
            co_return false;
        // Fetched again after the wait, since the configuration or its sound card may have changed
        // while the question was open.
        const auto root = m_context->ConfigSystem();
        const DevicePtr card = root ? internalSoundcard(*root) : nullptr;
        // Yes and No both raise the flag, because the controller's address changes either way; Yes
        // also moves the card. This happens before PerformSaveAsync, so its validations see the
        // new card address.
        if (answer == Platform::ContentDialogResult::Primary) {
            setResetLocalIp(true);
            if (card)
                card->SetIP(proposed.ToString());
        } else if (answer == Platform::ContentDialogResult::Secondary) {
            setResetLocalIp(true);
        } else {
            co_return false; // closed without an answer, or another dialog was open
        }
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "The sound-card address question failed");
        GUI::Messages::SendError(QStringLiteral("Error changing soundcard IP"));
        co_return false;
    }
    QCoro::Task<bool> saving = PerformSaveAsync();
    co_return co_await std::move(saving);
}

QCoro::Task<bool> SaveRoad::checksAsync(bool beforeRoleCheck)
{
    const QPointer<SaveRoad> self(this);
    // The window takes no edits while the save runs: a check may span turns.
    GUI::TurnBudget budget;
    for (const SaveValidations::Row& row : beforeRoleCheck ? SaveValidations::BeforeRoleCheck() : SaveValidations::AfterRoleCheck()) {
        // Fetched anew for each row: the row before may have waited for turns or for an answer,
        // and the context may have gone meanwhile.
        const auto root = m_context ? m_context->ConfigSystem() : nullptr;
        if (!root)
            co_return false;
        SaveValidations::Findings findings;
        try {
            if (row.RunInTurns) {
                QCoro::Task<SaveValidations::Findings> checking = row.RunInTurns(root, budget);
                findings = co_await std::move(checking);
                if (!self)
                    co_return false;
            } else {
                findings = row.Run(*root);
            }
        } catch (const SaveValidations::DeviceReadError& failure) {
            // Sends the device's own report, then passes the failure on. PerformSaveAsync catches
            // it, logs it and adds its "Error saving: " line, so the operator gets two messages.
            GUI::Messages::SendError(failure.Report());
            throw;
        }
        // Findings take effect in their order, before the next row runs. A row that yields a
        // Report and then an Ask shows the error, puts the question, and on yes goes on to the
        // next row; a Block ends the save with the later rows not run.
        for (const SaveValidations::Finding& finding : findings) {
            switch (finding.Kind) {
            case SaveValidations::Finding::Effect::Report: GUI::Messages::SendError(finding.Text); break;
            case SaveValidations::Finding::Effect::Block: GUI::Messages::SendError(finding.Text); co_return false;
            case SaveValidations::Finding::Effect::Ask: {
                QCoro::Task<bool> asking = GUI::Messages::UserVerifyAsync(finding.Text);
                const bool goOn = co_await std::move(asking);
                if (!self || !goOn)
                    co_return false;
                break;
            }
            }
        }
    }
    co_return true;
}

QCoro::Task<bool> SaveRoad::PerformSaveAsync()
{
    const QPointer<SaveRoad> self(this);
    try {
        if (auto* online = m_context ? m_context->Connected() : nullptr)
            online->ResetLogoutTimer(); // a save is the user at work
        if (!m_context)
            co_return false;
        // The stand-by modes skip both rounds of validations, but not the role check between them.
        const bool checked = !isStandbyMode(m_context->CurrentMode());
        if (checked) {
            QCoro::Task<bool> before = checksAsync(true);
            // The order of the tests matters: m_context is a member of the road, so it may be read
            // only once `self` is known to be there.
            if (!co_await std::move(before) || !self || !m_context)
                co_return false;
        }
        // Asked between the rounds, so a user without either role still sees the findings of the
        // first round but none of the second.
        if (!authorized()) {
            GUI::Messages::SendError(QStringLiteral("User does not have permission to perform this action"));
            co_return false;
        }
        if (checked) {
            QCoro::Task<bool> after = checksAsync(false);
            if (!co_await std::move(after) || !self || !m_context)
                co_return false;
        }
        GUI::Messages::SendStatus(QStringLiteral("Building files..."));
        QCoro::Task<Repositories::IMorvContext::GenericResponse> saving = m_context->PerformSaveAsync();
        const auto response = co_await std::move(saving);
        // A refused save is reported even when the road is gone, as the response is a local of
        // this coroutine. The success branch reads m_context and so tests `self` first.
        if (!response.Success)
            GUI::Messages::SendError(QStringLiteral("Error saving: ") + text(response.Message));
        // The online context reports its own end once its background work is done; the offline
        // save has written the folder when it answers.
        else if (self && m_context && !m_context->Connected()) {
            GUI::Messages::SendStatus(QStringLiteral("Saved Configuration"));
            GUI::Messages::SendStatus(QStringLiteral("Done."));
        }
        co_return response.Success;
    } catch (const std::exception& failure) {
        // Also receives what the validations throw. The exception's text is shown to the operator
        // here, unlike in prepare, where it goes to the log alone.
        Logging::Logger::Error(std::current_exception(), "The save failed");
        GUI::Messages::SendError(QStringLiteral("Error saving: ") + messageOf(failure));
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "The save failed");
        GUI::Messages::SendError(QStringLiteral("Error saving: "));
    }
    co_return false;
}

} // namespace Views

#include "moc_SaveRoad.cpp"
