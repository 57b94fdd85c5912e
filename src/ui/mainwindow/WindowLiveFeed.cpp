/*
 * Brings live-feed messages onto the window's thread and applies them to the configuration, the
 * announcement list and the header. The feed handlers only post into an inbox under a lock; a
 * queued drain takes the entries out in batches, within a time budget, and hands each to the
 * method for its type. The lock guards the inbox, the running number and the flag for a queued
 * drain. Stand-by and tone messages that arrive before the local controller is known are held and
 * applied when the controller list changes. Nothing arrives until RefreshLiveDataFeed has found a
 * feed.
 */
#include "ui/mainwindow/WindowLiveFeed.h"

#include "LiveFeed/LiveDataFeed.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/faults/DisplayFault.h"
#include "config/root/Morv.h"
#include "config/schedules/DaySchedule.h"
#include "config/schedules/ToneEvent.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "logging/Logger.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"
#include "services/soap/Authorization.h"
#include "ui/mainwindow/DisplayFaultFactory.h"
#include "ui/mainwindow/MainWindowHeader.h"
#include "ui/mainwindow/SystemModeTables.h"
#include "services/contexts/DisplayAnnc.h"

#include <QElapsedTimer>
#include <QPushButton>

namespace Views {

using LiveFeed::FeedMessages::LiveAnnouncementMessage;
using Repositories::MorvSystemMode;

namespace {

/// How many messages a pass takes out of the inbox at a time.
constexpr std::size_t TakeAtOnce = 64;

} // namespace

// The header is kept by reference and must outlive this object, while the context is tested before
// each use because it may go first.
WindowLiveFeed::WindowLiveFeed(Repositories::IMorvContext& context, MainWindowHeader& header, std::function<void()> faultIcons,
                               MorvWindowServices::FeedTiming timing, QObject* parent)
    : QObject(parent), m_context(&context), m_header(header), m_faultIcons(std::move(faultIcons)), m_timing(timing)
{
    // Held messages wait for the local controller; a load or the network step may add one.
    if (const auto root = context.ConfigSystem()) {
        root->ControllerList().Subscribe(this, [this](const GUI::ListChange<std::shared_ptr<ConfigurationObjects::Controllers::IController>>& change) {
            // Only the After phase counts: the list must already hold the new controller when
            // LocalSystem is asked for.
            if (change.Phase == GUI::ListChangePhase::After)
                ApplyHeldMessages();
        });
    }
    connect(m_header.BtnKillSkerrit(), &QPushButton::clicked, this,
            [this] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(btnKillSkerrit_ClickAsync()); });
}

WindowLiveFeed::~WindowLiveFeed() = default;

Repositories::IConnectedMorvContext* WindowLiveFeed::connected() const { return m_context ? m_context->Connected() : nullptr; }

void WindowLiveFeed::RefreshLiveDataFeed()
{
    Repositories::IConnectedMorvContext* online = connected();
    // May be called repeatedly. Without an online context or a feed the flag stays false, so a
    // later call can try again; once subscribed, further calls do nothing and no message is
    // handled twice.
    if (m_subscribed || !online)
        return;
    const std::shared_ptr<LiveFeed::LiveDataFeed> feed = online->LiveDataFeed();
    if (!feed)
        return;
    m_subscribed = true;
    feed->FaultReceived().Add(this, [this](const QObject* s, const auto& e) { LiveDataFeed_FaultReceived(s, e); });
    feed->DeviceReceived().Add(this, [this](const QObject* s, const auto& e) { LiveDataFeed_DeviceReceived(s, e); });
    feed->AnnouncementReceived().Add(this, [this](const QObject* s, const auto& e) { LiveDataFeed_AnnouncementReceived(s, e); });
    feed->SkerritReceived().Add(this, [this](const QObject* s, const auto& e) { LiveDataFeed_SkerritReceived(s, e); });
    feed->ScheduledToneReceived().Add(this, [this](const QObject* s, const auto& e) { LiveDataFeed_ScheduledToneReceived(s, e); });
    // Comes after the subscriptions, so the handlers are in place for whatever it brings in.
    online->SendSkerritMessage();
}

