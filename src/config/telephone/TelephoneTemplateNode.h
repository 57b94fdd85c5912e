#pragma once
// One node of a telephone menu's key-press tree: a choice the caller makes by pressing its key
// after hearing its prompt. A node either runs a configured action of the root or leads to its own
// child nodes (a submenu), to any depth. The only node of its owner is a lone node: the caller is
// led through it directly, so it reads no key and no prompt, whatever it keeps stored.
//
// Keys are stored as the character whose code is the digit (key 5 is the character with code 5).
// The root and the owner are reached through non-owning pointers; the owner holds the node.

#include "config/telephone/ITelephoneTemplateNode.h"
#include "config/telephone/TemplateNodeList.h"
#include "core/Forward.h"
#include "core/IMorv.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "core/annotations/ValidationResult.h"
#include "core/types/ActionEnumerations.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Telephone::Templates {

class TelephoneTemplateNode : public GUI::QivViewModelBase, public ITelephoneTemplateNode {
    Q_OBJECT
    /// The only node of its owner.
    QIV_COMPUTED(NONCONST, bool, IsLoneNode)
    QIV_COMPUTED(OWN, QList<std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>>, AvailablePrompts)
    // The key as text: a view of KeyPress, not stored of its own.
    Q_PROPERTY(QString KeyPressString READ KeyPressString WRITE SetKeyPressString STORED false)
    QIV_COMPUTED_AS(OVERRIDE, ConfigurationObjects::IMorv*, ParentSystem, m_parentSystem)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    Q_PROPERTY(QObject* Owner READ OwnerObject)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<QChar>, KeyPress, KeyPressStringProperty, DisplayStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Description, DisplayStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, PromptId, PromptProperty)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake> Prompt READ Prompt WRITE SetPrompt)
    QIV_COMPUTED_AS(OVERRIDE, bool, IsLeaf, m_nodes.Count() == 0)
    Q_PROPERTY(std::optional<qint32> ActionID READ ActionID WRITE SetActionID)
    /// The action of the root whose ID is ActionID; none when there is none. A failure while
    /// looking is thrown as "Slot Action broke", with the failure nested.
    QIV_COMPUTED(OVERRIDE, std::shared_ptr<ConfigurationObjects::MorvAction>, SlotAction)
    QIV_COMPUTED(OVERRIDE, bool, PromptForZoneGroup)
    QIV_COMPUTED(OVERRIDE, bool, PromptForZone)
    QIV_COMPUTED(OVERRIDE, bool, PromptForEvent)
    QIV_COMPUTED(OVERRIDE, bool, PromptForAccessCode)
    Q_PROPERTY(GUI::ViewModelList TemplateNodes READ TemplateNodeObjects)

