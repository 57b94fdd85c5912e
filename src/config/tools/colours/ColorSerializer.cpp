#include "config/tools/colours/ColorSerializer.h"

#include "logging/LocatedException.h"

namespace ConfigurationObjects::Tools {

namespace {

bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// One pair of the colour text; a blank may stand before or after a single digit.
int readPair(const QString& text, qsizetype at)
{
    QStringView pair = QStringView(text).mid(at, 2);
    while (!pair.isEmpty() && isBlank(pair.front()))
        pair = pair.mid(1);
    while (!pair.isEmpty() && isBlank(pair.back()))
        pair.chop(1);

    int value = pair.isEmpty() ? -1 : 0;
    for (QChar c : pair) {
        const int digit = hexDigit(c);
        if (digit < 0) {
            value = -1;
            break;
        }
        value = value * 16 + digit;
    }
    if (value < 0)
        throw Logging::LocatedException(QStringLiteral("Color value '%1': '%2' is not a hexadecimal byte")
                                            .arg(text, text.mid(at, 2)));
    return value;
}

} // namespace

QString ColorSerializer::SerializeColor(const QColor& color)
{
    // An invalid QColor is the missing colour.
    if (!color.isValid() || color.alpha() == 0)
        return QStringLiteral("#00000000");
    const auto pair = [](int channel) { return QStringLiteral("%1").arg(channel, 2, 16, QLatin1Char('0')).toUpper(); };
    return QLatin1Char('#') + pair(color.alpha()) + pair(color.red()) + pair(color.green()) + pair(color.blue());
}

QColor ColorSerializer::DeserializeColor(const QString& text)
{
    if (!text.startsWith(QLatin1Char('#')) || text.size() != 9)
        throw Logging::LocatedException(QStringLiteral("Color value improperly declared"));
    const int alpha = readPair(text, 1);
    const int red = readPair(text, 3);
    const int green = readPair(text, 5);
    const int blue = readPair(text, 7);
    if (alpha == 0)
        return Transparent();
    return QColor(red, green, blue, alpha);
}

QColor ColorSerializer::Transparent()
{
    return QColor(255, 255, 255, 0);
}

} // namespace ConfigurationObjects::Tools
