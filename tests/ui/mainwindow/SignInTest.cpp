// Sign-in from the window's header against the test controller: the dialog, what it sends, what
// the controller's answer makes of the signed-in user, and the login status control.
#include "support/OnlineFixture.h"

#include "platform/ContentDialogHost.h"
#include "support/Screenshots.h"
#include "ui/mainwindow/LoginStatus.h"
#include "ui/mainwindow/SignInContentDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Repositories::ConnectedMorvContext;
using TestSupport::waitUntil;
using Views::LoginStatus;
using Views::SignInContentDialog;

namespace {

/// The Login answer for one user; no user: an answer that lists none.
QByteArray loginAnswer(const std::optional<QString>& name, const QStringList& roles = {})
{
    // No user and a user with an empty name are different answers: std::nullopt gives an empty
    // result list with a count of 0, while an engaged but empty QString still gives one
    // ApplicationUser with an empty Name and a count of 1.
    if (!name)
        return "<d:RootResults/><d:TotalCount>0</d:TotalCount>";
    QByteArray list;
    // One element per role, so {"WQR Users"} becomes <b:string>WQR Users</b:string>, and no roles
    // leave the Roles element empty. Texts go in as they are and must not contain XML markup
    // characters.
    for (const QString& role : roles)
        list += "<b:string>" + role.toUtf8() + "</b:string>";
    // The display name is fixed and differs from the login names used here, so the tool tip check
    // can tell which of the two the control shows.
    return "<d:RootResults><a:ApplicationUser><a:DisplayName>Dana Operator</a:DisplayName><a:Name>" + name->toUtf8()
           + "</a:Name><a:Roles>" + list + "</a:Roles></a:ApplicationUser></d:RootResults><d:TotalCount>1</d:TotalCount>";
}

// Puts the login control in a shown window and drives it through its own buttons. Tests call
// signInTo first, because the control needs a context before its buttons are used, and then enter
// or a click on the login button.
class SignIn : public TestSupport::OnlineFixture {
protected:
    SignIn()
    {
        GUI::Messages::SetDialogHost(std::make_shared<Platform::ContentDialogHost>());
        auto* layout = new QVBoxLayout(&window);
        // The layout belongs to the window, so adding the control makes the window its parent and
        // owner; nothing here deletes `status`.
        layout->addWidget(status);
        window.resize(360, 80);
        window.show();
    }
    ~SignIn() override
    {
        // A failed ASSERT leaves a test early, possibly with the dialog still open, so it is
        // closed here. The zero wait keeps tests without an open dialog from waiting out the
        // default 2 s.
        if (SignInContentDialog* dialog = openDialog(0ms))
            dialog->reject();
        // The dialog's task runs to its end before the control goes.
        pump(20);
        GUI::Messages::SetDialogHost(nullptr);
    }

