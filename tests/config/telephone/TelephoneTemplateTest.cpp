// Telephone menu templates: the prompt slots and their defaults, IDs, the built-in templates, the
// record with its tree, copies.

#include "TelephoneFixture.h"

#include "config/telephone/BuiltInTelephoneTemplates.h"
#include "core/annotations/AnnotationRegistry.h"
#include "support/RecordCompare.h"

#include <QSignalSpy>

namespace TelephoneTests {
namespace {

using ConfigurationObjects::Telephone::Templates::BuiltInTelephoneTemplates;
using GUI::DataAnnotations::AnnotationRegistry;
using Record = Model::TelephoneTemplate;

// Nothing is added to the base fixture. Each test fills the prompt library itself, because several
// of them depend on a take being absent at the moment a template is built.
class TelephoneTemplateTest : public TelephoneFixture {};

// One expected row for each prompt slot, covering its default, its record field and the
// annotations of its property, so that the same checks can run over all slots in a loop.
struct SlotCase {
    TelephonePromptSlot Slot;
    const char* Property;
    qint32 DefaultTake;
    // A pointer to the record's member lets the loops read and write the right field through
    // record.*Field without a switch over the slots.
    std::optional<QString> Record::*Field;
    // A required slot is also expected to be resettable; the test checks both annotations against
    // this one flag.
    bool Required;
    bool Advanced;
    // Names the property that decides whether the slot is shown. Null means no such control, and
    // it turns into an empty QString in the comparison.
    const char* ShownWhile;
    // Kept apart from Property because the two can differ: AccessCodeLookupPrompt, for example, is
    // labelled with RoomNumberEntryPrompt. The tooltip key is the same text with "tt" in front.
    const char* LabelKey;
};

// Greeting is the only slot that is not required. The last five are the advanced ones, and the
// four look-up slots are shown only while the template prompts for their kind of entry.
const SlotCase slotCases[] = {
    {TelephonePromptSlot::Greeting, "GreetingPrompt", 9100, &Record::Greeting, false, false, nullptr, "GreetingPrompt"},
    {TelephonePromptSlot::Talk, "TalkPrompt", 9102, &Record::TalkPrompt, true, false, nullptr, "TalkPrompt"},
    {TelephonePromptSlot::PasswordEntry, "PasswordEntryPrompt", 9308, &Record::PasswordEntryPrompt, true, false, nullptr,
     "PasswordEntryPrompt"},
    {TelephonePromptSlot::Goodbye, "GoodbyePrompt", 9101, &Record::GoodbyePrompt, true, false, nullptr, "GoodbyePrompt"},
    {TelephonePromptSlot::EventInitiated, "EventInitiatedPrompt", 9103, &Record::EventInitiatedPrompt, true, false, nullptr,
     "EventInitiatedPrompt"},
    {TelephonePromptSlot::ZoneLookup, "ZoneLookupPrompt", 9301, &Record::ZoneEntryPrompt, true, false, "PromptsForZone",
     "ZoneEntryPrompt"},
    {TelephonePromptSlot::ZoneGroupLookup, "ZoneGroupLookupPrompt", 9306, &Record::ZoneGroupEntryPrompt, true, false,
     "PromptsForZoneGroup", "ZoneGroupEntryPrompt"},
    {TelephonePromptSlot::EventLookup, "EventLookupPrompt", 9303, &Record::EventEntryPrompt, true, false, "PromptsForEvent",
     "EventEntryPrompt"},
    {TelephonePromptSlot::AccessCodeLookup, "AccessCodeLookupPrompt", 9302, &Record::AccessCodeEntryPrompt, true, false,
     "PromptsForAccessCode", "RoomNumberEntryPrompt"},
    {TelephonePromptSlot::InvalidEntry, "InvalidEntryPrompt", 9400, &Record::InvalidEntryPrompt, true, true, nullptr,
     "InvalidEntryPrompt"},
    {TelephonePromptSlot::IncorrectPassword, "IncorrectPasswordPrompt", 9401, &Record::IncorrectPasswordPrompt, true, true, nullptr,
     "IncorrectPasswordPrompt"},
    {TelephonePromptSlot::WaitingOnHost, "WaitingOnHostPrompt", 9402, &Record::WaitingOnHostPrompt, true, true, nullptr,
     "WaitingOnHostPrompt"},
    {TelephonePromptSlot::CannotStartAnnouncement, "CannotStartAnnouncementPrompt", 9403, &Record::CannotStartAnnouncementPrompt,
     true, true, nullptr, "CannotStartAnnouncementPrompt"},
    {TelephonePromptSlot::ErrorOccurred, "ErrorOccurredPrompt", 9404, &Record::ErrorOccurredPrompt, true, true, nullptr,
     "ErrorOccurredPrompt"},
};

TEST_F(TelephoneTemplateTest, FourteenPromptSlots)
{
    // The sizes must match before the loop indexes the slot table, and a slot added to the
    // template without a row here fails at this point.
    ASSERT_EQ(TelephoneTemplate::PromptSlots().size(), std::size(slotCases));
    for (const SlotCase& expected : slotCases) {
        SCOPED_TRACE(expected.Property);
        // The slot's enum value serves as its index in the table, so the order of the rows
        // matters. The next check proves that the row found is the row meant.
        const auto& row = TelephoneTemplate::PromptSlots()[std::size_t(expected.Slot)];
        EXPECT_EQ(row.Slot, expected.Slot);
        EXPECT_EQ(row.DefaultTakeID, expected.DefaultTake);
        EXPECT_EQ(row.RecordField, expected.Field);

        const auto* annotations = AnnotationRegistry::Find(TelephoneTemplate::staticMetaObject, QString::fromLatin1(expected.Property));
        // The test stops here if the property has no annotations, because the pointer is
        // dereferenced in every check that follows.
        ASSERT_NE(annotations, nullptr);
        EXPECT_EQ(annotations->IsRequired(), expected.Required);
        EXPECT_EQ(annotations->Resettable.has_value(), expected.Required);
        EXPECT_EQ(annotations->AdvancedProperty.has_value(), expected.Advanced);
        EXPECT_EQ(annotations->VisibilityControlled ? annotations->VisibilityControlled->MemberName : QString(),
                  QString::fromLatin1(expected.ShownWhile));
        EXPECT_EQ(annotations->Display->Name, QString::fromLatin1(expected.LabelKey));
        EXPECT_EQ(annotations->Display->Description, QStringLiteral("tt") + QString::fromLatin1(expected.LabelKey));
        EXPECT_FALSE(annotations->Display->GetDescription().isEmpty());
        ASSERT_TRUE(annotations->ItemLookupField);
        EXPECT_EQ(annotations->ItemLookupField->ItemsSourceMemberPath, QStringLiteral("AvailablePrompts"));
    }
}

TEST_F(TelephoneTemplateTest, EachSlotTakesItsDefaultOnlyWhenTheLibraryHoldsIt)
{
    for (const SlotCase& expected : slotCases) {
        SCOPED_TRACE(expected.Property);
        // Each round removes one default from the library further down, so the library is emptied
        // and filled again to give the next slot a full set.
        root->TelephonePromptStore.Clear();
        addBuiltInPrompts();

        using TakePtr = std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>;

        // With the default in the library: the slot names it from the start (a read changes
        // nothing), and the record carries its file name.
        auto with = std::make_shared<TelephoneTemplate>(root.get(), 5);
        const auto& row = TelephoneTemplate::PromptSlots()[std::size_t(expected.Slot)];
        // PromptID is a pointer to the getter. The inner parentheses are required, because the
        // call would otherwise bind before the .* operator.
        EXPECT_EQ(((*with).*row.PromptID)(), expected.DefaultTake);
        // The dirty flag is checked before and after the property is read, so a getter that stored
        // a default as a side effect would be caught.
        EXPECT_FALSE(with->IsDirty());
        EXPECT_EQ(with->property(expected.Property).value<TakePtr>(), prompt(expected.DefaultTake));
        EXPECT_FALSE(with->IsDirty());
        Record record;
        with->ApplyToModel(record);
        EXPECT_EQ(record.*expected.Field, fileOf(expected.DefaultTake));

        // Without it: nothing is chosen and nothing changes.
        root->TelephonePromptStore.Remove(prompt(expected.DefaultTake));
        // This template is built after the take was removed, so neither its construction nor a
        // later read can find the default.
        auto without = std::make_shared<TelephoneTemplate>(root.get(), 5);
        without->MarkClean();
        EXPECT_EQ(without->property(expected.Property).value<TakePtr>(), nullptr);
        EXPECT_FALSE(without->IsDirty());
        Record empty;
        without->ApplyToModel(empty);
        EXPECT_EQ(empty.*expected.Field, std::nullopt);
    }
}

TEST_F(TelephoneTemplateTest, TheGreetingDefaultIsAppliedOnceByTheConstructor)
{
    // The library is still empty when this template is built, so there is no take 9100 to choose.
    auto early = addTemplate(1);
    EXPECT_EQ(early->GreetingPromptID(), std::nullopt);
    // Adding the take afterwards must not reach the existing template, neither at once nor when
    // its greeting is read. Only the template built last picks it up.
    addPrompt(9100);
    EXPECT_EQ(early->GreetingPrompt(), nullptr);
    EXPECT_EQ(early->GreetingPromptID(), std::nullopt);
    EXPECT_EQ(addTemplate(2)->GreetingPromptID(), 9100);
}

TEST_F(TelephoneTemplateTest, NewIdsSkipTheBuiltInTemplates)
{
    // With nothing but built-in IDs in the store, the next ID is 1 and not 1000.
    for (qint32 id : {990, 991, 992, 999})
        addTemplate(id);
    EXPECT_EQ(addTemplate()->ID(), 1);

    root->TelephoneTemplateStore.Clear();
    // The highest ID that is not built in is 7, so the next one is 8. The gaps below 7 are not
    // filled.
    for (qint32 id : {3, 7, 990})
        addTemplate(id);
    auto read = addTemplate();
    Record record;
    // An ID of 0 in a record counts as no ID, so the template gets a new one.
    record.ID = 0;
    read->ParseModel(record);
    EXPECT_EQ(read->ID(), 8);
    // The second read makes sure that asking for the ID does not hand out another one.
    EXPECT_EQ(read->ID(), 8);
}

TEST_F(TelephoneTemplateTest, BuiltInTemplatesCannotBeEdited)
{
    // The ban goes by exact ID, not by range: 993 lies between built-in IDs and can still be
    // edited.
    const std::pair<qint32, bool> cases[] = {{999, false}, {990, false}, {991, false}, {992, false}, {1, true}, {993, true}, {900, true}};
    for (const auto& [id, editable] : cases)
        EXPECT_EQ(TelephoneTemplate(root.get(), id).CanEdit(), editable) << id;
    EXPECT_EQ(TelephoneTemplate::DefaultTelephoneTemplateIds(), (QList<qint32>{999, 990, 991, 992}));
}

TEST_F(TelephoneTemplateTest, ANodeCanBeRemovedOnlyFromAnEditableTemplateWithSeveral)
{
    auto editable = addTemplate(4);
    auto only = addNode(*editable, 1, QStringLiteral("Only"));
    editable->SetCurrentlySelectedTemplateNode(only);
    // The node is selected and the template is editable, so it is the count of one that forbids
    // the removal.
    EXPECT_FALSE(editable->CanRemoveNode());

    // The spy is in place before the second node is added, because that addition alone changes the
    // answer and has to be announced.
    QSignalSpy changes(editable.get(), &GUI::QivViewModelBase::PropertyChanged);
    addNode(*editable, 2, QStringLiteral("Second"));
    EXPECT_TRUE(changes.contains({QStringLiteral("CanRemoveNode")}));
    EXPECT_TRUE(editable->CanRemoveNode());
    editable->SetCurrentlySelectedTemplateNode(nullptr);
    EXPECT_FALSE(editable->CanRemoveNode());

    // Two nodes and a selection would be enough in an ordinary template, so here only the built-in
    // ID stands in the way.
    auto builtIn = addTemplate(991);
    addNode(*builtIn, 1, QStringLiteral("A"));
    builtIn->SetCurrentlySelectedTemplateNode(addNode(*builtIn, 2, QStringLiteral("B")));
    EXPECT_FALSE(builtIn->CanRemoveNode());
}

TEST_F(TelephoneTemplateTest, PromptsTravelByFileName)
{
    addBuiltInPrompts();
    addPrompt(17, QStringLiteral("custom.wav"));
    auto read = addTemplate();
    Record record;
    record.ID = 3;
    record.EventInitiatedPrompt = QStringLiteral("custom.wav");
    // No take carries this file, while the library does hold the slot's default, 9102. That makes
    // it visible if the default were wrongly put in.
    record.TalkPrompt = QStringLiteral("nobody-has-this.wav");
    read->ParseModel(record);
    EXPECT_EQ(read->EventInitiatedPromptID(), 17);
    // A file name no take carries names no prompt, and keeps the slot from taking its default.
    EXPECT_EQ(read->TalkPromptID(), std::nullopt);
    EXPECT_EQ(read->TalkPrompt(), nullptr);

    // A take that left the library: no prompt, the ID stays.
    root->TelephonePromptStore.Remove(prompt(17));
    // The prompt is looked up by its ID at each read, so it disappears with the take while the
    // stored 17 remains.
    EXPECT_EQ(read->EventInitiatedPrompt(), nullptr);
    EXPECT_EQ(read->EventInitiatedPromptID(), 17);
    Record written;
    read->ApplyToModel(written);
    // The two slots differ here. The event slot had resolved to a take that is now gone, so there
    // is no file name to write; the talk slot never resolved and still holds the name it read.
    EXPECT_EQ(written.EventInitiatedPrompt, std::nullopt);
    EXPECT_EQ(written.TalkPrompt, QStringLiteral("nobody-has-this.wav"));

    read->SetEventInitiatedPrompt(prompt(9404));
    EXPECT_EQ(read->EventInitiatedPromptID(), 9404);
    // No prompt is the slot's default (9103, "Event Initiated"), as the Reset button means it.
    read->SetEventInitiatedPrompt(nullptr);
    EXPECT_EQ(read->EventInitiatedPromptID(), 9103);
}

// The controller plays prompts by file name and a save replaces its configuration: a file the
// prompt library does not list is written back as read, in every slot, until a prompt is chosen.
TEST_F(TelephoneTemplateTest, AFileNameTheLibraryLacksIsKeptUntilAPromptIsChosen)
{
    addBuiltInPrompts();
    const QString unlisted = QStringLiteral("greeting-from-the-controller.wav");
    for (const SlotCase& slot : slotCases) {
        SCOPED_TRACE(slot.Property);
        using TakePtr = std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>;
        Record record;
        record.ID = 3;
        // Only the slot under test gets a file name; the others stay unset in the record.
        record.*slot.Field = unlisted;
        // The library holds every default while this template is built, so parsing must drop any
        // default the slot already has in favour of the unlisted file.
        auto read = std::make_shared<TelephoneTemplate>(root.get());
        read->ParseModel(record);
        read->MarkClean();
        EXPECT_EQ(read->property(slot.Property).value<TakePtr>(), nullptr);
        EXPECT_EQ(read->UnlistedPromptFile(slot.Slot), unlisted);
        Record once;
        read->ApplyToModel(once);
        EXPECT_EQ(once.*slot.Field, unlisted);
        const auto& row = TelephoneTemplate::PromptSlots()[std::size_t(slot.Slot)];
        EXPECT_EQ(((*read).*row.PromptID)(), std::nullopt) << "no default was put in its place";

        // A cancelled choice keeps it; a chosen prompt replaces it.
        read->BeginEdit();
        // Prompt 9404 is chosen for every slot. For ErrorOccurred it is also the default, but it
        // still has to replace the kept file name.
        read->setPrompt(slot.Slot, prompt(9404));
        read->CancelEdit();
        Record cancelled;
        read->ApplyToModel(cancelled);
        EXPECT_EQ(cancelled.*slot.Field, unlisted);
        // The same choice is made again outside an edit, so nothing takes it back and the record
        // must now carry the chosen file.
        read->setPrompt(slot.Slot, prompt(9404));
        Record chosen;
        read->ApplyToModel(chosen);
        EXPECT_EQ(chosen.*slot.Field, fileOf(9404));

        // Choosing no prompt drops it too, marks the template changed and lets the default apply.
        auto reset = std::make_shared<TelephoneTemplate>(root.get());
        reset->ParseModel(record);
        reset->MarkClean();
        reset->setPrompt(slot.Slot, nullptr);
        // The greeting names no prompt before or after this call, so dropping the kept file name
        // must be enough by itself to mark the template changed.
        EXPECT_TRUE(reset->IsDirty());
        EXPECT_EQ(reset->UnlistedPromptFile(slot.Slot), std::nullopt);
        Record cleared;
        reset->ApplyToModel(cleared);
        // The greeting is optional and stays empty. The other slots fall back to their defaults,
        // which the library holds in this test.
        if (slot.Slot == TelephonePromptSlot::Greeting)
            EXPECT_EQ(cleared.*slot.Field, std::nullopt);
        else
            EXPECT_EQ(cleared.*slot.Field, fileOf(slot.DefaultTake));
    }
}

TEST_F(TelephoneTemplateTest, ALoneTopLevelNodeMeansImmediateEntry)
{
    addBuiltInPrompts();
    auto menu = addTemplate(6);
    addNode(*menu, 1, QStringLiteral("Page"), 9203);
    Record record;
    menu->ApplyToModel(record);
    // One top-level node leaves the caller nothing to choose, so the record asks for immediate
    // entry and the node is written without key or prompt.
    EXPECT_TRUE(record.ImmediateEntry);
    ASSERT_EQ(record.TemplateNodes->size(), 1);
    EXPECT_EQ(record.TemplateNodes->at(0).KeyPress, std::nullopt);
    EXPECT_EQ(record.TemplateNodes->at(0).Take, std::nullopt);

    addNode(*menu, 2, QStringLiteral("Talk"), 9201);
    // The same record is used again, so ApplyToModel has to set the flag back to false and fill in
    // the key and the take that were missing before. The node had kept both all along.
    menu->ApplyToModel(record);
    EXPECT_FALSE(record.ImmediateEntry);
    EXPECT_EQ(record.TemplateNodes->at(0).KeyPress, quint16(1));
    EXPECT_EQ(record.TemplateNodes->at(0).Take, fileOf(9203));
}

TEST_F(TelephoneTemplateTest, NodeListOperations)
{
    auto menu = addTemplate(6);
    auto first = addNode(*menu, 1, QStringLiteral("One"));
    menu->MarkClean();

    // The node is already in the list, and adding it again must not produce a second entry.
    menu->AddTemplateNode(first);
    // Index 2 lies beyond the end of a list of one, and the call is ignored. A negative index is
    // treated differently and throws.
    menu->InsertTemplateNode(2, std::make_shared<TelephoneTemplateNode>(root.get(), menu.get()));
    EXPECT_EQ(menu->TemplateNodes().size(), 1);
    EXPECT_FALSE(menu->IsDirty());
    EXPECT_THROW(menu->InsertTemplateNode(-1, std::make_shared<TelephoneTemplateNode>(root.get(), menu.get())), std::out_of_range);

    auto appended = std::make_shared<TelephoneTemplateNode>(root.get(), menu.get());
    // An index equal to the list's size is still valid and appends the node.
    menu->InsertTemplateNode(1, appended);
    EXPECT_EQ(menu->TemplateNodes().at(1), appended);
    EXPECT_TRUE(menu->IsDirty());

    menu->MarkClean();
    // This node was never added. Removing it must find no match and leave the template clean,
    // although the node just appended was made in the same way.
    menu->RemoveTemplateNode(std::make_shared<TelephoneTemplateNode>(root.get(), menu.get()));
    EXPECT_FALSE(menu->IsDirty());
    menu->RemoveTemplateNode(first);
    EXPECT_TRUE(menu->IsDirty());
    EXPECT_EQ(menu->TemplateNodes().size(), 1);
}

TEST_F(TelephoneTemplateTest, DisplayString)
{
    auto menu = addTemplate(12);
    // A description made only of blanks counts as none, so the name is built from the ID.
    menu->SetDescription(QStringLiteral("   "));
    EXPECT_EQ(menu->DisplayString(), QStringLiteral("Telephone Template 12"));
    menu->SetDescription(QStringLiteral("Lobby"));
    EXPECT_EQ(menu->DisplayString(), QStringLiteral("Lobby"));
}

/// A template with a three-level tree: a submenu holding a submenu holding two action nodes.
class TreeTemplate : public TelephoneTemplateTest {
protected:
    TreeTemplate()
    {
        addBuiltInPrompts();
        // The end code 199 gives the nodes that run this action the range "100-199" in their
        // records.
        live = telephoneAction(100, ActionTypes::Live, 199);
        intercom = telephoneAction(103, ActionTypes::Intercom);
        menu = addTemplate(5);
        menu->SetDescription(QStringLiteral("Reception"));
        addNode(*menu, 1, QStringLiteral("Live page"), 9200, live->ID());
        submenu = addNode(*menu, 2, QStringLiteral("More"), 9201);
        inner = addNode(*submenu, 3, QStringLiteral("Deeper"), 9203);
        addNode(*inner, 4, QStringLiteral("Intercom"), 9204, intercom->ID());
        addNode(*inner, 5, QStringLiteral("Live again"), 9205, live->ID());
    }

