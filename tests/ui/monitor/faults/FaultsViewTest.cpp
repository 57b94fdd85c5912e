// The faults page against the test controller: suppressing and unsuppressing change the fault
// catalogue's exceptions, log each fault and send the whole catalogue once, which counts as
// delivered only when the controller took it; the grids and the window's icons follow the faults.
#include "ui/monitor/faults/FaultsView.h"

#include "config/faults/DisplayFault.h"
#include "config/faults/FaultDescription.h"
#include "config/faults/FaultDescriptionManager.h"
#include "support/OnlineFixture.h"
#include "support/RecordingWindow.h"
#include "support/ScriptedDialogHost.h"
#include "support/Screenshots.h"
#include "ui/framework/grid/QivDataGrid.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using TestSupport::FakeController;
using TestSupport::awaitTask;
using TestSupport::waitUntil;
using Views::ActivityMonitor::FaultsView;

namespace {

// Each test starts from one signed-in page over an online context with three unsuppressed faults
// and a clean catalogue. The tests act through the page and then read the effect back from
// independent places: the catalogue's exceptions, the calls the controller recorded, the questions
// the dialog host showed and the rows handed to the grids.
class FaultsViewTest : public TestSupport::OnlineFixture {
protected:
    using FaultPtr = FaultsView::FaultPtr;

    FaultsViewTest()
    {
        auto made = online();
        // The raw pointer has to be taken before the move below, which leaves made empty. It gives
        // access to calls such as SetCurrentUser on the concrete type, while context does the
        // owning.
        connected = made.get();
        context = std::shared_ptr<Repositories::IMorvContext>(std::move(made));
        root = connected->ConfigSystem();
        // A borrowed pointer: it does not keep the catalogue alive, so a test that replaces the
        // manager on the root should not go on using it.
        catalogue = dynamic_cast<ConfigurationObjects::Faults::FaultDescriptionManager*>(root->FaultManager());
        // Device 0 stands for the system itself. An exception made from this fault carries
        // 2147483647 instead, which is why the tests expect two different device numbers for the
        // same fault.
        mains = addFault(1, 0, 2, 4, "Mains lost");
        amp = addFault(2, 12, 7, 1, "Amp 3 too hot");
        line = addFault(3, 13, 9, 2, "Speaker line open");
        // Resets the flag after the set-up, so that a dirty catalogue later on can be put down to
        // what the test did.
        catalogue->MarkClean();
        // The host is set for the message functions as a whole and not for this page, so it must
        // be in place before the page can ask anything.
        GUI::Messages::SetDialogHost(dialogs);
        signIn(true);
        // The faults and the user are in place before the page gets its context, so its first fill
        // already has three rows.
        page.ApplyContext(context);
        page.resize(900, 600);
        page.show();
        settle();
    }
    // Takes the scripted host out again, since the setting would otherwise outlast this test and
    // reach the next one.
    ~FaultsViewTest() override { GUI::Messages::SetDialogHost(nullptr); }

