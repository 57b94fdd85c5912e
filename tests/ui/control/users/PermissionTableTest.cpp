#include "ui/control/users/PermissionTable.h"

#include <gtest/gtest.h>

namespace {

using DomainServices::PermissionEntry;
using DomainServices::UserOrGroupPermission;
using DomainServices::UserPermissions;
using ViewModels::Control::PermissionTable;

UserOrGroupPermission entry(const QString& name, QList<PermissionEntry> permissions)
{
    return {std::move(permissions), name};
}

TEST(PermissionTableTest, ReadsOneRowPerNameWithTheFirstEntrysFlags)
{
    UserPermissions read;
    read.RoleMembership = QList<UserOrGroupPermission>{
        entry("admin", {{"WQR Advanced Users", true}, {"WQR Installers", true}, {"OMBRA View", false}}),
        // Lacks "OMBRA View": unticked.
        entry("ops", {{"WQR Users", true}, {"OMBRA View", true}, {"WQR Users", false}}),
        // A second entry of one name would be a row whose ticks nobody saves.
        entry("admin", {{"WQR Advanced Users", false}, {"OMBRA Admin", true}}),
    };
    const QList<PermissionTable::Row> rows = PermissionTable::Read(read);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].RoleName, "admin");
    EXPECT_EQ(rows[0].Flags, (std::array<bool, 5>{true, true, false, false, false}));
    EXPECT_EQ(rows[1].RoleName, "ops");
    EXPECT_EQ(rows[1].Flags, (std::array<bool, 5>{false, false, true, false, true}));
    EXPECT_TRUE(PermissionTable::Read(UserPermissions{}).isEmpty());
}

TEST(PermissionTableTest, SavesFiveEntriesPerNameInRoleOrderAndKeepsDirectoryIntegration)
{
    const QList<PermissionTable::Row> rows{{"admin", {true, false, false, true, false}}, {"ops", {false, false, true, false, true}}};
    for (const bool directory : {true, false}) {
        const UserPermissions saved = PermissionTable::Generate(rows, directory);
        EXPECT_EQ(saved.ADIntegration, directory);
        ASSERT_EQ(saved.RoleMembership->size(), 2);
        const UserOrGroupPermission& admin = saved.RoleMembership->at(0);
        EXPECT_EQ(admin.UserOrGroupName, "admin");
        const QList<PermissionEntry> expected{
            {"WQR Advanced Users", true}, {"WQR Installers", false}, {"WQR Users", false}, {"OMBRA Admin", true}, {"OMBRA View", false}};
        EXPECT_EQ(admin.Permissions, expected);
        EXPECT_EQ(saved.RoleMembership->at(1).Permissions->size(), 5);
    }
}

TEST(PermissionTableTest, ReadThenSaveChangesNothingUntouched)
{
    UserPermissions read;
    read.ADIntegration = true;
    read.RoleMembership = QList<UserOrGroupPermission>{entry("wqr_admin", {{"WQR Advanced Users", true}, {"WQR Installers", true},
                                                                           {"WQR Users", true}, {"OMBRA Admin", false}, {"OMBRA View", true}})};
    EXPECT_EQ(PermissionTable::Generate(PermissionTable::Read(read), read.ADIntegration), read);
}

} // namespace
