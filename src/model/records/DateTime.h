#pragma once
#include "model/records/TimeSpan.h"

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

namespace Model {

// A calendar date and time in 100-nanosecond ticks since 0001-01-01 00:00, with its kind:
// unspecified, UTC, or local with the offset from UTC it was given (QDateTime keeps
// milliseconds only and cannot tell "unspecified" from local).
class DateTime {
public:
    enum class Kind : quint8 { Unspecified, Utc, Local };

    constexpr DateTime() = default;
    constexpr explicit DateTime(qint64 ticks, Kind kind = Kind::Unspecified, qint32 offsetMinutes = 0)
        : m_ticks(ticks), m_offsetMinutes(kind == Kind::Local ? offsetMinutes : 0), m_kind(kind)
    {
    }
    // Absent when a part is out of range (years 1 to 9999).
    static std::optional<DateTime> fromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, qint64 fractionTicks = 0,
                                             Kind kind = Kind::Unspecified, qint32 offsetMinutes = 0);
    // Milliseconds only; a local QDateTime keeps its current offset from UTC.
    static DateTime fromQDateTime(const QDateTime& value);

    constexpr qint64 Ticks() const { return m_ticks; }
    constexpr Kind kind() const { return m_kind; }
    constexpr qint32 offsetMinutes() const { return m_offsetMinutes; }
    int year() const;
    int month() const;
    int day() const;
    TimeSpan timeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }
    QDateTime toQDateTime() const;

    // "yyyy-MM-ddTHH:mm:ss", the fraction without trailing zeros when there is one, then "Z"
    // for UTC or "+hh:mm"/"-hh:mm" for local: the form of the JSON records and of XML schema dates.
    QString toIsoString() const;
    // The en-US general form "M/d/yyyy h:mm:ss AM".
    QString toUsGeneralString() const;

    // "yyyy-MM-dd" optionally followed by "T" or a space, "HH:mm[:ss[.f]]" and "Z" or an offset.
    static std::optional<DateTime> parseIso(QStringView text);
    // "M/d/yyyy" optionally followed by "h:mm[:ss[.f]]" and "AM"/"PM" (24-hour without them).
    static std::optional<DateTime> parseUsGeneral(QStringView text);
    // Either form, with surrounding white space: every form this system's writers produce,
    // read the same whatever the operator's regional settings.
    static std::optional<DateTime> parse(QStringView text);

    friend constexpr bool operator==(const DateTime&, const DateTime&) = default;

private:
    qint64 m_ticks = 0;
    qint32 m_offsetMinutes = 0;
    Kind m_kind = Kind::Unspecified;
};

} // namespace Model
