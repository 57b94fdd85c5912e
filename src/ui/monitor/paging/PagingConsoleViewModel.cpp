/*
 * Drives one paging console against an online context: it starts a recorded message, remembers the
 * ID the controller answers with, and clears that ID when the live feed reports an end. PlayTake
 * runs playAsync, which hands the reply to PlayTakeCallback; the ID stored there enables StopTake,
 * is what stop sends, and is what feed messages are matched with. Stop does not clear it, only
 * messageEnded does. Take, zone group and class sit in one process-wide holder, while the zone
 * belongs to the single console. Sign-in changes and changes to the root's lists come back out as
 * property changes.
 */
#include "ui/monitor/paging/PagingConsoleViewModel.h"

#include "config/actions/ZoneGroup.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/devices/interfaces/IZone.h"
#include "config/interfaces/IAnnouncementClass.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "logging/Logger.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"
#include "ui/monitor/paging/EventViewModel.h"

#include <QPointer>

#include <algorithm>
#include <stdexcept>

namespace ViewModels {

namespace {

using ConfigurationObjects::ZoneGroup;
using LiveFeed::Messages::AnnouncementStatus;
using ConfigurationObjects::Extensions::AsyncExtensions;

// The operator's last choices, for every console of the process. Weak: a choice lasts as long as
// the system that holds it.
struct SharedChoices {
    std::weak_ptr<ConfigurationObjects::Interfaces::IMorvTake> Take;
    std::weak_ptr<ConfigurationObjects::Interfaces::IZoneGroup> ZoneGroup;
    std::weak_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass> AnnouncementClass;
};

// Built on the first call and kept for the process. The setters write here but raise their change
// on their own view model alone; another console sees a new choice when it next reads it.
SharedChoices& sharedChoices()
{
    static SharedChoices choices;
    return choices;
}

// The states in which the controller is done with an announcement.
bool isEnded(AnnouncementStatus status)
{
    // A state not listed counts as still running, so it leaves the announcement ID, and with it
    // Stop, in place.
    switch (status) {
    case AnnouncementStatus::Dying:
    case AnnouncementStatus::Finished:
    case AnnouncementStatus::Killed:
    case AnnouncementStatus::Gone:
        return true;
    default:
        return false;
    }
}

// The announcement ID of a play answer: a 32-bit decimal number, nothing else.
qint32 announcementIdOf(const QString& value)
{
    bool ok = false;
    // Base 10 is fixed, so a prefixed form such as 0x10 is refused. "70000" gives 70000, while
    // "2147483648" is one past the largest qint32 and throws. During a play, playAsync catches the
    // exception and reports it.
    const qint32 id = value.toInt(&ok, 10);
    if (!ok)
        throw std::invalid_argument("the announcement ID '" + value.toStdString() + "' is no 32-bit number");
    return id;
}

} // namespace

const std::array<qint32, 4> PagingConsoleViewModel::miclocals{ZoneGroup::MicLocal1, ZoneGroup::MicLocal2, ZoneGroup::MicLocal3,
                                                               ZoneGroup::MicLocal4};

PagingConsoleViewModel::PagingConsoleViewModel(ContextPtr context)
    : m_context(std::move(context)),
      m_playTake([this] { AsyncExtensions::Forget(playAsync()); }, [this] { return canPlay(); }),
      m_stopTake([this] { stop(); }, [this] { return m_currentAnnouncementId.has_value(); })
{
    // m_online is a plain pointer and owns nothing; m_context is held beside it for the view
    // model's whole life. The check comes before the first subscription, so a refused context
    // leaves no handler behind.
    m_online = m_context ? m_context->Connected() : nullptr;
    if (!m_online)
        throw std::invalid_argument("The paging console needs an online context");
    MarkClean();

    const std::shared_ptr<ConfigurationObjects::Morv> root = m_context->ConfigSystem();
    filterZoneGroups();
    // The console may be made before the load has filled the root: the list follows the root's.
    m_zoneGroupsSubscription = root->ZoneGroups().Subscribe(this, [this](const auto& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            filterZoneGroups();
    });

    m_eventsSubscription = root->EventList().Subscribe(this, [this](const auto& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            emit PropertyChanged(QStringLiteral("Events"));
    });
    // The root can also announce its events by property name, without a list change. Both routes
    // raise the same name here, and a reader answers either one by calling Events() again.
    connect(root.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
        if (name == QLatin1String("Events"))
            emit PropertyChanged(QStringLiteral("Events"));
    });

