// Stand-by controllers (their sound cards, push flags and record fields) and the list of systems a
// stand-by controller watches with its commands.
#include "ControllerFixture.h"

#include "config/controllers/SkerritConfig.h"
#include "support/ScriptedDialogHost.h"
#include "support/TaskWait.h"

using ConfigurationObjects::RemoteMorvSystem;
using ConfigurationObjects::SkerritConfig;
using ConfigurationObjects::Controllers::MorvSkerrit;
using Platform::ContentDialogResult;
using Types::DeviceTypes;

namespace {

using ControllerFixtures::ControllerTest;

class StandbyTest : public ControllerTest {
protected:
    // The standby's default initialiser runs after the base has made root and before this body, so
    // both exist when the standby joins the controller list.
    StandbyTest() { root->ControllerList.append(standby); }
    std::shared_ptr<ControllerFixtures::FakeStandby> standby =
        std::make_shared<ControllerFixtures::FakeStandby>(5, QStringLiteral("Spare"), root.get());
};

TEST_F(StandbyTest, TheLocalStandbysSoundCardsByIdAndThePushFlags)
{
    addDevice(DeviceTypes::USB_1, 9, MorvSkerrit::LocalSkerritOwnerId, QStringLiteral("10.0.0.9"));
    addDevice(DeviceTypes::PCI_1, 4, MorvSkerrit::LocalSkerritOwnerId, QStringLiteral("10.0.0.4"));
    addDevice(DeviceTypes::USB_1, 7, MorvSkerrit::LocalSkerritOwnerId, QStringLiteral("10.0.0.7"));
    addDevice(DeviceTypes::USB_1, 2, -1, QStringLiteral("10.0.0.2"));

    Model::MorvController record;
    standby->ApplyToModel(record);
    EXPECT_TRUE(standby->DeviceList().isEmpty()) << "backing up no local system";
    EXPECT_EQ(record.SoundCardIP, std::nullopt);
    EXPECT_EQ(record.PushConfig, false);
    EXPECT_EQ(record.PushTakes, false);

    // Taking the role of the local system's standby is what turns on the device list, the sound
    // card addresses and both push flags. The same record is written again below, so the earlier
    // empty and false values have to be overwritten.
    local->SetSkerritSystem(standby);
    EXPECT_TRUE(standby->IsLocalSkerrit());
    EXPECT_EQ(standby->DeviceList().size(), 3);
    EXPECT_EQ(standby->DeviceList().first()->ID(), 4) << "by type, then ID";
    standby->ApplyToModel(record);
    EXPECT_EQ(record.SoundCardIP, QStringLiteral("10.0.0.4"));
    EXPECT_EQ(record.SoundCardIP2, QStringLiteral("10.0.0.7"));
    EXPECT_EQ(record.PushConfig, true);
    EXPECT_EQ(record.PushTakes, true);

    // The flags follow from the standby's role, so a record saying false must not switch them off
    // while that role lasts.
    record.PushConfig = false;
    standby->ParseModel(record);
    EXPECT_TRUE(standby->PushTakesAndConfig()) << "the flags are never read back";
}

TEST_F(StandbyTest, InACobranetSystemTheDeviceAddressTravelsInBothFields)
{
    root->Cobranet = true;
    standby->SetCobranetDeviceIP(QStringLiteral("10.0.0.30"));
    Model::MorvController record;
    standby->ApplyToModel(record);
    EXPECT_EQ(record.IP2, QStringLiteral("10.0.0.30"));
    EXPECT_EQ(record.SoundCardIP, QStringLiteral("10.0.0.30"));
    EXPECT_EQ(record.SoundCardIP2, std::nullopt);
    EXPECT_EQ(standby->AllIpAddresses(), (QStringList{QStringLiteral("0.0.0.0"), QStringLiteral("10.0.0.30")}));

    // The two fields held the same address until here. Making them differ, .30 in IP2 and .31 in
    // SoundCardIP, shows which one the reader uses.
    record.SoundCardIP = QStringLiteral("10.0.0.31");
    MorvSkerrit copy(root.get());
    copy.ParseModel(record);
    EXPECT_EQ(copy.CobranetDeviceIP(), QStringLiteral("10.0.0.30")) << "read from IP2";

    root->Cobranet = false;
    // A fresh record is needed, because the one above already carries an IP2 and could not show
    // that nothing was written.
    Model::MorvController plain;
    standby->ApplyToModel(plain);
    EXPECT_EQ(plain.IP2, std::nullopt);
}

class SkerritConfigTest : public ::testing::Test {
protected:
    // The dialog host is set outside the fixture and outlives it, so the destructor has to take it
    // back; otherwise the next test would meet this one's scripted answers.
    SkerritConfigTest() { GUI::Messages::SetDialogHost(host); }
    ~SkerritConfigTest() override { GUI::Messages::SetDialogHost(nullptr); }

