// A device's zones: how many, of which kind, numbered from which first number, for every type; the
// free blocks a whole site gets; group and sub-unit zones; external zones and their commands.

#include "DeviceFixture.h"

#include "config/devices/AmpSlot.h"
#include "config/devices/DisplayZone.h"
#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IDisplayZone.h"
#include "config/devices/interfaces/IRelayZone.h"
#include "core/Messages.h"
#include "core/types/EnumNames.h"
#include "support/FakeZoneGroup.h"
#include "support/ScriptedDialogHost.h"
#include "support/TaskWait.h"

#include <limits>

namespace DeviceTests {
namespace {

using ConfigurationObjects::Devices::Zone;
using ConfigurationObjects::Devices::Interfaces::IAudioZone;
using ConfigurationObjects::Devices::Interfaces::IDisplayZone;
using ConfigurationObjects::Devices::Interfaces::IExtM920Zone;
using ConfigurationObjects::Devices::Interfaces::IRelayZone;
using ConfigurationObjects::Devices::Interfaces::IZone;
using ConfigurationObjects::Devices::Interfaces::IZoneOwner;

// Fixture for zone tests. It gathers reported error texts and reduces a device's zone list to
// plain lists and strings, so that one expectation covers the count, the order and the content
// together.
class DeviceZones : public DeviceFixture {
public:
    // The handler is registered under m_window and appends to errors, so a test can check both
    // that nothing was reported and the exact wording of what was.
    DeviceZones() { GUI::Messages::RegisterErrorHandler(&m_window, [this](const QString& text) { errors.append(text); }); }

    // Zone numbers in the order of the device's list, not sorted: a group whose members joined out
    // of order gives 1001 before 1000.
    static QList<qint32> numbers(Device& device)
    {
        QList<qint32> result;
        for (const auto& zone : device.Zones())
            result.append(zone->ZoneNumber());
        return result;
    }

    // IDs count from 1 within the device, while the number adds the device's first number: ID 2 in
    // a group starting at 1000 has number 1001. For a device starting at 1 the two lists are
    // equal.
    static QList<qint32> ids(Device& device)
    {
        QList<qint32> result;
        for (const auto& zone : device.Zones())
            result.append(zone->ID());
        return result;
    }

    /// "A" for an audio zone, "R" relay, "D" sign, one letter per zone.
    static QString kinds(Device& device)
    {
        QString result;
        for (const auto& zone : device.Zones()) {
            // The first matching interface decides the letter. A zone of no known kind, or a null
            // entry, becomes "?", so the string keeps one character per zone and a comparison
            // fails at the right position.
            if (std::dynamic_pointer_cast<IAudioZone>(zone))
                result += QLatin1Char('A');
            else if (std::dynamic_pointer_cast<IRelayZone>(zone))
                result += QLatin1Char('R');
            else if (std::dynamic_pointer_cast<IDisplayZone>(zone))
                result += QLatin1Char('D');
            else
                result += QLatin1Char('?');
        }
        return result;
    }

    // Both ends are included, and first > last gives an empty list. last must stay below the
    // largest qint32, because ++n has to step past it to end the loop.
    static QList<qint32> range(qint32 first, qint32 last)
    {
        QList<qint32> result;
        for (qint32 n = first; n <= last; ++n)
            result.append(n);
        return result;
    }

