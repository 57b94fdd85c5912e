/*
 * Holds a calendar schedule as editable properties, describes it in a sentence, and finds the
 * action it runs by ID in the root's list. Setters write into one stored state, clamping or
 * converting some values and announcing the properties that depend on them. Several getters put a
 * default into that state on first read, so reading can change it. ParseModel fills the state
 * through the record binding and then removes the starter action the constructor made;
 * ApplyToModel writes back through the same binding. The state is captured and restored as one
 * piece for editing.
 */
#include "config/actions/ScheduledAction.h"

#include "config/actions/MorvAction.h"
#include "config/actions/ObjectValidation.h"
#include "core/Messages.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/types/EnumNames.h"
#include "model/records/RealToInteger.h"
#include "strings/ApplicationStrings.h"
#include "strings/StringFormat.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace ConfigurationObjects {

using namespace GUI::DataAnnotations;
using Model::TimeSpan;

namespace {

constexpr TimeSpan kMidnight{};
// Stands for the end of an all-day or unset window, so that the window stays within one date.
constexpr TimeSpan kLastMinute = TimeSpan::fromHms(23, 59, 0);
constexpr TimeSpan kOneMinute = TimeSpan::fromHms(0, 1, 0);
constexpr TimeSpan kOneDay = TimeSpan::fromHms(24, 0, 0);
constexpr float kDefaultInterval = 5;
const QDate kEarliestDate(1, 1, 1);

// Index 0 is Sunday and 6 is Saturday. setDay, ScheduleDescription and the stored day flags share
// this order, so a reordering here would put a flag under another day's name.
const std::array<GUI::PropertyName, 7> kDayNames{ScheduledAction::SundayProperty,   ScheduledAction::MondayProperty,
                                                 ScheduledAction::TuesdayProperty,  ScheduledAction::WednesdayProperty,
                                                 ScheduledAction::ThursdayProperty, ScheduledAction::FridayProperty,
                                                 ScheduledAction::SaturdayProperty};

ValidationResultPtr failure(const QString& message, QStringList members)
{
    return std::make_shared<ValidationResult>(message, std::move(members));
}

// Passes an absent time through and limits the others: a negative time becomes 00:00, and one past
// 24:00, such as 25:00, becomes 23:59.
ScheduledAction::Time clampTime(const ScheduledAction::Time& value)
{
    if (!value)
        return value;
    if (*value < kMidnight)
        return kMidnight;
    if (*value > kOneDay)
        return kLastMinute;
    return value;
}

// Wraps a time of day for the properties that need a full date-time: 08:30 becomes 08:30 on 1
// January of year 1. Ticks are divided down to milliseconds, so anything finer is dropped.
std::optional<QDateTime> onEarliestDate(const ScheduledAction::Time& time)
{
    if (!time)
        return std::nullopt;
    return QDateTime(kEarliestDate, QTime(0, 0)).addMSecs(time->Ticks() / TimeSpan::TicksPerMillisecond);
}

// The reverse of onEarliestDate. The date part is ignored, and an absent or invalid date-time
// gives no time; 13:30 is 48,600,000 ms, which is then scaled to ticks.
ScheduledAction::Time timeOfDayOf(const std::optional<QDateTime>& value)
{
    if (!value || !value->isValid())
        return std::nullopt;
    return TimeSpan(qint64(value->time().msecsSinceStartOfDay()) * TimeSpan::TicksPerMillisecond);
}

std::optional<QDateTime> atMidnight(const std::optional<QDate>& date)
{
    return date ? std::optional<QDateTime>(QDateTime(*date, QTime(0, 0))) : std::nullopt;
}

std::optional<QDate> dateOf(const std::optional<QDateTime>& value)
{
    // An invalid QDateTime counts as absent, so it clears a date instead of storing an invalid
    // one.
    return value && value->isValid() ? std::optional<QDate>(value->date()) : std::nullopt;
}

std::optional<QDate> dateOf(const std::optional<Model::DateTime>& value)
{
    return value ? std::optional<QDate>(QDate(value->year(), value->month(), value->day())) : std::nullopt;
}

// The culture's long time pattern without the time zone, which a time of day does not have.
QString longTimePattern(const QLocale& locale)
{
    // Matches a run of the letter t that stands as a word, with the space before it: "h:mm:ss AP
    // t" becomes "h:mm:ss AP". The expression does not depend on the locale, so one static copy
    // serves all calls.
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    return locale.timeFormat(QLocale::LongFormat).remove(zone).trimmed();
}

const AnnotationRegistration<ScheduledAction> annotations{AnnotationTable{
    {
        {ScheduledAction::IDProperty, {.Display = DisplayAttribute::FromCatalogue("ID")}},
        {ScheduledAction::DescriptionProperty, {.Display = DisplayAttribute::FromCatalogue("Description")}},
        {ScheduledAction::ActionProperty, {.Hidden = HiddenAttribute()}},
        {ScheduledAction::ActionIDProperty, {.Hidden = HiddenAttribute()}},
    },
    Rules(ObjectValidator<ScheduledAction, &ScheduledAction::ValidateScheduledAction>())}};

} // namespace