    /// The online system on the test controller, shown by the control.
    std::unique_ptr<ConnectedMorvContext> signInTo()
    {
        auto context = online();
        context->SetGotRoleMap(true);
        // The control gets a plain pointer while the caller owns the context, so the caller keeps
        // the result alive for as long as the control uses it.
        status->SetContext(context.get());
        return context;
    }
    /// The sign-in dialog that is open, if one is.
    static SignInContentDialog* openDialog(std::chrono::milliseconds wait = 2s)
    {
        SignInContentDialog* found = nullptr;
        // The predicate stores each lookup in `found`, so the last one is the result: the dialog,
        // or null when the wait runs out.
        waitUntil([&] { return (found = TestSupport::findTopLevel<SignInContentDialog>(QStringLiteral("SignInContentDialog"))) != nullptr; },
                  wait);
        return found;
    }
    // Finds the box by its object name and returns null for an unknown one. Callers dereference
    // the result directly, so the names in the dialog and in these tests must match.
    static QLineEdit* field(SignInContentDialog& dialog, const char* name) { return dialog.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    /// Opens the dialog from the control and signs in as `user` with `password`.
    SignInContentDialog* enter(const QString& user, const QString& password)
    {
        status->LoginButton()->click();
        SignInContentDialog* dialog = openDialog();
        if (!dialog)
            return nullptr;
        field(*dialog, "userNameTextBox")->setText(user);
        field(*dialog, "passwordTextBox")->setText(password);
        dialog->PrimaryButton()->click();
        // No events are pumped after the click, so the caller can look at the boxes as the click
        // left them.
        return dialog;
    }
    // isVisibleTo ignores whether the window itself is shown. Both conditions must hold, so
    // showing both groups, or neither, counts as not signed in.
    bool showsSignedIn() const { return status->LogoutControls()->isVisibleTo(status) && !status->LoginControls()->isVisibleTo(status); }

    QWidget window;
    LoginStatus* status = new LoginStatus;
};

} // namespace

TEST_F(SignIn, AnEmptyNameOrPasswordKeepsTheDialogOpenAndSendsNothing)
{
    auto context = signInTo();
    struct Row {
        QString User;
        QString Password;
    };
    const Row rows[] = {{"op", ""}, {"", "s3cret"}, {"", ""}};
    // One dialog serves all three rows: each refused attempt has to leave it open for the next.
    status->LoginButton()->click();
    SignInContentDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(SignInContentDialog::IsOpen());
    EXPECT_EQ(field(*dialog, "passwordTextBox")->echoMode(), QLineEdit::Password);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.User.toStdString() + "/" + row.Password.toStdString());
        field(*dialog, "userNameTextBox")->setText(row.User);
        field(*dialog, "passwordTextBox")->setText(row.Password);
        dialog->PrimaryButton()->click();
        // Gives a wrongly accepted attempt time to close the dialog or reach the controller;
        // without it the checks could pass too early.
        pump(50);
        EXPECT_TRUE(dialog->isVisible());
    }
    EXPECT_TRUE(controller.soapCalls(QStringLiteral("Login")).isEmpty());
    EXPECT_TRUE(errors.isEmpty());
    dialog->SecondaryButton()->click();
    ASSERT_TRUE(waitUntil([] { return !SignInContentDialog::IsOpen(); }));
    EXPECT_FALSE(context->CurrentUser().has_value());
    EXPECT_TRUE(status->LoginControls()->isVisibleTo(status));
}

TEST_F(SignIn, TheAnswerDecidesWhoIsSignedIn)
{
    struct Row {
        const char* Name;
        std::optional<QString> User; // none: the answer lists nobody
        QStringList Roles;
        bool SignedIn;
        // Errors and Statuses are the complete lists expected for the row, so an extra message
        // fails it as much as a missing one.
        QStringList Errors;
        QStringList Statuses;
    };
    const Row rows[] = {
        {"an advanced user", QStringLiteral("op"), {QStringLiteral("WQR Advanced Users")}, true, {}, {}},
        {"a user with an empty name", QString(), {QStringLiteral("WQR Users")}, false, {QStringLiteral("Login failed for user: op")}, {}},
        {"a blank name", QStringLiteral("  "), {QStringLiteral("WQR Users")}, false, {QStringLiteral("Login failed for user: op")}, {}},
        {"nobody in the answer", std::nullopt, {}, false, {QStringLiteral("Login failed for user: op")}, {}},
        {"a user without a role", QStringLiteral("op"), {QStringLiteral("Visitors")}, false, {},
         {QStringLiteral("Current user has no defined permissions.  Logging out.")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // All rows share one fixture, so the records start empty each time; otherwise the third
        // row would also see the second row's "Login failed" text.
        errors.clear();
        statuses.clear();
        controller.clearRequests();
        auto context = signInTo();
        controller.setSoapResult(QStringLiteral("Login"), loginAnswer(row.User, row.Roles));
        SignInContentDialog* dialog = enter(QStringLiteral("op"), QStringLiteral("s3cret-pass"));
        ASSERT_NE(dialog, nullptr);
        // Checked before any waiting, so the click itself must have emptied the box. The request
        // checked below must still carry the full password.
        EXPECT_TRUE(field(*dialog, "passwordTextBox")->text().isEmpty()) << "the box lets go of the password at once";
        ASSERT_TRUE(waitUntil([&] { return !controller.soapCalls(QStringLiteral("Login")).isEmpty(); }));
        ASSERT_TRUE(waitUntil([&] { return !SignInContentDialog::IsOpen(); }));
        // Leaves time for late messages or a second Login request, which the exact comparisons
        // below would then catch.
        pump(150);
        const auto calls = controller.soapCalls(QStringLiteral("Login"));
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0].Parameter(u"userName")->Text(), QStringLiteral("op"));
        EXPECT_EQ(calls[0].Parameter(u"password")->Text(), QStringLiteral("s3cret-pass"));
        EXPECT_EQ(calls[0].Parameter(u"isPersistent")->Text(), QStringLiteral("false"));
        EXPECT_EQ(context->CurrentUser().has_value(), row.SignedIn);
        EXPECT_EQ(showsSignedIn(), row.SignedIn);
        if (row.SignedIn) {
            EXPECT_EQ(status->LogoutButton()->toolTip(), QStringLiteral("Dana Operator (Logout)"));
        }
        EXPECT_EQ(errors, row.Errors);
        EXPECT_EQ(statuses, row.Statuses);
        // The row's context is destroyed at the end of this pass, so the control lets go of it
        // first.
        status->SetContext(nullptr);
    }
}

