/*
 * Checks which permission rows a signed-in user may edit, remove and save, and what a save sends
 * to the system. The tests first put a permission table into the authentication state of a fake
 * connected context, then sign a user in, and build the view model last, so that it starts from
 * both. A save comes back through the context's override, which records the table for comparison.
 * A context that is not connected is refused when the model is constructed.
 */
#include "ui/control/users/UserPermissionsViewModel.h"

#include "services/contexts/InMemoryMorvContext.h"
#include "support/FakeConnectedMorvContext.h"
#include "ui/framework/grid/InvalidOperationError.h"
#include "support/TaskWait.h"

#include <gtest/gtest.h>

namespace {

using ViewModels::Control::UserPermissionsViewModel;

// An online system that accepts the permission table and keeps what it was sent.
class PermissionsContext : public TestSupport::FakeConnectedMorvContext {
public:
    PermissionsContext() : FakeConnectedMorvContext(std::make_shared<ConfigurationObjects::Morv>()) {}
    QList<DomainServices::UserPermissions> Sent;
    QCoro::Task<GenericResponse> SetUserPermissionsAsync(DomainServices::UserPermissions perm) override
    {
        // Recorded before the answer is returned, so the table is there to compare once the
        // awaited save has ended. The answer is a success each time, so these tests do not cover a
        // rejected save.
        Sent.append(perm);
        GenericResponse answer;
        answer.Success = true;
        co_return answer;
    }
};

struct UserPermissionsViewModelTest : ::testing::Test {
    std::shared_ptr<PermissionsContext> context = std::make_shared<PermissionsContext>();

    void table(bool directory)
    {
        DomainServices::UserPermissions read;
        read.ADIntegration = directory;
        QList<DomainServices::UserOrGroupPermission> membership;
        // The order fixes the row indexes used by the tests: 0 is admin, 1 is ops and 2 is guest.
        for (const char* name : {"admin", "ops", "guest"})
            membership.append({QList<DomainServices::PermissionEntry>{{"WQR Users", true}}, QString::fromLatin1(name)});
        read.RoleMembership = membership;
        context->Auth().Permissions = read;
    }
};

TEST_F(UserPermissionsViewModelTest, EnablementFollowsTheSignedInUser)
{
    table(false);
    context->SignIn("ops", {"WQR Installers"});
    UserPermissionsViewModel plain(*context);
    ASSERT_EQ(plain.Permissions().size(), 3);
    EXPECT_FALSE(plain.Permissions()[0].CanEdit);
    EXPECT_TRUE(plain.Permissions()[1].CanEdit); // one's own row
    EXPECT_FALSE(plain.CanSave());
    EXPECT_FALSE(plain.CanAdd());
    plain.CurrentlySelectedUser = 1;
    EXPECT_TRUE(plain.CanEditSelected());
    EXPECT_FALSE(plain.CanRemove()); // never one's own account
    plain.CurrentlySelectedUser = 2;
    EXPECT_TRUE(plain.CanRemove());

    context->SignIn("admin", {"WQR Advanced Users"});
    // Built anew after the second sign-in, so the earlier model's rights for ops play no part
    // here.
    UserPermissionsViewModel advanced(*context);
    EXPECT_TRUE(advanced.Permissions()[2].CanEdit);
    EXPECT_TRUE(advanced.CanSave());

    table(true); // directory accounts are never deleted here
    UserPermissionsViewModel directory(*context);
    directory.CurrentlySelectedUser = 2;
    EXPECT_FALSE(directory.CanRemove());
}

TEST_F(UserPermissionsViewModelTest, SavingKeepsDirectoryIntegrationAndBecomesTheModel)
{
    table(true);
    context->SignIn("admin", {"WQR Advanced Users"});
    UserPermissionsViewModel model(*context);
    model.Permissions()[1].Table.Flags[0] = true;
    ASSERT_TRUE(TestSupport::awaitTask(model.SavePermissionsAsync()));
    ASSERT_EQ(context->Sent.size(), 1);
    EXPECT_TRUE(context->Sent[0].ADIntegration);
    EXPECT_EQ(context->Sent[0].RoleMembership->at(1).Permissions->at(0).Selected, true);
    // After an accepted save the context must hold the same table that was sent.
    EXPECT_EQ(context->Auth().Permissions, context->Sent[0]);
}

TEST_F(UserPermissionsViewModelTest, AnOfflineSystemIsRefused)
{
    Repositories::InMemoryMorvContext offline(std::make_shared<ConfigurationObjects::Morv>());
    EXPECT_THROW(UserPermissionsViewModel{offline}, GUI::InvalidOperationError);
}

} // namespace