// The record carries the daily window as date-times and the range as dates at midnight.
const GUI::RecordBinding<ScheduledAction, Model::ScheduledAction> ScheduledAction::recordBinding{
    {
        GUI::Bind(DescriptionProperty, &Model::ScheduledAction::Description),
        GUI::Bind(ActionIDProperty, &Model::ScheduledAction::ActionID),
        GUI::Bind(AllDayProperty, &Model::ScheduledAction::AllDay),
        GUI::Bind(EnabledProperty, &Model::ScheduledAction::Enabled),
        GUI::Bind(SundayProperty, &Model::ScheduledAction::Sunday),
        GUI::Bind(MondayProperty, &Model::ScheduledAction::Monday),
        GUI::Bind(TuesdayProperty, &Model::ScheduledAction::Tuesday),
        GUI::Bind(WednesdayProperty, &Model::ScheduledAction::Wednesday),
        GUI::Bind(ThursdayProperty, &Model::ScheduledAction::Thursday),
        GUI::Bind(FridayProperty, &Model::ScheduledAction::Friday),
        GUI::Bind(SaturdayProperty, &Model::ScheduledAction::Saturday),
        GUI::Bind(IDProperty, &Model::ScheduledAction::ID),
        GUI::Bind(IntervalProperty, &Model::ScheduledAction::Interval),
        GUI::Bind(ModeProperty, &Model::ScheduledAction::Mode),
        GUI::Bind(MonthlyDayNumberProperty, &Model::ScheduledAction::MonthlyDayNumber).WithSample(12),
        GUI::Bind(MonthlyWeekProperty, &Model::ScheduledAction::MonthlyWeek).WithSample(3),
        GUI::Bind(OneTimeProperty, &Model::ScheduledAction::OneTime),
        GUI::Step("times and dates", &ScheduledAction::parseTimes, &ScheduledAction::applyTimes),
    },
    // A schedule is whole-day or one-time, not both; a one-time schedule always reads its interval as 5.
    GUI::RoundTrip<Model::ScheduledAction>{
        .Variants = {[](Model::ScheduledAction& m) { m.OneTime = false; }, [](Model::ScheduledAction& m) { m.AllDay = false; }},
        .Exempt = {},
    },
};

ScheduledAction::ScheduledAction(IMorv* system) : m_parentSystem(system)
{
    // A new schedule gets an action of its own at once, of type Unused. SetAction stores its ID
    // and, when the root's list has no action with that ID, adds it there.
    auto action = std::make_shared<MorvAction>(system, this);
    action->SetType(Types::ActionTypes::Unused);
    SetAction(action);
    // Remembered so that ParseModel can remove this action again. dropStarterAction has to lock
    // the reference and copes with an action that has gone.
    m_starterAction = action;
}

qint32 ScheduledAction::ID()
{
    // Zero means unset, so SetID(0) makes the next read allocate again. Without a root the ID
    // stays 0.
    if (m_s.id == 0) {
        // -1 while the root scans keeps this schedule from allocating twice.
        m_s.id = -1;
        m_s.id = m_parentSystem ? m_parentSystem->NextScheduledActionID() : 0;
    }
    return m_s.id;
}

void ScheduledAction::SetID(qint32 value) { SetProperty(m_s.id, value, IDProperty, {DisplayStringProperty}); }

void ScheduledAction::SetDescription(const std::optional<QString>& value)
{
    SetProperty(m_s.description, value, DescriptionProperty, {DisplayStringProperty});
}

