#pragma once
// What the window makes of the controller's live feed: the configuration's current faults (and
// with them the header's fault icons), the online context's announcement rows, the header's
// stand-by status and kill button, the status of the day's scheduled tones, and the status texts
// of the controller's updater.
//
// The feed handlers may be called on any thread: each only puts the message into the window's
// inbox. The inbox is drained on the UI thread in passes of a bounded length, so that a burst of
// messages never keeps the window from painting; messages are applied in the order they were put
// in, and the fault icons are recomputed once per pass. Stand-by and tone messages that arrive
// before the configuration has a local controller are held (the latest stand-by message, every
// tone message in order) and applied when one appears.
//
// Everything but the handlers and Backlog runs on the UI thread.

#include "LiveFeed/AnnouncementMessageReceiveEventArgs.h"
#include "LiveFeed/DeviceMessageReceivedEventArgs.h"
#include "LiveFeed/FaultMessageReceivedEventArgs.h"
#include "LiveFeed/ScheduledToneMessageReceivedEventArgs.h"
#include "LiveFeed/SkerritMessageReceivedEventArgs.h"
#include "services/Forward.h"
#include "ui/mainwindow/MorvWindowServices.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

namespace Views {

class MainWindowHeader;

class WindowLiveFeed : public QObject {
    Q_OBJECT

public:
    enum class Kind { Fault, Announcement, Skerrit, ScheduledTone, Device };
    using AnnouncementCallback = std::function<void(const std::shared_ptr<ViewModels::DisplayAnnc>& row)>;
    /// Told of every message applied, with the number the inbox gave it (1, 2, ... in the order
    /// the messages were put in).
    using AppliedObserver = std::function<void(Kind kind, quint64 number)>;

    /// The announcement list holds at most this many rows.
    static constexpr qsizetype MaximumAnnouncements = 25;
    /// A row that heard nothing of its announcement for this long leaves at its next message.
    static constexpr std::chrono::minutes AnnouncementAge{10};
    static constexpr const char* UpdaterMarker = "*Calderix Updater Message*:";

    /// `faultIcons` recomputes the header's fault icons.
    WindowLiveFeed(Repositories::IMorvContext& context, MainWindowHeader& header, std::function<void()> faultIcons,
                   MorvWindowServices::FeedTiming timing, QObject* parent = nullptr);
    ~WindowLiveFeed() override;

    /// Subscribes to the online context's feed (once per window) and asks for the stand-by status.
    void RefreshLiveDataFeed();

    // ---- The feed's handlers: any thread ----
    void LiveDataFeed_FaultReceived(const QObject* sender, const LiveFeed::FaultMessageReceivedEventArgs& e);
    void LiveDataFeed_DeviceReceived(const QObject* sender, const LiveFeed::DeviceMessageReceivedEventArgs& e);
    void LiveDataFeed_AnnouncementReceived(const QObject* sender, const LiveFeed::AnnouncementMessageReceiveEventArgs& e);
    void LiveDataFeed_SkerritReceived(const QObject* sender, const LiveFeed::SkerritMessageReceivedEventArgs& e);
    void LiveDataFeed_ScheduledToneReceived(const QObject* sender, const LiveFeed::ScheduledToneMessageReceivedEventArgs& e);
    /// Messages in the inbox, not applied yet.
    qsizetype Backlog() const;

    // ---- Applying one message ----
    /// Adds, updates or removes the fault the message reports.
    void ProcessFault(const LiveFeed::FeedMessages::LiveFaultMessage& message);
    void ProcessAnnouncement(const std::shared_ptr<LiveFeed::FeedMessages::LiveAnnouncementMessage>& message);
    void ProcessSkerrit(const LiveFeed::Messages::SkerritMessage& message);
    void ProcessScheduledTone(const LiveFeed::Messages::ScheduledToneMessage& message);
    void ProcessDevice(const LiveFeed::Messages::DeviceMessage& message);
    /// Applies the held stand-by and tone messages once the configuration has a local controller.
    void ApplyHeldMessages();

    // ---- Stand-by ----
    void ShowHideKillSkerritButton(bool show);
    /// Asks an installer, then resets the stand-by system.
    QCoro::Task<> btnKillSkerrit_ClickAsync();
    /// The system this stand-by system is active for; 0 while it monitors.
    qint32 CurrentSystemNumber() const { return m_currentSystemNumber; }

    /// The announcement page's receiver of every updated row; at most one.
    const AnnouncementCallback& AnnouncementReceived() const { return m_announcementReceived; }
    void SetAnnouncementReceived(AnnouncementCallback callback) { m_announcementReceived = std::move(callback); }
    void SetAppliedObserver(AppliedObserver observer) { m_appliedObserver = std::move(observer); }

    /// The configuration's fault list changed: the icons follow, once per pass while one runs.
    void FaultsChanged();

signals:
    /// A pass over the inbox applied its messages.
    void BatchApplied();

private:
    using Message = std::variant<LiveFeed::FaultMessageReceivedEventArgs, LiveFeed::AnnouncementMessageReceiveEventArgs,
                                 LiveFeed::SkerritMessageReceivedEventArgs, LiveFeed::ScheduledToneMessageReceivedEventArgs,
                                 LiveFeed::DeviceMessageReceivedEventArgs>;
    struct Entry {
        quint64 Number;
        Message Content;
    };

    void post(Message message);
    void drain();
    void apply(const Message& message);
    void showStatus(const QString& text, bool green);
    Repositories::IConnectedMorvContext* connected() const;

    QPointer<Repositories::IMorvContext> m_context;
    MainWindowHeader& m_header;
    std::function<void()> m_faultIcons;
    MorvWindowServices::FeedTiming m_timing;
    AnnouncementCallback m_announcementReceived;
    AppliedObserver m_appliedObserver;
    qint32 m_currentSystemNumber = 0;
    bool m_subscribed = false;
    bool m_inBatch = false;
    bool m_iconsStale = false;
    std::optional<LiveFeed::Messages::SkerritMessage> m_heldSkerrit;
    std::vector<LiveFeed::Messages::ScheduledToneMessage> m_heldTones;

    mutable std::mutex m_lock;
    std::deque<Entry> m_inbox;
    quint64 m_posted = 0;
    bool m_drainQueued = false;
};

} // namespace Views
