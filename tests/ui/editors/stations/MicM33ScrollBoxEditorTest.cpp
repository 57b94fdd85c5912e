// The scroll-box editor and the LCD text dialog: items added and removed (after the question),
// actions made on the default station device and opened in the action editor, links cleared, and
// the missing box, item or default device doing nothing harmful.

#include "config/root/Morv.h"
#include "config/stations/MicM33TextTableEntry.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "support/RecordingWindow.h"
#include "support/Screenshots.h"
#include "support/ScriptedDialogHost.h"
#include "support/TaskWait.h"
#include "ui/editors/stations/MicM33ScrollBoxEditor.h"
#include "ui/editors/stations/MicM33TemplateTextEditor.h"
#include "ui/editors/stations/StationFixture.h"
#include "ui/framework/grid/QivDataGrid.h"

#include <QPushButton>
#include <QTest>

namespace {

using namespace StationTests;
using namespace std::chrono_literals;
using Controls::MicTemplates::MicM33ScrollBoxEditor;
using Controls::MicTemplates::MicM33TemplateTextEditor;
using Platform::ContentDialogResult;

struct MicM33ScrollBoxEditorTest : StationFixture {
    // The context has a Morv of its own, apart from the fixture's root. It is there to give the
    // editor a main window for navigation; the default station device comes from the fixture's
    // root.
    std::shared_ptr<Repositories::InMemoryMorvContext> context =
        std::make_shared<Repositories::InMemoryMorvContext>(std::make_shared<ConfigurationObjects::Morv>());
    TestSupport::RecordingWindow navigation;
    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
    // Read while the fixture is being built, before SetUp puts the scripted host in its place.
    // TearDown puts it back, as the dialog host is shared by the whole program.
    std::shared_ptr<Platform::IContentDialogHost> keptHost = GUI::Messages::DialogHost();
    // The base constructor has already run when this initialiser calls addButton, so the template
    // exists. The button must stay declared before the box, whose initialiser dereferences it.
    std::shared_ptr<MicM33Button> button = addButton("Zones");
    std::shared_ptr<MicM33ScrollBox> box = addBox(*button, "Zones", 2);
    // Declared last and therefore destroyed first, while the context it was given by raw pointer
    // and the box are still alive.
    MicM33ScrollBoxEditor editor;