    auto& events = m_online->Events();
    connect(&events, &Repositories::ConnectedMorvContextEvents::LoggedOut, this, &PagingConsoleViewModel::authenticationChanged);
    connect(&events, &Repositories::ConnectedMorvContextEvents::LoggedIn, this, &PagingConsoleViewModel::authenticationChanged);
}

void PagingConsoleViewModel::filterZoneGroups()
{
    QList<ZoneGroupPtr> groups;
    for (const ZoneGroupPtr& group : m_context->ConfigSystem()->ZoneGroups()) {
        if (group && std::find(miclocals.begin(), miclocals.end(), group->ID()) == miclocals.end())
            groups.append(group);
    }
    // The entries are shared pointers, so equal lists hold the same group objects in the same
    // order. Stopping here spares viewers a reset when the root's change touched only a null entry
    // or a local-microphone group.
    if (groups == m_filteredZGs.items())
        return;
    m_filteredZGs.Reset(groups);
    emit PropertyChanged(QStringLiteral("filteredZGs"));
}

PagingConsoleViewModel::~PagingConsoleViewModel()
{
    m_eventsSubscription.Disconnect();
    m_zoneGroupsSubscription.Disconnect();
    // The feed handler captures this, so it must be removed before the console goes. If the feed
    // has already gone, the lock fails and there is nothing to remove.
    if (const auto feed = m_subscribedFeed.lock(); feed && m_feedSubscription)
        feed->AnnouncementReceived().Remove(*m_feedSubscription);
}

// ---- choices ----

PagingConsoleViewModel::TakePtr PagingConsoleViewModel::CurrentTake() const { return sharedChoices().Take.lock(); }

void PagingConsoleViewModel::SetCurrentTake(const TakePtr& value)
{
    sharedChoices().Take = value;
    emit PropertyChanged(QStringLiteral("CurrentTake"));
    m_playTake.RaiseCanExecuteChanged();
}

PagingConsoleViewModel::ZoneGroupPtr PagingConsoleViewModel::CurrentZoneGroup() const { return sharedChoices().ZoneGroup.lock(); }

void PagingConsoleViewModel::SetCurrentZoneGroup(const ZoneGroupPtr& value)
{
    sharedChoices().ZoneGroup = value;
    emit PropertyChanged(QStringLiteral("CurrentZoneGroup"));
    m_playTake.RaiseCanExecuteChanged();
}

PagingConsoleViewModel::AnnouncementClassPtr PagingConsoleViewModel::CurrentAnnouncementClass() const
{
    return sharedChoices().AnnouncementClass.lock();
}

void PagingConsoleViewModel::SetCurrentAnnouncementClass(const AnnouncementClassPtr& value)
{
    sharedChoices().AnnouncementClass = value;
    emit PropertyChanged(QStringLiteral("CurrentAnnouncementClass"));
    m_playTake.RaiseCanExecuteChanged();
}

void PagingConsoleViewModel::SetCurrentZone(const ZonePtr& value)
{
    // Held strongly, unlike the shared choices, so the zone lives at least until another is set or
    // the console ends. Setting null lets the chosen zone group count again.
    m_currentZone = value;
    emit PropertyChanged(QStringLiteral("CurrentZone"));
    m_playTake.RaiseCanExecuteChanged();
}

void PagingConsoleViewModel::SetfilteredZGs(const QList<ZoneGroupPtr>& value)
{
    // This holds until the root's list next changes: filterZoneGroups then compares its own result
    // with these groups and puts it back if they differ.
    m_filteredZGs.Reset(value);
    emit PropertyChanged(QStringLiteral("filteredZGs"));
}

