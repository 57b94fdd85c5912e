// The action editor over real actions of a real root: loading, the rows as the action changes,
// copy and paste, the next entry code, the expand button, and its picture.

#include "config/actions/AlertImageCategory.h"
#include "config/actions/GlobalAction.h"
#include "config/actions/MorvTake.h"
#include "config/actions/MorvAction.h"
#include "config/actions/ZoneGroup.h"
#include "support/RealRoot.h"
#include "support/Screenshots.h"
#include "ui/editors/actions/ActionEditor.h"
#include "ui/editors/actions/ActionEditorRows.h"
#include "ui/editors/actions/SlotListEditor.h"
#include "ui/framework/grid/SourceList.h"

#include <QComboBox>
#include <QLineEdit>
#include <QCoreApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using Controls::ActionEditor;
using Controls::ActionEditorRows;
using ConfigurationObjects::MorvAction;
using A = Types::ActionTypes;

// Devices[0] is the button station and Devices[1] the amplifier frame, in the order of the list
// given to BuildRealRoot, and the tests index them that way. The site is declared before the
// editor, so the editor is destroyed first, while the root and devices its action points to still
// exist.
struct ActionEditorTest : ::testing::Test {
    TestSupport::RealSite site =
        TestSupport::BuildRealRoot({{Types::DeviceTypes::StationM33, 5, {}}, {Types::DeviceTypes::CardAmpFrame, 1, {}}});
    ActionEditor editor;

    // The clipboard is static, so it outlives the editor of one test. Without this reset an action
    // copied in one test would still be there in the next. TearDown runs before the fixture's
    // members are destroyed, so the root is still alive at this point.
    void TearDown() override { ActionEditor::SetClipboardAction(nullptr); }

    // Builds an action on the station and hands it to the device, so the test and the device share
    // it. The type is set before AddAction. Leaving out the entry code gives an action with none,
    // which is different from a code of 0.
    std::shared_ptr<MorvAction> stationAction(A type, std::optional<qint32> entryCode = std::nullopt)
    {
        auto action = std::make_shared<MorvAction>(site.Root.get(), site.Devices[0].get(), entryCode);
        action->SetType(type);
        site.Devices[0]->AddAction(action);
        return action;
    }
    // Names the rows the editor currently shows, in the order of ActionEditorRows::Rows(), so the
    // result can be compared directly with a list made by ActionEditorRows::Names.
    QStringList shownRows() const
    {
        QStringList shown;
        for (const ActionEditorRows::Row& row : ActionEditorRows::Rows()) {
            // The name is given as data and size, so the length is passed along instead of relying
            // on a terminating zero.
            const QString name = QString::fromLatin1(row.Name.data(), static_cast<qsizetype>(row.Name.size()));
            // isHidden() tells whether the row itself was hidden. isVisible() would be false for
            // each row here, because most tests never show the editor window.
            if (!editor.Row(name)->isHidden())
                shown.append(name);
        }
        return shown;
    }
};

TEST_F(ActionEditorTest, LoadingOffersTheValidTypesAndSwitchesToTheFirst)
{
    auto global = std::make_shared<ConfigurationObjects::GlobalAction>(site.Root.get());
    const auto action = global->OwnedAction();
    // The switch checked below needs a start value outside the offered types, so the test stops
    // here if a new global action does not begin as Unused.
    ASSERT_EQ(action->Type(), A::Unused);
    editor.SetEditAction(action);
    ASSERT_EQ(editor.ValidActionTypes().size(), 5);
    EXPECT_EQ(action->Type(), editor.ValidActionTypes().first()) << "an unoffered type becomes the first offered";
    EXPECT_EQ(editor.TypeChooser()->count(), 5);
    EXPECT_EQ(editor.TypeChooser()->currentData().toInt(), static_cast<int>(action->Type()));
    EXPECT_FALSE(shownRows().contains(QStringLiteral("StpDestination"))) << "a global action has no destination row";
    EXPECT_EQ(editor.ExpansionState(), 0);

    // Choosing a type in the chooser sets it, and the rows follow at once.
    const int tts = editor.TypeChooser()->findData(static_cast<int>(A::TTS));
    // findData gives -1 when the type is not offered; the test stops instead of selecting nothing.
    ASSERT_GE(tts, 0);
    editor.TypeChooser()->setCurrentIndex(tts);
    // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user. The
    // test sends it by hand to stand in for that choice; the same pair of calls is used for the
    // other choosers below.
    emit editor.TypeChooser()->activated(tts);
    EXPECT_EQ(action->Type(), A::TTS);
    EXPECT_TRUE(shownRows().contains(QStringLiteral("StpTtsText")));
}

