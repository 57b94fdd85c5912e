// The controllers and stand-by pages: the order of the list and its refresh, and the reset, the
// deletion of the configuration data and the take-over against the test controller, each with
// its question and its rights.
#include "ui/pages/PageFixture.h"

#include "config/controllers/LocalMorvController.h"
#include "config/controllers/RemoteMorvController.h"
#include "config/controllers/RemoteMorvSystem.h"
#include "config/controllers/TtsVoice.h"
#include "config/root/LanguageEntry.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "support/FakeController.h"
#include "support/Screenshots.h"
#include "ui/framework/controls/QivListBox.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/pages/configuration/Controllers.h"
#include "ui/pages/configuration/SkerritedSystem.h"

using ConfigurationObjects::Controllers::IController;
using ConfigurationObjects::Controllers::LocalMorvController;
using ConfigurationObjects::Controllers::RemoteMorvController;
using Platform::ContentDialogButton;
using Platform::ContentDialogResult;
using TestSupport::FakeController;
using Views::Configuration::Controllers;

namespace {

// Passed to open together with the context to bring up the controllers page.
const QString ControllersTag = QStringLiteral("Configuration.Controllers");
// The role as the user carries it. The refusal message speaks of the Installers group, so the two
// texts must not be derived from one another.
const QString Installer = QStringLiteral("WQR Installers");

// Gives the tests a configuration with one local and two remote controllers, plus a connected
// context whose address points at a fake controller on this machine. The pages' calls can thus be
// recorded, answered or made to fail. No user is signed in at the start, and the tests for refused
// actions depend on that.
class ControllersPageTest : public PagesTest::PageFixture {
protected:
    ControllersPageTest()
    {
        // Must run before the port is read for the context's address further down.
        controller.start();
        // Added ahead of the local controller on purpose for the order test: the configuration
        // holds North, Main, South, while the page must list Main first.
        remoteA = remote(QStringLiteral("North"), 7);
        local = std::make_shared<LocalMorvController>(root.get());
        // The number 4 returns in the reset question and in the log message.
        local->SetSystemNumber(4);
        local->SetIP(QStringLiteral("10.0.0.5"));
        local->SetDescription(QStringLiteral("Main"));
        root->AddController(local);
        root->AddController(remote(QStringLiteral("South"), 8));
        online = add(std::make_shared<Repositories::ConnectedMorvContext>(root));
        online->SetIpAddress(QStringLiteral("127.0.0.1:%1").arg(controller.port()));
        // Counts the requests to exit, so the test process keeps running and the deletion test can
        // check the number.
        online->SetExitApplication([this] { ++exits; });
    }
    // Creates a controller and adds it to the shared configuration at once, so calling this while
    // a page is open also exercises the page's refresh. The local variable hides the fake
    // controller of the same name.
    std::shared_ptr<RemoteMorvController> remote(const QString& name, qint32 number)
    {
        auto controller = std::make_shared<RemoteMorvController>(root.get());
        controller->SetDescription(name);
        controller->SetSystemNumber(number);
        root->AddController(controller);
        return controller;
    }
    // Replaces the current user of the connected context. The name tech is what the reset is
    // expected to log.
    void signIn(const QStringList& roles)
    {
        DomainServices::ApplicationUser user;
        user.Name = QStringLiteral("tech");
        user.Roles = roles;
        online->SetCurrentUser(user);
    }
    // Reads the names in the order the page shows them. A list without a source gives an empty
    // result, and a controller without a description gives an empty name, so neither is skipped
    // silently.
    static QStringList listed(Controllers& page)
    {
        QStringList names;
        for (const auto& item : page.LstControllers()->ItemsSource().value_or(QList<GUI::DataGrid::SourceItem>{}))
            names.append(item.Value.value<Controllers::ControllerPtr>()->Description().value_or(QString()));
        return names;
    }
    // The operations received since the requests were last cleared, in order of arrival. Requests
    // without a SOAP operation and the reading of the system settings are left out, so the result
    // can be compared exactly with the calls an action should cause.
    QStringList sent() const
    {
        QStringList calls;
        for (const auto& request : controller.requests())
            if (!request.SoapOperation.isEmpty() && request.SoapOperation != QLatin1String("GetSystemSettings"))
                calls.append(request.SoapOperation);
        return calls;
    }

    FakeController controller;
    std::shared_ptr<ConfigurationObjects::Morv> root = newRoot();
    std::shared_ptr<LocalMorvController> local;
    std::shared_ptr<RemoteMorvController> remoteA;
    std::shared_ptr<Repositories::ConnectedMorvContext> online;
    // Raised by the callback set in the constructor; a test that repeats an action sets it back to
    // 0 itself.
    int exits = 0;
};

} // namespace

