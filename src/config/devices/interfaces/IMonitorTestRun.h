#pragma once
// One run of a monitor test: a test tone with its frequency, level and schedule, and the points it
// measures.

#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "model/records/TimeSpan.h"

#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IMonitorTest;
class IMonitorTestSubEntry;

class IMonitorTestRun : public virtual GUI::IQivViewModelBase {
public:
    using EntryPtr = std::shared_ptr<IMonitorTestSubEntry>;

    /// The test; non-owning (the test holds its runs).
    virtual IMonitorTest* Parent() const = 0;
    QIV_INTERFACE_PROPERTY(bool, Show)
    /// Identifies the run within its test.
    QIV_INTERFACE_PROPERTY(quint8, Sequence)
    virtual bool FrequencyAdjustible() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<quint32>, Frequency)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, TestLevel)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Name)
    virtual bool CanHaveSchedule() = 0;
    virtual bool ShowInterval() = 0;
    virtual bool ShowDaysOfWeek() = 0;
    virtual bool ShowStartEndTime() = 0;
    QIV_INTERFACE_PROPERTY(bool, ScheduleEnabled)
    QIV_INTERFACE_PROPERTY(QString, StartTimeString)
    QIV_INTERFACE_PROPERTY(std::optional<Model::TimeSpan>, StartTime)
    QIV_INTERFACE_PROPERTY(QString, EndTimeString)
    QIV_INTERFACE_PROPERTY(std::optional<Model::TimeSpan>, EndTime)
    QIV_INTERFACE_PROPERTY(quint32, Interval)
    /// Day digits, '1' Sunday to '7' Saturday, in any order.
    virtual QString DaysOfWeek() = 0;
    QIV_INTERFACE_PROPERTY(bool, Sunday)
    QIV_INTERFACE_PROPERTY(bool, Monday)
    QIV_INTERFACE_PROPERTY(bool, Tuesday)
    QIV_INTERFACE_PROPERTY(bool, Wednesday)
    QIV_INTERFACE_PROPERTY(bool, Thursday)
    QIV_INTERFACE_PROPERTY(bool, Friday)
    QIV_INTERFACE_PROPERTY(bool, Saturday)
    virtual const GUI::ReadOnlyObservableList<EntryPtr>& SubEntries() const = 0;
    /// Takes over the schedule and tone of `other` and merges its entries into this run's.
    virtual void MergeFrom(IMonitorTestRun& other) = 0;
    virtual void AddSubEntry(const EntryPtr& entry) = 0;
    virtual void RemoveSubEntry(const EntryPtr& entry) = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
