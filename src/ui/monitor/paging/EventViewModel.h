#pragma once
// One event of the paging console: its Start and Stop buttons. A press asks the controller to start
// or stop the event, shows "Starting" or "Stopping" on that button while the request runs, and keeps
// both buttons of the row disabled until the answer (or the failure) has been reported. The other
// rows stay usable.
//
// The console makes rows afresh at every read of its event list; the page owns them. A row follows
// sign-in and sign-out for as long as it lives, and a request still running when the row goes ends
// without touching it. UI thread only.

#include "config/Forward.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "services/Forward.h"
#include "services/soap/contracts/GenericResponse.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace ViewModels {

class EventViewModel : public GUI::QivViewModelBase {
    Q_OBJECT
    Q_PROPERTY(QString DisplayString READ DisplayString)
    Q_PROPERTY(QString StartCommandText READ StartCommandText)
    Q_PROPERTY(QString StopCommandText READ StopCommandText)

public:
    using EventPtr = std::shared_ptr<ConfigurationObjects::Interfaces::IEvent>;
    using ContextPtr = std::shared_ptr<Repositories::IMorvContext>;

    /// The role both commands need.
    static constexpr const char* UserRole = "WQR Users";

    EventViewModel(ContextPtr context, EventPtr event);
    ~EventViewModel() override;

    const ContextPtr& Context() const { return m_context; }
    /// Context as an online context; null offline.
    Repositories::IConnectedMorvContext* ConnectedContext() const;
    const EventPtr& MorvEvent() const { return m_event; }
    /// The event's own display text.
    QString DisplayString() override;
    GUI::ViewModelList OwnedObjects() override { return {}; }

    /// False while a request of this row runs. A change re-asks both commands (Start first); it
    /// raises no property change.
    bool CommunicationsFree() const { return m_communicationsFree; }
    void SetCommunicationsFree(bool value);

    GUI::RelayCommand& StartCommand() { return m_startCommand; }
    GUI::RelayCommand& StopCommand() { return m_stopCommand; }
    /// "Start", or "Starting" while starting; a change raises its property change.
    QString StartCommandText() const { return m_startCommandText; }
    void SetStartCommandText(const QString& value);
    /// "Stop", or "Stopping" while stopping.
    QString StopCommandText() const { return m_stopCommandText; }
    void SetStopCommandText(const QString& value);

private:
    struct Request;
    static const Request StartRequest;
    static const Request StopRequest;

    /// Both commands: online, the user holds the role, and no request of this row runs.
    bool canRun() const;
    QCoro::Task<> runAsync(const Request& request);
    void authenticationChanged();

    ContextPtr m_context;
    EventPtr m_event;
    QString m_startCommandText = QStringLiteral("Start");
    QString m_stopCommandText = QStringLiteral("Stop");
    bool m_communicationsFree = false;
    GUI::RelayCommand m_startCommand;
    GUI::RelayCommand m_stopCommand;
};

} // namespace ViewModels