    Record recordOf(TelephoneTemplate& from)
    {
        // A new record for each call makes sure that every value compared was written by this
        // template and not left from an earlier one.
        Record record;
        from.ApplyToModel(record);
        return record;
    }

    std::shared_ptr<MorvAction> live;
    std::shared_ptr<MorvAction> intercom;
    TemplatePtr menu;
    NodePtr submenu;
    NodePtr inner;
};

TEST_F(TreeTemplate, ATemplateWithItsTreeComesBackThroughItsRecord)
{
    const Record written = recordOf(*menu);
    ASSERT_EQ(written.TemplateNodes->size(), 2);
    // The path goes through the second top-level node "More" and its only child "Deeper" to that
    // node's second child, "Live again".
    const auto& deepest = written.TemplateNodes->at(1).TemplateNodes->at(0).TemplateNodes->at(1);
    EXPECT_EQ(deepest.KeyPress, quint16(5));
    EXPECT_EQ(deepest.Take, fileOf(9205));
    EXPECT_EQ(deepest.PromptId, 9205);
    EXPECT_EQ(deepest.ActionID, live->ID());
    EXPECT_EQ(deepest.EntryCodeRange, QStringLiteral("100-199"));

    auto read = addTemplate();
    read->ParseModel(written);
    // The tree is written, parsed and written again, and the two records are compared. Anything
    // lost or altered while reading would show as a difference.
    EXPECT_TRUE(TestSupport::RecordsEqual(written, recordOf(*read)));
    // The parsed nodes belong to their own owners, level by level.
    auto parsedInner = nodeAt(*nodeAt(*read, 1), 0);
    // The owner must be the parsed node one level up. A tree whose nodes all pointed to the
    // template would still write an equal record, so this is checked separately.
    EXPECT_EQ(parsedInner->Owner(), nodeAt(*read, 1).get());
    EXPECT_EQ(nodeAt(*parsedInner, 1)->Owner(), parsedInner.get());
}

TEST_F(TreeTemplate, ACloneCopiesTheTreeUnderItself)
{
    auto copy = menu->Clone();
    root->TelephoneTemplateStore.Append(copy);
    // The original has ID 5, so the copy in the same store gets the next one, 6.
    EXPECT_EQ(copy->ID(), 6);
    EXPECT_EQ(copy->Description(), std::nullopt);

    Record expected = recordOf(*menu);
    Record copied = recordOf(*copy);
    // The ID and the description are the only fields that may differ. Both are aligned here, so
    // the comparison covers everything else, including the whole tree.
    expected.ID = copied.ID;
    expected.Description = std::nullopt;
    EXPECT_TRUE(TestSupport::RecordsEqual(expected, copied));

    // Every copied node is new and belongs to the copy's tree, not to the original's.
    auto copiedSubmenu = nodeAt(*copy, 1);
    // Comparing pointers shows that the copy holds its own nodes. A shared node would let an edit
    // in one template change the other.
    EXPECT_NE(copiedSubmenu, submenu);
    EXPECT_EQ(copiedSubmenu->Owner(), copy.get());
    auto copiedInner = nodeAt(*copiedSubmenu, 0);
    EXPECT_NE(copiedInner, inner);
    EXPECT_EQ(copiedInner->Owner(), copiedSubmenu.get());
    EXPECT_EQ(nodeAt(*copiedInner, 0)->Owner(), copiedInner.get());
}

TEST_F(TelephoneTemplateTest, TheBuiltInTemplatesBuildFromTheirTable)
{
    addBuiltInPrompts();
    // The actions have to exist before the templates are built, because the built-in nodes are
    // tied to them by entry code. Code 102 is an event action, which the "Message Event" node
    // uses.
    for (qint32 code : {100, 101, 102, 103, 104, 105, 106})
        telephoneAction(code, code == 102 ? ActionTypes::Event : ActionTypes::Live);

    auto admin = BuiltInTelephoneTemplates::Build(root.get(), TelephoneTemplate::TelephoneTemplateIdAdmin);
    ASSERT_TRUE(admin);
    EXPECT_FALSE(admin->CanEdit());
    Record record;
    admin->ApplyToModel(record);
    EXPECT_EQ(record.ID, 992);
    EXPECT_EQ(record.Description, QStringLiteral("Qiv Admin Template"));
    EXPECT_FALSE(record.ImmediateEntry);
    // The keys leave gaps, so a node's key cannot be derived from its position. The entry codes
    // are texts because the record stores a range, which for a single code is just that code.
    const std::tuple<quint16, const char*, qint32, const char*> expected[] = {
        {1, "Intercom", 9201, "103"}, {2, "Live", 9200, "104"}, {4, "Monitor", 9205, "105"},
        {7, "Emergency Monitor", 9206, "106"}, {9, "Message Event", 9202, "102"}};
    // The counts must agree before the loop, since it uses one index for both lists.
    ASSERT_EQ(record.TemplateNodes->size(), std::size(expected));
    for (qsizetype i = 0; i < record.TemplateNodes->size(); ++i) {
        const auto& node = record.TemplateNodes->at(i);
        const auto& [key, description, promptId, entryCode] = expected[i];
        EXPECT_EQ(node.KeyPress, key);
        EXPECT_EQ(node.Description, QString::fromLatin1(description));
        EXPECT_EQ(node.Take, fileOf(promptId));
        EXPECT_EQ(node.EntryCodeRange, QString::fromLatin1(entryCode));
    }

    // Template 999 has no nodes, so for it the inner loop checks nothing and the count of 0 is the
    // real test.
    const std::tuple<qint32, const char*, qsizetype> rows[] = {
        {990, "Qiv Default Template", 3}, {991, "Qiv User Template", 2}, {999, "Template based on password", 0}};
    for (const auto& [id, description, nodes] : rows) {
        auto built = BuiltInTelephoneTemplates::Build(root.get(), id);
        ASSERT_TRUE(built) << id;
        EXPECT_EQ(built->Description(), QString::fromLatin1(description));
        EXPECT_EQ(built->TemplateNodes().size(), nodes);
        // A null action here would mean that a built-in node names an entry code for which no
        // action was found.
        for (const auto& node : built->TemplateNodes())
            EXPECT_NE(node->SlotAction(), nullptr) << id;
    }
    // An ID without a row in the table gives null, not an empty template, so a caller has to check
    // the result.
    EXPECT_EQ(BuiltInTelephoneTemplates::Build(root.get(), 5), nullptr);
}

} // namespace
} // namespace TelephoneTests
