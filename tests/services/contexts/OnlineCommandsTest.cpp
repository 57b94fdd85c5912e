// The online context's controller commands: each reaches its domain operation with its arguments
// in order; the device-configuration message and the address change with their reports.
#include "support/OnlineFixture.h"

#include "core/IModelParser.h"
#include "model/records/Device.h"
#include "support/FakeDevice.h"
#include "support/ScriptedDialogHost.h"

#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono_literals;
using Repositories::ConnectedMorvContext;
using Repositories::ControllerState;
using TestSupport::FakeController;
using TestSupport::awaitTask;

namespace {

class OnlineCommandsTest : public TestSupport::OnlineFixture {};

/// A device whose record the context can write.
class RecordDevice : public TestSupport::FakeDevice {
public:
    // Passes 9 to the base, the same number that ApplyToModel writes as the record's ID.
    RecordDevice(Types::DeviceTypes type, bool disabled) : FakeDevice(nullptr, type, 9), m_disabled(disabled) {}
    bool Disabled() override { return m_disabled; }
    // Left empty because these tests only go from the device to its record, not back.
    void ParseModel(const Model::Devices::Device&) override {}
    // Fills in just the ID and the type. The type is what the tests look for in the messages sent
    // to the controller.
    void ApplyToModel(Model::Devices::Device& record) override
    {
        record.ID = 9;
        record.Type = Type();
    }

private:
    // Fixed at construction; it decides whether SendDeviceConfigMessageAsync sends the device or
    // skips it.
    bool m_disabled;
};

} // namespace

