#include "model/xml/common/InvariantDateText.h"

namespace Model::Serialization {

QString InvariantDateText::Format(const DateTime& value)
{
    const qint64 seconds = value.timeOfDay().Ticks() / TimeSpan::TicksPerSecond;
    return QStringLiteral("%1/%2/%3 %4:%5:%6")
        .arg(value.month(), 2, 10, QLatin1Char('0'))
        .arg(value.day(), 2, 10, QLatin1Char('0'))
        .arg(value.year(), 4, 10, QLatin1Char('0'))
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace Model::Serialization
