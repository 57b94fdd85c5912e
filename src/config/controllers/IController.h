#pragma once
// A controller (the local one or another system) as the configuration sees it.

#include "core/IQivViewModelBase.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Controllers {

class IController : public virtual GUI::IQivViewModelBase {
public:
    virtual qint32 ID() = 0;
    /// The controller's IP address; absent when not set.
    virtual std::optional<QString> IP() = 0;
};

} // namespace ConfigurationObjects::Controllers
