// The paging console page over the test controller: pickers, Play and Stop follow the view model,
// the event rows are read once per change and owned by the page, and a picture of a row starting.
#include "ui/monitor/paging/PagingConsole.h"

#include "model/json/Json.h"
#include "model/records/Morv.h"
#include "support/LoadAnswers.h"
#include "support/Screenshots.h"
#include "support/TaskWait.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/monitor/paging/EventButtonsDelegate.h"
#include "ui/monitor/paging/EventViewModel.h"
#include "ui/monitor/paging/PagingConsoleViewModel.h"
#include "ui/monitor/paging/PagingFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using TestSupport::FakeController;
using TestSupport::waitUntil;
using Views::ActivityMonitor::PagingConsole;

namespace {

// The page is shown without a context, and each test decides when and with which one to fill it.
// Checks go through the real pickers, buttons and grid where possible, and through the
// controller's recorded calls for what was sent.
class PagingConsoleTest : public PagingTest::PagingFixture {
protected:
    PagingConsoleTest()
    {
        page.resize(760, 520);
        page.show();
    }
    // Lists the entries in display order, including the empty first one that stands for no choice.
    static QStringList texts(const QComboBox& box)
    {
        QStringList all;
        for (int i = 0; i < box.count(); ++i)
            all << box.itemText(i);
        return all;
    }
    PagingConsole page;
};

// Follows one page from an offline context to an online one, then through choosing, signing in,
// playing, stopping and signing out.
TEST_F(PagingConsoleTest, TheViewModelExistsOnlineAndDrivesPickersAndButtons)
{
    EXPECT_TRUE(page.RequiresConnection());
    page.ApplyContext(ContextPtr(contextFor()));
    EXPECT_FALSE(page.ViewModel()) << "offline: no view model";
    EXPECT_FALSE(page.PlayButton().isEnabled());

    // The same page is given a second context, so applying one must also work when another was
    // applied before.
    page.ApplyContext(context);
    ASSERT_TRUE(page.ViewModel());
    const QStringList groups = texts(page.ZoneGroupPicker());
    EXPECT_EQ(groups.size(), 3) << groups.join(u',').toStdString(); // none, Hall, all-call
    // The entry for no choice and the fixture's one take, which makes index 1 the take in the next
    // steps.
    EXPECT_EQ(texts(page.TakePicker()).size(), 2);

    // Choosing in the pickers reaches the view model; a signed-in user may play.
    page.TakePicker().setCurrentIndex(1);
    // Found by its text, so the test does not depend on where the class stands in the list.
    page.ClassPicker().setCurrentIndex(page.ClassPicker().findText(announcementClass->DisplayString()));
    page.ZoneGroupPicker().setCurrentIndex(1);
    EXPECT_EQ(page.ViewModel()->CurrentTake(), take);
    EXPECT_EQ(page.ViewModel()->CurrentAnnouncementClass(), announcementClass);
    // Take, class and target are all chosen by now, so the missing user is the one thing that
    // keeps Play off.
    EXPECT_FALSE(page.PlayButton().isEnabled());
    signIn({QStringLiteral("WQR Installers"), QStringLiteral("WQR Users")});
    EXPECT_TRUE(page.PlayButton().isEnabled());
    // Stop depends on a running message, not on the user alone, and nothing has been played yet.
    EXPECT_FALSE(page.StopButton().isEnabled());

    // The value 77 is the ID of the started message. Without an ID in the answer Stop would stay
    // disabled and the wait below would run out.
    controller.setSoapResult(QStringLiteral("PlayVoskels"), FakeController::genericResponse(true, {}, QStringLiteral("77")));
    QTest::mouseClick(&page.PlayButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return page.StopButton().isEnabled(); }));
    QTest::mouseClick(&page.StopButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return controller.soapCalls(QStringLiteral("KillAnnouncement")).size() == 1; }));
    signIn({});
    EXPECT_FALSE(page.PlayButton().isEnabled());
}