TEST_F(SignIn, AnUnreachableControllerIsReportedAsALoginError)
{
    auto context = signInTo();
    // The call is answered with a fault. Its text, "Bad password", must not reach the user: the
    // only error expected is the general one.
    controller.failCall(QStringLiteral("Login"), TestSupport::FakeController::Failure::WithFault({}, QStringLiteral("Bad password")));
    ASSERT_NE(enter(QStringLiteral("op"), QStringLiteral("wrong")), nullptr);
    ASSERT_TRUE(waitUntil([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error logging in")});
    EXPECT_FALSE(context->CurrentUser().has_value());
    EXPECT_FALSE(showsSignedIn());
}

TEST_F(SignIn, SigningOutOnlineEndsTheSessionAndOfflineDoesNothing)
{
    auto context = signInTo();
    controller.setSoapResult(QStringLiteral("Login"), loginAnswer(QStringLiteral("op"), {QStringLiteral("WQR Installers")}));
    ASSERT_NE(enter(QStringLiteral("op"), QStringLiteral("pw")), nullptr);
    ASSERT_TRUE(waitUntil([&] { return showsSignedIn(); }));
    status->LogoutButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !showsSignedIn(); }));
    EXPECT_FALSE(context->CurrentUser().has_value());
    // The request is waited for separately, because the control changing back does not prove that
    // the controller has already received the Logout call.
    EXPECT_TRUE(waitUntil([&] { return controller.soapCalls(QStringLiteral("Logout")).size() == 1; }));

    // Offline: the sign-in controls, and buttons that do nothing.
    auto offline = contextFor();
    status->SetContext(offline.get());
    pump(20);
    EXPECT_FALSE(showsSignedIn());
    status->LogoutButton_Click();
    status->LoginButton()->click();
    pump(50);
    // The pump above already gave a dialog time to appear, so one lookup without waiting is
    // enough.
    EXPECT_EQ(openDialog(0ms), nullptr);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SignIn, Picture)
{
    auto context = signInTo();
    status->LoginButton()->click();
    SignInContentDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    field(*dialog, "userNameTextBox")->setText(QStringLiteral("installer"));
    field(*dialog, "passwordTextBox")->setText(QStringLiteral("not-shown"));
    // Fits the dialog to its contents before the picture is taken.
    dialog->adjustSize();
    TestSupport::saveScreenshot(*dialog, QStringLiteral("sign-in-dialog"));
    dialog->SecondaryButton()->click();
    EXPECT_TRUE(waitUntil([] { return !SignInContentDialog::IsOpen(); }));
    // Lets work left over from closing run while `context` still exists.
    pump(20);
}
