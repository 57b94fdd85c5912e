/*
 * Checks which devices ImpliedDevices::FillOutDevices adds to a root or removes from it as the
 * sound card type, the controllers and the operator's devices change. A test alters that state on
 * a fake root with one local controller, calls fill() and looks at the device list. Nothing is
 * reset between fills, so later steps build on the devices earlier fills left. Owners tell devices
 * apart: -1 is the local controller, -2 its stand-by partner, a device's ID the interface a card
 * belongs to, and none an operator's device.
 */
#include "config/root/ImpliedDevices.h"

#include "config/actions/MorvAction.h"
#include "config/devices/Device.h"
#include "support/FakeMorv.h"
#include "support/FakeReferences.h"
#include "core/Messages.h"

#include <QObject>
#include <QSet>

#include <gtest/gtest.h>

using ConfigurationObjects::ImpliedDevices;
using ConfigurationObjects::Devices::Device;
using Types::DeviceTypes;
using Types::SoundcardTypes;

namespace {

class ImpliedDevicesTest : public ::testing::Test {
protected:
    ImpliedDevicesTest()
    {
        local->SetDescription(QStringLiteral("Main"));
        local->SetIP(QStringLiteral("10.0.0.5"));
        root->AddController(local);
    }

    void fill() { ImpliedDevices::FillOutDevices(*root); }

    // The description a device shows is derived from its owner; the implied devices are told
    // apart by type, owner and address.
    struct Seen {
        DeviceTypes type;
        std::optional<qint32> owner;
        QString ip;
        bool operator==(const Seen&) const = default;
    };
    // Rows keep the order of the device list, so tests can index them and comparing two results
    // also notices a reordering. A device must have a type and be a Device, since both are
    // dereferenced here.
    QList<Seen> seen()
    {
        QList<Seen> out;
        for (const auto& d : root->DeviceList())
            out.append({*d->Type(), d->OwnerDeviceID(), std::dynamic_pointer_cast<Device>(d)->IP()});
        return out;
    }
    // Without an owner the device stands for one the operator added, which a fill must leave in
    // place. It is returned so that a test can use its ID as an owner or look for the same object
    // later.
    std::shared_ptr<Device> addOwn(DeviceTypes type, std::optional<qint32> owner = std::nullopt)
    {
        auto device = std::make_shared<Device>(root.get(), type);
        device->SetOwnerDeviceID(owner);
        root->AddDevice(device);
        return device;
    }
    qsizetype count(DeviceTypes type)
    {
        return std::count_if(root->DeviceList().begin(), root->DeviceList().end(),
                             [&](const auto& d) { return d->Type() == type; });
    }

    // Declared before local, whose initialiser passes root.get(): members are initialised in
    // declaration order, so swapping the two would hand the controller a root that is not built
    // yet.
    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    std::shared_ptr<TestSupport::FakeLocalController> local = std::make_shared<TestSupport::FakeLocalController>(root.get());
};

TEST_F(ImpliedDevicesTest, DanteSystemGetsItsSoundCardsAndTelephoneInterfaceOnce)
{
    root->Soundcard = SoundcardTypes::DanteSoundcard16Channel;
    fill();
    const QList<Seen> first = seen();
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0], (Seen{DeviceTypes::USB_1, -1, QStringLiteral("10.0.0.6")}));
    EXPECT_EQ(first[1].type, DeviceTypes::TelephoneInterface);
    EXPECT_EQ(first[1].owner, -1);
    fill();
    EXPECT_EQ(seen(), first);

    // A stand-by partner brings its own sound card; CobraNet would not.
    auto partner = std::make_shared<TestSupport::FakeStandbyController>(root.get());
    partner->SetIP(QStringLiteral("10.0.0.253"));
    root->AddController(partner);
    local->SetSkerritSystem(partner);
    fill();
    ASSERT_EQ(count(DeviceTypes::USB_1), 2);
    const auto partnerCard = seen()[2];
    EXPECT_EQ(partnerCard, (Seen{DeviceTypes::USB_1, -2, QStringLiteral("10.0.1.1")}));
}

TEST_F(ImpliedDevicesTest, WithoutASoundCardOneImpliedCardGoesPerCall)
{
    root->Soundcard = SoundcardTypes::DanteSoundcard8Channel;
    auto partner = std::make_shared<TestSupport::FakeStandbyController>(root.get());
    root->AddController(partner);
    local->SetSkerritSystem(partner);
    fill();
    ASSERT_EQ(count(DeviceTypes::USB_1), 2);

    // One CobraNet card is expected although two controllers are present. With the two Dante cards
    // that stay, the root then holds three.
    root->Soundcard = SoundcardTypes::CobranetSoundcard8Channel;
    root->Cobranet = true;
    fill();
    EXPECT_EQ(count(DeviceTypes::USB_1), 2) << "a Dante card stays when the type changes";
    EXPECT_EQ(count(DeviceTypes::PCI_1), 1);

    root->Soundcard = SoundcardTypes::None;
    root->Cobranet = false;
    // Three cards are left to remove and a fill takes one: 3 to 2 here, then 2 to 1 and 1 to 0 in
    // the two fills below.
    fill();
    EXPECT_EQ(count(DeviceTypes::USB_1) + count(DeviceTypes::PCI_1), 2);
    fill();
    fill();
    EXPECT_EQ(count(DeviceTypes::USB_1) + count(DeviceTypes::PCI_1), 0);
    EXPECT_EQ(count(DeviceTypes::TelephoneInterface), 1);
}

