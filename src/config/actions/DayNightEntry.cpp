#include "config/actions/DayNightEntry.h"

#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/types/EnumTable.h"
#include "strings/StringFormat.h"

namespace ConfigurationObjects {

using Model::TimeSpan;

namespace {

QDateTime todayAt(const TimeSpan& time)
{
    return QDateTime(QDate::currentDate(), QTime(0, 0)).addMSecs(time.Ticks() / TimeSpan::TicksPerMillisecond);
}

TimeSpan timeOfDayOf(const QDateTime& value)
{
    return TimeSpan(qint64(value.time().msecsSinceStartOfDay()) * TimeSpan::TicksPerMillisecond);
}

const GUI::DataAnnotations::AnnotationRegistration<DayNightEntry> annotations{GUI::DataAnnotations::AnnotationTable{
    {DayNightEntry::WeekDayProperty, {.Hidden = GUI::DataAnnotations::HiddenAttribute()}},
    {DayNightEntry::DayStartProperty, {.Hidden = GUI::DataAnnotations::HiddenAttribute()}},
    {DayNightEntry::DayStartTimeProperty, {.Display = GUI::DataAnnotations::DisplayAttribute::FromCatalogue("DayStart")}},
    {DayNightEntry::NightStartProperty, {.Hidden = GUI::DataAnnotations::HiddenAttribute()}},
    {DayNightEntry::NightStartTimeProperty, {.Display = GUI::DataAnnotations::DisplayAttribute::FromCatalogue("NightStart")}},
    {DayNightEntry::EnabledProperty, {.Display = GUI::DataAnnotations::DisplayAttribute::FromCatalogue("Enabled")}},
}};

} // namespace

const GUI::RecordBinding<DayNightEntry, Model::DayNightEntry> DayNightEntry::recordBinding{
    GUI::Bind(DayNightEntry::DayStartProperty, &Model::DayNightEntry::DayStart),
    GUI::Bind(DayNightEntry::EnabledProperty, &Model::DayNightEntry::Enabled),
    GUI::Bind(DayNightEntry::NightStartProperty, &Model::DayNightEntry::NightStart),
    GUI::Bind(DayNightEntry::WeekDayProperty, &Model::DayNightEntry::WeekDay),
};

DayNightEntry::DayNightEntry()
{
    m_DayStart = TimeSpan::fromHms(6, 0, 0);
    m_NightStart = TimeSpan::fromHms(18, 0, 0);
}

DayNightEntry::DayNightEntry(Model::DayOfWeek day, std::optional<TimeSpan> dayStart, std::optional<TimeSpan> nightStart, bool enabled)
    : DayNightEntry()
{
    m_WeekDay = day;
    if (dayStart)
        SetDayStart(*dayStart);
    if (nightStart)
        SetNightStart(*nightStart);
    SetEnabled(enabled);
}

QDateTime DayNightEntry::DayStartTime() const { return todayAt(m_DayStart); }
void DayNightEntry::SetDayStartTime(const QDateTime& value) { SetDayStart(timeOfDayOf(value)); }

QDateTime DayNightEntry::NightStartTime() const { return todayAt(m_NightStart); }
void DayNightEntry::SetNightStartTime(const QDateTime& value) { SetNightStart(timeOfDayOf(value)); }

QString DayNightEntry::DisplayString()
{
    const QString day = Types::enumToString(m_WeekDay);
    return Types::StringFormat::Format(u"{0}: {1}-{2}", day, m_DayStart.toString(), m_NightStart.toString());
}

void DayNightEntry::ParseModel(const Model::DayNightEntry& m) { recordBinding.Parse(*this, m); }

void DayNightEntry::ApplyToModel(Model::DayNightEntry& m) { recordBinding.Apply(*this, m); }

} // namespace ConfigurationObjects

#include "moc_DayNightEntry.cpp"
