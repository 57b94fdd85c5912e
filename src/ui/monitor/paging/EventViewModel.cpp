/*
 * Runs a row's start or stop request against the controller and keeps the button captions and
 * command states in step with it. Both commands go through one coroutine, runAsync, which takes
 * their differences from a Request record. The m_communicationsFree flag ties them together: it is
 * cleared before the call and set again after the answer, and canRun reads it for both. A sign-in
 * or sign-out stores nothing here and just makes the buttons ask canRun again.
 */
#include "ui/monitor/paging/EventViewModel.h"

#include "config/interfaces/IEvent.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"

#include <QPointer>

namespace ViewModels {

// What differs between a start and a stop: the call, the button it shows on and the texts.
struct EventViewModel::Request {
    QCoro::Task<DomainServices::GenericResponse> (Repositories::IConnectedMorvContext::*Call)(qint32 eventId);
    void (EventViewModel::*SetCaption)(const QString&);
    QString Busy;
    QString Idle;
    QString Done;
    QString Refused; // followed by the answer's message
    QString Failed;
};

const EventViewModel::Request EventViewModel::StartRequest{
    &Repositories::IConnectedMorvContext::StartEventAsync, &EventViewModel::SetStartCommandText,
    QStringLiteral("Starting"), QStringLiteral("Start"), QStringLiteral("Event started successfully"),
    QStringLiteral("Error starting event: "), QStringLiteral("Error starting event")};
const EventViewModel::Request EventViewModel::StopRequest{
    &Repositories::IConnectedMorvContext::StopEventAsync, &EventViewModel::SetStopCommandText,
    QStringLiteral("Stopping"), QStringLiteral("Stop"), QStringLiteral("Event stopped successfully"),
    QStringLiteral("Problem stopping event: "), QStringLiteral("Error stopping event")};

EventViewModel::EventViewModel(ContextPtr context, EventPtr event)
    : m_context(std::move(context)), m_event(std::move(event)),
      m_startCommand([this] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(runAsync(StartRequest)); },
                     [this] { return canRun(); }),
      m_stopCommand([this] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(runAsync(StopRequest)); },
                    [this] { return canRun(); })
{
    // A view model, not a configuration object: nothing of it is ever saved.
    MarkClean();
    // A row made without an online context has no session events to follow.
    if (Repositories::IConnectedMorvContext* online = ConnectedContext()) {
        auto& events = online->Events();
        connect(&events, &Repositories::ConnectedMorvContextEvents::LoggedOut, this, &EventViewModel::authenticationChanged);
        connect(&events, &Repositories::ConnectedMorvContextEvents::LoggedIn, this, &EventViewModel::authenticationChanged);
    }
    // The flag starts false, so this is a real change and passes the early return in the setter.
    SetCommunicationsFree(true);
}

EventViewModel::~EventViewModel() = default;

Repositories::IConnectedMorvContext* EventViewModel::ConnectedContext() const
{
    return m_context ? m_context->Connected() : nullptr;
}

QString EventViewModel::DisplayString() { return m_event ? m_event->DisplayString() : QString(); }

void EventViewModel::SetCommunicationsFree(bool value)
{
    if (m_communicationsFree == value)
        return;
    // Stored before the raises, because a listener may ask canRun at once.
    m_communicationsFree = value;
    m_startCommand.RaiseCanExecuteChanged();
    m_stopCommand.RaiseCanExecuteChanged();
}

void EventViewModel::SetStartCommandText(const QString& value)
{
    if (m_startCommandText == value)
        return;
    m_startCommandText = value;
    emit PropertyChanged(QStringLiteral("StartCommandText"));
}

void EventViewModel::SetStopCommandText(const QString& value)
{
    if (m_stopCommandText == value)
        return;
    m_stopCommandText = value;
    emit PropertyChanged(QStringLiteral("StopCommandText"));
}

bool EventViewModel::canRun() const
{
    // ConnectedContext() is null for a null m_context too, so testing it first guards the
    // dereference after it.
    return ConnectedContext() && m_context->UserHasRole(QLatin1String(UserRole)) && m_communicationsFree;
}

void EventViewModel::authenticationChanged()
{
    m_startCommand.RaiseCanExecuteChanged();
    m_stopCommand.RaiseCanExecuteChanged();
}

// Runs at once up to the co_await, so canRun already refuses both commands when the press returns.
// `request` is a reference held across the suspension: it must be one of the static records, since
// a temporary would dangle.
QCoro::Task<> EventViewModel::runAsync(const Request& request)
{
    QPointer<EventViewModel> self(this);
    // The context outlives the request even when the page (and this row) goes meanwhile.
    const ContextPtr context = m_context;
    const qint32 eventId = m_event ? m_event->ID() : 0;
    SetCommunicationsFree(false);
    (this->*request.SetCaption)(request.Busy);
    try {
        // Offline no call is made and no message is sent, but the caption and the flag are still
        // restored below.
        if (Repositories::IConnectedMorvContext* online = context ? context->Connected() : nullptr) {
            auto call = (online->*request.Call)(eventId);
            const DomainServices::GenericResponse reply = co_await std::move(call);
            // An answer without success is shown with its reason: a refused start with the message
            // "Busy" gives "Error starting event: Busy".
            if (reply.Success)
                GUI::Messages::SendStatus(request.Done);
            else
                GUI::Messages::SendError(request.Refused + reply.Message.value_or(QString()));
        }
    } catch (...) {
        GUI::Messages::SendError(request.Failed);
    }
    // The row may have been destroyed during the wait. The code since then used only locals and
    // the static request; what follows touches members.
    if (!self)
        co_return;
    (this->*request.SetCaption)(request.Idle);
    SetCommunicationsFree(true);
}

} // namespace ViewModels

#include "moc_EventViewModel.cpp"