    // Device and text are set before the fault is added to the root, so whoever reacts to the
    // addition sees a complete fault. The returned pointer is the object the root was given, which
    // lets tests compare rows by identity.
    FaultPtr addFault(quint32 id, quint32 device, quint16 type, quint16 number, const char* text)
    {
        auto fault = std::make_shared<ConfigurationObjects::DisplayFault>(root.get(), id, type, number);
        fault->SetDeviceID(device);
        fault->SetDescription(QString::fromLatin1(text));
        root->AddFault(fault);
        return fault;
    }
    // False removes the user altogether; true signs in one that holds both roles, so no test here
    // fails for want of one of them.
    void signIn(bool user)
    {
        if (!user) {
            connected->SetCurrentUser(std::nullopt);
            return;
        }
        DomainServices::ApplicationUser signedIn;
        signedIn.Roles = QStringList{QStringLiteral("WQR Users"), QStringLiteral("WQR Installers")};
        connected->SetCurrentUser(signedIn);
    }
    // Queues the confirming answer ahead of time, one for each question the test expects to
    // accept. It has to be called before the operation that asks.
    void yes(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            dialogs->Answers.push_back(Platform::ContentDialogResult::Primary);
    }
    /// The log lines sent: suppressed flag, device, type, number, text.
    QStringList logged() const
    {
        QStringList lines;
        // Covers the calls recorded since the last clearRequests, in the order they were sent.
        // Each becomes one line of its parameters in sending order, such as "true 12 7 1 Amp 3 too
        // hot"; a parameter without text shows as <nil>, so it cannot pass for an empty one.
        for (const auto& call : controller.soapCalls(QStringLiteral("LogFaultSuppression"))) {
            QStringList values;
            for (const auto& parameter : call.SoapParameters)
                values << parameter.Text().value_or(QStringLiteral("<nil>"));
            lines << values.join(u' ');
        }
        return lines;
    }
    /// Each exception as device/type/number.
    QStringList exceptions() const
    {
        QStringList keys;
        // Device, type and number are read without a check, so every exception listed must have
        // all three. Device 12, type 7 and number 1 give "12/7/1".
        for (const auto& exception : catalogue->FaultExceptions())
            keys << QStringLiteral("%1/%2/%3").arg(*exception->FaultDeviceID()).arg(*exception->FaultType()).arg(*exception->FaultNumber());
        return keys;
    }
    // Reads what the page handed to the grid, in that order, and not what the root holds. A grid
    // without a source gives an empty list, and an item holding another type would give a null
    // pointer.
    QList<FaultPtr> shownFaults() const
    {
        QList<FaultPtr> shown;
        for (const auto& item : page.GrdFaults().ItemsSource().value_or(QList<GUI::DataGrid::SourceItem>{}))
            shown << item.Value.value<FaultPtr>();
        return shown;
    }
    // One entry stands for one transmission of the whole catalogue, so the size tells how often it
    // was sent since the requests were last cleared.
    QList<FakeController::Request> sends() const { return controller.soapCalls(QStringLiteral("SaveSystemSupervisionConfigXml")); }

