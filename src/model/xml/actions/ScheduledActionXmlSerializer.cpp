#include "model/xml/actions/ScheduledActionXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/records/RealText.h"
#include "model/records/RealToInteger.h"
#include "model/xml/common/XmlWriteError.h"
#include "model/xml/common/XmlWriterExtensions.h"

#include <cmath>

namespace Model::Serialization {

using X = XmlWriterExtensions;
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
QString intervalText(float interval, pugi::xml_node element)
{
    const double minutes = double(interval);
    const auto whole = std::abs(minutes - std::round(minutes)) <= 0.001 ? RealToInteger::Round<qint64>(minutes)
                                                                           : RealToInteger::Truncate<qint64>(minutes * -60.0);
    if (!whole)
        throw XmlWriteError(QStringLiteral("`ActionInterval` of `%1`: an interval of %2 minutes has no whole number to write")
                                .arg(QString::fromUtf8(element.name()), RealText::toString(interval)));
    return QString::number(*whole);
}

} // namespace

pugi::xml_node ScheduledActionXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& scheduled = model();
    pugi::xml_node element = parent.append_child("scheduled_action");
    if (scheduled.Description)
        X::SetAttribute(element, "Desc", *scheduled.Description);
    X::SetAttribute(element, "id", QString::number(scheduled.ID));
    X::WriteInstanceValueString(element, "ActionID", X::NumberText(scheduled.ActionID));
    X::AppendValueElement(element, "AllDay", X::BoolText(scheduled.AllDay));
    X::AppendValueElement(element, "OneTime", X::BoolText(scheduled.OneTime));
    X::AppendValueElement(element, "Enabled", X::BoolText(scheduled.Enabled));
    X::WriteDateValue(element, "StartDate", scheduled.StartDate, X::DateForm::UsGeneral);
    X::WriteDateValue(element, "StopDate", scheduled.StopDate, X::DateForm::UsGeneral);
    X::WriteDateValue(element, "StartTime", scheduled.StartTime, X::DateForm::UsGeneral);
    X::WriteDateValue(element, "StopTime", scheduled.StopTime, X::DateForm::UsGeneral);
    if (scheduled.Interval)
        X::AppendValueElement(element, "ActionInterval", intervalText(*scheduled.Interval, element));
    switch (scheduled.Mode) {
    case ScheduleMode::Daily:
    case ScheduleMode::Weekly:
    case ScheduleMode::Monthly:
    case ScheduleMode::Yearly:
        X::AppendValueElement(element, "Mode", Types::enumToString(scheduled.Mode));
        break;
    case ScheduleMode::Relative: // the documents know it as "Monthly" with a week number
        X::AppendValueElement(element, "Mode", u"Monthly");
        break;
    default: // a value no member has keeps its number
        X::AppendValueElement(element, "Mode", QString::number(qint32(scheduled.Mode)));
        break;
    }
    // A day number beside a week number would read back as a day-of-month schedule, and a
    // week number beside a day number is meaningless: each schedule writes only its own.
    if (scheduled.Mode != ScheduleMode::Monthly)
        X::WriteInstanceValueString(element, "MonthlyWeek", X::NumberText(scheduled.MonthlyWeek));
    QString days;
    for (const Weekday& day : weekdays) {
        if (!(scheduled.*day.flag))
            continue;
        if (!days.isEmpty())
            days += u',';
        days += QStringView(day.name);
    }
    X::WriteInstanceValueString(element, "Days", days);
    if (scheduled.Mode != ScheduleMode::Relative)
        X::WriteInstanceValueString(element, "MonthlyDayNumber", X::NumberText(scheduled.MonthlyDayNumber));
    return element;
}

void ScheduledActionXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& scheduled = model();
    scheduled.ID = X::ReadInt(element, "id").value_or(0);
    scheduled.Description = X::ReadAttributeValue(element, "Desc");
    scheduled.StartTime = X::ReadDateTime(element, "StartTime", "value");
    scheduled.StopTime = X::ReadDateTime(element, "StopTime", "value");
    scheduled.StartDate = X::ReadDateTime(element, "StartDate", "value");
    scheduled.StopDate = X::ReadDateTime(element, "StopDate", "value");
    scheduled.MonthlyDayNumber = X::ReadInt(element, "MonthlyDayNumber", "value");
    scheduled.MonthlyWeek = X::ReadInt(element, "MonthlyWeek", "value");
    scheduled.Interval = X::ReadFloat(element, "ActionInterval", "value");
    scheduled.Enabled = X::ReadBool(element, "Enabled", "value").value_or(true);
    scheduled.AllDay = X::ReadBool(element, "AllDay", "value").value_or(false);
    scheduled.OneTime = X::ReadBool(element, "OneTime", "value").value_or(false);

    scheduled.Mode = ScheduleMode::Daily;
    const auto mode = X::ReadValueAttributeFromChildElement(element, "Mode");
    if (!X::IsBlank(mode)) {
        if (*mode == u"Monthly" && !scheduled.MonthlyDayNumber && scheduled.MonthlyWeek)
            scheduled.Mode = ScheduleMode::Relative;
        else if (const auto parsed = Types::enumParse<ScheduleMode>(*mode))
            scheduled.Mode = *parsed;
    }

    if (const auto days = X::ReadValueAttributeFromChildElement(element, "Days"); !X::IsBlank(days))
        for (const Weekday& day : weekdays)
            if (days->contains(QStringView(day.name), Qt::CaseInsensitive))
                scheduled.*day.flag = true;

    scheduled.ActionID = X::ReadInt(element, "ActionID", "value");
}

} // namespace Model::Serialization
