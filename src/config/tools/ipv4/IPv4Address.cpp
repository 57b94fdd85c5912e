#include "config/tools/ipv4/IPv4Address.h"

#include "logging/LocatedException.h"

namespace ConfigurationObjects::Tools {

std::optional<IPv4Address> IPv4Address::TryParse(QStringView text)
{
    std::array<quint8, 4> bytes {};
    qsizetype part = 0;
    qsizetype digits = 0;
    int value = 0;
    for (QChar c : text) {
        if (c == QLatin1Char('.')) {
            if (digits == 0 || part == 3)
                return std::nullopt;
            bytes[part++] = static_cast<quint8>(value);
            digits = 0;
            value = 0;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            if (++digits > 3)
                return std::nullopt;
            value = value * 10 + (c.unicode() - u'0');
            if (value > 255)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (part != 3 || digits == 0)
        return std::nullopt;
    bytes[3] = static_cast<quint8>(value);
    return IPv4Address(bytes);
}

IPv4Address IPv4Address::Parse(QStringView text)
{
    if (const auto address = TryParse(text))
        return *address;
    throw Logging::LocatedException(QStringLiteral("'%1' is not an IPv4 address").arg(text));
}

QString IPv4Address::ToString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(m_bytes[0]).arg(m_bytes[1]).arg(m_bytes[2]).arg(m_bytes[3]);
}

} // namespace ConfigurationObjects::Tools
