#include "config/telephone/TemplateNodeList.h"

#include "config/telephone/TelephoneTemplateNode.h"
#include "core/QivViewModelBase.h"

namespace ConfigurationObjects::Telephone::Templates {

namespace {

// What a node reads differently once it becomes, or stops being, the only node of its owner.
const QStringList loneNodeDependents{TelephoneTemplateNode::IsLoneNodeProperty, TelephoneTemplateNode::KeyPressProperty,
                                     TelephoneTemplateNode::KeyPressStringProperty, TelephoneTemplateNode::PromptProperty,
                                     TelephoneTemplateNode::DisplayStringProperty};

} // namespace

TemplateNodeList::TemplateNodeList(GUI::QivViewModelBase& owner, ITelephoneTemplateNodeOwner& nodeOwner,
                                   std::function<void()> changed)
    : m_owner(owner), m_nodeOwner(nodeOwner), m_changed(std::move(changed))
{
    m_items.List().Subscribe(&m_owner, [this](const GUI::ListChange<NodePtr>& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            listChanged();
    });
}

GUI::ViewModelList TemplateNodeList::Objects() const { return GUI::OwnedChildren(m_items); }

void TemplateNodeList::Add(const NodePtr& node) { m_items.Add(node); }

void TemplateNodeList::Insert(qsizetype index, const NodePtr& node) { m_items.Insert(index, node); }

void TemplateNodeList::Remove(const NodePtr& node) { m_items.Remove(node); }

void TemplateNodeList::Clear() { m_items.Clear(); }

void TemplateNodeList::Parse(const Records& records)
{
    QList<NodePtr> nodes;
    nodes.reserve(records.size());
    for (const auto& record : records) {
        // The action goes in first, without the setter's clearing: the record brings the children.
        auto node = std::make_shared<TelephoneTemplateNode>(m_nodeOwner.ParentSystem(), &m_nodeOwner, record.ActionID);
        node->ParseModel(record);
        nodes.append(std::move(node));
    }
    m_items.Reset(nodes);
}

TemplateNodeList::Records TemplateNodeList::Apply() const
{
    Records records;
    records.reserve(m_items.size());
    for (const auto& node : m_items)
        node->ApplyToModel(records.emplace_back());
    return records;
}

TemplateNodeList::Records TemplateNodeList::Generate() const
{
    Records records;
    records.reserve(m_items.size());
    for (const auto& node : m_items)
        records.append(node->GenerateModel());
    return records;
}

void TemplateNodeList::CopyFrom(const TemplateNodeList& source)
{
    QList<NodePtr> copies;
    copies.reserve(source.m_items.size());
    for (const auto& node : source.m_items) {
        // A copy belongs to this list's owner, and so do the copies of its children, all the way down.
        if (auto concrete = std::dynamic_pointer_cast<TelephoneTemplateNode>(node))
            copies.append(concrete->CloneUnder(&m_nodeOwner));
        else
            copies.append(node->Clone());
    }
    m_items.Reset(copies);
}

void TemplateNodeList::BeginEdit()
{
    if (!m_atEdit)
        m_atEdit = m_items.items();
    for (const auto& node : m_items)
        node->BeginEdit();
}

void TemplateNodeList::CancelEdit()
{
    const auto kept = std::exchange(m_atEdit, std::nullopt);
    if (!kept)
        return;
    m_items.Reset(*kept);
    // Nodes still in the list have cancelled already with their owner; for them this does nothing.
    for (const auto& node : *kept)
        node->CancelEdit();
}

void TemplateNodeList::EndEdit()
{
    const auto kept = std::exchange(m_atEdit, std::nullopt);
    if (!kept)
        return;
    // Nodes removed during the edit finish theirs too, so none of them stays in an edit.
    for (const auto& node : *kept)
        node->EndEdit();
}

void TemplateNodeList::listChanged()
{
    for (const auto& node : m_items) {
        for (const auto& name : loneNodeDependents)
            node->TrackPropertyChanged(false, name);
        node->ReevaluateCommands();
    }
    if (m_changed)
        m_changed();
}

} // namespace ConfigurationObjects::Telephone::Templates
