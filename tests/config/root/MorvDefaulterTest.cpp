/*
 * Runs the built-in defaults against an in-memory system and checks what they create, what they
 * refresh and what they leave to the operator. A fixture holds one fake root, a fault catalogue,
 * two default devices and a scripted dialog host, and its helpers look objects up by ID or entry
 * code after a run. Tests either await the full default run or call a single step of it, then
 * compare counts, IDs and object identity. Several repeat the step on the same root, since a
 * second run must not duplicate anything. Telephone menus refer to actions by ID, so the telephone
 * actions must exist before a menu is built by hand.
 */
#include "config/root/MorvDefaulter.h"

#include "config/actions/AnnouncementClass.h"
#include "config/actions/MicPassword.h"
#include "config/actions/MorvAction.h"
#include "config/actions/SnmpEndpoint.h"
#include "config/controllers/LocalMorvController.h"
#include "config/devices/Device.h"
#include "config/devices/endpoints/SipExtension.h"
#include "config/faults/FaultDescriptionManager.h"
#include "config/telephone/TelephoneTemplate.h"
#include "config/telephone/TelephoneTemplateNode.h"
#include "core/ConsoleSettings.h"
#include "core/Messages.h"
#include "support/FakeDevice.h"
#include "support/FakeMorv.h"
#include "support/ScriptedDialogHost.h"
#include "support/TaskWait.h"

#include <QObject>
#include <gtest/gtest.h>

using ConfigurationObjects::AnnouncementClass;
using ConfigurationObjects::MicPassword;
using ConfigurationObjects::MorvAction;
using ConfigurationObjects::SnmpEndpoint;
using ConfigurationObjects::Devices::Device;
using ConfigurationObjects::Devices::SipExtension;
using ConfigurationObjects::Faults::FaultDescriptionManager;
using ConfigurationObjects::Helpers::MorvDefaulter;
using ConfigurationObjects::Telephone::Templates::TelephoneTemplate;
using ConfigurationObjects::Telephone::Templates::TelephoneTemplateNode;
using Types::ActionDestinationTypes;
using Types::ActionTypes;
using Types::DeviceTypes;

namespace {

class MorvDefaulterTest : public ::testing::Test {
protected:
    // Wires the already constructed members together before a test body runs. The root gets the
    // address of the fixture's own fault catalogue, so descriptions and endpoints made through the
    // root can be read back from `faults`. Status and error texts are collected into lists, which
    // lets a test assert that nothing was reported.
    MorvDefaulterTest()
    {
        root->Faults = &faults;
        root->DefaultDevices = {telephoneDefault, stationDefault};
        GUI::Messages::SetDialogHost(host);
        GUI::Messages::RegisterStatusHandler(&window, [this](const QString& text) { statuses.append(text); });
        GUI::Messages::RegisterErrorHandler(&window, [this](const QString& text) { errors.append(text); });
    }
    // The dialog host is set through a static call and so outlives one fixture; clearing it keeps
    // a later test from being answered by this test's script.
    ~MorvDefaulterTest() override { GUI::Messages::SetDialogHost(nullptr); }

    // Static, with the system passed in, because the member initialisers below call it while the
    // fixture is still being built.
    static std::shared_ptr<Device> defaultDevice(TestSupport::FakeMorv& system, DeviceTypes type)
    {
        auto device = std::make_shared<Device>(&system, type);
        device->SetIsDefault(true);
        return device;
    }

    void applyDefaults() { TestSupport::awaitTask(MorvDefaulter::ApplyBuiltInDefaultsAsync(root.get())); }