// Runs each command of the table on one shared context and compares the names, the order and,
// where given, the texts of the parameters that arrived.
TEST_F(OnlineCommandsTest, EachCommandRunsItsOperationWithItsArgumentsInOrder)
{
    using Run = std::function<QCoro::Task<void>(ConnectedMorvContext&)>;
    // One command: the SOAP operation it must reach, the call itself and the parameters expected
    // on the wire.
    struct Row {
        const char* Operation;
        // The lambdas are coroutines without captures, so their frames depend on nothing but the
        // context, which outlives the awaited task.
        Run Call;
        QStringList Parameters; // name=text, in the order sent; a bare name: not compared
    };
    const Row rows[] = {
        {"SendQivNetReset", [](ConnectedMorvContext& c) -> QCoro::Task<void> { co_await c.SendQivNetResetAsync(QStringLiteral("10.0.0.8")); },
         {QStringLiteral("ip=10.0.0.8")}},
        {"KillAnnouncement", [](ConnectedMorvContext& c) -> QCoro::Task<void> { co_await c.KillAnnouncementAsync(QStringLiteral("10.0.0.8"), 77); },
         {QStringLiteral("ip=10.0.0.8"), QStringLiteral("announcementID=77")}},
        {"GetBackupPaths", [](ConnectedMorvContext& c) -> QCoro::Task<void> { co_await c.GetBackupPathsAsync(); }, {}},
        {"BackupConfig", [](ConnectedMorvContext& c) -> QCoro::Task<void> {
             // The backup takes its sysType from the context's current mode and not from an
             // argument, so the mode has to be set before the call.
             c.SetCurrentMode(Repositories::MorvSystemMode::smSkerritMonitoring);
             co_await c.BackupConfigAsync();
         },
         {QStringLiteral("sysType=smSkerritMonitoring")}},
        {"RestoreConfig", [](ConnectedMorvContext& c) -> QCoro::Task<void> { co_await c.RestoreConfigAsync(QStringLiteral("b/1.xml")); },
         {QStringLiteral("filePath=b/1.xml")}},
        {"GetSystemTime", [](ConnectedMorvContext& c) -> QCoro::Task<void> { co_await c.GetSystemTimeAsync(); }, {}},
        {"SetSystemTime", [](ConnectedMorvContext& c) -> QCoro::Task<void> { co_await c.SetSystemTimeAsync(QStringLiteral("12/28/2026 22:00:00")); },
         {QStringLiteral("invariantTime=12/28/2026 22:00:00")}},
        {"StartEvent", [](ConnectedMorvContext& c) -> QCoro::Task<void> { co_await c.StartEventAsync(5); }, {QStringLiteral("eventID=5")}},
        {"StopEvent", [](ConnectedMorvContext& c) -> QCoro::Task<void> { co_await c.StopEventAsync(6); }, {QStringLiteral("eventID=6")}},
        {"LogFaultSuppression",
         [](ConnectedMorvContext& c) -> QCoro::Task<void> { co_await c.LogFaultSuppressionAsync(true, 3, std::nullopt, 12, QStringLiteral("Amp")); },
         {QStringLiteral("isSuppressed=true"), QStringLiteral("deviceId=3"), QStringLiteral("faultType"), QStringLiteral("faultNumber=12"),
          QStringLiteral("description=Amp")}},
        {"PlayVoskels", [](ConnectedMorvContext& c) -> QCoro::Task<void> {
             // The three lists are temporaries that end with this statement, before the task is
             // awaited below. The command therefore may not refer to them after its first
             // suspension.
             auto play = c.PlayVoskelsAsync(QList<qint32>{1}, QList<qint32>{2}, QList<qint32>{3}, 200);
             co_await std::move(play);
         },
         {QStringLiteral("voskelIDs"), QStringLiteral("zoneGroupIDs"), QStringLiteral("zoneIDs"), QStringLiteral("announcementClassID=200")}},
        {"DeleteFreeswitchConfiguration", [](ConnectedMorvContext& c) -> QCoro::Task<void> { co_await c.DeleteFreeswitchConfigurationAsync(); }, {}},
        {"DeleteUser", [](ConnectedMorvContext& c) -> QCoro::Task<void> { co_await c.DeleteUserAsync(QStringLiteral("bob")); },
         {QStringLiteral("userName=bob")}},
        {"SetLevel",
         [](ConnectedMorvContext& c) -> QCoro::Task<void> {
             // Seven arguments, several of them plain numbers that could be swapped unnoticed; the
             // values 4, 2, -6 and 3 all differ so that a mix-up shows.
             co_await c.SetLevelAsync(QStringLiteral("10.0.0.4"), 4, Types::DeviceTypes::USB_1, QStringLiteral("Master"), 2, -6, 3);
         },
         {QStringLiteral("ip=10.0.0.4"), QStringLiteral("deviceID=4"), QStringLiteral("deviceType"), QStringLiteral("name=Master"),
          QStringLiteral("zoneId=2"), QStringLiteral("level=-6"), QStringLiteral("nightTimeOffset=3")}},
        {"GetNetworkProperties", [](ConnectedMorvContext& c) -> QCoro::Task<void> { co_await c.GetNetworkPropertiesAsync(); }, {}},
        {"GetLog", [](ConnectedMorvContext& c) -> QCoro::Task<void> { co_await c.GetLogAsync(QStringLiteral("System")); },
         {QStringLiteral("logName=System")}},
        {"IdentifyDisplay", [](ConnectedMorvContext& c) -> QCoro::Task<void> { co_await c.IdentifyDisplayAsync(QStringLiteral("10.0.0.3")); },
         {QStringLiteral("ip=10.0.0.3")}},
        {"RunSpecialCommand", [](ConnectedMorvContext& c) -> QCoro::Task<void> { co_await c.RunSpecialCommandAsync(QStringLiteral("<X />")); },
         {QStringLiteral("command=<X />")}},
        {"GetOnlineDevices", [](ConnectedMorvContext& c) -> QCoro::Task<void> { co_await c.GetOnlineDevicesAsync(); }, {}},
        {"ForceSkerrit", [](ConnectedMorvContext& c) -> QCoro::Task<void> { co_await c.ForceSkerritAsync(2); }, {QStringLiteral("systemNumber=2")}},
    };
    // Lists and the clock come back empty; ForceSkerrit is refused and still completes.
    for (const char* empty : {"GetBackupPaths", "GetNetworkProperties", "GetLog", "GetOnlineDevices", "GetSystemTime", "BackupConfig"})
        controller.setSoapResult(QLatin1String(empty), QByteArray(""));
    // The row's lambda drops the answer, so this checks that a refusal does not come out as an
    // exception, which would end the test.
    controller.setSoapResult(QStringLiteral("ForceSkerrit"), FakeController::genericResponse(false, QStringLiteral("No partner")));
    // Created once, after the answers are in place, and used by all rows.
    auto context = online();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Operation);
        // Without this the count of calls below would include requests from earlier rows.
        controller.clearRequests();
        // Set by hand before each command, so that Online afterwards can only come from the
        // command's own successful exchange.
        context->SetState(ControllerState::Offline);
        awaitTask(row.Call(*context));
        const auto calls = controller.soapCalls(QLatin1String(row.Operation));
        // Guards the access to calls[0] and shows that the command does not send its operation
        // twice.
        ASSERT_EQ(calls.size(), 1);
        QStringList sent;
        // Goes through what was sent rather than what was expected, so a surplus parameter
        // lengthens the list and fails the comparison.
        for (qsizetype i = 0; i < calls[0].SoapParameters.size(); ++i) {
            const auto& parameter = calls[0].SoapParameters[i];
            // The text is compared only where the expected entry has an equals sign. For
            // "deviceId=3" the sent entry becomes name, sign and text; for the bare "faultType" it
            // stays the name. The index check comes first, since more may have been sent than the
            // row lists.
            const bool compared = i < row.Parameters.size() && row.Parameters[i].contains(u'=');
            // A parameter sent without text shows as "<nil>" and so cannot pass for one with an
            // empty text.
            sent << (compared ? parameter.Name + u'=' + parameter.Text().value_or(QStringLiteral("<nil>")) : parameter.Name);
        }
        EXPECT_EQ(sent, row.Parameters);
        // An answer from the controller is enough for Online, whether it agrees or refuses: the
        // ForceSkerrit row ends here too.
        EXPECT_EQ(context->State(), ControllerState::Online);
        EXPECT_EQ(context->IsOnline(), true);
    }
}

