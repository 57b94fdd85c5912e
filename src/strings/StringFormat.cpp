#include "strings/StringFormat.h"

#include <QLocale>

#include <optional>

namespace Types {

namespace {

struct Item
{
    qsizetype index = 0;
    qsizetype alignment = 0;
    QStringView format;
    qsizetype end = 0; // position after the closing brace
};

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads the item that opens at `open` ("{"); nothing when the text there is not a format item.
std::optional<Item> readItem(QStringView text, qsizetype open)
{
    Item item;
    qsizetype i = open + 1;
    const auto skipBlanks = [&] {
        while (i < text.size() && text[i] == u' ') {
            ++i;
        }
    };
    const auto readNumber = [&](qsizetype& value) {
        const qsizetype start = i;
        value = 0;
        while (i < text.size() && isDigit(text[i]) && i - start < 7) {
            value = value * 10 + (text[i].unicode() - u'0');
            ++i;
        }
        return i > start;
    };
    if (!readNumber(item.index)) {
        return std::nullopt;
    }
    skipBlanks();
    if (i < text.size() && text[i] == u',') {
        ++i;
        skipBlanks();
        const bool left = i < text.size() && text[i] == u'-';
        if (left) {
            ++i;
        }
        if (!readNumber(item.alignment)) {
            return std::nullopt;
        }
        if (left) {
            item.alignment = -item.alignment;
        }
        skipBlanks();
    }
    if (i < text.size() && text[i] == u':') {
        const qsizetype start = ++i;
        while (i < text.size() && text[i] != u'}' && text[i] != u'{') {
            ++i;
        }
        item.format = text.sliced(start, i - start);
    }
    if (i >= text.size() || text[i] != u'}') {
        return std::nullopt;
    }
    item.end = i + 1;
    return item;
}

// The precision digits after a standard format letter ("D4" -> 4); -1 when there are none.
std::optional<int> precisionOf(QStringView format)
{
    if (format.size() == 1) {
        return -1;
    }
    bool ok = false;
    const int value = format.sliced(1).toInt(&ok);
    if (!ok || value < 0 || value > 99) {
        return std::nullopt;
    }
    return value;
}

bool isDigitPattern(QStringView format)
{
    if (format.isEmpty()) {
        return false;
    }
    bool point = false;
    for (QChar c : format) {
        if (c == u'.' && !point) {
            point = true;
        } else if (c != u'0' && c != u'#') {
            return false;
        }
    }
    return true;
}

QString padDigits(QString digits, int minimum)
{
    const bool negative = digits.startsWith(u'-');
    if (negative) {
        digits.remove(0, 1);
    }
    if (digits.size() < minimum) {
        digits.prepend(QString(minimum - digits.size(), u'0'));
    }
    return negative ? u'-' + digits : digits;
}

QString formatReal(double value, QStringView format);

template <class Integer>
QString formatInteger(Integer value, QStringView format)
{
    if (!format.isEmpty()) {
        const QChar kind = format[0];
        if (isDigitPattern(format)) {
            return format.contains(u'.') ? formatReal(double(value), format)
                                         : padDigits(QString::number(value), int(format.count(u'0')));
        }
        if (const std::optional<int> precision = precisionOf(format)) {
            if (kind == u'D' || kind == u'd') {
                return padDigits(QString::number(value), *precision);
            }
            if (kind == u'X' || kind == u'x') {
                QString hex = QString::number(static_cast<qulonglong>(value), 16);
                if (kind == u'X') {
                    hex = hex.toUpper();
                }
                return padDigits(hex, *precision);
            }
            if (kind == u'N' || kind == u'n' || kind == u'F' || kind == u'f') {
                return formatReal(double(value), format);
            }
        }
    }
    return QString::number(value);
}

QString formatReal(double value, QStringView format)
{
    const QLocale locale;
    if (!format.isEmpty()) {
        const QChar kind = format[0];
        if (isDigitPattern(format)) {
            const qsizetype point = format.indexOf(u'.');
            const int decimals = point < 0 ? 0 : int(format.sliced(point + 1).count(u'0'));
            const int integerDigits = int(format.first(point < 0 ? format.size() : point).count(u'0'));
            QString text = QLocale::c().toString(value, 'f', decimals);
            const qsizetype dot = text.indexOf(u'.');
            QString integer = dot < 0 ? text : text.first(dot);
            const QString fraction = dot < 0 ? QString() : text.sliced(dot + 1);
            integer = padDigits(integer, integerDigits);
            if (integer == u"0" && integerDigits == 0) {
                integer.clear();
            }
            return fraction.isEmpty() ? integer : integer + locale.decimalPoint() + fraction;
        }
        if (const std::optional<int> precision = precisionOf(format)) {
            const int decimals = *precision < 0 ? 2 : *precision;
            if (kind == u'F' || kind == u'f') {
                QLocale plain = locale;
                plain.setNumberOptions(QLocale::OmitGroupSeparator);
                return plain.toString(value, 'f', decimals);
            }
            if (kind == u'N' || kind == u'n') {
                QLocale grouped = locale;
                grouped.setNumberOptions(QLocale::DefaultNumberOptions);
                return grouped.toString(value, 'f', decimals);
            }
        }
    }
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'g', QLocale::FloatingPointShortest);
}

QString formatArgument(const StringFormat::Argument& argument, QStringView format)
{
    struct Visitor
    {
        QStringView format;
        QString operator()(const QString& text) const { return text; }
        QString operator()(qlonglong value) const { return formatInteger(value, format); }
        QString operator()(qulonglong value) const { return formatInteger(value, format); }
        QString operator()(double value) const { return formatReal(value, format); }
    };
    return std::visit(Visitor{format}, argument);
}

} // namespace

QString StringFormat::Format(QStringView format, std::span<const Argument> arguments)
{
    QString result;
    result.reserve(format.size() + 16 * qsizetype(arguments.size()));
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        if ((c == u'{' || c == u'}') && i + 1 < format.size() && format[i + 1] == c) {
            result += c;
            i += 2;
            continue;
        }
        if (c == u'{') {
            const std::optional<Item> item = readItem(format, i);
            if (item && item->index < qsizetype(arguments.size())) {
                QString text = formatArgument(arguments[std::size_t(item->index)], item->format);
                const qsizetype width = item->alignment < 0 ? -item->alignment : item->alignment;
                if (text.size() < width) {
                    const QString padding(width - text.size(), u' ');
                    text = item->alignment < 0 ? text + padding : padding + text;
                }
                result += text;
                i = item->end;
                continue;
            }
            if (item) {
                result += format.sliced(i, item->end - i);
                i = item->end;
                continue;
            }
        }
        result += c;
        ++i;
    }
    return result;
}

} // namespace Types
