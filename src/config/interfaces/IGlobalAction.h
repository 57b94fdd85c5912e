#pragma once
// A global action as actions and the root see it.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Interfaces {

class IGlobalAction : public virtual GUI::IQivViewModelBase {
public:
    QIV_INTERFACE_PROPERTY(qint32, ID)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Description)
    QIV_INTERFACE_PROPERTY(qint32, ActionID)
    virtual std::shared_ptr<MorvAction> OwnedAction() = 0;
};

} // namespace ConfigurationObjects::Interfaces
