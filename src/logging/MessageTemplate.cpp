/*
 * Fills message templates such as "Copied {Count} files" with values and collects the same values
 * as named properties. Render walks the template once from left to right, has each brace pair
 * split into name, alignment and format, and lets ValueText turn the matching value into text,
 * with numeric formats handled by formatNumber. Input that does not fit is not reported: a
 * malformed placeholder or one without a value stays in the text as written, and an unsupported
 * format falls back to the plain text of the value.
 */
#include "logging/MessageTemplate.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QMetaEnum>
#include <QMetaType>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <optional>

namespace Logging {

namespace {

// "{Total,-8:F2}" gives Name "Total", Alignment -8 and Format "F2". A negative alignment puts the
// padding on the right. The views point into the template text and are valid only as long as it
// is.
struct Placeholder {
    QStringView Name;
    int Alignment = 0;
    QStringView Format;
};

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Reads the placeholder whose text lies between the braces; no value when it is not one.
std::optional<Placeholder> parsePlaceholder(QStringView token)
{
    Placeholder placeholder;
    // One leading '@' or '$' is dropped without further effect, so "{@User}" and "{User}" are the
    // same name.
    if (token.startsWith(QLatin1Char('@')) || token.startsWith(QLatin1Char('$')))
        token = token.mid(1);
    qsizetype end = 0;
    while (end < token.size() && isNameChar(token[end]))
        ++end;
    if (end == 0)
        return std::nullopt;
    placeholder.Name = token.left(end);
    QStringView rest = token.mid(end);
    // For ",8:F2" the colon is at 2, so the alignment is "8" and ":F2" is left for the format
    // step. Without a colon the length -1 takes everything up to the end.
    if (rest.startsWith(QLatin1Char(','))) {
        qsizetype colon = rest.indexOf(QLatin1Char(':'));
        const QStringView alignment = rest.mid(1, colon < 0 ? -1 : colon - 1);
        bool ok = false;
        placeholder.Alignment = alignment.toInt(&ok);
        if (!ok)
            return std::nullopt;
        rest = colon < 0 ? QStringView() : rest.mid(colon);
    }
    // Leftover characters that do not start a format, as in "{a b}", mean this is no placeholder.
    // "{a:}" is one, with an empty format that counts as none.
    if (rest.startsWith(QLatin1Char(':')))
        placeholder.Format = rest.mid(1);
    else if (!rest.isEmpty())
        return std::nullopt;
    return placeholder;
}

bool isInteger(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isReal(const QVariant& value)
{
    const int id = value.metaType().id();
    return id == QMetaType::Double || id == QMetaType::Float;
}

bool isUnsigned(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// `format` must not be empty, since its first character is read at once. No value means the format
// does not suit the value, for example "D" on 2.5, and ValueText then writes its default text.
std::optional<QString> formatNumber(const QVariant& value, QStringView format)
{
    const QChar kind = format.front().toUpper();
    bool hasPrecision = format.size() > 1;
    bool ok = true;
    const int precision = hasPrecision ? format.mid(1).toInt(&ok) : 0;
    if (!ok || precision < 0 || precision > 99)
        return std::nullopt;

    if (isInteger(value) && (kind == QLatin1Char('D') || kind == QLatin1Char('X'))) {
        if (kind == QLatin1Char('D')) {
            // Kept apart from the signed path because the upper half of the 64-bit unsigned range
            // does not fit in qlonglong.
            if (isUnsigned(value))
                return QStringLiteral("%1").arg(value.toULongLong(), precision, 10, QLatin1Char('0'));
            const qlonglong number = value.toLongLong();
            // The sign is split off so that the zeros pad the digits alone: -42 with "D5" gives
            // "-00042". Subtracting from 0ULL also handles the lowest qlonglong, whose negation
            // would overflow.
            const QString digits = QStringLiteral("%1").arg(
                number < 0 ? 0ULL - static_cast<qulonglong>(number) : static_cast<qulonglong>(number), precision, 10,
                QLatin1Char('0'));
            return number < 0 ? QLatin1Char('-') + digits : digits;
        }
        // Hexadecimal shows the two's complement of negative numbers in the value's own width.
        qulonglong bits = value.toULongLong();
        if (!isUnsigned(value)) {
            const qlonglong number = value.toLongLong();
            const int bytes = static_cast<int>(value.metaType().sizeOf());
            bits = static_cast<qulonglong>(number);
            // An int of -1 is sign-extended to 64 bits and cut back to 32 here, giving "FFFFFFFF"
            // for "X". Eight-byte values skip the mask, as a shift by 64 is undefined.
            if (bytes < 8)
                bits &= (1ULL << (8 * bytes)) - 1;
        }
        const QString hex = QStringLiteral("%1").arg(bits, precision, 16, QLatin1Char('0'));
        return format.front() == QLatin1Char('X') ? hex.toUpper() : hex;
    }
    if (isInteger(value) || isReal(value)) {
        const double number = value.toDouble();
        // Without digits in the format, "F" and "N" use two decimals and "E" uses six: 3.14159
        // with "F" gives "3.14".
        const int decimals = hasPrecision ? precision : 2;
        if (kind == QLatin1Char('F'))
            return QString::number(number, 'f', decimals);
        // Unlike "F", this follows the default QLocale, including its decimal and group
        // separators.
        if (kind == QLatin1Char('N'))
            return QLocale().toString(number, 'f', decimals);
        if (kind == QLatin1Char('E'))
            return QString::number(number, format.front() == QLatin1Char('E') ? 'E' : 'e', hasPrecision ? precision : 6);
    }
    return std::nullopt;
}

} // namespace

QString MessageTemplate::ValueText(const QVariant& value, QStringView format)
{
    if (!value.isValid() || value.isNull())
        return QString();

    // Dates and times take the format as a Qt date pattern such as "yyyy-MM-dd", so they are
    // handled before formatNumber can read it as a number format.
    if (!format.isEmpty()) {
        const int id = value.metaType().id();
        if (id == QMetaType::QDateTime)
            return value.toDateTime().toString(format.toString());
        if (id == QMetaType::QDate)
            return value.toDate().toString(format.toString());
        if (id == QMetaType::QTime)
            return value.toTime().toString(format.toString());
        if (const auto number = formatNumber(value, format))
            return *number;
    }

    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QStringList:
        return QLatin1Char('[') + value.toStringList().join(QStringLiteral(", ")) + QLatin1Char(']');
    // Items are rendered recursively without a format, so a nested list keeps its own brackets:
    // "[1, [2, 3]]".
    case QMetaType::QVariantList: {
        QStringList parts;
        for (const QVariant& item : value.toList())
            parts << ValueText(item);
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    case QMetaType::QDateTime:
        return value.toDateTime().toString(Qt::ISODateWithMs);
    default:
        break;
    }

    const QMetaType type = value.metaType();
    if (type.flags().testFlag(QMetaType::IsEnumeration)) {
        if (const QMetaObject* scope = type.metaObject()) {
            QByteArray enumName = type.name();
            // indexOfEnumerator expects the bare name, so "Scope::Color" is cut to "Color".
            if (const qsizetype colons = enumName.lastIndexOf("::"); colons >= 0)
                enumName = enumName.mid(colons + 2);
            const int index = scope->indexOfEnumerator(enumName.constData());
            if (index >= 0) {
                const QMetaEnum metaEnum = scope->enumerator(index);
                const int number = value.toInt();
                // Combined flags give their keys joined by '|'. A number without a key yields an
                // empty result and is written as a number.
                const QByteArray key = metaEnum.isFlag() ? metaEnum.valueToKeys(number) : QByteArray(metaEnum.valueToKey(number));
                if (!key.isEmpty())
                    return QString::fromLatin1(key);
                return QString::number(number);
            }
        }
        return QString::number(value.toLongLong());
    }
    if (value.canConvert<QString>())
        return value.toString();
    // Types with no text form still leave a trace in the line, their type name in angle brackets.
    return QLatin1Char('<') + QString::fromLatin1(type.name()) + QLatin1Char('>');
}

// Values belong to distinct names in order of first appearance, not to numbers in the braces. "{A}
// {B} {A}" with 1 and 2 gives "1 2 1" and the properties A=1, B=2; "{1} {0}" takes the first value
// for "1". Surplus values are ignored.
MessageTemplate::Rendered MessageTemplate::Render(QStringView messageTemplate, const QVariantList& values)
{
    Rendered rendered;
    QList<QStringView> names; // distinct names in order of first appearance; index = value position
    rendered.Text.reserve(messageTemplate.size() + 16 * values.size());

    qsizetype i = 0;
    while (i < messageTemplate.size()) {
        const QChar c = messageTemplate[i];
        // Doubled braces are tested before placeholders, so "{{Name}}" comes out as "{Name}" and
        // uses up no value.
        if (c == QLatin1Char('{') && i + 1 < messageTemplate.size() && messageTemplate[i + 1] == QLatin1Char('{')) {
            rendered.Text += QLatin1Char('{');
            i += 2;
            continue;
        }
        if (c == QLatin1Char('}') && i + 1 < messageTemplate.size() && messageTemplate[i + 1] == QLatin1Char('}')) {
            rendered.Text += QLatin1Char('}');
            i += 2;
            continue;
        }
        if (c != QLatin1Char('{')) {
            rendered.Text += c;
            ++i;
            continue;
        }
        const qsizetype close = messageTemplate.indexOf(QLatin1Char('}'), i + 1);
        const qsizetype nextOpen = messageTemplate.indexOf(QLatin1Char('{'), i + 1);
        // Another '{' before the closing brace means this one opens nothing: in "{a {Name}" the
        // first brace is plain text and {Name} is still filled.
        const std::optional<Placeholder> placeholder = close < 0 || (nextOpen >= 0 && nextOpen < close)
            ? std::nullopt
            : parsePlaceholder(messageTemplate.mid(i + 1, close - i - 1));
        // Only the brace itself is consumed, so the text after it is scanned again for
        // placeholders.
        if (!placeholder) {
            rendered.Text += c;
            ++i;
            continue;
        }

        // A name is recorded even when no value is left for it, which keeps positions tied to
        // names. The property holds the raw value, without format or alignment.
        qsizetype position = names.indexOf(placeholder->Name);
        if (position < 0) {
            position = names.size();
            names.append(placeholder->Name);
            if (position < values.size())
                rendered.Properties.append(LogProperty {placeholder->Name.toString(), values.at(position)});
        }
        if (position < values.size()) {
            QString text = ValueText(values.at(position), placeholder->Format);
            // Far beyond any sensible column; keeps a mistyped alignment from eating memory.
            constexpr int widestAlignment = 1024;
            // Widened to qint64 before negation, because the lowest int has no positive
            // counterpart. With 42, "{Count,6}" puts four spaces before it and "{Count,-6}" four
            // after; longer text is not cut.
            const int width = std::min(placeholder->Alignment < 0 ? -qint64(placeholder->Alignment) : qint64(placeholder->Alignment),
                                       qint64(widestAlignment));
            if (text.size() < width) {
                const QString padding(width - text.size(), QLatin1Char(' '));
                text = placeholder->Alignment < 0 ? text + padding : padding + text;
            }
            rendered.Text += text;
        } else {
            // Copies the placeholder with both braces, so "{A} {B}" with the single value 1 reads
            // "1 {B}".
            rendered.Text += messageTemplate.mid(i, close - i + 1);
        }
        i = close + 1;
    }
    return rendered;
}

} // namespace Logging
