/*
 * Turns a controller's user record into an editable model for the account form and back into a
 * record to send. The constructor fills the fields from the record, and a static annotation table
 * gives the form its labels, visibility and rules. Ticking ChangePassword changes both what the
 * form shows and what the password check is given. ToUser copies the passwords out, so
 * ClearPasswords belongs after it.
 */
#include "ui/control/users/EditUserViewModel.h"

#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/CustomValidationAttribute.h"
#include "core/annotations/EmailAddressAttribute.h"
#include "core/annotations/RequiredAttribute.h"
#include "ui/control/users/AccountValidation.h"

namespace ViewModels::Control {

namespace {

using namespace GUI::DataAnnotations;

PropertyAnnotations field(const char* label, QList<RulePtr> rules = {})
{
    return {.Display = DisplayAttribute{.Name = QString::fromLatin1(label)}, .FieldSize = MediumFieldAttribute(), .Rules = std::move(rules)};
}

// `shownWhile` names a bool property of the same view model that controls the box, such as
// ShowCurrentPassword for the current password.
PropertyAnnotations passwordField(const char* label, const char* shownWhile, QList<RulePtr> rules = {})
{
    PropertyAnnotations annotations = field(label, std::move(rules));
    annotations.DataType = DataTypeAttribute{DataType::Password};
    annotations.VisibilityControlled = VisibilityControlledAttribute{QString::fromLatin1(shownWhile)};
    return annotations;
}

// The keys and the names inside the rules are property names from the header, so renaming a
// property means changing these strings too. ConfirmPassword has no rule of its own; the object
// rule at the end looks at the password fields together.
const AnnotationRegistration<EditUserViewModel> annotations{AnnotationTable{
    {
        {"UserName", field("Username", Rules(RequiredAttribute()))},
        {"ChangePassword", {.Display = DisplayAttribute{.Name = QStringLiteral("Change Password")}}},
        {"Password", passwordField("Current Password", "ShowCurrentPassword", Rules(AccountValidation::LengthRule("Password", "Current Password")))},
        {"NewPassword", passwordField("New Password", "ChangePassword", Rules(AccountValidation::LengthRule("NewPassword", "New Password")))},
        {"ConfirmPassword", passwordField("Confirm New Password", "ChangePassword")},
        {"FirstName", field("First Name")},
        {"LastName", field("Last Name")},
        {"Email", field("Email", Rules(RequiredAttribute(), EmailAddressAttribute()))},
        {"PhoneNumber", field("Phone Number")},
        {"AdminRights", {.Hidden = HiddenAttribute()}},
        {"ShowCurrentPassword", {.Hidden = HiddenAttribute()}},
        {"DisplayString", {.Hidden = HiddenAttribute()}},
    },
    Rules(ObjectRule<EditUserViewModel, &EditUserViewModel::ValidatePassword>())}};

} // namespace

// Fields absent from the record become empty strings, so ToUser later sends an empty string where
// the record had none.
EditUserViewModel::EditUserViewModel(const DomainServices::User& record, bool currentPasswordWaived)
    : m_userName(record.UserName.value_or(QString())), m_adminRights(record.AdminRights), m_currentPasswordWaived(currentPasswordWaived)
{
    SetFirstName(record.FirstName.value_or(QString()));
    SetLastName(record.LastName.value_or(QString()));
    SetEmail(record.EmailAddress.value_or(QString()));
    SetPhoneNumber(record.PhoneNumber.value_or(QString()));
    // Comes after the setters so that loading the record does not count as an edit.
    MarkClean();
}

void EditUserViewModel::SetChangePassword(bool value)
{
    if (value == m_changePassword)
        return;
    m_changePassword = value;
    TrackPropertyChanged(true, QStringLiteral("ChangePassword"));
    // ShowCurrentPassword is computed from the tick and has no setter to announce it. Without the
    // waiver, ticking turns it from false to true; with the waiver it stays false.
    TrackPropertyChanged(false, QStringLiteral("ShowCurrentPassword"));
}

// Null means the passwords passed; otherwise the message is tied to the one member that failed.
ValidationResultPtr EditUserViewModel::ValidatePassword(EditUserViewModel& user)
{
    const AccountValidation::PasswordChange change{user.ChangePassword(), user.Password(), user.NewPassword(), user.ConfirmPassword()};
    const auto failure = AccountValidation::ValidateChange(change, user.CurrentPasswordWaived());
    return failure ? std::make_shared<ValidationResult>(failure->Message, QStringList{failure->Member}) : nullptr;
}

DomainServices::User EditUserViewModel::ToUser() const
{
    DomainServices::User user;
    user.UserName = m_userName;
    user.FirstName = FirstName();
    user.LastName = LastName();
    user.EmailAddress = Email();
    user.Password = Password();
    user.NewPassword = NewPassword();
    user.ConfirmPassword = ConfirmPassword();
    user.PhoneNumber = PhoneNumber();
    user.AdminRights = m_adminRights;
    return user;
}

// Leaves the ChangePassword tick as it is.
void EditUserViewModel::ClearPasswords()
{
    SetPassword(QString());
    SetNewPassword(QString());
    SetConfirmPassword(QString());
}

} // namespace ViewModels::Control

#include "moc_EditUserViewModel.cpp"
