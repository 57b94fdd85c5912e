/*
 * Converts between calendar parts, a count of 100-nanosecond ticks and text. Both parsers and the
 * QDateTime import collect parts and hand them to fromParts, which checks the date and clock
 * ranges and computes the ticks. The getters and writers go the other way, dividing the ticks into
 * whole days for civilFromDays and a remainder for the clock. The ticks hold the clock time as
 * written: no function here shifts them by the offset, which travels beside them with the kind. A
 * failed parse yields nullopt, a failed QDateTime import the default value.
 */
#include "model/records/DateTime.h"

#include "model/records/TextScanner.h"

#include <QTimeZone>
#include <cstdio>

namespace Model {
namespace {


// Days since 0001-01-01 of a proleptic Gregorian date.
qint64 daysFromCivil(int year, int month, int day)
{
    // January and February count as the last months of the year before, so a leap day falls at the
    // very end of the shifted year and needs no special case.
    year -= month <= 2;
    const qint64 era = year / 400;
    const qint64 yearOfEra = year - era * 400;
    // Days since 1 March, with months numbered 0 (March) to 11 (February). Five months span 153
    // days, which gives the month starts: 1 January is (153 * 10 + 2) / 5 = 306.
    const qint64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 306; // 306: from 0000-03-01 to 0001-01-01
}

struct Civil {
    int year;
    int month;
    int day;
};

// Inverse of daysFromCivil for day counts from 0 up: day 0 becomes day 306 of the shifted year 0,
// month number 10, and comes out as 1 January of year 1.
Civil civilFromDays(qint64 days)
{
    days += 306;
    const qint64 era = days / 146097;
    const qint64 dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. Day 1460, a 29 February, gives 1459 / 365 =
    // 3; without the correction it would land in year 4.
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 mp = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    const int year = int(yearOfEra + era * 400 + (month <= 2));
    return {year, month, day};
}

int daysInMonth(int year, int month)
{
    // Indexed by month - 1, so month has to be 1 to 12; fromParts tests that before it calls.
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// "hh:mm" of an offset, or "Z" of UTC, at the scanner's position.
// "h:mm[:ss[.fffffff]]", the hour with `hourMinDigits` to 2 digits.
bool readClock(TextScanner& scan, int hourMinDigits, qint64& hour, qint64& minute, qint64& second, qint64& fraction)
{
    const auto h = scan.number(2, hourMinDigits);
    if (!h || !scan.accept(u':'))
        return false;
    const auto m = scan.number(2, 2);
    if (!m)
        return false;
    hour = *h;
    minute = *m;
    // Seconds and fraction stay untouched when the text has none, so the caller has to set them to
    // 0 first.
    if (!scan.accept(u':'))
        return true;
    const auto s = scan.number(2, 2);
    if (!s)
        return false;
    second = *s;
    if (!scan.accept(u'.'))
        return true;
    const auto f = scan.fraction();
    if (!f)
        return false;
    fraction = *f;
    return true;
}

// Sets kind and offset only on success. "+00:00" gives Local with offset 0, which does not equal
// the same clock time written with "Z".
bool readZone(TextScanner& scan, DateTime::Kind& kind, qint32& offsetMinutes)
{
    if (scan.accept(u'Z') || scan.accept(u'z')) {
        kind = DateTime::Kind::Utc;
        return true;
    }
    const bool plus = scan.accept(u'+');
    if (!plus && !scan.accept(u'-'))
        return false;
    const auto hours = scan.number(2, 2);
    if (!hours)
        return false;
    // The colon is optional, so "+0530" reads like "+05:30".
    scan.accept(u':');
    const auto minutes = scan.number(2, 2);
    if (!minutes || *hours > 14 || *minutes > 59)
        return false;
    kind = DateTime::Kind::Local;
    // The sign covers hours and minutes together: "-05:30" gives (5 * 60 + 30) * -1 = -330.
    offsetMinutes = qint32((*hours * 60 + *minutes) * (plus ? 1 : -1));
    return true;
}

} // namespace

std::optional<DateTime> DateTime::fromParts(int year, int month, int day, int hour, int minute, int second,
                                            qint64 fractionTicks, Kind kind, qint32 offsetMinutes)
{
    // The month test comes before daysInMonth, which would otherwise index its table with a bad
    // month. Hour 24 and second 60 are refused too.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)
        || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || fractionTicks < 0
        || fractionTicks >= TimeSpan::TicksPerSecond)
        return std::nullopt;
    const qint64 ticks = daysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour
        + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond + fractionTicks;
    return DateTime(ticks, kind, offsetMinutes);
}

DateTime DateTime::fromQDateTime(const QDateTime& value)
{
    const QDate date = value.date();
    const QTime time = value.time();
    // A fixed offset or a named zone also becomes Local, with the offset that applies at that
    // moment.
    Kind kind = Kind::Local;
    if (value.timeSpec() == Qt::UTC)
        kind = Kind::Utc;
    const auto result = fromParts(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(),
                                  qint64(time.msec()) * TimeSpan::TicksPerMillisecond, kind,
                                  kind == Kind::Local ? value.offsetFromUtc() / 60 : 0);
    // An invalid QDateTime, or a year outside 1 to 9999, fails in fromParts and turns into
    // 0001-01-01 00:00 unspecified; the caller gets no other sign of it.
    return result.value_or(DateTime());
}

int DateTime::year() const { return civilFromDays(m_ticks / TimeSpan::TicksPerDay).year; }
int DateTime::month() const { return civilFromDays(m_ticks / TimeSpan::TicksPerDay).month; }
int DateTime::day() const { return civilFromDays(m_ticks / TimeSpan::TicksPerDay).day; }

QDateTime DateTime::toQDateTime() const
{
    const Civil civil = civilFromDays(m_ticks / TimeSpan::TicksPerDay);
    const qint64 rest = m_ticks % TimeSpan::TicksPerDay;
    const QDate date(civil.year, civil.month, civil.day);
    // Ticks below a millisecond are dropped, as QTime cannot hold them.
    const QTime time(int(rest / TimeSpan::TicksPerHour), int(rest % TimeSpan::TicksPerHour / TimeSpan::TicksPerMinute),
                     int(rest % TimeSpan::TicksPerMinute / TimeSpan::TicksPerSecond),
                     int(rest % TimeSpan::TicksPerSecond / TimeSpan::TicksPerMillisecond));
    switch (m_kind) {
    case Kind::Utc:
        return QDateTime(date, time, QTimeZone::utc());
    case Kind::Local:
        return QDateTime(date, time, QTimeZone(m_offsetMinutes * 60));
    case Kind::Unspecified:
        break;
    }
    // Qt takes this as system local time, so passing the result to fromQDateTime gives Local, not
    // Unspecified.
    return QDateTime(date, time);
}

QString DateTime::toIsoString() const
{
    const Civil civil = civilFromDays(m_ticks / TimeSpan::TicksPerDay);
    const qint64 rest = m_ticks % TimeSpan::TicksPerDay;
    char buffer[48];
    char* out = buffer;
    out += std::snprintf(out, 24, "%04d-%02d-%02dT%02d:%02d:%02d", civil.year, civil.month, civil.day,
                         int(rest / TimeSpan::TicksPerHour), int(rest % TimeSpan::TicksPerHour / TimeSpan::TicksPerMinute),
                         int(rest % TimeSpan::TicksPerMinute / TimeSpan::TicksPerSecond));
    if (qint64 fraction = rest % TimeSpan::TicksPerSecond; fraction > 0) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%07d", int(fraction));
        int length = 7;
        // Ends because the fraction is above 0, so at least one digit is not '0': 2500000 ticks
        // are cut to "25" and written as ".25".
        while (digits[length - 1] == '0')
            --length;
        *out++ = '.';
        for (int i = 0; i < length; ++i)
            *out++ = digits[i];
    }
    if (m_kind == Kind::Utc) {
        *out++ = 'Z';
    } else if (m_kind == Kind::Local) {
        // Splitting the magnitude keeps the sign out of the minutes: -330 gives 5 and 30 after
        // '-', where -330 % 60 would be -30.
        const int magnitude = m_offsetMinutes < 0 ? -m_offsetMinutes : m_offsetMinutes;
        out += std::snprintf(out, 8, "%c%02d:%02d", m_offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    }
    // The length is passed because a fraction or 'Z' overwrites the terminator that snprintf left.
    return QString::fromLatin1(buffer, out - buffer);
}

QString DateTime::toUsGeneralString() const
{
    const Civil civil = civilFromDays(m_ticks / TimeSpan::TicksPerDay);
    const qint64 rest = m_ticks % TimeSpan::TicksPerDay;
    const int hour = int(rest / TimeSpan::TicksPerHour);
    char buffer[40];
    // Hours 0 and 12 both show as 12, told apart by AM and PM, and 13 shows as 1 PM. Fraction and
    // kind are left out, so reading this text back loses them.
    const int length = std::snprintf(buffer, sizeof buffer, "%d/%d/%04d %d:%02d:%02d %s", civil.month, civil.day,
                                     civil.year, hour % 12 == 0 ? 12 : hour % 12,
                                     int(rest % TimeSpan::TicksPerHour / TimeSpan::TicksPerMinute),
                                     int(rest % TimeSpan::TicksPerMinute / TimeSpan::TicksPerSecond),
                                     hour < 12 ? "AM" : "PM");
    return QString::fromLatin1(buffer, length);
}

std::optional<DateTime> DateTime::parseIso(QStringView text)
{
    TextScanner scan(text);
    const auto year = scan.number(4, 4);
    if (!year || !scan.accept(u'-'))
        return std::nullopt;
    const auto month = scan.number(2, 2);
    if (!month || !scan.accept(u'-'))
        return std::nullopt;
    const auto day = scan.number(2, 2);
    if (!day)
        return std::nullopt;
    qint64 hour = 0, minute = 0, second = 0, fraction = 0;
    Kind kind = Kind::Unspecified;
    qint32 offset = 0;
    // A date alone means midnight, but once a separator is taken a clock has to follow, and a zone
    // is read only after a clock.
    if (scan.accept(u'T') || scan.accept(u't') || scan.accept(u' ')) {
        if (!readClock(scan, 2, hour, minute, second, fraction))
            return std::nullopt;
        if (!scan.atEnd() && !readZone(scan, kind, offset))
            return std::nullopt;
    }
    if (!scan.atEnd())
        return std::nullopt;
    return fromParts(int(*year), int(*month), int(*day), int(hour), int(minute), int(second), fraction, kind, offset);
}

std::optional<DateTime> DateTime::parseUsGeneral(QStringView text)
{
    TextScanner scan(text);
    const auto month = scan.number(2);
    if (!month || !scan.accept(u'/'))
        return std::nullopt;
    const auto day = scan.number(2);
    if (!day || !scan.accept(u'/'))
        return std::nullopt;
    const auto year = scan.number(4);
    if (!year)
        return std::nullopt;
    qint64 hour = 0, minute = 0, second = 0, fraction = 0;
    scan.skipSpaces();
    if (!scan.atEnd()) {
        if (!readClock(scan, 1, hour, minute, second, fraction))
            return std::nullopt;
        scan.skipSpaces();
        if (scan.acceptWord(u"AM")) {
            if (hour < 1 || hour > 12)
                return std::nullopt;
            // 12 AM becomes 0, while 1 to 11 stay as they are.
            hour %= 12;
        } else if (scan.acceptWord(u"PM")) {
            if (hour < 1 || hour > 12)
                return std::nullopt;
            // 12 PM stays 12 and 1 PM becomes 13; without the modulo noon would become 24 and fail
            // in fromParts.
            hour = hour % 12 + 12;
        }
    }
    if (!scan.atEnd())
        return std::nullopt;
    return fromParts(int(*year), int(*month), int(*day), int(hour), int(minute), int(second), fraction);
}

std::optional<DateTime> DateTime::parse(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    // Trying ISO first cannot change a result: it needs four digits and '-', the US form at most
    // two digits and '/', so no text fits both.
    if (auto iso = parseIso(trimmed))
        return iso;
    return parseUsGeneral(trimmed);
}

} // namespace Model
