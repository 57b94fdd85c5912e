/*
 * Checks the validation, display texts, record conversion and cancelled edits of a UserGroup.
 * Groups are added to a root, since the rule on unique numbers has to compare a group with its
 * neighbours there.
 */
#include "config/actions/UserGroup.h"

#include "support/FakeMorv.h"
#include "support/RecordCompare.h"

#include <gtest/gtest.h>

using ConfigurationObjects::UserGroup;

namespace {

class UserGroupTest : public ::testing::Test {
protected:
    // Adds the group without checking its number, which lets a test create duplicates.
    std::shared_ptr<UserGroup> add(qint32 id)
    {
        auto group = std::make_shared<UserGroup>(id, root.get());
        root->GroupStore.Append(group);
        return group;
    }
    static QString failure(UserGroup& group)
    {
        const auto result = UserGroup::ValidateGroup(group);
        return result ? result->ErrorMessage() : QString();
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
};

// The rules run in the order name, abbreviation, unique number, so each fault is repaired to reach
// the next.
TEST_F(UserGroupTest, ValidationRulesInOrder)
{
    auto group = add(1);
    EXPECT_EQ(failure(*group), QStringLiteral("Must provide a Name"));
    group->SetName(QStringLiteral("  "));
    // A new group's abbreviation is empty, not absent, so the length rule answers; an absent one
    // has a message of its own.
    EXPECT_EQ(failure(*group), QStringLiteral("Abbreviation must be at least two characters")) << "white space is a name";
    group->SetAbbreviation(std::nullopt);
    EXPECT_EQ(failure(*group), QStringLiteral("Must provide an Abbreviation"));
    group->SetAbbreviation(QStringLiteral("S"));
    EXPECT_EQ(failure(*group), QStringLiteral("Abbreviation must be at least two characters"));
    group->SetAbbreviation(QStringLiteral("ST"));
    EXPECT_EQ(failure(*group), QString());
    // The twin is valid apart from sharing number 1, and both groups must report the clash.
    auto twin = add(1);
    twin->SetName(QStringLiteral("Twin"));
    twin->SetAbbreviation(QStringLiteral("TW"));
    EXPECT_EQ(failure(*group), QStringLiteral("Group ID must be unique"));
    EXPECT_EQ(failure(*twin), QStringLiteral("Group ID must be unique"));
}

TEST_F(UserGroupTest, DisplayTexts)
{
    auto group = add(3);
    EXPECT_EQ(group->DisplayString(), QStringLiteral(": "));
    // An absent name falls back to the number, while an empty one still yields the usual pattern
    // with nothing around the colon.
    group->SetName(std::nullopt);
    EXPECT_EQ(group->DisplayString(), QStringLiteral("Group 3"));
    group->SetName(QStringLiteral("Security"));
    group->SetAbbreviation(QStringLiteral("SEC"));
    EXPECT_EQ(group->DisplayString(), QStringLiteral("SEC: Security"));
}

TEST_F(UserGroupTest, ARecordRoundTripsAndACloneIsEqual)
{
    Model::UserGroup record;
    record.ID = 6;
    record.Name = QStringLiteral("Staff");
    record.Abbreviation = QStringLiteral("ST");
    auto group = std::make_shared<UserGroup>(root.get());
    group->ParseModel(record);
    Model::UserGroup written;
    // Written from the clone, so one comparison covers both parsing and cloning.
    group->Clone()->ApplyToModel(written);
    EXPECT_TRUE(TestSupport::RecordsEqual(record, written));
}

TEST_F(UserGroupTest, CancelRestoresEveryEditedProperty)
{
    auto group = add(2);
    group->SetName(QStringLiteral("Staff"));
    group->SetAbbreviation(QStringLiteral("ST"));
    group->BeginEdit();
    // The number is edited too, and must return to 2 with the texts.
    group->SetID(20);
    group->SetName(QStringLiteral("Other"));
    group->SetAbbreviation(QStringLiteral("OT"));
    group->CancelEdit();
    EXPECT_EQ(group->ID(), 2);
    EXPECT_EQ(group->Name(), QStringLiteral("Staff"));
    EXPECT_EQ(group->Abbreviation(), QStringLiteral("ST"));
}

} // namespace