void ScheduledAction::SetMode(Types::ScheduleMode value)
{
    // The root decides which modes are allowed; without one, the five listed here are. Any other
    // mode throws before anything is stored.
    const QList<Types::ScheduleMode> modes = m_parentSystem
                                                 ? m_parentSystem->ScheduleModeList()
                                                 : QList<Types::ScheduleMode>{Types::ScheduleMode::Daily, Types::ScheduleMode::Weekly,
                                                                              Types::ScheduleMode::Monthly, Types::ScheduleMode::Relative,
                                                                              Types::ScheduleMode::Yearly};
    if (!modes.contains(value))
        throw std::invalid_argument("Not a schedule mode: " + std::to_string(qint32(value)));
    // The day number and the week are announced too, because their getters supply a default that
    // depends on the mode.
    SetProperty(m_s.mode, value, ModeProperty,
                {ScheduleDescriptionProperty, MonthlyDayNumberProperty, MonthlyWeekProperty, DisplayStringProperty});
}

void ScheduledAction::SetAllDay(bool value)
{
    if (value == m_s.allDay)
        return;
    // All-day and one-time exclude each other, and the one turned on last wins. The two setters
    // cannot call each other endlessly, because a call with false makes no call back.
    if (value)
        SetOneTime(false);
    // The stored start and stop times stay as they are. Their getters cover them with 00:00 and
    // 23:59 while the flag is set, so clearing it brings the earlier window back, and both are
    // announced with the flag.
    m_s.allDay = value;
    for (const GUI::PropertyName& name : {AllDayProperty, StartTimeProperty, StopTimeProperty, ScheduleDescriptionProperty})
        TrackPropertyChanged(true, name);
}

void ScheduledAction::SetOneTime(bool value)
{
    if (value == m_s.oneTime)
        return;
    if (value)
        SetAllDay(false);
    m_s.oneTime = value;
    // The interval and the stop time are answered differently for a one-time schedule, so they are
    // announced along with the flag.
    for (const GUI::PropertyName& name : {OneTimeProperty, IntervalProperty, StopTimeProperty, ScheduleDescriptionProperty})
        TrackPropertyChanged(true, name);
}

void ScheduledAction::SetEnabled(bool value) { SetProperty(m_s.enabled, value, EnabledProperty); }

ScheduledAction::Time ScheduledAction::StartTimeOfDay()
{
    if (m_s.allDay)
        return kMidnight;
    // The default is assigned directly and not through SetProperty, so that merely reading the
    // time does not count as an edit. The other defaults filled in by getters work the same way.
    if (!m_s.startTime)
        m_s.startTime = kMidnight;
    return m_s.startTime;
}

void ScheduledAction::SetStartTimeOfDay(const Time& value)
{
    SetProperty(m_s.startTime, clampTime(value), StartTimeProperty, {ScheduleDescriptionProperty});
}

ScheduledAction::Time ScheduledAction::StopTimeOfDay()
{
    if (m_s.allDay)
        return kLastMinute;
    if (m_s.oneTime) {
        // A one-time schedule stops one minute after it starts, whatever stop time is stored: a
        // start of 08:00 answers 08:01. The stored stop time is kept for when the flag is cleared.
        const Time start = StartTimeOfDay();
        return start ? Time(TimeSpan(start->Ticks() + kOneMinute.Ticks())) : std::nullopt;
    }
    if (!m_s.stopTime)
        m_s.stopTime = kLastMinute;
    return m_s.stopTime;
}

void ScheduledAction::SetStopTimeOfDay(const Time& value)
{
    SetProperty(m_s.stopTime, clampTime(value), StopTimeProperty, {ScheduleDescriptionProperty});
}

// These four accessors only convert. The time of day is what is kept, so the date in a value
// passed to a setter is lost.
std::optional<QDateTime> ScheduledAction::StartTime() { return onEarliestDate(StartTimeOfDay()); }
void ScheduledAction::SetStartTime(const std::optional<QDateTime>& value) { SetStartTimeOfDay(timeOfDayOf(value)); }
std::optional<QDateTime> ScheduledAction::StopTime() { return onEarliestDate(StopTimeOfDay()); }
void ScheduledAction::SetStopTime(const std::optional<QDateTime>& value) { SetStopTimeOfDay(timeOfDayOf(value)); }