    void SetUp() override
    {
        context->SetMainWindow(&navigation);
        GUI::Messages::SetDialogHost(host);
        editor.SetContext(context.get());
        editor.SetScrollBox(box);
    }
    void TearDown() override { GUI::Messages::SetDialogHost(keptHost); }
    // The shared pointer is returned by value, so a test can keep an item alive after the box has
    // dropped it.
    MicM33ScrollBoxEditor::ItemPtr item(int index) const { return box->ScrollItems().at(index); }
    void removeSelected()
    {
        editor.RemoveItem_Click();
        // The condition is never true, so this waits out the full 50 ms for the question to be
        // answered and the removal to finish. It is used for the cases where nothing should happen
        // too, and there no condition could be waited for.
        TestSupport::waitUntil([] { return false; }, 50ms);
    }
};

TEST_F(MicM33ScrollBoxEditorTest, ItemsAreAddedAndRemovedAfterTheQuestion)
{
    editor.AddItem_Click();
    ASSERT_EQ(box->ScrollItems().size(), 3);
    EXPECT_EQ(item(2)->Text(), "Default Text");
    EXPECT_EQ(item(2)->ItemActionID(), std::nullopt);
    EXPECT_EQ(item(2)->EntryCode(), std::nullopt);
    // A non-null result is a complaint. The new item has neither an action nor an entry code, so
    // it has nothing to do yet.
    EXPECT_NE(ConfigurationObjects::MicTemplates::StationM33::MicM33ScrollItem::ValidateMicScrollItem(*item(2)), nullptr)
        << "it fails validation until given a function";

    removeSelected();
    EXPECT_TRUE(host->Shown.isEmpty()) << "no selected row: nothing is asked";
    EXPECT_EQ(box->ScrollItems().size(), 3);

    const auto first = item(0);
    // The row to remove is taken from the box's current item, so the test can select one without
    // showing the grid.
    box->SetCurrentlySelectedScrollItem(first);
    // Secondary is the answer that declines. The question is recorded but the item count must stay
    // at three.
    host->Answers = {ContentDialogResult::Secondary};
    removeSelected();
    ASSERT_EQ(host->Shown.size(), 1);
    EXPECT_EQ(host->Shown[0].Content, "Are you sure you wish to delete Item 1?");
    EXPECT_EQ(box->ScrollItems().size(), 3) << "declined";

    host->Answers = {ContentDialogResult::Primary};
    removeSelected();
    // The local pointer keeps the removed item alive, so its address cannot be reused by another
    // item and the comparison by pointer stays meaningful.
    EXPECT_FALSE(box->ScrollItems().contains(first));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MicM33ScrollBoxEditorTest, AddActionMakesAStationActionAndOpensIt)
{
    // The blanks round the text must not reach the new action: "  Lobby  " gives the description
    // "Lobby".
    item(0)->SetText("  Lobby  ");
    editor.AddAction_Click(item(0));
    ASSERT_EQ(stationDevice->Actions().size(), 1);
    const auto action = stationDevice->Actions().at(0);
    EXPECT_EQ(action->Description(), "Lobby");
    EXPECT_EQ(item(0)->ItemActionID(), action->ID());
    ASSERT_EQ(navigation.Visits.size(), 1);
    EXPECT_EQ(navigation.Visits[0].Page, "Views::Common::ActionEditorForm");
    // The action editor gets the action's ID as its one parameter, not the action itself.
    EXPECT_EQ(navigation.Visits[0].Parameters, QVariantList{action->ID()});

    // Removing clears the link held by the item and leaves the action itself, which others might
    // still use, in the device's list.
    editor.RemoveAction_Click(item(0));
    EXPECT_EQ(item(0)->ItemActionID(), std::nullopt);
    EXPECT_EQ(stationDevice->Actions().size(), 1) << "the action stays with its owner";

    // Edit opens an item's action only.
    item(1)->SetEntryCode(4100);
    editor.EditAction_Click(item(1));
    EXPECT_EQ(navigation.Visits.size(), 1) << "an entry code and no action: nothing to open";
    item(1)->SetItemActionID(action->ID());
    editor.EditAction_Click(item(1));
    ASSERT_EQ(navigation.Visits.size(), 2);
    EXPECT_EQ(navigation.Visits[1].Parameters, QVariantList{action->ID()});
}

TEST_F(MicM33ScrollBoxEditorTest, MissingBoxItemOrDeviceDoNothing)
{
    // The item still exists through this pointer but no longer belongs to the box. Adding an
    // action for it must make nothing, or the device would keep an action that no item of the box
    // uses.
    const auto gone = item(1);
    box->RemoveScrollItem(gone);
    editor.AddAction_Click(gone);
    editor.EditAction_Click(nullptr);
    editor.RemoveAction_Click(gone);
    EXPECT_TRUE(stationDevice->Actions().isEmpty());
    EXPECT_TRUE(navigation.Visits.isEmpty());

    // Item 0 is still in the box, so the missing default device is the one reason left for
    // AddAction to stop. It reports an error and must do so before it makes, links or opens
    // anything.
    root->DefaultDevices.clear();
    editor.AddAction_Click(item(0));
    EXPECT_EQ(item(0)->ItemActionID(), std::nullopt) << "no action is made or linked";
    EXPECT_EQ(errors, QStringList{MicM33ScrollBoxEditor::NoStationDeviceText});
    EXPECT_TRUE(navigation.Visits.isEmpty());

    // This editor has neither a context nor a box. The scripted host is installed for the whole
    // program, so a question asked by this editor would show up in host->Shown as well.
    MicM33ScrollBoxEditor empty;
    empty.AddItem_Click();
    empty.RemoveItem_Click();
    empty.AddAction_Click(item(0));
    EXPECT_TRUE(host->Shown.isEmpty());
}

TEST_F(MicM33ScrollBoxEditorTest, RowButtonsActOnTheirRow)
{
    editor.resize(720, 240);
    editor.show();
    settle();
    auto* grid = editor.Items();
    // Row and column count from zero: this is the second item's row and the fourth column, which
    // holds the row's buttons.
    QWidget* cell = grid->indexWidget(grid->model()->index(1, 3));
    ASSERT_NE(cell, nullptr);
    // The second row is used and no row is selected, so the action can land on item 1 only if the
    // button knows its own row.
    cell->findChild<QPushButton*>("BtnAddAction")->click();
    EXPECT_EQ(stationDevice->Actions().size(), 1);
    EXPECT_EQ(item(1)->ItemAction(), stationDevice->Actions().at(0));
    editor.AddItem_Click();
    // The row's widgets are looked for after the queued events have run.
    settle();
    EXPECT_NE(grid->indexWidget(grid->model()->index(2, 3)), nullptr) << "a new row gets its buttons";
    TestSupport::saveScreenshot(editor, "station-scrollbox-editor");
}

TEST_F(MicM33ScrollBoxEditorTest, TheTextDialogNamesItsTemplate)
{
    MicM33TemplateTextEditor dialog;
    micTemplate->SetDescription("Lobby Station");
    dialog.SetEditTemplate(micTemplate);
    EXPECT_EQ(dialog.Title(), "Text Entries (Lobby Station)");
    ASSERT_TRUE(dialog.Entries()->ItemsSource());
    EXPECT_EQ(dialog.Entries()->ItemsSource()->size(), micTemplate->TextTableEntries().size());

    MicM33TemplateTextEditor unnamed;
    auto nameless = std::make_shared<MicM33Template>(root.get());
    // A null description, unlike the named template above, makes the title fall back to its fixed
    // text.
    nameless->SetDescription(QString());
    unnamed.SetEditTemplate(nameless);
    EXPECT_EQ(unnamed.Title(), "Text Entries (Unknown Template)");
    unnamed.SetEditTemplate(nullptr);
    EXPECT_EQ(unnamed.Title(), "Text Entries (Unknown Template)") << "none only stores it";

    // An edit in the grid writes the entry in place.
    const QModelIndex text = dialog.Entries()->model()->index(0, 2);
    ASSERT_TRUE(dialog.Entries()->model()->setData(text, QStringLiteral("Welcome"), Qt::EditRole));
    EXPECT_EQ(micTemplate->TextTableEntries().at(0)->Text(), "Welcome");
}

} // namespace