// Covers both answers to an address change: accepted, with two status lines, and refused, with an
// error that carries the controller's message.
TEST_F(OnlineCommandsTest, AnAddressChangeReportsItsOutcome)
{
    auto context = online();
    awaitTask(context->SetNetworkPropertiesAsync(QStringLiteral("10.0.0.9"), QStringLiteral("255.0.0.0"), QStringLiteral("10.0.0.1"),
                                                 QStringLiteral("10.0.0.5")));
    // Lets pending work finish before the reports are read.
    settle();
    const auto call = controller.soapCalls(QStringLiteral("SetNetworkProperties"));
    ASSERT_EQ(call.size(), 1);
    // The last argument is the address held until now. It is checked by name because all four
    // arguments are strings and easily exchanged.
    EXPECT_EQ(call[0].Parameter(u"oldIpAddress")->Text(), QStringLiteral("10.0.0.5"));
    // Compares the whole list, so the two lines must come in this order with nothing else shown.
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("Local IP Address changed.  A reboot will occur shortly.  Please reload the Orn when the "
                                                    "device finishes rebooting"),
                                     QStringLiteral("Done.")}));

    // From here on the same operation is refused; "in use" is the text that has to turn up in the
    // error.
    controller.setSoapResult(QStringLiteral("SetNetworkProperties"), FakeController::genericResponse(false, QStringLiteral("in use")));
    // The refusal reaches the caller in the returned answer and the operator as an error, so both
    // are checked.
    const auto refused = awaitTask(context->SetNetworkPropertiesAsync(QStringLiteral("10.0.0.9"), {}, {}, {}));
    settle();
    EXPECT_FALSE(refused.Success);
    EXPECT_TRUE(errors.contains(QStringLiteral("Error setting local IP Address: in use")));
}

