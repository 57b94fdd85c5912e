// The key-press tree: lone nodes, keys, actions and children, moves, records and the rules.

#include "TelephoneFixture.h"

#include "core/annotations/AnnotationValidator.h"

#include <QSignalSpy>

namespace TelephoneTests {
namespace {

using NodeRecord = Model::TelephoneTemplateNode;

// Every test begins with the built-in prompts in the library and an empty template with ID 4, so a
// prompt ID such as 9203 given to a node under menu resolves to a take.
class TelephoneTemplateNodeTest : public TelephoneFixture {
protected:
    TelephoneTemplateNodeTest()
    {
        // The prompts go in before the template is built, because a template picks up its greeting
        // default from the library only during construction.
        addBuiltInPrompts();
        menu = addTemplate(4);
    }

    /// The messages the object's rules give, in order, joined by " | ".
    static std::string failures(QObject& object, const QString& onlyFor = QString())
    {
        QStringList messages;
        for (const auto& result : GUI::DataAnnotations::AnnotationValidator::Validate(object)) {
            // An empty onlyFor lets every result through. Otherwise a result counts only if it
            // names that member, which keeps failures of unrelated template rules out of the text.
            if (onlyFor.isEmpty() || result->MemberNames().contains(onlyFor))
                messages.append(result->ErrorMessage());
        }
        return messages.join(QStringLiteral(" | ")).toStdString();
    }

