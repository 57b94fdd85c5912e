// Filing validation failures into the item's error table the way the data form does.
#include "core/annotations/AnnotatedFixtures.h"
#include "core/dataform/ItemValidation.h"

#include <gtest/gtest.h>

using GUI::DataForm::ItemValidation;

namespace {

// Validates an item through ItemValidation and checks both the returned outcome and the item's own
// error table. The outcome holds a Valid flag and a Summary of failures by display name; this
// helper turns the summary into lines of the form "name = message | message". The flag given to
// ValidateItem chooses between all rules, when true, and the required rules alone.
QStringList summary(const ItemValidation::Outcome& outcome)
{
    QStringList lines;
    for (const auto& entry : outcome.Summary)
        lines.append(entry.DisplayName + " = " + entry.Messages.join(" | "));
    return lines;
}

TEST(ItemValidation, HiddenFieldsKeepTheirFailuresOutOfTheTable)
{
    auto controller = TestFixtures::Controller::Create();
    controller->DhcpLowRange = "300.1.1.1";

    // EnableDhcpServer is still off, which hides the low range field. Its bad address therefore
    // neither makes the item invalid nor enters the table.
    auto outcome = ItemValidation::ValidateItem(*controller, true);
    EXPECT_TRUE(outcome.Valid);
    EXPECT_FALSE(controller->HasErrors());

    // Showing the field is enough to bring out the failure; the address has not changed.
    controller->EnableDhcpServer = true;
    outcome = ItemValidation::ValidateItem(*controller, true);
    EXPECT_FALSE(outcome.Valid);
    EXPECT_EQ(summary(outcome), QStringList{"DHCP Low Range: = DHCP Low Range: must be a valid IP Address"});
}

TEST(ItemValidation, ObjectFailuresGoUnderTheEmptyName)
{
    auto controller = TestFixtures::Controller::Create("Broken");
    // Both modes use the same controller, so a single summary entry in the second round also shows
    // that the first round's error was replaced, not added to.
    for (const bool overrideValidation : {true, false}) {
        const auto outcome = ItemValidation::ValidateItem(*controller, overrideValidation);
        ASSERT_EQ(outcome.Summary.size(), 1) << overrideValidation;
        EXPECT_EQ(outcome.Summary[0].PropertyName, "");
        EXPECT_EQ(outcome.Summary[0].Messages, QStringList{"The controller is broken"});
    }
}

TEST(ItemValidation, ClassRuleFailuresGoUnderEveryMemberTheyNameInBothModes)
{
    auto controller = TestFixtures::Controller::Create("Bridgeless");
    for (const bool overrideValidation : {true, false}) {
        const auto outcome = ItemValidation::ValidateItem(*controller, overrideValidation);
        EXPECT_FALSE(outcome.Valid) << overrideValidation;
        // One failure naming two members is filed twice. BridgeDevice appears under its property
        // name and IP under its label.
        EXPECT_EQ(summary(outcome), (QStringList{"BridgeDevice = Must choose a bridge device",
                                                 "IP Address = Must choose a bridge device"}))
            << overrideValidation;
        EXPECT_EQ(controller->GetErrors("BridgeDevice"), QStringList{"Must choose a bridge device"}) << overrideValidation;
    }
}

TEST(ItemValidation, WithoutOverrideOnlyRequiredRulesRunAndOldErrorsGo)
{
    auto controller = TestFixtures::Controller::Create();
    // An error from before the call, which validation must clear even though no rule fails this
    // time.
    controller->AddError("IP", "stale");
    controller->IP = "not an address";
    auto outcome = ItemValidation::ValidateItem(*controller, false);
    EXPECT_TRUE(outcome.Valid);
    EXPECT_TRUE(outcome.Summary.isEmpty());
    EXPECT_FALSE(controller->HasErrors());

    // An empty description breaks a required rule, which is reported in this mode although the bad
    // address still is not.
    controller->Description.clear();
    outcome = ItemValidation::ValidateItem(*controller, false);
    EXPECT_EQ(summary(outcome), QStringList{"Description = The Description field is required."});
}

} // namespace
