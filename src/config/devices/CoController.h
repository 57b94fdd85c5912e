#pragma once
// One co-controller address of an external older-series controller device.

#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Devices {

class CoController : public GUI::QivViewModelBase {
    Q_OBJECT
    QIV_PROPERTY(std::optional<QString>, IpAddress, "DisplayString")
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    CoController() = default;

    /// The address; "0.0.0.0" without one.
    QString DisplayString() override;
    GUI::ViewModelList OwnedObjects() override { return {}; }
};

} // namespace ConfigurationObjects::Devices
