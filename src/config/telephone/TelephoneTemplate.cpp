/*
 * Keeps a telephone template's prompts and menu nodes in step with its record, driven by one table
 * of prompt slots. The form annotations, the constructor's defaults and both directions of the
 * prompt step loop over that table. In the template a slot holds a take ID, in the record a file
 * name; a name that no take carries waits in a second array indexed by slot, which has to follow
 * the IDs through parse, apply, edit and merge. Changes to the node list come back through a
 * callback that announces the values computed from the tree.
 */
#include "config/telephone/TelephoneTemplate.h"

#include "config/actions/ObjectValidation.h"
#include "config/telephone/TelephonePromptLibrary.h"
#include "config/telephone/TelephoneTemplateNode.h"
#include "core/RecordBinding.h"
#include "core/annotations/AllValidAttribute.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/RequiredAttribute.h"

#include <utility>

namespace ConfigurationObjects::Telephone::Templates {

using namespace GUI::DataAnnotations;
using Slot = TelephonePromptSlot;
using Record = Model::TelephoneTemplate;

// Other methods index this array with the slot's enum value, so a row's position must equal it:
// Talk is 1 and sits in the second row. A new slot needs an enum value, a row at the same position
// and larger array sizes; with a size raised but no row added, the last entry would be
// value-initialised and hold null member pointers.
const std::array<TelephoneTemplate::PromptSlotRow, 14>& TelephoneTemplate::PromptSlots()
{
    using T = TelephoneTemplate;
    // Built on the first call, so the annotation table below can use the rows while the program's
    // static objects are still being constructed.
    static const std::array<PromptSlotRow, 14> rows{{
        // slot, name, label key, default take, default when empty, required, resettable, advanced, shown while, record field, ID
        {Slot::Greeting, "Greeting", "GreetingPrompt", 9100, false, false, false, false, nullptr, &Record::Greeting,
         &T::GreetingPromptID, &T::SetGreetingPromptID},
        {Slot::Talk, "Talk", "TalkPrompt", 9102, true, true, true, false, nullptr, &Record::TalkPrompt, &T::TalkPromptID,
         &T::SetTalkPromptID},
        {Slot::PasswordEntry, "PasswordEntry", "PasswordEntryPrompt", 9308, true, true, true, false, nullptr,
         &Record::PasswordEntryPrompt, &T::PasswordEntryPromptID, &T::SetPasswordEntryPromptID},
        {Slot::Goodbye, "Goodbye", "GoodbyePrompt", 9101, true, true, true, false, nullptr, &Record::GoodbyePrompt,
         &T::GoodbyePromptID, &T::SetGoodbyePromptID},
        {Slot::EventInitiated, "EventInitiated", "EventInitiatedPrompt", 9103, true, true, true, false, nullptr,
         &Record::EventInitiatedPrompt, &T::EventInitiatedPromptID, &T::SetEventInitiatedPromptID},
        {Slot::ZoneLookup, "ZoneLookup", "ZoneEntryPrompt", 9301, true, true, true, false, PromptsForZoneProperty.Latin1(),
         &Record::ZoneEntryPrompt, &T::ZoneLookupPromptID, &T::SetZoneLookupPromptID},
        {Slot::ZoneGroupLookup, "ZoneGroupLookup", "ZoneGroupEntryPrompt", 9306, true, true, true, false,
         PromptsForZoneGroupProperty.Latin1(), &Record::ZoneGroupEntryPrompt, &T::ZoneGroupLookupPromptID, &T::SetZoneGroupLookupPromptID},
        {Slot::EventLookup, "EventLookup", "EventEntryPrompt", 9303, true, true, true, false, PromptsForEventProperty.Latin1(),
         &Record::EventEntryPrompt, &T::EventLookupPromptID, &T::SetEventLookupPromptID},
        {Slot::AccessCodeLookup, "AccessCodeLookup", "RoomNumberEntryPrompt", 9302, true, true, true, false,
         PromptsForAccessCodeProperty.Latin1(), &Record::AccessCodeEntryPrompt, &T::AccessCodeLookupPromptID, &T::SetAccessCodeLookupPromptID},
        {Slot::InvalidEntry, "InvalidEntry", "InvalidEntryPrompt", 9400, true, true, true, true, nullptr,
         &Record::InvalidEntryPrompt, &T::InvalidEntryPromptID, &T::SetInvalidEntryPromptID},
        {Slot::IncorrectPassword, "IncorrectPassword", "IncorrectPasswordPrompt", 9401, true, true, true, true, nullptr,
         &Record::IncorrectPasswordPrompt, &T::IncorrectPasswordPromptID, &T::SetIncorrectPasswordPromptID},
        {Slot::WaitingOnHost, "WaitingOnHost", "WaitingOnHostPrompt", 9402, true, true, true, true, nullptr,
         &Record::WaitingOnHostPrompt, &T::WaitingOnHostPromptID, &T::SetWaitingOnHostPromptID},
        {Slot::CannotStartAnnouncement, "CannotStartAnnouncement", "CannotStartAnnouncementPrompt", 9403, true, true, true,
         true, nullptr, &Record::CannotStartAnnouncementPrompt, &T::CannotStartAnnouncementPromptID,
         &T::SetCannotStartAnnouncementPromptID},
        {Slot::ErrorOccurred, "ErrorOccurred", "ErrorOccurredPrompt", 9404, true, true, true, true, nullptr,
         &Record::ErrorOccurredPrompt, &T::ErrorOccurredPromptID, &T::SetErrorOccurredPromptID},
    }};
    return rows;
}

namespace {

// Builds the property name, not the label: the access code slot gives "AccessCodeLookupPrompt"
// while its label key is "RoomNumberEntryPrompt".
QString promptProperty(const TelephoneTemplate::PromptSlotRow& row)
{
    return QString::fromLatin1(row.Name) + QStringLiteral("Prompt");
}

AnnotationTable annotationTable()
{
    AnnotationTable table{
        {
            {TelephoneTemplate::DefaultTelephoneTemplateIdsProperty, {.Hidden = HiddenAttribute()}},
            {TelephoneTemplate::AvailablePromptsProperty, {.Hidden = HiddenAttribute()}},
            {TelephoneTemplate::ParentSystemProperty, {.Hidden = HiddenAttribute()}},
            {TelephoneTemplate::IDProperty, {.Hidden = HiddenAttribute()}},
            {TelephoneTemplate::DescriptionProperty, {.Display = DisplayAttribute::FromCatalogue("Description"), .Rules = Rules(RequiredAttribute())}},
            {TelephoneTemplate::TemplateNodesProperty, {.Display = DisplayAttribute::FromCatalogue("TemplateNodes"), .StandaloneField = StandaloneFieldAttribute(),
                               .Rules = Rules(AllValidAttribute())}},
            {TelephoneTemplate::CurrentlySelectedTemplateNodeProperty, {.Hidden = HiddenAttribute()}},
            {TelephoneTemplate::CanEditProperty, {.Hidden = HiddenAttribute()}},
            {TelephoneTemplate::CanRemoveNodeProperty, {.Hidden = HiddenAttribute()}},
            {TelephoneTemplate::PromptsForZoneProperty, {.Hidden = HiddenAttribute()}},
            {TelephoneTemplate::PromptsForZoneGroupProperty, {.Hidden = HiddenAttribute()}},
            {TelephoneTemplate::PromptsForEventProperty, {.Hidden = HiddenAttribute()}},
            {TelephoneTemplate::PromptsForAccessCodeProperty, {.Hidden = HiddenAttribute()}},
            {TelephoneTemplate::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
        }};
    // Each slot adds two entries. ZoneLookup gives a hidden "ZoneLookupPromptID" and a
    // "ZoneLookupPrompt" field labelled "ZoneEntryPrompt", with the tooltip key
    // "ttZoneEntryPrompt", shown while PromptsForZone is true.
    for (const auto& row : TelephoneTemplate::PromptSlots()) {
        const QString label = QString::fromLatin1(row.LabelKey);
        table.Add(QString::fromLatin1(row.Name) + QStringLiteral("PromptID"), {.Hidden = HiddenAttribute()});
        PropertyAnnotations prompt{
            .Display = DisplayAttribute::FromCatalogue(label, QStringLiteral("tt") + label),
            .FieldSize = MediumFieldAttribute(),
            .ItemLookupField = ItemLookupFieldAttribute{.ItemsSourceMemberPath = TelephoneTemplate::AvailablePromptsProperty,
                                                        .ItemDisplayMemberPath = GUI::IQivViewModelBase::DisplayStringProperty,
                                                        .SortMemberPath = GUI::IQivViewModelBase::DisplayStringProperty},
        };
        // These four are left unset unless the row asks for them: the greeting gets none, while
        // InvalidEntry becomes advanced, resettable and required but has no visibility member.
        if (row.Advanced)
            prompt.AdvancedProperty = AdvancedPropertyAttribute();
        if (row.Resettable)
            prompt.Resettable = ResettableAttribute();
        if (row.VisibilityMember)
            prompt.VisibilityControlled = VisibilityControlledAttribute{QString::fromLatin1(row.VisibilityMember)};
        if (row.Required)
            prompt.Rules = Rules(RequiredAttribute());
        table.Add(promptProperty(row), std::move(prompt));
    }
    return table;
}

const AnnotationRegistration<TelephoneTemplate> annotations{annotationTable()};

// Depth first, stopping at the first node whose flag is true. A node that answers false still has
// its children searched, so one zone prompt three levels down is enough; an empty list gives
// false, which ends the recursion.
bool anyNodeIn(const GUI::ReadOnlyObservableList<ITelephoneTemplateNodeOwner::NodePtr>& nodes, bool (ITelephoneTemplateNode::*flag)())
{
    for (const auto& node : nodes) {
        if (node && (((*node).*flag)() || anyNodeIn(node->TemplateNodes(), flag)))
            return true;
    }
    return false;
}

} // namespace

// Prompts travel by file name, never by take ID.
const GUI::RecordBinding<TelephoneTemplate, Model::TelephoneTemplate> TelephoneTemplate::recordBinding{
    GUI::Bind(IDProperty, &Record::ID),
    GUI::Bind(DescriptionProperty, &Record::Description),
    GUI::Step("prompts", &TelephoneTemplate::parsePrompts, &TelephoneTemplate::applyPrompts),
    GUI::Step(TemplateNodesProperty, &TelephoneTemplate::parseNodes, &TelephoneTemplate::applyNodes),
    GUI::ApplyStep("ImmediateEntry", &TelephoneTemplate::applyImmediateEntry),
};

TelephoneTemplate::TelephoneTemplate(IMorv* system)
    : m_parentSystem(system), m_nodes(*this, *this, [this] { nodesChanged(); })
{
    // Every slot holds its default from the start, so that the save's checks, the pages and the
    // record all see the same template; nothing is marked changed by it.
    for (const auto& row : PromptSlots()) {
        // DefaultWhenEmpty is not consulted here, so the greeting gets its default too. Without a
        // root, or when the library lacks the take, the slot stays empty instead of holding an ID
        // that names nothing.
        if (takeWithID(row.DefaultTakeID))
            (this->*row.SetPromptID)(row.DefaultTakeID);
    }
    // Has to come after the loop, whose setters count as changes.
    MarkClean();
}

TelephoneTemplate::TelephoneTemplate(IMorv* system, qint32 id) : TelephoneTemplate(system)
{
    // Written straight to the member, so no change is raised and the template stays clean. An `id`
    // of 0 counts as none, and the first ID() call then draws one.
    m_ID = id;
}

QList<qint32> TelephoneTemplate::DefaultTelephoneTemplateIds()
{
    return {TelephoneTemplateIdUsePassword, TelephoneTemplateIdDefault, TelephoneTemplateIdUser, TelephoneTemplateIdAdmin};
}

// The list the slots' lookup fields choose from; empty without a root.
QList<TelephoneTemplate::TakePtr> TelephoneTemplate::AvailablePrompts() const
{
    return m_parentSystem ? m_parentSystem->TelephonePrompts().items() : QList<TakePtr>();
}

qint32 TelephoneTemplate::ID()
{
    // 0 stands for "not drawn yet". The -1 also makes a nested ID() call during the root's scan
    // return at once instead of starting another. Without a root the value falls back to 0, so the
    // next read tries again.
    if (m_ID == 0) {
        // -1 while the root scans keeps this template out of its count.
        m_ID = -1;
        m_ID = m_parentSystem ? m_parentSystem->NextTelephoneTemplateID() : 0;
    }
    return m_ID;
}

TelephoneTemplate::TakePtr TelephoneTemplate::takeWithID(const std::optional<qint32>& id) const
{
    return TelephonePromptLibrary::WithID(m_parentSystem, id);
}

TelephoneTemplate::TakePtr TelephoneTemplate::prompt(TelephonePromptSlot slot)
{
    const auto& row = PromptSlots()[std::size_t(slot)];
    // An ID whose take left the library names no prompt, and stays until changed.
    return takeWithID((this->*row.PromptID)());
}

std::optional<qint32> TelephoneTemplate::defaultOrNone(const PromptSlotRow& row) const
{
    // The library is asked on every call, so a default take that has since been removed is not
    // handed out.
    if (row.DefaultWhenEmpty && takeWithID(row.DefaultTakeID))
        return row.DefaultTakeID;
    return std::nullopt;
}

// With a null take, Talk goes to 9102 if the library holds that take. The greeting has no
// fallback, so its ID becomes none; if it held an unlisted file name, its ID was none already, and
// the change has to be raised by hand.
void TelephoneTemplate::setPrompt(TelephonePromptSlot slot, const TakePtr& take)
{
    const auto& row = PromptSlots()[std::size_t(slot)];
    // Read before the reset below, which would otherwise erase the only sign that a kept file name
    // is being dropped. The ID comparison likewise has to run before the setter, since afterwards
    // the two would match.
    const bool unlisted = m_unlistedPromptFiles[std::size_t(slot)].has_value();
    m_unlistedPromptFiles[std::size_t(slot)].reset();
    // No prompt in a slot that has a default is its default (the Reset button's meaning).
    const std::optional<qint32> id = take ? std::optional<qint32>(take->ID()) : defaultOrNone(row);
    // Dropping an unlisted file name changes what is written even when the ID stays the same.
    if (unlisted && id == (this->*row.PromptID)())
        TrackPropertyChanged(true, QString::fromLatin1(row.Name) + QStringLiteral("PromptID"));
    (this->*row.SetPromptID)(id);
}

// Goes through ID(), so asking a template that has no number yet draws one. 990 gives false, for
// example, while a number outside the built-in four gives true.
bool TelephoneTemplate::CanEdit()
{
    return !DefaultTelephoneTemplateIds().contains(ID());
}

// The count is that of the top-level list: with one node there the answer is false whatever is
// selected.
bool TelephoneTemplate::CanRemoveNode()
{
    return CanEdit() && m_CurrentlySelectedTemplateNode && m_nodes.Count() > 1;
}

bool TelephoneTemplate::anyNode(bool (ITelephoneTemplateNode::*flag)())
{
    return anyNodeIn(m_nodes.View(), flag);
}

// These four walk the tree on every read and store nothing. The slot table names them as
// visibility members, so the matching prompt fields depend on nodesChanged announcing them.
bool TelephoneTemplate::PromptsForZone() { return anyNode(&ITelephoneTemplateNode::PromptForZone); }
bool TelephoneTemplate::PromptsForZoneGroup() { return anyNode(&ITelephoneTemplateNode::PromptForZoneGroup); }
bool TelephoneTemplate::PromptsForEvent() { return anyNode(&ITelephoneTemplateNode::PromptForEvent); }
bool TelephoneTemplate::PromptsForAccessCode() { return anyNode(&ITelephoneTemplateNode::PromptForAccessCode); }

// Handed to the node list by the constructor. Passing false announces the names without marking
// the template changed, since they are computed and not stored. Another value derived from the
// nodes has to be added to this list, or its readers keep the old answer.
void TelephoneTemplate::nodesChanged()
{
    for (const GUI::PropertyName& name : {CanRemoveNodeProperty, PromptsForZoneProperty, PromptsForZoneGroupProperty, PromptsForEventProperty, PromptsForAccessCodeProperty})
        TrackPropertyChanged(false, name);
}

QString TelephoneTemplate::DisplayString()
{
    // A missing description must count as blank, because the next line dereferences it. The
    // fallback for ID 12 reads "Telephone Template 12", and building it can draw the ID.
    if (!IsBlank(m_Description))
        return *m_Description;
    return QStringLiteral("Telephone Template %1").arg(ID());
}

void TelephoneTemplate::ParseModel(const Model::TelephoneTemplate& record) { recordBinding.Parse(*this, record); }

// ImmediateEntry exists in this direction only: it is worked out from the nodes on each save, and
// ParseModel does not read it.
void TelephoneTemplate::ApplyToModel(Model::TelephoneTemplate& record) { recordBinding.Apply(*this, record); }

// Three outcomes for Talk: a file carried by take 9150 gives ID 9150 and no kept name; an unknown
// file gives no ID and keeps the name; no file gives 9102, or none if the library lacks it.
// Without a root no lookup succeeds, so every file name given is kept and can be written back.
void TelephoneTemplate::parsePrompts(const Model::TelephoneTemplate& record)
{
    for (const auto& row : PromptSlots()) {
        // A file name no take carries leaves the slot without a prompt but is kept, so that the
        // next save does not replace it with the slot's default or with nothing.
        const auto& fileName = record.*row.RecordField;
        const auto take = TelephonePromptLibrary::WithFileName(m_parentSystem, fileName);
        // A slot the record leaves without a file takes its default, as a new template has it.
        const std::optional<qint32> id = take ? std::optional<qint32>(take->ID()) : fileName ? std::nullopt : defaultOrNone(row);
        // Stored before the ID is set, so whatever reacts to the ID change already finds the
        // matching file name. It also clears a name left by an earlier parse.
        m_unlistedPromptFiles[std::size_t(row.Slot)] = take || !fileName ? std::nullopt : fileName;
        (this->*row.SetPromptID)(id);
    }
}

void TelephoneTemplate::applyPrompts(Model::TelephoneTemplate& record)
{
    for (const auto& row : PromptSlots()) {
        // The take wins over a kept name, and its file name is read now, so a take renamed since
        // the parse is saved under its current name. A slot with neither clears the field.
        const auto take = prompt(row.Slot);
        record.*row.RecordField = take ? take->FileName() : m_unlistedPromptFiles[std::size_t(row.Slot)];
    }
}

void TelephoneTemplate::parseNodes(const Model::TelephoneTemplate& record)
{
    // An absent list keeps the nodes, as it does for a node's children.
    if (record.TemplateNodes)
        m_nodes.Parse(*record.TemplateNodes);
}

void TelephoneTemplate::applyNodes(Model::TelephoneTemplate& record) { record.TemplateNodes = m_nodes.Apply(); }

// The count is tested first because an empty list has no first node. One node without a key gives
// true; one node with a key, or two nodes of whatever kind, give false.
void TelephoneTemplate::applyImmediateEntry(Model::TelephoneTemplate& record)
{
    // A lone node reads no key: the caller goes through it without pressing one.
    record.ImmediateEntry = m_nodes.Count() == 1 && !m_nodes.Items().first()->KeyPress();
}

// The copy comes from the ordinary constructor, so its ID stays 0 until first read. Only nodes are
// carried over; the selected node and the unlisted file names stay behind with the rest.
std::shared_ptr<TelephoneTemplate> TelephoneTemplate::Clone()
{
    auto copy = std::make_shared<TelephoneTemplate>(m_parentSystem);
    copy->m_nodes.CopyFrom(m_nodes);
    return copy;
}

// Drops "TalkPrompt" and keeps "TalkPromptID", and so on for each slot. Were the takes edited as
// well, restoring a slot that has an unlisted file would pass a null take to setPrompt, which
// discards the file name and puts the default in its place.
QList<QMetaProperty> TelephoneTemplate::EditedProperties() const
{
    QList<QMetaProperty> properties = QivViewModelBase::EditedProperties();
    properties.removeIf([](const QMetaProperty& property) {
        const QString name = QString::fromLatin1(property.name());
        for (const auto& row : PromptSlots()) {
            if (name == promptProperty(row))
                return true;
        }
        return false;
    });
    return properties;
}

// The unlisted file names are not a property, so the base class cannot save them and they get
// their own snapshot.
void TelephoneTemplate::BeginEdit()
{
    QivViewModelBase::BeginEdit();
    m_nodes.BeginEdit();
    // A repeated BeginEdit keeps the first snapshot, so a cancel returns to the state before the
    // outermost one.
    if (!m_unlistedAtBeginEdit)
        m_unlistedAtBeginEdit = m_unlistedPromptFiles;
}

void TelephoneTemplate::CancelEdit()
{
    QivViewModelBase::CancelEdit();
    m_nodes.CancelEdit();
    // Taking the snapshot out while restoring it leaves none behind: a second cancel, or one
    // without a BeginEdit, does not touch the file names.
    if (m_unlistedAtBeginEdit)
        m_unlistedPromptFiles = *std::exchange(m_unlistedAtBeginEdit, std::nullopt);
}

void TelephoneTemplate::EndEdit()
{
    QivViewModelBase::EndEdit();
    m_nodes.EndEdit();
    // Without this the next BeginEdit would keep the old snapshot, and cancelling that edit would
    // bring back file names from before this one.
    m_unlistedAtBeginEdit.reset();
}

void TelephoneTemplate::MergeFrom(GUI::QivViewModelBase& other)
{
    QivViewModelBase::MergeFrom(other);
    // A model of another class gets the base merge only, since it has no nodes or file names to
    // give.
    if (auto* source = qobject_cast<TelephoneTemplate*>(&other)) {
        m_nodes.CopyFrom(source->m_nodes);
        // The merged IDs are not enough: a slot with an unlisted file has no ID, so without its
        // name the next save would write nothing for it.
        m_unlistedPromptFiles = source->m_unlistedPromptFiles;
    }
}

} // namespace ConfigurationObjects::Telephone::Templates

#include "moc_TelephoneTemplate.cpp"
