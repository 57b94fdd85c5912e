#pragma once
// One row of the system's day/night schedule: for one day of the week, when day begins, when
// night begins, and whether the row is in force.

#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/DayNightEntry.h"

#include <QDateTime>

#include <optional>

namespace ConfigurationObjects {

class DayNightEntry : public GUI::QivViewModelBase, public Interfaces::IModelParser<Model::DayNightEntry> {
    Q_OBJECT
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    QIV_STORED(OWN, QUIET, Model::DayOfWeek, WeekDay)
    QIV_PROPERTY(Model::TimeSpan, DayStart, DayStartTimeProperty, DisplayStringProperty)
    QIV_WRITABLE(QDateTime, DayStartTime)
    QIV_PROPERTY(Model::TimeSpan, NightStart, NightStartTimeProperty, DisplayStringProperty)
    QIV_WRITABLE(QDateTime, NightStartTime)
    QIV_PROPERTY(bool, Enabled, DayStartTimeProperty, NightStartTimeProperty)

public:
    /// Sunday, 06:00 to 18:00, not in force.
    DayNightEntry();
    DayNightEntry(Model::DayOfWeek day, std::optional<Model::TimeSpan> dayStart, std::optional<Model::TimeSpan> nightStart, bool enabled);

    /// Without notification: the day is the row's key.
    /// Today at DayStart; setting takes the given time of day.
    QDateTime DayStartTime() const;
    void SetDayStartTime(const QDateTime& value);
    QDateTime NightStartTime() const;
    void SetNightStartTime(const QDateTime& value);

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::DayNightEntry& m) override;
    void ApplyToModel(Model::DayNightEntry& m) override;

private:
    static const GUI::RecordBinding<DayNightEntry, Model::DayNightEntry> recordBinding;

};

} // namespace ConfigurationObjects
