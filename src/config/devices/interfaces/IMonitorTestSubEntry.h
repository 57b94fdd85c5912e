#pragma once
// One measuring point of a monitor-test run: a zone and a point type, or an external monitor point,
// with its reference value, its latest measured value and the verdict on their deviation.

#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IAudioZone;
class IBrantisMonitorPoint;
class IMonitorTestRun;

class IMonitorTestSubEntry : public virtual GUI::IQivViewModelBase {
public:
    /// At most one entry of the whole application is the last selected one.
    virtual bool IsLastSelectedEntry() const = 0;
    virtual void SetIsLastSelectedEntry(bool value) = 0;
    virtual qint32 ZoneId() const = 0;
    virtual std::shared_ptr<IAudioZone> Zone() = 0;
    virtual QString PointName() const = 0;
    virtual std::optional<qint32> PointId() const = 0;
    virtual void SetPointId(const std::optional<qint32>& value) = 0;
    QIV_INTERFACE_PROPERTY(std::shared_ptr<IBrantisMonitorPoint>, Point)
    /// The run's Sequence.
    virtual qint32 SequenceId() const = 0;
    /// Non-owning: the run holds its entries.
    virtual IMonitorTestRun* Run() const = 0;
    virtual std::optional<double> SetValue() const = 0;
    virtual void SetSetValue(const std::optional<double>& value) = 0;
    virtual std::optional<double> TestValue() const = 0;
    virtual void SetTestValue(const std::optional<double>& value) = 0;
    virtual std::optional<bool> IsFaulted() = 0;
    virtual double MaxDeviation() const = 0;
    virtual std::optional<double> Deviation() const = 0;
    virtual bool IsLineDriver() = 0;
    QIV_INTERFACE_PROPERTY(bool, IsEnabled)
    /// Takes the other entry's values where this one has none, and its point and enabled flag.
    virtual void MergeFrom(IMonitorTestSubEntry& other) = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
