// What the window makes of the live feed: faults, announcement rows, stand-by status and the kill
// button, scheduled tones and updater texts; the inbox's passes; and once the whole way from the
// test controller's hubs.
#include "ui/mainwindow/WindowFixture.h"

#include "LiveFeed/LiveDataFeed.h"
#include "config/controllers/MorvSkerrit.h"
#include "config/faults/DisplayFault.h"
#include "config/schedules/DaySchedule.h"
#include "config/schedules/Tone.h"
#include "config/schedules/ToneEvent.h"
#include "support/FakeController.h"
#include "support/FakeHubs.h"
#include "ui/mainwindow/MainWindowHeader.h"
#include "ui/mainwindow/WindowLiveFeed.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace WindowTest;
using namespace LiveFeed;
using Messages::AnnouncementStatus;
using Platform::ContentDialogResult;
using TestSupport::waitUntil;

namespace {

Model::DateTime at(const QDateTime& time) { return Model::DateTime::fromQDateTime(time); }

/// A day schedule of `root` for `date` with one ad-hoc tone, ID `toneId`.
std::shared_ptr<ConfigurationObjects::ToneSchedules::DaySchedule> dayWithTone(ConfigurationObjects::Morv& root, const QDate& date, qint32 toneId)
{
    // The date is stored as midnight of that day. The tone gets its ID before it is added to the
    // day. The caller keeps the returned pointer, so it can read the day's tone events after the
    // root has the day too.
    auto day = std::make_shared<ConfigurationObjects::ToneSchedules::DaySchedule>(&root);
    day->SetDate(QDateTime(date, QTime(0, 0)));
    auto tone = std::make_shared<ConfigurationObjects::ToneSchedules::Tone>(day.get());
    tone->SetID(toneId);
    day->AddTone(tone);
    root.AddToneScheduleDay(std::shared_ptr<ConfigurationObjects::ToneSchedules::Interfaces::IDaySchedule>(day));
    return day;
}

// Opens a window on an online system whose controller clock stands at a fixed time. Most tests
// call the Process methods directly, which skips the inbox, so their effect can be checked on the
// next line without waiting.
class Feed : public WindowFixture {
protected:
    Feed()
    {
        services.Clock.Tick = std::chrono::hours(1); // the clock stays where the test puts it
        open(*system);
        // The row ages in these tests are measured against this value, and announcement() stamps
        // its history from the same one. That lets the ten-minute limit be tested to the second
        // without any waiting.
        root->SetCurrentSystemTime(controllerNow);
    }

