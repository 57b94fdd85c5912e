#include "model/records/TimeSpan.h"

#include "model/records/RealText.h"
#include "model/records/RealToInteger.h"
#include "model/records/TextScanner.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace Model {

std::optional<TimeSpan> TimeSpan::fromSeconds(double seconds)
{
    const auto ticks = RealToInteger::Round<qint64>(seconds * double(TicksPerSecond));
    return ticks ? std::optional<TimeSpan>(TimeSpan(*ticks)) : std::nullopt;
}

QString TimeSpan::toString() const
{
    // Unsigned magnitude: the most negative span has no positive counterpart.
    const quint64 magnitude = m_ticks < 0 ? quint64(0) - quint64(m_ticks) : quint64(m_ticks);
    const quint64 days = magnitude / TicksPerDay;
    const quint64 rest = magnitude % TicksPerDay;
    const quint64 hours = rest / TicksPerHour;
    const quint64 minutes = rest % TicksPerHour / TicksPerMinute;
    const quint64 seconds = rest % TicksPerMinute / TicksPerSecond;
    const quint64 fraction = rest % TicksPerSecond;

    char buffer[48];
    char* out = buffer;
    if (m_ticks < 0)
        *out++ = '-';
    if (days > 0)
        out += std::snprintf(out, 24, "%llu.", static_cast<unsigned long long>(days));
    out += std::snprintf(out, 12, "%02u:%02u:%02u", unsigned(hours), unsigned(minutes), unsigned(seconds));
    if (fraction > 0)
        out += std::snprintf(out, 10, ".%07u", unsigned(fraction));
    return QString::fromLatin1(buffer, out - buffer);
}

namespace {

std::optional<TimeSpan> fromMagnitude(bool negative, quint64 magnitude)
{
    constexpr quint64 largest = quint64(std::numeric_limits<qint64>::max());
    if (magnitude > largest + (negative ? 1 : 0))
        return std::nullopt;
    return TimeSpan(negative ? qint64(quint64(0) - magnitude) : qint64(magnitude));
}

} // namespace

std::optional<TimeSpan> TimeSpan::parse(QStringView text)
{
    constexpr qint64 MaxDays = 10'675'199; // the days a tick count can hold
    TextScanner scan(text.trimmed());
    if (scan.atEnd())
        return std::nullopt;
    const bool negative = scan.accept(u'-');
    const auto first = scan.number(8);
    if (!first)
        return std::nullopt;

    qint64 days = 0;
    qint64 hours = 0;
    if (scan.atEnd()) {
        days = *first; // a bare number counts days
    } else {
        if (scan.accept(u'.')) {
            days = *first;
            const auto h = scan.number(2);
            if (!h)
                return std::nullopt;
            hours = *h;
        } else {
            hours = *first;
        }
        if (!scan.accept(u':'))
            return std::nullopt;
        const auto minutes = scan.number(2);
        if (!minutes)
            return std::nullopt;
        qint64 seconds = 0;
        qint64 fraction = 0;
        if (scan.accept(u':')) {
            const auto s = scan.number(2);
            if (!s)
                return std::nullopt;
            seconds = *s;
            if (scan.accept(u'.')) {
                const auto f = scan.fraction();
                if (!f)
                    return std::nullopt;
                fraction = *f;
            }
        }
        if (!scan.atEnd() || days > MaxDays || hours > 23 || *minutes > 59 || seconds > 59)
            return std::nullopt;
        return fromMagnitude(negative, quint64(days) * TicksPerDay + quint64(hours) * TicksPerHour
                                           + quint64(*minutes) * TicksPerMinute + quint64(seconds) * TicksPerSecond
                                           + quint64(fraction));
    }
    if (days > MaxDays)
        return std::nullopt;
    return fromMagnitude(negative, quint64(days) * TicksPerDay);
}

QString TimeSpan::toSecondsText() const
{
    const quint64 magnitude = m_ticks < 0 ? quint64(0) - quint64(m_ticks) : quint64(m_ticks);
    char buffer[32];
    int length = std::snprintf(buffer, sizeof buffer, "%s%llu", m_ticks < 0 ? "-" : "",
                               static_cast<unsigned long long>(magnitude / TicksPerSecond));
    if (const quint64 fraction = magnitude % TicksPerSecond; fraction > 0) {
        length += std::snprintf(buffer + length, sizeof buffer - size_t(length), ".%07u", unsigned(fraction));
        while (buffer[length - 1] == '0')
            --length;
    }
    return QString::fromLatin1(buffer, length);
}

std::optional<TimeSpan> TimeSpan::parseSeconds(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    const qsizetype point = trimmed.indexOf(u'.');
    const bool fine = point >= 0 && trimmed.size() - point - 1 > 7; // finer than a tick
    TextScanner scan(fine ? QStringView() : trimmed);
    const bool negative = scan.accept(u'-');
    if (!negative)
        scan.accept(u'+');
    const auto whole = scan.number(13); // more whole seconds than a span holds are refused below
    std::optional<qint64> fraction = 0;
    if (whole && scan.accept(u'.'))
        fraction = scan.atEnd() ? std::optional<qint64>(0) : scan.fraction();
    if (!fine && whole && fraction && scan.atEnd()) {
        const quint64 magnitude = quint64(*whole) * TicksPerSecond + quint64(*fraction);
        if (*whole <= 922'337'203'685)
            return fromMagnitude(negative, magnitude);
        return std::nullopt;
    }
    // Exponents and finer fractions: the nearest tick.
    const auto seconds = RealText::parseDouble(trimmed);
    return seconds ? fromSeconds(*seconds) : std::nullopt;
}

} // namespace Model