int ScheduledAction::systemYear()
{
    // The root's clock is preferred, as it may be in another year than this computer; the local
    // date is used when there is no root or its time is invalid.
    const QDateTime now = m_parentSystem ? m_parentSystem->CurrentSystemTime() : QDateTime();
    return now.isValid() ? now.date().year() : QDate::currentDate().year();
}

std::optional<QDate> ScheduledAction::StartDay()
{
    // An unset range covers a whole year, from 1 January here to 31 December in StopDay. The year
    // is settled at the first read and then kept, not worked out anew on each call.
    if (!m_s.startDate)
        m_s.startDate = QDate(systemYear(), 1, 1);
    return m_s.startDate;
}

void ScheduledAction::SetStartDay(const std::optional<QDate>& value)
{
    // In Yearly mode the stop day follows the start day, so that the range is a single date. The
    // copy is made only when SetProperty reports a change; a stop day set afterwards stands until
    // the start day changes again.
    if (SetProperty(m_s.startDate, value, StartDateProperty, {ScheduleDescriptionProperty}) && m_s.mode == Types::ScheduleMode::Yearly)
        SetStopDay(value);
}

std::optional<QDate> ScheduledAction::StopDay()
{
    if (!m_s.stopDate)
        m_s.stopDate = QDate(systemYear(), 12, 31);
    return m_s.stopDate;
}

void ScheduledAction::SetStopDay(const std::optional<QDate>& value)
{
    SetProperty(m_s.stopDate, value, StopDateProperty, {ScheduleDescriptionProperty});
}

// The date properties wrap the days as date-times at midnight, and their setters drop the time of
// day.
std::optional<QDateTime> ScheduledAction::StartDate() { return atMidnight(StartDay()); }
void ScheduledAction::SetStartDate(const std::optional<QDateTime>& value) { SetStartDay(dateOf(value)); }
std::optional<QDateTime> ScheduledAction::StopDate() { return atMidnight(StopDay()); }
void ScheduledAction::SetStopDate(const std::optional<QDateTime>& value) { SetStopDay(dateOf(value)); }

std::optional<float> ScheduledAction::Interval()
{
    // The fixed 5 is answered without being stored, so an interval set earlier comes back once the
    // schedule is no longer one-time.
    if (m_s.oneTime)
        return kDefaultInterval;
    if (!m_s.interval)
        m_s.interval = kDefaultInterval;
    return m_s.interval;
}

void ScheduledAction::SetInterval(const std::optional<float>& value)
{
    // An absent value is ignored, not stored, so a record without an interval leaves the current
    // one in place.
    if (!value)
        return;
    // A negative number is taken as seconds and turned into minutes: -90 becomes 1.5 and -30
    // becomes 0.5.
    const float minutes = *value < 0 ? std::fabs(*value) / 60.0F : *value;
    SetProperty(m_s.interval, std::optional<float>(minutes), IntervalProperty, {ScheduleDescriptionProperty});
}

std::optional<qint32> ScheduledAction::MonthlyDayNumber()
{
    // Only Monthly mode fills in day 1. In the other modes an unset number stays absent, so a
    // weekly schedule does not gain a day of the month by being read. MonthlyWeek does the same
    // for Relative mode.
    if (m_s.mode == Types::ScheduleMode::Monthly && !m_s.monthlyDayNumber)
        m_s.monthlyDayNumber = 1;
    return m_s.monthlyDayNumber;
}

void ScheduledAction::SetMonthlyDayNumber(const std::optional<qint32>& value)
{
    // Values out of range are moved to the nearest bound: 0 becomes 1 and 40 becomes 31. An absent
    // value stays absent.
    const auto clamped = value ? std::optional<qint32>(std::clamp(*value, 1, 31)) : std::nullopt;
    SetProperty(m_s.monthlyDayNumber, clamped, MonthlyDayNumberProperty, {ScheduleDescriptionProperty});
}

std::optional<qint32> ScheduledAction::MonthlyWeek()
{
    if (m_s.mode == Types::ScheduleMode::Relative && !m_s.monthlyWeek)
        m_s.monthlyWeek = 1;
    return m_s.monthlyWeek;
}

