// The root's action index must answer exactly what a walk over the list answers, in list order,
// whatever happens to the list or to the actions' owners.

#include "config/actions/ActionIndex.h"
#include "config/actions/MorvAction.h"
#include "support/FakeDevice.h"
#include "support/FakeMorv.h"

#include <gtest/gtest.h>

namespace {

using ConfigurationObjects::ActionIndex;
using ConfigurationObjects::MorvAction;
using Types::DeviceTypes;

class ActionIndexTest : public ::testing::Test {
protected:
    std::shared_ptr<MorvAction> action(std::optional<qint32> device, std::optional<DeviceTypes> type = std::nullopt)
    {
        auto made = std::make_shared<MorvAction>(root.get());
        made->SetDeviceID(device);
        made->SetInputType(type);
        return made;
    }

    /// Every question the tests ask, answered by the index and by a walk.
    void expectSameAsScan()
    {
        const auto& all = root->ActionStore.items();
        for (const std::optional<qint32> device : {std::optional<qint32>(1), std::optional<qint32>(2), std::optional<qint32>(3)})
            EXPECT_EQ(index.Find(device, std::nullopt), ActionIndex::Scan(all, device, std::nullopt)) << "device " << *device;
        for (const auto type : {DeviceTypes::StationM19, DeviceTypes::StationM33})
            EXPECT_EQ(index.Find(std::nullopt, type), ActionIndex::Scan(all, std::nullopt, type));
        EXPECT_TRUE(index.Find(std::nullopt, std::nullopt).isEmpty());
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    ActionIndex index{root->ActionList()};
};

TEST_F(ActionIndexTest, FollowsAppendsRemovalsInsertsMovesAndResets)
{
    const auto a = action(1), b = action(2), c = action(1), d = action(std::nullopt, DeviceTypes::StationM19);
    for (const auto& each : {a, b, c, d})
        root->ActionStore.Append(each);
    expectSameAsScan();
    EXPECT_EQ(index.Find(1, std::nullopt), (QList<std::shared_ptr<MorvAction>>{a, c}));

    root->ActionStore.Remove(a);
    expectSameAsScan();
    root->ActionStore.Insert(0, a);
    expectSameAsScan();
    EXPECT_EQ(index.Find(1, std::nullopt), (QList<std::shared_ptr<MorvAction>>{a, c})) << "list order, not insertion order";
    root->ActionStore.Move(0, 3);
    expectSameAsScan();
    root->ActionStore.Replace(1, action(3));
    expectSameAsScan();
    root->ActionStore.Reset({d, b});
    expectSameAsScan();
}

TEST_F(ActionIndexTest, FollowsAnActionChangingItsOwner)
{
    const auto a = action(1), b = action(1), c = action(2);
    for (const auto& each : {a, b, c})
        root->ActionStore.Append(each);
    expectSameAsScan();

    b->SetDeviceID(2);
    expectSameAsScan();
    EXPECT_EQ(index.Find(2, std::nullopt), (QList<std::shared_ptr<MorvAction>>{b, c})) << "moved into place by list order";
    a->SetDeviceID(std::nullopt);
    a->SetInputType(DeviceTypes::StationM33);
    expectSameAsScan();
    // A removed action no longer counts, whatever it is changed to afterwards.
    root->ActionStore.Remove(c);
    c->SetDeviceID(1);
    expectSameAsScan();
}

// An action filed under a device, a type and a parent at once: a change of one key leaves it in
// place under the others (the actions of a loaded site are given their parents one by one).
TEST_F(ActionIndexTest, AChangeOfOneKeyKeepsTheOthers)
{
    using ConfigurationObjects::Interfaces::IActionOwner;
    TestSupport::FakeDevice first(root.get(), DeviceTypes::StationM33, 1), second(root.get(), DeviceTypes::StationM33, 2);
    IActionOwner* const mine = &first;
    IActionOwner* const theirs = &second;
    const auto a = action(1, DeviceTypes::StationM33), b = action(2, DeviceTypes::StationM33), c = action(1, DeviceTypes::StationM33);
    for (const auto& each : {a, b, c})
        root->ActionStore.Append(each);
    using Actions = QList<std::shared_ptr<MorvAction>>;
    EXPECT_EQ(index.Find(std::nullopt, DeviceTypes::StationM33), (Actions{a, b, c}));

    b->SetParent(mine);
    expectSameAsScan();
    EXPECT_EQ(index.Find(std::nullopt, DeviceTypes::StationM33), (Actions{a, b, c})) << "in place";
    EXPECT_EQ(index.OfParent(mine), Actions{b});
    b->SetParent(theirs);
    b->SetDeviceID(1);
    expectSameAsScan();
    EXPECT_EQ(index.Find(1, std::nullopt), (Actions{a, b, c}));
    EXPECT_EQ(index.OfParent(mine), Actions{});
    EXPECT_EQ(index.OfParent(theirs), Actions{b});
    a->SetInputType(DeviceTypes::StationM19);
    expectSameAsScan();
    EXPECT_EQ(index.Find(std::nullopt, DeviceTypes::StationM33), (Actions{b, c}));
    EXPECT_EQ(index.Find(1, std::nullopt), (Actions{a, b, c})) << "its device's bucket as it was";
}

// The actions of a device, as its removal takes them: by Parent, in list order, following a
// parent that changes and an action that leaves; a list holding an action twice is left to a walk.
// Other owners (the root, the schedules) are not asked for: their actions are not filed.
TEST_F(ActionIndexTest, FindsTheActionsOfAParentDeviceThroughItsChanges)
{
    using ConfigurationObjects::Interfaces::IActionOwner;
    TestSupport::FakeDevice first(root.get(), DeviceTypes::StationM33, 1), second(root.get(), DeviceTypes::StationM33, 2);
    IActionOwner* const mine = &first;
    IActionOwner* const theirs = &second;
    const auto a = action(1), b = action(2), c = action(1), rooted = action(3);
    rooted->SetParent(root.get());
    root->ActionStore.Append(rooted);
    EXPECT_EQ(index.OfParent(static_cast<IActionOwner*>(root.get())), QList<std::shared_ptr<MorvAction>>{});
    a->SetParent(mine);
    b->SetParent(theirs);
    c->SetParent(mine);
    for (const auto& each : {a, b, c})
        root->ActionStore.Append(each);
    using Actions = QList<std::shared_ptr<MorvAction>>;
    EXPECT_EQ(index.OfParent(mine), (Actions{a, c}));
    EXPECT_EQ(index.OfParent(theirs), Actions{b});

    a->SetParent(theirs);
    EXPECT_EQ(index.OfParent(mine), Actions{c});
    EXPECT_EQ(index.OfParent(theirs), (Actions{a, b})) << "list order";
    root->ActionStore.Remove(c);
    EXPECT_EQ(index.OfParent(mine), Actions{});
    root->ActionStore.Append(b);
    EXPECT_EQ(index.OfParent(theirs), std::nullopt) << "an action listed twice";
}

TEST_F(ActionIndexTest, AnActionListedTwiceStaysListedWhenOneCopyGoes)
{
    const auto a = action(1);
    root->ActionStore.Append(a);
    root->ActionStore.Append(a);
    expectSameAsScan();
    root->ActionStore.RemoveAt(0);
    expectSameAsScan();
    EXPECT_EQ(index.Find(1, std::nullopt).size(), 1);
}

} // namespace
