/*
 * Converts attribute values between text and integers, booleans, reals, date-times and
 * comma-separated lists. Numbers and date-times are tried in the invariant form first and in the
 * current culture's only when that fails, so a text valid in both gets its invariant meaning on
 * every machine. Nothing is kept between calls, but the default locale is looked up at each
 * fallback, so changing it changes what the fallback accepts.
 */
#include "LiveFeed/FeedMessages/AttributeText.h"

#include "LiveFeed/FeedMessages/LiveFeedValueException.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

namespace LiveFeed::FeedMessages {

namespace {

// Neither form takes group separators: no writer of frames ever put one in, and accepting them
// would read "1,5" as fifteen under a culture whose decimal separator is the point.
QLocale strict(QLocale locale)
{
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

// Marked as never returning, which lets ReadBoolean and ReadDateTime end in this call with no
// return value after it.
[[noreturn]] void refuse(QStringView text, const char* expected)
{
    // Both values go into one arg call, so a "%2" inside the refused text is printed as it stands
    // and not filled in.
    throw LiveFeedValueException(QStringLiteral("'%1' is not %2").arg(text, QLatin1String(expected)));
}

} // namespace

qint64 AttributeText::ReadInteger(QStringView text, qint64 minimum, qint64 maximum, const char* kind)
{
    const QStringView trimmed = text.trimmed();
    bool ok = false;
    // Parsed at 64 bits whatever the target type: "300" for an unsigned 8-bit integer succeeds
    // here and is refused by the range test below, instead of wrapping to 44 in the template's
    // cast.
    qint64 value = strict(QLocale::c()).toLongLong(trimmed, &ok);
    if (!ok)
        value = strict(QLocale()).toLongLong(trimmed, &ok);
    if (!ok) {
        // A long run of digits is a number out of range, not a malformed one.
        bool digits = !trimmed.isEmpty();
        for (qsizetype i = 0; i < trimmed.size(); ++i)
            digits = digits && (trimmed[i].isDigit() || (i == 0 && (trimmed[i] == u'-' || trimmed[i] == u'+')));
        // A lone "-" passes the digit loop; the size test sends it on to be refused as malformed.
        if (digits && trimmed.size() > 1)
            throw LiveFeedValueException(QStringLiteral("'%1' is out of the range of %2").arg(text, QLatin1String(kind)));
        refuse(text, kind);
    }
    if (value < minimum || value > maximum)
        throw LiveFeedValueException(QStringLiteral("'%1' is out of the range of %2").arg(text, QLatin1String(kind)));
    return value;
}

bool AttributeText::ReadBoolean(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    refuse(text, "a boolean (True or False)");
}

double AttributeText::ReadReal(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    bool ok = false;
    // "1.5" is taken here under any culture. "1,5" fails here, since the comma is the C locale's
    // group separator, and reads as 1.5 only where the culture's decimal separator is the comma.
    double value = strict(QLocale::c()).toDouble(trimmed, &ok);
    if (!ok)
        value = strict(QLocale()).toDouble(trimmed, &ok);
    if (!ok)
        refuse(text, "a number");
    return value;
}

Model::DateTime AttributeText::ReadDateTime(QStringView text)
{
    if (const auto invariant = Model::DateTime::parse(text))
        return *invariant;
    // The general form of the current culture: its short date and its time, as an older writer
    // produced it.
    const QLocale locale;
    const QString trimmed = text.trimmed().toString();
    const QString dates[] = {locale.dateFormat(QLocale::ShortFormat), locale.dateFormat(QLocale::LongFormat)};
    const QString times[] = {locale.timeFormat(QLocale::LongFormat), locale.timeFormat(QLocale::ShortFormat),
                             QStringLiteral("HH:mm:ss"), QStringLiteral("H:mm:ss")};
    // The first format that yields a value wins, so the order of both arrays matters. The test for
    // "yyyy" keeps a four-digit year from being doubled: "dd.MM.yy" becomes "dd.MM.yyyy", and
    // "dd.MM.yyyy" stays.
    for (QString date : dates) {
        // Qt's short dates carry two-digit years; the writers wrote four.
        if (!date.contains(QLatin1String("yyyy")))
            date.replace(QLatin1String("yy"), QLatin1String("yyyy"));
        for (const QString& time : times) {
            for (const QString& format : {date + u' ' + time, date + time}) {
                QDateTime parsed = locale.toDateTime(trimmed, format);
                if (parsed.isValid()) {
                    // The clock reading is kept as local time and handed on part by part, 250 ms
                    // as 2500000. If fromParts yields nothing, the search goes on with the next
                    // format.
                    parsed.setTimeSpec(Qt::LocalTime);
                    if (const auto value = Model::DateTime::fromParts(parsed.date().year(), parsed.date().month(),
                                                                      parsed.date().day(), parsed.time().hour(),
                                                                      parsed.time().minute(), parsed.time().second(),
                                                                      qint64(parsed.time().msec()) * 10000))
                        return *value;
                }
            }
        }
    }
    refuse(text, "a date and time");
}

QList<qint32> AttributeText::ReadIntegerList(QStringView text)
{
    QList<qint32> items;
    // Splitting an empty text gives one empty item, which would be refused as an integer, as the
    // middle item of "1,,2" is.
    if (text.isEmpty())
        return items;
    for (const QStringView item : text.split(u','))
        items.append(ReadInteger<qint32>(item));
    return items;
}

QList<QString> AttributeText::ReadTextList(QStringView text)
{
    // Without a test for empty text, "" gives a list of one empty string, not an empty list.
    QList<QString> items;
    for (const QStringView item : text.split(u','))
        items.append(item.toString());
    return items;
}

QString AttributeText::WriteBoolean(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString AttributeText::WriteReal(double value)
{
    // Writes the fewest digits that read back as the same double, so 0.1 becomes "0.1".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString AttributeText::WriteDateTime(const Model::DateTime& value)
{
    return value.toIsoString();
}

QString AttributeText::WriteIntegerList(const QList<qint32>& items)
{
    QStringList texts;
    texts.reserve(items.size());
    for (const qint32 item : items)
        texts.append(QString::number(item));
    return texts.join(u',');
}

} // namespace LiveFeed::FeedMessages