void PagingConsoleViewModel::SetCurrentlySelectedEvent(const EventRow& value)
{
    m_currentlySelectedEvent = value;
    emit PropertyChanged(QStringLiteral("CurrentlySelectedEvent"));
}

void PagingConsoleViewModel::setCurrentAnnouncementId(std::optional<qint32> value)
{
    // Stop is enabled exactly while this holds a value, so changes to it go through here; a direct
    // write would leave the button showing the old state.
    m_currentAnnouncementId = value;
    m_stopTake.RaiseCanExecuteChanged();
}

// ---- events and roles ----

QList<PagingConsoleViewModel::EventRow> PagingConsoleViewModel::Events()
{
    QList<EventRow> rows;
    for (const auto& event : m_context->ConfigSystem()->EventList()) {
        if (event && event->ShowOnPagingConsole())
            rows.append(std::make_shared<EventViewModel>(m_context, event));
    }
    return rows;
}

bool PagingConsoleViewModel::CanPlayAdhocEvent() { return m_context->UserHasRole(QLatin1String(InstallerRole)); }

void PagingConsoleViewModel::authenticationChanged()
{
    emit PropertyChanged(QStringLiteral("CanPlayAdhocEvent"));
    // Play needs a signed-in user: its button follows at once.
    m_playTake.RaiseCanExecuteChanged();
}

// ---- play ----

bool PagingConsoleViewModel::canPlay()
{
    // The weak choices are locked anew at each call, so one whose object has gone counts as not
    // chosen. A zone, take and class are enough without a group; a zone and take without a class
    // are not.
    return m_context->UserHasRole(QLatin1String(UserRole)) && (CurrentZoneGroup() || m_currentZone) && CurrentTake()
           && CurrentAnnouncementClass();
}

QCoro::Task<> PagingConsoleViewModel::playAsync()
{
    // The coroutine is not awaited by its starter, so the console may be destroyed while the reply
    // is outstanding. After co_await, members may be touched only once self has been checked.
    QPointer<PagingConsoleViewModel> self(this);
    // This copy lives in the coroutine frame and keeps the context alive until the request has
    // finished, even if the console drops its own.
    const ContextPtr context = m_context;
    subscribeToFeed();
    try {
        const TakePtr take = CurrentTake();
        const AnnouncementClassPtr announcementClass = CurrentAnnouncementClass();
        const ZoneGroupPtr group = CurrentZoneGroup();
        // Checked again although canPlay passed: the shared choices are weak and may have expired
        // since. The locked copies above then hold for the rest of the call.
        if (!take || !announcementClass || (!m_currentZone && !group))
            co_return;
        const QList<qint32> takes{take->ID()};
        const quint8 classId = quint8(announcementClass->ID());
        QList<qint32> groups;
        QList<qint32> zones;
        // Just one of the two lists gets an entry. With zone 12 and group 3 both chosen, zones is
        // {12} and groups stays empty.
        if (m_currentZone)
            zones.append(m_currentZone->ZoneNumber());
        else
            groups.append(group->ID());
        auto request = m_online->PlayVoskelsAsync(takes, groups, zones, classId);
        const DomainServices::GenericResponse reply = co_await std::move(request);
        if (!self)
            co_return;
        PlayTakeCallback(reply);
    } catch (...) {
        // Uses no member, so a failure is still reported when the console has gone in the
        // meantime.
        Logging::Logger::Error(std::current_exception(), "Playing a take failed");
        GUI::Messages::SendError(QStringLiteral("Error playing take"));
    }
}

void PagingConsoleViewModel::PlayTakeCallback(const DomainServices::GenericResponse& reply)
{
    // A refused play leaves the stored ID alone, so a message started earlier can still be
    // stopped.
    if (!reply.Success) {
        GUI::Messages::SendError(QStringLiteral("Error playing take: ") + reply.Value.value_or(QStringLiteral("No response")));
        return;
    }
    // An answer without an ID started something this console cannot name: it cannot stop it
    // either, so Stop stays as it was rather than aim at announcement 0.
    if (!reply.Value) {
        GUI::Messages::SendStatus(QStringLiteral("Message started successfully"));
        return;
    }
    // Parsed before the success status is sent: an unreadable ID throws here, so no success is
    // announced and the stored ID stays. A valid one replaces the previous ID, and Stop then aims
    // at the newer message.
    const qint32 id = announcementIdOf(*reply.Value);
    GUI::Messages::SendStatus(QStringLiteral("Message started successfully"));
    setCurrentAnnouncementId(id);
}

