#pragma once
// One row of the permissions grid: a user or group and its five role boxes, read from and written
// to the row of the page's table.

#include "ui/control/users/UserPermissionsViewModel.h"

#include <QObject>

namespace ViewModels::Control {

class UserPermissionViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString RoleName READ RoleName CONSTANT)
    Q_PROPERTY(bool CanEdit READ CanEdit CONSTANT)
    Q_PROPERTY(bool WqrAdvanced READ WqrAdvanced WRITE SetWqrAdvanced)
    Q_PROPERTY(bool WqrInstaller READ WqrInstaller WRITE SetWqrInstaller)
    Q_PROPERTY(bool WqrUser READ WqrUser WRITE SetWqrUser)
    Q_PROPERTY(bool OmbraAdmin READ OmbraAdmin WRITE SetOmbraAdmin)
    Q_PROPERTY(bool OmbraView READ OmbraView WRITE SetOmbraView)

public:
    UserPermissionViewModel(UserPermissionsViewModel& table, qsizetype index) : m_table(table), m_index(index) {}

    QString RoleName() const { return row().Table.RoleName; }
    bool CanEdit() const { return row().CanEdit; }
    bool IsDefault() const;

    bool WqrAdvanced() const { return flag(0); }
    void SetWqrAdvanced(bool value) { setFlag(0, value); }
    bool WqrInstaller() const { return flag(1); }
    void SetWqrInstaller(bool value) { setFlag(1, value); }
    bool WqrUser() const { return flag(2); }
    void SetWqrUser(bool value) { setFlag(2, value); }
    bool OmbraAdmin() const { return flag(3); }
    void SetOmbraAdmin(bool value) { setFlag(3, value); }
    bool OmbraView() const { return flag(4); }
    void SetOmbraView(bool value) { setFlag(4, value); }

    /// "Must enable at least one permission" while no box is ticked.
    std::optional<QString> Validate() const;

private:
    const UserPermissionsViewModel::Row& row() const { return m_table.Permissions()[m_index]; }
    bool flag(std::size_t role) const { return row().Table.Flags[role]; }
    void setFlag(std::size_t role, bool value) { m_table.Permissions()[m_index].Table.Flags[role] = value; }

    UserPermissionsViewModel& m_table;
    qsizetype m_index;
};

} // namespace ViewModels::Control
