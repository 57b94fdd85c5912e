// The feed against the fake controller's hubs: connections per kind, delivery, failures, drops,
// disposal, sends, and what hostile hub traffic does.
#include "logging/LogCapture.h"
#include "support/FakeController.h"
#include "support/FakeHubs.h"
#include "support/TaskWait.h"

#include "services/http/HttpError.h"
#include "LiveFeed/LiveDataFeed.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

using namespace std::chrono_literals;
using namespace LiveFeed;
using LiveFeed::FeedMessages::LiveFeedMessage;
using Logging::Logger;
using TestSupport::FakeController;
using TestSupport::FakeHubs;
using TestSupport::waitUntil;

namespace {

// The index of a kind is worked out from its event's argument type at compile time, and Hub() and
// HubPath() take it. EveryKindArrivesAsItsWrapper relies on the same numbering through the order
// of its cases.
constexpr std::size_t Fault = feedKindOf<FaultMessageReceivedEventArgs>();
constexpr std::size_t Meter = feedKindOf<MeterMessageReceivedEventArgs>();

// The members need not stand in the order of the wrapper's frame. FaultNumber 12 becomes #12,
// FaultID 1001 becomes I1001 and Faulted becomes STrue. The frame still carries UFalse though no
// member here gives it, and has no O attribute at all.
const QByteArray FaultRecord =
    R"({"FaultID":1001,"FaultNumber":12,"DeviceID":55,"FaultType":3,"Description":"Amp overheated",)"
    R"("FirstOccurrence":"2026-12-28T21:04:01","LastOccurrence":"2026-12-28T21:05:02","Faulted":true})";

// Handing back the same controller lets the fixture start it inside a member initializer, so it is
// running before its hubs are taken.
FakeController& started(FakeController& controller)
{
    controller.start();
    return controller;
}

// The server's time-out is a hundred times the 50 ms ping interval that SetUp gives the fake, so a
// connection does not time out unless a test asks for that. The four reconnection delays add up to
// 240 ms, and the tests that wait 300 ms to prove that nothing more is tried depend on that sum:
// raise the delays and those waits must grow too.
HubConnectionOptions shortIntervals()
{
    HubConnectionOptions options;
    options.KeepAliveInterval = 50ms;
    options.ServerTimeout = 5s;
    options.HandshakeTimeout = 2s;
    options.CloseTimeout = 2s;
    options.ReconnectDelays = {0ms, 40ms, 80ms, 120ms};
    return options;
}

// Each test gets its own running controller, log sink and feed. Handlers take the test's locals by
// reference, while the feed lives on until TearDown, so a message that a test publishes has to be
// delivered or ruled out before the test's body returns.
class LiveDataFeedTest : public testing::Test
{
protected:
    // The capturing logger goes in before the feed is made, so nothing the feed logs escapes the
    // sink. Address and options are set before a test adds a handler, because the first handler of
    // a kind starts its hub with the values in force at that moment.
    void SetUp() override
    {
        sink = std::make_shared<LoggingTest::CaptureSink>();
        Logger::InitializeWith([this] { return LoggingTest::captureLogger(sink); }, nullptr);
        feed = std::make_unique<LiveDataFeed>();
        feed->SetAddress(controller.address());
        feed->SetHubOptions(shortIntervals());
        hubs.setPingInterval(50ms);
    }
    // The feed goes first, and the controller then gets up to two seconds to see the closes;
    // running out of that time fails nothing here. The logger is replaced last, because its
    // factory holds this fixture and must not be left behind when the fixture is destroyed.
    void TearDown() override
    {
        feed.reset();
        waitUntil([&] { return hubs.openConnections() == 0; }, 2s);
        Logger::InitializeWith(&Logger::SilentLogger, nullptr);
    }

    // Both ends must agree: the controller counts exactly this many open connections of the kind,
    // and the feed's hub has reached Connected. The controller's count alone could be right while
    // the client is still in its handshake. Hub() is null before a start, after a failed one and
    // after the last handler left, hence the check before its state is read. This looks at the
    // fixture's own feed, so tests with a second feed wait on the controller's count instead.
    bool connected(const QString& kind, std::size_t index, int count = 1)
    {
        return waitUntil([&] {
            return hubs.openConnections(kind) == count && feed->Hub(index)
                && feed->Hub(index)->CurrentState() == HubConnection::State::Connected;
        });
    }
    // Counts lines and not occurrences: a line holding the text twice adds one. The sink is new
    // for each test, but within a test the count runs on, so a second failure is awaited as 2.
    int logged(const QString& text) const
    {
        int count = 0;
        for (const QString& line : sink->Texts())
            count += line.contains(text);
        return count;
    }