    QStringList errors;

private:
    // Declared after errors, so it is destroyed before the list that the handler appends to.
    QObject m_window;
};

// Each type alone in a new system: its run length, count, first number and zone kinds.
TEST_F(DeviceZones, TheZoneTableRowByRow)
{
    // An empty total or start is a different result from 0: StationM33 expects a total of 0,
    // Annuncicom100 expects no total at all.
    struct Row {
        DeviceTypes type;
        qint32 maxZones;
        std::optional<qint32> total;
        std::optional<qint32> start;
        const char* kinds;
    };
    const std::optional<qint32> none;
    // maxZones is the run a type may need, total what it has now: DuskoDante has 8 and 4. A total
    // does not promise zones either: CobraNetGroup reports 256 but makes none here, since it has
    // no members. A start can also stand without zones, as for InternalAudioDevice.
    const Row rows[] = {
        {DeviceTypes::StationM33, 1, 0, none, ""},
        {DeviceTypes::BrantisLogicIo, 32, 0, none, ""},
        {DeviceTypes::Barionet50, 4, 4, 1, "RRRR"},
        {DeviceTypes::LIR, 8, 8, 101, "RRRRRRRR"},
        {DeviceTypes::SignGroup, 256, 1, 500, "D"},
        {DeviceTypes::BroadcastGroup, 0, none, none, ""},
        {DeviceTypes::BrantisAmpFrame, 16, 16, 1, "AAAAAAAAAAAAAAAA"},
        {DeviceTypes::BrantisRelayC, 32, 32, 1, "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR"},
        {DeviceTypes::Annuncicom100, 1, none, none, ""},
        {DeviceTypes::ExtM920, 4, 4, 1, "AAAA"},
        {DeviceTypes::ExtBrantisZone, 1, 1, 1, "A"},
        {DeviceTypes::Display, 0, none, none, ""},
        {DeviceTypes::PelkoAmpB, 4, 4, 1, "AAAA"},
        {DeviceTypes::GenericCobraNetAudioSource, 0, none, none, ""},
        {DeviceTypes::NetAmpB, 1, 1, 1, "A"},
        {DeviceTypes::QivIPSpeaker, 0, none, none, ""},
        {DeviceTypes::CobraNetGroup, 256, 256, 1000, ""},
        {DeviceTypes::InternalAudioDevice, 0, none, 1, ""},
        {DeviceTypes::GenericDanteDevice, 0, 0, 1, ""},
        {DeviceTypes::CardAmpFrame, 12, 12, 1, "AAAAAAAAAAAA"},
        {DeviceTypes::DuskoDante, 8, 4, 1, "AAAA"},
        {DeviceTypes::AudioIoDante, 4, 2, 1, "AA"},
        {DeviceTypes::AudioIoRelay, 6, 6, 1, "AARRRR"},
        {DeviceTypes::WEMBO, 1, 1, 1, "A"},
        {DeviceTypes::PCI_1, 0, none, none, ""},
        {DeviceTypes::TelephoneInterface, 0, none, none, ""},
    };
    for (const Row& row : rows) {
        // Each row needs an empty site. Zones left from the row before would occupy the low
        // numbers, and the next device would no longer start at 1.
        root->DeviceStore.Clear();
        const auto device = add(row.type);
        // All rows share the same expectations, so the type name in the trace is what tells which
        // row failed.
        SCOPED_TRACE(Types::EnumNames::toName(row.type).toStdString());
        EXPECT_EQ(device->MaxZones(), row.maxZones);
        EXPECT_EQ(device->Total(), row.total);
        EXPECT_EQ(device->Start(), row.start);
        EXPECT_EQ(kinds(*device), QString::fromLatin1(row.kinds));
    }
    // Checked once after the loop: adding a type that has no zones and reading its empty list must
    // not report an error either.
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DeviceZones, ASiteTakesConsecutiveFreeBlocks)
{
    const auto router = add(DeviceTypes::BrantisRouterC);
    EXPECT_EQ(router->Start(), 1);
    EXPECT_EQ(numbers(*router), range(1, 24));
    // The router holds 1 to 24, so the next free number is 25.
    const auto amplifier = add(DeviceTypes::PelkoAmpA);
    EXPECT_EQ(amplifier->Start(), 25);
    // 29 is free by now, yet this type starts at 101, the same first number it gets in an empty
    // site.
    const auto relay = add(DeviceTypes::LIR);
    EXPECT_EQ(relay->Start(), 101);
    EXPECT_EQ(numbers(*relay), range(101, 108));
}

// A free run must be as long as the type's largest zone count, not only its current one.
TEST_F(DeviceZones, AGapShorterThanTheLargestCountIsPassedOver)
{
    // The next lines occupy 1 to 4 and 10 to 12, which leaves a gap of exactly five numbers, 5 to
    // 9.
    const auto low = add(DeviceTypes::PelkoAmpA); // 1 .. 4
    ASSERT_EQ(numbers(*low), range(1, 4));
    const auto high = add(DeviceTypes::BrantisRouterA);
    // The start is set before the type changes, and the change keeps it, so the two zones of the
    // new type become 10 and 11.
    high->SetStart(10);
    high->SetType(DeviceTypes::AudioIoDante); // 10, 11
    const auto extra = add(DeviceTypes::NetAmpB);
    extra->SetStart(12);
    ASSERT_EQ(numbers(*high), QList<qint32>({10, 11}));

    // Its four current zones would fit into 5 to 9, but the search asks for a run of 8, the type's
    // largest count. The first such run begins after 12.
    const auto dusko = add(DeviceTypes::DuskoDante);
    EXPECT_EQ(dusko->Start(), 13);
    EXPECT_EQ(numbers(*dusko), range(13, 16));
    // The gap passed over before is still available to a device with a short enough run: four
    // zones fit into 5 to 8.
    const auto next = add(DeviceTypes::PelkoAmpA);
    EXPECT_EQ(next->Start(), 5);
}

// A run of length 0 is free anywhere; the receivers decide the count, beyond any type limit.
TEST_F(DeviceZones, AGenericDanteDeviceHasAZonePerReceiver)
{
    add(DeviceTypes::BrantisRouterA); // 1 .. 8
    // Each module reports 20 receivers, so the two added below give 40 zones, although the type's
    // MaxZones is 0.
    class Module : public FakeDanteModule {
    public:
        qint32 DanteReceiverCount() override { return 20; }
    };
    const auto dante = add(DeviceTypes::GenericDanteDevice);
    dante->AddDanteModule(std::make_shared<Module>());
    dante->AddDanteModule(std::make_shared<Module>());
    // The router already uses 1 to 8. A run of length 0 collides with nothing, so the search ends
    // at its first candidate and the numbers overlap.
    EXPECT_EQ(dante->Start(), 1);
    EXPECT_EQ(dante->Total(), 40);
    EXPECT_EQ(ids(*dante), range(1, 40));
}

TEST_F(DeviceZones, ALogicUnitsRelayZonesFollowItsTotal)
{
    const auto io = add(DeviceTypes::BrantisLogicIo);
    // With a total of 0 there is nothing to number, so the unit has no start yet, rather than a
    // start of 0.
    EXPECT_EQ(io->Total(), 0);
    EXPECT_FALSE(io->Start());
    EXPECT_TRUE(io->Zones().isEmpty());

    // Raising the total is enough to get both the free start and the zones; no other call is
    // needed.
    io->SetTotal(8);
    EXPECT_EQ(io->Start(), 1);
    EXPECT_EQ(ids(*io), range(1, 8));
    EXPECT_EQ(kinds(*io), QStringLiteral("RRRRRRRR"));
    // Kept to compare by pointer later: growing and shrinking must not replace the zone objects
    // that stay.
    const auto first = io->Zones().first();

    // 40 is more than the type's limit of 32, so the list stops at 32.
    io->SetTotal(40);
    EXPECT_EQ(ids(*io), range(1, 32));
    // Shrinking removes zones from the end; IDs 1 to 4 stay as they were.
    io->SetTotal(4);
    EXPECT_EQ(ids(*io), range(1, 4));
    EXPECT_EQ(io->Zones().first(), first) << "the fit keeps zones by position";

    // The next device searches after the whole run of 32 the unit may need.
    EXPECT_EQ(add(DeviceTypes::NetAmpB)->Start(), 5) << "only existing zones count as used";
}

TEST_F(DeviceZones, AnOutputStationGetsItsZoneWhenSwitchedOn)
{
    const auto station = add(DeviceTypes::TouchStationM61);
    // While the station is not an output device it has neither a start nor a zone. The flag alone
    // changes that, and the zone then takes the first free number.
    EXPECT_FALSE(station->Start());
    EXPECT_TRUE(station->Zones().isEmpty());
    station->SetIsOutputDevice(true);
    EXPECT_EQ(station->Start(), 1);
    EXPECT_EQ(numbers(*station), QList<qint32>({1}));
}

TEST_F(DeviceZones, ATypeWithoutZonesLosesZonesItWasGiven)
{
    const auto display = add(DeviceTypes::Display);
    // The zone is handed over complete, but the type's count of 0 wins: by the time the list is
    // read, the zone is gone.
    display->AddZone(std::make_shared<ConfigurationObjects::Devices::DisplayZone>(display.get(), 1, std::nullopt));
    EXPECT_TRUE(display->Zones().isEmpty());
}

TEST_F(DeviceZones, GroupsHoldOneZonePerMemberInTheirBlock)
{
    const auto group = add(DeviceTypes::CobraNetGroup);
    // A member's zone ID is its node ID less this offset, and its number is the group's start plus
    // the ID less 1. Node 258 gives ID 2 and, from 1000, number 1001.
    group->SetNodeIDOffset(256);
    auto member = [&](std::optional<qint32> nodeID, const char* name) {
        auto device = add(DeviceTypes::TEBRO);
        device->SetDescription(QString::fromLatin1(name));
        device->SetNodeID(nodeID);
        // The owner is set last, so the device joins the group with its name and node ID already
        // in place.
        device->SetOwnerDeviceID(group->ID());
        return device;
    };
    const auto second = member(258, "Hall");
    member(std::nullopt, "No node");
    // 556 less 256 is 300, beyond the 256 zones of the block.
    member(256 + 300, "Outside the block");
    const auto third = member(259, "Lobby");
    // Subtracting the offset from the smallest qint32 would overflow, so this value also checks
    // that a node ID far below the block is handled without wrapping.
    member(std::numeric_limits<qint32>::min(), "Far below");

    // A member without a node ID, or with one below the block, takes the next free one in it
    // (257, then 260); one above the block keeps its ID and gets no zone.
    EXPECT_EQ(ids(*group), QList<qint32>({2, 1, 3, 4}));
    // The list follows the order in which the members were added, not their IDs, so Hall with ID 2
    // comes first. The zone takes its description from the member device.
    EXPECT_EQ(group->Zones().first()->Description(), QStringLiteral("Hall"));
    EXPECT_EQ(numbers(*group), QList<qint32>({1001, 1000, 1002, 1003}));

    // Leaving the group removes only that member's zone. The others keep their IDs, so the gap at
    // 3 stays open instead of being closed up.
    third->SetOwnerDeviceID(std::nullopt);
    EXPECT_EQ(ids(*group), QList<qint32>({2, 1, 4}));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DeviceZones, ASubUnitShowsItsOwnersZoneForItsNodeId)
{
    const auto group = add(DeviceTypes::IPEndpointGroup);
    group->SetNodeIDOffset(0);
    const auto speaker = add(DeviceTypes::QivIPSpeaker);
    speaker->SetNodeID(3);
    speaker->SetOwnerDeviceID(group->ID());
    const auto other = add(DeviceTypes::QivIPSpeaker);
    other->SetNodeID(1);
    other->SetOwnerDeviceID(group->ID());
    // Both members are in place before the group's device list is invalidated and the zones are
    // read for the first time.
    group->InvalidateDeviceList();

    // The speaker shows just the zone that matches its own node ID, not the one of the other
    // member.
    ASSERT_EQ(speaker->Zones().size(), 1);
    const auto zone = speaker->Zones().first();
    EXPECT_EQ(zone->ID(), 3);
    // Zone ID 3 in a group starting at 1000 gives 1000 + 3 - 1 = 1002.
    EXPECT_EQ(zone->ZoneNumber(), 1002) << "numbered from the group's Start";
    // The zone belongs to the speaker, not to the group that numbers it. The cast brings both
    // sides to the same base pointer type before they are compared.
    EXPECT_EQ(zone->Owner(), static_cast<IZoneOwner*>(speaker.get()));

    // The same node ID 3, but no owner: without a group there is no zone to show.
    const auto loose = add(DeviceTypes::NetSpeaker);
    loose->SetNodeID(3);
    EXPECT_TRUE(loose->Zones().isEmpty());
}

// A sign group that was not yet listed used to store -500 for good (an intercom group 0).
TEST_F(DeviceZones, GroupsStartAtTheirPositionOnceListed)
{
    // Sign groups count in their own sequence of 500, 1500, 2500. CobraNet and IP endpoint groups
    // share another one, 1000, 2000, 3000, which is why the first IP endpoint group here starts at
    // 2000.
    EXPECT_EQ(add(DeviceTypes::SignGroup)->Start(), 500);
    EXPECT_EQ(add(DeviceTypes::SignGroup)->Start(), 1500);
    EXPECT_EQ(add(DeviceTypes::CobraNetGroup)->Start(), 1000);
    EXPECT_EQ(add(DeviceTypes::IPEndpointGroup)->Start(), 2000);

    for (const auto type : {DeviceTypes::SignGroup, DeviceTypes::IPEndpointGroup}) {
        // Built without being added to the root, so the group has no position to derive a start
        // from.
        auto pending = std::make_shared<Device>(root.get(), type);
        // Start and zones are read on purpose before the group is listed. The early read must not
        // fix a value, or the expectation after AddDevice would fail.
        EXPECT_FALSE(pending->Start());
        EXPECT_TRUE(pending->Zones().isEmpty());
        root->AddDevice(pending);
        EXPECT_EQ(pending->Start(), type == DeviceTypes::SignGroup ? 2500 : 3000);
    }
}

TEST_F(DeviceZones, NumbersNearTheTopOfTheRangeDoNotWrap)
{
    const auto frame = add(DeviceTypes::BrantisAmpFrame);
    // The sixteenth zone would have the number max - 4 + 15, which is 11 above the largest qint32.
    // It has to stop at the maximum instead of turning negative.
    frame->SetStart(std::numeric_limits<qint32>::max() - 4);
    const QList<qint32> got = numbers(*frame);
    ASSERT_EQ(got.size(), 16);
    EXPECT_EQ(got.first(), std::numeric_limits<qint32>::max() - 4);
    EXPECT_EQ(got.last(), std::numeric_limits<qint32>::max());

    const auto external = add(DeviceTypes::ExtM920);
    // The total is accepted as given, but the zones are still limited to the 4 that the type
    // allows.
    external->SetTotal(100);
    EXPECT_EQ(external->Zones().size(), 4) << "a stored count above the type's limit";
}

TEST_F(DeviceZones, ATypeWithoutAZoneKindMakesNoneAndSaysWhy)
{
    const auto card = add(DeviceTypes::PCI_1);
    // GenerateZone returns null for such a type and reports the reason, so a caller has to check
    // the result before using it.
    EXPECT_FALSE(card->GenerateZone(1, std::nullopt));
    EXPECT_EQ(errors, QStringList({"Unknown zone type for device type: PCI_1.  Can't generate zone"}));
    // Emptied so that the next comparison sees just the one new message.
    errors.clear();
    // A device without a type takes the same path; the place of the type name in the message stays
    // empty.
    const auto untyped = add();
    EXPECT_FALSE(untyped->GenerateZone(1, std::nullopt));
    EXPECT_EQ(errors, QStringList({"Unknown zone type for device type: .  Can't generate zone"}));
}

TEST_F(DeviceZones, InvalidatingTellsTheAllCallGroupAndTheRoot)
{
    auto allCall = std::make_shared<TestSupport::FakeZoneGroup>(12345);
    root->ZoneGroupStore.Append(allCall);
    const auto frame = add(DeviceTypes::NetAmpA);
    // Cleaned after the device was added, so the dirty flag checked below can come only from
    // InvalidateZones.
    allCall->MarkClean();
    // The spy also starts after the device was added, so signals from the setup cannot satisfy the
    // check.
    QSignalSpy rootSpy(root.get(), &GUI::QivViewModelBase::PropertyChanged);
    EXPECT_EQ(announced(*allCall, [&] { frame->InvalidateZones(); }), QStringList({"ZoneNumbers"}));
    EXPECT_TRUE(allCall->IsDirty());
    // The root may announce other properties as well; the test asks only that this one is among
    // them.
    bool grouped = false;
    for (const auto& arguments : rootSpy)
        grouped = grouped || arguments.at(0).toString() == QLatin1String("GroupedOutputsList");
    EXPECT_TRUE(grouped);
}

TEST_F(DeviceZones, ADeviceWithOneZoneIsNamedAfterIt)
{
    // As a record is read: the zones are made and added one by one.
    const auto amplifier = add(DeviceTypes::NetAmpA);
    // GenerateZone only creates the zone; it joins the device's list through AddZone.
    const auto zone = amplifier->GenerateZone(1, std::nullopt);
    amplifier->AddZone(zone);
    // While this is the device's single zone, a new description is passed on to the device.
    zone->SetDescription(QStringLiteral("Foyer"));
    EXPECT_EQ(amplifier->Description(), QStringLiteral("Foyer"));

    amplifier->AddZone(amplifier->GenerateZone(2, std::nullopt));
    // With a second zone present the name no longer passes on, so the device still carries the
    // last name it took.
    zone->SetDescription(QStringLiteral("Left"));
    EXPECT_EQ(amplifier->Description(), QStringLiteral("Foyer")) << "two zones: the device keeps its name";
}

TEST_F(DeviceZones, RepresentativeZonesAndFilters)
{
    // The type's zones are two audio zones followed by four relays, so indexes 0 and 1 are audio
    // and 2 is the first relay.
    const auto io = add(DeviceTypes::AudioIoRelay);
    const auto zones = io->Zones();
    // The representative is the first zone in use. With index 0 switched off, index 1 serves both
    // as the zone of any kind and as the audio zone.
    zones.at(0)->SetIsEnabled(false);
    EXPECT_EQ(io->RepresentativeZone(), zones.at(1));
    EXPECT_EQ(std::dynamic_pointer_cast<IZone>(io->RepresentativeAudioZone()), zones.at(1));
    // No audio zone is in use now: a relay can represent the device, but the audio variant returns
    // null rather than another kind.
    zones.at(1)->SetIsEnabled(false);
    EXPECT_EQ(io->RepresentativeZone(), zones.at(2));
    EXPECT_FALSE(io->RepresentativeAudioZone());

    // The filters take view model items, while the device lists zones by interface, so each zone
    // is cast across to the other base.
    auto item = [](const std::shared_ptr<IZone>& zone) { return std::dynamic_pointer_cast<GUI::QivViewModelBase>(zone); };
    EXPECT_FALSE(io->AudioZones_Filter()(item(zones.at(0)))) << "a zone out of use";
    EXPECT_FALSE(Device::AudioZoneFilter()(item(zones.at(2))));
    EXPECT_TRUE(Device::RelayZonesFilter()(item(zones.at(2))));
    EXPECT_FALSE(io->ZonesFilter()(io)) << "an item that is no zone";

    // The device above still holds 1 to 6, so the router starts at 7 and its index 10 is number
    // 17.
    const auto router = add(DeviceTypes::BrantisRouterC); // zones 7 .. 30
    const auto seven = item(router->Zones().at(0));
    const auto seventeen = item(router->Zones().at(10));
    ASSERT_EQ(router->Zones().at(10)->ZoneNumber(), 17);
    router->Zones().at(10)->SetDescription(QStringLiteral("Stage"));
    // Digits are matched against the whole zone number: "7" accepts 7 but not 17.
    router->SetZoneFilter(QStringLiteral("7"));
    EXPECT_TRUE(router->ZonesFilter()(seven));
    EXPECT_FALSE(router->ZonesFilter()(seventeen));
    // Text matches a part of the description without regard to case, so "STAG" finds "Stage".
    router->SetZoneFilter(QStringLiteral("STAG"));
    EXPECT_TRUE(router->ZonesFilter()(seventeen));

    auto group = std::make_shared<TestSupport::FakeZoneGroup>(3);
    group->AddZone(7);
    root->SelectedZoneGroup = group;
    // Neither zone matches this text. With a zone group selected, membership decides instead: 7 is
    // in the group and passes, 17 is not.
    router->SetZoneFilter(QStringLiteral("nothing"));
    EXPECT_TRUE(router->ZonesFilter()(seven));
    EXPECT_FALSE(router->ZonesFilter()(seventeen));

    const auto sign = add(DeviceTypes::SignGroup);
    const auto signZone = sign->Zones().first();
    // Without a description of its own, a sign zone is shown by its number.
    EXPECT_EQ(std::dynamic_pointer_cast<GUI::QivViewModelBase>(signZone)->DisplayString(), QStringLiteral("Sign Zone 500"));
    EXPECT_TRUE(sign->DisplayZones_Filter()(item(signZone)));
    EXPECT_FALSE(sign->DisplayZones_Filter()(seven));
}

TEST_F(DeviceZones, ExternalZonesFollowTheZonesAndTheirCommands)
{
    const auto external = add(DeviceTypes::ExtM920);
    external->SetTotal(2);
    ASSERT_EQ(external->Zones().size(), 2);
    ASSERT_EQ(external->ExtM920Zones().size(), 2);
    EXPECT_EQ(external->ExtM920Zones().at(1)->ID(), 2);
    // The next ID is one above the highest in use. After the second zone is set to 7 it is 8, and
    // the free IDs 2 to 6 are not filled.
    EXPECT_EQ(external->NextExtM920ZoneID(), 3);
    external->ExtM920Zones().at(1)->SetID(7);
    EXPECT_EQ(external->NextExtM920ZoneID(), 8);

    // Cleaned first, so that the dirty flag checked below is due to the command.
    external->MarkClean();
    external->AddExtM920ZoneCommand().Execute();
    ASSERT_EQ(external->ExtM920Zones().size(), 3);
    const auto added = external->ExtM920Zones().at(2);
    EXPECT_EQ(added->Description(), QStringLiteral("New External M920 Zone"));
    EXPECT_EQ(added->ID(), 8);
    EXPECT_EQ(external->CurrentlySelectedExtM920Zone(), added);
    EXPECT_TRUE(external->IsDirty());

    auto host = std::make_shared<TestSupport::ScriptedDialogHost>();
    GUI::Messages::SetDialogHost(host);
    // Each scripted answer serves one confirmation and must be queued before the call that asks
    // for it.
    host->Answers.push_back(Platform::ContentDialogResult::Secondary);
    TestSupport::awaitTask(external->RemoveSelectedExtM920ZoneAsync());
    EXPECT_EQ(external->ExtM920Zones().size(), 3) << "declined";
    host->Answers.push_back(Platform::ContentDialogResult::Primary);
    TestSupport::awaitTask(external->RemoveSelectedExtM920ZoneAsync());
    ASSERT_EQ(external->ExtM920Zones().size(), 2);
    EXPECT_EQ(external->CurrentlySelectedExtM920Zone(), external->ExtM920Zones().at(1)) << "the new last one";
    // Removal need not take the last zone. After this one goes, the next removal works without a
    // new selection, so the remaining zone must have become the selected one.
    external->SetCurrentlySelectedExtM920Zone(external->ExtM920Zones().at(0));
    host->Answers.push_back(Platform::ContentDialogResult::Primary);
    TestSupport::awaitTask(external->RemoveSelectedExtM920ZoneAsync());
    host->Answers.push_back(Platform::ContentDialogResult::Primary);
    TestSupport::awaitTask(external->RemoveSelectedExtM920ZoneAsync());
    EXPECT_TRUE(external->ExtM920Zones().isEmpty());
    EXPECT_FALSE(external->CurrentlySelectedExtM920Zone());
    // With the list empty nothing is selected, and the command is disabled.
    EXPECT_FALSE(external->RemoveExtM920ZoneCommand().CanExecute());
    // The dialog host is set for the whole program, so it is reset here to keep this script out of
    // later tests.
    GUI::Messages::SetDialogHost(nullptr);

    // Puts a zone back, so that the type change has something to clear.
    external->AddExtM920ZoneCommand().Execute();
    external->SetType(DeviceTypes::NetAmpA);
    EXPECT_TRUE(external->ExtM920Zones().isEmpty()) << "only an ExtM920 keeps external zones";
}

TEST_F(DeviceZones, FramesGetTheirTypesSlots)
{
    const auto frame = add(DeviceTypes::BrantisAmpFrame);
    // Eight slots with dual channel amplifiers account for the 16 zones checked below.
    ASSERT_EQ(frame->AmpSlots().size(), 8);
    for (qint32 n = 0; n < 8; ++n) {
        EXPECT_EQ(frame->AmpSlots().at(n)->SlotNumber(), n + 1);
        EXPECT_EQ(frame->AmpSlots().at(n)->AmpType(), Types::AmpTypes::DualChannel);
    }
    EXPECT_EQ(kinds(*frame).size(), 16);
    const auto first = frame->AmpSlots().at(0);
    // A new CardAmpFrame gets 6 slots, as shown below, but a frame that changes into one keeps its
    // 8 and the same slot objects.
    frame->SetType(DeviceTypes::CardAmpFrame);
    EXPECT_EQ(frame->AmpSlots().size(), 8) << "a change between frame types keeps the slots";
    EXPECT_EQ(frame->AmpSlots().at(0), first);

    const auto cards = add(DeviceTypes::CardAmpFrame);
    ASSERT_EQ(cards->AmpSlots().size(), 6);
    EXPECT_EQ(cards->AmpSlots().at(5)->AmpType(), Types::AmpTypes::AmpCardLow);
    // Leaving the frame types altogether drops the slots.
    cards->SetType(DeviceTypes::BrantisZoneOutput);
    EXPECT_TRUE(cards->AmpSlots().isEmpty());
}

} // namespace
} // namespace DeviceTests
