#pragma once
// What holds a list of telephone menu nodes: a telephone menu template (its top-level menu) and every
// node of its tree (its submenu).

#include "core/Forward.h"
#include "core/ObservableList.h"

#include <QtGlobal>

#include <memory>

namespace ConfigurationObjects::Telephone::Templates {

class ITelephoneTemplateNode;

class ITelephoneTemplateNodeOwner {
public:
    using NodePtr = std::shared_ptr<ITelephoneTemplateNode>;

    virtual ~ITelephoneTemplateNodeOwner() = default;

    /// The owner of this owner: the parent node, or the template for a top-level node; none for a
    /// template. Non-owning.
    virtual ITelephoneTemplateNodeOwner* Owner() = 0;
    /// The nodes in menu order.
    virtual const GUI::ReadOnlyObservableList<NodePtr>& TemplateNodes() = 0;
    virtual IMorv* ParentSystem() = 0;
    /// Appends the node unless the list holds it already.
    virtual void AddTemplateNode(const NodePtr& node) = 0;
    /// Removes the node when the list holds it.
    virtual void RemoveTemplateNode(const NodePtr& node) = 0;
    /// Inserts the node at `index` (the count appends) unless the list holds it already or `index`
    /// lies beyond the end; `index` must not be negative.
    virtual void InsertTemplateNode(qsizetype index, const NodePtr& node) = 0;
};

} // namespace ConfigurationObjects::Telephone::Templates
