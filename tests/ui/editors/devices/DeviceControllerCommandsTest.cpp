// The device editor's controller commands against the test controller: the forced update with and
// without a save first, its failure texts, and the Dante import, each checked against what the
// controller recorded.

#include "config/actions/MorvAction.h"
#include "config/devices/Device.h"
#include "config/devices/endpoints/DanteModule.h"
#include "config/devices/endpoints/DanteReceiver.h"
#include "config/devices/endpoints/DanteTransmitter.h"
#include "config/devices/endpoints/SipExtension.h"
#include "core/Messages.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "support/FakeController.h"
#include "support/FakeSettings.h"
#include "support/RealRoot.h"
#include "support/RecordingWindow.h"
#include "support/Screenshots.h"
#include "support/ScriptedDialogHost.h"
#include "support/TaskWait.h"
#include "ui/editors/devices/DeviceEditor.h"
#include "ui/editors/devices/DeviceListEdits.h"
#include "ui/framework/controls/ListSelectorDialog.h"
#include "ui/framework/dataform/QivDataForm.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Controls::Devices::DanteDeviceSelectionViewModel;
using Controls::Devices::DeviceEditor;
using ConfigurationObjects::Devices::DanteModule;
using ConfigurationObjects::Devices::Device;
using Platform::ContentDialogResult;
using TestSupport::FakeController;
using Types::DeviceTypes;

// Tests pick devices by index: 0 is the amplifier frame, 1 the telephone interface, 2 the USB
// device, 3 and 4 the generic Dante devices. The editor is declared after the site, the context
// and the window, and so is destroyed before them.
struct DeviceControllerCommandsTest : ::testing::Test {
    TestSupport::FakeSettings settings{400};
    FakeController controller;
    TestSupport::RealSite site = TestSupport::BuildRealRoot({{DeviceTypes::CardAmpFrame, 1, {}},
                                                             {DeviceTypes::TelephoneInterface, 2, {}},
                                                             {DeviceTypes::USB_1, 3, {}},
                                                             {DeviceTypes::GenericDanteDevice, 4, {}},
                                                             {DeviceTypes::GenericDanteDevice, 5, {}}});
    std::unique_ptr<Repositories::ConnectedMorvContext> context;
    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
    // The dialog host is shared by the whole process. The one in place is remembered before SetUp
    // replaces it, and TearDown puts it back for later tests.
    std::shared_ptr<Platform::IContentDialogHost> previousHost = GUI::Messages::DialogHost();
    TestSupport::RecordingWindow window;
    DeviceEditor editor;
    QStringList errors;
    QStringList statuses;
    // Both message handlers are registered with this object as their receiver. It is declared
    // after the two lists they append to, so it is destroyed before them.
    QObject receiver;