// One device message makes two controller calls, which name the device's type differently. The
// second half sends a disabled device and expects no call at all.
TEST_F(OnlineCommandsTest, ADeviceMessageSendsTheUpdateThenTheDeviceAsItsMainType)
{
    auto context = online();
    QList<QVariant> told;
    // Collects the state given back, so the list shows both how often the callback ran and what it
    // received.
    const auto callback = [&](const DomainServices::GenericResponse& response, const QVariant& state) {
        told << state;
        EXPECT_TRUE(response.Success);
    };
    // A type whose main type differs from itself: the update has to keep BackupPelkoAmpB while the
    // device message has to say PelkoAmpB.
    auto device = std::make_shared<RecordDevice>(Types::DeviceTypes::BackupPelkoAmpB, false);
    const auto answer = awaitTask(context->SendDeviceConfigMessageAsync(device, true, true, callback, QStringLiteral("state")));
    EXPECT_TRUE(answer.Success);
    // One entry means that the callback ran once for the pair of calls, not once for each.
    EXPECT_EQ(told, QList<QVariant>{QStringLiteral("state")});
    const auto update = controller.soapCalls(QStringLiteral("RunSpecialCommand"));
    const auto sent = controller.soapCalls(QStringLiteral("SendToDeviceConfigService"));
    ASSERT_EQ(update.size(), 1);
    ASSERT_EQ(sent.size(), 1);
    const QString updateText = update[0].Parameter(u"command")->Text().value_or(QString());
    EXPECT_TRUE(updateText.startsWith(QStringLiteral("<UpdateData>"))) << updateText.toStdString();
    EXPECT_TRUE(updateText.contains(QStringLiteral("BackupPelkoAmpB")));
    // The forced mark belongs to the device message alone; the update must go out without it even
    // though the other call has it.
    EXPECT_FALSE(updateText.contains(QStringLiteral("ForcedUpdate")));
    const QString node = QString::fromUtf8(sent[0].Parameter(u"node")->Element.ToText());
    // The quotes are part of the search. "BackupPelkoAmpB" in quotes does not contain it, because
    // there the letter before PelkoAmpB is a p and not a quote.
    EXPECT_TRUE(node.contains(QStringLiteral("\"PelkoAmpB\""))) << node.toStdString();
    EXPECT_TRUE(node.contains(QStringLiteral("ForcedUpdate=\"true\"")));
    EXPECT_EQ(sent[0].Parameter(u"waitForResponse")->Text(), QStringLiteral("true"));

    // Disabled: skipped, nothing sent, nobody told.
    controller.clearRequests();
    // The first half left one entry, which would hide whether the callback ran again.
    told.clear();
    // Skipping a disabled device counts as success, so a caller cannot tell it from a sent one by
    // the answer; only the status line says so.
    const auto skipped = awaitTask(context->SendDeviceConfigMessageAsync(std::make_shared<RecordDevice>(Types::DeviceTypes::USB_1, true), false,
                                                                        false, callback, {}));
    settle();
    EXPECT_TRUE(skipped.Success);
    EXPECT_TRUE(statuses.contains(QStringLiteral("Device Disabled.  Update Skipped.")));
    // Looks at all requests, so the update message must be missing as well as the device message.
    EXPECT_TRUE(controller.requests().isEmpty());
    EXPECT_TRUE(told.isEmpty());
}

// The state after a failed device message has to be the one its calls left behind: Offline when
// the connection dropped, Online when the controller answered with a fault.
TEST_F(OnlineCommandsTest, ADeviceMessageThatFailsKeepsTheStateOfItsInnerCalls)
{
    auto context = online();
    auto device = std::make_shared<RecordDevice>(Types::DeviceTypes::USB_1, false);
    // Only the second of the two calls is dropped; the update before it still gets its answer. The
    // state must follow the later call.
    controller.failCall(QStringLiteral("SendToDeviceConfigService"), FakeController::Failure::Dropped(false));
    // No callback and no state are given here, and the failure has to get by without them.
    const auto answer = awaitTask(context->SendDeviceConfigMessageAsync(device, false, true, {}, {}));
    settle();
    EXPECT_FALSE(answer.Success);
    // The caller gets a failed answer with a fixed message instead of an exception.
    EXPECT_EQ(answer.Message, QStringLiteral("No response from device config service"));
    EXPECT_EQ(context->State(), ControllerState::Offline);
    EXPECT_EQ(context->IsOnline(), false);
    EXPECT_TRUE(errors.contains(QStringLiteral("Error sending to device config service")));
    // The hint about the sound card address is shown along with the error, although this device is
    // a USB_1.
    EXPECT_TRUE(errors.contains(QStringLiteral("If you are changing the Dante Soundcard IP Address, it must be manually set in Dante "
                                               "Controller.\nThen the controller and soundcard must be power cycled.")));

    // A refusal is no outage.
    controller.clearFailures();
    // Now the first call gets a fault, which is still an answer from the controller.
    controller.failCall(QStringLiteral("RunSpecialCommand"), FakeController::Failure::WithFault({}, QStringLiteral("No")));
    const auto refused = awaitTask(context->SendDeviceConfigMessageAsync(device, false, true, {}, {}));
    EXPECT_FALSE(refused.Success);
    // The context was Offline from the first half, so this shows that a fault actively brings it
    // back to Online.
    EXPECT_EQ(context->State(), ControllerState::Online);
}

