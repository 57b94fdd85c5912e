/*
 * Tests ZoneGroup and the RemoteZoneGroup entries it owns: numbering, texts, validation, records,
 * cancelled edits and the built-in groups. The fixture's root supplies what a group looks up,
 * namely the other groups, the controllers that give remote systems their names, and the devices
 * whose zones feed the all-call group. Tests that depend on neighbours add their groups to the
 * root, while others keep a group outside it so that its neighbours play no part. Dirty flags are
 * cleared just before the step under test, so each check blames that step alone.
 */
#include "config/actions/ZoneGroup.h"
#include "core/annotations/AnnotationValidator.h"

#include "EntityFakes.h"
#include "support/FakeMorv.h"
#include "support/RecordCompare.h"

#include <gtest/gtest.h>

using ConfigurationObjects::RemoteZoneGroup;
using ConfigurationObjects::ZoneGroup;
using EntityFakes::FakeController;
using EntityFakes::FakeDevice;
using EntityFakes::FakeRelayZone;
using EntityFakes::FakeZone;

namespace {

class ZoneGroupTest : public ::testing::Test {
protected:
    // Systems 2 and 3 can be resolved to names; a number such as 12 stands for a system the root
    // does not know.
    ZoneGroupTest()
    {
        root->ControllerList = {std::make_shared<FakeController>(2, QStringLiteral("Tower A")),
                                std::make_shared<FakeController>(3, QStringLiteral("Tower B"))};
    }

    // Accepts a number that is already in use, which the uniqueness test relies on. Without a
    // description the group starts with none.
    std::shared_ptr<ZoneGroup> add(qint32 id, std::optional<QString> description = std::nullopt)
    {
        auto group = std::make_shared<ZoneGroup>(root.get(), id, description);
        root->ZoneGroupStore.Append(group);
        return group;
    }
    // The entry is filled before it is added to the group. It holds a raw pointer to that group,
    // so the group must outlive it. Absent values are passed through to test incomplete entries.
    static std::shared_ptr<RemoteZoneGroup> remote(ZoneGroup& group, std::optional<qint32> system, std::optional<qint32> id)
    {
        auto entry = std::make_shared<RemoteZoneGroup>(&group);
        entry->SetRemoteSystemID(system);
        entry->SetRemoteZoneGroupID(id);
        group.AddRemoteZoneGroup(entry);
        return entry;
    }
    static QString failure(ZoneGroup& group)
    {
        const auto result = ZoneGroup::ValidateZoneGroup(group);
        return result ? result->ErrorMessage() : QString();
    }
    void addDevice(QList<FakeDevice::ZonePtr> zones)
    {
        root->DeviceStore.Append(std::make_shared<FakeDevice>(std::move(zones)));
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
};

TEST_F(ZoneGroupTest, ANewGroupTakesTheNextIdPastTheOrdinaryGroups)
{
    add(ZoneGroup::AllCall);
    add(ZoneGroup::MicLocal1);
    auto fresh = std::make_shared<ZoneGroup>(root.get());
    root->ZoneGroupStore.Append(fresh);
    EXPECT_EQ(fresh->ID(), 1) << "built-in groups do not count";

    // The next number is the highest ordinary one plus one, 7 + 1 = 8; the gap from 3 to 6 is not
    // filled. The second group with number 1 does not disturb this.
    for (qint32 id : {1, 2, 7})
        add(id);
    auto next = std::make_shared<ZoneGroup>(root.get());
    root->ZoneGroupStore.Append(next);
    EXPECT_EQ(next->ID(), 8);
    // Asked twice on purpose: the group is now in the store itself, and counting its own 8 would
    // give 9.
    EXPECT_EQ(next->ID(), 8);
}

TEST_F(ZoneGroupTest, OnlyAGroupWithoutAnIdMayTakeABuiltInOne)
{
    auto group = add(3, QStringLiteral("Hall"));
    // EXPECT_THROW checks the type but not the text, so the inner handler compares the message and
    // throws again for the outer check.
    EXPECT_THROW(
        {
            try {
                group->SetID(ZoneGroup::MicLocal2);
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), "Cannot use Special IDs");
                throw;
            }
        },
        std::logic_error);
    EXPECT_EQ(group->ID(), 3);

