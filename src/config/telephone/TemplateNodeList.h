#pragma once
// The list of menu nodes that a telephone menu template and every node of its tree hold: the list
// operations with their dirty marks, the reaction to its changes, its records, its copies and its
// part of an edit snapshot.
//
// Editing: BeginEdit keeps the list as it is (the node objects themselves, so selections stay
// valid) and begins the edit of every node, which keeps its own values and its own list; CancelEdit
// puts the kept nodes back in their order and cancels each, so the whole subtree comes back as it
// was at BeginEdit, every level of it, also below a node removed during the edit.

#include "config/telephone/ITelephoneTemplateNodeOwner.h"
#include "core/Forward.h"
#include "core/ChildList.h"
#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"
#include "model/records/TelephoneTemplateNode.h"

#include <functional>
#include <optional>

namespace ConfigurationObjects::Telephone::Templates {

class TemplateNodeList {
public:
    using NodePtr = ITelephoneTemplateNodeOwner::NodePtr;
    using Records = QList<Model::TelephoneTemplateNode>;

    /// `owner` holds the list and is the owner of its nodes; the list marks it dirty when it changes
    /// and calls `changed` after every change, once the nodes have heard of it. Neither is owned.
    TemplateNodeList(GUI::QivViewModelBase& owner, ITelephoneTemplateNodeOwner& nodeOwner, std::function<void()> changed);
    TemplateNodeList(const TemplateNodeList&) = delete;
    TemplateNodeList& operator=(const TemplateNodeList&) = delete;

    const GUI::ReadOnlyObservableList<NodePtr>& View() const { return m_items.view(); }
    const QList<NodePtr>& Items() const { return m_items.items(); }
    qsizetype Count() const { return m_items.size(); }
    /// The nodes as configuration objects (owned objects, annotation rules).
    GUI::ViewModelList Objects() const;

    // The child list's own rules (core/ChildList.h); an insert past the end does nothing, a
    // negative index throws std::out_of_range.
    void Add(const NodePtr& node);
    void Insert(qsizetype index, const NodePtr& node);
    void Remove(const NodePtr& node);
    void Clear();

    /// Replaces the nodes by one new node of the owner per record, each read from its record.
    void Parse(const Records& records);
    /// One record per node, filled by the node's ApplyToModel.
    Records Apply() const;
    /// One record per node, made by the node's GenerateModel.
    Records Generate() const;
    /// Replaces the nodes by copies of `source`'s nodes and their subtrees, owned by this list's owner.
    void CopyFrom(const TemplateNodeList& source);

    void BeginEdit();
    void CancelEdit();
    void EndEdit();

private:
    void listChanged();

    GUI::QivViewModelBase& m_owner;
    ITelephoneTemplateNodeOwner& m_nodeOwner;
    std::function<void()> m_changed;
    GUI::ChildList<ITelephoneTemplateNode> m_items{m_owner};
    /// The nodes at BeginEdit, in order.
    std::optional<QList<NodePtr>> m_atEdit;
};

} // namespace ConfigurationObjects::Telephone::Templates

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Telephone::Templates::ITelephoneTemplateNode)
