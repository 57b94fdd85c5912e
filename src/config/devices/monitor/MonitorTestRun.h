#pragma once
// One run of a monitor test: one test tone with its frequency, level and schedule, identified in its
// test by Sequence, and the points it measures. The family of the device decides how the stored
// tone, level and schedule read (MonitorTestRules); the setters store what they are given, the
// getters apply the rules, and the record carries what the getters read.

#include "config/devices/interfaces/IMonitorTestRun.h"
#include "core/Forward.h"
#include "config/devices/interfaces/IMonitorTestSubEntry.h"
#include "core/ChildList.h"
#include "core/IModelParser.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/MonitorTestRun.h"

#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

namespace Interfaces {
class IDevice;
}

class MonitorTestRun : public GUI::QivViewModelBase,
                       public Interfaces::IMonitorTestRun,
                       public ConfigurationObjects::Interfaces::IModelParser<Model::Devices::MonitorTestRun> {
    Q_OBJECT
    /// Neither adding nor removing an entry marks the run changed: the entries carry their own state.
    QIV_CHILD_LIST_CONST_OVERRIDE(ConfigurationObjects::Devices::Interfaces::IMonitorTestSubEntry, SubEntry, SubEntries,
                                  m_subEntries, {.Dirty = GUI::ChildListDirty::Never})
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Name)
    QIV_STORED(OVERRIDE, TRACKED, quint8, Sequence)
    QIV_STORED(OVERRIDE, TRACKED, bool, Show)
    /// By the device's family; may store the value read.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<quint32>, Frequency, FrequencyStringProperty)
    Q_PROPERTY(QString FrequencyString READ FrequencyString WRITE SetFrequencyString)
    QIV_COMPUTED(OVERRIDE, bool, FrequencyAdjustible)
    /// A missing level reads (and stores) -20 on the amplifier families.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, TestLevel, TestLevelStringProperty)
    Q_PROPERTY(QString TestLevelString READ TestLevelString WRITE SetTestLevelString)
    /// Always off for the audible run of a Pelko amplifier, which the amplifier does not schedule.
    QIV_SHOWN(OVERRIDE, TRACKED, bool, ScheduleEnabled, ShowIntervalProperty, ShowDaysOfWeekProperty,
              ShowStartEndTimeProperty)
    QIV_COMPUTED(OVERRIDE, bool, CanHaveSchedule)
    QIV_COMPUTED_AS(OVERRIDE, bool, ShowInterval, ScheduleEnabled())
    QIV_COMPUTED(OVERRIDE, bool, ShowStartEndTime)
    QIV_COMPUTED_AS(OVERRIDE, bool, ShowDaysOfWeek, ShowStartEndTime())
    /// Kept within 00:00 … 23:59 (stored so); a Pelko amplifier always starts at 00:00.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<Model::TimeSpan>, StartTime, StartTimeStringProperty)
    Q_PROPERTY(QString StartTimeString READ StartTimeString WRITE SetStartTimeString)
    /// Kept within 00:00 … 23:59 (stored so); a Pelko amplifier always ends at 23:59.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<Model::TimeSpan>, EndTime, EndTimeStringProperty)
    Q_PROPERTY(QString EndTimeString READ EndTimeString WRITE SetEndTimeString)
    /// Minutes between tests; a stored 0 reads (and stores) 5.
    QIV_SHOWN(OVERRIDE, TRACKED, quint32, Interval, IntervalStringProperty)
    Q_PROPERTY(QString IntervalString READ IntervalString WRITE SetIntervalString)
    QIV_SHOWN(GET_OVERRIDE, TRACKED, QString, DaysOfWeek, SundayProperty, MondayProperty, TuesdayProperty,
              WednesdayProperty, ThursdayProperty, FridayProperty, SaturdayProperty)
    Q_PROPERTY(bool Sunday READ Sunday WRITE SetSunday)
    Q_PROPERTY(bool Monday READ Monday WRITE SetMonday)
    Q_PROPERTY(bool Tuesday READ Tuesday WRITE SetTuesday)
    Q_PROPERTY(bool Wednesday READ Wednesday WRITE SetWednesday)
    Q_PROPERTY(bool Thursday READ Thursday WRITE SetThursday)
    Q_PROPERTY(bool Friday READ Friday WRITE SetFriday)
    Q_PROPERTY(bool Saturday READ Saturday WRITE SetSaturday)

