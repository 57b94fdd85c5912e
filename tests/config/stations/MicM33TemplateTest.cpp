/*
 * Checks a mic template as a whole, from its defaults and button list through record round trips
 * and cloning to cancelled edits. The tests build templates on the fixture's root, change them
 * through setters or ParseModel, and read the result back through getters or ApplyToModel. Buttons
 * and text table entries are compared by pointer where identity matters and by value where only
 * content does. Many tests also watch the dirty state, so they call MarkClean just before the step
 * being judged.
 */
#include "MicM33Fixture.h"

#include "core/Messages.h"
#include "support/RecordCompare.h"

#include <stdexcept>

namespace MicM33Tests {
namespace {

using TemplateRecord = Model::MicTemplates::MicM33Template;
using ButtonRecord = Model::MicTemplates::MicM33Button;
using EntryRecord = Model::MicTemplates::MicM33TextTableEntry;

class MicM33TemplateTest : public MicM33Fixture {
protected:
    // Searches the table in order and returns null when the ID is absent. The callers dereference
    // the result at once, so they must ask for an ID the table holds.
    std::shared_ptr<MicM33TextTableEntry> entry(MicM33Template& owner, qint32 id)
    {
        for (const auto& candidate : owner.TextTableEntries()) {
            if (candidate->ID() == id)
                return candidate;
        }
        return nullptr;
    }