TEST_F(ActionEditorTest, DefaultZoneGroupRowFollowsTheDestinationTypeAtOnce)
{
    const auto action = stationAction(A::Prerecorded, 301);
    action->SetDestinationType(Types::ActionDestinationTypes::ZoneGroup);
    editor.SetEditAction(action);
    EXPECT_FALSE(shownRows().contains(QStringLiteral("StpDefaultZoneGroupId")));
    // The change is made on the loaded action, without loading it again, so the row can follow
    // only if the editor listens to the action. The three steps go hidden, shown, hidden, which
    // also covers the way back.
    action->SetDestinationType(Types::ActionDestinationTypes::PromptForZoneGroup);
    EXPECT_TRUE(shownRows().contains(QStringLiteral("StpDefaultZoneGroupId")));
    action->SetDestinationType(Types::ActionDestinationTypes::Zone);
    EXPECT_FALSE(shownRows().contains(QStringLiteral("StpDefaultZoneGroupId")));
}

TEST_F(ActionEditorTest, PasteKeepsTheButtonItBelongsTo)
{
    const auto source = stationAction(A::TTS, 301);
    source->SetTTSText(QStringLiteral("Please leave the building"));
    source->SetPlayCount(3);
    const auto target = stationAction(A::Live, 302);
    // The target differs from the source in entry code, type and logic settings, so each check
    // after the paste can tell which of the two a value came from.
    target->SetLogicID(4);
    target->SetLogicState(Types::LogicStates::On);
    const auto deviceId = target->DeviceID();

    editor.SetEditAction(source);
    // Fails only if the paste button is enabled while the clipboard is empty; a disabled button
    // passes whatever the clipboard holds.
    EXPECT_FALSE(editor.PasteButton()->isEnabled() && ActionEditor::ClipboardAction() == nullptr);
    editor.CopyButton()->click();
    ASSERT_NE(ActionEditor::ClipboardAction(), nullptr);
    EXPECT_EQ(ActionEditor::ClipboardAction()->EntryCode(), std::nullopt) << "a copy has no entry code";
    EXPECT_TRUE(editor.PasteButton()->isEnabled());

    editor.SetEditAction(target);
    editor.PasteButton()->click();
    // Type, text and play count come from the source. Entry code 302, logic ID 4, the logic state
    // and the device stay those of the target, so the source's 301 must not turn up here.
    EXPECT_EQ(target->Type(), A::TTS);
    EXPECT_EQ(target->TTSText(), QStringLiteral("Please leave the building"));
    EXPECT_EQ(target->PlayCount(), 3);
    EXPECT_EQ(target->EntryCode(), 302);
    EXPECT_EQ(target->LogicID(), 4);
    EXPECT_EQ(target->LogicState(), Types::LogicStates::On);
    EXPECT_EQ(target->DeviceID(), deviceId);
    EXPECT_NE(ActionEditor::ClipboardAction(), nullptr) << "pasting keeps the clipboard";

    // An action without an entry code stays without one.
    auto loose = std::make_shared<MorvAction>(site.Root.get(), site.Devices[0].get());
    site.Devices[0]->AddAction(loose);
    editor.SetEditAction(loose);
    // The clipboard still holds the TTS action copied above, so this second paste also shows that
    // one copy can be pasted more than once.
    editor.PasteAction();
    EXPECT_EQ(loose->EntryCode(), std::nullopt);
    EXPECT_EQ(loose->Type(), A::TTS);
}

