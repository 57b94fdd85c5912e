// Devices that take their address from their owner, down a chain to the local controller: each
// reads its owner's current address, also after something on the chain changed. Internal devices
// are named after their owners the same way.
#include "config/controllers/IController.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "core/Messages.h"
#include "model/records/Morv.h"
#include "support/ObjectLoad.h"
#include "support/OwnerChain.h"
#include "support/ScriptedDialogHost.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using ConfigurationObjects::Devices::Device;
using Types::DeviceTypes;

class DeviceAddressChainTest : public ::testing::Test {
public:
    DeviceAddressChainTest()
    {
        GUI::Messages::SetDialogHost(host);
        // Five relays, the first owned by the controller, each further one by the one before.
        const Model::Morv record = TestSupport::OwnerChainSite(DeviceTypes::LogicRelayA, 5);
        root = TestSupport::LoadObjects(record);
    }
    ~DeviceAddressChainTest() override
    {
        // A load switches the process's action-list refresh on; the tests of single devices
        // after this one start from the switch as it was.
        Device::SetRefreshActionList(refreshBefore);
        GUI::Messages::SetDialogHost(nullptr);
    }

    Device& device(qint32 id) { return dynamic_cast<Device&>(*root->DeviceByID(id)); }
    /// Every relay's address, from the first to the last.
    QStringList addresses()
    {
        QStringList all;
        for (qint32 id = 1; id <= 5; ++id)
            all.append(device(id).IP());
        return all;
    }
    static QStringList fiveTimes(const char* address) { return QStringList(5, QString::fromLatin1(address)); }
    QStringList withTail(const char* head, const char* tail, qsizetype heads)
    {
        QStringList all(heads, QString::fromLatin1(head));
        while (all.size() < 5)
            all.append(QString::fromLatin1(tail));
        return all;
    }

    /// A change and every relay's address after it.
    struct Step {
        const char* what;
        std::function<void(DeviceAddressChainTest&)> change;
        QStringList expected;
    };
    /// Makes each change in turn; after each, the last relay's address is asked first, then every
    /// one from the first, then every one again with nothing changed: the same answers each way.
    void follow(std::initializer_list<Step> steps)
    {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.change(*this);
            EXPECT_EQ(device(5).IP(), step.expected.last());
            EXPECT_EQ(addresses(), step.expected);
            EXPECT_EQ(addresses(), step.expected);
        }
    }

    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
    const bool refreshBefore = Device::RefreshActionList();
    std::shared_ptr<ConfigurationObjects::Morv> root;
};

TEST_F(DeviceAddressChainTest, EveryDeviceFollowsAChangeAnywhereOnItsChain)
{
    // Read from the far end first, then from the near end: the same answers either way.
    EXPECT_EQ(device(5).IP(), QStringLiteral("127.0.10.2"));
    EXPECT_EQ(addresses(), fiveTimes("127.0.10.2"));

    follow({
        {"the controller moves",
         [](DeviceAddressChainTest& t) { t.root->LocalSystem()->SetIP(QStringLiteral("127.0.20.2")); }, fiveTimes("127.0.20.2")},
        {"a middle owner becomes a unit with an address of its own",
         [](DeviceAddressChainTest& t) { t.device(3).SetType(DeviceTypes::LIR); },
         withTail("127.0.20.2", "127.0.0.1", 2)},
        {"a relay leaves the chain and keeps the address it had",
         [](DeviceAddressChainTest& t) { t.device(4).SetOwnerDeviceID(std::nullopt); },
         QStringList{"127.0.20.2", "127.0.20.2", "127.0.0.1", "127.0.0.1", "127.0.0.1"}},
        {"the relay that left is given an address: its device follows",
         [](DeviceAddressChainTest& t) { t.device(4).SetIP(QStringLiteral("127.0.30.4")); },
         QStringList{"127.0.20.2", "127.0.20.2", "127.0.0.1", "127.0.30.4", "127.0.30.4"}},
        {"the last relay moves to the first",
         [](DeviceAddressChainTest& t) { t.device(5).SetOwnerDeviceID(1); },
         QStringList{"127.0.20.2", "127.0.20.2", "127.0.0.1", "127.0.30.4", "127.0.20.2"}},
        {"the controller moves again",
         [](DeviceAddressChainTest& t) { t.root->LocalSystem()->SetIP(QStringLiteral("127.0.40.2")); },
         QStringList{"127.0.40.2", "127.0.40.2", "127.0.0.1", "127.0.30.4", "127.0.40.2"}},
    });
}

