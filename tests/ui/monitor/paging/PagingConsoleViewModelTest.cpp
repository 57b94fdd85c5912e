// The paging console against the test controller: what a play sends, what its answer does, how
// the end of the message is noticed (announcement records published on the controller's hub),
// where Stop aims, and how sign-in changes reach Play.
#include "ui/monitor/paging/PagingConsoleViewModel.h"

#include "ui/monitor/paging/PagingFixture.h"
#include "ui/monitor/paging/EventViewModel.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using TestSupport::FakeController;
using TestSupport::waitUntil;
using ViewModels::PagingConsoleViewModel;

namespace {

// The helpers split a message's life into steps the tests can order freely: set the answer, play,
// open the feed, publish a record. The order matters for the feed, because the announcement hub is
// connected only once a play has been made.
class PagingConsoleViewModelTest : public PagingTest::PagingFixture {
protected:
    // Sets all four choices, including the empty zone, because a new console takes over the take,
    // group and class of an earlier one. Returned as an owner, so a test can end the console when
    // it wants.
    std::unique_ptr<PagingConsoleViewModel> console()
    {
        auto made = std::make_unique<PagingConsoleViewModel>(context);
        made->SetCurrentTake(take);
        made->SetCurrentAnnouncementClass(announcementClass);
        made->SetCurrentZoneGroup(group);
        made->SetCurrentZone(nullptr);
        return made;
    }
    /// Presses Play and waits for the request and the report of its answer.
    void play(PagingConsoleViewModel& vm)
    {
        // Both counts are taken before the command runs, so the waits look for something new and
        // the helper can be used several times in one test. Successes and failures are added up,
        // since either one is the report of the answer.
        const qsizetype reports = statuses.size() + errors.size();
        const qsizetype sent = controller.soapCalls(QStringLiteral("PlayVoskels")).size();
        vm.PlayTake().Execute();
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(waitUntil([&] { return controller.soapCalls(QStringLiteral("PlayVoskels")).size() > sent; }));
        ASSERT_TRUE(waitUntil([&] { return statuses.size() + errors.size() > reports; }));
    }
    void answerPlay(const std::optional<QString>& value, bool success = true)
    {
        // The value has two meanings: the ID of the message when the play succeeds, and the reason
        // when it is refused.
        controller.setSoapResult(QStringLiteral("PlayVoskels"), FakeController::genericResponse(success, {}, value));
    }
    /// A feed on the controller's hubs, its announcement hub open after the first play.
    void startFeed() { connected->RefreshLiveDataFeed(); }
    void waitForHub()
    {
        // Exactly one, so a second connection opened by a further play would fail the wait as
        // well.
        ASSERT_TRUE(waitUntil([&] { return controller.hubs().openConnections(QStringLiteral("announcement")) == 1; }));
    }
    // Sends one record as the feed would: publish(4464, 5) becomes
    // {"AnnouncementID":4464,"Status":5}. The ID is passed on as given, so callers must shorten it
    // themselves.
    void publish(qint32 id, int status)
    {
        controller.hubs().publish(QStringLiteral("announcement"), QStringLiteral(R"({"AnnouncementID":%1,"Status":%2})").arg(id).arg(status).toUtf8());
    }
};

// Checks the request parameter by parameter, with a zone group, with a zone and with both.
TEST_F(PagingConsoleViewModelTest, APlaySendsTheTakeItsTargetAndTheClass)
{
    signInAsUser();
    answerPlay(QStringLiteral("1"));
    auto zone = std::make_shared<TestSupport::FakeZoneBase>(201);
    // Looked up in the root by its ID and asserted afterwards, so a fixture without it fails there
    // and not later through a null target.
    std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup> allCall;
    for (const auto& listed : root->ZoneGroups()) {
        if (listed->ID() == ConfigurationObjects::ZoneGroup::AllCall)
            allCall = listed;
    }
    ASSERT_TRUE(allCall);
    struct Row {
        const char* Name;
        bool Zone;
        bool Group;
        QList<qint32> Groups;
        QList<qint32> Zones;
    };
    // With both targets set, the group list must be empty and not merely ignored, so the message
    // does not go to more places than the zone.
    const Row rows[] = {
        {"zone group", false, true, {12345}, {}},
        {"zone", true, false, {}, {201}},
        {"both: the zone wins", true, true, {}, {201}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        controller.clearRequests();
        auto vm = console();
        // Both targets are set in each round, to null where the row has none, which overrides the
        // group that console() chose.
        vm->SetCurrentZoneGroup(row.Group ? allCall : nullptr);
        vm->SetCurrentZone(row.Zone ? zone : nullptr);
        ASSERT_TRUE(vm->PlayTake().CanExecute());
        play(*vm);
        const auto calls = controller.soapCalls(QStringLiteral("PlayVoskels"));
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(numbers(calls[0].Parameter(u"voskelIDs")), QList<qint32>{7});
        // A parameter that yields no list counts as an empty one, so the test accepts either way
        // of saying "none".
        EXPECT_EQ(numbers(calls[0].Parameter(u"zoneGroupIDs")).value_or(QList<qint32>{}), row.Groups);
        EXPECT_EQ(numbers(calls[0].Parameter(u"zoneIDs")).value_or(QList<qint32>{}), row.Zones);
        EXPECT_EQ(calls[0].Parameter(u"announcementClassID")->Text(), QStringLiteral("3"));
    }

    // Without a target, a take or a class Play cannot run.
    auto vm = console();
    // console() has left the zone empty, so this removes the last target.
    vm->SetCurrentZoneGroup(nullptr);
    EXPECT_FALSE(vm->PlayTake().CanExecute());
    // Puts the target back, so the class taken away next is the one thing missing.
    vm->SetCurrentZoneGroup(group);
    vm->SetCurrentAnnouncementClass(nullptr);
    EXPECT_FALSE(vm->PlayTake().CanExecute());
}

// One table for the reading of the answer: what it does to the texts, to the stored ID and,
// through the ID, to Stop.
TEST_F(PagingConsoleViewModelTest, TheAnswerOfAPlaySetsTheTextTheIdAndStop)
{
    signInAsUser();
    struct Row {
        const char* Name;
        bool Success;
        std::optional<QString> Value;
        QStringList Statuses;
        QStringList Errors;
        std::optional<qint32> Id;
    };
    const QString started = QStringLiteral("Message started successfully");
    // An accepted play with an unreadable ID is reported as an error. "12ab" is not a number, and
    // 4294967296 is 2 to the power of 32, too large for the 32-bit ID. A missing ID is no error;
    // there is just nothing to stop.
    const Row rows[] = {
        {"an ID", true, QStringLiteral("1234"), {started}, {}, 1234},
        {"no ID: nothing to stop", true, std::nullopt, {started}, {}, std::nullopt},
        {"refused with a reason", false, QStringLiteral("Zone busy"), {}, {QStringLiteral("Error playing take: Zone busy")}, std::nullopt},
        {"refused without one", false, std::nullopt, {}, {QStringLiteral("Error playing take: No response")}, std::nullopt},
        {"letters", true, QStringLiteral("12ab"), {}, {QStringLiteral("Error playing take")}, std::nullopt},
        {"beyond 32 bits", true, QStringLiteral("4294967296"), {}, {QStringLiteral("Error playing take")}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        statuses.clear();
        errors.clear();
        answerPlay(row.Value, row.Success);
        auto vm = console();
        play(*vm);
        // The lists are compared as a whole, so a second, unwanted report gets time to arrive
        // first.
        settle();
        EXPECT_EQ(statuses, row.Statuses);
        EXPECT_EQ(errors, row.Errors);
        EXPECT_EQ(vm->CurrentAnnouncementId(), row.Id);
        // Stop can be pressed exactly when an ID is known.
        EXPECT_EQ(vm->StopTake().CanExecute(), row.Id.has_value());
    }

    // A failed call: the error, and the ID of the message before stays.
    answerPlay(QStringLiteral("55"));
    auto vm = console();
    play(*vm);
    // Makes sure the error waited for below is the one of the second play.
    errors.clear();
    controller.failCall(QStringLiteral("PlayVoskels"), FakeController::Failure::WithStatus(500));
    play(*vm);
    ASSERT_TRUE(waitUntil([&] { return errors.contains(QStringLiteral("Error playing take")); }));
    // The earlier message may still be running, and its ID is what Stop would need.
    EXPECT_EQ(vm->CurrentAnnouncementId(), 55);
}

// The feed carries 16 bits of the ID, the play's answer all of it. 70000 is 65536 + 4464, so
// records for this message arrive as 4464.
TEST_F(PagingConsoleViewModelTest, OnlyAnEndStateOfTheLow16BitsOfTheIdEndsTheMessage)
{
    signInAsUser();
    // Comes before the play, since the play is what opens the hub connection on this feed.
    startFeed();
    answerPlay(QStringLiteral("70000"));
    auto vm = console();
    play(*vm);
    waitForHub();
    ASSERT_EQ(vm->CurrentAnnouncementId(), 70000);
    // Removes the report of the play, so any text found after the records below was caused by
    // them.
    statuses.clear();

    publish(4464, 2);  // Ready
    publish(70000, 5); // the whole ID is never on the wire
    publish(4465, 5);  // another announcement
    publish(4464, 99); // no status the console knows
    // Gives all four records time to arrive before it is checked that none of them had an effect.
    pump(200);
    EXPECT_EQ(vm->CurrentAnnouncementId(), 70000);
    EXPECT_TRUE(statuses.isEmpty()) << joined(statuses);

    // Every one of these states must end the message by itself, so each gets its own round.
    for (int ended : {3, 5, 6, 255}) {
        SCOPED_TRACE(ended);
        statuses.clear();
        // The round before has cleared the ID, so a message must be running again before the next
        // end is published.
        play(*vm);
        ASSERT_EQ(vm->CurrentAnnouncementId(), 70000);
        publish(4464, ended);
        ASSERT_TRUE(waitUntil([&] { return !vm->CurrentAnnouncementId(); }));
        // With the ID gone there is nothing left to aim at, so Stop goes off by itself.
        EXPECT_FALSE(vm->StopTake().CanExecute());
        EXPECT_EQ(statuses.last(), QStringLiteral("Message ended."));
    }
}

// Three plays on one console, the first of them failing, must still leave a single subscription. A
// second one would show as a second "Message ended."
TEST_F(PagingConsoleViewModelTest, TwoPlaysThenOneEndTellTheEndOnce)
{
    signInAsUser();
    startFeed();
    auto vm = console();
    controller.failCall(QStringLiteral("PlayVoskels"), FakeController::Failure::WithStatus(500));
    play(*vm); // a failed play: its subscription is the console's one
    answerPlay(QStringLiteral("9"));
    play(*vm);
    play(*vm);
    // One open connection after three plays.
    waitForHub();
    statuses.clear();
    publish(9, 5);
    ASSERT_TRUE(waitUntil([&] { return !vm->CurrentAnnouncementId(); }));
    // The first report may already be in. The extra time is for a duplicate that would follow it.
    pump(150);
    EXPECT_EQ(statuses.count(QStringLiteral("Message ended.")), 1) << joined(statuses);

    // The subscription ends with the console.
    vm.reset();
    // Destroying the console must close the hub connection and not just stop listening to it.
    ASSERT_TRUE(waitUntil([&] { return controller.hubs().openConnections(QStringLiteral("announcement")) == 0; }));
}

// The kill request names the controller it is meant for, so the address is checked along with the
// ID.
TEST_F(PagingConsoleViewModelTest, StopKillsTheMessageAtTheLocalControllerOnlyForASignedInUser)
{
    signInAsUser();
    answerPlay(QStringLiteral("31"));
    struct Row {
        const char* Name;
        bool Local;
        std::optional<QString> Ip;
        QString Expected;
    };
    // The order counts: a local controller added in one round is still there in the next, so the
    // round without one has to come first.
    const Row rows[] = {
        {"no local controller", false, std::nullopt, QStringLiteral("0.0.0.0")},
        {"a local controller without an address", true, std::nullopt, QStringLiteral("0.0.0.0")},
        {"its address", true, QStringLiteral("10.0.0.5"), QStringLiteral("10.0.0.5")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        if (row.Local)
            addLocalController(row.Ip);
        // Clears the kill request of the previous round, so the wait for one call cannot be met by
        // an old one.
        controller.clearRequests();
        auto vm = console();
        play(*vm);
        vm->StopTake().Execute();
        ASSERT_TRUE(waitUntil([&] { return controller.soapCalls(QStringLiteral("KillAnnouncement")).size() == 1; }));
        const auto call = controller.soapCalls(QStringLiteral("KillAnnouncement"))[0];
        EXPECT_EQ(call.Parameter(u"ip")->Text(), row.Expected);
        EXPECT_EQ(call.Parameter(u"announcementID")->Text(), QStringLiteral("31"));
        // The request alone does not prove that the message has ended, so the ID stays until a
        // record from the feed says so.
        EXPECT_EQ(vm->CurrentAnnouncementId(), 31) << "cleared only by the feed";
    }

    auto vm = console();
    play(*vm);
    controller.clearRequests();
    errors.clear();
    // Signs out while a message is running, so Stop has an ID to work with and it is the user that
    // is missing.
    signIn({});
    vm->StopTake().Execute();
    // Time for a request to show up if the user check did not hold it back.
    pump(100);
    EXPECT_EQ(errors, QStringList{QStringLiteral("There is no user logged in to perform this operation")});
    EXPECT_TRUE(controller.soapCalls(QStringLiteral("KillAnnouncement")).isEmpty());
}

// Play is asked again through its own signal and CanPlayAdhocEvent through a property change; both
// must follow the user without a new console.
TEST_F(PagingConsoleViewModelTest, SignInAndOutReachPlayAtOnce)
{
    auto vm = console();
    int playAsked = 0;
    QStringList raised;
    QObject::connect(&vm->PlayTake(), &GUI::RelayCommand::CanExecuteChanged, [&] { ++playAsked; });
    QObject::connect(vm.get(), &GUI::QivViewModelBase::PropertyChanged, [&](const QString& name) { raised << name; });
    EXPECT_FALSE(vm->PlayTake().CanExecute());

    signInAsUser();
    EXPECT_EQ(playAsked, 1);
    EXPECT_TRUE(vm->PlayTake().CanExecute());
    // The plain user role is enough for Play but not for this one; with the installer role added
    // it turns true.
    EXPECT_FALSE(vm->CanPlayAdhocEvent());
    signIn({QStringLiteral("WQR Installers"), QStringLiteral("WQR Users")});
    EXPECT_TRUE(vm->CanPlayAdhocEvent());
    signIn({});
    // Three changes of user, three signals: neither a missing one nor a doubled one would pass.
    EXPECT_EQ(playAsked, 3);
    EXPECT_FALSE(vm->PlayTake().CanExecute());
    EXPECT_EQ(raised.count(QStringLiteral("CanPlayAdhocEvent")), 3);
    EXPECT_FALSE(vm->IsDirty());
}

TEST_F(PagingConsoleViewModelTest, ZoneGroupsEventsAndTheSharedChoices)
{
    auto vm = console();
    QList<qint32> configured;
    for (const auto& present : root->ZoneGroups())
        configured << present->ID();
    // Makes sure the root holds a local-microphone group at all; without one the filter below
    // would have nothing to leave out.
    ASSERT_TRUE(configured.contains(ConfigurationObjects::ZoneGroup::MicLocal4)) << "the root has them";
    QList<qint32> listed;
    for (const auto& offered : vm->filteredZGs())
        listed << offered->ID();
    EXPECT_EQ(listed, (QList<qint32>{40, 12345})) << "the local-microphone groups never";

    // Rows for the marked events, new at every read; a change of the list says so.
    const auto rows = vm->Events();
    // The root has more events than these, as those not marked for the console are left out. The
    // IDs 5 and 8 also fix the order.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->MorvEvent()->ID(), 5);
    EXPECT_EQ(rows[1]->MorvEvent()->ID(), 8);
    // Reading twice gives different objects, so a caller that wants to keep a row's state must
    // hold on to the list.
    EXPECT_NE(vm->Events()[0], rows[0]);
    int eventsRaised = 0;
    // The comparison adds 1 for this one property and 0 for others, so unrelated changes do not
    // disturb the count.
    QObject::connect(vm.get(), &GUI::QivViewModelBase::PropertyChanged, [&](const QString& name) { eventsRaised += name == QLatin1String("Events"); });
    auto added = std::make_shared<ConfigurationObjects::Event>(root.get());
    added->SetShowOnPagingConsole(true);
    root->AddEvent(added);
    EXPECT_EQ(eventsRaised, 1);
    EXPECT_EQ(vm->Events().size(), 3);

    // Another console of the process starts with the same take, group and class, not the zone.
    vm->SetCurrentZone(std::make_shared<TestSupport::FakeZoneBase>(3));
    // The first console is gone before the next one is made, so the choices must be kept somewhere
    // outside it.
    vm.reset();
    PagingConsoleViewModel next(context);
    EXPECT_EQ(next.CurrentTake(), take);
    EXPECT_EQ(next.CurrentZoneGroup(), group);
    EXPECT_EQ(next.CurrentAnnouncementClass(), announcementClass);
    // The zone was set just before the first console ended, so an empty one here means it was not
    // carried over.
    EXPECT_FALSE(next.CurrentZone());
    EXPECT_EQ(next.DisplayString(), QStringLiteral("Paging Console"));

    // An offline context has no console.
    EXPECT_THROW(PagingConsoleViewModel{PagingConsoleViewModel::ContextPtr(contextFor())}, std::invalid_argument);
}

} // namespace
