// The live feed under load, and what decoding one message costs.
//
// LiveFeedUnderLoad: the fake hubs publish 10,000 meter readings a second on one hub for ten
// seconds from a thread of their own; the feed reads and delivers them on this (the UI) thread,
// where a 10 ms timer also runs. Counters: messages delivered, whether all came in order, and how
// late the timer ever was. Decoding runs on the UI thread, inside the socket's read: a message
// costs a few microseconds, so even a burst of a few hundred stays far below the timer's slack.
//
// Decode<Kind>: one hub message (the invocation's JSON text) read into its record and wrapped, on
// one thread: items per second is messages decoded per second on one core.
//
// WindowUnderLoad: an online system window, shown on the offscreen platform, takes 10,000 feed
// messages a second for ten seconds from a feeder thread (six faults over 500 fault keys, three
// announcements over 100 announcement IDs and one scheduled tone in ten) through its live-feed
// handlers, while a 16 ms heartbeat timer on the UI thread asks for a repaint. Counters: how late
// the heartbeat ever was (target: every frame under 50 ms) and how many frames were 50 ms late or
// more, the largest inbox backlog a heartbeat saw, how long the inbox took to empty after the
// last message, and whether every message was applied once and in the order it was sent.
#include "BenchApplication.h"
#include "ControllerThread.h"
#include "support/FakeConnectedMorvContext.h"
#include "support/FakeController.h"
#include "support/FakeHubs.h"

#include "LiveFeed/LiveDataFeed.h"
#include "config/controllers/LocalMorvController.h"
#include "config/faults/DisplayFault.h"
#include "config/root/Morv.h"
#include "config/schedules/DaySchedule.h"
#include "config/schedules/Tone.h"
#include "logging/Logger.h"
#include "model/json/JsonReader.h"
#include "ui/mainwindow/MorvMainWindow.h"
#include "ui/mainwindow/WindowLiveFeed.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <thread>

using namespace std::chrono_literals;
using namespace LiveFeed;

namespace {

QCoreApplication& application()
{
    Bench::prepareWidgetApplication();
    return *QCoreApplication::instance();
}

const QByteArray MeterInvocation =
    R"({"type":1,"target":"MeterMessageReceived","arguments":[{"IP":"10.0.0.7","ZoneID":1,"Value":-30,"Point":"In 1"}]})";
const QByteArray FaultInvocation =
    R"({"type":1,"target":"FaultMessageReceived","arguments":[{"FaultID":1001,"FaultNumber":12,"DeviceID":55,)"
    R"("FaultType":3,"Description":"Amplifier channel 2 overheated","FirstOccurrence":"2026-12-28T21:04:01",)"
    R"("LastOccurrence":"2026-12-28T21:05:02.25","Faulted":true,"Optional":null,"Suppressed":false}]})";
const QByteArray AnnouncementInvocation =
    R"({"type":1,"target":"AnnouncementMessageReceived","arguments":[{"AnnouncementID":12,"UserGroupID":3,)"
    R"("CallerID":"John","Extension":200,"Status":2,"ZoneList":[1,2,3,4,5,6,7,8],"RequestedZoneList":[1,2,3],)"
    R"("AnnouncementType":4,"InputNumber":0,"AVIndicator":3,"Originator":"Front desk","TakeList":[7,8],)"
    R"("PlaybackChannelNumber":1,"OutTieLineNumber":null,"InTieLineNumber":null,"ReceiverNumber":0,)"
    R"("AnnouncementClass":6,"ZoneGroupList":[9],"VisualText":"Evacuate","VisualTakeList":[],)"
    R"("StatusHistory":[{"Status":0,"Occurred":"2026-12-28T21:04:01"},{"Status":2,"Occurred":"2026-12-28T21:04:03"}]}]})";

// What the feed does with one message: parse, read the record, wrap it.
template <std::size_t K> void decode(benchmark::State& state, const QByteArray& text)
{
    for (auto _ : state) {
        rapidjson::Document message;
        message.Parse(text.constData(), std::size_t(text.size()));
        auto record = std::make_shared<typename FeedKind<K>::Record>();
        Model::Json::JsonReader::readValue(message["arguments"][0], *record);
        const typename FeedKind<K>::Arguments arguments(std::make_shared<typename FeedKind<K>::Wrapper>(std::move(record)));
        benchmark::DoNotOptimize(arguments.Message().Message());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * text.size());
}

void DecodeMeter(benchmark::State& state)
{
    decode<feedKindOf<MeterMessageReceivedEventArgs>()>(state, MeterInvocation);
}
void DecodeFault(benchmark::State& state)
{
    decode<feedKindOf<FaultMessageReceivedEventArgs>()>(state, FaultInvocation);
}
void DecodeAnnouncement(benchmark::State& state)
{
    decode<feedKindOf<AnnouncementMessageReceiveEventArgs>()>(state, AnnouncementInvocation);
}

// The fake controller's hubs on a thread of their own, so that publishing costs this thread nothing.
class PublishingServer
{
public:
    PublishingServer()
        : m_controller([this](TestSupport::FakeController& fake) {
              m_hubs = &fake.hubs();
              m_hubs->setPingInterval(1s);
          })
    {
    }
    ~PublishingServer()
    {
        m_controller.Run([this](TestSupport::FakeController&) {
            m_publisher.reset();
            m_hubs = nullptr;
        });
    }

