#pragma once
// One choice of a button/LCD template's scroll box as editors and the preview see it: a text and
// either an action or an entry code.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace ConfigurationObjects::MicTemplates {

class IMicM33ScrollBox;

class IMicM33ScrollItem : public virtual GUI::IQivViewModelBase {
public:
    virtual IMicM33ScrollBox* ParentScrollBox() = 0;
    /// Setting an ID drops the entry code.
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, ItemActionID)
    /// The action of ItemActionID among the root's actions; none when the ID matches none.
    virtual std::shared_ptr<MorvAction> ItemAction() = 0;
    /// Takes the action's ID; none clears the ID.
    virtual void SetItemAction(const std::shared_ptr<MorvAction>& action) = 0;
    /// Setting a code drops the action ID.
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, EntryCode)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Text)
};

} // namespace ConfigurationObjects::MicTemplates
