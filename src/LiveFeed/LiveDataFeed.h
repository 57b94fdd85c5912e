#pragma once
// The console's client of the controller's live feed: one event per kind (FeedKinds.h), each
// backed by a hub connection that exists while the event has subscribers. Subscribing to a kind
// without a connection starts connecting and returns at once; the subscriber is listed first, so
// nothing that arrives after the start is missed. A failed start is logged ("Error creating
// hub") and the next subscription tries again. Removing the last subscriber closes the hub.
//
// Every object lives on the UI thread and nothing here takes a lock: messages are read and
// delivered there, to each subscriber in the order they subscribed, one message after another in
// the order the controller sent them. A subscriber that throws is logged and the others still get
// the message. A subscription ends when it is removed or its context object is destroyed.

#include "LiveFeed/FeedKinds.h"
#include "LiveFeed/HubConnection.h"
#include "LiveFeed/HubConnectionOptions.h"
#include "LiveFeed/RecordJson.h"
#include "services/http/ControllerAddress.h"

#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace LiveFeed {

class LiveDataFeed : public QObject
{
    Q_OBJECT
public:
    /// Names one subscription; `Remove` takes it back.
    struct Subscription {
        std::size_t Kind = 0;
        qint64 Id = 0;
    };

    /// The subscriber side of one kind's event.
    template <class Args> class Event
    {
    public:
        using Handler = std::function<void(const QObject* sender, const Args& arguments)>;

        /// Subscribes for as long as `context` lives (a non-null object on the UI thread).
        Subscription Add(QObject* context, Handler handler)
        {
            return m_feed->addHandler(feedKindOf<Args>(), context, [handler = std::move(handler)](const QObject* sender, const void* arguments) {
                handler(sender, *static_cast<const Args*>(arguments));
            });
        }
        /// Whether the subscription was still there.
        bool Remove(const Subscription& subscription) { return m_feed->removeHandler(subscription); }

    private:
        friend class LiveDataFeed;
        explicit Event(LiveDataFeed* feed) : m_feed(feed) {}
        LiveDataFeed* m_feed;
    };

    LiveDataFeed();
    /// Drops every connection at once (the server sees its socket close); also from inside a
    /// subscriber of this feed.
    ~LiveDataFeed() override;

    /// The controller; "127.0.0.1" at first. A change applies to hubs created afterwards.
    const Helpers::ControllerAddress& Address() const { return m_address; }
    void SetAddress(const Helpers::ControllerAddress& address) { m_address = address; }
    /// The sender of every event of this feed: a token of its own, never the feed.
    const QObject* Sender() const { return &m_sender; }

    /// The intervals of hubs created afterwards.
    void SetHubOptions(const HubConnectionOptions& options) { m_hubOptions = options; }

    Event<AmbientMessageReceivedEventArgs> AmbientReceived() { return Event<AmbientMessageReceivedEventArgs>(this); }
    Event<AnnouncementMessageReceiveEventArgs> AnnouncementReceived() { return Event<AnnouncementMessageReceiveEventArgs>(this); }
    Event<DeviceMessageReceivedEventArgs> DeviceReceived() { return Event<DeviceMessageReceivedEventArgs>(this); }
    Event<FaultMessageReceivedEventArgs> FaultReceived() { return Event<FaultMessageReceivedEventArgs>(this); }
    Event<SkerritMessageReceivedEventArgs> SkerritReceived() { return Event<SkerritMessageReceivedEventArgs>(this); }
    Event<MeterMessageReceivedEventArgs> MeterReceived() { return Event<MeterMessageReceivedEventArgs>(this); }
    Event<MonTestMessageReceivedEventArgs> MonTestReceived() { return Event<MonTestMessageReceivedEventArgs>(this); }
    Event<ScheduledToneMessageReceivedEventArgs> ScheduledToneReceived() { return Event<ScheduledToneMessageReceivedEventArgs>(this); }
    Event<EventActivityMessageReceivedEventArgs> EventActivityReceived() { return Event<EventActivityMessageReceivedEventArgs>(this); }

