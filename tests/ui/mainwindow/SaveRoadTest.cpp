// The window's save: the stand-by road, the network comparison and the sound-card question, the
// checks before and after the role check, one run at a time. The controller answers as the test
// says; the questions are answered by a scripted dialog host.
#include "ui/mainwindow/WindowFixture.h"

#include "config/devices/Device.h"
#include "config/controllers/RemoteMorvSystem.h"
#include "ui/framework/page/PageNavigator.h"
#include "ui/framework/page/QivPageBase.h"
#include "ui/mainwindow/MainWindowHeader.h"
#include "ui/mainwindow/SaveRoad.h"

#include <QAbstractButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace WindowTest;
using Platform::ContentDialogResult;
using TestSupport::awaitTask;
using TestSupport::waitUntil;
using Types::DeviceTypes;
using Types::SoundcardTypes;

namespace {

class Saving : public WindowFixture {
protected:
    Saving()
    {
        // The members below have their initialisers run before this body, so local is already set
        // here.
        local->SetIP(QStringLiteral("192.168.1.10"));
        local->SetNetmask(QStringLiteral("255.255.255.0"));
        local->SetGateway(QStringLiteral("192.168.1.1"));
        system->SignIn(QStringLiteral("dana"), {QStringLiteral("WQR Installers")});
    }

    /// The network the controller reported.
    void reported(const QString& address, const QString& mask = QStringLiteral("255.255.255.0"), const QString& gateway = QStringLiteral("192.168.1.1"))
    {
        // With the default mask and gateway the report matches the constructor's settings, so a
        // call that passes an address alone varies just that.
        DomainServices::NetworkDescription network;
        network.IpAddress = address;
        network.Netmask = mask;
        network.Gateway = gateway;
        system->SetSystemNetwork(network);
    }
    std::shared_ptr<ConfigurationObjects::Devices::Device> device(DeviceTypes type, const QString& address, bool own = false)
    {
        auto made = std::make_shared<ConfigurationObjects::Devices::Device>(root.get(), type);
        // The owner -1 makes it the controller's internal device; without it the device is an
        // ordinary one in the system.
        if (own)
            made->SetOwnerDeviceID(-1);
        root->AddDevice(made);
        made->SetIP(address);
        return made;
    }
    /// A CobraNet system whose internal sound card is at `address`.
    std::shared_ptr<ConfigurationObjects::Devices::Device> cobraNetCard(const QString& address)
    {
        // The type of card and the device are set together: the question about the card needs a
        // CobraNet type as well as an internal card to move.
        root->SetSoundcardType(SoundcardTypes::CobranetSoundcard8Channel);
        return device(DeviceTypes::PCI_1, address, true);
    }
    bool save() { return awaitTask(road.SaveAsync()); }
    /// The window's save, started: what it gave and that it ended.
    QCoro::Task<> windowSave(bool& saved, bool& ended)
    {
        QCoro::Task<bool> saving = window->SaveAsync();
        // The results are written through references, so the caller's variables have to live until
        // the task has ended.
        saved = co_await std::move(saving);
        ended = true;
    }
    QStringList titlesAsked() const
    {
        QStringList titles;
        for (const auto& request : dialogs->Shown)
            titles.append(request.Title);
        return titles;
    }

