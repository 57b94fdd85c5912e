// Pictures of the system window for a person to look at: offline, and online with a signed-in
// user, faults and an open error bar; and the questions of the save.
#include "ui/mainwindow/WindowFixture.h"

#include "config/devices/Device.h"
#include "config/faults/DisplayFault.h"
#include "config/faults/FaultDescription.h"
#include "config/faults/FaultDescriptionManager.h"
#include "support/Screenshots.h"
#include "ui/framework/ErrorBar.h"
#include "ui/framework/page/PageNavigator.h"
#include "ui/framework/page/QivPageBase.h"
#include "ui/mainwindow/LoginStatus.h"
#include "ui/mainwindow/MainWindowHeader.h"
#include "ui/mainwindow/SaveRoad.h"
#include "platform/ContentDialog.h"
#include "platform/ContentDialogHost.h"

#include <QApplication>

#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace WindowTest;
using TestSupport::waitUntil;

namespace {

// Brings the window, or the save road on its own, into a chosen state and writes a screenshot of
// it under a fixed name. The window pictures wait until the page has started up and then settle,
// so that the grab shows finished content. The question pictures use a real dialog host, since a
// grab needs a dialog on the screen. The expectations guard the state that the pictures are meant
// to show.
class Pictures : public WindowFixture {
protected:
    /// The content dialog that shows, once it does.
    static Platform::ContentDialog* openDialog()
    {
        // Stays null when no dialog shows before the wait runs out, so a caller has to check the
        // result.
        Platform::ContentDialog* found = nullptr;
        waitUntil([&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                // A dialog object can exist while it is hidden, so a top-level widget of the right
                // type is not enough.
                if (auto* dialog = qobject_cast<Platform::ContentDialog*>(widget); dialog && dialog->isVisible())
                    found = dialog;
            }
            return found != nullptr;
        });
        return found;
    }
    /// Starts a save, grabs the first question it asks, and closes it without an answer.
    void pictureOfTheFirstQuestion(Repositories::IMorvContext& system, const QString& name)
    {
        // The messages and the road share this host, so a question put through either one shows as
        // a real dialog that openDialog can find.
        auto host = std::make_shared<Platform::ContentDialogHost>();
        GUI::Messages::SetDialogHost(host);
        Views::SaveRoad road(system, host);
        // The task starts running at once and suspends at its first question. It is kept here so
        // that it can be finished after the picture.
        QCoro::Task<bool> saving = road.SaveAsync();
        Platform::ContentDialog* dialog = openDialog();
        // A failure here leaves this helper alone; the test that called it goes on with its next
        // line.
        ASSERT_NE(dialog, nullptr);
        dialog->adjustSize();
        TestSupport::saveScreenshot(*dialog, name);
        // The question is closed before the task is awaited, because the save cannot end while its
        // question is open.
        dialog->reject();
        EXPECT_FALSE(TestSupport::awaitTask(std::move(saving))) << "closed without an answer: nothing saved";
    }
    std::shared_ptr<ConfigurationObjects::Devices::Device> device(ConfigurationObjects::Morv& root, Types::DeviceTypes type,
                                                                  const QString& name, const QString& address)
    {
        auto made = std::make_shared<ConfigurationObjects::Devices::Device>(&root, type);
        root.AddDevice(made);
        made->SetDescription(name);
        made->SetIP(address);
        return made;
    }

    bool startedUp(const QString& tag) const
    {
        // The tag is checked together with the page: the frame may have no page yet, and a page
        // that is shown may still have its start-up ahead of it.
        return waitUntil([&] {
            auto* page = window->ContentFrame()->CurrentPage();
            return window->ContentFrame()->CurrentTag() == tag && page && page->IsStartedUp();
        });
    }
};

} // namespace

TEST_F(Pictures, OfflineWindow)
{
    auto system = offlineSystem(QStringLiteral("Terminal 2 Paging"));
    open(*system);
    ASSERT_TRUE(startedUp(QStringLiteral("Configuration.Controllers")));
    window->NavigationItem(QStringLiteral("MnuConfiguration"))->setExpanded(true);
    settle();
    TestSupport::saveScreenshot(*window, QStringLiteral("main-window-offline"));
}

