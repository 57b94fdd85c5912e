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
#include "support/FakeController.h"
#include "support/FakeHubs.h"

#include "LiveFeed/LiveDataFeed.h"
#include "logging/Logger.h"
#include "model/json/JsonReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>

using namespace std::chrono_literals;
using namespace LiveFeed;

namespace {

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_livefeedbench";
    static char* argv[] = {name, nullptr};
    [[maybe_unused]] static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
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
    {
        m_thread.start();
        m_anchor.moveToThread(&m_thread);
        QMetaObject::invokeMethod(&m_anchor, [this] {
            m_controller = std::make_unique<TestSupport::FakeController>();
            m_controller->start();
            m_address = m_controller->address();
            m_hubs = &m_controller->hubs();
            m_hubs->setPingInterval(1s);
        }, Qt::BlockingQueuedConnection);
    }
    ~PublishingServer()
    {
        QMetaObject::invokeMethod(&m_anchor, [this] {
            m_publisher.reset();
            m_hubs = nullptr;
            m_controller.reset();
        }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    Helpers::ControllerAddress Address() const { return m_address; }
    int OpenConnections()
    {
        int open = 0;
        QMetaObject::invokeMethod(&m_anchor, [&] { open = m_hubs->openConnections(QStringLiteral("meter")); },
                                  Qt::BlockingQueuedConnection);
        return open;
    }
    /// Publishes `total` readings with Value 0, 1, 2, ... at `perSecond`, evenly over time.
    void Publish(int total, int perSecond)
    {
        QMetaObject::invokeMethod(&m_anchor, [this, total, perSecond] {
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
    QThread m_thread;
    QObject m_anchor;
    std::unique_ptr<TestSupport::FakeController> m_controller;
    Helpers::ControllerAddress m_address{QStringLiteral("127.0.0.1")};
    TestSupport::FakeHubs* m_hubs = nullptr;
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

} // namespace

BENCHMARK(DecodeMeter);
BENCHMARK(DecodeFault);
BENCHMARK(DecodeAnnouncement);
BENCHMARK(LiveFeedUnderLoad)->Iterations(1)->Unit(benchmark::kSecond);