    // The order of these members matters: root is taken from system, local from root, and road
    // refers to system, so each has to be declared after what it uses.
    std::shared_ptr<ScriptedOnlineContext> system = onlineSystem();
    std::shared_ptr<ConfigurationObjects::Morv> root = system->ConfigSystem();
    std::shared_ptr<ConfigurationObjects::Controllers::ILocalMorvController> local = root->LocalSystem();
    Views::SaveRoad road{*system, dialogs};
};

TEST_F(Saving, AStandbySystemSavesAfterARoleCheckAlone)
{
    struct Case {
        const char* name;
        QStringList roles; // empty: nobody signed in
        DomainServices::GenericResponse answer;
        bool saved;
        QStringList errors;
    };
    const Case cases[] = {
        {"nobody signed in", {}, responseOf(true), false, {QStringLiteral("Not authorized")}},
        {"an operator", {QStringLiteral("WQR Users")}, responseOf(true), true, {}},
        {"the controller refuses",
         {QStringLiteral("WQR Installers")},
         responseOf(false, QStringLiteral("busy")),
         false,
         {QStringLiteral("Error saving Skerrit information: busy")}},
    };
    // The road was built earlier but reads the system when a save runs, so setting the stand-by
    // system now is enough.
    system->SetSkerritedSystem(std::make_shared<ConfigurationObjects::RemoteMorvSystem>());
    device(DeviceTypes::StationM33, QStringLiteral("10.9.9.9")); // outside the subnet: no check asks
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        system->Saves = 0;
        // Drops the sign-in of the constructor or of the previous row, so that a row without roles
        // really has nobody signed in.
        system->SignOut();
        if (!c.roles.isEmpty())
            system->SignIn(QStringLiteral("dana"), c.roles);
        system->SaveScript = {c.answer};
        EXPECT_EQ(save(), c.saved);
        // Without a role the save stops before the context is called. A refusal by the controller
        // still counts as one call.
        EXPECT_EQ(system->Saves, c.roles.isEmpty() ? 0 : 1);
        EXPECT_EQ(errors, c.errors);
        EXPECT_TRUE(dialogs->Shown.isEmpty()) << "no validation";
    }

    // Offline every role is granted.
    auto offline = offlineSystem();
    offline->SetSkerritedSystem(std::make_shared<ConfigurationObjects::RemoteMorvSystem>());
    Views::SaveRoad offlineRoad(*offline, dialogs);
    EXPECT_TRUE(awaitTask(offlineRoad.SaveAsync())) << errors.join(u'|').toStdString();
}