void ScheduledAction::SetMonthlyWeek(const std::optional<qint32>& value)
{
    // The week is limited to 1 to 5, the same range that ScheduleDescription and the validator
    // accept.
    const auto clamped = value ? std::optional<qint32>(std::clamp(*value, 1, 5)) : std::nullopt;
    SetProperty(m_s.monthlyWeek, clamped, MonthlyWeekProperty, {ScheduleDescriptionProperty});
}

void ScheduledAction::setDay(int index, bool value)
{
    // The caller must pass 0 to 6, as the index goes straight into both arrays.
    SetProperty(m_s.days[size_t(index)], value, kDayNames[size_t(index)], {ScheduleDescriptionProperty});
}

ScheduledAction::ActionPtr ScheduledAction::Action()
{
    if (!m_parentSystem || !m_s.actionID)
        return nullptr;
    // The list is searched on every call, so an action that leaves the root's list or takes
    // another ID simply stops resolving.
    for (const auto& action : m_parentSystem->ActionList()) {
        if (action && action->ID() == *m_s.actionID)
            return action;
    }
    return nullptr;
}

void ScheduledAction::SetAction(const ActionPtr& action)
{
    // The ID is stored first because Action() looks up by it. The lookup then tells whether the
    // root already lists an action with this ID, in which case nothing is added.
    SetActionID(action ? std::optional<qint32>(action->ID()) : std::nullopt);
    if (action && !Action())
        AddAction(action);
}

void ScheduledAction::SetActionID(const std::optional<qint32>& value)
{
    SetProperty(m_s.actionID, value, ActionIDProperty, {ActionsProperty, ActionProperty});
}

const GUI::ReadOnlyObservableList<ScheduledAction::ActionPtr>& ScheduledAction::Actions()
{
    QList<ActionPtr> resolved;
    if (auto action = Action())
        resolved.append(action);
    // The list has one entry or none. It is reset only when the resolved action differs, so
    // repeated reads leave the list and those who watch it undisturbed.
    if (resolved != m_actions.items())
        m_actions.Reset(std::move(resolved));
    return m_actionsView;
}

void ScheduledAction::AddAction(const ActionPtr& action)
{
    // Adding needs a root that is also an IActionOwner. With no root, or another kind, the cast
    // gives null and nothing happens; RemoveAction follows the same rule.
    auto* root = dynamic_cast<Interfaces::IActionOwner*>(m_parentSystem);
    if (action && root && !m_parentSystem->ActionList().contains(action))
        root->AddAction(action);
}

void ScheduledAction::RemoveAction(const ActionPtr& action)
{
    auto* root = dynamic_cast<Interfaces::IActionOwner*>(m_parentSystem);
    if (action && root && m_parentSystem->ActionList().contains(action))
        root->RemoveAction(action);
}

QString ScheduledAction::DisplayString()
{
    // An absent or empty description falls back to the name of the mode.
    if (m_s.description && !m_s.description->isEmpty())
        return *m_s.description;
    return Types::EnumNames::toName(m_s.mode);
}

QString ScheduledAction::OrdinalSuffixFormat(const std::optional<qint32>& number)
{
    if (number) {
        // 11, 12 and 13 take "th" despite their last digit, also past a hundred: 112 leaves 12.
        // For 21 the last digit 1 gives "st". The answer is a pattern whose {0} the caller still
        // has to fill; an absent number gets "th".
        const qint32 lastTwo = std::abs(*number) % 100;
        if (lastTwo < 11 || lastTwo > 13) {
            switch (lastTwo % 10) {
            case 1: return QStringLiteral("{0}st");
            case 2: return QStringLiteral("{0}nd");
            case 3: return QStringLiteral("{0}rd");
            default: break;
            }
        }
    }
    return QStringLiteral("{0}th");
}

