// The root answers its hot questions (a device by ID, the devices of an owner, the built-in zone
// groups, a zone group by ID, whether a take ID is in use) from indexes it keeps beside its lists.
// Each answer must stay what a walk of the list would give, through every change an index
// follows: appends, removals, a changed ID or owner.
#include "config/actions/MorvTake.h"
#include "config/actions/ScheduledAction.h"
#include "config/actions/ZoneGroup.h"
#include "config/root/Morv.h"
#include "core/Messages.h"
#include "logging/LocatedException.h"
#include "support/RealRoot.h"

#include <gtest/gtest.h>

namespace {

using ConfigurationObjects::Morv;
using ConfigurationObjects::ZoneGroup;
using ConfigurationObjects::Devices::Device;
using Types::DeviceTypes;

std::shared_ptr<Device> deviceOf(Morv& root, qint32 id, std::optional<qint32> owner = std::nullopt)
{
    auto device = std::make_shared<Device>(&root, DeviceTypes::NetAmpA);
    device->SetID(id);
    device->SetOwnerDeviceID(owner);
    return device;
}

// A device of that type appended to the root's list.
std::shared_ptr<Device> listedDevice(Morv& root, qint32 id, DeviceTypes type, std::optional<qint32> owner = std::nullopt)
{
    auto device = std::make_shared<Device>(&root, type);
    device->SetID(id);
    device->SetOwnerDeviceID(owner);
    root.AddDevice(device);
    return device;
}

QList<qint32> idsOf(const QList<Morv::DevicePtr>& devices)
{
    QList<qint32> ids;
    for (const auto& device : devices)
        ids.append(device->ID());
    return ids;
}

// Lookups that outrun the changes build the index; devices appended after it are found in it, and
// an ID or owner that changes, or a removal, is followed.
TEST(RootIndexesTest, DevicesByIdAndByOwnerFollowAppendsAndChanges)
{
    auto site = TestSupport::BuildRealRoot({{DeviceTypes::NetAmpA, std::nullopt, std::nullopt}});
    Morv& root = *site.Root;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(root.DeviceByID(1), site.Devices[0]);
    auto appended = deviceOf(root, 7, -1);
    root.AddDevice(appended);
    root.AddDevice(deviceOf(root, 8, 7));
    root.AddDevice(deviceOf(root, 7));
    EXPECT_EQ(root.DeviceByID(7), appended) << "the first of an ID, as a walk finds it";
    EXPECT_EQ(idsOf(root.DevicesOfOwner(-1)), QList<qint32>{7});
    EXPECT_EQ(idsOf(root.DevicesOfOwner(0)), (QList<qint32>{1, 7}));
    EXPECT_EQ(idsOf(site.Local->DeviceList()), QList<qint32>{7});

    appended->SetOwnerDeviceID(std::nullopt);
    EXPECT_TRUE(root.DevicesOfOwner(-1).isEmpty()) << "an owner that changes moves the device";
    EXPECT_EQ(idsOf(root.DevicesOfOwner(0)), (QList<qint32>{1, 7, 7}));
    appended->SetID(9);
    EXPECT_EQ(root.DeviceByID(9), appended);
    EXPECT_EQ(idsOf(root.DevicesOfOwner(7)), QList<qint32>{8});

    const std::weak_ptr<Device> gone = appended;
    root.RemoveDevice(appended);
    appended.reset();
    EXPECT_EQ(root.DeviceByID(9), nullptr);
    EXPECT_EQ(idsOf(root.DevicesOfOwner(0)), (QList<qint32>{1, 7}));
    root.MarkClean();
    EXPECT_TRUE(gone.expired()) << "no index keeps a removed device alive";
}

QList<qint32> zoneGroupIds(Morv& root)
{
    QList<qint32> ids;
    for (const auto& group : root.ZoneGroups())
        ids.append(group->ID());
    return ids;
}

// ZoneGroups() repairs its built-in groups on every read. Once they are all there it has nothing to
// repair until the list or a group's ID changes, and then it repairs as before.
TEST(RootIndexesTest, BuiltInZoneGroupsAndGroupsByIdFollowTheGroupsIds)
{
    Morv root;
    auto own = std::make_shared<ZoneGroup>(&root, 7, QStringLiteral("Hall"));
    root.AddZoneGroup(own);
    const QList<qint32> complete{7, 12345, 65535, 65534, 65533, 65532};
    EXPECT_EQ(zoneGroupIds(root), complete);
    EXPECT_EQ(root.ZoneGroupByID(7), own);
    EXPECT_EQ(root.ZoneGroupByID(ZoneGroup::AllCall), root.ZoneGroups().at(1));

    // The all-call group takes another ID: a new one is added on the next read.
    const auto allCall = std::dynamic_pointer_cast<ZoneGroup>(root.ZoneGroups().at(1));
    ASSERT_TRUE(allCall);
    allCall->SetID(3);
    EXPECT_EQ(zoneGroupIds(root), (QList<qint32>{7, 3, 65535, 65534, 65533, 65532, 12345}));
    EXPECT_EQ(root.ZoneGroupByID(3), root.ZoneGroups().at(1));
    EXPECT_EQ(root.ZoneGroupByID(ZoneGroup::AllCall), root.ZoneGroups().at(6));

    // A group made unnumbered is numbered on the next read, as the walk always did.
    own->SetID(0);
    const auto ids = zoneGroupIds(root);
    EXPECT_NE(ids.first(), 0);
    EXPECT_EQ(root.ZoneGroupByID(ids.first()), own);
    EXPECT_EQ(root.ZoneGroupByID(7), nullptr);

    root.RemoveZoneGroup(allCall);
    EXPECT_EQ(root.ZoneGroupByID(3), nullptr);
}

std::shared_ptr<ConfigurationObjects::MorvTake> takeOf(Morv& root, qint32 id)
{
    auto take = std::make_shared<ConfigurationObjects::MorvTake>(&root, Types::TakeTypes::Take);
    take->SetID(id);
    return take;
}

bool refused(Morv& root, const std::shared_ptr<ConfigurationObjects::MorvTake>& take)
{
    try {
        root.AddTake(take);
    } catch (const Logging::LocatedException&) {
        return true;
    }
    return false;
}

// AddTake refuses an ID in use and the list reports one held twice, from the IDs as they are now:
// a take that changes its ID frees its old one and takes the new one.
TEST(RootIndexesTest, TakeIdsInUseFollowRenumberingAndRemoval)
{
    QObject context;
    QStringList errors;
    GUI::Messages::RegisterErrorHandler(&context, [&errors](const QString& error) { errors.append(error); });
    Morv root;
    const auto first = takeOf(root, 1);
    root.AddTake(first);
    root.AddTake(takeOf(root, 2));
    EXPECT_TRUE(refused(root, takeOf(root, 1)));

    first->SetID(5);
    EXPECT_FALSE(refused(root, takeOf(root, 1))) << "the old ID is free";
    EXPECT_TRUE(refused(root, takeOf(root, 5))) << "the new one is taken";

    // Made equal behind the list's back: the next change of the list reports it.
    first->SetID(2);
    EXPECT_TRUE(errors.isEmpty());
    const auto third = root.Takes().at(2);
    root.RemoveTake(third);
    EXPECT_EQ(errors, QStringList{QStringLiteral("Cannot add duplicate Take IDs")});
    root.RemoveTake(first);
    EXPECT_FALSE(refused(root, takeOf(root, 5)));
    EXPECT_EQ(errors.size(), 1) << "nothing held twice any more";
}

// NextActionID gives out no ID a schedule names: the root counts what they name, and follows a
// schedule that names another action or leaves the list.
TEST(RootIndexesTest, ActionIdsThatSchedulesNameFollowTheirChanges)
{
    Morv root;
    // The schedule's own starter action takes 1; the schedule then names 2.
    auto scheduled = std::make_shared<ConfigurationObjects::ScheduledAction>(&root);
    scheduled->SetActionID(2);
    root.AddScheduledAction(scheduled);
    auto other = std::make_shared<ConfigurationObjects::ScheduledAction>(&root);
    EXPECT_EQ(other->ActionID(), 3);
    other->SetActionID(2);
    root.AddScheduledAction(other);
    EXPECT_EQ(root.NextActionID(), 4) << "its own starter holds 3";

    scheduled->SetActionID(7);
    EXPECT_EQ(root.NextActionID(), 4) << "another schedule still names 2";
    other->SetActionID(std::nullopt);
    EXPECT_EQ(root.NextActionID(), 2) << "nothing names 2 now";
    other->SetActionID(2);
    root.RemoveScheduledAction(other);
    EXPECT_EQ(root.NextActionID(), 2) << "a schedule that left names nothing";
}

// Endpoint groups take node-ID offsets in steps of 256 that no other device holds: the root keeps the
// offsets in use as devices are appended, and follows an offset that changes and a group that goes.
TEST(RootIndexesTest, NodeIdOffsetsOfGroupsFollowAppendsAndChanges)
{
    auto site = TestSupport::BuildRealRoot({{DeviceTypes::NetAmpA, std::nullopt, std::nullopt}});
    Morv& root = *site.Root;
    const auto groupOf = [&root](qint32 id) {
        auto group = std::make_shared<Device>(&root, DeviceTypes::IPEndpointGroup);
        group->SetID(id);
        root.AddDevice(group);
        return group;
    };
    const auto first = groupOf(10);
    const auto second = groupOf(11);
    EXPECT_EQ(first->NodeIDOffset(), 0);
    EXPECT_EQ(second->NodeIDOffset(), 256);
    first->SetNodeIDOffset(512);
    EXPECT_EQ(groupOf(12)->NodeIDOffset(), 0) << "the offset given up is free";
    EXPECT_EQ(groupOf(13)->NodeIDOffset(), 768);
    root.RemoveDevice(second);
    EXPECT_EQ(groupOf(14)->NodeIDOffset(), 256) << "the offset of a removed group is free";
}

// A CobraNet or endpoint group takes the zone block of its place among those groups in the list:
// the root counts the places once, and counts again after the list or a device's type changes.
TEST(RootIndexesTest, GroupPlacesFollowTheListAndTheTypes)
{
    auto site = TestSupport::BuildRealRoot({{DeviceTypes::NetAmpA, std::nullopt, std::nullopt}});
    Morv& root = *site.Root;
    const auto deviceOfType = [&root](qint32 id, DeviceTypes type) { return listedDevice(root, id, type); };
    const auto first = deviceOfType(10, DeviceTypes::IPEndpointGroup);
    const auto amplifier = deviceOfType(11, DeviceTypes::NetAmpA);
    deviceOfType(12, DeviceTypes::SignGroup);
    EXPECT_EQ(first->Start(), 1000);
    EXPECT_EQ(deviceOfType(13, DeviceTypes::CobraNetGroup)->Start(), 2000) << "both kinds count together";
    EXPECT_EQ(deviceOfType(14, DeviceTypes::SignGroup)->Start(), 1500) << "sign groups count apart";
    amplifier->SetType(DeviceTypes::IPEndpointGroup);
    EXPECT_EQ(deviceOfType(15, DeviceTypes::IPEndpointGroup)->Start(), 4000) << "a device that became a group counts";
    root.RemoveDevice(first);
    EXPECT_EQ(deviceOfType(16, DeviceTypes::IPEndpointGroup)->Start(), 4000) << "a removed group no longer counts";
}

// The local controller's devices by type, then by ID, kept by the root until a type, an ID, an owner
// or the list changes.
TEST(RootIndexesTest, DevicesOfAnOwnerByTypeFollowTypesIdsAndOwners)
{
    auto site = TestSupport::BuildRealRoot({{DeviceTypes::NetAmpA, std::nullopt, std::nullopt}});
    Morv& root = *site.Root;
    const auto ownedOfType = [&root](qint32 id, DeviceTypes type) { return listedDevice(root, id, type, -1); };
    const auto card = ownedOfType(30, DeviceTypes::USB_1);
    const auto other = ownedOfType(20, DeviceTypes::USB_1);
    ownedOfType(40, DeviceTypes::PCI_1);
    const auto expected = [&root](QList<qint32> ids) {
        QList<Morv::DevicePtr> devices = root.DevicesOfOwner(-1);
        std::stable_sort(devices.begin(), devices.end(), [](const Morv::DevicePtr& a, const Morv::DevicePtr& b) {
            return a->Type() != b->Type() ? a->Type() < b->Type() : a->ID() < b->ID();
        });
        EXPECT_EQ(idsOf(devices), ids) << "the walk itself";
        return ids;
    };
    EXPECT_EQ(idsOf(site.Local->DeviceList()), expected({40, 20, 30}));
    other->SetID(35);
    EXPECT_EQ(idsOf(site.Local->DeviceList()), expected({40, 30, 35}));
    card->SetType(DeviceTypes::PCI_1);
    EXPECT_EQ(idsOf(site.Local->DeviceList()), expected({30, 40, 35}));
    card->SetOwnerDeviceID(std::nullopt);
    ownedOfType(10, DeviceTypes::USB_1);
    EXPECT_EQ(idsOf(site.Local->DeviceList()), expected({40, 10, 35}));
}

} // namespace
