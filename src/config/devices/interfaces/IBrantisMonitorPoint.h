#pragma once
// One external monitor point of a frame's monitor-point expansion, assigned to a zone of the frame.

#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IAudioZone;
class IMonitorTest;
class IZone;

class IBrantisMonitorPoint : public virtual GUI::IQivViewModelBase {
public:
    /// Every zone of the frame, for the editor's choice.
    virtual QList<std::shared_ptr<IZone>> AvailableZones() = 0;
    virtual std::optional<QString> Description() const = 0;
    virtual void SetDescription(const std::optional<QString>& value) = 0;
    virtual qint32 Id() const = 0;
    /// A plain value: neither raised nor tracked.
    virtual void SetId(qint32 value) = 0;
    /// The test; non-owning.
    virtual IMonitorTest* Owner() const = 0;
    virtual std::optional<QString> PointType() const = 0;
    virtual void SetPointType(const std::optional<QString>& value) = 0;
    QIV_INTERFACE_PROPERTY(std::shared_ptr<IAudioZone>, TestZone)
    virtual std::optional<qint32> TestZoneId() const = 0;
    virtual void SetTestZoneId(const std::optional<qint32>& value) = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
