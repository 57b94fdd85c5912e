/*
 * Checks how CobraNet transmitters and receivers read, store, validate and write their role,
 * bundle number and channel count. The fake device keeps both kinds of bundle in public stores and
 * shows them through read-only views, so a test appends an object and the code under test reaches
 * it by way of the owner. Two such devices share one root, which lets the duplicate rule be tried
 * within a device and across devices. The tests go from role texts, through the zeroing done by
 * the Unused role and its undo, to the validation rules, IDs and display texts.
 */
#include "config/devices/endpoints/CobranetReceiver.h"
#include "config/devices/endpoints/CobranetTransmitter.h"
#include "support/FakeDevice.h"
#include "support/FakeMorv.h"

#include <gtest/gtest.h>

namespace {

using ConfigurationObjects::Devices::CobranetReceiver;
using ConfigurationObjects::Devices::CobranetTransmitter;
using Types::CobranetReceiverTypes;
using Types::CobranetTransmitterTypes;
namespace Interfaces = ConfigurationObjects::Devices::Interfaces;

/// A device that holds CobraNet bundles.
class CobranetDevice : public TestSupport::FakeDevice,
                       public Interfaces::ICobranetTransmitterOwner,
                       public Interfaces::ICobranetReceiverOwner {
public:
    CobranetDevice(ConfigurationObjects::IMorv* system, qint32 id, QString name)
        : FakeDevice(system, Types::DeviceTypes::AudioBridgeCobranet, id)
    {
        Name = std::move(name);
    }

    // Sets the number and count before the role, because switching a transmitter to Unused zeroes
    // both. The channel count goes in as given, so 9 and -1 reach the validator unaltered. The
    // shared pointer lets a test go on changing the transmitter after it has joined the store.
    std::shared_ptr<CobranetTransmitter> transmitter(qint32 bundle, CobranetTransmitterTypes role, qint32 channels = 2)
    {
        auto transmitter = std::make_shared<CobranetTransmitter>(this);
        transmitter->SetBundle(bundle);
        transmitter->SetNumberOfChannels(channels);
        transmitter->SetType(role);
        TransmitterStore.Append(transmitter);
        return transmitter;
    }

    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::ICobranetTransmitter>>& RawTransmitters() override
    {
        return m_transmitterView;
    }
    const GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::ICobranetReceiver>>& Receivers() override
    {
        return m_receiverView;
    }

    // The views below are initialised from these stores, and members are built in declaration
    // order, so the stores must stay above them.
    GUI::ObservableList<std::shared_ptr<Interfaces::ICobranetTransmitter>> TransmitterStore;
    GUI::ObservableList<std::shared_ptr<Interfaces::ICobranetReceiver>> ReceiverStore;

private:
    GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::ICobranetTransmitter>> m_transmitterView{TransmitterStore};
    GUI::ReadOnlyObservableList<std::shared_ptr<Interfaces::ICobranetReceiver>> m_receiverView{ReceiverStore};
};

class CobranetBundles : public ::testing::Test {
protected:
    // The duplicate rule has to reach a transmitter on another device, so both devices are put
    // under one root.
    void SetUp() override
    {
        root->AddDevice(bridge);
        root->AddDevice(other);
    }