TEST_F(ActionEditorTest, NextEntryCodeDependsOnTheDestination)
{
    const auto action = stationAction(A::Live, 301);
    editor.SetEditAction(action);
    action->SetDestinationType(Types::ActionDestinationTypes::PromptForZone);
    // The expected code is read before the editor assigns it. Once the action holds that code it
    // counts as used, so asking the root afterwards could give another number.
    const qint32 prompt = site.Root->NextPromptEntryCode();
    editor.NextEntryCode();
    EXPECT_EQ(action->EntryCode(), prompt);
    EXPECT_GE(prompt, 1701);
    EXPECT_LE(prompt, 1800);

    // With a fixed zone the code comes from NextEntryCode instead of the prompt codes 1701 to
    // 1800. The action still holds its prompt code when the destination changes, so the call has
    // to replace it.
    action->SetDestinationType(Types::ActionDestinationTypes::Zone);
    const qint32 fixed = site.Root->NextEntryCode();
    editor.NextEntryCode();
    EXPECT_EQ(action->EntryCode(), fixed);

    // Only for button/LCD stations.
    auto amp = std::make_shared<MorvAction>(site.Root.get(), site.Devices[1].get(), 5);
    // Devices[1] is the amplifier frame, so the call must leave code 5 as it is.
    site.Devices[1]->AddAction(amp);
    editor.SetEditAction(amp);
    editor.NextEntryCode();
    EXPECT_EQ(amp->EntryCode(), 5);
}

TEST_F(ActionEditorTest, NextEntryCodeLeavesTheCodeWhenEveryCodeIsTaken)
{
    // Fills the whole prompt range, both ends included: 100 actions. The action under test is made
    // afterwards with 301, which lies outside the range, so it takes none of these codes itself.
    for (qint32 code = 1701; code <= 1800; ++code)
        stationAction(A::Live, code);
    const auto action = stationAction(A::Live, 301);
    action->SetDestinationType(Types::ActionDestinationTypes::PromptForZone);
    editor.SetEditAction(action);
    editor.NextEntryCode();
    EXPECT_EQ(action->EntryCode(), 301) << "no code is left: the button keeps its own";
}

TEST_F(ActionEditorTest, LoadingAnnouncesTheActionOnceAndPicksItsEntryCode)
{
    int changes = 0;
    // Connected before the action is loaded, so the count includes the signal sent by loading.
    // Exactly 1 is expected: filling the chooser and the text field must not announce the action
    // again.
    QObject::connect(&editor, &ActionEditor::ActionChanged, [&](const std::shared_ptr<MorvAction>&) { ++changes; });
    // The items are set before loading, so the action's code 120 can be matched to the second
    // entry, index 1.
    editor.SetActivatedEntryCodeItems({{QStringLiteral("All call"), 111}, {QStringLiteral("Evacuate"), 120}});
    const auto action = stationAction(A::ActivateEntryCode, 301);
    action->SetActivatedEntryCode(120);
    editor.SetEditAction(action);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(editor.ActivatedEntryCodeActions()->currentIndex(), 1);
    EXPECT_EQ(editor.ActivatedEntryCodeText()->text(), QStringLiteral("120"));
    EXPECT_TRUE(action->IsEditing());

    // Here the index change alone is enough, with no activated signal: the text becomes 111 and
    // the action takes the code over.
    editor.ActivatedEntryCodeActions()->setCurrentIndex(0);
    EXPECT_EQ(editor.ActivatedEntryCodeText()->text(), QStringLiteral("111"));
    EXPECT_EQ(action->ActivatedEntryCode(), 111);
    editor.ActivatedEntryCodeText()->setText(QStringLiteral("not a code"));
    EXPECT_EQ(action->ActivatedEntryCode(), 111) << "text that is no number changes nothing";
}

