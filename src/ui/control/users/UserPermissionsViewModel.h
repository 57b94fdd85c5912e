#pragma once
// The logic of the permissions page: the table of the online context's authorization model, which
// rows the signed-in user may edit, and saving the table. Enablement is worked out when the table
// is read and when the selection changes, not at sign-in changes.

#include "services/Forward.h"
#include "ui/control/users/PermissionTable.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace ViewModels::Control {

class UserPermissionsViewModel {
public:
    struct Row {
        PermissionTable::Row Table;
        bool CanEdit = false; ///< an advanced user, or the signed-in user's own row
    };

    /// Throws GUI::InvalidOperationError "Requires connection" for an offline context.
    explicit UserPermissionsViewModel(Repositories::IMorvContext& context);

    void RefreshPermissions();
    const QList<Row>& Permissions() const { return m_rows; }
    QList<Row>& Permissions() { return m_rows; }
    std::optional<qsizetype> CurrentlySelectedUser;

    bool UseRoleMaps() const;
    bool CanSave() const;
    bool CanAdd() const { return CanSave(); }
    bool CanRemove() const;
    bool CanEditSelected() const;

    DomainServices::UserPermissions GenerateModel() const;
    /// Sends the table; on success the context's model becomes the table sent.
    QCoro::Task<bool> SavePermissionsAsync();
    /// Asks, then deletes the selected user on the controller and drops its row; true when the
    /// row went.
    QCoro::Task<bool> RemoveUserAsync();
    /// Opens the account form for the selected user once the controller knows the user.
    QCoro::Task<> EditUserAsync();
    /// Opens the account form for a new user.
    void AddUser();

private:
    QString signedInName() const;

    Repositories::IMorvContext& m_system;
    Repositories::IConnectedMorvContext& m_context;
    QList<Row> m_rows;
};

} // namespace ViewModels::Control
