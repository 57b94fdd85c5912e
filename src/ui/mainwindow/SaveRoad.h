#pragma once
// The window's save: it prepares the configuration for the context's save, asks what has to be
// asked and reports what the context answers.
//
//   1. A system that stands by for another one saves at once after a role check.
//   2. Otherwise the references are cleaned up and the local controller's network is compared
//      with the one the controller reported: a changed address or mask or gateway is sent with
//      the save (ResetLocalIp). When the address changed and a CobraNet sound card would fall
//      outside the new subnet, the operator is offered a free address inside it ("Change IP").
//   3. The checks before the role check run in their order (asking before going past problems),
//      then the role check, the checks after it, and the context's save.
//
// One run at a time per window: a further Save while one runs is told so and does nothing.
// SaveAsync gives whether the context saved; Save starts the same run and forgets it. UI thread
// only; the run stops at its next step once the window or the context is gone.

#include "config/Forward.h"
#include "config/tools/ipv4/IPv4Address.h"
#include "core/IContentDialogHost.h"
#include "services/Forward.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

namespace Views {

class SaveRoad : public QObject {
    Q_OBJECT

public:
    /// `dialogs` shows the "Change IP" question; none: the message facade's host.
    SaveRoad(Repositories::IMorvContext& context, std::shared_ptr<Platform::IContentDialogHost> dialogs, QObject* parent = nullptr);

    /// Starts a save and returns; its end is reported to the operator only.
    void Save();
    /// Saves; true when the context's save succeeded, false when anything stopped it.
    QCoro::Task<bool> SaveAsync();
    bool IsRunning() const { return m_running; }

    /// The question that offers the internal sound card `proposed`.
    static Platform::ContentDialogRequest ChangeIpQuestion(const ConfigurationObjects::Tools::IPv4Address& proposed);

signals:
    /// A run started or ended.
    void RunningChanged(bool running);

private:
    /// What the network comparison decided.
    struct Plan {
        bool ResetLocalIp = false;
        /// Ask before saving whether the sound card moves here.
        std::optional<ConfigurationObjects::Tools::IPv4Address> Proposal;
    };

    QCoro::Task<bool> runAsync();
    QCoro::Task<bool> skerritSaveAsync();
    /// Save's own steps after the clean-up; none when they stopped the save (reported).
    std::optional<Plan> prepare(ConfigurationObjects::Morv& root);
    QCoro::Task<bool> changeIpAsync(ConfigurationObjects::Tools::IPv4Address proposed);
    QCoro::Task<bool> PerformSaveAsync();
    /// Runs the checks before (or after) the role check; false when one stopped the save.
    QCoro::Task<bool> checksAsync(bool beforeRoleCheck);
    void setResetLocalIp(bool value);
    bool authorized();

    QPointer<Repositories::IMorvContext> m_context;
    std::shared_ptr<Platform::IContentDialogHost> m_dialogs;
    bool m_running = false;
};

} // namespace Views
