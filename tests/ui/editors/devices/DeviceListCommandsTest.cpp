// The device editor's list commands over real devices: zone matching as a plain function, the
// one-to-one routing, slots and latches, SIP extensions, group members with a scripted dialog
// host, and the station model picker.

#include "config/actions/MorvAction.h"
#include "config/devices/Device.h"
#include "config/devices/LogicInput.h"
#include "config/devices/RelayZone.h"
#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/zones/IAmpSlot.h"
#include "config/faults/FaultTriggerKey.h"
#include "core/Messages.h"
#include "support/FakeConnectedMorvContext.h"
#include "support/RealRoot.h"
#include "support/RecordingWindow.h"
#include "support/ScriptedDialogHost.h"
#include "support/TaskWait.h"
#include "ui/editors/devices/DeviceEditor.h"
#include "ui/editors/devices/DeviceListEdits.h"
#include "ui/editors/devices/DeviceTypeChoiceDialog.h"
#include "ui/framework/grid/QivDataGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Controls::Devices::DeviceEditor;
using Controls::Devices::DeviceListEdits;
using ConfigurationObjects::Devices::Device;
using ConfigurationObjects::Devices::RelayZone;
using ConfigurationObjects::Faults::FaultTriggerKey;
using Types::DeviceTypes;
namespace DI = ConfigurationObjects::Devices::Interfaces;
using Platform::ContentDialogResult;

// Gives null if the zone at that position is not an audio zone. Most callers use the result
// without a check, so they must pick a device and an index where it is one. The index itself has
// to be in range.
std::shared_ptr<DI::IAudioZone> audioAt(Device& device, qsizetype index)
{
    return std::dynamic_pointer_cast<DI::IAudioZone>(device.Zones().at(index));
}
// Null for a zone of another kind. The mixed device case relies on this to search for its first
// relay zone.
std::shared_ptr<DI::IRelayZone> relayAt(const QList<DeviceListEdits::ZonePtr>& zones, qsizetype index)
{
    return std::dynamic_pointer_cast<DI::IRelayZone>(zones.at(index));
}
// A relay zone's keys as (fault type, fault number, owner is the zone) triples.
QList<std::tuple<qint32, qint32, bool>> keysOf(DI::IRelayZone& zone)
{
    // An unset type or number becomes -1, so a missing value stays visible in the comparison. The
    // order of the keys is kept, because the tests check that too.
    QList<std::tuple<qint32, qint32, bool>> keys;
    // The third value tells a key made for this zone from one that still points to the zone it was
    // copied from.
    for (const auto& key : zone.TriggerKeys())
        keys.append({key->FaultType().value_or(-1), key->FaultNumber().value_or(-1), key->ParentZone() == &zone});
    return keys;
}
// Every name an object raises.
struct Raised {
    QStringList Names;
    QMetaObject::Connection Connection;
    // The zone has to be a QivViewModelBase, since the result of the cast goes straight into
    // connect. The slot holds the address of this object, so a Raised must stay where it was
    // created and not be copied.
    explicit Raised(const DeviceListEdits::ZonePtr& zone)
    {
        Connection = QObject::connect(dynamic_cast<GUI::QivViewModelBase*>(zone.get()), &GUI::QivViewModelBase::PropertyChanged,
                                      [this](const QString& name) { Names.append(name); });
    }
    // Without this, the zone could later call a slot whose object is gone. The tests declare a
    // Raised after the site, so it is destroyed while the zone still exists.
    ~Raised() { QObject::disconnect(Connection); }
};

// Does nothing if the zone has no level of that name. Such a gap comes to light only when levelOf
// is read afterwards.
void setLevel(DI::IAudioZone& zone, const QString& key, qint32 value)
{
    if (const DI::LevelPtr* level = zone.LevelsDictionary().get(key))
        (*level)->SetCurrentValue(value);
}
// -1000 stands for a missing level. It is not a value the tests set, so a check for -12 fails with
// a clear number and does not dereference null.
qint32 levelOf(DI::IAudioZone& zone, const QString& key)
{
    const DI::LevelPtr* level = zone.LevelsDictionary().get(key);
    return level ? (*level)->CurrentValue() : -1000;
}

