// The account forms and the permission page's user commands against the test controller: how the
// form opens, what it accepts (the password rules, the waived current password), what a commit
// sends and where it leaves the operator, and the delete and edit commands of the table.
#include "ui/pages/PageFixture.h"

#include "services/contexts/ConnectedMorvContext.h"
#include "support/FakeController.h"
#include "support/FakeSettings.h"
#include "support/Screenshots.h"
#include "ui/control/users/Authorization.h"
#include "ui/control/users/AutoEditForm.h"
#include "ui/control/users/EditUserViewModel.h"
#include "ui/control/users/NewUserViewModel.h"
#include "ui/control/users/UserPermissionsViewModel.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/framework/grid/QivDataGrid.h"

#include <QPushButton>

using Platform::ContentDialogResult;
using TestSupport::FakeController;
using ViewModels::Control::EditUserViewModel;
using ViewModels::Control::NewUserViewModel;
using Views::Common::AutoEditForm;

namespace {

QByteArray userRecord(const char* name, bool admin)
{
    return QByteArray("<a:AdminRights>") + (admin ? "true" : "false") + "</a:AdminRights><a:EmailAddress>" + name
           + "@site.example</a:EmailAddress><a:FirstName>Ann</a:FirstName><a:UserName>" + name + "</a:UserName>";
}

class UserFormsTest : public PagesTest::PageFixture {
protected:
    UserFormsTest()
    {
        controller.start();
        auto root = newRoot();
        online = std::make_shared<Repositories::ConnectedMorvContext>(root);
        online->SetIpAddress(QStringLiteral("127.0.0.1:%1").arg(controller.port()));
        add(online);
        DomainServices::UserPermissions read;
        read.RoleMembership = QList<DomainServices::UserOrGroupPermission>{
            {QList<DomainServices::PermissionEntry>{{"WQR Advanced Users", true}, {"WQR Installers", true}}, QStringLiteral("admin")},
            {QList<DomainServices::PermissionEntry>{{"WQR Users", true}}, QStringLiteral("ops")},
        };
        online->Auth().Permissions = read;
        signIn("admin", {"WQR Advanced Users", "WQR Installers"});
    }
    void signIn(const char* name, QStringList roles)
    {
        DomainServices::ApplicationUser user;
        user.Name = QString::fromLatin1(name);
        user.Roles = std::move(roles);
        online->SetCurrentUser(user);
    }
    AutoEditForm* openForm(const QVariantList& parameters)
    {
        auto* page = open<AutoEditForm>(QStringLiteral("Common.AutoEditForm"), *online, parameters);
        if (page)
            TestSupport::waitUntil([&] { return page->DataContext() || !errors.isEmpty(); }, std::chrono::seconds(3));
        return page;
    }
    /// Runs the form's queued end after `action` and waits for it.
    bool ended(AutoEditForm& form, const std::function<void()>& action) { return finished(form, action); }
    QStringList errorsOf(GUI::QivViewModelBase& item, const char* member) const { return item.GetErrors(QString::fromLatin1(member)); }

    TestSupport::FakeSettings settings{2000};
    FakeController controller;
    std::shared_ptr<Repositories::ConnectedMorvContext> online;
};

} // namespace

