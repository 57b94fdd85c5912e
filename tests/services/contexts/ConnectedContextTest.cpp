// The online context against the test controller: the call wrappers and what counts as an outage,
// the address and its clients, versions, mode and stand-by, the stand-by check.
#include "support/OnlineFixture.h"

#include "config/controllers/RemoteMorvSystem.h"
#include "config/root/Morv.h"
#include "services/contexts/ContextShell.h"
#include "services/http/HttpError.h"
#include "services/soap/SoapFault.h"

#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono_literals;
using Repositories::ConnectedMorvContext;
using Repositories::ControllerState;
using Repositories::MorvSystemMode;
using TestSupport::FakeController;
using TestSupport::awaitTask;
using TestSupport::waitUntil;

namespace {

// The whole error text, since the tests look it up as a complete entry in the list of errors.
// "Hall" has to match the name of the controller behind online().
const QString OfflineText =
    QStringLiteral("Controller: Hall is offline.  Changes will be saved on this client only until the device recovers.");

/// What a failed call ended with, by kind.
QString failureKind(const std::exception_ptr& failure)
{
    // Must come first: rethrowing a null exception_ptr is undefined behaviour, and null is what a
    // call that succeeded leaves behind.
    if (!failure)
        return QStringLiteral("none");
    // Handlers are tried from top to bottom and the first match wins. A new kind that derives from
    // one of these classes has to be placed above it, or it will be reported under the name of its
    // base.
    try {
        std::rethrow_exception(failure);
    } catch (const DomainServices::SoapFault&) {
        return QStringLiteral("fault");
    } catch (const Helpers::HttpError& error) {
        return QStringLiteral("status %1").arg(error.Status());
    } catch (const Helpers::CommunicationError&) {
        return QStringLiteral("unreachable");
    } catch (...) {
        return QStringLiteral("other");
    }
}

class ConnectedContextTest : public TestSupport::OnlineFixture {};

} // namespace

