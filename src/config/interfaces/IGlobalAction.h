#pragma once
// A global action as actions and the root see it.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"

#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Interfaces {

class IGlobalAction : public virtual GUI::IQivViewModelBase {
public:
    virtual qint32 ID() = 0;
    virtual void SetID(qint32 value) = 0;
    virtual std::optional<QString> Description() = 0;
    virtual void SetDescription(const std::optional<QString>& value) = 0;
    virtual qint32 ActionID() = 0;
    virtual void SetActionID(qint32 value) = 0;
    virtual std::shared_ptr<MorvAction> OwnedAction() = 0;
};

} // namespace ConfigurationObjects::Interfaces