    // Type 3 and device 55 are fixed, so two faults made here describe the same fault exactly when
    // their numbers are equal. The ID plays no part in that match, which is what the tests vary it
    // for.
    FaultMessageReceivedEventArgs fault(quint32 id, quint16 number, bool faulted = true, bool suppressed = false, QString description = {})
    {
        Messages::FaultMessage f;
        f.FaultID = id;
        f.FaultNumber = number;
        f.FaultType = 3;
        f.DeviceID = 55;
        f.Faulted = faulted;
        f.Suppressed = suppressed;
        f.Description = description;
        f.FirstOccurrence = at(controllerNow.addSecs(-60));
        f.LastOccurrence = at(controllerNow);
        return FaultMessageReceivedEventArgs(std::make_shared<FeedMessages::LiveFaultMessage>(f));
    }
    /// An announcement whose newest status change is `age` before the controller's clock.
    std::shared_ptr<FeedMessages::LiveAnnouncementMessage> announcement(qint32 id, AnnouncementStatus status = AnnouncementStatus::Active,
                                                                     std::optional<std::chrono::seconds> age = std::chrono::seconds(5))
    {
        Messages::AnnouncementMessage m;
        m.AnnouncementID = id;
        m.Status = status;
        m.ZoneList = QList<qint32>{1, 2};
        m.TakeList = QList<qint32>{7, 8};
        // An age of 5 s with the clock at 10:00:00 gives one history entry at 09:59:55. Without an
        // age the history is empty, and the row has no status change to take its age from.
        if (age)
            m.StatusHistory = QList<Messages::AnnouncementStatusChangedEvent>{{status, at(controllerNow.addSecs(-age->count()))}};
        else
            m.StatusHistory = QList<Messages::AnnouncementStatusChangedEvent>();
        return std::make_shared<FeedMessages::LiveAnnouncementMessage>(m);
    }
    // The result is the event's argument object, so callers unwrap it twice: the first Message()
    // gives the live message, the second the plain record that ProcessSkerrit takes. The temporary
    // lives until the end of that full expression, long enough for the call.
    SkerritMessageReceivedEventArgs standby(qint32 systemNumber, std::optional<bool> active)
    {
        Messages::SkerritMessage s;
        s.SystemNumber = systemNumber;
        s.MorvActive = active;
        return SkerritMessageReceivedEventArgs(std::make_shared<FeedMessages::LiveSkerritMessage>(s));
    }
    // The IDs come in list order, so first() is the row at the head of the list, the one that the
    // cap on rows pushes out next.
    QList<qint32> rowIds() const
    {
        QList<qint32> ids;
        for (const auto& row : system->AnnouncementList().items())
            ids.append(row->AnncID());
        return ids;
    }
    // Gives nullptr when no row has the ID. The returned pointer is shared, so a test can keep it
    // and watch the same row change under later messages.
    std::shared_ptr<ViewModels::DisplayAnnc> row(qint32 id) const
    {
        for (const auto& row : system->AnnouncementList().items())
            if (row->AnncID() == id)
                return row;
        return nullptr;
    }
    QString status() const { return window->Header()->LblSystemStatus()->text(); }
    // WindowText is the palette role a QLabel draws its text with, so this is the colour the
    // operator sees on the status.
    QColor statusColour() const { return window->Header()->LblSystemStatus()->palette().color(QPalette::WindowText); }
    /// Waits for the inbox to be empty again.
    bool drained() const
    {
        // The comma expression runs settle() once the backlog has reached zero and still yields
        // true. If the wait times out, && stops there: settle() is skipped and the result is
        // false.
        return waitUntil([&] { return window->LiveFeed()->Backlog() == 0; }) && (settle(), true);
    }
    Views::WindowLiveFeed& live() const { return *window->LiveFeed(); }

