#pragma once
// A telephone menu template: what a caller hears and can do after calling into the system through
// its telephone interface. Fourteen prompt slots name the takes played at the fixed moments of a
// call (greeting, talk cue, password request, goodbye, the requests to key in a zone, zone group,
// event or room number, the error announcements); the key-press tree (TelephoneTemplateNode) is
// the menu the caller walks. SIP extensions and telephone logins name a template by its ID.
//
// Prompts are takes of the root's telephone-prompt library, kept by take ID and written into the
// record by the take's file name. A file name the library does not list is kept as read and written
// back until a prompt is chosen for its slot: the controller plays prompts by file name, and a save
// replaces its configuration. Four IDs belong to built-in templates the defaults keep in shape;
// those cannot be edited.

#include "config/telephone/ITelephoneTemplate.h"
#include "config/telephone/ITelephoneTemplateNode.h"
#include "config/telephone/TemplateNodeList.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/IMorv.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/TelephoneTemplate.h"

#include <array>
#include <memory>
#include <optional>

namespace ConfigurationObjects::Telephone::Templates {

/// The prompt slots, in the order the template interface lists them.
enum class TelephonePromptSlot {
    Greeting,
    Talk,
    PasswordEntry,
    Goodbye,
    EventInitiated,
    ZoneLookup,
    ZoneGroupLookup,
    EventLookup,
    AccessCodeLookup,
    InvalidEntry,
    IncorrectPassword,
    WaitingOnHost,
    CannotStartAnnouncement,
    ErrorOccurred,
};

// One prompt slot: the take ID it keeps (hidden) and the take that ID names, looked up on every read.
#define QIV_TELEPHONE_PROMPT_SLOT(Slot)                                                                              \
    QIV_PROPERTY(std::optional<qint32>, Slot##PromptID, Slot##PromptProperty)                                        \
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake> Slot##Prompt READ Slot##Prompt WRITE Set##Slot##Prompt) \
public:                                                                                                              \
    QIV_PROPERTY_NAME(Slot##Prompt)                                                                                  \
    TakePtr Slot##Prompt() override { return prompt(TelephonePromptSlot::Slot); }                                    \
    void Set##Slot##Prompt(const TakePtr& take) override { setPrompt(TelephonePromptSlot::Slot, take); }

class TelephoneTemplate : public GUI::QivViewModelBase,
                          public ITelephoneTemplate,
                          public ITelephoneTemplateNodeOwner,
                          public Interfaces::IModelParser<Model::TelephoneTemplate> {
    Q_OBJECT

public:
    using TakePtr = ITelephoneTemplate::TakePtr;
    using NodePtr = ITelephoneTemplateNodeOwner::NodePtr;

private:
    Q_PROPERTY(QList<qint32> DefaultTelephoneTemplateIds READ DefaultTelephoneTemplateIds)
    QIV_COMPUTED(OWN, QList<std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>>, AvailablePrompts)
    QIV_COMPUTED_AS(OVERRIDE, ConfigurationObjects::IMorv*, ParentSystem, m_parentSystem)
    /// Allocated from the root on the first read while 0.
    QIV_SHOWN(OVERRIDE, TRACKED, qint32, ID, DisplayStringProperty, CanEditProperty, CanRemoveNodeProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Description, DisplayStringProperty)
    Q_PROPERTY(GUI::ViewModelList TemplateNodes READ TemplateNodeObjects)
    QIV_STORED(OVERRIDE, UNTRACKED, std::shared_ptr<ConfigurationObjects::Telephone::Templates::ITelephoneTemplateNode>,
               CurrentlySelectedTemplateNode, CanRemoveNodeProperty)
    QIV_TELEPHONE_PROMPT_SLOT(Greeting)
    QIV_TELEPHONE_PROMPT_SLOT(Talk)
    QIV_TELEPHONE_PROMPT_SLOT(PasswordEntry)
    QIV_TELEPHONE_PROMPT_SLOT(Goodbye)
    QIV_TELEPHONE_PROMPT_SLOT(EventInitiated)
    QIV_TELEPHONE_PROMPT_SLOT(ZoneLookup)
    QIV_TELEPHONE_PROMPT_SLOT(ZoneGroupLookup)
    QIV_TELEPHONE_PROMPT_SLOT(EventLookup)
    QIV_TELEPHONE_PROMPT_SLOT(AccessCodeLookup)
    QIV_TELEPHONE_PROMPT_SLOT(InvalidEntry)
    QIV_TELEPHONE_PROMPT_SLOT(IncorrectPassword)
    QIV_TELEPHONE_PROMPT_SLOT(WaitingOnHost)
    QIV_TELEPHONE_PROMPT_SLOT(CannotStartAnnouncement)
    QIV_TELEPHONE_PROMPT_SLOT(ErrorOccurred)
    QIV_COMPUTED(OVERRIDE, bool, CanEdit)
    QIV_COMPUTED(OVERRIDE, bool, CanRemoveNode)
    /// Whether a node of the tree, at any depth, prompts the caller for that kind of entry: the
    /// matching entry prompt is shown and required only then.
    QIV_COMPUTED(NONCONST, bool, PromptsForZone)
    QIV_COMPUTED(NONCONST, bool, PromptsForZoneGroup)
    QIV_COMPUTED(NONCONST, bool, PromptsForEvent)
    QIV_COMPUTED(NONCONST, bool, PromptsForAccessCode)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// The built-in templates.
    static constexpr qint32 TelephoneTemplateIdUsePassword = 999;
    static constexpr qint32 TelephoneTemplateIdDefault = 990;
    static constexpr qint32 TelephoneTemplateIdUser = 991;
    static constexpr qint32 TelephoneTemplateIdAdmin = 992;

    /// One prompt slot as data: its properties, form annotations, default take and record field.
    struct PromptSlotRow {
        TelephonePromptSlot Slot;
        /// The slot's properties are Name + "PromptID" and Name + "Prompt".
        const char* Name;
        /// The label's catalogue key; the tooltip's is "tt" and the label's.
        const char* LabelKey;
        /// The take of the prompt library a slot without a prompt takes when the library holds it.
        qint32 DefaultTakeID;
        /// Whether a slot the record leaves without a file, or set to no prompt, takes the default;
        /// false for the greeting, whose default the constructor applies once.
        bool DefaultWhenEmpty;
        bool Required;
        bool Resettable;
        bool Advanced;
        /// The member of the template that shows the field while true; null to show it always.
        const char* VisibilityMember;
        std::optional<QString> Model::TelephoneTemplate::*RecordField;
        std::optional<qint32> (TelephoneTemplate::*PromptID)() const;
        void (TelephoneTemplate::*SetPromptID)(const std::optional<qint32>&);
    };
    /// The fourteen slots, in TelephonePromptSlot order.
    static const std::array<PromptSlotRow, 14>& PromptSlots();

    /// `system` is a non-owning back-link: the root owns its templates.
    explicit TelephoneTemplate(IMorv* system);
    TelephoneTemplate(IMorv* system, qint32 id);

    /// 999, 990, 991, 992: the built-in templates, in that order.
    static QList<qint32> DefaultTelephoneTemplateIds();

    // As the owner of the top-level nodes.
    /// A template has no owner.
    ITelephoneTemplateNodeOwner* Owner() override { return nullptr; }
    const GUI::ReadOnlyObservableList<NodePtr>& TemplateNodes() override { return m_nodes.View(); }
    GUI::ViewModelList TemplateNodeObjects() const { return m_nodes.Objects(); }
    void AddTemplateNode(const NodePtr& node) override { m_nodes.Add(node); }
    void RemoveTemplateNode(const NodePtr& node) override { m_nodes.Remove(node); }
    void InsertTemplateNode(qsizetype index, const NodePtr& node) override { m_nodes.Insert(index, node); }
    void ClearTemplateNodes() { m_nodes.Clear(); }

    /// The take a slot names. A slot holds its default take (when the library has it) from the
    /// moment the template exists, and again whenever a record gives it no file or it is set to no
    /// prompt; the greeting takes its default only at construction.
    TakePtr prompt(TelephonePromptSlot slot);
    /// Choosing a prompt, or none (the slot's default), drops the slot's unlisted file name.
    void setPrompt(TelephonePromptSlot slot, const TakePtr& take);
    /// The file name the record gave a slot that no take of the library carries; none otherwise.
    std::optional<QString> UnlistedPromptFile(TelephonePromptSlot slot) const { return m_unlistedPromptFiles[std::size_t(slot)]; }

    GUI::ViewModelList OwnedObjects() override { return m_nodes.Objects(); }

    void ParseModel(const Model::TelephoneTemplate& record) override;
    void ApplyToModel(Model::TelephoneTemplate& record) override;
    /// A new template of the same root with copies of the nodes; it draws a fresh ID and starts with
    /// no name and the prompts of a new template.
    std::shared_ptr<TelephoneTemplate> Clone();

    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;
    /// Every edited property, and copies of `other`'s nodes owned by this template.
    void MergeFrom(GUI::QivViewModelBase& other) override;

protected:
    /// The slots' takes are views of their IDs, which the edit keeps.
    QList<QMetaProperty> EditedProperties() const override;

private:
    static const GUI::RecordBinding<TelephoneTemplate, Model::TelephoneTemplate> recordBinding;
    void parsePrompts(const Model::TelephoneTemplate& record);
    void applyPrompts(Model::TelephoneTemplate& record);
    void parseNodes(const Model::TelephoneTemplate& record);
    void applyNodes(Model::TelephoneTemplate& record);
    void applyImmediateEntry(Model::TelephoneTemplate& record);
    void nodesChanged();
    TakePtr takeWithID(const std::optional<qint32>& id) const;
    /// The default a slot falls back to when it names no take: none for the greeting, or when the
    /// library lacks the default take.
    std::optional<qint32> defaultOrNone(const PromptSlotRow& row) const;
    bool anyNode(bool (ITelephoneTemplateNode::*flag)());

    using UnlistedPromptFiles = std::array<std::optional<QString>, 14>;

    IMorv* m_parentSystem;
    TemplateNodeList m_nodes;
    UnlistedPromptFiles m_unlistedPromptFiles;
    std::optional<UnlistedPromptFiles> m_unlistedAtBeginEdit;

public:
    QIV_PROPERTY_NAME(DefaultTelephoneTemplateIds)
    QIV_PROPERTY_NAME(TemplateNodes)
};

#undef QIV_TELEPHONE_PROMPT_SLOT

} // namespace ConfigurationObjects::Telephone::Templates
