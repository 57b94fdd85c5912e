/*
 * Edits the membership list inside Permissions in place, so the model carries the change when it
 * is next sent.
 */
#include "services/soap/Authorization.h"

using DomainServices::PermissionEntry;
using DomainServices::UserOrGroupPermission;

void Authorization::AddUserOrGroup(const QString& userName)
{
    if (!Permissions || !Permissions->RoleMembership)
        return;
    QList<UserOrGroupPermission>& membership = *Permissions->RoleMembership;
    QList<PermissionEntry> entries;
    // The first entry is the template: if it names A and B, the new one gets both, set to false.
    // They are copied before the append, which may move the list's elements.
    if (!membership.isEmpty() && membership.first().Permissions) {
        for (const PermissionEntry& model : *membership.first().Permissions)
            entries.append(PermissionEntry{model.Name, false});
    }
    membership.append(UserOrGroupPermission{std::move(entries), userName});
}

void Authorization::RemoveUser(const QString& userName)
{
    if (!Permissions || !Permissions->RoleMembership)
        return;
    QList<UserOrGroupPermission>& membership = *Permissions->RoleMembership;
    for (qsizetype i = 0; i < membership.size(); ++i) {
        if (membership[i].UserOrGroupName == userName) {
            // Removing shifts the later entries down, so the search ends here and a second entry
            // of the same name stays.
            membership.removeAt(i);
            return;
        }
    }
}
