// What the local controller points at: the bus router and its entries, the priorities, the
// stand-by system, its sound cards and devices.
#include "ControllerFixture.h"

#include "support/FakeReferences.h"
#include "support/TestViewModel.h"

using ConfigurationObjects::Controllers::LocalMorvController;
using Types::DeviceTypes;

namespace {

using ControllerFixtures::ControllerTest;
using ControllerFixtures::FakeRemote;
using ControllerFixtures::FakeStandby;

using LocalLinksTest = ControllerTest;

// The numbers come in list order, unsorted, so the tests can check positions as well as contents.
// The read itself brings the entries into line with the router, which is why the tests call this
// after each change.
QList<quint32> numbersOf(LocalMorvController& controller)
{
    QList<quint32> numbers;
    for (const auto& entry : controller.BusEntryList())
        numbers.append(entry->InputOutputNumber());
    return numbers;
}

// Counts from 1 up to and including count, as the bus inputs are numbered; a count of 0 gives an
// empty list.
QList<quint32> range(quint32 count)
{
    QList<quint32> numbers;
    for (quint32 n = 1; n <= count; ++n)
        numbers.append(n);
    return numbers;
}

// The number of entries is worked out from the type of the router found under the stored ID: 8 for
// A, 16 for B and 32 for D. Changing the device's type is enough to resize the list at the next
// read, with no call on the controller.
TEST_F(LocalLinksTest, TheBusEntriesFollowTheRoutersSizeWithoutMarkingTheController)
{
    auto router = addDevice(DeviceTypes::BrantisRouterB, 40);
    local->SetBusRouterDeviceID(40);
    // Choosing the router is a change of its own, so the mark is cleared here. The later dirty
    // checks then speak just for the entries made and trimmed while reading.
    local->MarkClean();
    EXPECT_EQ(numbersOf(*local), range(16));
    EXPECT_EQ(local->BusEntryList().at(15)->Description(), QStringLiteral("DSP 16"));
    EXPECT_FALSE(local->IsDirty());

    // Index 9 is the tenth entry, beyond the eight that router A keeps. Its bus number is lost
    // with the trimmed entry, and growing to 32 makes a new tenth entry without one.
    local->BusEntryList().at(9)->SetBusNumber(3);
    router->SetType(DeviceTypes::BrantisRouterA);
    EXPECT_EQ(numbersOf(*local), range(8)) << "trimmed to the first eight positions";
    router->SetType(DeviceTypes::BrantisRouterD);
    EXPECT_EQ(numbersOf(*local), range(32));
    EXPECT_EQ(local->BusEntryList().at(9)->BusNumber(), std::nullopt) << "made again";
    router->SetType(DeviceTypes::USB_1);
    EXPECT_TRUE(local->BusEntries().isEmpty()) << "not a router";
    // Back to a router type first, so that the empty list below can come just from the missing
    // device and not from the USB type set before.
    router->SetType(DeviceTypes::BrantisRouterC);
    root->DeviceStore.Clear();
    EXPECT_TRUE(local->BusEntries().isEmpty()) << "no router of that ID";
    EXPECT_FALSE(local->IsDirty());
}

// Gaps are filled by number: a missing entry n goes in at position n. The loaded list 3, 1 gets 2
// at the second position, giving 3, 2, 1, and then 4 to 8 follow at the end. The loaded entries
// are not sorted, and keep their descriptions and bus numbers.
TEST_F(LocalLinksTest, MissingEntriesAreInsertedAtTheirPositionAndLoadedOnesKeepTheirOrder)
{
    addDevice(DeviceTypes::BrantisRouterA, 40);
    Model::MorvController record;
    record.Type = Types::AnnouncementControllerType::Morv;
    record.BusRouterDeviceID = 40;
    record.BusEntries = QList<Model::AudioBusEntry>{{QStringLiteral("Lobby"), 3, 5}, {QStringLiteral("Hall"), 1, std::nullopt}};
    local->ParseModel(record);
    EXPECT_EQ(numbersOf(*local), (QList<quint32>{3, 2, 1, 4, 5, 6, 7, 8}));
    EXPECT_EQ(local->BusEntryList().at(0)->Description(), QStringLiteral("Lobby"));
    EXPECT_EQ(local->BusEntryList().at(0)->BusNumber(), 5u);
    // An entry made to fill a gap gets a default description with its own number, and its display
    // text puts the number in front.
    EXPECT_EQ(local->BusEntryList().at(1)->DisplayString(), QStringLiteral("2: DSP 2"));
}

TEST_F(LocalLinksTest, TheIdSettersRaiseWhatDependsOnThem)
{
    using Setter = void (*)(LocalMorvController&);
    // Each setter is paired with the notifications it must raise, in their order: first the
    // property itself, then the ones read through it. A dependent left out here would leave a
    // bound view showing the old value.
    const QList<std::pair<Setter, QStringList>> cases{
        {[](LocalMorvController& c) { c.SetBusRouterDeviceID(40); }, {"BusRouterDeviceID", "BusRouter", "BusEntries", "HasBusRouter"}},
        {[](LocalMorvController& c) { c.SetSkerritID(2); }, {"SkerritID", "SkerritSystem", "HasSkerrit"}},
        {[](LocalMorvController& c) { c.SetLocalBusPriorityID(2); }, {"LocalBusPriorityID", "LocalBusPriority"}},
        {[](LocalMorvController& c) { c.SetRemoteBusPriorityID(2); }, {"RemoteBusPriorityID", "RemoteBusPriority"}},
        {[](LocalMorvController& c) { c.SetToneSchedulePriorityID(2); }, {"ToneSchedulePriorityID", "ToneSchedulePriority"}},
        {[](LocalMorvController& c) { c.SetEnableDhcpServer(true); }, {"EnableDhcpServer", "DhcpLowRange", "DhcpHighRange"}},
    };
    for (const auto& [set, expected] : cases) {
        // A new controller for each case, so that no value set by an earlier case turns this one
        // into a set without change. It is not marked clean, which is why no IsDirty event appears
        // in the lists.
        auto controller = std::make_shared<LocalMorvController>(root.get());
        TestSupport::NotificationRecorder changes(*controller);
        set(*controller);
        EXPECT_EQ(changes.Events, expected);
        changes.Events.clear();
        set(*controller);
        // The setter compares before it stores, so setting an equal value raises nothing.
        EXPECT_TRUE(changes.Events.isEmpty()) << "the value already there";
    }
}

// The default is the middle class by priority. With an even count it is the lower of the two
// middle ones: among priorities 1 to 4 the class with priority 2 is taken.
TEST_F(LocalLinksTest, TheToneSchedulePriorityDefaultsToTheMedianClassOnce)
{
    // Reading while there are no classes gives none and stores none, so the read after the classes
    // arrive can still find a default.
    EXPECT_EQ(local->ToneSchedulePriorityID(), std::nullopt);
    const auto add = [&](qint32 id, qint32 priority) {
        root->AnnouncementClassStore.Append(std::make_shared<TestSupport::FakeAnnouncementClass>(id, priority, QStringLiteral("Class")));
    };
    add(11, 2);
    add(12, 1);
    add(13, 2);
    // Sorted by priority the classes are 12, 11, 13. The middle one is 11, which stays ahead of 13
    // because it was added first.
    EXPECT_EQ(local->ToneSchedulePriorityID(), 11) << "priorities 1 2 2, equal ones in list order";
    EXPECT_EQ(local->ToneSchedulePriority()->ID(), 11);
    // With these two the order would be 16, 17, 12, 11, 13 and the middle one 12. The answer
    // staying 11 shows that the first result was stored and not worked out anew.
    add(16, 0);
    add(17, 0);
    EXPECT_EQ(local->ToneSchedulePriorityID(), 11) << "fixed once found";

    // A second controller is needed because the first one already holds its stored priority.
    auto other = std::make_shared<LocalMorvController>(root.get());
    root->AnnouncementClassStore.Reset({std::make_shared<TestSupport::FakeAnnouncementClass>(1, 1, QString()),
                                        std::make_shared<TestSupport::FakeAnnouncementClass>(2, 2, QString()),
                                        std::make_shared<TestSupport::FakeAnnouncementClass>(3, 3, QString()),
                                        std::make_shared<TestSupport::FakeAnnouncementClass>(4, 4, QString())});
    EXPECT_EQ(other->ToneSchedulePriorityID(), 2);
}

// Only the ID is stored; the object is looked up in the root's store at each read. Clearing the
// store therefore makes the priority null without losing the ID, and putting the class back makes
// it resolve again.
TEST_F(LocalLinksTest, PrioritiesAndTheRouterResolveOnEveryReadAndKeepIdsThatMatchNothing)
{
    auto bus = std::make_shared<TestSupport::FakeAnnouncementClass>(7, 1, QStringLiteral("Bus"));
    root->AnnouncementClassStore.Append(bus);
    local->SetLocalBusPriority(bus);
    EXPECT_EQ(local->LocalBusPriorityID(), 7);
    root->AnnouncementClassStore.Clear();
    EXPECT_EQ(local->LocalBusPriority(), nullptr);
    EXPECT_EQ(local->LocalBusPriorityID(), 7);
    root->AnnouncementClassStore.Append(bus);
    EXPECT_EQ(local->LocalBusPriority(), bus);

    local->SetRemoteBusPriorityID(8);
    EXPECT_EQ(local->RemoteBusPriority(), nullptr);
    auto router = addDevice(DeviceTypes::BrantisRouterA, 40);
    local->SetBusRouter(router);
    EXPECT_EQ(local->BusRouterDeviceID(), 40);
    EXPECT_TRUE(local->HasBusRouter());
    EXPECT_TRUE(local->BusRouterFilter(router.get()));
    // The filter goes by the device's type, so a USB card is not offered as a router.
    EXPECT_FALSE(local->BusRouterFilter(addDevice(DeviceTypes::USB_1, 41).get()));
    // Setting a null router clears the stored ID and does not leave the old one behind.
    local->SetBusRouter(nullptr);
    EXPECT_EQ(local->BusRouterDeviceID(), std::nullopt);
}

// The filter takes an object only if it is a stand-by system and no remote controller in the
// root's list names it. Remote controllers and the local controller itself are turned down by
// kind.
TEST_F(LocalLinksTest, OnlyStandbySystemsNoRemoteControllerNamesAreOffered)
{
    auto free = std::make_shared<FakeStandby>(2, QStringLiteral("Stand-by A"));
    auto taken = std::make_shared<FakeStandby>(3, QStringLiteral("Stand-by B"));
    auto remote = std::make_shared<FakeRemote>(4, QStringLiteral("Tower"), root.get());
    remote->SetSkerritSystem(taken);
    root->ControllerList = {local, free, taken, remote};
    EXPECT_TRUE(local->SkerritFilter(free.get()));
    EXPECT_FALSE(local->SkerritFilter(taken.get()));
    EXPECT_FALSE(local->SkerritFilter(remote.get()));
    EXPECT_FALSE(local->SkerritFilter(local.get()));

    // A stand-by system a remote controller names later stays the local controller's.
    local->SetSkerritSystem(free);
    // Both controllers now name the same stand-by system. The filter decides what is offered for
    // choosing, and doesn't undo a choice made earlier.
    remote->SetSkerritSystem(free);
    EXPECT_EQ(local->SkerritSystem(), free);
    EXPECT_FALSE(local->SkerritFilter(free.get()));

    // ID 4 exists in the controller list but belongs to the remote controller, so the lookup has
    // to check the kind as well as the ID.
    local->SetSkerritID(4);
    EXPECT_EQ(local->SkerritSystem(), nullptr) << "a remote controller is no stand-by system";
    EXPECT_FALSE(local->HasSkerrit());
}

TEST_F(LocalLinksTest, ChoosingAStandbySystemFillsOutTheDevicesAndTellsTheStandbySystem)
{
    auto standby = std::make_shared<FakeStandby>(2, QStringLiteral("Stand-by"));
    root->ControllerList = {local, standby};
    // Both objects start clean, so the checks below can tell the one that changed from the one
    // that was merely notified.
    standby->MarkClean();
    TestSupport::NotificationRecorder standbyChanges(*standby);
    local->MarkClean();
    local->SetSkerritSystem(standby);
    EXPECT_EQ(local->SkerritID(), 2);
    EXPECT_TRUE(local->IsDirty());
    EXPECT_EQ(root->FillOutDevicesCalls, 1);
    // The stand-by system's device list depends on who names it, so it announces that list
    // although none of its own settings changed; it must not become dirty from this.
    EXPECT_EQ(standbyChanges.Events, QStringList{QStringLiteral("DeviceList")});
    EXPECT_FALSE(standby->IsDirty());

    local->SetSkerritSystem(standby);
    EXPECT_EQ(root->FillOutDevicesCalls, 1) << "the same system again";
    // Taking the stand-by system away is a change too, so the devices are filled out a second
    // time.
    local->SetSkerritSystem(nullptr);
    EXPECT_EQ(local->SkerritID(), std::nullopt);
    EXPECT_EQ(root->FillOutDevicesCalls, 2);

    local->SetSkerritID(2);
    EXPECT_EQ(root->FillOutDevicesCalls, 2) << "the ID alone (a record) fills out nothing";
}

// The cards are the USB and PCI devices filed under controller -1, sorted by ID. Of those added
// first just 3 and 7 qualify: 2 belongs to another controller, 1 to none, and 4 is a telephone
// interface.
TEST_F(LocalLinksTest, TheSoundCardsAreTheControllersCardsInIdOrder)
{
    addDevice(DeviceTypes::USB_1, 7, -1, QStringLiteral("10.0.0.7"));
    addDevice(DeviceTypes::PCI_1, 3, -1, QStringLiteral("10.0.0.3"));
    addDevice(DeviceTypes::USB_1, 2, -2, QStringLiteral("10.0.0.2"));
    addDevice(DeviceTypes::USB_1, 1, std::nullopt, QStringLiteral("10.0.0.1"));
    addDevice(DeviceTypes::TelephoneInterface, 4, -1, QStringLiteral("10.0.0.4"));
    EXPECT_EQ(local->SoundCardIP(), QStringLiteral("10.0.0.3"));
    EXPECT_EQ(local->SoundCardIP2(), QStringLiteral("10.0.0.7"));
    // Card 5 goes between 3 and 7, so it becomes the second card. The addresses are worked out at
    // each read, not kept from the read before.
    addDevice(DeviceTypes::USB_1, 5, -1, QStringLiteral("10.0.0.5"));
    EXPECT_EQ(local->SoundCardIP2(), QStringLiteral("10.0.0.5"));

    // A separate root is used because the shared one already holds several cards. It is declared
    // before the controller, which points to it, and so is destroyed after it.
    auto single = TestSupport::FakeMorv::Create();
    LocalMorvController alone(single.get());
    single->DeviceStore.Append(std::make_shared<ControllerFixtures::OwnedDevice>(single.get(), DeviceTypes::PCI_1, 9, -1, "10.0.0.9"));
    EXPECT_EQ(alone.SoundCardIP(), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(alone.SoundCardIP2(), std::nullopt);
}

// Devices 1 and 2 drop out because their controller is none or another one, but they still count
// among the six system devices. The rest are sorted by type, with the device without a type first,
// then PCI, then USB; 3 comes before 9 by ID.
TEST_F(LocalLinksTest, TheDevicesOfTheControllerAreOrderedByTypeThenId)
{
    addDevice(DeviceTypes::USB_1, 9);
    addDevice(DeviceTypes::PCI_1, 8);
    addDevice(std::nullopt, 12);
    addDevice(DeviceTypes::USB_1, 3);
    addDevice(DeviceTypes::PCI_1, 1, std::nullopt);
    addDevice(DeviceTypes::PCI_1, 2, -2);
    QList<qint32> ids;
    for (const auto& device : local->DeviceList())
        ids.append(device->ID());
    EXPECT_EQ(ids, (QList<qint32>{12, 8, 3, 9}));
    EXPECT_EQ(local->SystemDevices().size(), 6);
}

// The controller passes the number on to the telephone interface and reads it back from there. It
// has no copy of its own, so a number given before the device exists is lost.
TEST_F(LocalLinksTest, TheTelephoneMicNumberIsTheTelephoneInterfaces)
{
    TestSupport::NotificationRecorder changes(*local);
    local->MarkClean();
    local->SetTelephoneMicNumber(12);
    EXPECT_EQ(local->TelephoneMicNumber(), std::nullopt) << "dropped without a telephone interface";
    auto phone = addDevice(DeviceTypes::TelephoneInterface, 6);
    local->SetTelephoneMicNumber(12);
    EXPECT_EQ(phone->MicNumber(), 12);
    EXPECT_EQ(local->TelephoneMicNumber(), 12);
    EXPECT_FALSE(local->IsDirty()) << "the device keeps the number";
    // Two notifications are expected for the two set calls, although the first call stored
    // nothing. The recorder also sees other events, so only those with this name are counted.
    EXPECT_EQ(changes.Events.count(QStringLiteral("TelephoneMicNumber")), 2);
}

// Addresses are kept in the order in which they were first added, and a repeated one is ignored.
// They are findings and not settings, so neither adding nor clearing them calls for a save.
TEST_F(LocalLinksTest, DiscoveredAddressesAreKeptOnceAndMarkNothing)
{
    local->MarkClean();
    local->AddDiscoveredIpAddress(QStringLiteral("10.0.0.8"));
    local->AddDiscoveredIpAddress(QStringLiteral("10.0.0.8"));
    local->AddDiscoveredIpAddress(QStringLiteral("10.0.0.9"));
    EXPECT_EQ(local->DiscoveredIpAddresses(), (QStringList{"10.0.0.8", "10.0.0.9"}));
    local->ClearDiscoveredIpAddresses();
    EXPECT_TRUE(local->DiscoveredIpAddresses().isEmpty());
    EXPECT_FALSE(local->IsDirty());
}

} // namespace
