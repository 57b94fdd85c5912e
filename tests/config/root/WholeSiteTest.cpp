// A whole fixture site loaded into a root as a load does it (the record and its side parts, the
// built-in defaults, the implied devices, then marked clean) and written back.
#include "config/actions/Event.h"
#include "config/actions/MorvAction.h"
#include "config/actions/ZoneGroup.h"
#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "config/root/MorvDefaulter.h"
#include "core/Messages.h"
#include "model/json/Json.h"
#include "support/AsTheControllerSendsIt.h"
#include "support/ConfigurationFixture.h"
#include "support/FirstReadAdditions.h"
#include "support/RecordCompare.h"
#include "support/ScriptedDialogHost.h"
#include "support/TaskWait.h"
#include "support/TransferForms.h"

#include <gtest/gtest.h>

namespace {

class WholeSiteTest : public ::testing::Test {
protected:
    WholeSiteTest() { GUI::Messages::SetDialogHost(host); }
    ~WholeSiteTest() override { GUI::Messages::SetDialogHost(nullptr); }

    static std::shared_ptr<ConfigurationObjects::Morv> load(const Model::Morv& record)
    {
        auto root = std::make_shared<ConfigurationObjects::Morv>();
        root->ParseModel(record);
        root->ParseToneScheduleModel(record);
        root->ParseMicPasswordsModel(record);
        root->ParseGroupsModel(record);
        TestSupport::awaitTask(ConfigurationObjects::Helpers::MorvDefaulter::ApplyBuiltInDefaultsAsync(root.get()));
        root->FillOutDevices();
        root->MarkClean();
        return root;
    }
    static Model::Morv written(ConfigurationObjects::Morv& root)
    {
        Model::Morv record;
        root.ApplyToModel(record);
        return record;
    }