public:
    /// `parent` is non-owning: the test holds its runs. A new run shows, has no schedule, runs all
    /// day (00:00 to 23:59) on every day.
    explicit MonitorTestRun(Interfaces::IMonitorTest* parent);
    MonitorTestRun(Interfaces::IMonitorTest* parent, const QString& name, quint8 sequence);
    /// A run outside any test.
    explicit MonitorTestRun(ConfigurationObjects::IMorv* system);
    ~MonitorTestRun() override;

    Interfaces::IMonitorTest* Parent() const override { return m_parent; }

    /// The frequency's digits; empty without one.
    QString FrequencyString();
    /// Digits set the frequency; anything else stores the frequency as it reads now.
    void SetFrequencyString(const QString& value);
    QString TestLevelString();
    void SetTestLevelString(const QString& value);

    /// "HH:mm:ss"; empty without a time.
    QString StartTimeString() override;
    /// A date or time in the current culture sets the time of day; other text changes nothing.
    void SetStartTimeString(const QString& value) override;
    QString EndTimeString() override;
    void SetEndTimeString(const QString& value) override;

    QString IntervalString();
    void SetIntervalString(const QString& value);

    /// Every day on a Pelko amplifier; otherwise as stored.
    bool Sunday() override { return hasDay(u'1'); }
    void SetSunday(bool value) override { setDay(u'1', value); }
    bool Monday() override { return hasDay(u'2'); }
    void SetMonday(bool value) override { setDay(u'2', value); }
    bool Tuesday() override { return hasDay(u'3'); }
    void SetTuesday(bool value) override { setDay(u'3', value); }
    bool Wednesday() override { return hasDay(u'4'); }
    void SetWednesday(bool value) override { setDay(u'4', value); }
    bool Thursday() override { return hasDay(u'5'); }
    void SetThursday(bool value) override { setDay(u'5', value); }
    bool Friday() override { return hasDay(u'6'); }
    void SetFriday(bool value) override { setDay(u'6', value); }
    bool Saturday() override { return hasDay(u'7'); }
    void SetSaturday(bool value) override { setDay(u'7', value); }

    void MergeFrom(Interfaces::IMonitorTestRun& other) override;
    void MergeFrom(GUI::QivViewModelBase& other) override;
    /// What a merge takes over: the schedule and the tone, not the run's name, number or display flag.
    QList<QMetaProperty> MergedProperties() const override;

    /// The name; without one, the test's display text and the sequence number.
    QString DisplayString() override;
    GUI::ViewModelList OwnedObjects() override;

    void ParseModel(const Model::Devices::MonitorTestRun& record) override;
    void ApplyToModel(Model::Devices::MonitorTestRun& record) override;

private:
    static const GUI::RecordBinding<MonitorTestRun, Model::Devices::MonitorTestRun> recordBinding;
    void parseMeasurements(const Model::Devices::MonitorTestRun& record);
    void applyMeasurements(Model::Devices::MonitorTestRun& record);

    Interfaces::IDevice* ownerDevice() const;
    bool isPelko() const;
    std::optional<Model::TimeSpan> readTime(std::optional<Model::TimeSpan>& stored, Model::TimeSpan pelko);
    bool hasDay(QChar digit) { return DaysOfWeek().contains(digit); }
    void setDay(QChar digit, bool value);

    Interfaces::IMonitorTest* m_parent = nullptr;

public:
    QIV_PROPERTY_NAME(FrequencyString)
    QIV_PROPERTY_NAME(IntervalString)
    QIV_PROPERTY_NAME(TestLevelString)
};

} // namespace ConfigurationObjects::Devices

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::Interfaces::IMonitorTestSubEntry)
