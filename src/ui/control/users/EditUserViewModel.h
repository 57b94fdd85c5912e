#pragma once
// The fields of an existing controller account, read from the controller's record. The password
// fields start empty and show only while "Change Password" is ticked. The current password is
// asked for unless a signed-in advanced user edits someone else's account: an administrator's own
// password, and any account's password changed by its owner, still needs the current one.
// AdminRights is kept as read and sent back unchanged. The passwords live here only until the
// account is sent (ClearPasswords) and never reach a log.

#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "services/soap/contracts/User.h"

namespace ViewModels::Control {

class EditUserViewModel : public GUI::QivViewModelBase {
    Q_OBJECT
    Q_PROPERTY(QString UserName READ UserName)
    Q_PROPERTY(bool ChangePassword READ ChangePassword WRITE SetChangePassword)
    QIV_PROPERTY(QString, Password)
    QIV_PROPERTY(QString, NewPassword)
    QIV_PROPERTY(QString, ConfirmPassword)
    QIV_PROPERTY(QString, FirstName)
    QIV_PROPERTY(QString, LastName)
    QIV_PROPERTY(QString, Email)
    QIV_PROPERTY(QString, PhoneNumber)
    Q_PROPERTY(bool AdminRights READ AdminRights)
    Q_PROPERTY(bool ShowCurrentPassword READ ShowCurrentPassword)
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    /// `currentPasswordWaived`: the signed-in user may change this account's password without
    /// its current one (AccountValidation::CurrentPasswordWaived).
    EditUserViewModel(const DomainServices::User& record, bool currentPasswordWaived);

    const QString& UserName() const { return m_userName; }
    bool ChangePassword() const { return m_changePassword; }
    void SetChangePassword(bool value);
    bool AdminRights() const { return m_adminRights; }
    bool CurrentPasswordWaived() const { return m_currentPasswordWaived; }
    bool ShowCurrentPassword() const { return m_changePassword && !m_currentPasswordWaived; }
    QString DisplayString() override { return m_userName; }
    GUI::ViewModelList OwnedObjects() override { return {}; }

    /// The current-password, new-password and confirmation checks of a password change.
    static GUI::DataAnnotations::ValidationResultPtr ValidatePassword(EditUserViewModel& user);

    /// The account as EditUser takes it.
    DomainServices::User ToUser() const;
    void ClearPasswords();

private:
    QString m_userName;
    bool m_changePassword = false;
    bool m_adminRights = false;
    bool m_currentPasswordWaived = false;
};

} // namespace ViewModels::Control
