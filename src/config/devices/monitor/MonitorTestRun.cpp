/*
 * Holds one run of a monitor test and turns its stored tone, level, schedule and measured points
 * into the values that callers read. Setters and text setters store; getters then apply the rules
 * of the device family, found through the parent test, and some of them write the corrected value
 * back into the field. While ReadingStoredValues() holds, those getters return the field
 * untouched. ParseModel and ApplyToModel pass through the one recordBinding table, whose last step
 * converts the sub entries. MergeFrom copies another run through the same getters and setters, so
 * what it takes over has already been through the other run's rules.
 */
#include "config/devices/monitor/MonitorTestRun.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IMonitorTest.h"
#include "config/devices/monitor/MonitorTestRules.h"
#include "config/devices/monitor/MonitorTestSubEntry.h"
#include "core/RecordBinding.h"

#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <array>
#include <type_traits>

namespace ConfigurationObjects::Devices {

using Model::TimeSpan;
using Model::Devices::MonitorTestMeasurement;
using Rules = MonitorTestRules;

namespace {

// Minutes. Interval() puts this in place of a stored 0.
constexpr quint32 DefaultInterval = 5;
// One digit for each day, 1 for Sunday up to 7 for Saturday, the same digits that hasDay and
// setDay look for.
const QString EveryDay = QStringLiteral("1234567");

/// The time of day a text names, read as the current culture writes dates and times; none when it
/// names none.
std::optional<QTime> parseTimeOfDay(const QString& text)
{
    // The attempts run from the locale's own time formats to looser ones, and the first valid
    // result wins, so their order decides how an ambiguous text reads.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QLocale locale;
    for (const auto format : {QLocale::ShortFormat, QLocale::LongFormat, QLocale::NarrowFormat}) {
        if (const QTime time = locale.toTime(trimmed, format); time.isValid())
            return time;
    }
    // These patterns accept common forms the locale's formats may refuse: "17:30" matches "H:mm"
    // and "5 PM" matches "h AP" where the locale uses those day-half names.
    for (const char* pattern : {"H:mm:ss", "H:mm", "h:mm:ss AP", "h:mm AP", "h AP"}) {
        if (const QTime time = locale.toTime(trimmed, QString::fromLatin1(pattern)); time.isValid())
            return time;
    }
    // Within each format a full date and time is tried before a bare date, so a time in the text
    // is not lost to midnight.
    for (const auto format : {QLocale::ShortFormat, QLocale::LongFormat, QLocale::NarrowFormat}) {
        if (const QDateTime at = locale.toDateTime(trimmed, format); at.isValid())
            return at.time();
        // A date alone names its midnight.
        if (const QDate date = locale.toDate(trimmed, format); date.isValid())
            return QTime(0, 0);
    }
    // Last resort, independent of the locale. The time is taken as written: a text ending in
    // T08:15:00Z gives 08:15, with no conversion to local time.
    if (const QDateTime at = QDateTime::fromString(trimmed, Qt::ISODate); at.isValid())
        return at.time();
    return std::nullopt;
}

template <class T>
QString numberText(const std::optional<T>& value)
{
    return value ? QString::number(*value) : QString();
}

/// The number a text gives, with white space around it; none for any other text.
template <class T>
std::optional<T> parseNumber(const QString& text)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    // The signedness of T picks the parser, so "-5" is a number for a qint32 but none for a
    // quint32. Empty text and text with trailing letters also leave ok false.
    const T value = std::is_signed_v<T> ? T(trimmed.toInt(&ok)) : T(trimmed.toUInt(&ok));
    return ok ? std::optional<T>(value) : std::nullopt;
}

// The milliseconds are widened to 64 bits before the multiplication, so the product is not formed
// in int.
TimeSpan timeSpanOf(const QTime& time) { return TimeSpan(qint64(time.msecsSinceStartOfDay()) * TimeSpan::TicksPerMillisecond); }

QString timeText(const std::optional<TimeSpan>& time)
{
    if (!time)
        return QString();
    // Whole seconds only; a fraction is dropped. For 3725 seconds the parts are 3725 / 3600 = 1,
    // 62 % 60 = 2 and 3725 % 60 = 5, giving "01:02:05". Hours do not wrap at 24.
    const qint64 seconds = time->Ticks() / TimeSpan::TicksPerSecond;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// Read in the order the controller's documents give the values; written as the getters read them.
const GUI::RecordBinding<MonitorTestRun, Model::Devices::MonitorTestRun> MonitorTestRun::recordBinding{
    GUI::Bind(FrequencyProperty, &Model::Devices::MonitorTestRun::Frequency),
    GUI::Bind(SequenceProperty, &Model::Devices::MonitorTestRun::Sequence),
    GUI::Bind(NameProperty, &Model::Devices::MonitorTestRun::Name),
    GUI::Bind<QString>(DaysOfWeekProperty, &Model::Devices::MonitorTestRun::DaysOfWeek,
                       [](const std::optional<QString>& days) { return days.value_or(QString()); },
                       [](const QString& days) { return std::optional<QString>(days); }),
    GUI::Bind(EndTimeProperty, &Model::Devices::MonitorTestRun::EndTime),
    GUI::Bind(IntervalProperty, &Model::Devices::MonitorTestRun::Interval),
    GUI::Bind(ScheduleEnabledProperty, &Model::Devices::MonitorTestRun::ScheduleEnabled),
    GUI::Bind(StartTimeProperty, &Model::Devices::MonitorTestRun::StartTime),
    GUI::Bind(TestLevelProperty, &Model::Devices::MonitorTestRun::TestLevel),
    GUI::Step("Measurements", &MonitorTestRun::parseMeasurements, &MonitorTestRun::applyMeasurements),
};

// The other constructors delegate here, so these defaults are in place before a name, sequence or
// record is applied. The name starts as present but empty, which DisplayString treats like a
// missing one.
MonitorTestRun::MonitorTestRun(Interfaces::IMonitorTest* parent) : m_parent(parent)
{
    m_Name = QString();
    m_Show = true;
    SetScheduleEnabled(false);
    SetStartTime(TimeSpan());
    SetEndTime(Rules::LatestTime);
    SetDaysOfWeek(EveryDay);
}

MonitorTestRun::MonitorTestRun(Interfaces::IMonitorTest* parent, const QString& name, quint8 sequence) : MonitorTestRun(parent)
{
    SetName(name);
    SetSequence(sequence);
}

// The cast selects the constructor that takes a test; a bare nullptr would fit both pointer
// constructors. The argument itself is not used.
MonitorTestRun::MonitorTestRun(ConfigurationObjects::IMorv*) : MonitorTestRun(static_cast<Interfaces::IMonitorTest*>(nullptr)) {}

MonitorTestRun::~MonitorTestRun() = default;

// Looked up on each call, so the family rules follow whatever device the test reports at that
// moment. It is null for a run without a test.
Interfaces::IDevice* MonitorTestRun::ownerDevice() const { return m_parent ? m_parent->Owner() : nullptr; }

bool MonitorTestRun::isPelko() const { return Rules::FamilyOf(ownerDevice()) == Rules::Family::Pelko; }

// ---- Tone ----

std::optional<quint32> MonitorTestRun::Frequency()
{
    if (ReadingStoredValues())
        return m_Frequency;
    // m_Frequency is passed by reference because the rule may replace it, so this getter can
    // change the run. The result also depends on m_Sequence.
    return Rules::ReadFrequency(ownerDevice(), m_Sequence, m_Frequency);
}

QString MonitorTestRun::FrequencyString() { return numberText(Frequency()); }

void MonitorTestRun::SetFrequencyString(const QString& value)
{
    // Text that is no number writes back the frequency as the getter reads it, which can differ
    // from what was stored before.
    const auto parsed = parseNumber<quint32>(value);
    SetFrequency(parsed ? parsed : Frequency());
}

bool MonitorTestRun::FrequencyAdjustible()
{
    auto* device = ownerDevice();
    return device && device->IsPelkoAmp();
}

std::optional<qint32> MonitorTestRun::TestLevel()
{
    // The default is written straight to the field, not through SetTestLevel, so reading a level
    // raises no change notification. Families without a default keep reading none.
    if (!ReadingStoredValues() && !m_TestLevel && Rules::HasDefaultTestLevel(Rules::FamilyOf(ownerDevice())))
        m_TestLevel = Rules::DefaultTestLevel;
    return m_TestLevel;
}

QString MonitorTestRun::TestLevelString() { return numberText(TestLevel()); }

void MonitorTestRun::SetTestLevelString(const QString& value)
{
    const auto parsed = parseNumber<qint32>(value);
    SetTestLevel(parsed ? parsed : TestLevel());
}

// ---- Schedule ----

bool MonitorTestRun::ScheduleEnabled()
{
    // The stored flag is left as it is and only hidden, so it reads again if the run stops being
    // the audible run of a Pelko amplifier.
    if (!ReadingStoredValues() && isPelko() && m_Sequence == Rules::PelkoMonTestSequenceAudible)
        return false;
    return m_ScheduleEnabled;
}

// On a Pelko amplifier only the inaudible run qualifies; on other families every run does,
// whatever its sequence.
bool MonitorTestRun::CanHaveSchedule() { return !isPelko() || m_Sequence == Rules::PelkoMonTestSequenceInaudible; }

bool MonitorTestRun::ShowStartEndTime()
{
    auto* device = ownerDevice();
    const auto type = device ? device->Type().value_or(Types::DeviceTypes(-1)) : Types::DeviceTypes(-1);
    // Reads the field directly, which gives the same answer as the getter here because Pelko
    // devices are ruled out anyway. ShowDaysOfWeek follows this result too.
    return m_ScheduleEnabled && !isPelko() && type != Types::DeviceTypes::DuskoDante && type != Types::DeviceTypes::DuskoCobranet;
}

// Shared by both times; `pelko` is the time to report on a Pelko amplifier.
std::optional<TimeSpan> MonitorTestRun::readTime(std::optional<TimeSpan>& stored, TimeSpan pelko)
{
    if (ReadingStoredValues())
        return stored;
    // The stored time is corrected before the family is considered, so this happens on a Pelko
    // amplifier too. A stored 23:59:30 becomes 23:59:00 and a negative time becomes 00:00. A
    // missing time stays missing.
    if (stored && *stored > Rules::LatestTime)
        stored = Rules::LatestTime;
    else if (stored && *stored < TimeSpan())
        stored = TimeSpan();
    if (isPelko())
        return pelko;
    return stored;
}

std::optional<TimeSpan> MonitorTestRun::StartTime() { return readTime(m_StartTime, TimeSpan()); }

QString MonitorTestRun::StartTimeString() { return timeText(StartTime()); }

void MonitorTestRun::SetStartTimeString(const QString& value)
{
    // The time is stored as parsed; the limits apply when it is next read, so "23:59:45" reads
    // back as "23:59:00".
    if (const auto time = parseTimeOfDay(value))
        SetStartTime(timeSpanOf(*time));
}

std::optional<TimeSpan> MonitorTestRun::EndTime() { return readTime(m_EndTime, Rules::LatestTime); }

QString MonitorTestRun::EndTimeString() { return timeText(EndTime()); }

void MonitorTestRun::SetEndTimeString(const QString& value)
{
    if (const auto time = parseTimeOfDay(value))
        SetEndTime(timeSpanOf(*time));
}

quint32 MonitorTestRun::Interval()
{
    // Corrects the field itself, without a notification, so later reads and the record get the
    // same number.
    if (!ReadingStoredValues() && m_Interval == 0)
        m_Interval = DefaultInterval;
    return m_Interval;
}

QString MonitorTestRun::IntervalString() { return QString::number(Interval()); }

// The argument of value_or is evaluated even when the text parses, so Interval() runs each time. A
// text of "0" is stored as 0 and then reads as 5.
void MonitorTestRun::SetIntervalString(const QString& value) { SetInterval(parseNumber<quint32>(value).value_or(Interval())); }

QString MonitorTestRun::DaysOfWeek()
{
    if (!ReadingStoredValues() && isPelko())
        return EveryDay;
    return m_DaysOfWeek;
}

void MonitorTestRun::setDay(QChar digit, bool value)
{
    // Starts from the days as read, not as stored, so on a Pelko amplifier the change is applied
    // to all seven days. Added digits go to the end: "23" with Sunday switched on becomes "231".
    // The digits are therefore a set, and their order carries no meaning.
    QString days = DaysOfWeek();
    if (value) {
        if (!days.contains(digit))
            days.append(digit);
    } else {
        days.remove(digit);
    }
    SetDaysOfWeek(days);
}

void MonitorTestRun::MergeFrom(Interfaces::IMonitorTestRun& other)
{
    // The other run's values as its getters read them, through this run's setters.
    SetDaysOfWeek(other.DaysOfWeek());
    SetScheduleEnabled(other.ScheduleEnabled());
    SetInterval(other.Interval());
    SetEndTime(other.EndTime());
    SetStartTime(other.StartTime());
    SetFrequency(other.Frequency());
    SetTestLevel(other.TestLevel());
    // An entry counts as the same only if zone, sequence, point name and point id all agree. The
    // sequence comes from the run holding the entry, so entries of runs with different sequences
    // never match and are added instead.
    for (const auto& theirs : other.SubEntries().items()) {
        EntryPtr match;
        for (const auto& mine : m_subEntries) {
            if (mine->ZoneId() == theirs->ZoneId() && mine->SequenceId() == theirs->SequenceId() &&
                mine->PointName() == theirs->PointName() && mine->PointId() == theirs->PointId()) {
                match = mine;
                break;
            }
        }
        if (match) {
            match->MergeFrom(*theirs);
        } else {
            // The new entry belongs to this run and takes its sequence from it. Zone and point
            // name must be given here, because the entry's MergeFrom copies neither.
            auto added = std::make_shared<MonitorTestSubEntry>(this, theirs->ZoneId(), theirs->PointName());
            added->MergeFrom(static_cast<Interfaces::IMonitorTestSubEntry&>(*theirs));
            AddSubEntry(added);
        }
    }
}

void MonitorTestRun::MergeFrom(GUI::QivViewModelBase& other)
{
    // Casts across from the view model base to the run interface; an object that is no run changes
    // nothing.
    if (auto* run = dynamic_cast<Interfaces::IMonitorTestRun*>(&other))
        MergeFrom(*run);
}

QList<QMetaProperty> MonitorTestRun::MergedProperties() const
{
    QList<QMetaProperty> merged;
    const QMetaObject& type = staticMetaObject;
    // These must stay names of declared properties: indexOfProperty gives -1 for an unknown name,
    // and the list would then hold an invalid QMetaProperty. The names match the values MergeFrom
    // sets; the merged entries are not among them.
    for (const GUI::PropertyName& name : {DaysOfWeekProperty, ScheduleEnabledProperty, IntervalProperty, EndTimeProperty, StartTimeProperty, FrequencyProperty, TestLevelProperty})
        merged.append(type.property(type.indexOfProperty(name.Latin1())));
    return merged;
}

QString MonitorTestRun::DisplayString()
{
    if (m_Name && !m_Name->isEmpty())
        return *m_Name;
    const QString test = m_parent ? m_parent->DisplayString() : QString();
    // Both texts go into one arg call, so a "%2" inside the test's display text is not taken for a
    // placeholder. A test shown as "Night" with sequence 2 gives "Night Sequence 2".
    return QStringLiteral("%1 Sequence %2").arg(test, QString::number(m_Sequence));
}

GUI::ViewModelList MonitorTestRun::OwnedObjects() { return GUI::OwnedChildren(m_subEntries); }

// ---- Record ----

void MonitorTestRun::parseMeasurements(const Model::Devices::MonitorTestRun& record)
{
    // A record without measurements leaves the present entries alone, while an empty list replaces
    // them with none.
    if (!record.Measurements)
        return;
    QList<EntryPtr> entries;
    for (const MonitorTestMeasurement& measurement : *record.Measurements) {
        // The record's line-driver flag is the frame's to say, not the record's.
        auto entry = std::make_shared<MonitorTestSubEntry>(this, measurement.ZoneId, measurement.PointName.value_or(QString()));
        entry->SetPointId(measurement.PointId);
        entry->SetSetValue(measurement.SetValue);
        entry->SetTestValue(measurement.TestValue);
        // The entry is not in m_subEntries yet, so the walk over a zone's entries in SetIsEnabled
        // does not reach the entries built in this loop, and they keep the flags of their own
        // measurements.
        entry->SetIsEnabled(measurement.IsEnabled);
        entries.append(entry);
    }
    // The old entries are replaced in one step, after the whole list has been built.
    m_subEntries.Assign(entries);
}

void MonitorTestRun::applyMeasurements(Model::Devices::MonitorTestRun& record)
{
    QList<MonitorTestMeasurement> measurements;
    for (const auto& entry : m_subEntries) {
        MonitorTestMeasurement measurement;
        measurement.ZoneId = entry->ZoneId();
        measurement.IsEnabled = entry->IsEnabled();
        measurement.IsLineDriver = entry->IsLineDriver();
        measurement.PointId = entry->PointId();
        measurement.PointName = entry->PointName();
        measurement.SetValue = entry->SetValue();
        measurement.TestValue = entry->TestValue();
        measurements.append(measurement);
    }
    // A list is written even when there are no entries, so a record read without measurements gets
    // an empty list here.
    record.Measurements = measurements;
}

void MonitorTestRun::ParseModel(const Model::Devices::MonitorTestRun& record) { recordBinding.Parse(*this, record); }

void MonitorTestRun::ApplyToModel(Model::Devices::MonitorTestRun& record) { recordBinding.Apply(*this, record); }

} // namespace ConfigurationObjects::Devices

#include "moc_MonitorTestRun.cpp"