    /// Posts the record to the kind's send path and waits for the answer, as every JSON request
    /// to the controller: an error status is a Helpers::HttpError, a transport failure a
    /// Helpers::CommunicationError.
    QCoro::Task<void> SendAmbientMessageAsync(const Messages::AmbientMessage& message) { return send(message); }
    QCoro::Task<void> SendAnnouncementMessageAsync(const Messages::AnnouncementMessage& message) { return send(message); }
    QCoro::Task<void> SendDeviceMessageAsync(const Messages::DeviceMessage& message) { return send(message); }
    QCoro::Task<void> SendFaultMessageAsync(const Messages::FaultMessage& message) { return send(message); }
    QCoro::Task<void> SendSkerritMessageAsync(const Messages::SkerritMessage& message) { return send(message); }
    QCoro::Task<void> SendMeterMessageAsync(const Messages::MeterMessage& message) { return send(message); }
    QCoro::Task<void> SendMonTestMessageAsync(const Messages::MonTestMessage& message) { return send(message); }
    QCoro::Task<void> SendScheduledToneMessageAsync(const Messages::ScheduledToneMessage& message) { return send(message); }
    QCoro::Task<void> SendEventActivityMessageAsync(const Messages::EventActivityMessage& message) { return send(message); }

    /// Sets each kind's hub URL from `Host`; runs before each hub is created.
    void InitializeSignalRPaths();
    /// The URL the kind's next hub connects to.
    const QString& HubPath(std::size_t kind) const { return m_kinds[kind].HubPath; }
    /// The kind's connection, while it has one that started.
    const HubConnection* Hub(std::size_t kind) const { return m_kinds[kind].Hub.get(); }

    /// Ends delivery at once and starts closing every connection, in kind order.
    void Dispose();
    /// The same, and waits until every connection (also one still starting) is closed.
    QCoro::Task<void> DisposeAsync();

Q_SIGNALS:
    /// A connection finished closing, or a start finished (internal: what DisposeAsync waits on).
    void hubSettled();

private:
    using ErasedHandler = std::function<void(const QObject* sender, const void* arguments)>;
    struct HandlerEntry {
        qint64 Id;
        QPointer<QObject> Context;
        QMetaObject::Connection ContextGone;
        ErasedHandler Call;
    };
    struct KindState {
        QString HubPath;
        HubConnection::Pointer Hub;
        std::optional<qint64> Registration;
        std::vector<HandlerEntry> Handlers;
        bool Creating = false;
    };

    Subscription addHandler(std::size_t kind, QObject* context, ErasedHandler handler);
    bool removeHandler(const Subscription& subscription);
    QCoro::Task<void> createHubForAsync(std::size_t kind);
    QCoro::Task<HubConnection::Pointer> CreateHubAsync(const QString& hubPath,
                                                              std::function<void(HubConnection&)> doBefore);
    template <std::size_t K> std::function<void(HubConnection&)> binderOf();
    template <std::size_t K> void receive(const rapidjson::Value& arguments);
    void raise(std::size_t kind, const void* arguments);
    void startClosing(HubConnection::Pointer connection);
    QCoro::Task<void> closeAsync(HubConnection* connection);
    template <class R> QCoro::Task<void> send(const R& record)
    {
        return postJsonAsync(controllerUrl(feedKindOfRecord<R>(), Url::Send), RecordJson::Write(record));
    }
    enum class Url { Hub, Send };
    /// The one place the controller's URLs are made.
    QUrl controllerUrl(std::size_t kind, Url which) const;
    /// The one place a send reaches the network.
    QCoro::Task<void> postJsonAsync(QUrl url, QByteArray body);
    bool gone(const QPointer<LiveDataFeed>& self) const { return !self || m_destroying; }

    Helpers::ControllerAddress m_address{QStringLiteral("127.0.0.1")};
    QObject m_sender;
    HubConnectionOptions m_hubOptions;
    QNetworkAccessManager m_network;
    std::array<KindState, FeedKindRows.size()> m_kinds;
    std::vector<HubConnection::Pointer> m_closing;
    qint64 m_nextHandler = 1;
    bool m_disposed = false;
    bool m_destroying = false;
};

} // namespace LiveFeed
