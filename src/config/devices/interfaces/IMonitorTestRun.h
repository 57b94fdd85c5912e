#pragma once
// One run of a monitor test: a test tone with its frequency, level and schedule, and the points it
// measures.

#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"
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
    virtual bool Show() = 0;
    virtual void SetShow(bool value) = 0;
    /// Identifies the run within its test.
    virtual quint8 Sequence() = 0;
    virtual void SetSequence(quint8 value) = 0;
    virtual bool FrequencyAdjustible() = 0;
    virtual std::optional<quint32> Frequency() = 0;
    virtual void SetFrequency(const std::optional<quint32>& value) = 0;
    virtual std::optional<qint32> TestLevel() = 0;
    virtual void SetTestLevel(const std::optional<qint32>& value) = 0;
    virtual std::optional<QString> Name() = 0;
    virtual void SetName(const std::optional<QString>& value) = 0;
    virtual bool CanHaveSchedule() = 0;
    virtual bool ShowInterval() = 0;
    virtual bool ShowDaysOfWeek() = 0;
    virtual bool ShowStartEndTime() = 0;
    virtual bool ScheduleEnabled() = 0;
    virtual void SetScheduleEnabled(bool value) = 0;
    virtual QString StartTimeString() = 0;
    virtual void SetStartTimeString(const QString& value) = 0;
    virtual std::optional<Model::TimeSpan> StartTime() = 0;
    virtual void SetStartTime(const std::optional<Model::TimeSpan>& value) = 0;
    virtual QString EndTimeString() = 0;
    virtual void SetEndTimeString(const QString& value) = 0;
    virtual std::optional<Model::TimeSpan> EndTime() = 0;
    virtual void SetEndTime(const std::optional<Model::TimeSpan>& value) = 0;
    virtual quint32 Interval() = 0;
    virtual void SetInterval(quint32 value) = 0;
    /// Day digits, '1' Sunday to '7' Saturday, in any order.
    virtual QString DaysOfWeek() = 0;
    virtual bool Sunday() = 0;
    virtual void SetSunday(bool value) = 0;
    virtual bool Monday() = 0;
    virtual void SetMonday(bool value) = 0;
    virtual bool Tuesday() = 0;
    virtual void SetTuesday(bool value) = 0;
    virtual bool Wednesday() = 0;
    virtual void SetWednesday(bool value) = 0;
    virtual bool Thursday() = 0;
    virtual void SetThursday(bool value) = 0;
    virtual bool Friday() = 0;
    virtual void SetFriday(bool value) = 0;
    virtual bool Saturday() = 0;
    virtual void SetSaturday(bool value) = 0;
    virtual const GUI::ReadOnlyObservableList<EntryPtr>& SubEntries() const = 0;
    /// Takes over the schedule and tone of `other` and merges its entries into this run's.
    virtual void MergeFrom(IMonitorTestRun& other) = 0;
    virtual void AddSubEntry(const EntryPtr& entry) = 0;
    virtual void RemoveSubEntry(const EntryPtr& entry) = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