// The page is made over a system before its load has filled it (as the window's first page is):
// once the load has read the site, the pickers list its takes, zones and zone groups.
TEST_F(PagingConsoleTest, ThePickersFollowTheLoadThatFillsTheSystem)
{
    // Builds the site as the controller would deliver it, with enough takes and groups that a
    // partly filled picker would show.
    Model::Morv site;
    site.UId = SiteId;
    QList<Model::MorvTake> takes;
    for (qint32 id = 1; id <= 15; ++id) {
        Model::MorvTake recorded;
        recorded.ID = id;
        recorded.Description = QStringLiteral("Message %1").arg(id);
        takes.append(recorded);
    }
    site.Takes = takes;
    QList<Model::ZoneGroup> groups;
    for (qint32 id = 1; id <= 10; ++id) {
        Model::ZoneGroup group;
        group.ID = id;
        group.Description = QStringLiteral("Floor %1").arg(id);
        groups.append(group);
    }
    site.ZoneGroups = groups;
    TestSupport::AnswerLoadQuietly(controller, TestSupport::SettingsResult({{QStringLiteral("SystemType"), "morv"}}));
    controller.setConfiguration(Model::Json::Write(site));
    // A context of its own that has not loaded anything, unlike the fixture's, which is already
    // filled.
    auto fresh = std::shared_ptr<Repositories::ConnectedMorvContext>(online());
    // Has to come before the load: the point is that the page follows data arriving later and does
    // not just read it once.
    page.ApplyContext(fresh);
    ASSERT_TRUE(page.ViewModel());

    TestSupport::awaitTask(fresh->LoadAllDataAsync(), std::chrono::seconds(30));
    // More than one entry means more than the empty choice, so the new takes have reached the
    // picker.
    ASSERT_TRUE(waitUntil([&] { return texts(page.TakePicker()).size() > 1; }));
    const QStringList takeTexts = texts(page.TakePicker());
    // Filtering by the common beginning leaves out the empty entry, so the count is that of the
    // takes alone.
    EXPECT_EQ(takeTexts.filter(QStringLiteral("Message ")).size(), 15) << takeTexts.join(u',').toStdString();
    const QStringList groupTexts = texts(page.ZoneGroupPicker());
    // Both places of the pattern are filled by the one number, so group 3 is expected as "Floor 3
    // (3)": its description followed by its ID.
    for (qint32 id = 1; id <= 10; ++id)
        EXPECT_TRUE(groupTexts.contains(QStringLiteral("Floor %1 (%1)").arg(id))) << groupTexts.join(u',').toStdString();
}

// The view model makes new rows at every read, so the page has to keep one set. Otherwise a
// caption or busy state would be lost whenever the rows were asked for.
TEST_F(PagingConsoleTest, TheRowsAreReadOncePerChangeOwnedByThePageAndFollowSignIn)
{
    page.ApplyContext(context);
    // A copy of the list, which shares ownership of the rows and can be compared with later reads.
    const auto rows = page.EventRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->DisplayString(), root->EventList().at(0)->DisplayString());
    EXPECT_FALSE(rows[0]->StartCommand().CanExecute());
    signInAsUser();
    // Compares pointers, so equal texts in newly made rows would not pass.
    EXPECT_EQ(page.EventRows(), rows) << "the same rows";
    EXPECT_TRUE(rows[0]->StartCommand().CanExecute());

    // A click on a row's Start button runs its command.
    controller.failCall(QStringLiteral("StartEvent"), FakeController::Failure::Delayed(200));
    // The buttons are not looked up as widgets. The delegate tells where Start lies inside the
    // cell in column 1, and the click goes to that point of the viewport.
    const QRect cell = page.EventGrid().visualRect(page.EventGrid().model()->index(0, 1));
    QTest::mouseClick(page.EventGrid().viewport(), Qt::LeftButton, {}, Views::ActivityMonitor::EventButtonsDelegate::StartRect(cell).center());
    // Holds straight after the click, as the command changes the caption before any answer is in.
    EXPECT_EQ(rows[0]->StartCommandText(), QStringLiteral("Starting"));
    ASSERT_TRUE(waitUntil([&] { return controller.soapCalls(QStringLiteral("StartEvent")).size() == 1; }));

    // A change of the events: new rows; the old ones go with their subscriptions.
    std::weak_ptr<ViewModels::EventViewModel> old = rows[1];
    auto added = std::make_shared<ConfigurationObjects::Event>(root.get());
    // Set before the event is added, so the event already counts as one for the console when the
    // change is announced.
    added->SetShowOnPagingConsole(true);
    root->AddEvent(added);
    EXPECT_EQ(page.EventRows().size(), 3);
    // Even the row of an unchanged event is a new object after the change; the list is rebuilt and
    // not extended.
    EXPECT_NE(page.EventRows()[1], rows[1]);
    const_cast<QList<PagingConsole::EventRow>&>(rows).clear();
    EXPECT_TRUE(old.expired());
    // The start ran on a row that has since been replaced, and its report must still arrive.
    // Waiting here also keeps the request from running on after the test.
    ASSERT_TRUE(waitUntil([&] { return statuses.contains(QStringLiteral("Event started successfully")); }));
}

// Catches the page with choices made and one row in the middle of a start.
TEST_F(PagingConsoleTest, Picture)
{
    signIn({QStringLiteral("WQR Installers"), QStringLiteral("WQR Users")});
    page.ApplyContext(context);
    page.TakePicker().setCurrentIndex(1);
    page.ZoneGroupPicker().setCurrentIndex(1);
    page.ClassPicker().setCurrentIndex(page.ClassPicker().findText(announcementClass->DisplayString()));
    // The delay must outlast settle() and the taking of the picture, or the caption would be back
    // to normal.
    controller.failCall(QStringLiteral("StartEvent"), FakeController::Failure::Delayed(300));
    // Keeps the row in hand, so its state can still be followed at the end.
    const auto starting = page.EventRows()[0];
    starting->StartCommand().Execute();
    settle();
    // Confirms that the row is still busy just before the picture is taken.
    EXPECT_EQ(starting->StartCommandText(), QStringLiteral("Starting"));
    TestSupport::saveScreenshot(page, QStringLiteral("paging-console"));
    // Nothing of this test reaches the next one.
    ASSERT_TRUE(waitUntil([&] { return starting->CommunicationsFree(); }));
}

} // namespace
