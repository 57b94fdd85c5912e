// The device's type and what hangs on it directly: the type setter's resets and notifications, the
// older group type that resolves itself, the settings only some types carry, the display texts,
// the owned objects and the station pictures.

#include "DeviceFixture.h"

#include "config/devices/Level.h"

namespace DeviceTests {
namespace {

using Types::PalloType;

class DeviceType : public DeviceFixture {};

TEST_F(DeviceType, SettingTheTypeAnnouncesItsDependentsInOrderOnce)
{
    const auto device = add();
    device->MarkClean();

    EXPECT_EQ(announced(*device, [&] { device->SetType(DeviceTypes::StationM33); }),
              QStringList({"FrameInputs", "FirstBGMFrameInput", "Type", "DeviceTypeName", "DisplayString", "AmpSlots"}));
    EXPECT_TRUE(device->IsDirty());

    device->MarkClean();
    EXPECT_EQ(announced(*device, [&] { device->SetType(DeviceTypes::StationM33); }), QStringList());
    EXPECT_FALSE(device->IsDirty());
}

TEST_F(DeviceType, ABackupAmplifierHasNoZones)
{
    for (const auto backup : {DeviceTypes::BackupPelkoAmpA, DeviceTypes::BackupPelkoAmpB}) {
        const auto device = add(DeviceTypes::PelkoAmpA);
        device->AddZone(std::make_shared<FakeZone>(1));
        device->AddZone(std::make_shared<FakeZone>(2));
        device->SetType(backup);
        EXPECT_TRUE(device->Zones().isEmpty());
    }
    const auto other = add(DeviceTypes::PelkoAmpA);
    const auto kept = std::make_shared<FakeZone>(3);
    other->AddZone(kept);
    other->SetType(DeviceTypes::PelkoAmpB);
    ASSERT_EQ(other->Zones().size(), 4);
    EXPECT_EQ(other->Zones().first(), kept) << "the fit keeps the zone it had";
}

TEST_F(DeviceType, AnIntercomGroupTurnsIntoTheKindOfItsMembersQuietly)
{
    struct Case {
        const char* name;
        QList<DeviceTypes> members;
        DeviceTypes resolved;
    };
    const Case cases[] = {
        {"a CobraNet sub-unit after an IP speaker", {DeviceTypes::NetSpeaker, DeviceTypes::TEBRO}, DeviceTypes::CobraNetGroup},
        {"IP speakers only", {DeviceTypes::QivIPSpeaker, DeviceTypes::NetSpeaker}, DeviceTypes::IPEndpointGroup},
        {"neither", {DeviceTypes::LogicRelayA}, DeviceTypes::BroadcastGroup},
        {"no members", {}, DeviceTypes::BroadcastGroup},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto group = add(DeviceTypes::BroadcastGroup);
        for (const auto memberType : c.members)
            add(memberType)->SetOwnerDeviceID(group->ID());
        group->MarkClean();
        EXPECT_EQ(announced(*group, [&] { EXPECT_EQ(group->Type(), c.resolved); }), QStringList());
        EXPECT_FALSE(group->IsDirty());
        root->DeviceStore.Clear();
    }
}

TEST_F(DeviceType, GroupsThatOwnEachOtherStillAnswer)
{
    const auto first = add(DeviceTypes::BroadcastGroup);
    const auto second = add(DeviceTypes::BroadcastGroup);
    first->SetOwnerDeviceID(second->ID());
    second->SetOwnerDeviceID(first->ID());
    EXPECT_EQ(first->Type(), DeviceTypes::BroadcastGroup);
    EXPECT_EQ(first->IP(), QStringLiteral("0.0.0.0"));
}

TEST_F(DeviceType, ADeviceMadeWithAStationTypeIsDirtyAndHasTheDefaultModel)
{
    const auto station = std::make_shared<Device>(root.get(), DeviceTypes::StationM33);
    EXPECT_TRUE(station->IsDirty());
    EXPECT_EQ(station->Type(), DeviceTypes::StationM33);
    EXPECT_EQ(station->Model(), QStringLiteral("VFM"));
}

TEST_F(DeviceType, DefaultsAreStoredOnReadQuietlyAndSurviveAnotherType)
{
    const auto station = add(DeviceTypes::StationM36Dante);
    station->MarkClean();
    EXPECT_EQ(announced(*station, [&] {
                  EXPECT_EQ(station->IsHorizontal(), true);
                  EXPECT_EQ(station->IsOutputDevice(), false);
              }),
              QStringList());
    EXPECT_FALSE(station->IsDirty());

    station->SetIsHorizontal(false);
    station->SetType(DeviceTypes::QivIPSpeaker);
    EXPECT_EQ(station->IsHorizontal(), std::nullopt);
    EXPECT_EQ(station->Model(), QStringLiteral("VFM"));
    station->SetType(DeviceTypes::StationM36Cobranet);
    EXPECT_EQ(station->IsHorizontal(), false);
    EXPECT_EQ(station->Model(), std::nullopt);

    const auto station33 = add(DeviceTypes::StationM33);
    EXPECT_EQ(station33->PalloType2(), PalloType::None);
    station33->MarkClean();
    EXPECT_EQ(announced(*station33, [&] { station33->SetPalloType2(PalloType::JENO); }), QStringList({"PalloType2"}));
    EXPECT_TRUE(station33->IsDirty());
    EXPECT_EQ(station33->PalloType2(), PalloType::JENO);

    const auto speaker = add(DeviceTypes::WEMBO);
    EXPECT_EQ(speaker->WEMBOType(), Types::WEMBOType::WemboA);
    speaker->SetWEMBOType(static_cast<Types::WEMBOType>(42));
    EXPECT_EQ(speaker->WEMBOType(), Types::WEMBOType::WemboA);
    speaker->SetWEMBOType(Types::WEMBOType::WemboF);
    EXPECT_EQ(speaker->WEMBOType(), Types::WEMBOType::WemboF);
    EXPECT_TRUE(Device::WEMBOTypeFilter(QVariant::fromValue(Types::WEMBOType::WemboC)));
    EXPECT_FALSE(Device::WEMBOTypeFilter(QVariant::fromValue(PalloType::JENO)));
}

TEST_F(DeviceType, AnOutputStationHasOneZone)
{
    const auto station = add(DeviceTypes::StationM33);
    EXPECT_EQ(announced(*station, [&] { station->SetIsOutputDevice(true); }),
              QStringList({"Start", "Total", "IsOutputDevice", "Zones", "Zones"}));
    EXPECT_EQ(station->Total(), 1);
    station->SetIsOutputDevice(false);
    EXPECT_EQ(station->Total(), 0);
}

TEST_F(DeviceType, LogicInputsFollowTheExpansionBoardAndTheRelayZones)
{
    const auto logicInputs = add(DeviceTypes::LogicInputA);
    EXPECT_EQ(logicInputs->LogicInputSlotCount(), 16);
    EXPECT_EQ(announced(*logicInputs, [&] { logicInputs->SetHasExpansion(true); }), QStringList({"LogicInputSlotCount", "HasExpansion"}));
    EXPECT_EQ(logicInputs->LogicInputSlotCount(), 32);

    const auto io = add(DeviceTypes::BrantisLogicIo);
    for (const auto& [total, inputs] : {std::pair{0, 32}, std::pair{4, 24}, std::pair{8, 24}, std::pair{9, 16}, std::pair{32, 0}}) {
        io->SetTotal(total);
        EXPECT_EQ(io->LogicInputSlotCount(), inputs) << "Total " << total;
    }
}

TEST_F(DeviceType, ADeviceOfNoTypeIsUnknownAndUnreachable)
{
    const auto device = add();
    EXPECT_EQ(device->DisplayString(), QStringLiteral("Unknown %1").arg(device->ID()));
    EXPECT_EQ(device->DeviceTypeName(), QStringLiteral("Unknown"));
    EXPECT_EQ(device->DeviceCategory(), QStringLiteral("Unknown"));
    EXPECT_EQ(device->DiscoveryState(), Device::DiscoveryStates::Unreachable);
    EXPECT_TRUE(device->CanBeDisabled());
    EXPECT_EQ(device->HasPhantomPower(), std::optional(false));
    EXPECT_EQ(device->IsOutputDevice(), std::nullopt);
    EXPECT_EQ(device->IsHorizontal(), std::nullopt);
    EXPECT_EQ(device->PalloType1(), std::nullopt);
    EXPECT_EQ(device->LogicInputSlotCount(), std::nullopt);
    device->SetType(DeviceTypes::Unknown);
    EXPECT_EQ(device->DiscoveryState(), Device::DiscoveryStates::Discovered);
}

TEST_F(DeviceType, DisplayTexts)
{
    const auto local = withLocalController(QStringLiteral("10.0.0.1"));
    local->SetDescription(QStringLiteral("Main rack"));

    const auto internal = add(DeviceTypes::InternalAudioDevice);
    internal->SetOwnerDeviceID(-1);
    internal->SetDeviceName(QStringLiteral("hw:0"));
    EXPECT_EQ(internal->DisplayString(), QStringLiteral("Main rack (Internal:hw:0)"));

    const auto standbyOwned = add(DeviceTypes::InternalAudioDevice);
    standbyOwned->SetOwnerDeviceID(-2);
    standbyOwned->SetDescription(QStringLiteral("Spare input"));
    EXPECT_EQ(standbyOwned->DisplayString(), QStringLiteral("Spare input")) << "no stand-by system: the description";
    withStandby(*local);
    EXPECT_EQ(standbyOwned->DisplayString(), QStringLiteral("Stand-by (Internal:)"));

    const auto frame = add(DeviceTypes::BrantisAmpFrame);
    frame->SetFrameNumber(3);
    EXPECT_EQ(frame->DisplayString(), QStringLiteral("BrantisAmpFrame Brantis Digital Amplifier Frame 3"));
    const auto station = add(DeviceTypes::StationM19);
    station->SetMicNumber(12);
    EXPECT_EQ(station->DisplayString(), QStringLiteral("StationM19 4-Button Paging Station 12"));
    station->SetDescription(QStringLiteral("Lobby"));
    EXPECT_EQ(station->DisplayString(), QStringLiteral("Lobby"));

    const auto phone = add(DeviceTypes::TelephoneInterface);
    EXPECT_EQ(phone->DeviceTypeName(), QStringLiteral("TelephoneInterfaceA Telephone Interface"));
    phone->SetOwnerDeviceID(-1);
    EXPECT_EQ(phone->DeviceTypeName(), QStringLiteral("SIP Telephone Interface"));
}

TEST_F(DeviceType, OwnedObjectsInTheirOrderEndingWithTheMonitorTest)
{
    // The speaker's zone is its group's zone for its node.
    const auto group = add(DeviceTypes::IPEndpointGroup);
    group->SetNodeIDOffset(0);
    const auto speaker = add(DeviceTypes::QivIPSpeaker);
    speaker->SetNodeID(1);
    speaker->SetOwnerDeviceID(group->ID());
    ASSERT_EQ(speaker->Zones().size(), 1);
    const auto zone = speaker->Zones().first();

    const GUI::ViewModelList owned = speaker->OwnedObjects();
    ASSERT_EQ(owned.size(), 3);
    // Audio inputs: a BGM listener's "None..." choice.
    EXPECT_EQ(owned[0], std::dynamic_pointer_cast<GUI::QivViewModelBase>(speaker->AudioFeeds().at(0)));
    EXPECT_NE(qobject_cast<ConfigurationObjects::Devices::Level*>(owned[1].get()), nullptr) << "the microphone level";
    EXPECT_EQ(owned[2], std::dynamic_pointer_cast<GUI::QivViewModelBase>(zone));

    // Dante modules come after the audio inputs and before the levels and zones.
    root->Soundcard = Types::SoundcardTypes::DanteSoundcard8Channel;
    const auto amplifier = add(DeviceTypes::NetAmpBDante);
    const auto module = std::make_shared<FakeDanteModule>();
    amplifier->AddDanteModule(module);
    const GUI::ViewModelList amplifierOwned = amplifier->OwnedObjects();
    const qsizetype inputs = amplifier->AudioFeeds().size();
    ASSERT_EQ(inputs, 1) << "a BGM listener's \"None...\" choice";
    ASSERT_GT(amplifierOwned.size(), inputs);
    EXPECT_EQ(amplifierOwned[inputs], std::static_pointer_cast<GUI::QivViewModelBase>(module));

    const auto test = std::make_shared<ConfigurationObjects::Devices::MonitorTest>(speaker.get());
    speaker->SetMonTest(test);
    EXPECT_EQ(speaker->OwnedObjects().last(), std::static_pointer_cast<GUI::QivViewModelBase>(test));
    speaker->MarkClean();
    test->MarkDirty();
    EXPECT_TRUE(speaker->GetIsDirty()) << "a changed child makes the device count as changed";
}

TEST_F(DeviceType, TheLocalControllersNetworkSettingsReachItsDevices)
{
    const auto local = withLocalController(QStringLiteral("10.0.0.1"));
    const auto device = add(DeviceTypes::StationM19);
    device->MarkClean();
    EXPECT_EQ(announced(*device, [&] { local->SetNetmask(QStringLiteral("255.255.0.0")); }), QStringList({"Netmask"}));
    EXPECT_TRUE(device->IsDirty());
    EXPECT_EQ(device->Netmask(), QStringLiteral("255.255.0.0"));
    EXPECT_EQ(announced(*device, [&] { local->SetSystemNumber(4); }), QStringList({"SystemNumber"}));
    EXPECT_EQ(device->SystemNumber(), 4);
    EXPECT_EQ(announced(*device, [&] { local->TrackPropertyChanged(true, QStringLiteral("Gateway")); }), QStringList());
}

TEST_F(DeviceType, EveryEditedPropertyComesBackFromACancelledEdit)
{
    const auto station = add(DeviceTypes::StationM33);
    station->SetDescription(QStringLiteral("Lobby"));
    station->SetMACAddress(QStringLiteral("001a2b3c4d5e"));
    station->SetIP(QStringLiteral("10.0.0.7"));
    station->BeginEdit();
    station->SetType(DeviceTypes::StationM19);
    station->SetDescription(QStringLiteral("Hall"));
    station->SetMACAddress(QStringLiteral("001a2b3c4d5f"));
    station->SetIP(QStringLiteral("10.0.0.8"));
    station->SetPalloType1(PalloType::Pallo);
    station->CancelEdit();
    EXPECT_EQ(station->Type(), DeviceTypes::StationM33);
    EXPECT_EQ(station->Description(), QStringLiteral("Lobby"));
    EXPECT_EQ(station->MACAddress(), QStringLiteral("001a2b3c4d5e"));
    EXPECT_EQ(station->IP(), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(station->PalloType1(), PalloType::None);
}

TEST_F(DeviceType, TheStationPictures)
{
    const auto& images = Device::MicModelImagesM33();
    ASSERT_EQ(images.size(), 3);
    EXPECT_EQ(images[0].MicModelName(), QStringLiteral("HDTG"));
    EXPECT_EQ(images[1].MicModelName(), QStringLiteral("HFM"));
    EXPECT_EQ(images[2].MicModelName(), QStringLiteral("VFM"));
    for (const auto& image : images)
        EXPECT_FALSE(image.TypeImage().isNull()) << image.MicModelName().toStdString();
    EXPECT_EQ(&Device::MicModelImagesM33(), &images);
}

} // namespace
} // namespace DeviceTests

namespace DeviceTests {
namespace {

class DeviceMonitorTest : public DeviceFixture {};

TEST_F(DeviceMonitorTest, AnAmplifierBuildsItsTypesTestOnRead)
{
    const auto amplifier = add(Types::DeviceTypes::PelkoAmpA);
    const auto test = amplifier->MonTest();
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->Owner(), amplifier.get());
    EXPECT_GT(test->TestRuns().size(), 0);
    EXPECT_EQ(amplifier->MonTest(), test) << "made once";
    EXPECT_EQ(add(Types::DeviceTypes::StationM33)->MonTest(), nullptr);
}

} // namespace
} // namespace DeviceTests
