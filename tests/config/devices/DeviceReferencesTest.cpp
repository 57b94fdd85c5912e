// A device's references to other objects and its type-gated settings: which types carry them, how
// they resolve and when a resolved target is looked up again.

#include "DeviceFixture.h"

#include "config/devices/endpoints/GlimsyPlaylistMapping.h"
#include "support/FakeReferences.h"
#include "support/FakeTake.h"
#include "support/FakeZoneGroup.h"

#include <limits>

namespace DeviceTests {
namespace {

using ConfigurationObjects::Devices::GlimsyPlaylist;

class DeviceReferences : public DeviceFixture {};

// Each reference: a carrying type reads its ID and resolves it; a type that does not carry it reads
// none however much is stored.
TEST_F(DeviceReferences, CarryingTypesResolveAgainstTheirList)
{
    const auto target = add(DeviceTypes::TovekSwitcher);
    auto chime = std::make_shared<TestSupport::FakeTake>(7, QStringLiteral("Ding"));
    root->ChimeStore.Append(chime);
    auto prompt = std::make_shared<TestSupport::FakeTake>(8, QStringLiteral("Hello"));
    root->TelephonePromptStore.Append(prompt);
    auto local = std::make_shared<TestSupport::FakeZoneGroup>(9);
    root->ZoneGroupStore.Append(local);

    struct Row {
        const char* id;
        DeviceTypes carrier;
        DeviceTypes other;
        qint32 value;
        std::function<bool(Device&)> resolves;
    };
    const Row rows[] = {
        {"TovekDeviceID", DeviceTypes::PelkoAmpB, DeviceTypes::TovekSwitcher, target->ID(), [&](Device& d) { return d.TovekDevice() == target; }},
        {"BackupPelkoDeviceID", DeviceTypes::TovekSwitcher, DeviceTypes::PelkoAmpA, target->ID(),
         [&](Device& d) { return d.BackupPelkoDevice() == target; }},
        {"MasterDeviceID", DeviceTypes::ExtBrantisSource, DeviceTypes::NetAmpA, target->ID(), [&](Device& d) { return d.MasterDevice() == target; }},
        {"MicLocal2ID", DeviceTypes::StationM33, DeviceTypes::NetAmpA, 9, [&](Device& d) { return d.MicLocal(1) == local; }},
        {"IntercomToneID", DeviceTypes::CobraNetGroup, DeviceTypes::StationM33, 7, [&](Device& d) { return d.IntercomTone() == chime; }},
        {"IntercomChimeID", DeviceTypes::IPEndpointGroup, DeviceTypes::StationM33, 7, [&](Device& d) { return d.IntercomChime() == chime; }},
        {"IntercomRequestPromptID", DeviceTypes::TelephoneInterface, DeviceTypes::StationM33, 8,
         [&](Device& d) { return d.IntercomRequestPrompt() == prompt; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        for (const bool carried : {true, false}) {
            const auto device = add(carried ? row.carrier : row.other);
            ASSERT_TRUE(device->setProperty(row.id, QVariant::fromValue(std::optional<qint32>(row.value))));
            const auto read = device->property(row.id).value<std::optional<qint32>>();
            EXPECT_EQ(read, carried ? std::optional(row.value) : std::nullopt);
            EXPECT_EQ(row.resolves(*device), carried);
        }
    }
}

// A remembered device used to stay after it left the root's list, and a remembered miss stayed a
// miss after the device arrived.
TEST_F(DeviceReferences, RememberedDevicesFollowTheDeviceList)
{
    const auto amplifier = add(DeviceTypes::PelkoAmpA);
    amplifier->SetTovekDeviceID(50);
    EXPECT_FALSE(amplifier->TovekDevice());
    auto switcher = std::make_shared<Device>(root.get(), DeviceTypes::TovekSwitcher);
    switcher->SetID(50);
    root->AddDevice(switcher);
    amplifier->InvalidateDeviceList(); // as the root does on every change of its list
    EXPECT_EQ(amplifier->TovekDevice(), switcher);

    root->DeviceStore.Remove(switcher);
    amplifier->InvalidateDeviceList();
    EXPECT_FALSE(amplifier->TovekDevice());
    EXPECT_EQ(amplifier->TovekDeviceID(), 50) << "the ID stays";

    // A group target is checked against its list before it is answered.
    const auto station = add(DeviceTypes::StationM33);
    station->SetMicLocal1ID(3);
    EXPECT_FALSE(station->MicLocal(0));
    auto group = std::make_shared<TestSupport::FakeZoneGroup>(3);
    root->ZoneGroupStore.Append(group);
    EXPECT_EQ(station->MicLocal(0), group);
    root->ZoneGroupStore.Remove(group);
    EXPECT_FALSE(station->MicLocal(0));
}

TEST_F(DeviceReferences, ASwitcherIsNamedByOneAmplifierAtMost)
{
    const auto switcher = add(DeviceTypes::TovekSwitcher);
    const auto first = add(DeviceTypes::PelkoAmpB);
    const auto second = add(DeviceTypes::PelkoAmpA);
    first->SetTovekDeviceID(switcher->ID());
    first->MarkClean();
    EXPECT_EQ(announced(*first, [&] { second->SetTovekDeviceID(switcher->ID()); }), QStringList({"TovekDeviceID", "ExtraInfo", "TovekDevice"}));
    EXPECT_FALSE(first->TovekDeviceID());
    EXPECT_TRUE(first->IsDirty());
    EXPECT_EQ(second->TovekDeviceID(), switcher->ID());

    first->SetTovekDeviceID(77);
    second->MarkClean();
    second->SetTovekDeviceID(switcher->ID()); // unchanged
    EXPECT_FALSE(second->IsDirty());
    EXPECT_EQ(first->TovekDeviceID(), 77);
    EXPECT_FALSE(second->BackupPelkoIPAddress()) << "the switcher has no backup amplifier";
}

TEST_F(DeviceReferences, GroupMembersTakeTheirGroupsIntercomSettings)
{
    const auto group = add(DeviceTypes::CobraNetGroup);
    group->SetIntercomAnnouncementClassID(4);
    group->SetIntercomRequestAcknowledgementToneID(5);
    const auto member = add(DeviceTypes::TEBRO);
    member->SetIntercomAnnouncementClassID(14);
    member->SetIntercomRequestAcknowledgementToneID(15);
    member->SetOwnerDeviceID(group->ID());
    EXPECT_EQ(member->IntercomAnnouncementClassID(), 4);
    EXPECT_EQ(member->IntercomRequestAcknowledgementToneID(), 5);
    EXPECT_EQ(group->IntercomAnnouncementClassID(), 4);

    const auto alone = add(DeviceTypes::StationM33);
    alone->SetIntercomAnnouncementClassID(24);
    alone->SetIntercomRequestAcknowledgementToneID(25);
    EXPECT_FALSE(alone->IntercomAnnouncementClassID());
    EXPECT_EQ(alone->IntercomRequestAcknowledgementToneID(), 25);

    root->AnnouncementClassStore.Append(std::make_shared<TestSupport::FakeAnnouncementClass>(4, 1, QStringLiteral("Talk")));
    ASSERT_TRUE(member->IntercomAnnouncementClass());
    EXPECT_EQ(member->IntercomAnnouncementClass()->ID(), 4);
}

TEST_F(DeviceReferences, DefaultsAreStoredOnFirstReadQuietly)
{
    const auto phone = add(DeviceTypes::TelephoneInterface);
    phone->MarkClean();
    EXPECT_EQ(announced(*phone, [&] {
                  EXPECT_EQ(phone->PhoneNoiseFloorLevel(), 2500);
                  EXPECT_EQ(phone->PhoneMenuRepeatCount(), 3);
                  EXPECT_EQ(phone->PhoneEchoCancellationTimeMS(), 500);
                  EXPECT_EQ(phone->DialoutUserInactivityTimeoutSeconds(), 5.0f);
                  EXPECT_EQ(phone->DialoutRingingTimeoutSeconds(), 60.0f);
              }),
              QStringList());
    EXPECT_FALSE(phone->IsDirty());
    phone->SetPhoneMenuRepeatCount(9);
    EXPECT_FALSE(phone->IsDirty()) << "the telephone views announce their own changes";

    const auto other = add(DeviceTypes::StationM33);
    EXPECT_FALSE(other->PhoneNoiseFloorLevel());
    EXPECT_FALSE(other->DialoutRingingTimeoutSeconds());
    EXPECT_EQ(add(DeviceTypes::Annuncicom100)->TimeSlice(), 20);
    EXPECT_EQ(other->LockEnabled(), false);
    EXPECT_EQ(other->Language(), Types::MicLanguages::English);
    EXPECT_EQ(other->EmergencyPagingEnabled(), false);
    EXPECT_FALSE(other->LoginTimeout());
    EXPECT_FALSE(other->TimeSlice());

    other->SetEmergencyPagingEntryCode(1200);
    EXPECT_FALSE(other->EmergencyPagingEntryCode()) << "hidden while emergency paging is off";
    other->SetEmergencyPagingEnabled(true);
    EXPECT_EQ(other->EmergencyPagingEntryCode(), 1200);
}

TEST_F(DeviceReferences, GlimsyPlaylistsAndDirections)
{
    const auto speaker = add(DeviceTypes::Glimsy);
    speaker->SetDefaultSignText(QStringLiteral("Exit"));
    speaker->SetDefaultPlaylistId(2);
    EXPECT_FALSE(speaker->DefaultPlaylist()) << "not offered yet";
    speaker->AddAvailablePlaylist(GlimsyPlaylist(1, QStringLiteral("Plain"), false, true));
    speaker->AddAvailablePlaylist(GlimsyPlaylist(2, QStringLiteral("Text"), true, true));
    speaker->AddAvailablePlaylist(GlimsyPlaylist(2, QStringLiteral("Text"), true, true));
    EXPECT_EQ(speaker->AvailablePlaylists().size(), 2);
    ASSERT_TRUE(speaker->DefaultPlaylist());
    EXPECT_EQ(speaker->DefaultSignText(), QStringLiteral("Exit"));
    speaker->SetDefaultPlaylistId(1);
    EXPECT_FALSE(speaker->DefaultSignText()) << "the playlist shows no text";

    speaker->SetDefaultVisualDirection(QString(QChar(0x2192)));
    EXPECT_EQ(speaker->DefaultDirection(), QStringLiteral("E"));
    speaker->SetDefaultDirection(QStringLiteral("SW"));
    EXPECT_EQ(speaker->DefaultVisualDirection(), QString::fromUcs4(U"\U0001F857"));
    speaker->SetDefaultVisualDirection(QStringLiteral("x"));
    EXPECT_FALSE(speaker->DefaultDirection());
    EXPECT_EQ(speaker->PotentialDirections().join(QString()), QString::fromUcs4(U"\u2191\u2193\u2192\u2190\U0001F855\U0001F854\U0001F856\U0001F857"));

    const auto other = add(DeviceTypes::NetAmpA);
    other->AddAvailablePlaylist(GlimsyPlaylist(1, std::nullopt, false, false));
    EXPECT_TRUE(other->AvailablePlaylists().isEmpty());
}

TEST_F(DeviceReferences, AlertImageMappingsFollowTheRootsCategories)
{
    const auto speaker = add(DeviceTypes::Glimsy);
    root->AlertImageCategoryStore.Append(std::make_shared<TestSupport::FakeAlertImageCategory>(2));
    root->AlertImageCategoryStore.Append(std::make_shared<TestSupport::FakeAlertImageCategory>(3));
    ASSERT_EQ(speaker->AlertImagePlaylistMappings().size(), 2);
    root->AlertImageCategoryStore.Reset({std::make_shared<TestSupport::FakeAlertImageCategory>(1),
                                         std::make_shared<TestSupport::FakeAlertImageCategory>(3)});
    QList<qint32> mapped;
    for (const auto& mapping : speaker->AlertImagePlaylistMappings())
        mapped.append(mapping->AlertImageCategoryID());
    EXPECT_EQ(mapped, QList<qint32>({3, 1}));
}

TEST_F(DeviceReferences, ListFilters)
{
    const auto group = add(DeviceTypes::IPEndpointGroup);
    const auto member = add(DeviceTypes::QivIPSpeaker);
    member->SetOwnerDeviceID(group->ID());
    const auto switcher = add(DeviceTypes::TovekSwitcher);
    const auto backup = add(DeviceTypes::BackupPelkoAmpB);
    const auto frame = add(DeviceTypes::BrantisAmpFrame);
    EXPECT_TRUE(group->MyDevicesFilter()(member));
    EXPECT_FALSE(group->MyDevicesFilter()(switcher));
    EXPECT_TRUE(Device::TovekDevicesFilter()(switcher));
    EXPECT_FALSE(Device::TovekDevicesFilter()(backup));
    EXPECT_TRUE(Device::BackupPelkoDevicesFilter()(backup));
    EXPECT_TRUE(Device::QuelmDeviceFilter()(frame));
    EXPECT_FALSE(Device::QuelmDeviceFilter()(switcher));
    EXPECT_FALSE(Device::FilteredZoneGroupsFilter()(std::make_shared<TestSupport::FakeZoneGroup>(65533)));
    EXPECT_TRUE(Device::FilteredZoneGroupsFilter()(std::make_shared<TestSupport::FakeZoneGroup>(12345)));
    EXPECT_FALSE(Device::FilteredZoneGroupsFilter()(switcher));
}

// The bus settings of the external Brantis devices are repaired on read and stored back.
TEST_F(DeviceReferences, BusSettingsAreBroughtIntoRange)
{
    const auto source = add(DeviceTypes::ExtBrantisSource);
    const auto zone = add(DeviceTypes::ExtBrantisZone);
    const auto other = add(DeviceTypes::NetAmpA);
    struct Row {
        std::optional<qint32> stored;
        std::optional<qint32> inputTransmitter;
        std::optional<qint32> sourceBus;
    };
    const Row rows[] = {
        {std::nullopt, 0, 1}, {5, 2, 5}, {-3, 0, 1}, {0, 0, 1}, {9, 2, 8}, {std::numeric_limits<qint32>::max(), 2, 8},
    };
    for (const Row& row : rows) {
        source->SetInputTransmitter(row.stored);
        source->SetBus(row.stored);
        zone->SetBus(row.stored);
        EXPECT_EQ(source->InputTransmitter(), row.inputTransmitter);
        EXPECT_EQ(source->Bus(), row.sourceBus);
        EXPECT_EQ(zone->Bus(), row.stored) << "a zone keeps its bus as stored";
    }
    other->SetBus(3);
    EXPECT_FALSE(other->Bus());
    EXPECT_FALSE(other->InputTransmitter());
    EXPECT_EQ(zone->BusManagerIP(), QStringLiteral("0.0.0.0"));
    EXPECT_FALSE(source->BusManagerIP());
}

} // namespace
} // namespace DeviceTests
