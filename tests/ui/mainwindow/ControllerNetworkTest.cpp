// The controller's network in the window: adopting one at start-up, the stand-by choice, and
// editing and sending the settings (role and values checked), once against the test controller.
#include "ui/mainwindow/WindowFixture.h"

#include "services/contexts/ConnectedMorvContext.h"
#include "support/FakeController.h"
#include "ui/mainwindow/ControllerNetwork.h"
#include "ui/mainwindow/MainWindowHeader.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace WindowTest;
using DomainServices::NetworkDescription;
using Platform::ContentDialogResult;
using TestSupport::awaitTask;
using TestSupport::waitUntil;
using Views::ControllerNetwork;

namespace {

NetworkDescription network(const char* name, const char* address, const char* mask = "255.255.255.0", const char* gateway = "0.0.0.0")
{
    NetworkDescription n;
    n.Name = QString::fromLatin1(name);
    n.IpAddress = QString::fromLatin1(address);
    n.Netmask = QString::fromLatin1(mask);
    n.Gateway = QString::fromLatin1(gateway);
    // Shared by every description built here, so the MAC cannot tell two adapters of a test apart;
    // name, address, mask and gateway have to.
    n.MacAddress = QStringLiteral("00:11:22:33:44:55");
    return n;
}

class Network : public WindowFixture {
protected:
    // An hour is far longer than a test runs, so no tick is due between two steps of a test.
    Network() { services.Clock.Tick = std::chrono::hours(1); }
    // Dereferences the window's part, so a test calls it after open().
    ControllerNetwork& part() const { return *window->Network(); }
    // Fetched again on each call, so a check sees the local controller as it is now and not one
    // held from before the load.
    std::shared_ptr<ConfigurationObjects::Controllers::ILocalMorvController> local() const { return system->ConfigSystem()->LocalSystem(); }