// Runs three wrappers against five outcomes, 15 rounds in all. An answer, a fault and an HTTP
// error status all prove that the controller is there; a time-out and a dropped connection count
// as an outage. The wrappers differ in what they pass on to the caller and show to the user.
TEST_F(ConnectedContextTest, OnlyAnUnreachableControllerCountsAsAnOutage)
{
    enum class Wrapper { Generic, NoResult, Safe };
    struct Outcome {
        const char* Name;
        std::function<void(FakeController&)> Arrange;
        const char* Failure; // what the caller sees from a wrapper that passes failures on
        bool Outage;
    };
    const Outcome outcomes[] = {
        {"answer", [](FakeController&) {}, "none", false},
        {"SOAP fault", [](FakeController& f) { f.failCall(QStringLiteral("RunSpecialCommand"), FakeController::Failure::WithFault({}, QStringLiteral("Refused"))); },
         "fault", false},
        {"status 500", [](FakeController& f) { f.failCall(QStringLiteral("RunSpecialCommand"), FakeController::Failure::WithStatus(503)); },
         "status 503", false},
        {"time-out", [](FakeController& f) { f.failCall(QStringLiteral("RunSpecialCommand"), FakeController::Failure::Held()); }, "unreachable", true},
        {"dropped", [](FakeController& f) { f.failCall(QStringLiteral("RunSpecialCommand"), FakeController::Failure::Dropped(false)); }, "unreachable", true},
    };
    for (const Wrapper wrapper : {Wrapper::Generic, Wrapper::NoResult, Wrapper::Safe}) {
        for (const Outcome& outcome : outcomes) {
            SCOPED_TRACE(testing::Message() << "wrapper " << int(wrapper) << ", " << outcome.Name);
            controller.clearFailures();
            outcome.Arrange(controller);
            errors.clear();
            auto context = online();
            // The context starts in a state that no round expects at the end. A new context is
            // Online already, so without this line the rounds that expect Online would pass even
            // if the call had not touched the state.
            context->SetState(ControllerState::NonCommunicative);
            std::exception_ptr failure;
            std::optional<bool> answered;
            // A coroutine lambda does not copy its captures into the coroutine; they stay in the
            // lambda object, which has to outlive the task. That holds here because awaitTask()
            // finishes while "call" is in scope, and likewise before the temporary lambda of the
            // NoResult case is destroyed.
            const auto call = [&]() -> QCoro::Task<DomainServices::GenericResponse> {
                return context->MorvContext().RunSpecialCommandAsync(QStringLiteral("<Ping />"));
            };
            try {
                switch (wrapper) {
                case Wrapper::Generic:
                    answered = awaitTask(context->CallServiceAsync<DomainServices::GenericResponse>(call)).Success;
                    break;
                case Wrapper::NoResult:
                    awaitTask(context->CallServiceAsync([&]() -> QCoro::Task<void> { co_await call(); }));
                    answered = true;
                    break;
                case Wrapper::Safe: {
                    // This wrapper swallows the failure and returns an empty optional instead, so
                    // "answered" becomes false and the catch block below is not reached.
                    const auto result = awaitTask(context->CallServiceSafeAsync<DomainServices::GenericResponse>(call));
                    answered = result.has_value();
                    break;
                }
                }
            } catch (...) {
                failure = std::current_exception();
            }
            settle();

            EXPECT_EQ(context->State(), outcome.Outage ? ControllerState::Offline : ControllerState::Online);
            // Of the three wrappers only Generic settles the online flag: a fault gives true, a
            // dropped connection false. With NoResult and Safe the flag stays unset, although
            // State() changes for them as well.
            const std::optional<bool> isOnline = wrapper == Wrapper::Generic ? std::optional<bool>(!outcome.Outage) : std::nullopt;
            EXPECT_EQ(context->IsOnline(), isOnline);
            // The offline text is shown for an outage unless the Safe wrapper was used. The
            // comparison works both ways, so a fault that produced this text would fail too.
            EXPECT_EQ(errors.contains(OfflineText), outcome.Outage && wrapper != Wrapper::Safe) << errors.join(u'|').toStdString();
            if (wrapper == Wrapper::Safe) {
                EXPECT_EQ(failureKind(failure), QStringLiteral("none"));
                EXPECT_EQ(answered, QLatin1String(outcome.Failure) == QLatin1String("none"));
            } else {
                EXPECT_EQ(failureKind(failure), QLatin1String(outcome.Failure));
            }
        }
    }
}

// A status is announced when it changes, not on every call. Two failed calls give a single
// "false", and the first call that works adds one "true".
TEST_F(ConnectedContextTest, OnlineStatusChangesAreAnnouncedOnceEachOnTheUiThread)
{
    auto context = online();
    QList<std::optional<bool>> announced;
    // The context is also given as the receiver, so the slot runs in the context's thread and is
    // disconnected when the context is destroyed.
    QObject::connect(context.get(), &Repositories::IMorvContext::OnlineStatusChanged, context.get(),
                     [&](std::optional<bool> value) { announced.append(value); });
    controller.failCall(QStringLiteral("StartEvent"), FakeController::Failure::Dropped(false));
    // Two equal failures in a row: the second finds the status already false and must not announce
    // it again.
    for (int i = 0; i < 2; ++i)
        EXPECT_THROW(awaitTask(context->StartEventAsync(1)), Helpers::CommunicationError);
    settle();
    EXPECT_EQ(announced, (QList<std::optional<bool>>{false}));
    controller.clearFailures();
    awaitTask(context->StartEventAsync(1));
    settle();
    EXPECT_EQ(announced, (QList<std::optional<bool>>{false, true}));
}