public:
    using TakePtr = ITelephoneTemplateNode::TakePtr;

    /// `system` and `owner` are non-owning back-links: the owner holds the node, the root the owner.
    explicit TelephoneTemplateNode(IMorv* system, ITelephoneTemplateNodeOwner* owner = nullptr);
    /// The same, with `actionID` stored as the node's action without the setter's side effects.
    TelephoneTemplateNode(IMorv* system, ITelephoneTemplateNodeOwner* owner, std::optional<qint32> actionID);

    // As an owner of nodes (its submenu).
    /// The template or the parent node; none once that owner is gone.
    ITelephoneTemplateNodeOwner* Owner() override;
    QObject* OwnerObject() const { return m_ownerObject; }
    const GUI::ReadOnlyObservableList<NodePtr>& TemplateNodes() override { return m_nodes.View(); }
    GUI::ViewModelList TemplateNodeObjects() const { return m_nodes.Objects(); }
    void AddTemplateNode(const NodePtr& node) override { m_nodes.Add(node); }
    void RemoveTemplateNode(const NodePtr& node) override { m_nodes.Remove(node); }
    void InsertTemplateNode(qsizetype index, const NodePtr& node) override { m_nodes.Insert(index, node); }
    void ClearTemplateNodes() { m_nodes.Clear(); }
    /// The key character itself as a one-character text; empty without a key. Any text but exactly
    /// one character that is not white space clears the key.
    QString KeyPressString();
    void SetKeyPressString(const QString& value);
    TakePtr Prompt() override;
    void SetPrompt(const TakePtr& take) override;
    std::optional<qint32> ActionID() override { return m_actionID; }
    void SetActionID(const std::optional<qint32>& value) override;

    GUI::RelayCommand& MoveUpCommand() override { return m_moveUpCommand; }
    GUI::RelayCommand& MoveDownCommand() override { return m_moveDownCommand; }
    void ReevaluateCommands() override;

    GUI::ViewModelList OwnedObjects() override { return m_nodes.Objects(); }

    Model::TelephoneTemplateNode GenerateModel() override;
    void ParseModel(const Model::TelephoneTemplateNode& record) override;
    void ApplyToModel(Model::TelephoneTemplateNode& record) override;
    /// A copy of the node and its subtree under the same owner.
    NodePtr Clone() override { return CloneUnder(Owner()); }
    /// A copy of the node under `owner`; the copies of its children belong to the copy.
    std::shared_ptr<TelephoneTemplateNode> CloneUnder(ITelephoneTemplateNodeOwner* owner);

    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;
    /// Every edited property, the stored key, and copies of `other`'s children owned by this node.
    void MergeFrom(GUI::QivViewModelBase& other) override;

    static GUI::DataAnnotations::ValidationResultPtr ValidateKey(TelephoneTemplateNode& node);
    static GUI::DataAnnotations::ValidationResultPtr ValidatePrompt(TelephoneTemplateNode& node);

protected:
    /// Derived views of stored values (the key as text, the prompt take) and the key itself, which
    /// a lone node reads as none, are left to the stored key below.
    QList<QMetaProperty> EditedProperties() const override;

private:
    static const GUI::RecordBinding<TelephoneTemplateNode, Model::TelephoneTemplateNode> recordBinding;
    void parseTake(const Model::TelephoneTemplateNode& record);
    void applyTake(Model::TelephoneTemplateNode& record);
    void applyEntryCodeRange(Model::TelephoneTemplateNode& record);
    void applyPromptFlags(Model::TelephoneTemplateNode& record);
    void parseChildren(const Model::TelephoneTemplateNode& record);
    void applyChildren(Model::TelephoneTemplateNode& record);
    /// "{0}-{1}" for an action with an end code, its code alone, or none.
    std::optional<QString> entryCodeRange();
    static std::optional<QString> entryCodeRangeOf(const std::shared_ptr<MorvAction>& action);
    std::optional<Types::ActionDestinationTypes> destinationType();
    static std::optional<Types::ActionDestinationTypes> destinationTypeOf(const std::shared_ptr<MorvAction>& action);
    static bool promptsForEvent(const std::shared_ptr<MorvAction>& action);
    void move(qsizetype step);
    bool canMove(qsizetype step);
    NodePtr self();

    IMorv* m_parentSystem;
    ITelephoneTemplateNodeOwner* m_owner;
    QPointer<QObject> m_ownerObject;
    /// Whether the owner is an object whose end m_ownerObject notices.
    bool m_ownerTracked;
    TemplateNodeList m_nodes;
    std::optional<qint32> m_actionID;
    /// A prompt file the record named that no take of the library carries, with the prompt ID read
    /// with it: written back while that ID stands, since the controller plays prompts by file name.
    struct UnlistedTake {
        QString FileName;
        std::optional<qint32> ReadID;
    };
    std::optional<UnlistedTake> m_unlistedTake;
    GUI::RelayCommand m_moveUpCommand;
    GUI::RelayCommand m_moveDownCommand;
    /// The stored key at BeginEdit; the base keeps the properties, the list its nodes.
    std::optional<std::optional<QChar>> m_keyAtEdit;

public:
    QIV_PROPERTY_NAME(ActionID)
    QIV_PROPERTY_NAME(KeyPressString)
    QIV_PROPERTY_NAME(Owner)
    QIV_PROPERTY_NAME(Take)
    QIV_PROPERTY_NAME(TemplateNodes)
};

} // namespace ConfigurationObjects::Telephone::Templates
