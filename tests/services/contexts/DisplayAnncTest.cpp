// One announcement row: what a sequence of feed records makes of its texts, done flag, border and
// kill button (and the order the derived changes are told in); the kill against the test
// controller, by role, address and failure; and a row that outlives its context.
#include "services/contexts/DisplayAnnc.h"

#include "strings/ApplicationStrings.h"
#include "support/OnlineFixture.h"
#include "support/TaskWait.h"

#include <gtest/gtest.h>

namespace {

using LiveFeed::FeedMessages::LiveAnnouncementMessage;
using LiveFeed::Messages::AnnouncementMessage;
using LiveFeed::Messages::AnnouncementStatus;
using LiveFeed::Messages::AnnouncementStatusChangedEvent;
using TestSupport::FakeController;
using TestSupport::waitUntil;
using ViewModels::DisplayAnnc;

// A feed record in short form. For the lists, no value and an empty list are different inputs: a
// record can leave a list out or send it with nothing in it.
struct Record {
    qint32 Id;
    AnnouncementStatus Status;
    std::optional<QList<qint32>> Zones;
    std::optional<QList<qint32>> Requested = std::nullopt;
    std::optional<QList<qint32>> Takes = std::nullopt;
};

// Wraps the record as the row expects it, with a single history entry at the given time, so the
// first and the latest entry are the same moment. The default time is fixed to keep results
// independent of the clock.
std::shared_ptr<LiveAnnouncementMessage> message(const Record& r, const QDateTime& at = QDateTime(QDate(2027, 1, 15), QTime(10, 0)))
{
    AnnouncementMessage m;
    m.AnnouncementID = r.Id;
    m.Status = r.Status;
    m.ZoneList = r.Zones;
    m.RequestedZoneList = r.Requested;
    m.TakeList = r.Takes;
    m.StatusHistory = QList<AnnouncementStatusChangedEvent>{{r.Status, Model::DateTime::fromQDateTime(at)}};
    return std::make_shared<LiveAnnouncementMessage>(m);
}

class DisplayAnncTest : public TestSupport::OnlineFixture {
protected:
    DisplayAnncTest()
    {
        system = online();
        // Kills succeed unless a test sets a failure of its own.
        controller.setSoapResult(QStringLiteral("KillAnnouncement"), FakeController::genericResponse(true));
    }
    void signIn(QStringList roles)
    {
        DomainServices::ApplicationUser user;
        user.Name = QStringLiteral("ops");
        user.Roles = std::move(roles);
        system->SetCurrentUser(user);
    }
    /// Runs the kill to its end.
    void kill(DisplayAnnc& row) { TestSupport::awaitTask(row.KillCommand().ExecuteAsync(), std::chrono::seconds(10)); }
    QList<FakeController::Request> kills() const { return controller.soapCalls(QStringLiteral("KillAnnouncement")); }

