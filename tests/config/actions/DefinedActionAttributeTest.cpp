#include "config/actions/DefinedActionAttribute.h"

#include "config/actions/MorvAction.h"
#include "support/FakeMorv.h"

#include <gtest/gtest.h>

using ConfigurationObjects::MorvAction;
using ConfigurationObjects::Validators::DefinedActionAttribute;
using GUI::DataAnnotations::ValidationContext;

TEST(DefinedActionAttributeTest, AnActionMustBeThereAndInUse)
{
    const DefinedActionAttribute rule;
    const ValidationContext context{.ObjectInstance = nullptr, .MemberName = QStringLiteral("SlotAction"), .DisplayName = QStringLiteral("Slot Action")};

    const auto missing = rule.IsValid(QVariant(), context);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->ErrorMessage(), QStringLiteral("Must be of type MORVAction"));
    EXPECT_EQ(missing->MemberNames(), QStringList{QStringLiteral("Slot Action")});

    auto root = TestSupport::FakeMorv::Create();
    auto action = std::make_shared<MorvAction>(root.get(), root.get());
    const auto unused = rule.IsValid(QVariant::fromValue(action), context);
    ASSERT_TRUE(unused);
    EXPECT_EQ(unused->ErrorMessage(), QStringLiteral("Slot Action must be fully defined"));
    EXPECT_EQ(unused->MemberNames(), QStringList{QStringLiteral("SlotAction")});

    action->SetType(Types::ActionTypes::Event);
    const auto nested = rule.IsValid(QVariant::fromValue(action), context);
    ASSERT_TRUE(nested) << "an action in use is held to its own rules";
    EXPECT_TRUE(nested->ErrorMessage().contains(QStringLiteral("Must provide event or prompt"))) << nested->ErrorMessage().toStdString();
}
