/*
 * Turns single values into report text, each function appending straight to the caller's string.
 * Text that may hold special characters goes through appendText, which escapes it, while digits,
 * fixed words and member names are appended as they are. Some functions build on others: a time of
 * day becomes a time span, and an enumeration value without a member falls back to appendWhole.
 */
#include "printing/Values.h"

#include <QLocale>

namespace Printing::Values {

void appendText(QString& sb, Html::Text text)
{
    const QStringView view = text.view();
    const qsizetype size = view.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = view[i];
        // Each special case continues the for loop, which skips the surrogate test below; "a<b"
        // becomes "a&lt;b".
        switch (c.unicode()) {
        case u'&': sb.append(u"&amp;"); continue;
        case u'<': sb.append(u"&lt;"); continue;
        case u'>': sb.append(u"&gt;"); continue;
        case u'"': sb.append(u"&quot;"); continue;
        case 0: sb.append(QChar::ReplacementCharacter); continue;
        default: break;
        }
        // A complete pair must be recognised first, since each half alone also counts as a
        // surrogate. The increment consumes the low half, so the loop does not meet it again.
        if (c.isHighSurrogate() && i + 1 < size && view[i + 1].isLowSurrogate()) {
            sb.append(c);
            sb.append(view[++i]);
        } else if (c.isSurrogate()) {
            sb.append(QChar::ReplacementCharacter);
        } else {
            sb.append(c);
        }
    }
}

void appendText(QString& sb, const std::optional<QString>& text)
{
    if (text)
        appendText(sb, Html::Text(*text));
}

// Nothing is escaped here, so text from the model belongs in appendText.
void appendMarkup(QString& sb, Html::Markup markup) { sb.append(markup.view()); }

void appendWhole(QString& sb, qint64 value)
{
    // Digits written backwards into a small buffer: no allocation per number.
    char16_t digits[24];
    int n = 0;
    // Negating in unsigned arithmetic also covers the smallest qint64, whose magnitude does not
    // fit the signed type.
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    // The body runs at least once, so 0 prints "0". For -305 it stores 5, 0, 3, and the loop below
    // reads them back as 305 after the minus.
    do {
        digits[n++] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        sb.append(u'-');
    while (n > 0)
        sb.append(QChar(digits[--n]));
}

void appendNumber(QString& sb, double value)
{
    sb.append(QLocale().toString(value, 'g', QLocale::FloatingPointShortest));
}

void appendBool(QString& sb, bool value) { sb.append(value ? u"True" : u"False"); }

void appendColor(QString& sb, const QColor& color)
{
    static constexpr char16_t hex[] = u"0123456789ABCDEF";
    const QRgb rgba = color.rgba();
    sb.append(u'#');
    // Alpha comes first, so opaque red prints "#FFFF0000". A part of 200 splits into 12 and 8,
    // giving "C8".
    for (const int part : {qAlpha(rgba), qRed(rgba), qGreen(rgba), qBlue(rgba)}) {
        sb.append(QChar(hex[(part >> 4) & 0xF]));
        sb.append(QChar(hex[part & 0xF]));
    }
}

void appendDateTime(QString& sb, const QDateTime& value)
{
    const QLocale locale;
    sb.append(locale.toString(value.date(), QLocale::ShortFormat));
    sb.append(u' ');
    sb.append(locale.toString(value.time(), QLocale::LongFormat));
}

void appendTimeSpan(QString& sb, Model::TimeSpan value) { sb.append(value.toString()); }

void appendTimeOfDay(QString& sb, QTime value)
{
    // Widened before the multiplication so that the ticks are computed in 64 bits. An invalid time
    // counts as 0 milliseconds and prints like midnight.
    appendTimeSpan(sb, Model::TimeSpan(qint64(value.msecsSinceStartOfDay()) * Model::TimeSpan::TicksPerMillisecond));
}

void appendMemberName(QString& sb, const QMetaEnum& meta, qint32 value)
{
    // The meta-object's own look-up names the first declared member of a value, as the enumeration
    // tables do, without building a table per cell: a large site's report asks this about a
    // hundred thousand times. Member names are identifiers, with nothing to escape.
    if (const char* name = meta.valueToKey(value))
        sb.append(QLatin1StringView(name));
    else
        appendWhole(sb, value);
}

void appendDisplayText(QString& sb, const QMetaEnum& meta, qint32 value)
{
    // Unlike a member name, the friendly name is free text and has to be escaped.
    if (Types::EnumNames::isMember(meta, value))
        appendText(sb, Html::Text(Types::EnumDisplayNames::friendlyName(meta, value)));
    else
        appendWhole(sb, value);
}

bool isBlank(const std::optional<QString>& text) { return !text || text->trimmed().isEmpty(); }

} // namespace Printing::Values
