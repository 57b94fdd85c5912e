// The event editor on an online context of the test controller: its actions and their preview,
// navigation to an action, removal after the operator's yes, and the event's image (upload, the
// controller's copy, and what a failure leaves); the events list; the announcement details.

#include "config/actions/Event.h"
#include "config/actions/MorvAction.h"
#include "support/OnlineFixture.h"
#include "support/PngBytes.h"
#include "support/RecordingWindow.h"
#include "support/ScriptedDialogHost.h"
#include "support/ScriptedShell.h"
#include "support/Screenshots.h"
#include "ui/editors/actions/AnnouncementDetails.h"
#include "ui/editors/actions/EventEditor.h"
#include "ui/editors/actions/EventsConfigurationEditor.h"
#include "ui/framework/controls/QivListBox.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "services/contexts/DisplayAnnc.h"

#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using ConfigurationObjects::Event;
using ConfigurationObjects::MorvAction;
using Controls::EventEditor;
using TestSupport::FakeController;
using TestSupport::waitUntil;

class EventEditorTest : public TestSupport::OnlineFixture {
protected:
    void SetUp() override
    {
        // The dialog host is shared by the whole process. TearDown puts the earlier one back, so
        // that later tests do not ask this test's host.
        GUI::Messages::SetDialogHost(host);
        context->SetMainWindow(&window);
        editor.SetContext(context.get());
        editor.SetFilePickers(pickers);
        event->SetDescription(QStringLiteral("Evacuate"));
        context->ConfigSystem()->AddEvent(event);
        editor.SetEditEvent(event);
    }
    void TearDown() override { GUI::Messages::SetDialogHost(previousHost); }

    // Adds an action the way the operator does, through the button, and then picks it up as the
    // event's selected action. The delay is in minutes and a negative interval counts seconds:
    // delay 2, interval -30 and 3 plays give 2:00, 2:30 and 3:00.
    std::shared_ptr<MorvAction> addAction(Types::ActionTypes type, std::optional<qint32> delay, std::optional<qint32> interval, quint8 plays)
    {
        editor.BtnAddAction_Click();
        auto action = event->CurrentlySelectedAction();
        action->SetType(type);
        action->SetStartDelay(delay);
        action->SetRepeatInterval(interval);
        action->SetPlayCount(plays);
        return action;
    }
    /// An image file in a folder of its own; its path.
    QString imageFile(const QString& name)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // The picked file is always green, so a test can tell it from the picture the controller
        // sends back. The file is closed when it goes out of scope, so the content is on disk
        // before the caller uses the path.
        file.write(TestSupport::PngBytes(Qt::green));
        return path;
    }

    std::unique_ptr<Repositories::ConnectedMorvContext> context = online(true);
    std::shared_ptr<Event> event = std::make_shared<Event>(context->ConfigSystem().get());
    std::shared_ptr<TestSupport::ScriptedPickers> pickers = std::make_shared<TestSupport::ScriptedPickers>();
    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
    // Read while the fixture is being constructed, before SetUp installs the scripted host, so it
    // holds the host to restore.
    std::shared_ptr<Platform::IContentDialogHost> previousHost = GUI::Messages::DialogHost();
    TestSupport::RecordingWindow window;
    QTemporaryDir folder;
    EventEditor editor;
};

