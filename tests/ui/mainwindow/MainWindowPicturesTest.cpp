// Pictures of the system window for a person to look at: offline, and online with a signed-in
// user, faults and an open error bar.
#include "ui/mainwindow/WindowFixture.h"

#include "config/faults/FaultDescription.h"
#include "config/faults/FaultDescriptionManager.h"
#include "core/DisplayFault.h"
#include "support/Screenshots.h"
#include "ui/framework/ErrorBar.h"
#include "ui/framework/page/PageNavigator.h"
#include "ui/framework/page/QivPageBase.h"
#include "ui/mainwindow/LoginStatus.h"
#include "ui/mainwindow/MainWindowHeader.h"

#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace WindowTest;
using TestSupport::waitUntil;

namespace {

class Pictures : public WindowFixture {
protected:
    bool startedUp(const QString& tag) const
    {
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
    emit system->Events().LoggedIn();
    emit system->OnlineStatusChanged(true);
    window->NavigationItem(QStringLiteral("MnuConfiguration"))->setExpanded(true);
    window->NavigateToView(QStringLiteral("Configuration.Devices"));
    ASSERT_TRUE(startedUp(QStringLiteral("Configuration.Devices")));
    window->TabMain()->setCurrentItem(window->NavigationItem(QStringLiteral("MnuConfiguration"))->child(1));
    GUI::Messages::SendError(QStringLiteral("Error loading zone documents: the controller did not answer"));
    ASSERT_TRUE(waitUntil([&] { return window->ErrorBox()->IsOpen(); }));
    ASSERT_TRUE(waitUntil([&] { return window->Header()->BtnLogin()->LogoutControls()->isVisible(); }));
    settle();
    EXPECT_TRUE(window->Header()->BtnFault()->isVisible());
    EXPECT_TRUE(window->Header()->NetworkInformation()->isVisible());
    TestSupport::saveScreenshot(*window, QStringLiteral("main-window-online"));
}
