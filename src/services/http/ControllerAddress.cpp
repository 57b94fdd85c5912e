#include "services/http/ControllerAddress.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <stdexcept>

namespace Helpers {

ControllerAddress::ControllerAddress(const QString& host, std::optional<quint16> port) : m_host(host.trimmed()), m_port(port)
{
    // A bracketed IPv6 address is taken as written; QUrl adds the brackets itself.
    if (m_host.startsWith(u'[') && m_host.endsWith(u']'))
        m_host = m_host.mid(1, m_host.size() - 2);
    QUrl probe;
    probe.setScheme(QStringLiteral("http"));
    probe.setHost(m_host, QUrl::StrictMode);
    if (m_host.isEmpty() || !probe.isValid() || probe.host().isEmpty() || m_host.contains(u'/') || m_host.contains(u'@')
        || (m_host.contains(u':') && QHostAddress(m_host).protocol() != QAbstractSocket::IPv6Protocol))
        throw std::invalid_argument(QStringLiteral("'%1' is not a controller address").arg(host).toStdString());
}

ControllerAddress ControllerAddress::FromText(const QString& text)
{
    static const QRegularExpression withPort(QStringLiteral(R"(^\[?([^\[\]]+?)\]?:(\d{1,5})$)"));
    const QString trimmed = text.trimmed();
    if (trimmed.count(u':') == 1 || trimmed.startsWith(u'[')) {
        const QRegularExpressionMatch match = withPort.match(trimmed);
        if (match.hasMatch()) {
            const uint port = match.captured(2).toUInt();
            if (port > 0 && port <= 65535)
                return ControllerAddress(match.captured(1), quint16(port));
        }
    }
    return ControllerAddress(trimmed);
}

QUrl ControllerAddress::Url(QStringView path, bool secure) const
{
    QUrl url;
    url.setScheme(secure ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(m_host);
    if (m_port)
        url.setPort(*m_port);
    url.setPath(path.toString());
    return url;
}

QUrl ControllerAddress::DataService(QStringView relative, bool secure) const
{
    return Url(QStringLiteral("/data/") + relative.toString(), secure);
}

QUrl ControllerAddress::DataServiceDocument(const QStringList& segments) const { return documentBelow("/data", segments); }

QUrl ControllerAddress::WebServerFile(const QStringList& segments) const { return documentBelow("/Orn", segments); }

QUrl ControllerAddress::documentBelow(QByteArray path, const QStringList& segments) const
{
    for (const QString& segment : segments) {
        if (segment.isEmpty() || segment.count(u'.') == segment.size())
            throw std::invalid_argument(QStringLiteral("'%1' cannot be a segment of a controller path").arg(segment).toStdString());
        path += '/' + QUrl::toPercentEncoding(segment);
    }
    QUrl url = Url(u"/");
    // Given encoded: QUrl keeps "%2F" and the other escapes as they are.
    url.setPath(QString::fromLatin1(path), QUrl::TolerantMode);
    return url;
}

QUrl ControllerAddress::Hub(QStringView kind) const
{
    return Url(QStringLiteral("/livefeed/signalr/") + kind.toString() + QStringLiteral("hub"));
}

QUrl ControllerAddress::LiveFeedPost(QStringView kind) const
{
    return Url(QStringLiteral("/livefeed/") + kind.toString());
}

QUrl ControllerAddress::Redacted(QUrl url)
{
    url.setUserInfo(QString());
    return url;
}

} // namespace Helpers
