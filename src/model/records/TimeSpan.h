#pragma once
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

namespace Model {

// A signed duration in 100-nanosecond ticks, the resolution the controller's documents carry.
class TimeSpan {
public:
    static constexpr qint64 TicksPerMillisecond = 10'000;
    static constexpr qint64 TicksPerSecond = 10'000'000;
    static constexpr qint64 TicksPerMinute = 60 * TicksPerSecond;
    static constexpr qint64 TicksPerHour = 60 * TicksPerMinute;
    static constexpr qint64 TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(qint64 ticks) : m_ticks(ticks) {}
    static constexpr TimeSpan fromHms(qint64 hours, qint64 minutes, qint64 seconds, qint64 ticks = 0)
    {
        return TimeSpan(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + ticks);
    }
    // Rounds to the nearest tick; absent for values that do not fit.
    static std::optional<TimeSpan> fromSeconds(double seconds);
    // The total seconds as decimal text, exact to the tick: "0", "2.5", "-0.0000001",
    // "922337203685.4775807".
    QString toSecondsText() const;
    // Decimal seconds with surrounding white space: exact to the tick when the text has at most
    // seven decimals (every text toSecondsText makes), otherwise rounded to the nearest tick;
    // absent when the text is no number or the span does not fit.
    static std::optional<TimeSpan> parseSeconds(QStringView text);

    constexpr qint64 Ticks() const { return m_ticks; }
    double totalSeconds() const { return double(m_ticks) / double(TicksPerSecond); }

    // The invariant constant form "[-][d.]hh:mm:ss[.fffffff]".
    QString toString() const;
    // The invariant forms "[-]d" and "[-][d.]h:m[:s[.f]]" with surrounding white space;
    // absent when the text is none of them or a part is out of range.
    static std::optional<TimeSpan> parse(QStringView text);

    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    qint64 m_ticks = 0;
};

} // namespace Model
