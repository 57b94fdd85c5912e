// Cancelling the edit of a telephone menu puts the whole tree back as it was at BeginEdit: every
// level, its order, and each node's action, key, description and prompt, with the same node objects.

#include "TelephoneFixture.h"

#include "support/RecordCompare.h"

namespace TelephoneTests {
namespace {

class TelephoneTemplateEditTest : public TelephoneFixture {
protected:
    TelephoneTemplateEditTest()
    {
        addBuiltInPrompts();
        live = telephoneAction(104, ActionTypes::Live)->ID();
        intercom = telephoneAction(103, ActionTypes::Intercom)->ID();
        menu = addTemplate(7);
        menu->SetDescription(QStringLiteral("Front desk"));
        page = addNode(*menu, 1, QStringLiteral("Page"), 9200, live);
        submenu = addNode(*menu, 2, QStringLiteral("Rooms"), 9201);
        floor = addNode(*submenu, 1, QStringLiteral("First floor"), 9202);
        grandchild = addNode(*floor, 1, QStringLiteral("Room 101"), 9203, intercom);
        addNode(*floor, 2, QStringLiteral("Room 102"), 9204, intercom);
        addNode(*submenu, 2, QStringLiteral("Second floor"), 9205, live);
    }

    Model::TelephoneTemplate record()
    {
        Model::TelephoneTemplate written;
        menu->ApplyToModel(written);
        return written;
    }

    qint32 live = 0;
    qint32 intercom = 0;
    TemplatePtr menu;
    NodePtr page;
    NodePtr submenu;
    NodePtr floor;
    NodePtr grandchild;
};

TEST_F(TelephoneTemplateEditTest, CancelBringsBackEveryLevel)
{
    const auto before = record();
    menu->SetCurrentlySelectedTemplateNode(submenu);
    menu->BeginEdit();

    // Edit a grandchild, reorder the top level, remove the submenu, add a node.
    grandchild->SetDescription(QStringLiteral("Suite"));
    grandchild->SetKeyPress(QChar(7));
    grandchild->SetPromptId(9300);
    grandchild->SetActionID(live);
    page->MoveDownCommand().Execute();
    menu->RemoveTemplateNode(submenu);
    addNode(*menu, 3, QStringLiteral("Added"), 9206, live);
    menu->SetDescription(QStringLiteral("Changed"));
    menu->SetTalkPromptID(9104);

    menu->CancelEdit();
    EXPECT_TRUE(TestSupport::RecordsEqual(before, record()));
    EXPECT_FALSE(menu->IsEditing());
    // The same objects, so what a page holds stays valid.
    ASSERT_EQ(menu->TemplateNodes().size(), 2);
    EXPECT_EQ(menu->TemplateNodes().at(0), page);
    EXPECT_EQ(menu->TemplateNodes().at(1), submenu);
    EXPECT_EQ(nodeAt(*nodeAt(*submenu, 0), 0), grandchild);
    EXPECT_EQ(menu->CurrentlySelectedTemplateNode(), submenu);
}

TEST_F(TelephoneTemplateEditTest, CancelBringsBackASubmenuAnActionReplaced)
{
    const auto before = record();
    submenu->BeginEdit();
    submenu->SetActionID(live);
    ASSERT_TRUE(submenu->TemplateNodes().isEmpty());
    submenu->CancelEdit();
    EXPECT_TRUE(TestSupport::RecordsEqual(before, record()));
    EXPECT_EQ(nodeAt(*submenu, 0), floor);

    // A submenu node's own edit brings back its children, each with its own settings.
    floor->BeginEdit();
    floor->ClearTemplateNodes();
    addNode(*floor, 5, QStringLiteral("Replacement"), 9207, live);
    floor->CancelEdit();
    EXPECT_TRUE(TestSupport::RecordsEqual(before, record()));
}

TEST_F(TelephoneTemplateEditTest, EndKeepsTheEditAndTheNextEditStartsAfresh)
{
    menu->BeginEdit();
    menu->RemoveTemplateNode(page);
    floor->SetDescription(QStringLiteral("Ground floor"));
    menu->EndEdit();
    EXPECT_FALSE(menu->IsEditing());
    EXPECT_FALSE(page->IsEditing());
    const auto kept = record();
    ASSERT_EQ(kept.TemplateNodes->size(), 1);

    menu->BeginEdit();
    addNode(*menu, 4, QStringLiteral("Another"), 9208, live);
    addNode(*menu, 5, QStringLiteral("And another"), 9208, live);
    menu->CancelEdit();
    EXPECT_TRUE(TestSupport::RecordsEqual(kept, record()));
}

TEST_F(TelephoneTemplateEditTest, ALoneNodeKeepsItsStoredKeyThroughAnEdit)
{
    // Alone, the node reads no key; the key it keeps comes back once it has company again.
    menu->RemoveTemplateNode(submenu);
    ASSERT_TRUE(page->IsLoneNode());
    menu->BeginEdit();
    menu->AddTemplateNode(submenu);
    page->SetKeyPress(QChar(8));
    menu->RemoveTemplateNode(submenu);
    menu->CancelEdit();
    menu->AddTemplateNode(submenu);
    EXPECT_EQ(page->KeyPress(), QChar(1));
    EXPECT_EQ(page->PromptId(), 9200);
}

} // namespace
} // namespace TelephoneTests