    // The order of declaration matters: hubs is initialized from the controller, which must be
    // constructed by then.
    FakeController controller;
    FakeHubs& hubs = started(controller).hubs();
    std::shared_ptr<LoggingTest::CaptureSink> sink;
    std::unique_ptr<LiveDataFeed> feed;
    // Default owner of the subscriptions; a handler is removed when its context is destroyed, as
    // ASubscriptionEndsWithItsContext shows.
    QObject context;
};

} // namespace

TEST_F(LiveDataFeedTest, TwoHandlersShareOneConnectionAndRemovingTheLastClosesIt)
{
    QStringList first;
    QStringList second;
    const QObject* sender = nullptr;
    const auto a = feed->FaultReceived().Add(&context, [&](const QObject* from, const FaultMessageReceivedEventArgs& e) {
        sender = from;
        first << e.Message().MessageString();
    });
    const auto b = feed->FaultReceived().Add(&context, [&](const QObject*, const FaultMessageReceivedEventArgs& e) {
        second << e.Message().MessageString();
    });
    ASSERT_TRUE(connected(QStringLiteral("fault"), Fault));
    // This counts connections accepted so far, not those open now, so a second one opened and
    // closed again for the second handler would show up here.
    EXPECT_EQ(hubs.acceptedConnections(QStringLiteral("fault")), 1);

    hubs.publish(QStringLiteral("fault"), FaultRecord);
    ASSERT_TRUE(waitUntil([&] { return first.size() == 1 && second.size() == 1; }));
    EXPECT_EQ(first[0], QChar(2) + QStringLiteral("F[#12;DAmp overheated;T3;I1001;V55;F2026-12-28T21:04:01;"
                                                  "L2026-12-28T21:05:02;STrue;UFalse]") + QChar(3));
    // Subscribers are given a separate object as the sender, not the feed itself.
    EXPECT_EQ(sender, feed->Sender());
    EXPECT_NE(sender, feed.get());

    EXPECT_TRUE(feed->FaultReceived().Remove(a));
    hubs.publish(QStringLiteral("fault"), FaultRecord);
    // The wait is on the handler that is left; once it has the second message, an unchanged first
    // list shows that the removed one was passed over.
    ASSERT_TRUE(waitUntil([&] { return second.size() == 2; }));
    EXPECT_EQ(first.size(), 1);
    EXPECT_EQ(hubs.openConnections(QStringLiteral("fault")), 1);

    // Removing reports whether the handler was still listed, so the repeat gives false. The feed
    // lets go of the hub within the call, while the controller learns of the close later and has
    // to be waited for.
    EXPECT_TRUE(feed->FaultReceived().Remove(b));
    EXPECT_FALSE(feed->FaultReceived().Remove(b));
    EXPECT_EQ(feed->Hub(Fault), nullptr);
    EXPECT_TRUE(waitUntil([&] { return hubs.closedByClient(QStringLiteral("fault")) == 1; }));
    EXPECT_EQ(hubs.openConnections(QStringLiteral("fault")), 0);
}

