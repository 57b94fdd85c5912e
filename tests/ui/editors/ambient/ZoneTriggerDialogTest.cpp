// The relay zone's trigger dialog: the key-to-description match, adding and removing keys, the keys
// outliving the dialog, and signing out.

#include "config/devices/RelayZone.h"
#include "config/faults/FaultDescription.h"
#include "config/faults/FaultTriggerKey.h"
#include "config/faults/IFaultDescriptionManager.h"
#include "support/FakeConnectedMorvContext.h"
#include "support/RealRoot.h"
#include "support/Screenshots.h"
#include "ui/editors/ambient/FaultTriggerMatch.h"
#include "ui/editors/ambient/ZoneTriggerDialog.h"

#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

#include <optional>

namespace {

using Controls::Devices::KeyMatchesDescription;
using Controls::Devices::ZoneTriggerDialog;
using ConfigurationObjects::Devices::RelayZone;
using ConfigurationObjects::Faults::FaultDescription;
using ConfigurationObjects::Faults::FaultTriggerKey;
using Opt = std::optional<qint32>;

// One description is held against five keys. Each field pair compares as optionals, so absent
// equals absent but never a number: the key 4, 7, 3 without a device type matches, while the same
// key with device type 12 does not.
TEST(FaultTriggerMatch, AllFourPairsCompareAsOptionals)
{
    struct Case {
        const char* Name;
        Opt KeyType, KeyNumber, KeyDevice, KeyDeviceType;
        bool Matches;
    };
    // The description: fault type 4, number 7, device 3, no device type.
    const Case cases[] = {
        {"same four", 4, 7, 3, {}, true},
        {"key names a device type", 4, 7, 3, 12, false},
        {"other number", 4, 8, 3, {}, false},
        {"no device", 4, 7, {}, {}, false},
        {"no fault type", {}, 7, 3, {}, false},
    };
    // The device type stays unset while the table runs, because the cases count on its absence. It
    // is set further down, after the loop, and moving that up would break the "same four" case.
    FaultDescription description;
    description.SetFaultType(4);
    description.SetFaultNumber(7);
    description.SetFaultDeviceID(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The key gets no parent zone, so the match has to work from the key's own numbers and the
        // description passed in.
        FaultTriggerKey key(nullptr, c.KeyType, c.KeyNumber, c.KeyDevice, c.KeyDeviceType);
        EXPECT_EQ(KeyMatchesDescription(key, &description), c.Matches);
    }
    // The key holds the device type as a plain number and the description holds it as an enum
    // value, hence the cast on this side only.
    FaultTriggerKey typed(nullptr, 4, 7, 3, qint32(Types::DeviceTypes::CardAmpFrame));
    description.SetDeviceFaultType(Types::DeviceTypes::CardAmpFrame);
    EXPECT_TRUE(KeyMatchesDescription(typed, &description)) << "the device type compares as its number";
    EXPECT_FALSE(KeyMatchesDescription(typed, nullptr)) << "no key names an absent description";
}

// Members are built in the order they are declared: the context, the zone and the descriptions all
// read the site, so it has to stay first. It is then also destroyed last, after the zone that
// points at one of its devices.
struct ZoneTriggerDialogTest : ::testing::Test {
    TestSupport::RealSite site = TestSupport::BuildRealRoot({{Types::DeviceTypes::CardAmpFrame, 1, {}}});
    std::shared_ptr<TestSupport::FakeConnectedMorvContext> context =
        std::make_shared<TestSupport::FakeConnectedMorvContext>(site.Root);
    std::shared_ptr<RelayZone> zone = std::make_shared<RelayZone>(site.Devices.at(0).get(), 90, QStringLiteral("Relay"));
    // Read once per test and also handed to the dialog, so an index into this list is the same
    // index in the dialog's picker.
    QList<ZoneTriggerDialog::DescriptionPtr> descriptions = withTypedDescription(*site.Root);

    // The site's catalogue with one entry for a device type as well.
    static QList<ZoneTriggerDialog::DescriptionPtr> withTypedDescription(ConfigurationObjects::Morv& root)
    {
        // The entry goes into the site's own manager and not just into the returned list, since a
        // key later finds its description through the system. The list is read after the addition
        // so that it holds the new entry.
        auto* manager = root.FaultManager();
        auto typed = std::make_shared<FaultDescription>(nullptr, Types::FaultDescriptionType::DevTypeSpecific);
        typed->SetDeviceFaultType(Types::DeviceTypes::CardAmpFrame);
        typed->SetFaultType(21);
        typed->SetFaultNumber(5);
        typed->SetDescription(QStringLiteral("Amplifier channel failed"));
        manager->AddDeviceTypeSpecificDescription(typed);
        return manager->FaultDescriptions();
    }