TEST_F(EventEditorTest, ActionsAndTheirPreview)
{
    EXPECT_EQ(editor.ScheduleDetails(), QString()) << "an event without actions";
    const auto first = addAction(Types::ActionTypes::Prerecorded, 2, -30, 3);
    EXPECT_EQ(first->Parent(), event.get());
    EXPECT_EQ(event->CurrentlySelectedAction(), first);
    // The values were set after the action was added, so the preview is refreshed before it is
    // compared.
    editor.RefreshEventScheduleLabel();
    const QString text = first->DisplayString();
    // One line for each play: the first after 2 minutes, the next two 30 seconds apart. A single
    // arg call fills all three %1 markers.
    EXPECT_EQ(editor.ScheduleDetails(), QStringLiteral("(00:02:00) : %1 \n(00:02:30) : %1 \n(00:03:00) : %1 \n").arg(text));
    EXPECT_EQ(editor.ScheduleLabel()->text(), editor.ScheduleDetails());

    // A cell edit in the grid shows at once.
    auto* model = editor.ActionsGrid()->model();
    ASSERT_EQ(model->rowCount(), 1);
    // Column 2 holds the play count. Setting it to 1 leaves one line in the preview, this time
    // without a call to refresh it.
    ASSERT_TRUE(model->setData(model->index(0, 2), 1, Qt::EditRole));
    EXPECT_EQ(first->PlayCount(), 1);
    EXPECT_EQ(editor.ScheduleDetails(), QStringLiteral("(00:02:00) : %1 \n").arg(text));

    // Edit opens the action form with the action's number.
    editor.BtnEditAction_Click();
    ASSERT_EQ(window.Visits.size(), 1);
    EXPECT_EQ(window.Visits.first().Page, QStringLiteral("Views::Common::ActionEditorForm"));
    EXPECT_EQ(window.Visits.first().Parameters, QVariantList{first->ID()});
    // An ID of 0 would make the comparison above say little, so the action must have received a
    // real number.
    EXPECT_NE(first->ID(), 0);

    // Removing asks first; a no keeps the action.
    host->Answers = {Platform::ContentDialogResult::Secondary, Platform::ContentDialogResult::Primary};
    TestSupport::awaitTask(editor.RemoveActionAsync());
    EXPECT_EQ(event->Actions().size(), 1);
    ASSERT_EQ(host->Shown.size(), 1);
    EXPECT_EQ(host->Shown.first().Content, QStringLiteral("Are you sure you wish to delete %1?").arg(text));
    TestSupport::awaitTask(editor.RemoveActionAsync());
    EXPECT_TRUE(event->Actions().isEmpty());
    EXPECT_EQ(editor.ScheduleDetails(), QString());

    // Without a selected action nothing is asked.
    event->SetCurrentlySelectedAction(nullptr);
    TestSupport::awaitTask(editor.RemoveActionAsync());
    // Still the two questions asked above; a third would mean that the editor asked about an
    // action that is not there.
    EXPECT_EQ(host->Shown.size(), 2);
}

TEST_F(EventEditorTest, PictureOfACutPreview)
{
    // The two actions have 8 and 4 plays, 12 lines in all. The preview stops after 10 lines and
    // ends with three dots, which gives the 10 line breaks counted below.
    addAction(Types::ActionTypes::Prerecorded, 0, 1, 8)->SetDescription(QStringLiteral("Alarm tone"));
    addAction(Types::ActionTypes::TTS, 1, -20, 4)->SetDescription(QStringLiteral("Leave now"));
    editor.RefreshEventScheduleLabel();
    EXPECT_TRUE(editor.ScheduleDetails().endsWith(QStringLiteral("...")));
    EXPECT_EQ(editor.ScheduleDetails().count(u'\n'), 10);
    editor.resize(760, 720);
    editor.show();
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(editor, QStringLiteral("event-editor"));
}