TEST_F(LiveDataFeedTest, EveryKindArrivesAsItsWrapper)
{
    struct Case {
        const char* Kind;
        QByteArray Record;
        const char* Frame; // the wrapper's frame, without STX and ETX
        std::function<void(LiveDataFeed&, QObject*, QStringList&)> Subscribe;
    };
    // Turns an event of whatever argument type into one common signature, so that all kinds fit
    // one table. The lambda keeps its own copy of the event and is mutable so that Add may be
    // called on that copy; handlers added through it still reach the feed. The frame is stored
    // without its first and last character, STX and ETX.
    const auto into = [](auto event) {
        return [event](LiveDataFeed&, QObject* context, QStringList& frames) mutable {
            event.Add(context, [&frames](const QObject*, const auto& e) {
                frames << e.Message().MessageString().mid(1).chopped(1);
            });
        };
    };
    // The position of a case is also the index passed to Hub(), so the order must be that of the
    // feed's kinds: fault is case 3 and meter case 5. A case put elsewhere would make connected()
    // look at another kind's hub.
    const Case cases[] = {
        {"ambient", R"({"deviceId":5,"zoneId":2,"sensorLevel":60,"calibrationStatus":8})", "B[D5;Z2;S60;L8]",
         into(feed->AmbientReceived())},
        {"announcement", R"({"AnnouncementID":12,"Status":2,"AnnouncementType":19,"ZoneList":[1,2],"AVIndicator":1})",
         "A[#12;S2;T19;Z1,2;AA]", into(feed->AnnouncementReceived())},
        {"device", R"({"IPAddresses":[],"IsOnline":true,"Type":1})", "V[I0.0.0.0;OTrue;TStationM33]",
         into(feed->DeviceReceived())},
        {"fault", FaultRecord, "F[#12;DAmp overheated;T3;I1001;V55;F2026-12-28T21:04:01;L2026-12-28T21:05:02;STrue;UFalse]",
         into(feed->FaultReceived())},
        {"skerrit", R"({"SYSTEMNUMBER":2,"MORVACTIVE":true})", "L[#2;VTrue]", into(feed->SkerritReceived())},
        {"meter", R"({"IP":"10.0.0.7","ZoneID":1,"Value":-30,"Point":"In 1"})", "R[D10.0.0.7;Z1;PIn 1;V-30]",
         into(feed->MeterReceived())},
        {"montest", R"({"PointName":"A","ZoneID":3,"DeviceID":44,"Sequence":7,"TestValue":1.25})", "M[Z3;Q7;T1.25;D44;NA]",
         into(feed->MonTestReceived())},
        {"scheduledtone", R"({"ToneID":5,"Status":1,"Time":"2026-12-28T08:30:00"})", "T[I5;A1;T2026-12-28T08:30:00]",
         into(feed->ScheduledToneReceived())},
        {"eventactivity", R"({"EventId":7,"EventState":"Active","EventDecription":"Fire"})", "E[I7;SActive;DFire]",
         into(feed->EventActivityReceived())},
    };
    // Each handler keeps a reference to its own element, which a fixed array never moves. Its size
    // must match the number of cases.
    std::array<QStringList, 9> frames;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        cases[i].Subscribe(*feed, &context, frames[i]);
    // Every kind is connected before anything is published, so no record is sent to a hub that has
    // nobody listening yet.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        ASSERT_TRUE(connected(QLatin1String(cases[i].Kind), i)) << cases[i].Kind;
    for (const Case& c : cases)
        hubs.publish(QLatin1String(c.Kind), c.Record);
    ASSERT_TRUE(waitUntil([&] { return std::all_of(frames.begin(), frames.end(), [](const auto& f) { return f.size() == 1; }); }));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(frames[i].value(0), QLatin1String(cases[i].Frame)) << cases[i].Kind;
}

TEST_F(LiveDataFeedTest, AnUnreachableHostReturnsAtOnceAndALaterAdditionTriesAgain)
{
    // Nothing is expected to listen on port 1 of the local host, so the start fails without
    // leaving the machine.
    feed->SetAddress(Helpers::ControllerAddress(QStringLiteral("127.0.0.1"), 1));
    int received = 0;
    QElapsedTimer clock;
    clock.start();
    feed->FaultReceived().Add(&context, [&](const QObject*, const FaultMessageReceivedEventArgs&) { ++received; });
    // The start has not even failed yet when the addition returns.
    EXPECT_EQ(logged(QStringLiteral("Error creating hub")), 0);
    EXPECT_LT(clock.elapsed(), 1000);
    ASSERT_TRUE(waitUntil([&] { return logged(QStringLiteral("Error creating hub")) == 1; }));
    // A failed first start leaves no hub behind, which is what lets the next addition create a
    // fresh one.
    EXPECT_EQ(feed->Hub(Fault), nullptr);

    // The next addition tries again, at the host in force now; the first handler stayed listed.
    feed->SetAddress(controller.address());
    feed->FaultReceived().Add(&context, [&](const QObject*, const FaultMessageReceivedEventArgs&) { ++received; });
    ASSERT_TRUE(connected(QStringLiteral("fault"), Fault));
    EXPECT_EQ(feed->HubPath(Fault), QStringLiteral("http://127.0.0.1:%1/livefeed/signalr/faulthub").arg(controller.port()));
    hubs.publish(QStringLiteral("fault"), FaultRecord);
    // One record counts twice, because the handler added before the failure and the one added
    // after it raise the same counter.
    EXPECT_TRUE(waitUntil([&] { return received == 2; }));
}

