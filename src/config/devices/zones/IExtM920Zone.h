#pragma once
// A zone of an external older-series controller, as its device sees it.

#include "core/IQivViewModelBase.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IExtM920Zone : public virtual GUI::IQivViewModelBase {
public:
    // What the device's zone fit uses: the external zone k carries the ID of zone k.
    /// Assigned from the device on the first read while 0.
    virtual qint32 ID() = 0;
    virtual void SetID(qint32 value) = 0;
    virtual std::optional<QString> Description() = 0;
    virtual void SetDescription(const std::optional<QString>& value) = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
