#include "model/xml/actions/ScheduledActionXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/records/RealText.h"
#include "model/records/RealToInteger.h"
#include "model/xml/common/XmlConditionalRow.h"
#include "model/xml/common/XmlElementRegistration.h"
#include "model/xml/common/XmlWriteError.h"
#include "model/xml/common/XmlValues.h"

#include <cmath>

namespace Model::Serialization {

using X = XmlValues;
using Types::ScheduleMode;

namespace {

struct Weekday {
    const char16_t* name;
    bool ::Model::ScheduledAction::*flag;
};

// The order of the "Days" text.
constexpr Weekday weekdays[] = {
    {u"Sunday", &::Model::ScheduledAction::Sunday},       {u"Monday", &::Model::ScheduledAction::Monday},
    {u"Tuesday", &::Model::ScheduledAction::Tuesday},     {u"Wednesday", &::Model::ScheduledAction::Wednesday},
    {u"Thursday", &::Model::ScheduledAction::Thursday},   {u"Friday", &::Model::ScheduledAction::Friday},
    {u"Saturday", &::Model::ScheduledAction::Saturday},
};

// Whole minutes as they are; anything finer as a negative number of seconds, the fraction
// dropped. An interval that gives no whole number in 64 bits is refused.
std::optional<qint64> intervalNumber(float interval)
{
    const double minutes = double(interval);
    return std::abs(minutes - std::round(minutes)) <= 0.001 ? RealToInteger::Round<qint64>(minutes)
                                                            : RealToInteger::Truncate<qint64>(minutes * -60.0);
}

QString intervalText(float interval, pugi::xml_node element)
{
    const auto whole = intervalNumber(interval);
    if (!whole)
        throw XmlWriteError(QStringLiteral("`ActionInterval` of `%1`: an interval of %2 minutes has no whole number to write")
                                .arg(QString::fromUtf8(element.name()), RealText::toString(interval)));
    return QString::number(*whole);
}

using ::Model::ScheduledAction;

// Dates and times in the en-US general form.
struct UsDate {
    using Value = DateTime;
    static void write(pugi::xml_node node, const char* name, const DateTime& value)
    {
        X::SetAttribute(node, name, X::DateText(value, X::DateForm::UsGeneral, node.parent(), node.name()));
    }
    static std::optional<DateTime> read(const char* text) { return X::ParseDateTime(QString::fromUtf8(text)); }
    static QString refusal(const QString& text) { return text; }
};

struct Minutes {
    using Value = float;
    static void write(pugi::xml_node node, const char* name, float interval) { X::SetAttribute(node, name, intervalText(interval, node.parent())); }
    static std::optional<float> read(const char* text)
    {
        const auto interval = X::ParseFloatUtf8(text);
        return interval && intervalNumber(*interval) ? interval : std::nullopt;
    }
    static QString refusal(const QString& text) { return text; }
    // What the writer could not give back (NaN, 1e30) is refused here already.
    static std::optional<QString> beyond(const char* text)
    {
        if (const auto interval = X::ParseFloatUtf8(text); interval && !intervalNumber(*interval))
            return QStringLiteral("an interval of %1 minutes has no whole number to write").arg(QString::fromUtf8(text));
        return std::nullopt;
    }
};

// The documents know a relative schedule as "Monthly" with a week number; a value no member has
// keeps its number.
struct ModeName : XmlForms::Name<ScheduleMode> {
    static void write(pugi::xml_node node, const char* name, ScheduleMode mode)
    {
        Name::write(node, name, mode == ScheduleMode::Relative ? ScheduleMode::Monthly : mode);
    }
};

// After the day and week numbers, which tell a relative schedule from a monthly one.
void readMode(XmlRowReader& reader, ScheduledAction& scheduled)
{
    scheduled.Mode = ScheduleMode::Daily;
    const auto mode = X::ReadAttributeValue(reader.first("Mode"), "value");
    if (X::IsBlank(mode))
        return;
    if (*mode == u"Monthly" && !scheduled.MonthlyDayNumber && scheduled.MonthlyWeek)
        scheduled.Mode = ScheduleMode::Relative;
    else if (const auto parsed = Types::enumParse<ScheduleMode>(*mode))
        scheduled.Mode = *parsed;
}

// A day number beside a week number would read back as a day-of-month schedule, and a week
// number beside a day number is meaningless: each schedule writes only its own.
bool writesWeek(const ScheduledAction& scheduled) { return scheduled.Mode != ScheduleMode::Monthly; }
bool writesDayNumber(const ScheduledAction& scheduled) { return scheduled.Mode != ScheduleMode::Relative; }

void writeDays(pugi::xml_node element, const ScheduledAction& scheduled, bool)
{
    QString days;
    for (const Weekday& day : weekdays) {
        if (!(scheduled.*day.flag))
            continue;
        if (!days.isEmpty())
            days += u',';
        days += QStringView(day.name);
    }
    X::WriteInstanceValueString(element, "Days", days);
}

// Each day named anywhere in the text, in any letter case, is set; the others are left.
void readDays(XmlRowReader& reader, ScheduledAction& scheduled)
{
    if (const auto days = X::ReadAttributeValue(reader.first("Days"), "value"); !X::IsBlank(days))
        for (const Weekday& day : weekdays)
            if (days->contains(QStringView(day.name), Qt::CaseInsensitive))
                scheduled.*day.flag = true;
}

} // namespace

} // namespace Model::Serialization

MORV_XML_ELEMENT(::Model::ScheduledAction,
    "scheduled_action",
    attribute("Desc", &Record::Description),
    attribute("id", &Record::ID),
    value("ActionID", &Record::ActionID),
    value("AllDay", &Record::AllDay),
    value("OneTime", &Record::OneTime),
    value("Enabled", &Record::Enabled, {.otherwise = true}),
    value<UsDate>("StartDate", &Record::StartDate),
    value<UsDate>("StopDate", &Record::StopDate),
    value<UsDate>("StartTime", &Record::StartTime),
    value<UsDate>("StopTime", &Record::StopTime),
    value<Minutes>("ActionInterval", &Record::Interval),
    value<ModeName>("Mode", &Record::Mode, {.read = XmlRead::Never}),
    when(writesWeek, value("MonthlyWeek", &Record::MonthlyWeek)),
    hook("Days", writeDays, readDays),
    when(writesDayNumber, value("MonthlyDayNumber", &Record::MonthlyDayNumber)),
    reader("Mode", readMode));