TEST_F(LiveDataFeedTest, ARefusedNegotiationOrAnUnansweredHandshakeFailsTheStart)
{
    hubs.setNegotiateStatus(503);
    feed->MeterReceived().Add(&context, [](const QObject*, const MeterMessageReceivedEventArgs&) {});
    ASSERT_TRUE(waitUntil([&] { return logged(QStringLiteral("Error creating hub")) == 1; }));
    // A failed first start is not retried by the connection itself.
    QTest::qWait(300);
    // The 300 ms before this outlast the 240 ms of all four reconnection delays together, so a
    // retry would have been counted by now.
    EXPECT_EQ(hubs.negotiations(QStringLiteral("meter")), 1);

    hubs.setNegotiateStatus(200);
    // Negotiation now succeeds and the start gets as far as the handshake, where it ends by
    // time-out. The new options count because the failed start left no hub, so the next addition
    // builds one from them.
    hubs.setAnswerHandshake(false);
    HubConnectionOptions options = shortIntervals();
    options.HandshakeTimeout = 1500ms;
    feed->SetHubOptions(options);
    QElapsedTimer clock;
    clock.start();
    feed->MeterReceived().Add(&context, [](const QObject*, const MeterMessageReceivedEventArgs&) {});
    // A controller that never answers does not hold the caller up.
    EXPECT_LT(clock.elapsed(), 750);
    ASSERT_TRUE(waitUntil([&] { return logged(QStringLiteral("Error creating hub")) == 2; }));
    EXPECT_EQ(feed->Hub(Meter), nullptr);
}

TEST_F(LiveDataFeedTest, ADroppedConnectionComesBackAndStaysDownAfterTheLastDelay)
{
    int received = 0;
    feed->MeterReceived().Add(&context, [&](const QObject*, const MeterMessageReceivedEventArgs&) { ++received; });
    ASSERT_TRUE(connected(QStringLiteral("meter"), Meter));
    hubs.drop(QStringLiteral("meter"));
    // Waiting for the second accepted connection comes first, since right after the drop
    // connected() could still be answered by the old one. The record published afterwards reaches
    // the handler without its being added again.
    ASSERT_TRUE(waitUntil([&] { return hubs.acceptedConnections(QStringLiteral("meter")) == 2; }));
    ASSERT_TRUE(connected(QStringLiteral("meter"), Meter));
    hubs.publish(QStringLiteral("meter"), R"({"IP":"a","ZoneID":1,"Value":2,"Point":"p"})");
    ASSERT_TRUE(waitUntil([&] { return received == 1; }));

    // Every attempt after the next drop fails: four tries after the four delays, then it stays closed.
    const int before = hubs.negotiations(QStringLiteral("meter"));
    hubs.setNegotiateStatus(503);
    hubs.drop(QStringLiteral("meter"));
    // Unlike a failed first start, a connection that gives up reconnecting keeps its hub object,
    // now Disconnected, so Hub() can be read here.
    ASSERT_TRUE(waitUntil([&] { return feed->Hub(Meter)->CurrentState() == HubConnection::State::Disconnected; }));
    // One negotiation for each of the delays 0, 40, 80 and 120 ms. The count is taken against the
    // earlier total, which already holds the first start and the first reconnection.
    EXPECT_EQ(hubs.negotiations(QStringLiteral("meter")) - before, 4);
    EXPECT_EQ(logged(QStringLiteral("every reconnection failed")), 1);
    QTest::qWait(300);
    EXPECT_EQ(hubs.negotiations(QStringLiteral("meter")) - before, 4);
}

TEST_F(LiveDataFeedTest, PingsGoBothWaysAndASilentServerTimesOut)
{
    feed->MeterReceived().Add(&context, [](const QObject*, const MeterMessageReceivedEventArgs&) {});
    ASSERT_TRUE(connected(QStringLiteral("meter"), Meter));
    EXPECT_TRUE(waitUntil([&] { return hubs.pingsReceived(QStringLiteral("meter")) >= 2; }));
    // The server's pings keep the connection up past its time-out.
    feed->Dispose();
    // The first feed must be gone before the second connects, or the count of open connections
    // would mix the two.
    ASSERT_TRUE(waitUntil([&] { return hubs.openConnections() == 0; }));

    HubConnectionOptions options = shortIntervals();
    options.ServerTimeout = 500ms;
    auto second = std::make_unique<LiveDataFeed>();
    second->SetAddress(controller.address());
    second->SetHubOptions(options);
    second->MeterReceived().Add(&context, [](const QObject*, const MeterMessageReceivedEventArgs&) {});
    ASSERT_TRUE(waitUntil([&] { return hubs.openConnections(QStringLiteral("meter")) == 1; }));
    QTest::qWait(1000);
    // Two in all, one from each feed. The wait was twice the 500 ms time-out, so without the
    // server's pings every 50 ms the second feed would have reconnected and made it three.
    EXPECT_EQ(hubs.acceptedConnections(QStringLiteral("meter")), 2);

    // With ten seconds between pings the server is silent for far longer than 500 ms, so the
    // client drops the connection and opens a third.
    hubs.setPingInterval(10s);
    EXPECT_TRUE(waitUntil([&] { return hubs.acceptedConnections(QStringLiteral("meter")) >= 3; }));
    EXPECT_GE(logged(QStringLiteral("nothing heard from the server")), 1);
    second.reset();
}