    // This group has not been given a number, so it may become a built-in one, and its description
    // then comes from that number.
    auto builtIn = std::make_shared<ZoneGroup>(root.get());
    builtIn->SetID(ZoneGroup::MicLocal2);
    EXPECT_EQ(builtIn->Description(), QStringLiteral("Mic Local 2"));
    EXPECT_EQ(builtIn->DisplayString(), QStringLiteral("Mic Local 2"));
}

// A group read with an ID the controller does not take (it keeps 16 bits) is refused before a
// save can send it, instead of being cut to an ID that may belong to another group.
TEST_F(ZoneGroupTest, ValidationRefusesAnIdPastSixteenBits)
{
    // 65535 is the largest value that fits 16 bits. Cut to 16 bits, 65536 would turn into 0, 65537
    // into 1 and -1 into 65535, which is why these three must be refused.
    for (const auto& [id, refused] : {std::pair{65535, false}, {1, false}, {65536, true}, {65537, true}, {-1, true}}) {
        Model::ZoneGroup record;
        record.ID = id;
        record.Description = QStringLiteral("Lobby");
        record.ZoneNumbers = QList<qint32>{1};
        auto group = std::make_shared<ZoneGroup>(root.get());
        // Parsing keeps the number as it stands, even -1; the refusal is left to validation.
        group->ParseModel(record);
        EXPECT_EQ(group->ID(), id);
        const auto results = GUI::DataAnnotations::AnnotationValidator::Validate(*group);
        // Looks for a result that names ID and nothing else, so a complaint about another property
        // cannot pass for the refusal.
        const bool namesTheId = std::any_of(results.cbegin(), results.cend(), [](const auto& result) {
            return result->MemberNames() == QStringList{QStringLiteral("ID")};
        });
        EXPECT_EQ(namesTheId, refused) << id;
    }
}

TEST_F(ZoneGroupTest, DisplayTexts)
{
    auto group = add(4);
    EXPECT_EQ(group->DisplayString(), QStringLiteral("Zone Group 4"));
    group->SetDescription(QStringLiteral("Hall"));
    EXPECT_EQ(group->DisplayString(), QStringLiteral("Hall (4)"));
    EXPECT_EQ(add(ZoneGroup::AllCall)->DisplayString(), QStringLiteral("Built-In All-Call"));

    EXPECT_EQ(group->RemoteZoneGroupString(), QStringLiteral("None..."));
    // No controller has number 12, so the entry shows the bare numbers and its system name falls
    // back to the placeholder.
    auto unresolved = remote(*group, 12, 4);
    EXPECT_EQ(unresolved->DisplayString(), QStringLiteral("12: 4"));
    EXPECT_EQ(unresolved->RemoteSystemName(), QStringLiteral("None..."));
    // Removed so that the joined texts below hold just the two resolved entries.
    group->RemoveRemoteZoneGroup(unresolved);
    remote(*group, 2, 5)->SetDescription(QStringLiteral("Lobby"));
    remote(*group, 3, 7);
    EXPECT_EQ(group->RemoteZoneGroups()[0]->DisplayString(), QStringLiteral("Tower A: Lobby"));
    EXPECT_EQ(group->RemoteZoneGroups()[1]->DisplayString(), QStringLiteral("Tower B: 7"));
    // The joined text uses the group's number even where a description exists: the first entry
    // reads "Lobby" on its own but "Tower A:5" here.
    EXPECT_EQ(group->RemoteZoneGroupString(), QStringLiteral("Tower A:5\nTower B:7"));
    EXPECT_EQ(group->RemoteZoneGroupEditString(), QStringLiteral("Edit Remote Zone Groups (Tower A:5\nTower B:7)"));
    group->AddZone(3);
    group->AddZone(11);
    EXPECT_EQ(group->ZoneString(), QStringLiteral("3,11"));
}

TEST_F(ZoneGroupTest, AddingAZoneTwiceKeepsOneAndMarksTheGroupChangedOnce)
{
    auto group = add(5);
    group->MarkClean();
    group->AddZone(5);
    EXPECT_TRUE(group->IsDirty());
    // Cleaned again between the two additions, so the second one has to leave the flag alone.
    // Removing zone 9, which was never in the group, must do the same.
    group->MarkClean();
    group->AddZone(5);
    EXPECT_FALSE(group->IsDirty());
    EXPECT_EQ(group->ZoneNumbers().items(), QList<qint32>{5});
    group->RemoveZone(9);
    EXPECT_FALSE(group->IsDirty());
}