TEST_F(UserFormsTest, TheFormOpensByModeOrSaysWhy)
{
    controller.setSoapResult(QStringLiteral("GetUser"), userRecord("ops", false));
    struct Case {
        QVariantList Parameters;
        const char* Error;
        const char* Opened; ///< the view model's class, or none
    };
    const Case cases[] = {
        {{}, "Must provide mode", nullptr},
        {{42}, "Must provide mode", nullptr},
        {{QStringLiteral("edituser")}, "Must provide username", nullptr},
        {{QStringLiteral("edituser"), QStringLiteral("ops")}, nullptr, "ViewModels::Control::EditUserViewModel"},
        {{QStringLiteral("newuser")}, nullptr, "ViewModels::Control::NewUserViewModel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Parameters.value(0).toString().toStdString());
        errors.clear();
        auto* form = openForm(c.Parameters);
        ASSERT_TRUE(form);
        QApplication::processEvents();
        EXPECT_EQ(errors, c.Error ? QStringList{QString::fromLatin1(c.Error)} : QStringList());
        if (c.Opened) {
            ASSERT_TRUE(form->DataContext());
            EXPECT_STREQ(dynamic_cast<QObject*>(form->DataContext().get())->metaObject()->className(), c.Opened);
            EXPECT_TRUE(form->DataContext()->IsEditing());
        } else {
            EXPECT_FALSE(form->DataContext());
        }
    }
    controller.setSoapResult(QStringLiteral("GetUser"), QByteArray());
    errors.clear();
    auto* form = openForm({QStringLiteral("edituser"), QStringLiteral("ghost")});
    ASSERT_TRUE(form);
    EXPECT_EQ(errors, QStringList{QStringLiteral("Could not find user")});
    EXPECT_FALSE(form->DataContext());
}

TEST_F(UserFormsTest, AnOfflineSystemCannotEditAUser)
{
    auto offline = add(std::make_shared<Repositories::InMemoryMorvContext>(newRoot()));
    auto* form = open<AutoEditForm>(QStringLiteral("Common.AutoEditForm"), *offline, QVariantList{QStringLiteral("edituser"), QStringLiteral("ops")});
    ASSERT_TRUE(form);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Not valid unless connected")});
}

TEST_F(UserFormsTest, ANewAccountNeedsMatchingPasswordsOfEightToSixtyFourAndAnEmail)
{
    struct Case {
        const char* Name;
        QString Password;
        QString Confirm;
        QString Email;
        const char* Member; ///< the member that fails; none: valid
        const char* Message;
    };
    const QString eight(8, u'p'), sixtyFour(64, u'p');
    const Case cases[] = {
        {"eight", eight, eight, "bob@site.example", nullptr, nullptr},
        {"sixty-four", sixtyFour, sixtyFour, "bob@site.example", nullptr, nullptr},
        {"seven", QString(7, u'p'), QString(7, u'p'), "bob@site.example", "Password",
         "The field Password must be a string with a minimum length of 8 and a maximum length of 64."},
        {"sixty-five", QString(65, u'p'), QString(65, u'p'), "bob@site.example", "Password",
         "The field Password must be a string with a minimum length of 8 and a maximum length of 64."},
        {"mismatch", eight, eight + u'x', "bob@site.example", "ConfirmPassword", "Password and Confirmation must match"},
        {"no e-mail address", eight, eight, "bob", "Email", nullptr},
    };
    auto* form = openForm({QStringLiteral("newuser")});
    ASSERT_TRUE(form && form->DataContext());
    auto& user = dynamic_cast<NewUserViewModel&>(*form->DataContext());
    user.SetUserName(QStringLiteral("bob"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        user.SetPassword(c.Password);
        user.SetConfirmPassword(c.Confirm);
        user.SetEmail(c.Email);
        EXPECT_EQ(form->DataForm().ValidateItem(), c.Member == nullptr);
        if (c.Member) {
            const QStringList found = errorsOf(user, c.Member);
            ASSERT_FALSE(found.isEmpty()) << user.Error().toStdString();
            if (c.Message) {
                EXPECT_EQ(found.first(), QString::fromLatin1(c.Message));
            }
        }
    }
    form->show();
    TestSupport::saveScreenshot(*form, QStringLiteral("new-user-form"));
}

TEST_F(UserFormsTest, TheCurrentPasswordIsWaivedOnlyForAnAdvancedUserEditingAnotherAccount)
{
    struct Case {
        const char* Name;
        const char* SignedIn;
        QStringList Roles;
        const char* Edited;
        bool AdminRecord;
        bool Waived;
    };
    const QStringList advanced{QStringLiteral("WQR Advanced Users"), QStringLiteral("WQR Installers")};
    const QStringList installer{QStringLiteral("WQR Installers")};
    const Case cases[] = {
        {"advanced edits another", "admin", advanced, "ops", false, true},
        // An administrator's own password is never changed without the current one.
        {"advanced edits itself", "admin", advanced, "admin", true, false},
        // Admin rights of the edited account waive nothing.
        {"installer edits an admin", "ops", installer, "admin", true, false},
        {"installer edits itself", "ops", installer, "ops", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        signIn(c.SignedIn, c.Roles);
        controller.setSoapResult(QStringLiteral("GetUser"), userRecord(c.Edited, c.AdminRecord));
        auto* form = openForm({QStringLiteral("edituser"), QString::fromLatin1(c.Edited)});
        ASSERT_TRUE(form && form->DataContext());
        auto& user = dynamic_cast<EditUserViewModel&>(*form->DataContext());
        EXPECT_EQ(user.AdminRights(), c.AdminRecord) << "sent back as read";
        EXPECT_TRUE(form->DataForm().ValidateItem()) << "nothing to check without a password change";
        user.SetChangePassword(true);
        EXPECT_EQ(user.ShowCurrentPassword(), !c.Waived);
        EXPECT_FALSE(form->DataForm().ValidateItem());
        EXPECT_EQ(errorsOf(user, c.Waived ? "NewPassword" : "Password").value(0),
                  c.Waived ? QStringLiteral("Must provide New Password") : QStringLiteral("Must provide Current Password"));
        user.SetPassword(QStringLiteral("old-secret"));
        user.SetNewPassword(QStringLiteral("new-secret"));
        user.SetConfirmPassword(QStringLiteral("new-secret!"));
        EXPECT_FALSE(form->DataForm().ValidateItem());
        EXPECT_EQ(errorsOf(user, "ConfirmPassword").value(0), QStringLiteral("Password and Confirmation must match"));
        user.SetConfirmPassword(QStringLiteral("new-secret"));
        EXPECT_TRUE(form->DataForm().ValidateItem()) << user.Error().toStdString();
    }
}

TEST_F(UserFormsTest, ARefusedNewAccountKeepsTheFormAndAnAcceptedOneIsListed)
{
    auto* form = openForm({QStringLiteral("newuser")});
    ASSERT_TRUE(form && form->DataContext());
    auto& user = dynamic_cast<NewUserViewModel&>(*form->DataContext());
    auto fill = [&] {
        user.SetUserName(QStringLiteral("bob"));
        user.SetPassword(QStringLiteral("s3cret-pass"));
        user.SetConfirmPassword(QStringLiteral("s3cret-pass"));
        user.SetEmail(QStringLiteral("bob@site.example"));
    };
    fill();
    controller.setSoapResult(QStringLiteral("AddUser"), FakeController::genericResponse(false, QStringLiteral("name taken")));
    ASSERT_TRUE(ended(*form, [&] { form->DataForm().CommitEdit(); }));
    EXPECT_EQ(statuses.value(statuses.size() - 1), QStringLiteral("Error creating user: name taken"));
    EXPECT_EQ(window.GoBacks, 0);
    EXPECT_EQ(form->DataContext().get(), &user);
    EXPECT_TRUE(user.IsEditing()) << "ready for another commit";
    EXPECT_EQ(user.UserName(), QStringLiteral("bob"));
    EXPECT_TRUE(user.Password().isEmpty()) << "sent passwords are not kept";
    const auto sent = controller.soapCalls(QStringLiteral("AddUser"));
    ASSERT_EQ(sent.size(), 1);
    const QString body = QString::fromUtf8(sent[0].Body);
    EXPECT_TRUE(body.contains(QStringLiteral("s3cret-pass")));
    EXPECT_FALSE(online->Auth().Permissions->RoleMembership->size() > 2);

    fill();
    controller.setSoapResult(QStringLiteral("AddUser"), FakeController::genericResponse(true));
    ASSERT_TRUE(ended(*form, [&] { form->DataForm().CommitEdit(); }));
    EXPECT_EQ(window.GoBacks, 1);
    const auto& rows = *online->Auth().Permissions->RoleMembership;
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.last().UserOrGroupName, QStringLiteral("bob"));
}

TEST_F(UserFormsTest, AnEditIsSentWithItsAdminRightsAndTheFormCloses)
{
    controller.setSoapResult(QStringLiteral("GetUser"), userRecord("ops", true));
    controller.setSoapResult(QStringLiteral("EditUser"), FakeController::genericResponse(false, QStringLiteral("locked")));
    auto* form = openForm({QStringLiteral("edituser"), QStringLiteral("ops")});
    ASSERT_TRUE(form && form->DataContext());
    auto& user = dynamic_cast<EditUserViewModel&>(*form->DataContext());
    user.SetChangePassword(true);
    user.SetNewPassword(QStringLiteral("new-secret"));
    user.SetConfirmPassword(QStringLiteral("new-secret"));
    ASSERT_TRUE(ended(*form, [&] { form->DataForm().CommitEdit(); }));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error updating user: locked")});
    EXPECT_EQ(window.GoBacks, 1);
    EXPECT_TRUE(user.NewPassword().isEmpty() && user.ConfirmPassword().isEmpty());
    const auto sent = controller.soapCalls(QStringLiteral("EditUser"));
    ASSERT_EQ(sent.size(), 1);
    const QString body = QString::fromUtf8(sent[0].Body);
    EXPECT_TRUE(body.contains(QStringLiteral("AdminRights>true<"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("new-secret")));

    // A cancel sends nothing and goes back.
    controller.clearRequests();
    errors.clear();
    auto* again = openForm({QStringLiteral("newuser")});
    ASSERT_TRUE(again && again->DataContext());
    ASSERT_TRUE(ended(*again, [&] { again->DataForm().CancelCommand().Execute(); }));
    EXPECT_TRUE(controller.soapCalls(QStringLiteral("AddUser")).isEmpty());
    EXPECT_EQ(window.GoBacks, 2);
}

TEST_F(UserFormsTest, ThePermissionPageDeletesOnlyAfterYesAndEditsOnlyKnownUsers)
{
    auto* page = open<Views::Control::Authorization>(QStringLiteral("Control.Authorization"), *online);
    ASSERT_TRUE(page && page->DataContext());
    auto select = [&](int row) {
        page->Grid().selectRow(row);
        QApplication::processEvents();
    };
    select(0);
    EXPECT_FALSE(page->DeleteButton().isEnabled()) << "not one's own row";
    EXPECT_TRUE(page->EditButton().isEnabled());
    select(1);
    ASSERT_TRUE(page->DeleteButton().isEnabled());

    dialogs->Answers.assign({ContentDialogResult::Secondary});
    ASSERT_TRUE(finished(*page, [&] { page->DeleteButton().click(); }));
    EXPECT_TRUE(controller.soapCalls(QStringLiteral("DeleteUser")).isEmpty()) << "declined: nothing sent";
    EXPECT_EQ(page->Grid().model()->rowCount(), 2);

    controller.setSoapResult(QStringLiteral("DeleteUser"), FakeController::genericResponse(true));
    dialogs->Answers.assign({ContentDialogResult::Primary});
    select(1);
    ASSERT_TRUE(finished(*page, [&] { page->DeleteButton().click(); }));
    ASSERT_EQ(controller.soapCalls(QStringLiteral("DeleteUser")).size(), 1);
    EXPECT_EQ(page->Grid().model()->rowCount(), 1);
    EXPECT_EQ(online->Auth().Permissions->RoleMembership->size(), 1);
    EXPECT_TRUE(statuses.contains(QStringLiteral("Success")));

    controller.setSoapResult(QStringLiteral("GetUser"), QByteArray());
    select(0);
    ASSERT_TRUE(finished(*page, [&] { page->EditButton().click(); }));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Could not find user")});
    EXPECT_EQ(frame.CurrentPage(), page);

    controller.setSoapResult(QStringLiteral("GetUser"), userRecord("admin", true));
    ASSERT_TRUE(finished(*page, [&] { page->EditButton().click(); }));
    auto* form = startedPage<AutoEditForm>();
    ASSERT_TRUE(form);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return form->DataContext() != nullptr; }));
}