TEST_F(LiveDataFeedTest, CloseMessagesEndOrRenewTheConnection)
{
    feed->MeterReceived().Add(&context, [](const QObject*, const MeterMessageReceivedEventArgs&) {});
    ASSERT_TRUE(connected(QStringLiteral("meter"), Meter));
    // The last argument tells the client whether it may reconnect. With true a second connection
    // follows; with false the hub goes to Disconnected and stays there.
    hubs.sendClose(QStringLiteral("meter"), QStringLiteral("restarting"), true);
    ASSERT_TRUE(waitUntil([&] { return hubs.acceptedConnections(QStringLiteral("meter")) == 2; }));
    ASSERT_TRUE(connected(QStringLiteral("meter"), Meter));
    hubs.sendClose(QStringLiteral("meter"), QStringLiteral("going away"), false);
    ASSERT_TRUE(waitUntil([&] { return feed->Hub(Meter)->CurrentState() == HubConnection::State::Disconnected; }));
    // The first reconnection delay is 0 ms, so an attempt that should not happen would show well
    // within this wait.
    QTest::qWait(200);
    EXPECT_EQ(hubs.acceptedConnections(QStringLiteral("meter")), 2);
    EXPECT_GE(logged(QStringLiteral("going away")), 1);
}

TEST_F(LiveDataFeedTest, AfterDisposeNoEventArrivesAndEveryConnectionCloses)
{
    int received = 0;
    feed->FaultReceived().Add(&context, [&](const QObject*, const FaultMessageReceivedEventArgs&) { ++received; });
    feed->MeterReceived().Add(&context, [&](const QObject*, const MeterMessageReceivedEventArgs&) { ++received; });
    ASSERT_TRUE(connected(QStringLiteral("fault"), Fault));
    ASSERT_TRUE(connected(QStringLiteral("meter"), Meter));
    feed->Dispose();
    hubs.publish(QStringLiteral("fault"), FaultRecord);
    EXPECT_TRUE(waitUntil([&] {
        return hubs.closedByClient(QStringLiteral("fault")) == 1 && hubs.closedByClient(QStringLiteral("meter")) == 1;
    }));
    // Both closes have been seen, and the pause gives a delivery still queued in the client time
    // to show itself.
    QTest::qWait(50);
    EXPECT_EQ(received, 0);

    // DisposeAsync returns once the controller has seen every close, a hub still starting included.
    auto second = std::make_unique<LiveDataFeed>();
    second->SetAddress(controller.address());
    second->SetHubOptions(shortIntervals());
    second->FaultReceived().Add(&context, [](const QObject*, const FaultMessageReceivedEventArgs&) {});
    // The wait is for the hub to exist, not for it to be connected. The device hub is added right
    // before the disposal, so DisposeAsync meets it while it is still starting.
    ASSERT_TRUE(waitUntil([&] { return second->Hub(Fault) != nullptr; }));
    second->DeviceReceived().Add(&context, [](const QObject*, const DeviceMessageReceivedEventArgs&) {});
    TestSupport::waitFor(second->DisposeAsync());
    EXPECT_TRUE(waitUntil([&] { return hubs.openConnections() == 0; }, 500ms));

    // A feed without handlers opened nothing; disposing it does nothing.
    LiveDataFeed idle;
    TestSupport::waitFor(idle.DisposeAsync());
    idle.Dispose();
}

TEST_F(LiveDataFeedTest, AFailingSubscriberIsLoggedAndTheOthersStillGetTheMessage)
{
    int received = 0;
    // The failing handler is added ahead of the counting one, so an exception that ended the
    // delivery would keep the count at zero. The second record shows that neither the failure nor
    // its logging ends the subscription: it fails and is logged once per message.
    feed->FaultReceived().Add(&context, [](const QObject*, const FaultMessageReceivedEventArgs&) {
        throw std::runtime_error("subscriber broke");
    });
    feed->FaultReceived().Add(&context, [&](const QObject*, const FaultMessageReceivedEventArgs&) { ++received; });
    ASSERT_TRUE(connected(QStringLiteral("fault"), Fault));
    hubs.publish(QStringLiteral("fault"), FaultRecord);
    hubs.publish(QStringLiteral("fault"), FaultRecord);
    ASSERT_TRUE(waitUntil([&] { return received == 2; }));
    EXPECT_EQ(logged(QStringLiteral("A subscriber of FaultReceived failed")), 2);
}

