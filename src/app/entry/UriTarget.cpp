/*
 * Classifies activation text by trying parseAddress and then ParseGuid, and stores the result of
 * the first that accepts it along with the kind. Both return none for text they reject, so a
 * target that neither fills keeps its default kind, Other. AddressText goes the other way and
 * writes the stored host and port in a form that parseAddress reads again.
 */
#include "app/entry/UriTarget.h"

#include <QRegularExpression>

namespace Shell {

namespace {

/// "host" or "host:port" / "[v6]:port" / "[v6]" as an address; none when the host is no IP address.
std::optional<std::pair<QHostAddress, std::optional<quint16>>> parseAddress(const QString& text)
{
    // Bare addresses are settled here, IPv6 ones included: the pattern below would refuse their
    // colons outside brackets.
    QHostAddress host;
    if (host.setAddress(text))
        return std::pair{host, std::nullopt};
    static const QRegularExpression withPort(QStringLiteral(R"(^(?:\[([^\[\]]+)\]|([^\[\]:]+))(?::(\d{1,5}))?$)"));
    const QRegularExpressionMatch match = withPort.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString hostText = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
    // A bracketed host is IPv6 alone; an unbracketed one with a port is IPv4 alone.
    if (!host.setAddress(hostText))
        return std::nullopt;
    const bool bracketed = !match.captured(1).isEmpty();
    if (bracketed != (host.protocol() == QAbstractSocket::IPv6Protocol))
        return std::nullopt;
    std::optional<quint16> port;
    if (!match.captured(3).isEmpty()) {
        const uint number = match.captured(3).toUInt();
        // Five digits reach 99999, so the range is checked before the cast: 70000 would otherwise
        // wrap to 4464.
        if (number == 0 || number > 65535)
            return std::nullopt;
        port = quint16(number);
    } else if (!bracketed) {
        return std::nullopt;
    }
    return std::pair{host, port};
}

} // namespace

std::optional<QUuid> UriTarget::ParseGuid(const QString& text)
{
    const QString trimmed = text.trimmed();
    // 32 digits, hyphenated, braced or in parentheses.
    static const QRegularExpression plain(QStringLiteral(
        R"(^(?:\{([0-9a-fA-F]{8}-?[0-9a-fA-F]{4}-?[0-9a-fA-F]{4}-?[0-9a-fA-F]{4}-?[0-9a-fA-F]{12})\}|\(([0-9a-fA-F]{8}-?[0-9a-fA-F]{4}-?[0-9a-fA-F]{4}-?[0-9a-fA-F]{4}-?[0-9a-fA-F]{12})\)|([0-9a-fA-F]{8}-?[0-9a-fA-F]{4}-?[0-9a-fA-F]{4}-?[0-9a-fA-F]{4}-?[0-9a-fA-F]{12}))$)"));
    if (const QRegularExpressionMatch match = plain.match(trimmed); match.hasMatch()) {
        // Only one of the three alternatives can match, so the other two captures are empty and
        // the sum is the matching one.
        QString digits = match.captured(1) + match.captured(2) + match.captured(3);
        // Hyphens are all there or none are.
        if (digits.contains(u'-') && digits.count(u'-') != 4)
            return std::nullopt;
        // Exactly 32 digits remain, which the fixed offsets below rely on.
        digits.remove(u'-');
        const QString hyphenated = digits.mid(0, 8) + u'-' + digits.mid(8, 4) + u'-' + digits.mid(12, 4) + u'-' + digits.mid(16, 4)
                                   + u'-' + digits.mid(20);
        const QUuid id = QUuid::fromString(hyphenated);
        // A null result stands for a failed parse, except when the digits themselves are all zero;
        // that GUID is returned as a value.
        return id.isNull() && digits != QString(32, u'0') ? std::nullopt : std::optional(id);
    }
    // The hexadecimal fields: {0x00000000,0x0000,0x0000,{0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00}}.
    static const QRegularExpression fields(QStringLiteral(
        R"(^\{\s*0[xX]([0-9a-fA-F]{1,8})\s*,\s*0[xX]([0-9a-fA-F]{1,4})\s*,\s*0[xX]([0-9a-fA-F]{1,4})\s*,\s*\{((?:\s*0[xX][0-9a-fA-F]{1,2}\s*,){7}\s*0[xX][0-9a-fA-F]{1,2}\s*)\}\s*\}$)"));
    if (const QRegularExpressionMatch match = fields.match(trimmed); match.hasMatch()) {
        // The pattern demands seven items with a comma and one without, so the split gives exactly
        // eight.
        const QStringList bytes = match.captured(4).split(u',');
        uchar tail[8];
        for (int i = 0; i < 8; ++i)
            tail[i] = uchar(bytes[i].trimmed().mid(2).toUInt(nullptr, 16));
        // The fields are read as numbers, so short ones count as padded with zeros on the left:
        // 0x1 in the first field becomes 00000001.
        return QUuid(match.captured(1).toUInt(nullptr, 16), ushort(match.captured(2).toUInt(nullptr, 16)),
                     ushort(match.captured(3).toUInt(nullptr, 16)), tail[0], tail[1], tail[2], tail[3], tail[4], tail[5], tail[6],
                     tail[7]);
    }
    return std::nullopt;
}

UriTarget UriTarget::Of(const QString& uriText)
{
    UriTarget target;
    if (const auto address = parseAddress(uriText.trimmed())) {
        target.m_kind = Kind::ControllerAddress;
        target.m_host = address->first;
        target.m_port = address->second;
    } else if (const auto id = ParseGuid(uriText)) {
        target.m_kind = Kind::SystemId;
        target.m_id = *id;
    }
    return target;
}

QString UriTarget::AddressText() const
{
    if (m_kind != Kind::ControllerAddress)
        return {};
    const QString host = m_host.toString();
    if (!m_port)
        return host;
    // Brackets are added only along with a port, where they keep the colons of an IPv6 host apart
    // from the one before the port.
    const bool v6 = m_host.protocol() == QAbstractSocket::IPv6Protocol;
    return (v6 ? u'[' + host + u']' : host) + u':' + QString::number(*m_port);
}

} // namespace Shell