TEST_F(ImpliedDevicesTest, LogicUnitFollowsTheControllerAndOperatorUnitsStay)
{
    auto own = addOwn(DeviceTypes::LIR);
    local->SetIsM347(true);
    fill();
    EXPECT_EQ(count(DeviceTypes::LIR), 2);
    local->SetIsM347(false);
    fill();
    ASSERT_EQ(count(DeviceTypes::LIR), 1);
    // The count of one would also hold if the fill had removed the operator's unit and kept the
    // implied one; looking for the same pointer rules that out.
    EXPECT_TRUE(root->DeviceList().contains(own));
}

// Made before any of them is listed, they must still not share a number: the controller keys
// devices and their actions by it.
TEST_F(ImpliedDevicesTest, DevicesImpliedTogetherGetNumbersOfTheirOwn)
{
    root->Soundcard = SoundcardTypes::CobranetSoundcard8Channel;
    root->Cobranet = true;
    local->SetIsM347(true);
    addOwn(DeviceTypes::TelephoneInterface);
    fill();
    ASSERT_EQ(root->DeviceList().size(), 5) << "card, interface, logic unit, and the operator interface with its card";
    // A set drops repeats: if two of the five devices shared an ID, four entries would remain and
    // the size comparison would fail.
    QSet<qint32> ids;
    for (const auto& device : root->DeviceList())
        ids.insert(device->ID());
    EXPECT_EQ(ids.size(), root->DeviceList().size());

    // The logic unit has its input actions at once, as it will when the site is next read.
    const auto unit = std::find_if(root->DeviceList().begin(), root->DeviceList().end(),
                                   [](const auto& d) { return d->Type() == DeviceTypes::LIR; });
    ASSERT_NE(unit, root->DeviceList().end());
    const qint32 unitId = (*unit)->ID();
    EXPECT_GT(std::count_if(root->ActionList().begin(), root->ActionList().end(),
                            [&](const auto& action) { return action->DeviceID() == unitId && action->LogicID(); }),
              0);
}

TEST_F(ImpliedDevicesTest, OperatorTelephoneInterfacesGetSoundCardsOwnedOnesLoseThem)
{
    root->Soundcard = SoundcardTypes::CobranetSoundcard8Channel;
    root->Cobranet = true;
    auto phone = addOwn(DeviceTypes::TelephoneInterface);
    const qint32 id = phone->ID();
    fill();
    auto card = std::find_if(root->DeviceList().begin(), root->DeviceList().end(),
                             [&](const auto& d) { return d->OwnerDeviceID() == id; });
    ASSERT_NE(card, root->DeviceList().end());
    EXPECT_EQ((*card)->Type(), DeviceTypes::PCI_1);

    // Without a sound card an existing one stays and none is added.
    root->Soundcard = SoundcardTypes::None;
    root->Cobranet = false;
    auto second = addOwn(DeviceTypes::TelephoneInterface);
    // Five at this point: two operator interfaces, the first one's card, and the controller's card
    // and interface. The fill takes the controller's card, which leaves four.
    const qsizetype before = root->DeviceList().size();
    fill();
    EXPECT_EQ(root->DeviceList().size(), before - 1) << "only the controller's implied card goes";
    EXPECT_FALSE(std::any_of(root->DeviceList().begin(), root->DeviceList().end(),
                             [&](const auto& d) { return d->OwnerDeviceID() == second->ID(); }));

    // The controller's own interface (owned) has no sound card of its own.
    auto implied = std::find_if(root->DeviceList().begin(), root->DeviceList().end(), [](const auto& d) {
        return d->Type() == DeviceTypes::TelephoneInterface && d->OwnerDeviceID() == -1;
    });
    ASSERT_NE(implied, root->DeviceList().end());
    addOwn(DeviceTypes::USB_1, (*implied)->ID());
    fill();
    EXPECT_FALSE(std::any_of(root->DeviceList().begin(), root->DeviceList().end(),
                             [&](const auto& d) { return d->OwnerDeviceID() == (*implied)->ID(); }));
}

TEST_F(ImpliedDevicesTest, HostNameControllerAddressGivesTheCardNoAddress)
{
    QObject window;
    QStringList errors;
    GUI::Messages::RegisterErrorHandler(&window, [&](const QString& text) { errors.append(text); });
    // A host name gives no number to count up from, so the card's address cannot be worked out.
    // The fill is expected to report that once, still add the card and go on to the interface.
    local->SetIP(QStringLiteral("controller.site.local"));
    root->Soundcard = SoundcardTypes::CobranetSoundcard8Channel;
    fill();
    ASSERT_EQ(count(DeviceTypes::PCI_1), 1);
    EXPECT_EQ(count(DeviceTypes::TelephoneInterface), 1) << "the rest of the fill goes on";
    EXPECT_EQ(errors.size(), 1);
    fill();
    EXPECT_EQ(errors.size(), 1) << "the card exists: nothing to report again";
}

TEST_F(ImpliedDevicesTest, MissingLocalControllerCountsAsAddressZero)
{
    auto bare = TestSupport::FakeMorv::Create();
    bare->Soundcard = SoundcardTypes::CobranetSoundcard16Channel;
    ImpliedDevices::FillOutDevices(*bare);
    ASSERT_EQ(bare->DeviceList().size(), 2);
    auto card = std::dynamic_pointer_cast<Device>(bare->DeviceList()[0]);
    EXPECT_EQ(card->Type(), DeviceTypes::PCI_1);
    EXPECT_EQ(card->IP(), QStringLiteral("0.0.0.1"));
    EXPECT_EQ(bare->DeviceList()[1]->Type(), DeviceTypes::TelephoneInterface);
}

} // namespace
