#pragma once

#include "core/types/EnumDisplayNames.h"
#include "core/types/EnumNames.h"
#include "model/records/TimeSpan.h"
#include "printing/Html.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>
#include <type_traits>

/// How values become report text. Each rule appends to the report text directly, so a report of a
/// large site builds no temporary string per cell.
namespace Printing::Values {

/// The text escaped: &, <, >, and the double quote become character references; characters HTML
/// cannot carry (NUL, a lone surrogate) become U+FFFD.
void appendText(QString& sb, Html::Text text);
/// A missing text writes nothing.
void appendText(QString& sb, const std::optional<QString>& text);
void appendMarkup(QString& sb, Html::Markup markup);

/// Decimal digits, a leading minus for negative values, no grouping.
void appendWhole(QString& sb, qint64 value);
/// The current locale's shortest text that reads back as the same number ("0.5", "-3").
void appendNumber(QString& sb, double value);
/// "True" or "False".
void appendBool(QString& sb, bool value);
/// "#" then alpha, red, green and blue as two upper-case hexadecimal digits each.
void appendColor(QString& sb, const QColor& color);
/// The current locale's short date, a space and its long time.
void appendDateTime(QString& sb, const QDateTime& value);
/// "[-][d.]hh:mm:ss[.fffffff]": the day count and the fraction only when present.
void appendTimeSpan(QString& sb, Model::TimeSpan value);
void appendTimeOfDay(QString& sb, QTime value);

void appendMemberName(QString& sb, const QMetaEnum& meta, qint32 value);
void appendDisplayText(QString& sb, const QMetaEnum& meta, qint32 value);

/// The member's name as the enumeration declares it; a value without a member prints its number.
template <class E>
void appendMemberName(QString& sb, E value)
{
    appendMemberName(sb, Types::EnumNames::metaEnumOf<E>(), static_cast<qint32>(value));
}

/// The display annotation's text, else the catalogue text keyed by the member name, else the
/// member name; a value without a member prints its number.
template <class E>
void appendDisplayText(QString& sb, E value)
{
    appendDisplayText(sb, Types::EnumNames::metaEnumOf<E>(), static_cast<qint32>(value));
}

/// The optional form that leaves the cell empty: an unset value writes nothing, a set one is
/// written by `rule`.
template <class V, class Rule>
void appendOptional(QString& sb, const std::optional<V>& value, Rule rule)
{
    if (value)
        rule(sb, *value);
}

/// The other optional form, for a row "when set": the row is printed only while this holds.
template <class V>
bool isSet(const std::optional<V>& value)
{
    return value.has_value();
}

/// Missing, empty or only white space.
bool isBlank(const std::optional<QString>& text);

} // namespace Printing::Values