    // These members are initialised before the constructor's body, in the order they are declared.
    // root reads system, so system has to stay above it, and the body can already use all three.
    std::shared_ptr<ScriptedOnlineContext> system = onlineSystem();
    std::shared_ptr<ConfigurationObjects::Morv> root = system->ConfigSystem();
    QDateTime controllerNow{QDate(2027, 1, 15), QTime(10, 0)};
};

TEST_F(Feed, FaultsAreMatchedByNumberTypeAndDeviceAndClearedByTheirLatestId)
{
    // Numbers 12 and 13 differ, so these are two faults although type and device are the same.
    live().ProcessFault(fault(7, 12).Message());
    live().ProcessFault(fault(8, 13).Message());
    ASSERT_EQ(root->FaultList().size(), 2);
    // isVisibleTo asks whether the button would show if the window did, so the check does not
    // depend on the window being on the screen.
    EXPECT_TRUE(window->Header()->BtnFault()->isVisibleTo(window.get()));

    // The same fault again, under a new ID and with a new text: updated, not added.
    live().ProcessFault(fault(9, 12, true, false, QStringLiteral("Amplifier hot")).Message());
    // Number 12, type 3 and device 55 match the entry that came in as ID 7. That entry takes over
    // ID 9 and the new text and keeps its place at the head of the list.
    ASSERT_EQ(root->FaultList().size(), 2);
    const auto updated = root->FaultList().items().first();
    EXPECT_EQ(updated->Description(), std::optional<QString>(QStringLiteral("Amplifier hot")));
    EXPECT_EQ(updated->FaultID(), 9u);

    // A clear names the latest ID; the old one clears nothing.
    live().ProcessFault(fault(7, 12, false).Message());
    // No entry carries ID 7 since the update, so this clear finds nothing even though its number,
    // type and device still fit the first entry.
    EXPECT_EQ(root->FaultList().size(), 2);
    live().ProcessFault(fault(9, 12, false).Message());
    ASSERT_EQ(root->FaultList().size(), 1);
    EXPECT_EQ(root->FaultList().items().first()->FaultID(), 8u);

    // A suppressed report removes the fault as well; the icons follow.
    live().ProcessFault(fault(8, 13, true, true).Message());
    // This report still says Faulted; the Suppressed flag alone takes the entry out. It was the
    // last one, so the fault button goes as well.
    EXPECT_TRUE(root->FaultList().isEmpty());
    EXPECT_FALSE(window->Header()->BtnFault()->isVisibleTo(window.get()));
}

TEST_F(Feed, AClearRemovesOnlyTheFirstFaultWithItsId)
{
    // Two faults that share an ID (different devices of one report).
    live().ProcessFault(fault(7, 12).Message());
    // The ID is the same but number 14 is not, so the report is added as a second entry instead of
    // updating the first.
    auto other = fault(7, 14);
    live().ProcessFault(other.Message());
    ASSERT_EQ(root->FaultList().size(), 2);
    // One clear takes one entry, even though both carry ID 7. The first in the list goes and
    // number 14 stays.
    live().ProcessFault(fault(7, 12, false).Message());
    ASSERT_EQ(root->FaultList().size(), 1);
    EXPECT_EQ(root->FaultList().items().first()->FaultNumber(), 14);
}

TEST_F(Feed, TheInboxAppliesEveryMessageInOrderInPasses)
{
    QList<quint64> applied;
    // The observer is told the running number of each message as it is applied. The kind is
    // ignored here, because the order is what counts.
    live().SetAppliedObserver([&](Views::WindowLiveFeed::Kind, quint64 number) { applied.append(number); });
    int passes = 0;
    QObject::connect(&live(), &Views::WindowLiveFeed::BatchApplied, [&] { ++passes; });
    // Raised and cleared within one pass: nothing is left, in whatever pass it lands.
    for (quint32 id = 1; id <= 300; ++id)
        live().LiveDataFeed_FaultReceived(nullptr, fault(id, quint16(id)));
    // The odd IDs 1, 3, ... 299 are cleared again, which makes 150 clears after 300 reports: 450
    // messages in all, leaving the 150 even IDs as faults.
    for (quint32 id = 1; id <= 300; id += 2)
        live().LiveDataFeed_FaultReceived(nullptr, fault(id, quint16(id), false));
    // The received-handlers only queue. The event loop has not run since the first call, so the
    // full count is still waiting and the list is untouched.
    EXPECT_EQ(live().Backlog(), 450) << "nothing is applied before the UI thread gets to it";
    EXPECT_TRUE(root->FaultList().isEmpty());
    ASSERT_TRUE(drained());
    EXPECT_EQ(root->FaultList().size(), 150);
    ASSERT_EQ(applied.size(), 450);
    // Numbers start at 1 and must come without a gap or a swap. A clear applied ahead of its
    // report would find nothing to remove, and the fault would then stay in the list.
    for (qsizetype i = 0; i < applied.size(); ++i)
        ASSERT_EQ(applied[i], quint64(i + 1));
    // How many passes the 450 messages take is left open, so the test asks for at least one and
    // not for an exact number.
    EXPECT_GE(passes, 1);
    EXPECT_EQ(window->Header()->BtnFault()->toolTip(), QStringLiteral("System Faults (150)"));
}

TEST_F(Feed, AnnouncementRowsAreCappedAndAged)
{
    // 25 rows are exactly the cap and all stay. Row 26 pushes out row 1, so the size is unchanged
    // and the list now begins with 2.
    for (qint32 id = 1; id <= 25; ++id)
        live().ProcessAnnouncement(announcement(id));
    EXPECT_EQ(system->AnnouncementList().size(), 25);
    live().ProcessAnnouncement(announcement(26));
    ASSERT_EQ(system->AnnouncementList().size(), 25);
    EXPECT_EQ(rowIds().first(), 2) << "the oldest row left";

    // A row whose newest status change is exactly ten minutes old leaves at its next message.
    live().ProcessAnnouncement(announcement(5, AnnouncementStatus::Ready, std::chrono::minutes(10)));
    EXPECT_FALSE(rowIds().contains(5));
    live().ProcessAnnouncement(announcement(6, AnnouncementStatus::Ready, std::chrono::seconds(599)));
    EXPECT_TRUE(rowIds().contains(6));
}

TEST_F(Feed, ARecordWithoutHistoryAgesFromItsFirstMessage)
{
    // With an empty history the age counts from the controller's time at this first message,
    // 10:00.
    live().ProcessAnnouncement(announcement(40, AnnouncementStatus::Active, std::nullopt));
    ASSERT_TRUE(rowIds().contains(40)) << "kept, not removed at once";
    root->SetCurrentSystemTime(controllerNow.addSecs(9 * 60));
    // The second message comes at 10:09 and updates the status, but it must not restart the age.
    // If it did, the row would be only one minute old at 10:10 and the last check would fail.
    live().ProcessAnnouncement(announcement(40, AnnouncementStatus::Busy, std::nullopt));
    ASSERT_TRUE(rowIds().contains(40));
    EXPECT_EQ(row(40)->Status(), QStringLiteral("Busy"));
    root->SetCurrentSystemTime(controllerNow.addSecs(10 * 60));
    live().ProcessAnnouncement(announcement(40, AnnouncementStatus::Busy, std::nullopt));
    EXPECT_FALSE(rowIds().contains(40));
}

TEST_F(Feed, AnnouncementRowsTakeTheRecordsValues)
{
    std::shared_ptr<ViewModels::DisplayAnnc> told;
    // The callback hands over the row itself, not a copy, which the pointer comparison below
    // confirms.
    window->SetAnnouncementReceived([&](const std::shared_ptr<ViewModels::DisplayAnnc>& r) { told = r; });
    // The helper fills in zones 1, 2 and takes 7, 8. The remaining fields are set on the live
    // message before it is processed, since the row takes its values during that call.
    auto first = announcement(3);
    first->Message().AVIndicator = Messages::AvIndicator::AudioVisual;
    first->Message().AnnouncementClass = 6;
    first->Message().ZoneGroupList = QList<qint32>{9, 10};
    live().ProcessAnnouncement(first);
    const auto r = row(3);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(told, r);
    EXPECT_EQ(r->AVIndicator(), QStringLiteral("AudioVisual"));
    EXPECT_EQ(r->AnncClass(), QStringLiteral("6"));
    EXPECT_EQ(r->TakeList(), QStringLiteral("7, 8"));
    EXPECT_EQ(r->ZoneGroupList(), QStringLiteral("9, 10"));
    // The zone text is joined with a bare comma, the take and zone group texts with a comma and a
    // space. A change to either format shows up here.
    EXPECT_EQ(r->ZoneListString(), QStringLiteral("1,2"));
    EXPECT_EQ(r->BorderBrush(), QColor::fromRgba(0xFF81D1E1));

    // Finished: the zones stay; absent lists keep the row's values; a status of no member is named.
    auto finished = announcement(3, AnnouncementStatus::Finished);
    // Zone 4 is sent on purpose, to show that a finished record does not overwrite the zones 1 and
    // 2 the row has been showing.
    finished->Message().ZoneList = QList<qint32>{4};
    finished->Message().TakeList.reset();
    finished->Message().ZoneGroupList.reset();
    live().ProcessAnnouncement(finished);
    EXPECT_EQ(r->ZoneListString(), QStringLiteral("1,2"));
    EXPECT_EQ(r->TakeList(), QStringLiteral("7, 8"));
    EXPECT_EQ(r->ZoneGroupList(), QStringLiteral("9, 10"));
    EXPECT_TRUE(r->IsAnnouncementDone());
    // Alpha 0 makes the border fully transparent: a finished row loses its coloured frame.
    EXPECT_EQ(r->BorderBrush().alpha(), 0);
    // 200 lies outside the named states. The row shows it as text with its number, and the check
    // below makes sure that this is not reported as an error.
    live().ProcessAnnouncement(announcement(3, AnnouncementStatus(200)));
    EXPECT_EQ(r->Status(), QStringLiteral("Unknown (200)"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(Feed, StandbyMessagesSetTheStatusByMode)
{
    const qint32 own = root->LocalSystem()->SystemNumber();
    // A stop message from the own system would bring up the kill button, as the next call shows.
    // Here the number is one higher, so the message has to be passed over.
    live().ProcessSkerrit(standby(own + 1, false).Message().Message());
    EXPECT_FALSE(window->Header()->BtnKillSkerrit()->isVisibleTo(window.get())) << "another system: nothing";
    live().ProcessSkerrit(standby(own, false).Message().Message());
    EXPECT_EQ(status(), QStringLiteral("(Offline)"));
    EXPECT_EQ(statusColour(), QColor::fromRgba(0xFFD82407));
    EXPECT_TRUE(window->Header()->BtnKillSkerrit()->isVisibleTo(window.get()));
    live().ProcessSkerrit(standby(own, true).Message().Message());
    EXPECT_EQ(status(), QStringLiteral("(Online)"));
    EXPECT_EQ(statusColour(), QColor::fromRgba(0xFF08A52D));
    EXPECT_FALSE(window->Header()->BtnKillSkerrit()->isVisibleTo(window.get()));

    // A stand-by system active for system 3 stays so when system 5 stops.
    system->SetCurrentMode(Repositories::MorvSystemMode::smSkerritMonitoring);
    live().ProcessSkerrit(standby(3, true).Message().Message());
    EXPECT_EQ(system->CurrentMode(), Repositories::MorvSystemMode::smSkerritActive);
    EXPECT_EQ(status(), QStringLiteral("(Skerrit System 3)"));
    live().ProcessSkerrit(standby(5, false).Message().Message());
    EXPECT_EQ(status(), QStringLiteral("(Skerrit System 3)"));
    EXPECT_EQ(live().CurrentSystemNumber(), 3);
    live().ProcessSkerrit(standby(3, false).Message().Message());
    EXPECT_EQ(status(), QStringLiteral("(Monitoring)"));
    EXPECT_EQ(system->CurrentMode(), Repositories::MorvSystemMode::smSkerritMonitoring);
    EXPECT_EQ(live().CurrentSystemNumber(), 0);
}

TEST_F(Feed, OnlyASignedInInstallerResetsTheStandbySystemAndIsAskedFirst)
{
    auto standbyController = std::make_shared<ConfigurationObjects::Controllers::MorvSkerrit>(root.get());
    standbyController->SetIP(QStringLiteral("10.0.0.99"));
    root->AddController(standbyController);
    // The local controller names its stand-by system by ID. The assertion makes sure that the link
    // resolves, because the reset further down takes its address from that controller.
    root->LocalSystem()->SetSkerritID(standbyController->ID());
    ASSERT_NE(root->LocalSystem()->SkerritSystem(), nullptr);

    // Nobody is signed in yet. The refusal has to come before the question, so there is one error
    // and no dialog.
    TestSupport::awaitTask(live().btnKillSkerrit_ClickAsync());
    EXPECT_EQ(errors, QStringList{QStringLiteral("User does not have permission to perform this action")});
    EXPECT_TRUE(dialogs->Shown.isEmpty());

    system->SignIn(QStringLiteral("dana"), {QStringLiteral("WQR Installers")});
    // The scripted answers are used up in order: the first click gets Secondary, which means no,
    // and the second gets Primary, which means yes.
    dialogs->Answers = {ContentDialogResult::Secondary, ContentDialogResult::Primary};
    TestSupport::awaitTask(live().btnKillSkerrit_ClickAsync());
    EXPECT_TRUE(system->Resets.isEmpty()) << "answered no";
    TestSupport::awaitTask(live().btnKillSkerrit_ClickAsync());
    settle();
    EXPECT_EQ(system->Resets, QStringList{QStringLiteral("10.0.0.99")});
    // Two dialogs for three clicks, as the refused one asked nothing.
    ASSERT_EQ(dialogs->Shown.size(), 2);
    EXPECT_EQ(dialogs->Shown[1].Content, QStringLiteral("Are you sure you wish to reset the Skerrit system at 10.0.0.99?"));
}

TEST_F(Feed, ScheduledTonesMarkTheirEventOfThatDate)
{
    const auto day = dayWithTone(*root, QDate(2027, 1, 15), 4);
    ASSERT_EQ(day->ToneEvents().size(), 1);
    // The event is fetched once and kept. The messages below must mark this same object, so the
    // test need not look it up again.
    const auto event = day->ToneEvents().first();

    Messages::ScheduledToneMessage t;
    t.ToneID = 4;
    t.Status = Types::BellStatus::Played;
    // The tone ID fits, but the 16th is not the schedule's day. Without the date check, the same
    // tone on another day would mark this event.
    t.Time = at(QDateTime(QDate(2027, 1, 16), QTime(8, 0)));
    live().ProcessScheduledTone(t);
    EXPECT_FALSE(event->Status().has_value()) << "another date";
    t.Time = at(QDateTime(QDate(2027, 1, 15), QTime(8, 0)));
    t.TemplateID = 2;
    live().ProcessScheduledTone(t);
    EXPECT_FALSE(event->Status().has_value()) << "an ad-hoc tone has no template";
    t.TemplateID.reset();
    live().ProcessScheduledTone(t);
    EXPECT_EQ(event->Status(), std::optional(Types::BellStatus::Played));
    // A later message for the same event replaces the earlier status, here even with a value that
    // has no name in the enumeration.
    t.Status = Types::BellStatus(17);
    live().ProcessScheduledTone(t);
    EXPECT_EQ(event->Status(), std::optional(Types::BellStatus(17))) << "kept as its number";
}

TEST_F(Feed, UpdaterMessagesBecomeStatusTexts)
{
    Messages::DeviceMessage d;
    // The marker at the front decides that this is an updater text. It is cut off together with
    // the spaces on both sides, leaving "Rebooting".
    d.Description = QStringLiteral("*Calderix Updater Message*:   Rebooting   ");
    live().ProcessDevice(d);
    d.Description = QStringLiteral("Amplifier 3 online");
    live().ProcessDevice(d);
    // filter() keeps the entries that contain "Reboot", so the comparison also proves that the
    // text was reported once and not twice.
    EXPECT_EQ(statuses.filter(QStringLiteral("Reboot")), QStringList{QStringLiteral("Rebooting")});
    EXPECT_FALSE(statuses.contains(QStringLiteral("Amplifier 3 online")));
}

// Before the configuration has a local controller, stand-by and tone messages wait (without
// spinning the event loop) and are applied when one appears.
class FeedWithoutLocal : public WindowFixture {};

TEST_F(FeedWithoutLocal, StandbyAndToneMessagesWaitForTheLocalController)
{
    services.Clock.Tick = std::chrono::hours(1);
    auto system = onlineSystem(Repositories::MorvSystemMode::smMORV, std::nullopt);
    auto root = system->ConfigSystem();
    open(*system, false); // not shown: the start-up load would add the controller
    auto& live = *window->LiveFeed();

    Messages::SkerritMessage s;
    s.SystemNumber = 1;
    s.MorvActive = false;
    live.LiveDataFeed_SkerritReceived(nullptr, SkerritMessageReceivedEventArgs(std::make_shared<FeedMessages::LiveSkerritMessage>(s)));
    // Stop is sent first and start second for the same system. The order decides the final status,
    // so the check for "(Online)" fails if the first one wins.
    s.MorvActive = true;
    live.LiveDataFeed_SkerritReceived(nullptr, SkerritMessageReceivedEventArgs(std::make_shared<FeedMessages::LiveSkerritMessage>(s)));
    const auto day = dayWithTone(*root, QDate(2027, 1, 15), 4);
    for (const auto status : {Types::BellStatus::Waiting, Types::BellStatus::Played}) {
        Messages::ScheduledToneMessage t;
        t.ToneID = 4;
        t.Status = status;
        t.Time = Model::DateTime::fromQDateTime(QDateTime(QDate(2027, 1, 15), QTime(8, 0)));
        live.LiveDataFeed_ScheduledToneReceived(nullptr, ScheduledToneMessageReceivedEventArgs(std::make_shared<FeedMessages::LiveScheduledToneMessage>(t)));
    }
    int passes = 0;
    QObject::connect(&live, &Views::WindowLiveFeed::BatchApplied, [&] { ++passes; });
    // If held messages were put back into the queue, each turn of the loop would start another
    // pass. Twenty turns with one pass show that they are set aside until a controller appears.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(passes, 1) << "held, not queued again and again";
    // Held messages do not count as backlog. A wait for an empty inbox therefore ends even while
    // there is no local controller.
    EXPECT_EQ(live.Backlog(), 0);
    const QString before = window->Header()->LblSystemStatus()->text();
    EXPECT_FALSE(day->ToneEvents().first()->Status().has_value());

    auto local = std::make_shared<ConfigurationObjects::Controllers::LocalMorvController>(root.get());
    // The number is set before the controller is added, because adding it applies the held
    // messages at once: the checks below run without turning the event loop. It must equal the 1
    // in the stand-by messages.
    local->SetSystemNumber(1);
    root->AddController(local);
    EXPECT_EQ(window->Header()->LblSystemStatus()->text(), QStringLiteral("(Online)")) << "the latest one, " << before.toStdString();
    EXPECT_EQ(day->ToneEvents().first()->Status(), std::optional(Types::BellStatus::Played)) << "the tones in order";
}

// Once the whole way: the test controller's hub sends a fault, the window lists it.
TEST_F(WindowFixture, AFaultFromTheControllersHubReachesTheFaultList)
{
    TestSupport::FakeController controller;
    controller.start();
    TestSupport::FakeHubs& hubs = controller.hubs(); // attached before the feed's first request
    auto feed = std::make_shared<LiveFeed::LiveDataFeed>();
    feed->SetAddress(controller.address());
    auto system = onlineSystem();
    // The system gets the feed before the window opens, because the window subscribes while
    // opening.
    system->Feed = feed;
    open(*system);
    // The fault is published only after the window's connection to the hub is open; sent earlier,
    // it would have no receiver.
    ASSERT_TRUE(waitUntil([&] { return hubs.openConnections(QStringLiteral("fault")) == 1; }));
    EXPECT_GE(system->SkerritQuestions, 2) << "asked at construction and when subscribing";
    hubs.publish(QStringLiteral("fault"),
                              QByteArrayLiteral(R"({"FaultID":1001,"FaultNumber":12,"DeviceID":55,"FaultType":3,"Description":"Amplifier channel 2 overheated",)"
                                                R"("FirstOccurrence":"2026-12-28T21:04:01","LastOccurrence":"2026-12-28T21:05:02","Faulted":true,"Optional":null,"Suppressed":false})"));
    const auto root = system->ConfigSystem();
    // The message crosses a connection and then the inbox, so both the list and the button are
    // waited for and not checked at once.
    ASSERT_TRUE(waitUntil([&] { return root->FaultList().size() == 1; }));
    EXPECT_EQ(root->FaultList().items().first()->Description(), std::optional<QString>(QStringLiteral("Amplifier channel 2 overheated")));
    EXPECT_TRUE(waitUntil([&] { return window->Header()->BtnFault()->isVisibleTo(window.get()); }));
    // The window goes first, so nothing is listening any more when the feed is disposed. The test
    // controller was declared before both and outlives them.
    window.reset();
    feed->Dispose();
}

} // namespace
