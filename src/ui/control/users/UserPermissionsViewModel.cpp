/*
 * Keeps an editable copy of the online context's permission table and carries out the page's
 * actions on it. Ticks change only m_rows until SavePermissionsAsync sends them and, on success,
 * stores the sent table in the context. Removing a user updates both places, while adding and
 * editing hand over to the account form. The selection is an index into m_rows, so it is reset
 * whenever rows are reloaded or removed.
 */
#include "ui/control/users/UserPermissionsViewModel.h"

#include "core/Messages.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"
#include "ui/control/users/AutoEditForm.h"
#include "ui/framework/grid/InvalidOperationError.h"

namespace ViewModels::Control {

namespace {

// Gives a reference, so the rest of the class needs no null checks; an offline context ends in the
// exception instead.
Repositories::IConnectedMorvContext& online(Repositories::IMorvContext& context)
{
    Repositories::IConnectedMorvContext* connected = context.Connected();
    if (!connected)
        throw GUI::InvalidOperationError(QStringLiteral("Requires connection"));
    return *connected;
}

} // namespace

// The connection is looked up once, here, and m_context refers to that same object for the life of
// this one.
UserPermissionsViewModel::UserPermissionsViewModel(Repositories::IMorvContext& context)
    : m_system(context), m_context(online(context))
{
    RefreshPermissions();
}

// Empty when nobody is signed in or the user has no name; callers treat that as matching no row.
QString UserPermissionsViewModel::signedInName() const
{
    const auto user = m_context.CurrentUser();
    return user ? user->Name.value_or(QString()) : QString();
}

// Discards unsaved ticks along with the selection, and leaves the table empty when the context has
// no permissions.
void UserPermissionsViewModel::RefreshPermissions()
{
    m_rows.clear();
    CurrentlySelectedUser.reset();
    const auto& permissions = m_context.Auth().Permissions;
    if (!permissions)
        return;
    const bool advanced = m_system.UserHasRole(QString::fromLatin1(Authorization::WQRAdvanced));
    const QString me = signedInName();
    for (PermissionTable::Row& row : PermissionTable::Read(*permissions)) {
        // Worked out before the row is moved from on the next line. The empty check keeps a row
        // with an empty name from passing as the signed-in user's own.
        const bool own = !me.isEmpty() && row.RoleName == me;
        m_rows.append({std::move(row), advanced || own});
    }
}

bool UserPermissionsViewModel::UseRoleMaps() const
{
    return m_context.Auth().UseRoleMaps();
}

bool UserPermissionsViewModel::CanSave() const
{
    return m_system.UserHasRole(QString::fromLatin1(Authorization::WQRAdvanced));
}

// Refused while role maps are in use, without a valid selection, for the signed-in user's own row,
// and when the signed-in name is unknown, since then the own row could not be recognised.
bool UserPermissionsViewModel::CanRemove() const
{
    if (UseRoleMaps() || !CurrentlySelectedUser || *CurrentlySelectedUser >= m_rows.size())
        return false;
    const QString me = signedInName();
    return !me.isEmpty() && m_rows[*CurrentlySelectedUser].Table.RoleName != me;
}

bool UserPermissionsViewModel::CanEditSelected() const
{
    return CurrentlySelectedUser && *CurrentlySelectedUser < m_rows.size() && m_rows[*CurrentlySelectedUser].CanEdit;
}

DomainServices::UserPermissions UserPermissionsViewModel::GenerateModel() const
{
    QList<PermissionTable::Row> rows;
    for (const Row& row : m_rows)
        rows.append(row.Table);
    const auto& read = m_context.Auth().Permissions;
    // Without a table in the context the flag is sent as false.
    return PermissionTable::Generate(rows, read && read->ADIntegration);
}

// Failures are reported as messages and come back as false, including exceptions, which do not
// leave the task.
QCoro::Task<bool> UserPermissionsViewModel::SavePermissionsAsync()
{
    try {
        const DomainServices::UserPermissions table = GenerateModel();
        QCoro::Task<DomainServices::GenericResponse> sent = m_context.SetUserPermissionsAsync(table);
        const DomainServices::GenericResponse answer = co_await std::move(sent);
        if (!answer.Success) {
            GUI::Messages::SendError(QStringLiteral("Error setting user permissions: ") + answer.Message.value_or(QString()));
            co_return false;
        }
        GUI::Messages::SendStatus(QStringLiteral("Permissions Updated"));
        // Stores the table built before the wait, so a tick made while the answer was pending
        // stays in m_rows and out of the model.
        m_context.Auth().Permissions = table;
        co_return true;
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error saving permissions"));
        co_return false;
    }
}

QCoro::Task<bool> UserPermissionsViewModel::RemoveUserAsync()
{
    if (!CanRemove())
        co_return false;
    // Copied before the first wait, because the selection and the rows may change while the
    // question or the call is pending.
    const QString name = m_rows[*CurrentlySelectedUser].Table.RoleName;
    try {
        QCoro::Task<bool> asked =
            GUI::Messages::UserVerifyAsync(QStringLiteral("Are you sure you wish to delete user: ") + name, Platform::ContentDialogButton::Primary);
        if (!co_await std::move(asked))
            co_return false;
        GUI::Messages::SendStatus(QStringLiteral("Removing user"));
        QCoro::Task<DomainServices::GenericResponse> call = m_context.DeleteUserAsync(name);
        const DomainServices::GenericResponse answer = co_await std::move(call);
        if (!answer.Success) {
            GUI::Messages::SendError(QStringLiteral("Error deleting user: ") + answer.Message.value_or(QString()));
            co_return false;
        }
        m_context.Auth().RemoveUser(name);
        // Looks the row up by name, as its index may have changed during the waits. Read gives one
        // row per name, so the first match is enough.
        for (qsizetype i = 0; i < m_rows.size(); ++i)
            if (m_rows[i].Table.RoleName == name) {
                m_rows.removeAt(i);
                break;
            }
        // The old index would now mean another row: with row 2 of 5 gone, index 2 is the former
        // row 3.
        CurrentlySelectedUser.reset();
        GUI::Messages::SendStatus(QStringLiteral("Success"));
        co_return true;
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error deleting user"));
        co_return false;
    }
}

// Only the name goes to the form; the record fetched here just confirms that the user exists.
QCoro::Task<> UserPermissionsViewModel::EditUserAsync()
{
    if (!CanEditSelected())
        co_return;
    const QString name = m_rows[*CurrentlySelectedUser].Table.RoleName;
    try {
        QCoro::Task<std::optional<DomainServices::User>> call = m_context.GetUserAsync(name);
        const std::optional<DomainServices::User> user = co_await std::move(call);
        // An answer that names no user is no user.
        if (!user || user->UserName.value_or(QString()).isEmpty()) {
            GUI::Messages::SendError(QStringLiteral("Could not find user"));
            co_return;
        }
        m_system.Navigate(Views::Common::AutoEditForm::staticMetaObject, {QStringLiteral("edituser"), name});
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error editing user"));
    }
}

// Does nothing unless the signed-in user has the advanced role, as CanAdd follows CanSave.
void UserPermissionsViewModel::AddUser()
{
    if (CanAdd())
        m_system.Navigate(Views::Common::AutoEditForm::staticMetaObject, {QStringLiteral("newuser")});
}

} // namespace ViewModels::Control
