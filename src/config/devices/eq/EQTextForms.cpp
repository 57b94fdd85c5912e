/*
 * Converts optional numbers to text and back, with the locale taken from numberLocale in each
 * method so that writing and reading agree on signs and separators.
 */
#include "config/devices/eq/EQTextForms.h"

#include <QLocale>

#include <cmath>

namespace ConfigurationObjects::Devices::EQ {

namespace {

QLocale numberLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

QString EQTextForms::Integer(const std::optional<qint32>& value)
{
    return value ? numberLocale().toString(*value) : QString();
}

QString EQTextForms::TwoDecimals(const std::optional<double>& value)
{
    if (!value)
        return {};
    const QLocale locale = numberLocale();
    QString text = locale.toString(*value, 'f', 2);
    const QString point = locale.decimalPoint();
    // Zeros are cut only behind a decimal point: 12.50 becomes 12.5, and 12.00 loses both zeros
    // and then the point, leaving 12.
    if (text.contains(point)) {
        while (text.endsWith(locale.zeroDigit()))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

QString EQTextForms::General(double value) { return numberLocale().toString(value, 'g', QLocale::FloatingPointShortest); }

std::optional<qint32> EQTextForms::ParseInteger(const QString& text)
{
    bool ok = false;
    const qint32 value = numberLocale().toInt(text.trimmed(), &ok);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

std::optional<double> EQTextForms::ParseReal(const QString& text)
{
    bool ok = false;
    const double value = numberLocale().toDouble(text.trimmed(), &ok);
    // Words for infinity and NaN can convert successfully, so ok alone would let them through.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace ConfigurationObjects::Devices::EQ