    // Hands back the list by value, so that one comparison covers membership, order and the
    // identity of each button.
    static QList<MicM33Template::ButtonPtr> buttons(MicM33Template& owner) { return owner.ButtonList().items(); }
};

TEST_F(MicM33TemplateTest, ANewTemplate)
{
    MicM33Template made(root.get());
    EXPECT_TRUE(made.IsDirty());
    // A new template starts out dirty. It is cleaned before the getters run, so the later dirty
    // check covers the reads alone.
    made.MarkClean();
    EXPECT_EQ(made.Description(), QStringLiteral("New Template"));
    EXPECT_EQ(made.DisplayString(), QStringLiteral("New Template"));
    EXPECT_EQ(made.ButtonWidth(), 96);
    EXPECT_EQ(made.LockTimeout(), 900);
    EXPECT_TRUE(made.EnableKeypad());
    EXPECT_TRUE(made.IsLoaded());
    EXPECT_EQ(number(made.DefaultTextColor()), 15);
    EXPECT_EQ(number(made.DefaultButtonColor()), 208);
    EXPECT_TRUE(made.ButtonList().isEmpty());
    EXPECT_EQ(made.TextTableEntries().size(), 144);
    EXPECT_FALSE(made.IsDirty()) << "defaults stored on read are no change";
    // failure() gives an empty string when validation passes. A button straight from its
    // constructor is enough to turn this failure into a pass.
    EXPECT_EQ(failure(MicM33Template::ValidateTemplate(made)), QStringLiteral("Must provide at least one button"));
    made.AddButton(std::make_shared<MicM33Button>(&made));
    EXPECT_EQ(failure(MicM33Template::ValidateTemplate(made)), QString());

    // Runs once with no description at all and once with one that is present but null. Both read
    // as a different text from the one a new template starts with.
    for (const auto& description : {std::optional<QString>(), std::optional<QString>(QString())}) {
        made.SetDescription(description);
        EXPECT_EQ(made.DisplayString(), QStringLiteral("Unknown Template"));
    }
}

TEST_F(MicM33TemplateTest, NarrowButtonWidthsReadAsTheDefault)
{
    MicM33Template made(root.get());
    // The limit lies between 24 and 25: a width of 24 reads as 96, while 25 is kept. The record
    // also gets the substituted 96, so the narrow value never leaves the template.
    made.SetButtonWidth(24);
    EXPECT_EQ(made.ButtonWidth(), 96);
    TemplateRecord written;
    made.ApplyToModel(written);
    EXPECT_EQ(written.ButtonWidth, 96);
    made.SetButtonWidth(25);
    EXPECT_EQ(made.ButtonWidth(), 25);
    // A timeout without a value reads as the same 900 that a new template has.
    made.SetLockTimeout(std::nullopt);
    EXPECT_EQ(made.LockTimeout(), 900);
}

TEST_F(MicM33TemplateTest, IdsComeFromTheRoot)
{
    const auto only = addTemplate();
    EXPECT_EQ(only->ID(), 1);
    addTemplate(3);
    addTemplate(7);
    // The next ID is one above the highest in use, here 7 + 1 = 8. The gaps at 2 and 4 to 6 are
    // not filled.
    const auto next = addTemplate();
    // Cleaned before the ID is read, so the last check shows that asking for the ID does not make
    // the template dirty.
    next->MarkClean();
    EXPECT_EQ(next->ID(), 8);
    EXPECT_FALSE(next->IsDirty());
}

TEST_F(MicM33TemplateTest, AddInsertRemoveAndClear)
{
    const auto owner = addTemplate(1);
    const auto first = addButton(owner, 1);
    const auto second = addButton(owner, 2);
    owner->MarkClean();

    const auto extra = std::make_shared<MicM33Button>(owner.get());
    // The list holds two buttons, so index 3 lies past the end and the call does nothing. The next
    // two calls pass buttons already in the list, which are neither moved nor doubled.
    owner->InsertButton(3, extra);
    owner->InsertButton(0, first);
    owner->AddButton(second);
    EXPECT_EQ(buttons(*owner), QList<MicM33Template::ButtonPtr>({first, second})) << "above the count, or held already";
    EXPECT_FALSE(owner->IsDirty());
    // A negative index throws, unlike one above the count, which is ignored without notice.
    // Neither leaves a change behind.
    EXPECT_THROW(owner->InsertButton(-1, extra), std::out_of_range);
    EXPECT_FALSE(owner->IsDirty());

    owner->InsertButton(2, extra);
    EXPECT_EQ(buttons(*owner), QList<MicM33Template::ButtonPtr>({first, second, extra})) << "at the count appends";
    EXPECT_TRUE(owner->IsDirty());
    // A button has to leave the list before it can take a new place. Removal gives second, extra;
    // inserting at 1 then gives second, first, extra.
    owner->RemoveButton(first);
    owner->InsertButton(1, first);
    EXPECT_EQ(buttons(*owner), QList<MicM33Template::ButtonPtr>({second, first, extra}));

    owner->ClearButtonList();
    EXPECT_TRUE(owner->ButtonList().isEmpty());
    // The template is cleaned again so that only the second clear, and the removal of a button no
    // longer held, are judged.
    owner->MarkClean();
    owner->ClearButtonList();
    owner->RemoveButton(first);
    EXPECT_FALSE(owner->IsDirty()) << "clearing an empty list is no change";
}

TEST_F(MicM33TemplateTest, WhatARecordLeavesAlone)
{
    const auto owner = addTemplate(1);
    // A default record holds neither a table nor colours. The built-in entries stay, and the
    // colours read as their defaults.
    owner->ParseModel(TemplateRecord{});
    EXPECT_EQ(owner->TextTableEntries().size(), 144) << "no table in the record";
    EXPECT_EQ(number(owner->DefaultTextColor()), 15);
    EXPECT_EQ(number(owner->DefaultButtonColor()), 208);

    TemplateRecord colours;
    colours.DefaultTextColorID = 3;
    colours.DefaultButtonColorID = 250;
    // The colour is set to 41 first, so the result tells two cases apart: an unknown number gives
    // the default 208 and does not leave the earlier 41 in place.
    owner->SetDefaultButtonColor(color(41));
    owner->ParseModel(colours);
    EXPECT_EQ(number(owner->DefaultTextColor()), 3);
    EXPECT_EQ(number(owner->DefaultButtonColor()), 208) << "a number the palette lacks leaves the colour unset";

    TemplateRecord empty;
    // A list that is present but empty differs from an absent one: it replaces the table and
    // leaves no entries.
    empty.TextTableEntries = QList<EntryRecord>();
    empty.ButtonList = QList<ButtonRecord>();
    owner->ParseModel(empty);
    EXPECT_TRUE(owner->TextTableEntries().isEmpty());
}

TEST_F(MicM33TemplateTest, WritingGivesButtonsBeingNumberedAnId)
{
    const auto owner = addTemplate(1);
    TemplateRecord record;
    ButtonRecord placeholder;
    // A button with ID -1 gets its real ID when the template is written. The highest ID in the
    // list is 4, so it becomes 5, although it stands before that button, and the list order stays
    // as it was.
    placeholder.ID = -1;
    placeholder.IsLogout = true;
    ButtonRecord numbered;
    numbered.ID = 4;
    numbered.EntryCode = 12;
    record.ButtonList = QList<ButtonRecord>{placeholder, numbered};
    owner->ParseModel(record);
    TemplateRecord written;
    owner->ApplyToModel(written);
    ASSERT_EQ(written.ButtonList->size(), 2);
    EXPECT_EQ(written.ButtonList->at(0).ID, 5);
    EXPECT_EQ(written.ButtonList->at(1).ID, 4);
}

TEST_F(MicM33TemplateTest, ARecordComesBackUnchanged)
{
    TemplateRecord record;
    record.Description = QStringLiteral("Front desk");
    record.ID = 6;
    // The template's own values all differ from what a new template reads (96, 900, true, 208 and
    // 15), so a field skipped on reading or writing would show up as a default.
    record.ButtonWidth = 120;
    record.LockTimeout = 300;
    record.EnableKeypad = false;
    record.DefaultButtonColorID = 12;
    record.DefaultTextColorID = 3;
    ButtonRecord paging;
    paging.ID = 1;
    paging.Caption1 = QStringLiteral("All");
    paging.Caption2 = QStringLiteral("Call");
    paging.BackgroundColorID = 200;
    paging.TextColorID = 1;
    paging.ButtonActionID = 31;
    Model::MicTemplates::MicM33ScrollBox zones;
    zones.Title = QStringLiteral("Zones");
    zones.Width = 90;
    zones.TitleBackgroundColorID = 10;
    zones.ItemBackgroundColorID = 11;
    zones.SelectedItemBackgroundColorID = 12;
    zones.TitleTextColorID = 13;
    zones.ItemTextColorID = 14;
    zones.SelectedItemTextColorID = 0;
    // Each item fills a different one of its two number fields, so a missing number has to come
    // back as missing and not as zero.
    zones.ScrollItems = QList<Model::MicTemplates::MicM33ScrollItem>{{QStringLiteral("Hall"), 32, std::nullopt},
                                                                      {QStringLiteral("Gate"), std::nullopt, 4101}};
    ButtonRecord scroll;
    scroll.ID = 3;
    scroll.Caption1 = QStringLiteral("Zones");
    scroll.Caption2 = QString();
    scroll.BackgroundColorID = 41;
    scroll.TextColorID = 69;
    scroll.ScrollBox = zones;
    ButtonRecord logout;
    logout.ID = 2;
    logout.Caption1 = QStringLiteral("Log");
    logout.Caption2 = QStringLiteral("Out");
    logout.BackgroundColorID = 0;
    logout.TextColorID = 192;
    logout.IsLogout = true;
    // Starts as a copy of the logout button, so captions and colours carry over and only the
    // fields assigned below differ.
    ButtonRecord code = logout;
    code.ID = 4;
    code.IsLogout = false;
    code.EntryCode = 4100;
    code.ButtonActionID = 33;
    // The IDs run 1, 3, 2, 4, which keeps list order distinct from ID order.
    record.ButtonList = QList<ButtonRecord>{paging, scroll, logout, code};
    // These three entries take the place of the built-in 144, and the last one has no text at all.
    record.TextTableEntries = QList<EntryRecord>{{1, QStringLiteral("Front Desk")}, {82, QStringLiteral("Page\nHall")}, {2058, std::nullopt}};

    const auto owner = addTemplate();
    owner->ParseModel(record);
    TemplateRecord written;
    owner->ApplyToModel(written);
    EXPECT_TRUE(TestSupport::RecordsEqual(record, written));

    // And again through a second template.
    const auto second = addTemplate();
    second->ParseModel(written);
    TemplateRecord again;
    second->ApplyToModel(again);
    EXPECT_TRUE(TestSupport::RecordsEqual(record, again));
}

TEST_F(MicM33TemplateTest, ACopyBelongsToItselfAndSharesTheActions)
{
    const auto fire = addAction(QStringLiteral("Fire Page"), 7);
    auto source = addTemplate(2);
    source->SetDescription(QStringLiteral("Lobby"));
    source->SetButtonWidth(110);
    source->SetDefaultButtonColor(color(41));
    source->SetEnableKeypad(false);
    auto paging = addButton(source, 3);
    paging->SetButtonAction(fire);
    auto zones = addButton(source, 5);
    zones->SetScrollBox(box(*zones, {QStringLiteral("Hall"), QStringLiteral("Gate")}));
    auto logout = addButton(source, 9);
    logout->SetIsLogout(true);
    entry(*source, 1)->SetText(QStringLiteral("Lobby Station"));

    QStringList statuses;
    QObject context;
    // The handler has to be registered before Clone, because the notice is sent while the copy is
    // being made.
    GUI::Messages::RegisterStatusHandler(&context, [&](const QString& text) { statuses.append(text); });
    const auto copy = source->Clone();
    EXPECT_EQ(statuses, QStringList{QStringLiteral("M33 Mic Template cloned.  Linked actions are shared between templates.")});

    EXPECT_EQ(copy->ParentSystem(), root.get());
    EXPECT_EQ(copy->Description(), QStringLiteral("Lobby"));
    EXPECT_EQ(copy->ButtonWidth(), 110);
    EXPECT_EQ(number(copy->DefaultButtonColor()), 41);
    EXPECT_EQ(number(copy->DefaultTextColor()), 15);
    EXPECT_FALSE(copy->EnableKeypad());
    EXPECT_EQ(copy->ID(), 3) << "a new ID from the root";

    ASSERT_EQ(copy->ButtonList().size(), 3);
    QList<qint32> ids;
    // Copied buttons keep the IDs of their originals but are new objects whose parent is the copy.
    for (const auto& button : copy->ButtonList()) {
        ids.append(button->ID());
        EXPECT_EQ(button->ParentTemplate(), copy.get());
        EXPECT_FALSE(source->ButtonList().contains(button));
    }
    EXPECT_EQ(ids, QList<qint32>({3, 5, 9}));
    EXPECT_EQ(copy->ButtonList()[0]->ButtonAction(), fire) << "the linked action is shared";
    // One above the highest copied button ID, 9.
    EXPECT_EQ(copy->NextMicButtonID(), 10);
    const auto copiedBox = copy->ButtonList()[1]->ScrollBox();
    ASSERT_NE(copiedBox, nullptr);
    EXPECT_EQ(copiedBox->ParentButton(), copy->ButtonList()[1].get());
    EXPECT_EQ(copiedBox->ScrollItems()[0]->ParentScrollBox(), copiedBox.get());
    EXPECT_TRUE(copy->ButtonList()[2]->IsLogout());

    ASSERT_EQ(copy->TextTableEntries().size(), 144);
    // Entries are matched by position. The default text is compared as well, since an entry filled
    // from a record alone would have none.
    for (qsizetype i = 0; i < 144; ++i) {
        const auto& copied = copy->TextTableEntries()[i];
        const auto& original = source->TextTableEntries()[i];
        EXPECT_NE(copied, original);
        EXPECT_EQ(copied->ParentTemplate(), copy.get());
        EXPECT_EQ(copied->ID(), original->ID());
        EXPECT_EQ(copied->DefaultText(), original->DefaultText());
        EXPECT_EQ(copied->Text(), original->Text());
    }
    EXPECT_EQ(entry(*copy, 1)->Text(), QStringLiteral("Lobby Station"));

    // Nothing of the copy reaches back into the source.
    const std::weak_ptr<MicM33Template> gone = source;
    // Drops the owners of the source: the root's store, the button pointers held here and the
    // local pointer. The assertion that it has expired comes first, because the checks after it
    // prove nothing while the source is still alive.
    root->MicTemplateM33Store.Clear();
    paging.reset();
    zones.reset();
    logout.reset();
    source.reset();
    ASSERT_TRUE(gone.expired());
    EXPECT_EQ(copy->ButtonList()[1]->ScrollBox()->ScrollItems()[1]->DisplayString(), QStringLiteral("Scroll Box - Gate"));
    EXPECT_EQ(copy->ButtonList()[0]->ButtonAction(), fire);
    EXPECT_EQ(copy->NextMicButtonID(), 10);
}

TEST_F(MicM33TemplateTest, CancelAfterNestedBeginEditsRestoresEveryValue)
{
    const auto owner = addTemplate(1);
    owner->SetDescription(QStringLiteral("Lobby"));
    const auto first = addButton(owner, 1);
    const auto second = addButton(owner, 2);
    owner->MarkClean();

    owner->BeginEdit();
    owner->SetDescription(QStringLiteral("Hall"));
    owner->SetDefaultTextColor(color(3));
    owner->SetDefaultButtonColor(color(41));
    owner->SetButtonWidth(140);
    owner->BeginEdit(); // a second call during the edit keeps the first snapshot
    owner->SetLockTimeout(60);
    owner->SetEnableKeypad(false);
    // Removing and adding the same button moves it behind the second one, so the cancel must
    // restore the order as well as the members.
    owner->RemoveButton(first);
    owner->AddButton(first);
    owner->AddButton(std::make_shared<MicM33Button>(owner.get()));
    // The snapshot reaches into the table entries too: the text of entry 5 returns to its built-in
    // value.
    entry(*owner, 5)->SetText(QStringLiteral("Choose"));
    owner->CancelEdit();

    EXPECT_EQ(owner->Description(), QStringLiteral("Lobby"));
    EXPECT_EQ(number(owner->DefaultTextColor()), 15);
    EXPECT_EQ(number(owner->DefaultButtonColor()), 208);
    EXPECT_EQ(owner->ButtonWidth(), 96);
    EXPECT_EQ(owner->LockTimeout(), 900);
    EXPECT_TRUE(owner->EnableKeypad());
    EXPECT_EQ(buttons(*owner), QList<MicM33Template::ButtonPtr>({first, second}));
    EXPECT_EQ(entry(*owner, 5)->Text(), QStringLiteral("Select"));
    EXPECT_FALSE(owner->IsEditing());

    // Cleaned so that the empty edit that follows is judged without the changes made above.
    owner->MarkClean();
    owner->BeginEdit();
    owner->CancelEdit();
    EXPECT_FALSE(owner->GetIsDirty()) << "a cancel without changes changes nothing";
    owner->BeginEdit();
    owner->SetDescription(QStringLiteral("Kept"));
    owner->EndEdit();
    // EndEdit has closed the edit, so this cancel has no snapshot to return to and the new
    // description stays.
    owner->CancelEdit();
    EXPECT_EQ(owner->Description(), QStringLiteral("Kept"));
}

TEST_F(MicM33TemplateTest, TheRootsDefaultTemplate)
{
    // Unlike a template from the constructor, this one has colours 41 and 69 in place of 208 and
    // 15. It also comes with a logout button, which lets it pass validation straight away.
    const auto made = MicM33Template::CreateDefault(root.get());
    EXPECT_EQ(made->Description(), QStringLiteral("Default Mic Template"));
    EXPECT_EQ(number(made->DefaultButtonColor()), 41);
    EXPECT_EQ(number(made->DefaultTextColor()), 69);
    EXPECT_TRUE(made->IsLoaded());
    ASSERT_EQ(made->ButtonList().size(), 1);
    const auto& logout = made->ButtonList()[0];
    EXPECT_EQ(logout->ParentTemplate(), made.get());
    EXPECT_EQ(logout->Caption1(), QStringLiteral("Logout"));
    EXPECT_TRUE(logout->IsLogout());
    EXPECT_EQ(number(logout->BackgroundColor()), 41);
    EXPECT_EQ(number(logout->TextColor()), 69);
    EXPECT_EQ(logout->ID(), 1);
    EXPECT_EQ(failure(MicM33Template::ValidateTemplate(*made)), QString());
    EXPECT_EQ(failure(MicM33Button::ValidateButton(*logout)), QString());
}

} // namespace
} // namespace MicM33Tests
