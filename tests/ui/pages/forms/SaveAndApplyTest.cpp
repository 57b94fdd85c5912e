// The save-and-apply sequence as one table: form, what happens (the save refused or failing, the
// send failing or refused, success, offline, a disabled device) and Apply or OK, against the test
// controller; the texts shown in order, what the controller received and whether the form closed.

#include "ui/pages/forms/SaveAndApply.h"

#include "support/OnlineFixture.h"
#include "support/TaskWait.h"
#include "ui/pages/commands/DeviceCommands.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::FakeController;
using Views::Commands::DeviceCommands;
using Views::Common::SaveAndApply;
using Form = SaveAndApply::Form;
using Trigger = SaveAndApply::Trigger;

// Names what goes wrong in a row, if anything. SaveRefused and SaveFails are played by the save
// function, SendFails and Refused by the test controller, Offline by the context's state, and
// Disabled by the request's own flag.
enum class What { SaveRefused, SaveFails, SendFails, Refused, Success, Offline, Disabled };

// One row: the first three fields set the scene, the rest is what must come of it. Statuses and
// Errors are compared whole, so a missing, extra or reordered text fails the row. Sent means
// exactly one device call, not just some.
struct Case {
    Form Kind;
    Trigger On;
    What Happens;
    QStringList Statuses;
    QStringList Errors;
    bool Sent;
    bool Closed;
};

QString S(const char* text) { return QString::fromUtf8(text); }

class SaveAndApplyTest : public TestSupport::OnlineFixture {
protected:
    // Builds the document to send for each form from an empty model. Its content does not matter
    // here; the test looks just for the permanent flag in what arrives.
    pugi::xml_document element(Form form) const
    {
        switch (form) {
        case Form::Ambient:
            return DeviceCommands::AmbientDocument(Model::Devices::Ambient{}, true);
        case Form::Eq:
            return DeviceCommands::EqDocument(Model::EQ{}, true);
        case Form::MonitorTest:
            return DeviceCommands::MonitorTestDocument(Model::Devices::MonitorTest{}, true);
        }
        // Reached just for a value outside the enumeration, and gives an empty document.
        return {};
    }
};