QString ScheduledAction::intervalText()
{
    const auto interval = Interval();
    if (!interval)
        return QStringLiteral("<Interval>");
    const auto whole = Model::RealToInteger::Truncate<qint64>(*interval);
    if (!whole) // not a number, or past any count of minutes
        return QStringLiteral("<Interval>");
    const qint64 minutes = *whole;
    // The fraction of a minute becomes seconds, worked out in double: 2.5 gives 2 minutes and 30
    // seconds. A value of 0.5 shows seconds alone, and 0 shows as 0 minutes.
    const qint64 seconds = Model::RealToInteger::Truncate<qint64>((double(*interval) - double(minutes)) * 60.0).value_or(0);
    using Types::ApplicationStrings;
    if (minutes != 0 && seconds != 0)
        return Types::StringFormat::Format(u"{0} {1}, {2} {3}", minutes, ApplicationStrings::Minutes(), seconds, ApplicationStrings::Seconds());
    if (minutes == 0 && seconds != 0)
        return Types::StringFormat::Format(u"{0} {1}", seconds, ApplicationStrings::Seconds());
    return Types::StringFormat::Format(u"{0} {1}", minutes, ApplicationStrings::Minutes());
}

QString ScheduledAction::ScheduleDescription()
{
    using Types::ApplicationStrings;
    using Types::StringFormat;
    // A standard exception raised while the text is built is reported as a message and the
    // description comes back empty, so the code that shows it need not catch anything.
    try {
        const QLocale locale;
        const auto dateText = [&](const std::optional<QDate>& date, const char* placeholder) {
            return date ? locale.toString(*date, QStringLiteral("MMMM dd")) : QString::fromLatin1(placeholder);
        };
        const auto timeText = [&](const Time& time, const char* placeholder) {
            if (!time)
                return QString::fromLatin1(placeholder);
            // The time is placed on today's date only because the locale formats a date-time; the
            // pattern is a time pattern, so the date is not shown.
            const QDateTime at = QDateTime(QDate::currentDate(), QTime(0, 0)).addMSecs(time->Ticks() / TimeSpan::TicksPerMillisecond);
            return locale.toString(at, longTimePattern(locale));
        };
        // All parts are prepared before the mode is looked at, though no mode uses every one of
        // them. Reading them through the getters also fills in unset dates and times, and a part
        // without a value shows its placeholder.
        const QString startDate = dateText(StartDay(), "<Start Date>");
        const QString stopDate = dateText(StopDay(), "<Stop Date>");
        const QString startTime = timeText(StartTimeOfDay(), "<Start Time>");
        const QString stopTime = timeText(StopTimeOfDay(), "<Stop Time>");

        const auto week = MonthlyWeek();
        // Two steps: for week 3 OrdinalSuffixFormat picks "{0}rd", and Format then makes "3rd" of
        // it.
        const QString weekText = week && *week >= 1 && *week <= 5
                                     ? StringFormat::Format(OrdinalSuffixFormat(*week), *week)
                                     : QStringLiteral("<Week Number>");
        const auto dayNumber = MonthlyDayNumber();
        const QString dayOfMonth = dayNumber ? StringFormat::Format(OrdinalSuffixFormat(dayNumber), *dayNumber) : QStringLiteral("th");

        QStringList dayNames;
        // Day names come out in the order of kDayNames, Sunday first, with the property name as
        // the key of the localized text.
        for (size_t i = 0; i < kDayNames.size(); ++i) {
            if (m_s.days[i])
                dayNames.append(ApplicationStrings::GetString(kDayNames[i]));
        }
        const QString days = dayNames.isEmpty() ? QStringLiteral("<Days of Week>") : dayNames.join(QStringLiteral(", "));
        const QString interval = intervalText();
        const bool once = m_s.oneTime;

        // The one-time texts take no interval or stop time, and Yearly takes only the start date.
        // The arguments are positional, so their order here must agree with the numbered places in
        // the localized patterns.
        switch (m_s.mode) {
        case Types::ScheduleMode::Daily:
            return once ? StringFormat::Format(ApplicationStrings::Params_ScheduledActionDescription_DailyOneShot(), startDate, stopDate, startTime)
                        : StringFormat::Format(ApplicationStrings::Params_ScheduledActionDescription_Daily(), startDate, stopDate, startTime,
                                               interval, stopTime);
        case Types::ScheduleMode::Weekly:
            return once ? StringFormat::Format(ApplicationStrings::Params_ScheduledActionDescription_WeeklyOneShot(), days, startDate, stopDate,
                                               startTime)
                        : StringFormat::Format(ApplicationStrings::Params_ScheduledActionDescription_Weekly(), days, startDate, stopDate,
                                               startTime, interval, stopTime);
        case Types::ScheduleMode::Monthly:
            return once ? StringFormat::Format(ApplicationStrings::Params_ScheduledActionDescription_MonthlyOneShot(), dayOfMonth, startDate,
                                               stopDate, startTime)
                        : StringFormat::Format(ApplicationStrings::Params_ScheduledActionDescription_Monthly(), dayOfMonth, startDate,
                                               stopDate, startTime, interval, stopTime);
        case Types::ScheduleMode::Relative:
            return once ? StringFormat::Format(ApplicationStrings::Params_ScheduleDescription_RelativeOneShot(), weekText, days, startDate,
                                               stopDate, startTime)
                        : StringFormat::Format(ApplicationStrings::Params_ScheduleDescription_Relative(), weekText, days, startDate,
                                               stopDate, startTime, interval, stopTime);
        case Types::ScheduleMode::Yearly:
            return once ? StringFormat::Format(ApplicationStrings::Params_ScheduledActionDescription_YearlyOneShot(), startDate, startTime)
                        : StringFormat::Format(ApplicationStrings::Params_ScheduledActionDescription_Yearly(), startDate, startTime, interval,
                                               stopTime);
        }
    } catch (const std::exception& error) {
        GUI::Messages::SendError(QStringLiteral("Error in schedule description: ") + QString::fromUtf8(error.what()));
    }
    return QString();
}

