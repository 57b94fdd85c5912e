/*
 * Builds one node of a key-press tree: its validation rules, its conversion to and from records,
 * and its editing, copying and reordering. The action, its destination type and the prompt are
 * looked up by stored ID at each read instead of being cached. The lone-node test is also made at
 * each read and hides the stored key and prompt without erasing them. Setting an action empties
 * the submenu, so parsing, merging and cancelling an edit all put the action in place before the
 * children. Child work goes to the node list, which calls back into each child and so covers the
 * subtree.
 */
#include "config/telephone/TelephoneTemplateNode.h"

#include "config/actions/DefinedActionAttribute.h"
#include "config/actions/MorvAction.h"
#include "config/actions/ObjectValidation.h"
#include "config/telephone/TelephonePromptLibrary.h"
#include "core/RecordBinding.h"
#include "core/annotations/AllValidAttribute.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/PropertyValues.h"
#include "core/annotations/RangeAttribute.h"
#include "core/annotations/RequiredAttribute.h"
#include "core/annotations/UniqueInOwnerAttribute.h"
#include "strings/ApplicationStrings.h"

#include <exception>
#include <stdexcept>

namespace ConfigurationObjects::Telephone::Templates {

using namespace GUI::DataAnnotations;
using Types::ActionDestinationTypes;

namespace {


// A node either runs an action or leads to its children: a submenu node needs no action, so the
// action rules pass it while it has none.
template <class Rule>
class UnlessSubmenu : public Rule {
public:
    // A null result means the value passes. A submenu node that does have an action is still
    // checked by the wrapped rule, and so is an object that is not a TelephoneTemplateNode.
    ValidationResultPtr IsValid(const QVariant& value, const ValidationContext& validationContext) const override
    {
        auto* node = qobject_cast<TelephoneTemplateNode*>(validationContext.ObjectInstance);
        if (node && !node->IsLeaf() && PropertyValues::isNone(value))
            return nullptr;
        return Rule::IsValid(value, validationContext);
    }
};

UniqueInOwnerAttribute uniqueKeyRule()
{
    UniqueInOwnerAttribute rule(TelephoneTemplateNode::OwnerProperty, {TelephoneTemplateNode::TemplateNodesProperty});
    rule.ResourceType = &Types::ResourceType::catalogue();
    rule.OwnerDisplayName = QStringLiteral("ParentTemplate");
    rule.CollectionDisplayName = TelephoneTemplateNode::TemplateNodesProperty;
    return rule;
}

// Key and prompt have no RequiredAttribute here, because a lone node reads both as none and would
// fail it. The two object validators at the end require them and exempt the lone node.
const AnnotationRegistration<TelephoneTemplateNode> annotations{AnnotationTable{
    {
        {TelephoneTemplateNode::IsLoneNodeProperty, {.Hidden = HiddenAttribute()}},
        {TelephoneTemplateNode::AvailablePromptsProperty, {.Hidden = HiddenAttribute()}},
        {TelephoneTemplateNode::OwnerProperty, {.Hidden = HiddenAttribute()}},
        {TelephoneTemplateNode::KeyPressProperty, {.Display = DisplayAttribute::FromCatalogue("KeyPress"), .FieldSize = SmallFieldAttribute(),
                      .Rules = Rules(RangeAttribute(0, 9), uniqueKeyRule())}},
        {TelephoneTemplateNode::DescriptionProperty, {.Display = DisplayAttribute::FromCatalogue("Description"), .Rules = Rules(RequiredAttribute())}},
        {TelephoneTemplateNode::PromptIdProperty, {.Hidden = HiddenAttribute()}},
        {TelephoneTemplateNode::PromptProperty, {.Display = DisplayAttribute::FromCatalogue("Prompt"),
                    .ItemLookupField = ItemLookupFieldAttribute{.ItemsSourceMemberPath = TelephoneTemplateNode::AvailablePromptsProperty,
                                                                .ItemDisplayMemberPath = GUI::IQivViewModelBase::DisplayStringProperty}}},
        {TelephoneTemplateNode::IsLeafProperty, {.Hidden = HiddenAttribute()}},
        {TelephoneTemplateNode::ActionIDProperty, {.Hidden = HiddenAttribute()}},
        {TelephoneTemplateNode::SlotActionProperty, {.Display = DisplayAttribute::FromCatalogue("SlotAction"),
                        .Rules = Rules(UnlessSubmenu<RequiredAttribute>(), UnlessSubmenu<Validators::DefinedActionAttribute>())}},
        {TelephoneTemplateNode::PromptForZoneGroupProperty, {.Hidden = HiddenAttribute()}},
        {TelephoneTemplateNode::PromptForZoneProperty, {.Hidden = HiddenAttribute()}},
        {TelephoneTemplateNode::PromptForEventProperty, {.Hidden = HiddenAttribute()}},
        {TelephoneTemplateNode::PromptForAccessCodeProperty, {.Hidden = HiddenAttribute()}},
        // A submenu is valid only when all of it is, at every level.
        {TelephoneTemplateNode::TemplateNodesProperty, {.Hidden = HiddenAttribute(), .Rules = Rules(AllValidAttribute())}},
    },
    Rules(ObjectValidator<TelephoneTemplateNode, &TelephoneTemplateNode::ValidateKey>(),
          ObjectValidator<TelephoneTemplateNode, &TelephoneTemplateNode::ValidatePrompt>())}};

std::optional<QChar> keyFromRecord(const std::optional<quint16>& code)
{
    // The number becomes the character code unchanged: 5 gives the character with code 5, not the
    // character '5', whose code is 53. keyToRecord reverses this exactly, and an absent key stays
    // absent both ways.
    return code ? std::optional<QChar>(QChar(char16_t(*code))) : std::nullopt;
}

std::optional<quint16> keyToRecord(const std::optional<QChar>& key)
{
    return key ? std::optional<quint16>(key->unicode()) : std::nullopt;
}

} // namespace

// Keep PromptId ahead of the Take step, since parseTake reads the stored prompt ID, and ActionID
// ahead of TemplateNodes, since setting an action clears the children. The two ApplyStep entries
// only write: their values are derived from the action, so there is nothing to parse back.
const GUI::RecordBinding<TelephoneTemplateNode, Model::TelephoneTemplateNode> TelephoneTemplateNode::recordBinding{
    GUI::Bind<std::optional<QChar>>(KeyPressProperty, &Model::TelephoneTemplateNode::KeyPress, keyFromRecord, keyToRecord),
    GUI::Bind(DescriptionProperty, &Model::TelephoneTemplateNode::Description),
    GUI::Bind(ActionIDProperty, &Model::TelephoneTemplateNode::ActionID),
    // A record's prompt ID wins; without one the prompt is found by its file name.
    GUI::Bind(PromptIdProperty, &Model::TelephoneTemplateNode::PromptId),
    GUI::Step(TakeProperty, &TelephoneTemplateNode::parseTake, &TelephoneTemplateNode::applyTake),
    GUI::ApplyStep("EntryCodeRange", &TelephoneTemplateNode::applyEntryCodeRange),
    GUI::ApplyStep("prompt-for flags", &TelephoneTemplateNode::applyPromptFlags),
    GUI::Step(TemplateNodesProperty, &TelephoneTemplateNode::parseChildren, &TelephoneTemplateNode::applyChildren),
};

// The node is passed to its list twice, as the view model and as the owner of the children. An
// owner that is not a QObject leaves m_ownerObject null and m_ownerTracked false, and its raw
// pointer is then used for as long as the node lives. The move commands call self(), so they need
// a node already held by a shared pointer.
TelephoneTemplateNode::TelephoneTemplateNode(IMorv* system, ITelephoneTemplateNodeOwner* owner)
    : m_parentSystem(system),
      m_owner(owner),
      m_ownerObject(dynamic_cast<QObject*>(owner)),
      m_ownerTracked(m_ownerObject != nullptr),
      m_nodes(*this, *this, [this] { TrackPropertyChanged(false, IsLeafProperty); }),
      m_moveUpCommand([this] { move(-1); }, [this] { return canMove(-1); }),
      m_moveDownCommand([this] { move(1); }, [this] { return canMove(1); })
{
}

TelephoneTemplateNode::TelephoneTemplateNode(IMorv* system, ITelephoneTemplateNodeOwner* owner, std::optional<qint32> actionID)
    : TelephoneTemplateNode(system, owner)
{
    // Written directly so that the later parse of the same record finds an equal ID, and
    // SetActionID returns before it clears anything.
    m_actionID = actionID;
}

// m_ownerObject turns null when the owner is destroyed. m_ownerTracked tells that case from an
// owner that was never a QObject, for which the pointer is null from the start.
ITelephoneTemplateNodeOwner* TelephoneTemplateNode::Owner()
{
    // An owner that is a configuration object may go before a node that something else still holds.
    return m_ownerTracked && !m_ownerObject ? nullptr : m_owner;
}

bool TelephoneTemplateNode::IsLoneNode()
{
    auto* owner = Owner();
    if (!owner)
        return false;
    const auto& siblings = owner->TemplateNodes();
    // Size alone is not enough: a node made for an owner but not yet inserted, such as a fresh
    // clone, may see one sibling that is not itself. The cast gives both sides the interface type,
    // as the class has two bases.
    return siblings.size() == 1 && siblings.at(0).get() == static_cast<ITelephoneTemplateNode*>(this);
}

QList<TelephoneTemplateNode::TakePtr> TelephoneTemplateNode::AvailablePrompts() const
{
    return m_parentSystem ? m_parentSystem->TelephonePrompts().items() : QList<TakePtr>();
}

std::optional<QChar> TelephoneTemplateNode::KeyPress()
{
    // m_KeyPress stays as it was, so the key shows again once a second sibling arrives.
    // TemplateNodeList::listChanged announces that change to the nodes in the list.
    return IsLoneNode() ? std::nullopt : m_KeyPress;
}

QString TelephoneTemplateNode::KeyPressString()
{
    const auto key = KeyPress();
    return key ? QString(*key) : QString(QLatin1String(""));
}

void TelephoneTemplateNode::SetKeyPressString(const QString& value)
{
    if (value.size() != 1 || value.at(0).isSpace())
        SetKeyPress(std::nullopt);
    else
        SetKeyPress(value.at(0));
}

TelephoneTemplateNode::TakePtr TelephoneTemplateNode::Prompt()
{
    return IsLoneNode() ? nullptr : TelephonePromptLibrary::WithID(m_parentSystem, m_PromptId);
}

void TelephoneTemplateNode::SetPrompt(const TakePtr& take)
{
    // Only the ID is stored; Prompt() finds the take again from it. A null take clears the ID.
    SetPromptId(take ? std::optional<qint32>(take->ID()) : std::nullopt);
}

void TelephoneTemplateNode::SetActionID(const std::optional<qint32>& value)
{
    // This early return also protects the children: setting the ID a node already has does not
    // clear its submenu.
    if (m_actionID == value)
        return;
    m_actionID = value;
    // A node that runs an action has no submenu.
    if (value)
        ClearTemplateNodes();
    TrackPropertyChanged(true, ActionIDProperty);
    for (const GUI::PropertyName& dependent : {SlotActionProperty, PromptForZoneGroupProperty, PromptForZoneProperty, PromptForEventProperty, PromptForAccessCodeProperty})
        TrackPropertyChanged(false, dependent);
}

// Walks the root's actions in order, skipping null entries, and returns the first with a matching
// ID. An ID that matches nothing gives null, the same as having no ID, so callers that need
// several facts should look up once and pass the action on.
std::shared_ptr<MorvAction> TelephoneTemplateNode::SlotAction()
{
    if (!m_actionID || !m_parentSystem)
        return nullptr;
    try {
        for (const auto& action : m_parentSystem->ActionList()) {
            if (action && action->ID() == *m_actionID)
                return action;
        }
    } catch (...) {
        std::throw_with_nested(std::runtime_error("Slot Action broke"));
    }
    return nullptr;
}

std::optional<ActionDestinationTypes> TelephoneTemplateNode::destinationType() { return destinationTypeOf(SlotAction()); }

std::optional<ActionDestinationTypes> TelephoneTemplateNode::destinationTypeOf(const std::shared_ptr<MorvAction>& action)
{
    return action ? action->DestinationType() : std::nullopt;
}

// An empty optional never equals an enumerator, so a node without an action answers false here and
// in the next two.
bool TelephoneTemplateNode::PromptForZoneGroup() { return destinationType() == ActionDestinationTypes::PromptForZoneGroup; }
bool TelephoneTemplateNode::PromptForZone() { return destinationType() == ActionDestinationTypes::PromptForZone; }
bool TelephoneTemplateNode::PromptForAccessCode() { return destinationType() == ActionDestinationTypes::PromptForAccessCode; }

bool TelephoneTemplateNode::PromptForEvent() { return promptsForEvent(SlotAction()); }

bool TelephoneTemplateNode::promptsForEvent(const std::shared_ptr<MorvAction>& action)
{
    // This flag comes from the action's own setting, not from its destination type as the other
    // three do.
    return action && action->CanPromptForEvent() && action->PromptForEvent();
}

TelephoneTemplateNode::NodePtr TelephoneTemplateNode::self()
{
    // shared_from_this needs a shared pointer that already holds the node, so this must not be
    // called from a constructor.
    return std::static_pointer_cast<TelephoneTemplateNode>(shared_from_this());
}

bool TelephoneTemplateNode::canMove(qsizetype step)
{
    auto* owner = Owner();
    if (!owner)
        return false;
    const auto& siblings = owner->TemplateNodes();
    const qsizetype index = siblings.indexOf(self());
    const qsizetype target = index + step;
    // The index test is needed as well as the target test: a node missing from the list has index
    // -1, and a step of 1 would give target 0, which looks valid.
    return index >= 0 && target >= 0 && target < siblings.size();
}

void TelephoneTemplateNode::move(qsizetype step)
{
    auto* owner = Owner();
    if (!owner)
        return;
    // This shared pointer keeps the node alive between its removal and its insertion, when the
    // list no longer holds it.
    const NodePtr node = self();
    const qsizetype index = owner->TemplateNodes().indexOf(node);
    if (index < 0)
        return;
    owner->RemoveTemplateNode(node);
    // The index from before the removal is right in both directions. With A, B, C and B at 1, a
    // step of 1 inserts into A, C at 2 and gives A, C, B; a step of -1 inserts at 0 and gives B,
    // A, C. The range of the target is tested in canMove, not here.
    owner->InsertTemplateNode(index + step, node);
}

// The node list calls this on each of its nodes after a change, because adding or removing a
// sibling can make a node first or last.
void TelephoneTemplateNode::ReevaluateCommands()
{
    m_moveDownCommand.RaiseCanExecuteChanged();
    m_moveUpCommand.RaiseCanExecuteChanged();
}

QString TelephoneTemplateNode::DisplayString()
{
    if (!IsBlank(m_Description))
        return *m_Description;
    // The getter is used, not the field, so a lone node without a description shows the empty text
    // even while it keeps a stored key.
    const auto key = KeyPress();
    if (!key)
        return QStringLiteral("Template Node Empty");
    // Keys are stored by their digit's value: show the digit, not the control character.
    const char16_t code = key->unicode();
    // Code 5 gives "Template Node 5", while a key stored as '#' is shown as that character.
    return QStringLiteral("Template Node ") + (code <= 9 ? QString::number(code) : QString(*key));
}

std::optional<QString> TelephoneTemplateNode::entryCodeRange() { return entryCodeRangeOf(SlotAction()); }

std::optional<QString> TelephoneTemplateNode::entryCodeRangeOf(const std::shared_ptr<MorvAction>& action)
{
    if (!action)
        return std::nullopt;
    // Codes 100 and 199 give "100-199"; an end code without a start gives "-199".
    if (const auto end = action->EndEntryCode()) {
        const auto start = action->EntryCode();
        return (start ? QString::number(*start) : QString()) + QLatin1Char('-') + QString::number(*end);
    }
    if (const auto code = action->EntryCode())
        return QString::number(*code);
    return std::nullopt;
}

Model::TelephoneTemplateNode TelephoneTemplateNode::GenerateModel()
{
    Model::TelephoneTemplateNode record;
    // Read through the getter, so the record of a lone node carries no key.
    record.KeyPress = keyToRecord(KeyPress());
    record.ActionID = m_actionID;
    record.Description = m_Description;
    record.EntryCodeRange = entryCodeRange();
    applyPromptFlags(record);
    applyTake(record);
    record.TemplateNodes = m_nodes.Generate();
    return record;
}

void TelephoneTemplateNode::ParseModel(const Model::TelephoneTemplateNode& record) { recordBinding.Parse(*this, record); }

void TelephoneTemplateNode::ApplyToModel(Model::TelephoneTemplateNode& record) { recordBinding.Apply(*this, record); }

void TelephoneTemplateNode::parseTake(const Model::TelephoneTemplateNode& record)
{
    // Forget the file of an earlier record first, so that it cannot be written back into a later
    // one.
    m_unlistedTake.reset();
    if (!m_parentSystem)
        return;
    if (!record.PromptId) {
        const auto match = TelephonePromptLibrary::WithFileName(m_parentSystem, record.Take);
        SetPromptId(match ? std::optional<qint32>(match->ID()) : std::nullopt);
    }
    // This runs after the file-name lookup, so it covers both an ID the library lacks and a name
    // it lacks. With ID 12 unknown and a file named, the pair of file and 12 is kept; choosing
    // prompt 3 later makes the IDs differ and applyTake drops the file.
    if (record.Take && !TelephonePromptLibrary::WithID(m_parentSystem, m_PromptId))
        m_unlistedTake = UnlistedTake{*record.Take, m_PromptId};
}

void TelephoneTemplateNode::applyTake(Model::TelephoneTemplateNode& record)
{
    const auto prompt = Prompt();
    // A lone node plays no prompt; another keeps an unlisted file while its prompt ID stands.
    const bool unlisted = !prompt && !IsLoneNode() && m_unlistedTake && m_unlistedTake->ReadID == m_PromptId;
    // A prompt found in the library wins, then the kept unlisted file; otherwise the record's file
    // is cleared.
    record.Take = prompt ? prompt->FileName() : unlisted ? std::optional<QString>(m_unlistedTake->FileName) : std::nullopt;
}

void TelephoneTemplateNode::applyEntryCodeRange(Model::TelephoneTemplateNode& record)
{
    // Without an action the record keeps what it had. The action is looked up once: each lookup
    // walks the root's actions.
    if (const auto action = SlotAction())
        record.EntryCodeRange = entryCodeRangeOf(action).value_or(QString(QLatin1String("")));
}

void TelephoneTemplateNode::applyPromptFlags(Model::TelephoneTemplateNode& record)
{
    // The four flags of the one action, looked up once.
    const auto action = SlotAction();
    const auto destination = destinationTypeOf(action);
    // Without an action these flags are all written as false, whereas applyEntryCodeRange leaves
    // its field alone in that case.
    record.PromptForZoneGroup = destination == ActionDestinationTypes::PromptForZoneGroup;
    record.PromptForAccessCode = destination == ActionDestinationTypes::PromptForAccessCode;
    record.PromptForEvent = promptsForEvent(action);
    record.PromptForZone = destination == ActionDestinationTypes::PromptForZone;
}

// A list that is present but empty does replace the children, leaving none.
void TelephoneTemplateNode::parseChildren(const Model::TelephoneTemplateNode& record)
{
    // An absent list keeps the children; the record reader bounds how deep the records nest.
    if (record.TemplateNodes)
        m_nodes.Parse(*record.TemplateNodes);
}

// The children are written into newly made records that replace the old list, so values a child
// leaves untouched come from a blank record, not from the previous one.
void TelephoneTemplateNode::applyChildren(Model::TelephoneTemplateNode& record) { record.TemplateNodes = m_nodes.Apply(); }

// Recurses through MergeFrom and TemplateNodeList::CopyFrom, which clones each child under the
// copy. The copy only points to the owner; adding it to the owner's list is left to the caller.
std::shared_ptr<TelephoneTemplateNode> TelephoneTemplateNode::CloneUnder(ITelephoneTemplateNodeOwner* owner)
{
    auto copy = std::make_shared<TelephoneTemplateNode>(m_parentSystem, owner);
    copy->MergeFrom(*this);
    return copy;
}

QList<QMetaProperty> TelephoneTemplateNode::EditedProperties() const
{
    QList<QMetaProperty> properties = QivViewModelBase::EditedProperties();
    properties.removeIf([](const QMetaProperty& property) {
        const QLatin1String name(property.name());
        // Copying these through their getters would lose data on a lone node: the key reads as
        // none, and the null prompt, once set, would clear PromptId. PromptId itself stays among
        // the edited properties.
        return name == KeyPressProperty || name == KeyPressStringProperty || name == PromptProperty;
    });
    return properties;
}

void TelephoneTemplateNode::BeginEdit()
{
    // The outer optional says that an edit is open, the inner one holds the key, which may be
    // none. A repeated BeginEdit therefore keeps the first snapshot, even for a node that had no
    // key.
    if (!m_keyAtEdit)
        m_keyAtEdit = m_KeyPress;
    QivViewModelBase::BeginEdit();
    m_nodes.BeginEdit();
}

void TelephoneTemplateNode::CancelEdit()
{
    // The properties first: putting an action back clears the children, which come back after.
    QivViewModelBase::CancelEdit();
    // Taking the snapshot out makes a second cancel leave the key alone, which matters because the
    // parent's list can cancel the same node twice. An inner none restores the state of having no
    // key.
    if (const auto key = std::exchange(m_keyAtEdit, std::nullopt))
        SetKeyPress(*key);
    m_nodes.CancelEdit();
}

void TelephoneTemplateNode::EndEdit()
{
    QivViewModelBase::EndEdit();
    // The current key stands; dropping the snapshot lets the next BeginEdit take a new one.
    m_keyAtEdit.reset();
    m_nodes.EndEdit();
}

void TelephoneTemplateNode::MergeFrom(GUI::QivViewModelBase& other)
{
    QivViewModelBase::MergeFrom(other);
    if (auto* node = qobject_cast<TelephoneTemplateNode*>(&other)) {
        // The field is read instead of the getter, so a lone source hands over the key it hides.
        SetKeyPress(node->m_KeyPress);
        // Must follow the base merge, which can set ActionID and thereby clear this node's
        // children. The copies replace whatever children are left.
        m_nodes.CopyFrom(node->m_nodes);
    }
}

ValidationResultPtr TelephoneTemplateNode::ValidateKey(TelephoneTemplateNode& node)
{
    // Presence is tested, not value, so key 0 counts as provided.
    if (node.IsLoneNode() || node.KeyPress())
        return nullptr;
    return std::make_shared<ValidationResult>(Types::ApplicationStrings::MustProvideKeyPress(), QStringList{KeyPressProperty});
}

ValidationResultPtr TelephoneTemplateNode::ValidatePrompt(TelephoneTemplateNode& node)
{
    // The test is on the take found, not on the stored ID: an ID with no take in the library
    // fails, even when an unlisted file is being kept for the record.
    if (node.IsLoneNode() || node.Prompt())
        return nullptr;
    return std::make_shared<ValidationResult>(Types::ApplicationStrings::MustProvidePrompt(), QStringList{PromptProperty});
}

} // namespace ConfigurationObjects::Telephone::Templates

#include "moc_TelephoneTemplateNode.cpp"