// ---- The inbox ----

void WindowLiveFeed::LiveDataFeed_FaultReceived(const QObject*, const LiveFeed::FaultMessageReceivedEventArgs& e) { post(e); }
void WindowLiveFeed::LiveDataFeed_DeviceReceived(const QObject*, const LiveFeed::DeviceMessageReceivedEventArgs& e) { post(e); }
void WindowLiveFeed::LiveDataFeed_AnnouncementReceived(const QObject*, const LiveFeed::AnnouncementMessageReceiveEventArgs& e) { post(e); }
void WindowLiveFeed::LiveDataFeed_SkerritReceived(const QObject*, const LiveFeed::SkerritMessageReceivedEventArgs& e) { post(e); }
void WindowLiveFeed::LiveDataFeed_ScheduledToneReceived(const QObject*, const LiveFeed::ScheduledToneMessageReceivedEventArgs& e) { post(e); }

void WindowLiveFeed::post(Message message)
{
    bool queueDrain = false;
    {
        // Numbering and pushing under one lock keeps the numbers in inbox order. The flag allows
        // one queued drain at a time: 200 messages posted before the drain runs cost one event,
        // not 200.
        const std::lock_guard lock(m_lock);
        m_inbox.push_back({++m_posted, std::move(message)});
        queueDrain = !m_drainQueued;
        m_drainQueued = true;
    }
    // Done after the lock is released, so that queueing the event holds up neither another poster
    // nor the drain.
    if (queueDrain)
        QMetaObject::invokeMethod(this, &WindowLiveFeed::drain, Qt::QueuedConnection);
}

qsizetype WindowLiveFeed::Backlog() const
{
    // Entries that a running pass has already taken out are not counted.
    const std::lock_guard lock(m_lock);
    return qsizetype(m_inbox.size());
}

// Runs on this object's thread. With 150 messages waiting it takes 64, 64 and 22, as long as the
// budget lasts. The budget is looked at only between batches, so each pass applies at least one
// batch and may run over by the rest of one.
void WindowLiveFeed::drain()
{
    QElapsedTimer pass;
    pass.start();
    const qint64 budget = std::chrono::nanoseconds(m_timing.BatchBudget).count();
    m_inBatch = true;
    std::vector<Entry> taken;
    taken.reserve(TakeAtOnce);
    bool more = true;
    while (more) {
        taken.clear();
        {
            // Held only while entries are moved out. They are applied without it, so posters are
            // not blocked meanwhile and a handler may itself cause a post without a deadlock.
            const std::lock_guard lock(m_lock);
            while (!m_inbox.empty() && taken.size() < TakeAtOnce) {
                taken.push_back(std::move(m_inbox.front()));
                m_inbox.pop_front();
            }
            // The flag is cleared under the same lock that saw the inbox empty. A message posted
            // right afterwards therefore finds it false and queues a new pass instead of being
            // left lying.
            more = !m_inbox.empty();
            // Left queued while more wait: this pass queues the next one itself.
            m_drainQueued = more;
        }
        for (const Entry& entry : taken) {
            apply(entry.Content);
            // Also told of a message that apply dropped, because apply lets no exception out. The
            // variant's index is cast to Kind, so the two must list the message types in the same
            // order.
            if (m_appliedObserver)
                m_appliedObserver(Kind(entry.Content.index()), entry.Number);
        }
        // Going back through the event loop lets input and painting have their turn before the
        // next pass.
        if (more && pass.nsecsElapsed() >= budget) {
            QMetaObject::invokeMethod(this, &WindowLiveFeed::drain, Qt::QueuedConnection);
            break;
        }
    }
    m_inBatch = false;
    // One refresh serves the whole pass: 50 fault messages lead to a single call.
    if (m_iconsStale) {
        m_iconsStale = false;
        m_faultIcons();
    }
    // Emitted at the end of a pass even when more messages wait; it does not mean that the inbox
    // is empty.
    emit BatchApplied();
}