// Each case is a function that builds its own root, so none sees the zones another has changed. An
// ASSERT inside a case leaves only that function, and the remaining cases still run.
TEST(MatchZones, TableOfZoneLists)
{
    struct Case {
        const char* Name;
        std::function<void()> Run;
    };
    const Case cases[]{
        {"all audio zones disabled: nothing changes",
         [] {
             auto site = TestSupport::BuildRealRoot({{DeviceTypes::DuskoDante, 1, {}}});
             Device& device = *site.Devices[0];
             for (const auto& zone : device.Zones())
                 zone->SetIsEnabled(false);
             // With every audio zone disabled there is no source to copy from. The 5 marks zone 0:
             // if it were used in spite of that, zone 1 would take the value over and raise names.
             audioAt(device, 0)->SetNightTimeOffset(5);
             Raised second(device.Zones().at(1));
             DeviceListEdits::MatchZones(device.Zones());
             EXPECT_TRUE(second.Names.isEmpty());
             // Counts on a new zone not starting with an offset of 5.
             EXPECT_NE(audioAt(device, 1)->NightTimeOffset(), 5);
         }},
        {"relay zones: the first zone's activation and keys, the disabled ones too",
         [] {
             auto site = TestSupport::BuildRealRoot({{DeviceTypes::LIR, 1, {}}});
             const QList<DeviceListEdits::ZonePtr> zones = site.Devices[0]->Zones();
             auto first = relayAt(zones, 0);
             first->SetActivationType(Types::RelayTypes(1));
             // Added as 3 and then 1, so that a copy that sorts the keys or reverses them is
             // noticed: the others must end up with (7, 3) and then (7, 1).
             for (qint32 number : {3, 1})
                 first->AddTriggerKey(std::make_shared<FaultTriggerKey>(first.get(), 7, number));
             // Holds on to the key objects themselves. Comparing pointers afterwards shows that
             // the first zone's keys were neither replaced nor handed to another zone.
             const QList<DI::IRelayZone::KeyPtr> firstKeys(first->TriggerKeys().begin(), first->TriggerKeys().end());
             // A key of zone 1's own, which has to be gone afterwards: matching replaces the keys
             // and does not add to them.
             relayAt(zones, 1)->AddTriggerKey(std::make_shared<FaultTriggerKey>(relayAt(zones, 1).get(), 9, 9));
             // Relay zones are matched even when disabled, unlike audio zones, so the loop below
             // expects zone 2 to have changed as well.
             zones.at(2)->SetIsEnabled(false);
             DeviceListEdits::MatchZones(zones);
             for (qsizetype i = 1; i < zones.size(); ++i) {
                 SCOPED_TRACE(i);
                 EXPECT_EQ(relayAt(zones, i)->ActivationType(), Types::RelayTypes(1));
                 EXPECT_EQ(keysOf(*relayAt(zones, i)), (QList<std::tuple<qint32, qint32, bool>>{{7, 3, true}, {7, 1, true}}));
             }
             const QList<DI::IRelayZone::KeyPtr> kept(first->TriggerKeys().begin(), first->TriggerKeys().end());
             EXPECT_EQ(kept, firstKeys) << "the first zone keeps its own keys";
         }},
        {"audio zones: the first enabled one's settings and ten notifications in order",
         [] {
             auto site = TestSupport::BuildRealRoot({{DeviceTypes::DuskoDante, 1, {}}});
             Device& device = *site.Devices[0];
             // Makes zone 1 the first enabled one and so the source. Zones 2 and 3 are the
             // targets, and zone 0 must keep the offset saved below.
             device.Zones().at(0)->SetIsEnabled(false);
             auto first = audioAt(device, 1);
             first->SetNightTimeOffset(-8);
             first->SetDelayMS(25);
             setLevel(*first, QStringLiteral("OverallLevel"), -12);
             first->SetBGMChannel(device.AudioFeeds().at(1));
             auto disabled = audioAt(device, 0);
             const auto disabledOffset = disabled->NightTimeOffset();
             // Connected only after the source zone is set up, so the names collected are those
             // raised by the matching.
             Raised target(device.Zones().at(2));
             DeviceListEdits::MatchZones(device.Zones());
             for (qsizetype i : {2, 3}) {
                 SCOPED_TRACE(i);
                 auto zone = audioAt(device, i);
                 EXPECT_EQ(zone->NightTimeOffset(), -8);
                 EXPECT_EQ(zone->DelayMS(), 25);
                 EXPECT_EQ(levelOf(*zone, QStringLiteral("OverallLevel")), -12);
                 EXPECT_EQ(zone->BGMChannel(), first->BGMChannel());
             }
             EXPECT_EQ(disabled->NightTimeOffset(), disabledOffset) << "a disabled audio zone is left alone";
             // Guards the subtraction in the next line. Setters may raise names of their own
             // first, so only the tail is compared: with 14 names, mid(4) gives the last ten.
             ASSERT_GE(target.Names.size(), 10);
             EXPECT_EQ(target.Names.mid(target.Names.size() - 10), DeviceListEdits::MatchedLevelNames());
             // The notifications at the end must be the only ones for this name, so the matching
             // does not announce it twice.
             EXPECT_EQ(target.Names.count(QStringLiteral("HandsetLevel")), 1);
         }},
        {"mixed device whose first zone is audio: its relay zones keep their keys",
         [] {
             auto site = TestSupport::BuildRealRoot({{DeviceTypes::AudioIoRelay, 1, {}}});
             const QList<DeviceListEdits::ZonePtr> zones = site.Devices[0]->Zones();
             ASSERT_TRUE(std::dynamic_pointer_cast<DI::IAudioZone>(zones.at(0)));
             // Finds the first relay zone, whatever number of audio zones comes before it. The
             // loop has no end check of its own and needs a device with at least one.
             qsizetype relay = 0;
             while (!relayAt(zones, relay))
                 ++relay;
             // The second relay zone is given the key and not the first. If relay zones were
             // matched here from the first of them, which got no key, this one would be lost.
             auto keyed = relayAt(zones, relay + 1);
             keyed->AddTriggerKey(std::make_shared<FaultTriggerKey>(keyed.get(), 2, 2));
             // The audio zones are still matched: the -3 has to arrive in zone 1, while the relay
             // zones are left alone.
             std::dynamic_pointer_cast<DI::IAudioZone>(zones.at(0))->SetNightTimeOffset(-3);
             DeviceListEdits::MatchZones(zones);
             EXPECT_EQ(keysOf(*keyed), (QList<std::tuple<qint32, qint32, bool>>{{2, 2, true}}));
             EXPECT_EQ(std::dynamic_pointer_cast<DI::IAudioZone>(zones.at(1))->NightTimeOffset(), -3);
         }},
        {"no zones", [] { DeviceListEdits::MatchZones({}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Run();
    }
}

// Four edits on two devices. They share the CardAmpFrame but change separate things, namely zones,
// slots and logic inputs.
TEST(DeviceListEditsTest, OneToOneBgmSlotsAndLatches)
{
    auto site = TestSupport::BuildRealRoot({{DeviceTypes::CardAmpFrame, 1, {}}, {DeviceTypes::NetAmpA, 2, {}}});
    Device& frame = *site.Devices[0];
    ASSERT_EQ(frame.Zones().size(), 12);
    // The return value tells whether the device supports the routing. Each zone gets the negative
    // of its own ID as channel index.
    EXPECT_TRUE(DeviceListEdits::OneToOneBgm(frame));
    for (qsizetype i = 0; i < 12; ++i)
        EXPECT_EQ(audioAt(frame, i)->BGMChannelIndex(), -audioAt(frame, i)->ID());
    // A fixed number beside the formula: the twelfth zone has ID 12 and gets -12. The loop alone
    // would also pass if the IDs themselves were wrong.
    EXPECT_EQ(audioAt(frame, 11)->BGMChannelIndex(), -12);

    Device& net = *site.Devices[1];
    const auto before = audioAt(net, 0)->BGMChannelIndex();
    // For a type without this routing the answer is false, and the zones must be untouched, which
    // is why the index was saved before.
    EXPECT_FALSE(DeviceListEdits::OneToOneBgm(net));
    EXPECT_EQ(audioAt(net, 0)->BGMChannelIndex(), before);

    ASSERT_GT(frame.AmpSlots().size(), 1);
    // Set to the opposite of slot 1, so that at least one slot has to change. If all were equal
    // already, the loop would prove nothing.
    frame.AmpSlots().at(0)->SetBackupEnabled(!frame.AmpSlots().at(1)->BackupEnabled());
    DeviceListEdits::MatchAmpSlots(frame);
    for (const auto& slot : frame.AmpSlots()) {
        EXPECT_EQ(slot->AmpType(), frame.AmpSlots().at(0)->AmpType());
        EXPECT_EQ(slot->BackupEnabled(), frame.AmpSlots().at(0)->BackupEnabled());
    }

    ASSERT_GT(frame.LogicInputs().size(), 1);
    // The device hands out its logic inputs by interface, and the latch time is read and set on
    // the concrete class.
    auto* first = dynamic_cast<ConfigurationObjects::Devices::LogicInput*>(frame.LogicInputs().at(0).get());
    // 2.5 has an exact binary form and is only copied, so the plain comparison below is reliable.
    first->SetLatchSeconds(2.5);
    DeviceListEdits::MatchLatches(frame);
    for (const auto& input : frame.LogicInputs())
        EXPECT_EQ(dynamic_cast<ConfigurationObjects::Devices::LogicInput*>(input.get())->LatchSeconds(), 2.5);
}

// Adding a member returns while the dialog is still open, so the test has to wait for it. The
// result is null if the wait ends without a match, and the callers assert on it before use.
template <class D>
D* openDialog(const QString& name)
{
    D* found = nullptr;
    TestSupport::waitUntil([&] {
        // Requires a visible dialog, because one that was closed earlier may still be among the
        // top-level widgets until it is deleted. The second dialog in MembersOfGroupDevices
        // depends on this.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<D*>(widget); dialog && dialog->isVisible() && dialog->objectName() == name)
                found = dialog;
        return found != nullptr;
    });
    return found;
}

// Questions go to the scripted host, which takes its replies from Answers and records in Shown
// what was asked. The tests pick devices by position: 0 telephone, 1 CobraNet group, 2 sign group,
// 3 station. The editor is declared after the context and the window, so it is destroyed before
// them.
struct DeviceListCommandsTest : ::testing::Test {
    TestSupport::RealSite site = TestSupport::BuildRealRoot({{DeviceTypes::TelephoneInterface, 1, {}},
                                                             {DeviceTypes::CobraNetGroup, 2, {}},
                                                             {DeviceTypes::SignGroup, 3, {}},
                                                             {DeviceTypes::StationM33, 4, {}}});
    std::shared_ptr<TestSupport::FakeConnectedMorvContext> context = std::make_shared<TestSupport::FakeConnectedMorvContext>(site.Root);
    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
    // Read while the fixture is being built, which is before SetUp puts in the scripted host. The
    // host is shared by the whole program, so TearDown has to give it back, or later tests would
    // ask the scripted one.
    std::shared_ptr<Platform::IContentDialogHost> previousHost = GUI::Messages::DialogHost();
    TestSupport::RecordingWindow window;
    DeviceEditor editor;
    QStringList errors;
    QObject receiver;

    void SetUp() override
    {
        GUI::Messages::SetDialogHost(host);
        GUI::Messages::RegisterErrorHandler(&receiver, [this](const QString& text) { errors.append(text); });
        context->SetMainWindow(&window);
        editor.SetContext(context.get());
    }
    void TearDown() override { GUI::Messages::SetDialogHost(previousHost); }
    // Some commands are still running when their click method returns. Waiting for the counter to
    // reach zero and then handling the remaining events makes their results ready to check, so a
    // test calls this after such a command and before its assertions.
    void finish()
    {
        EXPECT_TRUE(TestSupport::waitUntil([this] { return editor.RunningCommands() == 0; }));
        QCoreApplication::processEvents();
    }
    // Keeps the order of the root's list, which is why the tests can take a new member from the
    // end.
    QList<std::shared_ptr<DI::IDevice>> devicesOfType(DeviceTypes type)
    {
        QList<std::shared_ptr<DI::IDevice>> found;
        for (const auto& device : site.Root->DeviceList())
            if (device->Type() == type)
                found.append(device);
        return found;
    }
};

// The three lists on the form are views of one collection on the device, told apart by HasAction
// and IsLocal. Each add button has to select the new extension in its own list, since the matching
// remove button works on that selection.
TEST_F(DeviceListCommandsTest, SipExtensionsAddSelectAndRemove)
{
    auto phone = site.Devices[0];
    editor.SetEditDevice(phone);
    // Later checks are relative to this count, so actions the device may have from the start do
    // not matter.
    const qsizetype actionsBefore = phone->Actions().size();

    editor.btnAddPromptingExtension_Click();
    const auto prompting = phone->CurrentlySelectedPromptingSIPExtension();
    ASSERT_NE(prompting, nullptr);
    EXPECT_EQ(phone->CurrentlySelectedDirectActionSIPExtension(), nullptr) << "selected in its own list only";
    EXPECT_FALSE(prompting->HasAction());
    EXPECT_FALSE(prompting->IsLocal());

    editor.btnAddLocalExtension_Click();
    ASSERT_NE(phone->CurrentlySelectedLocalSIPExtension(), nullptr);
    EXPECT_TRUE(phone->CurrentlySelectedLocalSIPExtension()->IsLocal());

    editor.btnAddDirectExtension_Click();
    const auto direct = phone->CurrentlySelectedDirectActionSIPExtension();
    ASSERT_NE(direct, nullptr);
    EXPECT_TRUE(direct->HasAction());
    ASSERT_EQ(phone->Actions().size(), actionsBefore + 1);
    // The new action was appended, so the last one in the list is the one the extension must refer
    // to.
    EXPECT_EQ(direct->DefinedActionID(), phone->Actions().at(phone->Actions().size() - 1)->ID());
    EXPECT_EQ(phone->SIPExtensions().size(), 3);

    // A declined question keeps the extension.
    host->Answers = {ContentDialogResult::Secondary};
    editor.btnRemovePromptingExtension_Click();
    finish();
    EXPECT_TRUE(phone->SIPExtensions().contains(prompting));
    // Exactly one question so far: adding the three extensions asked nothing.
    ASSERT_EQ(host->Shown.size(), 1);
    EXPECT_TRUE(host->Shown[0].Content.startsWith("Are you sure you wish to delete "));

    // The direct extension's action was deleted already: only the extension goes, no action is made.
    phone->RemoveAction(phone->Actions().at(phone->Actions().size() - 1));
    host->Answers = {ContentDialogResult::Primary};
    // The extension still carries the ID of an action that no longer exists. Removing it must cope
    // with the failed lookup, and the count below shows that no action was created on the way.
    editor.btnRemoveDirectExtension_Click();
    finish();
    EXPECT_FALSE(phone->SIPExtensions().contains(direct));
    EXPECT_EQ(phone->Actions().size(), actionsBefore);

    // With its action still there, both go.
    editor.btnAddDirectExtension_Click();
    // Answers is set again before each removal, so every question gets the reply meant for it.
    host->Answers = {ContentDialogResult::Primary};
    editor.btnRemoveDirectExtension_Click();
    finish();
    EXPECT_EQ(phone->Actions().size(), actionsBefore);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
}

// Walks through both kinds of group: the CobraNet group asks for a device type first, the sign
// group adds a display without asking. The visits add up over the test, so the indexes 0, 1 and 2
// belong to the YAVIK, the display and the Edit button.
TEST_F(DeviceListCommandsTest, MembersOfGroupDevices)
{
    auto group = site.Devices[1];
    editor.SetEditDevice(group);

    // CobraNet group: cancelled, nothing added.
    editor.btnAddDevice_Click();
    auto* dialog = openDialog<Controls::Devices::DeviceTypeChoiceDialog>("DeviceTypeChoice");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Title(), "Device Type");
    EXPECT_EQ(dialog->PrimaryButtonText(), "OK");
    EXPECT_EQ(dialog->DefaultButton(), Platform::ContentDialogButton::Primary);
    // The OK button has to stay off until a type is picked, so a member cannot be added without
    // one.
    EXPECT_FALSE(dialog->IsPrimaryButtonEnabled()) << "no type chosen yet";
    dialog->SecondaryButton()->click();
    finish();
    EXPECT_TRUE(devicesOfType(DeviceTypes::YAVIK).isEmpty());
    EXPECT_TRUE(window.Visits.isEmpty());

    // Then YAVIK: owned by ID, its form opened.
    editor.btnAddDevice_Click();
    // Looked up again, since every click on Add opens a dialog of its own.
    dialog = openDialog<Controls::Devices::DeviceTypeChoiceDialog>("DeviceTypeChoice");
    ASSERT_NE(dialog, nullptr);
    // Entry 1 is expected to be the YAVIK, so a new order in the picker breaks this step.
    dialog->TypePicker()->setCurrentIndex(1);
    EXPECT_TRUE(dialog->IsPrimaryButtonEnabled());
    dialog->PrimaryButton()->click();
    finish();
    const auto added = devicesOfType(DeviceTypes::YAVIK);
    ASSERT_EQ(added.size(), 1);
    // The root's list holds interfaces, and the owner's ID is read from the concrete class.
    auto* member = dynamic_cast<Device*>(added[0].get());
    EXPECT_EQ(member->OwnerDeviceID(), group->ID());
    ASSERT_EQ(window.Visits.size(), 1);
    EXPECT_EQ(window.Visits[0].Page, "Views::Common::DeviceEditorForm");
    EXPECT_EQ(window.Visits[0].Parameters, QVariantList{member->ID()});

    // Sign group: a display at once.
    auto signs = site.Devices[2];
    editor.SetEditDevice(signs);
    // Counted first because the root may already hold displays. The new one is then expected at
    // the end of the list.
    const qsizetype displays = devicesOfType(DeviceTypes::Display).size();
    editor.btnAddDevice_Click();
    finish();
    const auto shown = devicesOfType(DeviceTypes::Display);
    ASSERT_EQ(shown.size(), displays + 1);
    EXPECT_EQ(shown.last()->OwnerDevice(), signs);
    EXPECT_EQ(window.Visits.size(), 2);

    // The member list shows it; choosing it there and pressing Edit opens its form.
    auto* members = editor.findChild<GUI::DataGrid::QivDataGrid*>("GrdDevices");
    ASSERT_NE(members, nullptr);
    // Only the display just added: the YAVIK belongs to the other group and must not appear here.
    ASSERT_EQ(members->model()->rowCount(), 1);
    // Goes through the grid and not through the device, which tests the link from the selected row
    // to CurrentlySelectedDevice. The Edit button depends on that link.
    members->selectRow(0);
    EXPECT_EQ(signs->CurrentlySelectedDevice(), shown.last());
    editor.findChild<QPushButton*>("BtnEditDevice")->click();
    ASSERT_EQ(window.Visits.size(), 3);
    EXPECT_EQ(window.Visits[2].Parameters, QVariantList{shown.last()->ID()});

    // Delete: declined keeps the member, Yes removes it.
    signs->SetCurrentlySelectedDevice(shown.last());
    host->Answers = {ContentDialogResult::Secondary};
    editor.btnDeleteDevice_Click();
    finish();
    // The row is still there after a declined question, and so is the selection that the second
    // attempt needs.
    EXPECT_TRUE(site.Root->DeviceList().contains(shown.last()));
    host->Answers = {ContentDialogResult::Primary};
    editor.btnDeleteDevice_Click();
    finish();
    // The local list still owns the display through its shared pointer, so it can be looked up
    // after the removal.
    EXPECT_FALSE(site.Root->DeviceList().contains(shown.last()));
    EXPECT_EQ(members->model()->rowCount(), 0) << "the list follows the removal";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
}

// Covers the way from the picker to the device. MicModelPickerReadsTheModelIgnoringCase covers the
// opposite way.
TEST_F(DeviceListCommandsTest, ModelPickerSetsTheModelAndRefilters)
{
    auto station = site.Devices[3];
    editor.SetEditDevice(station);
    // Asks for the row anew at each call, so it always tells the present state.
    const auto capsuleShown = [&] { return !editor.Row("StpTestMicCapsule")->isHidden(); };
    // HDTG stands between the two models with a capsule, so the row has to disappear and then come
    // back.
    for (const char* model : {"HFM", "HDTG", "VFM"}) {
        SCOPED_TRACE(model);
        // findText gives -1 for a missing entry, which would clear the selection. The model check
        // in the next line would then fail.
        editor.MicModelPicker()->setCurrentIndex(editor.MicModelPicker()->findText(model));
        EXPECT_EQ(station->Model(), QString::fromLatin1(model));
        EXPECT_EQ(capsuleShown(), QByteArray(model) != "HDTG");
    }
    // Showing a model written in another case leaves the device's text as it is.
    station->SetModel(QStringLiteral("hfm"));
    editor.RefreshCurrentItem();
    // For "hfm" the picker shows its HFM entry. If that selection were written back to the device,
    // the text would be changed merely by looking at it.
    EXPECT_EQ(station->Model(), "hfm");
}

// SetEditDevice is never called here, so every handler starts with no device. None of them may
// crash, ask a question or report an error.
TEST_F(DeviceListCommandsTest, CommandsWithoutADeviceDoNothing)
{
    editor.btnMatchZones_Click();
    editor.Go1To1Bgm();
    editor.btnMatchAmpSlot_Click();
    editor.BtnMatchLatchesToFirst_Click();
    editor.btnAddDirectExtension_Click();
    editor.btnRemoveLocalExtension_Click();
    editor.btnAddDevice_Click();
    editor.btnDeleteDevice_Click();
    editor.cmbMicModel_SelectionChanged();
    editor.btnReinitialize_Click();
    editor.BtnImportGenericDevices_Click();
    finish();
    EXPECT_TRUE(host->Shown.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(DeviceEditor::IgnoreNextCommit()) << "reinitialise sets it even when it stops early";
    // The flag is static and outlives this editor, so it is put back, or the next test that
    // commits a device would find it set.
    DeviceEditor::SetIgnoreNextCommit(false);
}

} // namespace
