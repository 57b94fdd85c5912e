/*
 * Converts between the controller's nested permission lists and flat rows of five flags. The
 * position in Roles ties the two together: Read fills Flags[i] from the permission named
 * Roles[i].Name, and Generate writes it back under that name.
 */
#include "ui/control/users/PermissionTable.h"

#include <QSet>

namespace ViewModels::Control {

QList<PermissionTable::Row> PermissionTable::Read(const DomainServices::UserPermissions& permissions)
{
    QList<Row> rows;
    QSet<QString> seen;
    for (const DomainServices::UserOrGroupPermission& entry : permissions.RoleMembership.value_or(QList<DomainServices::UserOrGroupPermission>{})) {
        // An entry without a name counts as the empty name, so several of them share one row.
        const QString name = entry.UserOrGroupName.value_or(QString());
        if (seen.contains(name))
            continue;
        seen.insert(name);
        Row row{name, {}};
        for (std::size_t i = 0; i < Roles.size(); ++i) {
            for (const DomainServices::PermissionEntry& permission : entry.Permissions.value_or(QList<DomainServices::PermissionEntry>{})) {
                // The first permission with this exact name decides; with none, the flag stays
                // false. An entry holding only "WQR Users" selected gives false, false, true,
                // false, false.
                if (permission.Name == QString::fromLatin1(Roles[i].Name)) {
                    row.Flags[i] = permission.Selected;
                    break;
                }
            }
        }
        rows.append(std::move(row));
    }
    return rows;
}

DomainServices::UserPermissions PermissionTable::Generate(const QList<Row>& rows, bool adIntegration)
{
    DomainServices::UserPermissions record;
    record.ADIntegration = adIntegration;
    QList<DomainServices::UserOrGroupPermission> membership;
    for (const Row& row : rows) {
        DomainServices::UserOrGroupPermission* entry = nullptr;
        for (auto& existing : membership)
            if (existing.UserOrGroupName == row.RoleName)
                entry = &existing;
        if (!entry) {
            // Starts with an empty but present list, because the append below dereferences
            // Permissions.
            membership.append({QList<DomainServices::PermissionEntry>{}, row.RoleName});
            // Valid only until the next append to `membership`, which may move the entries, so it
            // is looked up afresh for each row.
            entry = &membership.last();
        }
        for (std::size_t i = 0; i < Roles.size(); ++i)
            entry->Permissions->append({QString::fromLatin1(Roles[i].Name), row.Flags[i]});
    }
    record.RoleMembership = std::move(membership);
    return record;
}

} // namespace ViewModels::Control
