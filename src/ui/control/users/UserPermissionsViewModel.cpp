#include "ui/control/users/UserPermissionsViewModel.h"

#include "core/Messages.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"
#include "ui/framework/grid/InvalidOperationError.h"

namespace ViewModels::Control {

namespace {

Repositories::IConnectedMorvContext& online(Repositories::IMorvContext& context)
{
    Repositories::IConnectedMorvContext* connected = context.Connected();
    if (!connected)
        throw GUI::InvalidOperationError(QStringLiteral("Requires connection"));
    return *connected;
}

} // namespace

UserPermissionsViewModel::UserPermissionsViewModel(Repositories::IMorvContext& context)
    : m_system(context), m_context(online(context))
{
    RefreshPermissions();
}

QString UserPermissionsViewModel::signedInName() const
{
    const auto user = m_context.CurrentUser();
    return user ? user->Name.value_or(QString()) : QString();
}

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
    return PermissionTable::Generate(rows, read && read->ADIntegration);
}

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
        m_context.Auth().Permissions = table;
        co_return true;
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error saving permissions"));
        co_return false;
    }
}

} // namespace ViewModels::Control