    // Builds the dialog without showing it, as the click handlers are called directly. The dialog
    // takes a raw context pointer, and a test's local dialog is gone before the fixture releases
    // that context.
    std::unique_ptr<ZoneTriggerDialog> openDialog()
    {
        auto dialog = std::make_unique<ZoneTriggerDialog>(context.get());
        dialog->SetEditZone(zone);
        dialog->SetFaultDescriptions(descriptions);
        return dialog;
    }
    // The first description whose device type is present (or absent).
    qsizetype descriptionIndex(bool withDeviceType) const
    {
        // An index of -1 means that no such description exists. Callers assert on it before they
        // use the index, because the list's content comes partly from the built site.
        for (qsizetype i = 0; i < descriptions.size(); ++i)
            if (descriptions[i]->DeviceFaultType().has_value() == withDeviceType)
                return i;
        return -1;
    }
};

TEST_F(ZoneTriggerDialogTest, AddingKeysOnceAndClearingTheChoice)
{
    const auto dialog = openDialog();
    const qsizetype untyped = descriptionIndex(false);
    ASSERT_GE(untyped, 0);
    dialog->Descriptions()->setCurrentIndex(int(untyped));
    dialog->btnAddFaultTrigger_Click();
    ASSERT_EQ(zone->TriggerKeys().size(), 1);
    const auto key = zone->TriggerKeys().at(0);
    EXPECT_EQ(key->DeviceTypeID(), std::nullopt) << "an absent device type stays absent";
    EXPECT_EQ(key->Description(), descriptions[untyped]);
    EXPECT_EQ(dialog->Descriptions()->currentIndex(), -1);
    EXPECT_EQ(dialog->Triggers()->count(), 1);
    EXPECT_EQ(dialog->Triggers()->item(0)->text(), key->DisplayString());

    // The first add left the picker at -1, so the description has to be chosen again. The zone
    // already has a key that matches it, and the count stays at 1.
    dialog->Descriptions()->setCurrentIndex(int(untyped));
    dialog->btnAddFaultTrigger_Click();
    EXPECT_EQ(zone->TriggerKeys().size(), 1) << "a description already keyed adds nothing";
    EXPECT_EQ(dialog->Descriptions()->currentIndex(), -1) << "and the choice is cleared all the same";

    // A list entry that is no description adds nothing and is cleared too.
    QList<ZoneTriggerDialog::DescriptionPtr> withHole{nullptr};
    // The picker now holds a single null entry, so index 0 is a real choice without a description
    // behind it. The zone keeps the key from before.
    dialog->SetFaultDescriptions(withHole);
    dialog->Descriptions()->setCurrentIndex(0);
    dialog->btnAddFaultTrigger_Click();
    EXPECT_EQ(zone->TriggerKeys().size(), 1);
    EXPECT_EQ(dialog->Descriptions()->currentIndex(), -1);
}

// Row 0 is a key for fault 9999, which no description answers to, and row 1 is a key added from
// the picker. Removing row 0 leaves two keys, removing row 1 leaves the 9999 key alone.
TEST_F(ZoneTriggerDialogTest, OnlyAKeyWithADescriptionCanBeRemoved)
{
    const auto dialog = openDialog();
    // The key goes straight into the zone after the dialog was set up, so the later count of 2
    // also covers a change the dialog did not make itself.
    zone->AddTriggerKey(std::make_shared<FaultTriggerKey>(zone.get(), 9999, 9999));
    dialog->Descriptions()->setCurrentIndex(0);
    dialog->btnAddFaultTrigger_Click();
    ASSERT_EQ(dialog->Triggers()->count(), 2) << "the list follows the zone's keys";
    dialog->Triggers()->setCurrentRow(0);
    dialog->btnRemoveFaultTrigger_Click();
    EXPECT_EQ(zone->TriggerKeys().size(), 2) << "a key that resolves to no description stays";
    dialog->Triggers()->setCurrentRow(1);
    dialog->btnRemoveFaultTrigger_Click();
    ASSERT_EQ(zone->TriggerKeys().size(), 1);
    EXPECT_EQ(zone->TriggerKeys().at(0)->FaultType(), 9999);
    EXPECT_EQ(dialog->Triggers()->count(), 1);
}

TEST_F(ZoneTriggerDialogTest, AnAddedKeyBelongsToTheEditedZoneAndOutlivesTheDialog)
{
    const qsizetype typed = descriptionIndex(true);
    ASSERT_GE(typed, 0);
    {
        // The dialog lives in this inner block only. The checks that follow run after its
        // destruction, so a key that depended on the dialog would show up there.
        const auto dialog = openDialog();
        dialog->Descriptions()->setCurrentIndex(int(typed));
        dialog->btnAddFaultTrigger_Click();
        dialog->show();
        TestSupport::saveScreenshot(*dialog, QStringLiteral("zone-trigger-dialog"));
    }
    ASSERT_EQ(zone->TriggerKeys().size(), 1);
    const auto key = zone->TriggerKeys().at(0);
    EXPECT_EQ(key->ParentZone(), zone.get());
    // The description was picked for having a device type, so its optional can be dereferenced
    // here.
    EXPECT_EQ(key->DeviceTypeID(), qint32(*descriptions[typed]->DeviceFaultType()));
    // Read through the zone's own system, after the dialog is gone.
    EXPECT_EQ(key->Description(), descriptions[typed]);
    EXPECT_TRUE(key->DisplayString().endsWith(descriptions[typed]->DisplayString()));
}

TEST_F(ZoneTriggerDialogTest, SigningOutClosesTheDialog)
{
    const auto dialog = openDialog();
    // Unlike exec(), open() returns at once, which lets the test go on and sign out while the
    // dialog is up.
    dialog->open();
    ASSERT_TRUE(dialog->isVisible());
    context->SignOut();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->Result(), Platform::ContentDialogResult::None);

    // An offline context has nobody to sign out: nothing is subscribed.
    Repositories::InMemoryMorvContext offline(site.Root);
    // The sign-out below comes from the fixture's connected context, while this dialog was given
    // the offline one, so it has to stay visible. The test then closes it by hand.
    ZoneTriggerDialog quiet(&offline);
    quiet.open();
    context->SignOut();
    EXPECT_TRUE(quiet.isVisible());
    quiet.reject();
}

} // namespace