TEST_F(Pictures, OnlineWindow)
{
    auto system = onlineSystem(MorvSystemMode::smMORV, QStringLiteral("Terminal 2 Paging"));
    system->Versions = {{QStringLiteral("WQR"), QStringLiteral("14.2.7")}, {QStringLiteral("Audio Engine"), QStringLiteral("3.1.0")},
                        {QStringLiteral("Orn"), QStringLiteral("1.0.0.0")}};
    DomainServices::NetworkDescription network;
    network.IpAddress = QStringLiteral("10.20.1.5");
    network.Netmask = QStringLiteral("255.255.255.0");
    network.Gateway = QStringLiteral("10.20.1.1");
    system->SetSystemNetwork(network);
    auto root = system->ConfigSystem();
    root->AddFault(std::make_shared<ConfigurationObjects::DisplayFault>(root.get(), 1, 4, 2));
    root->AddFault(std::make_shared<ConfigurationObjects::DisplayFault>(root.get(), 2, 35, 7));
    auto* manager = dynamic_cast<ConfigurationObjects::Faults::FaultDescriptionManager*>(root->FaultManager());
    manager->AddFaultException(std::make_shared<ConfigurationObjects::Faults::FaultDescription>(manager));

    open(*system);
    system->SignIn(QStringLiteral("dana"), {QStringLiteral("WQR Installers")});
    DomainServices::ApplicationUser user;
    user.Name = QStringLiteral("dana");
    user.DisplayName = QStringLiteral("Dana Operator");
    system->SetCurrentUser(user);
    // The user is set before the signals are emitted by hand, so that a slot which reads the
    // current user finds the display name.
    emit system->Events().LoggedIn();
    emit system->OnlineStatusChanged(true);
    window->NavigationItem(QStringLiteral("MnuConfiguration"))->setExpanded(true);
    window->NavigateToView(QStringLiteral("Configuration.Devices"));
    ASSERT_TRUE(startedUp(QStringLiteral("Configuration.Devices")));
    // Marks the devices item in the tree for the picture; the page itself was opened by its tag
    // above.
    window->TabMain()->setCurrentItem(window->NavigationItem(QStringLiteral("MnuConfiguration"))->child(1));
    GUI::Messages::SendError(QStringLiteral("Error loading zone documents: the controller did not answer"));
    ASSERT_TRUE(waitUntil([&] { return window->ErrorBox()->IsOpen(); }));
    // The error bar and the logout controls appear in their own time, so both are awaited before
    // the grab.
    ASSERT_TRUE(waitUntil([&] { return window->Header()->BtnLogin()->LogoutControls()->isVisible(); }));
    settle();
    EXPECT_TRUE(window->Header()->BtnFault()->isVisible());
    EXPECT_TRUE(window->Header()->NetworkInformation()->isVisible());
    TestSupport::saveScreenshot(*window, QStringLiteral("main-window-online"));
}

TEST_F(Pictures, SaveQuestions)
{
    auto system = onlineSystem(MorvSystemMode::smMORV, QStringLiteral("Terminal 2 Paging"));
    system->SignIn(QStringLiteral("dana"), {QStringLiteral("WQR Installers")});
    auto root = system->ConfigSystem();
    auto local = root->LocalSystem();
    local->SetIP(QStringLiteral("192.168.1.10"));
    local->SetNetmask(QStringLiteral("255.255.255.0"));
    local->SetGateway(QStringLiteral("192.168.1.1"));
    device(*root, Types::DeviceTypes::StationM33, QStringLiteral("Gate 4 station"), QStringLiteral("10.20.1.5"));
    device(*root, Types::DeviceTypes::StationM33, QStringLiteral("Gate 5 station"), QStringLiteral("10.20.1.6"));
    pictureOfTheFirstQuestion(*system, QStringLiteral("save-precheck-question"));

    // The controller now answers at another address, and a CobraNet sound card is outside the subnet.
    root->SetSoundcardType(Types::SoundcardTypes::CobranetSoundcard8Channel);
    auto card = device(*root, Types::DeviceTypes::PCI_1, QStringLiteral("Sound card"), QStringLiteral("172.16.0.5"));
    // The owner -1 marks the card as the controller's internal one, which the question about the
    // sound card is about.
    card->SetOwnerDeviceID(-1);
    DomainServices::NetworkDescription moved;
    moved.IpAddress = QStringLiteral("192.168.7.10");
    moved.Netmask = QStringLiteral("255.255.255.0");
    moved.Gateway = QStringLiteral("192.168.7.1");
    system->SetSystemNetwork(moved);
    // The stations are still outside the subnet, but the question about the card comes before the
    // address check, so it is the first one and the one pictured.
    pictureOfTheFirstQuestion(*system, QStringLiteral("change-ip-dialog"));
    // Covers both runs: neither closed question let the save reach the context.
    EXPECT_EQ(system->Saves, 0);
}