TEST_F(LiveDataFeedTest, ASubscriptionEndsWithItsContext)
{
    auto owner = std::make_unique<QObject>();
    feed->FaultReceived().Add(owner.get(), [](const QObject*, const FaultMessageReceivedEventArgs&) {});
    ASSERT_TRUE(connected(QStringLiteral("fault"), Fault));
    owner.reset();
    // Destroying the context removes its handler at once, and as that was the last of its kind the
    // hub goes with it, just as after Remove.
    EXPECT_EQ(feed->Hub(Fault), nullptr);
    EXPECT_TRUE(waitUntil([&] { return hubs.closedByClient(QStringLiteral("fault")) == 1; }));
}

TEST_F(LiveDataFeedTest, AHostChangeAppliesToHubsCreatedLater)
{
    FakeController other;
    FakeHubs& otherHubs = started(other).hubs();
    feed->FaultReceived().Add(&context, [](const QObject*, const FaultMessageReceivedEventArgs&) {});
    ASSERT_TRUE(connected(QStringLiteral("fault"), Fault));
    feed->SetAddress(other.address());
    feed->MeterReceived().Add(&context, [](const QObject*, const MeterMessageReceivedEventArgs&) {});
    ASSERT_TRUE(waitUntil([&] { return otherHubs.openConnections(QStringLiteral("meter")) == 1; }));
    // The fault hub stays with the controller it was started on; the new address is used for the
    // meter hub, which did not exist yet.
    EXPECT_EQ(hubs.openConnections(QStringLiteral("fault")), 1);
    EXPECT_EQ(otherHubs.openConnections(QStringLiteral("fault")), 0);
    // The other controller is a local and ends with this body, before TearDown runs. The feed is
    // therefore dropped here and its close awaited while that controller still answers.
    feed.reset();
    EXPECT_TRUE(waitUntil([&] { return otherHubs.openConnections() == 0; }));
}

TEST_F(LiveDataFeedTest, HostileHubTrafficIsDroppedAndTheConnectionKept)
{
    HubConnectionOptions options = shortIntervals();
    // The limit holds for hubs made from here on, so it is set before the handler is added.
    options.MaximumMessageSize = 4096;
    feed->SetHubOptions(options);
    QList<qint32> values;
    feed->MeterReceived().Add(&context, [&](const QObject*, const MeterMessageReceivedEventArgs& e) {
        values << e.Message().Message().Value;
    });
    ASSERT_TRUE(connected(QStringLiteral("meter"), Meter));
    const QString meter = QStringLiteral("meter");
    const QString method = QStringLiteral("MeterMessageReceived");
    hubs.invoke(meter, method, R"([{"Value":1},{"Value":2}])");              // two arguments
    hubs.invoke(meter, method, "[]");                                          // none
    hubs.invoke(meter, method, R"([{"Value":"high"}])");                      // does not convert
    hubs.invoke(meter, method, R"([[1,2]])");                                  // not a record
    hubs.invoke(meter, QStringLiteral("Unknown"), R"([1])");                   // no handler, twice
    hubs.invoke(meter, QStringLiteral("Unknown"), R"([1])");
    hubs.sendText(meter, QStringLiteral("{\"type\":42}\x1e{\"type\":42}\x1e")); // unknown type
    hubs.sendText(meter, QStringLiteral("not json\x1e{\"target\":1}\x1e"));
    hubs.sendBinary(meter, QByteArray("\x01\x02", 2));
    // The 5000 characters alone pass the limit of 4096, so the record is dropped whole and its
    // unclosed JSON is never reported as a fault of its own.
    hubs.sendText(meter, QStringLiteral("{\"type\":1,\"target\":\"") + QString(5000, u'x') + u'\x1e'); // oversized
    // One record in two frames, and two records in one.
    hubs.sendText(meter, QStringLiteral("{\"type\":1,\"target\":\"MeterMessageReceived\","));
    hubs.sendText(meter, QStringLiteral("\"arguments\":[{\"Value\":3}]}\x1e{\"type\":1,\"target\":\"MeterMessageReceived\","
                                        "\"arguments\":[{\"Value\":4}]}\x1e"));
    // Sent last on purpose: records are handled in the order they arrive, so once 5 is in the list
    // everything before it has been dealt with and the log counts below are final.
    hubs.publish(meter, R"({"Value":5})");
    ASSERT_TRUE(waitUntil([&] { return values.size() == 3; }));
    // 3 comes from the record split over two frames, 4 from the one sharing its second frame, and
    // 5 from the ordinary publish.
    EXPECT_EQ(values, (QList<qint32>{3, 4, 5}));
    EXPECT_EQ(hubs.acceptedConnections(meter), 1);
    // One line for the call with two arguments and one for the call with none; the two that do not
    // read are the text value and the array. The unknown method and the unknown type were each
    // sent twice but leave a single line.
    EXPECT_EQ(logged(QStringLiteral("instead of one")), 2);
    EXPECT_EQ(logged(QStringLiteral("does not read")), 2);
    EXPECT_EQ(logged(QStringLiteral("which has no handler")), 1);
    EXPECT_EQ(logged(QStringLiteral("of type 42")), 1);
    EXPECT_EQ(logged(QStringLiteral("no JSON object")), 1);
    EXPECT_EQ(logged(QStringLiteral("without a type")), 1);
    EXPECT_EQ(logged(QStringLiteral("binary frames")), 1);
    EXPECT_EQ(logged(QStringLiteral("more than 4096 bytes")), 1);
}

