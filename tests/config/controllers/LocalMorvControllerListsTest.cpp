// The local controller's lists (transmitters, bus entries, voices), their commands, the edit
// snapshot and the controller record.
#include "ControllerFixture.h"

#include "support/AsTheControllerSendsIt.h"
#include "support/RecordCompare.h"
#include "support/ScriptedDialogHost.h"
#include "support/TaskWait.h"
#include "support/ZoneFamilyFixtures.h"

using ConfigurationObjects::RtpTransmitter;
using ConfigurationObjects::TtsVoice;
using ConfigurationObjects::Controllers::LocalMorvController;
using Platform::ContentDialogResult;
using Types::DeviceTypes;

namespace {

using ControllerFixtures::ControllerTest;
using ControllerFixtures::ErrorLog;

// Reading an ID assigns it when it is still unset, so calling this numbers any new transmitters as
// a side effect. The result follows list order.
QList<qint32> idsOf(const LocalMorvController& controller)
{
    QList<qint32> ids;
    for (const auto& transmitter : controller.Transmitters().View())
        ids.append(transmitter->ID());
    return ids;
}

using LocalTransmitterListTest = ControllerTest;

// An unset ID is assigned on its first read as the highest of the others plus one, and finding
// that highest reads the others first. Starting at the first transmitter, the reads nest down to
// the last, which takes 1, and the first ends up with 8.
TEST_F(LocalTransmitterListTest, NewTransmittersAreNumberedByTheFirstRead)
{
    EXPECT_EQ(local->Transmitters().View().at(0)->ID(), 8);
    EXPECT_EQ(idsOf(*local), (QList<qint32>{8, 7, 6, 5, 4, 3, 2, 1}));

    LocalMorvController other(root.get());
    // Here the last transmitter is read first and counts as unset while the others are numbered.
    // They take 7 down to 1 and it takes 8.
    EXPECT_EQ(other.RtpTransmitterItems().last()->ID(), 8);
    EXPECT_EQ(idsOf(other), (QList<qint32>{7, 6, 5, 4, 3, 2, 1, 8}));
    // The next ID is one above the highest in use, whatever order the list has.
    EXPECT_EQ(other.NextRtpTransmitterID(), 9);
}

TEST_F(LocalTransmitterListTest, TheCommandsKeepOneToFiftyTransmitters)
{
    int announced = 0;
    // Counts the announcements and not the changes of the answer: each of the 42 adds announces,
    // though CanExecute turns false just at the last.
    QObject::connect(&local->AddRtpTransmitterCommand(), &GUI::RelayCommand::CanExecuteChanged, [&] { ++announced; });
    EXPECT_TRUE(local->AddRtpTransmitterCommand().CanExecute());
    EXPECT_TRUE(local->RemoveRtpTransmitterCommand().CanExecute());
    // A new controller starts with eight transmitters, so 42 more reach the limit of 50.
    for (int i = 0; i < 42; ++i)
        local->AddRtpTransmitterCommand().Execute();
    EXPECT_EQ(local->Transmitters().View().size(), 50);
    EXPECT_EQ(announced, 42);
    EXPECT_FALSE(local->AddRtpTransmitterCommand().CanExecute());
    // Execute checks the limit itself, so a call made in spite of CanExecute adds nothing.
    local->AddRtpTransmitterCommand().Execute();
    EXPECT_EQ(local->Transmitters().View().size(), 50);
    EXPECT_EQ(local->RtpTransmitterItems().last()->ID(), 50);

    // The list is shortened directly because the remove command asks the user first. Both commands
    // must still follow the new size.
    while (local->Transmitters().View().size() > 1)
        local->Transmitters().Remove(local->RtpTransmitterItems().last());
    EXPECT_FALSE(local->RemoveRtpTransmitterCommand().CanExecute());
    EXPECT_TRUE(local->AddRtpTransmitterCommand().CanExecute());
}

TEST_F(LocalTransmitterListTest, AnObjectIsHeldOnceAndOnlyAChangeMarksTheController)
{
    auto transmitter = std::make_shared<RtpTransmitter>(local.get());
    local->MarkClean();
    local->Transmitters().Add(transmitter);
    EXPECT_TRUE(local->IsDirty());
    local->MarkClean();
    local->Transmitters().Add(transmitter);
    // A transmitter made just now is not in the list. Removing it finds nothing, so the controller
    // stays clean.
    local->Transmitters().Remove(std::make_shared<RtpTransmitter>(local.get()));
    auto voice = std::make_shared<TtsVoice>(local.get());
    local->AddTtsVoice(voice);
    local->MarkClean();
    local->AddTtsVoice(voice);
    EXPECT_FALSE(local->IsDirty());
    // The eight default transmitters and the one added; the second add of the same object changed
    // nothing.
    EXPECT_EQ(local->Transmitters().View().size(), 9);
    EXPECT_EQ(local->TtsVoiceList().size(), 1);
    local->ClearTtsVoices();
    local->Transmitters().Clear();
    EXPECT_TRUE(local->IsDirty());
    local->MarkClean();
    // Both lists are empty by now, and clearing an empty list is no change.
    local->Transmitters().Clear();
    local->ClearBusEntries();
    EXPECT_FALSE(local->IsDirty());
}

// Gives the controller three transmitters whose largest ID is neither first nor last, so that
// picking by position would be noticed, and answers the dialogs from a script. The dialog host is
// global, so the destructor has to take it away again.
class TransmitterRemoveCommandTest : public ControllerTest {
protected:
    TransmitterRemoveCommandTest()
    {
        // The host member has its initializer run before this body, though it is declared further
        // down, so it already exists here.
        GUI::Messages::SetDialogHost(host);
        local->Transmitters().Clear();
        for (qint32 id : {1, 5, 3}) {
            auto transmitter = std::make_shared<RtpTransmitter>(local.get());
            transmitter->SetID(id);
            local->Transmitters().Add(transmitter);
        }
        // The port is set on the transmitter with ID 5, so its number can be recognised in the
        // text of the question.
        local->Transmitters().View().at(1)->SetAudioPort(5100);
    }
    ~TransmitterRemoveCommandTest() override { GUI::Messages::SetDialogHost(nullptr); }

    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
};

TEST_F(TransmitterRemoveCommandTest, AsksAboutTheTransmitterWithTheLargestId)
{
    // Each question takes the next answer: the first is declined by the direct call, the second
    // accepted by the command.
    host->Answers = {ContentDialogResult::Secondary, ContentDialogResult::Primary};
    TestSupport::awaitTask(local->Transmitters().RemoveHighestAsync());
    ASSERT_EQ(host->Shown.size(), 1);
    // The question shows the ID, then the address and port. The address was not set and comes from
    // the default, while the port is the one given in the fixture.
    EXPECT_EQ(host->Shown[0].Content, QStringLiteral("Are you sure you wish to delete 5 <239.192.0.1:5100>?"));
    EXPECT_EQ(idsOf(*local), (QList<qint32>{1, 5, 3})) << "answered no";

    local->RemoveRtpTransmitterCommand().Execute();
    // Execute starts the question and returns without a task to wait for, so the test waits for
    // the list to shrink.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return local->Transmitters().View().size() == 2; }));
    EXPECT_EQ(idsOf(*local), (QList<qint32>{1, 3}));
}

TEST_F(TransmitterRemoveCommandTest, AFailedQuestionIsReportedAndRemovesNothing)
{
    // With no host the question can't be asked. The failure is caught inside the call and logged,
    // so the awaited task still ends normally and the list is left as it was.
    GUI::Messages::SetDialogHost(nullptr);
    ErrorLog log;
    TestSupport::awaitTask(local->Transmitters().RemoveHighestAsync());
    EXPECT_EQ(log.Errors, QStringList{QStringLiteral("Error removing RTP transmitter")});
    EXPECT_EQ(idsOf(*local), (QList<qint32>{1, 5, 3}));
}

using ControllerEditTest = ControllerTest;

// BeginEdit takes a snapshot of the controller's settings, of what its lists hold and of the
// values inside the children. A child that was changed and then removed must come back with its
// old values too, as the voice does here.
TEST_F(ControllerEditTest, ACancelPutsBackTheSettingsTheListsAndTheChildrensValues)
{
    auto voice = std::make_shared<TtsVoice>(local.get());
    voice->SetName(QStringLiteral("Anna"));
    local->AddTtsVoice(voice);
    // Keeps the pointers from before the edit, so the comparison after the cancel can tell the
    // same objects from equal copies.
    const auto transmitters = local->RtpTransmitterItems();
    transmitters[0]->SetAudioPort(5200);
    local->MarkClean();

    local->BeginEdit();
    local->SetSmtpPort(2525);
    local->Transmitters().Remove(transmitters[3]);
    transmitters[0]->SetAudioPort(5300);
    voice->SetName(QStringLiteral("Berta"));
    local->ClearTtsVoices();
    local->CancelEdit();

    EXPECT_EQ(local->SmtpPort(), 25);
    EXPECT_EQ(local->RtpTransmitterItems(), transmitters) << "the same objects, in their order";
    EXPECT_EQ(transmitters[0]->AudioPort(), 5200);
    EXPECT_EQ(local->TtsVoiceItems(), QList<std::shared_ptr<TtsVoice>>{voice});
    EXPECT_EQ(voice->Name(), QStringLiteral("Anna"));
    // Putting everything back counts as a change, so the controller is dirty even though it was
    // clean when the edit began.
    EXPECT_TRUE(local->IsDirty());
    EXPECT_FALSE(local->IsEditing());
}

TEST_F(ControllerEditTest, AnEndedEditIsTheStartOfTheNextOne)
{
    local->BeginEdit();
    local->SetSmtpPort(2525);
    local->Transmitters().Remove(local->RtpTransmitterItems().last());
    local->EndEdit();
    // This takes a new snapshot, with port 2525 and seven transmitters. A snapshot left over from
    // the first edit would bring back port 25 and eight.
    local->BeginEdit();
    local->SetSmtpPort(26);
    local->Transmitters().Clear();
    local->CancelEdit();
    EXPECT_EQ(local->SmtpPort(), 2525);
    EXPECT_EQ(local->Transmitters().View().size(), 7);
}

TEST_F(ControllerEditTest, CancellingAStandbyChangeFillsOutTheDevicesAgain)
{
    auto standby = std::make_shared<ControllerFixtures::FakeStandby>(2, QStringLiteral("Stand-by"));
    root->ControllerList = {local, standby};
    local->BeginEdit();
    local->SetSkerritSystem(standby);
    local->CancelEdit();
    EXPECT_EQ(local->SkerritID(), std::nullopt);
    // One call comes from choosing the stand-by system and one from the cancel that takes it away
    // again. Restoring the ID alone would leave the devices filled out for a system no longer
    // chosen.
    EXPECT_EQ(root->FillOutDevicesCalls, 2);
}

TEST_F(ControllerEditTest, TheOwnedObjectsAreTheEntriesTheLanguagesTheTransmittersAndTheVoices)
{
    addDevice(DeviceTypes::BrantisRouterA, 40);
    local->SetBusRouterDeviceID(40);
    auto language = std::make_shared<ControllerFixtures::FakeLanguage>(QStringLiteral("en-US"), QStringLiteral("English"));
    root->LanguageStore.Append(language);
    auto voice = std::make_shared<TtsVoice>(local.get());
    local->AddTtsVoice(voice);

    // The order is fixed and the positions below rely on it: entries at 0 to 7, the language at 8,
    // transmitters at 9 to 16 and the voice at 17. The language is included although it lies in
    // the root's store.
    const auto owned = local->OwnedObjects();
    ASSERT_EQ(owned.size(), 8 + 1 + 8 + 1);
    EXPECT_EQ(owned[0], local->BusEntryList().at(0));
    EXPECT_EQ(owned[8], language);
    EXPECT_EQ(owned[9], local->Transmitters().View().at(0));
    EXPECT_EQ(owned[17], voice);
}

// Sets up the root so that a full record can be read and written back: the computed fields need
// matching devices there, or the written record would differ from the one read.
class ControllerRecordTest : public ControllerTest {
protected:
    /// What a local controller writes when it read it: every field the controller carries.
    Model::MorvController fullRecord()
    {
        auto c = ZoneFamilyFixtures::localController();
        TestSupport::ClearWhatTheLocalControllerDoesNotCarry(c);
        // A stopped DHCP server writes no address range, so the server has to run for the range to
        // survive the round trip.
        c.DisableDhcpServer = false;
        QList<Model::AudioBusEntry> entries;
        // Eight entries are exactly what router A has, so reading neither trims nor adds any. The
        // bus numbers run backwards from 8 to 1 to differ from the input numbers, and the third
        // has none, to cover an entry without a bus.
        for (quint32 n = 1; n <= 8; ++n)
            entries.append({QStringLiteral("Input %1").arg(n), n, n == 3 ? std::nullopt : std::optional<quint32>(9 - n)});
        c.BusEntries = entries;
        c.RtpTransmitters = QList<Model::RtpTransmitter>{{1, 5004, QStringLiteral("239.0.0.1")}, {2, 5101, QStringLiteral("10.0.0.1")}};
        return c;
    }