TEST_F(ActionEditorTest, CandidateFilters)
{
    using D = Types::DeviceTypes;
    auto candidates = TestSupport::BuildRealRoot({{D::StationM33, 65534, {}},
                                                  {D::DuskoDante, 20, {}},
                                                  {D::DuskoDante, 21, {}},
                                                  {D::TelephoneInterface, 23, {}},
                                                  {D::CardAmpFrame, 24, {}},
                                                  {D::TouchStationM61, 25, {}}});
    // The two Dante inputs differ in this flag, so cases 1 and 2 show that being a BGM source is
    // what rules an input out.
    candidates.Devices[1]->SetIsBGMSource(false);
    candidates.Devices[2]->SetIsBGMSource(true);
    const auto item = [&](int index) { return GUI::DataGrid::SourceList::itemOf(candidates.Devices[index]); };
    // One candidate and the answer expected for each kind of station. Candidate is an index into
    // candidates.Devices, so the order of the device list above must stay in step with the table.
    // Only the local input gets different answers: refused for the button station, accepted for
    // the touch station.
    struct Case {
        const char* Name;
        int Candidate;
        bool ForStation;
        bool ForTouch;
    };
    const Case cases[] = {
        {"the local input", 0, false, true},
        {"a Dante input that is no BGM source", 1, true, true},
        {"a Dante BGM source", 2, false, false},
        {"the telephone interface", 3, false, false},
        {"an amplifier", 4, true, true},
    };
    auto touchAction = std::make_shared<MorvAction>(candidates.Root.get(), candidates.Devices[5].get(), 301);
    candidates.Devices[5]->AddAction(touchAction);
    editor.SetEditAction(stationAction(A::LiveFromAlternateSource, 301));
    const auto forStation = editor.AlternateMicsFilter();
    for (const Case& c : cases)
        EXPECT_EQ(forStation(item(c.Candidate)), c.ForStation) << c.Name << " for a button station";
    editor.SetEditAction(touchAction);
    // The filter is fetched again after the touch station's action is loaded, because its answers
    // depend on the action being edited.
    for (const Case& c : cases)
        EXPECT_EQ(editor.AlternateMicsFilter()(item(c.Candidate)), c.ForTouch) << c.Name << " for a touch station";
    EXPECT_FALSE(forStation(GUI::DataGrid::SourceList::itemOf(site.Root))) << "only devices";

    auto category = std::make_shared<ConfigurationObjects::AlertImageCategory>(site.Root.get());
    // The filter goes by the category's ID: the same object is refused with 999 and accepted with
    // 3. It is static, so no loaded action is needed.
    category->SetID(999);
    EXPECT_FALSE(ActionEditor::AlertImageCategoriesFilter()(GUI::DataGrid::SourceList::itemOf(category)));
    category->SetID(3);
    EXPECT_TRUE(ActionEditor::AlertImageCategoriesFilter()(GUI::DataGrid::SourceList::itemOf(category)));
}

TEST_F(ActionEditorTest, TakesAreChosenSlotBySlot)
{
    QList<std::shared_ptr<ConfigurationObjects::MorvTake>> takes;
    for (const char* name : {"Fire", "All clear"}) {
        auto take = std::make_shared<ConfigurationObjects::MorvTake>(site.Root.get());
        // The size is read before the take is appended, so "Fire" gets ID 1 and "All clear" gets
        // ID 2.
        take->SetID(takes.size() + 1);
        take->SetDescription(QString::fromLatin1(name));
        site.Root->AddTake(take);
        takes.append(take);
    }
    const auto action = stationAction(A::Prerecorded, 301);
    editor.SetEditAction(action);
    Controls::SlotListEditor& takeSlots = *editor.TakesEditor();
    ASSERT_EQ(takeSlots.SlotCount(), 1) << "one empty slot to start from";
    QComboBox* first = takeSlots.SlotChooser(0);
    // Three entries: the empty one at index 0, then the two takes. With these IDs a chooser index
    // equals the take ID, so index 2 is "All clear".
    ASSERT_EQ(first->count(), 3);
    first->setCurrentIndex(2);
    emit first->activated(2);
    EXPECT_EQ(action->TakeIDs().items(), QList<qint32>{2});

    takeSlots.AddButton()->click();
    // Delivers the events posted by the click before the slots are counted, so a slot that is
    // added later through the event queue is there too.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(takeSlots.SlotCount(), 2);
    takeSlots.SlotChooser(1)->setCurrentIndex(1);
    emit takeSlots.SlotChooser(1)->activated(1);
    // The IDs follow the order of the slots, not their numeric order: slot 0 holds 2 and slot 1
    // holds 1.
    EXPECT_EQ(action->TakeIDs().items(), (QList<qint32>{2, 1}));

    // Another action shows its own takeSlots.
    editor.SetEditAction(stationAction(A::Prerecorded, 302));
    // The new action has no takes, so the editor must drop back from two slots to a single one set
    // to the empty entry.
    EXPECT_EQ(takeSlots.SlotCount(), 1);
    EXPECT_EQ(takeSlots.SlotChooser(0)->currentIndex(), 0);
}