TEST_F(ConnectedContextTest, ANewAddressSendsTheNextRequestToAnotherControllerAndTheSameRebuildsNothing)
{
    // The tree has no local controller, so the context falls back to 127.0.0.1. Its state starts
    // as Online while IsOnline() has no value, because no call has yet shown whether anyone
    // answers.
    auto context = std::make_unique<ConnectedMorvContext>(std::make_shared<ConfigurationObjects::Morv>());
    EXPECT_EQ(context->ControllerAddress(), Helpers::ControllerAddress(QStringLiteral("127.0.0.1")));
    EXPECT_EQ(context->State(), ControllerState::Online);
    EXPECT_EQ(context->IsOnline(), std::nullopt);

    QStringList changes;
    QObject::connect(context.get(), &Repositories::IMorvContext::PropertyChanged, context.get(), [&](const QString& name) { changes << name; });
    context->SetIpAddress(addressText(controller));
    // The client's address in memory serves as its identity. Setting the same IP address again
    // must keep the object and raise no second PropertyChanged. After the address changes further
    // down, this pointer may be used for comparison only, as the old client can be gone.
    const auto* client = &context->MorvContext();
    context->SetIpAddress(addressText(controller));
    EXPECT_EQ(&context->MorvContext(), client);
    EXPECT_EQ(changes, QStringList{QStringLiteral("IpAddress")});
    awaitTask(context->StartEventAsync(7));
    ASSERT_EQ(controller.soapCalls(QStringLiteral("StartEvent")).size(), 1);

    FakeController other;
    other.start();
    context->SetIpAddress(addressText(other));
    EXPECT_NE(&context->MorvContext(), client);
    // Checks both a context command and the login against the second controller, so neither may
    // hold on to a client for the old address. The count of zero on the first controller shows
    // that nothing went to both.
    awaitTask(context->StopEventAsync(7));
    awaitTask(context->LoginAsync(QStringLiteral("op"), QStringLiteral("pw"), false, QString()));
    EXPECT_EQ(other.soapCalls(QStringLiteral("StopEvent")).size(), 1);
    EXPECT_EQ(other.soapCalls(QStringLiteral("Login")).size(), 1);
    EXPECT_EQ(controller.soapCalls(QStringLiteral("StopEvent")).size(), 0);
}

TEST_F(ConnectedContextTest, TheClientsFollowTheLocalControllerUntilAnAddressIsSet)
{
    auto root = rootWithLocal();
    // The address has to be set before the context is built, since the context takes its first
    // address from the local controller.
    root->LocalSystem()->SetIP(QStringLiteral("10.0.0.5"));
    ConnectedMorvContext context(root);
    EXPECT_EQ(context.ControllerAddress(), Helpers::ControllerAddress(QStringLiteral("10.0.0.5")));
    // An address that cannot stand in a URL keeps the clients where they were.
    context.SetIpAddress(QStringLiteral("10.0.0.9/evil?x"));
    EXPECT_EQ(context.ControllerAddress(), Helpers::ControllerAddress(QStringLiteral("10.0.0.5")));
    // An IPv6 address with a port needs brackets in the text. They are removed when it is read:
    // "[fd00::7]:8080" becomes host fd00::7 and port 8080.
    context.SetIpAddress(QStringLiteral("[fd00::7]:8080"));
    EXPECT_EQ(context.ControllerAddress(), Helpers::ControllerAddress(QStringLiteral("fd00::7"), 8080));
}

// The first two parts of the text are read as one decimal number: "14.2.1" gives 14.2 and may
// connect, "13.99.7" gives 13.99 and may not, and "14" alone is just enough. A text with anything
// other than digits and dots has no typed version and cannot connect; that includes "-15" and
// "1e3", which a general number parser would accept.
TEST_F(ConnectedContextTest, VersionsOnBothSidesOfTheMinimum)
{
    struct Row {
        const char* Text;
        std::optional<double> Typed;
        bool CanConnect;
    };
    const Row rows[] = {
        {"14.2.1", 14.2, true}, {"14", 14.0, true}, {"15.0", 15.0, true}, {"13.9", 13.9, false}, {"13.99.7", 13.99, false},
        {"", std::nullopt, false}, {"abc", std::nullopt, false}, {"14a", std::nullopt, false}, {"14.x", std::nullopt, false},
        {".", std::nullopt, false}, {"-15", std::nullopt, false}, {"1e3", std::nullopt, false},
    };
    // One context serves all rows. The empty text follows "13.99.7", so a version that cannot be
    // read must also clear the value of the one before.
    ConnectedMorvContext context(std::make_shared<ConfigurationObjects::Morv>());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Text);
        context.SetVersion(QString::fromLatin1(row.Text));
        EXPECT_EQ(context.TypedVersion(), row.Typed);
        EXPECT_EQ(context.CanConnect(), row.CanConnect);
    }
}