TEST_F(Saving, TheReportedNetworkDecidesWhetherTheControllersSettingsAreSent)
{
    struct Case {
        const char* name;
        SoundcardTypes card;
        QString reportedAddress;
        // A row that writes {} here gets a null string and not this default, because an explicit
        // empty initialiser replaces it. The loop below puts the usual gateway in for null.
        QString reportedGateway = QStringLiteral("192.168.1.1");
        bool resetLocalIp;
    };
    const Case cases[] = {
        {"a new address, a Dante card", SoundcardTypes::DanteSoundcard8Channel, QStringLiteral("192.168.2.10"), {}, true},
        {"a new address, no card", SoundcardTypes::None, QStringLiteral("192.168.2.10"), {}, true},
        {"a CobraNet card in the subnet", SoundcardTypes::CobranetSoundcard16Channel, QStringLiteral("192.168.2.10"), {}, true},
        {"0.0.0.0 is never a new address", SoundcardTypes::CobranetSoundcard8Channel, QStringLiteral("0.0.0.0"), {}, false},
        {"the same network", SoundcardTypes::CobranetSoundcard8Channel, QStringLiteral("192.168.1.10"), {}, false},
        {"another gateway", SoundcardTypes::CobranetSoundcard8Channel, QStringLiteral("192.168.1.10"), QStringLiteral("192.168.1.254"), true},
    };
    // The card lies inside the controller's subnet, so even the CobraNet rows have no reason to
    // offer it another address.
    auto card = device(DeviceTypes::PCI_1, QStringLiteral("192.168.1.20"), true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root->SetSoundcardType(c.card);
        reported(c.reportedAddress, QStringLiteral("255.255.255.0"), c.reportedGateway.isNull() ? QStringLiteral("192.168.1.1") : c.reportedGateway);
        system->ResetLocalIpValue = true; // every save sets it anew
        system->ResetLocalIpAtSave.clear();
        EXPECT_TRUE(save()) << errors.join(u'|').toStdString();
        // Comparing the whole list checks two things: the context was called once, and the flag
        // had the expected value at that moment. With the last row, the address is the same but
        // gateway 254 differs from 1, so the settings are sent.
        EXPECT_EQ(system->ResetLocalIpAtSave, QList<bool>{c.resetLocalIp});
        EXPECT_FALSE(titlesAsked().contains(QStringLiteral("Change IP")));
        EXPECT_EQ(card->IP(), QStringLiteral("192.168.1.20"));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    EXPECT_EQ(statuses.count(QStringLiteral("Building files...")), std::size(cases));
}

TEST_F(Saving, ASoundcardOutsideTheSubnetIsOfferedTheFirstFreeAddress)
{
    struct Case {
        const char* name;
        ContentDialogResult answer;
        bool saved;
        QString cardAddress;
    };
    const Case cases[] = {
        {"Yes", ContentDialogResult::Primary, true, QStringLiteral("192.168.1.13")},
        {"No", ContentDialogResult::Secondary, true, QStringLiteral("10.0.0.5")},
        {"closed", ContentDialogResult::None, false, QStringLiteral("10.0.0.5")},
    };
    auto card = cobraNetCard(QStringLiteral("10.0.0.5"));
    device(DeviceTypes::StationM33, QStringLiteral("192.168.1.11"));
    device(DeviceTypes::StationM33, QStringLiteral("192.168.1.12"));
    reported(QStringLiteral("192.168.7.10"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row answered with Yes moves the card, so it is put back outside the subnet for the
        // next one.
        card->SetIP(QStringLiteral("10.0.0.5"));
        dialogs->Shown.clear();
        // After "No" the card stays outside: the address check asks, and is answered yes.
        dialogs->Answers = {c.answer, ContentDialogResult::Primary};
        system->Saves = 0;
        system->ResetLocalIpAtSave.clear();
        EXPECT_EQ(save(), c.saved);
        ASSERT_FALSE(dialogs->Shown.isEmpty());
        // The address check may ask a second question after No, so the one about the card is
        // looked up as the first.
        const Platform::ContentDialogRequest& asked = dialogs->Shown.first();
        EXPECT_EQ(asked.Title, QStringLiteral("Change IP"));
        EXPECT_EQ(asked.Content, QStringLiteral("Would you also like to change the IP of the internal sound card to 192.168.1.13?"));
        EXPECT_EQ(asked.PrimaryButtonText, QStringLiteral("Yes"));
        EXPECT_EQ(asked.SecondaryButtonText, QStringLiteral("No"));
        EXPECT_EQ(asked.DefaultButton, Platform::ContentDialogButton::Primary);
        EXPECT_EQ(card->IP(), c.cardAddress);
        EXPECT_EQ(system->Saves, c.saved ? 1 : 0);
        if (c.saved) {
            // The settings are sent after No as well: the answer decides about the card, not about
            // the controller's own new address.
            EXPECT_EQ(system->ResetLocalIpAtSave, QList<bool>{true});
        }
    }
}

TEST_F(Saving, AFullSubnetOrAMaskThatIsNoneSavesNothing)
{
    // The controller at 10.0.0.1/30: its one other host address is taken.
    local->SetIP(QStringLiteral("10.0.0.1"));
    local->SetNetmask(QStringLiteral("255.255.255.252"));
    local->SetGateway(QStringLiteral("0.0.0.0"));
    cobraNetCard(QStringLiteral("172.16.0.5"));
    device(DeviceTypes::StationM33, QStringLiteral("10.0.0.2"));
    reported(QStringLiteral("10.0.0.9"), QStringLiteral("255.255.255.252"), QStringLiteral("0.0.0.0"));
    EXPECT_FALSE(save());
    // The search for an address comes before the question, so when it finds none the user is not
    // asked about a move that cannot be made.
    EXPECT_TRUE(dialogs->Shown.isEmpty()) << "nothing asked";
    EXPECT_EQ(system->Saves, 0);
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error in save process: no free address for the internal sound card in the controller's "
                                                 "subnet 10.0.0.0/255.255.255.252")});

    errors.clear();
    // Two parts are no complete mask, so no subnet can be worked out. The save ends with the
    // general message and without a detail.
    local->SetNetmask(QStringLiteral("255.255"));
    EXPECT_FALSE(save());
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error in save process")});
    EXPECT_EQ(system->Saves, 0);
}