void WindowLiveFeed::apply(const Message& message)
{
    // A message that cannot be applied is dropped; the next one of its kind says what is true.
    try {
        // The last branch takes whatever the others do not, which is now the device message. A
        // type added to Message needs its own branch above it.
        std::visit(
            [this](const auto& e) {
                using Args = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<Args, LiveFeed::FaultMessageReceivedEventArgs>)
                    ProcessFault(e.Message());
                else if constexpr (std::is_same_v<Args, LiveFeed::AnnouncementMessageReceiveEventArgs>)
                    ProcessAnnouncement(e.SharedMessage());
                else if constexpr (std::is_same_v<Args, LiveFeed::SkerritMessageReceivedEventArgs>)
                    ProcessSkerrit(e.Message().Message());
                else if constexpr (std::is_same_v<Args, LiveFeed::ScheduledToneMessageReceivedEventArgs>)
                    ProcessScheduledTone(e.Message().Message());
                else
                    ProcessDevice(e.Message().Message());
            },
            message);
    } catch (...) {
        Logging::Logger::Warning(std::current_exception(), "A live-feed message could not be applied");
    }
}

void WindowLiveFeed::FaultsChanged()
{
    // Within a pass the refresh is only noted, and drain makes it once at the end; outside a pass
    // it happens at once.
    if (m_inBatch)
        m_iconsStale = true;
    else
        m_faultIcons();
}

// ---- Faults ----

void WindowLiveFeed::ProcessFault(const LiveFeed::FeedMessages::LiveFaultMessage& message)
{
    const auto root = m_context ? m_context->ConfigSystem() : nullptr;
    if (!root)
        return;
    const auto& f = message.Message();
    const QList<std::shared_ptr<ConfigurationObjects::DisplayFault>>& faults = root->FaultList().items();
    // A suppressed fault leaves the list just like a cleared one. Both are looked up by FaultID
    // alone.
    if (!f.Faulted || f.Suppressed) {
        for (const auto& fault : faults) {
            if (fault->FaultID() == f.FaultID) {
                // The loop has to end after this call, which changes the very list it is walking
                // through.
                root->RemoveFault(fault);
                break;
            }
        }
    } else {
        // A raised fault is recognised by number, type and device, not by its ID. If fault 12 of
        // device 3 comes with ID 40 and later with ID 41, the one row stays and takes ID 41, so a
        // clear naming 41 finds it.
        std::shared_ptr<ConfigurationObjects::DisplayFault> listed;
        for (const auto& fault : faults) {
            if (fault->FaultNumber() == f.FaultNumber && fault->FaultType() == f.FaultType && fault->DeviceID() == f.DeviceID) {
                listed = fault;
                break;
            }
        }
        if (!listed) {
            root->AddFault(DisplayFaultFactory::CreateFromFaultMessage(message, root.get()));
        } else {
            // The controller may report the same fault under a new ID; a later clear names that one.
            listed->SetFaultID(f.FaultID);
            listed->SetFirstOccurrence(f.FirstOccurrence.toQDateTime());
            listed->SetLastOccurrence(f.LastOccurrence.toQDateTime());
            listed->SetDescription(f.Description);
            listed->SetSuppressed(f.Suppressed);
        }
    }
    FaultsChanged();
}

// ---- Announcements ----

