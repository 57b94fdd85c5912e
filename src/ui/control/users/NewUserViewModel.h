#pragma once
// The fields of a new controller account. The form lays them out and checks them from the
// annotation table; the class rule checks that the confirmation matches. The passwords live here
// only until the account is sent (ClearPasswords) and never reach a log.

#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "services/soap/contracts/User.h"

namespace ViewModels::Control {

class NewUserViewModel : public GUI::QivViewModelBase {
    Q_OBJECT
    QIV_PROPERTY(QString, UserName, "DisplayString")
    QIV_PROPERTY(QString, Password)
    QIV_PROPERTY(QString, ConfirmPassword)
    QIV_PROPERTY(QString, FirstName)
    QIV_PROPERTY(QString, LastName)
    QIV_PROPERTY(QString, Email)
    QIV_PROPERTY(QString, PhoneNumber)
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    NewUserViewModel();

    /// The user name, or "New User" while it is empty.
    QString DisplayString() override;
    GUI::ViewModelList OwnedObjects() override { return {}; }

    /// "Password and Confirmation must match" on ConfirmPassword.
    static GUI::DataAnnotations::ValidationResultPtr ValidatePassword(NewUserViewModel& user);

    /// The account as AddUser takes it: no new password, no admin rights.
    DomainServices::User ToUser() const;
    void ClearPasswords();
};

} // namespace ViewModels::Control
