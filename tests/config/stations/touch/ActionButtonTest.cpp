// Action buttons and fixed buttons: their action, caption, result ID, colours, texts, copies and
// record.

#include "TouchFixture.h"

#include "config/stations/touch/ActionButton.h"
#include "config/stations/touch/FixedActionButton.h"
#include "config/tools/colours/ColorSerializer.h"
#include "support/RecordCompare.h"

namespace TouchTests {
namespace {

using namespace ConfigurationObjects::MicTemplates::Touch;
using Record = Model::MicTemplates::TouchMicTemplateActionButton;

class ActionButtonTest : public TouchFixture {
protected:
    // Places a button on the fixture's page with the default arguments, which lets it get an
    // action of its own when the default device is there.
    std::shared_ptr<ActionButton> newButton() { return place<ActionButton>(page); }
};

TEST_F(ActionButtonTest, ANewButtonGetsAnActionOfTheTouchStationDefaultDevice)
{
    const auto button = newButton();
    const auto action = button->ButtonAction();
    ASSERT_TRUE(action);
    EXPECT_EQ(action->Parent(), touchDevice.get());
    EXPECT_TRUE(touchDevice->Actions().contains(action));
    EXPECT_EQ(button->ButtonActionId(), action->ID());

    // Without the default device there is nothing to create an action on. The button still works:
    // the action is null, and caption and description read as empty.
    root->DefaultDevices.removeAll(touchDevice);
    const auto without = newButton();
    EXPECT_EQ(without->ButtonAction(), nullptr);
    EXPECT_EQ(without->Caption(), QString());
    EXPECT_EQ(without->ActionDescription(), QString());
}

TEST_F(ActionButtonTest, TheCaptionIsTheDescriptionOfAnActionInUse)
{
    const auto button = newButton();
    // The caption is stored as the description of the action. While the action is unused the
    // caption reads as empty, but the text is kept and appears once a type is set.
    button->SetCaption(QStringLiteral("Template Button 1"));
    EXPECT_EQ(button->Caption(), QString()) << "the action is still unused";
    EXPECT_EQ(button->ButtonAction()->Description(), QStringLiteral("Template Button 1"));
    // The button passes on a type change as a change of its caption, since the type decides
    // whether the caption shows.
    const auto raised = raisedBy(*button, [&] { button->ButtonAction()->SetType(ActionTypes::Live); });
    EXPECT_TRUE(raised.contains(QStringLiteral("Caption")));
    EXPECT_EQ(button->Caption(), QStringLiteral("Template Button 1"));

    // The text holds a backslash and the letter n as two characters. Only the preview turns them
    // into a line feed; the caption returns them as typed.
    button->SetCaption(QStringLiteral("Fire\\nExit"));
    EXPECT_EQ(button->PreviewCaption(), QStringLiteral("Fire\nExit"));
    EXPECT_EQ(button->Caption(), QStringLiteral("Fire\\nExit"));
}

TEST_F(ActionButtonTest, ADescriptionChangeOfTheActionMarksTheButtonDirty)
{
    const auto action = rootAction(ActionTypes::Live, QStringLiteral("Page"));
    // Built with false, the button starts without an action, so the ID set next is what links it
    // to one.
    ActionButton button(page.get(), false);
    button.SetButtonActionId(action->ID());
    ASSERT_EQ(button.ButtonAction(), action);
    // Cleaned after linking, so the dirty check covers the description change alone.
    button.MarkClean();
    // The caption lives in the action, so editing the action elsewhere changes what this button
    // shows and counts as a change of the button.
    const auto raised = raisedBy(button, [&] { action->SetDescription(QStringLiteral("Evacuate")); });
    EXPECT_TRUE(raised.contains(QStringLiteral("Caption")));
    EXPECT_TRUE(button.IsDirty());
    EXPECT_EQ(button.Caption(), QStringLiteral("Evacuate"));
}

TEST_F(ActionButtonTest, AnActionIdThatMatchesNoActionResolvesNone)
{
    ActionButton button(page.get(), false);
    button.SetButtonActionId(4711);
    EXPECT_EQ(button.ButtonAction(), nullptr);
    // The button keeps an ID that leads nowhere, but the record gets 0 and no type.
    EXPECT_EQ(button.ButtonActionId(), 4711);
    Record record;
    button.ApplyToModel(record);
    EXPECT_EQ(record.ActionID, 0);
    EXPECT_EQ(record.ActionType, std::nullopt);
}

TEST_F(ActionButtonTest, TheResultIdIsTheOverrideOrTheLowBitsOfTheActionId)
{
    const auto action = rootAction(ActionTypes::Live);
    // The ID is chosen to exceed 16 bits: 70000 - 65536 = 4464, which is what the result ID shows
    // without an override.
    action->SetID(70000);
    ActionButton button(page.get(), false);
    EXPECT_EQ(button.ResultId(), 0);
    button.SetButtonActionId(70000);
    EXPECT_EQ(button.ResultId(), 4464);
    button.SetResultId(12);
    EXPECT_EQ(button.ResultId(), 12);
    Record record;
    button.ApplyToModel(record);
    EXPECT_EQ(record.ResultId, 70000) << "the record carries the action's ID";
    // Zero stands for no override, so the result ID comes from the action again.
    button.SetResultId(0);
    EXPECT_EQ(button.ResultId(), 4464);
}

TEST_F(ActionButtonTest, ColoursHaveDefaultsAndAResetCommand)
{
    const auto button = newButton();
    EXPECT_EQ(button->BackgroundColor().rgba(), 0xFF3686C5u);
    EXPECT_EQ(button->TextColor().rgba(), 0xFFFFFFFFu);
    EXPECT_FALSE(button->ResetColorsCommand().CanExecute());

    // Any red, green and blue are lost at zero alpha: the colour is held as transparent white and
    // written as all zeros.
    button->SetBackgroundColor(QColor(12, 34, 56, 0));
    EXPECT_EQ(ConfigurationObjects::Tools::ColorSerializer::SerializeColor(button->BackgroundColor()), QStringLiteral("#00000000"));
    EXPECT_EQ(button->BackgroundColor().rgba(), 0x00FFFFFFu) << "kept as the transparent colour";

    button->MarkClean();
    button->SetTextColor(Qt::black);
    EXPECT_TRUE(button->IsDirty());
    EXPECT_TRUE(button->ResetColorsCommand().CanExecute());
    // The command resets both colours, also the background set further up, and is disabled again
    // once both are at their defaults.
    button->ResetColorsCommand().Execute();
    EXPECT_EQ(button->TextColor().rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(button->BackgroundColor().rgba(), 0xFF3686C5u);
    EXPECT_FALSE(button->ResetColorsCommand().CanExecute());
}

TEST_F(ActionButtonTest, TextsNameCaptionTypeAndSummary)
{
    const auto button = newButton();
    button->ID();
    const auto action = button->ButtonAction();
    action->SetType(ActionTypes::Live);
    // The spaces tell the texts apart: the summary trims the caption, while the display string and
    // ToString keep it as entered.
    button->SetCaption(QStringLiteral("  Lobby "));
    EXPECT_EQ(button->ActionDescription(), QStringLiteral("Caption: Lobby, Action: Live(") + action->ExtraInfo() + u')');
    EXPECT_EQ(button->DisplayString(), QStringLiteral("1:   Lobby "));
    EXPECT_EQ(button->ToString(), QStringLiteral("  Lobby "));
    action->SetType(ActionTypes::Unused);
    EXPECT_EQ(button->ActionDescription(), QString());
}

TEST_F(ActionButtonTest, ACopyRunsACopyOfTheActionAndLeavesConfirmBehind)
{
    const auto button = newButton();
    const auto action = button->ButtonAction();
    action->SetType(ActionTypes::Live);
    action->SetDescription(QStringLiteral("Lobby"));
    button->SetConfirm(true);
    button->SetResultId(9);
    button->SetTextColor(Qt::yellow);
    button->SetLeft(30);
    // The device's list is noted before cloning, to show that the copied action goes into the
    // root's list and not onto the device.
    const auto deviceActions = touchDevice->Actions().items();

    // The cloned button gets its own action with a new ID, so changing the copy does not touch the
    // original's action.
    const auto copy = std::static_pointer_cast<ActionButton>(button->Clone(page.get()));
    const auto copied = copy->ButtonAction();
    ASSERT_TRUE(copied);
    EXPECT_NE(copied, action);
    EXPECT_NE(copied->ID(), action->ID());
    EXPECT_TRUE(root->ActionList().contains(copied));
    EXPECT_EQ(touchDevice->Actions().items(), deviceActions);
    EXPECT_EQ(copy->Caption(), QStringLiteral("Lobby"));
    EXPECT_EQ(copied->Type(), ActionTypes::Live);
    EXPECT_FALSE(copy->Confirm());
    // The override of 9 is not copied. The result ID falls back to the low 16 bits of the new
    // action's ID.
    EXPECT_EQ(copy->ResultId(), static_cast<quint16>(copied->ID()));
    EXPECT_EQ(copy->TextColor(), QColor(Qt::yellow));
    EXPECT_EQ(copy->Left(), 30);
}

TEST_F(ActionButtonTest, MergingHandsOverTheActionSettingsAndConfirm)
{
    const auto source = newButton();
    const auto target = newButton();
    source->ButtonAction()->SetType(ActionTypes::Live);
    source->ButtonAction()->SetDescription(QStringLiteral("All call"));
    source->SetConfirm(true);
    source->SetTextColor(Qt::red);
    // Merging fills an existing button. It carries over the action's settings and the confirm
    // flag, which a clone drops, but not the colours: the target's text stays white. The two
    // buttons still have separate actions.
    source->MergeInto(*target);
    EXPECT_NE(target->ButtonAction(), source->ButtonAction());
    EXPECT_EQ(target->ButtonAction()->Type(), ActionTypes::Live);
    EXPECT_EQ(target->Caption(), QStringLiteral("All call"));
    EXPECT_TRUE(target->Confirm());
    EXPECT_EQ(target->TextColor().rgba(), 0xFFFFFFFFu);
}

TEST_F(ActionButtonTest, OnAZoneGroupPickerPageTheActionTakesItsDestinationFromThePicker)
{
    auto pickerPage = std::make_shared<TestSupport::FakeTouchPage<ConfigurationObjects::MicTemplates::IButtonPage4ZoneGroupPicker>>(
        touchTemplate.get());
    // Root, template, page and button are all linked before the action is asked about the picker
    // page it belongs to.
    touchTemplate->PageList.append(pickerPage);
    root->TouchMicTemplateStore.Append(touchTemplate);
    const auto onPicker = std::make_shared<ActionButton>(pickerPage.get());
    pickerPage->Contents.append(onPicker);
    // A button on an ordinary page serves as the counterpart: its action keeps a free destination.
    const auto plain = newButton();

    const auto action = onPicker->ButtonAction();
    ASSERT_TRUE(action);
    EXPECT_FALSE(action->CanChangeDestination());
    EXPECT_TRUE(plain->ButtonAction()->CanChangeDestination());
    action->SetType(ActionTypes::Live);
    EXPECT_TRUE(action->OwnedByZoneGroupPickerButton());
    EXPECT_TRUE(action->CanPromptForZoneGroup());
    EXPECT_FALSE(plain->ButtonAction()->OwnedByZoneGroupPickerButton());
}

TEST_F(ActionButtonTest, CancellingAnEditRestoresTheCaptionKeptInTheAction)
{
    const auto button = newButton();
    button->SetCaption(QStringLiteral("Template Button 1"));
    // The caption reads as empty here because the action is unused. A snapshot taken through it
    // would wipe the stored description on cancel, so the description is what gets checked.
    button->BeginEdit();
    button->CancelEdit();
    EXPECT_EQ(button->ButtonAction()->Description(), QStringLiteral("Template Button 1")) << "an unused action keeps it";

    button->ButtonAction()->SetType(ActionTypes::Live);
    button->BeginEdit();
    button->SetCaption(QStringLiteral("Changed"));
    button->SetConfirm(true);
    button->SetResultId(5);
    button->CancelEdit();
    EXPECT_EQ(button->Caption(), QStringLiteral("Template Button 1"));
    EXPECT_FALSE(button->Confirm());
    // Checks the override itself, because the result ID would show the action's number once the
    // override is back at 0.
    EXPECT_EQ(button->OverrideResultId(), 0);
}

TEST_F(ActionButtonTest, TheRecordCarriesTheActionItsPlaceAndColours)
{
    const auto action = rootAction(ActionTypes::Live, QStringLiteral("Lobby"));
    // Two buttons go in front so that the tested one is third; the index in the record counts from
    // 1.
    place<ActionButton>(page, false);
    place<ActionButton>(page, false);
    const auto button = place<ActionButton>(page, false);
    button->SetButtonActionId(action->ID());
    button->SetHeight(175);
    button->SetBackgroundColor(QColor(1, 2, 3));

    Record record;
    button->ApplyToModel(record);
    EXPECT_EQ(record.ActionID, action->ID());
    EXPECT_EQ(record.ActionType, QStringLiteral("Live"));
    EXPECT_EQ(record.Caption, QStringLiteral("Lobby"));
    EXPECT_EQ(record.Index, 3);
    EXPECT_DOUBLE_EQ(record.FontSize, 50);
    EXPECT_EQ(record.BackgroundColor, QStringLiteral("#FF010203"));
    EXPECT_EQ(record.TextColor, QStringLiteral("#FFFFFFFF"));
    EXPECT_EQ(record.ObjectTypeName, QStringLiteral("action_button"));

    const auto read = TouchMicTemplateObject::FromModel(otherPage.get(), record);
    // The button read back is put third on its new page as well. The index comes from the position
    // on the page, so the records would differ otherwise.
    otherPage->Contents = {place<ActionButton>(otherPage, false), place<ActionButton>(otherPage, false), read};
    EXPECT_TRUE(TestSupport::RecordsEqual(std::get<Record>(read->GenerateModel()), record));
}

TEST_F(ActionButtonTest, ColourTextsThatSayNothingKeepTheDefaults)
{
    // A missing or blank text is passed over silently, while a text that cannot be read as a
    // colour is reported. Colour names are not accepted, and G is not a hexadecimal digit.
    const struct {
        std::optional<QString> text;
        bool reported;
    } cases[] = {{std::nullopt, false}, {QStringLiteral("  "), false}, {QStringLiteral("red"), true}, {QStringLiteral("#FF12G456"), true}};
    for (const auto& [text, reported] : cases) {
        // The error list is shared by all cases and has to be emptied for each one.
        errors.clear();
        Record record;
        record.ID = 31;
        record.BackgroundColor = text;
        // A valid colour and the confirm flag accompany the bad text, to show that one unreadable
        // value does not stop the rest from being read.
        record.TextColor = QStringLiteral("#FF000000");
        record.Confirm = true;
        ActionButton button(page.get(), false);
        button.ParseModel(record);
        EXPECT_EQ(button.BackgroundColor().rgba(), 0xFF3686C5u) << text.value_or("none").toStdString();
        EXPECT_EQ(button.TextColor().rgba(), 0xFF000000u) << "the read goes on";
        EXPECT_TRUE(button.Confirm());
        ASSERT_EQ(errors.size(), reported ? 1 : 0) << text.value_or("none").toStdString();
        if (reported) {
            // The report names the object by its ID, so a bad record can be found.
            EXPECT_TRUE(errors.first().contains(QStringLiteral("object 31"))) << errors.first().toStdString();
        }
    }
}

TEST_F(ActionButtonTest, AFixedButtonLooksItsActionUpOnEveryRead)
{
    const auto intercom = rootAction(ActionTypes::Intercom);
    const auto monitor = rootAction(ActionTypes::Monitor);
    // The fixed button is given an ID and not the action, and so depends on the root's store for
    // each lookup.
    const auto button = place<FixedActionButton>(page, intercom->ID());
    EXPECT_TRUE(button->IsIntercom());
    EXPECT_FALSE(button->IsMonitor());
    intercom->SetType(ActionTypes::Monitor);
    EXPECT_TRUE(button->IsMonitor()) << "no cache";
    // An action used by a fixed button is not tied to it and its destination can still be changed.
    EXPECT_TRUE(intercom->CanChangeDestination());
    // Once the action has left the store the same ID finds nothing, and both type questions answer
    // false.
    root->ActionStore.Remove(intercom);
    EXPECT_EQ(button->ButtonAction(), nullptr);
    EXPECT_FALSE(button->IsIntercom());
    EXPECT_FALSE(button->IsMonitor());
    // A new ID takes effect at the next read, even after the previous one found no action.
    button->SetButtonActionId(monitor->ID());
    EXPECT_EQ(button->ButtonAction(), monitor);
}

} // namespace
} // namespace TouchTests
