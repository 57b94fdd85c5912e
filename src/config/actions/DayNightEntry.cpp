#include "config/actions/DayNightEntry.h"

#include "core/annotations/AnnotationRegistry.h"
#include "core/types/EnumTable.h"
#include "strings/StringFormat.h"

namespace ConfigurationObjects {

using Model::TimeSpan;

namespace {

const QString kDayStartTime = QStringLiteral("DayStartTime");
const QString kNightStartTime = QStringLiteral("NightStartTime");
const QString kDisplayString = QStringLiteral("DisplayString");

QDateTime todayAt(const TimeSpan& time)
{
    return QDateTime(QDate::currentDate(), QTime(0, 0)).addMSecs(time.Ticks() / TimeSpan::TicksPerMillisecond);
}

TimeSpan timeOfDayOf(const QDateTime& value)
{
    return TimeSpan(qint64(value.time().msecsSinceStartOfDay()) * TimeSpan::TicksPerMillisecond);
}

const GUI::DataAnnotations::AnnotationRegistration<DayNightEntry> annotations{GUI::DataAnnotations::AnnotationTable{
    {"WeekDay", {.Hidden = GUI::DataAnnotations::HiddenAttribute()}},
    {"DayStart", {.Hidden = GUI::DataAnnotations::HiddenAttribute()}},
    {"DayStartTime", {.Display = GUI::DataAnnotations::DisplayAttribute::FromCatalogue("DayStart")}},
    {"NightStart", {.Hidden = GUI::DataAnnotations::HiddenAttribute()}},
    {"NightStartTime", {.Display = GUI::DataAnnotations::DisplayAttribute::FromCatalogue("NightStart")}},
    {"Enabled", {.Display = GUI::DataAnnotations::DisplayAttribute::FromCatalogue("Enabled")}},
}};

} // namespace

DayNightEntry::DayNightEntry(Model::DayOfWeek day, std::optional<TimeSpan> dayStart, std::optional<TimeSpan> nightStart, bool enabled)
    : m_weekDay(day)
{
    if (dayStart)
        SetDayStart(*dayStart);
    if (nightStart)
        SetNightStart(*nightStart);
    SetEnabled(enabled);
}

void DayNightEntry::SetDayStart(const TimeSpan& value)
{
    SetProperty(m_dayStart, value, QStringLiteral("DayStart"), {kDayStartTime, kDisplayString});
}

QDateTime DayNightEntry::DayStartTime() const { return todayAt(m_dayStart); }
void DayNightEntry::SetDayStartTime(const QDateTime& value) { SetDayStart(timeOfDayOf(value)); }

void DayNightEntry::SetNightStart(const TimeSpan& value)
{
    SetProperty(m_nightStart, value, QStringLiteral("NightStart"), {kNightStartTime, kDisplayString});
}

QDateTime DayNightEntry::NightStartTime() const { return todayAt(m_nightStart); }
void DayNightEntry::SetNightStartTime(const QDateTime& value) { SetNightStart(timeOfDayOf(value)); }

void DayNightEntry::SetEnabled(bool value)
{
    SetProperty(m_enabled, value, QStringLiteral("Enabled"), {kDayStartTime, kNightStartTime});
}

QString DayNightEntry::DisplayString()
{
    const QString day = Types::enumToString(m_weekDay);
    return Types::StringFormat::Format(u"{0}: {1}-{2}", day, m_dayStart.toString(), m_nightStart.toString());
}

void DayNightEntry::ParseModel(const Model::DayNightEntry& m)
{
    SetDayStart(m.DayStart);
    SetEnabled(m.Enabled);
    SetNightStart(m.NightStart);
    m_weekDay = m.WeekDay;
}

void DayNightEntry::ApplyToModel(Model::DayNightEntry& m)
{
    m.DayStart = m_dayStart;
    m.Enabled = m_enabled;
    m.NightStart = m_nightStart;
    m.WeekDay = m_weekDay;
}

void DayNightEntry::BeginEdit()
{
    QivViewModelBase::BeginEdit();
    if (!m_snapshot)
        m_snapshot = Stored{m_dayStart, m_nightStart, m_enabled};
}

void DayNightEntry::CancelEdit()
{
    QivViewModelBase::CancelEdit();
    if (const auto snapshot = std::exchange(m_snapshot, std::nullopt)) {
        SetDayStart(snapshot->dayStart);
        SetNightStart(snapshot->nightStart);
        SetEnabled(snapshot->enabled);
    }
}

void DayNightEntry::EndEdit()
{
    QivViewModelBase::EndEdit();
    m_snapshot.reset();
}

} // namespace ConfigurationObjects