    // Searches the root afresh on each call, so the result reflects the last run. Gives null when
    // no held template has the ID or the match is not a TelephoneTemplate.
    std::shared_ptr<TelephoneTemplate> menu(qint32 id)
    {
        for (const auto& held : root->TelephoneTemplates())
            if (held->ID() == id)
                return std::dynamic_pointer_cast<TelephoneTemplate>(held);
        return nullptr;
    }
    // Looks among the default telephone device's actions and gives null when the code is absent.
    // Callers dereference the result directly, so the telephone actions must have been created
    // first.
    std::shared_ptr<MorvAction> telephoneAction(qint32 entryCode)
    {
        for (const auto& action : telephoneDefault->Actions())
            if (action->EntryCode() == entryCode)
                return action;
        return nullptr;
    }
    // Adds up all four description lists, so one total covers the whole catalogue and a duplicate
    // in any list shows up as a higher number.
    qsizetype descriptionCount()
    {
        return faults.GenericDescriptions().size() + faults.SpecificDescriptions().size()
            + faults.DeviceTypeSpecificDescriptions().size() + faults.DeviceSpecificDescriptions().size();
    }
    /// The paging station's default actions the defaulter makes (the device's own slots aside).
    QList<std::shared_ptr<MorvAction>> stationActions()
    {
        QList<std::shared_ptr<MorvAction>> out;
        // Parent identity alone would also match the device's own slots, so the description text
        // is the second filter. A missing description counts as empty and is skipped.
        for (const auto& action : root->ActionList())
            if (action->Parent() == stationDefault.get() && action->Description().value_or(QString()).contains(QStringLiteral("Mic Local")))
                out.append(action);
        return out;
    }
    static QList<qint32> zoneGroups(MorvAction& action)
    {
        return QList<qint32>(action.ZoneGroupIDs().begin(), action.ZoneGroupIDs().end());
    }
    QList<QChar> keys(TelephoneTemplate& t)
    {
        QList<QChar> out;
        // A node without a key is listed as 0xFFFF instead of being dropped, so a keyless leftover
        // still makes the comparison with the expected keys fail.
        for (const auto& node : t.TemplateNodes())
            out.append(node->KeyPress().value_or(QChar(0xFFFF)));
        return out;
    }
    /// An older copy of the default menu: ID 1 with keys 1, 2, 3 starting entry codes 100, 101, 102.
    std::shared_ptr<TelephoneTemplate> olderDefaultMenu(const QList<std::pair<char16_t, qint32>>& nodes)
    {
        // The nodes come from the caller in the given order, so a test can also build near misses.
        // Each pair is a key and an entry code; the entry code is turned into the ID of the live
        // action, since that ID is what a node stores.
        auto older = std::make_shared<TelephoneTemplate>(root.get(), 1);
        older->SetDescription(QStringLiteral("Old menu"));
        for (const auto& [key, entryCode] : nodes) {
            auto node = std::make_shared<TelephoneTemplateNode>(root.get(), older.get(), telephoneAction(entryCode)->ID());
            // The key is the character with code 1, 2 and so on, not the digit '1'; expected lists
            // must therefore use QChar(1).
            node->SetKeyPress(QChar(key));
            older->AddTemplateNode(node);
        }
        root->AddTelephoneTemplate(older);
        return older;
    }

