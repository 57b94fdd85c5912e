#pragma once
// A zone of an external older-series paging system, reached through a gateway device.

#include "core/IQivViewModelBase.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IDevice;

class IExtM920Zone : public virtual GUI::IQivViewModelBase {
public:
    /// The zone's ID on the external system, assigned from the device on the first read while unset.
    virtual qint32 ID() = 0;
    virtual void SetID(qint32 value) = 0;
    /// Reads 0 while unset.
    virtual std::optional<qint32> EntryCode() = 0;
    virtual void SetEntryCode(const std::optional<qint32>& value) = 0;
    /// Reads 0 while unset.
    virtual std::optional<qint32> NodeID() = 0;
    virtual void SetNodeID(const std::optional<qint32>& value) = 0;
    /// The system-wide number: counted on from the device's `Start`, else the ID.
    virtual qint32 Number() = 0;
    virtual std::optional<QString> Description() = 0;
    virtual void SetDescription(const std::optional<QString>& value) = 0;
    virtual IDevice* ParentDevice() = 0;
    /// The device's display text, ", " and the zone's.
    virtual QString ZoneDisplayString() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