TEST_F(ZoneGroupTest, ValidationRulesInOrder)
{
    struct Case {
        const char* name;
        std::function<void(ZoneGroup&)> arrange;
        QString message;
    };
    // Several cases break more than one rule, which pins the order: the blank description also
    // lacks zones, yet the description is reported. A remote entry makes up for missing zones, so
    // those cases get past the empty-list rule. A remote group number of 0 is refused, whereas an
    // absent one passes.
    const QList<Case> cases{
        {"blank description", [](ZoneGroup& g) { g.SetDescription(QStringLiteral("  ")); }, QStringLiteral("Must provide a description")},
        {"no zones", [](ZoneGroup&) {}, QStringLiteral("Empty zone list")},
        {"unknown system", [](ZoneGroup& g) { remote(g, 12, 4); }, QStringLiteral("Must specify a remote system")},
        {"remote group 0", [](ZoneGroup& g) { remote(g, 2, 0); }, QStringLiteral("Remote zone group must be greater than 0")},
        {"one system twice", [](ZoneGroup& g) { remote(g, 2, 4); remote(g, 2, 5); },
         QStringLiteral("There may only be one remote zone group per remote system present in a local zone group.")},
        {"remote only", [](ZoneGroup& g) { remote(g, 2, std::nullopt); }, QString()},
        {"zones", [](ZoneGroup& g) { g.AddZone(1); }, QString()},
    };
    for (const auto& c : cases) {
        // Not added to the root, so the rule on unique numbers has no part in these cases.
        auto group = std::make_shared<ZoneGroup>(root.get(), 20, QStringLiteral("Hall"));
        c.arrange(*group);
        EXPECT_EQ(failure(*group), c.message) << c.name;
    }

    // Both groups are complete apart from sharing number 6, and the clash must be reported from
    // either side, not just for the one added later.
    auto first = add(6, QStringLiteral("A"));
    auto second = add(6, QStringLiteral("B"));
    first->AddZone(1);
    second->AddZone(2);
    EXPECT_EQ(failure(*first), QStringLiteral("Zone Group IDs must be unique within the system"));
    EXPECT_EQ(failure(*second), QStringLiteral("Zone Group IDs must be unique within the system"));
}

TEST_F(ZoneGroupTest, ARecordRoundTripsAndRepeatedZonesCollapse)
{
    Model::ZoneGroup record;
    record.ID = 9;
    record.Description = QStringLiteral("Platforms");
    record.ZoneNumbers = QList<qint32>{3, 3, 4};
    Model::RemoteZoneGroup far;
    far.SystemNumber = 2;
    far.ZoneGroupID = 5;
    far.Name = QStringLiteral("Far");
    record.RemoteZoneGroups = QList<Model::RemoteZoneGroup>{far};

    auto group = std::make_shared<ZoneGroup>(root.get());
    group->ParseModel(record);
    Model::ZoneGroup written;
    group->ApplyToModel(written);
    // The group keeps zone 3 once, so the expected record is changed from 3, 3, 4 to 3, 4 before
    // the comparison.
    record.ZoneNumbers = QList<qint32>{3, 4};
    EXPECT_TRUE(TestSupport::RecordsEqual(record, written));
}

TEST_F(ZoneGroupTest, CancelRestoresNameIdZonesAndRemoteGroups)
{
    auto group = add(4, QStringLiteral("Hall"));
    group->AddZone(1);
    auto kept = remote(*group, 2, 5);
    Model::ZoneGroup before;
    group->ApplyToModel(before);

    group->BeginEdit();
    group->SetDescription(QStringLiteral("Renamed"));
    group->SetID(40);
    group->AddZone(2);
    // The edit both adds and removes zones and swaps the remote entry for another, so the cancel
    // must restore whole lists and not merely drop additions.
    group->RemoveZone(1);
    group->ClearRemoteZoneGroups();
    remote(*group, 3, 1);
    group->CancelEdit();

    Model::ZoneGroup after;
    group->ApplyToModel(after);
    EXPECT_TRUE(TestSupport::RecordsEqual(before, after));
    EXPECT_FALSE(group->IsEditing());
}