TEST_F(EventEditorTest, TheImageIsUploadedUnderItsBareNameAndShownFromTheController)
{
    // The controller answers with a blue picture while the picked file is green, so the colour
    // shows which copy the event ends up with.
    controller.setSoapResult(QStringLiteral("GetHostedImage"), TestSupport::PngBytes(Qt::blue).toBase64());
    pickers->Answers = {imageFile(QStringLiteral("exit.png"))};
    bool finished = false;
    QObject::connect(&editor, &EventEditor::ImageUploadFinished, [&](bool) { finished = true; });
    // The task ends before the upload does, so the test then waits for the finished signal and
    // after that for the picture, which is fetched separately from the controller.
    TestSupport::awaitTask(editor.BrowseImageAsync());
    ASSERT_EQ(pickers->Opens.size(), 1);
    EXPECT_EQ(pickers->Opens.first().first().Extensions,
              (QStringList{QStringLiteral(".jpg"), QStringLiteral(".png"), QStringLiteral(".bmp"), QStringLiteral(".tif")}));
    ASSERT_TRUE(waitUntil([&] { return finished; }, 10s));
    ASSERT_TRUE(waitUntil([&] { return !event->ImageSource().isNull(); }, 10s));
    // The event keeps the file name without its folder, and the upload is stored under the same
    // bare name.
    EXPECT_EQ(event->FileName(), QStringLiteral("exit.png"));
    EXPECT_FALSE(event->IsLoading());
    EXPECT_EQ(event->ImageSource().pixelColor(0, 0), QColor(Qt::blue)) << "shown from the controller's copy";
    EXPECT_TRUE(statuses.contains(QStringLiteral("Upload complete")));
    // The bytes that arrive are those of the green file, unchanged.
    EXPECT_EQ(controller.uploadedFiles().value(QStringLiteral("alert:exit.png")), TestSupport::PngBytes(Qt::green));
    const auto fetches = controller.soapCalls(QStringLiteral("GetHostedImage"));
    ASSERT_EQ(fetches.size(), 1);
    EXPECT_TRUE(errors.isEmpty()) << joined(errors);
}

