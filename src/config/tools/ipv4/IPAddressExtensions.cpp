#include "config/tools/ipv4/IPAddressExtensions.h"

#include "logging/LocatedException.h"

#include <QStringList>

namespace ConfigurationObjects::Tools {

IPv4Address IPAddressExtensions::Increment(const IPv4Address& address)
{
    std::array<quint8, 4> bytes = address.GetAddressBytes();
    for (int i = 3; i >= 0; --i) {
        if (bytes[i] < 254) {
            ++bytes[i];
            return IPv4Address(bytes);
        }
        bytes[i] = 0;
    }
    throw Logging::LocatedException(QStringLiteral("Max IP Address value cannot be incremented"));
}

std::optional<QString> IPAddressExtensions::IncrementIp(const QString& address)
{
    const QStringList parts = address.split(QLatin1Char('.'));
    if (parts.size() < 4)
        return std::nullopt;
    auto number = [&](qsizetype index) {
        bool ok = false;
        const int value = parts[index].toInt(&ok);
        return ok && value >= 0 && value <= 255 ? std::optional<int>(value) : std::nullopt;
    };
    const QChar dot(QLatin1Char('.'));
    const auto last = number(3);
    if (!last)
        return std::nullopt;
    if (*last < 253)
        return parts[0] + dot + parts[1] + dot + parts[2] + dot + QString::number(*last + 1);
    const auto third = number(2);
    if (!third)
        return std::nullopt;
    if (*third < 253)
        return parts[0] + dot + parts[1] + dot + QString::number(*third + 1) + QStringLiteral(".1");
    const auto second = number(1);
    if (!second)
        return std::nullopt;
    if (*second < 253)
        return parts[0] + dot + QString::number(*second + 1) + QStringLiteral(".1.1");
    return QString();
}

bool IPAddressExtensions::IsInSubnet(const IPv4Address& address, const IPv4Address& network, const IPv4Address& mask)
{
    const auto& a = address.GetAddressBytes();
    const auto& n = network.GetAddressBytes();
    const auto& m = mask.GetAddressBytes();
    for (int i = 0; i < 4; ++i) {
        if ((n[i] & m[i]) != (m[i] & a[i]))
            return false;
    }
    return true;
}

bool IPAddressExtensions::LessThan(const IPv4Address& a, const IPv4Address& b)
{
    return a.GetAddressBytes() < b.GetAddressBytes();
}

bool IPAddressExtensions::GreaterThan(const IPv4Address& a, const IPv4Address& b)
{
    return LessThan(b, a);
}

} // namespace ConfigurationObjects::Tools
