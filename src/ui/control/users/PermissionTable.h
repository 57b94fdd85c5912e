#pragma once
// The controller's permission table as the users page shows it: one row per user or group name
// with a flag for each of the five roles, and the record the page sends back.
//
// A name listed twice by the controller shows as one row (its flags from the first entry), so
// every tick reaches what is saved. The directory-integration flag is sent back as it was read:
// saving the table never switches directory integration.

#include "services/soap/contracts/UserPermissions.h"

#include <QList>
#include <QString>

#include <array>

namespace ViewModels::Control {

class PermissionTable {
public:
    struct Role {
        const char* Name;     ///< the controller's permission and role name
        const char* Property; ///< the row's property
        const char* LabelKey; ///< catalogue key of the column label
    };
    static constexpr std::array<Role, 5> Roles{{
        {"WQR Advanced Users", "WqrAdvanced", "WqrAdvanced"},
        {"WQR Installers", "WqrInstaller", "WqrInstaller"},
        {"WQR Users", "WqrUser", "WqrUser"},
        {"OMBRA Admin", "OmbraAdmin", "OmbraAdmin"},
        {"OMBRA View", "OmbraView", "OmbraView"},
    }};

    struct Row {
        QString RoleName;
        std::array<bool, Roles.size()> Flags{};
    };

    /// The rows of `permissions`, in the controller's order, one per name.
    static QList<Row> Read(const DomainServices::UserPermissions& permissions);
    /// The record to save: an entry per row with the five permissions in the order of Roles;
    /// `adIntegration` as read from the controller.
    static DomainServices::UserPermissions Generate(const QList<Row>& rows, bool adIntegration);
};

} // namespace ViewModels::Control