// A server that floods a frame with separators or repeats a fault in every record costs one pass
// over the bytes and one line of the log, and the records after it still arrive.
TEST_F(LiveDataFeedTest, ARepeatedFaultIsLoggedOnceAndEmptyRecordsCostNothing)
{
    QList<qint32> values;
    feed->MeterReceived().Add(&context, [&](const QObject*, const MeterMessageReceivedEventArgs& e) {
        values << e.Message().Message().Value;
    });
    ASSERT_TRUE(connected(QStringLiteral("meter"), Meter));
    const QString meter = QStringLiteral("meter");
    // Separators with nothing between them make no record, so this frame logs no fault.
    hubs.sendText(meter, QString(20000, QChar(0x1e)));
    QString faults;
    // Each round adds two faulty records, 1000 in all, yet each sort of fault is logged once.
    for (int i = 0; i < 500; ++i)
        faults += QStringLiteral("not json\x1e{\"target\":1}\x1e");
    hubs.sendText(meter, faults);
    hubs.publish(meter, R"({"Value":7})");
    // The valid record follows the faulty ones on the same connection, so its arrival means they
    // have all been read and the counts can be checked.
    ASSERT_TRUE(waitUntil([&] { return values.size() == 1; }));
    EXPECT_EQ(values, QList<qint32>{7});
    EXPECT_EQ(logged(QStringLiteral("no JSON object")), 1);
    EXPECT_EQ(logged(QStringLiteral("without a type")), 1);
    EXPECT_EQ(hubs.acceptedConnections(meter), 1);
}

TEST_F(LiveDataFeedTest, SendsPostTheRecordUnderItsPropertyNames)
{
    Messages::AnnouncementMessage announcement;
    announcement.AnnouncementID = 12;
    announcement.Status = Messages::AnnouncementStatus::Ready;
    announcement.CallerID = QStringLiteral("John");
    TestSupport::waitFor(feed->SendAnnouncementMessageAsync(announcement));
    // Hub negotiations are POST requests too; leaving out their path keeps the feed's own sends.
    const auto posts = [&] {
        QList<FakeController::Request> found;
        for (const FakeController::Request& request : controller.requests())
            if (request.Method == "POST" && !request.Path.startsWith(QLatin1String("/livefeed/signalr/")))
                found.append(request);
        return found;
    };
    ASSERT_EQ(posts().size(), 1);
    EXPECT_EQ(posts()[0].Path, QStringLiteral("/livefeed/announcement"));
    EXPECT_EQ(posts()[0].Header("Content-Type"), QByteArrayLiteral("application/json"));
    // The body is compared byte for byte, so the order of the members counts as well. Properties
    // left unset are still written: texts as null, lists as [] and numbers as 0. Enumerations go
    // out as numbers, Ready as 2.
    EXPECT_EQ(posts()[0].Body,
              QByteArrayLiteral(R"({"AnnouncementID":12,"UserGroupID":null,"CallerID":"John","Extension":null,"Status":2,)"
                                R"("ZoneList":[],"RequestedZoneList":[],"AnnouncementType":0,"InputNumber":0,"AVIndicator":0,)"
                                R"("Originator":null,"TakeList":[],"PlaybackChannelNumber":null,"OutTieLineNumber":null,)"
                                R"("InTieLineNumber":null,"ReceiverNumber":0,"AnnouncementClass":0,"ZoneGroupList":[],)"
                                R"("VisualText":null,"VisualTakeList":[],"StatusHistory":[]})"));

    controller.failCall(QStringLiteral("/livefeed/fault"), FakeController::Failure::WithStatus(500));
    try {
        // Waiting on the send rethrows its failure here, so reaching the next line means that the
        // 500 was not reported. The controller records the request even though it answers with an
        // error, which the last check relies on.
        TestSupport::waitFor(feed->SendFaultMessageAsync({}));
        FAIL() << "an error status was taken for success";
    } catch (const Helpers::HttpError& error) {
        EXPECT_EQ(error.Status(), 500);
    }
    EXPECT_EQ(posts().last().Path, QStringLiteral("/livefeed/fault"));
}

