// The configuration root: what a new root holds, the list operations by kind, the built-in
// telephone prompts, the selections and the controller's clock.
#include "config/actions/AlertImage.h"
#include "config/actions/EmailList.h"
#include "config/actions/MicPassword.h"
#include "config/actions/MorvAction.h"
#include "config/actions/MorvTake.h"
#include "config/actions/ScheduledAction.h"
#include "config/actions/UserGroup.h"
#include "config/devices/StubDevice.h"
#include "config/root/LanguageEntry.h"
#include "config/telephone/TelephoneTemplate.h"
#include "support/RealRoot.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using ConfigurationObjects::Morv;
using ConfigurationObjects::MorvTake;
using Types::TakeTypes;

namespace {

// Keeps the list's own order, so comparing the result with an expected list checks the order of
// the prompts as well as which ones are there.
QList<qint32> promptIDs(Morv& root)
{
    QList<qint32> ids;
    for (const auto& prompt : root.TelephonePrompts())
        ids.append(prompt->ID());
    return ids;
}

// Twenty-nine IDs in four blocks of 6, 9, 9 and 5. The tests below index prompts by position in
// this list: 4 is 9104, 14 is 9208 (6 + 9 - 1) and 28 is 9404, so inserting an ID here shifts
// those positions too.
const QList<qint32> builtInPromptIDs{9100, 9101, 9102, 9103, 9104, 9105, 9200, 9201, 9202, 9203, 9204, 9205, 9206, 9207, 9208,
                                     9300, 9301, 9302, 9303, 9304, 9305, 9306, 9307, 9308, 9400, 9401, 9402, 9403, 9404};

// Makes a take that belongs to the root but is not in its list; the caller adds it. Giving each
// take its own ID keeps takes apart within one test.
std::shared_ptr<MorvTake> take(Morv& root, qint32 id)
{
    auto made = std::make_shared<MorvTake>(&root, TakeTypes::Take);
    made->SetID(id);
    return made;
}

TEST(MorvTest, ANewRootHoldsItsBuiltInMembersAndIsDirty)
{
    Morv root;
    EXPECT_EQ(root.ID(), 1);
    EXPECT_TRUE(root.RequireSystemNumberUniqueness());
    EXPECT_EQ(root.SoundcardType(), Types::SoundcardTypes::None);
    EXPECT_FALSE(root.IsDante());
    EXPECT_FALSE(root.IsCobranet());
    EXPECT_FALSE(root.EnterpriseControlled());
    EXPECT_EQ(root.DisplayString(), QStringLiteral("Unknown"));
    // A freshly built root already counts as changed. Tests that check whether some operation
    // makes the root dirty therefore call MarkClean() first.
    EXPECT_TRUE(root.GetIsDirty());
    EXPECT_EQ(root.NumberingScheme(), Types::CalderixNumberingScheme::sm32Group);

    EXPECT_EQ(promptIDs(root), builtInPromptIDs);
    EXPECT_EQ(root.TelephonePrompts().at(0)->Description(), QStringLiteral("Welcome"));
    EXPECT_EQ(root.TelephonePrompts().at(14)->Description(), QStringLiteral("For Live Paging Press 2 (Second Attempt)"));
    EXPECT_EQ(root.TelephonePrompts().at(28)->Description(), QStringLiteral("Error Occurred"));
    EXPECT_EQ(root.TelephonePrompts().at(0)->TakeType(), TakeTypes::TelephonePrompt);

    const auto types = root.DeviceTypeList();
    const auto defaults = root.DefaultDeviceList();
    // Stops the test on a mismatch, because the loop below reads both lists with the same index.
    // The default devices have to follow the order of the device types, one for each.
    ASSERT_EQ(defaults.size(), types.size());
    for (qsizetype i = 0; i < defaults.size(); ++i) {
        EXPECT_TRUE(defaults[i]->IsDefault());
        EXPECT_EQ(defaults[i]->Type(), types[i]);
    }
    EXPECT_TRUE(root.DeviceList().isEmpty()) << "default devices are not configured devices";

    ASSERT_NE(root.FaultManager(), nullptr);
    ASSERT_NE(root.SipConfiguration(), nullptr);
    ASSERT_NE(root.DialoutDefinition(), nullptr);
    ASSERT_NE(root.AdvancedPhoneSettingsDefinition(), nullptr);

    // The start and end codes of a new root's ranges, in order. They leave gaps, for instance
    // between 1000 and 1801, so a single lowest and highest code would not describe them.
    const QList<std::pair<qint32, qint32>> ranges{{10, 1000}, {1801, 10999}, {12000, 32767}, {32801, 65535}};
    QList<std::pair<qint32, qint32>> actual;
    // Turned into plain pairs so that one comparison covers the count, the order and both ends of
    // each range.
    for (const auto& range : root.EntryCodeRanges())
        actual.append({range.EntryCodeStart(), range.EntryCodeEnd()});
    EXPECT_EQ(actual, ranges);
}

TEST(MorvTest, EachRootKeepsItsOwnEntryCodesAndNumbering)
{
    // Reading a second system (the repository reads every stored one) must not change the first.
    Morv open;
    // Both roots are alive at once. Were the ranges or the numbering scheme held in storage shared
    // between roots, setting one range on this root would leave the first with 1 range instead of
    // its 4.
    Morv other;
    other.SetEntryCodeRanges({{1, 5}});
    other.SetNumberingScheme(Types::CalderixNumberingScheme(1));
    EXPECT_EQ(open.EntryCodeRanges().size(), 4);
    EXPECT_EQ(open.NumberingScheme(), Types::CalderixNumberingScheme::sm32Group);
}

// A root built on its own answers "Unknown", as the first test shows. Here the root has a local
// controller, and the text comes from that.
TEST(MorvTest, DisplayStringIsTheLocalControllersName)
{
    auto site = TestSupport::BuildRealRoot();
    EXPECT_EQ(site.Root->DisplayString(), QStringLiteral("Site"));
    EXPECT_EQ(site.Root->LocalSystem(), site.Local);
}

// One row per kind of list operation: what it does to the list, to the deletion records and to
// the root's dirty flag. Every row starts from a clean root.
struct ListOperationCase {
    // Becomes the last part of the test's name through the generator at the end of the
    // instantiation. GoogleTest accepts letters, digits and underscores there, and two rows may
    // not share a name.
    const char* name;
    std::function<void(Morv&)> run;
    // A callback, because the rows look at lists with different element types. It need not be a
    // plain size: one row counts the entries with a given ID.
    std::function<qsizetype(Morv&)> listSize;
    qsizetype expectedSize;
    // The size of the root's deletion records after the run. Kinds that are written whole expect 0
    // here even though an entry was removed.
    qsizetype expectedDeleted;
    // Compared with GetIsDirty(), which can be true after an add even though adding leaves
    // IsDirty() false for the kinds that addRemove covers.
    bool expectedDirty;
};

class ListOperationTest : public testing::TestWithParam<ListOperationCase> {};

// Runs one row against a root of its own, so no row sees the lists, records or flag left by
// another. Size, records and flag are all read after the whole operation has finished.
TEST_P(ListOperationTest, ChangesListRecordsAndDirtyFlag)
{
    const auto& c = GetParam();
    auto site = TestSupport::BuildRealRoot();
    Morv& root = *site.Root;
    // Must come after the site is built and before the operation. Without it the flag could
    // already be set, so a row expecting true would prove nothing and the row that clears an empty
    // list would fail.
    root.MarkClean();
    c.run(root);
    EXPECT_EQ(c.listSize(root), c.expectedSize);
    EXPECT_EQ(root.MyDeletedObjects().size(), c.expectedDeleted);
    EXPECT_EQ(root.GetIsDirty(), c.expectedDirty) << "what a save looks at";
}

// Builds a row for a kind whose add and remove methods take a shared pointer. Add and Remove are
// deduced as pointers to members of the root, hence the .* calls, while T has to be named by the
// caller. The lambda copies both pointers because the row runs long after this function has
// returned. The expected size is 0 and the expected flag true for each kind; just the number of
// records depends on the last argument.
template <class T, class Add, class Remove>
ListOperationCase addRemove(const char* name, Add add, Remove remove, std::function<qsizetype(Morv&)> size, bool recorded)
{
    // Added, removed twice: one record for a recorded kind, none for the kinds written whole; a save
    // must see the removal either way.
    return {name,
            [add, remove](Morv& root) {
                auto item = std::make_shared<T>(&root);
                (root.*add)(item);
                (root.*add)(item);
                // Checked between adding and removing, so the dirty flag the row expects at the
                // end is known to come from the removal. For a kind without deletion records, that
                // flag is what tells a save about the missing entry.
                EXPECT_EQ(root.IsDirty(), false) << "appending leaves the root alone";
                (root.*remove)(item);
                (root.*remove)(item);
            },
            size, 0, recorded ? 1 : 0, true};
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ListOperationTest,
    testing::Values(
        ListOperationCase{"AppendTwiceKeepsOne",
                          [](Morv& root) {
                              // The same pointer goes in twice and the list ends with one entry.
                              // Adding leaves no deletion record, yet GetIsDirty() answers true.
                              auto t = take(root, 1);
                              root.AddTake(t);
                              root.AddTake(t);
                          },
                          [](Morv& root) { return root.Takes().size(); }, 1, 0, true},
        ListOperationCase{"RemoveTwiceRecordsOnce",
                          [](Morv& root) {
                              auto t = take(root, 1);
                              root.AddTake(t);
                              // The first call takes the entry out and records it. The second
                              // finds nothing to remove and must not record it again, so the count
                              // stays at 1.
                              root.RemoveTake(t);
                              root.RemoveTake(t);
                          },
                          [](Morv& root) { return root.Takes().size(); }, 0, 1, true},
        ListOperationCase{"ClearEmptyRecordsNothing", [](Morv& root) { root.ClearTakes(); },
                          [](Morv& root) { return root.Takes().size(); }, 0, 0, false},
        ListOperationCase{"ClearRecordsOnlyWhatIsNotRecordedYet",
                          [](Morv& root) {
                              auto a = take(root, 1);
                              root.AddTake(a);
                              root.AddTake(take(root, 2));
                              // Puts the first take into the deletion records while it is still
                              // listed. Clearing then adds a record just for the second take,
                              // which gives 2 records; recording without looking would give 3.
                              root.AddDeletedObject(a);
                              root.ClearTakes();
                          },
                          [](Morv& root) { return root.Takes().size(); }, 0, 2, true},
        addRemove<ConfigurationObjects::MicPassword>("RemoveLoginMarksDirty", &Morv::AddMicPassword, &Morv::RemoveMicPassword,
                                                      [](Morv& root) { return root.MicPasswordList().size(); }, false),
        addRemove<ConfigurationObjects::UserGroup>("RemoveGroupMarksDirty", &Morv::AddGroup, &Morv::RemoveGroup,
                                                    [](Morv& root) { return root.GroupList().size(); }, false),
        addRemove<ConfigurationObjects::AlertImage>("RemoveAlertImageMarksDirty", &Morv::AddAlertImage, &Morv::RemoveAlertImage,
                                                     [](Morv& root) { return root.AlertImages().size(); }, false),
        addRemove<ConfigurationObjects::EmailList>("RemoveEmailListMarksDirty", &Morv::AddEmailList, &Morv::RemoveEmailList,
                                                    [](Morv& root) { return root.EmailLists().size(); }, false),
        addRemove<ConfigurationObjects::MorvAction>("RemoveActionRecords", &Morv::AddAction, &Morv::RemoveAction,
                                                     [](Morv& root) { return root.ActionList().size(); }, true),
        ListOperationCase{"RemoveScheduledActionTakesItsListedAction",
                          [](Morv& root) {
                              // Removing a scheduled action also removes the action it points to
                              // when the root lists that action. Two records follow, one for the
                              // scheduled action and one for action 7.
                              auto action = std::make_shared<ConfigurationObjects::MorvAction>(&root);
                              action->SetID(7);
                              root.AddAction(action);
                              auto scheduled = std::make_shared<ConfigurationObjects::ScheduledAction>(&root);
                              scheduled->SetAction(action);
                              root.AddScheduledAction(scheduled);
                              root.RemoveScheduledAction(scheduled);
                              // Checked inside the run because this row's size callback looks at
                              // the action list, not at the scheduled actions.
                              EXPECT_TRUE(root.ScheduledActions().isEmpty());
                          },
                          [](Morv& root) {
                              // Counts by ID rather than taking the size of the list, so the row
                              // holds whatever other actions the root may list.
                              return std::count_if(root.ActionList().begin(), root.ActionList().end(),
                                                   [](const auto& action) { return action->ID() == 7; });
                          },
                          0, 2, true},
        ListOperationCase{"RemoveScheduledActionLeavesAnUnlistedAction",
                          [](Morv& root) {
                              // The counterpart of the row above: with no listed action to take
                              // along, the scheduled action is the one thing recorded, so 1 record
                              // instead of 2.
                              auto scheduled = std::make_shared<ConfigurationObjects::ScheduledAction>(&root);
                              scheduled->SetActionID(7); // names an action the root does not hold
                              root.AddScheduledAction(scheduled);
                              root.RemoveScheduledAction(scheduled);
                          },
                          [](Morv& root) { return root.ScheduledActions().size(); }, 0, 1, true},
        ListOperationCase{"AddLanguageComparesCodesExactly",
                          [](Morv& root) {
                              using ConfigurationObjects::LanguageEntry;
                              // The second entry repeats the code of the first and does not add to
                              // the count, although its text, number and flag differ. The third
                              // differs in letter case alone and counts as another language, so
                              // three calls leave 2 entries. The row checks the count, not which
                              // of the two equal codes stayed.
                              root.AddLanguage(std::make_shared<LanguageEntry>(QStringLiteral("en-US"), QStringLiteral("A"), 0, true));
                              root.AddLanguage(std::make_shared<LanguageEntry>(QStringLiteral("en-US"), QStringLiteral("B"), 1, false));
                              root.AddLanguage(std::make_shared<LanguageEntry>(QStringLiteral("EN-US"), QStringLiteral("C"), 2, false));
                          },
                          [](Morv& root) { return root.Languages().size(); }, 2, 0, true}),
    [](const testing::TestParamInfo<ListOperationCase>& info) { return std::string(info.param.name); });

// Clearing has to do two things at once: record each entry as deleted, in list order, and tell
// listeners once instead of once for each entry.
TEST(MorvTest, ClearingRecordsInListOrderWithOneReset)
{
    Morv root;
    root.MarkClean();
    // The test keeps its own pointers, because after clearing the root's list can no longer supply
    // the objects to compare the records with.
    QList<std::shared_ptr<MorvTake>> takes{take(root, 1), take(root, 2), take(root, 3)};
    for (const auto& t : takes)
        root.AddTake(t);
    QList<GUI::ListChangeAction> changes;
    // Subscribed after the adds, so the collected changes come from clearing alone. Notices carry
    // a phase, and just those of the After phase are collected.
    root.Takes().Subscribe(nullptr, [&](const GUI::ListChange<std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>>& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            changes.append(change.Action);
    });
    root.ClearTakes();
    // Has to stop the test when it fails, since the loop below reads three records by index.
    ASSERT_EQ(root.MyDeletedObjects().size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(root.MyDeletedObjects()[i], takes[i]);
    EXPECT_EQ(changes, QList<GUI::ListChangeAction>{GUI::ListChangeAction::Reset});
}

TEST(MorvTest, AddDeviceTurnsAStubIntoAFullDeviceAndReadsItsID)
{
    auto site = TestSupport::BuildRealRoot({{Types::DeviceTypes::StationM33, 5, std::nullopt}});
    Morv& root = *site.Root;
    const auto listed = site.Devices[0];
    EXPECT_EQ(listed->ParentSystem(), &root);

    // The device is already in the root's list. Adding it again appends nothing and answers with
    // the ID it has, so a caller may pass a device without first checking whether it is listed.
    EXPECT_EQ(root.AddDevice(listed), 1) << "the answer is the device's ID";
    EXPECT_EQ(root.DeviceList().size(), 1) << "a listed device is only read";
    EXPECT_EQ(listed->ID(), 1);
}

// Handing in a stub makes the root create a full device and list that one in its place.
TEST(MorvTest, AddDeviceAppendsTheFullDeviceMadeFromAStub)
{
    auto site = TestSupport::BuildRealRoot();
    Morv& root = *site.Root;
    auto stub = std::make_shared<ConfigurationObjects::Devices::StubDevice>(&root);
    // The stub enters as the device interface, as the pages hand it over.
    const auto asDevice = std::dynamic_pointer_cast<ConfigurationObjects::Devices::Interfaces::IDevice>(stub);
    // The cast yields null when the stub class does not implement the interface. The skip leaves
    // the test at this point, so the null pointer never reaches AddDevice().
    if (!asDevice)
        GTEST_SKIP() << "stub devices do not offer the device interface yet";
    const qint32 id = root.AddDevice(asDevice);
    ASSERT_EQ(root.DeviceList().size(), 1);
    // The listed object is not the one handed in. A caller that goes on working with its stub
    // would change an object the root does not hold; the returned ID leads to the full device.
    EXPECT_NE(root.DeviceList().at(0), asDevice);
    EXPECT_EQ(id, root.DeviceList().at(0)->ID()) << "the answer is the full device's ID";
    EXPECT_NE(std::dynamic_pointer_cast<ConfigurationObjects::Devices::Device>(root.DeviceList().at(0)), nullptr);
}

// Adding a device that names an owner changes the owner as well: it announces that its zones and
// its device list changed, and it becomes dirty.
TEST(MorvTest, AddDeviceTellsTheOwnerDevice)
{
    auto site = TestSupport::BuildRealRoot({{Types::DeviceTypes::StationM33, std::nullopt, std::nullopt}});
    Morv& root = *site.Root;
    auto owner = site.Devices[0];
    // Cleared so that the dirty check at the end can be put down to adding the member.
    owner->MarkClean();
    QSignalSpy raised(owner.get(), &GUI::QivViewModelBase::PropertyChanged);
    auto member = std::make_shared<ConfigurationObjects::Devices::Device>(&root, Types::DeviceTypes::StationM33);
    member->SetID(2);
    // Set before AddDevice(), because the owner is told during that call and is found through this
    // ID.
    member->SetOwnerDeviceID(owner->ID());
    root.AddDevice(member);
    ASSERT_EQ(root.DeviceList().size(), 2);
    QStringList names;
    for (const auto& args : raised)
        names.append(args.at(0).toString());
    // Looks for the name anywhere among the notices, so their order and any further notices are
    // left open.
    EXPECT_TRUE(names.contains(QStringLiteral("Zones")));
    EXPECT_TRUE(names.contains(QStringLiteral("DeviceList")));
    EXPECT_TRUE(owner->IsDirty());
}

// Filling goes by what the list lacks. On a new root all 29 prompts are there and nothing changes;
// with one removed, just that one is made again.
TEST(MorvTest, FillTelephonePromptsAddsOnlyWhatIsMissing)
{
    Morv root;
    root.FillTelephonePrompts();
    EXPECT_EQ(promptIDs(root), builtInPromptIDs);

    // Holding on to the removed prompt also keeps its address in use, so the inequality check
    // below really shows that a new object was made.
    const auto silence = root.TelephonePrompts().at(4);
    root.RemoveTelephonePrompt(silence);
    root.FillTelephonePrompts();
    ASSERT_EQ(root.TelephonePrompts().size(), 29);
    // The prompt made again goes to the end: 9104 moves from position 4 to 28. After such a
    // refill, a position in the list no longer matches the built-in order, so prompts should be
    // looked up by ID.
    const auto readded = root.TelephonePrompts().at(28);
    EXPECT_NE(readded, silence);
    EXPECT_EQ(readded->ID(), 9104);
    EXPECT_EQ(readded->Description(), QStringLiteral("Silence"));
}

// Reading the selection can change it: with nothing selected, the getter picks the first chime and
// stores it without a signal. The setter signals just when the value differs from the stored one.
TEST(MorvTest, SelectionsPickSilentlyAndRaiseOnlyChanges)
{
    Morv root;
    auto first = std::make_shared<MorvTake>(&root, TakeTypes::Chime);
    auto second = std::make_shared<MorvTake>(&root, TakeTypes::Chime);
    root.AddChime(first);
    root.AddChime(second);
    // The flag is cleared and the spies are attached after the chimes are added, so the counts and
    // the flag below reflect the selection calls alone.
    root.MarkClean();
    QSignalSpy raised(&root, &GUI::QivViewModelBase::PropertyChanged);
    QSignalSpy commands(&root, &Morv::CommandStateChanged);

    EXPECT_EQ(root.CurrentlySelectedChime(), first);
    EXPECT_EQ(raised.count(), 0) << "the first read stores without a notice";
    root.SetCurrentlySelectedChime(first);
    EXPECT_EQ(raised.count(), 0);
    EXPECT_EQ(commands.count(), 0);

    root.SetCurrentlySelectedChime(second);
    ASSERT_EQ(raised.count(), 1);
    EXPECT_EQ(raised.at(0).at(0).toString(), QStringLiteral("CurrentlySelectedChime"));
    ASSERT_EQ(commands.count(), 1);
    EXPECT_EQ(commands.at(0).at(0).toString(), QStringLiteral("RemoveChimeCommand"));
    EXPECT_FALSE(root.GetIsDirty()) << "choosing is no configuration change";

    // The selection was the second chime, so getting the first back shows a new pick rather than a
    // kept value. While there are chimes, a reader does not see the cleared state.
    root.SetCurrentlySelectedChime(nullptr);
    EXPECT_EQ(root.CurrentlySelectedChime(), first) << "none selected: the next read picks again";
}

// The order of the two signals differs by selection. For the telephone template the command state
// comes first and the property notice second; for the scheduled action it is the other way round.
TEST(MorvTest, SelectionCommandsComeBeforeOrAfterTheNotice)
{
    Morv root;
    QStringList order;
    // Both signals append to one list, which makes their relative order visible. Two separate
    // spies would give the counts but not which signal came first.
    QObject::connect(&root, &GUI::QivViewModelBase::PropertyChanged, [&](const QString& name) { order.append(name); });
    QObject::connect(&root, &Morv::CommandStateChanged, [&](const QString& name) { order.append(name); });
    root.SetCurrentlySelectedTelephoneTemplate(std::make_shared<ConfigurationObjects::Telephone::Templates::TelephoneTemplate>(&root, 1));
    // Nothing was selected, so setting null changes nothing and adds no entry to the expected
    // order.
    root.SetCurrentlySelectedEvent(nullptr);
    root.SetCurrentlySelectedScheduledAction(std::make_shared<ConfigurationObjects::ScheduledAction>(&root));
    EXPECT_EQ(order, (QStringList{QStringLiteral("RemoveTelephoneTemplateCommand"), QStringLiteral("CurrentlySelectedTelephoneTemplate"),
                                  QStringLiteral("CurrentlySelectedScheduledAction"), QStringLiteral("RemoveScheduledActionCommand")}));
}

// The template with ID 999 is passed over when the getter picks on its own, but it can still be
// selected on purpose.
TEST(MorvTest, TheFirstTelephoneTemplateReadSkipsTheBuiltInDefault)
{
    using ConfigurationObjects::Telephone::Templates::TelephoneTemplate;
    Morv root;
    auto builtIn = std::make_shared<TelephoneTemplate>(&root, 999);
    root.AddTelephoneTemplate(builtIn);
    // With just template 999 listed there is nothing to pick, so the answer is null. That answer
    // is not kept: once template 5 is added, the next read finds it although it comes second in
    // the list.
    EXPECT_EQ(root.CurrentlySelectedTelephoneTemplate(), nullptr);
    auto own = std::make_shared<TelephoneTemplate>(&root, 5);
    root.AddTelephoneTemplate(own);
    EXPECT_EQ(root.CurrentlySelectedTelephoneTemplate(), own);
    root.SetCurrentlySelectedTelephoneTemplate(builtIn);
    EXPECT_EQ(root.CurrentlySelectedTelephoneTemplate(), builtIn);
}

TEST(MorvTest, CurrentSystemTimeFallsBackToTheClockAndRaisesOnce)
{
    Morv root;
    const QDateTime pinned(QDate(2026, 3, 4), QTime(5, 6, 7));
    // A fixed time in place of the running clock lets the fallback be compared exactly. It is used
    // as long as no controller time has been set.
    root.SetClock([pinned] { return pinned; });
    EXPECT_EQ(root.CurrentSystemTime(), pinned);
    root.MarkClean();
    QSignalSpy raised(&root, &GUI::QivViewModelBase::PropertyChanged);
    const QDateTime reported(QDate(2026, 1, 2), QTime(3, 4, 5));
    // Set twice with the same value: the first call raises the notice, the second finds no
    // difference and stays silent.
    root.SetCurrentSystemTime(reported);
    root.SetCurrentSystemTime(reported);
    EXPECT_EQ(raised.count(), 1);
    // The reported time wins over the clock even though it is the earlier of the two, January
    // against March.
    EXPECT_EQ(root.CurrentSystemTime(), reported);
    EXPECT_FALSE(root.GetIsDirty());
}

// The identifier is made on the first read and kept, so a second read gives the same value.
// Neither making it nor setting it raises a notice or marks the root dirty.
TEST(MorvTest, UIdIsCreatedOnceAndReplacesAnAllZeroValue)
{
    Morv root;
    root.MarkClean();
    QSignalSpy raised(&root, &GUI::QivViewModelBase::PropertyChanged);
    const QUuid created = root.UId();
    EXPECT_FALSE(created.isNull());
    EXPECT_EQ(root.UId(), created);

    // A default-built QUuid is the null value. The root treats it as no identifier, so the next
    // read makes a new one and keeps that.
    root.SetUId(QUuid());
    const QUuid replaced = root.UId();
    EXPECT_FALSE(replaced.isNull());
    EXPECT_EQ(root.UId(), replaced);
    EXPECT_EQ(raised.count(), 0);
    EXPECT_FALSE(root.GetIsDirty());
}

TEST(MorvTest, EnterpriseControlledIsAConfigurationChange)
{
    Morv root;
    root.MarkClean();
    // A new root already holds false, so this call changes nothing and must leave the root clean.
    root.SetEnterpriseControlled(false);
    EXPECT_FALSE(root.GetIsDirty());
    root.SetEnterpriseControlled(true);
    EXPECT_TRUE(root.GetIsDirty());
}

} // namespace

namespace {

// BeginEdit() marks the state that CancelEdit() goes back to. Settings changed in between return
// to their earlier values, while the selection is left out of that.
TEST(MorvTest, CancellingAnEditRestoresTheRootsSettingsButNotItsSelections)
{
    Morv root;
    auto chime = std::make_shared<MorvTake>(&root, TakeTypes::Chime);
    root.AddChime(chime);
    root.BeginEdit();
    // Each of the three settings gets a value that differs from a new root's, so the checks after
    // cancelling show that it was put back.
    root.SetEnterpriseControlled(true);
    root.SetSoundcardType(Types::SoundcardTypes::DanteSoundcard16Channel);
    root.SetRequireSystemNumberUniqueness(false);
    root.SetCurrentlySelectedChime(chime);
    root.CancelEdit();
    EXPECT_FALSE(root.EnterpriseControlled());
    EXPECT_EQ(root.SoundcardType(), Types::SoundcardTypes::None);
    EXPECT_TRUE(root.RequireSystemNumberUniqueness());
    EXPECT_EQ(root.CurrentlySelectedChime(), chime) << "a selection is view state, not an edit";
}

} // namespace