    // Held by pointer so a test can end the context early. As a member of this class it is
    // destroyed before the inherited controller it talks to.
    std::unique_ptr<Repositories::ConnectedMorvContext> system;
};

TEST_F(DisplayAnncTest, RecordSequencesGiveTextsDoneFlagBorderAndKillButton)
{
    struct Expect {
        QString Zones;
        QString Requested;
        QString Takes;
        QString Status;
        bool Done;
        QRgb Border;
    };
    struct Row {
        const char* Name;
        QList<Record> Records;
        Expect Result;
    };
    // Fully transparent, alpha included: the mark of a row without a border.
    const QRgb none = 0;
    // The id's remainder by ten picks the border colour, so 23 takes colour 3, 5 takes 5 and 10
    // takes 0; a finished row has none. Zones stay as they were when a later record leaves the
    // list out, and also when a finishing record sends it empty.
    const Row rows[] = {
        {"a running announcement: wheel colour of 23 mod 10, zones without spaces, takes with",
         {{23, AnnouncementStatus::Active, QList<qint32>{12, 3}, std::nullopt, QList<qint32>{4, 9}}},
         {QStringLiteral("12,3"), {}, QStringLiteral("4, 9"), QStringLiteral("Active"), false, 0xFF81D1E1}},
        {"finished with no zones keeps its zones, loses its border and its kill button",
         {{23, AnnouncementStatus::Active, QList<qint32>{12, 3}}, {23, AnnouncementStatus::Finished, QList<qint32>{}}},
         {QStringLiteral("12,3"), {}, {}, QStringLiteral("Finished"), true, none}},
        {"an empty requested list leaves the requested zones",
         {{5, AnnouncementStatus::Active, QList<qint32>{1}, QList<qint32>{7, 8}}, {5, AnnouncementStatus::Busy, QList<qint32>{2}, QList<qint32>{}}},
         {QStringLiteral("2"), QStringLiteral("7,8"), {}, QStringLiteral("Busy"), false, 0xFF357D3C}},
        {"a status of no member is named and stays live", {{10, AnnouncementStatus(200), std::nullopt}},
         {{}, {}, {}, QStringLiteral("Unknown (200)"), false, 0xFF754C29}},
        {"gone after running: done", {{1, AnnouncementStatus::Active, QList<qint32>{4}}, {1, AnnouncementStatus::Gone, std::nullopt}},
         {QStringLiteral("4"), {}, {}, LiveAnnouncementMessage::GetAnncStatusString(AnnouncementStatus::Gone), true, none}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // One row object takes all records of a case in order, since what an earlier record left
        // behind is part of the result.
        DisplayAnnc annc(system.get());
        for (const Record& record : row.Records)
            annc.Fill(message(record));
        EXPECT_EQ(annc.ZoneListString(), row.Result.Zones);
        EXPECT_EQ(annc.RequestedZoneListString(), row.Result.Requested);
        EXPECT_EQ(annc.TakeList(), row.Result.Takes);
        EXPECT_EQ(annc.Status(), row.Result.Status);
        EXPECT_EQ(annc.IsAnnouncementDone(), row.Result.Done);
        EXPECT_EQ(annc.KillButtonVisibility(), !row.Result.Done);
        EXPECT_EQ(annc.BorderBrush().rgba(), row.Result.Border);
    }
}

TEST_F(DisplayAnncTest, ARowWithoutARecordStartsLiveAndANewRecordTellsItsDerivedChangesInOrder)
{
    DisplayAnnc annc(system.get());
    EXPECT_FALSE(annc.IsAnnouncementDone());
    EXPECT_TRUE(annc.KillButtonVisibility());
    EXPECT_EQ(annc.BorderBrush().alpha(), 0);
    // With no record there is no history, and both ends give the same value.
    EXPECT_EQ(annc.FirstEntry(), annc.LatestEntry());

    const QDateTime at(QDate(2027, 1, 15), QTime(10, 0));
    annc.Fill(message({4, AnnouncementStatus::Active, QList<qint32>{1}}, at));
    // The expected time makes the same trip through Model::DateTime as the record's, so a loss of
    // precision there would hit both sides alike.
    EXPECT_EQ(annc.LatestEntry(), Model::DateTime::fromQDateTime(at).toQDateTime());

    QStringList told;
    // Connected after the first record, so the list holds the second one's changes alone.
    QObject::connect(&annc, &DisplayAnnc::PropertyChanged, [&](const QString& name) { told.append(name); });
    // The new record's one history entry moves both ends of the history.
    annc.SetRealAnnc(message({4, AnnouncementStatus::Killed, std::nullopt}, at.addSecs(3)));
    // Compared as a whole: a missing, extra or repeated name fails the test, as does another
    // order.
    EXPECT_EQ(told, (QStringList{QStringLiteral("RealAnnc"), QStringLiteral("IsAnnouncementDone"), QStringLiteral("BorderBrush"),
                                 QStringLiteral("FirstEntry"), QStringLiteral("LatestEntry"), QStringLiteral("KillButtonVisibility")}));
    annc.Fill(nullptr);
    EXPECT_TRUE(annc.IsAnnouncementDone()) << "a null record changes nothing";
}

TEST_F(DisplayAnncTest, KillGoesToTheSystemNetworkForAUserOfTheRole)
{
    struct Row {
        const char* Name;
        QStringList Roles;
        // Two layers give three cases: no network, a network without an address, and one with an
        // address. In the rows, std::nullopt empties the outer layer, while an empty
        // std::optional<QString> empties just the inner one.
        std::optional<std::optional<QString>> Network; // none: no system network
        bool Record;
        QString Address; // empty: nothing sent
        QStringList Errors;
    };
    const QString denied = Types::ApplicationStrings::UserNotLoggedIn();
    const Row rows[] = {
        {"the network's address", {QStringLiteral("WQR Users")}, std::optional<QString>(QStringLiteral("10.0.0.9")), true, QStringLiteral("10.0.0.9"), {}},
        {"a network without an address", {QStringLiteral("WQR Users")}, std::optional<QString>(), true, QStringLiteral("0.0.0.0"), {}},
        {"no network", {QStringLiteral("WQR Users")}, std::nullopt, true, QStringLiteral("0.0.0.0"), {}},
        {"without the role", {QStringLiteral("Guests")}, std::nullopt, true, {}, {denied}},
        {"without a record", {QStringLiteral("WQR Users")}, std::nullopt, false, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // The controller and the error list are shared by all rows; uncleared, the second row
        // would count two kills.
        controller.clearRequests();
        errors.clear();
        signIn(row.Roles);
        if (row.Network) {
            DomainServices::NetworkDescription network;
            network.IpAddress = *row.Network;
            system->SetSystemNetwork(network);
        } else {
            system->SetSystemNetwork(std::nullopt);
        }
        DisplayAnnc annc(system.get());
        if (row.Record)
            annc.Fill(message({61, AnnouncementStatus::Active, QList<qint32>{2}}));
        kill(annc);
        // Two cases send nothing, and the errors tell them apart: a user without the role is told
        // so, while a row without a record stays silent.
        if (row.Address.isEmpty()) {
            EXPECT_TRUE(kills().isEmpty());
        } else {
            // Fatal, as the lines below index the first request.
            ASSERT_EQ(kills().size(), 1);
            // The call goes out even with no network or no address; the parameter is then 0.0.0.0.
            EXPECT_EQ(kills()[0].Parameter(u"ip")->Text(), row.Address);
            EXPECT_EQ(kills()[0].Parameter(u"announcementID")->Text(), QStringLiteral("61"));
        }
        EXPECT_EQ(errors, row.Errors);
        EXPECT_FALSE(annc.IsAnnouncementDone()) << "only the feed ends the row";
    }
}

TEST_F(DisplayAnncTest, AFailingKillIsReportedAndLeavesTheRow)
{
    // Without the role the kill would end at the denied message and never reach the failing
    // controller.
    signIn({QStringLiteral("WQR Users")});
    // Takes the place of the success set up in the constructor.
    controller.failCall(QStringLiteral("KillAnnouncement"), FakeController::Failure::WithStatus(500));
    DisplayAnnc annc(system.get());
    annc.Fill(message({8, AnnouncementStatus::Active, QList<qint32>{3}}));
    kill(annc);
    EXPECT_TRUE(errors.contains(QStringLiteral("Error killing announcement"))) << joined(errors);
    EXPECT_EQ(annc.ZoneListString(), QStringLiteral("3"));
    // The row stays live after the failure, so the button is still there for another try.
    EXPECT_TRUE(annc.KillButtonVisibility());
}

TEST_F(DisplayAnncTest, ARowKeptAfterItsContextHasNoContextAndItsKillDoesNothing)
{
    signIn({QStringLiteral("WQR Users")});
    // Shared ownership: the context is given the row too, and the pointer held here keeps it alive
    // once the context is gone.
    auto annc = std::make_shared<DisplayAnnc>(system.get());
    annc->Fill(message({9, AnnouncementStatus::Active, QList<qint32>{3}}));
    system->AddAnnouncement(annc);
    EXPECT_EQ(annc->Context(), system.get());

    // The kill in flight when the context goes: its answer finds nobody, and nothing breaks.
    controller.failCall(QStringLiteral("KillAnnouncement"), FakeController::Failure::Delayed(200));
    // Started and not awaited, so the context can go while the delayed answer is still on its way.
    annc->KillCommand().Execute();
    system.reset();
    // The row must drop its pointer when the context goes; one it kept would dangle.
    EXPECT_EQ(annc->Context(), nullptr);
    // Pumping for 400 outlasts the delay of 200, so the late answer falls within the test.
    pump(400);
    // This kill starts with no context at all, a different path from the one that lost its context
    // in flight.
    annc->KillCommand().Execute();
    pump(50);
    EXPECT_TRUE(errors.isEmpty()) << joined(errors);
    EXPECT_EQ(annc->ZoneListString(), QStringLiteral("3"));
}

} // namespace