    // Must stay the first member: members are initialised in declaration order, and the catalogue
    // and both default devices below are built from this root.
    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    FaultDescriptionManager faults{root.get()};
    std::shared_ptr<Device> telephoneDefault = defaultDevice(*root, DeviceTypes::TelephoneInterface);
    std::shared_ptr<Device> stationDefault = defaultDevice(*root, DeviceTypes::StationM33);
    // Shared with the message layer: a test queues replies in Answers and afterwards reads the
    // questions asked from Shown.
    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
    QObject window;
    QStringList statuses;
    QStringList errors;
};

// The first half checks the content of a fresh set of defaults, the second half repeats the run
// and expects the same counts. A step that failed to recognise its own earlier output would show
// here, for example as 20 telephone actions instead of 10.
TEST_F(MorvDefaulterTest, NewRootGetsEveryDefaultAndASecondRunChangesNothing)
{
    applyDefaults();

    QList<qint32> classIds;
    for (const auto& cls : root->AnnouncementClasses())
        classIds.append(cls->ID());
    // The order matters as well as the IDs: the checks below take index 4 as class 255 and index 0
    // as class 1.
    EXPECT_EQ(classIds, (QList<qint32>{1, 2, 3, 4, 255}));
    auto telephoneClass = std::dynamic_pointer_cast<AnnouncementClass>(root->AnnouncementClasses()[4]);
    EXPECT_EQ(telephoneClass->Description(), QStringLiteral("Telephone Interface AC"));
    EXPECT_EQ(telephoneClass->GainAdj(), 0);
    EXPECT_EQ(telephoneClass->PreemptKill(), true);
    EXPECT_EQ(telephoneClass->EmergencyFlag(), false);
    auto emergency = std::dynamic_pointer_cast<AnnouncementClass>(root->AnnouncementClasses()[0]);
    EXPECT_EQ(emergency->Priority(), 2);
    EXPECT_EQ(emergency->WarnTime(), 0);
    EXPECT_EQ(emergency->EmergencyFlag(), true);

    ASSERT_TRUE(root->LocalSystem());
    EXPECT_EQ(root->Controllers().size(), 1);

    // An assertion that stops the test, because the next lines index element 0.
    ASSERT_EQ(faults.SnmpEndpoints().size(), 1);
    EXPECT_EQ(faults.SnmpEndpoints()[0]->IP(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(faults.SnmpEndpoints()[0]->Port(), 162);
    EXPECT_EQ(faults.SnmpEndpoints()[0]->Community(), Helpers::ConsoleSettings::Current().DefaultSnmpCommunity());
    EXPECT_EQ(descriptionCount(), 372);

    ASSERT_EQ(telephoneDefault->Actions().size(), 10);
    for (const auto& action : telephoneDefault->Actions())
        EXPECT_EQ(action->InputType(), DeviceTypes::TelephoneInterface);
    // Ties the action to the class checked above: entry code 104 uses class 255, the telephone
    // one.
    EXPECT_EQ(telephoneAction(104)->AnncClassID(), 255);
    EXPECT_EQ(telephoneAction(102)->Type(), ActionTypes::Event);
    EXPECT_TRUE(telephoneAction(102)->PromptForEvent());

    QList<qint32> menuIds;
    for (const auto& held : root->TelephoneTemplates())
        menuIds.append(held->ID());
    EXPECT_EQ(menuIds, (QList<qint32>{990, 991, 992, 999}));
    auto admin = menu(992);
    EXPECT_EQ(admin->Description(), QStringLiteral("Qiv Admin Template"));
    EXPECT_EQ(keys(*admin), (QList<QChar>{QChar(1), QChar(2), QChar(4), QChar(7), QChar(9)}));
    // Nodes are in key order, so index 3 is the node with key 7, and it must start the action with
    // entry code 106.
    EXPECT_EQ(admin->TemplateNodes()[3]->ActionID(), telephoneAction(106)->ID());
    EXPECT_EQ(admin->TemplateNodes()[3]->PromptId(), 9206);
    EXPECT_TRUE(menu(999)->TemplateNodes().isEmpty());
    EXPECT_EQ(menu(999)->Description(), QStringLiteral("Template based on password"));
    EXPECT_TRUE(stationActions().isEmpty()) << "paging-station actions come with a new system only";

    applyDefaults();
    EXPECT_EQ(root->AnnouncementClasses().size(), 5);
    EXPECT_EQ(root->Controllers().size(), 1);
    EXPECT_EQ(faults.SnmpEndpoints().size(), 1);
    EXPECT_EQ(descriptionCount(), 372);
    EXPECT_EQ(telephoneDefault->Actions().size(), 10);
    EXPECT_EQ(root->TelephoneTemplates().size(), 4);
    EXPECT_EQ(menu(992)->TemplateNodes().size(), 5);
    // No template here resembled an older default menu, so neither run had a reason to ask the
    // operator anything.
    EXPECT_TRUE(host->Shown.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

// The built-in trap endpoint is known by its address and port: an operator's community keeps it.
TEST_F(MorvDefaulterTest, TheBuiltInSnmpEndpointIsAddedOnlyWhenItsAddressAndPortAreMissing)
{
    struct Row {
        const char* address;
        qint32 port;
        const char* community;
        qsizetype endpointsAfter;
    };
    // Only the first row equals the built-in address and port, so its count stays 1. The second
    // differs in port and the third in address, so each gains the built-in endpoint and ends at 2.
    const Row rows[] = {
        {"127.0.0.1", 162, "site", 1},
        {"127.0.0.1", 163, "site", 2},
        {"10.0.0.5", 162, "site", 2},
    };
    for (const auto& row : rows) {
        // A catalogue of its own for each row, so endpoints from one row cannot satisfy the lookup
        // in the next.
        FaultDescriptionManager catalogue{root.get()};
        auto endpoint = std::make_shared<SnmpEndpoint>();
        endpoint->SetIP(QString::fromLatin1(row.address));
        endpoint->SetPort(row.port);
        endpoint->SetCommunity(QString::fromLatin1(row.community));
        catalogue.AddSnmpEndpoint(endpoint);
        MorvDefaulter::AddSnmpEndpoints(catalogue);
        // The repeat call proves that the endpoint just added is found again; otherwise the second
        // and third rows would end at 3.
        MorvDefaulter::AddSnmpEndpoints(catalogue);
        EXPECT_EQ(catalogue.SnmpEndpoints().size(), row.endpointsAfter) << row.address << ":" << row.port;
        EXPECT_EQ(catalogue.SnmpEndpoints()[0]->Community(), QString::fromLatin1(row.community)) << "the operator's endpoint is untouched";
    }
}

// Covers two kinds of operator data: objects present before the first run, which must be taken as
// they are, and edits to built-in telephone actions, which are partly reset by the next run.
TEST_F(MorvDefaulterTest, OperatorsObjectsAreKeptAndTelephoneActionsRefreshed)
{
    auto own = std::make_shared<AnnouncementClass>(root.get());
    own->SetID(2);
    own->SetDescription(QStringLiteral("Ours"));
    // Takes ID 2 before the defaults arrive. The total of 5 below then means that only 1, 3, 4 and
    // 255 were added.
    root->AddAnnouncementClass(own);
    auto endpoint = std::make_shared<SnmpEndpoint>();
    endpoint->SetIP(QStringLiteral("127.0.0.1"));
    endpoint->SetPort(162);
    endpoint->SetCommunity(QStringLiteral("other"));
    faults.AddSnmpEndpoint(endpoint);
    applyDefaults();

    EXPECT_EQ(root->AnnouncementClasses().size(), 5);
    EXPECT_EQ(own->Description(), QStringLiteral("Ours"));
    ASSERT_EQ(faults.SnmpEndpoints().size(), 1) << "the built-in endpoint with the operator's community is present";
    EXPECT_EQ(faults.SnmpEndpoints()[0]->Community(), QStringLiteral("other"));

    // Held across the second run on purpose: the checks read this same object, so the refresh has
    // to update the action in place and not replace it.
    auto live = telephoneAction(104);
    live->SetType(ActionTypes::Delayed);
    live->SetDescription(QStringLiteral("Mine"));
    live->SetAnncClassID(3);
    auto monitor = telephoneAction(106);
    monitor->SetToneID(4);
    applyDefaults();
    EXPECT_EQ(live->Type(), ActionTypes::Live);
    EXPECT_EQ(live->Description(), QStringLiteral("Live"));
    EXPECT_EQ(live->DestinationType(), ActionDestinationTypes::PromptForZoneGroup);
    EXPECT_EQ(live->AnncClassID(), 3) << "its announcement class is the operator's";
    // The refresh clears the tone set above, unlike the announcement class, which survives.
    EXPECT_EQ(monitor->ToneID(), std::nullopt);
}

TEST_F(MorvDefaulterTest, AnOlderDefaultMenuIsAdoptedOnlyWhenTheOperatorAgrees)
{
    // Creates just the telephone actions, which the hand-built menu needs for its node IDs, and no
    // menus yet.
    MorvDefaulter::EnsureDefaultTelActionList(*root);
    for (const bool agree : {true, false}) {
        SCOPED_TRACE(agree ? "yes" : "no");
        // Drops the menus of the previous pass. With a menu 990 left over, the second pass would
        // not start from the older menu alone.
        root->TelephoneTemplateStore.Clear();
        auto older = olderDefaultMenu({{1, 100}, {2, 101}, {3, 102}});
        // Captured before the run, because adoption changes the menu's ID and description while
        // the question quotes the old name.
        const QString olderName = older->DisplayString();
        // A telephone extension and a login both point at menu 1. When the menu is renumbered,
        // these references must move with it or they would name a template that no longer exists.
        auto phone = std::make_shared<TestSupport::FakeDevice>(root.get(), DeviceTypes::TelephoneInterface, 7);
        auto extension = std::make_shared<SipExtension>(phone.get());
        phone->AddSipExtension(extension);
        extension->SetTemplateID(1);
        root->AddDevice(phone);
        auto login = std::make_shared<MicPassword>(5, root.get());
        login->SetPhoneTemplateID(1);
        root->AddMicPassword(login);
        host->Shown.clear();
        statuses.clear();
        host->Answers = {agree ? Platform::ContentDialogResult::Primary : Platform::ContentDialogResult::Secondary};

        TestSupport::awaitTask(MorvDefaulter::EnsureDefaultTelephoneTemplatesAsync(root.get()));

        ASSERT_EQ(host->Shown.size(), 1);
        EXPECT_EQ(host->Shown[0].Content,
                  QStringLiteral("Would you like to use the older default template <") + olderName
                      + QStringLiteral("> as the new template <Qiv Default Template>?  If you choose no, a new "
                                       "template will be created."));
        if (agree) {
            // Compares pointers: the older object itself becomes 990, with no copy made.
            EXPECT_EQ(menu(990), older);
            EXPECT_EQ(older->Description(), QStringLiteral("Qiv Default Template"));
            EXPECT_EQ(extension->TemplateID(), 990);
            EXPECT_EQ(login->PhoneTemplateID(), 990);
            EXPECT_TRUE(statuses.isEmpty());
        } else {
            // On refusal a separate menu 990 with the three default nodes is created, and the old
            // one keeps its ID, name and extension.
            EXPECT_NE(menu(990), older);
            EXPECT_EQ(menu(990)->TemplateNodes().size(), 3);
            EXPECT_EQ(older->ID(), 1);
            EXPECT_EQ(older->Description(), QStringLiteral("Old menu"));
            EXPECT_EQ(extension->TemplateID(), 1);
            EXPECT_EQ(statuses, QStringList{QStringLiteral("Creating new Telephone Template <Qiv Default Template>")});
        }
        // Takes this pass's telephone out of the root, so the next pass does not run with a
        // leftover extension.
        root->DeviceStore.Remove(phone);
    }
}

// Pins down how strict the recognition is, since a match leads to the question about adopting a
// menu.
TEST_F(MorvDefaulterTest, OnlyAnExactOlderCopyMightBeBuiltIn)
{
    MorvDefaulter::EnsureDefaultTelActionList(*root);
    struct Case {
        const char* name;
        QList<std::pair<char16_t, qint32>> nodes;
        bool expected;
    };
    // The second case holds the same pairs as the first but swaps two of them, so position counts.
    // The third has the right beginning plus one node too many, and the fourth differs in a single
    // key, 5 instead of 3.
    const Case cases[] = {
        {"keys and actions in order", {{1, 100}, {2, 101}, {3, 102}}, true},
        {"another order", {{2, 101}, {1, 100}, {3, 102}}, false},
        {"a fourth node", {{1, 100}, {2, 101}, {3, 102}, {4, 103}}, false},
        {"another key", {{1, 100}, {2, 101}, {5, 102}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        root->TelephoneTemplateStore.Clear();
        auto older = olderDefaultMenu(c.nodes);
        EXPECT_EQ(MorvDefaulter::MightBeBuiltIn(*older, 990), c.expected);
        // The same nodes must not pass for another built-in menu, including 999, whose default has
        // no nodes.
        EXPECT_FALSE(MorvDefaulter::MightBeBuiltIn(*older, 991));
        EXPECT_FALSE(MorvDefaulter::MightBeBuiltIn(*older, 999));
    }
    // Equal IDs are enough: this template has no nodes and still counts as 991.
    auto same = std::make_shared<TelephoneTemplate>(root.get(), 991);
    EXPECT_TRUE(MorvDefaulter::MightBeBuiltIn(*same, 991));
}

// Adds two surplus nodes, a child and a renamed node to a built-in menu, then expects the next run
// to restore the top level only.
TEST_F(MorvDefaulterTest, BuiltInMenusLoseSurplusTopLevelKeysOnly)
{
    applyDefaults();
    auto admin = menu(992);
    auto extra = std::make_shared<TelephoneTemplateNode>(root.get(), admin.get());
    // Key 5 is not among the menu's default keys 1, 2, 4, 7 and 9, so the node is surplus. The
    // keyless node after it must go too.
    extra->SetKeyPress(QChar(5));
    admin->AddTemplateNode(extra);
    auto keyless = std::make_shared<TelephoneTemplateNode>(root.get(), admin.get());
    admin->AddTemplateNode(keyless);
    auto first = std::dynamic_pointer_cast<TelephoneTemplateNode>(admin->TemplateNodes()[0]);
    auto child = std::make_shared<TelephoneTemplateNode>(root.get(), first.get());
    // Key 8 is no default key either, but the node hangs below key 1 and so must survive.
    child->SetKeyPress(QChar(8));
    first->AddTemplateNode(child);
    admin->TemplateNodes()[1]->SetDescription(QStringLiteral("Renamed"));

    applyDefaults();
    // Read through the pointer taken before the run, so the menu has to be repaired in place.
    EXPECT_EQ(keys(*admin), (QList<QChar>{QChar(1), QChar(2), QChar(4), QChar(7), QChar(9)}));
    EXPECT_EQ(admin->TemplateNodes()[1]->Description(), QStringLiteral("Live"));
    EXPECT_EQ(first->TemplateNodes().size(), 1) << "nodes below the top level are left alone";
}

// Uses the entry point for a new system, which adds to the ordinary defaults the paging-station
// actions that the first test found absent.
TEST_F(MorvDefaulterTest, EmptySystemAlsoGetsStationActionsAndImpliedDevices)
{
    TestSupport::awaitTask(MorvDefaulter::InitializeEmptySystemWithDefaultsAsync(root.get()));
    const auto defaults = stationActions();
    // Stops the test on a wrong count, as elements 0 and 4 are read below.
    ASSERT_EQ(defaults.size(), 5);
    const auto ptt = defaults[0];
    EXPECT_EQ(ptt->EntryCode(), 0);
    EXPECT_EQ(ptt->Description(), QStringLiteral("PTT (use Mic Local)"));
    EXPECT_EQ(ptt->Type(), ActionTypes::Live);
    EXPECT_EQ(ptt->AnncClassID(), 3);
    EXPECT_EQ(ptt->DestinationType(), ActionDestinationTypes::ZoneGroup);
    EXPECT_EQ(zoneGroups(*ptt), (QList<qint32>{65535}));
    EXPECT_EQ(zoneGroups(*defaults[4]), (QList<qint32>{65532}));
    EXPECT_EQ(root->FillOutDevicesCalls, 1);

    // Running the action step again must find the five existing actions; adding them blindly would
    // give 10.
    MorvDefaulter::InitializeDefaultActionList(*root);
    EXPECT_EQ(stationActions().size(), 5);
}

} // namespace