    ControllerRecordTest()
    {
        addDevice(DeviceTypes::BrantisRouterA, 50);
        // The record's sound card addresses are not stored by the controller but taken from its
        // card devices in ID order: 61 gives the first and 62 the second.
        addDevice(DeviceTypes::USB_1, 61, -1, QStringLiteral("10.0.2.1"));
        addDevice(DeviceTypes::PCI_1, 62, -1, QStringLiteral("10.0.2.2"));
    }
};

TEST_F(ControllerRecordTest, ALocalControllerComesBackThroughItsRecordUnchanged)
{
    const auto record = fullRecord();
    const auto controller = ConfigurationObjects::Controllers::Controller::FromModel(record, root.get());
    ASSERT_NE(controller, nullptr);
    // Starts from an empty record, so a field that the controller fails to write shows up as a
    // difference.
    Model::MorvController written;
    controller->ApplyToModel(written);
    EXPECT_TRUE(TestSupport::RecordsEqual(record, written));
}

// A field missing from the record leaves the controller's value alone, even one that differs from
// the default. The calibration take is the exception: it goes back to its built-in value.
TEST_F(ControllerRecordTest, OptionalFieldsAndListsAreReadOnlyWhenPresent)
{
    local->SetSmtpPort(2525);
    local->SetIsM347(true);
    local->SetWCFPort(8080);
    local->SetCalibrationTake(12);
    Model::MorvController bare;
    bare.Type = Types::AnnouncementControllerType::Morv;
    local->ParseModel(bare);
    EXPECT_EQ(local->SmtpPort(), 2525);
    EXPECT_TRUE(local->IsM347());
    EXPECT_EQ(local->WCFPort(), 8080);
    EXPECT_EQ(local->CalibrationTake(), 7770) << "the built-in take while the record has none";
    EXPECT_EQ(local->Transmitters().View().size(), 8) << "no list: the transmitters stay";

    // A list that is present but empty is not the same as a missing one: it empties the
    // controller's list, where the missing one above left eight transmitters in place.
    bare.RtpTransmitters = QList<Model::RtpTransmitter>();
    bare.TtsVoices = QList<Model::TtsVoice>();
    local->ParseModel(bare);
    EXPECT_TRUE(local->Transmitters().View().isEmpty()) << "an empty list: none";
}

// The record stores the switch the other way round, as disabled. The range stays in the controller
// while the server is off and is simply not written, so switching the server on again brings back
// the range that was read.
TEST_F(ControllerRecordTest, AStoppedDhcpServerKeepsItsRangeButWritesNone)
{
    auto record = fullRecord();
    record.DisableDhcpServer = true;
    local->ParseModel(record);
    EXPECT_FALSE(local->EnableDhcpServer());
    Model::MorvController written;
    local->ApplyToModel(written);
    EXPECT_TRUE(written.DisableDhcpServer);
    EXPECT_EQ(written.DhcpLowRange, std::nullopt);
    EXPECT_EQ(written.DhcpHighRange, std::nullopt);
    local->SetEnableDhcpServer(true);
    EXPECT_EQ(local->DhcpLowRange(), QStringLiteral("10.0.1.1"));
}

TEST_F(ControllerRecordTest, TheComputedFieldsAreWrittenAndTheOtherKindsFieldsLeftAlone)
{
    local->SetIP(QStringLiteral("10.4.5.6"));
    local->SetNetmask(QStringLiteral("255.255.255.0"));
    Model::MorvController written;
    // ApplyToModel writes into a record that may already hold fields of other controller kinds.
    // This value must survive, so the call may not reset the record first.
    written.IP2 = QStringLiteral("kept");
    local->ApplyToModel(written);
    EXPECT_TRUE(written.IsMe);
    EXPECT_EQ(written.Type, Types::AnnouncementControllerType::Morv);
    // Worked out from the address and netmask at writing: the last byte has no network bits, so it
    // becomes 255.
    EXPECT_EQ(written.Broadcast, QStringLiteral("10.4.5.255"));
    EXPECT_EQ(written.SoundCardIP, QStringLiteral("10.0.2.1"));
    EXPECT_EQ(written.SoundCardIP2, QStringLiteral("10.0.2.2"));
    EXPECT_EQ(written.IP2, QStringLiteral("kept"));
    EXPECT_EQ(written.PushConfig, std::nullopt);
    EXPECT_EQ(written.RtpTransmitters->size(), 8);
    // The list itself is written, though empty. Read back, that means no entries, whereas a
    // missing list would mean no change.
    EXPECT_EQ(written.BusEntries->size(), 0) << "no router";
}

} // namespace
