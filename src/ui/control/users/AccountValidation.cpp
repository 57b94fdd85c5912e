/*
 * Decides whether the texts of an account form are acceptable, as static functions that keep no
 * state. The checks that can fail return the first failure found, naming the field to mark, so
 * their order decides which message the operator sees. Whether the old password may be omitted is
 * decided separately and passed into ValidateChange as a flag.
 */
#include "ui/control/users/AccountValidation.h"

#include <QRegularExpression>

namespace ViewModels::Control {

bool AccountValidation::CurrentPasswordWaived(bool signedInIsAdvanced, const QString& signedInName, const QString& editedName)
{
    // An empty signed-in name means the identity is unknown, so nothing is waived. An advanced
    // "anna" editing "ben" need not give the old password; editing "anna" she must.
    return signedInIsAdvanced && !signedInName.isEmpty() && signedInName != editedName;
}

// Compares only: two empty texts match and pass.
std::optional<AccountValidation::Failure> AccountValidation::ValidateNewPassword(const QString& password, const QString& confirm)
{
    if (password != confirm)
        return Failure{QStringLiteral("Password and Confirmation must match"), QStringLiteral("ConfirmPassword")};
    return std::nullopt;
}

std::optional<AccountValidation::Failure> AccountValidation::ValidateChange(const PasswordChange& change, bool currentPasswordWaived)
{
    // With the change box off the password texts are ignored, so leftovers in them cannot block
    // the edit.
    if (!change.ChangePassword)
        return std::nullopt;
    if (!currentPasswordWaived && change.Password.isEmpty())
        return Failure{QStringLiteral("Must provide Current Password"), QStringLiteral("Password")};
    if (change.NewPassword.isEmpty())
        return Failure{QStringLiteral("Must provide New Password"), QStringLiteral("NewPassword")};
    if (change.NewPassword != change.ConfirmPassword)
        return Failure{QStringLiteral("Password and Confirmation must match"), QStringLiteral("ConfirmPassword")};
    return std::nullopt;
}

std::optional<AccountValidation::Failure> AccountValidation::ValidateLength(const QString& member, const QString& label, const QString& value)
{
    // Both bounds are inclusive: 8 and 64 characters pass, 7 and 65 fail.
    if (value.isEmpty() || (value.size() >= MinimumPassword && value.size() <= MaximumPassword))
        return std::nullopt;
    return Failure{QStringLiteral("The field %1 must be a string with a minimum length of %2 and a maximum length of %3.")
                       .arg(label)
                       .arg(MinimumPassword)
                       .arg(MaximumPassword),
                   member};
}

GUI::DataAnnotations::CustomValidationAttribute AccountValidation::LengthRule(const char* member, const char* label)
{
    using namespace GUI::DataAnnotations;
    // The rule captures the two pointers, not copies of the text, so both must outlive it; string
    // literals do.
    return CustomValidationAttribute([member, label](const QVariant& value, const ValidationContext&) -> ValidationResultPtr {
        const auto failure = ValidateLength(QString::fromLatin1(member), QString::fromLatin1(label), value.toString());
        // A null result is how the rule reports a pass.
        return failure ? std::make_shared<ValidationResult>(failure->Message, QStringList{failure->Member}) : nullptr;
    });
}

bool AccountValidation::IsEmailAddress(const QString& value)
{
    // One "@" with text on both sides, as the form's e-mail rule accepts.
    static const QRegularExpression address(QStringLiteral("^[^@\\s]+@[^@\\s]+$"));
    // "a@b" passes, since no dot is required; "a@b@c" and "a b@c" fail.
    return address.match(value).hasMatch();
}

} // namespace ViewModels::Control
