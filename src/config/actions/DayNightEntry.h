#pragma once
// One row of the system's day/night schedule: for one day of the week, when day begins, when
// night begins, and whether the row is in force.

#include "core/IModelParser.h"
#include "core/QivViewModelBase.h"
#include "model/records/DayNightEntry.h"

#include <QDateTime>

#include <optional>

namespace ConfigurationObjects {

class DayNightEntry : public GUI::QivViewModelBase, public Interfaces::IModelParser<Model::DayNightEntry> {
    Q_OBJECT
    Q_PROPERTY(QString DisplayString READ DisplayString)
    Q_PROPERTY(Model::DayOfWeek WeekDay READ WeekDay WRITE SetWeekDay)
    Q_PROPERTY(Model::TimeSpan DayStart READ DayStart WRITE SetDayStart)
    Q_PROPERTY(QDateTime DayStartTime READ DayStartTime WRITE SetDayStartTime)
    Q_PROPERTY(Model::TimeSpan NightStart READ NightStart WRITE SetNightStart)
    Q_PROPERTY(QDateTime NightStartTime READ NightStartTime WRITE SetNightStartTime)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)

public:
    /// Sunday, 06:00 to 18:00, not in force.
    DayNightEntry() = default;
    DayNightEntry(Model::DayOfWeek day, std::optional<Model::TimeSpan> dayStart, std::optional<Model::TimeSpan> nightStart, bool enabled);

    Model::DayOfWeek WeekDay() const { return m_weekDay; }
    /// Without notification: the day is the row's key.
    void SetWeekDay(Model::DayOfWeek value) { m_weekDay = value; }
    Model::TimeSpan DayStart() const { return m_dayStart; }
    void SetDayStart(const Model::TimeSpan& value);
    /// Today at DayStart; setting takes the given time of day.
    QDateTime DayStartTime() const;
    void SetDayStartTime(const QDateTime& value);
    Model::TimeSpan NightStart() const { return m_nightStart; }
    void SetNightStart(const Model::TimeSpan& value);
    QDateTime NightStartTime() const;
    void SetNightStartTime(const QDateTime& value);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool value);

    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override;

    void ParseModel(const Model::DayNightEntry& m) override;
    void ApplyToModel(Model::DayNightEntry& m) override;

    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;

private:
    struct Stored {
        Model::TimeSpan dayStart;
        Model::TimeSpan nightStart;
        bool enabled;
    };

    Model::DayOfWeek m_weekDay = Model::DayOfWeek::Sunday;
    Model::TimeSpan m_dayStart = Model::TimeSpan::fromHms(6, 0, 0);
    Model::TimeSpan m_nightStart = Model::TimeSpan::fromHms(18, 0, 0);
    bool m_enabled = false;
    std::optional<Stored> m_snapshot;
};

} // namespace ConfigurationObjects