// Four changes of mode raise three events, because setting smSkerritActive a second time changes
// nothing. The partner is created on entering a stand-by mode, kept while moving from monitoring
// to active, and dropped on the return to smMORV.
TEST_F(ConnectedContextTest, TheModeBringsAndDropsTheStandbySystem)
{
    auto context = std::make_unique<ConnectedMorvContext>(rootWithLocal(4));
    QList<Repositories::SystemModeChangedEventArgs> raised;
    QObject::connect(&context->Events(), &Repositories::ConnectedMorvContextEvents::SystemModeChanged, context.get(),
                     [&](const Repositories::SystemModeChangedEventArgs& e) { raised.append(e); });
    context->SetCurrentMode(MorvSystemMode::smSkerritMonitoring);
    const auto partner = context->SkerritedSystem();
    ASSERT_TRUE(partner);
    context->SetCurrentMode(MorvSystemMode::smSkerritActive);
    EXPECT_EQ(context->SkerritedSystem(), partner);
    context->SetCurrentMode(MorvSystemMode::smSkerritActive);
    context->SetCurrentMode(MorvSystemMode::smMORV);
    EXPECT_FALSE(context->SkerritedSystem());
    ASSERT_EQ(raised.size(), 3);
    EXPECT_EQ(raised[0], (Repositories::SystemModeChangedEventArgs{4, MorvSystemMode::smSkerritMonitoring}));
    EXPECT_EQ(raised[2], (Repositories::SystemModeChangedEventArgs{4, MorvSystemMode::smMORV}));

    // Without a local controller there is no system number to report, and the event carries 1
    // instead of the 4 seen above.
    ConnectedMorvContext bare(std::make_shared<ConfigurationObjects::Morv>());
    QObject::connect(&bare.Events(), &Repositories::ConnectedMorvContextEvents::SystemModeChanged, &bare,
                     [&](const Repositories::SystemModeChangedEventArgs& e) { raised.append(e); });
    bare.SetCurrentMode(MorvSystemMode::smTransit);
    EXPECT_EQ(raised.last().SystemNumber, 1);
}

TEST_F(ConnectedContextTest, StandbyMessagesOfThePartnerSetTheMode)
{
    auto& hubs = controller.hubs();
    auto context = online();
    context->SetCurrentMode(MorvSystemMode::smSkerritMonitoring);
    auto partner = context->SkerritedSystem();
    // Number 2 ties the partner to the messages published below, and the inactive flag makes the
    // first matching message a real change.
    partner->SetSystemNumber(2);
    partner->SetMorvActive(false);
    context->RefreshLiveDataFeed();
    // Wait for the connection before publishing, as a message sent earlier would have no listener
    // and the test would then wait in vain.
    ASSERT_TRUE(waitUntil([&] { return hubs.openConnections(QStringLiteral("skerrit")) == 1; }));

    // Another system's message changes nothing.
    hubs.publish(QStringLiteral("skerrit"), R"({"SystemNumber":3,"MorvActive":true})");
    // A change that must not happen cannot be waited for, so the test lets events run for 150 ms
    // and then looks. Shortening this would let a late wrong change go unnoticed.
    pump(150);
    EXPECT_EQ(context->CurrentMode(), MorvSystemMode::smSkerritMonitoring);
    hubs.publish(QStringLiteral("skerrit"), R"({"SystemNumber":2,"MorvActive":true})");
    ASSERT_TRUE(waitUntil([&] { return context->CurrentMode() == MorvSystemMode::smSkerritActive; }));
    EXPECT_TRUE(partner->MorvActive());
    // Without MorvActive the partner's own flag decides.
    hubs.publish(QStringLiteral("skerrit"), R"({"SystemNumber":2})");
    // The message before this one set the partner's flag to true, so a message that lacks the
    // field must leave the mode at smSkerritActive.
    pump(150);
    EXPECT_EQ(context->CurrentMode(), MorvSystemMode::smSkerritActive);

    // A refresh replaces the client: the old one's connection closes.
    const auto first = context->LiveDataFeed();
    context->RefreshLiveDataFeed();
    EXPECT_NE(context->LiveDataFeed(), first);
    EXPECT_EQ(context->LiveDataFeed()->Address(), controller.address());
}