void ScheduledAction::ParseModel(const Model::ScheduledAction& m)
{
    // The binding replaces the starter's ID with the one from the record; the starter is removed
    // only after that.
    recordBinding.Parse(*this, m);
    dropStarterAction();
}

// A schedule read from a record runs the record's action. Left in the root's list, the starter would
// be saved as an action of nobody, dropped as an orphan on the next load and made afresh under a new
// ID: every load and save would change the site. It goes even when the record names its number: the
// record was written before the starter existed, so it names an action that is gone (the starter took
// the freed number). It was never saved, so the controller has nothing to delete.
void ScheduledAction::dropStarterAction()
{
    const auto starter = m_starterAction.lock();
    // Cleared before any removal, so a second ParseModel finds no starter and removes nothing.
    m_starterAction.reset();
    // A starter that has gone, or that now has another parent, is left alone.
    if (!starter || starter->Parent() != this)
        return;
    RemoveAction(starter);
    if (auto* root = dynamic_cast<GUI::QivViewModelBase*>(m_parentSystem))
        root->RemoveDeletedObject(starter);
}

void ScheduledAction::ApplyToModel(Model::ScheduledAction& m) { recordBinding.Apply(*this, m); }

void ScheduledAction::parseTimes(const Model::ScheduledAction& m)
{
    // Only the time part of the record's date-time is used. An absent time is stored as absent,
    // and the getter later answers its default.
    SetStartTimeOfDay(m.StartTime ? Time(m.StartTime->timeOfDay()) : std::nullopt);
    // The start day must come before the stop day: in Yearly mode SetStartDay also overwrites the
    // stop day, and the record's own stop day has to win.
    SetStartDay(dateOf(m.StartDate));
    SetStopTimeOfDay(m.StopTime ? Time(m.StopTime->timeOfDay()) : std::nullopt);
    SetStopDay(dateOf(m.StopDate));
}

void ScheduledAction::applyTimes(Model::ScheduledAction& m)
{
    const auto onDate = [](const std::optional<QDate>& date) -> std::optional<Model::DateTime> {
        if (!date)
            return std::nullopt;
        return Model::DateTime::fromParts(date->year(), date->month(), date->day());
    };
    // Builds a date-time from the ticks of the time alone, with no date of its own; parseTimes
    // takes only the time of day back out.
    const auto atTime = [](const Time& time) -> std::optional<Model::DateTime> {
        return time ? std::optional<Model::DateTime>(Model::DateTime(time->Ticks())) : std::nullopt;
    };
    // Written through the getters, so the record gets the window in effect and not the covered
    // values: 00:00 to 23:59 for an all-day schedule, 08:00 to 08:01 for a one-time schedule that
    // starts at 08:00.
    m.StartTime = atTime(StartTimeOfDay());
    m.StopTime = atTime(StopTimeOfDay());
    m.StartDate = onDate(StartDay());
    m.StopDate = onDate(StopDay());
}