TEST_F(UserFormsTest, ANewContextWhileTheControllerDecidesLeavesTheCommandsSafe)
{
    // The page drops its table when it is handed another system; a delete, an edit or a save
    // still waiting for the controller must end quietly instead of writing into the old table.
    auto* page = open<Views::Control::Authorization>(QStringLiteral("Control.Authorization"), *online);
    ASSERT_TRUE(page && page->DataContext());
    controller.setSoapResult(QStringLiteral("DeleteUser"), FakeController::genericResponse(true));
    controller.setSoapResult(QStringLiteral("GetUser"), userRecord("ops", false));
    struct Case {
        const char* name;
        const char* operation;
        std::function<void()> start;
    };
    const std::vector<Case> cases{
        {"edit", "GetUser", [&] { page->EditButton().click(); }},
        {"save", "SetUserPermissions", [&] { page->SaveButton().click(); }},
        // Last: the controller still deletes the user, and the system's table drops it.
        {"delete", "DeleteUser", [&] { page->DeleteButton().click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page->ApplyContext(online);
        page->Grid().selectRow(1);
        QApplication::processEvents();
        dialogs->Answers.assign({ContentDialogResult::Primary});
        const auto sentBefore = controller.soapCalls(QString::fromLatin1(c.operation)).size();
        controller.failCall(QString::fromLatin1(c.operation), FakeController::Failure::Delayed(200));
        c.start();
        ASSERT_TRUE(TestSupport::waitUntil(
            [&] { return controller.soapCalls(QString::fromLatin1(c.operation)).size() > sentBefore; }, std::chrono::seconds(3)));
        page->ApplyContext(nullptr);
        EXPECT_EQ(page->DataContext(), nullptr);
        // Past the answer: the waiting command resumes into a page without a table.
        TestSupport::waitUntil([] { return false; }, std::chrono::milliseconds(400));
        EXPECT_EQ(page->Grid().model() ? page->Grid().model()->rowCount() : 0, 0);
    }
    EXPECT_EQ(online->Auth().Permissions->RoleMembership->size(), 1);
}