TEST_F(EventEditorTest, AFailedUploadKeepsTheEventsImage)
{
    event->SetFileName(QStringLiteral("old.png"));
    QImage old(4, 4, QImage::Format_ARGB32);
    old.fill(Qt::red);
    // The event starts with a name and a red picture of its own, so the checks at the end can tell
    // whether the failed upload replaced either of them.
    event->SetImageSource(old);
    // The controller refuses the very first step of the upload, so no part of the file is sent.
    controller.queueSoapResults(QStringLiteral("BeginLargeFileUpload"), {FakeController::genericResponse(false, QStringLiteral("No"))});
    pickers->Answers = {imageFile(QStringLiteral("exit.png"))};
    bool finished = false;
    QObject::connect(&editor, &EventEditor::ImageUploadFinished, [&](bool) { finished = true; });
    TestSupport::awaitTask(editor.BrowseImageAsync());
    // Has to be checked before the wait below, which runs the event loop until the upload has
    // ended.
    EXPECT_TRUE(event->IsLoading()) << "loading while the upload runs";
    ASSERT_TRUE(waitUntil([&] { return finished; }, 10s));
    // Gives late work time to run. Otherwise a second error or an unwanted fetch could arrive
    // after the checks and go unseen.
    pump(50);
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error: Error uploading file chunk")});
    EXPECT_EQ(event->FileName(), QStringLiteral("old.png"));
    EXPECT_EQ(event->ImageSource().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_FALSE(event->IsLoading());
    EXPECT_TRUE(controller.soapCalls(QStringLiteral("GetHostedImage")).isEmpty());
}

TEST_F(EventEditorTest, AFailedFetchIsReported)
{
    // The upload itself succeeds here and just the fetch of the controller's copy fails. That is
    // why the event has the new file name afterwards, unlike after a failed upload, and why
    // loading must still end.
    controller.failCall(QStringLiteral("GetHostedImage"), FakeController::Failure::WithFault({}, QStringLiteral("No such image")));
    pickers->Answers = {imageFile(QStringLiteral("exit.png"))};
    TestSupport::awaitTask(editor.BrowseImageAsync());
    ASSERT_TRUE(waitUntil([&] { return errors.contains(QStringLiteral("Error loadin gevent image")); }, 10s)) << joined(errors);
    EXPECT_EQ(event->FileName(), QStringLiteral("exit.png"));
    EXPECT_FALSE(event->IsLoading());
}

TEST_F(EventEditorTest, NoPickNoChangeAndAnUnreadableFileIsReported)
{
    // The first answer is a cancelled picker, the second a path where no file was made. They are
    // used in turn by the two calls below.
    pickers->Answers = {std::nullopt, folder.filePath(QStringLiteral("missing.png"))};
    TestSupport::awaitTask(editor.BrowseImageAsync());
    EXPECT_TRUE(errors.isEmpty());
    TestSupport::awaitTask(editor.BrowseImageAsync());
    // The list holds exactly one error, so the cancelled pick added none.
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error setting event image")});
    EXPECT_FALSE(event->IsLoading());
    EXPECT_TRUE(controller.uploadedFiles().isEmpty());
}

TEST_F(EventEditorTest, EventsListHandsTheSelectedEventToTheEditor)
{
    auto second = std::make_shared<Event>(context->ConfigSystem().get());
    second->SetDescription(QStringLiteral("Lockdown"));
    context->ConfigSystem()->AddEvent(second);
    Controls::EventsConfigurationEditor events;
    events.SetContext(context.get());
    EXPECT_EQ(events.DataContext(), context->ConfigSystem());
    // The list editor passes its context on to the event editor inside it.
    EXPECT_EQ(events.Editor()->Context(), context.get());
    // The list holds its entries as IEvent, so the event is cast to that interface before it is
    // wrapped as a list item.
    events.EventsList()->SetSelectedItem(GUI::DataGrid::SourceList::itemOf(std::static_pointer_cast<ConfigurationObjects::Interfaces::IEvent>(second)));
    EXPECT_EQ(events.Editor()->EditEvent(), second);
    EXPECT_FALSE(events.Editor()->IsGuiRestricted());
    EventEditor alone;
    EXPECT_FALSE(alone.IsGuiRestricted()) << "no context reads false";
}

TEST(AnnouncementDetailsTest, EveryLabelAndTheHistory)
{
    // Keeps the current default locale, which is restored at the end because it applies to the
    // whole process. US English is set meanwhile, so the short date format does not depend on the
    // machine.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ViewModels::DisplayAnnc empty(nullptr);
    Controls::AnnouncementDetails blank(empty);
    // An announcement without values must leave its labels empty instead of showing a placeholder
    // number.
    EXPECT_EQ(blank.Label(QStringLiteral("lblPlaybackChannel"))->text(), QString());
    EXPECT_EQ(blank.Label(QStringLiteral("lblAnnouncementHistory"))->text(), QString());
    EXPECT_EQ(blank.Label(QStringLiteral("lblAnncType"))->text(), QString());

    ViewModels::DisplayAnnc annc(nullptr);
    annc.SetAnncID(42);
    annc.SetInputNum(7);
    annc.SetPlaybackChannel(3);
    annc.SetTakeList(QStringLiteral("1,2"));
    annc.RefillZoneIDs({4, 5});
    auto message = std::make_shared<ViewModels::DisplayAnnc::Message>();
    LiveFeed::Messages::AnnouncementStatusChangedEvent change;
    change.Occurred = Model::DateTime::fromQDateTime(QDateTime(QDate(2026, 3, 4), QTime(13, 5, 6)));
    // The same change is entered twice, so the history must show two equal lines: entries are
    // neither merged nor dropped.
    message->Message().StatusHistory = QList<LiveFeed::Messages::AnnouncementStatusChangedEvent>{change, change};
    annc.SetRealAnnc(message);
    Controls::AnnouncementDetails details(annc);
    EXPECT_EQ(details.Label(QStringLiteral("lblAnncID"))->text(), QStringLiteral("42"));
    EXPECT_EQ(details.Label(QStringLiteral("lblInputNum"))->text(), QStringLiteral("7"));
    EXPECT_EQ(details.Label(QStringLiteral("lblPlaybackChannel"))->text(), QStringLiteral("3"));
    EXPECT_EQ(details.Label(QStringLiteral("lblTakeList"))->text(), QStringLiteral("1,2"));
    EXPECT_EQ(details.Label(QStringLiteral("lblZoneList"))->text(), annc.ZoneListString());
    // Builds the expected line from the short local time, a colon, the status text and a line
    // break. The locale must be the one the labels were made with, so it is restored only after
    // this comparison.
    const QString line = QLocale().toString(change.Occurred.toQDateTime(), QLocale::ShortFormat) + QStringLiteral(": ")
                         + ViewModels::DisplayAnnc::Message::GetAnncStatusString(change.Status) + u'\n';
    EXPECT_EQ(details.Label(QStringLiteral("lblAnnouncementHistory"))->text(), line + line);
    QLocale::setDefault(saved);
}

} // namespace