void WindowLiveFeed::ProcessAnnouncement(const std::shared_ptr<LiveAnnouncementMessage>& message)
{
    Repositories::IConnectedMorvContext* online = connected();
    if (!online || !message)
        return;
    try {
        const auto& m = message->Message();
        std::shared_ptr<ViewModels::DisplayAnnc> row;
        for (const auto& listed : online->AnnouncementList().items()) {
            if (listed && listed->AnncID() == m.AnnouncementID) {
                row = listed;
                break;
            }
        }
        const QDateTime now = online->CurrentSystemTime();
        if (row) {
            row->SetRealAnnc(message);
        } else {
            row = std::make_shared<ViewModels::DisplayAnnc>(online);
            row->SetRealAnnc(message);
            row->SetAnncID(m.AnnouncementID);
            // The arrival time must be there before the age test below, which needs it for a
            // record without a status history.
            row->SetArrived(now);
            online->AddAnnouncement(row);
        }
        // A record without a status history ages from the row's first message.
        if (row->LastHeard().msecsTo(now) >= std::chrono::milliseconds(AnnouncementAge).count()) {
            // This also catches a row added just above, when its announcement is already too old
            // on arrival; the observer is then not told.
            online->RemoveAnnouncement(row);
        } else {
            row->Fill(message);
            if (m_announcementReceived)
                m_announcementReceived(row);
        }
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "An announcement report could not be applied");
        GUI::Messages::SendError(QStringLiteral("Error processing announcement report"));
    }
    // Runs after a failed message too. Rows go from the front of the list until the maximum is
    // left; a list exactly at the limit is not touched.
    while (online->AnnouncementList().size() > MaximumAnnouncements)
        online->RemoveAnnouncement(online->AnnouncementList().items().first());
}

// ---- Stand-by ----

void WindowLiveFeed::showStatus(const QString& text, bool green)
{
    using Colour = SystemModeTables::StatusColour;
    // The missing name leaves the header's name as it is.
    m_header.ShowTexts({text, green ? Colour::Green : Colour::Red, std::nullopt});
}

void WindowLiveFeed::ProcessSkerrit(const LiveFeed::Messages::SkerritMessage& s)
{
    const auto root = m_context ? m_context->ConfigSystem() : nullptr;
    if (!root)
        return;
    const auto local = root->LocalSystem();
    if (!local) {
        m_heldSkerrit = s; // only the latest state matters
        return;
    }
    switch (m_context->CurrentMode()) {
    case MorvSystemMode::smMORV:
        // In this mode only reports about the local system's own number count, and one that does
        // not say whether it is active changes nothing.
        if (s.SystemNumber != local->SystemNumber() || !s.MorvActive)
            return;
        if (*s.MorvActive) {
            showStatus(QStringLiteral("(Online)"), true);
            ShowHideKillSkerritButton(false);
        } else {
            showStatus(QStringLiteral("(Offline)"), false);
            ShowHideKillSkerritButton(true);
        }
        return;
    case MorvSystemMode::smSkerritActive:
    case MorvSystemMode::smSkerritMonitoring:
        if (!s.MorvActive)
            return;
        // Only the system that caused the active mode can end it. After "system 4 active" the
        // number is 4; "system 7 not active" changes nothing, while "system 4 not active" sets it
        // back to 0 and returns to monitoring. A different system reported active replaces the
        // number.
        if (!*s.MorvActive && s.SystemNumber == m_currentSystemNumber) {
            m_currentSystemNumber = 0;
            m_context->SetCurrentMode(MorvSystemMode::smSkerritMonitoring);
            showStatus(QStringLiteral("(Monitoring)"), true);
        } else if (*s.MorvActive) {
            m_currentSystemNumber = s.SystemNumber;
            m_context->SetCurrentMode(MorvSystemMode::smSkerritActive);
            showStatus(QStringLiteral("(Skerrit System %1)").arg(m_currentSystemNumber), false);
        }
        return;
    default: return;
    }
}

// Offline the button stays hidden whatever is asked, as its click handler needs a connected
// context.
void WindowLiveFeed::ShowHideKillSkerritButton(bool show) { m_header.BtnKillSkerrit()->setVisible(show && connected()); }

