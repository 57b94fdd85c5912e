#pragma once
// The checks of the account forms that span fields: the password rules of a new account and of
// an edited one. Each answers the first failure with the member it belongs to, or nothing.

#include "core/annotations/CustomValidationAttribute.h"

#include <QString>

#include <optional>

namespace ViewModels::Control {

class AccountValidation {
public:
    static constexpr int MinimumPassword = 8;
    static constexpr int MaximumPassword = 64;

    struct Failure {
        QString Message;
        QString Member;
        friend bool operator==(const Failure&, const Failure&) = default;
    };

    struct PasswordChange {
        bool ChangePassword = false;
        QString Password;
        QString NewPassword;
        QString ConfirmPassword;
    };

    /// The current password may be left out only when a signed-in advanced user edits another
    /// account; an administrator changing an account's password otherwise still proves the old one.
    static bool CurrentPasswordWaived(bool signedInIsAdvanced, const QString& signedInName, const QString& editedName);

    static std::optional<Failure> ValidateNewPassword(const QString& password, const QString& confirm);
    static std::optional<Failure> ValidateChange(const PasswordChange& change, bool currentPasswordWaived);
    /// "The field Password must be a string with a minimum length of 8 and a maximum length of 64."
    /// for a text outside the bounds; an empty text is left to the required check.
    static std::optional<Failure> ValidateLength(const QString& member, const QString& label, const QString& value);
    static bool IsEmailAddress(const QString& value);
    /// ValidateLength as a field rule of the account forms.
    static GUI::DataAnnotations::CustomValidationAttribute LengthRule(const char* member, const char* label);
};

} // namespace ViewModels::Control
