/*
 * Holds what an operator types for a new account, declares how the form labels and checks it, and
 * builds the record to send. The form works from the static annotation table, while ToUser copies
 * the fields into a separate record. Clearing the passwords afterwards therefore leaves that
 * record intact.
 */
#include "ui/control/users/NewUserViewModel.h"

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

PropertyAnnotations passwordField(const char* label, QList<RulePtr> rules)
{
    PropertyAnnotations annotations = field(label, std::move(rules));
    annotations.DataType = DataTypeAttribute{DataType::Password};
    return annotations;
}

// Each field's own rules stand beside its label, and the object rule at the end needs both
// password fields at once. The keys must stay equal to the property names in the header.
const AnnotationRegistration<NewUserViewModel> annotations{AnnotationTable{
    {
        {"UserName", field("Username", Rules(RequiredAttribute()))},
        {"Password", passwordField("Password", Rules(RequiredAttribute(), AccountValidation::LengthRule("Password", "Password")))},
        {"ConfirmPassword", passwordField("Confirm Password", Rules(RequiredAttribute()))},
        {"FirstName", field("First Name")},
        {"LastName", field("Last Name")},
        {"Email", field("Email", Rules(RequiredAttribute(), EmailAddressAttribute()))},
        {"PhoneNumber", field("Phone Number")},
        {"DisplayString", {.Hidden = HiddenAttribute()}},
    },
    Rules(ObjectRule<NewUserViewModel, &NewUserViewModel::ValidatePassword>())}};

} // namespace

NewUserViewModel::NewUserViewModel()
{
    // An untouched form starts without unsaved changes.
    MarkClean();
}

QString NewUserViewModel::DisplayString()
{
    return m_UserName.isEmpty() ? QStringLiteral("New User") : m_UserName;
}

// Null means the two entries were accepted; a failure carries its message and the name of the
// member it belongs to.
ValidationResultPtr NewUserViewModel::ValidatePassword(NewUserViewModel& user)
{
    const auto failure = AccountValidation::ValidateNewPassword(user.Password(), user.ConfirmPassword());
    return failure ? std::make_shared<ValidationResult>(failure->Message, QStringList{failure->Member}) : nullptr;
}

// NewPassword and AdminRights are not assigned and keep the defaults of the record type.
DomainServices::User NewUserViewModel::ToUser() const
{
    DomainServices::User user;
    user.UserName = UserName();
    user.FirstName = FirstName();
    user.LastName = LastName();
    user.Password = Password();
    user.ConfirmPassword = ConfirmPassword();
    user.EmailAddress = Email();
    user.PhoneNumber = PhoneNumber();
    return user;
}

// Both copies of the password go, so the operator has to type it twice again before another
// attempt.
void NewUserViewModel::ClearPasswords()
{
    SetPassword(QString());
    SetConfirmPassword(QString());
}

} // namespace ViewModels::Control

#include "moc_NewUserViewModel.cpp"
