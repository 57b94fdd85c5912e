#pragma once
// One noise sensor input of a device.

#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class INoiseSensor : public virtual GUI::IQivViewModelBase {
public:
    // ---- Noise sensors (ambient) ----
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Description)
    /// The sensor's number on its device (or among the frame's local inputs).
    virtual qint32 ID() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