// Three checks run on one context: the first ends through a message, the second through silence
// and the third through an answer without a message. The results alternate between online and
// offline, so each has to be set anew and cannot be left over from the check before.
TEST_F(ConnectedContextTest, TheStandbyCheckAsksAndWaitsAndAnEarlierMessageCountsForNothing)
{
    auto& hubs = controller.hubs();
    auto context = online(true);
    Repositories::ConnectedMorvContext::Timing timing;
    timing.SkerritWait = 600ms;
    context->SetTiming(timing);
    context->RefreshLiveDataFeed();

    // A message within the wait: online at once.
    context->SendSkerritMessage();
    ASSERT_TRUE(waitUntil([&] { return hubs.openConnections(QStringLiteral("skerrit")) >= 1; }));
    ASSERT_TRUE(waitUntil([&] { return controller.soapCalls(QStringLiteral("RunSpecialCommand")).size() == 1; }));
    EXPECT_EQ(controller.soapCalls(QStringLiteral("RunSpecialCommand"))[0].Parameter(u"command")->Text(), QStringLiteral("<SendSkerrit />"));
    hubs.publish(QStringLiteral("skerrit"), R"({"SystemNumber":1,"MorvActive":true})");
    // The limit of 400 ms is below the 600 ms of SkerritWait, so a check that sat out a full wait
    // from here would fail. The message has to end it, and the check must no longer be running
    // afterwards.
    ASSERT_TRUE(waitUntil([&] { return context->IsOnline() == true; }, 400ms));
    EXPECT_FALSE(context->IsCheckingSkerrit());

    // The controller went quiet: the next check does not live on the old message. (A controller
    // that answers the check's command without a stand-by message is online all the same.)
    // (Always: the network stack sends a request again once when its connection drops.)
    controller.failCall(QStringLiteral("RunSpecialCommand"), FakeController::Failure::Dropped(false));
    context->SendSkerritMessage();
    EXPECT_TRUE(context->IsCheckingSkerrit());
    // The limit of 2 s leaves room for the whole wait of 600 ms. The message from the first check
    // says the controller is active; had it been kept, the status would stay true.
    ASSERT_TRUE(waitUntil([&] { return context->IsOnline() == false; }, 2s));

    // A controller that is no stand-by system answers the command and sends no message: online.
    controller.clearFailures();
    context->SendSkerritMessage();
    ASSERT_TRUE(waitUntil([&] { return !context->IsCheckingSkerrit(); }, 2s));
    EXPECT_EQ(context->IsOnline(), true);

    // Without a local controller there is nobody to hear from; a refused command changes nothing.
    controller.failCall(QStringLiteral("RunSpecialCommand"), FakeController::Failure::WithFault({}, QStringLiteral("No")));
    auto bare = online(false);
    bare->SetTiming(timing);
    bare->SendSkerritMessage();
    // The status starts without a value, so true is the work of this check. A fault is still an
    // answer, and an answer is enough to count as online.
    ASSERT_TRUE(waitUntil([&] { return bare->IsOnline() == true; }, 2s));
}

// The context does not end the program itself: it calls the hook in the shell it was created with.
// The counter takes the place of the real exit and is declared before the shell, so it outlives
// the hook that refers to it.
TEST(ContextShellExit, AnOnlineContextEndsTheConsoleThroughItsShellOnly)
{
    int exits = 0;
    auto shell = std::make_shared<Repositories::ContextShell>();
    shell->ExitApplication = [&exits] { ++exits; };
    const auto context = Repositories::ContextShell::NewOnlineContext(shell, std::make_shared<ConfigurationObjects::Morv>());
    context->ExitApplication();
    EXPECT_EQ(exits, 1);

    // Without a hook the console stays open.
    const auto alone = Repositories::ContextShell::NewOnlineContext(std::make_shared<Repositories::ContextShell>(),
                                                                    std::make_shared<ConfigurationObjects::Morv>());
    // The hook is an empty function here, and calling one would throw std::bad_function_call.
    // ExitApplication() has to return quietly, and the counter stays at 1.
    alone->ExitApplication();
    EXPECT_EQ(exits, 1);
}