void ScheduledAction::restore(const Stored& stored)
{
    if (stored == m_s)
        return;
    // The state is replaced whole, past the setters, so no clamping runs and neither AllDay nor
    // OneTime clears the other on the way. The change must therefore be marked and announced by
    // hand below.
    m_s = stored;
    MarkDirty();
    const QMetaObject* type = metaObject();
    // Starts after the properties of the base class, whose values are not part of the stored
    // state, and announces the rest by name, whether or not each one changed.
    for (int i = QivViewModelBase::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i)
        TrackPropertyChanged(false, QString::fromLatin1(type->property(i).name()));
    TrackPropertyChanged(false, ActionsProperty);
}

const QList<GUI::EditedPart>& ScheduledAction::EditedParts() const
{
    // One part covers the whole stored state, so values that depend on each other are put back
    // together. The list names member functions and no object, which lets all schedules share it.
    static const QList<GUI::EditedPart> parts{GUI::EditedPart::Of(&ScheduledAction::stored, &ScheduledAction::restore)};
    return parts;
}

ValidationResultPtr ScheduledAction::ValidateScheduledAction(ScheduledAction& schedule)
{
    using Types::ApplicationStrings;
    const QStringList weekdays{SundayProperty, MondayProperty, TuesdayProperty, WednesdayProperty,
                               ThursdayProperty, FridayProperty, SaturdayProperty};
    // The values are read through the getters, so an unset start is checked as midnight and an
    // all-day schedule as 00:00 to 23:59. The checks run in order, and the first failure is the
    // one answered.
    const Time start = schedule.StartTimeOfDay();
    const Time stop = schedule.StopTimeOfDay();
    const auto interval = schedule.Interval();
    if (!start)
        return failure(ApplicationStrings::errNoStartTime(), {StartTimeProperty});
    if (stop && !interval)
        return failure(ApplicationStrings::errNoInterval(), {IntervalProperty});
    if (schedule.StopDay() && !interval)
        return failure(ApplicationStrings::errNoInterval(), {IntervalProperty});
    if (interval && !stop)
        return failure(ApplicationStrings::errNoStopTime(), {StopTimeProperty});
    if (interval && *interval < 0)
        return failure(QStringLiteral("Interval must be positive"), {IntervalProperty});
    if (interval && !Model::RealToInteger::Round<qint64>(*interval)) // what the documents can write
        return failure(QStringLiteral("Interval must be a number of minutes"), {IntervalProperty});
    // Equal times pass. A window across midnight, such as 22:00 to 02:00, fails, because both
    // times are taken to lie on the same day.
    if (stop && *stop < *start)
        return failure(ApplicationStrings::ttStopTimeBeforeStartTime(), {StopTimeProperty, StartTimeProperty});
    // At least one day is required in Weekly and Relative mode; the other modes ignore the day
    // flags.
    const bool anyDay = std::find(schedule.m_s.days.begin(), schedule.m_s.days.end(), true) != schedule.m_s.days.end();
    switch (schedule.m_s.mode) {
    case Types::ScheduleMode::Weekly:
        if (!anyDay)
            return failure(ApplicationStrings::errNoDayOfWeek(), weekdays);
        break;
    case Types::ScheduleMode::Monthly: {
        // The getter fills in day 1 in this mode, so a monthly schedule whose day was never chosen
        // is checked as the 1st.
        const auto day = schedule.MonthlyDayNumber();
        if (!day)
            return failure(ApplicationStrings::errNoDayOfMonth(), {MonthlyDayNumberProperty});
        if (*day < 1 || *day > 31)
            return failure(QStringLiteral("Bad Day of Month"), {MonthlyDayNumberProperty});
        break;
    }
    case Types::ScheduleMode::Relative: {
        if (!anyDay)
            return failure(ApplicationStrings::errNoDayOfWeek(), weekdays);
        const auto week = schedule.MonthlyWeek();
        if (!week)
            return failure(ApplicationStrings::errNoWeek(), {MonthlyWeekProperty});
        if (*week < 1 || *week > 5)
            return failure(QStringLiteral("Bad Week Number"), {MonthlyWeekProperty});
        break;
    }
    // Daily and Yearly need nothing beyond the checks made above.
    default:
        break;
    }
    return nullptr;
}

} // namespace ConfigurationObjects

#include "moc_ScheduledAction.cpp"