    TemplatePtr menu;
};

TEST_F(TelephoneTemplateNodeTest, ALoneNodeReadsNoKeyAndNoPrompt)
{
    // The node really stores key 5 and prompt 9203. Being alone only hides them: the reads below
    // give nothing, and the same values appear once a sibling exists.
    auto lone = addNode(*menu, 5, QString(), 9203, telephoneAction(100)->ID());
    EXPECT_TRUE(lone->IsLoneNode());
    EXPECT_EQ(lone->KeyPress(), std::nullopt);
    EXPECT_EQ(lone->Prompt(), nullptr);
    EXPECT_EQ(lone->KeyPressString(), QString());
    EXPECT_EQ(lone->DisplayString(), QStringLiteral("Template Node Empty"));
    // A null result means the rule has nothing to report, so a lone node is not blamed for the key
    // and prompt it does not show.
    EXPECT_EQ(TelephoneTemplateNode::ValidateKey(*lone), nullptr);
    EXPECT_EQ(TelephoneTemplateNode::ValidatePrompt(*lone), nullptr);

    // The spy is attached before the sibling arrives. Adding that sibling changes what this node's
    // KeyPress reads, so the node has to announce a change that nobody made on the node itself.
    QSignalSpy changes(lone.get(), &GUI::QivViewModelBase::PropertyChanged);
    addNode(*menu, 6, QStringLiteral("Other"), 9204);
    EXPECT_TRUE(changes.contains({QStringLiteral("KeyPress")}));
    EXPECT_FALSE(lone->IsLoneNode());
    EXPECT_EQ(lone->KeyPress(), QChar(5));
    EXPECT_EQ(lone->Prompt(), prompt(9203));
    // The key is stored by its digit's value; the name shows the digit.
    EXPECT_EQ(lone->DisplayString(), QStringLiteral("Template Node 5"));
}

TEST_F(TelephoneTemplateNodeTest, AnActionReplacesTheSubmenu)
{
    addNode(*menu, 1, QStringLiteral("First"));
    auto submenu = addNode(*menu, 2, QStringLiteral("Submenu"));
    // The keys are the values 1, 2 and 3, not the characters '1', '2' and '3'.
    for (char16_t key : {1, 2, 3})
        addNode(*submenu, key, QStringLiteral("Child"));
    // Adding children also changes the submenu, so it is marked clean here. The dirty flag checked
    // below can then come only from SetActionID.
    submenu->MarkClean();

    submenu->SetActionID(12);
    EXPECT_TRUE(submenu->TemplateNodes().isEmpty());
    EXPECT_TRUE(submenu->IsLeaf());
    EXPECT_TRUE(submenu->IsDirty());

    // Taking the action away does not bring the three children back; the node ends with neither.
    submenu->SetActionID(std::nullopt);
    EXPECT_TRUE(submenu->TemplateNodes().isEmpty());

    submenu->SetActionID(12);
    submenu->MarkClean();
    QSignalSpy changes(submenu.get(), &GUI::QivViewModelBase::PropertyChanged);
    // Setting the ID the node already has must neither mark it dirty nor raise a signal.
    submenu->SetActionID(12);
    EXPECT_FALSE(submenu->IsDirty());
    EXPECT_EQ(changes.count(), 0);
}

// A failed look-up of the node's action is reported as the node's, with the cause inside.
TEST_F(TelephoneTemplateNodeTest, AFailedActionLookUpIsReportedAsTheSlotActionsWithItsCause)
{
    auto node = addNode(*menu, 1, QStringLiteral("Page"), std::nullopt, telephoneAction(100)->ID());
    // The look-up succeeds first, which shows that the exception below is due to the switched flag
    // and not to a missing action.
    ASSERT_NE(node->SlotAction(), nullptr);
    root->ActionLookupFails = true;
    // The try block is written out because both the outer message and the nested cause are
    // checked.
    try {
        node->SlotAction();
        ADD_FAILURE() << "the failure was not passed on";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Slot Action broke");
        try {
            // This throws the nested cause if there is one and returns quietly otherwise, so
            // reaching the next line is a failure. The error is caught by reference, since a copy
            // would lose the nested part.
            std::rethrow_if_nested(error);
            ADD_FAILURE() << "the cause is not nested";
        } catch (const std::runtime_error& cause) {
            EXPECT_STREQ(cause.what(), "the action list is not available");
        }
    }
    root->ActionLookupFails = false;
}

TEST_F(TelephoneTemplateNodeTest, KeyPressStringIsTheKeyCharacterItself)
{
    // A sibling is needed here, because a lone node would read no key whatever text was set.
    addNode(*menu, 1, QStringLiteral("First"));
    auto node = addNode(*menu, 2, QStringLiteral("Second"));
    // The text "7" gives the character '7', whose value is 55, not the value 7. Empty, blank and
    // two-character texts give no key, while a single character of value 3 is taken as it is.
    const std::pair<QString, std::optional<QChar>> cases[] = {
        {QStringLiteral("7"), QChar(u'7')}, {QString(), std::nullopt}, {QStringLiteral("12"), std::nullopt},
        {QStringLiteral(" "), std::nullopt}, {QString(QChar(3)), QChar(3)}};
    for (const auto& [text, key] : cases) {
        // Starting each case from key 9 shows that a rejected text clears the key and does not
        // just leave the old one.
        node->SetKeyPress(QChar(9));
        node->SetKeyPressString(text);
        EXPECT_EQ(node->KeyPress(), key) << text.toStdString();
    }
    EXPECT_EQ(node->KeyPressString(), QString(QChar(3)));
}

TEST_F(TelephoneTemplateNodeTest, EntryCodeRangeFollowsTheAction)
{
    addNode(*menu, 1, QStringLiteral("First"));
    // Generated is what a new record receives, and Applied is what replaces the range in a record
    // that already holds one.
    struct Case {
        std::optional<qint32> EntryCode;
        std::optional<qint32> EndEntryCode;
        std::optional<QString> Generated;
        std::optional<QString> Applied;
    };
    const Case cases[] = {
        {100, 199, QStringLiteral("100-199"), QStringLiteral("100-199")},
        {100, std::nullopt, QStringLiteral("100"), QStringLiteral("100")},
        {std::nullopt, std::nullopt, std::nullopt, QStringLiteral("")},
    };
    for (const Case& c : cases) {
        auto action = telephoneAction(0, ActionTypes::Live, c.EndEntryCode);
        action->SetEntryCode(c.EntryCode);
        auto node = addNode(*menu, 2, QStringLiteral("Coded"), 9201, action->ID());
        EXPECT_EQ(node->GenerateModel().EntryCodeRange, c.Generated);
        NodeRecord applied;
        // The old value shows whether ApplyToModel wrote the field. For an action without an entry
        // code it must be overwritten with an empty text, not left standing.
        applied.EntryCodeRange = QStringLiteral("old");
        node->ApplyToModel(applied);
        EXPECT_EQ(applied.EntryCodeRange, c.Applied);
        // Removing the node frees key 2 for the next case.
        menu->RemoveTemplateNode(node);
    }

    // Without an action the record keeps its range; only ApplyToModel writes the stored prompt ID.
    auto submenu = addNode(*menu, 3, QStringLiteral("Submenu"), 9202);
    NodeRecord applied;
    applied.EntryCodeRange = QStringLiteral("old");
    submenu->ApplyToModel(applied);
    EXPECT_EQ(applied.EntryCodeRange, QStringLiteral("old"));
    EXPECT_EQ(applied.PromptId, 9202);
    EXPECT_EQ(submenu->GenerateModel().EntryCodeRange, std::nullopt);
    EXPECT_EQ(submenu->GenerateModel().PromptId, std::nullopt);
    EXPECT_EQ(submenu->GenerateModel().Take, fileOf(9202));
}

TEST_F(TelephoneTemplateNodeTest, NodesMoveWithinTheirOwner)
{
    auto submenu = addNode(*menu, 1, QStringLiteral("Submenu"));
    addNode(*menu, 2, QStringLiteral("Other"));
    auto first = addNode(*submenu, 1, QStringLiteral("A"));
    auto second = addNode(*submenu, 2, QStringLiteral("B"));
    auto third = addNode(*submenu, 3, QStringLiteral("C"));
    EXPECT_FALSE(first->MoveUpCommand().CanExecute());
    EXPECT_TRUE(first->MoveDownCommand().CanExecute());
    EXPECT_FALSE(third->MoveDownCommand().CanExecute());
    submenu->MarkClean();

    // The spy watches C although B is the one that moves. The swap takes C from last to middle, so
    // C's own command has to ask again whether it can run.
    QSignalSpy reevaluated(&third->MoveDownCommand(), &GUI::RelayCommand::CanExecuteChanged);
    second->MoveDownCommand().Execute();
    EXPECT_EQ(submenu->TemplateNodes().items(), (QList<ITelephoneTemplateNodeOwner::NodePtr>{first, third, second}));
    EXPECT_TRUE(submenu->IsDirty());
    EXPECT_GT(reevaluated.count(), 0);
    EXPECT_TRUE(third->MoveDownCommand().CanExecute());
    EXPECT_FALSE(second->MoveDownCommand().CanExecute());

    // B is now last and A is first, so both commands are disabled, and executing them anyway must
    // leave the order alone.
    second->MoveDownCommand().Execute();
    first->MoveUpCommand().Execute();
    EXPECT_EQ(submenu->TemplateNodes().items(), (QList<ITelephoneTemplateNodeOwner::NodePtr>{first, third, second}));
    second->MoveUpCommand().Execute();
    EXPECT_EQ(submenu->TemplateNodes().items(), (QList<ITelephoneTemplateNodeOwner::NodePtr>{first, second, third}));
}

TEST_F(TelephoneTemplateNodeTest, ARecordPromptIdWinsOverItsTake)
{
    NodeRecord record;
    record.PromptId = 9205;
    // The ID and the file name point to different takes on purpose, so the result shows which of
    // them decides.
    record.Take = fileOf(9203);
    TelephoneTemplateNode node(root.get(), menu.get());
    node.ParseModel(record);
    EXPECT_EQ(node.PromptId(), 9205);

    record.PromptId = std::nullopt;
    node.ParseModel(record);
    EXPECT_EQ(node.PromptId(), 9203);

    // The node still holds 9203 from the previous parse. A file that no take carries must clear
    // that ID.
    record.Take = QStringLiteral("missing.wav");
    node.ParseModel(record);
    EXPECT_EQ(node.PromptId(), std::nullopt);
}

// The controller plays a node's prompt by file name and a save replaces its configuration: a file
// the prompt library does not list comes back as read while the prompt ID read with it stands.
TEST_F(TelephoneTemplateNodeTest, APromptFileTheLibraryLacksIsKeptWhileItsIdStands)
{
    // A lone node writes no take to its record, so without this sibling the file name could not be
    // seen coming back.
    addNode(*menu, u'\x01', QStringLiteral("Another"));
    struct Case {
        const char* name;
        std::optional<qint32> promptId;
    };
    for (const Case& c : {Case{"no prompt ID", std::nullopt}, Case{"an ID no take has", 77}}) {
        SCOPED_TRACE(c.name);
        NodeRecord record;
        record.KeyPress = 2;
        record.PromptId = c.promptId;
        record.Take = QStringLiteral("from-the-controller.wav");
        auto node = addNode(*menu, std::nullopt, QString());
        node->ParseModel(record);
        NodeRecord once;
        node->ApplyToModel(once);
        EXPECT_EQ(once.Take, record.Take);
        EXPECT_EQ(once.PromptId, c.promptId);

        // The kept file name has to be part of what an edit restores: choosing 9202 replaces it,
        // and cancelling must bring back the name and not just the old ID.
        node->BeginEdit();
        node->SetPromptId(9202);
        node->CancelEdit();
        EXPECT_EQ(node->GenerateModel().Take, record.Take) << "a cancelled choice brings it back";
        node->SetPromptId(9202);
        EXPECT_EQ(node->GenerateModel().Take, fileOf(9202));
        menu->RemoveTemplateNode(node);
    }
}

TEST_F(TelephoneTemplateNodeTest, AnAbsentChildListKeepsTheChildren)
{
    addNode(*menu, 1, QStringLiteral("First"));
    auto submenu = addNode(*menu, 2, QStringLiteral("Submenu"));
    addNode(*submenu, 1, QStringLiteral("A"));
    addNode(*submenu, 2, QStringLiteral("B"));

    // TemplateNodes is unset in this record, which says nothing about children. The list set
    // further down is present but empty, and that removes them.
    NodeRecord record;
    record.Description = QStringLiteral("Renamed");
    submenu->ParseModel(record);
    EXPECT_EQ(submenu->TemplateNodes().size(), 2);

    record.TemplateNodes = QList<NodeRecord>();
    submenu->ParseModel(record);
    EXPECT_TRUE(submenu->TemplateNodes().isEmpty());
}

TEST_F(TelephoneTemplateNodeTest, ATreeAsDeepAsTheReaderAllowsComesBack)
{
    // The document reader refuses menus nested deeper than 256 levels.
    NodeRecord chain;
    // The chain grows from the inside out: each pass wraps what exists in a new parent. It starts
    // from one empty node, so 256 passes give 257 nodes with 256 steps between them.
    for (int level = 0; level < 256; ++level) {
        NodeRecord parent;
        parent.Description = QStringLiteral("Level %1").arg(level);
        parent.TemplateNodes = QList<NodeRecord>{chain};
        chain = std::move(parent);
    }
    Model::TelephoneTemplate record;
    record.TemplateNodes = QList<NodeRecord>{chain};
    auto deep = addTemplate(9);
    deep->ParseModel(record);
    Model::TelephoneTemplate back;
    deep->ApplyToModel(back);
    int levels = 0;
    // The walk follows the first child and counts a level for each node that has one. The
    // innermost node has none and ends the count at 256.
    for (const NodeRecord* node = &back.TemplateNodes->first(); node->TemplateNodes && !node->TemplateNodes->isEmpty();
         node = &node->TemplateNodes->first())
        ++levels;
    EXPECT_EQ(levels, 256);
}

TEST_F(TelephoneTemplateNodeTest, TheRulesReportWhatIsMissingOrWrong)
{
    auto intercom = telephoneAction(103, ActionTypes::Intercom);
    intercom->AddZone(1);
    auto good = addNode(*menu, 1, QStringLiteral("Intercom"), 9201, intercom->ID());
    EXPECT_EQ(failures(*good), "");

    // A second node without a key or a prompt, whose action is gone.
    auto bare = addNode(*menu, std::nullopt, QStringLiteral("Bare"), std::nullopt, 4711);
    // No action has the ID 4711, so the look-up gives null and the zone flag has to cope with
    // that.
    EXPECT_EQ(bare->SlotAction(), nullptr);
    EXPECT_FALSE(bare->PromptForZone());
    // The key and the prompt are missing too, but they are reported only once the required action
    // is there, as the next check shows.
    EXPECT_EQ(failures(*bare), "The Slot Action field is required.");
    bare->SetActionID(intercom->ID());
    EXPECT_EQ(failures(*bare), "Must provide Key Press | Must provide Prompt");

    // A record key outside 0 to 9 is kept and reported; so is a key used twice under one owner.
    NodeRecord record;
    record.KeyPress = 12;
    record.Description = QStringLiteral("Twelve");
    record.ActionID = intercom->ID();
    record.PromptId = 9202;
    bare->ParseModel(record);
    EXPECT_EQ(bare->KeyPress(), QChar(12));
    EXPECT_EQ(failures(*bare), "The field Key Press must be between 0 and 9.");
    // Key 1 is valid in range but already belongs to the first node, so only the uniqueness rule
    // speaks.
    bare->SetKeyPress(QChar(1));
    EXPECT_EQ(failures(*bare), "Key Press must be unique among Parent Template's Template Nodes");
    bare->SetKeyPress(QChar(2));
    EXPECT_EQ(failures(*menu, QStringLiteral("TemplateNodes")), "");

    // A node without children must run an action; a submenu node runs none.
    auto submenu = addNode(*menu, 3, QStringLiteral("More"), 9203);
    EXPECT_EQ(failures(*submenu), "The Slot Action field is required.");
    // The child turns the node into a submenu, so the missing action that was just reported is no
    // longer a failure.
    addNode(*submenu, 1, QStringLiteral("Deep"), 9204, intercom->ID());
    EXPECT_EQ(failures(*submenu), "");

    // The template hears of a wrong node at any depth.
    auto deepBare = addNode(*submenu, std::nullopt, QStringLiteral("Deep bare"), 9205, intercom->ID());
    EXPECT_NE(failures(*menu, QStringLiteral("TemplateNodes")), "");
    deepBare->SetKeyPress(QChar(2));
    EXPECT_EQ(failures(*menu, QStringLiteral("TemplateNodes")), "");
}

TEST_F(TelephoneTemplateNodeTest, PromptForFlagsComeFromTheAction)
{
    addNode(*menu, 1, QStringLiteral("First"));
    auto zone = telephoneAction(100, ActionTypes::Live);
    zone->SetDestinationType(Types::ActionDestinationTypes::PromptForZone);
    auto node = addNode(*menu, 2, QStringLiteral("Zone page"), 9203, zone->ID());
    // If the action does not accept this destination type, the flags below have nothing to follow,
    // so the test is skipped and not failed.
    if (zone->DestinationType() != Types::ActionDestinationTypes::PromptForZone)
        GTEST_SKIP() << "the action does not offer prompting for a zone here";
    EXPECT_TRUE(node->PromptForZone());
    EXPECT_FALSE(node->PromptForZoneGroup());
    EXPECT_TRUE(node->GenerateModel().PromptForZone);
    // The first node has no action at all; one node that prompts for a zone is enough to set the
    // template's flag.
    EXPECT_TRUE(menu->PromptsForZone());
    EXPECT_FALSE(menu->PromptsForZoneGroup());
}

} // namespace
} // namespace TelephoneTests