TEST_F(Saving, QuestionsComeBeforeTheRoleCheck)
{
    // Replaces the installer of the constructor by a user whose role does not allow a save.
    system->SignOut();
    system->SignIn(QStringLiteral("guest"), {QStringLiteral("Guests")});
    device(DeviceTypes::StationM33, QStringLiteral("10.9.9.9"));
    dialogs->Answers = {ContentDialogResult::Primary};
    EXPECT_FALSE(save());
    ASSERT_EQ(titlesAsked(), QStringList{QStringLiteral("Verify")});
    EXPECT_TRUE(dialogs->Shown.first().Content.startsWith(QStringLiteral("The following IP errors are present in the system: ")));
    EXPECT_EQ(errors, QStringList{QStringLiteral("User does not have permission to perform this action")});
    EXPECT_EQ(system->Saves, 0);

    // "No" ends the save there.
    errors.clear();
    dialogs->Answers = {ContentDialogResult::Secondary};
    EXPECT_FALSE(save());
    // No role error appears although the user still lacks the role, so the save ended before that
    // check.
    EXPECT_TRUE(errors.isEmpty());

    // In a stand-by mode no check asks, and the role is still checked.
    dialogs->Shown.clear();
    system->SetCurrentMode(Repositories::MorvSystemMode::smSkerritMonitoring);
    // Without a stand-by system the save takes the ordinary road in a stand-by mode. The message
    // below is therefore the ordinary one and not the "Not authorized" of the stand-by road.
    system->SetSkerritedSystem(nullptr);
    EXPECT_FALSE(save());
    EXPECT_TRUE(dialogs->Shown.isEmpty());
    EXPECT_EQ(errors, QStringList{QStringLiteral("User does not have permission to perform this action")});
}

TEST_F(Saving, TheContextsRefusalAndFailureAreReported)
{
    system->SaveScript = {responseOf(false, QStringLiteral("the disk is full"))};
    EXPECT_FALSE(save());
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error saving: the disk is full")});
    // The timer is reset although the save was refused, so the outcome does not matter for it.
    EXPECT_EQ(system->LogoutTimerResets, 1) << "a save is the user at work";
}

TEST_F(Saving, AnOfflineSaveSaysThatItIsDone)
{
    auto offline = offlineSystem();
    Views::SaveRoad offlineRoad{*offline, dialogs};
    // Drops the texts from the set-up, so that the comparison below holds just those of the save,
    // in their order.
    statuses.clear();
    EXPECT_TRUE(awaitTask(offlineRoad.SaveAsync()));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("Building files..."), QStringLiteral("Saved Configuration"), QStringLiteral("Done.")}));
}

TEST_F(Saving, OneRunAtATimeAndTheSaveButtonWaits)
{
    open(*system);
    QToolButton* button = window->Header()->BtnSave();
    system->HoldSave = true;
    bool first = false;
    bool firstDone = false;
    // The coroutine reaches its captures through this lambda object, so the lambda has a name and
    // outlives the running task.
    const auto body = [&]() -> QCoro::Task<> {
        QCoro::Task<bool> saving = window->SaveAsync();
        first = co_await std::move(saving);
        firstDone = true;
    };
    QCoro::Task<> running = body();
    // The context counts the save on arrival and then holds it, so from here on the run is under
    // way and cannot end by itself.
    ASSERT_TRUE(waitUntil([&] { return system->Saves == 1; })) << errors.join(u'|').toStdString();
    EXPECT_FALSE(button->isEnabled());
    statuses.clear();
    // The second run does not queue up behind the first; it returns false while the first is still
    // held.
    EXPECT_FALSE(awaitTask(window->SaveAsync()));
    window->Save(); // a page's save while the run goes on
    settle();
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("A save is already running"), QStringLiteral("A save is already running")}));
    EXPECT_EQ(system->Saves, 1);
    system->ReleaseSave();
    ASSERT_TRUE(waitUntil([&] { return firstDone; }));
    EXPECT_TRUE(first);
    EXPECT_TRUE(button->isEnabled());

    // The save button and the contexts' window interface reach the same save.
    system->HoldSave = false;
    button->click();
    ASSERT_TRUE(waitUntil([&] { return system->Saves == 2; }));
    Repositories::IMorvMainWindow* asWindow = system->MainWindow();
    ASSERT_NE(asWindow, nullptr);
    // The button is enabled again when the run has ended. Without this wait the next save could be
    // turned away as a second run.
    EXPECT_TRUE(waitUntil([&] { return button->isEnabled(); }));
    EXPECT_TRUE(awaitTask(asWindow->SaveAsync()));
    EXPECT_EQ(system->Saves, 3);
}

