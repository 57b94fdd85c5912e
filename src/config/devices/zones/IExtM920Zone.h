#pragma once
// A zone of an external older-series paging system, reached through a gateway device.

#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IDevice;

class IExtM920Zone : public virtual GUI::IQivViewModelBase {
public:
    /// The zone's ID on the external system, assigned from the device on the first read while unset.
    QIV_INTERFACE_PROPERTY(qint32, ID)
    /// Reads 0 while unset.
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, EntryCode)
    /// Reads 0 while unset.
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, NodeID)
    /// The system-wide number: counted on from the device's `Start`, else the ID.
    virtual qint32 Number() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Description)
    virtual IDevice* ParentDevice() = 0;
    /// The device's display text, ", " and the zone's.
    virtual QString ZoneDisplayString() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
