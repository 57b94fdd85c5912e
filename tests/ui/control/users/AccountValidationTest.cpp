#include "ui/control/users/AccountValidation.h"

#include <gtest/gtest.h>

namespace {

using V = ViewModels::Control::AccountValidation;
using Failure = V::Failure;

TEST(AccountValidationTest, ThePasswordChange)
{
    struct Case {
        const char* Name;
        V::PasswordChange Change;
        bool Waived;
        std::optional<Failure> Expected;
    };
    const Failure current{"Must provide Current Password", "Password"};
    const Failure missingNew{"Must provide New Password", "NewPassword"};
    const Failure mismatch{"Password and Confirmation must match", "ConfirmPassword"};
    const Case cases[] = {
        {"not changing", {false, "", "", ""}, false, std::nullopt},
        {"no current password", {true, "", "newpassword", "newpassword"}, false, current},
        {"no current password, waived", {true, "", "newpassword", "newpassword"}, true, std::nullopt},
        {"no new password", {true, "oldpassword", "", ""}, false, missingNew},
        {"mismatch", {true, "oldpassword", "newpassword", "newpassworx"}, false, mismatch},
        {"all given", {true, "oldpassword", "newpassword", "newpassword"}, false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(V::ValidateChange(c.Change, c.Waived), c.Expected) << c.Name;
}

TEST(AccountValidationTest, OnlyAnAdvancedUserEditingAnotherAccountSkipsTheCurrentPassword)
{
    EXPECT_TRUE(V::CurrentPasswordWaived(true, "admin", "ops"));
    EXPECT_FALSE(V::CurrentPasswordWaived(true, "admin", "admin")); // one's own password
    EXPECT_FALSE(V::CurrentPasswordWaived(false, "ops", "admin"));
    EXPECT_FALSE(V::CurrentPasswordWaived(true, "", "admin")); // nobody signed in
}

TEST(AccountValidationTest, NewAccountLengthsAndAddresses)
{
    EXPECT_EQ(V::ValidateNewPassword("password1", "password2"), (Failure{"Password and Confirmation must match", "ConfirmPassword"}));
    EXPECT_EQ(V::ValidateNewPassword("password1", "password1"), std::nullopt);
    EXPECT_TRUE(V::ValidateLength("Password", "Password", QString(7, 'a')));
    EXPECT_FALSE(V::ValidateLength("Password", "Password", QString(8, 'a')));
    EXPECT_FALSE(V::ValidateLength("Password", "Password", QString(64, 'a')));
    const auto tooLong = V::ValidateLength("Password", "Password", QString(65, 'a'));
    ASSERT_TRUE(tooLong);
    EXPECT_EQ(tooLong->Message, "The field Password must be a string with a minimum length of 8 and a maximum length of 64.");
    EXPECT_TRUE(V::IsEmailAddress("ops@example.org"));
    EXPECT_FALSE(V::IsEmailAddress("ops.example.org"));
    EXPECT_FALSE(V::IsEmailAddress("ops@"));
}

} // namespace
