// The event rows of the paging console against the test controller: captions while a request
// runs and after it, the texts of every outcome, and when the buttons can be pressed.
#include "ui/monitor/paging/EventViewModel.h"

#include "ui/monitor/paging/PagingFixture.h"

#include <gtest/gtest.h>

using TestSupport::FakeController;
using TestSupport::waitUntil;
using ViewModels::EventViewModel;

namespace {

// Adds a shortcut to the paging fixture, which supplies the signed-out context, the events and the
// recorded status and error texts. The tests build rows directly, without a page around them.
class EventViewModelTest : public PagingTest::PagingFixture {
protected:
    // The first event of the root, the one with ID 5 that the requests below must name.
    std::shared_ptr<ConfigurationObjects::Interfaces::IEvent> event() { return root->EventList().at(0); }
};

// Goes through start and stop with three outcomes each. Every round uses a new row object and
// looks at it twice: straight after the command and once the request has ended.
TEST_F(EventViewModelTest, AStartOrStopShowsItsCaptionDisablesTheRowAndReportsTheOutcome)
{
    signInAsUser();
    // Done is an accepted request, Refused an answer that says no and gives a reason, Thrown a
    // call that fails with an error status and so has no reason to show.
    enum class Outcome { Done, Refused, Thrown };
    struct Row {
        const char* Operation;
        Outcome Result;
        QString Busy;
        QString Report;
    };
    // The wording is not symmetrical: a refused start begins with "Error", a refused stop with
    // "Problem". A refusal has the controller's reason after a colon, a failed call has none.
    const Row rows[] = {
        {"StartEvent", Outcome::Done, QStringLiteral("Starting"), QStringLiteral("Event started successfully")},
        {"StartEvent", Outcome::Refused, QStringLiteral("Starting"), QStringLiteral("Error starting event: Not armed")},
        {"StartEvent", Outcome::Thrown, QStringLiteral("Starting"), QStringLiteral("Error starting event")},
        {"StopEvent", Outcome::Done, QStringLiteral("Stopping"), QStringLiteral("Event stopped successfully")},
        {"StopEvent", Outcome::Refused, QStringLiteral("Stopping"), QStringLiteral("Problem stopping event: Not armed")},
        {"StopEvent", Outcome::Thrown, QStringLiteral("Stopping"), QStringLiteral("Error stopping event")},
    };
    for (const Row& row : rows) {
        const QString operation = QLatin1String(row.Operation);
        SCOPED_TRACE((operation + u' ' + row.Report).toStdString());
        statuses.clear();
        errors.clear();
        controller.clearRequests();
        // A failure or delay arranged in one round would otherwise still apply to the next one.
        controller.clearFailures();
        // The reason is set for accepted requests too, where the expected report shows that it is
        // not used.
        controller.setSoapResult(operation, FakeController::genericResponse(row.Result != Outcome::Refused, QStringLiteral("Not armed")));
        // The 150 ms delay holds the answer back, so the checks on the busy state find the request
        // still running. A failed call gets no delay; its checks follow directly on Execute().
        if (row.Result == Outcome::Thrown)
            controller.failCall(operation, FakeController::Failure::WithStatus(500));
        else
            controller.failCall(operation, FakeController::Failure::Delayed(150));
        auto vm = std::make_shared<EventViewModel>(context, event());
        // A row for another event, there to show that being busy belongs to one row and not to the
        // console.
        EventViewModel other(context, root->EventList().at(2));
        const bool start = operation == QLatin1String("StartEvent");
        (start ? vm->StartCommand() : vm->StopCommand()).Execute();

        // While it runs: its caption, and both buttons of this row (only) disabled.
        EXPECT_EQ(start ? vm->StartCommandText() : vm->StopCommandText(), row.Busy);
        // The caption of the command that was not pressed stays as it is, although its button is
        // disabled too.
        EXPECT_EQ(start ? vm->StopCommandText() : vm->StartCommandText(), start ? QStringLiteral("Stop") : QStringLiteral("Start"));
        EXPECT_FALSE(vm->StartCommand().CanExecute());
        EXPECT_FALSE(vm->StopCommand().CanExecute());
        EXPECT_TRUE(other.StartCommand().CanExecute());

        // CommunicationsFree turns true again when the request is over, whatever the outcome;
        // settle() then lets the report arrive.
        ASSERT_TRUE(waitUntil([&] { return vm->CommunicationsFree(); }));
        settle();
        EXPECT_EQ(vm->StartCommandText(), QStringLiteral("Start"));
        EXPECT_EQ(vm->StopCommandText(), QStringLiteral("Stop"));
        EXPECT_TRUE(vm->StartCommand().CanExecute());
        EXPECT_TRUE(vm->StopCommand().CanExecute());
        // value(0) gives an empty text when no status came, so a missing report fails the
        // comparison instead of reading past the end.
        if (row.Result == Outcome::Done)
            EXPECT_EQ(statuses.value(0), row.Report);
        else
            EXPECT_TRUE(errors.contains(row.Report)) << joined(errors);
        const auto calls = controller.soapCalls(operation);
        // One press must make one request; the index below also depends on there being one.
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0].Parameter(u"eventID")->Text(), QStringLiteral("5"));
    }
}

// One row object lives through several changes of user, so its buttons must be asked again by
// signal and not by making a new row.
TEST_F(EventViewModelTest, TheButtonsFollowSignInWithoutANewRowAndStayOffOffline)
{
    auto vm = std::make_shared<EventViewModel>(context, event());
    // Shared by both commands, so a single change of user counts as 2: one for Start and one for
    // Stop.
    int asked = 0;
    QObject::connect(&vm->StartCommand(), &GUI::RelayCommand::CanExecuteChanged, [&] { ++asked; });
    QObject::connect(&vm->StopCommand(), &GUI::RelayCommand::CanExecuteChanged, [&] { ++asked; });
    EXPECT_FALSE(vm->StartCommand().CanExecute());
    EXPECT_FALSE(vm->StopCommand().CanExecute());
    signIn({QStringLiteral("WQR Installers")});
    // The signal is raised although the answer stays no: the row asks for a fresh look and leaves
    // the result to CanExecute().
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(vm->StartCommand().CanExecute()) << "another role does not do";
    signInAsUser();
    EXPECT_TRUE(vm->StartCommand().CanExecute());
    EXPECT_TRUE(vm->StopCommand().CanExecute());
    EXPECT_EQ(vm->DisplayString(), event()->DisplayString());
    EXPECT_FALSE(vm->IsDirty());

    // A row that is gone hears nothing more, also of a request it started.
    controller.failCall(QStringLiteral("StartEvent"), FakeController::Failure::Delayed(100));
    vm->StartCommand().Execute();
    // Lets go of the row while its delayed request is still open.
    vm.reset();
    // Changes the user after the row was dropped; a subscription left behind would now call into
    // it.
    signIn({});
    // The report still comes, so it does not depend on the row that started the request.
    ASSERT_TRUE(waitUntil([&] { return statuses.contains(QStringLiteral("Event started successfully")); }));

    // Offline every role is granted, yet there is no controller to ask.
    EventViewModel offline(contextFor(), event());
    // Being allowed by role is not enough here; the row also needs an online context.
    EXPECT_FALSE(offline.StartCommand().CanExecute());
    EXPECT_FALSE(offline.StopCommand().CanExecute());
}

} // namespace
