/*
 * Checks scroll boxes and their items: defaults, summary text, validation, list changes, cloning,
 * cancelled edits and conversion to and from records. Boxes come from the fixture with a button as
 * parent but unattached, so tests that depend on the button's view assign them first. Many tests
 * call MarkClean before the step of interest, so that the dirty flag afterwards speaks for that
 * step alone.
 */
#include "MicM33Fixture.h"

#include "support/RecordCompare.h"

namespace MicM33Tests {
namespace {

using BoxRecord = Model::MicTemplates::MicM33ScrollBox;
using ItemRecord = Model::MicTemplates::MicM33ScrollItem;

class MicM33ScrollBoxTest : public MicM33Fixture {
protected:
    std::shared_ptr<MicM33Template> micTemplate = addTemplate(1);
    // Must stay below micTemplate, since members are initialised in order of declaration and this
    // one uses the template.
    std::shared_ptr<MicM33Button> button = addButton(micTemplate, 1);
};

TEST_F(MicM33ScrollBoxTest, ANewBoxReadsItsDefaultsWithoutBecomingDirty)
{
    auto made = box(*button);
    // Reading a colour may store its default, so the box is cleaned first and the flag is checked
    // after the getters have run.
    made->MarkClean();
    EXPECT_EQ(made->Title(), QStringLiteral("Scroll Box"));
    EXPECT_EQ(made->DisplayString(), QStringLiteral("Scroll Box"));
    EXPECT_EQ(made->Width(), 250);
    EXPECT_EQ(QList<qint32>({number(made->TitleBackgroundColor()), number(made->ItemBackgroundColor()),
                             number(made->SelectedItemBackgroundColor()), number(made->TitleTextColor()),
                             number(made->ItemTextColor()), number(made->SelectedItemTextColor())}),
              QList<qint32>({208, 15, 157, 15, 16, 16}));
    EXPECT_EQ(made->TitleBackgroundBrush().color(), QColor(0, 102, 255));
    EXPECT_FALSE(made->IsDirty());
    EXPECT_EQ(failure(MicM33ScrollBox::ValidateMicScrollBox(*made)), QStringLiteral("Must provide at least one scroll item."));
    made->AddScrollItem(item(*made, QStringLiteral("Hall")));
    EXPECT_EQ(failure(MicM33ScrollBox::ValidateMicScrollBox(*made)), QString());
    // Clearing the width does not bring back the default of 250. The box then has none, and
    // validation reports it.
    made->SetWidth(std::nullopt);
    EXPECT_EQ(failure(MicM33ScrollBox::ValidateMicScrollBox(*made)), QStringLiteral("Must provide a width."));
}

TEST_F(MicM33ScrollBoxTest, ScrollItemTextListsUpToFiveItems)
{
    auto made = box(*button);
    EXPECT_EQ(made->ScrollItemText(), QString());
    int raised = 0;
    QObject::connect(made.get(), &MicM33ScrollBox::PropertyChanged, [&](const QString& name) {
        // The comparison adds 1 for the wanted property and 0 for others, so the five additions
        // below must raise it five times.
        raised += name == QStringLiteral("ScrollItemText");
    });
    for (const char* text : {"Alpha", "Bravo", "Charlie", "Delta", "Echo"})
        made->AddScrollItem(item(*made, QString::fromLatin1(text)));
    EXPECT_EQ(made->ScrollItemText(), QStringLiteral("Alpha\r\nBravo\r\nCharlie\r\nDelta\r\nEcho"));
    EXPECT_EQ(raised, 5);
    made->AddScrollItem(item(*made, QStringLiteral("Foxtrot")));
    // The sixth item switches the text from a list of names to the title with a count.
    EXPECT_EQ(made->ScrollItemText(), QStringLiteral("Scroll Box (6 items)"));
    EXPECT_EQ(button->ScrollBoxText(), QString()) << "the box is not the button's yet";
    button->SetScrollBox(made);
    EXPECT_EQ(button->ScrollBoxText(), QStringLiteral("Scroll Box (6 items)"));
}

TEST_F(MicM33ScrollBoxTest, AnItemHasAnActionOrAnEntryCode)
{
    const auto fire = addAction(QStringLiteral("Fire"), 4);
    // The box must be assigned to the button before the item is made from it, because the item is
    // created with the button's own box as parent.
    button->SetScrollBox(box(*button));
    auto choice = item(*button->ScrollBox(), QStringLiteral("Fire"), 4);
    EXPECT_EQ(choice->ItemAction(), fire) << "found through box, button, template and root";
    // An item excludes in both directions: a code removes the action as well. On a button, a later
    // entry code leaves the action in place.
    choice->SetEntryCode(3);
    EXPECT_EQ(choice->ItemActionID(), std::nullopt);
    EXPECT_EQ(choice->ItemAction(), nullptr);
    choice->SetItemActionID(4);
    EXPECT_EQ(choice->EntryCode(), std::nullopt);
    // A null action clears the ID here, whereas the same call on a button is ignored.
    choice->SetItemAction(nullptr);
    EXPECT_EQ(choice->ItemActionID(), std::nullopt);
    choice->SetItemAction(fire);
    EXPECT_EQ(choice->ItemActionID(), 4);
    EXPECT_EQ(choice->DisplayString(), QStringLiteral("Scroll Box - Fire"));

    // A record naming both ends with the action.
    choice->ParseModel(ItemRecord{QStringLiteral("Both"), 9, 5});
    // The record holds action 9 and code 5. The code is applied first and the action then
    // displaces it.
    EXPECT_EQ(choice->EntryCode(), std::nullopt);
    EXPECT_EQ(choice->ItemActionID(), 9);
}

TEST_F(MicM33ScrollBoxTest, ItemValidation)
{
    struct Row {
        std::optional<qint32> EntryCode;
        std::optional<qint32> ActionID;
        std::optional<QString> Text;
        QString Expected;
    };
    // The function is checked before the text, so the first row, which lacks both, reports the
    // missing code or action.
    const Row rows[] = {
        {std::nullopt, std::nullopt, QString(), QStringLiteral("Must provide either an entry code or an action.")},
        {std::nullopt, std::nullopt, QStringLiteral("Hall"), QStringLiteral("Must provide either an entry code or an action.")},
        {std::nullopt, 4, std::nullopt, QStringLiteral("Must provide text.")},
        {7, std::nullopt, QString(), QStringLiteral("Must provide text.")},
        {7, std::nullopt, QStringLiteral("Hall"), QString()},
        // Only the ID is checked: no action 99 exists.
        {std::nullopt, 99, QStringLiteral("Hall"), QString()},
    };
    for (const Row& row : rows) {
        MicM33ScrollItem choice;
        choice.SetEntryCode(row.EntryCode);
        // Passing no action after a code must leave the code alone. Otherwise the rows with code 7
        // would fail for want of a function. No row has both, since the second setter would remove
        // the first value.
        choice.SetItemActionID(row.ActionID);
        choice.SetText(row.Text);
        EXPECT_EQ(failure(MicM33ScrollItem::ValidateMicScrollItem(choice)), row.Expected)
            << row.EntryCode.value_or(-1) << " " << row.ActionID.value_or(-1);
    }
}

TEST_F(MicM33ScrollBoxTest, RemovingAForeignItemChangesNothing)
{
    auto made = box(*button, {QStringLiteral("Hall")});
    made->MarkClean();
    // The item has this box as parent but was not added to it. The parent pointer alone does not
    // make it a member of the list.
    made->RemoveScrollItem(item(*made, QStringLiteral("Elsewhere")));
    // Adding an item that is already in the list is ignored: neither the size nor the dirty flag
    // changes.
    made->AddScrollItem(made->ScrollItems()[0]);
    EXPECT_EQ(made->ScrollItems().size(), 1);
    EXPECT_FALSE(made->IsDirty());
    made->ClearScrollItems();
    EXPECT_TRUE(made->IsDirty()) << "clearing a full list is a change";
    made->MarkClean();
    // Clearing an empty list and removing a null item count as no change, unlike the clearing of
    // the full list above.
    made->ClearScrollItems();
    made->RemoveScrollItem(nullptr);
    EXPECT_FALSE(made->IsDirty());
}

TEST_F(MicM33ScrollBoxTest, ACopyHasItsOwnItems)
{
    auto source = box(*button, {QStringLiteral("Hall"), QStringLiteral("Gate"), QStringLiteral("Lounge")});
    source->SetTitle(QStringLiteral("Zones"));
    source->SetWidth(120);
    source->SetItemTextColor(color(3));
    // The selection refers to an item of the source, so cloning has to map it by position to the
    // new item and not copy the pointer.
    source->SetCurrentlySelectedScrollItem(source->ScrollItems()[1]);

    auto otherButton = addButton(micTemplate, 2);
    const auto copy = source->Clone(otherButton.get());
    EXPECT_EQ(copy->ParentButton(), otherButton.get());
    EXPECT_EQ(copy->Title(), QStringLiteral("Zones"));
    EXPECT_EQ(copy->Width(), 120);
    EXPECT_EQ(number(copy->ItemTextColor()), 3);
    // This colour was not set on the source, so the copy shows the same default.
    EXPECT_EQ(number(copy->TitleBackgroundColor()), 208);
    ASSERT_EQ(copy->ScrollItems().size(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_NE(copy->ScrollItems()[i], source->ScrollItems()[i]);
        EXPECT_EQ(copy->ScrollItems()[i]->ParentScrollBox(), copy.get());
        EXPECT_EQ(copy->ScrollItems()[i]->Text(), source->ScrollItems()[i]->Text());
        EXPECT_EQ(copy->ScrollItems()[i]->ItemActionID(), 1);
    }
    EXPECT_EQ(copy->CurrentlySelectedScrollItem(), copy->ScrollItems()[1]) << "the copy of the selected item";
    // Without an argument the copy keeps the parent of its source.
    EXPECT_EQ(source->Clone()->ParentButton(), button.get());
}

TEST_F(MicM33ScrollBoxTest, CancelPutsBackTheTitleTheItemsAndTheirValues)
{
    auto made = box(*button, {QStringLiteral("Hall"), QStringLiteral("Gate")});
    made->SetTitle(QStringLiteral("Zones"));
    // These pointers are kept to check later that the cancel puts back the same objects, not equal
    // copies.
    const auto hall = made->ScrollItems()[0];
    const auto gate = made->ScrollItems()[1];
    made->MarkClean();

    made->BeginEdit();
    made->SetTitle(QStringLiteral("Areas"));
    made->AddScrollItem(item(*made, QStringLiteral("Lounge")));
    made->RemoveScrollItem(hall);
    // The item is edited without a BeginEdit of its own. The box's snapshot has to cover the
    // values of its items too.
    gate->SetText(QStringLiteral("Gates"));
    // The code displaces action ID 1, so the cancel must restore the ID and also remove the 12.
    gate->SetEntryCode(12);
    made->BeginEdit(); // a second call keeps the first snapshot
    made->SetWidth(90);
    made->CancelEdit();

    EXPECT_EQ(made->Title(), QStringLiteral("Zones"));
    EXPECT_EQ(made->Width(), 250);
    ASSERT_EQ(made->ScrollItems().size(), 2);
    // Hall was removed during the edit and must return to its old place ahead of Gate, while the
    // added Lounge disappears.
    EXPECT_EQ(made->ScrollItems()[0], hall);
    EXPECT_EQ(made->ScrollItems()[1], gate);
    EXPECT_EQ(gate->Text(), QStringLiteral("Gate"));
    EXPECT_EQ(gate->ItemActionID(), 1);
    EXPECT_EQ(gate->EntryCode(), std::nullopt);
    EXPECT_FALSE(made->IsEditing());

    made->MarkClean();
    made->BeginEdit();
    made->CancelEdit();
    EXPECT_FALSE(made->GetIsDirty()) << "a cancel without changes changes nothing";
}

TEST_F(MicM33ScrollBoxTest, RecordsInBothDirections)
{
    BoxRecord record;
    // A title of blanks counts as none, so the default title replaces it.
    record.Title = QStringLiteral("   ");
    record.Width = 180;
    record.TitleBackgroundColorID = 20;
    record.ItemBackgroundColorID = 248; // not listed: left unset, the default applies
    record.SelectedItemBackgroundColorID = -1;
    record.ItemTextColorID = 1000;
    record.ScrollItems = QList<ItemRecord>{{QStringLiteral("Hall"), 31, std::nullopt}, {QStringLiteral("Gate"), std::nullopt, 4102}};
    auto made = box(*button);
    // The record leaves this colour number out, which is different from giving an unlisted one: a
    // missing number keeps the colour, an unlisted one resets it to the default.
    made->SetTitleTextColor(color(5));
    made->ParseModel(record);
    EXPECT_EQ(made->Title(), QStringLiteral("Scroll Box"));
    EXPECT_EQ(number(made->TitleTextColor()), 5) << "a record without the number keeps the colour";
    ASSERT_EQ(made->ScrollItems().size(), 2);
    EXPECT_EQ(made->ScrollItems()[1]->ParentScrollBox(), made.get());

    BoxRecord written;
    made->ApplyToModel(written);
    // Starting from the input record means that width 180, background 20 and both items must come
    // back unchanged. The lines below list the differences: three unlisted numbers become 15, 157
    // and 16, and colours absent from the record are written with their current or default number.
    BoxRecord expected = record;
    expected.Title = QStringLiteral("Scroll Box");
    expected.ItemBackgroundColorID = 15;
    expected.SelectedItemBackgroundColorID = 157;
    expected.ItemTextColorID = 16;
    expected.TitleTextColorID = 5;
    expected.SelectedItemTextColorID = 16;
    EXPECT_TRUE(TestSupport::RecordsEqual(expected, written));

    // A record without items keeps them.
    made->ParseModel(BoxRecord{});
    EXPECT_EQ(made->ScrollItems().size(), 2);
}

} // namespace
} // namespace MicM33Tests
