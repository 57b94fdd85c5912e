#pragma once
// One configured action run by the controller on a calendar rule: daily, on chosen weekdays, on a
// day of the month, on weekdays of a week of the month, or yearly; within a date range and a daily
// time window, once at the start time or repeatedly at an interval until the stop time.

#include "config/interfaces/IActionOwner.h"
#include "config/interfaces/IScheduledAction.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/IMorv.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "core/types/ScheduleEnumerations.h"
#include "model/records/ScheduledAction.h"
#include "model/records/TimeSpan.h"

#include <QDate>
#include <QDateTime>

#include <array>
#include <memory>
#include <optional>

namespace ConfigurationObjects {

class ScheduledAction : public GUI::QivViewModelBase,
                        public Interfaces::IScheduledAction,
                        public Interfaces::IActionOwner,
                        public Interfaces::IModelParser<Model::ScheduledAction> {
    Q_OBJECT
    QIV_COMPUTED_AS(OVERRIDE, ConfigurationObjects::IMorv*, ParentSystem, m_parentSystem)
    Q_PROPERTY(qint32 ID READ ID WRITE SetID)
    Q_PROPERTY(std::optional<QString> Description READ Description WRITE SetDescription)
    Q_PROPERTY(Types::ScheduleMode Mode READ Mode WRITE SetMode)
    Q_PROPERTY(bool AllDay READ AllDay WRITE SetAllDay)
    Q_PROPERTY(bool OneTime READ OneTime WRITE SetOneTime)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(std::optional<QDateTime> StartTime READ StartTime WRITE SetStartTime)
    Q_PROPERTY(std::optional<QDateTime> StopTime READ StopTime WRITE SetStopTime)
    Q_PROPERTY(std::optional<QDateTime> StartDate READ StartDate WRITE SetStartDate)
    Q_PROPERTY(std::optional<QDateTime> StopDate READ StopDate WRITE SetStopDate)
    Q_PROPERTY(std::optional<float> Interval READ Interval WRITE SetInterval)
    Q_PROPERTY(std::optional<qint32> MonthlyDayNumber READ MonthlyDayNumber WRITE SetMonthlyDayNumber)
    Q_PROPERTY(std::optional<qint32> MonthlyWeek READ MonthlyWeek WRITE SetMonthlyWeek)
    Q_PROPERTY(bool Sunday READ Sunday WRITE SetSunday)
    Q_PROPERTY(bool Monday READ Monday WRITE SetMonday)
    Q_PROPERTY(bool Tuesday READ Tuesday WRITE SetTuesday)
    Q_PROPERTY(bool Wednesday READ Wednesday WRITE SetWednesday)
    Q_PROPERTY(bool Thursday READ Thursday WRITE SetThursday)
    Q_PROPERTY(bool Friday READ Friday WRITE SetFriday)
    Q_PROPERTY(bool Saturday READ Saturday WRITE SetSaturday)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::MorvAction> Action READ Action WRITE SetAction)
    Q_PROPERTY(std::optional<qint32> ActionID READ ActionID WRITE SetActionID)
    /// The schedule in one sentence of the current culture.
    QIV_COMPUTED(OVERRIDE, QString, ScheduleDescription)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    using ActionPtr = std::shared_ptr<MorvAction>;
    using Time = std::optional<Model::TimeSpan>;

    /// `system` is a non-owning back-link: the root owns its scheduled actions. A new scheduled
    /// action starts with an unused action of its own in the root's action list; reading a record
    /// that names another action takes that one out again.
    explicit ScheduledAction(IMorv* system);

    /// Allocates the next scheduled-action number on the first read while unset.
    qint32 ID() override;
    void SetID(qint32 value) override;
    std::optional<QString> Description() override { return m_s.description; }
    void SetDescription(const std::optional<QString>& value) override;
    Types::ScheduleMode Mode() override { return m_s.mode; }
    /// Throws std::invalid_argument for a value that is no schedule mode; the mode stays.
    void SetMode(Types::ScheduleMode value) override;
    bool AllDay() override { return m_s.allDay; }
    void SetAllDay(bool value) override;
    bool OneTime() override { return m_s.oneTime; }
    void SetOneTime(bool value) override;
    bool Enabled() override { return m_s.enabled; }
    void SetEnabled(bool value) override;

    // The daily window as times of day. The defaults (00:00 to 23:59) become stored values when
    // read; a whole-day schedule reads 00:00 to 23:59, a one-time one stops a minute after its start.
    Time StartTimeOfDay();
    void SetStartTimeOfDay(const Time& value);
    Time StopTimeOfDay();
    void SetStopTimeOfDay(const Time& value);
    // The same as date-times on the earliest date, as the records carry them.
    std::optional<QDateTime> StartTime() override;
    void SetStartTime(const std::optional<QDateTime>& value) override;
    std::optional<QDateTime> StopTime() override;
    void SetStopTime(const std::optional<QDateTime>& value) override;