// ---- stop ----

void PagingConsoleViewModel::stop()
{
    // StopTake is enabled by the ID alone, so the role has to be checked here; after a sign-out
    // the button can still be pressed and ends in this message.
    if (!m_context->UserHasRole(QLatin1String(UserRole))) {
        GUI::Messages::SendError(QStringLiteral("There is no user logged in to perform this operation"));
        return;
    }
    if (!m_currentAnnouncementId) {
        GUI::Messages::SendError(QStringLiteral("No message to stop"));
        return;
    }
    const auto local = m_context->ConfigSystem()->LocalSystem();
    // A missing local system and one without an IP both take the fallback text below instead of
    // failing.
    const std::optional<QString> ip = local ? local->IP() : std::nullopt;
    const QString address = ip.value_or(QStringLiteral("0.0.0.0"));
    const qint32 id = *m_currentAnnouncementId;
    // The message ends when the feed says so; the call's own wrapper reports a failure.
    const auto kill = [](ContextPtr context, QString address, qint32 id) -> QCoro::Task<> {
        // What the coroutine needs arrives as parameters, which are copied into its frame.
        // Captures would live in the lambda object, which is gone once stop returns, possibly
        // before the call completes.
        try {
            auto request = context->Connected()->KillAnnouncementAsync(address, id);
            co_await std::move(request);
        } catch (...) {
            Logging::Logger::Error(std::current_exception(), "Stopping the message failed");
        }
    };
    AsyncExtensions::Forget(kill(m_context, address, id));
}

// ---- end of message ----

void PagingConsoleViewModel::subscribeToFeed()
{
    const std::shared_ptr<LiveFeed::LiveDataFeed> feed = m_online->LiveDataFeed();
    // Without a feed the play still goes ahead, but its end goes unnoticed. The same feed as
    // before needs no second handler, which would report each end twice.
    if (!feed || m_subscribedFeed.lock() == feed)
        return;
    // A reload replaced the feed: follow the new one, once.
    if (const auto old = m_subscribedFeed.lock(); old && m_feedSubscription)
        old->AnnouncementReceived().Remove(*m_feedSubscription);
    m_feedSubscription = feed->AnnouncementReceived().Add(this, [this](const QObject*, const LiveFeed::AnnouncementMessageReceiveEventArgs& e) {
        liveDataFeed_AnnouncementReceived(e.Message());
    });
    m_subscribedFeed = feed;
}

void PagingConsoleViewModel::liveDataFeed_AnnouncementReceived(const LiveFeed::FeedMessages::LiveAnnouncementMessage& message)
{
    const auto& record = message.Message();
    // The feed's ID is compared with the low 16 bits of the stored one: 70000 is matched by 4464,
    // since 70000 - 65536 = 4464.
    if (!m_currentAnnouncementId || record.AnnouncementID != qint32(quint16(*m_currentAnnouncementId)) || !isEnded(record.Status))
        return;
    const qint32 ended = *m_currentAnnouncementId;
    // Queued, so the ID is cleared on a later turn of the event loop and not inside the feed's
    // notification. Qt drops the call if the console is destroyed first.
    QMetaObject::invokeMethod(this, [this, ended] { messageEnded(ended); }, Qt::QueuedConnection);
}

void PagingConsoleViewModel::messageEnded(qint32 announcementId)
{
    // A play answered meanwhile names another message, whose end is still to come.
    if (m_currentAnnouncementId != announcementId)
        return;
    GUI::Messages::SendStatus(QStringLiteral("Message ended."));
    setCurrentAnnouncementId(std::nullopt);
}

} // namespace ViewModels

#include "moc_PagingConsoleViewModel.cpp"