    Helpers::ControllerAddress Address() const { return m_controller.Address(); }
    int OpenConnections()
    {
        int open = 0;
        m_controller.Run([&](TestSupport::FakeController&) { open = m_hubs->openConnections(QStringLiteral("meter")); });
        return open;
    }
    /// Publishes `total` readings with Value 0, 1, 2, ... at `perSecond`, evenly over time.
    void Publish(int total, int perSecond)
    {
        QMetaObject::invokeMethod(&m_controller.Anchor(), [this, total, perSecond] {
            m_publisher = std::make_unique<QTimer>();
            m_publisher->setTimerType(Qt::PreciseTimer);
            auto clock = std::make_shared<QElapsedTimer>();
            clock->start();
            QObject::connect(m_publisher.get(), &QTimer::timeout, [this, clock, total, perSecond] {
                const qint64 due = std::min<qint64>(total, clock->nsecsElapsed() * perSecond / 1000000000);
                for (; m_sent < due; ++m_sent)
                    m_hubs->publish(QStringLiteral("meter"),
                                    QByteArrayLiteral(R"({"IP":"10.0.0.7","ZoneID":1,"Point":"In 1","Value":)")
                                        + QByteArray::number(m_sent) + '}');
                if (m_sent == total)
                    m_publisher->stop();
            });
            m_publisher->start(1);
        });
    }

private:
    TestSupport::FakeHubs* m_hubs = nullptr;
    Bench::ControllerThread m_controller;
    std::unique_ptr<QTimer> m_publisher;
    qint64 m_sent = 0;
};

void LiveFeedUnderLoad(benchmark::State& state)
{
    application();
    constexpr int perSecond = 10000;
    constexpr int seconds = 10;
    constexpr int total = perSecond * seconds;
    for (auto _ : state) {
        PublishingServer server;
        LiveDataFeed feed;
        feed.SetAddress(server.Address());
        QObject context;
        int received = 0;
        bool inOrder = true;
        QEventLoop loop;
        feed.MeterReceived().Add(&context, [&](const QObject*, const MeterMessageReceivedEventArgs& e) {
            inOrder = inOrder && e.Message().Message().Value == received;
            if (++received == total)
                loop.quit();
        });
        QElapsedTimer wait;
        wait.start();
        while (server.OpenConnections() == 0 && wait.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

        QTimer ui;
        ui.setTimerType(Qt::PreciseTimer);
        QElapsedTimer tick;
        qint64 worstLateNs = 0;
        QObject::connect(&ui, &QTimer::timeout, [&] {
            worstLateNs = std::max(worstLateNs, tick.nsecsElapsed() - 10'000'000);
            tick.restart();
        });
        QTimer::singleShot(std::chrono::seconds(seconds * 3), &loop, &QEventLoop::quit);
        QElapsedTimer elapsed;
        elapsed.start();
        tick.start();
        ui.start(10);
        server.Publish(total, perSecond);
        loop.exec();
        ui.stop();
        state.counters["delivered"] = received;
        state.counters["in_order"] = inOrder && received == total;
        state.counters["timer_worst_late_ms"] = double(worstLateNs) / 1e6;
        state.counters["seconds"] = double(elapsed.nsecsElapsed()) / 1e9;
        feed.Dispose();
    }
}

// ---- The window under a burst of feed messages ----

/// An online system that loads nothing and has today's twenty scheduled tones.
class LoadedSystem : public TestSupport::FakeConnectedMorvContext {
public:
    using FakeConnectedMorvContext::FakeConnectedMorvContext;
    QCoro::Task<> LoadAllDataAsync() override { co_return; }
};

constexpr int FaultKeys = 500;
constexpr int AnnouncementIds = 100;
constexpr int Tones = 20;

/// The message numbered `n` of the feeder's stream: its kind and content follow from the number.
struct Stream {
    QDateTime start;
    QDate today;

    Views::WindowLiveFeed::Kind KindOf(qint64 n) const
    {
        const int slot = int(n % 10);
        return slot < 6 ? Views::WindowLiveFeed::Kind::Fault : slot < 9 ? Views::WindowLiveFeed::Kind::Announcement
                                                                         : Views::WindowLiveFeed::Kind::ScheduledTone;
    }
    /// Whether a fault key is raised by its `round`-th report: the third of every four clears it.
    static bool Raised(qint64 round) { return round % 4 != 2; }

    void Send(Views::WindowLiveFeed& feed, qint64 n) const
    {
        const QDateTime time = start.addMSecs(n / 10);
        switch (KindOf(n)) {
        case Views::WindowLiveFeed::Kind::Fault: {
            const qint64 faults = n / 10 * 6 + n % 10; // the how-manieth fault
            Messages::FaultMessage f;
            // The ID changes every four reports, also while the fault stays raised: a clear names the
            // latest.
            f.FaultID = quint32((faults % FaultKeys) * 1000 + faults / FaultKeys / 4 + 1);
            f.FaultNumber = quint16(faults % FaultKeys);
            f.FaultType = 3;
            f.DeviceID = 55;
            f.Faulted = Raised(faults / FaultKeys);
            f.Description = QString::number(faults);
            f.FirstOccurrence = Model::DateTime::fromQDateTime(time);
            f.LastOccurrence = f.FirstOccurrence;
            feed.LiveDataFeed_FaultReceived(nullptr, FaultMessageReceivedEventArgs(std::make_shared<FeedMessages::LiveFaultMessage>(std::move(f))));
            break;
        }
        case Views::WindowLiveFeed::Kind::Announcement: {
            Messages::AnnouncementMessage m;
            m.AnnouncementID = qint32(n % AnnouncementIds);
            m.Status = Messages::AnnouncementStatus(n % 3);
            m.ZoneList = QList<qint32>{1, 2, 3, 4, 5, 6, 7, 8};
            m.TakeList = QList<qint32>{7, 8};
            m.VisualText = QString::number(n);
            m.StatusHistory = QList<Messages::AnnouncementStatusChangedEvent>{{m.Status, Model::DateTime::fromQDateTime(time)}};
            feed.LiveDataFeed_AnnouncementReceived(
                nullptr, AnnouncementMessageReceiveEventArgs(std::make_shared<FeedMessages::LiveAnnouncementMessage>(std::move(m))));
            break;
        }
        default: {
            Messages::ScheduledToneMessage t;
            t.ToneID = qint32(n % Tones) + 1;
            t.Status = Types::BellStatus(int(n % 3));
            t.Time = Model::DateTime::fromQDateTime(QDateTime(today, QTime(8, 0)));
            feed.LiveDataFeed_ScheduledToneReceived(
                nullptr, ScheduledToneMessageReceivedEventArgs(std::make_shared<FeedMessages::LiveScheduledToneMessage>(std::move(t))));
            break;
        }
        }
    }
};

void WindowUnderLoad(benchmark::State& state)
{
    application();
    Logging::Logger::InitializeWith(&Logging::Logger::SilentLogger, nullptr);
    constexpr qint64 perSecond = 10000;
    constexpr int seconds = 10;
    constexpr qint64 total = perSecond * seconds;
    for (auto _ : state) {
        auto root = std::make_shared<ConfigurationObjects::Morv>();
        auto local = std::make_shared<ConfigurationObjects::Controllers::LocalMorvController>(root.get());
        local->SetDescription(QStringLiteral("Terminal 2"));
        root->AddController(local);
        const Stream stream{QDateTime::currentDateTime(), QDate::currentDate()};
        root->SetCurrentSystemTime(stream.start);
        auto day = std::make_shared<ConfigurationObjects::ToneSchedules::DaySchedule>(root.get());
        day->SetDate(QDateTime(stream.today, QTime(0, 0)));
        for (int id = 1; id <= Tones; ++id) {
            auto tone = std::make_shared<ConfigurationObjects::ToneSchedules::Tone>(day.get());
            tone->SetID(id);
            day->AddTone(tone);
        }
        root->AddToneScheduleDay(std::shared_ptr<ConfigurationObjects::ToneSchedules::Interfaces::IDaySchedule>(day));
        LoadedSystem system(root);
        Views::MorvWindowServices services;
        services.Clock.Tick = std::chrono::hours(1);
        Views::MorvMainWindow window(system, services);
        window.resize(1200, 700);
        window.show();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        Views::WindowLiveFeed& feed = *window.LiveFeed();

        // Applied once each and in the order sent: the inbox numbers the messages as they come.
        quint64 applied = 0;
        bool inOrder = true;
        feed.SetAppliedObserver([&](Views::WindowLiveFeed::Kind kind, quint64 number) {
            inOrder = inOrder && number == applied + 1 && kind == stream.KindOf(qint64(number - 1));
            ++applied;
        });

        std::atomic<bool> sending{true};
        QElapsedTimer elapsed;
        elapsed.start();
        std::thread feeder([&] {
            QElapsedTimer clock;
            clock.start();
            qint64 sent = 0;
            while (sent < total) {
                const qint64 due = std::min<qint64>(total, clock.nsecsElapsed() * perSecond / 1000000000);
                for (; sent < due; ++sent)
                    stream.Send(feed, sent);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            sending = false;
        });

        QTimer heartbeat;
        heartbeat.setTimerType(Qt::PreciseTimer);
        QElapsedTimer tick;
        qint64 worstLateNs = 0;
        int framesOver50 = 0;
        qsizetype backlogMax = 0;
        qint64 frames = 0;
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            const qint64 late = tick.nsecsElapsed() - 16'000'000;
            tick.restart();
            worstLateNs = std::max(worstLateNs, late);
            framesOver50 += late >= 50'000'000 ? 1 : 0;
            backlogMax = std::max(backlogMax, feed.Backlog());
            ++frames;
            window.update();
        });
        tick.start();
        heartbeat.start(16);
        while (sending || feed.Backlog() > 0 || applied < quint64(total))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double afterLastMs = double(elapsed.nsecsElapsed()) / 1e6 - seconds * 1000.0;
        heartbeat.stop();
        feeder.join();

        // The final state: each fault key as its last report left it.
        qint64 expectedFaults = 0;
        const qint64 faultsSent = total / 10 * 6;
        for (int key = 0; key < FaultKeys; ++key) {
            const qint64 reports = (faultsSent - key + FaultKeys - 1) / FaultKeys;
            expectedFaults += reports > 0 && Stream::Raised(reports - 1) ? 1 : 0;
        }
        state.counters["messages"] = double(total);
        state.counters["applied"] = double(applied);
        state.counters["in_order"] = inOrder && applied == quint64(total) && root->FaultList().size() == expectedFaults;
        state.counters["faults_listed"] = double(root->FaultList().size());
        state.counters["announcement_rows"] = double(system.AnnouncementList().size());
        state.counters["frames"] = double(frames);
        state.counters["heartbeat_worst_late_ms"] = double(worstLateNs) / 1e6;
        state.counters["frames_late_50ms"] = framesOver50;
        state.counters["backlog_max"] = double(backlogMax);
        state.counters["drained_after_last_ms"] = afterLastMs;
    }
}

} // namespace

BENCHMARK(DecodeMeter);
BENCHMARK(DecodeFault);
BENCHMARK(DecodeAnnouncement);
BENCHMARK(LiveFeedUnderLoad)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(WindowUnderLoad)->Iterations(1)->Unit(benchmark::kSecond);
