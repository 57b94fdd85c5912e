/*
 * Checks how Authorization edits the membership list inside its Permissions, and when it reports
 * role maps as in use. Each table row gives a starting membership, an edit and the expected text;
 * the parameterised test builds an Authorization from the first, runs the second on it and
 * compares the result as describe renders it. Rendering to lines lets one comparison cover order,
 * names, absent lists and selection flags. The test at the end follows UseRoleMaps as the same
 * Permissions go from absent to set.
 */
#include "services/soap/Authorization.h"

#include <gtest/gtest.h>

using DomainServices::PermissionEntry;
using DomainServices::UserOrGroupPermission;
using DomainServices::UserPermissions;

namespace {

// The membership as "name: permission+ permission-" lines, '+' for selected.
QStringList describe(const Authorization& auth)
{
    QStringList lines;
    if (!auth.Permissions || !auth.Permissions->RoleMembership)
        return {QStringLiteral("<none>")};
    for (const UserOrGroupPermission& entry : *auth.Permissions->RoleMembership) {
        QString line = entry.UserOrGroupName.value_or(QStringLiteral("?")) + u':';
        // An entry with an empty list ends at its colon, as in "ops:", so it stays distinct from
        // "ops: <no list>".
        if (!entry.Permissions)
            line += QStringLiteral(" <no list>");
        else
            for (const PermissionEntry& permission : *entry.Permissions)
                line += u' ' + permission.Name.value_or(QString()) + (permission.Selected ? u'+' : u'-');
        lines.append(line);
    }
    return lines;
}

// Takes the name first so that the table rows read naturally; the record itself holds the list
// before the name.
UserOrGroupPermission entry(const QString& name, std::optional<QList<PermissionEntry>> permissions)
{
    return UserOrGroupPermission{std::move(permissions), name};
}

struct AuthorizationCase {
    // Becomes part of the GoogleTest name, so it must be unique in the table and made of letters
    // and digits, without spaces.
    const char* name;
    std::optional<QList<UserOrGroupPermission>> membership; // absent: no permissions read yet
    std::function<void(Authorization&)> edit;
    QStringList expected;
};

class AuthorizationEdits : public ::testing::TestWithParam<AuthorizationCase> {};

TEST_P(AuthorizationEdits, ChangeTheMembershipAsTheUsersPageExpects)
{
    const AuthorizationCase& c = GetParam();
    Authorization auth;
    // With no membership Permissions itself stays unset, which is not the same as a row with an
    // empty list: there the edit can add an entry.
    if (c.membership)
        auth.Permissions = UserPermissions{false, *c.membership};
    c.edit(auth);
    EXPECT_EQ(describe(auth), c.expected);
}

// One selected and one not, so a new entry that copied the template's flags as well would show
// "Pages+" instead of "Pages-".
const QList<PermissionEntry> kTwoPermissions{{QStringLiteral("Pages"), true}, {QStringLiteral("Save"), false}};

INSTANTIATE_TEST_SUITE_P(
    Table, AuthorizationEdits,
    ::testing::Values(
        AuthorizationCase{"AnEmptyMembershipGivesAnEmptyPermissionList", QList<UserOrGroupPermission>{},
                          [](Authorization& a) { a.AddUserOrGroup(QStringLiteral("ops")); }, {QStringLiteral("ops:")}},
        AuthorizationCase{"TheFirstEntryIsTheTemplateNothingSelected",
                          QList<UserOrGroupPermission>{entry(QStringLiteral("admins"), kTwoPermissions),
                                                       entry(QStringLiteral("other"), QList<PermissionEntry>{{QStringLiteral("X"), true}})},
                          [](Authorization& a) { a.AddUserOrGroup(QStringLiteral("ops")); },
                          {QStringLiteral("admins: Pages+ Save-"), QStringLiteral("other: X+"), QStringLiteral("ops: Pages- Save-")}},
        AuthorizationCase{"AFirstEntryWithoutAListGivesAnEmptyList",
                          QList<UserOrGroupPermission>{entry(QStringLiteral("admins"), std::nullopt)},
                          [](Authorization& a) { a.AddUserOrGroup(QStringLiteral("ops")); },
                          {QStringLiteral("admins: <no list>"), QStringLiteral("ops:")}},
        AuthorizationCase{"AddingANameTwiceAddsTwoEntries", QList<UserOrGroupPermission>{},
                          [](Authorization& a) {
                              a.AddUserOrGroup(QStringLiteral("ops"));
                              // By now the first "ops" is the template; its list is empty, so the
                              // second entry gets an empty list too.
                              a.AddUserOrGroup(QStringLiteral("ops"));
                          },
                          {QStringLiteral("ops:"), QStringLiteral("ops:")}},
        AuthorizationCase{"RemovingANameThatOccursTwiceRemovesOnlyTheFirst",
                          QList<UserOrGroupPermission>{entry(QStringLiteral("ops"), kTwoPermissions),
                                                       entry(QStringLiteral("ops"), QList<PermissionEntry>{})},
                          [](Authorization& a) { a.RemoveUser(QStringLiteral("ops")); }, {QStringLiteral("ops:")}},
        AuthorizationCase{"RemovingComparesCaseSensitively", QList<UserOrGroupPermission>{entry(QStringLiteral("Ops"), QList<PermissionEntry>{})},
                          [](Authorization& a) {
                              // Neither name matches "Ops" exactly, so both calls must leave the
                              // list as it is.
                              a.RemoveUser(QStringLiteral("ops"));
                              a.RemoveUser(QStringLiteral("nobody"));
                          },
                          {QStringLiteral("Ops:")}},
        AuthorizationCase{"WithoutPermissionsNothingChanges", std::nullopt,
                          [](Authorization& a) {
                              // Adding must not create the missing Permissions, and removing must
                              // cope with their absence.
                              a.AddUserOrGroup(QStringLiteral("ops"));
                              a.RemoveUser(QStringLiteral("ops"));
                          },
                          {QStringLiteral("<none>")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Authorization, UsesRoleMapsOnlyOnceTheControllerSaysSo)
{
    Authorization auth;
    EXPECT_FALSE(auth.UseRoleMaps()) << "before the settings are read";
    auth.Permissions = UserPermissions{false, std::nullopt};
    EXPECT_FALSE(auth.UseRoleMaps());
    auth.Permissions->ADIntegration = true;
    EXPECT_TRUE(auth.UseRoleMaps());
    // Compares the characters; a plain equality check could end up comparing two pointers.
    EXPECT_STREQ(Authorization::WQRInstaller, "WQR Installers");
}

} // namespace