    std::shared_ptr<Repositories::IMorvContext> context;
    // Points into the object that context owns and is valid as long as that is.
    Repositories::ConnectedMorvContext* connected = nullptr;
    std::shared_ptr<ConfigurationObjects::Morv> root;
    ConfigurationObjects::Faults::FaultDescriptionManager* catalogue = nullptr;
    FaultPtr mains;
    FaultPtr amp;
    FaultPtr line;
    std::shared_ptr<TestSupport::ScriptedDialogHost> dialogs = std::make_shared<TestSupport::ScriptedDialogHost>();
    // Declared last and therefore destroyed first, while the context, the root and the faults it
    // shows still exist.
    FaultsView page;
};

// Runs the single operation first and then the one for all on the same page, so the second half
// meets an exception that is already there.
TEST_F(FaultsViewTest, SuppressingOneThenAllLogsEachSendsTheCatalogueOnceAndMarksItClean)
{
    // The operation takes its fault from the grid's selection, not from an argument.
    page.GrdFaults().SetSelectedItem(GUI::DataGrid::SourceList::itemOf(mains));
    yes();
    awaitTask(page.SuppressSingleFaultAsync(false));
    ASSERT_EQ(dialogs->Shown.size(), 1);
    EXPECT_EQ(dialogs->Shown[0].Content, QStringLiteral("Are you sure you want to suppress fault: \nMains lost?"));
    EXPECT_EQ(exceptions(), QStringList{QStringLiteral("2147483647/2/4")}) << "the system's own ID in place of 0";
    // The exception takes over the fault's text, which the sent document and a later unsuppress
    // log line rely on.
    EXPECT_EQ(catalogue->FaultExceptions().at(0)->Description(), QStringLiteral("Mains lost"));
    EXPECT_EQ(logged(), QStringList{QStringLiteral("true 0 2 4 Mains lost")}) << "logged as reported";
    // An assertion, because the next check reads the first entry and must not run on an empty
    // list.
    ASSERT_EQ(sends().size(), 1);
    // The document names the system's own device 0.
    EXPECT_TRUE(sends()[0].Body.contains(
        R"(<exceptions><description faultType="2" faultNumber="4" deviceId="0">Mains lost</description></exceptions>)"))
        << sends()[0].Body.toStdString();
    // Can be checked at once because the awaited task includes the answer to the send.
    EXPECT_FALSE(catalogue->GetIsDirty());

    // All: the one already there is logged and sent again, not added twice; the suppressed one is left.
    controller.clearRequests();
    // Sets the flag on the fault without adding an exception, so the run for all has one fault to
    // pass over. Two of the three remain: Mains lost and Amp 3 too hot.
    line->SetSuppressed(true);
    yes();
    // A click hands back no task to await, so the test has to poll for the effects instead.
    page.BtnSuppressAll().click();
    ASSERT_TRUE(waitUntil([&] { return sends().size() == 1; }));
    EXPECT_EQ(dialogs->Shown.last().Content, QStringLiteral("Are you sure you want to suppress all faults listed?"));
    // Mains lost had an exception but was still listed as unsuppressed, so it goes through the
    // loop again. The catalogue still ends with two entries and not three, because the same key is
    // not stored twice.
    EXPECT_EQ(exceptions(), (QStringList{QStringLiteral("2147483647/2/4"), QStringLiteral("12/7/1")}));
    EXPECT_EQ(logged(), (QStringList{QStringLiteral("true 0 2 4 Mains lost"), QStringLiteral("true 12 7 1 Amp 3 too hot")}));
    EXPECT_TRUE(sends()[0].Body.contains("Amp 3 too hot"));
    // Polled, since the controller records the request before the page has dealt with the answer.
    EXPECT_TRUE(waitUntil([&] { return !catalogue->GetIsDirty(); })) << "clean once the controller took it";
    EXPECT_TRUE(errors.isEmpty()) << joined(errors);
}

// Works in the opposite direction to the test above: exceptions are put in directly, then taken
// out through the page.
TEST_F(FaultsViewTest, UnsuppressingOneThenAllRemovesLogsAndSends)
{
    // Goes through the page's own conversion, so these exceptions have the same keys as those the
    // page would add, including the replaced device number for Mains lost. The order of the list
    // fixes their positions.
    for (const FaultPtr& fault : {mains, amp, line})
        catalogue->AddFaultException(FaultsView::ExceptionFor(catalogue, *fault));
    // The additions were only set-up and should not count as a change still to be sent.
    catalogue->MarkClean();

    // Position 1 is Amp 3 too hot, the second one added above. Removing from the middle also shows
    // that both neighbours stay.
    page.GrdFaultExceptions().SetSelectedItem(GUI::DataGrid::SourceList::itemOf(catalogue->FaultExceptions().at(1)));
    yes();
    awaitTask(page.UnsuppressSingleFaultAsync(true));
    EXPECT_EQ(dialogs->Shown.last().Content, QStringLiteral("Are you sure you want to unsuppress fault: \nAmp 3 too hot?"));
    EXPECT_EQ(exceptions(), (QStringList{QStringLiteral("2147483647/2/4"), QStringLiteral("13/9/2")}));
    EXPECT_EQ(logged(), QStringList{QStringLiteral("false 12 7 1 Amp 3 too hot")});
    EXPECT_EQ(sends().size(), 1);
    EXPECT_FALSE(catalogue->GetIsDirty());

    // Starts the counts again, so the single send expected below belongs to the second operation.
    controller.clearRequests();
    yes();
    awaitTask(page.UnsuppressAllFaultsAsync());
    EXPECT_TRUE(exceptions().isEmpty());
    // The line is built from the exception and not from the fault, so Mains lost appears with
    // 2147483647 here, where suppressing it logged device 0.
    EXPECT_EQ(logged(), (QStringList{QStringLiteral("false 2147483647 2 4 Mains lost"), QStringLiteral("false 13 9 2 Speaker line open")}));
    ASSERT_EQ(sends().size(), 1);
    // Had the catalogue been sent before the entries were removed, the controller would have kept
    // the old exceptions, so the body must no longer contain them.
    EXPECT_FALSE(sends()[0].Body.contains("Mains lost")) << "sent after the removals";
    EXPECT_FALSE(catalogue->GetIsDirty());
}

// Treats both grids alike: each must ask about the row that was tapped, with its own wording, and
// a refusal must leave everything as it was.
TEST_F(FaultsViewTest, ADoubleTapAsksAboutItsRowAndNoEndsIt)
{
    struct Row {
        const char* Name;
        GUI::DataGrid::QivDataGrid& Grid;
        QString Question;
    };
    // The lower grid needs a row to tap. Settling afterwards lets the grid take it in before
    // positions are computed.
    catalogue->AddFaultException(FaultsView::ExceptionFor(catalogue, *line));
    settle();
    const Row rows[] = {
        {"GrdFaults", page.GrdFaults(), QStringLiteral("Are you sure you want to suppress fault: \nMains lost?")},
        {"GrdFaultExceptions", page.GrdFaultExceptions(), QStringLiteral("Are you sure you want to unsuppress fault: \nSpeaker line open?")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        GUI::DataGrid::QivDataGrid& grid = row.Grid;
        // The object name is checked against the row's name, which ties the reference in the table
        // to the grid it is meant to be.
        EXPECT_EQ(grid.objectName(), QLatin1String(row.Name));
        // Secondary is the refusing answer, in contrast to the Primary that yes() queues.
        dialogs->Answers.push_back(Platform::ContentDialogResult::Secondary);
        // The rectangle is in viewport coordinates, so the mouse events below must go to the
        // viewport and not to the grid itself.
        const QPoint cell = grid.visualRect(grid.model()->index(0, 1)).center();
        // A plain click comes first, as with a user's hand, so the row has been pressed before the
        // double-click arrives.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell);
        ASSERT_TRUE(waitUntil([&] { return !dialogs->Shown.isEmpty(); }));
        EXPECT_EQ(dialogs->Shown.last().Content, row.Question);
        // Without this the wait in the second round would succeed at once on the first grid's
        // question.
        dialogs->Shown.clear();
    }
    // That nothing happens cannot be waited for, so the event loop runs a while to give an
    // unwanted request time to appear.
    pump(100);
    EXPECT_TRUE(controller.requests().isEmpty()) << "no: nothing sent";
    EXPECT_EQ(catalogue->FaultExceptions().size(), 1);
}

// Separates three ways to fail: the controller answers no, the call itself fails, or the log line
// before it fails. In the first two the local change is kept and stays marked as unsent.
TEST_F(FaultsViewTest, ARefusedOrFailedSendLeavesTheCatalogueChanged)
{
    struct Row {
        const char* Name;
        // Run inside the loop and not while the table is built, so the second kind of failure is
        // not yet in force during the first round.
        std::function<void()> Arrange;
    };
    const Row rows[] = {
        {"refused", [&] { controller.setSoapResult(QStringLiteral("SaveSystemSupervisionConfigXml"), FakeController::genericResponse(false, QStringLiteral("Invalid"))); }},
        {"failed", [&] { controller.failCall(QStringLiteral("SaveSystemSupervisionConfigXml"), FakeController::Failure::WithStatus(500)); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        errors.clear();
        // Both rounds add the same fault, so its exception must be gone first. The flag is reset
        // next, because emptying the catalogue is itself not what is being tested.
        catalogue->ClearFaultExceptions();
        catalogue->MarkClean();
        row.Arrange();
        // Called directly with the faults, which skips the role check and the question; no answer
        // has to be queued.
        awaitTask(page.AddFaultExceptionsAsync({amp}));
        settle();
        EXPECT_TRUE(errors.contains(QStringLiteral("Error sending supervision config"))) << joined(errors);
        // The flag is what tells that the controller lacks this change, so clearing it here would
        // lose that knowledge. The exception itself is not rolled back either.
        EXPECT_TRUE(catalogue->GetIsDirty());
        EXPECT_EQ(exceptions(), QStringList{QStringLiteral("12/7/1")});
    }

    // A failed log line stops the loop: nothing is sent.
    controller.clearRequests();
    errors.clear();
    controller.failCall(QStringLiteral("LogFaultSuppression"), FakeController::Failure::WithStatus(500));
    // Two faults are passed on purpose: the log call for the first one fails, so the one call
    // counted below shows that the second was not tried.
    awaitTask(page.AddFaultExceptionsAsync({mains, amp}));
    settle();
    EXPECT_TRUE(errors.contains(QStringLiteral("Error suppressing fault"))) << joined(errors);
    EXPECT_EQ(controller.soapCalls(QStringLiteral("LogFaultSuppression")).size(), 1);
    EXPECT_TRUE(sends().isEmpty());
}

// Takes away one precondition at a time: the user, then the selection, then the catalogue. Each is
// checked at a different point, so the amount of visible effect differs.
TEST_F(FaultsViewTest, WithoutAUserOrACatalogueNothingIsAskedOrSent)
{
    signIn(false);
    page.GrdFaults().SetSelectedItem(GUI::DataGrid::SourceList::itemOf(mains));
    awaitTask(page.SuppressSingleFaultAsync(true));
    awaitTask(page.SuppressAllAsync());
    // No exception is selected here, yet the error is still the one about the user, so that check
    // comes before the selection is looked at.
    awaitTask(page.UnsuppressSingleFaultAsync(false));
    awaitTask(page.UnsuppressAllFaultsAsync());
    // One identical message from each of the four operations, and nothing else.
    EXPECT_EQ(errors, QStringList(4, QStringLiteral("There is no user logged in to perform this operation")));
    EXPECT_TRUE(dialogs->Shown.isEmpty());

    // Signed in, no row selected: nothing after the role check.
    signIn(true);
    errors.clear();
    // An empty item clears the selection made at the start of the test.
    page.GrdFaults().SetSelectedItem({});
    awaitTask(page.SuppressSingleFaultAsync(true));
    EXPECT_TRUE(dialogs->Shown.isEmpty());

    // No catalogue: the question, then nothing.
    root->SetFaultManager(nullptr);
    yes();
    // The manager is looked for after the question, so the queued answer is used up and the
    // operation then ends without an error.
    awaitTask(page.SuppressAllAsync());
    EXPECT_EQ(dialogs->Shown.size(), 1);
    // The requests are not cleared anywhere in this test, so this covers all the operations above
    // as well.
    EXPECT_TRUE(controller.requests().isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << joined(errors);
}

// Two effects have different timing: the icons are refreshed during the change itself, whereas the
// rows are compared after settle().
TEST_F(FaultsViewTest, ASuppressedChangeMovesTheFaultAndEveryChangeRefreshesTheIcons)
{
    TestSupport::RecordingWindow window;
    connected->SetMainWindow(&window);
    EXPECT_EQ(shownFaults(), (QList<FaultPtr>{mains, amp, line}));
    // Texts as the controller gave them, markup included.
    amp->SetDescription(QStringLiteral("<b>Amp</b> &amp; 3"));
    // Row 1 is Amp 3, the second fault added, and column 1 holds the text. The model must hand it
    // out unchanged, with tags and entities neither interpreted nor removed.
    const auto& model = page.GrdFaults().Model();
    EXPECT_EQ(model.data(model.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("<b>Amp</b> &amp; 3"));
    amp->SetSuppressed(true);
    mains->SetSuppressed(true);
    mains->SetSuppressed(false);
    // Three changes of the flag give three refreshes, counted before the event loop runs again.
    // The change of text further up added none.
    EXPECT_EQ(window.IconRefreshes, 3);
    settle();
    // Mains lost was suppressed and released again, and is back in its first place; Amp 3 is gone.
    EXPECT_EQ(shownFaults(), (QList<FaultPtr>{mains, line}));
    line->SetLastOccurrence(QDateTime::currentDateTime());
    EXPECT_EQ(window.IconRefreshes, 4);
    // A fault reported later is followed too.
    auto later = addFault(4, 20, 3, 3, "Battery low");
    // Adding the fault and suppressing it make one refresh together, so the count goes from 4 to
    // 5.
    later->SetSuppressed(true);
    EXPECT_EQ(window.IconRefreshes, 5);
    settle();
    EXPECT_EQ(shownFaults().size(), 2);
    // The window is a local and ends before the context does, so the context must let go of the
    // pointer here.
    connected->SetMainWindow(nullptr);
}

TEST_F(FaultsViewTest, Picture)
{
    // Puts one fault on the suppressed side and leaves two on the other, so both grids have
    // content in the picture.
    line->SetSuppressed(true);
    catalogue->AddFaultException(FaultsView::ExceptionFor(catalogue, *line));
    // Fixed times instead of the current one keep the picture the same from run to run.
    mains->SetFirstOccurrence(QDateTime(QDate(2026, 12, 28), QTime(21, 4)));
    mains->SetLastOccurrence(QDateTime(QDate(2026, 12, 29), QTime(5, 40)));
    amp->SetFirstOccurrence(QDateTime(QDate(2026, 12, 29), QTime(3, 12)));
    amp->SetLastOccurrence(QDateTime(QDate(2026, 12, 29), QTime(3, 12)));
    settle();
    EXPECT_EQ(shownFaults().size(), 2);
    TestSupport::saveScreenshot(page, QStringLiteral("faults-view"));
}

} // namespace