TEST_F(DeviceAddressChainTest, EveryDeviceFollowsAChangeThatIsReadOrStoredWithoutANotice)
{
    // Every address asked once: each one stands, far down the chain too, until what it comes from
    // changes, also where that change is a record read, a stored list or a device that arrives.
    ASSERT_EQ(addresses(), fiveTimes("127.0.10.2"));

    follow({
        {"a middle relay's record is read again without its owner and with an address of its own",
         [](DeviceAddressChainTest& t) {
             Model::Devices::Device record;
             t.device(3).ApplyToModel(record);
             record.OwnerDeviceID = std::nullopt;
             record.Network.emplace().IpAddress = QStringLiteral("127.0.30.3");
             t.device(3).ParseModel(record);
         },
         withTail("127.0.10.2", "127.0.30.3", 2)},
        {"its address list is stored", [](DeviceAddressChainTest& t) { t.device(3).StoreIPAddresses({QStringLiteral("127.0.30.4")}); },
         withTail("127.0.10.2", "127.0.30.4", 2)},
        {"the last relay names an owner the site does not hold", [](DeviceAddressChainTest& t) { t.device(5).SetOwnerDeviceID(9); },
         withTail("127.0.10.2", "127.0.30.4", 2)},
        {"the owner it names arrives with an address of its own",
         [](DeviceAddressChainTest& t) {
             auto relay = std::make_shared<Device>(t.root.get(), DeviceTypes::LogicRelayA);
             relay->SetID(9);
             relay->StoreIPAddresses({QStringLiteral("127.0.70.9")});
             t.root->AddDevice(relay);
         },
         QStringList{"127.0.10.2", "127.0.10.2", "127.0.30.4", "127.0.30.4", "127.0.70.9"}},
        {"the controller moves: the relays under it follow, the others keep theirs",
         [](DeviceAddressChainTest& t) { t.root->LocalSystem()->SetIP(QStringLiteral("127.0.20.2")); },
         QStringList{"127.0.20.2", "127.0.20.2", "127.0.30.4", "127.0.30.4", "127.0.70.9"}},
    });
}

TEST_F(DeviceAddressChainTest, ADeviceFollowsANewOwnerWithAnAddressOfItsOwn)
{
    ASSERT_EQ(device(5).IP(), QStringLiteral("127.0.10.2"));
    // A bridge, whose address is its CobraNet address, joins; relay 3 moves under it.
    auto bridge = std::make_shared<Device>(root.get(), DeviceTypes::AudioBridgeCobranet);
    bridge->SetID(10);
    bridge->SetLocalCobraNetIP(QStringLiteral("127.0.50.2"));
    root->AddDevice(bridge);
    EXPECT_EQ(device(5).IP(), QStringLiteral("127.0.10.2")) << "not its owner yet";
    device(3).SetOwnerDeviceID(10);
    EXPECT_EQ(addresses(), withTail("127.0.10.2", "127.0.50.2", 2));
    bridge->SetLocalCobraNetIP(QStringLiteral("127.0.50.3"));
    EXPECT_EQ(device(5).IP(), QStringLiteral("127.0.50.3"));
    EXPECT_EQ(addresses(), withTail("127.0.10.2", "127.0.50.3", 2));
}

TEST_F(DeviceAddressChainTest, InternalDevicesFollowANewNameAnywhereOnTheirChain)
{
    root->LocalSystem()->SetDescription(QStringLiteral("Console"));
    for (qint32 id = 1; id <= 3; ++id) {
        device(id).SetType(DeviceTypes::InternalAudioDevice);
        device(id).SetDeviceName(QStringLiteral("in%1").arg(id));
    }
    // Asked from the near end (each after its owner, as a save asks), then from the far end.
    const auto names = [this] {
        QStringList all;
        for (qint32 id = 1; id <= 3; ++id)
            all.append(device(id).DisplayString());
        all.append(*device(3).Description());
        return all;
    };
    const auto farFirst = [this, &names] {
        const QString last = device(3).DisplayString();
        const QStringList all = names();
        EXPECT_EQ(last, all.at(2));
        return all;
    };
    EXPECT_EQ(names(), QStringList({"Console (Internal:in1)", "Console (Internal:in1) (Internal:in2)",
                                    "Console (Internal:in1) (Internal:in2) (Internal:in3)",
                                    "Console (Internal:in1) (Internal:in2) (Internal Audio Device)"}));

    device(2).SetDeviceName(QStringLiteral("mid"));
    EXPECT_EQ(farFirst(), QStringList({"Console (Internal:in1)", "Console (Internal:in1) (Internal:mid)",
                                       "Console (Internal:in1) (Internal:mid) (Internal:in3)",
                                       "Console (Internal:in1) (Internal:mid) (Internal Audio Device)"}));
    root->LocalSystem()->SetDescription(QStringLiteral("Desk"));
    EXPECT_EQ(names(), QStringList({"Desk (Internal:in1)", "Desk (Internal:in1) (Internal:mid)",
                                    "Desk (Internal:in1) (Internal:mid) (Internal:in3)",
                                    "Desk (Internal:in1) (Internal:mid) (Internal Audio Device)"}));
    // The middle one moves to the controller: the last follows it.
    device(2).SetOwnerDeviceID(-1);
    EXPECT_EQ(names(), QStringList({"Desk (Internal:in1)", "Desk (Internal:mid)", "Desk (Internal:mid) (Internal:in3)",
                                    "Desk (Internal:mid) (Internal Audio Device)"}));
}

} // namespace