TEST_F(ControllersPageTest, TheLocalControllerComesFirstAndAnAddedOneAppears)
{
    auto* page = open<Controllers>(ControllersTag, *online);
    ASSERT_TRUE(page);
    EXPECT_EQ(listed(*page), (QStringList{QStringLiteral("Main"), QStringLiteral("North"), QStringLiteral("South")}));
    // The page is already open and is not told about the addition, so West can appear just by the
    // page following the configuration.
    remote(QStringLiteral("West"), 9);
    EXPECT_EQ(listed(*page), (QStringList{QStringLiteral("Main"), QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("West")}));

    page->LstControllers()->SetSelectedItem(GUI::DataGrid::SourceList::itemOf(std::static_pointer_cast<IController>(local)));
    // Compared by address: the form must edit the selected controller itself and not a copy of it.
    EXPECT_EQ(page->ControllerForm()->CurrentItem().get(), local.get());
}

// Follows the reset through its steps: the check of the role, the question, the log entry and then
// the reset call. A step that fails or is declined must keep the later ones from happening.
TEST_F(ControllersPageTest, ResetAsksThenLogsThenResetsWithTheRightsOfAnInstaller)
{
    auto* page = open<Controllers>(ControllersTag, *online);
    ASSERT_TRUE(page);
    const QString refused = QStringLiteral("User must be a member of the Installers group to perform this action.");

    // Nobody signed in, or without the role: refused at once.
    for (const QStringList& roles : {QStringList{}, QStringList{QStringLiteral("WQR Users")}}) {
        // The empty list stands for nobody signed in, so the first pass leaves the context without
        // a user. Signing in with no roles would be a different case.
        if (!roles.isEmpty())
            signIn(roles);
        errors.clear();
        page->btnSendSystemReset_Click(local);
        settle();
        EXPECT_EQ(errors, QStringList{refused});
    }
    // Checked after both refusals: the role is tested before the question, so a user without it is
    // never asked.
    EXPECT_TRUE(dialogs->Shown.isEmpty());

    signIn({Installer});
    // The address is given to the local controller, the answer to the dialog, and failLog makes
    // the log call return a fault. The last two members are the exact calls and errors expected.
    struct Case {
        const char* name;
        std::optional<QString> address;
        ContentDialogResult answer;
        bool failLog;
        QStringList calls;
        QStringList errors;
    };
    // When the log call fails, it is the one call sent and the reset never follows. An empty
    // address does not stop the reset, which is then sent with 0.0.0.0.
    const Case cases[] = {
        {"No", QStringLiteral("10.0.0.5"), ContentDialogResult::Secondary, false, {}, {}},
        {"Yes", QStringLiteral("10.0.0.5"), ContentDialogResult::Primary, false,
         {QStringLiteral("SaveUserLogAction"), QStringLiteral("SendQivNetReset")}, {}},
        {"no address", QString(), ContentDialogResult::Primary, false, {QStringLiteral("SaveUserLogAction"), QStringLiteral("SendQivNetReset")}, {}},
        {"the log line fails", QStringLiteral("10.0.0.5"), ContentDialogResult::Primary, true, {QStringLiteral("SaveUserLogAction")},
         {QStringLiteral("Error resetting controller")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake controller keeps its record across rows. Without clearing it, the calls of the
        // Yes row would be counted again in the row after it.
        controller.clearRequests();
        controller.clearFailures();
        if (c.failLog)
            controller.failCall(QStringLiteral("SaveUserLogAction"), FakeController::Failure::WithFault({}, QStringLiteral("Log full")));
        errors.clear();
        dialogs->Shown.clear();
        dialogs->Answers = {c.answer};
        // In the row without an address this is a present but empty string, not an absent value.
        local->SetIP(c.address);
        ASSERT_TRUE(finished(*page, [&] { page->btnSendSystemReset_Click(local); }));
        // Stops the test here if no question came up, since the next lines read the first entry.
        ASSERT_EQ(dialogs->Shown.size(), 1);
        EXPECT_EQ(dialogs->Shown[0].Content, QStringLiteral("Are you sure you wish to reset system 4?"));
        EXPECT_EQ(dialogs->Shown[0].DefaultButton, ContentDialogButton::Secondary) << "No is the default";
        EXPECT_EQ(sent(), c.calls);
        EXPECT_EQ(errors, c.errors);
        // The rows that expect both calls have a log entry and a reset to look at; in the others
        // the indexing below would find nothing.
        if (c.calls.size() == 2) {
            const auto log = controller.soapCalls(QStringLiteral("SaveUserLogAction"));
            EXPECT_EQ(log[0].Parameter(u"user")->Text(), std::optional<QString>(QStringLiteral("tech")));
            EXPECT_EQ(log[0].Parameter(u"message")->Text(), std::optional<QString>(QStringLiteral("Reset system: 4")));
            const auto reset = controller.soapCalls(QStringLiteral("SendQivNetReset"));
            EXPECT_EQ(reset[0].Parameter(u"ip")->Text(),
                      std::optional<QString>(c.address && !c.address->isEmpty() ? *c.address : QStringLiteral("0.0.0.0")));
        }
    }
}

// The context held in memory grants the role, yet the reset is refused with the same message. The
// page must therefore look at more than the role.
TEST_F(ControllersPageTest, AnOfflineSystemCannotResetEvenThoughEveryRoleIsGranted)
{
    auto offline = add(std::make_shared<Repositories::InMemoryMorvContext>(newRoot()));
    // This context has a configuration of its own, so the fixture's local controller does not
    // belong to it.
    auto offlineLocal = std::make_shared<LocalMorvController>(offline->ConfigSystem().get());
    offline->ConfigSystem()->AddController(offlineLocal);
    auto* page = open<Controllers>(ControllersTag, *offline);
    ASSERT_TRUE(page);
    // Without this the refusal below could be explained by a missing role, and the test would
    // prove nothing.
    ASSERT_TRUE(offline->UserHasRole(Installer));
    page->btnSendSystemReset_Click(offlineLocal);
    settle();
    EXPECT_EQ(errors, QStringList{QStringLiteral("User must be a member of the Installers group to perform this action.")});

    // Deleting the configuration data offline does nothing at all.
    errors.clear();
    ASSERT_TRUE(finished(*page, [&] { page->DeleteConfig_Click(); }));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(dialogs->Shown.isEmpty());
}

// Separates the ways a deletion can end: declined, answered with a failure, ended by a fault, or
// done. The application may exit just in the last case.
TEST_F(ControllersPageTest, DeletingTheConfigurationDataAsksAndExitsOnSuccess)
{
    auto* page = open<Controllers>(ControllersTag, *online);
    ASSERT_TRUE(page);
    // Without the role: the reset's text, no question.
    ASSERT_TRUE(finished(*page, [&] { page->DeleteConfig_Click(); }));
    EXPECT_EQ(errors, QStringList{QStringLiteral("User must be a member of the Installers group to perform this action.")});
    EXPECT_TRUE(dialogs->Shown.isEmpty());

    signIn({Installer});
    // The function in arrange prepares the fake controller's reply for the row before the button
    // is pressed.
    struct Case {
        const char* name;
        ContentDialogResult answer;
        std::function<void(FakeController&)> arrange;
        QStringList errors;
        QStringList statuses;
        int exits;
    };
    // A reply that reports failure and a call that ends in a fault give different messages, so the
    // two rows cannot be merged.
    const Case cases[] = {
        {"No", ContentDialogResult::Secondary, [](FakeController&) {}, {}, {}, 0},
        {"refused", ContentDialogResult::Primary,
         [](FakeController& f) { f.setSoapResult(QStringLiteral("DeleteConfigFiles"), FakeController::genericResponse(false, QStringLiteral("busy"))); },
         {QStringLiteral("There was an error deleting Calderix configuration data")}, {}, 0},
        {"the call fails", ContentDialogResult::Primary,
         [](FakeController& f) { f.failCall(QStringLiteral("DeleteConfigFiles"), FakeController::Failure::WithFault({}, QStringLiteral("Down"))); },
         {QStringLiteral("Error deleting config")}, {}, 0},
        {"success", ContentDialogResult::Primary,
         [](FakeController& f) { f.setSoapResult(QStringLiteral("DeleteConfigFiles"), FakeController::genericResponse(true)); }, {},
         {QStringLiteral("Configuration files deleted.  Reloading")}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the fault set up by the row before; otherwise the success row would still fail.
        controller.clearFailures();
        c.arrange(controller);
        errors.clear();
        statuses.clear();
        dialogs->Shown.clear();
        dialogs->Answers = {c.answer};
        // Back to 0 for each row, so the 1 of the success row comes from that run alone.
        exits = 0;
        ASSERT_TRUE(finished(*page, [&] { page->DeleteConfig_Click(); }));
        ASSERT_EQ(dialogs->Shown.size(), 1);
        EXPECT_EQ(dialogs->Shown[0].Content,
                  QStringLiteral("Are you sure you wish to delete Calderix configuration data?  This cannot be undone."));
        EXPECT_EQ(dialogs->Shown[0].DefaultButton, ContentDialogButton::Secondary);
        EXPECT_EQ(errors, c.errors);
        // Looks for the expected message among those shown and allows others beside it. Rows with
        // an empty list therefore say nothing about the status messages.
        for (const QString& status : c.statuses)
            EXPECT_TRUE(statuses.contains(status)) << statuses.join(u'|').toStdString();
        EXPECT_EQ(exits, c.exits);
    }
}

// One page goes through a refusal, a No, a Yes and a failing call. The dialogs are not cleared in
// between, so the counts and indexes below depend on the order of the clicks.
TEST_F(ControllersPageTest, TakeOverAsksFirstAndNeedsAnInstaller)
{
    auto partner = std::make_shared<ConfigurationObjects::RemoteMorvSystem>();
    partner->SetSystemNumber(12);
    partner->SetIP(QStringLiteral("10.0.9.1"));
    // Set before the page is opened, because the form is expected to hold the partner as soon as
    // the page is up.
    online->SetSkerritedSystem(partner);
    auto* page = open<Views::Configuration::SkerritedSystem>(QStringLiteral("Configuration.SkerritedSystem"), *online);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->FrmMain()->CurrentItem().get(), partner.get());

    page->ForceSkerrit_Click();
    settle();
    EXPECT_EQ(errors, QStringList{QStringLiteral("User must be a member of the Installers group to perform this action.")});
    signIn({Installer});
    errors.clear();

    // One answer for each of the three clicks that follow: the first declines, the second goes
    // through, the third meets the fault.
    dialogs->Answers = {ContentDialogResult::Secondary, ContentDialogResult::Primary, ContentDialogResult::Primary};
    ASSERT_TRUE(finished(*page, [&] { page->ForceSkerrit_Click(); }));
    EXPECT_TRUE(controller.soapCalls(QStringLiteral("ForceSkerrit")).isEmpty()) << "No sends nothing";
    ASSERT_TRUE(finished(*page, [&] { page->ForceSkerrit_Click(); }));
    // Two questions after three clicks so far: the refused one asked nothing. Index 1 is thus the
    // question that was answered with Yes.
    ASSERT_EQ(dialogs->Shown.size(), 2);
    EXPECT_EQ(dialogs->Shown[1].Content, QStringLiteral("Are you sure you wish to force system 12 to take over?"));
    EXPECT_EQ(dialogs->Shown[1].DefaultButton, ContentDialogButton::Secondary);
    const auto calls = controller.soapCalls(QStringLiteral("ForceSkerrit"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].Parameter(u"systemNumber")->Text(), std::optional<QString>(QStringLiteral("12")));

    // Set after the successful call has been checked, so that it affects just the third click.
    controller.failCall(QStringLiteral("ForceSkerrit"), FakeController::Failure::WithFault({}, QStringLiteral("No partner")));
    ASSERT_TRUE(finished(*page, [&] { page->ForceSkerrit_Click(); }));
    // The list was last cleared after signing in, so this also shows that the No and the
    // successful take-over reported no error.
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error sending skerrit message")});
}

TEST_F(ControllersPageTest, Picture)
{
    auto* page = open<Controllers>(ControllersTag, *online);
    ASSERT_TRUE(page);
    page->LstControllers()->SetSelectedItem(GUI::DataGrid::SourceList::itemOf(std::static_pointer_cast<IController>(local)));
    frame.show();
    settle();
    // Checks that the picture was written, not what it looks like.
    EXPECT_TRUE(QFile::exists(TestSupport::saveScreenshot(frame, QStringLiteral("controllers-page"))));
}

// The handlers are called directly on a voice, without a page or the fixture. An empty item stands
// for no choice.
TEST(ControllerVoiceChoices, AChoiceSetsTheVoiceAndNoChoiceClearsIt)
{
    ConfigurationObjects::TtsVoice voice;
    auto english = std::make_shared<ConfigurationObjects::LanguageEntry>(QStringLiteral("en-US"), QStringLiteral("English"), 1, true);
    using Item = GUI::DataGrid::SourceItem;
    Controllers::GenderComboBox_OnSelectionChanged(voice, GUI::DataGrid::SourceList::itemOf(Types::Genders::Female));
    EXPECT_EQ(voice.Gender(), std::optional(Types::Genders::Female));
    // Cleared, the voice reads its own default again.
    Controllers::GenderComboBox_OnSelectionChanged(voice, Item{});
    // Compares with Female and not with an absent value, because a cleared voice may still report
    // a default gender.
    EXPECT_NE(voice.Gender(), std::optional(Types::Genders::Female));
    Controllers::LanguageComboBox_OnSelectionChanged(
        voice, GUI::DataGrid::SourceList::itemOf(std::static_pointer_cast<ConfigurationObjects::Interfaces::ILanguageEntry>(english)));
    EXPECT_EQ(voice.LanguageCode(), QStringLiteral("en-US"));
    // Unlike the gender, the language is expected to be an empty string once the choice is
    // cleared.
    Controllers::LanguageComboBox_OnSelectionChanged(voice, Item{});
    EXPECT_EQ(voice.LanguageCode(), QString());
}