TEST_F(LiveDataFeedTest, AMessageAfterTheLastHandlerLeftRaisesNothing)
{
    int received = 0;
    const auto only = feed->FaultReceived().Add(&context, [&](const QObject*, const FaultMessageReceivedEventArgs&) { ++received; });
    ASSERT_TRUE(connected(QStringLiteral("fault"), Fault));
    feed->FaultReceived().Remove(only);
    // The connection is still closing when the controller sends.
    hubs.publish(QStringLiteral("fault"), FaultRecord);
    EXPECT_TRUE(waitUntil([&] { return hubs.closedByClient(QStringLiteral("fault")) == 1; }));
    // The close alone does not prove that nothing was delivered; the pause lets a late message
    // reach the counter if it were going to.
    QTest::qWait(50);
    EXPECT_EQ(received, 0);
}

TEST_F(LiveDataFeedTest, ASubscriberMayDisposeOrDropTheFeedWhileItIsDelivering)
{
    // The owner replaces its feed from inside a stand-by message: the rest of the burst goes nowhere.
    int received = 0;
    feed->SkerritReceived().Add(&context, [&](const QObject*, const SkerritMessageReceivedEventArgs&) {
        ++received;
        feed->Dispose();
    });
    feed->SkerritReceived().Add(&context, [&](const QObject*, const SkerritMessageReceivedEventArgs&) { ++received; });
    ASSERT_TRUE(waitUntil([&] { return hubs.openConnections(QStringLiteral("skerrit")) == 1; }));
    // Both records travel in one frame, so the second is already with the client when the first is
    // delivered. Two handlers and two records could make four calls; disposing in the first
    // handler leaves one.
    hubs.sendText(QStringLiteral("skerrit"),
                  QStringLiteral("{\"type\":1,\"target\":\"SkerritMessageReceived\",\"arguments\":[{\"SystemNumber\":1}]}\x1e"
                                 "{\"type\":1,\"target\":\"SkerritMessageReceived\",\"arguments\":[{\"SystemNumber\":2}]}\x1e"));
    ASSERT_TRUE(waitUntil([&] { return hubs.closedByClient(QStringLiteral("skerrit")) == 1; }));
    EXPECT_EQ(received, 1);

    auto second = std::make_unique<LiveDataFeed>();
    second->SetAddress(controller.address());
    second->SetHubOptions(shortIntervals());
    // The handler counts first and resets last, touching nothing afterwards, because the feed that
    // holds the handler is destroyed by that reset while the call is still running.
    second->SkerritReceived().Add(&context, [&](const QObject*, const SkerritMessageReceivedEventArgs&) {
        ++received;
        second.reset();
    });
    ASSERT_TRUE(waitUntil([&] { return hubs.openConnections(QStringLiteral("skerrit")) == 1; }));
    // The controller's count can be right before the client has finished its handshake, and
    // connected() cannot be asked about this feed, so a short pause stands in for it.
    QTest::qWait(50);
    hubs.sendText(QStringLiteral("skerrit"),
                  QStringLiteral("{\"type\":1,\"target\":\"SkerritMessageReceived\",\"arguments\":[{\"SystemNumber\":1}]}\x1e"
                                 "{\"type\":1,\"target\":\"SkerritMessageReceived\",\"arguments\":[{\"SystemNumber\":2}]}\x1e"));
    ASSERT_TRUE(waitUntil([&] { return !second; }));
    EXPECT_TRUE(waitUntil([&] { return hubs.openConnections() == 0; }));
    // One call from the first feed and one from the second: the second record of this burst finds
    // no feed to deliver it.
    EXPECT_EQ(received, 2);
}