    // Turns the validator's result into text that can be compared directly. An empty string stands
    // for a passed check, since a null QString equals an empty one.
    static QString failure(CobranetTransmitter& transmitter)
    {
        auto result = CobranetTransmitter::ValidateTransmitter(transmitter);
        return result ? result->ErrorMessage() : QString();
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    std::shared_ptr<CobranetDevice> bridge = std::make_shared<CobranetDevice>(root.get(), 1, QStringLiteral("Bridge"));
    std::shared_ptr<CobranetDevice> other = std::make_shared<CobranetDevice>(root.get(), 2, QStringLiteral("Other"));
};

TEST_F(CobranetBundles, RoleTextsReadByClass)
{
    struct Case {
        std::optional<QString> text;
        CobranetTransmitterTypes transmitter;
        CobranetReceiverTypes receiver;
    };
    // Transmitters match role names without regard to case, receivers do not: "bgm" gives BGM on
    // one side and the LocalOnly fallback on the other. Both take "3" as a numeric role,
    // RemoteOnly. Unknown, empty and absent texts fall back to LocalOnly.
    const Case cases[] = {
        {QStringLiteral("BGM"), CobranetTransmitterTypes::BGM, CobranetReceiverTypes::BGM},
        {QStringLiteral("bgm"), CobranetTransmitterTypes::BGM, CobranetReceiverTypes::LocalOnly},
        {QStringLiteral("remoteonly"), CobranetTransmitterTypes::RemoteOnly, CobranetReceiverTypes::LocalOnly},
        {QStringLiteral("3"), CobranetTransmitterTypes::RemoteOnly, CobranetReceiverTypes::RemoteOnly},
        {QStringLiteral("Unused"), CobranetTransmitterTypes::Unused, CobranetReceiverTypes::Unused},
        {QStringLiteral("Loud"), CobranetTransmitterTypes::LocalOnly, CobranetReceiverTypes::LocalOnly},
        {QString(), CobranetTransmitterTypes::LocalOnly, CobranetReceiverTypes::LocalOnly},
        {std::nullopt, CobranetTransmitterTypes::LocalOnly, CobranetReceiverTypes::LocalOnly},
    };
    for (const auto& c : cases) {
        const QString label = c.text.value_or(QStringLiteral("<none>"));
        CobranetTransmitter transmitter(bridge.get());
        transmitter.ParseModel(Model::Transmitter{.ID = 1, .Bundle = 5, .TypeString = c.text, .NumberOfChannels = 2});
        EXPECT_EQ(transmitter.Type(), c.transmitter) << label.toStdString();
        CobranetReceiver receiver(bridge.get());
        receiver.ParseModel(Model::Receiver{.ID = 1, .Bundle = 5, .TypeString = c.text, .NumberOfChannels = 2});
        EXPECT_EQ(receiver.Type(), c.receiver) << label.toStdString();

        // An unreadable role is written back as the record had it.
        Model::Transmitter sent;
        transmitter.ApplyToModel(sent);
        // Compared as optionals, so an absent role has to stay absent and not become an empty
        // text. It also means that "3" goes out as "3", not as "RemoteOnly".
        EXPECT_EQ(sent.TypeString, c.text) << label.toStdString();
        Model::Receiver received;
        receiver.ApplyToModel(received);
        EXPECT_EQ(received.TypeString, c.text) << label.toStdString();
    }
}

TEST_F(CobranetBundles, UnusedTransmitterCarriesNoBundle)
{
    // Read from a record: the stored number and count stay, but read and write as 0.
    CobranetTransmitter parsed(bridge.get());
    parsed.ParseModel(Model::Transmitter{.ID = 4, .Bundle = 1801, .TypeString = QStringLiteral("Unused"), .NumberOfChannels = 8});
    EXPECT_EQ(parsed.Bundle(), 0);
    EXPECT_EQ(parsed.NumberOfChannels(), 0);
    Model::Transmitter written;
    parsed.ApplyToModel(written);
    EXPECT_EQ(written.Bundle, 0);
    EXPECT_EQ(written.NumberOfChannels, 0);
    EXPECT_EQ(written.TypeString, QStringLiteral("Unused"));

    // Set by the operator: zeroed for good, and leaving Unused brings nothing back.
    auto transmitter = bridge->transmitter(1802, CobranetTransmitterTypes::BGM, 4);
    QStringList raised;
    QObject::connect(transmitter.get(), &GUI::QivViewModelBase::PropertyChanged, [&](const QString& name) { raised << name; });
    transmitter->SetType(CobranetTransmitterTypes::Unused);
    // The whole list is compared, so order and repeats both count: bundle number and channel count
    // are announced before the role and, in reverse order, once more after it.
    EXPECT_EQ(raised, (QStringList{"Bundle", "NumberOfChannels", "Type", "NumberOfChannels", "Bundle"}));
    transmitter->SetType(CobranetTransmitterTypes::BGM);
    EXPECT_EQ(transmitter->Bundle(), 0);
    EXPECT_EQ(transmitter->NumberOfChannels(), 0);
    EXPECT_EQ(transmitter->TypeString(), QStringLiteral("BGM"));
}

TEST_F(CobranetBundles, CancelledRoleChangeRestoresNumberAndCount)
{
    // BeginEdit has to come before the role change, which zeroes 1803 and 4 at once. Cancelling
    // must therefore bring back three values, though the test changed just one.
    auto transmitter = bridge->transmitter(1803, CobranetTransmitterTypes::BGM, 4);
    transmitter->BeginEdit();
    transmitter->SetType(CobranetTransmitterTypes::Unused);
    transmitter->CancelEdit();
    EXPECT_EQ(transmitter->Type(), CobranetTransmitterTypes::BGM);
    EXPECT_EQ(transmitter->Bundle(), 1803);
    EXPECT_EQ(transmitter->NumberOfChannels(), 4);
}

TEST_F(CobranetBundles, ValidationRulesInOrder)
{
    const QString duplicate = QStringLiteral("Bundle numbers must be unique.  Bundle conflict with a transmitter from device: ");
    const QString remote = QStringLiteral("Only one active remote transmitter allowed at a time");
    const QString channels = QStringLiteral("Invalid number of channels.  Must be between 0 and 8.");

    auto first = bridge->transmitter(1801, CobranetTransmitterTypes::BGM);
    EXPECT_EQ(failure(*first), QString());

    auto elsewhere = other->transmitter(1801, CobranetTransmitterTypes::LocalOnly);
    EXPECT_EQ(failure(*first), duplicate + QStringLiteral("Other"));
    elsewhere->SetType(CobranetTransmitterTypes::Unused);
    EXPECT_EQ(failure(*first), QString()) << "an unused transmitter reads bundle 0";

    auto twin = bridge->transmitter(1801, CobranetTransmitterTypes::LocalOnly);
    EXPECT_EQ(failure(*first), duplicate + QStringLiteral("Bridge")) << "the own device counts too";
    twin->SetBundle(0);
    // The unused transmitter on the other device also reads 0 at this point, so two zeros meet
    // here without a conflict.
    EXPECT_EQ(failure(*twin), QString()) << "bundle 0 never collides";

    // The numbers 1810 and 1811 differ, so the duplicate rule stays quiet and the remote rule can
    // answer. RemoteOnly and RemoteOrLocal both count as remote, and each of the pair is refused
    // until one changes its role.
    auto remoteOnly = bridge->transmitter(1810, CobranetTransmitterTypes::RemoteOnly);
    auto remoteOrLocal = bridge->transmitter(1811, CobranetTransmitterTypes::RemoteOrLocal);
    EXPECT_EQ(failure(*remoteOnly), remote);
    EXPECT_EQ(failure(*remoteOrLocal), remote);
    remoteOrLocal->SetType(CobranetTransmitterTypes::BGM);
    EXPECT_EQ(failure(*remoteOnly), QString());

    // The range 0 to 8 is missed by one at either end: 9 is too many and -1 too few. Fresh bundle
    // numbers keep the duplicate rule out.
    auto wide = bridge->transmitter(1820, CobranetTransmitterTypes::BGM, 9);
    EXPECT_EQ(failure(*wide), channels);
    auto negative = bridge->transmitter(1821, CobranetTransmitterTypes::BGM, -1);
    EXPECT_EQ(failure(*negative), channels);
    // Filled from a record because the setters would zero the count. The stored 9 is out of range,
    // but the Unused role makes it read as 0, which passes.
    CobranetTransmitter unusedWide(bridge.get());
    unusedWide.ParseModel(Model::Transmitter{.ID = 9, .Bundle = 1822, .TypeString = QStringLiteral("Unused"), .NumberOfChannels = 9});
    EXPECT_EQ(failure(unusedWide), QString());
}

TEST_F(CobranetBundles, IdsAndDisplayTexts)
{
    // Both share bundle 0, so the IDs cannot come from the bundle number; they count up from 1 as
    // transmitters are added.
    auto first = bridge->transmitter(0, CobranetTransmitterTypes::BGM);
    auto second = bridge->transmitter(0, CobranetTransmitterTypes::BGM);
    EXPECT_EQ(first->ID(), 1);
    EXPECT_EQ(second->ID(), 2);
    auto receiver = std::make_shared<CobranetReceiver>(bridge.get());
    bridge->ReceiverStore.Append(receiver);
    EXPECT_EQ(receiver->ID(), 1) << "receivers count on their own";
    EXPECT_EQ(second->DisplayString(), QStringLiteral("Bridge: Transmitter 2"));
    EXPECT_EQ(receiver->DisplayString(), QStringLiteral("Bridge - Receiver 1"));

    // A receiver keeps its number whatever its role.
    receiver->SetBundle(1900);
    receiver->SetType(CobranetReceiverTypes::Unused);
    EXPECT_EQ(receiver->Bundle(), 1900);
    // The copy keeps 1900 as well, even though it is made while the role is Unused.
    EXPECT_EQ(receiver->Clone()->Bundle(), 1900);
}

} // namespace