TEST_F(ZoneGroupTest, CancelGivesABuiltInIdBackUndoesEditsInsideRemoteGroupsAndChangesNothingUnedited)
{
    auto local = add(ZoneGroup::MicLocal2);
    local->BeginEdit();
    // Leaving a built-in number for an ordinary one is allowed. The way back is what SetID would
    // refuse, so the cancel cannot go through it.
    local->SetID(41);
    local->CancelEdit();
    EXPECT_EQ(local->ID(), ZoneGroup::MicLocal2) << "the setter refuses a built-in ID; the cancel does not";

    auto group = add(5, QStringLiteral("Hall"));
    auto entry = remote(*group, 2, 5);
    group->MarkClean();
    group->BeginEdit();
    group->CancelEdit();
    EXPECT_FALSE(group->GetIsDirty()) << "nothing edited, nothing changed";

    group->BeginEdit();
    // Changes the entry directly, without a call on the group. A backup that kept just pointers to
    // the entries would now read 9 as well, so the old values themselves must have been saved.
    entry->SetRemoteZoneGroupID(9);
    group->CancelEdit();
    // Fatal, because the next line reads element 0. The entry is read through the group, not
    // through the older pointer, so the check holds even if the cancel puts another object in its
    // place.
    ASSERT_EQ(group->RemoteZoneGroups().size(), 1);
    EXPECT_EQ(group->RemoteZoneGroups().at(0)->RemoteZoneGroupID(), 5);
}

TEST_F(ZoneGroupTest, TheAllCallGroupFollowsTheSystemsOutputZones)
{
    // Zone 7 is a relay and must not appear, and zone 2 sits on both devices but must be listed
    // once, which leaves 1, 2, 5.
    auto relay = std::make_shared<FakeRelayZone>(7);
    addDevice({std::make_shared<FakeZone>(1), relay, std::make_shared<FakeZone>(2)});
    addDevice({std::make_shared<FakeZone>(2), std::make_shared<FakeZone>(5)});
    auto allCall = add(ZoneGroup::AllCall);
    allCall->MarkClean();

    EXPECT_EQ(allCall->ZoneNumbers().items(), (QList<qint32>{1, 2, 5}));
    EXPECT_EQ(allCall->ZoneNumbers().items(), (QList<qint32>{1, 2, 5})) << "reading again adds nothing";
    EXPECT_FALSE(allCall->IsDirty()) << "a read changes nothing";

    auto device = std::static_pointer_cast<FakeDevice>(root->DeviceStore.at(1));
    // Takes zone 5 off the second device without telling the group, so the next read has to work
    // out the list from the devices again.
    device->ZoneList.removeLast();
    EXPECT_EQ(allCall->ZoneNumbers().items(), (QList<qint32>{1, 2})) << "a zone that is gone leaves the list";

    Model::ZoneGroup record;
    // The record receives the computed zones and the built-in description, neither of which was
    // set on the group by hand.
    allCall->ApplyToModel(record);
    EXPECT_EQ(record.Description, QStringLiteral("Built-In All-Call"));
    EXPECT_EQ(record.ZoneNumbers, (QList<qint32>{1, 2}));
    EXPECT_FALSE(allCall->IsDirty());
}

TEST_F(ZoneGroupTest, TheZonePickerOffersDevicesWithOutputZones)
{
    auto group = add(1);
    auto withZones = std::make_shared<FakeDevice>(QList<FakeDevice::ZonePtr>{std::make_shared<FakeZone>(1)});
    EXPECT_TRUE(group->OutputDevicesFilter(withZones));
    EXPECT_FALSE(group->OutputDevicesFilter(std::make_shared<FakeDevice>()));
    // The device still has its output zone here, so each refusal is due to the type alone.
    for (const auto type : {Types::DeviceTypes::YAVIK, Types::DeviceTypes::TEBRO, Types::DeviceTypes::Display}) {
        withZones->SetType(type);
        EXPECT_FALSE(group->OutputDevicesFilter(withZones));
    }
    // Clears the Display type left by the loop, so that the speaker flag is what causes the
    // refusal.
    withZones->SetType(std::nullopt);
    withZones->IpSpeaker = true;
    EXPECT_FALSE(group->OutputDevicesFilter(withZones));
}

} // namespace