    // The date range; unset dates become January 1 and December 31 of the system's year when read.
    std::optional<QDate> StartDay();
    void SetStartDay(const std::optional<QDate>& value);
    std::optional<QDate> StopDay();
    void SetStopDay(const std::optional<QDate>& value);
    std::optional<QDateTime> StartDate() override;
    void SetStartDate(const std::optional<QDateTime>& value) override;
    std::optional<QDateTime> StopDate() override;
    void SetStopDate(const std::optional<QDateTime>& value) override;

    /// Minutes between runs; 5 for a one-time schedule and while unset (then kept).
    std::optional<float> Interval() override;
    /// An absent value changes nothing; a negative one is taken as seconds.
    void SetInterval(const std::optional<float>& value) override;
    std::optional<qint32> MonthlyDayNumber() override;
    void SetMonthlyDayNumber(const std::optional<qint32>& value) override;
    std::optional<qint32> MonthlyWeek() override;
    void SetMonthlyWeek(const std::optional<qint32>& value) override;

    bool Sunday() override { return m_s.days[0]; }
    void SetSunday(bool value) override { setDay(0, value); }
    bool Monday() override { return m_s.days[1]; }
    void SetMonday(bool value) override { setDay(1, value); }
    bool Tuesday() override { return m_s.days[2]; }
    void SetTuesday(bool value) override { setDay(2, value); }
    bool Wednesday() override { return m_s.days[3]; }
    void SetWednesday(bool value) override { setDay(3, value); }
    bool Thursday() override { return m_s.days[4]; }
    void SetThursday(bool value) override { setDay(4, value); }
    bool Friday() override { return m_s.days[5]; }
    void SetFriday(bool value) override { setDay(5, value); }
    bool Saturday() override { return m_s.days[6]; }
    void SetSaturday(bool value) override { setDay(6, value); }

    ActionPtr Action() override;
    void SetAction(const ActionPtr& action);
    std::optional<qint32> ActionID() override { return m_s.actionID; }
    void SetActionID(const std::optional<qint32>& value) override;

    const GUI::ReadOnlyObservableList<ActionPtr>& Actions() override;
    void BuildActionSlots() override {}
    void AddAction(const ActionPtr& action) override;
    void RemoveAction(const ActionPtr& action) override;

    GUI::ViewModelList OwnedObjects() override { return {}; }

    /// Fills the schedule from the record; the unused action the constructor made leaves the root's
    /// list unless the record names it.
    void ParseModel(const Model::ScheduledAction& m) override;
    void ApplyToModel(Model::ScheduledAction& m) override;

    /// None: an edit keeps the stored schedule as one copy (an EditedPart) instead, because the
    /// getters store their defaults, the setters clamp, and an absent interval cannot be set back.
    QList<QMetaProperty> EditedProperties() const override { return {}; }
    const QList<GUI::EditedPart>& EditedParts() const override;

    static GUI::DataAnnotations::ValidationResultPtr ValidateScheduledAction(ScheduledAction& schedule);

    /// "1st", "2nd", "3rd", "4th" ... with "th" for 11 to 13.
    static QString OrdinalSuffixFormat(const std::optional<qint32>& number);

private:
    // Everything a schedule stores, so that an edit snapshot is one copy.
    struct Stored {
        qint32 id = 0;
        std::optional<QString> description;
        Types::ScheduleMode mode = Types::ScheduleMode::Daily;
        bool allDay = false;
        bool oneTime = false;
        bool enabled = true;
        Time startTime;
        Time stopTime;
        std::optional<QDate> startDate;
        std::optional<QDate> stopDate;
        std::optional<float> interval;
        std::optional<qint32> monthlyDayNumber;
        std::optional<qint32> monthlyWeek;
        std::array<bool, 7> days{};
        std::optional<qint32> actionID;
        friend bool operator==(const Stored&, const Stored&) = default;
    };

    static const GUI::RecordBinding<ScheduledAction, Model::ScheduledAction> recordBinding;
    void parseTimes(const Model::ScheduledAction& m);
    void applyTimes(Model::ScheduledAction& m);
    void setDay(int index, bool value);
    Stored stored() const { return m_s; }
    void restore(const Stored& stored);
    int systemYear();
    QString intervalText();

    void dropStarterAction();

    IMorv* m_parentSystem;
    Stored m_s;
    /// The unused action the constructor made, until a record is read.
    std::weak_ptr<MorvAction> m_starterAction;
    GUI::ObservableList<ActionPtr> m_actions;
    GUI::ReadOnlyObservableList<ActionPtr> m_actionsView{m_actions};

public:
    QIV_PROPERTY_NAME(Action)
    QIV_PROPERTY_NAME(Actions)
};

} // namespace ConfigurationObjects