TEST_F(SaveAndApplyTest, TextsSendsAndClosingFollowTheFormsRow)
{
    const QString eqSaving = S("Saving EQ to disk");
    const QString eqSending = S("Sending to Device Config Service");
    const QString amSaving = S("Saving Ambient to disk");
    const QString amSending = S("Sending ambient to Device Config Service");
    // The monitor test reports the finished save and the start of the send in one status of two
    // lines, where the other forms show the sending alone.
    const QString mtSending = S("Mon/Test Saved Successfully\nSending to Device Config Service");
    const QString noResponse = S("No response from Device Config Service");
    // Small differences between the forms are intended and compared exactly. The monitor test
    // writes its name in lower case on Apply and in capitals on OK, a failed EQ save has one text
    // for Apply and another for OK, and a failed send gives two errors for EQ and the monitor test
    // but one for ambient. A disabled device is still saved to disk, but gets no send and no
    // further status.
    const QList<Case> cases{
        // EQ: OK closes once the save reply was handled, whatever it was.
        {Form::Eq, Trigger::Apply, What::Success, {eqSaving, eqSending, S("EQ successfully saved and applied")}, {}, true, false},
        {Form::Eq, Trigger::Ok, What::Success, {eqSaving, eqSending, S("EQ successfully saved and applied")}, {}, true, true},
        {Form::Eq, Trigger::Ok, What::SaveRefused, {eqSaving}, {S("Problem saving EQ: Disk full")}, false, true},
        {Form::Eq, Trigger::Apply, What::SaveFails, {eqSaving}, {S("Error applying EQ")}, false, false},
        {Form::Eq, Trigger::Ok, What::SaveFails, {eqSaving}, {S("Error saving data")}, false, true},
        {Form::Eq, Trigger::Apply, What::SendFails, {eqSaving, eqSending}, {S("Error sending to Device Config service"), noResponse}, true, false},
        {Form::Eq, Trigger::Apply, What::Refused, {eqSaving, eqSending}, {S("Problem applying EQ to device: Rejected")}, true, false},
        {Form::Eq, Trigger::Ok, What::Offline, {eqSaving}, {}, false, true},
        {Form::Eq, Trigger::Apply, What::Disabled, {eqSaving}, {}, false, false},
        // Ambient: OK closes after the save step; offline it closes without saving.
        {Form::Ambient, Trigger::Ok, What::Success, {amSaving, amSending, S("Ambient saved and applied successfully")}, {}, true, true},
        {Form::Ambient, Trigger::Ok, What::SaveRefused, {amSaving}, {S("Problem saving Ambient: Disk full")}, false, true},
        {Form::Ambient, Trigger::Ok, What::SaveFails, {amSaving}, {S("Error saving ambient")}, false, true},
        {Form::Ambient, Trigger::Apply, What::SendFails, {amSaving, amSending}, {S("Error sending to device discovery")}, true, false},
        {Form::Ambient, Trigger::Apply, What::Refused, {amSaving, amSending}, {S("Problem applying ambient: Rejected")}, true, false},
        {Form::Ambient, Trigger::Ok, What::Offline, {}, {}, false, true},
        // Monitor test: OK closes only after a successful save.
        {Form::MonitorTest, Trigger::Apply, What::Success, {S("Saving monitor test to disk"), mtSending, S("Monitor Test applied successfully")}, {}, true, false},
        {Form::MonitorTest, Trigger::Ok, What::Success, {S("Saving Monitor Test to disk"), mtSending, S("Monitor Test applied successfully")}, {}, true, true},
        {Form::MonitorTest, Trigger::Ok, What::SaveRefused, {S("Saving Monitor Test to disk")}, {S("Problem saving Monitor Test: Disk full")}, false, false},
        {Form::MonitorTest, Trigger::Ok, What::SaveFails, {S("Saving Monitor Test to disk")}, {S("Error saving Monitor Test")}, false, false},
        {Form::MonitorTest, Trigger::Apply, What::SendFails, {S("Saving monitor test to disk"), mtSending}, {S("Error changing Mon/Test settings"), noResponse}, true, false},
        {Form::MonitorTest, Trigger::Ok, What::Disabled, {S("Saving Monitor Test to disk")}, {}, false, true},
        {Form::MonitorTest, Trigger::Ok, What::Offline, {}, {}, false, true},
    };
    // All rows share this context and the controller, so each row has to undo what the one before
    // it set.
    auto context = online();
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(row++);
        controller.clearRequests();
        controller.clearFailures();
        // The message is set for successful replies too; it may show up only in the rows where the
        // service refuses.
        controller.setSoapResult(S("SendToDeviceConfigService"), FakeController::genericResponse(c.Happens != What::Refused, S("Rejected")));
        if (c.Happens == What::SendFails)
            controller.failCall(S("SendToDeviceConfigService"), FakeController::Failure::WithFault({}, S("Busy"), false));
        // Set in both directions, since an Offline row would otherwise leave the rows after it
        // offline.
        context->SetState(c.Happens == What::Offline ? Repositories::ControllerState::Offline : Repositories::ControllerState::Online);
        statuses.clear();
        errors.clear();
        bool closed = false;
        int saves = 0;
        SaveAndApply::Request request;
        request.Kind = c.Kind;
        request.On = c.On;
        request.DeviceEnabled = c.Happens != What::Disabled;
        // These functions refer to locals of this loop turn, so the request must not outlive it.
        // Awaiting the task below ends the sequence before they go.
        request.Element = [&] { return element(c.Kind); };
        request.Close = [&] { closed = true; };
        const What happens = c.Happens;
        request.Save = [&saves, happens]() -> QCoro::Task<DomainServices::GenericResponse> {
            // Counted before the possible exception, so a failed save still counts as one attempt.
            ++saves;
            // Thrown inside a coroutine, the exception reaches the sequence when it awaits the
            // save, as a lost connection would.
            if (happens == What::SaveFails)
                throw std::runtime_error("the data service is gone");
            DomainServices::GenericResponse reply;
            reply.Success = happens != What::SaveRefused;
            if (!reply.Success)
                reply.Message = QStringLiteral("Disk full");
            co_return reply;
        };
        const auto outcome = TestSupport::awaitTask(SaveAndApply::RunAsync(*context, std::move(request)));
        // Lets events still queued run before the recorded texts are compared.
        settle();
        EXPECT_EQ(statuses, c.Statuses) << joined(statuses);
        EXPECT_EQ(errors, c.Errors) << joined(errors);
        const auto sent = controller.soapCalls(S("SendToDeviceConfigService"));
        // Must stop the row on a mismatch, because the next check reads the first call.
        ASSERT_EQ(sent.size(), c.Sent ? 1 : 0);
        if (c.Sent) {
            EXPECT_TRUE(QString::fromUtf8(sent[0].Parameter(u"node")->Element.ToText()).contains(S("MakePerm=\"True\"")));
        }
        EXPECT_EQ(closed, c.Closed);
        // Closing is reported twice, by the callback and in the outcome, and the two have to
        // agree.
        EXPECT_EQ(outcome.Closed, c.Closed);
        // The condition groups as (offline and not EQ) ? 0 : 1. An ambient form offline never
        // calls its save, while EQ offline saves once and just skips the send.
        EXPECT_EQ(saves, c.Happens == What::Offline && c.Kind != Form::Eq ? 0 : 1);
    }
}

} // namespace