    /// The site as the controller's data service carries it.
    Model::Morv site()
    {
        const auto carried = TransferForms::throughJson(ConfigurationFixture::build());
        EXPECT_TRUE(carried.record.has_value()) << carried.refusedOnWrite.toStdString() << carried.refusedOnRead.toStdString();
        return carried.record.value_or(Model::Morv{});
    }

    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
};

// Starts from the fixture site as a controller sends it (the fields no kind carries cleared, each
// with its reason), so that what is left is either a first-read addition to name or a loss.
// Still disabled: about 2,530 places differ. Most are device and action fields the fixture fills
// whatever the kind and the kinds' type gates drop (a text to speak on a delayed action, zones,
// EQ bands and network details on device kinds that have none), and stored defaults written
// where the record had none (announcement-class settings, SIP trunk ports and addresses). Also
// left: telephone menus and SIP extensions name prompts that are not takes of the site's
// telephone-prompt library, so they read as none; a remote system's Dante transport is written
// as the first one offered (RTP) while the site's sound-card type is unknown; one-zone devices
// write their zone's name as their description; take durations pass through single precision.
TEST_F(WholeSiteTest, DISABLED_ASiteComesBackWithOnlyWhatTheObjectsAdd)
{
    const auto carried = TransferForms::throughJson(TestSupport::AsTheControllerSendsIt(ConfigurationFixture::build()));
    ASSERT_TRUE(carried.record.has_value()) << carried.refusedOnWrite.toStdString() << carried.refusedOnRead.toStdString();
    const Model::Morv& read = *carried.record;
    auto root = load(read);
    Model::Morv back = written(*root);
    TestSupport::StripFirstReadAdditions(back, read);
    EXPECT_TRUE(TestSupport::RecordsEqual(read, back));
}

TEST_F(WholeSiteTest, TheWrittenDocumentIsAFixpoint)
{
    auto first = load(site());
    const Model::Morv once = written(*first);
    auto second = load(once);
    const Model::Morv twice = written(*second);
    EXPECT_TRUE(TestSupport::RecordsEqual(once, twice));
    EXPECT_EQ(Model::Json::Write(once), Model::Json::Write(twice));
}

// A site as its documents carry it, loaded, edited as an operator would, checked and written back:
// the record is the read one with exactly those edits, and only the edited objects are dirty.
// Disabled until a touch-picker action keeps its destination through the edits: after the edits
// below, the action at Actions[216] loses its "PromptForAccessCode" destination (its owning
// access-code picker button is no longer found), which the save would send to the controller.
TEST_F(WholeSiteTest, DISABLED_EditsReachTheRecordAndNothingElseMoves)
{
    const auto carried = TransferForms::throughXml(ConfigurationFixture::build());
    ASSERT_TRUE(carried.record.has_value()) << carried.refusedOnWrite.toStdString() << carried.refusedOnRead.toStdString();
    // What the objects add on a first read, and what the checks complete (a station's padded
    // CobraNet address), is the other test's subject: start from a site that has been loaded,
    // checked and written once.
    const auto validateAll = [](ConfigurationObjects::Morv& site) {
        QStringList failures;
        for (const auto& listed : site.DeviceList()) {
            if (auto full = std::dynamic_pointer_cast<ConfigurationObjects::Devices::Device>(listed)) {
                if (const auto result = full->ValidateDevice())
                    failures.append(full->DisplayString() + QStringLiteral(": ") + result->ErrorMessage());
            }
        }
        return failures;
    };
    const auto firstRoot = load(*carried.record);
    validateAll(*firstRoot);
    Model::Morv expected = written(*firstRoot);
    auto root = load(expected);
    ASSERT_FALSE(root->GetIsDirty()) << "a fresh load is clean";
    ASSERT_TRUE(expected.Devices && expected.Events && expected.ZoneGroups && expected.Actions);

    // Rename a device.
    auto device = std::dynamic_pointer_cast<ConfigurationObjects::Devices::Device>(root->DeviceList().at(0));
    ASSERT_NE(device, nullptr);
    device->SetDescription(QStringLiteral("Edited device"));
    for (auto& record : *expected.Devices) {
        if (record.ID == device->ID())
            record.Description = QStringLiteral("Edited device");
    }

    // Give an ordinary zone group one more zone.
    std::shared_ptr<ConfigurationObjects::ZoneGroup> group;
    for (const auto& item : root->ZoneGroups().items()) {
        if (auto candidate = std::dynamic_pointer_cast<ConfigurationObjects::ZoneGroup>(item);
            candidate && std::any_of(expected.ZoneGroups->begin(), expected.ZoneGroups->end(),
                                     [&](const Model::ZoneGroup& r) { return r.ID == candidate->ID(); })) {
            group = candidate;
            break;
        }
    }
    ASSERT_NE(group, nullptr);
    group->AddZone(4242);
    for (auto& record : *expected.ZoneGroups) {
        if (record.ID == group->ID()) {
            auto numbers = record.ZoneNumbers.value_or(QList<qint32>{});
            numbers.append(4242);
            record.ZoneNumbers = numbers;
        }
    }

    // Delete an event with its actions.
    auto event = std::dynamic_pointer_cast<ConfigurationObjects::Event>(root->Events().at(0));
    ASSERT_NE(event, nullptr);
    const qint32 eventID = event->ID();
    QSet<qint32> eventActions;
    for (const auto& action : event->ActionItems()) {
        eventActions.insert(action->ID());
        root->RemoveAction(action);
    }
    ASSERT_FALSE(eventActions.isEmpty());
    root->RemoveEvent(event);
    expected.Events->removeIf([&](const Model::Event& r) { return r.ID == eventID; });
    expected.Actions->removeIf([&](const Model::MorvAction& r) { return eventActions.contains(r.ID); });

    const QStringList failures = validateAll(*root);
    // The fixture's floor stations carry no CobraNet address, and the implied local telephone
    // interface shares the local controller's address, which the duplicate-address rule lets pass
    // only for the controller whose ID is the negated owner ID (1 for the local one).
    const QStringList expectedFailures{
        QStringLiteral("Floor 0 <2>: Must provide a CobraNet IP Address"),
        QStringLiteral("Floor 1 <2>: Must provide a CobraNet IP Address"),
        QStringLiteral("Floor 2 <2>: Must provide a CobraNet IP Address"),
        QStringLiteral("Main & <hall> (Telephone Interface): IP Address is duplicate of system: Main & <hall>. Please change the IP address."),
    };
    EXPECT_EQ(failures, expectedFailures) << failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(root->ValidateOutgoing());
    EXPECT_TRUE(device->GetIsDirty());
    EXPECT_TRUE(group->GetIsDirty());
    EXPECT_TRUE(root->GetIsDirty());
    EXPECT_TRUE(root->DeletedObjects().contains(event)) << "the deleted event reaches the controller";

    EXPECT_TRUE(TestSupport::RecordsEqual(expected, written(*root)));
}

} // namespace