// Calls the callback directly with four answers. Two of them must show an error and the other two
// must stay silent.
TEST_F(OnlineCommandsTest, TheDeviceConfigAnswerIsShownCut)
{
    ConnectedMorvContext context(std::make_shared<ConfigurationObjects::Morv>());
    auto device = std::make_shared<RecordDevice>(Types::DeviceTypes::USB_1, false);
    device->Name = QStringLiteral("Amp 3");
    // Thirty lines, well above what the shown text may hold, so that the cut takes effect.
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines << QStringLiteral("line %1").arg(i);
    // One object reused for all four calls, changed in between; each step below relies on the
    // fields left by the one before.
    DomainServices::GenericResponse answer;
    answer.Success = true;
    answer.Message = lines.join(u'\n');
    // A variant keeps the exact type it was made from, so the device goes in as a pointer to the
    // interface. Stored as a RecordDevice pointer, it would be a different type to whoever reads
    // it.
    context.SendToDeviceConfigCallback(answer, QVariant::fromValue(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>(device)));
    // A successful answer without a message means that there is nothing to tell, so no error is
    // added.
    answer.Message = QString();
    context.SendToDeviceConfigCallback(answer, QVariant::fromValue(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>(device)));
    answer.Message = QStringLiteral("x");
    // The state is not a device here, and the successful answer is dropped without an error.
    context.SendToDeviceConfigCallback(answer, QStringLiteral("not a device"));
    // A failed answer is reported even without a device, with its message after the colon.
    answer.Success = false;
    answer.Message = QStringLiteral("busy");
    context.SendToDeviceConfigCallback(answer, {});
    settle();
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].startsWith(QString(40, u'*') + QStringLiteral("\r\nThere was an error applying configuration for device: Amp 3\r\n\r\nline 0")));
    EXPECT_EQ(errors[0].count(u'\n'), 16);
    EXPECT_EQ(errors[1], QStringLiteral("Error sending to Device Config: busy"));
}

namespace {

/// Records the controller operations the commands run.
class CommandContext : public ConnectedMorvContext {
public:
    using ConnectedMorvContext::ConnectedMorvContext;
    // Raised by the overrides below, so a test can tell a command that ran its operation from one
    // that stopped at the question.
    int Reboots = 0;
    int Restarts = 0;

protected:
    // Answers at once without a controller, which is enough for the command to go on and leave the
    // application.
    QCoro::Task<GenericResponse> RebootSystemAsync() override
    {
        ++Reboots;
        co_return GenericResponse{};
    }
    QCoro::Task<> RestartServicesAsync() override
    {
        ++Restarts;
        // Thrown inside a coroutine, the exception is kept in the task and reaches the command
        // when it awaits it.
        throw std::runtime_error("refused");
        // Never reached, but it makes this function a coroutine. Without it the exception would
        // leave the call itself, before there is a task to await.
        co_return;
    }
};

} // namespace

// Executes the reboot twice, declined and then confirmed, and after that a restart whose operation
// throws.
TEST_F(OnlineCommandsTest, TheRebootAsksFirstAndAFailedRestartIsReported)
{
    auto host = std::make_shared<TestSupport::ScriptedDialogHost>();
    // The dialog host is shared by the whole process, so it is taken out again at the end of the
    // test.
    GUI::Messages::SetDialogHost(host);
    CommandContext context(std::make_shared<ConfigurationObjects::Morv>());
    int exits = 0;
    // Counts the requests to leave instead of ending the test program.
    context.SetExitApplication([&] { ++exits; });
    // Used up in order, one for each dialog: the first reboot is declined, the second confirmed.
    host->Answers = {Platform::ContentDialogResult::Secondary, Platform::ContentDialogResult::Primary};
    context.RebootCommand().Execute();
    settle();
    EXPECT_EQ(context.Reboots, 0);
    context.RebootCommand().Execute();
    settle();
    EXPECT_EQ(context.Reboots, 1);
    // Still one after both rounds, so the declined reboot did not leave the application either.
    EXPECT_EQ(exits, 1);
    // One question for each Execute, the confirmed one included.
    ASSERT_EQ(host->Shown.size(), 2);
    // The configuration is a bare one, and the question names it "Unknown" instead of leaving a
    // gap.
    EXPECT_EQ(host->Shown[0].Content, QStringLiteral("Are you sure you wish to reboot Unknown?"));
    // The default is the answer that declines, so that confirming takes a deliberate choice.
    EXPECT_EQ(host->Shown[0].DefaultButton, Platform::ContentDialogButton::Secondary);
    // Only while online.
    context.SetState(ControllerState::Offline);
    EXPECT_FALSE(context.RebootCommand().CanExecute());

    // The context is still Offline from the check above, and unlike the reboot this command runs
    // all the same.
    context.RestartServicesCommand().Execute();
    settle();
    EXPECT_EQ(context.Restarts, 1);
    // The exception must end up as this text and go no further; its own message, "refused", is not
    // part of it.
    EXPECT_TRUE(errors.contains(QStringLiteral("Error restarting services")));
    GUI::Messages::SetDialogHost(nullptr);
}
