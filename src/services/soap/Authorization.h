#pragma once
// Who may do what on a controller: its users and groups with their named permissions, as the
// controller's application settings report them, and the role names the console tests. The
// online context holds one; the settings load fills it; the users page edits it and sends
// `Permissions` back whole. Both edits change the model in memory only.

#include "services/soap/contracts/UserPermissions.h"

#include <QString>
#include <QStringList>
#include <optional>

class Authorization {
public:
    static constexpr const char* WQRAdvanced = "WQR Advanced Users";
    static constexpr const char* WQRInstaller = "WQR Installers";
    static constexpr const char* WQRUser = "WQR Users";
    static constexpr const char* OMBRAView = "OMBRA View";
    static constexpr const char* OMBRAAdmin = "OMBRA Admin";

    /// Names of the controller's user groups; nothing here fills it.
    QStringList UserGroups;
    /// The permission model as the controller sent it; none until the settings are read.
    std::optional<DomainServices::UserPermissions> Permissions;

    /// Whether roles map to directory groups: false while no permissions are known.
    bool UseRoleMaps() const { return Permissions && Permissions->ADIntegration; }

    /// Appends an entry for `userName` whose permissions copy the names of the first entry's,
    /// none selected (an empty list when there is no first entry or it has no list). A name
    /// already present gets a second entry. Nothing changes while the membership list is absent.
    void AddUserOrGroup(const QString& userName);
    /// Removes the first entry named exactly `userName`; nothing changes when there is none.
    void RemoveUser(const QString& userName);
};