QCoro::Task<> WindowLiveFeed::btnKillSkerrit_ClickAsync()
{
    const QPointer<WindowLiveFeed> self(this);
    Repositories::IConnectedMorvContext* online = connected();
    // Each link may be missing: without a connection, a configuration, a local controller or its
    // stand-by system, the click does nothing.
    const auto root = online ? m_context->ConfigSystem() : nullptr;
    const auto local = root ? root->LocalSystem() : nullptr;
    const auto standby = local ? local->SkerritSystem() : nullptr;
    if (!standby)
        co_return;
    // Resetting the stand-by system takes the other controller down: an installer's decision.
    if (!online->CurrentUser() || !m_context->UserHasRole(QString::fromLatin1(Authorization::WQRInstaller))) {
        GUI::Messages::SendError(QStringLiteral("User does not have permission to perform this action"));
        co_return;
    }
    // Read before the question, so the address the operator confirms is the one that is reset,
    // even if the configuration changes meanwhile.
    const QString address = standby->IP().value_or(QStringLiteral("0.0.0.0"));
    try {
        QCoro::Task<bool> asking = GUI::Messages::UserVerifyAsync(QStringLiteral("Are you sure you wish to reset the Skerrit system at ") + address + u'?');
        const bool reset = co_await std::move(asking);
        // The window or the connection may have gone while the question was open. The connection
        // is therefore fetched again below instead of using the pointer from before the wait.
        if (!self || !reset || !connected())
            co_return;
        ConfigurationObjects::Extensions::AsyncExtensions::Forget(connected()->SendQivNetResetAsync(address));
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "Asking to reset the stand-by system failed");
    }
}

// ---- Scheduled tones and updater messages ----

void WindowLiveFeed::ProcessScheduledTone(const LiveFeed::Messages::ScheduledToneMessage& t)
{
    const auto root = m_context ? m_context->ConfigSystem() : nullptr;
    if (!root)
        return;
    if (!root->LocalSystem()) {
        // Unlike the stand-by state, all waiting tones are kept, in order, since each may concern
        // a different event.
        m_heldTones.push_back(t);
        return;
    }
    const QDate date = t.Time.toQDateTime().date();
    for (const auto& day : root->ToneScheduleDays().items()) {
        // Entries of the list that are not day schedules are passed over.
        auto* schedule = dynamic_cast<ConfigurationObjects::ToneSchedules::DaySchedule*>(day.get());
        if (!schedule || schedule->Date() != date)
            continue;
        for (const auto& event : schedule->ToneEvents()) {
            if (event && event->TemplateID() == t.TemplateID && event->ToneID() == t.ToneID) {
                event->SetStatus(t.Status);
                // Leaves only the inner loop: a further schedule for the same date is searched as
                // well.
                break;
            }
        }
    }
}

void WindowLiveFeed::ProcessDevice(const LiveFeed::Messages::DeviceMessage& message)
{
    const QString marker = QString::fromLatin1(UpdaterMarker);
    const QString description = message.Description.value_or(QString());
    if (!description.contains(marker))
        return; // the devices page handles the rest
    // Takes every occurrence of the marker out, so the operator sees only the text around it.
    GUI::Messages::SendStatus(QString(description).remove(marker).trimmed());
}

void WindowLiveFeed::ApplyHeldMessages()
{
    const auto root = m_context ? m_context->ConfigSystem() : nullptr;
    if (!root || !root->LocalSystem())
        return;
    // The member is emptied before the message is processed. A nested call through a list change
    // then cannot apply it twice, and a message held anew meanwhile is not wiped out.
    if (const std::optional<LiveFeed::Messages::SkerritMessage> held = std::exchange(m_heldSkerrit, std::nullopt))
        ProcessSkerrit(*held);
    // The tones are taken out as a whole first, so one that has to be held again goes into the
    // emptied member and not into the list being walked.
    for (const auto& tone : std::exchange(m_heldTones, {}))
        ProcessScheduledTone(tone);
}

} // namespace Views

#include "moc_WindowLiveFeed.cpp"