    // Ready before the test body runs. A test that needs another mode first clears
    // repository->Systems and then makes its own system.
    std::shared_ptr<ScriptedOnlineContext> system = onlineSystem();
};

TEST_F(Network, TheControllersOwnAdapterIsAdoptedWithoutAQuestion)
{
    system->ConfigSystem()->LocalSystem()->SetIP(QStringLiteral("192.168.1.10"));
    // The second adapter's mask and gateway differ from the helper's defaults, so the checks below
    // can tell copied values from those of the first adapter.
    system->Networks = QList<NetworkDescription>{network("eth0", "10.0.0.5"), network("eth1", "192.168.1.10", "255.255.0.0", "192.168.0.1")};
    open(*system);
    EXPECT_TRUE(dialogs->Shown.isEmpty());
    EXPECT_EQ(system->SystemNetwork(), std::optional(system->Networks->at(1)));
    EXPECT_EQ(local()->Netmask(), std::optional<QString>(QStringLiteral("255.255.0.0")));
    EXPECT_EQ(local()->Gateway(), std::optional<QString>(QStringLiteral("192.168.0.1")));
    EXPECT_EQ(local()->DiscoveredIpAddresses(), (QStringList{QStringLiteral("10.0.0.5"), QStringLiteral("192.168.1.10")}));
    EXPECT_EQ(part().OriginalNetwork(), system->SystemNetwork());
}

TEST_F(Network, NoThenYesAdoptsTheSecondAdapter)
{
    system->ConfigSystem()->LocalSystem()->SetIP(QStringLiteral("192.168.1.99"));
    system->Networks = QList<NetworkDescription>{network("eth0", "10.0.0.5"), network("eth1", "10.1.0.5", "255.255.0.0"), network("eth2", "10.2.0.5")};
    // Used up in order: Secondary turns eth0 down, Primary takes eth1. They are set before open()
    // because the questions come during start-up.
    dialogs->Answers = {ContentDialogResult::Secondary, ContentDialogResult::Primary};
    open(*system);
    // Stops the test on a wrong count, since the next two lines index the list.
    ASSERT_EQ(dialogs->Shown.size(), 2) << "the third is not asked";
    EXPECT_EQ(dialogs->Shown[0].Content, QStringLiteral("New network detected (eth0) at 10.0.0.5.  Use as controller network?"));
    EXPECT_EQ(dialogs->Shown[1].Content, QStringLiteral("New network detected (eth1) at 10.1.0.5.  Use as controller network?"));
    EXPECT_EQ(local()->IP(), std::optional<QString>(QStringLiteral("10.1.0.5")));
    EXPECT_EQ(system->SystemNetwork(), std::optional(system->Networks->at(1)));
}

TEST_F(Network, NoAdaptersOrAFailedQueryAreReported)
{
    // Both cases have an empty adapter list; FailNetworks alone decides which of the two messages
    // is expected.
    struct Case {
        const char* name;
        bool fail;
        QString error;
    };
    const Case cases[] = {
        {"no adapters", false, QStringLiteral("Error retrieving network properties")},
        {"the query fails", true, QStringLiteral("Error getting network properties")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The error list and the repository outlive a round. Emptying them lets the check below
        // demand exactly one error from this round's system.
        errors.clear();
        repository->Systems.clear();
        auto tested = onlineSystem();
        tested->Networks = QList<NetworkDescription>();
        tested->FailNetworks = c.fail;
        open(*tested);
        EXPECT_EQ(errors, QStringList{c.error});
    }
}

TEST_F(Network, AStandbyWindowTakesItsOnlyAdapterOrAsks)
{
    repository->Systems.clear();
    auto standby = onlineSystem(Repositories::MorvSystemMode::smSkerritMonitoring);
    standby->Networks = QList<NetworkDescription>{network("eth0", "10.0.0.7")};
    open(*standby);
    // The adapter may be adopted after open() has returned, so the test waits for it before it
    // looks at the dialogs and the title.
    ASSERT_TRUE(waitUntil([&] { return standby->SystemNetwork().has_value(); }));
    EXPECT_TRUE(dialogs->Shown.isEmpty());
    EXPECT_EQ(window->Title(), QStringLiteral("WQR: Skerrit at 10.0.0.7"));

    repository->Systems.clear();
    auto two = onlineSystem(Repositories::MorvSystemMode::smSkerritMonitoring);
    // The masks differ, so the text of the second question shows that it describes eth1 and not
    // eth0.
    two->Networks = QList<NetworkDescription>{network("eth0", "10.0.0.7"), network("eth1", "10.0.1.7", "255.255.254.0")};
    // The first window asked nothing, so the two dialogs counted below both belong to this one.
    dialogs->Answers = {ContentDialogResult::Secondary, ContentDialogResult::Primary};
    open(*two);
    ASSERT_TRUE(waitUntil([&] { return two->SystemNetwork().has_value(); }));
    ASSERT_EQ(dialogs->Shown.size(), 2);
    EXPECT_EQ(dialogs->Shown[1].Content, QStringLiteral("Network properties: 10.0.1.7/255.255.254.0\nUse this network?"));
    EXPECT_EQ(two->SystemNetwork()->IpAddress, std::optional<QString>(QStringLiteral("10.0.1.7")));
}

class NetworkEditing : public Network {
protected:
    NetworkEditing()
    {
        repository->Systems.clear();
        // Replaces the system made by the base class, so local() and the tests work on this one.
        // Its network is set before open(), so the window starts with it.
        system = onlineSystem(Repositories::MorvSystemMode::smM236Tel);
        system->SetSystemNetwork(network("eth0", "10.0.0.7", "255.255.255.0", "10.0.0.1"));
        open(*system);
    }
    // Types into the three boxes and saves. It does not start editing, so doubleTap() comes first;
    // a send that is accepted still has to be waited for afterwards.
    void edit(const QString& address, const QString& mask, const QString& gateway) const
    {
        auto* header = window->Header();
        header->EdtNetworkAddress()->setText(address);
        header->EdtNetworkMask()->setText(mask);
        header->EdtNetworkGateway()->setText(gateway);
        header->BtnSaveNetwork()->click();
        settle();
    }
    void doubleTap() const
    {
        // The click goes to the first label found inside the network panel, not to the panel
        // itself, so the panel must hold at least one label.
        QTest::mouseDClick(window->Header()->NetworkInformation()->findChildren<QLabel*>().first(), Qt::LeftButton);
    }
};

// One window goes through all the steps, so their order matters: each sign-in or mode change
// builds on the state the step before it left.
TEST_F(NetworkEditing, OnlyAnInstallerEditsAndOnlyInTheStandbyAndTelephoneModes)
{
    doubleTap();
    EXPECT_FALSE(window->IsEditingNetworkInformation()) << "nobody signed in";
    system->SignIn(QStringLiteral("op"), {QStringLiteral("WQR Users")});
    doubleTap();
    EXPECT_FALSE(window->IsEditingNetworkInformation()) << "not an installer";
    system->SignIn(QStringLiteral("dana"), {QStringLiteral("WQR Installers")});
    doubleTap();
    ASSERT_TRUE(window->IsEditingNetworkInformation());
    EXPECT_EQ(window->Header()->EdtNetworkAddress()->text(), QStringLiteral("10.0.0.7"));

    // Signed out while editing: nothing is sent.
    system->SignOut();
    edit(QStringLiteral("10.0.0.8"), QStringLiteral("255.255.255.0"), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(errors, QStringList{QStringLiteral("User does not have permission to perform this action")});
    EXPECT_TRUE(system->NetworkSends.isEmpty());

    // In smMORV a double-tap does nothing.
    system->SignIn(QStringLiteral("dana"), {QStringLiteral("WQR Installers")});
    system->SetCurrentMode(Repositories::MorvSystemMode::smMORV);
    doubleTap();
    EXPECT_FALSE(window->IsEditingNetworkInformation());
}

TEST_F(NetworkEditing, OnlySettingsThatMakeANetworkAreSent)
{
    system->SignIn(QStringLiteral("dana"), {QStringLiteral("WQR Installers")});
    // The reason is the tail of the error text; the loop puts the common opening in front of it.
    struct Case {
        const char* name;
        QString address, mask, gateway;
        QString reason;
    };
    const Case cases[] = {
        {"no address", QStringLiteral("10.0.0"), QStringLiteral("255.255.255.0"), QStringLiteral("10.0.0.1"),
         QStringLiteral("the address '10.0.0' is not an IPv4 address")},
        {"a mask with a gap", QStringLiteral("10.0.0.8"), QStringLiteral("255.0.255.0"), QStringLiteral("10.0.0.1"),
         QStringLiteral("the netmask 255.0.255.0 is not contiguous")},
        {"a mask that is none", QStringLiteral("10.0.0.8"), QStringLiteral("/24"), QStringLiteral("10.0.0.1"),
         QStringLiteral("the netmask '/24' is not an IPv4 address")},
        {"a gateway elsewhere", QStringLiteral("10.0.0.8"), QStringLiteral("255.255.255.0"), QStringLiteral("10.0.1.1"),
         QStringLiteral("the gateway 10.0.1.1 is not in the subnet of 10.0.0.8/255.255.255.0")},
        {"no gateway", QStringLiteral("10.0.0.8"), QStringLiteral("255.255.255.0"), QString(),
         QStringLiteral("the gateway '' is not an IPv4 address")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        doubleTap();
        edit(c.address, c.mask, c.gateway);
        EXPECT_EQ(errors, QStringList{QStringLiteral("Network settings not sent: ") + c.reason});
        // The send list is not emptied between rounds, so this also covers the rounds before.
        EXPECT_TRUE(system->NetworkSends.isEmpty());
        EXPECT_TRUE(window->IsEditingNetworkInformation()) << "what was typed stays";
        EXPECT_EQ(window->Header()->EdtNetworkAddress()->text(), c.address);
        // A refused save leaves editing on; it is ended here so that the next round's double-tap
        // starts it afresh.
        window->SetIsEditingNetworkInformation(false);
    }

    // Unchanged settings, whatever the name: nothing to send.
    statuses.clear();
    doubleTap();
    edit(QStringLiteral("10.0.0.7"), QStringLiteral("255.255.255.0"), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(statuses, QStringList{QStringLiteral("No Network Changes Detected")});
    EXPECT_FALSE(window->IsEditingNetworkInformation());

    // A gateway of 0.0.0.0 is none; the old address goes with the new one.
    doubleTap();
    edit(QStringLiteral("10.0.5.20"), QStringLiteral("255.255.0.0"), QStringLiteral("0.0.0.0"));
    ASSERT_TRUE(waitUntil([&] { return system->NetworkSends.size() == 1; }));
    EXPECT_EQ(system->NetworkSends.first(), (QStringList{QStringLiteral("10.0.5.20"), QStringLiteral("255.255.0.0"), QStringLiteral("0.0.0.0"),
                                                         QStringLiteral("10.0.0.7")}));
    EXPECT_TRUE(statuses.contains(QStringLiteral("Setting Network Properties to 10.0.5.20/255.255.0.0/0.0.0.0")));
    // After the send the system already holds the new address, while the part's original network
    // stays at 10.0.0.7.
    EXPECT_EQ(system->SystemNetwork()->IpAddress, std::optional<QString>(QStringLiteral("10.0.5.20")));
    EXPECT_EQ(part().OriginalNetwork()->IpAddress, std::optional<QString>(QStringLiteral("10.0.0.7")));
}

// Once against the test controller.
TEST_F(WindowFixture, TheNetworkSettingsReachTheController)
{
    TestSupport::FakeController controller;
    // Started before its port is read, as the address given to the context below includes that
    // port.
    controller.start();
    auto root = rootOf(OnlineId, QStringLiteral("Hall"));
    Repositories::ConnectedMorvContext context(root);
    context.SetIpAddress(QStringLiteral("127.0.0.1:%1").arg(controller.port()));
    context.SetSystemNetwork(network("eth0", "10.0.0.7", "255.255.255.0", "10.0.0.1"));
    Views::MainWindowHeader header;
    // Built without a window, on a real context and a bare header. It is declared after both, so
    // it is destroyed before them.
    ControllerNetwork part(context, header, [] {});
    // No window passes the starting network on here, so the test does it by hand.
    part.NetworkChanged(context.SystemNetwork());
    // Waits for the send to finish, so the call is on record when the next line reads it.
    awaitTask(part.SendNetworkPropertiesAsync(network("eth0", "10.0.0.9", "255.255.255.0", "10.0.0.1")));
    const auto calls = controller.soapCalls(QStringLiteral("SetNetworkProperties"));
    ASSERT_EQ(calls.size(), 1);
    // Collected in the order they were sent. A parameter without text becomes "(nil)" instead of
    // dropping out, so the others keep their places.
    QStringList sent;
    for (const auto& parameter : calls.first().SoapParameters)
        sent.append(parameter.Text().value_or(QStringLiteral("(nil)")));
    EXPECT_EQ(sent, (QStringList{QStringLiteral("10.0.0.9"), QStringLiteral("255.255.255.0"), QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.7")}));
}

} // namespace