    // Adds straight to the configuration instead of through the command, which stops offering
    // itself after the first system. That is how a test gets a list of three. The returned pointer
    // lets tests compare selections by identity.
    std::shared_ptr<RemoteMorvSystem> system(qint32 number)
    {
        auto added = std::make_shared<RemoteMorvSystem>();
        added->SetSystemNumber(number);
        config.AddRemoteSystem(added);
        return added;
    }

    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
    SkerritConfig config;
};

TEST_F(SkerritConfigTest, ANewSystemAndItsTexts)
{
    RemoteMorvSystem watched;
    EXPECT_EQ(watched.DisplayString(), QStringLiteral("1 - 0.0.0.0"));
    EXPECT_EQ(watched.SkerritActiveStatus(), QStringLiteral("Active"));
    EXPECT_EQ(watched.SoundCardIP(), QStringLiteral("0.0.0.0"));
    EXPECT_TRUE(watched.Monitor());
    watched.MarkClean();
    watched.SetMorvActive(false);
    EXPECT_EQ(watched.SkerritActiveStatus(), QStringLiteral("Monitoring"));
    EXPECT_FALSE(watched.GetIsDirty()) << "live state, not a setting";

    watched.SetIP(QStringLiteral("9.1.1.1"));
    RemoteMorvSystem later;
    later.SetIP(QStringLiteral("10.1.1.1"));
    EXPECT_LT(watched.SortableIPAddress(), later.SortableIPAddress());
    later.SetIP(QStringLiteral("tower"));
    EXPECT_EQ(later.SortableIPAddress(), QString());
    EXPECT_EQ(config.DisplayString(), QStringLiteral("Skerrit Config"));
}

TEST_F(SkerritConfigTest, AddingIsOfferedOnlyWhileTheListIsEmpty)
{
    EXPECT_TRUE(config.AddRemoteSystemCommand().CanExecute());
    EXPECT_FALSE(config.RemoveRemoteSystemCommand().CanExecute());
    config.AddRemoteSystemCommand().Execute();
    ASSERT_EQ(config.RemoteSystems().size(), 1);
    EXPECT_EQ(config.CurrentlySelectedRemoteSystem(), config.RemoteSystems().at(0));
    EXPECT_FALSE(config.AddRemoteSystemCommand().CanExecute());
    // The answer has to be queued before the removal starts, since the removal asks through this
    // host. The system made by the command keeps the default number 1, which is where "System 1"
    // in the question comes from.
    host->Answers = {ContentDialogResult::Primary};
    TestSupport::awaitTask(config.RemoveRemoteSystemAsync());
    EXPECT_EQ(host->Shown.at(0).Content, QStringLiteral("Are you sure you wish to delete System 1?"));
    EXPECT_TRUE(config.RemoteSystems().isEmpty());
    EXPECT_EQ(config.CurrentlySelectedRemoteSystem(), nullptr) << "the only one: none selected";
    EXPECT_TRUE(config.AddRemoteSystemCommand().CanExecute());
}

TEST_F(SkerritConfigTest, RemovingSelectsTheSystemAtItsPlaceOrTheNewLast)
{
    const auto first = system(1);
    const auto middle = system(2);
    const auto last = system(3);
    // One answer is used up by each of the three removals below, in order. Secondary keeps the
    // list 1, 2, 3. The first Primary removes place 1, leaving 1, 3 with system 3 now at that
    // place. The second removes place 1 again, and as nothing is left there the selection falls
    // back to the last one, system 1.
    host->Answers = {ContentDialogResult::Secondary, ContentDialogResult::Primary, ContentDialogResult::Primary};
    config.SetCurrentlySelectedRemoteSystem(middle);
    TestSupport::awaitTask(config.RemoveRemoteSystemAsync());
    EXPECT_EQ(config.RemoteSystems().size(), 3) << "answered no";
    // Adding the systems may already have marked the configuration, so it is cleaned here to tie
    // the later dirty check to the removal.
    config.MarkClean();
    TestSupport::awaitTask(config.RemoveRemoteSystemAsync());
    EXPECT_EQ(config.CurrentlySelectedRemoteSystem(), last);
    EXPECT_TRUE(config.GetIsDirty());
    TestSupport::awaitTask(config.RemoveRemoteSystemAsync());
    EXPECT_EQ(config.CurrentlySelectedRemoteSystem(), first);
}

TEST_F(SkerritConfigTest, AFailedQuestionIsReportedAndRemovesNothing)
{
    const auto only = system(1);
    config.SetCurrentlySelectedRemoteSystem(only);
    config.MarkClean();
    // Without a host the question cannot be asked, which makes the removal fail before anything
    // changes. The log has to exist before the call to catch the report.
    GUI::Messages::SetDialogHost(nullptr);
    ControllerFixtures::ErrorLog log;
    TestSupport::awaitTask(config.RemoveRemoteSystemAsync());
    EXPECT_EQ(log.Errors, QStringList{QStringLiteral("Error removing remote system")});
    EXPECT_EQ(config.RemoteSystems().size(), 1);
    EXPECT_EQ(config.CurrentlySelectedRemoteSystem(), only);
    EXPECT_FALSE(config.GetIsDirty());
}

TEST_F(SkerritConfigTest, AnAbsentListLeavesTheSystemsAnEmptyOneEmptiesThem)
{
    // A record without a list says nothing about the systems, so system 4 stays. A list that is
    // present but empty is a statement of its own and clears them.
    system(4);
    config.ParseModel(Model::SkerritConfig{});
    EXPECT_EQ(config.RemoteSystems().size(), 1);
    Model::SkerritConfig record;
    config.ApplyToModel(record);
    ASSERT_TRUE(record.RemoteSystems);
    EXPECT_EQ(record.RemoteSystems->at(0).SystemNumber, 4u);
    config.ParseModel(Model::SkerritConfig{.RemoteSystems = QList<Model::RemoteMorvSystem>{}});
    EXPECT_TRUE(config.RemoteSystems().isEmpty());
}

TEST_F(SkerritConfigTest, ASecondBeginEditKeepsTheFirstSnapshot)
{
    RemoteMorvSystem watched;
    watched.BeginEdit();
    watched.SetSystemNumber(7);
    watched.SetIP(QStringLiteral("10.0.0.7"));
    watched.SetMorvActive(false);
    // If this call took a new snapshot, cancelling would give back number 7 and address 10.0.0.7.
    // The active state is part of the snapshot too, although changing it does not mark the system
    // dirty.
    watched.BeginEdit();
    watched.CancelEdit();
    EXPECT_EQ(watched.SystemNumber(), 1);
    EXPECT_EQ(watched.IP(), QStringLiteral("0.0.0.0"));
    EXPECT_TRUE(watched.MorvActive());
}

} // namespace

namespace {

TEST_F(StandbyTest, RemovingTheLocalStandbyTakesItsDevicesWithIt)
{
    // Device 9 is the local standby's and goes with it; device 2 has owner -1 and is the one left
    // in the store.
    addDevice(DeviceTypes::USB_1, 9, MorvSkerrit::LocalSkerritOwnerId);
    addDevice(DeviceTypes::USB_1, 2, -1);
    local->SetSkerritSystem(standby);
    root->RemoveController(standby);
    EXPECT_EQ(root->DeviceStore.size(), 1);
    EXPECT_FALSE(root->ControllerList.contains(standby));
}

} // namespace