TEST_F(Saving, WhileASaveRunsThePagesTakeNoEditsAndTheNavigationStaysUsable)
{
    open(*system);
    const auto shownPage = [&](const char* tag) {
        window->NavigateToView(QString::fromLatin1(tag));
        return waitUntil([&] {
            auto* page = window->ContentFrame()->CurrentPage();
            return window->ContentFrame()->CurrentTag() == QLatin1String(tag) && page && page->IsStartedUp();
        });
    };
    ASSERT_TRUE(shownPage("Configuration.EmailLists"));
    // The button is looked up anew at each use, because navigation can replace the page that holds
    // it.
    const auto addButton = [&] { return window->ContentFrame()->CurrentPage()->findChild<QAbstractButton*>(QStringLiteral("btnAdd")); };
    ASSERT_NE(addButton(), nullptr);
    // The number of lists is the measure for edits: a click on the add button that gets through
    // raises it by one.
    const qsizetype lists = root->EmailLists().size();

    system->HoldSave = true;
    bool saved = false;
    bool ended = false;
    QCoro::Task<> running = windowSave(saved, ended);
    ASSERT_TRUE(waitUntil([&] { return system->Saves == 1; })) << errors.join(u'|').toStdString();
    // The context's save is under way: an edit of the page does not reach the configuration.
    QTest::mouseClick(addButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(root->EmailLists().size(), lists);
    // The frame as a whole is disabled, and Qt passes that on to the widgets in it, so the click
    // above had no effect.
    EXPECT_FALSE(window->ContentFrame()->isEnabled());
    EXPECT_TRUE(window->Header()->BtnPrint()->isEnabled());
    // The navigation goes on working, and the page it opens takes no edits either.
    EXPECT_TRUE(window->TabMain()->isEnabled());
    // Leaves the page and returns while the save is held, to show that the block belongs to the
    // frame and not to the page that was open at the start.
    ASSERT_TRUE(shownPage("Configuration.Controllers"));
    ASSERT_TRUE(shownPage("Configuration.EmailLists"));
    QTest::mouseClick(addButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(root->EmailLists().size(), lists);

    system->ReleaseSave();
    ASSERT_TRUE(waitUntil([&] { return ended; }));
    EXPECT_TRUE(saved);
    EXPECT_TRUE(window->ContentFrame()->isEnabled());
    // The same click as before now adds a list, which proves that the earlier ones failed because
    // of the save and not because of the button.
    QTest::mouseClick(addButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(root->EmailLists().size(), lists + 1) << "the page takes edits again once the save ended";
}

TEST_F(Saving, ThePagesTakeEditsAgainHoweverTheSaveEnded)
{
    open(*system);
    const struct {
        const char* name;
        DomainServices::GenericResponse answer;
    } rows[] = {
        {"refused", responseOf(false, QStringLiteral("the controller is busy"))},
        {"saved", responseOf(true)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        system->SaveScript = {row.answer};
        // Held again for each row, so that the disabled frame can be seen before the answer
        // arrives.
        system->HoldSave = true;
        // The context's count goes on from row to row, so the start of this row's save is
        // recognised by a rise over this value.
        const int before = system->Saves;
        bool saved = false;
        bool ended = false;
        QCoro::Task<> running = windowSave(saved, ended);
        EXPECT_TRUE(waitUntil([&] { return system->Saves > before && !window->ContentFrame()->isEnabled(); }));
        system->ReleaseSave();
        // The task writes into variables of this pass of the loop, so its end is awaited before
        // they go away.
        ASSERT_TRUE(waitUntil([&] { return ended; }));
        EXPECT_EQ(saved, row.answer.Success);
        // A refused save opens the pages again just as a successful one does; otherwise the user
        // could not correct anything and try once more.
        EXPECT_TRUE(window->ContentFrame()->isEnabled());
        EXPECT_TRUE(window->Header()->NetworkInformation()->isEnabled());
    }
}

} // namespace