TEST_F(ActionEditorTest, ExpandWithoutAnActionShowsAllButTheSchedulingRows)
{
    editor.BtnExpandAction_Click();
    EXPECT_EQ(editor.ExpansionState(), 1);
    EXPECT_EQ(editor.ExpandButton()->text(), QStringLiteral("Show Base Fields"));
    // Starts from all rows and takes out the scheduling ones. Removing keeps the order, which
    // matters because the lists are compared item by item.
    QStringList expected = ActionEditorRows::Names(ActionEditorRows::All());
    for (const char* row : {"StpPlayCount", "StpRepeatInterval", "StpLogin", "StpToneInterval", "StpIp"})
        expected.removeAll(QString::fromLatin1(row));
    EXPECT_EQ(shownRows(), expected);
    editor.SetShowSchedule(true);
    // The second click returns to state 0. With scheduling switched on and no action loaded, this
    // state shows all rows, including the five left out before.
    editor.BtnExpandAction_Click();
    EXPECT_EQ(editor.ExpansionState(), 0);
    EXPECT_EQ(shownRows(), ActionEditorRows::Names(ActionEditorRows::All()));
}

TEST_F(ActionEditorTest, TheClipboardGoesWithItsRoot)
{
    {
        auto other = TestSupport::BuildRealRoot({{Types::DeviceTypes::StationM33, 7, {}}});
        auto action = std::make_shared<MorvAction>(other.Root.get(), other.Devices[0].get(), 301);
        other.Devices[0]->AddAction(action);
        editor.SetEditAction(action);
        editor.CopyAction();
        ASSERT_NE(ActionEditor::ClipboardAction(), nullptr);
        // Moves the editor to an action of the fixture's own site before the other root goes away
        // at the end of this block, so the editor is not left on an action whose root is gone.
        editor.SetEditAction(stationAction(A::Live, 302));
    }
    // The copy was made from an action of the root that has just been destroyed, so the clipboard
    // must be empty again even though nobody cleared it.
    EXPECT_EQ(ActionEditor::ClipboardAction(), nullptr);
}

TEST_F(ActionEditorTest, PictureOfAPrerecordedActionWithAllRows)
{
    auto group = std::make_shared<ConfigurationObjects::ZoneGroup>(site.Root.get());
    group->SetDescription(QStringLiteral("Lobby"));
    // The group joins the root before the action is loaded, so the chooser can offer it.
    site.Root->AddZoneGroup(group);
    const auto action = stationAction(A::Prerecorded, 301);
    action->SetDescription(QStringLiteral("Evacuation message"));
    // This destination type is what makes the default zone group row appear; with a plain zone it
    // would stay hidden.
    action->SetDestinationType(Types::ActionDestinationTypes::PromptForZoneGroup);
    action->SetSignText(QStringLiteral("EVACUATE"));
    editor.SetHeader(QStringLiteral("Button 1"));
    editor.SetEditAction(action);
    editor.BtnExpandAction_Click();
    const QStringList shown = shownRows();
    for (const char* row : {"StpDefaultZoneGroupId", "StpAvFlag", "StpEmailLists", "StpTakeList", "StpChime"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(row))) << row;
    QComboBox* groups = editor.Chooser(QStringLiteral("StpDefaultZoneGroupId"));
    EXPECT_EQ(groups->itemText(0), QString()) << "none comes first";
    const int lobby = groups->findText(group->DisplayString());
    // Index 0 is the empty entry and -1 means not found, so greater than 0 covers both.
    ASSERT_GT(lobby, 0);
    groups->setCurrentIndex(lobby);
    emit groups->activated(lobby);
    EXPECT_EQ(action->DefaultZoneGroup(), group);
    editor.resize(700, 1300);
    editor.show();
    // Lets the layout and painting run before the picture is taken.
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(editor, QStringLiteral("action-editor-prerecorded"));
}

} // namespace