    void SetUp() override
    {
        // The controller has to be running before its port is read for the context's address
        // below.
        controller.start();
        site.Root->SetSoundcardType(Types::SoundcardTypes::DanteSoundcard16Channel);
        for (qsizetype i = 0; i < site.Devices.size(); ++i)
            site.Devices[i]->SetIP(QStringLiteral("10.0.0.%1").arg(i + 10));
        // The set-up itself changes the system. Without this mark each test would begin with
        // unsaved changes, and a reinitialise would stop to ask about saving.
        site.Root->MarkClean();
        context = std::make_unique<Repositories::ConnectedMorvContext>(site.Root);
        context->SetIpAddress(QStringLiteral("127.0.0.1:%1").arg(controller.port()));
        window.Saves = true;
        context->SetMainWindow(&window);
        GUI::Messages::SetDialogHost(host);
        GUI::Messages::RegisterErrorHandler(&receiver, [this](const QString& text) { errors.append(text); });
        GUI::Messages::RegisterStatusHandler(&receiver, [this](const QString& text) { statuses.append(text); });
        editor.SetContext(context.get());
    }
    void TearDown() override
    {
        // The window is destroyed before the context, so the context must let go of its pointer
        // first.
        context->SetMainWindow(nullptr);
        GUI::Messages::SetDialogHost(previousHost);
        // The flag is static and a reinitialise sets it, so it would otherwise carry over into the
        // next test.
        DeviceEditor::SetIgnoreNextCommit(false);
    }
    // Commands run on after the click has returned. This waits until the editor counts none
    // running, then processes events twice, so that work queued during the first pass is delivered
    // as well. Results are checked after this call.
    void finish()
    {
        EXPECT_TRUE(TestSupport::waitUntil([this] { return editor.RunningCommands() == 0; }));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Counts what reached the controller since its requests were last cleared, refused calls
    // included.
    qsizetype sent() const { return controller.soapCalls(QStringLiteral("SendToDeviceConfigService")).size(); }
};

// The cases share one site, controller and editor, so each iteration first resets the recorders,
// and whatever a case changes on a device is still there for the next one.
TEST_F(DeviceControllerCommandsTest, ReinitialiseSendsWhatWasSaved)
{
    struct Case {
        const char* Name;
        int DeviceIndex;
        bool Unsaved;
        // The answer the scripted host gives to the save question. Left absent, it also states
        // that the question must not appear at all.
        std::optional<ContentDialogResult> Answer;
        bool Saves;
        std::function<void(FakeController&, Device&)> Arrange;
        int SaveCalls;
        // Calls that arrive at the service, whether or not it accepts them: "Device busy" counts
        // as 1 sent with no success.
        qsizetype Sent;
        const char* Error;   // expected among the errors, or none
        bool Success;        // the status "Success"
    };
    // The order matters. The telephone interface is tried without extensions before a later case
    // adds one for good, and the frame loses its address in the last case because the earlier ones
    // still have to send it.
    const Case cases[]{
        {"saved: sent at once", 0, false, {}, true, {}, 0, 1, nullptr, true},
        {"unsaved, No: nothing saved or sent", 0, true, ContentDialogResult::Secondary, true, {}, 0, 0, nullptr, false},
        {"unsaved, Yes: saved, then sent", 0, true, ContentDialogResult::Primary, true, {}, 1, 1, nullptr, true},
        {"unsaved, Yes, the save fails: nothing sent", 0, true, ContentDialogResult::Primary, false, {}, 1, 0, nullptr, false},
        {"the service refuses", 0, false, {}, true,
         [](FakeController& c, Device&) { c.setSoapResult(QStringLiteral("SendToDeviceConfigService"), FakeController::genericResponse(false, QStringLiteral("Device busy"))); },
         0, 1, "Device busy", false},
        {"the service refuses without a message", 0, false, {}, true,
         [](FakeController& c, Device&) { c.setSoapResult(QStringLiteral("SendToDeviceConfigService"), FakeController::genericResponse(false)); },
         0, 1, "Error sending device config message", false},
        {"a telephone interface without SIP extensions", 1, false, {}, true, {}, 0, 0, "Device has no configured function, aborting update.", false},
        {"a telephone interface with a SIP user", 1, false, {}, true,
         [](FakeController&, Device& phone) {
             // One extension with SIP user 2001 is enough: the device whose update was aborted in
             // the case before is now sent.
             auto extension = std::make_shared<ConfigurationObjects::Devices::SipExtension>(&phone, true, false);
             extension->SetExtensionString(QStringLiteral("2001"));
             extension->SetSIPUser(QStringLiteral("2001"));
             phone.AddSipExtension(extension);
             extension->DefinedAction()->SetType(Types::ActionTypes::Delayed);
         },
         0, 1, nullptr, true},
        {"the sound card's warning", 2, false, {}, true, {}, 0, 1,
         "If you are changing the Dante Soundcard IP Address, it must be manually set in Dante Controller.\nThen the controller and soundcard must be power cycled.", true},
        {"a device that does not validate", 0, false, {}, true, [](FakeController&, Device& d) { d.SetIP(QString()); }, 0, 0,
         "There are errors in the device.  Please correct.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Device& device = *site.Devices[c.DeviceIndex];
        if (c.Arrange)
            c.Arrange(controller, device);
        // Save result, call count, answers and messages are set anew for each case. Otherwise the
        // save counted for "Yes: saved, then sent" would make the failed save after it look like
        // two.
        window.Saves = c.Saves;
        window.SaveCalls = 0;
        host->Shown.clear();
        host->Answers.clear();
        if (c.Answer)
            host->Answers.push_back(*c.Answer);
        errors.clear();
        statuses.clear();
        controller.clearRequests();
        editor.SetEditDevice(site.Devices[c.DeviceIndex]);
        // Showing and checking a device completes it (first reads add what its type implies, an
        // extension picks its ports): saved from here.
        device.ValidateDevice();
        // Changes still queued from showing the device have to arrive before the mark. Arriving
        // later, they would count as unsaved and bring up the question in cases that expect none.
        QCoreApplication::processEvents();
        site.Root->MarkClean();
        // The unsaved change is made on device 3 while device 0 is the one sent, so the question
        // covers the system and not just the edited device. The case name serves as text because
        // it differs each time and is therefore a real change.
        if (c.Unsaved)
            site.Devices[3]->SetDescription(QString::fromLatin1(c.Name));

        editor.btnReinitialize_Click();
        EXPECT_TRUE(DeviceEditor::IgnoreNextCommit());
        finish();
        EXPECT_EQ(window.SaveCalls, c.SaveCalls);
        EXPECT_EQ(sent(), c.Sent);
        // An answered case must have asked exactly once, the others not at all.
        EXPECT_EQ(host->Shown.size(), c.Answer ? 1 : 0);
        if (c.Answer) {
            EXPECT_EQ(host->Shown.value(0).Content, "There have been changes to the system.  Do you wish to save changes?");
        }
        // An expected text may stand beside others, so it is searched for, while a case without
        // one demands an empty list. An error entry does not rule out success: the sound card's
        // warning appears and its update still succeeds.
        if (c.Error) {
            EXPECT_TRUE(errors.contains(QString::fromUtf8(c.Error))) << errors.join(" | ").toStdString();
        } else {
            EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
        }
        EXPECT_EQ(statuses.contains("Success"), c.Success) << statuses.join(" | ").toStdString();
        // The second condition keeps last() away from an empty list when the count expected above
        // was not met.
        if (c.Sent && sent() > 0) {
            const auto call = controller.soapCalls(QStringLiteral("SendToDeviceConfigService")).last();
            // The device travels as an XML node, and the forced update shows as an attribute on
            // it. Counting calls alone would not tell it from an ordinary send.
            EXPECT_TRUE(QString::fromUtf8(call.Parameter(u"node")->Element.ToText()).contains("ForcedUpdate=\"true\""));
            EXPECT_EQ(call.Parameter(u"waitForResponse")->Text(), QStringLiteral("true"));
        }
        // The refusing cases replace the service's answer, and it would stay replaced. Without
        // this line the telephone case with a SIP user would still be refused.
        controller.setSoapResult(QStringLiteral("SendToDeviceConfigService"), FakeController::genericResponse(true));
    }
}

// A discovered generic Dante device as the controller answers it.
QByteArray discovered(const QList<QByteArray>& addresses, const QList<QPair<QByteArray, QList<QByteArray>>>& modules)
{
    // The a and b prefixes are used but not declared here, so the answer this fragment is placed
    // in has to declare them.
    QByteArray xml = "<a:DiscoveredDevice><a:DanteModules>";
    for (const auto& [name, channels] : modules) {
        // Each channel name yields one receiver and one transmitter: "a" becomes "a-rx" and
        // "a-tx", which lets the checks tell the two directions apart.
        xml += "<a:DanteModule><a:Name>" + name + "</a:Name><a:Receivers>";
        for (const auto& channel : channels)
            xml += "<b:string>" + channel + "-rx</b:string>";
        xml += "</a:Receivers><a:Transmitters>";
        for (const auto& channel : channels)
            xml += "<b:string>" + channel + "-tx</b:string>";
        xml += "</a:Transmitters></a:DanteModule>";
    }
    xml += "</a:DanteModules>";
    // Without addresses the whole element is left out and not sent empty. That is how the device
    // listed as "Device at " comes about.
    if (!addresses.isEmpty()) {
        xml += "<a:IpAddresses>";
        for (const auto& address : addresses)
            xml += "<b:string>" + address + "</b:string>";
        xml += "</a:IpAddresses>";
    }
    return xml + "<a:Type>GenericDanteDevice</a:Type></a:DiscoveredDevice>";
}

QStringList channelsOf(DanteModule& module)
{
    // Flattens a module into one list, transmitters before receivers, each with its number and
    // name, as in "tx1 a-tx". A single comparison then covers names, numbering and order.
    QStringList shown;
    for (const auto& tx : module.DanteTransmitters())
        shown.append(QStringLiteral("tx%1 %2").arg(dynamic_cast<ConfigurationObjects::Devices::DanteTransmitter*>(tx.get())->Number()).arg(tx->Name().value_or("")));
    for (const auto& rx : module.DanteReceivers())
        shown.append(QStringLiteral("rx%1 %2").arg(dynamic_cast<ConfigurationObjects::Devices::DanteReceiver*>(rx.get())->Number()).arg(rx->Name().value_or("")));
    return shown;
}

Shared::Controls::ListSelectorDialog* selectionDialog()
{
    // The dialog appears only once the controller has answered, so it is waited for. The result
    // stays null when the wait runs out, which callers assert on.
    Shared::Controls::ListSelectorDialog* found = nullptr;
    TestSupport::waitUntil([&] {
        // A dialog from an earlier import may still exist after it was closed, so only a visible
        // one counts.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<Shared::Controls::ListSelectorDialog*>(widget); dialog && dialog->isVisible())
                found = dialog;
        return found != nullptr;
    });
    return found;
}

// Several imports run in a row on the same target, and each one changes which names are in use for
// the next: first d1 and d2, then "bare", then an answer without any candidate, and last a failed
// call.
TEST_F(DeviceControllerCommandsTest, DanteImport)
{
    Device& target = *site.Devices[3];
    Device& other = *site.Devices[4];
    std::dynamic_pointer_cast<DanteModule>(other.DanteModules().at(0))->SetName(QStringLiteral("used-elsewhere"));
    std::dynamic_pointer_cast<DanteModule>(target.DanteModules().at(0))->SetName(QStringLiteral("mine"));
    // The first import has to replace this address with that of the chosen device.
    std::dynamic_pointer_cast<DanteModule>(target.DanteModules().at(0))->SetIpAddress(QStringLiteral("10.9.9.9"));
    editor.SetEditDevice(site.Devices[3]);

    // Names in use anywhere (also the edited device's own) are not offered; an unaddressed one is.
    controller.setSoapResult(QStringLiteral("GetOnlineDevices"),
                             discovered({"10.1.1.1"}, {{"used-elsewhere", {"a"}}}) + discovered({"10.1.1.2"}, {{"mine", {"a"}}})
                                 + discovered({"10.1.1.3", "10.1.1.4"}, {{"d1", {"a", "b"}}, {"d2", {"c"}}}) + discovered({}, {{"bare", {"z"}}}));
    editor.BtnImportGenericDevices_Click();
    auto* dialog = selectionDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Prompt(), "Please select Dante device");
    // The controller reports four devices. "used-elsewhere" and "mine" drop out by name, which
    // leaves the one with d1 and d2 and the one without an address.
    ASSERT_EQ(dialog->Items().size(), 2);
    ASSERT_EQ(dialog->Selector()->count(), 2);
    EXPECT_EQ(dialog->Selector()->item(0)->text(), "Device at 10.1.1.3");
    EXPECT_EQ(dialog->Selector()->item(1)->text(), "Device at ");
    EXPECT_FALSE(dialog->IsPrimaryButtonEnabled());
    // Nothing is selected at first and the primary button is disabled, so an item has to be chosen
    // before the click can import anything.
    dialog->SetSelectedItem(dialog->Items().at(0));
    dialog->resize(360, 240);
    TestSupport::saveScreenshot(*dialog, "dante-device-selection");
    dialog->PrimaryButton()->click();
    finish();
    EXPECT_EQ(controller.soapCalls(QStringLiteral("GetOnlineDevices")).size(), 1);

    // Two modules into one: the first updated, a second added, channels numbered from 1.
    ASSERT_EQ(target.DanteModules().size(), 2);
    auto first = std::dynamic_pointer_cast<DanteModule>(target.DanteModules().at(0));
    auto second = std::dynamic_pointer_cast<DanteModule>(target.DanteModules().at(1));
    EXPECT_EQ(first->Name(), "d1");
    EXPECT_EQ(first->IpAddress(), "10.1.1.3");
    EXPECT_EQ(channelsOf(*first), (QStringList{"tx1 a-tx", "tx2 b-tx", "rx1 a-rx", "rx2 b-rx"}));
    EXPECT_EQ(second->Name(), "d2");
    // The owner is held as an interface pointer, so the device is cast to that base before the two
    // are compared.
    EXPECT_EQ(second->Owner(), static_cast<ConfigurationObjects::Devices::Interfaces::IDanteModuleOwner*>(&target));
    EXPECT_EQ(channelsOf(*second), (QStringList{"tx1 c-tx", "rx1 c-rx"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();

    // Two into three, from the device without an address: the third stays, addresses are kept.
    auto third = std::make_shared<DanteModule>(&target);
    third->SetName(QStringLiteral("third"));
    target.AddDanteModule(third);
    editor.BtnImportGenericDevices_Click();
    dialog = selectionDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->Items().size(), 2) << "d1 and d2 are in use now, \"mine\" no longer";
    EXPECT_EQ(dialog->Selector()->item(0)->text(), "Device at 10.1.1.2");
    // Item 1 is the device without an address, whose single module is "bare". Only the target's
    // first module takes a new name, d1 becoming "bare", while d2 and "third" keep their places.
    dialog->SetSelectedItem(dialog->Items().at(1));
    dialog->PrimaryButton()->click();
    finish();
    ASSERT_EQ(target.DanteModules().size(), 3);
    EXPECT_EQ(target.DanteModules().at(0)->Name(), "bare");
    EXPECT_EQ(target.DanteModules().at(0)->IpAddress(), "10.1.1.3") << "no address: the module keeps its own";
    EXPECT_EQ(target.DanteModules().at(1)->Name(), "d2");
    EXPECT_EQ(target.DanteModules().at(2), third);
    EXPECT_EQ(third->Name(), "third");

    // No candidate left.
    controller.setSoapResult(QStringLiteral("GetOnlineDevices"), discovered({"10.1.1.9"}, {{"bare", {"x"}}}));
    // The target's first module is now called "bare", so the one device reported is already in
    // use. No dialog opens, which is why the test waits for the command and not for a selection.
    editor.BtnImportGenericDevices_Click();
    finish();
    EXPECT_EQ(errors, QStringList{"No devices available"});

    // The controller fails the question.
    errors.clear();
    controller.failCall(QStringLiteral("GetOnlineDevices"), FakeController::Failure::WithStatus(500));
    editor.BtnImportGenericDevices_Click();
    finish();
    EXPECT_TRUE(errors.contains("Error selecting Dante device")) << errors.join(" | ").toStdString();
}

TEST_F(DeviceControllerCommandsTest, FailuresBeforeTheSend)
{
    Device& frame = *site.Devices[0];
    editor.SetEditDevice(site.Devices[0]);

    // The question itself fails (no host to ask with).
    frame.SetDescription(QStringLiteral("unsaved"));
    // The host has to stay away until finish() returns, because the command may ask its question
    // only after the click. Putting it back earlier could let the question through.
    GUI::Messages::SetDialogHost(nullptr);
    editor.btnReinitialize_Click();
    finish();
    GUI::Messages::SetDialogHost(host);
    EXPECT_EQ(errors, QStringList{"Error verifying changes."});
    EXPECT_EQ(sent(), 0);

    // The forced update checks the device again.
    errors.clear();
    frame.SetIP(QString());
    // Called directly and not through the button. The button reports an invalid device with "There
    // are errors in the device.", whereas this step has its own check and its own text.
    editor.SendForcedUpdate(false);
    finish();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("Validation Error: ")) << errors[0].toStdString();
    EXPECT_EQ(sent(), 0);

    // Offline: the local steps only, no message.
    errors.clear();
    // With the address back and the changes marked clean, neither the validation nor the save
    // question can produce a message of its own.
    frame.SetIP(QStringLiteral("10.0.0.10"));
    site.Root->MarkClean();
    auto offline = std::make_shared<Repositories::InMemoryMorvContext>(site.Root);
    editor.SetContext(offline.get());
    editor.btnReinitialize_Click();
    editor.BtnImportGenericDevices_Click();
    finish();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
    // The requests were never cleared in this test, so this also covers the two failures above:
    // nothing reached the controller from any of them.
    EXPECT_TRUE(controller.requests().isEmpty());
}

TEST(DanteCandidatesTest, AbsentListsAndNames)
{
    // Three degrees of absence: "bare" has neither modules nor addresses, "unnamed" has a module
    // whose fields are all absent, and the station is of another type and must be filtered out.
    DomainServices::DiscoveredDevice bare;
    bare.Type = DeviceTypes::GenericDanteDevice;
    DomainServices::DiscoveredDevice unnamed = bare;
    unnamed.DanteModules = QList<DomainServices::DanteModule>{{std::nullopt, std::nullopt, std::nullopt}};
    unnamed.IpAddresses = QList<QString>{QStringLiteral("10.0.0.1")};
    DomainServices::DiscoveredDevice station;
    station.Type = DeviceTypes::StationM33;
    // The names in use hold one null string. An absent module name must not be taken for it, or
    // "unnamed" would be dropped and one candidate would remain.
    const auto candidates = Controls::Devices::DeviceListEdits::DanteCandidates({bare, unnamed, station}, {QString()});
    ASSERT_EQ(candidates.size(), 2) << "an absent name is never in use";
    EXPECT_EQ(candidates[0].IpAddress, QString());
    EXPECT_TRUE(candidates[0].DanteModules.isEmpty());
    EXPECT_EQ(candidates[1].DisplayString(), "Device at 10.0.0.1");
}

TEST_F(DeviceControllerCommandsTest, SpeakerSoftwareNeedsItsSetting)
{
    // The settings name no program yet, so the click has to report which setting is needed and
    // start nothing.
    editor.btnOpenTRIBOSoftware_Click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("Programs/SpeakerSoftware")) << errors[0].toStdString();
    // No program exists at this path, so the start fails. The errors are not cleared in between,
    // which makes this the second entry.
    settings->SetSpeakerSoftwareProgram(QStringLiteral("/nonexistent/speaker-tool; rm -rf /"));
    editor.btnOpenTRIBOSoftware_Click();
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[1].startsWith("Could not start the speaker configuration program"));
}

} // namespace
