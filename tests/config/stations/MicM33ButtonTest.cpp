/*
 * Checks how a station button behaves from creation to copying, building real objects below a fake
 * root instead of mocking them. Each test starts with a template numbered 1 and makes its buttons
 * under it, because IDs and actions are looked up through the parents. The central rule under test
 * is that entry code, scroll box and logout displace one another, while an action follows slightly
 * different rules. Parsing, validation, edit snapshots and cloning are then checked against that
 * rule.
 */
#include "MicM33Fixture.h"

namespace MicM33Tests {
namespace {

using ButtonRecord = Model::MicTemplates::MicM33Button;

class MicM33ButtonTest : public MicM33Fixture {
protected:
    std::shared_ptr<MicM33Template> micTemplate = addTemplate(1);
};

TEST_F(MicM33ButtonTest, ANewButton)
{
    // No ID is given, so the button takes the first free number of its template. That is where the
    // 1 in the display string comes from.
    auto button = addButton(micTemplate);
    EXPECT_EQ(button->ButtonText(), QStringLiteral("Default Text"));
    // Two spaces follow the colon: one belongs to the prefix and one separates the two captions,
    // which are both empty here.
    EXPECT_EQ(button->DisplayString(), QStringLiteral("1:  "));
    EXPECT_EQ(number(button->BackgroundColor()), 0);
    EXPECT_EQ(number(button->TextColor()), 192);
    // Text colour 192 lies in the colour cube: 192 - 16 = 176 = 4 * 36 + 5 * 6 + 2, so blue is 4 *
    // 51 = 204, green 5 * 51 = 255 and red 2 * 51 = 102.
    EXPECT_EQ(button->TextBrush().color(), QColor(102, 255, 204));
    EXPECT_TRUE(button->IsDirty());
    EXPECT_EQ(failure(MicM33Button::ValidateButton(*button)),
              QStringLiteral("Must provide an action, entry code, scroll box, or logout"));
}

// Null and empty captions differ for the button text: two empty strings give the default text,
// while two nulls give an empty one. A blank second caption adds no line break, but a missing
// first caption still leaves the break in front of the second.
TEST_F(MicM33ButtonTest, ButtonTextAndDisplayString)
{
    struct Row {
        std::optional<QString> Caption1;
        std::optional<QString> Caption2;
        QString Text;
        QString Display;
    };
    // The display string trims both captions and joins them with a space, which stays when one is
    // missing, as in "4: Page ". The last row has %1 inside a caption, which must come out
    // literally and not be taken for a placeholder during formatting.
    const Row rows[] = {
        {QStringLiteral("Page"), QStringLiteral("All"), QStringLiteral("Page\r\nAll"), QStringLiteral("4: Page All")},
        {QStringLiteral("Page"), QStringLiteral(" "), QStringLiteral("Page"), QStringLiteral("4: Page ")},
        {std::nullopt, QStringLiteral("All"), QStringLiteral("\r\nAll"), QStringLiteral("4:  All")},
        {QString(), QString(), QStringLiteral("Default Text"), QStringLiteral("4:  ")},
        {QStringLiteral("Page"), std::nullopt, QStringLiteral("Page"), QStringLiteral("4: Page ")},
        {QString(), std::nullopt, QString(), QStringLiteral("4:  ")},
        {std::nullopt, std::nullopt, QString(), QStringLiteral("4:  ")},
        {QStringLiteral(" Fire "), QStringLiteral("Page %1 "), QStringLiteral(" Fire \r\nPage %1 "), QStringLiteral("4: Fire Page %1")},
    };
    // One button serves for the whole table, so both captions are set in each pass and nothing
    // carries over from the row before.
    auto button = addButton(micTemplate, 4);
    for (const Row& row : rows) {
        button->SetCaption1(row.Caption1);
        button->SetCaption2(row.Caption2);
        EXPECT_EQ(button->ButtonText(), row.Text) << row.Caption1.value_or("(none)").toStdString();
        EXPECT_EQ(button->DisplayString(), row.Display) << row.Caption1.value_or("(none)").toStdString();
    }
}

TEST_F(MicM33ButtonTest, EntryCodeScrollBoxAndLogoutExcludeOneAnother)
{
    auto button = addButton(micTemplate);
    // The three functions are set in a ring, box, code, logout, box, so each step shows that the
    // newcomer removes its predecessor.
    button->SetScrollBox(box(*button));
    button->SetEntryCode(12);
    EXPECT_EQ(button->ScrollBox(), nullptr);
    EXPECT_FALSE(button->IsLogout());
    button->SetIsLogout(true);
    EXPECT_EQ(button->EntryCode(), std::nullopt);
    button->SetScrollBox(box(*button));
    EXPECT_FALSE(button->IsLogout());
    // Two boxes were assigned in turn, yet one owned object remains: the first box left the owned
    // objects when the entry code displaced it.
    EXPECT_EQ(button->OwnedObjects().size(), 1);
    button->SetEntryCode(std::nullopt);
    EXPECT_NE(button->ScrollBox(), nullptr) << "clearing the code leaves the box";
}

TEST_F(MicM33ButtonTest, AnAssignedActionIsTheOneFunctionAndNamesAnEmptyButton)
{
    // The root must know the action, since the button finds it by ID 7.
    const auto fire = addAction(QStringLiteral("Fire Page"), 7);
    auto button = addButton(micTemplate);
    button->SetIsLogout(true);
    button->SetButtonAction(fire);
    EXPECT_EQ(button->ButtonActionID(), 7);
    EXPECT_EQ(button->ButtonAction(), fire);
    EXPECT_FALSE(button->IsLogout());
    // The button had no captions, so assigning the action filled the first one with the action's
    // description.
    EXPECT_EQ(button->Caption1(), QStringLiteral("Fire Page"));

    button->SetEntryCode(40);
    EXPECT_EQ(button->ButtonActionID(), 7) << "a later entry code stands beside the action";
    button->SetButtonAction(nullptr);
    EXPECT_EQ(button->ButtonActionID(), 7) << "writing none changes nothing";
    EXPECT_EQ(button->EntryCode(), 40);
    // Because assigning a null action is ignored, removing an action needs this separate call.
    button->ClearButtonAction();
    EXPECT_EQ(button->ButtonActionID(), std::nullopt);

    auto captioned = addButton(micTemplate);
    captioned->SetCaption2(QStringLiteral("Doors"));
    // Here the box comes before the action, so the assignment has something to displace.
    captioned->SetScrollBox(box(*captioned));
    captioned->SetButtonAction(fire);
    EXPECT_EQ(captioned->Caption1(), QString()) << "a caption in either line stays";
    EXPECT_EQ(captioned->ScrollBox(), nullptr);

    const auto nameless = addAction(QStringLiteral(" "));
    auto blank = addButton(micTemplate);
    blank->SetButtonAction(nameless);
    EXPECT_EQ(blank->Caption1(), nameless->DisplayString()) << "a blank description gives the display text";
}

// Parsing applies entry code, logout and box in that order, and each one displaces the one before.
// With 5, true and a box, the code 5 falls to the logout and the logout falls to the box, so the
// box alone is left.
TEST_F(MicM33ButtonTest, ARecordSettingSeveralFunctionsEndsWithTheLastInParseOrder)
{
    Model::MicTemplates::MicM33ScrollBox boxRecord;
    boxRecord.Title = QStringLiteral("Zones");
    struct Row {
        std::optional<qint32> EntryCode;
        bool IsLogout;
        bool WithBox;
        std::optional<qint32> ExpectedCode;
        bool ExpectedLogout;
    };
    const Row rows[] = {
        {5, true, true, std::nullopt, false},
        {5, true, false, std::nullopt, true},
        {5, false, true, std::nullopt, false},
        {5, false, false, 5, false},
    };
    for (const Row& row : rows) {
        ButtonRecord record;
        record.EntryCode = row.EntryCode;
        record.IsLogout = row.IsLogout;
        if (row.WithBox)
            record.ScrollBox = boxRecord;
        // A fresh button for each row keeps a function from an earlier record out of the result.
        // It has the template as parent but is not added to it.
        MicM33Button button(micTemplate.get());
        button.ParseModel(record);
        EXPECT_EQ(button.EntryCode(), row.ExpectedCode);
        EXPECT_EQ(button.IsLogout(), row.ExpectedLogout);
        // This must be an assertion that ends the test, because the lines below dereference the
        // box.
        ASSERT_EQ(button.ScrollBox() != nullptr, row.WithBox);
        if (row.WithBox) {
            EXPECT_EQ(button.ScrollBox()->Title(), QStringLiteral("Zones"));
            EXPECT_EQ(button.ScrollBox()->ParentButton(), &button);
        }
    }
}

TEST_F(MicM33ButtonTest, ColourNumbersThePaletteLacksLeaveTheDefault)
{
    // 248 and 255 have entries in the raw palette table but are not listed as colours, while -1
    // and 4096 lie outside the table altogether.
    for (qint32 bad : {248, 255, -1, 4096}) {
        ButtonRecord record;
        record.BackgroundColorID = bad;
        record.TextColorID = bad;
        MicM33Button button(micTemplate.get());
        // Colour 3 is set first to show that an unlisted number resets an existing colour to the
        // default instead of leaving it alone.
        button.SetTextColor(color(3));
        button.ParseModel(record);
        EXPECT_EQ(number(button.BackgroundColor()), 0) << bad;
        EXPECT_EQ(number(button.TextColor()), 192) << bad;
        ButtonRecord written;
        button.ApplyToModel(written);
        // The default's number is written back, so the unlisted number does not survive a round
        // trip.
        EXPECT_EQ(written.TextColorID, 192) << bad;
    }
}

TEST_F(MicM33ButtonTest, AnActionIdWithoutAnActionFailsValidation)
{
    auto button = addButton(micTemplate);
    // An ID may be stored before its action exists. Validation is what reports the dangling
    // number.
    button->SetButtonActionID(99);
    EXPECT_EQ(button->ButtonAction(), nullptr);
    EXPECT_NE(failure(MicM33Button::ValidateButton(*button)), QString());
    // The earlier lookup found nothing, and validation must still find the action once it is
    // added, so a failed lookup may not be remembered.
    addAction(QStringLiteral("Late"), 99);
    EXPECT_EQ(failure(MicM33Button::ValidateButton(*button)), QString());

    // Builds a new button for each call, so the function given by the lambda is the sole reason
    // for validation to pass.
    const auto passes = [&](const std::function<void(MicM33Button&)>& give) {
        auto other = addButton(micTemplate);
        give(*other);
        return failure(MicM33Button::ValidateButton(*other)).isEmpty();
    };
    EXPECT_TRUE(passes([](MicM33Button& b) { b.SetEntryCode(3); }));
    EXPECT_TRUE(passes([](MicM33Button& b) { b.SetIsLogout(true); }));
    EXPECT_TRUE(passes([](MicM33Button& b) { b.SetScrollBox(box(b)); }));
}

TEST_F(MicM33ButtonTest, CancelRestoresTheButtonAfterNestedBeginEdits)
{
    const auto fire = addAction(QStringLiteral("Fire Page"), 7);
    auto button = addButton(micTemplate);
    button->SetCaption1(QStringLiteral("Doors"));
    button->SetEntryCode(30);
    button->BeginEdit();
    button->SetButtonAction(fire);
    // The second call must not take a new snapshot. If it did, the cancel would return to the
    // state with the action already assigned.
    button->BeginEdit();
    button->SetCaption1(QStringLiteral("Fire"));
    button->CancelEdit();
    EXPECT_EQ(button->ButtonActionID(), std::nullopt);
    EXPECT_EQ(button->EntryCode(), 30);
    EXPECT_EQ(button->Caption1(), QStringLiteral("Doors"));
    // One cancel ends the edit although it was begun twice, so the calls are not counted.
    EXPECT_FALSE(button->IsEditing());
}

TEST_F(MicM33ButtonTest, ACopyKeepsTheIdAndTheActionAndOpensItsOwnBox)
{
    auto button = addButton(micTemplate, 5);
    button->SetCaption1(QStringLiteral("Zones"));
    button->SetCaption2(QStringLiteral("Paging"));
    button->SetBackgroundColor(color(41));
    button->SetScrollBox(box(*button, {QStringLiteral("Hall"), QStringLiteral("Gate"), QStringLiteral("Lounge")}));
    // Setting the action by ID leaves the scroll box in place, unlike SetButtonAction, so the
    // source has both to copy. No action 7 exists in the root, and the number is copied all the
    // same.
    button->SetButtonActionID(7);

    const auto copy = button->Clone();
    EXPECT_EQ(copy->ParentTemplate(), micTemplate.get());
    EXPECT_EQ(copy->ID(), 5);
    EXPECT_EQ(copy->ButtonText(), QStringLiteral("Zones\r\nPaging"));
    EXPECT_EQ(copy->ButtonActionID(), 7);
    EXPECT_EQ(number(copy->BackgroundColor()), 41);
    ASSERT_NE(copy->ScrollBox(), nullptr);
    EXPECT_NE(copy->ScrollBox(), button->ScrollBox());
    // The copied box must point to the copied button. With the old parent, its items would look up
    // their actions through the source.
    EXPECT_EQ(copy->ScrollBox()->ParentButton(), copy.get());
    ASSERT_EQ(copy->ScrollBox()->ScrollItems().size(), 3);
    EXPECT_NE(copy->ScrollBox()->ScrollItems()[0], button->ScrollBox()->ScrollItems()[0]);
    EXPECT_EQ(copy->ScrollBox()->ScrollItems()[2]->Text(), QStringLiteral("Lounge"));
}

TEST_F(MicM33ButtonTest, IdsComeFromTheTemplate)
{
    EXPECT_EQ(micTemplate->NextMicButtonID(), 1);
    addButton(micTemplate, 2);
    addButton(micTemplate, 5);
    // The next ID is the highest one in use plus one, so 2 and 5 give 6 and the gaps at 1, 3 and 4
    // are not filled.
    EXPECT_EQ(micTemplate->NextMicButtonID(), 6);
    auto fresh = addButton(micTemplate);
    // Cleaned before the first read of the ID, because that read assigns the number and the test
    // must see whether it marks the button dirty.
    fresh->MarkClean();
    EXPECT_EQ(fresh->ID(), 6);
    EXPECT_FALSE(fresh->IsDirty()) << "assigning the ID on read is no change";
    EXPECT_EQ(MicM33Button().ID(), 0) << "outside a template nothing is assigned";
}

} // namespace
} // namespace MicM33Tests
